/*
 * Shows the attendance calendar for a queued event and carries out the collection of today's
 * reward. The handler awaits the calendar, whose two callbacks start the collection as separate
 * tasks; these ask the driver whether the reward can be taken, send the request, and play the
 * result on the calendar. The attendance state is one shared object along this whole path, so a
 * change made after the response is seen by everyone who holds it. Closing the calendar at the end
 * of the collection lets the waiting handler complete its event.
 */
#include "app/event_handlers/rewards/attendance_handlers.h"

#include <functional>
#include <utility>

#include "app/event_handlers/registry/handler_registration.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/vip/vip_benefits.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "tournaments/rewards/attendance_box_reward.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "tournaments/rewards/popup_ui_vip_attendance.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Outgame::Event {

namespace attendance_handlers {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using UI::Popup_UI_Attendance;

// Only the presence of the benefit matters; the value read into the local is dropped.
bool HasVipCalendar() {
  VIP::BenefitValue value;
  return Data::Manager_Client_Info::Instance().Info_User_Vip().GetBenefitValue(
      VIP::VIPBenefitType::AttendanceBookLv, value);
}

}  // namespace attendance_handlers

void RegisterAttendanceHandlers() {
  RegisterHandlerByEventName<Handler_Reward_Attendance>(Reward_Attendance::kClassName);
}

bool Handler_Reward_Attendance::CanShowAttendance() {
  // An account under a cash ban never sees the calendar.
  return !Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan();
}

// Accepts null, so the caller can pass the state before any attendance data has arrived.
bool Handler_Reward_Attendance::HasTodayReward(const Shared::Attendance_Basic* attendanceInfo) {
  return attendanceInfo && attendanceInfo->errorCode == Shared::ErrorCode::SUCCESS &&
         attendanceInfo->enableReceive;
}

// Looks up the state's current day, so it has to run before a successful response moves
// attandanceDay on. A missing table or a day without an entry gives an empty list.
std::vector<Shared::ItemTypeValue> Handler_Reward_Attendance::GetTodayRewards(
    const Shared::Attendance_Basic& attendanceInfo) {
  std::vector<Shared::ItemTypeValue> rewards;
  rt::NList<Shared::ItemTypeValue> today;
  if (attendanceInfo.rewardsInfo &&
      attendanceInfo.rewardsInfo->TryGetValue(attendanceInfo.attandanceDay, today)) {
    rewards.assign(today.begin(), today.end());
  }
  return rewards;
}

// The level is the number of entries that come before the one whose key equals specialRewardDays.
// With keys 7, 14 and 21 in that order, 7 gives 0 and 14 gives 1; a day count that matches no key
// gives 3, the number of entries.
int32_t Handler_Reward_Attendance::GetBoxLevel(const Shared::Attendance_Basic& attendanceInfo) {
  int32_t level = 0;
  if (!attendanceInfo.specialRewards) return level;
  for (const auto& entry : *attendanceInfo.specialRewards) {
    if (entry.first == attendanceInfo.specialRewardDays) break;
    ++level;
  }
  return level;
}

void Handler_Reward_Attendance::Handle(const std::shared_ptr<Reward_Attendance>& target) {
  RunHandleAsync(target, HandleAsync(HandlerSelf(this), target));
}

eng::task::Task<void> Handler_Reward_Attendance::HandleAsync(
    std::shared_ptr<Handler_Reward_Attendance> self, std::shared_ptr<Reward_Attendance> target) {
  const AttendanceRef state = Data::Manager_Client_Info::Instance().Info_User_Attendance().Get();
  // TodayReceiveCheck decides whether a calendar with nothing to collect is worth showing: when it
  // is false, the calendar opens even after today's reward was taken.
  if (!CanShowAttendance() || (target->TodayReceiveCheck && !HasTodayReward(state.get()))) {
    self->SetComplete(target);
    co_return;
  }
  co_await ShowAttendancePopup(state);
  self->SetComplete(target);
}

std::function<void(UIKit::UICorvelPopup*)> Handler_Reward_Attendance::RewardCallback(
    AttendanceRef attendanceInfo, bool watchedAds) {
  using attendance_handlers::Popup_UI_Attendance;
  // Captures the shared state and the flag but not the handler, so it stays usable without it. The
  // popup calls it as a plain function, hence the forgotten task. If the popup is not an
  // attendance calendar, the cast gives null and the later steps skip the calendar's animations.
  return [attendanceInfo, watchedAds](UIKit::UICorvelPopup* popup) {
    eng::ObjPtr<Popup_UI_Attendance> calendar(dynamic_cast<Popup_UI_Attendance*>(popup));
    eng::task::Forget(OnProcessReward(calendar, attendanceInfo, watchedAds));
  };
}

eng::task::Task<void> Handler_Reward_Attendance::ShowAttendancePopup(AttendanceRef attendanceInfo) {
  using attendance_handlers::Popup_UI_Attendance;
  UIParams params;
  params.Set(Popup_UI_Attendance::ParamKey(Popup_UI_Attendance::Param::AttendanceInfo),
             attendanceInfo);
  // The two callbacks differ only in watchedAds, which travels unchanged to the server request.
  params.Set(Popup_UI_Attendance::ParamKey(Popup_UI_Attendance::Param::GetRewardCallback),
             Popup_UI_Attendance::Callback(RewardCallback(attendanceInfo, false)));
  params.Set(Popup_UI_Attendance::ParamKey(Popup_UI_Attendance::Param::GetRewardCallbackDouble),
             Popup_UI_Attendance::Callback(RewardCallback(attendanceInfo, true)));
  const auto paths = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::Instance();
  if (!paths || !ui) co_return;
  eng::ObjPtr<Popup_UI_Attendance> popup;
  // The VIP calendar is held through the same base pointer, so the wait below and the reward
  // callbacks treat both calendars alike.
  if (attendance_handlers::HasVipCalendar()) {
    popup = ui->Add<UI::Popup::VIP::Popup_UI_Vip_Attendance>(paths->m_VIP.UIVIPAttendancePopup,
                                                             eUILayer::BASE, &params);
  } else {
    popup = ui->Add<Popup_UI_Attendance>(paths->Popup_UI_Attendance, eUILayer::BASE, &params);
  }
  if (popup) co_await popup->Await();
}

eng::task::Task<void> Handler_Reward_Attendance::OnProcessReward(
    eng::ObjPtr<UI::Popup_UI_Attendance> uiBase, AttendanceRef attendanceInfo, bool watchedAds) {
  if (!attendanceInfo) co_return;
  const bool canGet = co_await UIKit::OutgameDriverPort::Get().CanGetRewardProcess(
      GetTodayRewards(*attendanceInfo));
  // A reward that cannot be taken is still sent to the server, as given up: canGet false becomes
  // giveup true.
  eng::task::Forget(RequestGetReward_Attendance(uiBase, attendanceInfo, !canGet, watchedAds));
}

eng::task::Task<void> Handler_Reward_Attendance::RequestGetReward_Attendance(
    eng::ObjPtr<UI::Popup_UI_Attendance> uiBase, AttendanceRef attendanceInfo, bool giveup,
    bool watchedAds) {
  rt::Ref<Shared::Reward_Basic_Attendance> response;
  {
    // The inner scope ends the touch block as soon as the response is in; otherwise it would last
    // through the animations and popups that follow.
    UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "RequestGetReward_Attendance");
    response = co_await attendance_handlers::Wrapper::Instance()->GetReward_Attendance(
        attendanceInfo, giveup, watchedAds);
  }
  // A null response counts as a failure. It skips the reward and error steps below and goes
  // straight to closing the calendar.
  const bool success = response && response->errorCode == Shared::ErrorCode::SUCCESS;
  if (success) {
    Data::Info_User_Local& keys = Data::Manager_Client_Info::Instance().Info_User_Local();
    keys.SetAttendanceReceiveTime(::Game::Manager_Time::Instance().GetCurrentTime());
    keys.SetAttendanceReceivePSTTime(::Game::Manager_Time::Instance().GetCurrentTimePST());
    // Today is taken, given up or not: the calendar opened again from this state offers
    // nothing more to collect today.
    attendanceInfo->enableReceive = false;
  }
  // A given-up reward shows neither a collection nor an error message; only the calendar is
  // closed.
  if (response && !giveup) {
    if (success) {
      Shared::Attendance_Basic& state = *attendanceInfo;
      state.attandanceDay = response->attandanceDay;
      // Must come before GetBoxLevel reads it: with keys 7 and 14, a count of 13 becomes 14 here
      // and gives box level 1, while the old count would match nothing.
      state.specialRewardDays += 1;
      // The record of received days may not exist yet, and the day set here is the one the server
      // returned, not the one held before the request.
      if (!state.rewardReceived) state.rewardReceived.emplace();
      state.rewardReceived->Set(state.attandanceDay, true);
      // The calendar is tested again before each use, since it may have gone during any of the
      // waits. The reward steps themselves do not depend on it and carry on.
      if (uiBase) co_await uiBase->RewardReceive();
      Data::Manager_Client_Info::Instance().Apply(response, false);
      co_await UIKit::OutgameDriverPort::Get().Reward_Collect(
          UIKit::RewardData::Create(response->rewards, response->changedCurrency,
                                    response->changedLevel, response->changedItem));
      if (uiBase) co_await uiBase->RewardAlreadyReceive();
      if (!response->specialRewards.empty()) {
        if (uiBase) co_await uiBase->SpecialRewardReceive();
        const UIKit::RewardData special =
            UIKit::RewardData::Create(response->specialRewards, response->spChangedCurrency,
                                      response->spChangedLevel, response->spChangedItem);
        UIParams params;
        params.Set("Reward", special);
        params.Set("BoxLevel", GetBoxLevel(state));
        const auto paths = App::Path_Outgame_Prefab::Instance();
        UIManager* ui = UIManager::Instance();
        if (paths && ui) {
          eng::ObjPtr<UI::Popup_UI_Attendance_Special_Box_Reward> box(
              ui->Add<UI::Popup_UI_Attendance_Special_Box_Reward>(
                  paths->UIAttendanceSpecialBoxPopup, eUILayer::BASE, &params));
          if (box) co_await box->Await();
        }
        // The special reward has its own Apply, told apart by the flag, and it waits until the box
        // has closed. The state for afterAttandance is applied last, once the collection of the
        // special reward has finished.
        Data::Manager_Client_Info::Instance().Apply(response, true);
        co_await UIKit::OutgameDriverPort::Get().Reward_Collect(special);
        Data::Manager_Client_Info::Instance().Apply(response->afterAttandance);
      }
    } else {
      co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    }
  }
  // Reached after success, refusal and giving up alike. The pointer is tested again because Remove
  // may already have cleared it; if not, the wait lasts until the calendar has closed.
  if (uiBase) {
    uiBase->Remove();
    if (uiBase) co_await uiBase->Await();
  }
}

}  // namespace Corvel::Outgame::Event
