// The handlers that turn queued lobby events into popups and lobby refreshes, one at a time:
// the lobby event and special offer popups the lobby event popup manager reserves, the event
// roulette, the tour leaderboard, the notice and mini-game popups, the room leaderboard after
// a game, the multi-round event steps, a popup built by a function, an OK message box, a
// special offer payment, and two server refreshes. Each ends every path by completing its
// event, so the next queued event can start; its work runs as a task of its own holding the
// handler and the event (the queue, the manager and the popups may go meanwhile).
#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"

namespace Corvel::Outgame::Event {

// Registers every handler class of this file by its name.
void RegisterLobbyPopupHandlers();

#define CORVEL_ASYNC_HANDLER(Name, Base, EventClass)                              \
  class Name : public Base<EventClass> {                                          \
   protected:                                                                     \
    void Handle(const std::shared_ptr<EventClass>& target) override;              \
                                                                                  \
   private:                                                                       \
    static eng::task::Task<void> HandleAsync(std::shared_ptr<Name> self,          \
                                             std::shared_ptr<EventClass> target); \
  };

CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Special_Product, Base_Handler,
                     Popup_Reserve_Special_Product)
CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Lobby_Event, Base_Handler, Popup_Reserve_Lobby_Event)
CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Event_Roulette, Base_Handler,
                     Popup_Reserve_Event_Roulette)
CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Corvel_Tour_Leaderboard, Base_Handler,
                     Popup_Reserve_Corvel_Tour_Leaderboard)
CORVEL_ASYNC_HANDLER(Handler_Complete_Lobby_Multi_Event, Base_Touch_Disable_Handler,
                     Complete_Lobby_Multi_Event)
CORVEL_ASYNC_HANDLER(Handler_Point_Reserve_Collect_Multi_Event, Base_Touch_Disable_Handler,
                     Point_Reserve_Collect_Multi_Event)
CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Multi_Event_Complete_Round, Base_Touch_Disable_Handler,
                     Popup_Reserve_Multi_Event_Complete_Round)
CORVEL_ASYNC_HANDLER(Handler_Gauge_Increase_Lobby_Tab_Event, Base_Touch_Disable_Handler,
                     Gauge_Increase_Lobby_Tab_Event)
CORVEL_ASYNC_HANDLER(Handler_Popup_Lobby_Notice, Base_Handler, Popup_Lobby_Notice)
CORVEL_ASYNC_HANDLER(Handler_Popup_Lobby_Mini_Game, Base_Handler, Popup_Lobby_Mini_Game)
CORVEL_ASYNC_HANDLER(Handler_Info_Get_Notice, Base_Handler, Info_Get_Notice)
CORVEL_ASYNC_HANDLER(Handler_Event_Refresh_Lobby, Base_Handler, Event_Refresh_Lobby)
CORVEL_ASYNC_HANDLER(Handler_Event_Open_Popup, Base_Handler, Event_Open_Popup)
CORVEL_ASYNC_HANDLER(Handler_Event_Message_Box_Popup_OK, Base_Handler, Event_Message_Box_Popup_OK)
CORVEL_ASYNC_HANDLER(Handler_Popup_Reserve_Special_Product_Payment, Base_Handler,
                     Popup_Reserve_Special_Product_Payment)

#undef CORVEL_ASYNC_HANDLER

// The room leaderboard: from the result detail when the event carries one (opened by the
// game's end, no server call), else from the room id; nothing without either.
class Handler_Popup_Reserve_Leaderboard : public Base_Handler<Popup_Reserve_Leaderboard> {
 public:
  // The leaderboard's collect callback: a successful collection reloads the room results.
  static void OnCollect(bool success);

 protected:
  void Handle(const std::shared_ptr<Popup_Reserve_Leaderboard>& target) override;

 private:
  static eng::task::Task<void> HandleAsync(std::shared_ptr<Handler_Popup_Reserve_Leaderboard> self,
                                           std::shared_ptr<Popup_Reserve_Leaderboard> target);
};

}  // namespace Corvel::Outgame::Event
