/*
 * Connects two popups to the forms they hold: OnEnter sets up the form and the confirm button, and
 * from then on the form's events decide the button's state. In the verification popup the confirm
 * button has two jobs, chosen by _isVerified: before success it sends the typed code, afterwards
 * it finishes the form, whose completion event removes the popup. The personal-information popup
 * recomputes its button when the form reports validity and when the stored member record changes.
 * That second signal comes through an observer that lives from OnEnter to OnExit. Listeners are
 * removed before they are added, so entering again does not register them twice.
 */
#include "account/ui/email_ui_common_verify.h"

#include <utility>

#include "account/ui/info_common_personal.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "ui/kit/ui_button.h"

namespace Corvel::UI {

namespace account_popups {

// Forwards changes of the stored member record to the screen. The new value is ignored because
// UpdateConfirmButton has the form compare itself with the stored record again. The screen is held
// as an ObjPtr and tested, so a notification that arrives after its destruction does nothing.
struct MemberObserver final : Data::IObserverGeneric<rt::Ref<Shared::MemberInfo>> {
  eng::ObjPtr<Info_UI_Common_Personal> screen;
  void OnChanged(const rt::Ref<Shared::MemberInfo>& /*value*/) override {
    if (screen) screen->UpdateConfirmButton();
  }
};

}  // namespace account_popups

void Email_UI_Common_Verify::OnEnter() {
  UICorvelPopup::OnEnter();
  if (UIButton* confirm = ConfirmButton.Get()) {
    // Off until the form reports a valid entry through OnVerificationChanged.
    confirm->SetInteractable(false);
    confirm->SetLocalizeKey("verify_email_main_confirm_button");
    confirm->OnClick().RemoveListener(
        rt::Bind(this, &Email_UI_Common_Verify::OnClicked_ConfirmButton));
    confirm->OnClick().AddListener(
        rt::Bind(this, &Email_UI_Common_Verify::OnClicked_ConfirmButton));
  }
  if (auto* form = VerifyEmail.Get()) {
    form->Init(Email_Common_Verify::CompleteType::FromSideMenu,
               ::Corvel::Account::Request_Auth_CodeType::Default,
               ::Corvel::Account::Verify_EmailType::VerifyOnly);
    form->OnVerifySuccess.RemoveListener(rt::Bind(this, &Email_UI_Common_Verify::OnVerifySuccess));
    form->OnVerifySuccess.AddListener(rt::Bind(this, &Email_UI_Common_Verify::OnVerifySuccess));
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Email_UI_Common_Verify::OnVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Email_UI_Common_Verify::OnVerificationChanged));
    form->OnComplete.RemoveListener(rt::Bind(this, &Email_UI_Common_Verify::OnComplete));
    form->OnComplete.AddListener(rt::Bind(this, &Email_UI_Common_Verify::OnComplete));
  }
  if (HomeButton) HomeButton->GetSceneObject()->SetActive(GetOwners().has_value());
  // An earlier success must not carry over: with the flag still set, the first tap would finish
  // the form instead of sending the code.
  _isVerified = false;
}

void Email_UI_Common_Verify::OnVerificationChanged(bool valid, const std::string&,
                                                   const std::string&) {
  if (UIButton* confirm = ConfirmButton.Get()) confirm->SetInteractable(valid);
}

void Email_UI_Common_Verify::OnVerifySuccess(const std::string&, const std::string&,
                                             const std::string&,
                                             Email_Common_Verify::CompleteType type) {
  // Set before the form switches to its completion view, so any tap from here on finishes the form
  // rather than verifying again.
  _isVerified = true;
  if (auto* form = VerifyEmail.Get()) form->SetComplete();
  if (UIButton* confirm = ConfirmButton.Get()) {
    // Turned on explicitly, whatever the last OnVerificationChanged left, because the button is
    // now the way to close the completion view.
    confirm->SetInteractable(true);
    confirm->SetLocalizeKey(Email_Common_Verify::GetConfirmButtonLocalizeKey(type));
  }
}

void Email_UI_Common_Verify::OnClicked_ConfirmButton() {
  auto* form = VerifyEmail.Get();
  if (!form) return;
  if (_isVerified) {
    form->SetCompleteImmediately();
  } else {
    form->Verify();
  }
}

void Email_UI_Common_Verify::OnComplete() {
  Remove();
}

// A layout pointer added to this class needs its own line here, after the base class has remapped
// its own.
void Email_UI_Common_Verify::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(HomeButton);
  remap.Remap(ConfirmButton);
  remap.Remap(VerifyEmail);
}

void Info_UI_Common_Personal::OnEnter() {
  UICorvelPopup::OnEnter();
  if (auto* form = PersonalInfo.Get()) {
    form->Init("");
    form->OnValidationCheck.RemoveListener(rt::Bind(this, &Info_UI_Common_Personal::OnValidation));
    form->OnValidationCheck.AddListener(rt::Bind(this, &Info_UI_Common_Personal::OnValidation));
  }
  if (eng::Button* confirm = ConfirmButton.Get()) {
    confirm->OnClick().RemoveListener(
        rt::Bind(this, &Info_UI_Common_Personal::OnClicked_ConfirmButton));
    confirm->OnClick().AddListener(
        rt::Bind(this, &Info_UI_Common_Personal::OnClicked_ConfirmButton));
  }
  UpdateConfirmButton();
  auto& members = Data::Manager_Client_Info::Instance().Info_User_Member();
  // Must happen before _observer is replaced: the old observer would otherwise stay registered
  // with no pointer left to remove it by.
  if (_observer) members.RemoveObserver(_observer);
  auto observer = std::make_shared<account_popups::MemberObserver>();
  observer->screen = eng::ObjPtr<Info_UI_Common_Personal>(this);
  _observer = observer;
  members.AddObserver(_observer);
}

void Info_UI_Common_Personal::OnExit() {
  // The manager may already be gone when the screen closes, for instance at shutdown; the removal
  // is then skipped, but the pointer is still cleared.
  if (_observer && Data::Manager_Client_Info::IsValidInstance()) {
    Data::Manager_Client_Info::Instance().Info_User_Member().RemoveObserver(_observer);
  }
  _observer = nullptr;
  UICorvelPopup::OnExit();
}

// The validity flag is ignored: the event only signals that a field may have changed, and the
// button depends on IsChanged.
void Info_UI_Common_Personal::OnValidation(bool) {
  UpdateConfirmButton();
}

// Without a form the button is off. With a stored city "Oslo" and all else equal, typing "Bergen"
// turns it on and typing "Oslo" again turns it off.
void Info_UI_Common_Personal::UpdateConfirmButton() {
  if (eng::Button* confirm = ConfirmButton.Get())
    confirm->SetInteractable(PersonalInfo && PersonalInfo->IsChanged());
}

void Info_UI_Common_Personal::OnClicked_ConfirmButton() {
  // No callback is passed, so the popup does not react to the result here; a repeated tap is
  // refused by Save while one is out.
  if (auto* form = PersonalInfo.Get()) form->Save(nullptr);
}

void Info_UI_Common_Personal::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(PersonalInfo);
  remap.Remap(ConfirmButton);
}

}  // namespace Corvel::UI
