/*
 * Turns the settings asset into a level table that is checked before use, then answers XP
 * questions from it. Load returns either a table that passed MeetsLimits or null, so its callers
 * test the pointer once. The total for a level is summed from the per-level lookup, so both treat
 * levels past the end alike. A table can also be built in code: ClearLevelData fixes its size
 * first, then AddNewLevel fills entries that already exist.
 */
#include "meta/progression/levels/data_zvm_progression_level.h"

#include <string>

#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_logger.h"

namespace ZVM::Progression {

// A table that fails to load comes back as null without a message from here; the error below is
// logged only for a table that loaded and broke a limit.
std::shared_ptr<Data_ZVM_Progression_Level> Data_ZVM_Progression_Level::Load() {
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<Data_ZVM_Progression_Level>(key);
  auto table = eng::AssetRegistry::LoadBuiltIn<Data_ZVM_Progression_Level>(key);
  std::string why;
  if (table != nullptr && !table->MeetsLimits(&why)) {
    KVX::KVXLogger::LogErrorFormat("The level table {0} is refused: {1}", key, why);
    return nullptr;
  }
  return table;
}

bool Data_ZVM_Progression_Level::MeetsLimits(std::string* argWhy) const {
  auto refuse = [argWhy](std::string why) {
    if (argWhy != nullptr) *argWhy = std::move(why);
    return false;
  };
  if (levelData.empty()) return refuse("it has no levels.");
  if (levelData[0].experiencePointThreshold != 0) return refuse("level 0 needs experience.");
  for (std::size_t level = 1; level < levelData.size(); ++level) {
    if (levelData[level].experiencePointThreshold < 1) {
      return refuse("level " + std::to_string(level) + " needs no experience.");
    }
  }
  if (significantLevelUpInterval < 1) return refuse("the significant-level interval is 0.");
  return true;
}

uint32_t Data_ZVM_Progression_Level::GetExperiencePointsNeededForLevel(uint32_t argLevel) const {
  if (levelData.empty()) return 0;
  // The level is clamped to the last entry: with thresholds 0, 100, 200, level 7 reads entry 2 and
  // needs 200.
  const std::size_t index = std::min<std::size_t>(argLevel, levelData.size() - 1);
  return levelData[index].experiencePointThreshold;
}

uint32_t Data_ZVM_Progression_Level::GetTotalExperiencePointsNeededForLevel(
    uint32_t argLevel) const {
  uint32_t total = 0;
  // The sum includes argLevel itself: thresholds 0, 100, 200 give 0 + 100 + 200 + 200 = 500 for
  // level 3. The exit test sits after the addition, so the loop also ends for the largest
  // uint32_t, where a "level <= argLevel" condition would stay true.
  for (uint32_t level = 0;; ++level) {
    total += GetExperiencePointsNeededForLevel(level);
    if (level == argLevel) break;
  }
  return total;
}

uint32_t Data_ZVM_Progression_Level::GetNthWinOfTheDayBonusXp(
    Result_ZVM_Game_Won_Exp::BonusType bonusType) const {
  using B = Result_ZVM_Game_Won_Exp::BonusType;
  switch (bonusType) {
    case B::FirstWinOfTheDay:
      return firstWinOfTheDayExpBonus;
    case B::FifthWinOfTheDay:
      return fifthWinOfTheDayExpBonus;
    case B::TenthWinOfTheDay:
      return tenthWinOfTheDayExpBonus;
    default:
      return 0;
  }
}

// A count of zero or less still leaves one entry, which keeps the write to entry 0 valid. With
// more than one entry the table fails MeetsLimits until AddNewLevel has given each later level a
// threshold of at least 1.
void Data_ZVM_Progression_Level::ClearLevelData(int32_t levelCount) {
  levelData.assign(static_cast<std::size_t>(std::max(levelCount, 1)), ZVMLevelData{});
  levelData[0].experiencePointThreshold = 0;
}

void Data_ZVM_Progression_Level::AddNewLevel(int32_t level, uint32_t experience) {
  if (level < 0 || static_cast<std::size_t>(level) >= levelData.size()) {
    KVX::KVXLogger::LogErrorFormat("Level {0} is not in the level table.", level);
    return;
  }
  levelData[static_cast<std::size_t>(level)].experiencePointThreshold = experience;
}

RT_JSON_DEFINE(ZVMLevelData)
RT_JSON_DEFINE(Data_ZVM_Progression_Level)

}  // namespace ZVM::Progression
