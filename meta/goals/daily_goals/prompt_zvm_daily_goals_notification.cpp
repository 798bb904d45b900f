/*
 * Decides when the reminder offer may appear, builds its message box and keeps the saved display
 * record. AttemptToShow asks ShouldShow, raises onPromptShown and passes the callback to Show,
 * which has CreateMessageBox build the box, hands it to the standard UI and records the display. A
 * yes goes to the goals manager, and onPromptAccepted follows only if reminders end up enabled; a
 * no or a cancel raises onPromptDeclined.
 */
#include "meta/goals/daily_goals/prompt_zvm_daily_goals_notification.h"

#include <algorithm>

#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace prompt_zvm_daily_goals_notification_detail {

std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

}  // namespace prompt_zvm_daily_goals_notification_detail

namespace pdg = prompt_zvm_daily_goals_notification_detail;

void Prompt_ZVM_Daily_Goals_Notification::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  argWriter->SetInt(NUM_TIMES_DISPLAYED_KEY, numTimesDisplayed);
  argWriter->SetDateTime(LAST_TIME_DISPLAYED_KEY, lastTimeDisplayed);
  argWriter->SetDateTime(EARLIEST_DISPLAY_DATE_KEY, earliestDisplayDate);
}

// A save without these keys loads the values a new prompt starts with: no displays and default
// dates.
void Prompt_ZVM_Daily_Goals_Notification::LoadMyData(KVX::KVXIStorageReader* argReader) {
  numTimesDisplayed = argReader->GetInt(NUM_TIMES_DISPLAYED_KEY, 0);
  lastTimeDisplayed = argReader->GetDateTime(LAST_TIME_DISPLAYED_KEY, rt::DateTime());
  earliestDisplayDate = argReader->GetDateTime(EARLIEST_DISPLAY_DATE_KEY, rt::DateTime());
}

bool Prompt_ZVM_Daily_Goals_Notification::ShouldShow() const {
  // Tested before the manager is dereferenced for its setting.
  if (!Manager_ZVM_Goals::IsGoalsEnabled()) return false;
  return ShouldShow(numTimesDisplayed, Manager_ZVM_Goals::instance()->goalNotificationsEnabled,
                    KVX::KVXDateTime::Now(), earliestDisplayDate, lastTimeDisplayed);
}

// Takes the clock and the saved state as arguments, so the rule itself reads neither the manager
// nor the device time.
bool Prompt_ZVM_Daily_Goals_Notification::ShouldShow(int32_t argNumTimesDisplayed,
                                                     bool argNotificationsEnabled,
                                                     rt::DateTime argCurrTime,
                                                     rt::DateTime argEarliestDisplayDate,
                                                     rt::DateTime argLastTimeDisplayed) {
  // Counts 0, 1 and 2 pass; at 3 the test 3 > 2 refuses.
  if (argNumTimesDisplayed > MAX_NUM_TIMES_SHOWN - 1 || argNotificationsEnabled) return false;
  // The earliest date itself already passes.
  if (argCurrTime.Ticks() < argEarliestDisplayDate.Ticks()) return false;
  // A day is 864,000,000,000 ticks and the fraction is kept: 6.9 days is refused, exactly 7
  // passes. A clock set back before the last display gives a negative number and is refused as
  // well.
  const double days =
      static_cast<double>(argCurrTime.Ticks() - argLastTimeDisplayed.Ticks()) / 864'000'000'000.0;
  return days >= static_cast<double>(MIN_DAYS_BETWEEN_PROMPTS);
}

// A refusal returns false without running the callback, so the caller has to carry on by itself.
bool Prompt_ZVM_Daily_Goals_Notification::AttemptToShow(Callback argOnClosed) {
  if (!ShouldShow()) return false;
  // The prompt must already be owned by a shared_ptr, or shared_from_this throws.
  const auto self = shared_from_this();
  onPromptShown.Trigger();
  Show(std::move(argOnClosed));
  return true;
}

void Prompt_ZVM_Daily_Goals_Notification::Show(Callback argOnClosed) {
  // Asked again because a listener of onPromptShown may have changed the answer since ShouldShow;
  // on this exit no display is recorded.
  if (!Manager_ZVM_Goals::IsGoalsEnabled()) return;
  Shell::Controller_ZVM_Message_Box* box = CreateMessageBox(std::move(argOnClosed));
  if (box != nullptr) {
    if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance())
      ui->ShowView(box);
  }
  lastTimeDisplayed = KVX::KVXDateTime::Now();
  ++numTimesDisplayed;
}

Shell::Controller_ZVM_Message_Box* Prompt_ZVM_Daily_Goals_Notification::CreateMessageBox(
    Callback argOnClosed) {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  Shell::Controller_ZVM_Message_Box* box = ui != nullptr ? ui->CreateMessageBox() : nullptr;
  // Without a box nothing would ever be dismissed, so the callback runs at once and a waiting
  // caller is not left hanging.
  if (box == nullptr) {
    if (argOnClosed) argOnClosed();
    return nullptr;
  }
  // The prompt may be gone (with its manager) when a button is pressed.
  std::weak_ptr<Prompt_ZVM_Daily_Goals_Notification> weak = weak_from_this();
  // Shared by the grey button and the cancel action, so backing out counts as a no.
  auto decline = [weak] {
    if (auto self = weak.lock()) self->onPromptDeclined.Trigger();
  };
  // The callback sits in a shared slot, so all copies of the dismissed action see the same one and
  // using it up in one empties it for all.
  auto closed = std::make_shared<Callback>(std::move(argOnClosed));
  box->SetTitle(pdg::Text("ZVM_GOAL_NOTIFICATION_PROMPT_TITLE"))
      .SetMainText(pdg::Text("ZVM_GOAL_NOTIFICATION_PROMPT_TEXT"))
      .SetImage(std::string("Up_img_messagebox_thumbs"))
      .SetButton1(pdg::Text("ZVM_GOAL_NOTIFICATION_PROMPT_NO"), decline, Shell::ButtonColor::Grey)
      .SetButton2(
          pdg::Text("ZVM_GOAL_NOTIFICATION_PROMPT_YES"),
          [weak] {
            // Looked up at the press, since the manager that existed when the box was built may be
            // gone.
            Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
            if (manager == nullptr) return;
            manager->EnableDailyGoalNotifications(
                [weak](bool enabled) {
                  // A yes that does not end with reminders enabled raises neither onPromptAccepted
                  // nor onPromptDeclined.
                  if (!enabled) return;
                  if (auto self = weak.lock()) self->onPromptAccepted.Trigger();
                },
                true);
          },
          Shell::ButtonColor::Blue)
      .SetCancelable(true)
      .SetCancelAction(decline)
      .SetOnDismissedAction([closed] {
        // The slot is emptied before the call, so a second dismissal, even one made from inside
        // the callback, finds nothing to run.
        Callback once = std::move(*closed);
        *closed = nullptr;
        if (once) once();
      });
  return box;
}

void Prompt_ZVM_Daily_Goals_Notification::ForbidPromptUntilDate(rt::DateTime argDate) {
  if (argDate.Ticks() > earliestDisplayDate.Ticks()) earliestDisplayDate = argDate;
}

}  // namespace ZVM::Goals
