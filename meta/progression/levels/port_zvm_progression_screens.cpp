/*
 * Holds the single non-owning pointer through which the progression steps reach the shell's
 * screens. It is null until Install and again after a matching Uninstall, so callers of
 * installed() must check it.
 */
#include "meta/progression/levels/port_zvm_progression_screens.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::Animations {

namespace port_zvm_progression_screens {

Port_ZVM_Progression_Screens*& Slot() {
  static Port_ZVM_Progression_Screens* slot = nullptr;
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_progression_screens

Port_ZVM_Progression_Screens* Port_ZVM_Progression_Screens::installed() {
  return port_zvm_progression_screens::Slot();
}

void Port_ZVM_Progression_Screens::Install(Port_ZVM_Progression_Screens* screens) {
  port_zvm_progression_screens::Slot() = screens;
}

void Port_ZVM_Progression_Screens::Uninstall(const Port_ZVM_Progression_Screens* screens) {
  // If B was installed over A, a late Uninstall of A leaves B in place.
  if (port_zvm_progression_screens::Slot() == screens)
    port_zvm_progression_screens::Slot() = nullptr;
}

}  // namespace ZVM::Progression::Animations
