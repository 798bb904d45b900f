/*
 * Holds one borrowed host pointer in a function-local static that installing, reading and clearing
 * all go through.
 */
#include "meta/progression/inventory/port_zvm_inventory_host.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::Inventory {

namespace port_zvm_inventory_host {

Port_ZVM_Inventory_Host*& Slot() {
  static Port_ZVM_Inventory_Host* slot = nullptr;
  // Registered once, on the first call, so a static reset empties the slot. The host is not owned
  // and has to be uninstalled before it dies.
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_inventory_host

Port_ZVM_Inventory_Host* Port_ZVM_Inventory_Host::installed() {
  return port_zvm_inventory_host::Slot();
}

void Port_ZVM_Inventory_Host::Install(Port_ZVM_Inventory_Host* host) {
  port_zvm_inventory_host::Slot() = host;
}

void Port_ZVM_Inventory_Host::Uninstall(const Port_ZVM_Inventory_Host* host) {
  if (port_zvm_inventory_host::Slot() == host) port_zvm_inventory_host::Slot() = nullptr;
}

}  // namespace ZVM::Progression::Inventory
