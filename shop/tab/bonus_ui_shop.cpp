/*
 * Draws the shop's bonus buttons, certification icons and notification reward row from the current
 * client data and sends presses on to a listener or a popup. A bonus refresh first checks the
 * content lock, then lets the concrete button choose between the active look and the inactive one,
 * which may carry a countdown. The end of a countdown calls the same refresh again, so the look is
 * worked out afresh and not switched blindly. The notification row instead refreshes through an
 * event it subscribes to between Start and OnDestroy.
 */
#include "shop/tab/bonus_ui_shop.h"

#include <utility>

#include "cash/notification/common_notification_permission_popup.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/lobby_records.h"
#include "services/manager_local_notification.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI::LobbyTab::Shop {

namespace bonus_ui_shop {

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

bool IsLocked(const std::string& key) {
  return Data::Manager_Client_Info::Instance().IsDashBoardLock(key);
}

int32_t SecondsLeft(const rt::DateTime& reset) {
  return Util::Extension::GetTimerRemainSeconds(reset, true);
}

}  // namespace bonus_ui_shop

namespace bus = bonus_ui_shop;

// ---- bonus buttons ----

void Button_UI_Shop_Bonus::Refresh() {
  // A locked button returns before RefreshInternal, so its reward amount and its timer are left as
  // they were.
  if (bus::IsLocked(DashboardLockKeyword)) {
    SetActiveBonusRoot(false);
    bus::Show(ContentsLock, true);
    return;
  }
  const eng::ObjPtr<Button_UI_Shop_Bonus> self(this);
  RefreshInternal();
  // RefreshInternal is overridden by each button and may end up destroying this one, hence the
  // handle.
  if (self) bus::Show(ContentsLock, false);
}

void Button_UI_Shop_Bonus::SetActiveBonusRoot(bool isActive) {
  // One radio group: the other look is hidden before this one shows.
  bus::Show(isActive ? InactiveRoot : ActiveRoot, false);
  bus::Show(isActive ? ActiveRoot : InactiveRoot, true);
}

void Button_UI_Shop_Bonus::SetRewardUI(const std::vector<Shared::ItemTypeValue>& rewards) {
  UIKit::Amount_UI_Currency* amount = AmountReward.Get();
  // An empty list leaves the amount shown earlier in place; it does not clear it.
  if (!amount || rewards.empty()) return;
  // The view has room for one amount, so rewards after the first are not shown.
  amount->Set(&rewards.front());
  if (eng::SceneObject* object = amount->GetSceneObject()) {
    if (auto* rect = object->GetComponent<eng::LayoutRect>())
      eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

void Button_UI_Shop_Bonus::SetTimer(int32_t remainSec) {
  Component_Corvel_Timer* timer = Timer.Get();
  if (!timer) return;
  const eng::ObjPtr<Button_UI_Shop_Bonus> self(this);
  // The timer may outlast the button, so the callback holds a handle. The refresh it makes reads
  // the reset time again and starts a new countdown if time is still left.
  timer->StartTimer(remainSec, [self] {
    if (self) self->Refresh();
  });
}

void Button_UI_Shop_Bonus::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  remap.Remap(Timer);
  remap.Remap(AmountReward);
  remap.Remap(ActiveRoot);
  remap.Remap(InactiveRoot);
  remap.Remap(ContentsLock);
}

void Reward_UI_Shop_Bonus_Daily::RefreshInternal() {
  const int32_t left =
      bus::SecondsLeft(Data::Manager_Client_Info::Instance().Info_User_Daily_Reward().ResetTimeUtc);
  // With 90 seconds left the button is inactive and counts down from 90; at 0 or below it is
  // takeable and no countdown is started.
  if (left < 1) {
    SetActiveBonusRoot(true);
    return;
  }
  SetActiveBonusRoot(false);
  SetTimer(left);
}

void Reward_UI_Shop_Bonus_Ad::RefreshInternal() {
  const auto& adView = Data::Manager_Client_Info::Instance().Info_User_Ad_View_Reward();
  const int32_t left = bus::SecondsLeft(adView.ResetTimeUtc);
  // Both conditions must hold. With 0 seconds left and 2 views the button is active; with 30
  // seconds left and 2 views it counts down from 30; with 0 seconds left and 0 views it stays
  // inactive.
  if (left <= 0 && adView.RemainCount >= 1) {
    SetActiveBonusRoot(true);
    // A null reward list is passed on as an empty one, which SetRewardUI ignores.
    SetRewardUI(adView.UserRewards.IsNull() ? std::vector<Shared::ItemTypeValue>()
                                            : adView.UserRewards.Items());
    return;
  }
  SetActiveBonusRoot(false);
  // No views left after the reset time: no countdown; the next ad-view record refreshes it.
  SetTimer(left);
}

void Share_UI_Shop_Bonus_Invite::RefreshInternal() {
  const auto& lobby = Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  // Either part may be missing, so both are tested before the invite record is dereferenced. The
  // reward amount is then left untouched.
  if (!lobby || !lobby->inviteInfo) {
    SetActiveBonusRoot(false);
    return;
  }
  const Shared::InviteInfo& invite = *lobby->inviteInfo;
  SetActiveBonusRoot(invite.remainCodeCount > 0);
  SetRewardUI(invite.rewardsReferral.IsNull() ? std::vector<Shared::ItemTypeValue>()
                                              : invite.rewardsReferral.Items());
}

// ---- the row ----

void Bonus_UI_Shop::RefreshAll() {
  // Refreshing one button may destroy the row, so the handle is tested before the next button's
  // member is read.
  const eng::ObjPtr<Bonus_UI_Shop> self(this);
  RefreshReward_Daily();
  if (!self) return;
  RefreshAdReward();
  if (!self) return;
  RefreshInviteShare();
}

void Bonus_UI_Shop::RefreshReward_Daily() {
  if (Reward_UI_Shop_Bonus_Daily* button = Reward_Daily.Get()) button->Refresh();
}

void Bonus_UI_Shop::RefreshAdReward() {
  if (Reward_UI_Shop_Bonus_Ad* button = AdReward.Get()) button->Refresh();
}

void Bonus_UI_Shop::RefreshInviteShare() {
  if (Share_UI_Shop_Bonus_Invite* button = InviteShare.Get()) button->Refresh();
}

void Bonus_UI_Shop::OnClickReward_Daily() {
  if (_listener) _listener->OnClickReward_Daily();
}

void Bonus_UI_Shop::OnClickAdReward() {
  // Sends the placement set on this row, whereas the free-ticket button below sends its own fixed
  // one.
  if (_listener) _listener->OnClickAdReward(static_cast<int32_t>(_placement));
}

void Bonus_UI_Shop::OnClickFreeTicketAd() {
  if (_listener)
    _listener->OnClickAdReward(static_cast<int32_t>(Plugins::RewardedAdPlacement::free_ticket));
}

void Bonus_UI_Shop::OnClickInviteShare() {
  if (_listener) _listener->OnClickInviteShare();
}

void Bonus_UI_Shop::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  remap.Remap(Reward_Daily);
  remap.Remap(AdReward);
  remap.Remap(InviteShare);
}

// ---- certification icons ----

void Certified_UI_Shop::Refresh() {
  const Platform current = GetCurrentPlatform();
  for (const List_UI_Shop_Certified_Icon& entry : CertifiedList) {
    if (entry.IconList.empty()) continue;
    // ALL is compared as a value of its own, not as a set of bits. With ANDROID as the current
    // platform, groups for ANDROID or ALL qualify, while IOS and None do not.
    const bool targeted = entry.TargetPlatform == current || entry.TargetPlatform == Platform::ALL;
    const bool show = targeted && !bus::IsLocked(entry.DashboardLockKeyword);
    // Icons are switched both ways, so a group hidden by a lock comes back at the first refresh
    // after the lock is lifted.
    for (const eng::ObjPtr<eng::SceneObject>& icon : entry.IconList) bus::Show(icon, show);
  }
}

void Certified_UI_Shop::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  for (List_UI_Shop_Certified_Icon& entry : CertifiedList) {
    // The handles sit inside nested lists, so each icon is remapped one by one; otherwise a copy
    // would switch the original's icons.
    for (eng::ObjPtr<eng::SceneObject>& icon : entry.IconList) remap.Remap(icon);
  }
}

// ---- notification reward row ----

rt::Decimal Reward_UI_Notification_Settings::getCashNum() {
  return Cash::Common_Notification_Permission_Popup::getCashNum();
}

bool Reward_UI_Notification_Settings::GetClaimState() {
  return Cash::Common_Notification_Permission_Popup::IsClaimed();
}

void Reward_UI_Notification_Settings::Start() {
  // Subscribing comes before the first refresh, so a claim change after that refresh is not
  // missed.
  Subscribe(true);
  Refresh();
}

void Reward_UI_Notification_Settings::Refresh() {
  eng::SceneObject* row = GetSceneObject();
  // Hiding the row does not end the subscription, so a later event can still bring it back if the
  // claim state has changed.
  if (GetClaimState()) {
    if (row) row->SetActive(false);
    return;
  }
  if (eng::Label* text = cashNumText.Get()) {
    // The text is set before the row is shown, so the row does not appear with an old amount.
    text->SetText(
        Util::Extension::ToText_Currency(getCashNum(), Shared::REWARD_TYPE::CASH, true, false));
  }
  if (row) row->SetActive(true);
}

void Reward_UI_Notification_Settings::GoToSetNotificationPermission() {
  Cash::Common_Notification_Permission_Popup::Open();
}

void Reward_UI_Notification_Settings::Subscribe(bool subscribe) {
  // Repeated calls with the same value do nothing, so the handler is not added twice and is
  // removed only if it was added.
  if (subscribe == _subscribed) return;
  // Never made again on the way out.
  if (!subscribe && !Plugins::Manager_Local_Notification::IsValidInstance()) {
    _subscribed = false;
    return;
  }
  auto& manager = Plugins::Manager_Local_Notification::Instance();
  // The handler is built anew for each call, so removal relies on a binding of the same object and
  // method matching the one that was added.
  const auto handler = rt::Bind(this, &Reward_UI_Notification_Settings::Refresh);
  if (subscribe) {
    manager.RefreshClaimState += handler;
  } else {
    manager.RefreshClaimState -= handler;
  }
  _subscribed = subscribe;
}

void Reward_UI_Notification_Settings::OnDestroy() {
  // Leaves the event before the base class tears down, since the handler is bound to this object
  // and must not be called once it is gone.
  Subscribe(false);
  Behaviour::OnDestroy();
}

void Reward_UI_Notification_Settings::RemapReferences(const eng::ObjectRemap& remap) {
  Behaviour::RemapReferences(remap);
  remap.Remap(cashNumText);
}

}  // namespace Corvel::UI::LobbyTab::Shop
