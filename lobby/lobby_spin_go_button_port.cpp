/*
 * Keeps the installed spin-and-go event port in one function-local shared pointer, which Install
 * replaces and Get reads. Get hands out a bare pointer without ownership: a later Install or the
 * registered reset can end its life.
 */
#include "lobby/lobby_spin_go_button_port.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace Corvel::Lobby {

namespace lobby_spin_go_button_port {

std::shared_ptr<ILobbySpinGoButtonEvent>& Slot() {
  static std::shared_ptr<ILobbySpinGoButtonEvent> port;
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace lobby_spin_go_button_port

void LobbySpinGoButtonPort::Install(std::shared_ptr<ILobbySpinGoButtonEvent> port) {
  lobby_spin_go_button_port::Slot() = std::move(port);
}

ILobbySpinGoButtonEvent* LobbySpinGoButtonPort::Get() {
  return lobby_spin_go_button_port::Slot().get();
}

}  // namespace Corvel::Lobby
