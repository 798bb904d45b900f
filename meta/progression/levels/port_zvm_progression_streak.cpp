/*
 * Publishes the daily streak's port to the progression bar through one shared slot that starts
 * null. Install overwrites whatever was there without deleting it, and installed() returns the
 * current pointer or null.
 */
#include "meta/progression/levels/port_zvm_progression_streak.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::UI {

namespace port_zvm_progression_streak {

Port_ZVM_Progression_Streak*& Slot() {
  static Port_ZVM_Progression_Streak* slot = nullptr;
  // Registered along with the slot's first use, so a static reset drops a pointer left from
  // before.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_progression_streak

Port_ZVM_Progression_Streak* Port_ZVM_Progression_Streak::installed() {
  return port_zvm_progression_streak::Slot();
}

void Port_ZVM_Progression_Streak::Install(Port_ZVM_Progression_Streak* streak) {
  port_zvm_progression_streak::Slot() = streak;
}

void Port_ZVM_Progression_Streak::Uninstall(const Port_ZVM_Progression_Streak* streak) {
  if (port_zvm_progression_streak::Slot() == streak) port_zvm_progression_streak::Slot() = nullptr;
}

}  // namespace ZVM::Progression::UI
