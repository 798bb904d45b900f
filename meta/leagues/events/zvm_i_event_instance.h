// One timed event as the screens around it see it. In this first version an event offers
// only what the shell's playfield button and play menu read of it: its button icon.
#pragma once

#include <memory>

#include "engine/graphics/sprite.h"

namespace ZVM::Events {

class ZVMIEventInstance {
 public:
  virtual ~ZVMIEventInstance() = default;
  // The icon of the playfield button while it advertises this event; none for no icon.
  virtual std::shared_ptr<eng::Sprite> GetPlayfieldButtonIcon() = 0;
};

using ZVMIEventInstancePtr = std::shared_ptr<ZVMIEventInstance>;

}  // namespace ZVM::Events
