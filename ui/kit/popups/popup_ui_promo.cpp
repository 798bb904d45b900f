/*
 * Takes a promo code from the input field to its reward. Typing enables the submit button, a press
 * rejects the player's own invite code locally, and OnProcessReward then checks the code with the
 * server, asks whether the rewards can be taken and uses the code. It runs detached from the
 * popup, with a handle and its own copy of the code, so it can finish after the popup has closed.
 */
#include "ui/kit/popups/popup_ui_promo.h"

#include <utility>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/debug_log.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/reward_data.h"

namespace UI::Popup {

namespace popup_ui_promo_detail {

// "  AB 12 " becomes "AB 12": blanks inside stay. For text of blanks alone begin reaches end, the
// second loop does not run and the result is empty.
std::string Trim(const std::string& text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  std::size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Waits for the message box's result, so the calling sequence goes on only after the box has been
// answered.
eng::task::Task<void> ShowError(Corvel::Shared::ErrorCode code) {
  co_await Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(code)->Result();
}

void Close(const eng::ObjPtr<Popup_UI_Promo>& popup) {
  if (popup) popup->Remove();
}

}  // namespace popup_ui_promo_detail

void Popup_UI_Promo::OnEnter() {
  UICorvelPopup::OnEnter();
  if (eng::Label* guest = _guestText.Get()) {
    const auto& account = Corvel::Data::Manager_Client_Info::Instance().Info_User_Account();
    // A missing account counts as a guest, so the guest text is shown then too.
    guest->GetSceneObject()->SetActive(!account || !account->isMember);
  }
  InitInputField(dynamic_cast<eng::InputField*>(_inputField.GetComponent()));
  if (eng::Button* submit = _BtnSubmit.Get()) {
    // Comes after the field was emptied, so the button starts disabled whatever the field's change
    // listener did. The old listeners are removed so that entering again does not submit twice per
    // press.
    submit->SetInteractable(false);
    submit->OnClick().RemoveAllListeners();
    submit->OnClick().AddListener(rt::Bind(this, &Popup_UI_Promo::OnBtnSubmit));
  }
}

// If the field's component is not an eng::InputField, the cast in OnEnter gives null and neither
// the listener nor the clearing takes place.
void Popup_UI_Promo::InitInputField(eng::InputField* inputField) {
  if (!inputField) return;
  const rt::Delegate<void(const std::string&)> changed =
      rt::Bind(this, &Popup_UI_Promo::OnInputFieldChangeValue);
  inputField->OnValueChanged().RemoveListener(changed);
  inputField->OnValueChanged().AddListener(changed);
  _inputField.SetText("");
}

// Only text with a non-blank character enables the button; three spaces leave it disabled.
void Popup_UI_Promo::OnInputFieldChangeValue(const std::string& text) {
  if (eng::Button* submit = _BtnSubmit.Get())
    submit->SetInteractable(!popup_ui_promo_detail::Trim(text).empty());
}

void Popup_UI_Promo::OnBtnSubmit() {
  const std::string code = _inputField.GetText();
  if (code.empty()) return;
  if (IsMyInviteCode(code)) {
    Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK("error_popup_ownpromocode_text");
    return;
  }
  eng::task::Forget(OnProcessReward(eng::ObjPtr<Popup_UI_Promo>(this), code));
}

// The comparison is exact, including case. Without lobby data or invite info the answer is false,
// and the code goes on to the server check.
bool Popup_UI_Promo::IsMyInviteCode(const std::string& code) {
  const auto& lobby = Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby().Get();
  if (!lobby || !lobby->inviteInfo) return false;
  return std::string(lobby->inviteInfo->myInviteCode) == code;
}

eng::task::Task<void> Popup_UI_Promo::OnProcessReward(eng::ObjPtr<Popup_UI_Promo> popup,
                                                      std::string code) {
  using Corvel::Client::Network::Wrapper_Magic_Onion_Service;
  using Corvel::Shared::ErrorCode;
  // Declared outside the block so that the answer outlives the indicator. The block ends before an
  // error box or the reward question appears, so the indicator does not cover what the player has
  // to answer.
  rt::Ref<Corvel::Shared::Reward_Promo> check;
  {
    Corvel::UIKit::Block_Indicator block("OnProcessReward");
    check = co_await Wrapper_Magic_Onion_Service::Instance()->CheckPromoCode(rt::NStr(code));
  }
  if (!check) {
    co_await popup_ui_promo_detail::ShowError(ErrorCode::UNKNOWN);
    co_return;
  }
  // A failed check leaves the popup open, so another code can be entered.
  if (!check->IsSuccess()) {
    co_await popup_ui_promo_detail::ShowError(check->errorCode);
    co_return;
  }
  std::vector<Corvel::Shared::ItemTypeValue> rewards = check->rewards.Items();
  // Asked between the check and the use, because the use request has to carry the player's
  // decision. A false answer does not stop the sequence: the code is still used, with rewardGiveup
  // set to true.
  const bool rewardGiveup =
      !(co_await Corvel::UIKit::OutgameFlowPort::CanGetRewardProcess(std::move(rewards)));
  rt::Ref<Corvel::Shared::Reward_Promo> used;
  {
    Corvel::UIKit::Block_Indicator block("OnProcessReward");
    used = co_await Wrapper_Magic_Onion_Service::Instance()->UsePromoCode(rt::NStr(code),
                                                                          rewardGiveup);
  }
  if (!used) {
    co_await popup_ui_promo_detail::ShowError(ErrorCode::UNKNOWN);
    co_return;
  }
  // Here a refusal closes the popup once its box is answered, unlike a lost answer, which leaves
  // it open.
  if (!used->IsSuccess()) {
    co_await popup_ui_promo_detail::ShowError(used->errorCode);
    popup_ui_promo_detail::Close(popup);
    co_return;
  }
  // When the rewards are given up, the sound, the changes and the collect effect are all skipped
  // and the popup just closes.
  if (!rewardGiveup) {
    Corvel::UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT");
    Corvel::Data::Manager_Client_Info::Instance().Apply(used);
    Corvel::UIKit::OutgameFlowPort::ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData::Create(
        used->rewards, used->changedCurrency, used->changedLevel, used->changedItem));
  }
  popup_ui_promo_detail::Close(popup);
}

void Popup_UI_Promo::OnExit() {
  // The popup base's exit comes last: nothing of the popup is touched after it.
  _inputField.SetText("");
  UICorvelPopup::OnExit();
}

// Closing this way does not cancel a running OnProcessReward; its later Close finds the handle
// empty and does nothing.
bool Popup_UI_Promo::OnBackButton() {
  UICorvelPopup::OnBackButton();
  Remove();
  return true;
}

// _inputField keeps its component reference inside a wrapper, so it is passed the remap explicitly
// after the base has handled its own references.
void Popup_UI_Promo::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  _inputField.Remap(remap);
}

}  // namespace UI::Popup
