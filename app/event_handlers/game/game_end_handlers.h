// The handlers that run when the player comes back to the lobby: the finished game's
// bookkeeping and the popups that follow it (the level and experience collection, the room
// leaderboard, the winners' tip, the lobby-event guide and the cash-mine leaderboards, lined
// up in the event queue), and the scripted lobby tutorials on entering the lobby.
#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_end_game.h"
#include "events/queue/lobby_start_events.h"
#include "net/protocol/account_records.h"

namespace Corvel::Outgame::Event {

// Registers both handler classes by their names.
void RegisterGameEndHandlers();

class Handler_Event_End_Game : public Base_Handler<Event_End_Game> {
 public:
  // Not after a practice game.
  static bool ShowLeaderBoard(const Event_End_Game& endGameEvent);
  static bool ShowGuidePopup(const Event_End_Game& endGameEvent);

 protected:
  void Handle(const std::shared_ptr<Event_End_Game>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Event_End_Game> self,
                                           std::shared_ptr<Event_End_Game> target);
};

class Handler_Event_Enter_Lobby : public Base_Handler<Event_Enter_Lobby> {
 public:
  // Reports the finished tutorial step; a successful answer becomes the player's step.
  static eng::task::Task<void> EndMissionTutorial(Shared::TutorialStep tutorialStep);

 protected:
  void Handle(const std::shared_ptr<Event_Enter_Lobby>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Event_Enter_Lobby> self,
                                           std::shared_ptr<Event_Enter_Lobby> target);
};

}  // namespace Corvel::Outgame::Event
