// The player's handedness and the notification views receive when it changes. Views that
// mirror themselves for left-handed play (toolbars, headers, board parts) implement the
// handler; the value is the player's stored preference.
#pragma once

#include <cstdint>

namespace KVX {

enum class KVXHandedness : int32_t { Left = -1, Right = 1 };

class KVXIHandednessChangedHandler {
 public:
  virtual ~KVXIHandednessChangedHandler() = default;
  virtual void HandleHandednessChanged(KVXHandedness updatedHandedness) = 0;
};

}  // namespace KVX
