/*
 * Drives two popups as page machines. Opening one gives its input fields fresh validators, hooks
 * the listeners, indexes the page rows by status and shows the first page. Validation results and
 * the verification form then decide whether the confirm button is clickable; pressing it verifies
 * the address, moves on, closes, or sends a record built from the fields, whose answer decides
 * what follows. The _changing flag blocks a second send and overrides each attempt to enable the
 * button. Handles to the popup are tested again after awaits and after calls whose listeners may
 * have destroyed it.
 */
#include "account/ui/password_popups.h"

#include <utility>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_components.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace password_popups {

using Field = Component::E_Advanced_Input_Field_P_2;
using Link = Component::eTextLinkType;

// Shown when every bit of the status is in the tag. On the change popup's first page (status 1)
// the roots tagged 1 and 3 both pass, since 3 & 1 = 1, so old and new password show together; at
// status 3 the root tagged 1 fails, since 1 & 3 = 1, and only the new one stays. Status 0 would
// match any tag, hence its own test.
void ShowPasswordObject(const eng::ObjPtr<eng::SceneObject>& object, int32_t tag, int32_t status) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(status != 0 && (tag & status) == status);
}

// A field that is not set counts as valid, so its absence cannot keep the confirm button off.
bool Valid(const eng::ObjPtr<Field>& field) {
  return !field || field->IsValid();
}

// Removing first keeps one registration per handler when the popup is opened again, as OnExit
// leaves these listeners on. This relies on two Binds of the same owner and handler comparing
// equal.
template <class Owner, class Handler>
void Listen(const eng::ObjPtr<Field>& field, Owner* owner, Handler handler) {
  if (Field* f = field.Get()) {
    f->OnValidationCheck().RemoveListener(rt::Bind(owner, handler));
    f->OnValidationCheck().AddListener(rt::Bind(owner, handler));
  }
}

void ResetField(const eng::ObjPtr<Field>& field, bool focus) {
  if (Field* f = field.Get()) {
    // Reset can raise the field's listeners, and one of them may destroy the field, so the handle
    // is tested again before focusing.
    const eng::ObjPtr<Field> alive(f);
    f->Reset("", false);
    if (focus && alive) f->ManualSelect();
  }
}

}  // namespace password_popups

namespace pwp = password_popups;

// ----- Change popup

Password_UI_Common_Change::Password_UI_Common_Change() = default;

// The fields hold bare pointers to the validators, which die with this popup's members, while a
// field may live on; the pointers are taken back while the validators still exist.
Password_UI_Common_Change::~Password_UI_Common_Change() {
  for (auto* field : {OldPasswordInput.Get(), NewPasswordInput.Get(), ConfirmPasswordInput.Get()}) {
    if (field) field->SetValidationCheck(nullptr);
  }
}

// Each object reference the popup declares goes through the remap; one added to the class needs a
// line here as well.
void Password_UI_Common_Change::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (auto* ref : {&ConfirmButtonRoot, &PrevButtonRoot, &InfoTextRoot, &OldPasswordRoot,
                    &NewPasswordRoot, &VerifyRoot, &CompleteRoot}) {
    remap.Remap(*ref);
  }
  TitleText.Remap(remap);
  InfoText.Remap(remap);
  remap.Remap(ConfirmButton);
  remap.Remap(OldPasswordInput);
  remap.Remap(NewPasswordInput);
  remap.Remap(ConfirmPasswordInput);
  remap.Remap(VerifyEmail);
}

// With _changing set, even true leaves the button off, so a caller has to clear the flag before
// switching the button on.
void Password_UI_Common_Change::SetConfirmClickable(bool clickable) {
  if (UIButton* button = ConfirmButton.Get()) button->SetInteractable(clickable && !_changing);
}

void Password_UI_Common_Change::OnEnter() {
  UICorvelPopup::OnEnter();
  const eng::ObjPtr<Password_UI_Common_Change> self(this);
  _changing = false;
  if (UIButton* button = ConfirmButton.Get()) {
    button->OnClick().RemoveListener(
        rt::Bind(this, &Password_UI_Common_Change::OnClicked_ConfirmButton));
    button->OnClick().AddListener(
        rt::Bind(this, &Password_UI_Common_Change::OnClicked_ConfirmButton));
  }
  _oldCheck = std::make_shared<::Corvel::UI::Component::InputField::Check_Passsword_Validation>();
  _newCheck = std::make_shared<::Corvel::UI::Component::InputField::Check_Passsword_Validation>();
  // The confirmation is compared with the new password, not the old one, so its validator is given
  // that field.
  _confirmCheck =
      std::make_shared<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>(
          NewPasswordInput.Get());
  // The casts give the three pairs one type, without which the braced list could not be deduced.
  for (auto [field, check] :
       {std::pair{&OldPasswordInput,
                  static_cast<::Corvel::UI::Component::InputField::ITextCheck_Input_Validation*>(
                      _oldCheck.get())},
        std::pair{&NewPasswordInput,
                  static_cast<::Corvel::UI::Component::InputField::ITextCheck_Input_Validation*>(
                      _newCheck.get())},
        std::pair{&ConfirmPasswordInput,
                  static_cast<::Corvel::UI::Component::InputField::ITextCheck_Input_Validation*>(
                      _confirmCheck.get())}}) {
    if (pwp::Field* f = field->Get()) {
      f->Reset("", false);
      f->SetValidationCheck(check);
    }
  }
  pwp::Listen(OldPasswordInput, this, &Password_UI_Common_Change::OnOldResult);
  pwp::Listen(NewPasswordInput, this, &Password_UI_Common_Change::OnNewResult);
  pwp::Listen(ConfirmPasswordInput, this, &Password_UI_Common_Change::OnConfirmResult);
  if (Email_Common_Verify* form = VerifyEmail.Get()) {
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Password_UI_Common_Change::OnVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Password_UI_Common_Change::OnVerificationChanged));
    form->OnVerifySuccess.RemoveListener(
        rt::Bind(this, &Password_UI_Common_Change::OnVerifySuccess));
    form->OnVerifySuccess.AddListener(rt::Bind(this, &Password_UI_Common_Change::OnVerifySuccess));
    form->OnComplete.RemoveListener(rt::Bind(this, &Password_UI_Common_Change::OnComplete));
    form->OnComplete.AddListener(rt::Bind(this, &Password_UI_Common_Change::OnComplete));
  }
  PageMap.clear();
  // A later row with the same status replaces an earlier one.
  for (const PageInfo& row : PageInfos) PageMap[row.Current] = row;
  // Forgets the page of the previous opening; otherwise a popup closed on the new-password page
  // would run OnExit_NewPassword now.
  _info = PageInfo{};
  UpdateStatus(InitialStatus);
  // The first page's enter handler may reset fields or set up the form, and a listener called from
  // there can end the popup.
  if (!self) return;
  RemoveTextLinkCallback(rt::Bind(this, &Password_UI_Common_Change::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Password_UI_Common_Change::OnTextLink));
  // Drops the address and id of an earlier verification, so a later request cannot carry them.
  _email.clear();
  _emailVerifyId.clear();
}

// Only the text link callback is taken off; the listeners on fields, button and form stay and are
// replaced at the next OnEnter.
void Password_UI_Common_Change::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Password_UI_Common_Change::OnTextLink));
  UICorvelPopup::OnExit();
}

// Leaves the current page, shows the new one, then enters it. Handlers are found by a name built
// from the status, and a name not in the table means nothing to do: from OldPassword to Verify,
// OnExit_OldPassword is not found and OnEnter_Verify runs.
void Password_UI_Common_Change::UpdateStatus(Status status) {
  using Handler = void (Password_UI_Common_Change::*)();
  static const std::map<std::string, Handler> handlers = {
      {"OnEnter_OldPassword", &Password_UI_Common_Change::OnEnter_OldPassword},
      {"OnEnter_NewPassword", &Password_UI_Common_Change::OnEnter_NewPassword},
      {"OnExit_NewPassword", &Password_UI_Common_Change::OnExit_NewPassword},
      {"OnEnter_Verify", &Password_UI_Common_Change::OnEnter_Verify},
      {"OnEnter_Complete", &Password_UI_Common_Change::OnEnter_Complete}};
  auto name = [](Status s) -> std::string {
    switch (s) {
      case Status::OldPassword:
        return "OldPassword";
      case Status::NewPassword:
        return "NewPassword";
      case Status::Verify:
        return "Verify";
      case Status::Complete:
        return "Complete";
      default:
        return "None";
    }
  };
  const eng::ObjPtr<Password_UI_Common_Change> self(this);
  // Runs while _info still describes the page being left, so validation results raised by the
  // handler's resets are judged by that page.
  if (auto exit = handlers.find(rt::Format("OnExit_{0}", name(_info.Current)));
      exit != handlers.end()) {
    (this->*(exit->second))();
    if (!self) return;
  }
  const int32_t s = static_cast<int32_t>(status);
  pwp::ShowPasswordObject(OldPasswordRoot, 1, s);
  pwp::ShowPasswordObject(NewPasswordRoot, 3, s);
  pwp::ShowPasswordObject(VerifyRoot, 4, s);
  pwp::ShowPasswordObject(CompleteRoot, 8, s);
  const auto row = PageMap.find(status);
  // A status without a row still becomes the current one, with empty text keys and the roots of
  // both buttons hidden.
  _info = row != PageMap.end() ? row->second : PageInfo{};
  if (row == PageMap.end()) _info.Current = status;
  if (TitleText.GetComponent()) TitleText.SetLocalizeKey(_info.TitleLocalizeKey);
  if (InfoText.GetComponent()) InfoText.SetLocalizeKey(_info.InfoTextLocalizeKey);
  if (eng::SceneObject* root = InfoTextRoot.Get()) root->SetActive(_info.UseInfoText);
  if (UIButton* button = ConfirmButton.Get())
    button->SetLocalizeKey(_info.ConfirmButtonLocalizeKey);
  if (eng::SceneObject* root = ConfirmButtonRoot.Get()) root->SetActive(_info.ActiveConfirmButton);
  if (eng::SceneObject* root = PrevButtonRoot.Get()) root->SetActive(_info.ActivePrevButton);
  // Comes last because the enter handler sets the button for the page now in _info and may end the
  // popup; no member is touched afterwards.
  if (auto enter = handlers.find(rt::Format("OnEnter_{0}", name(_info.Current)));
      enter != handlers.end()) {
    (this->*(enter->second))();
  }
}

void Password_UI_Common_Change::OnEnter_OldPassword() {
  // Looks at the old password alone; the next result from any of the three fields applies the full
  // test in OnOldResult.
  SetConfirmClickable(pwp::Valid(OldPasswordInput));
}

void Password_UI_Common_Change::OnEnter_NewPassword() {
  pwp::ResetField(NewPasswordInput, false);
  pwp::ResetField(ConfirmPasswordInput, false);
  // Set after the resets, whose validation results could have switched the button through
  // OnConfirmResult.
  SetConfirmClickable(false);
}

// Clears the old password too: the way through Verify has no exit handler for the first page, so
// text typed there is still in the field.
void Password_UI_Common_Change::OnExit_NewPassword() {
  pwp::ResetField(OldPasswordInput, false);
  pwp::ResetField(NewPasswordInput, false);
  pwp::ResetField(ConfirmPasswordInput, false);
}

void Password_UI_Common_Change::OnEnter_Verify() {
  if (Email_Common_Verify* form = VerifyEmail.Get()) {
    form->Init(Email_Common_Verify::CompleteType::None,
               ::Corvel::Account::Request_Auth_CodeType::Default,
               ::Corvel::Account::Verify_EmailType::VerifyOnly);
  }
  // Stays off until the form reports valid input through OnVerificationChanged.
  SetConfirmClickable(false);
}

// The send left the confirm button switched off; on the done page it is the way out.
void Password_UI_Common_Change::OnEnter_Complete() {
  SetConfirmClickable(true);
}

// Ignores its arguments and reads the three fields afresh, so it serves as the first page's common
// test whichever field reported.
void Password_UI_Common_Change::OnOldResult(const std::string&, bool,
                                            ::Corvel::UI::Component::InputValidationResult) {
  SetConfirmClickable(pwp::Valid(OldPasswordInput) && pwp::Valid(NewPasswordInput) &&
                      pwp::Valid(ConfirmPasswordInput));
  if (eng::SceneObject* root = OldPasswordRoot.Get())
    Util::Extension::ForceRebuildLayoutImmediate(root);
}

// An edit here can break or restore the match, so a filled confirmation is checked again: with
// "abc" in both, changing this one to "abcd" must turn the confirmation invalid. An empty
// confirmation is left alone, so it is not marked before anything is typed.
void Password_UI_Common_Change::OnNewResult(const std::string& text, bool valid,
                                            ::Corvel::UI::Component::InputValidationResult result) {
  const eng::ObjPtr<Password_UI_Common_Change> self(this);
  if (pwp::Field* confirm = ConfirmPasswordInput.Get(); confirm && !confirm->text().empty()) {
    confirm->ForceValidationCheck();
    if (!self) return;
  }
  OnConfirmResult(text, valid, result);
}

// On the new-password page the hidden old password does not count. On the verify and done pages
// the result is dropped, which leaves the button to the form or the enter handler.
void Password_UI_Common_Change::OnConfirmResult(
    const std::string& text, bool valid, ::Corvel::UI::Component::InputValidationResult result) {
  if (_info.Current == Status::NewPassword) {
    SetConfirmClickable(pwp::Valid(NewPasswordInput) && pwp::Valid(ConfirmPasswordInput));
  } else if (_info.Current == Status::OldPassword) {
    OnOldResult(text, valid, result);
  }
}

void Password_UI_Common_Change::OnVerificationChanged(bool valid, const std::string& email,
                                                      const std::string&) {
  // An address that stops being valid is dropped at once, so a record cannot carry one the form no
  // longer accepts.
  _email = valid ? email : std::string();
  SetConfirmClickable(valid);
}

void Password_UI_Common_Change::OnVerifySuccess(const std::string& id, const std::string&,
                                                const std::string&,
                                                Email_Common_Verify::CompleteType) {
  // Stored before the form completes, since its OnComplete opens the new-password page, whose
  // record needs the id. The address argument is unused; the record takes the one kept by
  // OnVerificationChanged.
  _emailVerifyId = id;
  if (Email_Common_Verify* form = VerifyEmail.Get()) form->SetCompleteImmediately();
}

// The target is fixed in code, as this popup's rows name a previous page but no next one.
void Password_UI_Common_Change::OnComplete() {
  UpdateStatus(Status::NewPassword);
}

void Password_UI_Common_Change::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  if (type == pwp::Link::OpenFindPassword) UpdateStatus(Status::Verify);
}

void Password_UI_Common_Change::OnClicked_PreviousButton() {
  // A page without a row also has Prev None, so going back from it closes the popup.
  if (_info.Prev == Status::None) {
    Remove();
    return;
  }
  UpdateStatus(_info.Prev);
}

// Clears and focuses the old password only; the new password and its confirmation stay as typed.
void Password_UI_Common_Change::OnPasswordError() {
  pwp::ResetField(OldPasswordInput, true);
}

// Both new texts go, with the focus on the first of them; the old password is kept.
void Password_UI_Common_Change::OnNewPasswordError() {
  pwp::ResetField(NewPasswordInput, true);
  pwp::ResetField(ConfirmPasswordInput, false);
}

// The new password is read from the confirmation field, not from NewPasswordInput. The first page
// fills in the old password and leaves the verify id empty; the new-password page does the
// reverse.
std::shared_ptr<const PasswordChangeRecord> Password_UI_Common_Change::MakeChangeRecord() {
  // The callbacks capture a handle instead of this, as the answer may come after the popup is
  // gone.
  const eng::ObjPtr<Password_UI_Common_Change> self(this);
  auto onPassword = [self] {
    if (self) self->OnPasswordError();
  };
  auto onNew = [self] {
    if (self) self->OnNewPasswordError();
  };
  const std::string confirmation =
      ConfirmPasswordInput ? ConfirmPasswordInput->text() : std::string();
  if (_info.Current == Status::OldPassword) {
    const std::string old = OldPasswordInput ? OldPasswordInput->text() : std::string();
    // Equal texts give null, which the click handler turns into the SAME_PASSWORD message. With
    // both fields missing, two empty strings count as equal too.
    if (old == confirmation) return nullptr;
    // No verification has supplied an address on this page, so it comes from the signed-in
    // account's e-mail login.
    const std::string email =
        Data::Manager_Client_Info::Instance().Info_User_Login_Account().GetLogin_PlatformKey(
            Shared::LOGIN_PLATFORM_TYPE::EMAIL);
    return std::make_shared<PasswordChangeRecord>(email, "", old, confirmation, onPassword, onNew);
  }
  if (_info.Current == Status::NewPassword) {
    return std::make_shared<PasswordChangeRecord>(_email, _emailVerifyId, "", confirmation,
                                                  onPassword, onNew);
  }
  return nullptr;
}

void Password_UI_Common_Change::OnClicked_ConfirmButton() {
  // The button is off during a change, but this method is public and so guards itself as well.
  if (_changing) return;
  const eng::ObjPtr<Password_UI_Common_Change> self(this);
  switch (_info.Current) {
    case Status::OldPassword: {
      auto record = MakeChangeRecord();
      if (!record) {
        eng::task::Forget(SamePassword(self));
        return;
      }
      // Set before the task starts: if the call finished without waiting, Send would clear the
      // flag first, and setting it afterwards would lock the popup.
      _changing = true;
      SetConfirmClickable(false);
      eng::task::Forget(Send(self, std::move(record)));
      return;
    }
    case Status::NewPassword:
      _changing = true;
      SetConfirmClickable(false);
      // No null test is needed, since MakeChangeRecord returns a record whenever this page is
      // current.
      eng::task::Forget(Send(self, MakeChangeRecord()));
      return;
    case Status::Verify:
      // Sends no password; success comes back through OnVerifySuccess.
      if (Email_Common_Verify* form = VerifyEmail.Get()) form->Verify();
      return;
    case Status::Complete:
      Remove();
      return;
    default:
      return;
  }
}

// Static, with the handle passed by value, so the coroutine does not depend on this while the box
// is open.
eng::task::Task<void> Password_UI_Common_Change::SamePassword(
    eng::ObjPtr<Password_UI_Common_Change> self) {
  co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(Shared::ErrorCode::SAME_PASSWORD,
                                                           eUILayer::SYSTEM, {}, {}, true);
  if (self) self->OnNewPasswordError();
}

eng::task::Task<void> Password_UI_Common_Change::Send(
    eng::ObjPtr<Password_UI_Common_Change> self,
    std::shared_ptr<const PasswordChangeRecord> record) {
  // The coroutine holds its own reference to the record, which keeps the texts and callbacks alive
  // until the answer.
  const bool changed = co_await ::Corvel::Account::Process_Login::Instance().ChangePassword(record);
  if (!self) co_return;
  // Cleared before UpdateStatus, or OnEnter_Complete could not switch the button on.
  self->_changing = false;
  if (changed) {
    self->UpdateStatus(Status::Complete);
    co_return;
  }
  // Stays off until a field reports again, so the same texts cannot be resent without an edit.
  self->SetConfirmClickable(false);
}

// ----- Find popup

Password_UI_Common_Find::Password_UI_Common_Find() = default;

// Takes the raw validator pointers back from the fields before the members that own the validators
// are destroyed.
Password_UI_Common_Find::~Password_UI_Common_Find() {
  for (auto* field : {PasswordInput.Get(), ConfirmPasswordInput.Get()}) {
    if (field) field->SetValidationCheck(nullptr);
  }
}

void Password_UI_Common_Find::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT::RemapReferences(remap);
  TitleText.Remap(remap);
  remap.Remap(ConfirmButton);
  remap.Remap(VerifyEmail);
  remap.Remap(PasswordInput);
  remap.Remap(ConfirmPasswordInput);
  for (auto* ref : {&Verify_EmailObject, &EmailPasswordObject, &TextLinkObject}) remap.Remap(*ref);
}

void Password_UI_Common_Find::SetConfirmClickable(bool clickable) {
  if (UIButton* button = ConfirmButton.Get()) button->SetInteractable(clickable && !_changing);
}

void Password_UI_Common_Find::OnEnter() {
  UICorvelPopupT::OnEnter();
  const eng::ObjPtr<Password_UI_Common_Find> self(this);
  // Starts from the cancelled answer, so a popup removed before a successful change gives its
  // opener the empty string.
  SetResult("");
  _changing = false;
  _passwordCheck =
      std::make_shared<::Corvel::UI::Component::InputField::Check_Passsword_Validation>();
  _confirmCheck =
      std::make_shared<::Corvel::UI::Component::InputField::Check_Confirm_Password_Validation>(
          PasswordInput.Get());
  if (pwp::Field* f = PasswordInput.Get()) {
    f->Reset("", false);
    f->SetValidationCheck(_passwordCheck.get());
  }
  if (pwp::Field* f = ConfirmPasswordInput.Get()) {
    f->Reset("", false);
    f->SetValidationCheck(_confirmCheck.get());
  }
  pwp::Listen(PasswordInput, this, &Password_UI_Common_Find::OnPasswordResult);
  pwp::Listen(ConfirmPasswordInput, this, &Password_UI_Common_Find::OnConfirmResult);
  SetConfirmClickable(false);
  if (UIButton* button = ConfirmButton.Get()) {
    button->OnClick().RemoveListener(
        rt::Bind(this, &Password_UI_Common_Find::OnClicked_ConfirmButton));
    button->OnClick().AddListener(
        rt::Bind(this, &Password_UI_Common_Find::OnClicked_ConfirmButton));
  }
  if (Email_Common_Verify* form = VerifyEmail.Get()) {
    form->Init(Email_Common_Verify::CompleteType::None,
               ::Corvel::Account::Request_Auth_CodeType::Auth,
               ::Corvel::Account::Verify_EmailType::Password);
    // On a second opening the earlier listeners are still attached while Init runs, and one of
    // them may end the popup.
    if (!self) return;
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Password_UI_Common_Find::OnVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Password_UI_Common_Find::OnVerificationChanged));
    form->OnVerifySuccess.RemoveListener(rt::Bind(this, &Password_UI_Common_Find::OnVerifySuccess));
    form->OnVerifySuccess.AddListener(rt::Bind(this, &Password_UI_Common_Find::OnVerifySuccess));
    form->OnComplete.RemoveListener(rt::Bind(this, &Password_UI_Common_Find::OnComplete));
    form->OnComplete.AddListener(rt::Bind(this, &Password_UI_Common_Find::OnComplete));
  }
  PageMap.clear();
  for (const PageInfo& row : PageInfos) PageMap[row.Current] = row;
  UpdateStatus(InitialStatus);
  RemoveTextLinkCallback(rt::Bind(this, &Password_UI_Common_Find::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Password_UI_Common_Find::OnTextLink));
  _emailVerifyId.clear();
  _email.clear();
}

void Password_UI_Common_Find::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Password_UI_Common_Find::OnTextLink));
  UICorvelPopupT::OnExit();
}

// Unlike the change popup, pages here have no enter or exit handlers. With tags 1, 2 and 1, page 1
// shows the verify form and the text link, and page 2 the password fields alone, since 1 & 2 = 0.
// Status None hides all three.
void Password_UI_Common_Find::UpdateStatus(Status status) {
  const int32_t s = static_cast<int32_t>(status);
  pwp::ShowPasswordObject(Verify_EmailObject, 1, s);
  pwp::ShowPasswordObject(EmailPasswordObject, 2, s);
  pwp::ShowPasswordObject(TextLinkObject, 1, s);
  const auto row = PageMap.find(status);
  _info = row != PageMap.end() ? row->second : PageInfo{};
  if (row == PageMap.end()) _info.Current = status;
  if (TitleText.GetComponent()) TitleText.SetLocalizeKey(_info.TitleLocalizeKey);
  // Each page starts with nothing confirmed; the form or the fields switch the button on later.
  SetConfirmClickable(false);
  if (UIButton* button = ConfirmButton.Get())
    button->SetLocalizeKey(_info.ConfirmButtonLocalizeKey);
}

// Shared by both field listeners and by a failed send, so the three cannot disagree on when
// sending is possible.
void Password_UI_Common_Find::UpdatePasswordConfirm() {
  SetConfirmClickable(pwp::Valid(PasswordInput) && pwp::Valid(ConfirmPasswordInput));
}

// The recheck can raise OnConfirmResult, whose effects may end the popup. The button is set again
// below because an empty confirmation is not rechecked and so would report nothing.
void Password_UI_Common_Find::OnPasswordResult(const std::string&, bool,
                                               ::Corvel::UI::Component::InputValidationResult) {
  const eng::ObjPtr<Password_UI_Common_Find> self(this);
  if (pwp::Field* confirm = ConfirmPasswordInput.Get(); confirm && !confirm->text().empty()) {
    confirm->ForceValidationCheck();
    if (!self) return;
  }
  UpdatePasswordConfirm();
}

void Password_UI_Common_Find::OnConfirmResult(const std::string&, bool,
                                              ::Corvel::UI::Component::InputValidationResult) {
  UpdatePasswordConfirm();
}

void Password_UI_Common_Find::OnVerificationChanged(bool valid, const std::string& email,
                                                    const std::string&) {
  // This address serves twice: it goes into the record and, after success, becomes the popup's
  // result.
  _email = valid ? email : std::string();
  SetConfirmClickable(valid);
}

void Password_UI_Common_Find::OnVerifySuccess(const std::string& id, const std::string&,
                                              const std::string&,
                                              Email_Common_Verify::CompleteType) {
  // The id has to be in place before completion leads on to the password page.
  _emailVerifyId = id;
  if (Email_Common_Verify* form = VerifyEmail.Get()) form->SetCompleteImmediately();
}

// The rows decide the next page here; without a row the status becomes None and no page is shown.
void Password_UI_Common_Find::OnComplete() {
  const auto row = PageMap.find(_info.Current);
  UpdateStatus(row != PageMap.end() ? row->second.Next : Status::None);
}

void Password_UI_Common_Find::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  if (type == pwp::Link::OpenSupport) ::Corvel::Account::LoginPorts::OpenHelpCS();
}

void Password_UI_Common_Find::OnNewPasswordError() {
  pwp::ResetField(PasswordInput, true);
  pwp::ResetField(ConfirmPasswordInput, false);
}

// There is no old password to get wrong, so that callback is left empty; whoever uses the record
// must test it, as calling an empty std::function throws.
std::shared_ptr<const PasswordChangeRecord> Password_UI_Common_Find::MakeChangeRecord() {
  const eng::ObjPtr<Password_UI_Common_Find> self(this);
  const std::string confirmation =
      ConfirmPasswordInput ? ConfirmPasswordInput->text() : std::string();
  return std::make_shared<PasswordChangeRecord>(_email, _emailVerifyId, "", confirmation, nullptr,
                                                [self] {
                                                  if (self) self->OnNewPasswordError();
                                                });
}

void Password_UI_Common_Find::OnClicked_ConfirmButton() {
  if (_changing) return;
  const auto row = PageMap.find(_info.Current);
  const Status next = row != PageMap.end() ? row->second.Next : Status::None;
  // Tested before next, because this page may be left only through the form: OnComplete makes the
  // move that the row names.
  if (_info.Current == Status::Verify_Email) {
    if (Email_Common_Verify* form = VerifyEmail.Get()) form->Verify();
    return;
  }
  // A page whose row names no Next is the last one and sends, so the password page's row must
  // leave Next at None.
  if (next != Status::None) {
    UpdateStatus(next);
    return;
  }
  _changing = true;
  SetConfirmClickable(false);
  eng::task::Forget(Send(eng::ObjPtr<Password_UI_Common_Find>(this), MakeChangeRecord()));
}

eng::task::Task<void> Password_UI_Common_Find::Send(
    eng::ObjPtr<Password_UI_Common_Find> self, std::shared_ptr<const PasswordChangeRecord> record) {
  const bool changed = co_await ::Corvel::Account::Process_Login::Instance().ChangePassword(record);
  if (!self) co_return;
  self->_changing = false;
  if (!changed) {
    // Unlike the change popup, the fields are judged again, so texts that are still valid can be
    // sent once more without an edit.
    self->UpdatePasswordConfirm();
    co_return;
  }
  // Set before the box is requested, so the address is already the result if no box can be made.
  self->SetResult(self->_email);
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false, UIKit::TipType::None);
  if (!box) co_return;
  box->SetTitleLocalizeKey("reset_password_complete_popup_title")
      .SetMessageLocalizeKey("reset_password_complete_popup_text")
      .SetOkButtonLocalizeKey("reset_password_complete_popup_button")
      .SetOnOk([self] {
        if (self) self->Remove();
      });
  // Nothing here awaits the box; its OK callback removes the popup, if that still exists.
  box->Forget();
}

// Before the password page the popup closes at once. On it the player is asked first, since
// leaving drops the verified address and id, and a new opening starts the verification again.
void Password_UI_Common_Find::OnClicked_Close() {
  if (_info.Current != Status::EmailPassword) {
    SetResult("");
    Remove();
    return;
  }
  const eng::ObjPtr<Password_UI_Common_Find> self(this);
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
  if (!box) return;
  // Only OK empties the result and closes; until then the page and the typed texts stay as they
  // are.
  box->SetTitleLocalizeKey("giveup_reset_password_title")
      .SetMessageLocalizeKey("giveup_reset_password_text")
      .SetOkButtonLocalizeKey("giveup_reset_password_button")
      .SetOnOk([self] {
        if (!self) return;
        self->SetResult("");
        self->Remove();
      });
  box->Forget();
}

}  // namespace Corvel::UI
