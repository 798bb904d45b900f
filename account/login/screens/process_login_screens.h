// The sign-in and account screens of the login process, and the calls that open and close
// them: ClearUI closes whichever of the nine screens are open, in a fixed order; the open calls
// put their popup on the base layer and end when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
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

// A sign-in or account screen; its asset sets which one it is.
class Login_Screen_Window : public UIKit::UICorvelPopup {
 public:
  eLoginScreen Screen = eLoginScreen::WelcomeBack;
};

class Process_Login_Screens {
 public:
  // The screens' GUIDs, set from the account settings at start-up ("" for none).
  struct Paths {
    std::string SignUp;
    std::string VerifyEmail;
    std::string ChangeProfile;
  };
  static void SetPaths(Paths paths);

  // Closes every open sign-in screen, in eLoginScreen order; the screens closed, in order.
  static std::vector<eLoginScreen> ClearUI();

  // Opens the sign-up popup with "EMAIL_ONLY" = emailOnly; ends when it closes. Raises
  // rt::InvalidOperationException when the user already is a member.
  static eng::task::Task<void> OpenSaveAccount(bool emailOnly, bool isMember);
  // Opens the e-mail verification popup with "OWNERS" = the owner windows; ends when it closes.
  static eng::task::Task<void> OpenVerifyEmail(std::vector<UIBase*> owners);
  // Opens the profile change popup; ends when it closes.
  static eng::task::Task<void> OpenChangeProfile();
};

}  // namespace Corvel::Account
