/*
 * Drives the amount step of the withdrawal wizard. Enter resets the labels and the input, shows
 * the balances already held by the client data, and starts a request whose successful answer
 * refreshes them through SettingWithdrawAble. An amount, ended by edit or filled in by the
 * withdraw-all button, goes through SetWithdrawalUI, which checks it, stores amount and fee in the
 * shared withdrawal state and switches the confirm button. Coroutines are static and hold the step
 * by a handle, which they test after each wait because the step may be gone by then.
 */
#include "cash/withdraw/step_ui_withdraw_withdraw.h"

#include <algorithm>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/withdraw/formula_shared.h"
#include "cash/withdraw/popup_ui_wallet.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/windows/top_common_menu.h"

namespace UI::Popup::Withdraw {

namespace step_ui_withdraw_withdraw_detail {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Ports = Corvel::Util::FoundationPorts;
using Wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service;

std::string Cash(const rt::Decimal& amount) {
  return Corvel::Util::Extension::ToCashText(amount, true);
}

void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* target = label.Get()) target->SetText(text);
}

void ShowLabel(const eng::ObjPtr<eng::Label>& label, bool on) {
  if (eng::Label* target = label.Get()) target->GetSceneObject()->SetActive(on);
}

// A null button sets no key for the OK caption, so the box keeps what it already has there.
void HelpBox(const char* title, const char* message, const char* button) {
  auto* box =
      Corvel::UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, Corvel::UIKit::TipType::None);
  if (!box) return;
  box->SetTitleLocalizeKey(title);
  box->SetMessageLocalizeKey(message);
  if (button) box->SetOkButtonLocalizeKey(button);
}

}  // namespace step_ui_withdraw_withdraw_detail

using namespace step_ui_withdraw_withdraw_detail;

void Step_UI_Withdraw_Withdraw::Enter() {
  const eng::ObjPtr<Step_UI_Withdraw_Withdraw> self(this);
  GetSceneObject()->SetActive(true);
  if (Withdraw_UI_Common* main = Main()) {
    main->SetTitle("withdraw_main_title", "withdraw_main_top_text");
    main->SetCloseButton(true);
    main->SetHomeButton(false);
  }
  // Clears the fee label first, because SetWithdrawalUI with an empty text does not write it.
  SetProcessingFee(rt::Decimal::Zero);
  eng::task::Forget(Info_Withdrawal(self));
  // The handle is tested before any member is touched again, in case starting the request ended
  // the step.
  if (!self) return;
  inputWithdrawalAmount.SetText("");
  // An empty text fails the amount check, which zeroes the shared amount and fee, turns the
  // confirm button off and shows the minimum error. The two lines after it must follow, or the
  // player would meet an error before typing anything.
  SetWithdrawalUI("");
  ShowLabel(textInputError, false);
  Write(textInputError, "");
  SetLinkListeners(true);
  // Shows the held balances and status at once; the request started above repeats this call when
  // its answer arrives.
  SettingWithdrawAble();
}

void Step_UI_Withdraw_Withdraw::SetLinkListeners(bool add) {
  eng::Label* text = textCancelWithdraw.Get();
  if (!text) return;
  const auto handler = rt::Bind(this, &Step_UI_Withdraw_Withdraw::OnClicked_TextLink);
  // Inactive children are searched too, since the label holding the link may still be hidden here
  // and is shown later by SettingWithdrawAble.
  for (auto* link :
       text->GetSceneObject()
           ->GetComponentsInChildren<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>(true)) {
    link->OnClickLink() -= handler;  // one listener however often the step is entered
    if (add) link->OnClickLink() += handler;
  }
}

// Takes a handle by value instead of using this, so the coroutine can outlive the step. When the
// request fails, the values Enter has shown stay on screen.
eng::task::Task<void> Step_UI_Withdraw_Withdraw::Info_Withdrawal(
    eng::ObjPtr<Step_UI_Withdraw_Withdraw> self) {
  rt::Ref<S::Info_Withdrawal> info = co_await Wrapper::Instance()->Info_Withdrawal();
  if (!self || !info || !info->IsSuccess()) co_return;
  // The answer must be applied before the menu and the labels are refreshed, as both read the
  // client data.
  Manager_Client_Info::Instance().Apply(info);
  if (UIManager::IsValidInstance()) {
    if (auto* top = UIManager::Instance()->GetUIBase<Corvel::UI::Top_Common_Menu>(eUILayer::BASE))
      top->UpdateCurrencyInfo(Manager_Client_Info::Instance().Info_User_Currency().Get());
  }
  if (self) self->SettingWithdrawAble();
}

// Reads only the client data held now, so it can run both before and after the request is
// answered.
void Step_UI_Withdraw_Withdraw::SettingWithdrawAble() {
  const auto& currency = Manager_Client_Info::Instance().Info_User_Currency();
  Write(textBalance, Cash(currency.Cash()));
  Write(textWithdrawable, Cash(currency.RealCash()));
  Write(textBonusCash, Cash(currency.BonusCash()));
  Write(textReceiveCash, Cash(rt::Decimal::Zero));
  auto& withdrawal = Manager_Client_Info::Instance().Able_User_Withdraw();
  const bool able = withdrawal.IsWIthdrawalAble();
  if (eng::InputField* field = inputWithdrawalAmount.GetComponentAsInputField())
    field->SetContentType(eng::InputField::ContentType::IntegerNumber);
  inputWithdrawalAmount.SetInteractable(able);
  if (eng::Button* all = buttonAllAmount.Get()) all->SetInteractable(able);
  if (Withdraw_UI_Common* main = Main()) {
    // When a withdrawal is possible only the caption changes, because the confirm button then
    // depends on the amount and is left to SetWithdrawalUI. When it is not, the button is turned
    // off here.
    if (able) {
      main->SetConfirmButtonText("withdraw_main_next_button");
    } else {
      main->SetConfirmButton(false);
      main->SetConfirmButtonText("withdraw_main_in_progress_button");
    }
  }
  // The cancel link follows the PROCESSING status alone, not the able flag.
  ShowLabel(textCancelWithdraw, withdrawal.Status() == S::WITHDRAWAL_STATUS::PROCESSING);
}

rt::Decimal Step_UI_Withdraw_Withdraw::GetCashFromText(const std::string& text) {
  std::string digits = text;
  // Every "$" is removed, wherever it stands: "$25" becomes "25" and gives 25. A text that does
  // not parse gives 0, which CheckWithdrawalAmount then refuses as below the minimum.
  std::erase(digits, '$');
  rt::Decimal amount;
  if (!rt::Decimal::TryParse(digits, amount)) return rt::Decimal::Zero;
  return amount;
}

// Both limits are inclusive. With 30 withdrawable, 5 and 30 pass, 4 gets the minimum error and 31
// the over-balance error. With 3 withdrawable no amount passes: 4 fails the first test and 5 the
// second. Only the error text is written here; SetWithdrawalUI decides whether the label is
// visible.
bool Step_UI_Withdraw_Withdraw::CheckWithdrawalAmount(const std::string& text) {
  if (text.empty()) {
    Write(textInputError, Ports::GetString("error_withdraw_input_minimum_text"));
    return false;
  }
  const rt::Decimal amount = GetCashFromText(text);
  if (amount < rt::Decimal(MinimumCash)) {
    Write(textInputError, Ports::GetString("error_withdraw_input_minimum_text"));
    return false;
  }
  if (amount > Manager_Client_Info::Instance().Info_User_Currency().RealCash()) {
    Write(textInputError, Ports::GetString("error_withdraw_input_over_balance_text"));
    return false;
  }
  return true;
}

rt::Decimal Step_UI_Withdraw_Withdraw::GetProcessingFee(const rt::Decimal& amount) {
  const auto& held = Manager_Client_Info::Instance().Info_User_Withdrawal().Get();
  // Without a record the fee is 0, so the receive label shows the full amount.
  if (!held) return rt::Decimal::Zero;
  return Corvel_Shared::Formula_Shared::CalcWithdrawalFee(amount, held->payed_remain,
                                                          held->payed_denominator);
}

void Step_UI_Withdraw_Withdraw::SetProcessingFee(const rt::Decimal& fee) {
  // The minus sign is part of the label only; the fee itself is kept positive and subtracted in
  // SetWithdrawalUI.
  Write(textProcessingFee, "-" + Cash(fee));
}

void Step_UI_Withdraw_Withdraw::SetWithdrawalUI(const std::string& text) {
  auto& withdrawal = Manager_Client_Info::Instance().Able_User_Withdraw();
  Withdraw_UI_Common* main = Main();
  if (CheckWithdrawalAmount(text)) {
    const rt::Decimal amount = GetCashFromText(text);
    const rt::Decimal fee = GetProcessingFee(amount);
    // Amount and fee are stored together, so that later steps read a matching pair. An amount of
    // 20 with a fee of 2 stores both and shows 18 as received.
    withdrawal.Cash = amount;
    withdrawal.Fee = fee;
    SetProcessingFee(fee);
    Write(textReceiveCash, Cash(amount - fee));
    if (main) main->SetConfirmButton(true);
    ShowLabel(textInputError, false);
    Write(textInputError, "");
  } else {
    // A refused text clears the stored pair, so an amount accepted earlier cannot be carried on.
    withdrawal.Cash = rt::Decimal::Zero;
    withdrawal.Fee = rt::Decimal::Zero;
    Write(textReceiveCash, Cash(withdrawal.Cash));
    if (main) main->SetConfirmButton(false);
    ShowLabel(textInputError, true);
  }
  for (const auto& row : withdrawInfomationUIs) {
    // The rows depend on whether there is text, not on whether it is valid: a refused "3" still
    // shows them.
    if (eng::SceneObject* object = row.Get()) object->SetActive(!text.empty());
  }
  if (eng::SceneObject* root = balanceRoot.Get())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of(root));
}

void Step_UI_Withdraw_Withdraw::OnEndEditWithdrawalAmount(const std::string& text, int /*reason*/) {
  SetWithdrawalUI(text);
}

void Step_UI_Withdraw_Withdraw::OnClickedWithdrawAll() {
  // Floor keeps the text from exceeding the withdrawable cash: with 12.75, a text rounded up to 13
  // would fail the over-balance check.
  const std::string text = Corvel::Util::Util::ContractDigit(
      Manager_Client_Info::Instance().Info_User_Currency().RealCash(), 7, 0, false, false,
      Corvel::Util::ContractDigitType::Floor);
  inputWithdrawalAmount.SetText(text);
  // The filled-in text passes the same check as a typed one, so a balance below the minimum still
  // ends in the error.
  SetWithdrawalUI(text);
}

void Step_UI_Withdraw_Withdraw::OnClickedHistory() {
  eng::task::Forget(OpenHistory(eng::ObjPtr<Step_UI_Withdraw_Withdraw>(this)));
}

eng::task::Task<void> Step_UI_Withdraw_Withdraw::OpenHistory(
    eng::ObjPtr<Step_UI_Withdraw_Withdraw> self) {
  const auto port = Withdraw_UI_Common::WizardPort();
  if (!port) co_return;
  const bool allowed = co_await port->AllowCashContents();
  // The wallet opens only if the port allows it and the step still exists after the wait.
  if (!self || !allowed) co_return;
  auto paths = Corvel::App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) co_return;
  UIManager::Instance()->Add<Corvel::UI::Popup_UI_Wallet>(paths->Popup_UI_Wallet, eUILayer::BASE);
}

void Step_UI_Withdraw_Withdraw::OnClickedBonusCashInfo() {
  HelpBox("wallet_bonuscash_popup_title", "wallet_bonuscash_popup_text",
          "wallet_bonuscash_popup_button");
}

void Step_UI_Withdraw_Withdraw::OnClickedProcessingFeeInfo() {
  HelpBox("withdraw_main_fee_info_title", "withdraw_main_fee_info_tooltip", nullptr);
}

void Step_UI_Withdraw_Withdraw::OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type) {
  // Other link types are ignored, and so is a click that arrives while the step is inactive or
  // disabled.
  if (type != ::Corvel::UI::Component::eTextLinkType::OpenWithdrawalCancel || !IsActiveAndEnabled())
    return;
  Corvel::UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  if (Withdraw_UI_Common* main = Main()) main->OpenCancelWithdrawPopup();
}

void Step_UI_Withdraw_Withdraw::Do() {
  Withdraw_UI_Common* main = Main();
  if (!main) return;
  const bool keyboard = Corvel::UI::Component::E_Advanced_Input_Field_P_2::LastKeyboardHeight() > 0;
  // Needs both an open keyboard and some text, so closing the keyboard or emptying the field turns
  // it off at the next Do.
  main->SetReadMore(keyboard && !inputWithdrawalAmount.GetText().empty());
}

void Step_UI_Withdraw_Withdraw::Exit(ChangeStepReason reason) {
  // Only a forward move is gated. Returning without OnExit leaves the link listeners attached,
  // which the step needs as it stays on screen; other reasons go straight to OnExit.
  if (reason == ChangeStepReason::MoveNext &&
      !Manager_Client_Info::Instance().Info_User_Login_Account().IsAnyPlatformConnected()) {
    if (Withdraw_UI_Common* main = Main()) main->SaveAccount();
    return;
  }
  OnExit(reason);
}

void Step_UI_Withdraw_Withdraw::OnExit(ChangeStepReason reason) {
  // Undoes the listeners added by Enter, so a step that was left no longer reacts to the link.
  SetLinkListeners(false);
  Step_UI_Common_Withdraw::OnExit(reason);
}

void Step_UI_Withdraw_Withdraw::RemapReferences(const eng::ObjectRemap& remap) {
  // The base remaps its own references first. A reference field added to this class needs a line
  // here too, or it is left out of the remapping; the input field holds references of its own and
  // remaps them itself.
  Step_UI_Common_Withdraw::RemapReferences(remap);
  remap.Remap(textBalance);
  remap.Remap(textWithdrawable);
  remap.Remap(textBonusCash);
  inputWithdrawalAmount.Remap(remap);
  remap.Remap(textReceiveCash);
  remap.Remap(textProcessingFee);
  remap.Remap(textInputError);
  remap.Remap(textCancelWithdraw);
  remap.Remap(buttonAllAmount);
  for (auto& row : withdrawInfomationUIs) remap.Remap(row);
  remap.Remap(balanceRoot);
}

}  // namespace UI::Popup::Withdraw
