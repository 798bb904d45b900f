/*
 * Fetches VIP records from the server and turns changes in them into popups and gauge runs. Steps
 * that depend on the tier read it from the shared client records, not from a response. IncreaseVip
 * joins the parts: it takes the pending LastChangedVipInfo, looks for a fresh unlock, and
 * otherwise runs the purchase gauge, applies the pending record and shows the rank-up popup. It
 * clears and applies that record before it waits on the unlock or rank-up popup.
 */
#include <memory>
#include <utility>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/vip_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Outgame {

namespace vip_flows {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

// Takes a pointer to member so that one helper serves every popup field of UIVip. Without a prefab
// instance the guid is empty.
std::string VipGuid(std::string App::UIVip::*field) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  return prefabs ? prefabs->Vip().*field : std::string();
}

// The parameters are a borrowed pointer, so the caller must keep them alive until this task ends.
// A popup that could not be added ends the wait at once and reports nothing to the caller.
eng::task::Task<void> OpenAndAwait(std::string guid, UIParams* params) {
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopup>(guid, eUILayer::BASE, params);
  if (!popup) co_return;
  co_await popup->Await();
}

}  // namespace vip_flows

// False covers both a missing answer and a refusal. The tier-down record is changed only on
// success, so a failed call leaves the earlier one in place.
eng::task::Task<bool> Process_Outgame::GetVIPTierDownInfo() {
  auto response = co_await vip_flows::Wrapper::Instance()->VipTierDownWarning();
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) co_return false;
  Data::Manager_Client_Info::Instance().Info_User_Vip_Tier_Down().Apply(response);
  co_return true;
}

eng::task::Task<void> Process_Outgame::GetLevelUpVIPInfo() {
  // The server is asked only while the VIP_UNLOCK red dot is on; otherwise the flow ends without a
  // request.
  if (!RedDot::Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType::VIP_UNLOCK)) co_return;
  co_await Instance().GetVIPInfo();
}

eng::task::Task<void> Process_Outgame::OpenVIP(UIParams param,
                                               std::vector<eng::ObjPtr<UIKit::UICorvel>> owners) {
  // Both requests run one after the other whatever the first one answers. One success is enough to
  // go on, so a failed tier-down request does not keep the VIP screen shut.
  const bool info = co_await Instance().GetVIPInfo();
  const bool tierDown = co_await Instance().GetVIPTierDownInfo();
  if (!info && !tierDown) co_return;
  // Read after the requests so that a tier they brought in counts. A player still at LOCK gets no
  // open event.
  if (Data::Manager_Client_Info::Instance().Info_User_Vip().Tier == Shared::VIP_TIER::LOCK)
    co_return;
  auto open = std::make_shared<Event::Main_Open_Vip>();
  open->Params = std::move(param);
  open->Owners = std::move(owners);
  Event::Manager_Event::Instance()->RaiseEventFirst(std::move(open));
}

eng::task::Task<void> Process_Outgame::OpenExchangePopup(
    UIParams /*param*/, std::vector<eng::ObjPtr<UIKit::UICorvel>> /*owners*/) {
  auto response = co_await vip_flows::Wrapper::Instance()->GetInfo_Exchange();
  if (!response || response->errorCode == Shared::ErrorCode::SUCCESS) co_return;
  // The box runs on its own: the flow ends as it opens.
  UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM, {}, {},
                                                 true);
}

// True only when the tier leaves LOCK during this very call: it has to be LOCK on entry and
// something else after the refresh. A player unlocked earlier gets false without a request.
eng::task::Task<bool> Process_Outgame::CheckVipUnlocked() {
  if (Data::Manager_Client_Info::Instance().Info_User_Vip().Tier != Shared::VIP_TIER::LOCK)
    co_return false;
  if (!RedDot::Helper_Red_Dot::IsEnabledRedDot(Shared::RedDotType::VIP_UNLOCK)) co_return false;
  co_await Instance().GetVIPInfo();
  // The refresh's own result is not read; only the tier now held by the client decides.
  co_return Data::Manager_Client_Info::Instance().Info_User_Vip().Tier != Shared::VIP_TIER::LOCK;
}

eng::task::Task<void> Process_Outgame::OpenVipUnlockPopup() {
  co_await vip_flows::OpenAndAwait(vip_flows::VipGuid(&App::UIVip::Popup_UIVIP_Unlock), nullptr);
}

eng::task::Task<void> Process_Outgame::OpenVipRankUp(rt::Ref<Shared::VipInfo> vipInfo) {
  UIParams params;
  // The parameters live in this coroutine's frame, which stays alive across the wait below, so the
  // pointer handed to the popup holds until it closes.
  params.Set("VipInfo", rt::Box(std::move(vipInfo)));
  co_await vip_flows::OpenAndAwait(vip_flows::VipGuid(&App::UIVip::Up_UIVIP_RankPopup), &params);
}

eng::task::Task<void> Process_Outgame::IncreaseVipPoint(rt::Ref<Shared::VipInfo> prev,
                                                        rt::Ref<Shared::VipInfo> current) {
  if (!prev || !current) co_return;
  // With a tier change, the gain is shown only if the old points were still below the old tier's
  // threshold. Without one, equal points mean there is nothing to show.
  if (current->changedTier) {
    if (prev->VipPoint >= prev->NextTierVipPoint) co_return;
  } else if (prev->VipPoint == current->VipPoint) {
    co_return;
  }
  // Carries the gain first and the new total second: going from 120 to 150 points gives 30 and
  // 150. The current record travels along in the box.
  UIKit::CurrencyInfo info = UIKit::CurrencyInfo::Create(
      App::CurrencyEffectType::VipPoint, rt::Decimal(current->VipPoint - prev->VipPoint),
      rt::Decimal(current->VipPoint), rt::Box(current), Shared::REWARD_TYPE::_UNKNOWN);
  co_await UIKit::Collect_UI_Currency::Add(std::move(info));
}

// Unlike IncreaseVipPoint, this has no check for an equal count and boxes the previous record.
// From 300 to 450 purchase points it passes a gain of 150 and a total of 450.
eng::task::Task<void> Process_Outgame::IncreaseVipPurchasePoint(rt::Ref<Shared::VipInfo> prev,
                                                                rt::Ref<Shared::VipInfo> current) {
  if (!prev || !current) co_return;
  UIKit::CurrencyInfo info = UIKit::CurrencyInfo::Create(
      App::CurrencyEffectType::VipPurchasePoint, current->PurchasePoint - prev->PurchasePoint,
      current->PurchasePoint, rt::Box(prev), Shared::REWARD_TYPE::_UNKNOWN);
  // The purchase gauge fills through every tier passed when its points arrive; other targets
  // finish at once. The gauge's run ends with the gauge, should the screen go meanwhile.
  UIKit::Collect_UI_Currency::TargetAction action = [prev, current](
                                                        UIKit::ICurrencyEffectTarget* target) {
    auto* gauge = dynamic_cast<UIKit::Point_UI_Currency_Target_Purchase*>(target);
    return gauge ? gauge->coIncreaseGuage(prev, current) : eng::task::Task<void>::CompletedTask();
  };
  co_await UIKit::Collect_UI_Currency::AddAction(std::move(info), std::move(action));
}

// The result tells only whether the unlock popup was shown; a rank-up also ends in false.
eng::task::Task<bool> Process_Outgame::IncreaseVip() {
  Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
  // Both records are taken before the unlock check, because that check can refresh the client's
  // VIP info and the gauge needs the state from before.
  const rt::Ref<Shared::VipInfo> prev = vip.Get();
  const rt::Ref<Shared::VipInfo> changed = vip.LastChangedVipInfo;
  const bool unlocked = co_await Instance().CheckVipUnlocked();
  if (unlocked) {
    if (changed) {
      // Cleared before the popup is awaited, so another run during the wait does not find the same
      // change pending.
      Data::Manager_Client_Info::Instance().Info_User_Vip().LastChangedVipInfo = nullptr;
      Data::Manager_Client_Info::Instance().Apply(changed);
    }
    co_await OpenVipUnlockPopup();
    co_return true;
  }
  if (!changed) co_return false;
  if (Data::Manager_Client_Info::Instance().Info_User_Vip().ShowPurchasePointIncrease) {
    // Runs before the changed record is applied below, so the gauge's fill comes ahead of that
    // update.
    co_await IncreaseVipPurchasePoint(prev, changed);
  }
  Data::Manager_Client_Info::Instance().Info_User_Vip().LastChangedVipInfo = nullptr;
  Data::Manager_Client_Info::Instance().Apply(changed);
  // The rank-up popup opens after the record is applied, so code that reads the client's VIP info
  // while it is open finds the changed record.
  if (changed->changedTier) co_await OpenVipRankUp(changed);
  co_return false;
}

}  // namespace Corvel::Outgame
