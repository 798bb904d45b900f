/*
 * Holds a non-owning pointer to the installed host in one function-local static, which installing,
 * uninstalling and the static reset all write.
 */
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Progression::SeasonPass {

namespace port_zvm_season_pass_host {

Port_ZVM_Season_Pass_Host*& Slot() {
  static Port_ZVM_Season_Pass_Host* slot = nullptr;
  static const bool registered = rt::StaticReset::Register([] { slot = nullptr; });
  (void)registered;
  return slot;
}

}  // namespace port_zvm_season_pass_host

Port_ZVM_Season_Pass_Host* Port_ZVM_Season_Pass_Host::installed() {
  return port_zvm_season_pass_host::Slot();
}

void Port_ZVM_Season_Pass_Host::Install(Port_ZVM_Season_Pass_Host* host) {
  port_zvm_season_pass_host::Slot() = host;
}

void Port_ZVM_Season_Pass_Host::Uninstall(const Port_ZVM_Season_Pass_Host* host) {
  // The comparison lets an old host uninstall itself after its successor was installed without
  // emptying the successor's slot.
  if (port_zvm_season_pass_host::Slot() == host) port_zvm_season_pass_host::Slot() = nullptr;
}

}  // namespace ZVM::Progression::SeasonPass
