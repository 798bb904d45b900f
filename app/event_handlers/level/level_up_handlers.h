// The level-up handlers: the level-up flow for the stored level, the completion of the lobby
// events whose goal is a level, and the visible lobby tab's reaction to a new level (with
// touch input blocked until the tab has reacted). The flows themselves are the out-game
// driver's; each handler completes its event once its flow or the tab is done.
#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "ui/kit/currency_gauge_targets.h"

namespace Corvel::Outgame::Event {

// Registers every handler class of this file by its name.
void RegisterLevelUpHandlers();

class Handler_Event_Level_Up : public Base_Handler<Event_Level_Up> {
 protected:
  void Handle(const std::shared_ptr<Event_Level_Up>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Event_Level_Up> self,
                                           std::shared_ptr<Event_Level_Up> target);
};

class Handler_Complete_Lobby_Level_Up_Event : public Base_Handler<Complete_Lobby_Level_Up_Event> {
 protected:
  void Handle(const std::shared_ptr<Complete_Lobby_Level_Up_Event>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(
      std::shared_ptr<Handler_Complete_Lobby_Level_Up_Event> self,
      std::shared_ptr<Complete_Lobby_Level_Up_Event> target);
};

class Handler_Up_Post_Level : public Base_Touch_Disable_Handler<Up_Post_Level> {
 protected:
  void Handle(const std::shared_ptr<Up_Post_Level>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Up_Post_Level> self,
                                           std::shared_ptr<Up_Post_Level> target);
};

}  // namespace Corvel::Outgame::Event
