// The sign-in and account screens of the login process, and the calls that open and close
// them: ClearUI closes whichever of the nine screens are open, in a fixed order; the open calls
// put their popup on the base layer with its parameters and end when it closes. Which window is
// which screen, and a screen's OK or No answer, come through the login screens' port
// (login_screens_port.h); a screen closed any other way (back key, close button) has no answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"
#include "ui/kit/ui_corvel.h"

namespace Corvel::Account {

// In the order ClearUI closes them.
enum class eLoginScreen : int32_t {
  WelcomeBack = 0,
  Terms = 1,
  GuestLogin = 2,
  SignIn = 3,
  UnregisterComplete = 4,
  UnregisterWarning = 5,
  Unregister = 6,
  SignUp = 7,
  FindPassword = 8,
};

enum class eLoginScreenAnswer : int32_t { None = 0, Ok = 1, No = 2 };

// The sign-up popup's modes ("PopupType").
enum class eSignUpPopupType : int32_t { SignUp = 0, Platform_Add = 1 };

class Process_Login_Screens {
 public:
  // The screens' GUIDs, set from the account settings at start-up ("" for none).
  struct Paths {
    std::string SignUp;
    std::string VerifyEmail;
    std::string ChangeProfile;
    std::string WelcomeBack;
    std::string GuestLogin;
    std::string SignIn;
    std::string UnregistCancel;
    std::string UnregistComplete;
    std::string ChangePassword;
    std::string UnregistWarning;
    std::string Unregist;
    std::string ConnectedAccounts;
    std::string PersonalInfo;
    std::string AccountSetting;
    std::string FindPassword;
    std::string TermsAgree;
  };
  static void SetPaths(Paths paths);
  // Where the GUIDs come from when they may change after start-up (the template paths asset
  // loads after the ports are filled): asked at each opening; none keeps the paths last set.
  static void SetPathsSource(std::function<Paths()> source);

  // Closes every open sign-in screen, in eLoginScreen order; the screens closed, in order.
  static std::vector<eLoginScreen> ClearUI();

  // Opens the sign-up popup to add a platform ("PopupType" Platform_Add, "EmailOnly"); ends
  // when it closes. Raises rt::InvalidOperationException, opening nothing, for a member.
  static eng::task::Task<void> OpenSaveAccount(bool emailOnly, bool isMember);
  // Opens the sign-up popup for a new member ("PopupType" SignUp); the same refusal.
  static eng::task::Task<void> OpenSignUp(bool isMember);
  // Opens the e-mail verification popup over the owner windows (given to it only when there are
  // any); ends when it closes.
  static eng::task::Task<void> OpenVerifyEmail(std::vector<UIBase*> owners);
  // Opens the profile change popup; ends when it closes.
  static eng::task::Task<void> OpenChangeProfile();
  // The welcome-back popup with "Back_Welcome"; ends when it closes.
  static eng::task::Task<void> OpenWelcomeback(rt::Ref<Shared::Back_Welcome> welcome);
  // The sign-in popup; "Back_WelcomeData" is always given, empty without a record.
  static eng::task::Task<void> OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose,
                                          rt::Ref<Shared::Back_Welcome> welcomeBackData);
  // The guest-login popup ("IsChangeProfile" only when true).
  static eng::task::Task<void> OpenGuestLogin(bool isChangeProfile);
  // The unregistration-cancel popup with "EndTime": OK awaits onOk and answers its result;
  // No, the back key or the close button answer false.
  static eng::task::Task<bool> OpenUnregistCancel(rt::DateTime unregTime,
                                                  std::function<eng::task::Task<bool>()> onOk);
  // The connected-accounts, personal-information and account-setting popups over the owner
  // windows; each ends when it closes.
  static eng::task::Task<void> OpenConnectedAccounts(std::vector<UIBase*> owners);
  static eng::task::Task<void> OpenPersonalInfo(std::vector<UIBase*> owners);
  static eng::task::Task<void> OpenAccountSetting(std::vector<UIBase*> owners);
  // The consent notice for the terms ("FirstOpen", "TermsOfUse", "PrivacyPolicy"): true only
  // when the player agrees; closed any other way, or not opened, false.
  static eng::task::Task<bool> OpenTermsAgree(bool firstOpen, bool termsOfUse, bool privacyPolicy);
  // The password-find popup: the text it answers with its OK, else "".
  static eng::task::Task<std::string> OpenFindPassword();
  // The password change popup over the owner windows; ends when it closes.
  static eng::task::Task<void> OpenChangePassword(std::vector<UIBase*> owners);
  // The unregistration warning: true only for its OK.
  static eng::task::Task<bool> OpenUnregistWarning();
  // The unregistration popup: the confirmed e-mail address given with its OK, else "".
  static eng::task::Task<std::string> OpenUnregist();
  // The unregistration-complete popup with "EndTime"; ends when it closes.
  static eng::task::Task<void> OpenUnregistComplete(rt::DateTime unregTime);
};

}  // namespace Corvel::Account
