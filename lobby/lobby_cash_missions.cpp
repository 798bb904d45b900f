/*
 * Holds the one cash-missions port the lobby calls through; it is null until Install sets it.
 */
#include "lobby/lobby_cash_missions.h"

namespace Corvel::Lobby {

namespace {
ILobbyCashMissions*& Port() {
  static ILobbyCashMissions* port = nullptr;
  return port;
}
}  // namespace

void LobbyCashMissions::Install(ILobbyCashMissions* port) {
  Port() = port;
}
ILobbyCashMissions* LobbyCashMissions::Get() {
  return Port();
}

}  // namespace Corvel::Lobby
