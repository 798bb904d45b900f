/*
 * Runs a claim animation and then the listener's callback, carrying any exception past the
 * blocker's removal before passing it on to the awaiting caller.
 */
#include "quests/quest/quest_claim.h"

#include <exception>
#include <utility>

#include "ui/kit/manager_indicator.h"

namespace Corvel::Quest {

eng::task::Task<void> ClaimBehindBlocker(std::function<eng::task::Task<void>()> playAnimation,
                                         const void* listener,
                                         eng::ObjPtr<eng::Object> listenerObject,
                                         std::function<void()> tellListener) {
  // Noted before the wait, because a listener destroyed during the animation leaves its handle
  // empty, just like a plain listener that never had one.
  const bool listenerIsObject = listenerObject.WasAssigned();
  UIKit::Block_Indicator blocker(UIKit::IndicatorOption::Clean(), "RequestReward");
  std::exception_ptr failure;
  try {
    if (playAnimation) co_await playAnimation();
    if (listener && (!listenerIsObject || listenerObject) && tellListener) tellListener();
  } catch (...) {
    failure = std::current_exception();
  }
  blocker.Dispose();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Corvel::Quest
