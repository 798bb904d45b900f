/*
 * Signs a member in by e-mail, phone or provider and keeps the popup in step with calls that
 * finish long after the click. OnEnter wires the buttons, fields and phone form, picks the first
 * tab and applies the welcome-back record; UpdateStatus does the tab switching. Field and form
 * events decide whether the confirm button can be pressed, and the confirm and provider buttons
 * meet in SignIn, which _signingIn limits to one request. The waiting is done in the coroutines at
 * the top, which hold the popup by ObjPtr and check it after the wait, since it may be gone by
 * then.
 */
#include "account/ui/popup_ui_common_sign_in.h"

#include <utility>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/platform_buttons.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace sign_in {

using P = Shared::LOGIN_PLATFORM_TYPE;
using Status = Popup_UI_Common_Sign_In::Status;
using Field = ::Corvel::UI::Component::E_Advanced_Input_Field_P_2;

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Focus is a separate request, so a caller that empties two fields can choose which one receives
// it.
void Clear(Field* field, bool focus) {
  if (!field) return;
  field->Reset("", false);
  if (focus) field->ManualSelect();
}

eng::task::Task<void> RunSignIn(
    eng::ObjPtr<Popup_UI_Common_Sign_In> popup,
    std::shared_ptr<const Popup_UI_Common_Sign_In::In_Account_Sign> param,
    std::function<void(bool)> done) {
  const bool signedIn =
      co_await ::Corvel::Account::Process_Login::Instance().SignIn(std::move(param));
  // The callback uses the popup without a check of its own, so this test is what keeps a late
  // answer off a destroyed popup.
  if (popup) done(signedIn);
}

eng::task::Task<void> RunFindPassword(eng::ObjPtr<Popup_UI_Common_Sign_In> popup) {
  std::string address = co_await ::Corvel::Account::Process_Login::Instance().OpenFindPassword();
  if (!popup) co_return;
  // An empty address leaves the e-mail field as it was; the password is emptied and focused either
  // way.
  if (!address.empty() && popup->EmailInput) popup->EmailInput->SetTextWithChangedEvent(address);
  // Setting the text raises the changed event, whose listeners may end the popup, hence the second
  // check.
  if (!popup) co_return;
  Clear(popup->PasswordInput.Get(), true);
  if (popup->ConfirmButton) popup->ConfirmButton->SetInteractable(false);
}

eng::task::Task<void> RunSignUp(eng::ObjPtr<Popup_UI_Common_Sign_In> popup) {
  const bool signedUp = co_await ::Corvel::Account::Process_Login::Instance().OpenSignUp();
  if (!popup) co_return;
  // Undoes the hiding done in OpenSignUp, whether or not an account was made.
  if (popup->VerifyPhone) popup->VerifyPhone->ShowAutoFillInput();
  if (signedUp) popup->Remove();
}

}  // namespace sign_in

Popup_UI_Common_Sign_In::Popup_UI_Common_Sign_In() = default;

// The validators are the popup's own; a copy makes its own at its first entry.
Popup_UI_Common_Sign_In::Popup_UI_Common_Sign_In(const Popup_UI_Common_Sign_In& other)
    : UIKit::UICorvelPopup(other),
      TabRoot(other.TabRoot),
      EmailTabButton(other.EmailTabButton),
      PhoneTabButton(other.PhoneTabButton),
      ConfirmButton(other.ConfirmButton),
      CloseButtonRoot(other.CloseButtonRoot),
      SupportedPlatforms(other.SupportedPlatforms),
      InitialStatus(other.InitialStatus),
      SignUpObject(other.SignUpObject),
      EmailInput(other.EmailInput),
      PasswordInput(other.PasswordInput),
      VerifyPhone(other.VerifyPhone),
      EmailTabObject(other.EmailTabObject),
      EmailRootObject(other.EmailRootObject),
      PhoneTabObject(other.PhoneTabObject),
      PhoneRootObject(other.PhoneRootObject) {}

// The fields hold raw pointers to validators this popup owns through unique_ptr. They are separate
// objects and may outlive it, so the pointers are taken back before the validators are freed.
Popup_UI_Common_Sign_In::~Popup_UI_Common_Sign_In() {
  for (auto* field : {EmailInput.Get(), PasswordInput.Get()}) {
    if (field) field->SetValidationCheck(nullptr);
  }
}

// A copied popup still points at the objects of its source until this runs. A new template
// reference therefore has to be added both to the copy constructor and here.
void Popup_UI_Common_Sign_In::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (auto* ref : {&TabRoot, &CloseButtonRoot, &SignUpObject, &EmailTabObject, &EmailRootObject,
                    &PhoneTabObject, &PhoneRootObject}) {
    remap.Remap(*ref);
  }
  for (auto* ref : {&EmailTabButton, &PhoneTabButton, &ConfirmButton}) remap.Remap(*ref);
  remap.Remap(SupportedPlatforms);
  remap.Remap(EmailInput);
  remap.Remap(PasswordInput);
  remap.Remap(VerifyPhone);
}

bool Popup_UI_Common_Sign_In::IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const {
  return ::Corvel::Account::Process_Login::Instance().IsSupportedLogin_PlatformType(type);
}

// A validation event can arrive while a sign-in is running; the second condition keeps it from
// enabling the button again.
void Popup_UI_Common_Sign_In::SetConfirmClickable(bool clickable) {
  if (ConfirmButton) ConfirmButton->SetInteractable(clickable && !_signingIn);
}

void Popup_UI_Common_Sign_In::OnEnter() {
  using sign_in::P;
  UICorvelPopup::OnEnter();
  const eng::ObjPtr<Popup_UI_Common_Sign_In> self(this);
  _signingIn = false;
  if (auto* platforms = SupportedPlatforms.Get()) platforms->SetPlatformStatus();
  // Removing before adding keeps one listener per button when the same popup is entered again,
  // because OnExit leaves these bound.
  auto bind = [this](eng::Button* button, void (Popup_UI_Common_Sign_In::*handler)()) {
    if (!button) return;
    button->OnClick().RemoveListener(rt::Bind(this, handler));
    button->OnClick().AddListener(rt::Bind(this, handler));
  };
  bind(EmailTabButton.Get(), &Popup_UI_Common_Sign_In::OnClicked_EmailTab);
  bind(PhoneTabButton.Get(), &Popup_UI_Common_Sign_In::OnClicked_PhoneTab);
  bind(ConfirmButton.Get(), &Popup_UI_Common_Sign_In::OnClicked_ConfirmButton);
  SetConfirmClickable(false);
  if (auto* field = EmailInput.Get()) {
    field->Reset("", false);
    if (!_emailCheck)
      _emailCheck = std::make_unique<::Corvel::UI::Component::InputField::Check_Email_Validation>();
    field->SetValidationCheck(_emailCheck.get());
    // Both fields report to OnEmailResult, since the confirm button depends on the two together
    // and not on the field that changed.
    field->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_In::OnEmailResult));
    field->OnValidationCheck().AddListener(rt::Bind(this, &Popup_UI_Common_Sign_In::OnEmailResult));
  }
  if (auto* field = PasswordInput.Get()) {
    field->Reset("", false);
    if (!_passwordCheck)
      _passwordCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Passsword_Validation>();
    field->SetValidationCheck(_passwordCheck.get());
    field->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_In::OnEmailResult));
    field->OnValidationCheck().AddListener(rt::Bind(this, &Popup_UI_Common_Sign_In::OnEmailResult));
  }
  if (auto* form = VerifyPhone.Get()) {
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_In::OnPhoneVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Popup_UI_Common_Sign_In::OnPhoneVerificationChanged));
  }
  sign_in::Show(SignUpObject, GetParam<bool>("UseSignUp"));
  sign_in::Show(CloseButtonRoot, GetParam<bool>("UseClose"));
  const bool email = IsSupported(P::EMAIL);
  const bool phone = IsSupported(P::PHONE);
  sign_in::Show(TabRoot, email && phone);

  Status start = InitialStatus;
  // InitialStatus counts when both methods are on; with one method its tab is forced, and with
  // none the error is logged and the e-mail tab is shown so that the popup is not blank.
  if (!(email && phone)) {
    if (email) {
      start = Status::EmailTab;
    } else if (phone) {
      start = Status::PhoneTab;
    } else {
      eng::Log::Error("[UI Error] Must choose between EMAIL and PHONE in Settings_Login.asset");
      start = Status::EmailTab;
    }
  }
  // Starting from None makes UpdateStatus see a change even when the popup reopens on the tab it
  // was left on, so Release runs for either tab.
  _status = Status::None;
  UpdateStatus(start);
  // UpdateStatus can end the popup through Release, so no member may be touched before this check.
  // The same holds after the later calls that are followed by it.
  if (!self) return;

  const auto welcome = GetParam<rt::Ref<Shared::Back_Welcome>>("Back_WelcomeData");
  if (!welcome) {
    _canSignUp = true;
  } else {
    if (welcome->lastLoginType == P::PHONE) {
      UpdateStatus(Status::PhoneTab);
      if (!self) return;
      if (VerifyPhone) VerifyPhone->SelectPhoneNumberInput();
    } else if (welcome->lastLoginType == P::EMAIL) {
      UpdateStatus(Status::EmailTab);
      if (!self) return;
      if (EmailInput) EmailInput->SetTextWithChangedEvent(welcome->lastLoginKey.Value());
      if (!self) return;
      if (PasswordInput) PasswordInput->ManualSelect();
    }
    // The count is read as room left on the device: 1 or more lets the sign-up link open, 0 makes
    // OpenSignUp answer with its box. Without a record, sign-up is allowed.
    _canSignUp = welcome->deviceConnectAccountCount > 0;
  }
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_In::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_In::OnTextLink));
  // A number and code from an earlier entry must not be sent; the next valid event of the phone
  // form fills both again.
  _phoneNumber.clear();
  _phoneAuthCode.clear();
}

void Popup_UI_Common_Sign_In::OnExit() {
  UICorvelPopup::OnExit();
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_In::OnTextLink));
}

// An object is shown when its tag contains every bit of the status. For PhoneTab (2) the phone
// objects give 2 & 2 = 2 and appear, while the e-mail objects give 1 & 2 = 0 and hide. None needs
// the extra s != 0 test, because any tag & 0 equals 0 and would show everything. Release runs on a
// real change only, but the phone form is initialized on each call for its tab.
void Popup_UI_Common_Sign_In::UpdateStatus(Status status) {
  const int32_t s = static_cast<int32_t>(status);
  const std::pair<const eng::ObjPtr<eng::SceneObject>*, Status> tagged[] = {
      {&EmailTabObject, Status::EmailTab},
      {&EmailRootObject, Status::EmailTab},
      {&PhoneTabObject, Status::PhoneTab},
      {&PhoneRootObject, Status::PhoneTab}};
  for (const auto& [object, mask] : tagged)
    sign_in::Show(*object, s != 0 && (static_cast<int32_t>(mask) & s) == s);
  const eng::ObjPtr<Popup_UI_Common_Sign_In> self(this);
  if (status != _status) {
    Release();
    if (!self) return;
  }
  _status = status;
  if (status == Status::PhoneTab && VerifyPhone)
    VerifyPhone->Init(::Corvel::Account::Request_Auth_CodeType::Auth, this);
}

void Popup_UI_Common_Sign_In::UpdateEmailConfirm() {
  // If one of the three is absent, the button keeps its present state.
  if (!ConfirmButton || !EmailInput || !PasswordInput) return;
  SetConfirmClickable(EmailInput->IsValid() && PasswordInput->IsValid());
}

void Popup_UI_Common_Sign_In::OnEmailResult(const std::string&, bool,
                                            ::Corvel::UI::Component::InputValidationResult) {
  UpdateEmailConfirm();
}

// An invalid report wipes both values, so an empty code later tells SignIn that there is no valid
// pair to retry with.
void Popup_UI_Common_Sign_In::OnPhoneVerificationChanged(bool valid, const std::string& fullNumber,
                                                         const std::string& code) {
  _phoneNumber = valid ? fullNumber : std::string();
  _phoneAuthCode = valid ? code : std::string();
  SetConfirmClickable(valid);
}

void Popup_UI_Common_Sign_In::OnClicked_EmailTab() {
  // The e-mail fields keep their text while hidden, so the button is worked out from them again
  // and a filled form can be sent straight away.
  UpdateEmailConfirm();
  UpdateStatus(Status::EmailTab);
}

void Popup_UI_Common_Sign_In::OnClicked_PhoneTab() {
  UpdateStatus(Status::PhoneTab);
  SetConfirmClickable(false);
}

void Popup_UI_Common_Sign_In::OnClicked_ConfirmButton() {
  using sign_in::P;
  // The phone pair was stored by the form's last valid event, whereas e-mail and password are read
  // from the fields at the click. With status None nothing is sent.
  if (_status == Status::PhoneTab) {
    SignIn(P::PHONE, _phoneNumber, _phoneAuthCode);
  } else if (_status == Status::EmailTab) {
    SignIn(P::EMAIL, EmailInput ? EmailInput->text() : std::string(),
           PasswordInput ? PasswordInput->text() : std::string());
  }
}

void Popup_UI_Common_Sign_In::SignIn(Shared::LOGIN_PLATFORM_TYPE type, std::string param1,
                                     std::string param2) {
  // Provider buttons are not disabled during a request, so this test, not the button state, is
  // what enforces one sign-in at a time.
  if (_signingIn) return;
  const eng::ObjPtr<Popup_UI_Common_Sign_In> self(this);
  auto onError = [self](Shared::LOGIN_PLATFORM_TYPE failed, Shared::ErrorCode code) {
    if (self) self->OnSignInError(failed, code);
  };
  auto param =
      std::make_shared<const In_Account_Sign>(type, std::move(param1), std::move(param2),
                                              GetParam<bool>("ReloadLobby"), std::move(onError));
  // Raised before the task starts, because the task may finish at once and its callback lowers the
  // flag.
  _signingIn = true;
  if (ConfirmButton) ConfirmButton->SetInteractable(false);
  eng::task::Forget(sign_in::RunSignIn(self, std::move(param), [self](bool signedIn) {
    // Must come first: SetConfirmClickable keeps the button off while the flag is up, so a failed
    // attempt could not be repeated.
    self->_signingIn = false;
    if (signedIn) {
      self->Remove();
    } else if (self->_status == Status::EmailTab) {
      self->UpdateEmailConfirm();
    } else {
      self->SetConfirmClickable(!self->_phoneAuthCode.empty());
    }
  }));
}

void Popup_UI_Common_Sign_In::OnClicked_Platform(const std::string& platformName) {
  Shared::LOGIN_PLATFORM_TYPE type{};
  // A name that is no LOGIN_PLATFORM_TYPE is ignored without a message; a known but unsupported
  // type gets the box.
  if (!rt::TryParse(platformName, type)) return;
  if (IsSupported(type)) {
    SignIn(type, "", "");
    return;
  }
  eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK("Not Supported Login Type", "",
                                                                    eUILayer::SYSTEM));
}

void Popup_UI_Common_Sign_In::OnSignInError(Shared::LOGIN_PLATFORM_TYPE type,
                                            Shared::ErrorCode code) {
  // Phone and provider failures leave the fields alone; the rest of this method concerns the
  // e-mail form.
  if (type != sign_in::P::EMAIL) return;
  switch (code) {
    case Shared::ErrorCode::NOT_FOUND_ACCOUNT:
    case Shared::ErrorCode::EXIST_PLATFORM_USER:
      // The address itself is at fault here, so both fields are emptied and the e-mail is focused.
      // The default case keeps the address and asks for the password again.
      sign_in::Clear(PasswordInput.Get(), false);
      sign_in::Clear(EmailInput.Get(), true);
      break;
    case Shared::ErrorCode::INVALID_PASSWORD_WARNING:
      FindPassword();
      // Returns at once because FindPassword may end the popup, and RunFindPassword sets the
      // button itself.
      return;
    default:
      sign_in::Clear(PasswordInput.Get(), true);
      break;
  }
  if (ConfirmButton) ConfirmButton->SetInteractable(false);
}

void Popup_UI_Common_Sign_In::FindPassword() {
  const eng::ObjPtr<Popup_UI_Common_Sign_In> self(this);
  Release();
  if (!self) return;
  eng::task::Forget(sign_in::RunFindPassword(self));
}

void Popup_UI_Common_Sign_In::OpenSignUp() {
  const eng::ObjPtr<Popup_UI_Common_Sign_In> self(this);
  if (!_canSignUp) {
    eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK(
        "error_popup_create_account_max_text", "", eUILayer::SYSTEM));
    return;
  }
  Release();
  if (!self) return;
  // Hidden while the sign-up popup is open; RunSignUp shows it again when that closes.
  if (VerifyPhone) VerifyPhone->HideAutoFillInput();
  eng::task::Forget(sign_in::RunSignUp(self));
}

void Popup_UI_Common_Sign_In::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  using ::Corvel::UI::Component::eTextLinkType;
  switch (type) {
    case eTextLinkType::OpenSupport:
      ::Corvel::Account::LoginPorts::OpenHelpCS();
      break;
    case eTextLinkType::OpenSignUp:
      OpenSignUp();
      break;
    case eTextLinkType::OpenFindPassword:
      FindPassword();
      break;
    default:
      break;
  }
}

}  // namespace Corvel::UI
