/*
 * Claims room prizes, refunds and tour rewards, and sums rewards by type. The room claims share
 * one course: reach the server, ask for cash permission if told to, send the request under an
 * indicator, store the answer, show or reserve the rewards, then call back with true. Succeeded
 * handles their failed answers and calls back with false. The stored data is updated before
 * rewards are presented, and the follow-up events go through Manager_Event.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/helper_league_info.h"
#include "data/tables/content_tables.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/stored_settings.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_corvel_tour.h"
#include "lobby/manager_lobby_event.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/tour_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/manager_local_notification.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace result_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Tests for the instance first, so that Instance() is not called when there is none. It shows
// nothing to the player, which suits the silent question in GetPreCollectAllReward.
bool Connected() {
  return Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid();
}

// True for a success; otherwise the callback gets false, then an error code shows its box.
template <class T>
eng::task::Task<bool> Succeeded(const rt::Ref<T>& response,
                                const std::function<void(bool)>& onComplete) {
  // On success the callback is left alone, because the caller still has work to do and reports
  // true itself at the end. Both parameters are references kept across a suspension, so the
  // returned task has to be awaited while the caller's own variables are alive.
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) co_return true;
  if (onComplete) onComplete(false);
  // No answer means no code to show, so only the callback tells of it.
  if (!response) co_return false;
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM,
                                                             {}, {}, true);
  if (box) co_await box->GetResultAsync();
  co_return false;
}

// The currency, the items and the events a collect changed.
void ApplyCollect(const Shared::Collect& response) {
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  info.Apply(response.changedCurrency);
  info.Apply(response.changedItem);
  if (const auto& missions = info.Container_Lobby_Event_Mission_Info())
    missions->Apply(&response.changedEvents);
}

// The first collectable room ranked within the rate-us rank asks for a rating first.
void ReserveAutoRateUs() {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  // Without the constants the limit is 0, and rooms with a rank of 1 or more are passed over.
  const int32_t maxRank = constants ? constants->GetInt("Outgame_RateUs_Rank_Max", 0) : 0;
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  if (!results) return;
  // The container's order decides which room is taken, and one event at most is raised. With a
  // limit of 3, a collectable room ranked 3 qualifies and one ranked 4 is skipped.
  for (const auto& row : results->Container()) {
    if (!row || row->gameRoomStatus != Shared::GameRoomStatus::COLLECT || row->rank > maxRank)
      continue;
    auto rateUs = std::make_shared<Event::Event_Auto_Rate_Us>();
    rateUs->RoomId = row->room_id.Value();
    Event::Manager_Event::Instance()->RaiseEventFirst(std::move(rateUs));
    return;
  }
}

// One slot shared by SetCashMissionHost, which fills it, and CountAwardWon, which calls it. As a
// local static it is built on first use, so it can be set at whatever point the program starts up
// its parts.
std::function<void()>& AwardWonHook() {
  static std::function<void()> hook;
  return hook;
}
// The cash mission of prizes won in competitions, counted by one.
void CountAwardWon() {
  // With no host set the hook is empty, and calling it would throw; the prize is then simply not
  // counted.
  if (AwardWonHook()) AwardWonHook()();
}
}  // namespace result_flows

// Calls onCollectComplete once on every path, with true only after the whole claim has run. With
// reserveCollect the rewards are queued and the flow goes on; without it the flow waits for
// ForceCollectCurrency before the later steps.
eng::task::Task<void> Process_Outgame::Reward_Collect(std::string roomId, bool checkLocation,
                                                      Shared::TUTORIAL_TYPE tutorialType,
                                                      std::function<void(bool)> onCollectComplete,
                                                      bool reserveCollect, bool watchedAds,
                                                      int32_t leagueId) {
  if (!co_await flow_steps::ServerReachable("Reward_Collect")) {
    if (onCollectComplete) onCollectComplete(false);
    co_return;
  }
  // The permission step runs before the request, so a player who is turned down here has claimed
  // nothing and can try again.
  if (checkLocation && !co_await Instance().CanUseCashProcess()) {
    if (onCollectComplete) onCollectComplete(false);
    co_return;
  }
  rt::Ref<Shared::Collect> response;
  {
    // The indicator covers the request alone and is gone before an error box or the reward
    // display.
    UIKit::Block_Indicator indicator("Reward_Collect");
    response = co_await result_flows::Wrapper::Instance()->Collect(rt::NStr(roomId), watchedAds);
  }
  if (!co_await result_flows::Succeeded(response, onCollectComplete)) co_return;
  // A leagueId of 0 stands for no league, and no ad count is saved. The count is written only
  // after the server has accepted the claim.
  if (leagueId != 0) Data::Helper_League_Info::SaveRewardedAdsCount(leagueId);
  result_flows::ApplyCollect(*response);
  if (const auto& results =
          Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info()) {
    // Marks the local row after the server's success, so a refused claim leaves the room
    // collectable.
    results->SetCollect(rt::NStr(roomId));
  }
  Plugins::Manager_Analytics::LogEvent_ClaimReward();
  const std::vector<Shared::ItemTypeValue> rewards(response->rewards.begin(),
                                                   response->rewards.end());
  // A claim without rewards skips the display, the achievement check and the prize count, but
  // still handles its events and reports true.
  if (!rewards.empty()) {
    // The push recommendation is left out during a tutorial.
    if (tutorialType == Shared::TUTORIAL_TYPE::NONE) Popup_Reserve_Recommend_Push();
    if (reserveCollect) {
      ReserveCollectCurrencyProcess(rewards, response->changedCurrency, nullptr,
                                    response->changedItem, {});
    } else {
      co_await ForceCollectCurrency(UIKit::RewardData::Create(
          response->rewards, response->changedCurrency, nullptr, response->changedItem));
    }
    Complete_Achieve();
    result_flows::CountAwardWon();
  }
  if (!response->changedEvents.empty()) {
    std::vector<Shared::Mission_Event> events(response->changedEvents.begin(),
                                              response->changedEvents.end());
    // Awaited, so the final callback comes after the event points have been handled; the flag
    // passes on the same choice between reserving and showing at once.
    co_await Instance().CollectMultiEventPoint(std::move(events), reserveCollect);
  }
  if (ContainsCash(rewards)) SendNotificationWithdrawAvailable();
  if (onCollectComplete) onCollectComplete(true);
}

// Follows the course of Reward_Collect with the same callback rule, but a refund does not count as
// a prize won, recommends no push messages and has no event points.
eng::task::Task<void> Process_Outgame::GetRefund(std::string roomId, bool checkLocation,
                                                 std::function<void(bool)> onCollectComplete,
                                                 bool reserveCollect, bool adRefund) {
  if (!co_await flow_steps::ServerReachable("GetRefund")) {
    if (onCollectComplete) onCollectComplete(false);
    co_return;
  }
  if (checkLocation && !co_await Instance().CanUseCashProcess()) {
    if (onCollectComplete) onCollectComplete(false);
    co_return;
  }
  rt::Ref<Shared::Refund> response;
  {
    UIKit::Block_Indicator indicator("GetRefund");
    if (adRefund) {
      auto answer = co_await result_flows::Wrapper::Instance()->AdRefund(rt::NStr(roomId));
      if (answer && answer->errorCode == Shared::ErrorCode::SUCCESS) {
        // Stored here, while the answer is still held in its own variable; the move below empties
        // it. From then on both kinds of refund take the same path.
        Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Set(answer->adRefundInfo);
      }
      response = std::move(answer);
    } else {
      response = co_await result_flows::Wrapper::Instance()->Refund(rt::NStr(roomId));
    }
  }
  // An ad refund that failed skipped the store above and is reported here like a plain one.
  if (!co_await result_flows::Succeeded(response, onCollectComplete)) co_return;
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  info.Apply(response->changedCurrency);
  if (const auto& results = info.Container_Game_Room_Result_Info())
    results->SetCollect(rt::NStr(roomId));
  const std::vector<Shared::ItemTypeValue> rewards(response->rewards.begin(),
                                                   response->rewards.end());
  if (!rewards.empty()) {
    if (reserveCollect) {
      ReserveCollectCurrencyProcess(rewards, response->changedCurrency, nullptr, nullptr, {});
    } else {
      co_await ForceCollectCurrency(UIKit::RewardData::Create(
          response->rewards, response->changedCurrency, nullptr, nullptr));
    }
    Complete_Achieve();
  }
  if (onCollectComplete) onCollectComplete(true);
}

eng::task::Task<Process_Outgame::PreCollectAllState> Process_Outgame::GetPreCollectAllReward() {
  // A question asked before a collect: its failures show no box and answer EmptyReward.
  if (!result_flows::Connected()) co_return PreCollectAllState::EmptyReward;
  auto response = co_await result_flows::Wrapper::Instance()->PreCollectAll();
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS)
    co_return PreCollectAllState::EmptyReward;
  // The amounts may be missing even on success; both tests below then fail and the answer is
  // EmptyReward.
  const Shared::Currency_Info* amounts = response->changedCurrency.get();
  // Cash is tested first and wins over gems: 0.50 cash with 20 gems gives ContainCashReward, no
  // cash with 20 gems gives OnlyGemReward. Gains of another kind alone count as EmptyReward.
  if (amounts && amounts->cash > rt::Decimal(0)) co_return PreCollectAllState::ContainCashReward;
  if (amounts && amounts->gem > 0) co_return PreCollectAllState::OnlyGemReward;
  co_return PreCollectAllState::EmptyReward;
}

// Claims all rooms in one request, with the callback rule of Reward_Collect. It has no choice of
// display: rewards and event points are always reserved, never awaited on screen through
// ForceCollectCurrency.
eng::task::Task<void> Process_Outgame::CollectAllReward(bool checkLocation,
                                                        std::function<void(bool)> onComplete) {
  if (!co_await flow_steps::ServerReachable("CollectAllReward")) {
    if (onComplete) onComplete(false);
    co_return;
  }
  if (checkLocation && !co_await Instance().CanUseCashProcess()) {
    if (onComplete) onComplete(false);
    co_return;
  }
  rt::Ref<Shared::Collect> response;
  {
    UIKit::Block_Indicator indicator("CollectAllReward");
    response = co_await result_flows::Wrapper::Instance()->CollectAll();
  }
  if (!co_await result_flows::Succeeded(response, onComplete)) co_return;
  result_flows::ApplyCollect(*response);
  // Reads the local rows for rooms still marked COLLECT, so it has to run before those rows are
  // marked or replaced.
  result_flows::ReserveAutoRateUs();
  const std::vector<Shared::ItemTypeValue> rewards(response->rewards.begin(),
                                                   response->rewards.end());
  if (!rewards.empty()) {
    Popup_Reserve_Recommend_Push();
    ReserveCollectCurrencyProcess(rewards, response->changedCurrency, nullptr,
                                  response->changedItem, {});
    Complete_Achieve();
    result_flows::CountAwardWon();
  }
  // Tested apart from the rewards, since a claim can bring event points without a prize.
  if (!response->changedEvents.empty()) {
    std::vector<Shared::Mission_Event> events(response->changedEvents.begin(),
                                              response->changedEvents.end());
    co_await Instance().CollectMultiEventPoint(std::move(events), true);
  }
  if (ContainsCash(rewards)) SendNotificationWithdrawAvailable();
  if (onComplete) onComplete(true);
}

void Process_Outgame::Popup_Reserve_Recommend_Push() {
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (settings.GetInt(Popup_Recommend_PushKey, 0) == 1) return;
  // Written before the permission is looked at: one recommendation per installation at most.
  settings.SetInt(Popup_Recommend_PushKey, 1);
  settings.Save();
  // The single chance is used up even when notifications are already on: a player who turns them
  // off later gets no recommendation.
  if (Plugins::Manager_Local_Notification::Instance().IsNotificationEnabled()) return;
  Event::Manager_Event::Instance()->RaiseEvent(
      std::make_shared<Event::Popup_Reserve_Recommend_Push>());
}

// Replaces the pending withdrawal notification with a randomly chosen text for this game. Without
// a matching row nothing is touched.
void Process_Outgame::SendNotificationWithdrawAvailable() {
  using Type = Data::Data_Local_Notification::eNotificationType;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  const auto row =
      table ? table->GetRandomNotificationData(Type::WithDraw, Util::FoundationPorts::GameCode())
            : nullptr;
  if (!row) return;
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  // The id comes from the type and not from the row, so all withdrawal texts share one id and the
  // cancel below leaves at most one of them pending.
  const auto id = static_cast<int32_t>(row->NotificationType);
  if (notifications.ContainNotification(id)) notifications.CancelNotification(id);
  // Comes after the cancel on purpose of order: drawing a disabled row still removes the pending
  // notification, and no new one is sent.
  if (!row->Enable) return;
  std::optional<double> delay;
  // Without an interval the delay stays empty; an interval of two hours gives 7200 seconds.
  if (auto interval = row->GetIntervalTime()) delay = interval->TotalSeconds();
  notifications.SendNotification(id, Util::FoundationPorts::GetString(row->TITLE),
                                 Util::FoundationPorts::GetString(row->SHORT_MSG), delay,
                                 row->Repeat, std::nullopt, true, false);
}

// Replaces the earlier callback, and an empty function turns the counting off. The callback is
// kept from then on, so whatever it captures has to live as long or be replaced in time.
void Process_Outgame::SetCashMissionHost(std::function<void()> countAwardWon) {
  result_flows::AwardWonHook() = std::move(countAwardWon);
}

// Tries the ad directly and falls back to the waiting popup, whose callbacks then decide the
// answer. The placement is cast without a range check, so it must be a value of RewardedPlacement.
eng::task::Task<bool> Process_Outgame::ShowRewardedAdOrWaitingPopup(int32_t placement) {
  const bool watched = co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(
      static_cast<Plugins::RewardedPlacement>(placement));
  if (watched) co_return true;
  // Shared by both callbacks, so the flag stays alive however long the popup keeps them. It starts
  // as false: a popup that closes without calling either one counts as not watched.
  auto result = std::make_shared<bool>(false);
  std::function<void()> onSuccess = [result] { *result = true; };
  std::function<void()> onFailed = [result] { *result = false; };
  co_await Instance().ShowWaitingAdPopup(placement, std::move(onSuccess), std::move(onFailed));
  if (!*result) eng::Log::Error("播放广告失败");
  co_return *result;
}

}  // namespace Corvel::Outgame

namespace Corvel::Outgame {

// Folds the variants of cash and of event points into one type each, so that GetRewardSum adds
// them together; other types stay as they are.
Shared::REWARD_TYPE Process_Outgame::GetRewardItemType(Shared::REWARD_TYPE type) {
  switch (type) {
    case Shared::REWARD_TYPE::CASH:
    case Shared::REWARD_TYPE::REAL_CASH:
      return Shared::REWARD_TYPE::REAL_CASH;
    case Shared::REWARD_TYPE::EVENTPOINT:
    case Shared::REWARD_TYPE::EVENTPOINT_CASH:
    case Shared::REWARD_TYPE::EVENTPOINT_GEM:
      return Shared::REWARD_TYPE::EVENTPOINT;
    default:
      return type;
  }
}

// Gives one entry per folded type, in order of first appearance, or nothing for an empty list.
// CASH 1.50 followed by REAL_CASH 2.00 becomes a single REAL_CASH entry of 3.50; value and amount
// are summed separately.
std::optional<std::vector<Shared::ItemTypeValue>> Process_Outgame::GetRewardSum(
    const std::vector<Shared::ItemTypeValue>& rewards) {
  if (rewards.empty()) return std::nullopt;
  std::optional<std::vector<Shared::ItemTypeValue>> sums;
  for (const Shared::ItemTypeValue& reward : rewards) {
    // The reference is good only until the next entry is added, because growing the vector can
    // move its elements; it is fetched anew for each reward.
    Shared::ItemTypeValue& sum = FindReward(GetRewardItemType(reward.type), sums);
    sum.value = sum.value + reward.value;
    sum.amount += reward.amount;
  }
  return sums;
}

// Finds the entry of the type or appends one, creating the vector if need be. It compares types
// exactly, so the caller folds the type first, or CASH and REAL_CASH would get separate entries.
Shared::ItemTypeValue& Process_Outgame::FindReward(
    Shared::REWARD_TYPE itemType, std::optional<std::vector<Shared::ItemTypeValue>>& rewards) {
  if (!rewards) rewards.emplace();
  for (Shared::ItemTypeValue& reward : *rewards) {
    if (reward.type == itemType) return reward;
  }
  Shared::ItemTypeValue added;
  added.type = itemType;
  return rewards->emplace_back(added);
}

}  // namespace Corvel::Outgame

namespace Corvel::Outgame {

// Hands over the ranking on success and null when the server is out of reach or sends no answer. A
// refusal shows its error box and does not call onComplete.
eng::task::Task<void> Process_Outgame::GetDetail_Corvel_Tour(
    int32_t tourId, Shared::ENTRY_FEE_TYPE type, std::function<void(TourRanking)> onComplete) {
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  if (Wrapper::IsValidInstance() && Wrapper::Instance()->IsValid()) {
    auto response = co_await Wrapper::Instance()->GetDetail_Corvel_Tour(tourId);
    if (!response) {
      if (onComplete) onComplete(nullptr);
      co_return;
    }
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode);
      co_return;
    }
    // The manager marks the player's row and keeps its reward table when this one is empty.
    Lobby::Manager_Corvel_Tour& tours = Lobby::Manager_Corvel_Tour::Instance();
    // Must come before rankInfos is read below, which returns the rows the manager has just taken
    // in.
    tours.SetDetailinfos(*response, type);
    if (onComplete) {
      // The list is a new vector, so a later change to the manager's list does not alter the one
      // handed out; the row objects themselves are shared.
      onComplete(std::make_shared<const std::vector<std::shared_ptr<Lobby::Info_Corvel_Tour_Rank>>>(
          tours.rankInfos()));
    }
    co_return;
  }
  co_await flow_steps::ReportNoServer("GetDetail_Corvel_Tour");
  if (onComplete) onComplete(nullptr);
}

// Calls onComplete on success alone; the failures end the task without it.
eng::task::Task<void> Process_Outgame::GetInfo_Corvel_Tour(std::function<void()> onComplete) {
  if (!co_await flow_steps::ServerReachable("GetInfo_Corvel_Tour")) co_return;
  auto response = co_await result_flows::Wrapper::Instance()->GetInfo_Corvel_Tour();
  if (!response) co_return;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    if (box) co_await box->GetResultAsync();
    co_return;
  }
  if (const auto& tours = Data::Manager_Client_Info::Instance().Container_Corvel_Tour_Info()) {
    tours->Apply(&response->corvelTourList);
  }
  if (onComplete) onComplete();
}

eng::task::Task<void> Process_Outgame::OnReward_Collect_Corvel_Tour(
    eng::ObjPtr<UIKit::UICorvelPopup> popup, int32_t completeEventIndex,
    std::vector<Shared::ItemTypeValue> collectableRewards) {
  // Index 0 means there is no finished tour to claim, so the popup just closes.
  if (completeEventIndex == 0) {
    if (popup) popup->Remove();
    co_return;
  }
  // A failed collect closes the popup as a success does; nothing was claimed.
  if (!co_await flow_steps::ServerReachable("OnReward_Collect_Corvel_Tour")) {
    if (popup) popup->Remove();
    co_return;
  }
  bool rewardDeny = false;
  // Rewards without cash skip the permission step and are claimed directly; with cash the sum
  // decides what the player is asked.
  if (const auto cash = GetCashRewardSum(collectableRewards))
    rewardDeny = !co_await Instance().CanGetRewardProcess(*cash);
  // The request names the tour alone and cannot carry the give-up, so a denied cash prize is not
  // asked for.
  if (rewardDeny) {
    if (popup) popup->Remove();
    co_return;
  }
  // The result is not used: the event list is refreshed and the popup closed in either case, and a
  // refusal has already shown its box.
  co_await GetReward_Corvel_Tour(completeEventIndex);
  LobbyEvent::Manager_Lobby_Event::Instance().Refresh(false, nullptr);
  // Tested again because the popup may have been destroyed while the claim was awaited.
  if (popup) popup->Remove();
}

// True means the server accepted the claim, even if its reward list is empty. No answer gives
// false without a box, a refusal gives false after its box has closed.
eng::task::Task<bool> Process_Outgame::GetReward_Corvel_Tour(int32_t tourId) {
  rt::Ref<Shared::Reward_Corvel_Tour> response;
  {
    UIKit::Block_Indicator indicator("GetReward_Corvel_Tour");
    response = co_await result_flows::Wrapper::Instance()->GetReward_Corvel_Tour(tourId);
  }
  if (!response) co_return false;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    // A refused prize says so before the popup closes, or it would look collected.
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode,
                                                               eUILayer::SYSTEM, {}, {}, true);
    if (box) co_await box->GetResultAsync();
    co_return false;
  }
  Data::Manager_Client_Info::Instance().Apply(response);
  if (!response->rewards.empty()) {
    Popup_Reserve_Recommend_Push();
    // A tour can also change the player's level, so that is passed here, where the room claims
    // pass null.
    ReserveCollectCurrencyProcess(
        std::vector<Shared::ItemTypeValue>(response->rewards.begin(), response->rewards.end()),
        response->changedCurrency, response->changedLevel, response->itemInfo, {});
  }
  co_return true;
}

}  // namespace Corvel::Outgame
