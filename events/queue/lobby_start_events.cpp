/*
 * Builds an event's full class name by prefixing the namespace.
 */
#include "events/queue/lobby_start_events.h"

namespace Corvel::Outgame::Event {

std::string LobbyEventClassName(const std::string& name) {
  return "Corvel.Outgame.Event." + name;
}

}  // namespace Corvel::Outgame::Event
