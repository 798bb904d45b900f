#include "app/root/account_activity_ports.h"

#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "appcore/scenes/activities_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"

namespace Corvel::App {

namespace {

// Read at each opening: the template paths asset may be loaded after the ports are filled.
Account::Process_Login_Screens::Paths AccountScreenPaths() {
  const auto paths = Path_Outgame_Prefab::Instance();
  if (!paths) return {};
  const UIAccount& account = paths->Account();
  return {account.Popup_UI_Common_Sign_Up,         account.Email_UI_Common_Verify,
          account.Up_UI_Common_Change_Profile_Pop, account.UICommonBack_WelcomePopup,
          account.Popup_UI_Common_Guest_Login,     account.Popup_UI_Common_Sign_In,
          account.UICommonUnregistCancelPopup,     account.UICommonUnregistCompletePopup,
          account.Password_UI_Common_Change,       account.UICommonUnregistWarningPopup,
          account.UICommonUnregistPopup,           account.Account_UI_Common_Connected,
          account.Info_UI_Common_Personal,         account.Account_UI_Common_My,
          account.Password_UI_Common_Find,         paths->Terms().Popup_UI_Common_Terms_Agree};
}

}  // namespace

void RegisterAccountActivityPorts() {
  // Every opener of an account screen (the activities, the side menu, the login state) finds
  // the GUIDs of the paths asset as it stands then.
  Account::Process_Login_Screens::SetPathsSource(&AccountScreenPaths);
  ActivityPorts& ports = ActivityPorts::Current();
  ports.openSaveAccount = [](bool emailOnly) {
    // The activity asks only for guests; a member asked anyway gets nothing opened.
    const auto& current = ActivityPorts::Current();
    const bool member = current.isMember && current.isMember();
    if (member) return eng::task::Task<void>::CompletedTask();
    return Account::Process_Login_Screens::OpenSaveAccount(emailOnly, false);
  };
  ports.openVerifyEmail = [] { return Account::Process_Login_Screens::OpenVerifyEmail({}); };
  ports.openChangeProfile = [] { return Account::Process_Login_Screens::OpenChangeProfile(); };
}

}  // namespace Corvel::App
