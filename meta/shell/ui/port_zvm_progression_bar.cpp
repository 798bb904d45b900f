/*
 * Keeps one raw, unowned pointer to the current port in a function-local static, which installed,
 * Install and Uninstall all reach through Slot().
 */
#include "meta/shell/ui/port_zvm_progression_bar.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Shell {

namespace port_zvm_progression_bar {

Port_ZVM_Progression_Bar*& Slot() {
  static Port_ZVM_Progression_Bar* slot = nullptr;
  // Static initialisation runs once, so the first Slot() call registers the reset and later calls
  // do not repeat it.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_progression_bar

Port_ZVM_Progression_Bar* Port_ZVM_Progression_Bar::installed() {
  return port_zvm_progression_bar::Slot();
}

void Port_ZVM_Progression_Bar::Install(Port_ZVM_Progression_Bar* port) {
  port_zvm_progression_bar::Slot() = port;
}

void Port_ZVM_Progression_Bar::Uninstall(const Port_ZVM_Progression_Bar* port) {
  if (port_zvm_progression_bar::Slot() == port) port_zvm_progression_bar::Slot() = nullptr;
}

}  // namespace ZVM::Shell
