/*
 * Stores the two ports in process-wide slots and forwards each static call to the port in its
 * slot. Setting a port replaces the earlier one, and setting null empties the slot. Calls made
 * before a port is set, or after a static reset, do nothing.
 */
#include "account/login/process/login_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Account {

namespace login_ports {
// The slot is created on first use, so it does not depend on the initialisation order of other
// statics; the same first use registers the hook that empties it.
std::shared_ptr<ILoginAppStateInputs>& Slot() {
  static std::shared_ptr<ILoginAppStateInputs> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}
std::shared_ptr<ILoginOutgamePort>& OutgameSlot() {
  static std::shared_ptr<ILoginOutgamePort> slot;
  // Registered apart from the other slot: each hook clears its own slot only.
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}
}  // namespace login_ports

void LoginPorts::SetAppState(std::shared_ptr<ILoginAppStateInputs> port) {
  login_ports::Slot() = std::move(port);
}
std::shared_ptr<ILoginAppStateInputs> LoginPorts::AppState() {
  return login_ports::Slot();
}

void LoginPorts::Logout() {
  // The local shared pointer keeps the port alive through the call, even if the call itself
  // replaces or clears the slot. The other forwarders rely on the same pattern.
  if (auto port = AppState()) port->Logout();
}
void LoginPorts::Restart() {
  if (auto port = AppState()) port->Restart();
}
void LoginPorts::ApplicationQuit() {
  if (auto port = AppState()) port->ApplicationQuit();
}
void LoginPorts::ReloadLobby() {
  if (auto port = AppState()) port->ReloadLobby();
}

void LoginPorts::SetOutgame(std::shared_ptr<ILoginOutgamePort> port) {
  login_ports::OutgameSlot() = std::move(port);
}
std::shared_ptr<ILoginOutgamePort> LoginPorts::Outgame() {
  return login_ports::OutgameSlot();
}
void LoginPorts::OpenHelpCS() {
  if (auto port = Outgame()) port->OpenHelpCS();
}
void LoginPorts::UpdateWallet() {
  if (auto port = Outgame()) port->UpdateWallet();
}
void LoginPorts::ReserveLobbyEventPopups(int32_t lobbyType) {
  if (auto port = Outgame()) port->ReserveLobbyEventPopups(lobbyType);
}
void LoginPorts::OpenTermsTOUPopup() {
  if (auto port = Outgame()) port->OpenTermsTOUPopup();
}
void LoginPorts::OpenTermsPPPopup() {
  if (auto port = Outgame()) port->OpenTermsPPPopup();
}

void LoginPorts::OpenExternalLink(const std::string& key) {
  if (auto port = Outgame()) port->OpenExternalLink(key);
}

void LoginPorts::RestartRedDots() {
  if (auto port = Outgame()) port->RestartRedDots();
}

}  // namespace Corvel::Account
