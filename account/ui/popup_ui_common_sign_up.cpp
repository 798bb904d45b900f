/*
 * Creates a member account, or adds a first login method to an existing one, through a sequence of
 * pages. The user takes one of three roads, e-mail, phone or provider, and _startStatus remembers
 * which, so that MakeSubmitRecord knows what to send and the birthday page knows where Prev leads.
 * PageInfos supplies the order and texts of the pages; UpdateStatus shows a page and then runs its
 * entry handler. OnClicked_NextButton either moves on, waits for a code check or submits.
 * _submitting blocks a second call meanwhile, and the coroutines check the popup again after each
 * wait.
 */
#include "account/ui/popup_ui_common_sign_up.h"

#include <utility>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/ui/input_validation_rules.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/picker_ui_date.h"
#include "account/ui/platform_buttons.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace Corvel::UI {

namespace popup_ui_common_sign_up {

using Status = Popup_UI_Common_Sign_Up::Status;
using P = Shared::LOGIN_PLATFORM_TYPE;

int32_t Bits(Status s) {
  return static_cast<int32_t>(s);
}
// One shared bit is enough here, while the visibility test in UpdateStatus asks for all bits of
// the page.
bool Has(Status s, Status bit) {
  return (Bits(s) & Bits(bit)) != 0;
}

void ShowSignUpObject(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace popup_ui_common_sign_up

namespace pus = popup_ui_common_sign_up;

Popup_UI_Common_Sign_Up::Popup_UI_Common_Sign_Up() = default;

// Takes over the template's references and settings. PageMap and the birthday check are left out
// on purpose of the list: OnEnter builds them for each instance, and the check is tied to that
// instance's own date formatter.
Popup_UI_Common_Sign_Up::Popup_UI_Common_Sign_Up(const Popup_UI_Common_Sign_Up& other)
    : UIKit::UICorvelPopup(other),
      TitleText(other.TitleText),
      InfoText(other.InfoText),
      PrevButton(other.PrevButton),
      NextButton(other.NextButton),
      EmailTabButton(other.EmailTabButton),
      PhoneTabButton(other.PhoneTabButton),
      SupportedPlatforms(other.SupportedPlatforms),
      InitialStatus(other.InitialStatus),
      PageInfos(other.PageInfos),
      VerifyEmail(other.VerifyEmail),
      PasswordInput(other.PasswordInput),
      ConfirmPasswordInput(other.ConfirmPasswordInput),
      VerifyPhone(other.VerifyPhone),
      BirthdayButton(other.BirthdayButton),
      BirthdayInput(other.BirthdayInput),
      TabRoot(other.TabRoot),
      Login_PlatformObject(other.Login_PlatformObject),
      EmailTabObject(other.EmailTabObject),
      VerifyEmailObject(other.VerifyEmailObject),
      EmailPasswordObject(other.EmailPasswordObject),
      PhoneTabObject(other.PhoneTabObject),
      PhoneInputObject(other.PhoneInputObject),
      BirthdayObject(other.BirthdayObject) {}

// The birthday field holds a raw pointer to a check owned by this popup, and the password fields
// were attached through a member of it. All three are detached before those members go, as the
// fields may live longer.
Popup_UI_Common_Sign_Up::~Popup_UI_Common_Sign_Up() {
  for (auto* field : {PasswordInput.Get(), ConfirmPasswordInput.Get(), BirthdayInput.Get()}) {
    if (field) field->SetValidationCheck(nullptr);
  }
}

// After a copy the references still lead to the source's objects. Each one in the copy constructor
// needs its counterpart here; NextButton stands alone because it is a UIButton and cannot share a
// list with the eng::Button references.
void Popup_UI_Common_Sign_Up::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  TitleText.Remap(remap);
  InfoText.Remap(remap);
  for (auto* ref : {&PrevButton, &EmailTabButton, &PhoneTabButton, &BirthdayButton})
    remap.Remap(*ref);
  remap.Remap(NextButton);
  remap.Remap(SupportedPlatforms);
  remap.Remap(VerifyEmail);
  remap.Remap(PasswordInput);
  remap.Remap(ConfirmPasswordInput);
  remap.Remap(VerifyPhone);
  remap.Remap(BirthdayInput);
  for (auto* ref : {&TabRoot, &Login_PlatformObject, &EmailTabObject, &VerifyEmailObject,
                    &EmailPasswordObject, &PhoneTabObject, &PhoneInputObject, &BirthdayObject}) {
    remap.Remap(*ref);
  }
}

// The names are more than labels: UpdateStatus builds the handler key from them, so VerifyEmail
// becomes "OnEnter_VerifyEmail". A new page with an entry handler needs a case here as well, or it
// falls to "None" and its handler is not found.
std::string Popup_UI_Common_Sign_Up::StatusName(Status status) {
  switch (status) {
    case Status::VerifyEmail:
      return "VerifyEmail";
    case Status::EmailPassword:
      return "EmailPassword";
    case Status::PhoneInput:
      return "PhoneInput";
    case Status::Birthday:
      return "Birthday";
    case Status::Tab:
      return "Tab";
    default:
      return "None";
  }
}

bool Popup_UI_Common_Sign_Up::IsSupported(Shared::LOGIN_PLATFORM_TYPE type) const {
  return ::Corvel::Account::Process_Login::Instance().IsSupportedLogin_PlatformType(type);
}

// With both methods available the template's InitialStatus decides; otherwise the one that is left
// does. An e-mail-only popup counts phone as unavailable, so _emailSignUpOnly has to be read
// before this is called. With neither, the error is logged and the e-mail page is used.
Popup_UI_Common_Sign_Up::Status Popup_UI_Common_Sign_Up::InitialStatusToUse() const {
  const bool e = IsSupported(pus::P::EMAIL);
  const bool p = IsSupported(pus::P::PHONE) && !_emailSignUpOnly;
  if (e && p) return InitialStatus;
  if (e) return Status::VerifyEmail;
  if (p) return Status::PhoneInput;
  eng::Log::Error("[UI Error] Must choose between EMAIL and PHONE in Settings_Login.asset");
  return Status::VerifyEmail;
}

// Validation and form events may come in during a call, so _submitting overrides whatever they ask
// for.
void Popup_UI_Common_Sign_Up::SetNextClickable(bool clickable) {
  if (UIButton* next = NextButton.Get()) next->SetInteractable(clickable && !_submitting);
}

void Popup_UI_Common_Sign_Up::OnEnter() {
  UICorvelPopup::OnEnter();
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  // Read first, because InitialStatusToUse and the e-mail page depend on it.
  _emailSignUpOnly = GetParam<bool>("EmailOnly");
  _popupType = static_cast<PopupType>(GetParam<int32_t>("PopupType"));
  _submitting = false;
  if (TitleText.GetComponent()) {
    TitleText.SetLocalizeKey(_popupType == PopupType::Platform_Add ? "regist_popup_title"
                                                                   : "signup_popup_title");
  }
  if (auto* platforms = SupportedPlatforms.Get()) platforms->SetPlatformStatus();
  // OnExit leaves these listeners in place, so each is removed before it is added; otherwise a
  // second entry would make one click count twice.
  auto bind = [this](eng::Button* button, void (Popup_UI_Common_Sign_Up::*handler)()) {
    if (!button) return;
    button->OnClick().RemoveListener(rt::Bind(this, handler));
    button->OnClick().AddListener(rt::Bind(this, handler));
  };
  bind(EmailTabButton.Get(), &Popup_UI_Common_Sign_Up::OnClicked_EmailTab);
  bind(PhoneTabButton.Get(), &Popup_UI_Common_Sign_Up::OnClicked_PhoneTab);
  bind(PrevButton.Get(), &Popup_UI_Common_Sign_Up::OnClicked_PrevButton);
  bind(NextButton.Get(), &Popup_UI_Common_Sign_Up::OnClicked_NextButton);
  bind(BirthdayButton.Get(), &Popup_UI_Common_Sign_Up::OnClicked_Birthday);
  SetNextClickable(false);
  if (eng::Button* prev = PrevButton.Get()) prev->GetSceneObject()->SetActive(false);
  // The form's three events work in turn: a change stores the address and code and enables Next, a
  // success tells the form to complete at once, and completion moves to the next page.
  if (auto* form = VerifyEmail.Get()) {
    form->OnVerifySuccess.RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailVerifySuccess));
    form->OnVerifySuccess.AddListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailVerifySuccess));
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailVerificationChanged));
    form->OnComplete.RemoveListener(rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailComplete));
    form->OnComplete.AddListener(rt::Bind(this, &Popup_UI_Common_Sign_Up::OnEmailComplete));
  }
  _passwordFields.Attach(PasswordInput.Get(), ConfirmPasswordInput.Get(),
                         rt::Bind(this, &Popup_UI_Common_Sign_Up::OnPasswordResult),
                         rt::Bind(this, &Popup_UI_Common_Sign_Up::OnConfirmResult));
  if (auto* form = VerifyPhone.Get()) {
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnPhoneVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnPhoneVerificationChanged));
  }
  if (auto* field = BirthdayInput.Get()) {
    // The field only displays the date. It is changed through the picker that the birthday button
    // opens, so text and formatter cannot drift apart by typing.
    field->SetInteractable(false);
    if (!_birthdayCheck) {
      _birthdayCheck =
          std::make_unique<::Corvel::UI::Component::InputField::Check_Birthday_Validation>(
              _birthdayFormatter_Date);
    }
    field->SetValidationCheck(_birthdayCheck.get());
    field->OnValidationCheck().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnBirthdayResult));
    field->OnValidationCheck().AddListener(
        rt::Bind(this, &Popup_UI_Common_Sign_Up::OnBirthdayResult));
  }
  PageMap.clear();
  // Rows are keyed by their own page; if two rows name the same page, the later one wins.
  for (const PageInfo& row : PageInfos) PageMap[row.Current] = row;
  // Has to follow the wiring of the birthday field, since it forces a validation. That result also
  // sets the Next button, which the e-mail and phone entry handlers then switch off again.
  SetDefaultBirthDate();
  if (!self) return;
  ForgetPlatform();
  _startStatus = InitialStatusToUse();
  UpdateStatus(_startStatus);
  if (!self) return;
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_Up::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_Up::OnTextLink));
}

void Popup_UI_Common_Sign_Up::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Popup_UI_Common_Sign_Up::OnTextLink));
  UICorvelPopup::OnExit();
}

// Shows the objects whose mask contains all bits of the status, loads the page's row and ends with
// the entry handler. To illustrate the test, a page value of 4 matches a mask of 12, as 12 & 4 is
// 4, but not a mask of 8. The handler comes last so that it can override what the row has set, as
// the birthday page does with the Prev button.
void Popup_UI_Common_Sign_Up::UpdateStatus(Status status) {
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  const int32_t s = pus::Bits(status);
  const std::pair<const eng::ObjPtr<eng::SceneObject>*, Status> tagged[] = {
      {&TabRoot, Status::Tab},
      {&Login_PlatformObject, Status::Tab},
      {&EmailTabObject, Status::EmailTab},
      {&VerifyEmailObject, Status::VerifyEmail},
      {&EmailPasswordObject, Status::EmailPassword},
      {&PhoneTabObject, Status::PhoneTab},
      {&PhoneInputObject, Status::PhoneInput},
      {&BirthdayObject, Status::Birthday}};
  for (const auto& [object, mask] : tagged)
    pus::ShowSignUpObject(*object, (pus::Bits(mask) & s) == s && s != 0);
  // Calling this again for the page already shown skips Release but still repeats the setup and
  // the entry handler.
  if (status != _info.Current) {
    Release();
    if (!self) return;
  }
  const auto row = PageMap.find(status);
  // A status without a row gets default texts and buttons, and its Current is set to None so that
  // later lookups do not take it for a known page.
  _info = row != PageMap.end() ? row->second : PageInfo{};
  if (row == PageMap.end()) _info.Current = Status::None;
  if (InfoText.GetComponent()) InfoText.SetLocalizeKey(_info.InfoTextLocalizeKey);
  if (eng::Button* prev = PrevButton.Get())
    prev->GetSceneObject()->SetActive(_info.ActivePrevButton);
  if (UIButton* next = NextButton.Get()) next->SetLocalizeKey(_info.NextButtonLocalizeKey);
  // This can only hide the tabs: ActiveSelf carries the result of the loop above, and a choice of
  // tabs makes sense only when both methods are usable.
  if (eng::SceneObject* tabs = TabRoot.Get()) {
    tabs->SetActive(tabs->ActiveSelf() && IsSupported(pus::P::EMAIL) &&
                    IsSupported(pus::P::PHONE) && !_emailSignUpOnly);
  }
  // One entry handler per status, named "OnEnter_{0}" after it.
  using Handler = void (Popup_UI_Common_Sign_Up::*)();
  static const std::map<std::string, Handler> handlers = {
      {"OnEnter_VerifyEmail", &Popup_UI_Common_Sign_Up::OnEnter_VerifyEmail},
      {"OnEnter_EmailPassword", &Popup_UI_Common_Sign_Up::OnEnter_EmailPassword},
      {"OnEnter_PhoneInput", &Popup_UI_Common_Sign_Up::OnEnter_PhoneInput},
      {"OnEnter_Birthday", &Popup_UI_Common_Sign_Up::OnEnter_Birthday}};
  const auto handler = handlers.find(rt::Format("OnEnter_{0}", StatusName(status)));
  // A status that has no handler is simply shown.
  if (handler != handlers.end()) (this->*(handler->second))();
}

void Popup_UI_Common_Sign_Up::OnEnter_VerifyEmail() {
  if (auto* form = VerifyEmail.Get()) {
    const bool signUp = _popupType == PopupType::SignUp;
    // A code is requested as SignUp for a new account and as Default for other popup types. The
    // phone page tests for Platform_Add instead, so a further PopupType would get Default here but
    // SignUp there.
    form->Init(Email_Common_Verify::CompleteType::None,
               signUp ? ::Corvel::Account::Request_Auth_CodeType::SignUp
                      : ::Corvel::Account::Request_Auth_CodeType::Default,
               ::Corvel::Account::Verify_EmailType::SignUp);
  }
  SetNextClickable(false);
  // Fixes the road: from here on the birthday page and the submit record treat this as an e-mail
  // sign-up.
  _startStatus = Status::VerifyEmail;
  _prevStatus = Status::None;
  // Coming back to this page voids the earlier verification; Next stays off until the form reports
  // a valid pair again.
  _email.clear();
  _emailAuthCode.clear();
  // Like the tabs, the provider block can be hidden here but not brought back; it stays visible
  // only if the page's mask has shown it.
  pus::ShowSignUpObject(Login_PlatformObject, !_emailSignUpOnly && Login_PlatformObject &&
                                                  Login_PlatformObject->ActiveSelf());
}

void Popup_UI_Common_Sign_Up::OnEnter_EmailPassword() {
  // The fields may still hold text from an earlier visit, so Next follows their present validity
  // and is not just switched off.
  UpdatePasswordNext();
  _prevStatus = Status::VerifyEmail;
}

void Popup_UI_Common_Sign_Up::OnEnter_PhoneInput() {
  if (auto* form = VerifyPhone.Get()) {
    form->Init(_popupType == PopupType::Platform_Add
                   ? ::Corvel::Account::Request_Auth_CodeType::Default
                   : ::Corvel::Account::Request_Auth_CodeType::SignUp,
               this);
  }
  SetNextClickable(false);
  _startStatus = Status::PhoneInput;
  _prevStatus = Status::None;
}

void Popup_UI_Common_Sign_Up::OnEnter_Birthday() {
  const auto* field = BirthdayInput.Get();
  // A template without a birthday field must not block the page, so a missing field counts as
  // valid.
  SetNextClickable(!field || field->IsValid());
  if (pus::Has(_startStatus, Status::VerifyEmail)) {
    _prevStatus = Status::EmailPassword;
  } else if (pus::Has(_startStatus, Status::PhoneInput)) {
    _prevStatus = Status::PhoneInput;
  } else {
    // The provider road arrives with _startStatus set to Birthday, which matches neither test, so
    // Prev would lead to the first page.
    _prevStatus = InitialStatusToUse();
  }
  // Overrides the row's setting: going back from the birthday is offered on the e-mail road alone.
  if (eng::Button* prev = PrevButton.Get()) {
    prev->GetSceneObject()->SetActive(pus::Has(_startStatus, Status::VerifyEmail));
  }
}

void Popup_UI_Common_Sign_Up::OnClicked_EmailTab() {
  _startStatus = Status::VerifyEmail;
  UpdateStatus(Status::VerifyEmail);
}

void Popup_UI_Common_Sign_Up::OnClicked_PhoneTab() {
  _startStatus = Status::PhoneInput;
  UpdateStatus(Status::PhoneInput);
}

void Popup_UI_Common_Sign_Up::OnClicked_PrevButton() {
  // The target was set by the entry handler of the page shown, because the same page can have
  // different predecessors on different roads.
  UpdateStatus(_prevStatus);
}

// Builds the record for the road taken. E-mail sends the address, the text of the confirmation
// field as password and the code; phone sends number and code with an empty password; a provider
// sends its type and login id. The birthday comes from the formatter and not from the displayed
// text. The callback may run after the popup is gone, so it checks self.
std::shared_ptr<const Popup_UI_Common_Sign_Up::AccountSignUp>
Popup_UI_Common_Sign_Up::MakeSubmitRecord() {
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  auto onExist = [self](Shared::LOGIN_PLATFORM_TYPE) {
    if (self) self->ResetToInitial();
  };
  const rt::DateTime birthday = _birthdayFormatter_Date->Time();
  if (pus::Has(_startStatus, Status::VerifyEmail)) {
    const std::string confirmation =
        ConfirmPasswordInput ? ConfirmPasswordInput->text() : std::string();
    return std::make_shared<AccountSignUp>(pus::P::EMAIL, _email, confirmation, _emailAuthCode,
                                           birthday, onExist);
  }
  if (pus::Has(_startStatus, Status::PhoneInput)) {
    return std::make_shared<AccountSignUp>(pus::P::PHONE, _phoneNumber, "", _phoneAuthCode,
                                           birthday, onExist);
  }
  return std::make_shared<AccountSignUp>(_lastLoginPlatformType, _platformLoginId, "", "", birthday,
                                         onExist);
}

void Popup_UI_Common_Sign_Up::OnClicked_NextButton() {
  if (_submitting) return;
  const auto row = PageMap.find(_info.Current);
  // A page without a row, or whose row names no next page, is the last one, and Next then submits.
  const Status next = row != PageMap.end() ? row->second.Next : Status::None;
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  if (next == Status::None) {
    // The flag goes up before the task starts, because the task may finish at once and lowers it
    // itself.
    _submitting = true;
    SetNextClickable(false);
    eng::task::Forget(Submit(self, MakeSubmitRecord()));
    return;
  }
  // The phone code is checked before the page changes, so a wrong one is caught here and not after
  // the birthday has been entered.
  if (_info.Current == Status::PhoneInput) {
    _submitting = true;
    SetNextClickable(false);
    eng::task::Forget(CheckCodeThenNext(self, _phoneAuthCode));
    return;
  }
  if (_info.Current == Status::VerifyEmail) {
    // The page does not change here. The form's success and completion events lead to
    // OnEmailComplete, which moves on.
    if (auto* form = VerifyEmail.Get()) form->Verify();
    return;
  }
  UpdateStatus(next);
}

eng::task::Task<void> Popup_UI_Common_Sign_Up::Submit(eng::ObjPtr<Popup_UI_Common_Sign_Up> self,
                                                      std::shared_ptr<const AccountSignUp> record) {
  bool done = false;
  // self can be used unchecked up to the first wait, since the caller has just made it from a live
  // popup.
  if (self->_popupType == PopupType::Platform_Add) {
    done = co_await ::Corvel::Account::Process_Login::Instance().Platform_AddFirst(record);
  } else {
    done = co_await ::Corvel::Account::Process_Login::Instance().SignUp(
        std::make_shared<AccountSignUpAdapter>(record));
  }
  if (!self) co_return;
  // Lowered before ResetToInitial, whose entry handlers set the Next button through the same flag.
  self->_submitting = false;
  if (done) {
    self->Remove();
    co_return;
  }
  // A failed submission starts over at the first page, where the e-mail handler also discards the
  // address and code.
  self->ResetToInitial();
}

eng::task::Task<void> Popup_UI_Common_Sign_Up::CheckCodeThenNext(
    eng::ObjPtr<Popup_UI_Common_Sign_Up> self, std::string code) {
  const bool accepted =
      co_await ::Corvel::Account::Process_Login::Instance().CheckAuthCode(pus::P::PHONE, code);
  if (!self) co_return;
  self->_submitting = false;
  if (!accepted) {
    // After a rejection Next comes back if a code is still entered; it is empty when the form has
    // meanwhile reported an invalid one.
    self->SetNextClickable(!self->_phoneAuthCode.empty());
    co_return;
  }
  const auto row = self->PageMap.find(self->_info.Current);
  self->UpdateStatus(row != self->PageMap.end() ? row->second.Next : Status::None);
}

void Popup_UI_Common_Sign_Up::ResetToInitial() {
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  _startStatus = InitialStatusToUse();
  UpdateStatus(_startStatus);
  if (!self) return;
  ForgetPlatform();
}

void Popup_UI_Common_Sign_Up::ForgetPlatform() {
  // MAX stands for no provider chosen.
  _lastLoginPlatformType = pus::P::MAX;
  _platformLoginId.clear();
}

void Popup_UI_Common_Sign_Up::OnClicked_Platform(const std::string& platformName) {
  Shared::LOGIN_PLATFORM_TYPE type{};
  if (!rt::TryParse(platformName, type) || _submitting) return;
  // Stored before the login begins, so that closing the popup with a yes can log out of this
  // provider.
  _lastLoginPlatformType = type;
  _submitting = true;
  eng::task::Forget(PlatformRoad(eng::ObjPtr<Popup_UI_Common_Sign_Up>(this), type));
}

eng::task::Task<void> Popup_UI_Common_Sign_Up::PlatformRoad(
    eng::ObjPtr<Popup_UI_Common_Sign_Up> self, Shared::LOGIN_PLATFORM_TYPE type) {
  const std::string id = co_await ::Corvel::Account::Process_Login::Login_Platform(type);
  if (!self) co_return;
  // An empty id means that no provider login came about; the popup stays on its page and can be
  // used again.
  if (id.empty()) {
    self->_submitting = false;
    self->ForgetPlatform();
    co_return;
  }
  self->_platformLoginId = id;
  const bool free = co_await ::Corvel::Account::Process_Login::Instance().CheckPlatform(type, id);
  if (!self) co_return;
  self->_submitting = false;
  // The login cannot be used for this, so type and id are dropped together; a leftover id must not
  // end up in a later record.
  if (!free) {
    self->ForgetPlatform();
    co_return;
  }
  // Birthday as the start marks the provider road: it is neither e-mail nor phone, so
  // MakeSubmitRecord falls through to the provider's type and id.
  self->_startStatus = Status::Birthday;
  self->UpdateStatus(Status::Birthday);
}

void Popup_UI_Common_Sign_Up::OnClicked_Close() {
  const Status shown = _info.Current;
  // Passwords can be filled in on the e-mail page when the user came back with Prev. Leaving then
  // asks first, as on the password and birthday pages; the phone page and an untouched e-mail page
  // close at once.
  const bool typed = (PasswordInput && !PasswordInput->text().empty()) ||
                     (ConfirmPasswordInput && !ConfirmPasswordInput->text().empty());
  const bool ask = shown == Status::EmailPassword || shown == Status::Birthday ||
                   (shown == Status::VerifyEmail && typed);
  if (!ask) {
    Remove();
    return;
  }
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(false);
  // Without a box there is no answer to act on, so the popup stays open.
  if (!box) return;
  box->SetTitleLocalizeKey("regist_giveup_popup_title")
      .SetMessageLocalizeKey("regist_giveup_popup_text")
      .SetOkButtonLocalizeKey("regist_giveup_popup_yes_button")
      .SetNoButtonLocalizeKey("regist_giveup_popup_no_button")
      .SetOnOk([self] {
        // The box may be answered after the popup has gone.
        if (!self) return;
        ::Corvel::Account::Process_Login::PlatformLogout(self->_lastLoginPlatformType);
        self->Remove();
      });
  box->Forget();
}

void Popup_UI_Common_Sign_Up::OnClicked_Birthday() {
  auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  UIParams params;
  params.Set("InitTime", _birthdayFormatter_Date->Time());
  // The picker is a separate window and may report after this popup was removed, so the callback
  // checks self.
  params.Set("DateUpdateCallback", std::function<void(rt::DateTime)>([self](rt::DateTime date) {
               if (self) self->SetBirthDate(date);
             }));
  params.Set("DayFormatter",
             UIDateCell::Formatter_Date([](int32_t day) { return std::to_string(day); }));
  params.Set(
      "MonthFormatter", UIDateCell::Formatter_Date([](int32_t month) {
        // The formatter needs a full date to name a month, so year 2000 and day 1 are fillers; day
        // 1 exists in every month. A month outside 1 to 12 becomes 1, so 0 or 13 gives the first
        // month's name and no invalid date.
        return Formatter_Date(rt::DateTime(2000, month < 1 || month > 12 ? 1 : month, 1)).Month();
      }));
  params.Set("YearFormatter",
             UIDateCell::Formatter_Date([](int32_t year) { return std::to_string(year); }));
  UIManager::Instance()->Add<Picker_UI_Date>(paths->UIDateEditor, eUILayer::BASE, &params);
}

void Popup_UI_Common_Sign_Up::SetDefaultBirthDate() {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  const int years = constants ? constants->GetInt("Outgame_Age_Min", 0) : 0;
  const rt::DateTime today = rt::DateTime::Now().Date();
  // The default is one day past the minimum age: with a minimum of 14 it lies 14 years and one day
  // before today. If the table is missing, the minimum is 0 and the default is yesterday.
  SetBirthDate(today.AddYears(-years).AddDays(-1));
}

void Popup_UI_Common_Sign_Up::SetBirthDate(rt::DateTime date) {
  // The formatter is set first, because the text is made from it and the check is built on it.
  _birthdayFormatter_Date->SetTime(date);
  if (auto* field = BirthdayInput.Get()) {
    const Formatter_Date& shown = *_birthdayFormatter_Date;
    // The text is set silently and the check then forced once, so the Next button gets its result
    // through OnBirthdayResult.
    field->SetTextWithoutNotify(shown.Month() + " " + shown.Day() + ", " + shown.Year());
    field->ForceValidationCheck();
  }
}

void Popup_UI_Common_Sign_Up::UpdatePasswordNext() {
  // An absent field counts as valid, so a template without it can still go on.
  const bool password = !PasswordInput || PasswordInput->IsValid();
  const bool confirm = !ConfirmPasswordInput || ConfirmPasswordInput->IsValid();
  SetNextClickable(password && confirm);
}

void Popup_UI_Common_Sign_Up::OnPasswordResult(const std::string&, bool,
                                               ::Corvel::UI::Component::InputValidationResult) {
  const eng::ObjPtr<Popup_UI_Common_Sign_Up> self(this);
  // Changing the password leaves the confirmation's text as it was, so that field would raise no
  // new result by itself and is checked again here. An empty one is skipped, which spares the user
  // an error on a field not yet reached. OnConfirmResult does not check the password in turn, so
  // there is no loop.
  if (auto* confirm = ConfirmPasswordInput.Get(); confirm && !confirm->text().empty()) {
    confirm->ForceValidationCheck();
    if (!self) return;
  }
  UpdatePasswordNext();
}

void Popup_UI_Common_Sign_Up::OnConfirmResult(const std::string&, bool,
                                              ::Corvel::UI::Component::InputValidationResult) {
  UpdatePasswordNext();
}

void Popup_UI_Common_Sign_Up::OnBirthdayResult(const std::string&, bool valid,
                                               ::Corvel::UI::Component::InputValidationResult) {
  SetNextClickable(valid);
}

void Popup_UI_Common_Sign_Up::OnEmailVerificationChanged(bool valid, const std::string& email,
                                                         const std::string& code) {
  SetNextClickable(valid);
  // Both values are kept only while the form calls them valid, so an address changed after its
  // verification is not submitted.
  _emailAuthCode = valid ? code : std::string();
  _email = valid ? email : std::string();
}

void Popup_UI_Common_Sign_Up::OnEmailVerifySuccess(const std::string&, const std::string&,
                                                   const std::string&,
                                                   Email_Common_Verify::CompleteType) {
  // Completion is asked for directly, and the form's OnComplete event then turns the page.
  if (auto* form = VerifyEmail.Get()) form->SetCompleteImmediately();
}

void Popup_UI_Common_Sign_Up::OnEmailComplete() {
  const auto row = PageMap.find(_info.Current);
  UpdateStatus(row != PageMap.end() ? row->second.Next : Status::None);
}

void Popup_UI_Common_Sign_Up::OnPhoneVerificationChanged(bool valid, const std::string& number,
                                                         const std::string& code) {
  // Stored as a pair and wiped as a pair; CheckCodeThenNext relies on the empty code when it
  // decides about Next.
  _phoneNumber = valid ? number : std::string();
  _phoneAuthCode = valid ? code : std::string();
  SetNextClickable(valid);
}

void Popup_UI_Common_Sign_Up::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  // Support is the one link handled here; other link types are ignored.
  if (type == ::Corvel::UI::Component::eTextLinkType::OpenSupport)
    ::Corvel::Account::LoginPorts::OpenHelpCS();
}

}  // namespace Corvel::UI
