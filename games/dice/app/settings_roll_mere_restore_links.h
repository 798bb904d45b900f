// The salts of the dice app's restore links, one per feature, as the app's settings ship them
// (RestoreLinks.json in the content folder's Settings/Dice, read when the app manager starts):
// the plus-game count of the statistics (links "sert" and "serth", 11 lowercase hexadecimal
// characters), the progression level ("prgrst", "prgrsth", 16) and the league tier ("lrst",
// "lrsth", 14). Each salt is shared with whoever issues the links. A missing file, field or a
// malformed value leaves that feature's salt unset, so that each of its links is a mismatch,
// and is logged without the value. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Rollmere {

class Settings_Roll_Mere_Restore_Links {
 public:
  static constexpr std::string_view SETTINGS_FILE = "Settings/Dice/RestoreLinks.json";
  static constexpr std::string_view STATISTICS_SALT_FIELD = "statisticsRestoreMd5Salt";
  static constexpr std::string_view PROGRESSION_SALT_FIELD = "progressionRestoreMd5Salt";
  static constexpr std::string_view LEAGUES_SALT_FIELD = "leaguesRestoreMd5Salt";
  static constexpr int32_t STATISTICS_SALT_LENGTH = 11;
  static constexpr int32_t PROGRESSION_SALT_LENGTH = 16;
  static constexpr int32_t LEAGUES_SALT_LENGTH = 14;

  // The settings file below the content folder.
  static std::string SettingsFile(const std::string& contentFolder);
  // Reads the file and gives the statistics, the progression and the leagues their salts
  // (each SetRestoreMd5Salt, unset for a missing or malformed one); how many were set.
  static int32_t Apply(const std::string& settingsFile);
};

}  // namespace Rollmere
