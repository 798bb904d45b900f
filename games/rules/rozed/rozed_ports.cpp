/*
 * Holds the one listener for reached letters and passes each letter on to it.
 */
#include "games/rules/rozed/rozed_ports.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::GameLogic::Rozed {

namespace rozed_ports_detail {

std::function<void(int32_t)>& LetterSlot() {
  static std::function<void(int32_t)> slot;
  // Being a static local, this registers the reset once, on first use of the slot; the reset then
  // empties the slot without destroying it.
  static const bool registered = rt::StaticReset::Register([] { LetterSlot() = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace rozed_ports_detail

void RozedRulesPorts::SetLetterReached(std::function<void(int32_t)> listener) {
  rozed_ports_detail::LetterSlot() = std::move(listener);
}

void RozedRulesPorts::LetterReached(int32_t letter) {
  // A copy: the listener may replace the slot.
  const std::function<void(int32_t)> listener = rozed_ports_detail::LetterSlot();
  if (listener) listener(letter);
}

}  // namespace Corvel::GameLogic::Rozed
