/*
 * Runs the three message boxes: each attempt tests its conditions, builds a config and hands it to
 * the UI manager, then records the showing so that the next attempt waits. The prompts are members
 * of the manager, so if an event listener or a button destroys the manager, the prompt goes with
 * it. For that reason the code makes a checked pointer to the manager first and tests it after
 * calls that run outside code, before touching its own members again. Button actions capture that
 * pointer and not the prompt itself. The intro keeps its time in UTC, the other two use the
 * device's local time.
 */
#include "meta/goals/daily_challenge/prompts_zvm_daily_challenge.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace ZVM::DailyChallenge {

namespace daily_challenge_prompts_detail {

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

const eng::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const eng::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const eng::Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);

// With no UI manager the box is silently dropped, yet callers still record it as shown.
void ShowBox(const KVX::KVXMessageBoxConfig& config) {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->ShowMessageBox(config);
}

void DismissAllViews() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->DismissAllViewsImmediately();
}

}  // namespace daily_challenge_prompts_detail

namespace dcp = daily_challenge_prompts_detail;

// ---- intro ----

bool Prompter_ZVM_Daily_Challenges_Intro::AttemptToShowDailyChallengeIntroPrompt(
    int32_t numGamesWon) {
  if (owner_->archives().HasPlayedAnyChallenge()) return false;
  if (numGamesWon < NORMAL_GAMES_WON_REQ) return false;
  // A time exactly equal to nextShowDateTime already passes.
  if (KVX::KVXDateTime::UtcNow() < nextShowDateTime) return false;
  ShowDailyChallengeIntroPrompt();
  return true;
}

void Prompter_ZVM_Daily_Challenges_Intro::SetNextShowDateTime() {
  nextShowDateTime = KVX::KVXDateTime::UtcNow().AddDays(DAYS_BETWEEN_PROMPTS);
}

void Prompter_ZVM_Daily_Challenges_Intro::ShowDailyChallengeIntroPrompt() {
  // The wait starts before the event and the box, so the next invitation is seven days off
  // whichever button is pressed, or none.
  SetNextShowDateTime();
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  triggerAnalytic.Trigger(IntroAnalytic::Prompted);
  // If a listener destroyed the manager, this prompt is gone too, so nothing below may run.
  if (!owner) return;
  KVX::KVXMessageBoxConfig config;
  config.headerText = dcp::Text("ZVM_DAILY_CHALLENGE_INTRO_TITLE");
  config.bodyText = dcp::Text("ZVM_DAILY_CHALLENGE_INTRO_BODY");
  config.iconResourceName = owner->jeweledCrownMessageBoxIcon();
  config.button1Text = dcp::Text("ZVM_DAILY_CHALLENGE_INTRO_NO");
  config.button1Color = dcp::kGrey;
  config.button1Action = [owner] {
    if (owner) owner->introPrompt.triggerAnalytic.Trigger(IntroAnalytic::Dismissed);
  };
  config.button2Text = dcp::Text("ZVM_DAILY_CHALLENGE_INTRO_YES");
  config.button2Color = dcp::kGreen;
  config.button2Action = [owner] {
    if (!owner) return;
    owner->introPrompt.triggerAnalytic.Trigger(IntroAnalytic::Play);
    // Tested again because the event above runs listeners.
    if (owner) owner->introPrompt.PlayDailyChallenge();
  };
  dcp::ShowBox(config);
}

void Prompter_ZVM_Daily_Challenges_Intro::PlayDailyChallenge() {
  // Made before the views are dismissed; afterwards owner_ itself could no longer be read if the
  // manager had gone.
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  dcp::DismissAllViews();
  if (owner) owner->DealNextBestDailyChallengeGame();
}

void Prompter_ZVM_Daily_Challenges_Intro::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(NEXT_SHOW_DATE_TIME_KEY, nextShowDateTime);
}

void Prompter_ZVM_Daily_Challenges_Intro::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Without a saved value the date is now, so a new player waits for the wins only and not for
  // seven days.
  nextShowDateTime = argReader->GetDateTime(NEXT_SHOW_DATE_TIME_KEY, KVX::KVXDateTime::UtcNow());
}

// ---- reminder prompt ----

bool Prompt_ZVM_Daily_Challenge_Notification::ShouldShow(int32_t numTimes,
                                                         bool notificationsEnabled,
                                                         const rt::DateTime& currentTime,
                                                         const rt::DateTime& earliest,
                                                         const rt::DateTime& last) {
  // A pure rule on its arguments, so it can be evaluated without a manager. The limit of showings,
  // the setting and the earliest date each block on their own.
  if (numTimes >= MAX_NUM_TIMES_SHOWN || notificationsEnabled || currentTime < earliest)
    return false;
  // Counts fractions of a day: last shown on 1 May at 12:00, the prompt is refused on 8 May at
  // 11:00 and allowed from 12:00.
  return (currentTime - last).TotalDays() >= MIN_DAYS_BETWEEN_PROMPTS;
}

bool Prompt_ZVM_Daily_Challenge_Notification::ShouldShow() const {
  return ShouldShow(numTimesDisplayed, owner_->notificationsEnabled, KVX::KVXDateTime::Now(),
                    earliestDisplayDate, lastTimeDisplayed);
}

bool Prompt_ZVM_Daily_Challenge_Notification::AttemptToShow() {
  if (!ShouldShow()) return false;
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  // Sent before Show raises the count, so the first showing has 0 and gives NotificationPrompt1,
  // the third has 2 and gives NotificationPrompt3. The clamp keeps an odd saved count from running
  // into the Yes values.
  sendAnalytic.Trigger(
      static_cast<AnalyticType>(static_cast<int32_t>(AnalyticType::NotificationPrompt1) +
                                std::clamp(numTimesDisplayed, 0, 2)));
  if (owner) Show();
  return true;
}

void Prompt_ZVM_Daily_Challenge_Notification::Show() {
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  KVX::KVXMessageBoxConfig config;
  config.headerText = dcp::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_PROMPT_TITLE");
  config.bodyText = dcp::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_PROMPT_TEXT");
  config.iconResourceName = "Up_img_messagebox_thumbs";
  config.button1Text = dcp::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_PROMPT_NO");
  config.button1Color = dcp::kGrey;
  config.button2Text = dcp::Text("ZVM_DAILY_CHALLENGE_NOTIFICATION_PROMPT_YES");
  config.button2Color = dcp::kBlue;
  config.button2Action = [owner] {
    if (!owner) return;
    // The "Intro" text is the source passed to the enabled event, which fires only if reminders
    // were off and permission is granted.
    owner->EnableNotifications(nullptr, "Intro", true);
    if (!owner) return;
    Prompt_ZVM_Daily_Challenge_Notification& prompt = owner->notificationPrompt;
    // Show has already raised the count by the time of a press, hence the minus one: on the first
    // showing 1 - 1 = 0 gives NotificationYes1, value 3. It reports the press, not whether
    // permission was granted.
    prompt.sendAnalytic.Trigger(
        static_cast<AnalyticType>(static_cast<int32_t>(AnalyticType::NotificationYes1) +
                                  std::clamp(prompt.numTimesDisplayed - 1, 0, 2)));
  };
  dcp::ShowBox(config);
  // The two fields below belong to this prompt, which lives inside the manager, so they may be
  // written only while it exists.
  if (!owner) return;
  lastTimeDisplayed = KVX::KVXDateTime::Now();
  ++numTimesDisplayed;
}

void Prompt_ZVM_Daily_Challenge_Notification::ForbidPromptUntilDate(const rt::DateTime& date) {
  // The hold can only move later; a date before the current one changes nothing.
  earliestDisplayDate = std::max(earliestDisplayDate, date);
}

void Prompt_ZVM_Daily_Challenge_Notification::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt(NUM_TIMES_DISPLAYED_KEY, numTimesDisplayed);
  argWriter->SetDateTime(LAST_TIME_DISPLAYED_KEY, lastTimeDisplayed);
  argWriter->SetDateTime(EARLIEST_DISPLAY_DATE_KEY, earliestDisplayDate);
}

void Prompt_ZVM_Daily_Challenge_Notification::LoadMyData(KVX::KVXIStorageReader* argReader) {
  numTimesDisplayed = argReader->GetInt(NUM_TIMES_DISPLAYED_KEY, 0);
  // Minimum dates as defaults let the first prompt pass both the seven-day gap and the earliest
  // date.
  lastTimeDisplayed = argReader->GetDateTime(LAST_TIME_DISPLAYED_KEY, rt::DateTime::MinValue());
  earliestDisplayDate = argReader->GetDateTime(EARLIEST_DISPLAY_DATE_KEY, rt::DateTime::MinValue());
}

// ---- in-game reminder ----

bool Reminder_ZVM_Daily_Challenge_In_Game::ShouldShow() const {
  const rt::DateTime today = KVX::KVXDateTime::Today();
  if (!owner_->notificationsEnabled) return false;
  // Both sides are midnight values, so equality means the same day. uiLastShown carries a time and
  // is cut to its date below.
  if (lastDisplayedDate == today) return false;
  if (owner_->uiLastShown.Date() == today) return false;
  if (!owner_->IsNotificationScheduledForDate(today)) return false;
  // After the reminder hour the system notification has had its turn, so the box is no longer
  // offered; the exact minute still counts as in time.
  if (KVX::KVXDateTime::Now() > owner_->GetNotificationTimeForDate(today)) return false;
  const bool crowned = owner_->archives().HasChallengeBeenCompleted(today);
  // A completed today does not rule the box out: it still shows if the furthest playable day is
  // another one, since that is the day the button starts.
  return !crowned || owner_->GetFurthestPlayableDateInTheFuture() != today;
}

bool Reminder_ZVM_Daily_Challenge_In_Game::AttemptToShow() {
  if (!ShouldShow()) return false;
  Show();
  return true;
}

void Reminder_ZVM_Daily_Challenge_In_Game::Show() {
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  KVX::KVXMessageBoxConfig config;
  config.headerText = dcp::Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_TITLE");
  config.bodyText = owner_->jeweledCrownReminderMessageBoxBodyText();
  config.iconResourceName = owner_->jeweledCrownMessageBoxIcon();
  config.button1Text = dcp::Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_NO");
  config.button1Color = dcp::kGrey;
  config.button2Text = dcp::Text("ZVM_DAILY_CHALLENGE_IN_GAME_REMINDER_YES");
  config.button2Color = dcp::kGreen;
  config.button2Action = [owner] {
    // The views go first so the game does not start beneath them; the manager is tested
    // afterwards, as dismissing may run other code.
    dcp::DismissAllViews();
    // The day is worked out at the press, so a box left open past midnight starts the day that is
    // then furthest.
    if (owner) owner->PlayDailyChallengeGame(owner->GetFurthestPlayableDateInTheFuture());
  };
  dcp::ShowBox(config);
  // Blocks further showings until the date changes, whichever button is pressed.
  if (owner) lastDisplayedDate = KVX::KVXDateTime::Today();
}

void Reminder_ZVM_Daily_Challenge_In_Game::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(LAST_DISPLAYED_DATE_KEY, lastDisplayedDate);
}

void Reminder_ZVM_Daily_Challenge_In_Game::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // The default never equals today, so a missing value does not hold the reminder back.
  lastDisplayedDate = argReader->GetDateTime(LAST_DISPLAYED_DATE_KEY, rt::DateTime::MinValue());
}

}  // namespace ZVM::DailyChallenge
