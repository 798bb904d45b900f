// The notification side of the daily streak manager: the week of local notifications that
// remind the player to keep the streak alive, and the prompt that asks to allow them.
#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/kvx_notification_manager.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/goals/streaks/controller_zvm_daily_streak_prompt.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace manager_zvm_daily_streak_notifications {

using DailyStreak::GroupId;
namespace loc = KVX::Localization;

// Gives an empty title when the app manager does not exist.
std::string AppTitle() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->GetAppTitle() : std::string();
}

std::string Text(const char* key) {
  return loc::LocStringExtentions::Get(loc::LocKeyFromName(key));
}

}  // namespace manager_zvm_daily_streak_notifications

namespace mdsn = manager_zvm_daily_streak_notifications;

// Also guards GetLocalNotificationsToSchedule, which uses _notificationData without a further null
// check. A last streak day index of -1 turns the notifications off.
bool Manager_ZVM_Daily_Streak::ShouldShowDailyStreakNotifications() {
  return KVX::KVXNotificationManager::instance().Get() != nullptr && _notificationData &&
         IsFeatureAvailable() && GetLastStreakDayIndex() != -1;
}

// Day 0 is today at the default hour and minute, and the result may already lie in the past.
// AddDays carries over month ends: on 31 January, day 1 is 1 February.
rt::DateTime Manager_ZVM_Daily_Streak::GetNotificationTimeForDay(int32_t day) const {
  const rt::DateTime today = KVX::KVXDateTime::Today();
  return rt::DateTime(today.Year(), today.Month(), today.Day(), DEFAULT_NOTIFICATION_HOUR,
                      DEFAULT_NOTIFICATION_MINUTE, 0)
      .AddDays(day);
}

// Returns exactly one value per key, in key order, because the values are added to the message's
// format arguments by position.
std::vector<std::string> Manager_ZVM_Daily_Streak::GetDataForMessageReplacementKeys(
    const std::vector<MessageKey>& argMessageReplacementKeys, int32_t freezesUsed) {
  std::vector<std::string> values;
  for (MessageKey key : argMessageReplacementKeys) {
    switch (key) {
      case MessageKey::CurrentStreak:
        values.push_back(std::to_string(GetCurrentStreak()));
        break;
      case MessageKey::CurrentStreakPlusOne:
        values.push_back(std::to_string(GetCurrentStreak() + 1));
        break;
      case MessageKey::LongestStreak:
        values.push_back(std::to_string(highestWinStreak));
        break;
      case MessageKey::UserLevel: {
        const auto* progression = Progression::Manager_ZVM_Progression::instance().Get();
        // Without a progression manager the level is given as 0.
        values.push_back(std::to_string(progression != nullptr ? progression->playerLevel : 0u));
        break;
      }
      case MessageKey::AppName:
        values.push_back(mdsn::AppTitle());
        break;
      case MessageKey::FreezesAvailable:
        // The caller passes the number of freezes that will have been spent by the day of the
        // message: with 3 available and 2 used, the text says 1.
        values.push_back(std::to_string(freezesAvailable() - freezesUsed));
        break;
      default:
        // An unknown key still adds an empty value; skipping it would shift the later values into
        // the wrong places.
        values.emplace_back();
        break;
    }
  }
  return values;
}

std::shared_ptr<KVX::KVXNotification> Manager_ZVM_Daily_Streak::CreateNotification(
    int32_t argRequestCode, const rt::DateTime& fireTime, const std::string& title,
    const std::string& body, const std::string& largeIconPath,
    const std::map<std::string, std::string>& userInfo) {
  auto notification = std::make_shared<KVX::KVXNotification>(
      argRequestCode, -1, NOTIFICATION_CHANNEL_ID_DAILY_STREAK, title, body, fireTime,
      NOTIFICATION_SMALL_ICON, largeIconPath, std::string(), 1,
      KVX::KVXNotification::RepeatInterval::NoRepeat, userInfo);
  // The icon path is given twice, as the constructor's large icon and as the attachment path. It
  // may be empty when the message has no badge.
  notification->largeIconAttachmentPath = largeIconPath;
  return notification;
}

// Moves to the next message of the generic group and wraps at its length: with four messages,
// index 3 is followed by 0.
void Manager_ZVM_Daily_Streak::IncreaseGenericDailyStreakNotificationIndex(
    const DailyStreak::Data_ZVM_Daily_Streak_Notification& data) {
  ++nextGenericDailyStreakNotificationIndex;
  if (nextGenericDailyStreakNotificationIndex >=
      data.GetNotificationsGroupLength(mdsn::GroupId::GenericNextDay)) {
    nextGenericDailyStreakNotificationIndex = 0;
  }
}

// Builds the list without scheduling it, but it does have side effects: it updates the
// notification data, may write badge files and may advance the generic message index.
std::vector<std::shared_ptr<KVX::KVXNotification>>
Manager_ZVM_Daily_Streak::GetLocalNotificationsToSchedule() {
  std::vector<std::shared_ptr<KVX::KVXNotification>> list;
  if (!ShouldShowDailyStreakNotifications()) return list;
  const std::shared_ptr<DailyStreak::Data_ZVM_Daily_Streak_Notification> data = _notificationData;
  data->OnLoaded();
  // The data object keeps a plain pointer to this manager's generator, which is set again on each
  // pass.
  data->random = &random_;
  const int32_t streak = GetCurrentStreak();
  // The setters hand over the player's current state before the loop asks for messages;
  // GetNotificationDataForDay is given only the day and whether today is won.
  data->SetCurrentStreak(streak);
  data->SetHighestWinStreak(highestWinStreak);
  data->SetIsAlmostPerfectWeek(IsAlmostPerfectWeek());
  data->SetStreakFreezesAvailable(freezesAvailable());
  data->SetDaysSinceStreakOrFreeze(GetDaysSinceLastStreakOrFreeze());
  const rt::DateTime now = KVX::KVXDateTime::Now();
  // Read once before the loop, because the loop itself changes lastGenericNextDayScheduled. The
  // flag therefore keeps one value for the whole pass.
  const bool sameDay = ConvertDateToInt(lastGenericNextDayScheduled) == ConvertDateToInt(now);
  // An earlier pass today has already moved the index on, so one is taken off to get back to the
  // message it used. If that pass used index 2 and left 3 behind, this one passes 2 again.
  data->SetLastGenericNotificationIndex(sameDay ? nextGenericDailyStreakNotificationIndex - 1
                                                : nextGenericDailyStreakNotificationIndex);
  const std::string title = mdsn::AppTitle();
  const bool wonToday = IsActivityLogged(now);
  // Covers at least six days, and more when the freezes last longer: 2 freezes give max(3, 6) = 6,
  // while 8 freezes give 9.
  const int32_t last = std::max(freezesAvailable() + 1, 6);
  for (int32_t day = 1; day <= last; ++day) {
    // Day 1 is the next day that still needs a win: tomorrow if today is already won, otherwise
    // today.
    const rt::DateTime fireTime = GetNotificationTimeForDay(wonToday ? day : day - 1);
    // This happens when today is not won yet and its notification time has passed. Only that day
    // is skipped, and the later ones keep their numbers.
    if (fireTime < now) continue;
    const DailyStreak::NotificationPtr message = data->GetNotificationDataForDay(day, wonToday);
    if (!message) continue;
    std::string largeIcon;
    switch (message->GetNotificationTextureType()) {
      case NotificationTextureType::GoldBadgeWithNumber:
        // Gold shows the streak as it will be after the next win, silver the streak as it stands:
        // at 7, gold is drawn with 8 and silver with 7. The number is the same for each day of the
        // pass, so later days can reuse the file already written.
        largeIcon = PrepareNotificationBadgeImageWithNumber(
            streak + 1, NotificationTextureType::GoldBadgeWithNumber, day);
        break;
      case NotificationTextureType::SilverBadgeWithNumber:
        largeIcon = PrepareNotificationBadgeImageWithNumber(
            streak, NotificationTextureType::SilverBadgeWithNumber, day);
        break;
      default:
        break;
    }
    const std::map<std::string, std::string> userInfo{
        {DailyStreak::Object_ZVM_Daily_Streak_Notification::NOTIFICATION_OBJECT_NAME_KEY,
         message->name}};
    const bool usesFreezes =
        std::find(message->messageReplacementKeys.begin(), message->messageReplacementKeys.end(),
                  MessageKey::FreezesAvailable) != message->messageReplacementKeys.end();
    // By day N, N - 1 freezes will have covered the missed days before it, so day 1 uses none and
    // day 4 uses three. For messages that do not mention freezes the count has no effect, and 0 is
    // passed.
    const std::vector<std::string> values = GetDataForMessageReplacementKeys(
        message->messageReplacementKeys, usesFreezes ? day - 1 : 0);
    KVX::Localization::LocFormatArgs args;
    for (const std::string& value : values) args.Add(value);
    const std::string body = KVX::Localization::LocStringExtentions::Get(message->message, args);
    list.push_back(CreateNotification(message->GetRequestCodeInt(), fireTime, title, body,
                                      largeIcon, userInfo));
    // The rotation moves only on passes that began with no generic message scheduled today.
    // Refreshing again on the same day thus keeps the message instead of running through the
    // group.
    if (!sameDay && data->GetNotificationObjectsGroupId(message) == mdsn::GroupId::GenericNextDay) {
      lastGenericNextDayScheduled = now;
      IncreaseGenericDailyStreakNotificationIndex(*data);
    }
  }
  return list;
}

// Replaces the whole set rather than adding to it. The cancel comes first and does not depend on
// the new list, so when notifications should not be shown, the list is empty and a refresh just
// clears the old ones.
void Manager_ZVM_Daily_Streak::RefreshNotifications() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) return;
  notifications->CancelLocalNotifications(GetNotificationRequestCodes());
  for (const auto& notification : GetLocalNotificationsToSchedule()) {
    // The service is looked up again for each notification, so the loop does not hold a pointer to
    // a manager that has gone away in the meantime.
    if (KVX::KVXNotificationManager* still = KVX::KVXNotificationManager::instance().Get()) {
      still->ScheduleLocalNotification(notification);
    }
  }
}

// ---- the prompt ----

std::shared_ptr<DailyStreak::Data_ZVM_Streak_Pop_Up_Config>
Manager_ZVM_Daily_Streak::GetStreakPopUpConfigDataBasedOnStreak(int32_t argStreak) const {
  // The first entry with exactly this streak count wins, and null entries are passed over. A
  // streak between two configured counts finds nothing.
  for (const auto& entry : dailyStreakPopupConfig) {
    if (entry && entry->streakCount == argStreak) return entry;
  }
  return nullptr;
}

// A streak prompt needs a configured entry for exactly this streak and must not have been shown
// for it before.
bool Manager_ZVM_Daily_Streak::PassesStreakNotificationRules(int32_t currentStreak) const {
  if (dailyStreakPopupConfig.empty()) return false;
  if (!GetStreakPopUpConfigDataBasedOnStreak(currentStreak)) return false;
  if (std::find(seenStreakPopUps.begin(), seenStreakPopUps.end(), currentStreak) !=
      seenStreakPopUps.end())
    return false;
  // Keeps prompts from following on consecutive streak days: after one at 3, a streak of 4 is
  // refused while 5 may pass.
  return currentStreak != lastPopupStreakShown + 1;
}

// The generic prompt is shown once, and not before the player has won a game.
bool Manager_ZVM_Daily_Streak::PassesGenericStreakNotificationRules() {
  return !seenGenericDailyStreakNotification && HasGameBeenWon();
}

// Tries the prompt for the current streak first and the generic one only if that is refused, so at
// most one appears per call. Returns true when either was chosen.
bool Manager_ZVM_Daily_Streak::AttemptToShowDailyStreakNotification() {
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) return false;
  // With the channel already enabled there is nothing left to ask for.
  if (notifications->AreChannelNotificationsEnabled(NOTIFICATION_CHANNEL_ID_DAILY_STREAK))
    return false;
  const int32_t s = GetCurrentStreak();
  // Showing a prompt runs code outside this class, during which the manager may be destroyed. The
  // handle is tested before members are written afterwards, and the result is still true because
  // the prompt was chosen.
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  if (PassesStreakNotificationRules(s)) {
    ShowDailyStreakNotificationPopup();
    if (!self) return true;
    lastPopupStreakShown = s;
    seenStreakPopUps.push_back(s);
    return true;
  }
  if (PassesGenericStreakNotificationRules()) {
    ShowGenericDailyStreakNotificationPopup();
    if (self) seenGenericDailyStreakNotification = true;
    return true;
  }
  return false;
}

namespace {

// The prompt from the shell's screen definitions, configured and shown.
UI::Controller_ZVM_Daily_Streak_Prompt* ShowPrompt(const std::string& body, int32_t streak,
                                                   bool generic) {
  Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance();
  const auto* defs = ui != nullptr ? ui->prefabDefs() : nullptr;
  if (defs == nullptr || !defs->dailyStreakPopUpPromptPath.IsSet()) return nullptr;
  auto* prompt = ui->InstantiateMultiLayoutUI<UI::Controller_ZVM_Daily_Streak_Prompt>(
      &defs->dailyStreakPopUpPromptPath);
  if (prompt == nullptr) return nullptr;
  // The callbacks run later, on a press, when the prompt may be gone. They capture this checked
  // handle instead of the raw pointer.
  const eng::ObjPtr<UI::Controller_ZVM_Daily_Streak_Prompt> handle(prompt);
  // The manager is looked up at the time of the press, not captured. The streak and the generic
  // flag are captured by value, so the events report the state in which the prompt was shown.
  auto onEnable = [handle, streak, generic] {
    Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
    if (manager != nullptr && handle)
      manager->OnNotificationPopupEnabledPressed(streak, generic, handle.Get());
  };
  auto onClose = [handle, streak, generic] {
    Manager_ZVM_Daily_Streak* manager = Manager_ZVM_Daily_Streak::instance().Get();
    if (manager != nullptr && handle)
      manager->OnNotificationPopupClosedPressed(streak, generic, handle.Get());
  };
  prompt->Configure(mdsn::Text("ZVM_NOTIFICATIONS"), body,
                    mdsn::Text("ZVM_DAILY_STREAK_POP_UP_NOTIFICATION_ENABLE"),
                    mdsn::Text("ZVM_CLOSE"), streak, generic, onEnable, onClose, nullptr);
  // The handle is tested again because configuring the prompt may have destroyed it, and then the
  // raw pointer must not reach the view stack.
  if (KVX::KVXUIManager* stack = KVX::KVXUIManager::instance().Get(); stack != nullptr && handle)
    stack->ShowView(prompt);
  return handle.Get();
}

}  // namespace

void Manager_ZVM_Daily_Streak::ShowDailyStreakNotificationPopup() {
  const int32_t streak = GetCurrentStreak();
  const auto entry = GetStreakPopUpConfigDataBasedOnStreak(streak);
  // Without an entry there is no body text, so neither the prompt nor the shown event follows.
  if (!entry) return;
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  ShowPrompt(
      KVX::Localization::LocStringExtentions::Format(entry->popupBodyText, entry->streakCount),
      streak, false);
  if (self) FireStreakPopUpShownEvent(streak, false);
}

// Needs no configured entry: the body is a fixed text, and the true flag marks the prompt and its
// event as generic.
void Manager_ZVM_Daily_Streak::ShowGenericDailyStreakNotificationPopup() {
  const int32_t streak = GetCurrentStreak();
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  ShowPrompt(mdsn::Text("ZVM_DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_GENERIC"), streak, true);
  if (self) FireStreakPopUpShownEvent(streak, true);
}

// Has three ways on: no notification service, a trip to the settings page, or a permission
// request. The prompt is dismissed in each, in the last one only after the answer has arrived.
void Manager_ZVM_Daily_Streak::OnNotificationPopupEnabledPressed(
    int32_t currentStreak, bool isGeneric, UI::Controller_ZVM_Daily_Streak_Prompt* prompt) {
  const eng::ObjPtr<UI::Controller_ZVM_Daily_Streak_Prompt> handle(prompt);
  // Firing the event can run listeners that destroy the manager or the prompt, so both are held by
  // handles taken beforehand.
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  FireStreakPopUpClickedEvent(currentStreak, isGeneric, "Enable");
  if (!self) return;
  // Captures the handle by value because a copy of this lambda outlives the function inside the
  // registration callback.
  auto dismiss = [handle] {
    KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
    if (ui != nullptr && handle) ui->DismissView(handle.Get());
  };
  KVX::KVXNotificationManager* notifications = KVX::KVXNotificationManager::instance().Get();
  if (notifications == nullptr) {
    dismiss();
    return;
  }
  // Notifications are on for the app, but this channel is switched off. Asking for permission
  // would not change that, as the player has to turn the channel on in the system settings.
  const bool channelOff =
      notifications->localNotificationsEnabled() &&
      !notifications->AreChannelNotificationsEnabled(NOTIFICATION_CHANNEL_ID_DAILY_STREAK);
  if (notifications->localNotificationsDenied() || channelOff) {
    // The app's notification settings page, through the notification service.
    notifications->OpenNotificationSettingsPage();
    dismiss();
    return;
  }
  // The answer may come after the manager is gone, so the refresh needs a live handle. The
  // dismissal does not, and it runs for a refusal too.
  notifications->RegisterForLocalNotifications([self, dismiss](bool enabled) {
    if (enabled && self) self->RefreshNotifications();
    dismiss();
  });
}

// Only reports the press and closes the view. Nothing is marked as seen here, since
// AttemptToShowDailyStreakNotification has done that when showing the prompt.
void Manager_ZVM_Daily_Streak::OnNotificationPopupClosedPressed(
    int32_t currentStreak, bool isGeneric, UI::Controller_ZVM_Daily_Streak_Prompt* prompt) {
  const eng::ObjPtr<UI::Controller_ZVM_Daily_Streak_Prompt> handle(prompt);
  const eng::ObjPtr<Manager_ZVM_Daily_Streak> self(this);
  FireStreakPopUpClickedEvent(currentStreak, isGeneric, "Close");
  if (!self) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get(); ui != nullptr && handle)
    ui->DismissView(handle.Get());
}

}  // namespace ZVM::Goals
