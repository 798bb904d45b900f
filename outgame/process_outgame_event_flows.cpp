#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/profile/popup_ui_achievement_unlock.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "engine/runtime/date_time.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/outgame_flow_steps.h"
#include "outgame/process_outgame.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace event_flows {
Process_Outgame::EventPopupCollectReader& CollectReader() {
  static Process_Outgame::EventPopupCollectReader reader;
  return reader;
}
}  // namespace event_flows

eng::task::Task<void> Process_Outgame::OpenAchievementUnlockPopup() {
  co_await Account::Popup_UI_Achievement_Unlock::ShowAddedItems();
}

eng::task::Task<void> Process_Outgame::OpenWinnersTip(std::string roomId) {
  // The tip is a courtesy: without a server it stays unasked and the room untipped, silently,
  // so that a later game's end may reserve it again.
  if (!flow_steps::Connected()) co_return;
  auto response =
      co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->GetWinnersTip();
  if (!response) co_return;
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  if (response->errorCode == Shared::ErrorCode::NO_MORE_WINNNERSTIP) {
    local.SaveShowWinnersTip(roomId);
    co_return;
  }
  // Any other refusal leaves the room untipped, so a later game may ask again.
  if (response->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  local.SaveShowWinnersTip(roomId);
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Popup_UI_Common_Winners_Tip : std::string();
  UIParams params;
  params.Set("Profile", rt::Box(response->profile));
  params.Set("TipText", rt::Box(response->text1.Value()));
  params.Set("SubText", rt::Box(response->text2.Value()));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, &params);
  if (!popup) co_return;
  co_await popup->Await();
}

eng::task::Task<void> Process_Outgame::OpenPopup_Recommend_Push() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Popup_UI_Common_Push : std::string();
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE);
  if (!popup) co_return;
  co_await popup->Await();
}

void Process_Outgame::SetEventPopupCollectReader(EventPopupCollectReader reader) {
  event_flows::CollectReader() = std::move(reader);
}

eng::task::Task<void> Process_Outgame::OnCollectEventReward(eng::ObjPtr<UIKit::UICorvelPopup> popup,
                                                            bool reserveCollect,
                                                            int32_t subEventIndex) {
  // Read before the first suspension: the popup may be gone once the completion answers.
  std::optional<EventPopupCollect> collect;
  if (popup && event_flows::CollectReader())
    collect = event_flows::CollectReader()(*popup, subEventIndex);
  // A popup closes after a failed collect as after a success; without a server the player is
  // told why nothing came.
  if (collect && collect->completeEventIndex != 0 &&
      co_await flow_steps::ServerReachable("OnCollectEventReward")) {
    co_await Instance().GetLobbyEventReward(collect->completeEventIndex,
                                            std::move(collect->rewards), reserveCollect, nullptr,
                                            subEventIndex);
  }
  if (popup) popup->Remove();
}

Process_Outgame::CashMineState Process_Outgame::GetCashMineState(
    const Shared::Info_Cash_Mine* mine) {
  // A received share leaves nothing to show; a settled mine shows its share, one past its end
  // waits for the settlement.
  if (!mine || mine->isReceived) return CashMineState::None;
  if (mine->isComplete)
    return mine->myRewards.empty() ? CashMineState::NotExistsReward : CashMineState::ExistsReward;
  if (mine->eventEndDate < App::Manager_Time::Instance().GetCurrentTime())
    return CashMineState::NotExistsReward;
  return CashMineState::Progressing;
}

Process_Outgame::CashMineState Process_Outgame::GetCashMineState(int32_t eventId) {
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  const auto mine = mines ? mines->GetData(eventId) : nullptr;
  return GetCashMineState(mine.get());
}

}  // namespace Corvel::Outgame
