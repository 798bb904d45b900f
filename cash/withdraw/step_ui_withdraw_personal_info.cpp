/*
 * Hosts the personal-information form and turns the wizard's next button into a save. Enter
 * initialises the form and ties the confirm button to its validity. Exit leaves at once for going
 * back or closing; for moving on it either asks for confirmation through ConfirmAccuracy or saves
 * directly, and Save's callback stores the notice address and reports the move.
 */
#include "cash/withdraw/step_ui_withdraw_personal_info.h"

#include "cash/withdraw/withdraw_account_forms.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "ui/kit/manager_ui_popup.h"

namespace UI::Popup::Withdraw {

void Step_UI_Withdraw_Personal_Info::Enter() {
  // Not given a form, the step takes the one in its own layout.
  if (!PersonalInfo) PersonalInfo = LayoutPersonalInfoForm(GetSceneObject());
  GetSceneObject()->SetActive(true);
  // Save's callback sets this to true, so a repeated visit has to start from false.
  _isExit = false;
  Withdraw_UI_Common* main = Main();
  if (main) {
    main->SetTitle("withdraw_personal_info_title", "withdraw_personal_info_top_text");
    main->SetConfirmButtonText("withdraw_personal_info_button");
    main->SetCloseButton(true);
    main->SetHomeButton(true);
  }
  IPersonalInfoForm* form = PersonalInfo.get();
  if (!form) return;
  form->Init(Corvel::Data::Manager_Client_Info::Instance().Able_User_Withdraw().InformEmail);
  const eng::ObjPtr<Step_UI_Withdraw_Personal_Info> self(this);
  // The form is shared and may outlive the step, so the listener holds an ObjPtr and does nothing
  // once the step is gone.
  form->SetValidationListener([self](bool valid) {
    if (self) self->OnValidationCheck(valid);
  });
  // Read once after Init, since the listener reports only later checks.
  if (main) main->SetConfirmButton(form->IsValid());
}

void Step_UI_Withdraw_Personal_Info::OnValidationCheck(bool valid) {
  if (Withdraw_UI_Common* main = Main()) main->SetConfirmButton(valid);
}

std::string Step_UI_Withdraw_Personal_Info::GetReceiveByAnotherEmail() const {
  return PersonalInfo ? PersonalInfo->GetReceiveByAnotherEmail() : std::string();
}

void Step_UI_Withdraw_Personal_Info::Exit(ChangeStepReason reason) {
  if (reason != ChangeStepReason::MoveNext) {
    OnExit(reason);
    return;
  }
  if (PersonalInfo && PersonalInfo->IsChangedFromNotEmpty()) {
    // Nothing leaves the step here. It moves on from Save's callback if the player confirms, and
    // stays open on any other answer.
    eng::task::Forget(ConfirmAccuracy(eng::ObjPtr<Step_UI_Withdraw_Personal_Info>(this)));
    return;
  }
  const eng::ObjPtr<Step_UI_Withdraw_Personal_Info> self(this);
  // Without a form Save does nothing, and the line below still moves the wizard on.
  Save();
  if (self) OnExit(ChangeStepReason::MoveNext);
}

eng::task::Task<void> Step_UI_Withdraw_Personal_Info::ConfirmAccuracy(
    eng::ObjPtr<Step_UI_Withdraw_Personal_Info> self) {
  auto* box = Corvel::UIKit::Manager_UI_Popup::GetCheckboxPopup(true);
  if (!box) co_return;
  box->SetCheckBox(false);
  box->SetCheckBoxLocalizeKey("withdraw_personal_accuracy_check");
  box->SetTitleLocalizeKey("withdraw_personal_accuracy_title");
  box->SetMessageLocalizeKey("withdraw_personal_accuracy_desc");
  box->SetOkButtonLocalizeKey("withdraw_personal_accuracy_button");
  const auto answer = co_await box->GetResultAsync();
  if (self && answer == Corvel::UIKit::eBox_UI_Message2_Result::Ok) self->Save();
}

void Step_UI_Withdraw_Personal_Info::Save() {
  IPersonalInfoForm* form = PersonalInfo.get();
  if (!form) return;
  const eng::ObjPtr<Step_UI_Withdraw_Personal_Info> self(this);
  form->Save([self] {
    if (!self) return;
    const std::string notice = self->GetReceiveByAnotherEmail();
    // An empty address leaves the one already in the record.
    if (!notice.empty())
      Corvel::Data::Manager_Client_Info::Instance().Able_User_Withdraw().Apply(notice);
    // Set before OnExit, so IsExit already answers true while the move is handled.
    self->_isExit = true;
    self->OnExit(ChangeStepReason::MoveNext);
  });
}

}  // namespace UI::Popup::Withdraw
