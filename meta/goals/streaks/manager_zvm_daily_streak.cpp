/*
 * Keeps a daily win streak as two sets of day keys, won days and frozen days, and works out the
 * streak from them on demand instead of storing it. A logged win adds a day, recounts the streak,
 * may hand out a freeze and refreshes the notifications. The first update configures the freeze
 * inventory, and from then on a timed check spends held freezes on missed days after the last win.
 * Restoring a streak from a link rebuilds the won days backwards from yesterday. Loading has to
 * fill the sets and the last win date before the first update, because the freeze check starts
 * from them.
 */
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_build_settings_salt.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace manager_zvm_daily_streak {

// One salt for the whole process, shared by all managers. The function-local static is built on
// first use, so it does not depend on the initialisation order of other globals.
std::optional<std::string>& Salt() {
  static std::optional<std::string> salt;
  return salt;
}

rt::DateTime Today() {
  return KVX::KVXDateTime::Today();
}

// Null when the standard UI does not exist or has no progression bar, so each caller tests the
// result.
ZVM::Progression::UI::Controller_ZVM_Progression* ProgressionBar() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr ? ui->progressionBarController() : nullptr;
}

}  // namespace manager_zvm_daily_streak

namespace mds = manager_zvm_daily_streak;

// ---- freezes ----

void Inventory_ZVM_Streak_Freeze::Configure(int32_t argStreakFrequency, int32_t argStreakOffset,
                                            int32_t argUnlockStreak, int32_t argFreezeCapacity) {
  streakFrequency = argStreakFrequency;
  streakOffset = argStreakOffset;
  streakRequiredToUnlock = argUnlockStreak;
  // The cap is twice the capacity passed in: the manager's default capacity of 1 lets the player
  // hold 2 freezes.
  maxFreezes = 2 * argFreezeCapacity;
}

// A getter with a side effect: it also pulls the held count into range. Before Configure has run
// maxFreezes is 0, so a call then would reset a loaded count to 0.
int32_t Inventory_ZVM_Streak_Freeze::GetMaximumFreezes() {
  freezesAvailable = std::clamp(freezesAvailable, 0, std::max(maxFreezes, 0));
  return maxFreezes;
}

// True on the unlock streak and on each scheduled streak, unless the inventory is full. With
// unlock 3, offset 7 and frequency 7 that means 3, 7, 14, 21 and so on. A frequency of 0 or less
// switches off the repeating part, which also keeps the modulo from dividing by zero.
bool Inventory_ZVM_Streak_Freeze::ShouldAwardStreakFreeze(int32_t argStreak) {
  if (freezesAvailable >= GetMaximumFreezes()) return false;
  if (argStreak == streakRequiredToUnlock) return true;
  return streakFrequency > 0 && streakOffset >= 0 && argStreak >= streakOffset &&
         (argStreak - streakOffset) % streakFrequency == 0;
}

// Strictly later than the current streak once the unlock is reached. With unlock 3, offset 7 and
// frequency 7: 1 gives 3, 3 gives 7, 7 gives 14, and 10 gives 10 + 7 - 3 = 14.
int32_t Inventory_ZVM_Streak_Freeze::GetNextAwardStreak(int32_t argCurrentStreak) const {
  if (argCurrentStreak < streakRequiredToUnlock) return streakRequiredToUnlock;
  if (streakFrequency <= 0 || streakOffset < 0) return -1;
  if (argCurrentStreak < streakOffset) return streakOffset;
  return argCurrentStreak + streakFrequency - ((argCurrentStreak - streakOffset) % streakFrequency);
}

std::string Inventory_ZVM_Streak_Freeze::GetFreezesAvailableDescription() {
  // Fetched before the Format call because it clamps freezesAvailable; as an argument it could be
  // evaluated after the count had been read.
  const int32_t cap = GetMaximumFreezes();
  return rt::Format("{0}/{1}", freezesAvailable, cap);
}

std::string Inventory_ZVM_Streak_Freeze::GetFreezesAvailableExcludeYesterdayDescription() {
  const int32_t cap = GetMaximumFreezes();
  // With 0 held and a cap of 2 this reads "1/2". The count is not limited to the cap after the
  // addition.
  return rt::Format("{0}/{1}", std::max(freezesAvailable + 1, 0), cap);
}

bool Inventory_ZVM_Streak_Freeze::CanAwardFreeze() {
  return freezesAvailable < GetMaximumFreezes();
}

bool Inventory_ZVM_Streak_Freeze::AwardFreeze() {
  if (!CanAwardFreeze()) return false;
  ++freezesAvailable;
  return true;
}

// Adds as many as fit and reports whether any did: holding 1 of 2, a request for 5 adds 1 and
// returns true. A full inventory, or an amount of 0 or less, changes nothing and returns false.
bool Inventory_ZVM_Streak_Freeze::AwardFreezes(int32_t argAmount) {
  const int32_t add = std::min(argAmount, GetMaximumFreezes() - freezesAvailable);
  if (add <= 0) return false;
  freezesAvailable += add;
  return true;
}

bool Inventory_ZVM_Streak_Freeze::UseFreeze() {
  if (freezesAvailable <= 0) return false;
  --freezesAvailable;
  return true;
}

bool Inventory_ZVM_Streak_Freeze::IsFreezeAvailable(const rt::DateTime& dateTime) const {
  // Both sides are whole dates, so yesterday qualifies at any hour, while today does not: the
  // player can still win today.
  return (mds::Today() - dateTime.Date()).TotalDays() >= 1.0 && freezesAvailable > 0;
}

void Inventory_ZVM_Streak_Freeze::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  // The count is the inventory's one saved value; the schedule and the cap come from Configure at
  // each start.
  argWriter->SetInt(FREEZES_AVAILABLE_KEY, freezesAvailable);
}

void Inventory_ZVM_Streak_Freeze::LoadMyData(KVX::KVXIStorageReader* argReader) {
  freezesAvailable = argReader->GetInt(FREEZES_AVAILABLE_KEY, 0);
}

// ---- manager ----

Manager_ZVM_Daily_Streak::~Manager_ZVM_Daily_Streak() {
  // Repeats the Uninstall of OnDestroy, so that the shell's port is given back even when the
  // object goes away without that call.
  Shell::Port_ZVM_Shell_Daily_Streak::Uninstall(this);
}

void Manager_ZVM_Daily_Streak::OnCreate() {
  KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Streak>::OnCreate();
  // The base call comes first because it settles which object is the registered instance. A second
  // manager fails this test and leaves the port to the first.
  if (instance().Get() == this) Shell::Port_ZVM_Shell_Daily_Streak::Install(this);
}

void Manager_ZVM_Daily_Streak::OnDestroy() {
  Shell::Port_ZVM_Shell_Daily_Streak::Uninstall(this);
  KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Daily_Streak>::OnDestroy();
}

void Manager_ZVM_Daily_Streak::ConfigureBarTracker(eng::SceneObject* tracker) {
  if (tracker == nullptr) return;
  if (auto* view = tracker->GetComponent<Tracker_ZVM_Daily_Streak_UI>())
    view->ConfigureUITracker(true);
}

void Manager_ZVM_Daily_Streak::ConfigureResultsTracker(eng::SceneObject* tracker) {
  if (tracker == nullptr) return;
  if (auto* view = tracker->GetComponent<Tracker_ZVM_Daily_Streak_UI>())
    view->ConfigureUITracker(false);
}

// 9 March 2024 becomes 20240309. Larger keys are later days, so the sorted sets run from oldest to
// newest, which the trimming of old days relies on. The time of day is dropped.
int32_t Manager_ZVM_Daily_Streak::ConvertDateToInt(const rt::DateTime& date) {
  return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

// Splits the key by digits: 20240309 gives 2024, then 309 / 100 = 3, then 9. The key must describe
// a real date, as nothing is checked here.
rt::DateTime Manager_ZVM_Daily_Streak::ConvertIntToDate(int32_t compactDate) {
  return rt::DateTime(compactDate / 10000, (compactDate % 10000) / 100, compactDate % 100);
}

bool Manager_ZVM_Daily_Streak::IsActivityLogged(const rt::DateTime& date) const {
  return activityDates.count(ConvertDateToInt(date)) > 0;
}

bool Manager_ZVM_Daily_Streak::IsDateFrozen(const rt::DateTime& date) const {
  return freezeDates.count(ConvertDateToInt(date)) > 0;
}

// Reads a comma-separated list and skips pieces that are not entirely a number in range, so one
// damaged entry does not lose the others. "20240309,x,,20240310" yields two days, and duplicates
// merge in the set.
std::set<int32_t> Manager_ZVM_Daily_Streak::ParseDays(const std::string& text) {
  std::set<int32_t> days;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string piece =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int32_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (!piece.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last && first != last) days.insert(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return days;
}

std::string Manager_ZVM_Daily_Streak::JoinDays(const std::set<int32_t>& days) {
  std::string text;
  for (int32_t day : days) {
    if (!text.empty()) text += ",";
    text += std::to_string(day);
  }
  return text;
}

void Manager_ZVM_Daily_Streak::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetString(ACTIVITY_DATES_KEY, JoinDays(activityDates));
  argWriter->SetString(FREEZE_DATES_KEY, JoinDays(freezeDates));
  argWriter->SetDateTime(LAST_WIN_DATE_KEY, lastWinDate);
  argWriter->SetDateTime(LAST_SEEN_WIN_ANIMATIONS_KEY, lastSeenWinAnimationsDate);
  argWriter->SetInt(HIGHEST_WIN_STREAK_KEY, highestWinStreak);
  argWriter->SetDateTime(LAST_DAY_HUB_STARTUP_KEY, lastDayAttemptedShowStreakHubStartup);
  // The stored value is the should-show flag itself, although the key's text reads like the
  // opposite. Inverting it here or in LoadMyData would flip the meaning of existing saves.
  argWriter->SetBool(NEW_FEATURE_POPUP_KEY, shouldShowDailyStreakNewFeaturePopup);
  argWriter->SetBool(SEEN_FREEZE_PROMPT_KEY, seenFreezePrompt);
  argWriter->SetBool(SHOW_TRACKER_BADGE_KEY, showUiTrackerBadge);
  if (streakFreezeInventory)
    argWriter->SaveMyDataWithPrefix(streakFreezeInventory.get(), FREEZE_INVENTORY_PREFIX);
  argWriter->SetInt(NEXT_GENERIC_INDEX_KEY, nextGenericDailyStreakNotificationIndex);
  argWriter->SetDateTime(LAST_GENERIC_DATE_KEY, lastGenericNextDayScheduled);
  argWriter->SetBool(SEEN_GENERIC_PROMPT_KEY, seenGenericDailyStreakNotification);
  argWriter->SetInt(LAST_POPUP_STREAK_KEY, lastPopupStreakShown);
  std::string seen;
  // Written in the order of the vector, duplicates included, and read back the same way.
  for (int32_t streak : seenStreakPopUps)
    seen += (seen.empty() ? "" : ",") + std::to_string(streak);
  argWriter->SetString(SEEN_STREAK_POPUPS_KEY, seen);
  argWriter->SetString(LAST_GOLD_TEXTURE_KEY, lastSavedGoldTextureInfo);
  argWriter->SetString(LAST_SILVER_TEXTURE_KEY, lastSavedSilverTextureInfo);
}

// Replaces the whole saved state, with a default for each value. The pending award flag and the
// check timer are not saved and stay as they are.
void Manager_ZVM_Daily_Streak::LoadMyData(KVX::KVXIStorageReader* argReader) {
  activityDates =
      ParseDays(argReader->GetString(ACTIVITY_DATES_KEY, rt::NStr(std::string())).Value());
  freezeDates = ParseDays(argReader->GetString(FREEZE_DATES_KEY, rt::NStr(std::string())).Value());
  lastWinDate = argReader->GetDateTime(LAST_WIN_DATE_KEY, rt::DateTime());
  lastSeenWinAnimationsDate = argReader->GetDateTime(LAST_SEEN_WIN_ANIMATIONS_KEY, rt::DateTime());
  highestWinStreak = argReader->GetInt(HIGHEST_WIN_STREAK_KEY, 0);
  lastDayAttemptedShowStreakHubStartup =
      argReader->GetDateTime(LAST_DAY_HUB_STARTUP_KEY, rt::DateTime());
  shouldShowDailyStreakNewFeaturePopup = argReader->GetBool(NEW_FEATURE_POPUP_KEY, true);
  seenFreezePrompt = argReader->GetBool(SEEN_FREEZE_PROMPT_KEY, false);
  showUiTrackerBadge = argReader->GetBool(SHOW_TRACKER_BADGE_KEY, false);
  if (streakFreezeInventory)
    argReader->LoadMyDataWithPrefix(streakFreezeInventory.get(), FREEZE_INVENTORY_PREFIX);
  nextGenericDailyStreakNotificationIndex = argReader->GetInt(NEXT_GENERIC_INDEX_KEY, 0);
  lastGenericNextDayScheduled = argReader->GetDateTime(LAST_GENERIC_DATE_KEY, rt::DateTime());
  seenGenericDailyStreakNotification = argReader->GetBool(SEEN_GENERIC_PROMPT_KEY, false);
  lastPopupStreakShown = argReader->GetInt(LAST_POPUP_STREAK_KEY, 0);
  lastSavedGoldTextureInfo =
      argReader->GetString(LAST_GOLD_TEXTURE_KEY, rt::NStr(std::string())).Value();
  lastSavedSilverTextureInfo =
      argReader->GetString(LAST_SILVER_TEXTURE_KEY, rt::NStr(std::string())).Value();
  // In saved order, unlike the day sets.
  seenStreakPopUps.clear();
  const std::string seen =
      argReader->GetString(SEEN_STREAK_POPUPS_KEY, rt::NStr(std::string())).Value();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = seen.find(',', start);
    const std::string piece =
        seen.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size())
      seenStreakPopUps.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

// Order matters here: the setting is copied before IsFeatureEnabled is asked, and the inventory
// gets its cap before freezes are counted or spent.
void Manager_ZVM_Daily_Streak::DoFirstUpdate() {
  // Becomes false once the manager is destroyed. It is tested after calls that may do that, before
  // any member is touched again.
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  enabled_ = defaultDailyStreakEnabled;
  if (streakFreezeInventory) {
    streakFreezeInventory->Configure(defaultStreakRewardFrequency, defaultStreakFreezeOffset,
                                     defaultStreakFreezeUnlock, defaultStreakFreezeCapacity);
  }
  // A salt that was set earlier wins; the settings file is read just when there is none.
  if (!restoreMd5Salt()) {
    LoadRestoreSaltFromBuildSettings(
        (std::filesystem::path(eng::Application::streamingAssetsPath()) / RESTORE_SETTINGS_FILE)
            .string());
  }
  // A new player has no earlier version to compare with, so the new-feature popup is switched off.
  if (KVX::KVXAppSessionInfo::isFreshInstall && IsFeatureEnabled())
    shouldShowDailyStreakNewFeaturePopup = false;
  TryUseAvailableStreakFreezes();
  if (!self) return;
  // Today's win was logged in an earlier session, so its animations are marked as seen and
  // HasSeenDailyStreakAnimationsToday answers true.
  if (IsActivityLogged(mds::Today())) lastSeenWinAnimationsDate = KVX::KVXDateTime::Now();
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
      ui != nullptr && !subscribedToLayouts_) {
    ui->onLayoutChanged += rt::Bind(this, &Manager_ZVM_Daily_Streak::HandleLayoutChanged);
    // Guards against a second binding, which would call the handler twice for each layout change.
    subscribedToLayouts_ = true;
  }
  if (ZVM::Progression::UI::Controller_ZVM_Progression* bar = mds::ProgressionBar();
      bar != nullptr && bar->GetSceneObject()->ActiveInHierarchy()) {
    bar->UpdateDailyStreakUITracker();
    if (!self) return;
  }
  RefreshNotifications();
}

// Any layout change ends the pending state. ShouldShowTrackerBadge holds the badge back while an
// award is pending, so the badge can appear from here on.
void Manager_ZVM_Daily_Streak::HandleLayoutChanged(KVX::KVXLayout) {
  pendingFreezeAward = false;
}

void Manager_ZVM_Daily_Streak::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  checkForUsingFreezeTimer += argTimeVals.deltaRealTime();
  if (checkForUsingFreezeTimer <= checkForUsingFreezeInterval) return;
  // Subtracting keeps the excess time. After a 7 second frame with an interval of 2, 5 seconds
  // remain and the next updates pass the timer test at once.
  checkForUsingFreezeTimer -= checkForUsingFreezeInterval;
  // Compares today's midnight with the moment of the last check, so the freeze check runs once per
  // new day. A check at 23:50 on the 4th is followed by the next one shortly after midnight on the
  // 5th.
  if (mds::Today() <= lastCheckForFreezeUse) return;
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  const bool used = TryUseAvailableStreakFreezes();
  // Marks the hub as already shown today, so a freeze spent while the game is running does not
  // make ShouldShowStreakHubStartup true. The first update leaves this date alone, so a freeze
  // spent at start-up can still open the hub.
  if (self && used) lastDayAttemptedShowStreakHubStartup = KVX::KVXDateTime::Now();
}

// A second win on the same day updates the last win date but awards and refreshes nothing, because
// the set already holds the key.
void Manager_ZVM_Daily_Streak::LogDailyWinStreak(const rt::DateTime& date, bool awardRewards,
                                                 bool refreshNotifications) {
  const bool added = activityDates.insert(ConvertDateToInt(date)).second;
  // The current moment is stored whatever day was passed in. SetStreakManually, which logs past
  // days, therefore corrects this date afterwards.
  lastWinDate = KVX::KVXDateTime::Now();
  shouldShowDailyStreakNewFeaturePopup = false;
  if (added) {
    if (awardRewards) {
      pendingFreezeAward = false;
      // Counted after the insert, so the streak includes the new day. The pending flag is cleared
      // first so that it reflects this win alone.
      AwardRewardsForStreak(GetCurrentStreak(), true);
    }
    if (refreshNotifications) {
      const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
      RefreshNotifications();
      if (!self) return;
    }
  }
  if (ActivityDatesReachedLimit())
    ClearOldDataForActivityDates(ACTIVITY_DATES_DAYS_TO_REMOVE_ON_LIMIT);
}

void Manager_ZVM_Daily_Streak::SetLastStreakDay() {
  lastWinDate = KVX::KVXDateTime::Now();
}

// Walks back from today until a day is neither won nor frozen. A missing win today does not end
// the streak, and a frozen day bridges a gap without adding to the count. Won on the 9th and 7th,
// frozen on the 8th, today the 10th without a win: the result is 2. Also raises highestWinStreak,
// which is why it is not const.
int32_t Manager_ZVM_Daily_Streak::GetCurrentStreak() {
  rt::DateTime day = mds::Today();
  int32_t count = 0;
  while (true) {
    const int32_t key = ConvertDateToInt(day);
    if (activityDates.count(key) > 0 && freezeDates.count(key) == 0) ++count;
    day = day.AddDays(-1);
    const int32_t previous = ConvertDateToInt(day);
    if (activityDates.count(previous) == 0 && freezeDates.count(previous) == 0) break;
  }
  if (count > highestWinStreak) highestWinStreak = count;
  return count;
}

// A second schedule that shares the reward frequency but has its own offset: with offset 14 and
// frequency 7 it matches 14, 21, 28 and so on.
bool Manager_ZVM_Daily_Streak::IsBonusFreezeDay(int32_t argStreak) const {
  return defaultStreakRewardFrequency > 0 && defaultBonusFreezeOffset >= 0 &&
         argStreak >= defaultBonusFreezeOffset &&
         (argStreak - defaultBonusFreezeOffset) % defaultStreakRewardFrequency == 0;
}

// Decides without awarding. The regular schedule is asked first, then the bonus schedule, and a
// streak that matches both still gives one freeze. A full inventory or a refusal from
// CanReceiveStreakFreezeRewards gives None with an amount of 0.
Manager_ZVM_Daily_Streak::RewardType Manager_ZVM_Daily_Streak::GetRewardForStreak(int32_t argStreak,
                                                                                  float& amount) {
  amount = 0.0f;
  if (streakFreezeInventory && streakFreezeInventory->ShouldAwardStreakFreeze(argStreak) &&
      CanReceiveStreakFreezeRewards()) {
    amount = 1.0f;
    return RewardType::Freeze;
  }
  if (IsBonusFreezeDay(argStreak) && streakFreezeInventory &&
      streakFreezeInventory->freezesAvailable < streakFreezeInventory->GetMaximumFreezes() &&
      CanReceiveStreakFreezeRewards()) {
    amount = 1.0f;
    return RewardType::Freeze;
  }
  return RewardType::None;
}

void Manager_ZVM_Daily_Streak::AwardRewardsForStreak(int32_t argStreak, bool argMarkPending) {
  float amount = 0.0f;
  if (GetRewardForStreak(argStreak, amount) == RewardType::Freeze && amount > 0.0f) {
    if (streakFreezeInventory &&
        streakFreezeInventory->freezesAvailable < streakFreezeInventory->GetMaximumFreezes()) {
      ++streakFreezeInventory->freezesAvailable;
    }
    // The pending flag also switches on the saved badge flag below, so the badge survives a
    // restart even though the pending flag does not.
    if (argMarkPending) pendingFreezeAward = true;
  }
  if (pendingFreezeAward) showUiTrackerBadge = true;
}

// Uses the same decision as the award itself, so no gift box is announced while the inventory is
// full.
bool Manager_ZVM_Daily_Streak::ShouldShowGiftBoxForStreak(int32_t argStreak) {
  float amount = 0.0f;
  return GetRewardForStreak(argStreak, amount) == RewardType::Freeze;
}

int32_t Manager_ZVM_Daily_Streak::GetNextBonusFreezeStreak(int32_t argCurrentStreak) const {
  const int32_t frequency = defaultStreakRewardFrequency;
  const int32_t offset = defaultBonusFreezeOffset;
  if (frequency <= 0 || offset < 0) return -1;
  if (argCurrentStreak < offset) return offset;
  // With offset 14 and frequency 7, 14 gives 21 and 17 gives 17 + 7 - 3 = 21. The result is later
  // than the current streak even on a bonus day.
  return argCurrentStreak + frequency - ((argCurrentStreak - offset) % frequency);
}

bool Manager_ZVM_Daily_Streak::IsAvailableFreezeDate(const rt::DateTime& dateTime) const {
  return streakFreezeInventory && streakFreezeInventory->IsFreezeAvailable(dateTime) &&
         !IsDateFrozen(dateTime);
}

// Last win on the 10th, today the 13th, 2 freezes held: the 11th and 12th are frozen, and the 13th
// stops the loop because it is not yet over. With 1 freeze the loop stops at the 12th.
bool Manager_ZVM_Daily_Streak::TryUseAvailableStreakFreezes() {
  lastCheckForFreezeUse = KVX::KVXDateTime::Now();
  rt::DateTime day = lastWinDate.Date();
  bool used = false;
  while (true) {
    day = day.AddDays(1);
    // Days frozen earlier are walked through, so a later check continues behind them. The insert
    // below fails for such a day, and no second freeze is spent on it.
    if (!IsAvailableFreezeDate(day) && !IsDateFrozen(day)) break;
    if (freezeDates.insert(ConvertDateToInt(day)).second) {
      if (streakFreezeInventory) streakFreezeInventory->UseFreeze();
      used = true;
    }
  }
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  if (used) {
    RefreshNotifications();
    if (!self) return used;
  }
  // With the last freeze gone, the tracker's badge is taken down as well.
  if (used && freezesAvailable() <= 0) HideUITrackerBadge();
  return used;
}

// Moves forward over won and frozen days, then steps back to the last covered one. Last win on the
// 10th, 11th frozen, today the 13th: the walk stops at the 12th, goes back to the 11th and returns
// 2. A win logged today gives 0.
int32_t Manager_ZVM_Daily_Streak::GetDaysSinceLastStreakOrFreeze() const {
  const rt::DateTime today = mds::Today();
  rt::DateTime day = lastWinDate.Date();
  while ((day <= today && IsActivityLogged(day)) || IsDateFrozen(day)) day = day.AddDays(1);
  day = day.AddDays(-1);
  return static_cast<int32_t>((today - day).TotalDays());
}

bool Manager_ZVM_Daily_Streak::HasSeenDailyStreakAnimationsToday() const {
  // Compares day keys, so the time of day plays no part.
  return ConvertDateToInt(lastSeenWinAnimationsDate) == ConvertDateToInt(mds::Today());
}

void Manager_ZVM_Daily_Streak::SetLastSeenWinAnimationsDay() {
  lastSeenWinAnimationsDate = KVX::KVXDateTime::Now();
}

rt::DateTime Manager_ZVM_Daily_Streak::GetDateOfCurrentWeekDay(int32_t dayIndex) const {
  const rt::DateTime today = mds::Today();
  // On a Wednesday (3), index 0 moves back 3 days to Sunday and index 6 moves ahead 3 days to
  // Saturday.
  return today.AddDays(dayIndex - static_cast<int32_t>(today.DayOfWeek()));
}

int32_t Manager_ZVM_Daily_Streak::GetLastStreakDayIndex() const {
  // A default date means no win has been recorded; without this test its weekday would pass for a
  // real one.
  if (lastWinDate == rt::DateTime()) return -1;
  return static_cast<int32_t>(lastWinDate.DayOfWeek());
}

// True when Saturday's win is all that is missing: on Friday after that day's win, or on Saturday
// before it. Sunday to Friday must all be won; frozen days do not count.
bool Manager_ZVM_Daily_Streak::IsAlmostPerfectWeek() const {
  const rt::DateTime today = mds::Today();
  const auto weekday = today.DayOfWeek();
  const bool wonToday = IsActivityLogged(today);
  const bool due = (weekday == rt::DayOfWeek::Saturday && !wonToday) ||
                   (weekday == rt::DayOfWeek::Friday && wonToday);
  if (!due) return false;
  for (int32_t i = 0; i <= 5; ++i) {
    if (!IsActivityLogged(GetDateOfCurrentWeekDay(i))) return false;
  }
  return true;
}

// Needs seven real wins from Sunday to Saturday of the current week. The two cheaper conditions, a
// last win on a Saturday and a streak of 7 or more, are tested before the days.
bool Manager_ZVM_Daily_Streak::IsPerfectWeek() {
  if (GetLastStreakDayIndex() != 6 || GetCurrentStreak() < 7) return false;
  for (int32_t i = 0; i <= 6; ++i) {
    if (!IsActivityLogged(GetDateOfCurrentWeekDay(i))) return false;
  }
  return true;
}

bool Manager_ZVM_Daily_Streak::WasStreakFreezeUsedYesterday() {
  // The streak test rules out a frozen day with no win behind it to protect.
  return GetCurrentStreak() >= 1 && IsDateFrozen(mds::Today().AddDays(-1));
}

bool Manager_ZVM_Daily_Streak::HasSeenStreakHubStartupToday() const {
  return ConvertDateToInt(lastDayAttemptedShowStreakHubStartup) == ConvertDateToInt(mds::Today());
}

bool Manager_ZVM_Daily_Streak::ShouldShowStreakHubStartup() {
  return IsFeatureEnabled() && WasStreakFreezeUsedYesterday() && !HasSeenStreakHubStartupToday();
}

void Manager_ZVM_Daily_Streak::HideUITrackerBadge() {
  // The saved flag is cleared even when no progression bar exists, so a bar shown later starts
  // without the badge.
  showUiTrackerBadge = false;
  if (ZVM::Progression::UI::Controller_ZVM_Progression* bar = mds::ProgressionBar())
    bar->RemoveUITrackerBadge();
}

void Manager_ZVM_Daily_Streak::ClearOldDataForActivityDates(int32_t argDatesToRemove) {
  // The first key of the sorted set is the oldest day. Asking for more days than are stored just
  // empties the set.
  for (int32_t i = 0; i < argDatesToRemove && !activityDates.empty(); ++i)
    activityDates.erase(activityDates.begin());
}

// Replaces the history with an unbroken run that ends yesterday, so today's win can still extend
// it. Freezes are granted just for streak counts above the old streak: going from 2 to 10 with the
// default schedule passes 3 and 7 and asks for 2 freezes.
void Manager_ZVM_Daily_Streak::SetStreakManually(int32_t argNewStreak, int32_t argOldStreak) {
  activityDates.clear();
  freezeDates.clear();
  // Staying one below the size limit keeps LogDailyWinStreak from trimming the days while they are
  // being filled in.
  const int32_t n = std::min(argNewStreak, ACTIVITY_DATES_SIZE_LIMIT - 1);
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  if (n > 0) {
    const rt::DateTime now = KVX::KVXDateTime::Now();
    int32_t freezes = 0;
    for (int32_t k = 1; k <= n; ++k) {
      // Awards and refreshes are off: days are added newest first, so the count at each step is
      // not a real win, and a single refresh at the end is enough.
      LogDailyWinStreak(now.AddDays(-k), false, false);
      float amount = 0.0f;
      if (k > argOldStreak && GetRewardForStreak(k, amount) == RewardType::Freeze && amount > 0.0f)
        ++freezes;
    }
    // The inventory does not change inside the loop, so the total can exceed the free room;
    // AwardFreezes cuts it to the cap.
    if (streakFreezeInventory && freezes > 0) streakFreezeInventory->AwardFreezes(freezes);
  }
  // The restored run counts towards the highest streak.
  GetCurrentStreak();
  // Must follow the loop, since each logged day set the last win date to now. Yesterday matches
  // the newest restored day and leaves today's animations unseen.
  SetStreakDatesToYesterday();
  RefreshNotifications();
}

void Manager_ZVM_Daily_Streak::SetStreakDatesToYesterday() {
  const rt::DateTime yesterday = KVX::KVXDateTime::Now().AddDays(-1);
  lastWinDate = yesterday;
  lastSeenWinAnimationsDate = yesterday;
}

const std::optional<std::string>& Manager_ZVM_Daily_Streak::restoreMd5Salt() {
  return mds::Salt();
}

// Passing no value removes the salt, and restores then fail until one is set again.
void Manager_ZVM_Daily_Streak::SetRestoreMd5Salt(std::optional<std::string> salt) {
  mds::Salt() = std::move(salt);
}

bool Manager_ZVM_Daily_Streak::LoadRestoreSaltFromBuildSettings(const std::string& settingsFile) {
  // Overwrites the current salt even when reading fails, leaving none in that case.
  mds::Salt() = KVX::ReadRestoreSaltFromBuildSettings(settingsFile, RESTORE_SALT_FIELD,
                                                      RESTORE_SALT_LENGTH, "streak restore links");
  return mds::Salt().has_value();
}

// The digest covers the text exactly as received, before it is parsed, so "7" and "07" need
// different hashes. A rejected link is logged and changes nothing.
void Manager_ZVM_Daily_Streak::AttemptRestoreStreakFromUrl(const std::string& argRestoreStreak,
                                                           const std::string& argRestoreHash) {
  const std::optional<std::string>& salt = restoreMd5Salt();
  const std::string digest =
      salt ? KVX::KVXUtil::CalcMD5(rt::NStr(argRestoreStreak + *salt)) : std::string();
  if (!salt || argRestoreHash != digest) {
    KVX::KVXLogger::LogErrorFormat(
        "Streak restore hash code does not match. Restore streak = {0}, restore hash = {1}.",
        argRestoreStreak, argRestoreHash);
    return;
  }
  int32_t value = -1;
  const char* first = argRestoreStreak.data();
  const char* last = first + argRestoreStreak.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be a number: "12a" stops early and a value too large for 32 bits reports
  // an error, and both end as -1, which the next test rejects.
  if (error != std::errc() || end != last) value = -1;
  if (value < 1) {
    KVX::KVXLogger::LogErrorFormat("Streak restore value {0} is not a streak.", argRestoreStreak);
    return;
  }
  const int32_t current = GetCurrentStreak();
  // A streak equal to or above the restored value is kept, so opening the same link again does not
  // rebuild the history.
  if (current < value) SetStreakManually(value, current);
}

std::string Manager_ZVM_Daily_Streak::GetGenericNotificationTexture() {
  KVX::KVXLogger::LogWarning("Each project should have their own file path to this image.");
  return DEFAULT_GENERIC_NOTIFICATION_TEXTURE;
}

std::shared_ptr<eng::Texture2D> Manager_ZVM_Daily_Streak::GetNewFeatureBadgeTexture() {
  // A missing picture is logged at each call and null is returned, so callers have to cope with
  // having no texture.
  if (!newFeatureBadgeTexture) {
    KVX::KVXLogger::LogError(
        "New feature badge image hasn't been assigned within the editor. Please set image texture "
        "correctly.");
  }
  return newFeatureBadgeTexture;
}

std::shared_ptr<eng::Texture2D> Manager_ZVM_Daily_Streak::GetFrozenBadgeTexture() {
  if (!frozenBadgeTexture) {
    KVX::KVXLogger::LogError(
        "Frozen badge image hasn't been assigned within the editor. Please set image texture "
        "correctly.");
  }
  return frozenBadgeTexture;
}

}  // namespace ZVM::Goals
