#include "app/root/account_activity_ports.h"

#include <memory>
#include <string>
#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "account/profile/editors/popup_ui_common_decoration_select.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/activities_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "foundation/ui/ui_manager.h"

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

// Opens the popup of that template on the base layer and waits until it has closed; ends at
// once when it cannot open.
template <class Popup>
eng::task::Task<void> OpenOnBase(std::string guid, UIParams params) {
  if (guid.empty() || !UIManager::IsValidInstance()) co_return;
  Popup* popup = UIManager::Instance()->Add<Popup>(guid, eUILayer::BASE, &params);
  if (!popup) co_return;
  co_await popup->Await();
}

eng::task::Task<void> OpenDecorationSelect(ActivityInventory inventory) {
  using Select = UI::Decoration::Popup_UI_Common_Decoration_Select;
  const auto paths = Path_Outgame_Prefab::Instance();
  if (!paths) return eng::task::Task<void>::CompletedTask();
  UIParams params;
  params.Set(Select::InitialInventoryKey,
             rt::Box(static_cast<Shared::INVENTORY>(static_cast<int32_t>(inventory))));
  return OpenOnBase<Select>(paths->Decoration().Popup_UI_Common_Decoration_Select,
                            std::move(params));
}

// The editor is handed the activity as its listener; the activity keeps the saved choice to
// itself, so the editor saves the pair as it does for a signed-in player.
eng::task::Task<void> OpenCeremonyEdit(std::shared_ptr<Edit_Open_Ceremony> /*activity*/,
                                       ActivityCeremonyTab tab) {
  using Edit = Account::Popup_UI_Ceremony_Edit;
  const auto paths = Path_Outgame_Prefab::Instance();
  if (!paths) return eng::task::Task<void>::CompletedTask();
  UIParams params;
  params.Set(Edit::SELECTED_LISTENER, rt::Box(Edit::SelectedListener{}));
  Item::ProfileData profile;
  if (Data::Manager_Client_Info::IsValidInstance())
    profile = Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData().Copy();
  params.Set(Edit::PROFILE_DATA, rt::Box(std::move(profile)));
  params.Set(Edit::TAB, rt::Box(static_cast<Account::eCeremonyTab>(static_cast<int32_t>(tab))));
  return OpenOnBase<Edit>(paths->Popup_UI_Ceremony_Edit, std::move(params));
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
  ports.openDecorationSelect = &OpenDecorationSelect;
  ports.openCeremonyEdit = &OpenCeremonyEdit;
}

}  // namespace Corvel::App
