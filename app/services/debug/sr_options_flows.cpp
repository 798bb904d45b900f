// The options that run the platform's own flows: the fan-page bonus, the push recommendation,
// the invitation links, the notification settings, the rate-us flow, the winners tip, the
// withdrawal window, the currency collect effect, the push token and the multi-round event's
// gauge and round popup.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/services/debug/sr_options.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/input/clipboard.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/manager_lobby_event.h"
#include "outgame/process_outgame.h"
#include "services/plugins/invite_game_link.h"
#include "services/plugins/invite_reward_link.h"
#include "services/plugins/native_bridges.h"
#include "services/plugins_provider.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/reward_data.h"

namespace Corvel::App {

namespace {

// An empty setClipboard port makes this a no-op, so callers pass their link without first checking
// that the port is set.
void SetClipboardText(std::string text) {
  auto& ports = DebugReplayPorts::Current();
  if (ports.setClipboard) ports.setClipboard(std::move(text));
}

eng::task::Task<void> CollectTestCurrency(CurrencyEffectType type) {
  // Truncation goes toward zero, so 12.7 gives 12 and -3.9 gives -3. The amount is read once here,
  // so a later edit of CurrencyValue does not alter an effect already under way.
  const rt::Decimal amount(static_cast<int64_t>(std::trunc(SROptions::CurrencyValue())));
  // The same amount is passed twice, as the change and as the result, so the counter ends on the
  // typed number and not on a balance plus that number.
  co_await UIKit::Collect_UI_Currency::Add(UIKit::CurrencyInfo::Create(type, amount, amount));
}

}  // namespace

// Fills only the ports that are still empty, so one set earlier survives and a second call changes
// nothing. The lambdas capture nothing and look their managers up when called, so linking itself
// does not touch those managers.
void DebugReplayPorts::LinkLobby() {
  auto& ports = Current();
  if (!ports.setClipboard)
    ports.setClipboard = [](std::string text) { eng::Clipboard::SetText(std::move(text)); };
  if (!ports.getClipboard) ports.getClipboard = [] { return eng::Clipboard::Text(); };
  if (!ports.lobbyEventMissions) {
    // The pointer is borrowed: the container stays owned by its holder, and callers test the
    // result for null before using it.
    ports.lobbyEventMissions = []() -> Data::Container_Lobby_Event_Mission_Info* {
      return Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info().get();
    };
  }
  if (!ports.forceRemoveGauge) {
    ports.forceRemoveGauge = [](int32_t eventIndex, const std::string& resourceName) {
      Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ForceRemoveGauge(eventIndex,
                                                                            resourceName);
    };
  }
  if (!ports.forceRefreshLobbyEvents) {
    ports.forceRefreshLobbyEvents = [](int32_t currentValue) {
      Outgame::LobbyEvent::Manager_Lobby_Event::Instance().ForceRefreshDevTest(currentValue);
    };
  }
  if (!ports.gaugeMission) {
    ports.gaugeMission = []() -> std::optional<Shared::Mission_Event> {
      auto* gauge = Outgame::LobbyEvent::Manager_Lobby_Event::Instance().GetGauge_UI_Lobby_Event();
      // Two cases end in the same empty answer: no gauge on show, and a gauge that carries no
      // mission.
      const Shared::Mission_Event* mission = gauge ? gauge->Mission() : nullptr;
      if (!mission) return std::nullopt;
      // Returns a copy, so the caller's values survive the gauge's removal. Edits to that copy
      // would not reach the held record, which is why ApplyMultiEventInfo looks the mission up in
      // the container.
      return *mission;
    };
  }
}

// ---- Test

eng::task::Task<void> SROptions::TestSoundPopup() {
  // Named: this compiler cannot take a braced list as an argument inside a coroutine.
  std::vector<Shared::ItemTypeValue> rewards;
  rewards.emplace_back(Shared::REWARD_TYPE::GEM, rt::Decimal(10));
  co_await Outgame::Process_Outgame::Instance().FanpageBonusReward(std::move(rewards));
}

eng::task::Task<void> SROptions::TestPopup_Recommend_Push() {
  co_await Outgame::Process_Outgame::Instance().OpenPopup_Recommend_Push();
}

void SROptions::CopyInviteRewardLink() {
  SetClipboardText(Plugins::Deeplink::InviteRewardLink::GetInviteRewardLink());
}

void SROptions::CopyInviteGameLink() {
  SetClipboardText(Plugins::Deeplink::InviteGameLink::GetInviteGameLink());
}

void SROptions::GotoNotificationPermission() {
  ::CorvelNative::CorvelNative::GotoNotificationPermission();
}

eng::task::Task<void> SROptions::StoreReview() {
  co_await Outgame::Process_Outgame::Instance().RateUsProcess();
}

eng::task::Task<void> SROptions::TestWinnersTipPopup() {
  const auto& results = Data::Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
  if (!results) co_return;
  const auto decided = results->GetList_Game_Room_Result_InfoWinOrLose();
  // The empty test has to come first, because front() on an empty list is undefined. The second
  // test covers an entry that is null.
  if (decided.empty() || !decided.front()) co_return;
  // The id is copied into the coroutine's own frame before the await, so the popup does not depend
  // on the result record staying in place.
  const std::string roomId = decided.front()->room_id.Value();
  co_await Outgame::Process_Outgame::Instance().OpenWinnersTip(roomId);
}

void SROptions::Withdraw_UI_Common() {
  const auto paths = Path_Outgame_Prefab::Instance();
  // The order matters: paths is dereferenced only once it is known to be set. If any check fails,
  // nothing opens and nothing is reported.
  if (!paths || paths->Withdraw_UI_Common.empty() || !UIManager::IsValidInstance()) return;
  UIManager::Instance()->Add<UIBase>(paths->Withdraw_UI_Common, eUILayer::BASE, nullptr);
}

// ---- CurrencyTest

float& SROptions::CurrencyValue() {
  // The value is a function-local static, so it belongs to no options object and can be read from
  // a coroutine that holds none.
  static float value = 0;
  // The initializer runs on the first call only, so the reset hook is registered once however
  // often the value is read. The hook puts the value back to zero.
  static const bool registered = rt::StaticReset::Register([] { value = 0; });
  (void)registered;
  return value;
}

eng::task::Task<void> SROptions::AddGem() {
  co_await CollectTestCurrency(CurrencyEffectType::Gem);
}
eng::task::Task<void> SROptions::AddCash() {
  co_await CollectTestCurrency(CurrencyEffectType::Cash);
}
eng::task::Task<void> SROptions::AddExp() {
  co_await CollectTestCurrency(CurrencyEffectType::Exp);
}
eng::task::Task<void> SROptions::AddTicket() {
  co_await CollectTestCurrency(CurrencyEffectType::Ticket);
}
eng::task::Task<void> SROptions::AddVipPoint() {
  co_await CollectTestCurrency(CurrencyEffectType::VipPoint);
}

// ---- Utilities

void SROptions::SetPushToken(std::string value) {
  // The value is stored before the notice goes out, so a listener that reads the property in its
  // handler sees the new token. Setting an equal value still raises the notice.
  _PushToken = std::move(value);
  OnPropertyChanged("PushToken");
}

void SROptions::CurrentPushToken() {
  // Goes through the setter rather than the field so that listeners hear of the fetched token.
  SetPushToken(Plugins::PluginsProvider::Instance()->GetPushToken());
}

// ---- Braintree and Friend

void SROptions::SetIsProduct(bool value) {
  _IsProduct = value;
  OnPropertyChanged("IsProduct");
}

void SROptions::SetFriendRoomNumberOfPlayer(int32_t value) {
  _friendCreateNumberOfPlayer = value;
  OnPropertyChanged("FriendRoomNumberOfPlayer");
}

void SROptions::SetFriendRoomJoinCode(std::string value) {
  _friendJoinCode = std::move(value);
  OnPropertyChanged("FriendRoomJoinCode");
}

void SROptions::SetIsFriendJoin(bool value) {
  _IsFriendJoin = value;
  OnPropertyChanged("IsFriendJoin");
}

// ---- MultiEvent

void SROptions::GetCurrentTabMultiEventValue() {
  auto& ports = DebugReplayPorts::Current();
  // An unset port and a gauge without a mission both give an empty optional, so one check below
  // covers them.
  const std::optional<Shared::Mission_Event> mission =
      ports.gaugeMission ? ports.gaugeMission() : std::nullopt;
  // Leaving here keeps whatever the tester typed before, since no field has been touched yet.
  if (!mission) return;
  // Each value goes through its setter so that its own notice is raised. The received flag is not
  // read back, so Received keeps its last setting.
  SetEventID(mission->eventIndex);
  SetResourceName(mission->resourceName);
  SetRound(mission->multiRoundCurrent);
  SetCurrentValue(mission->currentValue);
  SetMaxRound(mission->multiRoundMax);
}

void SROptions::ApplyMultiEventInfo() {
  auto& ports = DebugReplayPorts::Current();
  // The shown mission serves only as a gate here. The record to change is chosen by _EventID,
  // which the tester may have edited since it was read.
  if (!ports.gaugeMission || !ports.gaugeMission()) return;
  auto* missions = ports.lobbyEventMissions ? ports.lobbyEventMissions() : nullptr;
  const auto mission = missions ? missions->GetData(_EventID) : nullptr;
  // An id the container does not hold ends the call before the gauge is removed, so a mistyped id
  // has no effect.
  if (!mission) return;
  if (ports.forceRemoveGauge) ports.forceRemoveGauge(_EventID, _ResourceName);
  // These writes go into the record the container holds, so no separate store step follows. The
  // maximum round is not among them.
  mission->resourceName = _ResourceName;
  mission->multiRoundCurrent = _Round;
  mission->currentValue = _CurrentValue;
  mission->isReceived = _Received;
  // The refresh comes last, when the record already has its new values. With event 4100, name
  // Harbor and value 11, the ports see the removal of 4100 Harbor and then a refresh with 11.
  if (ports.forceRefreshLobbyEvents) ports.forceRefreshLobbyEvents(_CurrentValue);
}

eng::task::Task<void> SROptions::OpenCompleteRoundPopup() {
  // Taken before the first wait, because this object may be destroyed during it. After the wait no
  // member is reached through this.
  const std::weak_ptr<bool> alive = alive_;
  {
    // The inner braces end the block's life right after the delay, so touches are free again
    // before the popup opens.
    UIKit::Block_Indicator block("OpenCompleteRoundPopup");
    co_await eng::task::DelayMs(2000);
  }
  // An expired flag means the object that started the wait is gone, even if another has since
  // become current. In that case the flow ends.
  SROptions* options = alive.expired() ? nullptr : SROptions::Current();
  if (!options) co_return;
  // Read after the wait, so an id or round edited during the two seconds still counts.
  const int32_t eventId = options->EventID();
  const int32_t round = options->Round();
  auto& ports = DebugReplayPorts::Current();
  auto* missions = ports.lobbyEventMissions ? ports.lobbyEventMissions() : nullptr;
  const auto mission = missions ? missions->GetData(eventId) : nullptr;
  if (!mission) co_return;
  rt::NList<Shared::ItemTypeValue> rewards;
  for (const auto& goal : mission->multiRoundRewardsTotal) {
    // If several goals share the round, the last one wins. If none matches, the list stays empty
    // and the collect effect is skipped, though the popup still opens.
    if (goal.round == round) rewards = goal.rewards;
  }
  // Kept: the popup's close may replace or drop the held record.
  const std::string resourceName = mission->resourceName;
  const int32_t eventIndex = mission->eventIndex;
  co_await Outgame::Process_Outgame::Instance().OpenMultiEventCompleteRoundPopup(resourceName,
                                                                                 eventIndex);
  if (rewards.size() == 0) co_return;
  co_await UIKit::Collect_UI_Currency::Add(
      UIKit::RewardData::Create(rewards, nullptr, nullptr, nullptr));
}

}  // namespace Corvel::App
