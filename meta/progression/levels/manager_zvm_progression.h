// The owner of the player's progression: level, XP inside the level, the selected title and
// the gender of its wording, titles unlocked but not yet seen, today's win count, and a queue
// of XP grants the screens have not animated yet (the XP itself is applied at once). One per
// app (instance()); the app manager gives it its first update and its save and load.
//
//   auto* progression = Manager_ZVM_Progression::instance().Get();
//   progression->AddExpToPlayer(150, /*argDoQueueDelta=*/true);   // level and titles change now
//   ... the experience step animates, then DequeueProgressionDeltaQueue()
//
// A launch link "...?prgrst=<level>&prgrsth=<md5 of level text + salt>" restores a level; the
// salt is a setting of the app (SetRestoreMd5Salt) and, until it is set, every restore fails
// as a mismatch. A link that arrives before the first update is held and applied then.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_gender.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/services/localization/loc_string.h"
#include "meta/progression/levels/data_zvm_progression_level.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace eng {
class Texture2D;
}

namespace ZVM::Progression {

class Manager_ZVM_Progression : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Progression> {
 public:
  static constexpr char NEW_TITLE_VALUE_SEPARATOR = ',';
  static constexpr std::string_view KEY_LEVEL = "Progression_Level";
  static constexpr std::string_view KEY_EXP = "Progression_Exp";
  static constexpr std::string_view KEY_TITLE_ID = "Progression_Title_ID";
  static constexpr std::string_view KEY_TITLE_GENDER = "Progression_Title_Gender";
  static constexpr std::string_view KEY_NEW_TITLES = "PROGRESSION_NEW_TITLES";
  static constexpr std::string_view KEY_LAST_FIRST_WIN = "LastFirstWinOfTheDayTime";
  static constexpr std::string_view KEY_NUM_WINS_TODAY = "numWinsForCurrentDay";
  static constexpr std::string_view RESTORE_LEVEL_PARAM = "prgrst";
  static constexpr std::string_view RESTORE_HASH_PARAM = "prgrsth";
  static constexpr int32_t firstWinOfTheDayResetHour = 0;

  // An instance exists, its first update ran and both tables are set.
  static bool IsInitialized();
  static bool IsProgressionEnabled();
  static void AttemptRestoreFromUrl(const std::string& argAppLaunchUrl);
  // The salt of restore hashes; none until the app sets it.
  static const std::optional<std::string>& restoreMd5Salt();
  static void SetRestoreMd5Salt(std::optional<std::string> salt);
  // The build's settings file (RESTORE_SETTINGS_FILE in the package's content folder), which
  // the build writes from a value kept outside the source tree: its text field
  // RESTORE_SALT_FIELD must be exactly 16 lowercase hexadecimal characters. A missing file
  // (a warning), field or a malformed value (errors) leaves the salt unset, so that every
  // restore then fails; the value itself is never logged.
  static constexpr std::string_view RESTORE_SETTINGS_FILE = "BuildSecrets.json";
  static constexpr std::string_view RESTORE_SALT_FIELD = "progressionRestoreMd5Salt";
  static bool LoadRestoreMd5SaltFromBuildSettings(const std::string& argSettingsFile);
  // A link held for the first update (empty texts when none).
  static const std::string& progressionRestoreCode();
  static const std::string& progressionRestoreHash();

  virtual bool IsProgressionAvailable() const { return true; }

  // Granting XP.
  Delta_ZVM_Progression AddExpToPlayer(uint32_t argExpToAdd, bool argDoQueueDelta);
  virtual Result_ZVM_Game_Won_Exp AddExpForGameWon(bool perfectGame);
  Result_ZVM_Game_Won_Exp AddExpForGameWon(uint32_t gameExpAmount, bool perfectGame);
  virtual uint32_t GetExpEarnedOnGameWon() const;
  virtual bool GrantRewardsForLevel(uint32_t argLevel, bool argDoQueueDelta);
  virtual void ReportProgressionLeaderboardData() {}
  bool QualifiesForFirstWinOfTheDay() const;

  // Levels and thresholds.
  void SetPlayerLevel(uint32_t argLevel) { playerLevel = argLevel; }
  void SetExpForCurrentPlayerLevel(uint32_t argLevelEXP) { exp = argLevelEXP; }
  uint32_t GetExpThresholdForNextPlayerLevel() const {
    return GetExpThresholdForLevel(playerLevel + 1);
  }
  uint32_t GetExpThresholdForLevel(uint32_t argLevel) const;
  uint32_t GetTotalPlayerExp() const;
  uint32_t GetRemainingExpThresholdForPlayerLevel(uint32_t argLevel) const;
  uint32_t GetRemainingExpThresholdForNextPlayerLevel() const {
    return GetRemainingExpThresholdForPlayerLevel(playerLevel + 1);
  }
  uint32_t GetNumStandardGamesToWinBeforeReachingLevel(uint32_t argTargetLevel) const;
  uint32_t GetNumStandardGamesToWinBeforeNextLevel() const {
    return GetNumStandardGamesToWinBeforeReachingLevel(playerLevel + 1);
  }
  virtual bool GetIsOnSignificantLevel(uint32_t argLevel) const;

  // Titles.
  void SetTitleGender(KVX::KVXGender argSelectedGender) { titleGender = argSelectedGender; }
  void SetSelectedTitleID(int32_t argTitleId);
  uint32_t GetTitleLevel() const { return GetTitleLevel(titleId); }
  uint32_t GetTitleLevel(int32_t argTitleId) const;
  const Data_ZVM_Title* GetTitleForLevel(uint32_t argLevel) const;
  std::vector<Data_ZVM_Title> GetTitlesAvailableForLevel(uint32_t argLevel) const;
  const Data_ZVM_Title* GetNewestTitleForLevel(uint32_t argPlayerLevel) const;
  std::vector<Data_ZVM_Title> GetAllTitles() const;
  int32_t CountUnlockedTitles(bool argCountLeveledUpTitles) const;
  // No value when no title lies exactly at argLevel.
  std::optional<bool> TitlesForLevelAreGenderNeutral(uint32_t argLevel) const;
  // The picture of the level-up screen for a level; none (the screen's default) here.
  virtual std::shared_ptr<eng::Texture2D> GetRewardImageForPlayerLevel(uint32_t argLevel) const {
    (void)argLevel;
    return nullptr;
  }
  virtual std::optional<std::string> GetRewardTextForPlayerLevel(uint32_t argLevel) const;
  // The newest title after argPlayerLevel's own and the first level at which it is the newest
  // (none when the table has no later title).
  const Data_ZVM_Title* GetNextTitleUnlocked(uint32_t argPlayerLevel,
                                             uint32_t& outLevelUnlocked) const;

  // Title texts. The male wording shows for Male and for Unknown (the fallback gender is
  // Male), the female one for Female; a title earned twice or more carries its title level as
  // a Roman numeral through "ZVM_PROGRESSION_TITLE_LEVEL_FORMAT".
  KVX::Localization::LocString GetPlayerTitle() const;
  std::string GetPlayerTitleWithLevel(bool getEnglish) const;
  std::string GetTitleWithLevelNumeral(const std::string& argTitle) const;
  std::string GetPlayerTitleForData(const Data_ZVM_Title& data) const;

  // Titles not seen yet.
  bool IsTitleNew(int32_t argTitleId) const { return newTitleIds.contains(argTitleId); }
  bool IsTitleNew(const Data_ZVM_Title& data) const { return IsTitleNew(data.titleId); }
  void MarkTitleAsSeen(int32_t argTitleId) { newTitleIds.erase(argTitleId); }
  void MarkAllTitlesAsSeen() { newTitleIds.clear(); }
  int32_t GetNumNewTitles() const { return static_cast<int32_t>(newTitleIds.size()); }
  std::string GenerateNewTitleSerializationString() const;
  void LoadSerializationString(const std::string& serializedString);

  // The grants not animated yet, oldest first.
  std::optional<Delta_ZVM_Progression> PeekProgressionDeltaQueue() const;
  std::optional<Delta_ZVM_Progression> DequeueProgressionDeltaQueue();
  void ClearProgressionDeltaQueue() { progressionDeltaQueue.clear(); }
  uint32_t GetDeltaExpSinceLevel() const;
  bool GetDeltaWillLevel() const;
  uint32_t GetDeltaCurrentLevel() const;
  uint32_t GetDeltaNextLevel() const;

  // Life cycle and storage.
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override;
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;
  // A cloud copy changes nothing here: the device's own progression stands.
  void MergeNewDataFromCloud(KVX::KVXIStorageReader* newDataFromCloud,
                             KVX::KVXIStorageReader* prevDataFromCloud) {
    (void)newDataFromCloud;
    (void)prevDataFromCloud;
  }
  void ResetAllProgression();
  virtual void AttemptProgressionRestore(const std::string& argRestoreLevel,
                                         const std::string& argRestoreHash);

  uint32_t playerLevel = 0;
  uint32_t exp = 0;
  int32_t titleId = 0;
  KVX::KVXGender titleGender = KVX::KVXGender::Unknown;
  std::shared_ptr<Data_ZVM_Progression_Level> levelData;
  std::shared_ptr<Data_ZVM_Progression_Title> titles;
  std::set<int32_t> newTitleIds;
  std::deque<Delta_ZVM_Progression> progressionDeltaQueue;
  rt::DateTime lastFirstWinOfTheDayTime;
  int32_t numWinsForCurrentDay = 0;
  KVX::KVXEvent<> onLogTitleSet;

  KVX::KVXGender fallbackGender() const { return fallbackGender_; }
  bool newLevelGained() const { return newLevelGained_; }
  bool hasBeenInitialized() const { return hasBeenInitialized_; }

 private:
  void AutoLevelTitleIfNeeded(uint32_t oldLevel, uint32_t newLevel);
  const KVX::Localization::LocString& WordingFor(const Data_ZVM_Title& title) const;
  std::string WithNumeral(const std::string& argTitle, uint32_t argTitleLevel) const;

  KVX::KVXGender fallbackGender_ = KVX::KVXGender::Male;
  bool newLevelGained_ = false;
  bool hasBeenInitialized_ = false;
};

}  // namespace ZVM::Progression
