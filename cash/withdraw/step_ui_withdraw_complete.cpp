/*
 * Sends the withdrawal to the server when the wizard's last step opens, and shows its reference
 * number and net payout. Enter prepares the wizard's frame and starts one request; the answer
 * either completes the step, returns the wizard to its first step after an error box, or, when no
 * answer came, closes the wizard and reads the server's record again. The withdrawal record lives
 * in the client info manager, so its status is updated even if the step is gone. The refund rows
 * at the end only fill cells from purchase records.
 */
#include "cash/withdraw/step_ui_withdraw_complete.h"

#include "cash/withdraw/account_withdrawal_popups.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/windows/top_common_menu.h"

namespace UI::Popup::Withdraw {

namespace step_ui_withdraw_complete_detail {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Ports = Corvel::Util::FoundationPorts;
using Wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service;

// A label that is not set is skipped, so a layout may leave any of these texts out.
void CompleteText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* target = label.Get()) target->SetText(text);
}

}  // namespace step_ui_withdraw_complete_detail

using namespace step_ui_withdraw_complete_detail;

void Step_UI_Withdraw_Complete::Enter() {
  GetSceneObject()->SetActive(true);
  if (Withdraw_UI_Common* main = Main()) {
    main->SetTitle("withdraw_complete_title", "withdraw_complete_top_text");
    main->SetConfirmButtonText("withdraw_complete_ok_button");
    // The payout is being requested from here on, so the wizard offers the way home instead of the
    // close button.
    main->SetCloseButton(false);
    main->SetHomeButton(true);
  }
  const auto& withdrawal = Manager_Client_Info::Instance().Able_User_Withdraw();
  CompleteText(textReferenceNumber,
               Ports::GetStringFormat("withdraw_complete_reference_number", withdrawal.WithdrawID));
  SetLinkListeners(true);
  if (_requesting) return;  // the process call is out already: it is never sent twice
  // Set before the coroutine starts, so entering the step again during the call only refreshes the
  // texts and links above.
  _requesting = true;
  eng::task::Forget(Request(eng::ObjPtr<Step_UI_Withdraw_Complete>(this)));
}

eng::task::Task<void> Step_UI_Withdraw_Complete::Request(
    eng::ObjPtr<Step_UI_Withdraw_Complete> self) {
  // Clears the amount of an earlier attempt, so none is shown until this one succeeds.
  CompleteText(self->textCompleteValue, "");
  auto& withdrawal = Manager_Client_Info::Instance().Able_User_Withdraw();
  rt::Ref<S::Result_Withdrawal> response = co_await Wrapper::Instance()->WithdrawalProcess(
      withdrawal.WithdrawID, withdrawal.Type, rt::NStr(withdrawal.Param),
      rt::NStr(withdrawal.InformEmail));
  // Released on each outcome, so a later Enter, for instance after the return to the first step,
  // can send a new request.
  if (self) self->_requesting = false;
  if (!response) {
    // The payout may be under way: the status stays, the wizard closes and the server's own
    // record is read again.
    if (self) {
      if (Withdraw_UI_Common* main = self->Main()) main->Remove();
    }
    // Remove may have destroyed the step, so nothing below uses it; the manager is tested again
    // because it too may have gone during the wait.
    rt::Ref<S::Info_Withdrawal> info = co_await Wrapper::Instance()->Info_Withdrawal();
    if (info && info->IsSuccess() && Manager_Client_Info::IsValidInstance())
      Manager_Client_Info::Instance().Apply(info);
    co_return;
  }
  if (response->IsSuccess()) {
    // The new balance is applied and passed to the top menu whether or not the step still exists.
    Manager_Client_Info::Instance().Apply(response->infoCurrency);
    if (UIManager::IsValidInstance()) {
      if (auto* top = UIManager::Instance()->GetUIBase<Corvel::UI::Top_Common_Menu>(eUILayer::BASE))
        top->UpdateCurrencyInfo(response->infoCurrency);
    }
    // Shows what is paid out after the fee: 100 with a fee of 3 shows 97.
    if (self)
      CompleteText(self->textCompleteValue,
                   Corvel::Util::Extension::ToCashText(withdrawal.Cash - withdrawal.Fee, false));
    // The status sent by the server takes precedence; PROCESSING is assumed only when the answer
    // carries no withdrawal data.
    withdrawal.SetStatus(response->currentWithdrawalData ? response->currentWithdrawalData->status
                                                         : S::WITHDRAWAL_STATUS::PROCESSING);
    co_return;
  }
  // Set before the error box opens, so the record is already up to date while the player reads the
  // message. Without data in the answer, a refusal counts as FAILED.
  withdrawal.SetStatus(response->currentWithdrawalData ? response->currentWithdrawalData->status
                                                       : S::WITHDRAWAL_STATUS::FAILED);
  auto* box = Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
      response->errorCode, eUILayer::SYSTEM, {}, {}, true);
  // The wizard goes back only after the box is answered, and the step may be destroyed meanwhile,
  // so the handle is tested again.
  if (box) co_await box->GetResultAsync();
  if (!self) co_return;
  if (Withdraw_UI_Common* main = self->Main()) main->FirstStep();
}

void Step_UI_Withdraw_Complete::SetLinkListeners(bool add) {
  eng::Label* text = textCancelWithdraw.Get();
  if (!text) return;
  const auto handler = rt::Bind(this, &Step_UI_Withdraw_Complete::OnClicked_TextLink);
  for (auto* link :
       text->GetSceneObject()
           ->GetComponentsInChildren<Corvel::UI::Component::Link_UI_Text_Mesh_Pro>(true)) {
    // Removing first makes repeated calls harmless: each link holds the handler once at most, and
    // with add false this loop only detaches.
    link->OnClickLink() -= handler;
    if (add) link->OnClickLink() += handler;
  }
}

void Step_UI_Withdraw_Complete::OnExit(ChangeStepReason reason) {
  SetLinkListeners(false);
  Step_UI_Common_Withdraw::OnExit(reason);
}

void Step_UI_Withdraw_Complete::OnClicked_TextLink(::Corvel::UI::Component::eTextLinkType type) {
  // Other link types are ignored, as are taps that arrive while the step is inactive.
  if (type != ::Corvel::UI::Component::eTextLinkType::OpenWithdrawalCancel || !IsActiveAndEnabled())
    return;
  Corvel::UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  if (Withdraw_UI_Common* main = Main()) main->OpenCancelWithdrawPopup();
}

void Step_UI_Withdraw_Complete::RemapReferences(const eng::ObjectRemap& remap) {
  Step_UI_Common_Withdraw::RemapReferences(remap);
  remap.Remap(textReferenceNumber);
  remap.Remap(textCompleteValue);
  remap.Remap(textCancelWithdraw);
}

// ---- refund rows --------------------------------------------------------------------------

void List_UI_Common_Withdraw_Refund::SetData(const CellDatas& datas) {
  if (datas.empty()) return;
  if (const S::Info_Purchase* purchase = datas.front().TryGet<S::Info_Purchase>())
    SetData(*purchase);
}

// Fills one refund row. The identifying text depends on how the purchase was paid: a card shows
// its end number, _NONE the transaction id, and the remaining types the payer's email.
void List_UI_Common_Withdraw_Refund::SetData(const S::Info_Purchase& data) {
  _iconKey = Corvel::UI::LobbyTab::Account::Cell_UI_Account_Transaction::CardIconKey(data.cardType);
  Corvel::Util::Extension::SetSprite(imgCardCompany.Get(), _iconKey);
  // The "$" is literal text and {0} the amount, so an amount printed as 25.50 shows as "$25.50".
  CompleteText(textAmount, rt::Format("${0}", data.amount.ToString()));
  if (data.payType == S::PURCHASE_TYPE::CARD) {
    CompleteText(textCardInfo, Ports::GetStringFormat("account_withdraw_method_popup_cardnumber",
                                                      data.endNumber.Value()));
  } else if (data.payType == S::PURCHASE_TYPE::_NONE) {
    CompleteText(textCardInfo, data.transaction_id.Value());
  } else {
    CompleteText(textCardInfo, data.email.Value());
  }
}

void List_UI_Common_Withdraw_Refund::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(textCardInfo);
  remap.Remap(textAmount);
  remap.Remap(imgCardCompany);
}

}  // namespace UI::Popup::Withdraw
