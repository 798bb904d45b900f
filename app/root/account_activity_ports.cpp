#include "app/root/account_activity_ports.h"

#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "app/scenes/activities_ports.h"
#include "app/scenes/path_outgame_prefab.h"

namespace Corvel::App {

void TakeAccountScreenPaths() {
  const auto paths = Path_Outgame_Prefab::Instance();
  if (!paths) {
    Account::Process_Login_Screens::SetPaths({});
    return;
  }
  const UIAccount& account = paths->Account();
  Account::Process_Login_Screens::SetPaths({account.Popup_UI_Common_Sign_Up, account.Email_UI_Common_Verify,
                                            account.Up_UI_Common_Change_Profile_Pop, account.UICommonBack_WelcomePopup,
                                            account.Popup_UI_Common_Guest_Login, account.Popup_UI_Common_Sign_In,
                                            account.UICommonUnregistCancelPopup, account.UICommonUnregistCompletePopup,
                                            account.Password_UI_Common_Change, account.UICommonUnregistWarningPopup,
                                            account.UICommonUnregistPopup, account.Account_UI_Common_Connected,
                                            account.Info_UI_Common_Personal, account.Account_UI_Common_My,
                                            account.Password_UI_Common_Find});
}

void RegisterAccountActivityPorts() {
  ActivityPorts& ports = ActivityPorts::Current();
  ports.openSaveAccount = [](bool emailOnly) {
    TakeAccountScreenPaths();
    // The activity asks only for guests; a member asked anyway gets nothing opened.
    const auto& current = ActivityPorts::Current();
    const bool member = current.isMember && current.isMember();
    if (member) return eng::task::Task<void>::CompletedTask();
    return Account::Process_Login_Screens::OpenSaveAccount(emailOnly, false);
  };
  ports.openVerifyEmail = [] {
    TakeAccountScreenPaths();
    return Account::Process_Login_Screens::OpenVerifyEmail({});
  };
  ports.openChangeProfile = [] {
    TakeAccountScreenPaths();
    return Account::Process_Login_Screens::OpenChangeProfile();
  };
}

}  // namespace Corvel::App
