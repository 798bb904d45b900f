/*
 * Carries out server-backed refreshes and popup flows of the out-game screens as coroutines. A
 * refresh awaits the network wrapper, tests the answer and hands it to the client data, from which
 * other code reads it. Rewards to be shown later travel through the event queue, while popup flows
 * open a window and wait for it to close. The leaderboard's collect joins these: it starts from
 * the popup's button, runs unawaited beside the flow that waits for the popup, and finally removes
 * or refreshes that popup. Cash checks come before an action, and their answer decides whether it
 * may go on.
 */
#include "outgame/process_outgame.h"

#include "appcore/location/manager_location.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_game_room_result_info.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "events/queue/event_records.h"
#include "events/queue/quest_events.h"
#include "foundation/ui/ui_manager.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/popup_ui_fan_page_bonus.h"
#include "outgame/tournament_flow_port.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

template <class T>
bool IsSuccess(const rt::Ref<T>& response) {
  // A missing answer counts as a failure, so callers need no null test of their own before
  // applying.
  return response && response->errorCode == Shared::ErrorCode::SUCCESS;
}
}  // namespace

eng::task::Task<void> Process_Outgame::GetList_Game_Room_Result_Info(
    std::function<void()> onComplete) {
  if (!flow_steps::Connected()) {
    // Called before the box is awaited, so a caller waiting for the callback is not held until the
    // player closes the box.
    if (onComplete) onComplete();
    co_await flow_steps::ReportNoServer("GetList_Game_Room_Result_Info");
    co_return;
  }
  // Type 0 with the smallest time is the cursor for the first page; later pages pass the last
  // row's values to this same call.
  auto response = co_await Wrapper::Instance()->Result_Game_Room(0, rt::DateTime::MinValue());
  // No answer reads as SUCCESS here, which is why both tests below also check response. In that
  // case nothing is applied, onComplete still runs and no box opens.
  const Shared::ErrorCode code = response ? response->errorCode : Shared::ErrorCode::SUCCESS;
  // NOT_FOUND_ROOM is applied like a success and is not reported as an error.
  if (response &&
      (code == Shared::ErrorCode::SUCCESS || code == Shared::ErrorCode::NOT_FOUND_ROOM)) {
    Data::Manager_Client_Info::Instance().Apply(response);
  }
  if (onComplete) onComplete();
  // Comes after the callback, and the box is not awaited, so the task ends while it may still be
  // open.
  if (response && code != Shared::ErrorCode::SUCCESS && code != Shared::ErrorCode::NOT_FOUND_ROOM) {
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code);
  }
}

eng::task::Task<void> Process_Outgame::AppendList_Game_Room_Result_Info(
    int32_t lastFinType, rt::DateTime lastFinTime,
    std::function<void(Result_Game_RoomListAppendState)> onComplete) {
  if (!flow_steps::Connected()) {
    if (onComplete) onComplete(Result_Game_RoomListAppendState::EndOfPage);
    co_await flow_steps::ReportNoServer("AppendList_Game_Room_Result_Info");
    co_return;
  }
  auto response = co_await Wrapper::Instance()->Result_Game_Room(lastFinType, lastFinTime);
  if (IsSuccess(response)) {
    if (const auto& results =
            Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info())
      results->Append(response);
    if (onComplete) onComplete(Result_Game_RoomListAppendState::CanRequestNextPage);
    co_return;
  }
  // A lost answer, NOT_FOUND_ROOM and real errors all end the paging here; only the last kind also
  // opens a box.
  if (onComplete) onComplete(Result_Game_RoomListAppendState::EndOfPage);
  if (response && response->errorCode != Shared::ErrorCode::NOT_FOUND_ROOM) {
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode);
  }
}

eng::task::Task<bool> Process_Outgame::GetVIPInfo() {
  auto response = co_await Wrapper::Instance()->VipInfo();
  if (!IsSuccess(response)) co_return false;
  Data::Manager_Client_Info::Instance().Apply(response);
  co_return true;
}

eng::task::Task<void> Process_Outgame::GetInfo_Exchange() {
  auto response = co_await Wrapper::Instance()->GetInfo_Exchange();
  if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response);
}

eng::task::Task<void> Process_Outgame::UpdateWallet() {
  // Passes the shared state on instead of this, so the refresh can finish and lower its flag even
  // if the driver has gone.
  return RefreshWallet(_state);
}

eng::task::Task<void> Process_Outgame::RefreshWallet(std::shared_ptr<State> state) {
  // A second caller returns at once and does not wait for the running refresh, so a finished task
  // does not prove that the wallet is fresh.
  if (state->isRefreshingWallet) co_return;
  // Raised before the first wait, so a call that arrives while the request is under way sees it.
  state->isRefreshingWallet = true;
  // The flag comes down on every path, or no refresh would ever run again; a failure still
  // reaches whoever awaits the refresh.
  try {
    auto response = co_await Wrapper::Instance()->GetMyWallet();
    if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response);
  } catch (...) {
    state->isRefreshingWallet = false;
    throw;
  }
  state->isRefreshingWallet = false;
}

eng::task::Task<void> Process_Outgame::GetLeagueInfo(Shared::LOBBY_CLASSIFICATION_TYPE lobbyType) {
  auto response = co_await Wrapper::Instance()->LobbyEnter_Lite(lobbyType);
  if (IsSuccess(response)) Data::Manager_Client_Info::Instance().Apply(response, lobbyType);
}

bool Process_Outgame::ContainsCash(const std::vector<Shared::ItemTypeValue>& rewards) {
  for (const Shared::ItemTypeValue& reward : rewards) {
    // One entry of either cash type is enough: gems plus one CASH entry give true, gems alone or
    // an empty list give false.
    if (reward.type == Shared::REWARD_TYPE::CASH || reward.type == Shared::REWARD_TYPE::REAL_CASH)
      return true;
  }
  return false;
}

void Process_Outgame::ReserveCollectCurrencyProcess(std::vector<Shared::ItemTypeValue> rewards,
                                                    eng::ObjPtr<eng::Transform> startPoint) {
  if (rewards.empty()) return;
  // The three nulls mean that no changed currency, level or item records go with the rewards.
  ReserveCollectCurrencyProcess(rewards, nullptr, nullptr, nullptr, startPoint);
}

void Process_Outgame::ReserveCollectCurrencyProcess(
    const std::vector<Shared::ItemTypeValue>& rewards,
    rt::Ref<Shared::Currency_Info> newCurrency_Info, rt::Ref<Shared::InfoLevel> newInfoLevel,
    rt::Ref<Shared::InfoItem> newInfoItem, eng::ObjPtr<eng::Transform> startPoint) {
  const rt::NList<Shared::ItemTypeValue> list(rewards);
  auto collect = std::make_shared<Event::Reward_Collect>();
  collect->Data = UIKit::RewardData::Create(list, newCurrency_Info, newInfoLevel, newInfoItem,
                                            startPoint.Get());
  // The same rewards without the start point decide the recommendation.
  const bool cash = UIKit::RewardData::Create(list, newCurrency_Info, newInfoLevel, newInfoItem)
                        .HasReward(App::CurrencyEffectType::Cash);
  auto* events = Event::Manager_Event::Instance();
  // The collect goes to the head of the queue and the recommendation below to its back, so the
  // reward shows before the player is asked about cash.
  events->RaiseEventFirst(std::move(collect));
  if (!cash) return;
  // After everything queued: the player's cash once this reward is in.
  auto recommend = std::make_shared<Event::Up_Recommend_Sign>();
  // Read now and not when the event is handled, so the figure includes the reward only if the
  // caller applied the new currency before reserving.
  recommend->Cash = Data::Manager_Client_Info::Instance().Info_User_Currency().Cash();
  events->RaiseEvent(std::move(recommend));
}

UIKit::UICorvelPopup* Process_Outgame::OpenTermsPopup(std::string titleLocalizeKey,
                                                      std::string text) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Terms().Popup_UI_Common_Terms : std::string();
  UIParams params;
  params.Set("TitleLocalizeKey", rt::Box(std::move(titleLocalizeKey)));
  params.Set("ContentText", rt::Box(std::move(text)));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params);
  if (!popup)
    eng::Log::Write(eng::LogLevel::Error,
                    "Process_Outgame.OpenTermsPopup: the popup cannot be opened");
  return popup;
}

eng::task::Task<void> Process_Outgame::OpenLeaderboard(
    rt::Ref<Shared::Detail_Game_Room_Result> gameRoomResultDetail, bool hideClosebutton,
    std::function<void(bool)> onCollectComplete, std::function<void()> onClose,
    bool openedByGameEnd) {
  // Checked before anything is opened; the caller's callbacks are dropped without being called.
  if (!gameRoomResultDetail) co_return;
  // One leaderboard at a time.
  if (TournamentFlowPort::FindLeaderboard()) co_return;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Popup_UI_Leaderboard : std::string();
  LeaderboardOpening opening;
  opening.Detail = std::move(gameRoomResultDetail);
  opening.HideCloseButton = hideClosebutton;
  // The collect button runs the room's collect or refund on the popup, not awaited.
  opening.Collect = [onCollectComplete](UIKit::UICorvelPopup* uiPopup) {
    OnCollectLeaderboard(uiPopup, onCollectComplete);
  };
  opening.OnCollectComplete = std::move(onCollectComplete);
  opening.OnClose = std::move(onClose);
  opening.OpenedByGameEnd = openedByGameEnd;
  UIKit::UICorvelPopup* popup = TournamentFlowPort::OpenLeaderboard(guid, std::move(opening));
  if (!popup) {
    eng::Log::Write(eng::LogLevel::Error,
                    "Process_Outgame.OpenLeaderboard: the popup cannot be opened");
    co_return;
  }
  // The flow lasts as long as the popup, so whoever awaits it continues after the leaderboard has
  // closed.
  co_await popup->Await();
}

eng::task::Task<void> Process_Outgame::OpenLeaderboard(
    std::string roomId, bool hideClosebutton, std::function<void(bool)> onCollectComplete,
    std::function<void()> onClose, Client::Network::Block_IndicatorType indicatorBlockType,
    bool openedByGameEnd) {
  auto response = co_await Wrapper::Instance()->Detail_Game_Room_Result(rt::NStr(roomId),
                                                                        indicatorBlockType, 1);
  if (!response) co_return;
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    auto box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode);
    // Awaited, so a refusal ends the flow only once the player has answered the box.
    co_await box->Result();
    co_return;
  }
  // Calls the overload that takes the detail, which makes the check for an already open
  // leaderboard only now, after the answer has arrived.
  co_await OpenLeaderboard(std::move(response), hideClosebutton, std::move(onCollectComplete),
                           std::move(onClose), openedByGameEnd);
}

void Process_Outgame::OnCollectLeaderboard(UIKit::UICorvelPopup* uiPopup,
                                           std::function<void(bool)> onCollectComplete) {
  // The raw pointer becomes a liveness pointer before the coroutine starts, because nobody waits
  // for the collect and the popup can close first.
  eng::task::Forget(
      CollectLeaderboard(eng::ObjPtr<UIKit::UICorvelPopup>(uiPopup), std::move(onCollectComplete)));
}

eng::task::Task<void> Process_Outgame::CollectLeaderboard(
    eng::ObjPtr<UIKit::UICorvelPopup> uiPopup, std::function<void(bool)> onCollectComplete) {
  // Held by a liveness pointer: the popup may be closed while a collect waits.
  const eng::ObjPtr<UIKit::UICorvelPopup>& popup = uiPopup;
  // No state comes back for a popup already gone or one the port has no collect state for; the
  // latter is simply removed.
  const std::optional<LeaderboardCollectState> state =
      popup ? TournamentFlowPort::CollectState(popup.Get()) : std::nullopt;
  if (!state) {
    if (popup) popup->Remove();
    co_return;
  }
  // The detail, room id and flags are kept in locals before the first wait, so the later steps do
  // not read them from a popup that may have closed.
  const rt::Ref<Shared::Detail_Game_Room_Result> detail = state->Detail;
  const std::string roomId = detail ? detail->roomId.Value() : std::string();
  if (!detail || roomId.empty() || state->SkipCollect) {
    popup->Remove();
    co_return;
  }
  // A popup that cannot play again is about to close, so its rewards are queued for later. One
  // that can play again stays open: reserve is false, and it is refreshed at the end instead of
  // removed.
  const bool reserve = !state->CanPlayAgain;
  const bool checkLocation = state->CheckLocation;
  switch (detail->gameRoomStatus) {
    case Shared::GameRoomStatus::CLOSE:
      // A closed room gives something back only after a refund advert; without one the button just
      // closes the popup.
      if (!popup->adsRefund) {
        popup->Remove();
        co_return;
      }
      // The last argument marks this as the advert refund; the REFUND case makes the same call
      // with false.
      co_await Instance().GetRefund(roomId, checkLocation, std::move(onCollectComplete), reserve,
                                    true);
      break;
    case Shared::GameRoomStatus::REFUND:
      co_await Instance().GetRefund(roomId, checkLocation, std::move(onCollectComplete), reserve,
                                    false);
      break;
    case Shared::GameRoomStatus::COLLECT: {
      // The win notice of this game is taken so that it does not show again.
      if (const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info()) {
        // The returned alarm is ignored: the call is made for its effect of taking the notice.
        alarms->GetAvailableAlarm(Shared::NoticeType::GAME_WIN);
      }
      // The popup's counts follow the server's grant, before the opener hears of it.
      std::function<void(bool)> counted = [granted = state->OnCollectGranted,
                                           told = std::move(onCollectComplete)](bool collected) {
        // The popup's own count moves only on a granted collect, while the opener hears of
        // failures too. With collected false, only told runs.
        if (collected && granted) granted();
        if (told) told(collected);
      };
      // The closing false and 0 stand for no watched advert and no league id.
      co_await Instance().Reward_Collect(roomId, checkLocation, detail->tutorialType,
                                         std::move(counted), reserve, false, 0);
      break;
    }
    default:
      popup->Remove();
      co_return;
  }
  // The collect may have outlasted the popup; then there is nothing left to remove or refresh. A
  // failed collect reaches this point too, and the popup is treated the same.
  if (!popup) co_return;
  if (reserve) {
    popup->Remove();
  } else {
    TournamentFlowPort::RefreshLeaderboard(popup.Get());
  }
}

eng::task::Task<void> Process_Outgame::FanpageBonusReward(
    std::vector<Shared::ItemTypeValue> rewards) {
  if (rewards.empty()) co_return;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->UIFanpageBonusPopup : std::string();
  // Only the first entry is shown, so for a list of three the other two are not passed to the
  // popup. It is copied because the lambda below holds it by value.
  const Shared::ItemTypeValue first = rewards.front();
  auto* popup =
      UIManager::Instance()->AddWithParam<Popup_UI_Fan_Page_Bonus>(guid, [first](UIParams& params) {
        params.Set(Popup_UI_Fan_Page_Bonus::RewardParam, rt::Box(first));
      });
  if (!popup) {
    eng::Log::Write(eng::LogLevel::Error,
                    "Process_Outgame.FanpageBonusReward: the popup cannot be opened");
    co_return;
  }
  // Returns once the popup has closed, whether or not the reward was taken; the outcome is not
  // reported.
  co_await popup->Await();
}

eng::task::Task<bool> Process_Outgame::CanGetRewardProcess(
    std::vector<Shared::ItemTypeValue> rewards) {
  // Rewards without cash skip the ban check, so a banned player can still receive them without
  // seeing the ban box.
  if (!ContainsCash(rewards)) co_return true;
  co_return co_await CanUseCashProcess();
}

eng::task::Task<bool> Process_Outgame::CanUseCashProcess() {
  if (!Data::Manager_Client_Info::Instance().Info_User_Block().IsCashBan()) co_return true;
  // Awaited before the answer, so a caller that gets false knows the notice has already been
  // closed.
  co_await ShowCashBanUserPopup();
  co_return false;
}

namespace {

// Hands a check's answer to a callback once the check is over.
eng::task::Task<void> AnswerWhenChecked(eng::task::Task<bool> check,
                                        std::function<void(bool)> onComplete) {
  // The task and the callback are held by value in this coroutine's frame, so they outlive the
  // caller that started it. The callback is called without a test because both callers below
  // refuse an empty one first.
  const bool answer = co_await std::move(check);
  onComplete(answer);
}

}  // namespace

void Process_Outgame::CanUseCashProcess(std::function<void(bool)> onComplete) {
  if (!onComplete) return;
  // The call without arguments picks the overload that returns a task, not this function again.
  eng::task::Forget(AnswerWhenChecked(CanUseCashProcess(), std::move(onComplete)));
}

void Process_Outgame::CanGetRewardProcess(std::function<void(bool)> onComplete,
                                          std::vector<Shared::ItemTypeValue> rewards) {
  if (!onComplete) return;
  // The rewards are moved into the check, which owns them while the ban box is open, so the
  // caller's list may go away.
  eng::task::Forget(
      AnswerWhenChecked(CanGetRewardProcess(std::move(rewards)), std::move(onComplete)));
}

eng::task::Task<bool> Process_Outgame::CanDepositProcess(Shared::PURCHASE_TYPE purchaseType,
                                                         int32_t productId) {
  // The ban check runs first, so a banned player sees only the ban box and the location is not
  // asked for.
  const bool cashAllowed = co_await CanUseCashProcess();
  if (!cashAllowed) co_return false;
  // Asked only after the cash check has passed; its answer is then the result of the whole check.
  const bool placeAllowed =
      co_await Util::Location::Manager_Location::Instance().GetLocationAllowanceProcessAsync(
          purchaseType, productId);
  co_return placeAllowed;
}

}  // namespace Corvel::Outgame
