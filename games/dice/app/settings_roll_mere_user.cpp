#include "games/dice/app/settings_roll_mere_user.h"

#include <memory>
#include <string>

#include "engine/runtime/static_reset.h"

namespace Rollmere {

namespace {
std::unique_ptr<Settings_Roll_Mere_User> g_settings_instance;
const bool g_settings_registered = rt::StaticReset::Register([] { g_settings_instance.reset(); });
std::string SettingsKey(std::string_view key) { return std::string(key); }
}  // namespace

Settings_Roll_Mere_User& Settings_Roll_Mere_User::instance() {
  (void)g_settings_registered;
  if (!g_settings_instance) g_settings_instance = std::make_unique<Settings_Roll_Mere_User>();
  return *g_settings_instance;
}

void Settings_Roll_Mere_User::SaveMyData(KVX::KVXIStorageWriter* writer) const {
  writer->SetBool(SettingsKey(KEY_SOUNDS_ENABLED), areSoundsEnabled);
  writer->SetBool(SettingsKey(KEY_SCORE_PREVIEW_ENABLED), isScorePreviewEnabled);
  writer->SetBool(SettingsKey(KEY_SCORE_PREVIEW_PLUS_ENABLED), isScorePreviewPlusEnabled);
  writer->SetInt(SettingsKey(ORIENTATION_LOCK_KEY), static_cast<int32_t>(screenOrientationLock));
  writer->SetBool(SettingsKey(KEY_AUTO_HINTS_ENABLED), areAutoHintsEnabled);
  writer->SetInt(SettingsKey(KEY_HANDEDNESS_PREFERENCE), static_cast<int32_t>(handednessPreference));
  writer->SetBool(SettingsKey(KEY_VIBRATION_ENABLED), isVibrationEnabled);
  writer->SetBool(SettingsKey(KEY_SHOW_OPPONENT_REACTIONS_ENABLED), isShowOpponentReactionsEnabled);
  writer->SetBool(SettingsKey(KEY_SHOW_PLAYER_REACTIONS_ENABLED), isShowPlayerReactionsEnabled);
  writer->SetBool(SettingsKey(KEY_HEADER_GAME_RULES_COLLAPSED), isGameRulesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_PREFERENCES_COLLAPSED), isPreferencesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_VISUAL_STYLE_COLLAPSED), isVisualStylesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_RULES_COLLAPSED), isRulesHeaderCollapsed);
  writer->SetBool(SettingsKey(KEY_HEADER_INFORMATION_COLLAPSED), isInformationHeaderCollapsed);
}

void Settings_Roll_Mere_User::LoadMyData(KVX::KVXIStorageReader* reader) {
  areSoundsEnabled = reader->GetBool(SettingsKey(KEY_SOUNDS_ENABLED), true);
  isScorePreviewEnabled = reader->GetBool(SettingsKey(KEY_SCORE_PREVIEW_ENABLED), false);
  isScorePreviewPlusEnabled = reader->GetBool(SettingsKey(KEY_SCORE_PREVIEW_PLUS_ENABLED), true);
  screenOrientationLock = static_cast<ScreenOrientationLock>(
      reader->GetInt(SettingsKey(ORIENTATION_LOCK_KEY), static_cast<int32_t>(ScreenOrientationLock::Auto)));
  areAutoHintsEnabled = reader->GetBool(SettingsKey(KEY_AUTO_HINTS_ENABLED), true);
  handednessPreference = static_cast<KVXHandedness>(
      reader->GetInt(SettingsKey(KEY_HANDEDNESS_PREFERENCE), static_cast<int32_t>(KVXHandedness::Right)));
  isVibrationEnabled = reader->GetBool(SettingsKey(KEY_VIBRATION_ENABLED), true);
  isShowOpponentReactionsEnabled = reader->GetBool(SettingsKey(KEY_SHOW_OPPONENT_REACTIONS_ENABLED), true);
  isShowPlayerReactionsEnabled = reader->GetBool(SettingsKey(KEY_SHOW_PLAYER_REACTIONS_ENABLED), true);
  isGameRulesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_GAME_RULES_COLLAPSED), false);
  isPreferencesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_PREFERENCES_COLLAPSED), false);
  isVisualStylesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_VISUAL_STYLE_COLLAPSED), false);
  isRulesHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_RULES_COLLAPSED), false);
  isInformationHeaderCollapsed = reader->GetBool(SettingsKey(KEY_HEADER_INFORMATION_COLLAPSED), false);
}

}  // namespace Rollmere
