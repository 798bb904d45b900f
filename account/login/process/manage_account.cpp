/*
 * Carries out the account operations as coroutines. A public request method passes its arguments
 * to a Run function, which asks the server, applies a successful answer to the client data and
 * reports an error code in a box. A missing response shows no box. The sign-in flows share the
 * State object through a shared pointer and set its isSignInComplete flag, which IsSignInComplete
 * reads together with the account. Login answers pass through ApplySignIn, where a ban can stop
 * them before the account is applied.
 */
#include "account/login/process/manage_account.h"

#include <random>

#include "account/login/process/login_event_sender.h"
#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/login/screens/process_login_screens.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/items/item_helper.h"
#include "data/tables/item_version_data.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_analytics.h"
#include "services/plugins_provider.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_ui_popup.h"

namespace Corvel::Account {

namespace manage_account {

using Shared::ErrorCode;
using Shared::LOGIN_PLATFORM_TYPE;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Util::FoundationPorts;
using State = ManageAccount::State;

// The error box of a server code on the system layer, with its close button, awaited until
// it has gone.
eng::task::Task<void> ShowErrorBox(ErrorCode code) {
  return UIKit::Error_Message_Box::GetErrorMessageBox_OK(code, eUILayer::SYSTEM, {}, {}, true);
}

// A missing response counts as a failure, so the failure path after this test must check the
// pointer again before it reads errorCode.
bool IsSuccess(const auto& response) {
  return response && response->errorCode == ErrorCode::SUCCESS;
}

Data::Manager_Client_Info& Info() {
  return Data::Manager_Client_Info::Instance();
}

// False as well when there is no account record yet.
bool IsSignedIn() {
  const auto& account = Info().Info_User_Account();
  return account && account->IsSignIn();
}

void PlatformLogout(LOGIN_PLATFORM_TYPE type) {
  Process_Login::PlatformLogout(type);
}

// The custom photo as JPEG; absent (nil on the wire) without one.
Shared::IAccountService::Bytes PhotoOf(const Item::ProfileData& profile) {
  std::vector<uint8_t> jpeg = profile.GetEncodedCustomTexture();
  if (jpeg.empty()) return Shared::IAccountService::Bytes();
  return Shared::IAccountService::Bytes(std::move(jpeg));
}

// The test is needed because calling an empty std::function throws. The arguments are taken by
// value, so the callback works on copies.
template <class F, class... A>
void Call(const F& callback, A... args) {
  if (callback) callback(args...);
}

eng::task::Task<void> RegistrationCompleteBox() {
  auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false, UIKit::TipType::None);
  box->SetTitleLocalizeKey("regist_complete_popup_title")
      .SetMessageLocalizeKey("regist_complete_popup_text")
      .SetOkButtonLocalizeKey("regist_complete_popup_button");
  // Waits until the box gives its result, so whatever a caller does next happens after the player
  // has dealt with it.
  co_await box->GetResultAsync();
}

// The sign-in that reloads the lobby: the terms first, then the attribution's conversion data.
eng::task::Task<void> ReloadLobbyAfterSignIn() {
  co_await Process_Login::Instance().TermsOfAgreeProcess();
  // A missing provider skips only this step; the lobby is reloaded either way.
  if (Plugins::PluginsProvider::IsValidInstance())
    Plugins::PluginsProvider::Instance()->ResetData_Conversion();
  LoginPorts::ReloadLobby();
}

// The sign-in answer applied to the client data (the lobby's per-session data dropped, the red
// dots restarted, then the account); false, with nothing applied, when a ban stops the sign-in.
bool ApplySignIn(const rt::Ref<Shared::Response_Login>& response, LOGIN_PLATFORM_TYPE type) {
  // CheckBanUser opens the ban box and stores the block record itself, so a caller that gets false
  // has no message of its own to show. A missing response also ends here.
  if (!response || ManageAccount::CheckBanUser(*response)) return false;
  auto& info = Info();
  info.ResetLobbyInfo();
  LoginPorts::RestartRedDots();
  info.Apply(response, type);
  return true;
}

// Declared ahead because the popup's callback below starts it, while its definition needs helpers
// that come later.
eng::task::Task<bool> RunUnregistCancel(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                        std::string ulid);

// The cancel popup of an account awaiting deletion; its OK runs the cancel.
eng::task::Task<bool> OpenUnregistCancel(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                         const Shared::Response_Login& response) {
  // Copied out of the response now: the callback runs later, when the referenced response may be
  // gone. The state is captured as a shared pointer for the same reason.
  std::string ulid = response.Account_UnregUlid.Value();
  return Process_Login_Screens::OpenUnregistCancel(
      response.UnregDate, [state, type, ulid]() { return RunUnregistCancel(state, type, ulid); });
}

// Declared ahead because the two flows call each other: RunAutoSignIn awaits RunBack_Welcome,
// which may start a new RunAutoSignIn for a guest.
eng::task::Task<bool> RunAutoSignIn(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                    std::string loginParam);

// Asks the server what to offer a returning player and starts the matching step. These steps are
// started without being awaited, so the end of this task means that the next step has begun, not
// that anyone is signed in. Only the error branch is waited for.
eng::task::Task<void> RunBack_Welcome(std::shared_ptr<State> state, bool openBack_Welcome) {
  auto response = co_await Wrapper::Instance()->CheckBack_Welcome();
  if (!response) co_return;
  switch (response->errorCode) {
    case ErrorCode::WELCOME_BACK:
      // A guest has no platform to choose, so the key from the answer is used to sign in again
      // with no screen in between.
      if (response->lastLoginType == LOGIN_PLATFORM_TYPE::GUEST) {
        eng::task::Forget(
            RunAutoSignIn(state, LOGIN_PLATFORM_TYPE::GUEST, response->lastLoginKey.Value()));
      } else if (openBack_Welcome) {
        eng::task::Forget(Process_Login_Screens::OpenWelcomeback(response));
      } else {
        // The same sign-in screen as for WELCOME_BACK_HAVE_GUEST_ACCOUNT below; the response goes
        // along in both cases.
        eng::task::Forget(Process_Login_Screens::OpenSignIn(false, true, false, response));
      }
      break;
    case ErrorCode::WELCOME_BACK_NOT_FOUND_ACCOUNT:
      // With no earlier account to return to, the player goes on to registration.
      eng::task::Forget(Process_Login::Instance().OpenRegister());
      break;
    case ErrorCode::WELCOME_BACK_HAVE_GUEST_ACCOUNT:
      eng::task::Forget(Process_Login_Screens::OpenSignIn(false, true, false, response));
      break;
    default:
      co_await ShowErrorBox(response->errorCode);
      // Runs after the box has closed; restarting earlier would not leave the player time to read
      // the error.
      LoginPorts::Restart();
      break;
  }
}

// Signs in with a stored platform and key. True means that this call itself applied the account;
// each other branch takes its own follow-up step and then falls through to false.
eng::task::Task<bool> RunAutoSignIn(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                    std::string loginParam) {
  auto response = co_await Wrapper::Instance()->SigninLastDevice(type, rt::NStr(loginParam));
  // Without a response there is neither a box nor a logout, and the state stays as it was.
  if (!response) co_return false;
  switch (response->errorCode) {
    case ErrorCode::SUCCESS:
      // A ban leaves the sign-in incomplete: the login state keeps waiting under the ban box.
      if (!ManageAccount::OnSignInSuccess(response, type, state->isFirstLaunch)) co_return false;
      // Set only after the account has been applied and the login event sent, so a reader of the
      // flag does not see a half-finished sign-in.
      state->isSignInComplete = true;
      co_return true;
    case ErrorCode::NOT_FOUND_ACCOUNT:
      co_await ShowErrorBox(response->errorCode);
      // An unknown account ends in a logout, whereas the unlisted codes in the default branch end
      // in a restart.
      LoginPorts::Logout();
      break;
    case ErrorCode::UNREG_ACCOUNT:
      // A cancel that works marks the sign-in complete inside RunUnregistCancel, so only the false
      // result needs a step here.
      if (!co_await OpenUnregistCancel(state, type, *response)) LoginPorts::Logout();
      break;
    case ErrorCode::WELCOME_BACK:
      // Returns once the next step has been started, which is why this path does not report a
      // sign-in.
      co_await RunBack_Welcome(state, true);
      break;
    default:
      co_await ShowErrorBox(response->errorCode);
      LoginPorts::Restart();
      break;
  }
  co_return false;
}

// Withdraws the pending deletion. The server answers a successful cancel with a login response, so
// it is applied like any other sign-in, including the ban check and the login event.
eng::task::Task<bool> RunUnregistCancel(std::shared_ptr<State> state, LOGIN_PLATFORM_TYPE type,
                                        std::string ulid) {
  auto response = co_await Wrapper::Instance()->CancelAccount_Unreg(rt::NStr(ulid));
  if (IsSuccess(response)) {
    if (!ManageAccount::OnSignInSuccess(response, type, state->isFirstLaunch)) co_return false;
    state->isSignInComplete = true;
    co_return true;
  }
  // Done on each failure, with or without a response, and before the box, so the platform session
  // does not stay open while the box is up.
  PlatformLogout(type);
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

// Registers a guest. Nickname and profile are read once, before the request, so the values written
// to the client data later are the ones that were sent.
eng::task::Task<void> RunRegister(std::shared_ptr<State> state,
                                  std::shared_ptr<const IAccountRegister> param) {
  if (!param) co_return;
  const std::string nickname = param->Nickname();
  const Item::ProfileData profile = param->ProfileData();
  auto response = co_await Wrapper::Instance()->SignUp(
      LOGIN_PLATFORM_TYPE::GUEST, rt::NStr(std::string()), rt::NStr(std::string()),
      Wire::SecretText(std::string()), rt::NStr(nickname), profile.GetAvatar(), PhotoOf(profile),
      profile.GetCeremony());
  if (IsSuccess(response)) {
    // Uses ApplySignIn and not OnSignInSuccess, because that one would send the login event at
    // once, ahead of the sign-up event below.
    if (!ApplySignIn(response, LOGIN_PLATFORM_TYPE::GUEST)) co_return;
    // Must precede SendLoginEvent, which then reports this login as a first launch. The functions
    // here do not set it back, so later sign-ins on the same state pass true too.
    state->isFirstLaunch = true;
    Info().Info_User_Profile().Apply(nickname, profile);
    // The registration is reported before the login it ends with.
    Plugins::Manager_Analytics::LogEvent_SignUp();
    ManageAccount::SendLoginEvent(state->isFirstLaunch);
    // Last step of the registration: a ban returns above and leaves the flag alone.
    state->isSignInComplete = true;
    co_return;
  }
  // Needed before errorCode is read; a request without an answer ends silently.
  if (!response) co_return;
  co_await ShowErrorBox(response->errorCode);
  if (response->errorCode == ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT)
    Call(param->OnExistGuestError());
}

// Signs in with a platform account. True means that the account is signed in, directly or by
// cancelling a pending deletion; a ban, a missing response or another error code gives false.
eng::task::Task<bool> RunSignIn(std::shared_ptr<State> state,
                                std::shared_ptr<const IIn_Account_Sign> param) {
  if (!param) co_return false;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  auto response = co_await Wrapper::Instance()->SignIn(type, rt::NStr(param->Param1()),
                                                       rt::NStr(param->Param2()));
  if (IsSuccess(response)) {
    if (!ManageAccount::OnSignInSuccess(response, type, state->isFirstLaunch)) co_return false;
    // Set before the terms and the lobby reload, so IsSignInComplete can already be true while the
    // player is still reading the terms.
    state->isSignInComplete = true;
    if (param->ReloadLobby()) co_await ReloadLobbyAfterSignIn();
    co_return true;
  }
  // No code exists to report here, so the platform is logged out without a box and without
  // OnError.
  if (!response) {
    PlatformLogout(type);
    co_return false;
  }
  // Tested ahead of the general failure path, which would log the platform out before the player
  // could cancel the deletion.
  if (response->errorCode == ErrorCode::UNREG_ACCOUNT) {
    if (!co_await OpenUnregistCancel(state, type, *response)) co_return false;
    // RunUnregistCancel does not know about this parameter, so the reload is repeated here for the
    // cancelled deletion.
    if (param->ReloadLobby()) co_await ReloadLobbyAfterSignIn();
    co_return true;
  }
  PlatformLogout(type);
  co_await ShowErrorBox(response->errorCode);
  // Comes after the platform logout and the closed box, so a callback that starts a new attempt
  // does not meet either of them halfway.
  Call(param->OnError(), type, response->errorCode);
  co_return false;
}

// Reports a failure only through its result and opens no box. Both callers in these flows go on
// whatever it returns.
eng::task::Task<bool> RunUpdateBirthday(rt::DateTime birthday) {
  auto response = co_await Wrapper::Instance()->UpdateBirthDay(birthday);
  co_return IsSuccess(response);
}

// Signs up with a platform account. Nickname, avatar and ceremony are picked before the request
// and kept in locals, since they are used twice: in the request and in the profile applied after
// it.
eng::task::Task<bool> RunSignUp(std::shared_ptr<State> state,
                                std::shared_ptr<const IAccountSignUp> param) {
  if (!param) co_return false;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  const std::string nickname = co_await Wrapper::Instance()->GetRandomNickName();
  const int32_t avatar = Item::ItemHelper::GetDefaultRandomAvatar();
  const int32_t ceremony = ManageAccount::GetRandomCeremonyIndex();
  auto response = co_await Wrapper::Instance()->SignUp(
      type, rt::NStr(param->Param1()), rt::NStr(param->Param2()),
      Wire::SecretText(param->AuthCode()), rt::NStr(nickname), avatar,
      Shared::IAccountService::Bytes(), ceremony);
  if (IsSuccess(response)) {
    if (!ManageAccount::OnSignInSuccess(response, type, state->isFirstLaunch)) co_return false;
    // Started and left to run: a slow or failed birthday update neither delays nor undoes the
    // sign-up.
    eng::task::Forget(RunUpdateBirthday(param->Birthday()));
    co_await RegistrationCompleteBox();
    // Repeats what the request carried: the nickname, the avatar and the ceremony. The remaining
    // profile values were not chosen, so they are passed as zero or empty.
    Info().Info_User_Profile().Apply(
        nickname, Item::ProfileData::Create(avatar, 0, 0, ceremony, 0, nullptr, ""));
    co_await Process_Login_Screens::OpenGuestLogin(true);
    // Set only after the box and the guest-login screen have both been awaited. RunSignIn sets the
    // flag earlier; here, code waiting for it is held back until the player has finished with
    // both.
    state->isSignInComplete = true;
    co_return true;
  }
  // Covers each failed request, including one without a response, so the player can choose the
  // platform afresh.
  PlatformLogout(type);
  if (!response) co_return false;
  co_await ShowErrorBox(response->errorCode);
  // Both codes mean that the login is already taken and lead to the same callback. Another code,
  // such as one for a wrong auth code, ends with the box alone.
  if (response->errorCode == ErrorCode::EXIST_PLATFORM_ID ||
      response->errorCode == ErrorCode::EXIST_PLATFORM_USER) {
    Call(param->OnExistLoginKeyError(), type);
  }
  co_return false;
}

// Requests the deletion of the account. A failure leaves the client data and the login untouched.
eng::task::Task<void> RunUnregist(std::string email) {
  auto response = co_await Wrapper::Instance()->Account_Unreg(rt::NStr(email));
  if (IsSuccess(response)) {
    // Comes before the awaited screen, so the local sign-out does not depend on the player closing
    // it. The logout waits until the screen is done.
    Info().Info_User_Local().SignOut();
    co_await Process_Login_Screens::OpenUnregistComplete(response->unregDate);
    LoginPorts::Logout();
    co_return;
  }
  if (response) co_await ShowErrorBox(response->errorCode);
}

// The server decides first: the client's profile changes only after a success, so a refused change
// needs no rollback.
eng::task::Task<bool> RunChangeProfile(std::shared_ptr<const IAccountProfile> param) {
  if (!param) co_return false;
  const std::string nickname = param->Nickname();
  const Item::ProfileData profile = param->ProfileData();
  auto response = co_await Wrapper::Instance()->ChangeProfile(
      rt::NStr(nickname), profile.GetAvatar(), PhotoOf(profile), profile.GetCeremony());
  if (IsSuccess(response)) {
    Info().Info_User_Profile().Apply(nickname, profile);
    co_return true;
  }
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

eng::task::Task<bool> RunChangeCeremony(std::shared_ptr<const ICeremonyProfile> param) {
  if (!param) co_return false;
  // Held in locals so that the pair sent to the server is the same pair applied afterwards.
  const int32_t index = param->CeremonyIndex();
  const int32_t special = param->CeremonySpecialIndex();
  auto response = co_await Wrapper::Instance()->ChangeCeremony(index, special);
  if (IsSuccess(response)) {
    Info().Info_User_Profile().Apply(index, special);
    co_return true;
  }
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

// Links a platform to the current account. Failure logs that platform out again, then shows the
// error.
eng::task::Task<bool> RunPlatform_Add(std::shared_ptr<const IPlatform_Account_Add> param) {
  if (!param) co_return false;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  auto response = co_await Wrapper::Instance()->Platform_Add(type, rt::NStr(param->Param1()),
                                                             rt::NStr(param->Param2()),
                                                             Wire::SecretText(param->AuthCode()));
  if (IsSuccess(response)) {
    // Applied directly and not through ApplySignIn: the player is not signing in anew, so there is
    // no ban check, no lobby reset and no login event.
    Info().Apply(response, type);
    co_return true;
  }
  PlatformLogout(type);
  if (!response) co_return false;
  co_await ShowErrorBox(response->errorCode);
  if (response->errorCode == ErrorCode::EXIST_PLATFORM_ID ||
      response->errorCode == ErrorCode::EXIST_PLATFORM_USER) {
    Call(param->OnExistLoginKeyError(), type);
  }
  co_return false;
}

// Adds the first platform, then sends the birthday and shows the completion box. The result
// depends on the platform alone: if the platform is added and the birthday update fails, the box
// still opens and the result is true.
eng::task::Task<bool> RunPlatform_AddFirst(
    std::shared_ptr<const IFirst_Account_Add_Platform> param) {
  if (!param) co_return false;
  // Converted and awaited outside the condition: GCC 12 breaks the resumed frame when a
  // converted temporary is awaited inside a condition.
  std::shared_ptr<const IPlatform_Account_Add> add = param;
  const bool added = co_await RunPlatform_Add(std::move(add));
  if (!added) co_return false;
  co_await RunUpdateBirthday(param->Birthday());
  co_await RegistrationCompleteBox();
  co_return true;
}

// Hands the server's answer back as it is, without a box, so the caller must handle both a null
// response and an error code. A null parameter gives null without any request.
eng::task::Task<rt::Ref<Shared::Request_Auth_Code>> RunRequestAuthCode(
    std::shared_ptr<const IAccountAuthCode> param) {
  if (!param) co_return nullptr;
  const LOGIN_PLATFORM_TYPE type = param->LoginPlatformType();
  const rt::NStr value(param->Param());
  switch (param->RequestType()) {
    case Request_Auth_CodeType::Auth:
      co_return co_await Wrapper::Instance()->Request_Auth_CodeForAuth(type, value);
    case Request_Auth_CodeType::SignUp:
      co_return co_await Wrapper::Instance()->Request_Auth_CodeForSignup(type, value);
    default:
      co_return co_await Wrapper::Instance()->Request_Auth_Code(type, value);
  }
}

// As with the code request, errors are left to the caller: the response is returned whatever its
// code, and may be null.
eng::task::Task<rt::Ref<Shared::Verify_Email>> RunVerifyEmail(
    std::shared_ptr<const IAccountVerifyEmail> param) {
  if (!param) co_return nullptr;
  const rt::NStr email(param->Email());
  const Wire::SecretText code(param->AuthCode());
  rt::Ref<Shared::Verify_Email> response;
  switch (param->VerifyType()) {
    case Verify_EmailType::SignUp:
      response = co_await Wrapper::Instance()->Verify_EmailSignUp(email, code);
      break;
    case Verify_EmailType::Password:
      response = co_await Wrapper::Instance()->Verify_EmailForPassword(email, code);
      break;
    default:
      response = co_await Wrapper::Instance()->Verify_Email(email, code);
      break;
  }
  // During a sign-up there is no signed-in account yet, so a correct code only yields the
  // response; for a signed-in player the client data is updated too.
  if (IsSuccess(response) && IsSignedIn()) Info().Apply(response);
  co_return response;
}

// Changes the password of an email login. The email is kept from before the request, because it is
// written to the client data after the answer.
eng::task::Task<bool> RunChangePassword(std::shared_ptr<const IAccountChangePassword> param) {
  if (!param) co_return false;
  const std::string email = param->Email();
  auto response = co_await Wrapper::Instance()->EmailPasswordChange(
      rt::NStr(email), rt::NStr(param->VerifyId()), Wire::SecretText(param->OldPassword()),
      Wire::SecretText(param->NewPassword()));
  if (IsSuccess(response)) {
    // The email is held in three client records, so they are updated together; leaving one out
    // would let them disagree.
    Info().Info_User_Login_Account().ApplyChangedEmail(email);
    Info().Info_User_Local().ApplyChangedEmail(email);
    Info().Able_User_Withdraw().Apply(email);
    co_return true;
  }
  if (!response) co_return false;
  co_await ShowErrorBox(response->errorCode);
  // A response has one code, so at most one of the two callbacks runs. For example, SAME_PASSWORD
  // shows its box, skips the first test and calls OnNewPasswordError.
  if (response->errorCode == ErrorCode::INVALID_PASSWORD) Call(param->OnPasswordError());
  if (response->errorCode == ErrorCode::SAME_PASSWORD) Call(param->OnNewPasswordError());
  co_return false;
}

eng::task::Task<bool> RunGetMemberInfo() {
  auto response = co_await Wrapper::Instance()->GetMemberInfo();
  if (IsSuccess(response)) {
    Info().Info_User_Member().Apply(response);
    co_return true;
  }
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

// Saves the member's details. The response is read only for its code; what goes into the client
// data is the record that was sent, unlike RunGetMemberInfo, which stores the response.
eng::task::Task<bool> RunSetMemberInfo(rt::Ref<Shared::MemberInfo> memberInfo) {
  auto response = co_await Wrapper::Instance()->SetMemberInfo(memberInfo);
  if (IsSuccess(response)) {
    Info().Info_User_Member().Apply(memberInfo);
    co_return true;
  }
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

eng::task::Task<bool> RunCheckEmail(std::string email) {
  // An empty address gives false with no request and no box, so the caller has to tell the player
  // itself.
  if (email.empty()) co_return false;
  rt::Ref<Shared::Base_Response> response;
  // A signed-in player is adding an email to an existing account, and others are looking at a new
  // login, so each case has its own request. Both answers are read through the common base
  // response.
  if (IsSignedIn()) {
    response = co_await Wrapper::Instance()->Platform_AddCheckEmail(rt::NStr(email));
  } else {
    response = co_await Wrapper::Instance()->CheckEmail(rt::NStr(email));
  }
  if (IsSuccess(response)) co_return true;
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

// A failed check logs the platform out, while a passed check keeps its session for the step that
// follows.
eng::task::Task<bool> RunCheckPlatform(LOGIN_PLATFORM_TYPE type, std::string loginParam) {
  auto response = co_await Wrapper::Instance()->CheckPlatform(type, rt::NStr(loginParam));
  if (IsSuccess(response)) co_return true;
  PlatformLogout(type);
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

// Unlike RunCheckPlatform, a failure here keeps the platform session, so another code can be
// tried.
eng::task::Task<bool> RunCheckAuthCode(LOGIN_PLATFORM_TYPE type, std::string authCode) {
  auto response = co_await Wrapper::Instance()->CheckAuthCode(type, Wire::SecretText(authCode));
  if (IsSuccess(response)) co_return true;
  if (response) co_await ShowErrorBox(response->errorCode);
  co_return false;
}

}  // namespace manage_account

using namespace manage_account;

ManageAccount::ManageAccount() = default;

// Needs both parts: the flag is not cleared by any function in this file, so after the account has
// gone from the client data it is the second test that gives false.
bool ManageAccount::IsSignInComplete() const {
  return _state->isSignInComplete && IsSignedIn();
}

// The coroutine gets the state as a shared pointer and does not use this object, so it can finish
// after the object is gone. The other methods that pass _state work the same way.
eng::task::Task<bool> ManageAccount::AutoSignIn(LOGIN_PLATFORM_TYPE loginPlatformType,
                                                std::string loginParam) {
  return RunAutoSignIn(_state, loginPlatformType, std::move(loginParam));
}
eng::task::Task<void> ManageAccount::Back_Welcome(bool openBack_Welcome) {
  return RunBack_Welcome(_state, openBack_Welcome);
}
eng::task::Task<void> ManageAccount::Register(std::shared_ptr<const IAccountRegister> param) {
  return RunRegister(_state, std::move(param));
}
eng::task::Task<bool> ManageAccount::SignIn(std::shared_ptr<const IIn_Account_Sign> param) {
  return RunSignIn(_state, std::move(param));
}
eng::task::Task<bool> ManageAccount::SignUp(std::shared_ptr<const IAccountSignUp> param) {
  return RunSignUp(_state, std::move(param));
}
eng::task::Task<bool> ManageAccount::UnregistCancel(LOGIN_PLATFORM_TYPE loginPlatformType,
                                                    std::string ulid) {
  return RunUnregistCancel(_state, loginPlatformType, std::move(ulid));
}
// Takes no state: the logout at the end of the flow, not a flag, ends the session.
eng::task::Task<void> ManageAccount::Unregist(std::string email) {
  return RunUnregist(std::move(email));
}
eng::task::Task<bool> ManageAccount::ChangeProfile(std::shared_ptr<const IAccountProfile> param) {
  return RunChangeProfile(std::move(param));
}
eng::task::Task<bool> ManageAccount::ChangeCeremony(std::shared_ptr<const ICeremonyProfile> param) {
  return RunChangeCeremony(std::move(param));
}
eng::task::Task<bool> ManageAccount::UpdateBirthday(rt::DateTime birthday) {
  return RunUpdateBirthday(birthday);
}
eng::task::Task<bool> ManageAccount::Platform_Add(
    std::shared_ptr<const IPlatform_Account_Add> param) {
  return RunPlatform_Add(std::move(param));
}
eng::task::Task<bool> ManageAccount::Platform_AddFirst(
    std::shared_ptr<const IFirst_Account_Add_Platform> param) {
  return RunPlatform_AddFirst(std::move(param));
}
eng::task::Task<rt::Ref<Shared::Request_Auth_Code>> ManageAccount::RequestAuthCode(
    std::shared_ptr<const IAccountAuthCode> param) {
  return RunRequestAuthCode(std::move(param));
}
eng::task::Task<rt::Ref<Shared::Verify_Email>> ManageAccount::VerifyEmail(
    std::shared_ptr<const IAccountVerifyEmail> param) {
  return RunVerifyEmail(std::move(param));
}
eng::task::Task<bool> ManageAccount::ChangePassword(
    std::shared_ptr<const IAccountChangePassword> param) {
  return RunChangePassword(std::move(param));
}
eng::task::Task<bool> ManageAccount::GetMemberInfo() {
  return RunGetMemberInfo();
}
eng::task::Task<bool> ManageAccount::SetMemberInfo(rt::Ref<Shared::MemberInfo> memberInfo) {
  return RunSetMemberInfo(std::move(memberInfo));
}
eng::task::Task<bool> ManageAccount::CheckEmail(std::string email) {
  return RunCheckEmail(std::move(email));
}
eng::task::Task<bool> ManageAccount::CheckPlatform(LOGIN_PLATFORM_TYPE loginPlatformType,
                                                   std::string loginParam) {
  return RunCheckPlatform(loginPlatformType, std::move(loginParam));
}
eng::task::Task<bool> ManageAccount::CheckAuthCode(LOGIN_PLATFORM_TYPE loginPlatformType,
                                                   std::string authCode) {
  return RunCheckAuthCode(loginPlatformType, std::move(authCode));
}

// The common end of a sign-in: applies the answer, then reports the login. On false nothing was
// reported, and the caller must not set isSignInComplete.
bool ManageAccount::OnSignInSuccess(const rt::Ref<Shared::Response_Login>& response,
                                    LOGIN_PLATFORM_TYPE type, bool firstLaunch) {
  if (!ApplySignIn(response, type)) return false;
  SendLoginEvent(firstLaunch);
  return true;
}

void ManageAccount::SendLoginEvent(bool firstLaunch) {
  // The weak pointer can be dropped because the sender stays alive in its own list. It is created
  // after ApplySignIn has reset the lobby data, so an announcement from that reset cannot use up
  // its single shot.
  LoginEventSender::Create();
  Plugins::Manager_Analytics::LogEvent_Login(firstLaunch);
}

// True means that the sign-in must stop, and that a box explaining why is already open. Only block
// types 1 and 4 stop it: a block of type 2, for instance, is stored in the client data, opens no
// box and returns false, so the sign-in goes on.
bool ManageAccount::CheckBanUser(const Shared::Response_Login& response) {
  if (!response.blockInfo) return false;
  // Stored before the type is looked at, so the record is available for blocks that do not stop
  // the sign-in as well.
  Info().Apply(response.blockInfo);
  const Shared::BlockInfo& block = *response.blockInfo;
  if (block.blockType == 1) {
    // The text, a blank line, then the end of the block with month first and the time of day.
    const std::string message =
        FoundationPorts::GetString("loginban_popup_text") + "\n\n" +
        FoundationPorts::GetStringFormat("loginban_popup_date",
                                         block.endDate.ToString("MM-dd-yyyy HH:mm:ss"));
    auto box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(false, UIKit::TipType::None);
    // The box is not awaited: the function returns true while it is still open, and its OK button
    // quits the application later. The callback captures nothing, so it does not matter that the
    // response may be gone by then.
    box->SetTitleLocalizeKey("loginban_popup_title").SetMessage(message).SetOkAction([] {
      LoginPorts::ApplicationQuit();
    });
    return true;
  }
  if (block.blockType == 4) {
    // Gives the period by its first and last day, without a time of day.
    const std::string message =
        FoundationPorts::GetString("responsible_gaming_login_popup_text") + "\n\n" +
        FoundationPorts::GetStringFormat("responsible_gaming_login_popup_date",
                                         block.startDate.ToString("MM-dd-yyyy"),
                                         block.endDate.ToString("MM-dd-yyyy"));
    // This box has two buttons: the OK button quits the application, the other one opens the
    // customer-service help.
    auto box = UIKit::Manager_UI_Popup::GetMessageBox2_OkHelp(false);
    box->SetTitleLocalizeKey("responsible_gaming_login_popup_title")
        .SetMessage(message)
        .SetOkButtonLocalizeKey("responsible_gaming_login_popup_button")
        .SetNoButtonLocalizeKey("responsible_gaming_login_popup_help")
        .SetOnOk([] { LoginPorts::ApplicationQuit(); })
        .SetOnNo([] { LoginPorts::OpenHelpCS(); });
    return true;
  }
  return false;
}

// Picks one of the default ceremony items with equal chance and returns its id, not its position
// in the list. With default ids 11, 12 and 15 the pick ranges from 0 to 2, and a pick of 2 returns
// 15.
int32_t ManageAccount::GetRandomCeremonyIndex() {
  std::vector<int32_t> defaults;
  for (const auto& item : Item::ItemHelper::GetInventoryItems(Shared::INVENTORY::CEREMONY)) {
    if (item && item->IsDefault()) defaults.push_back(item->Id());
  }
  // Must come before the distribution: with no defaults, size() - 1 would wrap around to the
  // largest size_t and the pick would read past the end.
  if (defaults.empty()) return 0;
  // One generator per thread, seeded on its first use, so calls need no lock and do not seed again
  // each time.
  static thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, defaults.size() - 1);
  return defaults[pick(random)];
}

}  // namespace Corvel::Account
