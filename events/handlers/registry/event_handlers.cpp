#include "events/handlers/registry/event_handlers.h"

#include "events/handlers/cash/cash_handlers.h"
#include "events/handlers/game/enter_game_handlers.h"
#include "events/handlers/game/game_end_handlers.h"
#include "events/handlers/invite/invite_handlers.h"
#include "events/handlers/level/level_up_handlers.h"
#include "events/handlers/lobby/lobby_popup_handlers.h"
#include "events/handlers/rewards/attendance_handlers.h"
#include "events/handlers/rewards/fan_page_handlers.h"
#include "events/handlers/rewards/reward_handlers.h"
#include "events/handlers/rate_us/handler_event_auto_rate_us.h"
#include "events/popups/popup_ui_base_event.h"

namespace Corvel::Outgame::Event {

void RegisterEventHandlers() {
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
  UI::Popup::InstallEventPopupCollectReader();
}

}  // namespace Corvel::Outgame::Event
