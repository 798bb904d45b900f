// The handlers that turn rewards and progress into screens, one event at a time: the collect
// effects of a reward bundle, the experience of a finished game, newly unlocked items, the
// completion of achievement quests, a lobby quest's gauge, the winners' tip of a room, the
// operator compensations announced at sign-in and the tour's reserved popups. Each completes
// its event when its popup or flow has ended.
#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/quest_events.h"

namespace Corvel::Outgame::Event {

// Registers every handler class of this file by its name.
void RegisterRewardHandlers();

#define CORVEL_REWARD_HANDLER(Name, Base, EventClass)                             \
  class Name : public Base<EventClass> {                                          \
   protected:                                                                     \
    void Handle(const std::shared_ptr<EventClass>& target) override;              \
                                                                                  \
   private:                                                                       \
    static eng::task::Task<void> HandleAsync(std::shared_ptr<Name> self,          \
                                             std::shared_ptr<EventClass> target); \
  };

CORVEL_REWARD_HANDLER(Handler_Reward_Collect, Base_Handler, Reward_Collect)
CORVEL_REWARD_HANDLER(Handler_Exp_Collect_Game, Base_Handler, Exp_Collect_Game)
CORVEL_REWARD_HANDLER(Handler_AddItems, Base_Handler, AddItems)
CORVEL_REWARD_HANDLER(Handler_WinnersTip, Base_Handler, WinnersTip)
// Touch input stays blocked until the quest's gauge has grown.
CORVEL_REWARD_HANDLER(Handler_Gauge_Increase_Normal_Quest, Base_Touch_Disable_Handler,
                      Gauge_Increase_Normal_Quest)
// Completes the achievement's finished sub-quests and queues their collect effects.
CORVEL_REWARD_HANDLER(Handler_Complete_Achieve, Base_Handler, Complete_Achieve)
// One prize popup per sign-in payment of the event's payment index, in list order.
CORVEL_REWARD_HANDLER(Handler_Compancation, Base_Handler, Compancation)
// The tour's event popup, once a day per tour, entry fee kind and popup kind unless told to
// ignore that.
CORVEL_REWARD_HANDLER(Handler_Popup_Reserve_Corvel_Tour, Base_Handler, Popup_Reserve_Corvel_Tour)

#undef CORVEL_REWARD_HANDLER

}  // namespace Corvel::Outgame::Event
