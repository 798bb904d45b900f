/*
 * Gathers the registration of all the handler groups into one call, so that start-up code does not
 * need to know the single groups.
 */
#include "app/event_handlers/registry/event_handlers.h"

#include "app/event_handlers/cash/cash_handlers.h"
#include "app/event_handlers/game/enter_game_handlers.h"
#include "app/event_handlers/game/game_end_handlers.h"
#include "app/event_handlers/invite/invite_handlers.h"
#include "app/event_handlers/level/level_up_handlers.h"
#include "app/event_handlers/lobby/lobby_popup_handlers.h"
#include "app/event_handlers/rate_us/handler_event_auto_rate_us.h"
#include "app/event_handlers/rewards/attendance_handlers.h"
#include "app/event_handlers/rewards/fan_page_handlers.h"
#include "app/event_handlers/rewards/reward_handlers.h"
#include "ui/kit/popups/popup_ui_base_event.h"

namespace Corvel::Outgame::Event {

void RegisterEventHandlers() {
  // Handlers are found by name at run time, so a group left out of this list would still compile
  // and link; a new group needs its call added here.
  RegisterLobbyPopupHandlers();
  RegisterGameEndHandlers();
  RegisterEnterGameHandlers();
  Handler_Event_Auto_Rate_Us::Register();
  RegisterLevelUpHandlers();
  RegisterRewardHandlers();
  RegisterCashHandlers();
  RegisterInviteHandlers();
  RegisterAttendanceHandlers();
  RegisterFanPageHandlers();
  // Not a handler registration: it installs the collect reader for the event popups, and sits here
  // so that it is in place along with the handlers.
  UI::Popup::InstallEventPopupCollectReader();
}

}  // namespace Corvel::Outgame::Event
