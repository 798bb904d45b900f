/*
 * Applies XP grants to the player's level at once and, when asked, queues a before-and-after
 * record of each for the screens to play back. Grants from won games and from restore links all go
 * through AddExpToPlayer, which climbs level by level and hands each new level to
 * GrantRewardsForLevel. The GetDelta functions read the front of the queue, so they trail the real
 * level and XP until DequeueProgressionDeltaQueue removes that entry. A restore link and its salt
 * live in static state apart from the manager, because a link can arrive before there is an
 * instance to take it. Without the level or title table, the lookups answer with neutral values
 * such as 0, 1, null or an empty text.
 */
#include "meta/progression/levels/manager_zvm_progression.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/runtime/number_parse.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_build_settings_salt.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/int_extensions.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Progression {

namespace manager_zvm_progression {

// The salt shares this struct with the held link, so a static reset drops both and the salt has to
// be set again before a restore can match.
struct PendingRestore {
  std::string code;
  std::string hash;
  std::optional<std::string> salt;
};

// The reset callback is registered by the initializer of a second static, so it happens once, on
// the first call, however often Pending() is used.
PendingRestore& Pending() {
  static PendingRestore pending;
  static const bool registered = rt::StaticReset::Register([] { pending = PendingRestore{}; });
  (void)registered;
  return pending;
}

rt::NStr Key(std::string_view key) {
  return rt::NStr(std::string(key));
}

}  // namespace manager_zvm_progression

using manager_zvm_progression::Key;
using manager_zvm_progression::Pending;
using BonusType = Result_ZVM_Game_Won_Exp::BonusType;

bool Manager_ZVM_Progression::IsInitialized() {
  const Manager_ZVM_Progression* manager = instance().Get();
  return manager != nullptr && manager->hasBeenInitialized_ && manager->levelData &&
         manager->titles;
}

bool Manager_ZVM_Progression::IsProgressionEnabled() {
  const Manager_ZVM_Progression* manager = instance().Get();
  return manager != nullptr && manager->IsProgressionAvailable() && IsInitialized();
}

const std::optional<std::string>& Manager_ZVM_Progression::restoreMd5Salt() {
  return Pending().salt;
}
void Manager_ZVM_Progression::SetRestoreMd5Salt(std::optional<std::string> salt) {
  Pending().salt = std::move(salt);
}
// The result replaces the current salt even when reading fails, so a failed load also removes a
// salt set earlier.
bool Manager_ZVM_Progression::LoadRestoreMd5SaltFromBuildSettings(
    const std::string& argSettingsFile) {
  Pending().salt = KVX::ReadRestoreSaltFromBuildSettings(argSettingsFile, RESTORE_SALT_FIELD, 16,
                                                         "progression restore links");
  return Pending().salt.has_value();
}

const std::string& Manager_ZVM_Progression::progressionRestoreCode() {
  return Pending().code;
}
const std::string& Manager_ZVM_Progression::progressionRestoreHash() {
  return Pending().hash;
}

// A link lacking either parameter is ignored and leaves a held one alone. Before initialization
// only the latest complete link is kept, as each overwrites the one before.
void Manager_ZVM_Progression::AttemptRestoreFromUrl(const std::string& argAppLaunchUrl) {
  const rt::NStr level =
      KVX::KVXUtil::GetUrlParamByName(std::string(RESTORE_LEVEL_PARAM), argAppLaunchUrl);
  const rt::NStr hash =
      KVX::KVXUtil::GetUrlParamByName(std::string(RESTORE_HASH_PARAM), argAppLaunchUrl);
  if (level.IsNull() || hash.IsNull() || level.Value().empty() || hash.Value().empty()) return;
  if (IsInitialized()) {
    instance()->AttemptProgressionRestore(level.Value(), hash.Value());
    return;
  }
  Pending().code = level.Value();
  Pending().hash = hash.Value();
}

// The hash covers the level exactly as written in the link, so "7" and "07" need different hashes
// even though both parse to 7. The comparison is by exact text, which makes letter case count too.
// The hash is checked before the level is parsed.
void Manager_ZVM_Progression::AttemptProgressionRestore(const std::string& argRestoreLevel,
                                                        const std::string& argRestoreHash) {
  const auto& salt = Pending().salt;
  // Without a configured salt no hash can be right.
  const bool matches =
      salt.has_value() && KVX::KVXUtil::CalcMD5(argRestoreLevel + *salt) == argRestoreHash;
  if (!matches) {
    KVX::KVXLogger::LogErrorFormat(
        "Progression restore hash code does not match. Restore level = {0}, restore hash = {1}.",
        argRestoreLevel, argRestoreHash);
    return;
  }
  // A failed parse is folded into -1, so the one range test below rejects unreadable text, zero
  // and negative levels, and the cast to unsigned that follows cannot wrap.
  int32_t level = -1;
  if (!rt::TryParse(argRestoreLevel, rt::NumberStyles::Integer, rt::Culture::Invariant(), level))
    level = -1;
  if (level < 1) {
    KVX::KVXLogger::LogErrorFormat(
        "Progression restore level is out of range. Restore level = {0}.", argRestoreLevel);
    return;
  }
  const auto target = static_cast<uint32_t>(level);
  // A restore can only raise the level; a link for the current level or a lower one changes
  // nothing.
  if (playerLevel >= target || !levelData) return;
  // Only the missing part is granted. If the target needs 1000 XP in total and the player has 350
  // in all, 650 are added, which lands on the target level with 0 XP inside it as long as the
  // table's totals are the sums of its thresholds. Nothing is queued, so no screen plays this
  // climb back.
  AddExpToPlayer(levelData->GetTotalExperiencePointsNeededForLevel(target) - GetTotalPlayerExp(),
                 false);
  // The climb has just entered its titles as new; this clears them, along with any that were
  // unseen before the restore.
  MarkAllTitlesAsSeen();
}

// XP is counted inside the current level, so each level passed takes its own threshold out of the
// pool. With 80 XP, a grant of 150 and thresholds of 100 and then 120, the pool goes 230, 130, 10:
// two levels gained and 10 XP left over. newLevelGained_ describes the latest grant only, since it
// is cleared at the start of each.
Delta_ZVM_Progression Manager_ZVM_Progression::AddExpToPlayer(uint32_t argExpToAdd,
                                                              bool argDoQueueDelta) {
  const uint32_t startingLevel = playerLevel;
  const uint32_t startingExp = exp;
  newLevelGained_ = false;
  uint32_t pool = exp + argExpToAdd;
  for (;;) {
    const uint32_t threshold = GetExpThresholdForNextPlayerLevel();
    // A level that needs no XP cannot be reached by earning it: the climb stops there rather
    // than running on without end.
    if (threshold == 0) {
      if (levelData)
        KVX::KVXLogger::LogErrorFormat("Level {0} needs no experience; the climb stops.",
                                       playerLevel + 1);
      break;
    }
    if (pool < threshold) break;
    pool -= threshold;
    newLevelGained_ = true;
    // Rewards are granted before playerLevel moves, so the new level is passed in; an override
    // that reads playerLevel here still sees the old one.
    GrantRewardsForLevel(playerLevel + 1, argDoQueueDelta);
    playerLevel += 1;
  }
  exp = pool;
  Delta_ZVM_Progression delta(argExpToAdd, startingLevel, startingExp, playerLevel, exp);
  if (argDoQueueDelta) progressionDeltaQueue.push_back(delta);
  ReportProgressionLeaderboardData();
  return delta;
}

Result_ZVM_Game_Won_Exp Manager_ZVM_Progression::AddExpForGameWon(bool perfectGame) {
  return AddExpForGameWon(GetExpEarnedOnGameWon(), perfectGame);
}

// The win is counted and its base XP granted even without a level table; only the bonuses need it.
Result_ZVM_Game_Won_Exp Manager_ZVM_Progression::AddExpForGameWon(uint32_t gameExpAmount,
                                                                  bool perfectGame) {
  Result_ZVM_Game_Won_Exp result(gameExpAmount);
  // The reset comes before the increment below, so the first win of a new day is counted as number
  // 1 and earns the first-win bonus.
  if (QualifiesForFirstWinOfTheDay()) {
    numWinsForCurrentDay = 0;
    lastFirstWinOfTheDayTime = KVX::KVXDateTime::Now();
  }
  numWinsForCurrentDay += 1;
  if (levelData) {
    // The count must match exactly, so wins 2 to 4, 6 to 9 and everything after 10 earn no bonus
    // of this kind, and at most one of the three tests can hold.
    BonusType dayBonus = BonusType::None;
    if (numWinsForCurrentDay == 1) dayBonus = BonusType::FirstWinOfTheDay;
    if (numWinsForCurrentDay == 5) dayBonus = BonusType::FifthWinOfTheDay;
    if (numWinsForCurrentDay == 10) dayBonus = BonusType::TenthWinOfTheDay;
    if (dayBonus != BonusType::None)
      result.AddBonus(dayBonus, levelData->GetNthWinOfTheDayBonusXp(dayBonus));
    result.AddBonus(BonusType::ActiveSubscriber, levelData->GetSubscriberBonusXp());
    if (perfectGame) result.AddBonus(BonusType::PerfectGame, levelData->GetPerfectGameBonusXp());
  }
  // The amount granted is the result's own applied total, so the XP the player receives and the
  // result handed back come from the same object.
  AddExpToPlayer(result.GetTotalExpApplied(), true);
  return result;
}

uint32_t Manager_ZVM_Progression::GetExpEarnedOnGameWon() const {
  return levelData ? levelData->GetExpEarnedOnGameWon() : 0;
}

// Finds the first reset moment after the last first win. With the reset hour at 0 that is the
// following midnight. Were it 4, a first win at 02:00 would reset at 04:00 the same day, and one
// at 05:00 at 04:00 the next day. The MinValue of a player who has never won lies far in the past,
// so that player qualifies.
bool Manager_ZVM_Progression::QualifiesForFirstWinOfTheDay() const {
  rt::DateTime reset = lastFirstWinOfTheDayTime.Date().AddHours(firstWinOfTheDayResetHour);
  if (lastFirstWinOfTheDayTime.Hour() >= firstWinOfTheDayResetHour) reset = reset.AddDays(1);
  return KVX::KVXDateTime::Now() >= reset;
}

// A level brings a reward only when the newest title differs between it and the level below.
// Returns whether a title was unlocked. argLevel must be at least 1, because the level below it is
// looked up.
bool Manager_ZVM_Progression::GrantRewardsForLevel(uint32_t argLevel, bool argDoQueueDelta) {
  const Data_ZVM_Title* previous = GetNewestTitleForLevel(argLevel - 1);
  const Data_ZVM_Title* next = GetNewestTitleForLevel(argLevel);
  const int32_t previousId = previous ? previous->titleId : 0;
  if (next == nullptr || (previous != nullptr && previousId == next->titleId)) return false;
  newTitleIds.insert(next->titleId);
  // For a queued grant the selected title stays put until DequeueProgressionDeltaQueue, so the
  // screens keep the old title while the grant waits.
  if (!argDoQueueDelta) AutoLevelTitleIfNeeded(argLevel - 1, argLevel);
  return true;
}

// The selection follows only when it was the newest title at the old level. If the newest goes
// from title 3 to title 4, a player wearing 3 gets 4, while one who picked 1 keeps it. titleId is
// written directly, so onLogTitleSet does not fire for this automatic change.
void Manager_ZVM_Progression::AutoLevelTitleIfNeeded(uint32_t oldLevel, uint32_t newLevel) {
  const Data_ZVM_Title* oldTitle = GetNewestTitleForLevel(oldLevel);
  const Data_ZVM_Title* newTitle = GetNewestTitleForLevel(newLevel);
  if (oldTitle == nullptr || newTitle == nullptr || oldTitle->titleId == newTitle->titleId) return;
  if (titleId == oldTitle->titleId) titleId = newTitle->titleId;
}

// The 0 returned without a table also ends the climb in AddExpToPlayer, so XP then gathers in exp
// with no level gained.
uint32_t Manager_ZVM_Progression::GetExpThresholdForLevel(uint32_t argLevel) const {
  return levelData ? levelData->GetExperiencePointsNeededForLevel(argLevel) : 0;
}

uint32_t Manager_ZVM_Progression::GetTotalPlayerExp() const {
  const uint32_t levels =
      levelData ? levelData->GetTotalExperiencePointsNeededForLevel(playerLevel) : 0;
  return levels + exp;
}

// Adds up the thresholds from the next level to argLevel and takes off the XP already earned
// inside the current one. At level 3 with 40 XP and thresholds of 100 and 120 for levels 4 and 5,
// level 5 is 180 away. Requires argLevel above playerLevel, which
// GetNumStandardGamesToWinBeforeReachingLevel checks before calling.
uint32_t Manager_ZVM_Progression::GetRemainingExpThresholdForPlayerLevel(uint32_t argLevel) const {
  uint32_t total = 0;
  // The test against 0 ends the loop if level wraps round after the largest uint32_t value.
  for (uint32_t level = playerLevel + 1; level <= argLevel && level != 0; ++level)
    total += GetExpThresholdForLevel(level);
  return total - exp;
}

// Counts base XP only, with no daily or other bonus, and rounds up: 180 XP at 50 a game is 3.6, so
// 4 games. The division is done in double because an integer one would drop the fraction before
// ceil sees it. The 0 for an already reached level is also the answer when a win earns nothing.
uint32_t Manager_ZVM_Progression::GetNumStandardGamesToWinBeforeReachingLevel(
    uint32_t argTargetLevel) const {
  if (playerLevel >= argTargetLevel) return 0;
  const uint32_t perGame = GetExpEarnedOnGameWon();
  if (perGame == 0) return 0;
  return static_cast<uint32_t>(
      std::ceil(static_cast<double>(GetRemainingExpThresholdForPlayerLevel(argTargetLevel)) /
                static_cast<double>(perGame)));
}

// An interval of 0 means no level is significant and also keeps the modulo from dividing by zero.
// With an interval of 5, level 10 is significant and 12 is not.
bool Manager_ZVM_Progression::GetIsOnSignificantLevel(uint32_t argLevel) const {
  const uint32_t interval = levelData ? levelData->GetSignificantLevelUpInterval() : 0;
  return interval != 0 && argLevel % interval == 0;
}

// The event fires on every call, even when the same title is picked again, and the id is not
// checked against the table.
void Manager_ZVM_Progression::SetSelectedTitleID(int32_t argTitleId) {
  titleId = argTitleId;
  onLogTitleSet.Trigger();
}

// The fallback of 1 keeps a title plain, since WithNumeral adds a numeral only from 2 up.
uint32_t Manager_ZVM_Progression::GetTitleLevel(int32_t argTitleId) const {
  return titles ? titles->GetLevelForTitle(argTitleId, playerLevel) : 1;
}

const Data_ZVM_Title* Manager_ZVM_Progression::GetTitleForLevel(uint32_t argLevel) const {
  return titles ? titles->GetTitleForLevel(argLevel) : nullptr;
}

std::vector<Data_ZVM_Title> Manager_ZVM_Progression::GetTitlesAvailableForLevel(
    uint32_t argLevel) const {
  return titles ? titles->GetTitlesAvailableForLevel(argLevel) : std::vector<Data_ZVM_Title>{};
}

const Data_ZVM_Title* Manager_ZVM_Progression::GetNewestTitleForLevel(
    uint32_t argPlayerLevel) const {
  return titles ? titles->GetNewestTitleForLevel(argPlayerLevel) : nullptr;
}

std::vector<Data_ZVM_Title> Manager_ZVM_Progression::GetAllTitles() const {
  return titles ? titles->GetAllTitles() : std::vector<Data_ZVM_Title>{};
}

int32_t Manager_ZVM_Progression::CountUnlockedTitles(bool argCountLeveledUpTitles) const {
  int32_t count = 0;
  const Data_ZVM_Title* previous = nullptr;
  for (uint32_t level = 0; level <= playerLevel; ++level) {
    const Data_ZVM_Title* title = GetTitleForLevel(level);
    // Only repeats in a row are skipped: a title that comes back after a different one is counted
    // again.
    if (title == nullptr || title == previous) continue;
    previous = title;
    count += argCountLeveledUpTitles ? static_cast<int32_t>(GetTitleLevel(title->titleId)) : 1;
  }
  return count;
}

// A title with either wording missing counts as neutral. Otherwise the displayed texts are
// compared, not their ids, so the answer can differ from one language to another.
std::optional<bool> Manager_ZVM_Progression::TitlesForLevelAreGenderNeutral(
    uint32_t argLevel) const {
  const Data_ZVM_Title* title = GetTitleForLevel(argLevel);
  if (title == nullptr) return std::nullopt;
  if (!title->maleTitleId.IsValid() || !title->femaleTitleId.IsValid()) return true;
  using KVX::Localization::LocStringExtentions::Get;
  return Get(title->maleTitleId) == Get(title->femaleTitleId);
}

const Data_ZVM_Title* Manager_ZVM_Progression::GetNextTitleUnlocked(
    uint32_t argPlayerLevel, uint32_t& outLevelUnlocked) const {
  const Data_ZVM_Title* current = GetNewestTitleForLevel(argPlayerLevel);
  // Past the last title's level the titles come round again, so one cycle beyond the player's
  // level always holds the next one; a table of one title never changes its newest title.
  const uint32_t cycle =
      (titles && !titles->titles.empty()) ? titles->titles.back().levelEarned : 0;
  // With the last title earned at level 50 and the player at 48, levels 49 to 99 are searched.
  // This relies on the last entry of the table holding the highest level.
  const uint32_t last = argPlayerLevel + std::max<uint32_t>(cycle, 1) + 1;
  for (uint32_t level = argPlayerLevel + 1; level <= last && level != 0; ++level) {
    const Data_ZVM_Title* newest = GetNewestTitleForLevel(level);
    // Titles are compared by address, so the table has to return the same object for the same
    // title on each lookup.
    if (newest != nullptr && newest != current) {
      outLevelUnlocked = level;
      return newest;
    }
  }
  outLevelUnlocked = argPlayerLevel;
  return nullptr;
}

// Returns a reference into the title passed in, so that title must outlive its use.
const KVX::Localization::LocString& Manager_ZVM_Progression::WordingFor(
    const Data_ZVM_Title& title) const {
  const bool male =
      titleGender == KVX::KVXGender::Male ||
      (titleGender == KVX::KVXGender::Unknown && fallbackGender_ == KVX::KVXGender::Male);
  return male ? title.maleTitleId : title.femaleTitleId;
}

std::string Manager_ZVM_Progression::WithNumeral(const std::string& argTitle,
                                                 uint32_t argTitleLevel) const {
  if (argTitleLevel < 2) return argTitle;
  return KVX::Localization::LocStringExtentions::Format(
      KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_TITLE_LEVEL_FORMAT"), argTitle,
      KVX::IntExtensions::ToRomanNumeral(argTitleLevel));
}

KVX::Localization::LocString Manager_ZVM_Progression::GetPlayerTitle() const {
  const Data_ZVM_Title* title = titles ? titles->GetTitleForIDOrDefault(titleId) : nullptr;
  return title != nullptr ? WordingFor(*title) : KVX::Localization::LocString();
}

std::string Manager_ZVM_Progression::GetPlayerTitleWithLevel(bool getEnglish) const {
  const KVX::Localization::LocString title = GetPlayerTitle();
  using namespace KVX::Localization::LocStringExtentions;
  return GetTitleWithLevelNumeral(getEnglish ? GetEnglish(title) : Get(title));
}

// The numeral is that of the selected title, whatever text is passed; for any other title use
// GetPlayerTitleForData, which looks up that title's own level.
std::string Manager_ZVM_Progression::GetTitleWithLevelNumeral(const std::string& argTitle) const {
  return WithNumeral(argTitle, GetTitleLevel());
}

std::string Manager_ZVM_Progression::GetPlayerTitleForData(const Data_ZVM_Title& data) const {
  return WithNumeral(KVX::Localization::LocStringExtentions::Get(WordingFor(data)),
                     GetTitleLevel(data.titleId));
}

// A player without a chosen gender does not get the fallback wording here: both wordings are
// named, unless they read the same and one is enough.
std::optional<std::string> Manager_ZVM_Progression::GetRewardTextForPlayerLevel(
    uint32_t argLevel) const {
  using KVX::Localization::LocKeyFromName;
  using KVX::Localization::LocStringExtentions::Format;
  using KVX::Localization::LocStringExtentions::Get;
  const Data_ZVM_Title* title = GetTitleForLevel(argLevel);
  if (title == nullptr) return std::nullopt;
  const std::string female = Get(title->femaleTitleId);
  const std::string male = Get(title->maleTitleId);
  const KVX::Localization::LocKey one = LocKeyFromName("ZVM_YOUVE_EARNED_TITLE_X");
  switch (titleGender) {
    case KVX::KVXGender::Female:
      return Format(one, female);
    case KVX::KVXGender::Male:
      return Format(one, male);
    case KVX::KVXGender::Unknown:
      break;
  }
  if (TitlesForLevelAreGenderNeutral(argLevel).value_or(false)) return Format(one, male);
  return Format(LocKeyFromName("ZVM_YOUVE_EARNED_TITLES_X_Y"), female, male);
}

// Ids come out in ascending order, each followed by the separator, so 3 and 7 give "3,7,".
std::string Manager_ZVM_Progression::GenerateNewTitleSerializationString() const {
  std::string text;
  for (const int32_t id : newTitleIds) {
    text += std::to_string(id);
    text += NEW_TITLE_VALUE_SEPARATOR;
  }
  return text;
}

// Takes the output of GenerateNewTitleSerializationString. An empty text returns early and leaves
// the set as it is; any other text replaces it.
void Manager_ZVM_Progression::LoadSerializationString(const std::string& serializedString) {
  if (serializedString.empty()) return;
  newTitleIds.clear();
  std::size_t start = 0;
  // The <= lets the last piece be read when no separator follows it. For "3,7," the pieces are
  // "3", "7" and an empty one, which is skipped; a piece that is no number is skipped without
  // losing the rest.
  while (start <= serializedString.size()) {
    std::size_t end = serializedString.find(NEW_TITLE_VALUE_SEPARATOR, start);
    if (end == std::string::npos) end = serializedString.size();
    const std::string piece = serializedString.substr(start, end - start);
    int32_t id = 0;
    if (!piece.empty() &&
        rt::TryParse(piece, rt::NumberStyles::Integer, rt::Culture::Invariant(), id)) {
      newTitleIds.insert(id);
    }
    start = end + 1;
  }
}

std::optional<Delta_ZVM_Progression> Manager_ZVM_Progression::PeekProgressionDeltaQueue() const {
  if (progressionDeltaQueue.empty()) return std::nullopt;
  return progressionDeltaQueue.front();
}

// This is where the selected title catches up with a queued grant, so grants should leave the
// queue through here for that to happen. The entry is copied first because pop_front destroys it.
std::optional<Delta_ZVM_Progression> Manager_ZVM_Progression::DequeueProgressionDeltaQueue() {
  if (progressionDeltaQueue.empty()) return std::nullopt;
  const Delta_ZVM_Progression oldest = progressionDeltaQueue.front();
  AutoLevelTitleIfNeeded(oldest.startingLevel, oldest.endingLevel);
  progressionDeltaQueue.pop_front();
  return oldest;
}

uint32_t Manager_ZVM_Progression::GetDeltaExpSinceLevel() const {
  return progressionDeltaQueue.empty() ? exp : progressionDeltaQueue.front().startingExp;
}

bool Manager_ZVM_Progression::GetDeltaWillLevel() const {
  if (progressionDeltaQueue.empty()) return false;
  return progressionDeltaQueue.front().startingLevel != progressionDeltaQueue.front().endingLevel;
}

uint32_t Manager_ZVM_Progression::GetDeltaCurrentLevel() const {
  return progressionDeltaQueue.empty() ? playerLevel : progressionDeltaQueue.front().startingLevel;
}

// For a waiting grant this is the level it ended on: the same as GetDeltaCurrentLevel if no level
// was gained, or several levels higher after a large grant.
uint32_t Manager_ZVM_Progression::GetDeltaNextLevel() const {
  return progressionDeltaQueue.empty() ? playerLevel + 1
                                       : progressionDeltaQueue.front().endingLevel;
}

void Manager_ZVM_Progression::DoFirstUpdate() {
  auto& pending = Pending();
  if (!pending.code.empty() && !pending.hash.empty()) {
    // The texts are moved out and the held link emptied before the attempt, so it is applied once.
    // The explicit clear is needed because a moved-from string has no guaranteed content.
    const std::string code = std::move(pending.code);
    const std::string hash = std::move(pending.hash);
    pending.code.clear();
    pending.hash.clear();
    AttemptProgressionRestore(code, hash);
  }
  // Set after the held link is handled; until then AttemptRestoreFromUrl holds links instead of
  // applying them.
  hasBeenInitialized_ = true;
}

// The delta queue is not stored, as its XP is already in playerLevel and exp. The gender is
// written as its enum number, and LoadMyData reads 1 as female and 2 as male, so those numbers are
// part of the save format.
void Manager_ZVM_Progression::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetUInt(Key(KEY_LEVEL), playerLevel);
  argWriter->SetUInt(Key(KEY_EXP), exp);
  argWriter->SetInt(Key(KEY_TITLE_ID), titleId);
  argWriter->SetInt(Key(KEY_TITLE_GENDER), static_cast<int32_t>(titleGender));
  argWriter->SetString(Key(KEY_NEW_TITLES), rt::NStr(GenerateNewTitleSerializationString()));
  argWriter->SetDateTime(Key(KEY_LAST_FIRST_WIN), lastFirstWinOfTheDayTime);
  argWriter->SetInt(Key(KEY_NUM_WINS_TODAY), numWinsForCurrentDay);
}

void Manager_ZVM_Progression::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // An empty storage starts the player at level 1, not at the field's initial 0.
  playerLevel = argReader->GetUInt(Key(KEY_LEVEL), 1);
  exp = argReader->GetUInt(Key(KEY_EXP), 0);
  titleId = argReader->GetInt(Key(KEY_TITLE_ID), 0);
  const int32_t gender = argReader->GetInt(Key(KEY_TITLE_GENDER), 0);
  titleGender = gender == 1   ? KVX::KVXGender::Female
                : gender == 2 ? KVX::KVXGender::Male
                              : KVX::KVXGender::Unknown;
  const rt::NStr newTitles = argReader->GetString(Key(KEY_NEW_TITLES), rt::NStr(std::string()));
  if (!newTitles.IsNull()) LoadSerializationString(newTitles.Value());
  lastFirstWinOfTheDayTime =
      argReader->GetDateTime(Key(KEY_LAST_FIRST_WIN), rt::DateTime::MinValue());
  const int32_t storedWins = argReader->GetInt(Key(KEY_NUM_WINS_TODAY), 0);
  // Needs lastFirstWinOfTheDayTime loaded just above: a count saved before the latest reset is
  // dropped, so yesterday's wins do not count towards today's fifth or tenth.
  numWinsForCurrentDay = QualifiesForFirstWinOfTheDay() ? 0 : storedWins;
}

// Puts these fields back to the defaults LoadMyData uses for an empty storage; the tables stay in
// place.
void Manager_ZVM_Progression::ResetAllProgression() {
  playerLevel = 1;
  exp = 0;
  titleId = 0;
  titleGender = KVX::KVXGender::Unknown;
  numWinsForCurrentDay = 0;
  newLevelGained_ = false;
  lastFirstWinOfTheDayTime = rt::DateTime::MinValue();
  // Left in the queue, old grants would make the GetDelta functions go on reporting levels from
  // before the reset.
  progressionDeltaQueue.clear();
}

}  // namespace ZVM::Progression
