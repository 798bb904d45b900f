// The standard UI manager's message boxes, list views, settings, statistics, legal and
// data-rights menus, and its fixed dialogs.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/runtime/exception.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace manager_zvm_standard_ui_menus {

using KVX::Localization::KVXLocalization;
using KVX::Localization::LocKeyFromName;

// The string is looked up at the moment of the call and returned by value, so a box or menu filled
// with it keeps that text until it is filled again.
std::string Text(std::string_view key) {
  return KVXLocalization::GetTranslatedValue(LocKeyFromName(key));
}
// Serves the titles and rows of the legal and data-rights menus. Their button label still comes
// through Text, because those menus pass an empty buttonText to CreateASettingsMenu.
std::string English(std::string_view key) {
  return KVXLocalization::GetEnglishString(LocKeyFromName(key));
}

// The colours the message box reads as its button colours.
const eng::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
// Marks button 1 in two boxes: Yes in the statistics reset prompt and Cancel in the deal forfeit
// popup.
const eng::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

// A callback that runs only when set.
std::function<void()> IfSet(std::function<void()> action) {
  // An unset action stays unset instead of becoming a wrapper that does nothing, so code that
  // tests the button's action still sees it as empty.
  if (!action) return nullptr;
  return [action = std::move(action)] {
    // The local copy keeps the action alive while it runs. If the action destroys the box that
    // owns this lambda, the captured one goes with it, and running that one directly would leave
    // it executing freed state.
    const auto run = action;
    run();
  };
}

// An action on the live standard UI manager (none once it is gone).
std::function<void()> OnManager(Manager_ZVM_Standard_UI* manager,
                                void (Manager_ZVM_Standard_UI::*call)()) {
  // The handle is taken when the callback is made and tested when it runs. A menu that outlives
  // the manager then has a button that does nothing, where a captured raw pointer would dangle.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> alive(manager);
  return [alive, call] {
    if (alive) (alive.Get()->*call)();
  };
}

// An action on the live data-rights manager, looked up when the row is tapped.
std::function<void()> OnDataRights(
    void (ZVM::UserDataRights::Manager_ZVM_User_Data_Rights::*call)()) {
  // Only the member pointer is captured, so the row may be built before the data-rights manager
  // exists. A tap with no instance does nothing.
  return [call] {
    if (auto* rights = ZVM::UserDataRights::Manager_ZVM_User_Data_Rights::zvmInstance())
      (rights->*call)();
  };
}

// A box of a title, a text and one blue close button that runs onClose when set.
KVX::KVXMessageBoxConfig CloseBox(std::string_view titleKey, std::string_view bodyKey,
                                  std::function<void()> onClose) {
  // The icon and the second button keep the config's defaults. An empty onClose passes through
  // IfSet as empty.
  KVX::KVXMessageBoxConfig config;
  config.headerText = Text(titleKey);
  config.bodyText = Text(bodyKey);
  config.button1Text = Text("ZVM_CLOSE");
  config.button1Color = BLUE;
  config.button1Action = IfSet(std::move(onClose));
  return config;
}

}  // namespace manager_zvm_standard_ui_menus

using namespace manager_zvm_standard_ui_menus;

bool Manager_ZVM_Standard_UI::IsTabletScreen() const {
  // With no screen manager the device counts as not a tablet, so the steps that swap one menu for
  // another are skipped.
  const KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
  return screen != nullptr && screen->isTablet();
}

// Message boxes.

Controller_ZVM_Message_Box* Manager_ZVM_Standard_UI::CreateMessageBox() {
  const Definitions* defs = prefabDefs();
  // A path set in the definitions wins. The default template is used only when there are no
  // definitions or the path is unset.
  if (defs != nullptr && defs->messageBoxPath.IsSet())
    return InstantiateMultiLayoutUI<Controller_ZVM_Message_Box>(&defs->messageBoxPath);
  // The template is built on first need and kept in the member, so later boxes are instantiated
  // from the same one. It is built again only if the handle has become empty.
  if (!messageBoxPrefab) messageBoxPrefab = Controller_ZVM_Message_Box::CreateDefaultTemplate();
  return InstantiateMultiLayoutUI(messageBoxPrefab.Get());
}

void Manager_ZVM_Standard_UI::OnDailyStreakNewFeaturePromptPlayClicked() {
  // The base version deals nothing and only logs. A game that offers this prompt has to override
  // it and start the deal itself.
  KVX::KVXLogger::LogError(
      "Missing appropriate override function for OnDailyStreakNewFeaturePromptPlayClicked()! Make "
      "sure to deal next "
      "game via game code's game logic");
}

void Manager_ZVM_Standard_UI::ShowMessageBox(const KVX::KVXMessageBoxConfig& config) {
  ShowMessageBoxAndReturnIt(config);
}

KVX::KVXIPresentableUIView* Manager_ZVM_Standard_UI::ShowMessageBoxAndReturnIt(
    const KVX::KVXMessageBoxConfig& config) {
  // Creating, filling and showing the box can run code that destroys this manager or the box, so
  // both are held by handle and tested again between the steps.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  Controller_ZVM_Message_Box* box = CreateMessageBox();
  if (box == nullptr || !self) return nullptr;
  const eng::ObjPtr<Controller_ZVM_Message_Box> alive(box);
  box->SetupMessageBoxFromConfig(config);
  // Filling the box comes before showing it, so it appears with its final texts. If either object
  // went away meanwhile, the caller gets null and nothing is shown.
  if (!alive || !self) return nullptr;
  // The flag is inverted here: skipShowAnimation true passes false for the animation argument.
  ShowView(box, nullptr, nullptr, !config.skipShowAnimation, true);
  // A non-null result means the box still existed when ShowView returned. Callers that keep it
  // longer need a handle of their own.
  return alive ? box : nullptr;
}

// List views and the settings menu.

Controller_ZVM_List_View* Manager_ZVM_Standard_UI::CreateListViewController() {
  const Definitions* defs = prefabDefs();
  if (defs != nullptr && defs->listViewPath.IsSet())
    return InstantiateMultiLayoutUI<Controller_ZVM_List_View>(&defs->listViewPath);
  // Same scheme as the message box: one cached template shared by the settings, statistics, legal
  // and data-rights lists when no path is set.
  if (!listViewPrefab) listViewPrefab = Controller_ZVM_List_View::CreateDefaultTemplate();
  return InstantiateMultiLayoutUI(listViewPrefab.Get());
}

Controller_ZVM_List_View* Manager_ZVM_Standard_UI::CreateASettingsMenu(
    const std::string& titleString, ListViewEntries entries, Action argOnClose,
    const std::string& buttonText, bool argDestroyOnDimiss) {
  // Builds and fills the list but does not show it; the caller does that. On a null result the
  // entries and the close action have been discarded along with the parameters.
  Controller_ZVM_List_View* list = CreateListViewController();
  if (list == nullptr) return nullptr;
  // An empty buttonText selects the default label. ShowLegalSettings passes "" and so gets the
  // ZVM_DONE text.
  list->SetLabelStrings(titleString, buttonText.empty() ? Text("ZVM_DONE") : buttonText);
  list->AddEntries(std::move(entries));
  list->delOnDoneButtonPressed = std::move(argOnClose);
  list->destroyOnDismiss = argDestroyOnDimiss;
  return list;
}

Controller_ZVM_List_View* Manager_ZVM_Standard_UI::CreateAndShowListView(
    const std::string& titleString, ListViewEntries entries, Action argOnClose,
    const std::string& buttonText, bool argDestroyOnDimiss) {
  // The shell's own filling, whatever a game's menus do with theirs.
  Controller_ZVM_List_View* list = Manager_ZVM_Standard_UI::CreateASettingsMenu(
      titleString, std::move(entries), std::move(argOnClose), buttonText, argDestroyOnDimiss);
  if (list == nullptr) return nullptr;
  const eng::ObjPtr<Controller_ZVM_List_View> alive(list);
  ShowView(list, nullptr, nullptr, true, true);
  // The list may be gone by the time ShowView returns, so the raw pointer is handed out only if
  // the handle still holds.
  return alive ? list : nullptr;
}

void Manager_ZVM_Standard_UI::CreateSettingsMenu() {
  // Only creates the list. SetUpSettingsMenu has to follow to give it rows, labels and a done
  // action, and both it and the show, dismiss and refresh calls do nothing while this handle is
  // empty.
  settingsMenu = CreateListViewController();
}

void Manager_ZVM_Standard_UI::SetUpSettingsMenu() {
  Controller_ZVM_List_View* menu = settingsMenu.Get();
  if (menu == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // Clearing first lets the setup run again on the same menu, for instance to pick up new texts,
  // without doubling its rows.
  menu->ClearEntries();
  menu->SetLabelStrings(Text("ZVM_SETTINGS"), Text("ZVM_DONE"));
  ListViewEntries entries = GetSettingsMenuEntries();
  // Gathering the entries may run other code, so the manager and the menu are both tested before
  // the raw menu pointer is used again.
  if (!self || !settingsMenu) return;
  menu->AddEntries(std::move(entries));
  menu->delOnDoneButtonPressed = OnManager(this, &Manager_ZVM_Standard_UI::DismissSettingsMenu);
  // The menu starts hidden and waits for ShowSettingsMenu. Deactivating can run handlers, hence
  // the test before the name is set.
  menu->GetSceneObject()->SetActive(false);
  if (settingsMenu) menu->GetSceneObject()->SetName("SETTINGS_MENU");
}

void Manager_ZVM_Standard_UI::ShowSettingsMenu() {
  ShowSettingsMenu(nullptr);
}

void Manager_ZVM_Standard_UI::ShowSettingsMenu(Action argOnTweenInComplete) {
  RecordShell("ShowSettingsMenu");
  // With no menu the completion callback is dropped without being called, so a caller must not
  // depend on it to continue.
  if (settingsMenu)
    ShowView(settingsMenu.Get(), nullptr, std::move(argOnTweenInComplete), true, true);
}

void Manager_ZVM_Standard_UI::DismissSettingsMenu() {
  if (settingsMenu) DismissView(settingsMenu.Get(), nullptr, nullptr, true, true, true);
}

void Manager_ZVM_Standard_UI::RefreshSettingsMenu() {
  if (settingsMenu) settingsMenu->Refresh();
}

// The statistics menu.

Controller_ZVM_List_View* Manager_ZVM_Standard_UI::CreateStatisticsMenu() {
  return CreateListViewController();
}

void Manager_ZVM_Standard_UI::InitializeStatisticsMenu() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // The member is assigned before the checks, so ShowStatisticsMenu can tell from it whether
  // creation worked.
  statisticsMenu = CreateStatisticsMenu();
  Controller_ZVM_List_View* menu = statisticsMenu.Get();
  if (!self || menu == nullptr) return;
  menu->SetLabelStrings(Text("ZVM_STATISTICS"), Text("ZVM_DONE"));
  menu->delOnDoneButtonPressed = OnManager(this, &Manager_ZVM_Standard_UI::DismissStatisticsMenu);
  // The reset button opens the confirmation box; the statistics are cleared only from its Yes
  // button.
  menu->ConfigureResetButton(Text("ZVM_RESET"),
                             OnManager(this, &Manager_ZVM_Standard_UI::ShowResetStatisticsPrompt));
  ListViewEntries entries = GetStatisticsMenuEntries();
  if (self && statisticsMenu) menu->AddEntries(std::move(entries));
}

void Manager_ZVM_Standard_UI::ShowStatisticsMenu() {
  RecordShell("ShowStatisticsMenu");
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // Built on the first show and reused while it exists, so later shows do not gather the entries
  // again.
  if (!statisticsMenu) InitializeStatisticsMenu();
  if (!self) return;
  // On a tablet the statistics replace the settings menu, and DismissStatisticsMenu brings the
  // settings back. Elsewhere the settings menu is left as it is.
  if (IsTabletScreen()) DismissSettingsMenu();
  if (self && statisticsMenu) ShowView(statisticsMenu.Get(), nullptr, nullptr, true, true);
}

void Manager_ZVM_Standard_UI::DismissStatisticsMenu() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  if (statisticsMenu) DismissView(statisticsMenu.Get(), nullptr, nullptr, true, true, true);
  // Counterpart of the tablet step in ShowStatisticsMenu. The manager is tested first because
  // dismissing the view can run code that destroys it.
  if (self && IsTabletScreen()) ShowSettingsMenu();
}

void Manager_ZVM_Standard_UI::ShowResetStatisticsPrompt() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXMessageBoxConfig config;
  config.headerText = Text("ZVM_RESET");
  config.bodyText = Text("ZVM_RESET_WARNING");
  config.iconResourceName = "Warning_img_messagebox";
  config.button1Text = Text("ZVM_YES");
  config.button1Color = RED;
  // The box can outlive the manager, so the action holds a handle. The refresh comes after the
  // reset so that an open menu is redrawn from the cleared values, and self is tested again
  // because the reset may run other code.
  config.button1Action = [self] {
    if (!self) return;
    self->HandleResetStatistics();
    if (self && self->statisticsMenu) self->statisticsMenu->Refresh();
  };
  // No is given no action here, so choosing it leaves the statistics untouched.
  config.button2Text = Text("ZVM_NO");
  config.button2Color = BLUE;
  ShowMessageBoxAndReturnIt(config);
}

// Legal and data-rights settings.

void Manager_ZVM_Standard_UI::ShowLegalSettings() {
  RecordShell("ShowLegalSettings");
  using KVX::UserDataRights::KVXUserDataRightsManager;
  ListViewEntries entries;
  entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
      "PrivacyPolicy", English("ZVM_PRIVACY_POLICY"),
      [] { KVXUserDataRightsManager::ShowPrivacyPolicy(); }));
  entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
      "TermsOfService", English("ZVM_TERMS_OF_SERVICE"),
      [] { KVXUserDataRightsManager::ShowTermsOfService(); }));
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // Each call builds a new list, marked to be destroyed on dismissal, so the handle here is
  // replaced rather than reused as with the statistics menu.
  legalSettings = CreateASettingsMenu(
      English("ZVM_GDPR_SETTINGS_LEGAL"), std::move(entries),
      OnManager(this, &Manager_ZVM_Standard_UI::DismissLegalSettings), "", true);
  if (!self) return;
  if (IsTabletScreen()) DismissSettingsMenu();
  if (self && legalSettings) ShowView(legalSettings.Get(), nullptr, nullptr, true, true);
}

void Manager_ZVM_Standard_UI::DismissLegalSettings() {
  if (!legalSettings) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  DismissView(legalSettings.Get(), nullptr, nullptr, true, true, true);
  // Leaving the legal menu on a tablet returns to the settings menu that ShowLegalSettings
  // dismissed.
  if (self && IsTabletScreen()) ShowSettingsMenu();
}

void Manager_ZVM_Standard_UI::ShowUserDataRightsSettings() {
  RecordShell("ShowUserDataRightsSettings");
  using ZVM::UserDataRights::Manager_ZVM_User_Data_Rights;
  using Designation = KVX::UserDataRights::UserDataRightsDesignation;
  ListViewEntries entries;
  entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
      "userDataPortability", English("ZVM_GDPR_SETTINGS_PORTABILITY"),
      OnDataRights(&Manager_ZVM_User_Data_Rights::BeginPortabilityRequestFlow)));
  entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
      "userDataDeleteMyData", English("ZVM_GDPR_SETTINGS_RTBF"),
      OnDataRights(&Manager_ZVM_User_Data_Rights::BeginDeleteMyDataFlow)));
  // The consent row depends on the designation at the time of the call: under GDPR the menu has
  // three rows, otherwise two.
  if (KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance()
          .currentUserDataRightsDesignation == Designation::GDPR) {
    entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
        "userDataRevocation", English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE"),
        OnDataRights(&Manager_ZVM_User_Data_Rights::BeginRevocationRequestFlow)));
  }
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  userDataRightsSettings = CreateASettingsMenu(
      English("ZVM_GDPR_SETTINGS_DATA"), std::move(entries),
      OnManager(this, &Manager_ZVM_Standard_UI::DismissUserDataRightsSettings), "", true);
  if (!self) return;
  // DismissView is called directly because DismissLegalSettings would also reopen the settings
  // menu on a tablet, behind the menu about to be shown.
  if (IsTabletScreen() && legalSettings)
    DismissView(legalSettings.Get(), nullptr, nullptr, true, true, true);
  if (self && userDataRightsSettings)
    ShowView(userDataRightsSettings.Get(), nullptr, nullptr, true, true);
}

void Manager_ZVM_Standard_UI::DismissUserDataRightsSettings() {
  if (!userDataRightsSettings) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  DismissView(userDataRightsSettings.Get(), nullptr, nullptr, true, true, true);
  // On a tablet this steps back one level by building the legal menu anew. Closing that one then
  // leads back to the settings.
  if (self && IsTabletScreen()) ShowLegalSettings();
}

// Fixed dialogs.

void Manager_ZVM_Standard_UI::ShowInternetConnectionRequired(Action argOnDismissCallback) {
  // This box has no header text; the icon and the body carry the message.
  KVX::KVXMessageBoxConfig config;
  config.bodyText = Text("ZVM_NO_INTERNET_TEXT");
  config.button1Text = Text("ZVM_OK");
  config.button1Color = BLUE;
  config.button1Action = IfSet(std::move(argOnDismissCallback));
  config.iconResourceName = "Wifi_img_messagebox";
  ShowMessageBoxAndReturnIt(config);
}

void Manager_ZVM_Standard_UI::ShowAdNotAvailableMessage(Action onConfirm) {
  ShowMessageBoxAndReturnIt(CloseBox("ZVM_REWARDED_AD_NOT_AVAILABLE_TITLE",
                                     "ZVM_REWARDED_AD_NOT_AVAILABLE_BODY", std::move(onConfirm)));
}

void Manager_ZVM_Standard_UI::ShowNoSkippingAdMessage(Action onConfirm) {
  ShowMessageBoxAndReturnIt(CloseBox("ZVM_REWARDED_AD_SKIPPED_TITLE",
                                     "ZVM_REWARDED_AD_SKIPPED_BODY", std::move(onConfirm)));
}

void Manager_ZVM_Standard_UI::ShowDisableDontKeepActivitiesPrompt(Action argOnDismissCallback) {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  // Without an app manager the title is empty, both in the header and where the body text inserts
  // it.
  const std::string title = app != nullptr ? app->GetAppTitle() : std::string();
  KVX::KVXMessageBoxConfig config;
  config.headerText = title;
  config.bodyText = KVX::Localization::LocStringExtentions::Format(
      LocKeyFromName("ZVM_TURN_OFF_DONT_KEEP_ACTIVITIES"), title);
  config.button1Text = Text("ZVM_MAYBE_LATER");
  config.button1Color = BLUE;
  // The callback is copied, not moved, because button 2 needs it as well. Either button runs it,
  // so the caller can go on whatever the player picks.
  config.button1Action = IfSet(argOnDismissCallback);
  config.button2Text = Text("ZVM_OPEN");
  config.button2Color = BLUE;
  config.button2Action = [callback = argOnDismissCallback] {
    // A device without the plug-in still gets its callback.
    try {
      KVX::KVXUtil::OpenAndroidDeveloperOptionsScreen();
    } catch (const rt::Exception& failure) {
      KVX::KVXLogger::LogError("Could not open the developer options: " + failure.ToString());
    }
    if (callback) {
      // Copied to the stack for the same reason as in IfSet: the callback may destroy the box that
      // owns this lambda.
      const auto run = callback;
      run();
    }
  };
  config.iconResourceName = "Warning_img_messagebox";
  ShowMessageBoxAndReturnIt(config);
}

void Manager_ZVM_Standard_UI::ShowDealForfeitPopup(Action onDealPressed, bool showGoalsRedeal) {
  KVX::KVXMessageBoxConfig config;
  config.headerText = Text("ZVM_DEAL_IN_PROGRESS_TITLE");
  config.iconResourceName = "Warning_img_messagebox";
  // Cancel only gets a label and a colour. The caller's action sits on button 2, so the deal in
  // progress is given up only through that button.
  config.button1Text = Text("ZVM_CANCEL");
  config.button1Color = RED;
  config.bodyText =
      Text(showGoalsRedeal ? "ZVM_GOAL_DEAL_IN_PROGRESS_MESSAGE" : "ZVM_DEAL_IN_PROGRESS_MESSAGE");
  // The body and this label follow the same flag: true gives the goal message with ZVM_REDEAL,
  // false the plain message with ZVM_NEW_DEAL.
  config.button2Text = Text(showGoalsRedeal ? "ZVM_REDEAL" : "ZVM_NEW_DEAL");
  config.button2Color = BLUE;
  config.button2Action = IfSet(std::move(onDealPressed));
  ShowMessageBoxAndReturnIt(config);
}

Controller_ZVM_Message_Box* Manager_ZVM_Standard_UI::ShowWeeklyEventDealObjectiveFailedPopup() {
  KVX::KVXMessageBoxConfig config;
  config.headerText = Text("ZVM_DEAL_OBJECTIVE_FAIL_POPUP_HEADER");
  config.iconResourceName = "Cry_img_messagebox";
  // Only the header and icon are set here, so the box is returned for the caller to work on. The
  // cast passes a null on, and callers must expect one when the box could not be made or did not
  // survive being shown.
  return dynamic_cast<Controller_ZVM_Message_Box*>(ShowMessageBoxAndReturnIt(config));
}

Controller_ZVM_Message_Box* Manager_ZVM_Standard_UI::CreateOutOfMovesMessage(Action, Action) {
  // No game of the shell lets the player switch the detection off, and the box such a game
  // would show is not settled: there is none to make.
  if (CanUserDisableOutOfMovesDetection())
    KVX::KVXLogger::LogWarning("No out-of-moves message box in this shell.");
  // Both actions are unnamed and are not run, so callers must handle the null themselves.
  return nullptr;
}

}  // namespace ZVM::Shell
