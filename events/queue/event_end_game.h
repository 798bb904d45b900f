// The event a finished game leaves for the lobby: the game-end answer (none after a replay),
// whether the game was a tutorial league's, whether the how-to-play guide is to follow, and
// the room of a replay that was watched. Its handler shows the result in the lobby.
#pragma once

#include <memory>
#include <string>

#include "events/queue/manager_event.h"

namespace Corvel::Shared {
struct GameEnd;
}

namespace Corvel::Outgame::Event {

class Event_End_Game final : public IEvent {
 public:
  static constexpr const char* kClassName = "Corvel.Outgame.Event.Event_End_Game";
  std::string ClassName() const override { return kClassName; }

  std::shared_ptr<Shared::GameEnd> GameEnd;
  bool IsTutorialLeague = false;
  bool ShowGuidePopup = false;
  std::string ReplayRoomId;
};

}  // namespace Corvel::Outgame::Event
