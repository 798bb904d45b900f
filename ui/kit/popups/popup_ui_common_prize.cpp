/*
 * Runs one operator payment from display to claim. OnEnter reads the parameters and fills the
 * reward displays; OnClaim guards against a second press and starts Claim, which leaves the server
 * exchange to GetPayment_Operator and reopens the guard when nothing was granted. The coroutines
 * hold the popup by a handle and test it after waiting, because it can be gone by then.
 */
#include "ui/kit/popups/popup_ui_common_prize.h"

#include <string>

#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/account_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/reward_data.h"

namespace UI::Popup {

// payIdx and isClaim are put back before the parameters are read, so a popup object entered again
// starts without an earlier payment's index or claim mark. Without a reward list SetPrize is not
// called and the displays stay as they were.
void Popup_UI_Common_Prize::OnEnter() {
  UICorvelPopup::OnEnter();
  payIdx = 0;
  isClaim = false;
  TryGetParam(PARAM_PAYIDX, payIdx);
  std::string message;
  if (TryGetParam(PARAM_MSG, message) && msg) msg->SetText(message);
  Rewards rewards;
  if (TryGetParam(PARAM_REWARDS, rewards) && rewards) SetPrize(*rewards);
}

// With two rewards, prize1 and prize2 are set and shown while prize3 is hidden without being set;
// a fourth reward would be ignored. An unset display is skipped without shifting the others. A
// display that has no parent is hidden itself.
void Popup_UI_Common_Prize::SetPrize(const std::vector<Corvel::Shared::ItemTypeValue>& rewards) {
  Corvel::UIKit::Amount_UI_Currency* displays[] = {prize1.Get(), prize2.Get(), prize3.Get()};
  for (std::size_t i = 0; i < 3; ++i) {
    Corvel::UIKit::Amount_UI_Currency* display = displays[i];
    if (!display) continue;
    if (i < rewards.size()) display->Set(&rewards[i]);
    eng::Transform* parent = display->GetTransform()->Parent();
    eng::SceneObject* shown = parent ? parent->GetSceneObject() : display->GetSceneObject();
    shown->SetActive(i < rewards.size());
  }
}

void Popup_UI_Common_Prize::OnClaim() {
  if (isClaim) return;
  // Set before the coroutine starts, so a press during the request finds it true. It stays true
  // after a grant.
  isClaim = true;
  eng::task::Forget(Claim(eng::ObjPtr<Popup_UI_Common_Prize>(this)));
}

eng::task::Task<void> Popup_UI_Common_Prize::Claim(eng::ObjPtr<Popup_UI_Common_Prize> self) {
  const bool granted = co_await GetPayment_Operator(self->payIdx, self);
  // Not granted: the prize may be claimed again.
  if (!granted && self) self->isClaim = false;
}

eng::task::Task<bool> Popup_UI_Common_Prize::GetPayment_Operator(
    int32_t payIdx, eng::ObjPtr<Popup_UI_Common_Prize> popup) {
  using Corvel::Client::Network::Wrapper_Magic_Onion_Service;
  const rt::Ref<Corvel::Shared::Receive_Operator_Payment> response =
      co_await Wrapper_Magic_Onion_Service::Instance()->GetPayment_Operator(payIdx);
  // A null answer and a refusal share the log and the false result, but only a refusal has an
  // errorCode to show.
  if (!response || !response->IsSuccess()) {
    Corvel::DebugLog::LogError("Payment_Operator Error PayIdx: " + std::to_string(payIdx));
    // A lost answer was told by the network layer; a refusal is told here.
    if (response) {
      Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM,
                                                             {}, {}, true);
    }
    co_return false;
  }
  // The granted path needs no popup from here on: the changes are applied and the payment is
  // dropped even if the player's popup has already gone.
  if (popup) popup->Remove();
  auto& client = Corvel::Data::Manager_Client_Info::Instance();
  client.Apply(response->changedCurrency);
  client.Apply(response->changedItem);
  if (const auto& account = client.Info_User_Account()) account->RemovePayment_Operators(payIdx);
  // The collect effect is awaited, so the caller gets true only after it has ended.
  co_await Corvel::UIKit::OutgameFlowPort::Reward_Collect(Corvel::UIKit::RewardData::Create(
      response->rewards, response->changedCurrency, response->changedLevel, response->changedItem,
      nullptr, false, true));
  co_return true;
}

}  // namespace UI::Popup
