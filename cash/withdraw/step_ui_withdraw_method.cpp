/*
 * Drives the payout-method step from entry to exit. Enter sets the wizard's title and buttons,
 * hooks the account input and the carousel, then starts the Prepare coroutine, which fetches the
 * member record, computes the fee and sends the ready call. The chosen method and account are kept
 * in the manager's Able_User_Withdraw record, not in the step: buttons write the type through
 * SelectMethod, the carousel writes it when a panel centres, and a passing input check writes the
 * account. Exit gives back the tooltip and the pooled cells before it reports the reason through
 * OnExit.
 */
#include "cash/withdraw/step_ui_withdraw_method.h"

#include <utility>

#include "account/ui/input_validation_rules.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/withdraw/formula_shared.h"
#include "cash/withdraw/step_ui_withdraw_complete.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/snap_carousel.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/ui/ui_base.h"
#include "foundation/util/extension_format.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/scroll_ui_move.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace UI::Popup::Withdraw {

namespace step_ui_withdraw_method_detail {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Wrapper = Corvel::Client::Network::Wrapper_Magic_Onion_Service;

void MethodText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* target = label.Get()) target->SetText(text);
}

}  // namespace step_ui_withdraw_method_detail

using namespace step_ui_withdraw_method_detail;

Step_UI_Withdraw_Method::Step_UI_Withdraw_Method()
    : _emailCheck(std::make_unique<Corvel::UI::Component::InputField::Check_Email_Validation>()) {}

// The e-mail check sits in a unique_ptr, so a copy builds its own. _preparing and _tooltip are
// left out of the list: a clone starts with no call under way and no tooltip, even when its source
// has both.
Step_UI_Withdraw_Method::Step_UI_Withdraw_Method(const Step_UI_Withdraw_Method& other)
    : Cloneable(other),
      rootWithdrawMethod(other.rootWithdrawMethod),
      textReceiveValue(other.textReceiveValue),
      remainCashSendPaypal(other.remainCashSendPaypal),
      remainCashSendCheck(other.remainCashSendCheck),
      WithdrawParamInput(other.WithdrawParamInput),
      textPersonalName(other.textPersonalName),
      textPersonalAddress(other.textPersonalAddress),
      scrollSnapRefundList(other.scrollSnapRefundList),
      moveScroll(other.moveScroll),
      cardSelectFrame(other.cardSelectFrame),
      cardScrollSelectedIndex(other.cardScrollSelectedIndex),
      _emailCheck(std::make_unique<Corvel::UI::Component::InputField::Check_Email_Validation>()) {}

// Defined here because the header only forward-declares the e-mail check, and the unique_ptr needs
// the complete type to delete it.
Step_UI_Withdraw_Method::~Step_UI_Withdraw_Method() = default;

void Step_UI_Withdraw_Method::Enter() {
  GetSceneObject()->SetActive(true);
  if (Withdraw_UI_Common* main = Main()) {
    main->SetTitle("withdraw_method_title", "withdraw_method_top_text");
    main->SetConfirmButtonText("withdraw_method_confirm_button");
    main->SetCloseButton(true);
    main->SetHomeButton(true);
    // Confirm starts off and is switched by OnValidationCheckEmail once the input has been
    // checked.
    main->SetConfirmButton(false);
  }
  HookInput();
  HookCarousel();
  if (_preparing) return;  // the ready call is out already: it is never sent twice
  // Set before the coroutine starts, and kept when the step is left and entered again. Prepare
  // clears it when no member record comes back or when the ready call has answered.
  _preparing = true;
  eng::task::Forget(Prepare(eng::ObjPtr<Step_UI_Withdraw_Method>(this)));
}

void Step_UI_Withdraw_Method::HookInput() {
  Corvel::UI::Component::E_Advanced_Input_Field_P_2* input = WithdrawParamInput.Get();
  if (!input) return;
  input->SetText("");
  input->SetValidationCheck(_emailCheck.get());
  const auto listener = rt::Bind(this, &Step_UI_Withdraw_Method::OnValidationCheckEmailResult);
  // Exit does not detach the listener, so a second entry would add it twice; removing an equal
  // binding first keeps a single registration. HookCarousel does the same for its three events.
  input->OnValidationCheck().RemoveListener(listener);
  input->OnValidationCheck().AddListener(listener);
}

void Step_UI_Withdraw_Method::OnValidationCheckEmailResult(
    const std::string& text, bool valid, Corvel::UI::Component::InputValidationResult) {
  OnValidationCheckEmail(text, valid);
}

void Step_UI_Withdraw_Method::HookCarousel() {
  eng::SnapCarousel* carousel = scrollSnapRefundList.Get();
  if (!carousel) return;
  const auto selecting = rt::Bind(this, &Step_UI_Withdraw_Method::OnCardPanelSelecting);
  const auto selected = rt::Bind(this, &Step_UI_Withdraw_Method::OnCardPanelSelected);
  const auto centred = rt::Bind(this, &Step_UI_Withdraw_Method::OnCardPanelCentered);
  carousel->OnSelecting().RemoveListener(selecting);
  carousel->OnSelecting().AddListener(selecting);
  carousel->OnSelected().RemoveListener(selected);
  carousel->OnSelected().AddListener(selected);
  carousel->OnCentered().RemoveListener(centred);
  carousel->OnCentered().AddListener(centred);
}

// Static, with the step passed as an ObjPtr, because the step can be destroyed during any
// co_await. Each wait is therefore followed by a check of self before a member is touched.
eng::task::Task<void> Step_UI_Withdraw_Method::Prepare(eng::ObjPtr<Step_UI_Withdraw_Method> self) {
  auto& withdrawal = Manager_Client_Info::Instance().Able_User_Withdraw();
  // Shows the net amount from the values already in the record, before anything is sent: Cash 50
  // with Fee 2 shows 48.
  MethodText(self->textReceiveValue,
             Corvel::Util::Extension::ToCashText(withdrawal.Cash - withdrawal.Fee, false));
  rt::Ref<S::MemberInfo> member = co_await Wrapper::Instance()->GetMemberInfo();
  if (!self) co_return;
  // Without a member record no ready call goes out. Clearing the flag lets the next Enter try
  // again.
  if (!member) {
    self->_preparing = false;
    co_return;
  }
  MethodText(self->textPersonalName, member->FirstName.Value() + " " + member->LastName.Value());
  MethodText(self->textPersonalAddress, member->Address1.Value() + " " + member->Address2.Value());
  const auto& held = Manager_Client_Info::Instance().Info_User_Withdrawal().Get();
  // The fee sent to the server is computed here from the amount and the held payed_remain and
  // payed_denominator; with no held record it is zero.
  const rt::Decimal fee = held ? Corvel_Shared::Formula_Shared::CalcWithdrawalFee(
                                     withdrawal.Cash, held->payed_remain, held->payed_denominator)
                               : rt::Decimal::Zero;
  rt::Ref<S::Ready_Withdrawal> ready =
      co_await Wrapper::Instance()->Ready_Withdrawal(withdrawal.Cash, fee);
  if (!self) co_return;
  // Cleared before the answer is examined, so a missing, accepted or refused answer alike allows a
  // new ready call on the next entry.
  self->_preparing = false;
  if (!ready) co_return;
  if (ready->IsSuccess()) {
    // The answer goes into the shared record first; then PayPal becomes the starting choice,
    // without animation.
    withdrawal.Apply(ready);
    self->SelectMethod(S::WITHDRAWAL_TYPE::PAYPAL, false);
    co_return;
  }
  auto* box = Corvel::UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(
      ready->errorCode, eUILayer::SYSTEM, {}, {}, true);
  // The return to the first step waits until the box is answered. The step may be gone by then,
  // hence the check that follows.
  if (box) co_await box->GetResultAsync();
  if (!self) co_return;
  if (Withdraw_UI_Common* main = self->Main()) main->FirstStep();
}

// At most one of the two objects is visible. Amazon gift and Venmo hide both.
void Step_UI_Withdraw_Method::ShowStatus(S::WITHDRAWAL_TYPE type) {
  if (eng::SceneObject* paypal = remainCashSendPaypal.Get())
    paypal->SetActive(type == S::WITHDRAWAL_TYPE::PAYPAL);
  if (eng::SceneObject* check = remainCashSendCheck.Get())
    check->SetActive(type == S::WITHDRAWAL_TYPE::CHECK);
}

void Step_UI_Withdraw_Method::SelectMethod(S::WITHDRAWAL_TYPE type, bool animate) {
  // Written first, because UpdateScrollPosition(bool) reads the type back from the record to find
  // its panel.
  Manager_Client_Info::Instance().Able_User_Withdraw().Type = type;
  ShowStatus(type);
  UpdateScrollPosition(animate);
}

void Step_UI_Withdraw_Method::UpdateScrollPosition(bool animate) {
  eng::SnapCarousel* carousel = scrollSnapRefundList.Get();
  if (!carousel) return;
  const S::WITHDRAWAL_TYPE type = Manager_Client_Info::Instance().Able_User_Withdraw().Type;
  // The position of a marker in this list is used as the panel index, so markers must come in
  // panel order. With PayPal, Amazon gift, Venmo and check in that order, Venmo scrolls to panel
  // 2. The first match wins; without one nothing scrolls and the type stays selected.
  const auto markers =
      carousel->GetSceneObject()->GetComponentsInChildren<Method_UI_Withdraw>(false);
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (markers[i]->WithdrawalType() == type) {
      UpdateScrollPosition(static_cast<int>(i), animate);
      return;
    }
  }
}

void Step_UI_Withdraw_Method::UpdateScrollPosition(int panelIndex, bool animate) {
  // The step is watched across GoToPanel, and the move to the bottom is skipped if it is gone
  // afterwards.
  const eng::ObjPtr<Step_UI_Withdraw_Method> self(this);
  if (eng::SnapCarousel* carousel = scrollSnapRefundList.Get())
    carousel->GoToPanel(panelIndex, animate);
  if (!self) return;
  if (Corvel::UI::Component::Scroll_UI_Move* move = moveScroll.Get()) move->MoveToBottom(animate);
}

// The frame is hidden while a selection is in motion and comes back in OnCardPanelSelected.
void Step_UI_Withdraw_Method::OnCardPanelSelecting(int /*index*/) {
  if (eng::SceneObject* frame = cardSelectFrame.Get()) frame->SetActive(false);
}

void Step_UI_Withdraw_Method::OnCardPanelSelected(int index) {
  cardScrollSelectedIndex = index;
  if (eng::SceneObject* frame = cardSelectFrame.Get()) frame->SetActive(true);
}

void Step_UI_Withdraw_Method::OnCardPanelCentered(int centeredIndex, int selectedIndex) {
  eng::Log::Info(rt::Format("# Card Centered: {0} Select: {1}", centeredIndex, selectedIndex));
  // Panels count from 0 and the type values used here from 1: panel 0 gives value 1, panel 3 gives
  // value 4. Reordering the panels or the enum changes which method a swipe picks.
  const auto type = static_cast<S::WITHDRAWAL_TYPE>(centeredIndex + 1);
  Manager_Client_Info::Instance().Able_User_Withdraw().Type = type;
  ShowStatus(type);
}

void Step_UI_Withdraw_Method::OnValidationCheckEmail(const std::string& text, bool valid) {
  if (Withdraw_UI_Common* main = Main()) main->SetConfirmButton(valid);
  // A failing text leaves the last passing one in Param, while confirm is switched off.
  if (valid) Manager_Client_Info::Instance().Able_User_Withdraw().Param = text;
}

bool Step_UI_Withdraw_Method::IsEmailValidationType() {
  const S::WITHDRAWAL_TYPE type = Manager_Client_Info::Instance().Able_User_Withdraw().Type;
  return type == S::WITHDRAWAL_TYPE::PAYPAL || type == S::WITHDRAWAL_TYPE::AMAZON_GIFT ||
         type == S::WITHDRAWAL_TYPE::VENMO;
}

void Step_UI_Withdraw_Method::OnClickedPersonalInfo() {
  if (Withdraw_UI_Common* main = Main()) main->OnClickedClose();
}

void Step_UI_Withdraw_Method::Exit(ChangeStepReason reason) {
  // Removing the tooltip can lead back into this step. The field is already empty by then, so a
  // nested Exit does not remove the same tooltip twice.
  const eng::ObjPtr<Step_UI_Withdraw_Method> self(this);
  // Taken first: its removal listeners may open another or leave the step.
  if (const eng::ObjPtr<::UIBase> tooltip = std::exchange(_tooltip, nullptr)) tooltip->Remove();
  if (!self) return;
  // Every refund cell handed out from the pool goes back whichever way the step is left.
  const auto prefabs = Corvel::App::Path_Outgame_Prefab::Instance();
  if (prefabs && ::Util::ObjectPool::Manager_Game_Object_Pool::IsValidInstance()) {
    if (auto* pool = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance()) {
      // Releases by prefab, not by a list kept in this step, so it needs no record of which cells
      // were handed out.
      pool->ReleaseAll<List_UI_Common_Withdraw_Refund>(prefabs->List_UI_Common_Withdraw_Refund);
    }
  }
  OnExit(reason);
}

// Redirects the references a clone copied from its source. A new reference field needs a line here
// as well as one in the copy constructor.
void Step_UI_Withdraw_Method::RemapReferences(const eng::ObjectRemap& remap) {
  Step_UI_Common_Withdraw::RemapReferences(remap);
  remap.Remap(rootWithdrawMethod);
  remap.Remap(textReceiveValue);
  remap.Remap(remainCashSendPaypal);
  remap.Remap(remainCashSendCheck);
  remap.Remap(WithdrawParamInput);
  remap.Remap(textPersonalName);
  remap.Remap(textPersonalAddress);
  remap.Remap(scrollSnapRefundList);
  remap.Remap(moveScroll);
  remap.Remap(cardSelectFrame);
  remap.Remap(_tooltip);
}

}  // namespace UI::Popup::Withdraw
