/*
 * Runs the account screens as a page machine: UpdateStatus leaves one page, shows the layout
 * objects of the next, loads its row from PageMap and runs its entry handler. OnEnter has to fill
 * PageMap before the first UpdateStatus. The forms report through listeners that entry handlers
 * add and exit handlers remove; the results wait in string members until the confirm button hands
 * them to Platform_AddWithParam. That starts a coroutine guarded by _linking and goes back to the
 * menu on success. The my-account screen builds on this and redraws its header through observers
 * registered on entry and dropped on exit.
 */
#include "account/ui/account_ui_common_connected.h"

#include <utility>

#include "account/login/process/process_login.h"
#include "account/login/screens/process_login_screens.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/input_validation_rules.h"
#include "account/ui/password_field_pair.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/platform_buttons.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "net/protocol/vip_records.h"
#include "services/device_utilities.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/ui_vip_rank.h"

namespace Corvel::UI {

namespace connected {

using P = Shared::LOGIN_PLATFORM_TYPE;
using Status = Account_UI_Common_Connected::Status;
using ::Corvel::Account::Process_Login;

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

Data::Info_User_Login_Account& Login() {
  return Data::Manager_Client_Info::Instance().Info_User_Login_Account();
}

// The returned text is half of a key: RunHandler puts it into "OnEnter_{0}" or "OnExit_{0}" and
// looks the result up. A new page needs its name here as well as its handlers in that table;
// without it the status reads "None" and no handler is found.
const char* StatusName(Status status) {
  switch (status) {
    case Status::Menu:
      return "Menu";
    case Status::VerifyEmail:
      return "VerifyEmail";
    case Status::Phone:
      return "Phone";
    case Status::Password:
      return "Password";
    default:
      return "None";
  }
}

// Turns a change notice of a client data store into a plain callback. The new value is ignored,
// because the callbacks read the store again themselves.
template <class T>
struct Observer final : Data::IObserverGeneric<T> {
  std::function<void()> changed;
  void OnChanged(const T& /*value*/) override {
    if (changed) changed();
  }
};

// The parameters are taken by value so that they live in the coroutine frame across the wait. The
// screen may be closed before the answer comes, so done runs only if the screen still exists; done
// relies on this and uses the screen without a test of its own.
eng::task::Task<void> Link(eng::ObjPtr<Account_UI_Common_Connected> screen,
                           std::shared_ptr<const Account_UI_Common_Connected::Platform_Add> record,
                           std::function<void(bool)> done) {
  const bool linked = co_await Process_Login::Instance().Platform_Add(std::move(record));
  if (screen) done(linked);
}

}  // namespace connected

Account_UI_Common_Connected::Account_UI_Common_Connected() = default;

// The validators are the screen's own; a copy makes its own at its first entry.
Account_UI_Common_Connected::Account_UI_Common_Connected(const Account_UI_Common_Connected& other)
    : UIKit::UICorvelPopup(other),
      MenuRoot(other.MenuRoot),
      EmailRoot(other.EmailRoot),
      PhoneRoot(other.PhoneRoot),
      PasswordRoot(other.PasswordRoot),
      HomeButtonRoot(other.HomeButtonRoot),
      PrevButtonRoot(other.PrevButtonRoot),
      ConfirmButtonRoot(other.ConfirmButtonRoot),
      ConfirmButton(other.ConfirmButton),
      InitialStatus(other.InitialStatus),
      PageInfos(other.PageInfos),
      InfoText(other.InfoText),
      SupportedPlatforms(other.SupportedPlatforms),
      EmailContentRoot(other.EmailContentRoot),
      VerifyEmail(other.VerifyEmail),
      EmailDescription(other.EmailDescription),
      PasswordInput(other.PasswordInput),
      ConfirmPasswordInput(other.ConfirmPasswordInput),
      VerifyPhone(other.VerifyPhone) {}

// The input fields can outlive the screen and hold the validators by address. This body runs
// before _passwordFields is destroyed, so the fields let go while the validators still exist.
Account_UI_Common_Connected::~Account_UI_Common_Connected() {
  for (auto* field : {PasswordInput.Get(), ConfirmPasswordInput.Get()}) {
    if (field) field->SetValidationCheck(nullptr);
  }
}

// After a copy the references still name the objects of the source layout, and this points them at
// the matching objects of the copy. A new authored reference has to be added both here and in the
// copy constructor.
void Account_UI_Common_Connected::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (auto* ref : {&MenuRoot, &EmailRoot, &PhoneRoot, &PasswordRoot, &HomeButtonRoot,
                    &PrevButtonRoot, &ConfirmButtonRoot, &EmailContentRoot}) {
    remap.Remap(*ref);
  }
  remap.Remap(ConfirmButton);
  InfoText.Remap(remap);
  remap.Remap(SupportedPlatforms);
  remap.Remap(VerifyEmail);
  EmailDescription.Remap(remap);
  remap.Remap(PasswordInput);
  remap.Remap(ConfirmPasswordInput);
  remap.Remap(VerifyPhone);
}

// While a link request is out the button stays off whatever the forms report. For example, a valid
// code arriving with _linking set gives true && false, so the button is not enabled.
void Account_UI_Common_Connected::SetConfirmClickable(bool clickable) {
  if (UIButton* confirm = ConfirmButton.Get()) confirm->SetInteractable(clickable && !_linking);
}

void Account_UI_Common_Connected::OnEnter() {
  UICorvelPopup::OnEnter();
  // A screen shown again starts with no request pending; otherwise a flag left set would keep the
  // confirm button off.
  _linking = false;
  if (UIButton* confirm = ConfirmButton.Get()) {
    // Removing before adding keeps a single registration when the screen is entered more than
    // once; without it one tap would run the handler several times.
    confirm->OnClick().RemoveListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnClicked_ConfirmButton));
    confirm->OnClick().AddListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnClicked_ConfirmButton));
  }
  PageMap.clear();
  // Rows are keyed by their own Current value, so if two rows name the same page the later one
  // wins.
  for (const PageInfo& row : PageInfos) PageMap[row.Current] = row;
  // With Current back at None, the UpdateStatus below looks for "OnExit_None", finds nothing and
  // so runs no exit handler for a page of an earlier showing.
  _info = PageInfo{};
  UpdateStatus(InitialStatus);
}

void Account_UI_Common_Connected::RunHandler(const char* format, Status status) {
  using Handler = void (Account_UI_Common_Connected::*)();
  // Pages without an entry in this table are skipped silently. Menu, for one, has an entry handler
  // but no exit handler, so leaving it runs nothing.
  static const std::map<std::string, Handler> handlers = {
      {"OnEnter_Menu", &Account_UI_Common_Connected::OnEnter_Menu},
      {"OnEnter_VerifyEmail", &Account_UI_Common_Connected::OnEnter_VerifyEmail},
      {"OnExit_VerifyEmail", &Account_UI_Common_Connected::OnExit_VerifyEmail},
      {"OnEnter_Password", &Account_UI_Common_Connected::OnEnter_Password},
      {"OnExit_Password", &Account_UI_Common_Connected::OnExit_Password},
      {"OnEnter_Phone", &Account_UI_Common_Connected::OnEnter_Phone},
      {"OnExit_Phone", &Account_UI_Common_Connected::OnExit_Phone}};
  const auto handler =
      handlers.find(rt::Format(format, std::string(connected::StatusName(status))));
  if (handler != handlers.end()) (this->*(handler->second))();
}

// Order matters here: the exit handler needs the old _info, and the entry handler runs last, once
// the new row and the layout are in place. Calling it with the current status is allowed: Release
// is skipped, but the exit and entry handlers run again, which refreshes the page.
void Account_UI_Common_Connected::UpdateStatus(Status status) {
  const eng::ObjPtr<Account_UI_Common_Connected> self(this);
  if (status != _info.Current) {
    Release();
    // Release and the handlers can end in this screen being destroyed, so the weak reference is
    // tested before members are touched again.
    if (!self) return;
  }
  RunHandler("OnExit_{0}", _info.Current);
  if (!self) return;
  const int32_t s = static_cast<int32_t>(status);
  const std::pair<const eng::ObjPtr<eng::SceneObject>*, Status> tagged[] = {
      {&MenuRoot, Status::Menu},
      {&EmailRoot, Status::VerifyEmail},
      {&PhoneRoot, Status::Phone},
      {&PasswordRoot, Status::Password}};
  // An object is shown when its mask contains the bits of the status. Phone is 4: for PhoneRoot 4
  // & 4 equals 4 and it is shown, for MenuRoot 1 & 4 is 0 and it is hidden. The test for zero is
  // needed because with None the comparison would be 0 == 0 and show all four roots.
  for (const auto& [object, mask] : tagged)
    connected::Show(*object, s != 0 && (static_cast<int32_t>(mask) & s) == s);
  const auto row = PageMap.find(status);
  // A status without an authored row leaves the defaults: the three button roots are hidden,
  // CurrentStatus reads None and no entry handler runs.
  _info = row != PageMap.end() ? row->second : PageInfo{};
  if (UIButton* confirm = ConfirmButton.Get())
    confirm->SetLocalizeKey(_info.ConfirmButtonLocalizeKey);
  connected::Show(HomeButtonRoot, _info.ActiveHomeButton);
  connected::Show(PrevButtonRoot, _info.ActivePrevButton);
  connected::Show(ConfirmButtonRoot, _info.ActiveConfirmButton);
  RunHandler("OnEnter_{0}", _info.Current);
}

// A page with no previous page closes the screen. Otherwise the step back is taken only where the
// row shows the previous button, so a page that hides it cannot be left this way.
void Account_UI_Common_Connected::MoveToPrevious() {
  if (_info.Prev == Status::None) {
    Remove();
    return;
  }
  if (_info.ActivePrevButton) UpdateStatus(_info.Prev);
}

bool Account_UI_Common_Connected::OnBackButton() {
  const eng::ObjPtr<Account_UI_Common_Connected> self(this);
  MoveToPrevious();
  // MoveToPrevious may have removed the screen; the base method must not run on a destroyed
  // object.
  if (!self) return false;
  return UICorvelPopup::OnBackButton();
}

void Account_UI_Common_Connected::OnEnter_Menu() {
  if (auto* platforms = SupportedPlatforms.Get()) platforms->SetPlatformStatus();
  if (InfoText.GetComponent()) {
    // The top text depends on whether there is still a platform left to link.
    InfoText.SetLocalizeKey(connected::Login().IsAllPlatformConnected()
                                ? "connected_accounts_main_02_top_text"
                                : "connected_accounts_main_01_top_text");
  }
  connected::Show(EmailContentRoot, false);
  // Going back to the menu empties both password fields, so a typed password does not reappear
  // when the page is opened again.
  for (auto* field : {PasswordInput.Get(), ConfirmPasswordInput.Get()}) {
    if (field) field->Reset("", false);
  }
}

void Account_UI_Common_Connected::OnEnter_VerifyEmail() {
  connected::Show(EmailContentRoot, true);
  if (auto* form = VerifyEmail.Get()) {
    // Drops listeners of an earlier entry first, so that the additions below do not double them.
    OnExit_VerifyEmail();
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnEmailVerificationChanged));
    form->OnVerifySuccess.AddListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnEmailVerifySuccess));
    form->OnComplete.AddListener(rt::Bind(this, &Account_UI_Common_Connected::OnEmailComplete));
    // The listeners are in place before the form is set up. With the type None no completion text
    // is chosen; this screen moves on to the password page instead of showing a completion page.
    form->Init(Email_Common_Verify::CompleteType::None,
               ::Corvel::Account::Request_Auth_CodeType::Default,
               ::Corvel::Account::Verify_EmailType::SignUp);
  }
  if (EmailDescription.GetComponent()) {
    EmailDescription.SetLocalizeKey(connected::Login().IsEmailVerified()
                                        ? "connected_accounts_email_fix_text"
                                        : "connected_accounts_email_top_text");
  }
  // This and the assignments below come after Init, so whatever the form reports during its set-up
  // does not remain in the button or the stored values.
  SetConfirmClickable(false);
  _email = connected::Login().VerifiedEmail();
  _emailAuthCode.clear();
  _emailPassword.clear();
}

// Removes the listeners but keeps _email and _emailAuthCode: the password page that follows sends
// them, and later reports of the form can no longer overwrite them.
void Account_UI_Common_Connected::OnExit_VerifyEmail() {
  if (auto* form = VerifyEmail.Get()) {
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnEmailVerificationChanged));
    form->OnVerifySuccess.RemoveListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnEmailVerifySuccess));
    form->OnComplete.RemoveListener(rt::Bind(this, &Account_UI_Common_Connected::OnEmailComplete));
  }
}

void Account_UI_Common_Connected::OnEnter_Password() {
  connected::Show(EmailContentRoot, true);
  // The pair gets both result handlers, because validity of the page depends on the two fields
  // together. OnExit_Password must detach with the same bindings.
  _passwordFields.Attach(PasswordInput.Get(), ConfirmPasswordInput.Get(),
                         rt::Bind(this, &Account_UI_Common_Connected::OnPasswordResult),
                         rt::Bind(this, &Account_UI_Common_Connected::OnConfirmResult));
  SetConfirmClickable(false);
}

void Account_UI_Common_Connected::OnExit_Password() {
  Password_Field_Pair::Detach(PasswordInput.Get(), ConfirmPasswordInput.Get(),
                              rt::Bind(this, &Account_UI_Common_Connected::OnPasswordResult),
                              rt::Bind(this, &Account_UI_Common_Connected::OnConfirmResult));
}

void Account_UI_Common_Connected::OnEnter_Phone() {
  connected::Show(EmailContentRoot, false);
  if (auto* form = VerifyPhone.Get()) {
    form->Init(::Corvel::Account::Request_Auth_CodeType::Default, this);
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnPhoneVerificationChanged));
    form->OnVerificationChanged.AddListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnPhoneVerificationChanged));
  }
  // Starts the page with nothing to send; number and code are filled again by
  // OnPhoneVerificationChanged once the form reports a valid entry.
  SetConfirmClickable(false);
  _phoneNumber.clear();
  _phoneAuthCode.clear();
}

void Account_UI_Common_Connected::OnExit_Phone() {
  if (auto* form = VerifyPhone.Get()) {
    form->OnVerificationChanged.RemoveListener(
        rt::Bind(this, &Account_UI_Common_Connected::OnPhoneVerificationChanged));
  }
}

// Address and code are stored only as a valid pair. Any invalid report empties both, so a value
// that has since been edited is not sent.
void Account_UI_Common_Connected::OnEmailVerificationChanged(bool valid, const std::string& email,
                                                             const std::string& code) {
  SetConfirmClickable(valid);
  _email = valid ? email : std::string();
  _emailAuthCode = valid ? code : std::string();
}

// Skips the form's completion page. The form raises OnComplete at once, which leads through
// OnEmailComplete to the password page.
void Account_UI_Common_Connected::OnEmailVerifySuccess(const std::string&, const std::string&,
                                                       const std::string&,
                                                       Email_Common_Verify::CompleteType) {
  if (auto* form = VerifyEmail.Get()) form->SetCompleteImmediately();
}

void Account_UI_Common_Connected::OnEmailComplete() {
  UpdateStatus(Status::Password);
}

void Account_UI_Common_Connected::OnPhoneVerificationChanged(bool valid, const std::string& number,
                                                             const std::string& code) {
  SetConfirmClickable(valid);
  _phoneNumber = valid ? number : std::string();
  _phoneAuthCode = valid ? code : std::string();
}

void Account_UI_Common_Connected::OnPasswordResult(const std::string&, bool,
                                                   ::Corvel::UI::Component::InputValidationResult) {
  auto* confirm = ConfirmPasswordInput.Get();
  if (!confirm) return;
  // Editing the password can make a confirmation typed earlier stop matching, so that field is
  // checked again before its validity is read. An empty confirmation is left alone, which avoids
  // marking a field the player has not reached yet.
  if (!confirm->text().empty()) confirm->ForceValidationCheck();
  SetConfirmClickable(confirm->IsValid());
}

// The password to send is taken from the confirmation field and kept only while that field is
// valid; otherwise it is emptied.
void Account_UI_Common_Connected::OnConfirmResult(const std::string& text, bool valid,
                                                  ::Corvel::UI::Component::InputValidationResult) {
  SetConfirmClickable(valid);
  _emailPassword = valid ? text : std::string();
}

// The layout passes the platform as text. A name that does not parse is ignored, while a known
// platform that the login process does not support brings up a message box. Three providers are
// linked straight from the menu; phone and e-mail first open their own page.
void Account_UI_Common_Connected::OnClicked_Platform(const std::string& platformName) {
  using connected::P;
  P type{};
  if (!rt::TryParse(platformName, type)) return;
  if (!connected::Process_Login::Instance().IsSupportedLogin_PlatformType(type)) {
    eng::task::Forget(UIKit::Error_Message_Box::GetErrorMessageBox_OK("Not Supported Login Type",
                                                                      "", eUILayer::SYSTEM));
    return;
  }
  switch (type) {
    case P::APPLE:
    case P::GOOGLE:
    case P::FACEBOOK:
      Platform_AddWithParam(type, "", "", "");
      break;
    case P::PHONE:
      UpdateStatus(Status::Phone);
      break;
    case P::EMAIL:
      UpdateStatus(Status::VerifyEmail);
      break;
    default:
      break;
  }
}

// On the e-mail page the button only verifies the code; nothing is linked until the password page
// sends address, password and code together. The phone page sends number and code, with the second
// parameter empty.
void Account_UI_Common_Connected::OnClicked_ConfirmButton() {
  using connected::P;
  switch (_info.Current) {
    case Status::VerifyEmail:
      if (auto* form = VerifyEmail.Get()) form->Verify();
      break;
    case Status::Phone:
      Platform_AddWithParam(P::PHONE, _phoneNumber, "", _phoneAuthCode);
      break;
    case Status::Password:
      Platform_AddWithParam(P::EMAIL, _email, _emailPassword, _emailAuthCode);
      break;
    default:
      break;
  }
}

void Account_UI_Common_Connected::Platform_AddWithParam(Shared::LOGIN_PLATFORM_TYPE type,
                                                        std::string param1, std::string param2,
                                                        std::string code) {
  if (_linking) return;
  const eng::ObjPtr<Account_UI_Common_Connected> self(this);
  // The account operations show the box for an existing login; nothing more here.
  auto record =
      std::make_shared<const Platform_Add>(type, std::move(param1), std::move(param2),
                                           std::move(code), [](Shared::LOGIN_PLATFORM_TYPE) {});
  // Set before the coroutine starts, so a second tap returns at the top of this method and the
  // button is already off when the request goes out.
  _linking = true;
  SetConfirmClickable(false);
  eng::task::Forget(connected::Link(self, std::move(record), [self](bool linked) {
    // Link has tested the screen before this call. The flag is cleared first because UpdateStatus
    // leads to handlers that go through SetConfirmClickable, which reads it.
    self->_linking = false;
    if (linked) {
      // After a provider link the page is already Menu; entering it again refreshes the platform
      // list and the top text.
      self->UpdateStatus(Status::Menu);
    } else if (UIButton* confirm = self->ConfirmButton.Get()) {
      confirm->SetInteractable(true);
    }
  }));
}

// ----- my account

void Account_UI_Common_My::RemapReferences(const eng::ObjectRemap& remap) {
  Account_UI_Common_Connected::RemapReferences(remap);
  remap.Remap(Avatar);
  remap.Remap(VipRank);
  for (UIText* text : {&StatusText, &EmailText, &PhoneNumberText, &CopyUlidText, &NicknameText})
    text->Remap(remap);
  for (auto* ref : {&EmailTextRoot, &PhoneNumberTextRoot, &ChangePasswordButtonRoot})
    remap.Remap(*ref);
}

// Runs on entry and again on each notice of the login account store. An address or number that is
// missing hides its root, so a text left from before is not seen. The password button follows the
// e-mail link itself, not the presence of the address text.
void Account_UI_Common_My::OnAccountChanged() {
  using connected::P;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  if (StatusText.GetComponent()) {
    StatusText.SetLocalizeKey(account && account->IsMember() ? "myaccount_main_info_status"
                                                             : "myaccount_status_guest_text");
  }
  const std::string email = connected::Login().GetLogin_PlatformKey(P::EMAIL);
  const std::string phone = connected::Login().GetLogin_PlatformKey(P::PHONE);
  connected::Show(EmailTextRoot, !email.empty());
  if (!email.empty() && EmailText.GetComponent()) EmailText.SetText(email);
  connected::Show(PhoneNumberTextRoot, !phone.empty());
  if (!phone.empty() && PhoneNumberText.GetComponent()) PhoneNumberText.SetText(phone);
  connected::Show(ChangePasswordButtonRoot, connected::Login().IsPlatformConnected(P::EMAIL));
}

// A missing profile gives an empty nickname. The avatar's listener holds a weak reference, since
// the avatar may call it after the screen has gone.
void Account_UI_Common_My::OnProfileChanged() {
  const auto profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  if (NicknameText.GetComponent())
    NicknameText.SetText(profile ? profile->nickname.Value() : std::string());
  if (Avatar) {
    const eng::ObjPtr<Account_UI_Common_My> self(this);
    Avatar->SetListener([self](::Corvel::Account::UIAvatar*) {
      if (self) eng::task::Forget(::Corvel::Account::Process_Login_Screens::OpenChangeProfile());
    });
    Avatar->SetUser();
  }
}

void Account_UI_Common_My::OnVipChanged() {
  if (!VipRank) return;
  const auto vip = Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
  VipRank->Set(vip ? vip->VipTier : Shared::VIP_TIER::NONE);
}

// The header is drawn once by hand before the observers are added, so it is filled without waiting
// for a change.
void Account_UI_Common_My::OnEnter() {
  Account_UI_Common_Connected::OnEnter();
  OnAccountChanged();
  OnProfileChanged();
  OnVipChanged();
  // Puts back the label that OnClicked_CopyUlid replaces, so a new showing starts with the text
  // used before copying.
  if (CopyUlidText.GetComponent()) CopyUlidText.SetLocalizeKey(CopyBeforeKey);
  RemoveTextLinkCallback(rt::Bind(this, &Account_UI_Common_My::OnTextLink));
  AddTextLinkCallback(rt::Bind(this, &Account_UI_Common_My::OnTextLink));
  auto& info = Data::Manager_Client_Info::Instance();
  const eng::ObjPtr<Account_UI_Common_My> self(this);
  auto account = std::make_shared<connected::Observer<rt::Ref<Shared::Info_Account>>>();
  // The callbacks hold the screen weakly: a store keeps its observer independently of the screen,
  // and a notice after the screen's end then does nothing.
  account->changed = [self] {
    if (self) self->OnAccountChanged();
  };
  auto profile = std::make_shared<connected::Observer<rt::Ref<Shared::Profile_User>>>();
  profile->changed = [self] {
    if (self) self->OnProfileChanged();
  };
  auto vip = std::make_shared<connected::Observer<rt::Ref<Shared::VipInfo>>>();
  vip->changed = [self] {
    if (self) self->OnVipChanged();
  };
  DropObservers();  // those of an earlier showing
  info.Info_User_Login_Account().AddObserver(account);
  info.Info_User_Profile().AddObserver(profile);
  info.Info_User_Vip().AddObserver(vip);
  // The number records which store an observer belongs to; DropObservers uses it to remove the
  // observer from the same store. The numbering here and there must agree.
  _observers = {{0, account}, {1, profile}, {2, vip}};
}

// The link callback and the observers are dropped in either case; the base exit runs only while
// the screen still counts as opened.
void Account_UI_Common_My::OnExit() {
  RemoveTextLinkCallback(rt::Bind(this, &Account_UI_Common_My::OnTextLink));
  DropObservers();
  if (IsOpened()) Account_UI_Common_Connected::OnExit();
}

void Account_UI_Common_My::DropObservers() {
  // The data manager may already be gone when the screen exits. Then there is no store to remove
  // from, and only the list is cleared.
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& info = Data::Manager_Client_Info::Instance();
    for (const auto& [kind, observer] : _observers) {
      if (kind == 0) info.Info_User_Login_Account().RemoveObserver(observer);
      if (kind == 1) info.Info_User_Profile().RemoveObserver(observer);
      if (kind == 2) info.Info_User_Vip().RemoveObserver(observer);
    }
  }
  _observers.clear();
}

// Without an account an empty text is put on the clipboard. The changed label stays until the next
// OnEnter.
void Account_UI_Common_My::OnClicked_CopyUlid() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  Plugins::Clipboard::SetText(account ? account->accountUlid : std::string());
  if (CopyUlidText.GetComponent()) CopyUlidText.SetLocalizeKey(CopyAfterKey);
}

// Link types other than the two handled here are ignored.
void Account_UI_Common_My::OnTextLink(::Corvel::UI::Component::eTextLinkType type) {
  using ::Corvel::UI::Component::eTextLinkType;
  if (type == eTextLinkType::OpenChangePassword) {
    eng::task::Forget(connected::Process_Login::Instance().OpenChangePassword({this}));
  } else if (type == eTextLinkType::OpenDeleteAccount) {
    eng::task::Forget(connected::Process_Login::Instance().OpenUnregist());
  }
}

}  // namespace Corvel::UI
