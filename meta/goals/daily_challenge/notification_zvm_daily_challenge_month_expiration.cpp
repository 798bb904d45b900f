/*
 * Decides whether to warn that a past month is about to close, shows the message box and remembers
 * when it did. An attempt runs the conditions, sets the flag for this run and then shows the box,
 * which stores the time and holds back the reminder prompt for a day. The flag lives only in
 * memory, while the time is saved, so the ten-day gap survives a restart. The box's action can run
 * long after the call, so it holds a checked pointer to the manager and works out its dates when
 * pressed.
 */
#include "meta/goals/daily_challenge/notification_zvm_daily_challenge_month_expiration.h"

#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"

namespace ZVM::DailyChallenge {

namespace month_expiration_detail {

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

rt::DateTime FirstOfMonth(const rt::DateTime& date) {
  return rt::DateTime(date.Year(), date.Month(), 1);
}

}  // namespace month_expiration_detail

namespace mxd = month_expiration_detail;

bool Notification_ZVM_Daily_Challenge_Month_Expiration::AttemptToShow() {
  return AttemptToShow(KVX::KVXDateTime::Today());
}

bool Notification_ZVM_Daily_Challenge_Month_Expiration::AttemptToShow(const rt::DateTime& date) {
  if (!ShouldShow(date)) return false;
  // Set here and not in Show, so a direct call of Show does not use up the one showing of this
  // run.
  hasShown = true;
  Show();
  return true;
}

bool Notification_ZVM_Daily_Challenge_Month_Expiration::ShouldShow(const rt::DateTime& date) const {
  if (hasShown || KVX::KVXAppSessionInfo::isFreshInstall) return false;
  if (owner_->GetNumCrownsEarnedInMonth(date) < MINIMUM_COMPLETED_CHALLENGES_FOR_WARNING)
    return false;
  // Passes only in the last eight days of the month: in a month of 31 days, day 24 leaves 7 and
  // passes, day 23 leaves 8 and fails.
  if (rt::DateTime::DaysInMonth(date.Year(), date.Month()) - date.Day() > 7) return false;
  // Does not put the warning on top of a popup that is already open. With no UI manager this test
  // is passed over.
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
      ui != nullptr && ui->IsShowingUI<KVX::KVXIPopup>()) {
    return false;
  }
  // Measured from the current time, not from the date argument, and in fractions of a day: 9.9
  // days is still too soon.
  if ((KVX::KVXDateTime::Now() - lastDayShown).TotalDays() < 10.0) return false;
  // Looks at the month before the given date; a gold trophy there means there is nothing left to
  // warn about.
  return owner_->GetTrophyTypeEarnedInMonth(mxd::FirstOfMonth(date).AddMonths(-1)) !=
         ZVMDailyChallengeTrophyType::Gold;
}

void Notification_ZVM_Daily_Challenge_Month_Expiration::Show() {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  lastDayShown = now;
  const eng::ObjPtr<Manager_ZVM_Daily_Challenge> owner(owner_);
  KVX::KVXMessageBoxConfig config;
  config.headerText = mxd::Text("ZVM_DAILY_CHALLENGES_EXPIRATION_HEADER");
  // The text receives two month names, the previous month and the next one: in March these are
  // February and April.
  config.bodyText = KVX::Localization::LocStringExtentions::Format(
      KVX::Localization::LocKeyFromName("ZVM_DAILY_CHALLENGES_EXPIRATION_MESSAGE"),
      KVX::Localization::KVXLocalization::GetMonthName(now.AddMonths(-1).Month(), false),
      KVX::Localization::KVXLocalization::GetMonthName(now.AddMonths(1).Month(), false));
  config.iconResourceName = "Warning_img_messagebox";
  config.button1Text = mxd::Text("ZVM_DAILY_CHALLENGES_EXPIRATION_DISMISS_BUTTON");
  config.button1Color = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
  config.button2Text = mxd::Text("ZVM_DAILY_CHALLENGES_EXPIRATION_AFFIRM_BUTTON");
  config.button2Color = eng::Color(0.0f, 1.0f, 0.0f, 1.0f);
  config.button2Action = [owner] {
    if (!owner) return;
    // Counted from the time of the press, as the box may stay open past midnight. With a limit of
    // one month, a press on 28 March gives 1 February.
    const rt::DateTime oldest =
        mxd::FirstOfMonth(KVX::KVXDateTime::Now()).AddMonths(-owner->numMaxMonthsPlayableInPast);
    const rt::DateTime day = owner->GetBestAvailableDailyChallengeDateInMonth(oldest);
    // The best day offered may already be completed, and then no game is started and the views are
    // left alone.
    if (owner->HasChallengeBeenCompleted(day)) return;
    if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
      ui->DismissAllViewsImmediately();
    // Dismissing the views can run other code, so the manager is checked again.
    if (owner) owner->PlayDailyChallengeGame(day);
  };
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) ui->ShowMessageBox(config);
  // Keeps the prompt to enable reminders away for a day, so the player does not get both boxes
  // close together.
  if (owner) owner->notificationPrompt.ForbidPromptUntilDate(now.AddDays(1));
}

void Notification_ZVM_Daily_Challenge_Month_Expiration::SaveMyData(
    KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetDateTime(LAST_DAY_SHOWN_KEY, lastDayShown);
}

void Notification_ZVM_Daily_Challenge_Month_Expiration::LoadMyData(
    KVX::KVXIStorageReader* argReader) {
  // The minimum date as default lets a player without a saved value pass the ten-day test.
  lastDayShown = argReader->GetDateTime(LAST_DAY_SHOWN_KEY, rt::DateTime::MinValue());
}

}  // namespace ZVM::DailyChallenge
