// The level table of a game: the XP each level needs on top of the previous one (entry 0
// holds 0; levels past the end reuse the last entry, so there is no highest level) and the
// sizes of the won-game bonuses. Loaded from the settings asset "Settings/Progression/Levels".
// XP arithmetic is unsigned 32-bit and wraps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace ZVM::Progression {

struct ZVMLevelData {
  uint32_t experiencePointThreshold = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("ZVMLevelData"));
    v.Member(rt::Field("experiencePointThreshold", &ZVMLevelData::experiencePointThreshold));
  }
};
RT_JSON_DECLARE(ZVMLevelData)

class Data_ZVM_Progression_Level {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Progression/Levels";
  // The shipped table (content/Settings/Progression/Levels.json); none, with a logged error,
  // when the authored table breaks MeetsLimits.
  static std::shared_ptr<Data_ZVM_Progression_Level> Load();
  // The limits the level loop and the games-to-level counts rest on: at least one entry,
  // entry 0 holding 0, every later threshold at least 1 and a significant-level interval of at
  // least 1. The first broken limit is described in *argWhy when given.
  bool MeetsLimits(std::string* argWhy = nullptr) const;

  virtual ~Data_ZVM_Progression_Level() = default;

  uint32_t GetExperiencePointsNeededForLevel(uint32_t argLevel) const;
  uint32_t GetTotalExperiencePointsNeededForLevel(uint32_t argLevel) const;
  virtual uint32_t GetExpEarnedOnGameWon() const { return expEarnedOnGameWon; }
  uint32_t GetSubscriberBonusXp() const { return subscriberExpBonus; }
  uint32_t GetPerfectGameBonusXp() const { return perfectGameExpBonus; }
  uint32_t GetSignificantLevelUpInterval() const { return significantLevelUpInterval; }
  uint32_t GetNthWinOfTheDayBonusXp(Result_ZVM_Game_Won_Exp::BonusType bonusType) const;
  // levelCount entries of threshold 0 (at least one).
  void ClearLevelData(int32_t levelCount);
  // Sets the threshold of an existing entry; an entry that does not exist is logged and skipped.
  void AddNewLevel(int32_t level, uint32_t experience);

  uint32_t expEarnedOnGameWon = 0;
  uint32_t firstWinOfTheDayExpBonus = 100;
  uint32_t fifthWinOfTheDayExpBonus = 100;
  uint32_t tenthWinOfTheDayExpBonus = 100;
  uint32_t subscriberExpBonus = 50;
  uint32_t perfectGameExpBonus = 25;
  std::vector<ZVMLevelData> levelData{ZVMLevelData{}};
  uint32_t significantLevelUpInterval = 50;

  template <class V>
  static void Describe(V& v) {
    using D = Data_ZVM_Progression_Level;
    v.Type(rt::RecordType("Data_ZVM_Progression_Level"));
    v.Member(rt::Field("expEarnedOnGameWon", &D::expEarnedOnGameWon));
    v.Member(rt::Field("firstWinOfTheDayExpBonus", &D::firstWinOfTheDayExpBonus));
    v.Member(rt::Field("fifthWinOfTheDayExpBonus", &D::fifthWinOfTheDayExpBonus));
    v.Member(rt::Field("tenthWinOfTheDayExpBonus", &D::tenthWinOfTheDayExpBonus));
    v.Member(rt::Field("subscriberExpBonus", &D::subscriberExpBonus));
    v.Member(rt::Field("perfectGameExpBonus", &D::perfectGameExpBonus));
    v.Member(rt::Field("levelData", &D::levelData));
    v.Member(rt::Field("significantLevelUpInterval", &D::significantLevelUpInterval));
  }
};
RT_JSON_DECLARE(Data_ZVM_Progression_Level)

}  // namespace ZVM::Progression
