/*
 * Holds the player's preferences in one lazily made object, moves them to and from key-value
 * storage, and builds the settings menu over them. Menu entries carry closures instead of values:
 * toggles look the object up through instance() whenever they are read or flipped, and links look
 * up their target when tapped. The link targets live apart from the preferences and are not saved.
 * A static reset drops both, after which the next instance() call starts with default fields until
 * LoadMyData runs.
 */
#include "games/dice/app/settings_roll_mere_user.h"

#include <memory>
#include <string>

#include "engine/runtime/static_reset.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace Rollmere {

namespace {
using namespace ZVM::Shell;

// A reset destroys this object, so a reference kept from instance() would dangle. The menu's
// closures therefore call instance() each time and capture no reference.
std::unique_ptr<Settings_Roll_Mere_User> g_settings_instance;
Links_Roll_Mere_Settings_Menu g_settings_links;
const bool g_settings_registered = rt::StaticReset::Register([] {
  g_settings_instance.reset();
  g_settings_links = Links_Roll_Mere_Settings_Menu{};
});
std::string SettingsKey(std::string_view key) {
  return std::string(key);
}

// Translates at once: entries receive finished text, not a key, so a change of language shows only
// after the menu is built again.
std::string Text(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// A link to an installed target; the target is read when the link is tapped.
std::function<void()> LinkTo(std::function<void()> Links_Roll_Mere_Settings_Menu::*target) {
  // The target is tested twice: here to decide whether the entry gets an action at all, and again
  // on the tap, since the target may have been cleared in between. An entry built without a target
  // stays inactive until the menu is rebuilt, even if the target is installed meanwhile.
  if (!(g_settings_links.*target)) return nullptr;
  return [target] {
    // Calls a copy, so the running function stays alive even if it replaces or clears its own slot
    // in the links.
    if (auto action = g_settings_links.*target) action();
  };
}

// A link to one of the standard UI manager's menus, which it opens when tapped.
std::function<void()> LinkToShell(void (Manager_ZVM_Standard_UI::*open)()) {
  // As with LinkTo, the manager is looked up again on the tap; a pointer captured here could
  // outlive it.
  if (Manager_ZVM_Standard_UI::zvmInstance() == nullptr) return nullptr;
  return [open] {
    if (Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance()) (ui->*open)();
  };
}

void AddLink(ListViewEntries& entries, std::string id, std::string_view key,
             std::function<void()> action) {
  entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(std::move(id), Text(key),
                                                                     std::move(action)));
}

// A toggle of one field of the settings object.
void AddToggle(ListViewEntries& entries, std::string id, std::string_view key,
               std::string_view descriptionKey, bool Settings_Roll_Mere_User::*field) {
  // The closures capture only the pointer to the member, so one helper serves every bool field and
  // the entry follows whichever settings object is current.
  entries.push_back(std::make_unique<Toggle_ZVM_List_View_Entry_Model>(
      std::move(id), Text(key), descriptionKey.empty() ? std::string() : Text(descriptionKey),
      [field] { return Settings_Roll_Mere_User::instance().*field; },
      [field](bool value) { Settings_Roll_Mere_User::instance().*field = value; }));
}

void AddHeader(ListViewEntries& entries, std::string id, std::string_view key,
               bool Settings_Roll_Mere_User::*field) {
  // Unlike a toggle, a header receives its state as a value when it is built; only later changes
  // go through the closure. A load after the build is therefore not seen by an existing header.
  entries.push_back(std::make_unique<Header_ZVM_List_View_Entry_Model>(
      std::move(id), Text(key), Settings_Roll_Mere_User::instance().*field,
      [field](bool collapsed) { Settings_Roll_Mere_User::instance().*field = collapsed; }));
}
}  // namespace

Settings_Roll_Mere_User& Settings_Roll_Mere_User::instance() {
  (void)g_settings_registered;
  // Made on first use, with the field initialisers and not the fallbacks of LoadMyData.
  if (!g_settings_instance) g_settings_instance = std::make_unique<Settings_Roll_Mere_User>();
  return *g_settings_instance;
}

// Each key written here is read back in LoadMyData with the same type; a new preference has to be
// added to both.
void Settings_Roll_Mere_User::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  writer->SetBool(SettingsKey(KEY_SOUNDS_ENABLED), areSoundsEnabled);
  writer->SetBool(SettingsKey(KEY_SCORE_PREVIEW_ENABLED), isScorePreviewEnabled);
  writer->SetBool(SettingsKey(KEY_SCORE_PREVIEW_PLUS_ENABLED), isScorePreviewPlusEnabled);
  // Enums are stored as their numbers, for example Auto as 2, so renumbering the enumerators would
  // change the meaning of existing saves.
  writer->SetInt(SettingsKey(ORIENTATION_LOCK_KEY), static_cast<int32_t>(screenOrientationLock));
  writer->SetBool(SettingsKey(KEY_AUTO_HINTS_ENABLED), areAutoHintsEnabled);
  writer->SetInt(SettingsKey(KEY_HANDEDNESS_PREFERENCE),
                 static_cast<int32_t>(handednessPreference));
  writer->SetBool(SettingsKey(KEY_VIBRATION_ENABLED), isVibrationEnabled);
  writer->SetBool(SettingsKey(KEY_SHOW_OPPONENT_REACTIONS_ENABLED), isShowOpponentReactionsEnabled);
  writer->SetBool(SettingsKey(KEY_SHOW_PLAYER_REACTIONS_ENABLED), isShowPlayerReactionsEnabled);
  writer->SetBool(SettingsKey(KEY_HEADER_GAME_RULES_COLLAPSED), isGameRulesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_PREFERENCES_COLLAPSED), isPreferencesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_VISUAL_STYLE_COLLAPSED), isVisualStylesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_RULES_COLLAPSED), isRulesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_INFORMATION_COLLAPSED), isInformationHeaderCollapsed);
}

// The fallbacks for absent keys are the real first-run preferences and differ from the field
// initialisers: with empty storage, sounds become true and the orientation lock Auto (2), where a
// fresh object has false and Portrait (0).
void Settings_Roll_Mere_User::LoadMyData(KVX::KVXIStorageReader* reader) {
  areSoundsEnabled = reader->GetBool(SettingsKey(KEY_SOUNDS_ENABLED), true);
  isScorePreviewEnabled = reader->GetBool(SettingsKey(KEY_SCORE_PREVIEW_ENABLED), false);
  isScorePreviewPlusEnabled = reader->GetBool(SettingsKey(KEY_SCORE_PREVIEW_PLUS_ENABLED), true);
  // The stored number is cast as it stands, without a range check.
  screenOrientationLock = static_cast<ScreenOrientationLock>(reader->GetInt(
      SettingsKey(ORIENTATION_LOCK_KEY), static_cast<int32_t>(ScreenOrientationLock::Auto)));
  areAutoHintsEnabled = reader->GetBool(SettingsKey(KEY_AUTO_HINTS_ENABLED), true);
  handednessPreference = static_cast<KVXHandedness>(reader->GetInt(
      SettingsKey(KEY_HANDEDNESS_PREFERENCE), static_cast<int32_t>(KVXHandedness::Right)));
  isVibrationEnabled = reader->GetBool(SettingsKey(KEY_VIBRATION_ENABLED), true);
  isShowOpponentReactionsEnabled =
      reader->GetBool(SettingsKey(KEY_SHOW_OPPONENT_REACTIONS_ENABLED), true);
  isShowPlayerReactionsEnabled =
      reader->GetBool(SettingsKey(KEY_SHOW_PLAYER_REACTIONS_ENABLED), true);
  isGameRulesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_GAME_RULES_COLLAPSED), false);
  isPreferencesHeaderCollapsed =
      reader->GetBool(SettingsKey(KEY_HEADER_PREFERENCES_COLLAPSED), false);
  isVisualStylesHeaderCollapsed =
      reader->GetBool(SettingsKey(KEY_HEADER_VISUAL_STYLE_COLLAPSED), false);
  isRulesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_RULES_COLLAPSED), false);
  isInformationHeaderCollapsed =
      reader->GetBool(SettingsKey(KEY_HEADER_INFORMATION_COLLAPSED), false);
}

// Returns the live object, so a screen installs its target by assigning to a field. Entries
// already built with an action use the new target on their next tap.
Links_Roll_Mere_Settings_Menu& Settings_Roll_Mere_User::menuLinks() {
  (void)g_settings_registered;
  return g_settings_links;
}

// The order of the calls is the order of the entries, and a header comes before the entries that
// belong to it.
ListViewEntries Settings_Roll_Mere_User::GetSettingsMenuEntries() {
  using Self = Settings_Roll_Mere_User;
  ListViewEntries entries;
  AddLink(entries, "Statistics", "ZVM_STATISTICS",
          LinkToShell(&Manager_ZVM_Standard_UI::ShowStatisticsMenu));

  KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get();
  // Without a manager or the hardware feature the entry is left out altogether, not shown as off.
  if (vibration != nullptr && vibration->HasVibrationFeature()) {
    entries.push_back(std::make_unique<Toggle_ZVM_List_View_Entry_Model>(
        "Vibrations", Text("ROLLMERE_SETTINGS_HAPTICS"), std::string(),
        [] { return Self::instance().isVibrationEnabled; },
        [](bool value) {
          // Written out instead of using AddToggle because switching on also gives a mild
          // vibration as a sample. Switching off stays silent, and the manager is looked up anew
          // as it may be gone by then.
          Self::instance().isVibrationEnabled = value;
          KVX::KVXVibrationManager* manager = KVX::KVXVibrationManager::instance().Get();
          if (value && manager != nullptr) manager->Vibrate(KVX::VibrationStyle::Mild);
        }));
  }

  // The empty description key makes AddToggle pass an empty description without looking up any
  // text.
  AddToggle(entries, "Sounds", "ZVM_SOUNDS", {}, &Self::areSoundsEnabled);
  AddLink(entries, "Avatar", "ZVM_AVATAR_SELECTION",
          LinkTo(&Links_Roll_Mere_Settings_Menu::showAvatarSelector));
  AddHeader(entries, "Header_Preferences", "ROLLMERE_SETTINGS_HEADER_PREFERENCES",
            &Self::isPreferencesHeaderCollapsed);
  AddToggle(entries, "AutoHints", "ZVM_AUTO_HINTS", "ZVM_AUTO_HINTS_DESC",
            &Self::areAutoHintsEnabled);
  // The warnings live in the match driver; without one they show as on and stay so.
  entries.push_back(std::make_unique<Toggle_ZVM_List_View_Entry_Model>(
      "Warnings", Text("ROLLMERE_SETTINGS_SHOW_WARNINGS_HEADER"),
      Text("ROLLMERE_SETTINGS_SHOW_WARNINGS_DESC"),
      [] {
        Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get();
        // The driver stores the opposite sense, so both closures negate: toggle on means
        // neverShowAreYouSureWarnings is false.
        return driver == nullptr || !driver->neverShowAreYouSureWarnings;
      },
      [](bool value) {
        if (Logic_Roll_Mere_Game* driver = Logic_Roll_Mere_Game::instance().Get()) {
          driver->neverShowAreYouSureWarnings = !value;
        }
      }));
  // The visual-style section shares the preferences section's collapsed state.
  AddHeader(entries, "Header_VisualStyle", "ROLLMERE_SETTINGS_HEADER_VISUAL_STYLE",
            &Self::isPreferencesHeaderCollapsed);
  AddToggle(entries, "ShowOpponentReactions", "ROLLMERE_SETTINGS_SHOW_REACTIONS_OPPONENT",
            "ROLLMERE_SETTINGS_SHOW_REACTIONS_OPPONENT_DESC",
            &Self::isShowOpponentReactionsEnabled);
  AddToggle(entries, "ShowPlayerReactions", "ROLLMERE_SETTINGS_SHOW_REACTIONS_PLAYER",
            "ROLLMERE_SETTINGS_SHOW_REACTIONS_PLAYER_DESC", &Self::isShowPlayerReactionsEnabled);

  // These writes happen on every build of the menu and override loaded values. For instance,
  // isScorePreviewEnabled falls back to false in LoadMyData but is true once the menu has been
  // built.
  Self& settings = instance();
  settings.handednessPreference = KVXHandedness::Right;
  settings.isScorePreviewEnabled = true;
  settings.isScorePreviewPlusEnabled = true;

  AddHeader(entries, "Header_Information", "ZVM_INFORMATION", &Self::isInformationHeaderCollapsed);
  AddLink(entries, "HowToPlay", "ROLLMERE_SETTINGS_HOW_TO_PLAY",
          LinkTo(&Links_Roll_Mere_Settings_Menu::showHowToPlay));
  // This action is given directly, without a check for a target, so the entry is an active link in
  // every build.
  AddLink(entries, std::string(FACEBOOK_SETTINGS_ENTRY_ID), "ZVM_LIKE_US_ON_FACEBOOK",
          [] { KVX::KVXAppManager::NavigateToFacebookLikePage(); });
  AddLink(entries, "Legal", "ZVM_GDPR_SETTINGS_LEGAL_ENTRY",
          LinkToShell(&Manager_ZVM_Standard_UI::ShowLegalSettings));
  return entries;
}

}  // namespace Rollmere
