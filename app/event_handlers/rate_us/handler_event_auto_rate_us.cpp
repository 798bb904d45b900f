/*
 * Decides whether a queued rate-us event may open the prompt, and keeps the account's stored
 * record in step with that decision. HandleAsync works on a copy of the record, passes it through
 * the availability, level and daily count checks in turn, and writes it back after each change.
 * The driver shows the prompt itself, and the event completes whether or not it appeared.
 */
#include "app/event_handlers/rate_us/handler_event_auto_rate_us.h"

#include <string>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "net/protocol/lobby_records.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::Outgame::Event {

namespace {
// The constant table's daily maximum; 0 without the table or the entry.
int32_t DailyMaximum() {
  // A maximum of 0 lets no prompt through, so missing constants switch the automatic prompt off.
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants ? constants->GetInt("Outgame_RateUs_Count_Max", 0) : 0;
}
}  // namespace

void Handler_Event_Auto_Rate_Us::Register() {
  Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Event_Auto_Rate_Us", [] {
    return std::make_shared<Handler_Event_Auto_Rate_Us>();
  });
}

bool Handler_Event_Auto_Rate_Us::CanRate(const Events::RateUsData& data) {
  eng::Log::Info(rt::Format("[RateUs] CanRate : {0} / {1}", std::to_string(data.LogTime.Ticks()),
                            data.IsAvailable() ? "True" : "False"));
  // Without lobby data from the server the answer is no.
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  return lobby && lobby->isShowRateUs && data.IsAvailable();
}

bool Handler_Event_Auto_Rate_Us::CheckUserLevelCondition() {
  // Level 3 passes, level 2 does not.
  return Data::Manager_Client_Info::Instance().GetUserLevel() > 2;
}

bool Handler_Event_Auto_Rate_Us::HasRemainCount(const Events::RateUsData& data) {
  const int32_t maximum = DailyMaximum();
  eng::Log::Info(rt::Format("[RateUs] HasRemainCount : {0} / {1}", data.DayAutoCount, maximum));
  // With a maximum of 2, counts 0 and 1 pass and 2 stops the prompt.
  return data.DayAutoCount < maximum;
}

void Handler_Event_Auto_Rate_Us::Handle(const std::shared_ptr<Event_Auto_Rate_Us>& target) {
  RunHandleAsync(
      target, HandleAsync(std::static_pointer_cast<Handler_Event_Auto_Rate_Us>(shared_from_this()),
                          target));
}

eng::task::Task<void> Handler_Event_Auto_Rate_Us::HandleAsync(
    std::shared_ptr<Handler_Event_Auto_Rate_Us> self, std::shared_ptr<Event_Auto_Rate_Us> target) {
  auto& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  // A copy: changes made to it are lost unless SetRateUs stores them.
  Events::RateUsData data = local.RateUs();
  eng::Log::Info("[RateUs] Start : " + data.ToString());
  if (!CanRate(data)) {
    eng::Log::Info("[RateUs] 1.2");
  } else if (CheckUserLevelCondition()) {
    // Stored before the count is checked, so the check time moves on even when the daily maximum
    // then stops the prompt. A player below the level leaves the record untouched.
    data.UpdateConditionCheckTime(App::Manager_Time::Instance().GetCurrentTime());
    local.SetRateUs(data);
    if (HasRemainCount(data)) {
      // Counted before the prompt opens: a dismissed prompt counts too.
      data.UpdateAutoLogTime(App::Manager_Time::Instance().GetCurrentTime());
      local.SetRateUs(data);
      co_await UIKit::OutgameDriverPort::Get().RateUsProcess();
    }
  }
  // The prompt may have stamped the store visit meanwhile.
  eng::Log::Info("[RateUs] End : " +
                 Data::Manager_Client_Info::Instance().Info_User_Local().RateUs().ToString());
  self->SetComplete(target);
}

}  // namespace Corvel::Outgame::Event
