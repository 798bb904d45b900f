// How the quest screens start a reward claim: touches are blocked (a blocker without an icon,
// "RequestReward"), the claim's animation plays, then the listener is told; the blocker goes
// also when a step fails. A listener that is an engine object (a page, a chapter) is told only
// while it lives, so a claim may outlive the view that started it.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/tasks/task.h"

namespace Corvel::Quest {

eng::task::Task<void> ClaimBehindBlocker(std::function<eng::task::Task<void>()> playAnimation,
                                         const void* listener,
                                         eng::ObjPtr<eng::Object> listenerObject,
                                         std::function<void()> tellListener);

// The liveness handle of a listener that is an engine object; none for a plain one.
template <class Listener>
eng::ObjPtr<eng::Object> ListenerObject(Listener* listener) {
  return eng::ObjPtr<eng::Object>(dynamic_cast<eng::Object*>(listener));
}

}  // namespace Corvel::Quest
