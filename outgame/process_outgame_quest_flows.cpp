/*
 * Fetches lobby quests and achievements and claims their rewards. A claim sends its request,
 * stores the answer in Manager_Client_Info and then hands the rewards to
 * ReserveCollectCurrencyProcess, so the stored data is current before a reward is queued. The
 * short entry points differ only in the main and sub index they pass on. Quests and achievements
 * share one server call but are stored through different functions, Apply and ApplyAchieve, and
 * they treat their callbacks differently.
 */
#include <functional>
#include <memory>
#include <utility>

#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/tasks/forget.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "net/protocol/quest_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/quest/quest_ui_lobby_tab.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace Corvel::Outgame {

namespace quest_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

std::vector<Shared::ItemTypeValue> Rewards(const Shared::Complete_Lobby_Quest& response) {
  return std::vector<Shared::ItemTypeValue>(response.rewards.begin(), response.rewards.end());
}

// The error box of the code on the system layer, with its close button; ends when it closes.
eng::task::Task<void> ErrorBox(Shared::ErrorCode code) {
  // The box can be null; the task then ends at once and the caller goes on without a message.
  auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
  if (box) co_await box->GetResultAsync();
}

}  // namespace quest_flows

eng::task::Task<void> Process_Outgame::GetLobbyQuest(std::function<void()> onComplete) {
  auto response = co_await quest_flows::Wrapper::Instance()->GetLobbyQuest();
  // A missing or refused answer leaves the stored quests as they were.
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS)
    Data::Manager_Client_Info::Instance().Apply(response);
  // Runs after a failure too, so the callback means that the request is over, not that the quests
  // are new.
  if (onComplete) onComplete();
}

eng::task::Task<void> Process_Outgame::GetLobbyAchieve(std::function<void()> onComplete) {
  auto response = co_await quest_flows::Wrapper::Instance()->GetLobbyAchieve();
  // Unlike GetLobbyQuest, a failure ends here without the callback, so no caller may depend on it
  // to finish its own work.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  Data::Manager_Client_Info::Instance().ApplyAchieve(response);
  if (onComplete) onComplete();
}

eng::task::Task<void> Process_Outgame::Complete_Lobby_Quest(
    int32_t questMainIdex, int32_t questSubIndex, bool rewardAds, std::function<void()> onFailed,
    eng::ObjPtr<eng::Transform> startPoint) {
  {
    // The inner scope ends the indicator's life once the red dot request has returned; it does not
    // cover the claim below. The result of that request is dropped, so a refusal there does not
    // stop the claim.
    UIKit::Block_Indicator indicator("Complete_Lobby_Quest");
    co_await quest_flows::Wrapper::Instance()->ClearRedDot(Shared::RedDotType::QUEST_COMPLETE);
  }
  auto response = co_await quest_flows::Wrapper::Instance()->Complete_Lobby_Quest(
      questMainIdex, questSubIndex, rewardAds);
  // Without an answer there is no error code to show, so the callback is the sole sign of the
  // failure.
  if (!response) {
    if (onFailed) onFailed();
    co_return;
  }
  // Applied whatever the code: the answer carries the quests as the server now holds them.
  Data::Manager_Client_Info::Instance().Apply(response);
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    // Started without waiting, so the callback and the box are not held up by the wallet request.
    eng::task::Forget(Instance().UpdateWallet());
    // Called before the box is awaited; the caller hears of the failure while the message is still
    // open.
    if (onFailed) onFailed();
    co_await quest_flows::ErrorBox(response->errorCode);
    co_return;
  }
  // Raised at the head first, so the reward reserved next shows before the gauge rises.
  auto gauge = std::make_shared<Event::Gauge_Increase_Normal_Quest>();
  gauge->QuestMainIndex = questMainIdex;
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(gauge));
  // The fourth argument is where the room collects pass their changed items; a quest claim passes
  // none.
  ReserveCollectCurrencyProcess(quest_flows::Rewards(*response), response->changedCurrency,
                                response->changedLevel, nullptr, startPoint);
}

// Passes CurrentQuestTabSub as the sub index: a call with 7 claims (7, CurrentQuestTabSub) without
// the ad reward and without a start point.
eng::task::Task<void> Process_Outgame::LobbyQuestTabComplete(int32_t questMainIndex,
                                                             std::function<void()> onFailed) {
  return Complete_Lobby_Quest(questMainIndex, CurrentQuestTabSub, false, std::move(onFailed), {});
}

eng::task::Task<void> Process_Outgame::LobbyQuestMainComplete(int32_t questMainIndex,
                                                              std::function<void()> onFailed) {
  return Complete_Lobby_Quest(questMainIndex, DefaultQuestSub, false, std::move(onFailed), {});
}

// Calls onComplete once on every path, success or not. The outcome is in the returned record: null
// when no answer came, otherwise the answer with its errorCode, which the caller has to check.
eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> Process_Outgame::LobbyComplete_Achieve(
    int32_t questMainIdex, int32_t questSubIndex, std::function<void()> onComplete,
    eng::ObjPtr<eng::Transform> startPoint) {
  auto response = co_await quest_flows::Wrapper::Instance()->Complete_Lobby_Quest(
      questMainIdex, questSubIndex, false);
  if (!response) {
    if (onComplete) onComplete();
    co_return nullptr;
  }
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    eng::task::Forget(Instance().UpdateWallet());
    if (onComplete) onComplete();
    co_await quest_flows::ErrorBox(response->errorCode);
    co_return response;
  }
  // Reached on success alone, whereas the quest claim also stores a refused answer.
  Data::Manager_Client_Info::Instance().ApplyAchieve(response);
  ReserveCollectCurrencyProcess(quest_flows::Rewards(*response), response->changedCurrency,
                                response->changedLevel, nullptr, startPoint);
  if (onComplete) onComplete();
  co_return response;
}

eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> Process_Outgame::LobbyAchieveMainComplete(
    int32_t questMainIndex, std::function<void()> onComplete) {
  return LobbyComplete_Achieve(questMainIndex, DefaultQuestSub, std::move(onComplete), {});
}

eng::task::Task<rt::Ref<Shared::Complete_Lobby_Quest>> Process_Outgame::LobbyAchieveMainAllComplete(
    int32_t questMainIndex, std::function<void()> onComplete) {
  return LobbyComplete_Achieve(questMainIndex, CurrentQuestTabSub, std::move(onComplete), {});
}

void Process_Outgame::RefreshLobbyQuestInfo() {
  Quest::Quest_UI_Lobby_Tab::RefreshMission_Quest();
}

// Raises the achievement event when the red dot count is above zero and no such event is waiting
// or running. The collect flows call this after each rewarded claim, so without the second test
// several claims in a row would queue the same event again.
void Process_Outgame::Complete_Achieve() {
  const auto& redDots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  if (!redDots || redDots->GetRedDot(Shared::RedDotType::ACHIEVE_COMPLETE) <= 0) return;
  auto* events = Event::Manager_Event::Instance();
  if (events == nullptr || events->IsEventReservedOrProcess<Event::Complete_Achieve>()) return;
  events->RaiseEvent(std::make_shared<Event::Complete_Achieve>());
}

}  // namespace Corvel::Outgame
