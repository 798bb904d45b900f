/*
 * Offers the notification reward and records that it was claimed. Opening the popup and regaining
 * focus both lead to TryClaim, whose guards let one Claim run at a time. Claim sends the request,
 * stores a success and calls Refresh, which removes the popup once the flag reads as claimed. The
 * flag functions are static and catch store failures themselves, so they also work when the popup
 * is gone.
 */
#include "cash/notification/common_notification_permission_popup.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/lobby_service.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_local_notification.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Cash {

rt::Decimal Common_Notification_Permission_Popup::getCashNum() {
  // Parsed from text to keep the decimal exact. This amount is sent with the claim and ShownAmount
  // is the one displayed, so the two must change together.
  return rt::Decimal::Parse("5.09");
}

rt::Decimal Common_Notification_Permission_Popup::ShownAmount() {
  return rt::Decimal::Parse("5.09");
}

Common_Notification_Permission_Popup* Common_Notification_Permission_Popup::Open() {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  return ui->Add<Common_Notification_Permission_Popup>(
      prefabs->m_Account.Common_Notification_Permission_Popup, eUILayer::BASE, nullptr);
}

// The once-only flag sits in the protected store: deleting an entry of the plain settings
// must not offer the reward again. An older build's plain flag moves there once and leaves
// the disk at once. A store that cannot be read answers claimed: no reward is offered on a
// flag nobody can read.
bool Common_Notification_Permission_Popup::IsClaimed() {
  try {
    eng::ProtectedStore& store = eng::ProtectedStore::Shared();
    eng::StoredSettings& plain = eng::StoredSettings::Shared();
    if (plain.HasKey(kClaimKey)) {
      // The protected copy is written before the plain key is deleted. If the write throws, the
      // plain key survives and the next call tries again. A plain value of 0 or less is deleted
      // without marking a claim.
      if (plain.GetInt(kClaimKey, -1) > 0) store.SetString(kClaimKey, "1");
      plain.DeleteKey(kClaimKey);
      plain.Save();
    }
    return store.GetString(kClaimKey) == "1";
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    return true;
  }
}

void Common_Notification_Permission_Popup::SetClaimed() {
  try {
    eng::ProtectedStore::Shared().SetString(kClaimKey, "1");
  } catch (const std::exception& failure) {
    // A failed write is logged but not reported, so Claim still goes on to apply the answer.
    eng::Log::Exception(failure);
  }
}

void Common_Notification_Permission_Popup::DeleteClaimData() {
  try {
    eng::ProtectedStore::Shared().DeleteKey(kClaimKey);
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
}

void Common_Notification_Permission_Popup::OnEnter() {
  const eng::ObjPtr<Common_Notification_Permission_Popup> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  // A new opening may try again after an answer that never came.
  _answerLost = false;
  eng::task::Forget(Entered(self, ++_entry));
}

eng::task::Task<void> Common_Notification_Permission_Popup::Entered(
    eng::ObjPtr<Common_Notification_Permission_Popup> self, int32_t entry) {
  co_await eng::task::NextFrame();
  // Stops a wait whose popup was destroyed, closed or entered again during the frame.
  if (!self || self->_entry != entry || !self->IsOpened()) co_return;
  self->Refresh();
  // Refresh may have removed the popup, hence the second test.
  if (self) self->TryClaim();
}

void Common_Notification_Permission_Popup::OnApplicationFocus(bool focused) {
  // Focus can also return while the popup is closed; TryClaim checks for that itself.
  if (focused) TryClaim();
}

void Common_Notification_Permission_Popup::GoToSetNotificationPermission() {
  Plugins::Manager_Local_Notification::Instance().GotoNotificationSetting();
}

void Common_Notification_Permission_Popup::Refresh() {
  if (IsClaimed()) {
    Remove();
    return;
  }
  if (eng::Label* label = cashNumText.Get())
    label->SetText(Util::Extension::ToCashText(ShownAmount(), true));
}

void Common_Notification_Permission_Popup::TryClaim() {
  // The flags in memory come first, so the store is read only when they leave the way open.
  if (!IsOpened() || _claiming || _answerLost || IsClaimed()) return;
  if (!Plugins::Manager_Local_Notification::Instance().IsNotificationEnabled()) return;
  // Raised before the coroutine starts, so a focus event close to the opening cannot send a second
  // claim.
  _claiming = true;
  eng::task::Forget(Claim(eng::ObjPtr<Common_Notification_Permission_Popup>(this)));
}

eng::task::Task<void> Common_Notification_Permission_Popup::Claim(
    eng::ObjPtr<Common_Notification_Permission_Popup> self) {
  const rt::Decimal amount = getCashNum();
  self->rewards.assign(1, Shared::ItemTypeValue(Shared::REWARD_TYPE::CASH, amount));
  // An amount of zero or less sends nothing and goes straight to the clean-up below.
  if (amount > rt::Decimal::Zero) {
    const Shared::ILobbyService::Rewards sent(self->rewards);
    const rt::Ref<Shared::Res_Claim_Gift_Reward> response =
        co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()->ClaimCustomGiftReward(
            sent);
    // There are three outcomes. A success is stored at once; a refusal is a non-null answer
    // without success and leaves _answerLost false, so the next focus may try again; a null answer
    // blocks further tries until the next opening.
    if (response && response->IsSuccess()) {
      // The reward is credited whether or not the popup is still there.
      SetClaimed();
      Data::Manager_Client_Info::Instance().Apply(response);
      if (self) {
        co_await UIKit::OutgameFlowPort::Reward_Collect(
            UIKit::RewardData::Create(response->rewards, response->changedCurrency,
                                      response->changedLevel, response->changedItem));
      }
    } else if (!response && self) {
      eng::Log::Warning(
          "[Common_Notification_Permission_Popup] No answer to the claim: not tried again here");
      self->_answerLost = true;
    }
  }
  // Tested again because the popup can disappear while the reward collection is awaited. Lowering
  // _claiming permits another attempt, and Refresh closes the popup if the flag is now set.
  if (self) {
    self->_claiming = false;
    self->Refresh();
  }
  // Runs after every finished attempt, even a refused one or one whose popup is gone, since other
  // views depend on the flag too.
  Plugins::Manager_Local_Notification::Instance().RefreshClaimStateEvent();
}

void Common_Notification_Permission_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  // The base class remaps its own references first.
  UIKit::UICorvelPopup::RemapReferences(remap);
  remap.Remap(cashNumText);
}

}  // namespace Corvel::Cash
