/*
 * Turns one settings file into three salts and hands each to the feature that checks links with
 * it. Apply sends every field through the same reader and passes the optional result on even when
 * it is empty, so a statistics salt from an earlier call does not outlive a file that lacks it.
 */
#include "games/dice/app/settings_roll_mere_restore_links.h"

#include <filesystem>
#include <optional>

#include "framework/core/base/kvx_build_settings_salt.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace Rollmere {

std::string Settings_Roll_Mere_Restore_Links::SettingsFile(const std::string& contentFolder) {
  return (std::filesystem::path(contentFolder) / SETTINGS_FILE).string();
}

int32_t Settings_Roll_Mere_Restore_Links::Apply(const std::string& settingsFile) {
  int32_t set = 0;
  // Reads and counts in one step: with two valid fields and one missing, Apply returns 2.
  const auto read = [&settingsFile, &set](std::string_view field, int32_t length,
                                          std::string_view links) {
    std::optional<std::string> salt = KVX::ReadRestoreSaltFromBuildSettings(
        settingsFile, field, static_cast<std::size_t>(length), links);
    if (salt) ++set;
    return salt;
  };
  Statistics_Roll_Mere::SetRestoreMd5Salt(
      read(STATISTICS_SALT_FIELD, STATISTICS_SALT_LENGTH, "plus-game restore links"));
  ZVM::Progression::Manager_ZVM_Progression::SetRestoreMd5Salt(
      read(PROGRESSION_SALT_FIELD, PROGRESSION_SALT_LENGTH, "progression restore links"));
  ZVM::Leagues::Manager_ZVM_Leagues::SetRestoreMd5Salt(
      read(LEAGUES_SALT_FIELD, LEAGUES_SALT_LENGTH, "league restore links"));
  return set;
}

}  // namespace Rollmere
