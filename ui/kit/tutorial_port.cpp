/*
 * Holds one process-wide tutorial port in a function-local static and forwards tutorial starts to
 * it. Every access goes through the slot function, so the first caller creates the slot and hooks
 * it to the static reset.
 */
#include "ui/kit/tutorial_port.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::UIKit {

namespace tutorial_port_detail {

std::shared_ptr<ITutorialPort>& Slot() {
  static std::shared_ptr<ITutorialPort> port;
  // Being a static initialiser, the registration runs once, on the first call. The callback
  // empties the slot but leaves it usable, so a later Set can fill it again.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace tutorial_port_detail

void TutorialPort::Set(std::shared_ptr<ITutorialPort> port) {
  tutorial_port_detail::Slot() = std::move(port);
}

// The pointer carries no reference: a later Set or static reset may destroy the port behind it.
ITutorialPort* TutorialPort::Get() {
  return tutorial_port_detail::Slot().get();
}

bool TutorialPort::StartTutorial(int32_t tutorialIndex,
                                 ITutorialPort::CompleteCallback onComplete) {
  // Held across the call: a port replaced from inside the start finishes this one.
  const std::shared_ptr<ITutorialPort> port = tutorial_port_detail::Slot();
  if (!port) {
    eng::Log::Error("[TutorialPort] No tutorials: tutorial " + std::to_string(tutorialIndex) +
                    " does not start");
    // Calling an empty std::function throws, so a caller without a callback just gets the false.
    if (onComplete) onComplete(false);
    return false;
  }
  return port->StartTutorial(tutorialIndex, std::move(onComplete));
}

}  // namespace Corvel::UIKit
