/*
 * Turns the give-up popup's parameters into the amount on screen, and leads the shop's daily-bonus
 * button to the attendance calendar. The calendar is not created here: both routes to it end in
 * raising a lobby event. When the held attendance state is marked as reset, a fresh state is
 * fetched and applied before that event goes out.
 */
#include "tournaments/rewards/reward_bonus_popups.h"

#include <memory>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/tasks/forget.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_indicator.h"

namespace Corvel::UI {

namespace reward_bonus_popups {

void RaiseAttendance() {
  auto event = std::make_shared<Outgame::Event::Reward_Attendance>();
  event->TodayReceiveCheck = false;
  Outgame::Event::Manager_Event::Instance()->RaiseEvent(std::move(event));
}

}  // namespace reward_bonus_popups

std::string Popup_UI_Reward_Give_Up::ParamKey(Param param) {
  switch (param) {
    case Param::Reward:
      return "Reward";
    case Param::Count:
      return "Count";
    case Param::RewardType:
      return "RewardType";
  }
  return {};
}

void Popup_UI_Reward_Give_Up::InitResult() {
  UIKit::UICorvelPopupT<bool>::InitResult();
  // Set at the start, so that closing without OnClicked_GiveUp, which alone sets true, reads as
  // keeping the reward.
  SetResult(false);
}

void Popup_UI_Reward_Give_Up::OnEnter() {
  UIKit::UICorvelPopupT<bool>::OnEnter();
  Init();
}

void Popup_UI_Reward_Give_Up::Init() {
  // The rewards come as a shared list, as the other reward popups take them.
  std::shared_ptr<const std::vector<Shared::ItemTypeValue>> given;
  TryGetParam(ParamKey(Param::Reward), given);
  const std::vector<Shared::ItemTypeValue> rewards =
      given ? *given : std::vector<Shared::ItemTypeValue>{};
  const std::vector<Shared::ItemTypeValue> sums =
      Outgame::Process_Outgame::GetRewardSum(rewards).value_or(
          std::vector<Shared::ItemTypeValue>{});
  Shared::REWARD_TYPE type = Shared::REWARD_TYPE::_UNKNOWN;
  TryGetParam(ParamKey(Param::RewardType), type);
  // The sums are looked up by group, so the requested type is mapped to its group before the
  // comparison.
  const Shared::REWARD_TYPE group = Outgame::Process_Outgame::GetRewardItemType(type);
  if (sums.empty() || !_uiCurrency) return;
  const Shared::ItemTypeValue* sum = nullptr;
  for (const Shared::ItemTypeValue& entry : sums) {
    if (entry.type == group) sum = &entry;
  }
  if (!sum) return;
  int32_t count = 0;
  // A sum of 50 with a Count of 3 shows 150; without Count the sum itself, 50, is shown.
  if (TryGetParam(ParamKey(Param::Count), count)) {
    _uiCurrency->Set(group, sum->value * rt::Decimal(count));
  } else {
    _uiCurrency->Set(sum);
  }
}

void Popup_UI_Reward_Give_Up::OnClicked_GiveUp() {
  // Set before Remove, so the result is already true when the popup goes away.
  SetResult(true);
  Remove();
}

void Reward_UI_Shop_Bonus_DailyBonus::OnClicked_Attendance() {
  // The task is static and touches no member of the row, so it does not depend on the shop staying
  // open while the answer is awaited.
  eng::task::Forget(OpenAttendancePopup());
}

eng::task::Task<void> Reward_UI_Shop_Bonus_DailyBonus::OpenAttendancePopup() {
  if (!Data::Manager_Client_Info::Instance().Info_User_Attendance().Reset) {
    reward_bonus_popups::RaiseAttendance();
    co_return;
  }
  rt::Ref<Shared::Attendance_Basic> answer;
  {
    // The inner scope ends the indicator's life before an error box or the calendar is asked for.
    UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "OpenAttendancePopup");
    answer = co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetAttendanceInfo();
  }
  if (!answer) co_return;
  if (answer->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(answer->errorCode, eUILayer::SYSTEM,
                                                             {}, {}, true);
    co_return;
  }
  Data::Manager_Client_Info::Instance().Info_User_Attendance().Apply(answer);
  reward_bonus_popups::RaiseAttendance();
}

}  // namespace Corvel::UI
