/*
 * Runs two reward claims against the lobby server as coroutines, one for the daily reward and one
 * for the ad-view reward. Both check that the server is reachable, send the request, put the
 * answer into the client info and, on success, play the same sound, show the winnings and finish
 * with Complete_Achieve. They differ in when the answer is applied: the daily claim does it on
 * success or on one particular error, the ad claim before it looks at the code. A null answer ends
 * either flow without a message.
 */
#include <string>
#include <utility>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Outgame {

namespace bonus_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
constexpr const char* kBonusSound = "S_BONUSHIT";

// The daily-reward popup with the first reward on the base layer, until it closes; nothing
// (logged) when its window cannot be opened.
eng::task::Task<void> ShowDailyReward(Shared::ItemTypeValue first) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Popup_UI_Common_Daily_Reward : std::string();
  auto* popup = UIManager::Instance()->AddWithParam<UI::Popup_UI_Common_Daily_Reward>(
      guid, [first](UIParams& params) {
        params.Set(UI::Popup_UI_Common_Daily_Reward::RewardParam, rt::Box(first));
      });
  if (!popup) {
    eng::Log::Write(eng::LogLevel::Error,
                    "Process_Outgame.CollectTimeBonus: the daily reward popup cannot be opened");
    co_return;
  }
  co_await popup->Await();
}
}  // namespace bonus_flows

eng::task::Task<void> Process_Outgame::CollectTimeBonus() {
  if (!co_await flow_steps::ServerReachable("CollectTimeBonus")) co_return;
  rt::Ref<Shared::Reward_Daily> response =
      co_await bonus_flows::Wrapper::Instance()->GetReward_Daily();
  if (!response) co_return;
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    // Asked too early: the remaining time the answer carries is still the client's.
    if (response->errorCode == Shared::ErrorCode::DAILY_REWARD_NOT_YET) info.Apply(response);
    co_await flow_steps::AwaitErrorBox(response->errorCode);
    co_return;
  }
  UIKit::Manager_Sound::Instance().PlaySound(bonus_flows::kBonusSound, 1.0f);
  info.Apply(response);
  // Success without rewards still reaches Complete_Achieve, and leaving here keeps begin() below
  // from being dereferenced on an empty list.
  if (response->rewards.empty()) {
    Complete_Achieve();
    co_return;
  }
  // The two steps run one after the other: collecting starts once the popup has closed, and it
  // gets the whole answer rather than just the first reward.
  co_await bonus_flows::ShowDailyReward(*response->rewards.begin());
  co_await Instance().Reward_Collect(UIKit::RewardData::Create(*response));
  Complete_Achieve();
}

eng::task::Task<void> Process_Outgame::CollectAdReward() {
  if (!co_await flow_steps::ServerReachable("CollectAdReward")) co_return;
  std::vector<Shared::ItemTypeValue> adRewards;
  // Without lobby info the list stays empty, and the check below runs on that empty list.
  if (const auto lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get()) {
    adRewards.assign(lobby->adViewReward.begin(), lobby->adViewReward.end());
  }
  // Asked before the request goes out, so a refusal ends the flow with no reward claimed.
  if (!co_await Instance().CanGetRewardProcess(std::move(adRewards))) co_return;
  rt::Ref<Shared::Reward_Ad_View> response;
  {
    // The inner braces end the indicator's lifetime once the answer is in, before an error box or
    // the collect animation is awaited.
    UIKit::Block_Indicator indicator("CollectAdReward");
    response = co_await bonus_flows::Wrapper::Instance()->GetReward_Ad_View();
  }
  if (!response) co_return;
  // The remaining count and time are the client's whatever the code.
  Data::Manager_Client_Info::Instance().Apply(response);
  if (response->errorCode != Shared::ErrorCode::SUCCESS) {
    co_await flow_steps::AwaitErrorBox(response->errorCode);
    co_return;
  }
  UIKit::Manager_Sound::Instance().PlaySound(bonus_flows::kBonusSound, 1.0f);
  co_await UIKit::Collect_UI_Currency::Add(UIKit::RewardData::Create(*response));
  Complete_Achieve();
}

}  // namespace Corvel::Outgame
