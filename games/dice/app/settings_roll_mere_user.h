// The player's preferences for the dice app (sounds, orientation lock, score previews, hints,
// handedness, vibration, reaction bubbles, the settings menu's collapsed headers), kept in the
// framework's key-value storage as part of the app save. Toggling a value changes only the
// field; it reaches storage with the next app save.
// One object for the run (instance()); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/core/kvx_handedness.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/shell/listview/list_view_entry_models.h"

namespace Rollmere {

enum class ScreenOrientationLock : int32_t { Portrait = 0, Landscape = 1, Auto = 2 };
using KVXHandedness = KVX::KVXHandedness;

// What the settings menu's links open besides the shell's statistics menu and legal settings
// (which the standard UI manager opens); installed by the screens that own those menus. A
// link whose target is not installed (or, for the shell's, built without a standard UI
// manager) is shown without an arrow and takes no taps.
struct Links_Roll_Mere_Settings_Menu {
  std::function<void()> showAvatarSelector;
  std::function<void()> showHowToPlay;
};

class Settings_Roll_Mere_User {
 public:
  static constexpr std::string_view KEY_SOUNDS_ENABLED = "SoundsEnabled";
  static constexpr std::string_view ORIENTATION_LOCK_KEY = "OrientationLock";
  static constexpr std::string_view KEY_SCORE_PREVIEW_ENABLED = "ScorePreviewEnabled";
  static constexpr std::string_view KEY_SCORE_PREVIEW_PLUS_ENABLED = "ScorePreviewPlusEnabled";
  static constexpr std::string_view KEY_AUTO_HINTS_ENABLED = "AutoHintsEnabled";
  static constexpr std::string_view KEY_HANDEDNESS_PREFERENCE = "HandednessPreference";
  static constexpr std::string_view KEY_VIBRATION_ENABLED = "VibrationEnabled";
  static constexpr std::string_view KEY_HEADER_GAME_RULES_COLLAPSED =
      "SettingsGameRulesHeaderCollapsed";
  static constexpr std::string_view KEY_HEADER_PREFERENCES_COLLAPSED =
      "SettingsPreferencesHeaderCollapsed";
  static constexpr std::string_view KEY_HEADER_RULES_COLLAPSED = "SettingsRulesHeaderCollapsed";
  static constexpr std::string_view KEY_HEADER_VISUAL_STYLE_COLLAPSED =
      "SettingsVisualStyleHeaderCollapsed";
  static constexpr std::string_view KEY_SHOW_OPPONENT_REACTIONS_ENABLED =
      "ShowOpponentReactionsEnabled";
  static constexpr std::string_view KEY_SHOW_PLAYER_REACTIONS_ENABLED =
      "ShowPlayerReactionsEnabled";
  static constexpr std::string_view KEY_HEADER_INFORMATION_COLLAPSED =
      "SettingsInformationHeaderCollapsed";
  static constexpr std::string_view FACEBOOK_SETTINGS_ENTRY_ID = "LikeUsOnFacebook";

  // Every field false or 0 until the first load.
  Settings_Roll_Mere_User() = default;

  // The single settings object; rt::StaticReset gives a fresh one.
  static Settings_Roll_Mere_User& instance();

  void SaveMyData(KVX::KVXIStorageWriter* writer) const;
  void LoadMyData(KVX::KVXIStorageReader* reader);

  // The entries of the settings menu, read and written through instance(): links, toggles and
  // collapsible headers. Building them forces handedness Right and both score previews on
  // (saved with the next app save). The toggles change only the fields.
  static ZVM::Shell::ListViewEntries GetSettingsMenuEntries();
  // The link targets of the menu; rt::StaticReset clears them.
  static Links_Roll_Mere_Settings_Menu& menuLinks();

  bool areSoundsEnabled = false;
  ScreenOrientationLock screenOrientationLock = ScreenOrientationLock::Portrait;
  bool isScorePreviewEnabled = false;
  bool isScorePreviewPlusEnabled = false;
  bool areAutoHintsEnabled = false;
  KVXHandedness handednessPreference = static_cast<KVXHandedness>(0);
  bool isVibrationEnabled = false;
  bool isGameRulesHeaderCollapsed = false;
  bool isPreferencesHeaderCollapsed = false;
  bool isRulesHeaderCollapsed = false;
  bool isVisualStylesHeaderCollapsed = false;
  bool isShowOpponentReactionsEnabled = false;
  bool isShowPlayerReactionsEnabled = false;
  bool isInformationHeaderCollapsed = false;
};

}  // namespace Rollmere
