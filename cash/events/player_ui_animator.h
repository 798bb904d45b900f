// An idle animation that starts 0, 1 or 2 seconds (drawn each time the component is enabled)
// after it is enabled, so that several copies on screen do not move in step. A copy disabled or
// destroyed while it waits plays nothing for that wait.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace eng {
class Animator;
class RandomSource;
}  // namespace eng

namespace Corvel::Cash {

class Player_UI_Animator : public eng::Cloneable<Player_UI_Animator, eng::Behaviour> {
 public:
  // The state to play, set on the asset.
  std::string StateName;
  // Where the delays are drawn from; none: the process's own generator.
  std::shared_ptr<eng::RandomSource> Random;

  void OnEnable() override;
  void OnDisable() override;

  // The delay drawn at the last enabling, in whole seconds.
  int32_t DelaySec() const { return _delaySec; }

 private:
  static eng::task::Task<void> PlayLater(eng::ObjPtr<Player_UI_Animator> self, int32_t milliseconds,
                                         int32_t wait);

  int32_t _delaySec = 0;
  int32_t _wait = 0;
};

}  // namespace Corvel::Cash
