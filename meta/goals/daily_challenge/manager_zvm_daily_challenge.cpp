/*
 * Turns the game's reports about daily challenges into per-day statuses and answers questions
 * about days, crowns and trophies from them. Reports pass through RaiseStatus into the archives,
 * which are created on first use; crowns and trophies are counted from those statuses on request
 * and not stored separately. Date questions start from Today, which reads the provider given to
 * Init and otherwise the device clock, so Init belongs before play begins. Prompt analytics are
 * passed on as public events, and saving, loading and the cloud merge share one set of storage
 * keys.
 */
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/date_time_extensions.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::DailyChallenge {

namespace daily_challenge_manager_detail {

using Status = ZVMDailyChallengeDayStatus;

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Also drops the time of day. Month arithmetic starts from day 1 because that day exists in every
// month, so AddMonths never has to shorten it.
rt::DateTime FirstOfMonth(const rt::DateTime& date) {
  return rt::DateTime(date.Year(), date.Month(), 1);
}

rt::DateTime LastOfMonth(const rt::DateTime& date) {
  return rt::DateTime(date.Year(), date.Month(),
                      rt::DateTime::DaysInMonth(date.Year(), date.Month()));
}

bool SameMonth(const rt::DateTime& a, const rt::DateTime& b) {
  return a.Year() == b.Year() && a.Month() == b.Month();
}

// Compares calendar months only and ignores the day and the direction. December 2023 to January
// 2024 gives 1 * 12 + 1 - 12 = 1, and 31 May to 1 June also gives 1.
int32_t MonthDifference(const rt::DateTime& a, const rt::DateTime& b) {
  return std::abs((b.Year() - a.Year()) * 12 + b.Month() - a.Month());
}

// Depends on the numeric order of the statuses: a value above Attempted counts as finished. A new
// status must be placed in the enum with this in mind; the month search and the cloud merge
// compare by number too.
bool Uncompleted(Status status) {
  return static_cast<int32_t>(status) <= static_cast<int32_t>(Status::Attempted);
}

}  // namespace daily_challenge_manager_detail

namespace dcm = daily_challenge_manager_detail;

Manager_ZVM_Daily_Challenge::Manager_ZVM_Daily_Challenge() = default;
Manager_ZVM_Daily_Challenge::~Manager_ZVM_Daily_Challenge() = default;

std::string Manager_ZVM_Daily_Challenge::jeweledCrownReminderMessageBoxBodyText() const {
  return dcm::Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_TEXT");
}

std::shared_ptr<Archives_ZVM_Daily_Challenge> Manager_ZVM_Daily_Challenge::CreateArchives() {
  return std::make_shared<Archives_ZVM_Daily_Challenge>();
}

// Calls archives() for its side effect, so the pointer handed out is not null even when nothing
// has used the archives yet.
std::shared_ptr<Archives_ZVM_Daily_Challenge> Manager_ZVM_Daily_Challenge::sharedArchives() {
  archives();
  return archives_;
}

// Creation waits for the first use because CreateArchives is virtual, and a call from this class's
// constructor would not reach an override.
Archives_ZVM_Daily_Challenge& Manager_ZVM_Daily_Challenge::archives() {
  if (!archives_) archives_ = CreateArchives();
  // An override of CreateArchives may return null; the plain archives then take its place so that
  // the dereference below holds.
  if (!archives_) archives_ = std::make_shared<Archives_ZVM_Daily_Challenge>();
  return *archives_;
}

// Can be called again to change the provider: the provider fields are replaced, while the prompt
// subscriptions and a salt already set are kept.
void Manager_ZVM_Daily_Challenge::Init(KVX::KVXITimeProvider* argTimeProvider) {
  timeProvider_ = argTimeProvider;
  // A provider need not be an engine object, so the cast can give null. providerIsObject_ records
  // the answer now, because providerObject_ also reads as null once the object is destroyed.
  providerObject_ = dynamic_cast<eng::Object*>(argTimeProvider);
  providerIsObject_ = static_cast<bool>(providerObject_);
  // A second subscription would raise the prompt events twice. The handlers capture this, which
  // fits because the prompts are members of this manager.
  if (!subscribedToPrompts_) {
    subscribedToPrompts_ = true;
    introPrompt.triggerAnalytic +=
        rt::Delegate<void(Prompter_ZVM_Daily_Challenges_Intro::IntroAnalytic)>(
            [this](Prompter_ZVM_Daily_Challenges_Intro::IntroAnalytic value) {
              HandleIntroPromptAnalytic(value);
            });
    notificationPrompt.sendAnalytic +=
        rt::Delegate<void(Prompt_ZVM_Daily_Challenge_Notification::AnalyticType)>(
            [this](Prompt_ZVM_Daily_Challenge_Notification::AnalyticType value) {
              HandleNotificationPromptAnalytic(value);
            });
  }
  // The crown restore salt ships in the package's build settings.
  if (!crownRestoreSalt()) {
    // Reached only while no salt is set, so one given earlier through SetCrownRestoreSalt is not
    // overwritten.
    LoadCrownRestoreSaltFromBuildSettings(
        (std::filesystem::path(eng::Application::streamingAssetsPath()) / RESTORE_SETTINGS_FILE)
            .string());
  }
  SetUpNotificationChannel();
}

// Splits the intro prompt's single analytic event into one event per value. Nothing follows the
// Trigger, since a listener may destroy the manager.
void Manager_ZVM_Daily_Challenge::HandleIntroPromptAnalytic(
    Prompter_ZVM_Daily_Challenges_Intro::IntroAnalytic value) {
  using Intro = Prompter_ZVM_Daily_Challenges_Intro::IntroAnalytic;
  switch (value) {
    case Intro::Prompted:
      onIntroPromptShown.Trigger();
      break;
    case Intro::Play:
      onIntroPromptPlay.Trigger();
      break;
    case Intro::Dismissed:
      onIntroPromptDismiss.Trigger();
      break;
  }
}

// The three prompts and their accepted answers each have their own event. A new AnalyticType value
// raises nothing until it gets a case here.
void Manager_ZVM_Daily_Challenge::HandleNotificationPromptAnalytic(
    Prompt_ZVM_Daily_Challenge_Notification::AnalyticType value) {
  using Type = Prompt_ZVM_Daily_Challenge_Notification::AnalyticType;
  switch (value) {
    case Type::NotificationPrompt1:
      onNotificationPrompt1.Trigger();
      break;
    case Type::NotificationPrompt2:
      onNotificationPrompt2.Trigger();
      break;
    case Type::NotificationPrompt3:
      onNotificationPrompt3.Trigger();
      break;
    case Type::NotificationYes1:
      onNotificationPromptYes1.Trigger();
      break;
    case Type::NotificationYes2:
      onNotificationPromptYes2.Trigger();
      break;
    case Type::NotificationYes3:
      onNotificationPromptYes3.Trigger();
      break;
  }
}

// Tells three cases apart: no provider gives null, a plain provider is returned as it is, and an
// engine object is returned only while it still exists. Returning timeProvider_ alone would hand
// out a dangling pointer after the object's destruction.
KVX::KVXITimeProvider* Manager_ZVM_Daily_Challenge::timeProvider() const {
  if (timeProvider_ != nullptr && providerIsObject_ && !providerObject_) return nullptr;
  return timeProvider_;
}

// Can be asked at any time: without an instance the answer is false.
bool Manager_ZVM_Daily_Challenge::IsInitialized() {
  const Manager_ZVM_Daily_Challenge* manager = instance().Get();
  return manager != nullptr && manager->hasBeenInitialized_;
}

void Manager_ZVM_Daily_Challenge::DoFirstUpdate() {
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> self(this);
  // Runs before the flag is set, so code that waits for IsInitialized finds the pending restore
  // already handled.
  RunPendingCrownRestore();
  if (self) hasBeenInitialized_ = true;
}

// The calls below can reach outside code that destroys the manager, so self is tested after each
// before another member is used. uiLastShown comes last, so listeners of onCalendarUiShown still
// read the time of the previous showing.
void Manager_ZVM_Daily_Challenge::OnUIShown() {
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> self(this);
  onCalendarUiShown.Trigger();
  if (!self) return;
  RefreshNotifications();
  if (!self) return;
  uiLastShown = timeProvider() != nullptr ? timeProvider()->currentTime() : KVX::KVXDateTime::Now();
}

rt::DateTime Manager_ZVM_Daily_Challenge::Today() const {
  return (timeProvider() != nullptr ? timeProvider()->currentTime() : KVX::KVXDateTime::Now())
      .Date();
}

// Common path for the game's reports. The time of day is cut off because statuses belong to whole
// days.
bool Manager_ZVM_Daily_Challenge::RaiseStatus(const rt::DateTime& date,
                                              ZVMDailyChallengeDayStatus status) {
  return archives().SetStatusForDay(date.Date(), status);
}

void Manager_ZVM_Daily_Challenge::HandleDailyChallengeGameDealt(const rt::DateTime& date) {
  RaiseStatus(date, ZVMDailyChallengeDayStatus::Viewed);
  // Written before the event so that listeners see the new deal time. MarkChallengeAsCompleted
  // later compares this value with the challenge's day.
  lastTimeDailyChallengePlayed =
      timeProvider() != nullptr ? timeProvider()->currentTime() : KVX::KVXDateTime::Now();
  onDailyChallengeDealt.Trigger(date);
}

void Manager_ZVM_Daily_Challenge::MarkChallengeAsAttempted(const rt::DateTime& date) {
  RaiseStatus(date, ZVMDailyChallengeDayStatus::Attempted);
}

void Manager_ZVM_Daily_Challenge::MarkChallengeAsViewed(const rt::DateTime& date) {
  RaiseStatus(date, ZVMDailyChallengeDayStatus::Viewed);
}

bool Manager_ZVM_Daily_Challenge::MarkChallengeAsCompleted(const rt::DateTime& date) {
  if (timeProvider() == nullptr) {
    KVX::KVXLogger::LogError(
        "Can't mark the challenge as completed because there is no valid time provider!");
    return false;
  }
  // Compares days, not moments, and uses the deal time, not the time of solving. A challenge for 5
  // May dealt that day at 23:50 and solved after midnight is on time; dealt on 6 May it is late;
  // dealt ahead on 3 May it is on time.
  const bool onTime = lastTimeDailyChallengePlayed.Date() <= date.Date();
  return RaiseStatus(date, onTime ? ZVMDailyChallengeDayStatus::CompletedOnTime
                                  : ZVMDailyChallengeDayStatus::CompletedLate);
}

bool Manager_ZVM_Daily_Challenge::HasChallengeBeenCompleted(const rt::DateTime& date) {
  return archives().HasChallengeBeenCompleted(date.Date());
}

// With the default of 1 month, 31 March gives 1 February: the date first becomes 1 March, then
// moves back one month.
rt::DateTime Manager_ZVM_Daily_Challenge::GetFurthestPlayableDateInThePast(
    const rt::DateTime& currentDate) const {
  return dcm::FirstOfMonth(currentDate).AddMonths(-numMaxMonthsPlayableInPast);
}

// Gives midnight of the last playable day. With extended days on and the default of 7, 28 May
// gives 4 June; with them off the current day is the limit.
rt::DateTime Manager_ZVM_Daily_Challenge::GetFurthestPlayableDateInTheFuture(
    const rt::DateTime& currentDate) const {
  const rt::DateTime day = currentDate.Date();
  return supportsExtendedFutureDays ? day.AddDays(numExtendedFutureDays) : day;
}

// Both ends are included. The upper bound is a midnight, so date should carry no time of day.
bool Manager_ZVM_Daily_Challenge::IsDateAvailableForPlay(const rt::DateTime& date) const {
  if (timeProvider() == nullptr) {
    KVX::KVXLogger::LogError("Can't check if a day is available because no time provider exists");
    return false;
  }
  const rt::DateTime today = Today();
  return GetFurthestPlayableDateInThePast(today) <= date &&
         date <= GetFurthestPlayableDateInTheFuture(today);
}

// With extended days off the upper bound is today, so the range starting tomorrow is empty without
// a separate test of the setting.
bool Manager_ZVM_Daily_Challenge::IsDateInPlayableFutureRange(const rt::DateTime& date) const {
  const rt::DateTime today = Today();
  return today.AddDays(1) <= date && date <= GetFurthestPlayableDateInTheFuture(today);
}

bool Manager_ZVM_Daily_Challenge::IsDateExtendedFutureDay(const rt::DateTime& date) const {
  const rt::DateTime today = Today();
  if (!supportsExtendedFutureDays || date.Date() <= today) return false;
  return date <= today.AddDays(numExtendedFutureDays);
}

bool Manager_ZVM_Daily_Challenge::CanViewMonth(const rt::DateTime& date) const {
  const rt::DateTime today = Today();
  // Later months need their own test because MonthDifference has no direction and would admit the
  // next month at any time. With 7 extended days, June opens on 25 May, when 1 June is exactly 7
  // days ahead.
  if (dcm::FirstOfMonth(date) > dcm::FirstOfMonth(today))
    return IsDateExtendedFutureDay(dcm::FirstOfMonth(date));
  // Below 2 leaves the differences 0 and 1, that is, the current month and the one before.
  return dcm::MonthDifference(date, today) < NUM_VIEWABLE_MONTHS;
}

// Searches in two passes from fromDate, first forward to maxFutureDate, then backward to
// maxPastDate, and keeps that order in the result. From 10 May, already solved, with 9, 11 and 12
// May open and maxCount 2, it returns 11 and 12 May. The result can hold fewer days than maxCount,
// or none.
std::vector<rt::DateTime> Manager_ZVM_Daily_Challenge::GetOrderedUncompletedDailyChallengesInRange(
    const rt::DateTime& currentDate, const rt::DateTime& fromDate, const rt::DateTime& maxPastDate,
    const rt::DateTime& maxFutureDate, int32_t maxCount, const std::set<rt::DateTime>* skip) {
  std::vector<rt::DateTime> found;
  if (maxFutureDate < maxPastDate) return found;
  Archives_ZVM_Daily_Challenge& days = archives();
  // The result says whether the search is finished, not whether d was taken; a rejected day gives
  // false and the walk goes on.
  auto consider = [&](const rt::DateTime& d) {
    if (skip != nullptr && skip->count(d) > 0) return false;
    if (!dcm::Uncompleted(days.GetRecordForDay(d).status)) return false;
    // Both passes can visit the same start day, which would otherwise be listed twice.
    if (std::find(found.begin(), found.end(), d) != found.end()) return false;
    found.push_back(d);
    return static_cast<int32_t>(found.size()) >= maxCount;
  };
  rt::DateTime d = fromDate.Date();
  // A start before the window moves to currentDate, not to the window's first day. With a window
  // from 1 April to 15 May, today being 15 May, a start of 20 March makes both passes begin at 15
  // May.
  if (d < maxPastDate) d = currentDate;
  for (; d <= maxFutureDate; d = d.AddDays(1)) {
    if (consider(d)) return found;
  }
  // A start beyond the window is pulled back to its last day; the forward loop did not run in that
  // case.
  d = std::min(fromDate.Date(), maxFutureDate);
  if (d < maxPastDate) d = currentDate;
  for (; d >= maxPastDate; d = d.AddDays(-1)) {
    if (consider(d)) return found;
  }
  return found;
}

std::vector<rt::DateTime> Manager_ZVM_Daily_Challenge::GetOrderedUncompletedDailyChallengesInRange(
    const rt::DateTime& fromDate) {
  const rt::DateTime today = Today();
  return GetOrderedUncompletedDailyChallengesInRange(
      today, fromDate, GetFurthestPlayableDateInThePast(today),
      GetFurthestPlayableDateInTheFuture(today), 1, nullptr);
}

// An open day ahead wins over a nearer one behind, because the search goes forward first. With no
// open day in the window fromDate comes back unchanged, so the result alone does not prove that
// the day is open.
rt::DateTime Manager_ZVM_Daily_Challenge::GetNextBestAvailableDailyChallengeDate(
    const rt::DateTime& fromDate) {
  const std::vector<rt::DateTime> found = GetOrderedUncompletedDailyChallengesInRange(fromDate);
  return found.empty() ? fromDate : found.front();
}

rt::DateTime Manager_ZVM_Daily_Challenge::GetBestAvailableDailyChallengeDateInMonth(
    const rt::DateTime& monthDate) {
  const rt::DateTime today = Today();
  rt::DateTime a = today;
  // The search starts at today in the current month, at the first day of a later month and at the
  // last day of an earlier one.
  if (!dcm::SameMonth(monthDate, today))
    a = monthDate > today ? dcm::FirstOfMonth(monthDate) : dcm::LastOfMonth(monthDate);
  // Goes backward until the month changes. In the current month days after today are not
  // considered; in a later month only its first day is tested.
  for (rt::DateTime d = a; dcm::SameMonth(d, monthDate); d = d.AddDays(-1)) {
    if (static_cast<int32_t>(archives().GetRecordForDay(d).status) <
        static_cast<int32_t>(ZVMDailyChallengeDayStatus::CompletedLate)) {
      return d;
    }
  }
  // No tested day was open, so the starting day is the answer.
  return a;
}

int32_t Manager_ZVM_Daily_Challenge::GetMaxNumCrownsInMonth(const rt::DateTime& month) {
  return rt::DateTime::DaysInMonth(month.Year(), month.Month());
}

// The true argument asks for CompletedLate or higher, so plain and jeweled crowns count alike.
int32_t Manager_ZVM_Daily_Challenge::GetNumCrownsEarnedInMonth(const rt::DateTime& month) {
  return archives().GetNumberOfChallengesWithStatusInMonth(
      month, ZVMDailyChallengeDayStatus::CompletedLate, true);
}

ZVMDailyChallengeTrophyType Manager_ZVM_Daily_Challenge::GetTrophyTypeEarnedInMonth(
    const rt::DateTime& month) {
  if (archives().GetArchiveForMonth(month, false) == nullptr)
    return ZVMDailyChallengeTrophyType::None;
  const int32_t crowns = GetNumCrownsEarnedInMonth(month);
  // The checks run from the highest trophy down, so their order matters. In June 30 crowns give
  // Gold, 20 to 29 Silver, 10 to 19 Bronze and fewer None. The Gold limit follows the month's
  // length, from 28 to 31.
  if (crowns == GetMaxNumCrownsInMonth(month)) return ZVMDailyChallengeTrophyType::Gold;
  if (crowns >= NUM_CROWNS_FOR_SILVER_TROPHY) return ZVMDailyChallengeTrophyType::Silver;
  if (crowns >= NUM_CROWNS_FOR_BRONZE_TROPHY) return ZVMDailyChallengeTrophyType::Bronze;
  return ZVMDailyChallengeTrophyType::None;
}

int32_t Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(
    ZVMDailyChallengeTrophyType type, const rt::DateTime& month) {
  switch (type) {
    case ZVMDailyChallengeTrophyType::Bronze:
      return NUM_CROWNS_FOR_BRONZE_TROPHY;
    case ZVMDailyChallengeTrophyType::Silver:
      return NUM_CROWNS_FOR_SILVER_TROPHY;
    case ZVMDailyChallengeTrophyType::Gold:
      return GetMaxNumCrownsInMonth(month);
    default:
      return 0;
  }
}

int32_t Manager_ZVM_Daily_Challenge::GetNumTrophiesOfTypeEarned(ZVMDailyChallengeTrophyType type,
                                                                bool orHigher) {
  int32_t count = 0;
  std::vector<rt::DateTime> months;
  // The dates are copied first because the loop below goes back into the archives for each month;
  // it then holds no iterator into monthArchives.
  for (const auto& month : archives().monthArchives) months.push_back(month.archiveDate());
  for (const rt::DateTime& month : months) {
    const ZVMDailyChallengeTrophyType earned = GetTrophyTypeEarnedInMonth(month);
    // The orHigher case compares enum numbers, so the trophy types must stay in rising order of
    // rank.
    if (orHigher ? static_cast<int32_t>(earned) >= static_cast<int32_t>(type) : earned == type)
      ++count;
  }
  return count;
}

int32_t Manager_ZVM_Daily_Challenge::GetTotalNumberOfChallengesWithStatus(
    ZVMDailyChallengeDayStatus status, bool orHigher) {
  return archives().GetTotalNumberOfChallengesWithStatus(status, orHigher);
}

bool Manager_ZVM_Daily_Challenge::DisplayNonJeweledPromptIfNeeded() {
  // The flag is tested first, which spares the archive search once the explanation has been given.
  // The false argument asks for exactly CompletedLate, so jeweled crowns alone do not bring it up.
  if (!needsToSeeNonJeweledPrompt ||
      !archives().HasAnyChallengeWithStatus(ZVMDailyChallengeDayStatus::CompletedLate, false)) {
    return false;
  }
  // SaveMyData stores this flag, so the explanation stays off in later sessions as well.
  needsToSeeNonJeweledPrompt = false;
  notificationPrompt.ForbidPromptUntilDate(KVX::KVXDateTime::Today().AddDays(1));
  ShowNonJeweledPrompt();
  return true;
}

void Manager_ZVM_Daily_Challenge::ShowNonJeweledPrompt() {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  Shell::Controller_ZVM_Message_Box* box = ui != nullptr ? ui->CreateMessageBox() : nullptr;
  // Without a UI manager or a box there is nothing to fill or show.
  if (box == nullptr) return;
  box->SetTitle(dcm::Text("ZVM_JEWELED_CROWN_PROMPT_TITLE"))
      .SetMainText(dcm::Text("ZVM_JEWELED_CROWN_PROMPT_TEXT"))
      .SetImage(jeweledCrownMessageBoxIcon())
      .SetButton1(dcm::Text("ZVM_JEWELED_CROWN_PROMPT_DISMISS_BUTTON"), nullptr,
                  Shell::ButtonColor::Blue);
  ui->ShowView(box);
}

std::string Manager_ZVM_Daily_Challenge::FormatDailyChallengeDateRegionAware(
    const rt::DateTime& date) {
  const std::shared_ptr<const rt::Culture> culture =
      KVX::Localization::KVXLocalization::currentCulture();
  std::string name = culture ? culture->Name() : std::string();
  // Lower case makes "en-US" match the comparison below. The unsigned char parameter matters
  // because std::tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name == "en-us") return KVX::DateTimeExtensions::ToShortDateStringNoLeadingZero(date);
  // Without a current culture the name is empty, so the US format is passed over and the default
  // short date is used.
  return culture ? date.ToString("d", *culture) : date.ToShortDateString();
}

// Keys and value types must match those in LoadMyData; a new saved field needs a line in both.
void Manager_ZVM_Daily_Challenge::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetBool(VIEWED_FIRST_TROPHY_KEY, hasViewedFirstTrophy);
  argWriter->SetBool(VIEWED_MENU_KEY, hasViewedDailyChallengeMenu);
  argWriter->SetBool(JEWELED_POPUP_KEY, needsToSeeNonJeweledPrompt);
  argWriter->SetDateTime(LAST_PLAYED_KEY, lastTimeDailyChallengePlayed);
  argWriter->SetString(ARCHIVE_DATA_KEY, archives().ToJsonText());
  argWriter->SetBool(NOTIFICATIONS_ENABLED_KEY, notificationsEnabled);
  argWriter->SetInt(NOTIFICATION_HOUR_KEY, notificationHour);
  argWriter->SetInt(NOTIFICATION_MINUTE_KEY, notificationMinute);
  argWriter->SetDateTime(NOTIFICATION_SCHEDULED_DATE_KEY, notificationsScheduledDate);
  // The prefixes keep the entries of the four prompt objects apart, and loading must use the same
  // prefix for each.
  argWriter->SaveMyDataWithPrefix(&monthExpirationNotification, EXPIRE_POPUP_PREFIX);
  argWriter->SaveMyDataWithPrefix(&inGameReminder, INGAME_POPUP_PREFIX);
  argWriter->SaveMyDataWithPrefix(&notificationPrompt, NOTIFICATION_POPUP_PREFIX);
  argWriter->SaveMyDataWithPrefix(&introPrompt, INTRO_POPUP_PREFIX);
}

void Manager_ZVM_Daily_Challenge::LoadMyData(KVX::KVXIStorageReader* argReader) {
  hasViewedFirstTrophy = argReader->GetBool(VIEWED_FIRST_TROPHY_KEY, false);
  hasViewedDailyChallengeMenu = argReader->GetBool(VIEWED_MENU_KEY, false);
  needsToSeeNonJeweledPrompt = argReader->GetBool(JEWELED_POPUP_KEY, true);
  // Before any recorded deal this is the earliest possible date, so MarkChallengeAsCompleted finds
  // it on or before the challenge's day.
  lastTimeDailyChallengePlayed = argReader->GetDateTime(LAST_PLAYED_KEY, rt::DateTime::MinValue());
  // The text can be null or empty when no archive was saved; the archives in memory are then left
  // as they are.
  const rt::NStr text = argReader->GetString(ARCHIVE_DATA_KEY, rt::NStr());
  if (!text.IsNullOrEmpty()) archives().LoadFromJsonText(text.Value());
  notificationsEnabled = argReader->GetBool(NOTIFICATIONS_ENABLED_KEY, false);
  notificationHour = argReader->GetInt(NOTIFICATION_HOUR_KEY, 20);
  notificationMinute = argReader->GetInt(NOTIFICATION_MINUTE_KEY, 0);
  notificationsScheduledDate =
      argReader->GetDateTime(NOTIFICATION_SCHEDULED_DATE_KEY, rt::DateTime::MinValue());
  argReader->LoadMyDataWithPrefix(&monthExpirationNotification, EXPIRE_POPUP_PREFIX);
  argReader->LoadMyDataWithPrefix(&inGameReminder, INGAME_POPUP_PREFIX);
  argReader->LoadMyDataWithPrefix(&notificationPrompt, NOTIFICATION_POPUP_PREFIX);
  argReader->LoadMyDataWithPrefix(&introPrompt, INTRO_POPUP_PREFIX);
}

// Works in one direction: local progress is never lowered, so merging the same data again changes
// nothing more.
void Manager_ZVM_Daily_Challenge::MergeNewDataFromCloud(KVX::KVXIStorageReader* newData,
                                                        KVX::KVXIStorageReader* previousData) {
  (void)previousData;
  if (newData == nullptr) return;
  const rt::NStr text = newData->GetString(ARCHIVE_DATA_KEY, rt::NStr());
  if (!text.IsNullOrEmpty()) {
    Archives_ZVM_Daily_Challenge cloud;
    // Text that does not parse, or holds no months, ends the whole merge, flags included. Missing
    // text only skips the archive part and still reaches the flags.
    if (!cloud.LoadFromJsonText(text.Value()) || !cloud.HasAnyArchives()) return;
    Archives_ZVM_Daily_Challenge& local = archives();
    if (!local.HasAnyArchives()) {
      local.monthArchives = cloud.monthArchives;
    } else {
      // The range covers both sides. Local March to May with cloud April to June runs from March
      // to June.
      const rt::DateTime first = std::min(local.GetOldestMonth(), cloud.GetOldestMonth());
      const rt::DateTime last = std::max(local.GetNewestMonth(), cloud.GetNewestMonth());
      for (rt::DateTime month = first; month <= last; month = month.AddMonths(1)) {
        // True is passed on both sides because the results are used without a null check, even for
        // a month that only one side has.
        Archive_ZVM_Daily_Challenge_Month* mine = local.GetArchiveForMonth(month, true);
        const Archive_ZVM_Daily_Challenge_Month* theirs = cloud.GetArchiveForMonth(month, true);
        for (int32_t day = 0; day < mine->Count() && day < theirs->Count(); ++day) {
          const auto cloudStatus = theirs->dayStatuses[static_cast<std::size_t>(day)];
          // Only a higher cloud status is taken; on a tie or a lower value the local day stays.
          // The day index counts from 0.
          if (static_cast<int32_t>(cloudStatus) >
              static_cast<int32_t>(mine->dayStatuses[static_cast<std::size_t>(day)])) {
            mine->SetStatusForDay(day, cloudStatus);
          }
        }
      }
    }
  }
  // Each flag moves one way: the explanation can only be switched off here and the menu only
  // marked as viewed. A cloud save without the first key reads as false and switches the
  // explanation off.
  if (!newData->GetBool(JEWELED_POPUP_KEY, false)) needsToSeeNonJeweledPrompt = false;
  if (newData->GetBool(VIEWED_MENU_KEY, false)) hasViewedDailyChallengeMenu = true;
}

}  // namespace ZVM::DailyChallenge
