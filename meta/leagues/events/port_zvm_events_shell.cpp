/*
 * Keeps one process-wide, non-owning pointer to the events shell; a later Install replaces the
 * earlier port, and Get returns null while none is installed.
 */
#include "meta/leagues/events/port_zvm_events_shell.h"

#include "engine/runtime/static_reset.h"

namespace ZVM::Events {

namespace {
Port_ZVM_Events_Shell* g_events_shell = nullptr;
const bool g_events_shell_registered = rt::StaticReset::Register([] { g_events_shell = nullptr; });
}  // namespace

void Port_ZVM_Events_Shell::Install(Port_ZVM_Events_Shell* port) {
  (void)g_events_shell_registered;
  g_events_shell = port;
}
void Port_ZVM_Events_Shell::Uninstall(Port_ZVM_Events_Shell* port) {
  // If B has replaced A, a late call from A leaves B installed.
  if (g_events_shell == port) g_events_shell = nullptr;
}
Port_ZVM_Events_Shell* Port_ZVM_Events_Shell::Get() {
  return g_events_shell;
}

}  // namespace ZVM::Events
