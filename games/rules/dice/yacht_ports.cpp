/*
 * Holds the dice engine and the profile items in one function-local static shared by the setters
 * and getters; its first use also registers the reset that empties both.
 */
#include "games/rules/dice/yacht_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::GameLogic::Yacht {
namespace {

struct Slots {
  std::shared_ptr<IYachtDiceEngine> engine;
  std::shared_ptr<IPlayerProfileItems> profile;
};

Slots& TheSlots() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { TheSlots() = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace

void YachtPorts::SetDiceEngine(std::shared_ptr<IYachtDiceEngine> engine) {
  TheSlots().engine = std::move(engine);
}

void YachtPorts::SetProfileItems(std::shared_ptr<IPlayerProfileItems> items) {
  TheSlots().profile = std::move(items);
}

std::shared_ptr<IYachtDiceEngine> YachtPorts::DiceEngine() {
  return TheSlots().engine;
}

int32_t YachtPorts::GetProfileItem(Corvel::Shared::INVENTORY slot) {
  // The local copy keeps the object alive during the call even if the slot is replaced.
  const auto profile = TheSlots().profile;
  return profile ? profile->GetItem(slot) : 0;
}

}  // namespace Corvel::GameLogic::Yacht
