#include "account/invite/popup_ui_invite_reward.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Account {

namespace invite_reward {

// The give-up question: true when the player gives the reward up (also when it cannot be
// asked, so that the loop ends). The question is the reward screens' shared popup, opened by
// its asset path with its parameters "Reward", "Count" and "RewardType"; its result is true
// only from its give-up button.
eng::task::Task<bool> AskGiveUp(Popup_UI_Invite_Reward::RewardList rewards) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  if (!prefabs || !UIManager::IsValidInstance()) co_return true;
  UIParams params;
  params.Set("Reward", rt::Box(rewards));
  params.Set("Count", rt::Box(static_cast<int32_t>(rewards ? rewards->size() : 0)));
  params.Set("RewardType", rt::Box(Shared::REWARD_TYPE::CASH));
  auto* popup = UIManager::Instance()->Add<UIKit::UICorvelPopupT<bool>>(
      prefabs->Popup_UI_Reward_Give_Up, eUILayer::BASE, &params);
  if (!popup) co_return true;
  co_return co_await popup->GetResultAsync();
}

bool IsMember() {
  if (!Data::Manager_Client_Info::IsValidInstance()) return false;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account && account->IsMember();
}

eng::task::Task<void> Claim(eng::ObjPtr<Popup_UI_Invite_Reward> popup) {
  const bool take = co_await popup->CanGetReward();
  if (!popup) co_return;
  if (take) {
    popup->OnClickClaim();
  } else {
    popup->OnClickGiveUp();
  }
}

}  // namespace invite_reward

void Popup_UI_Invite_Reward::OnEnter() {
  UICorvelPopup::OnEnter();
  bool inviter = false;
  if (TryGetParam("IsInviter", inviter)) {
    if (_inviterText) _inviterText->SetActive(inviter);
    if (_inviteeText) _inviteeText->SetActive(!inviter);
  }
  const RewardList rewards = Rewards();
  _rewards = rewards ? *rewards : std::vector<Shared::ItemTypeValue>{};
  if (_rewards.empty() || !_uiCurrencyAmount) return;
  const Shared::ItemTypeValue& first = _rewards.front();
  if (!inviter) {
    _uiCurrencyAmount->Set(&first);
    return;
  }
  int32_t count = 0;
  if (TryGetParam("Count", count))
    _uiCurrencyAmount->Set(first.type, first.value * rt::Decimal(count));
}

eng::task::Task<bool> Popup_UI_Invite_Reward::CanGetReward() {
  if (invite_reward::IsMember()) co_return true;
  const RewardList rewards = std::make_shared<const std::vector<Shared::ItemTypeValue>>(_rewards);
  const eng::ObjPtr<Popup_UI_Invite_Reward> self(this);
  while (true) {
    co_await Process_Login::Instance().OpenSaveAccount(false);
    if (invite_reward::IsMember()) co_return true;
    if (!self) co_return false;
    const bool giveUp = co_await invite_reward::AskGiveUp(rewards);
    if (giveUp || !self) co_return false;
  }
}

void Popup_UI_Invite_Reward::OnClicked_Claim() {
  eng::task::Forget(invite_reward::Claim(eng::ObjPtr<Popup_UI_Invite_Reward>(this)));
}

void Popup_UI_Invite_Reward::Call(const char* key) {
  // A copy: the callback removes the popup, which may drop its parameters.
  const RewardCallback callback = GetParam<RewardCallback>(key);
  if (callback) callback(this);
}

void Popup_UI_Invite_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(_uiCurrencyAmount);
  remap.Remap(_inviteeText);
  remap.Remap(_inviterText);
}

}  // namespace Corvel::Account
