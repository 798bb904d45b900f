/*
 * Plays one animator state after a random delay. Each enabling starts a detached wait that carries
 * its own number, and the wait plays only if that number is still the current one when it ends.
 */
#include "cash/events/player_ui_animator.h"

#include <algorithm>
#include <random>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/math/random_source.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::Cash {

void Player_UI_Animator::OnEnable() {
  if (Random) {
    // A Value() of 0.5 gives 1; the clamp keeps exactly 1.0 from giving 3.
    _delaySec = std::clamp(static_cast<int32_t>(Random->Value() * 3.0f), 0, 2);
  } else {
    static std::mt19937 generator(std::random_device{}());
    _delaySec = std::uniform_int_distribution<int32_t>(0, 2)(generator);
  }
  eng::task::Forget(PlayLater(eng::ObjPtr<Player_UI_Animator>(this), _delaySec * 1000, ++_wait));
}

void Player_UI_Animator::OnDisable() {
  // The wait in progress plays nothing.
  ++_wait;
}

eng::task::Task<void> Player_UI_Animator::PlayLater(eng::ObjPtr<Player_UI_Animator> self,
                                                    int32_t milliseconds, int32_t wait) {
  if (milliseconds > 0) co_await eng::task::DelayMs(milliseconds);
  // The handle is tested first, since the component may be gone by now.
  if (!self || self->_wait != wait) co_return;
  eng::SceneObject* object = self->GetSceneObject();
  if (eng::Animator* animator = object ? object->GetComponent<eng::Animator>() : nullptr) {
    animator->Play(self->StateName, -1, 0.0f);
  }
}

}  // namespace Corvel::Cash
