// Where the red-dot sources learn whether the VIP lounge is open: the lounge screen marks
// itself with IVipLoungeWindow, and the window stack's base layer is asked for such a window.
#pragma once

#include "quests/reddot/helper_red_dot.h"

namespace Corvel::RedDot {

// Carried by the VIP lounge screen's window.
class IVipLoungeWindow {
 public:
  virtual ~IVipLoungeWindow() = default;
};

// Open while a window marked IVipLoungeWindow is on the base layer's stack.
class VipLoungeOnWindowStack final : public IVipLoungeState {
 public:
  bool IsVipLoungeOpen() override;
};

}  // namespace Corvel::RedDot
