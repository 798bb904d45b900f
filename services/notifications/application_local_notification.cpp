/*
 * Schedules reminder notifications when the application pauses, and reports the one that opened it
 * when the application resumes. A pause rule typically picks a table row, cancels the pending
 * notification with its own id, checks the player's state and hands title, body and delay to the
 * local notification manager. Ids come from the type's enum value, or from row ID plus event index
 * for events, so a later pause finds and replaces the earlier reminder. The rules share one
 * conditions object set through SetConditions, and a null from Pick or Notifications ends a rule.
 */
#include "services/notifications/application_local_notification.h"

#include <cmath>
#include <optional>

#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info_user_account.h"
#include "data/tables/content_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/event_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "services/manager_local_notification.h"

namespace Corvel::LocalNotification {

namespace application_local_notification {

using Type = Data::Data_Local_Notification::eNotificationType;
using Row = Data::Container_Local_Notification::Record;

// Returned by reference so that SetConditions can replace the pointer in place. It is null until
// then and again after a static reset, so callers test it.
std::shared_ptr<IReminderConditions>& Conditions() {
  static std::shared_ptr<IReminderConditions> conditions;
  static const bool registered = rt::StaticReset::Register([] { conditions.reset(); });
  (void)registered;
  return conditions;
}

// Null without a client-info instance, a table or a matching row. Because the instance is checked
// here, a rule holding a non-null row may use Manager_Client_Info without checking it again.
Row Pick(Type type) {
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Local_Notification();
  return table ? table->GetRandomNotificationData(type, Util::FoundationPorts::GameCode())
               : nullptr;
}

// Null until the manager's Initialize has run, which keeps the rules away from operations that
// would raise before it.
Plugins::Manager_Local_Notification* Notifications() {
  auto& notifications = Plugins::Manager_Local_Notification::Instance();
  return notifications.IsInitialized() ? &notifications : nullptr;
}

// Cancels the pending notification of the id; false when the manager cannot be used.
bool CancelPending(int32_t id) {
  auto* notifications = Notifications();
  if (!notifications) return false;
  // Cancelling must come before sending: the manager gives a request whose id is still pending a
  // generated id, and the next pause could not find that one by its type. The true below means the
  // manager is usable, not that something was cancelled.
  if (notifications->ContainNotification(id)) notifications->CancelNotification(id);
  return true;
}

// The body arrives as finished text, while the title is still a key to look up, so a rule can
// format its own values into the body first.
void Send(int32_t id, const Data::Data_Local_Notification& row, std::optional<double> delay,
          bool repeat, std::string body) {
  auto* notifications = Notifications();
  if (!notifications) return;
  // The last arguments are no badge, auto-cancel on and reschedule off, so the manager does not
  // save these reminders for rescheduling; the next pause builds them anew.
  notifications->SendNotification(id, Util::FoundationPorts::GetString(row.TITLE), std::move(body),
                                  delay, repeat, std::nullopt, true, false);
}

void Send(int32_t id, const Data::Data_Local_Notification& row, std::optional<double> delay,
          bool repeat) {
  Send(id, row, delay, repeat, Util::FoundationPorts::GetString(row.SHORT_MSG));
}

// The row's interval in seconds, so two hours give 7200; nullopt when the row yields no interval.
std::optional<double> Interval(const Data::Data_Local_Notification& row) {
  if (auto interval = row.GetIntervalTime()) return interval->TotalSeconds();
  return std::nullopt;
}

rt::DateTime Now() {
  return ::Game::Manager_Time::Instance().GetCurrentTime();
}

// Sends the type's notification at target when it lies ahead of now; the log line is the
// prefix, the remaining seconds, the separator, the target and the id, then the row's keys.
void SendAt(Type type, const Data::Data_Local_Notification& row, rt::DateTime target,
            const char* logPrefix, const char* atSeparator) {
  // Read once, so the check and the subtraction use the same moment and the remainder is above
  // zero. A target that is not ahead returns before the cancel, leaving a pending reminder as it
  // was.
  const rt::DateTime now = Now();
  if (target <= now) return;
  // Rounding up keeps the delay from ending before the target: 89.2 s becomes 90. A remainder of
  // 0.1 s becomes 1, which stays above the manager's 0.2 s minimum.
  const double remain = std::ceil((target - now).TotalSeconds());
  const auto id = static_cast<int32_t>(type);
  if (!CancelPending(id)) return;
  eng::Log::Info(std::string(logPrefix) + std::to_string(static_cast<int64_t>(remain)) +
                 atSeparator + target.ToString() + ",id:" + std::to_string(id) +
                 ",titleKey:" + row.TITLE + ",bodyKey:" + row.SHORT_MSG);
  Send(id, row, remain, row.Repeat);
}

}  // namespace application_local_notification

namespace aln = application_local_notification;

// Null is accepted and silences the rules that need conditions. A rule already running keeps its
// own shared pointer, so replacing the object does not destroy it under that rule.
void Application_Local_Notification::SetConditions(
    std::shared_ptr<IReminderConditions> conditions) {
  aln::Conditions() = std::move(conditions);
}

// Each rule gets the flag and returns early on the transition it does not handle. The manager's
// own pause handler runs after the other listeners, so what is sent here is already in its list
// when it passes the list to the service.
void Application_Local_Notification::ApplicationPause(bool isPause) {
  eng::Log::Info("ApplicationPause");
  GameInvite(isPause);
  GameTimeGift(isPause);
  GameTipLocalNotification(isPause);
  GameWalletNotification(isPause);
  SetDailyBonus(isPause);
  SetMultiMission_Event(isPause);
  PushCheck(isPause);
  SetInfiniteFieldRefresh(isPause);
  SetFieldRefresh(isPause);
}

void Application_Local_Notification::GameInvite(bool isPause) {
  if (!isPause || !Data::Manager_Client_Info::IsValidInstance()) return;
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  if (!account || account->accountUlid.empty()) return;
  auto row = aln::Pick(aln::Type::Invite);
  const auto id = static_cast<int32_t>(aln::Type::Invite);
  // Enable is tested after the cancel, so a row that has been switched off still withdraws its
  // earlier reminder. The same order is used in the game-tip and daily-bonus rules.
  if (!row || !aln::CancelPending(id) || !row->Enable) return;
  aln::Send(id, *row, aln::Interval(*row), false);
}

void Application_Local_Notification::GameTimeGift(bool isPause) {
  if (!isPause || !Data::Manager_Client_Info::IsValidInstance()) return;
  const auto conditions = aln::Conditions();
  if (!conditions || !conditions->IsIdleRewardReady()) return;
  auto row = aln::Pick(aln::Type::TimeGift);
  auto* notifications = aln::Notifications();
  if (!row || !notifications) return;
  const auto id = static_cast<int32_t>(aln::Type::TimeGift);
  if (notifications->ContainNotification(id)) {
    notifications->CancelNotification(id);
    return;
  }
  if (!row->Enable) return;
  // The delay is fixed and the row's interval is not read.
  aln::Send(id, *row, 60.0, false);
}

void Application_Local_Notification::GameTipLocalNotification(bool isPause) {
  if (!isPause) return;
  auto row = aln::Pick(aln::Type::GameTIP);
  const auto id = static_cast<int32_t>(aln::Type::GameTIP);
  if (!row || !aln::CancelPending(id) || !row->Enable) return;
  aln::Send(id, *row, aln::Interval(*row), row->Repeat);
}

void Application_Local_Notification::GameWalletNotification(bool isPause) {
  if (!isPause) return;
  const auto conditions = aln::Conditions();
  // Without such a popup the rule ends before the cancel, so a wallet reminder that is already
  // pending stays.
  if (!conditions || !conditions->IsPaymentPopupOnTop()) return;
  auto row = aln::Pick(aln::Type::Wallet);
  const auto id = static_cast<int32_t>(aln::Type::Wallet);
  // Sent whatever the row's Enable says: a payment in progress is always reminded.
  if (!row || !aln::CancelPending(id)) return;
  aln::Send(id, *row, aln::Interval(*row), row->Repeat);
}

void Application_Local_Notification::SetDailyBonus(bool isPause) {
  if (!isPause) return;
  auto row = aln::Pick(aln::Type::DailyBonus);
  const auto id = static_cast<int32_t>(aln::Type::DailyBonus);
  if (!row || !aln::CancelPending(id) || !row->Enable) return;
  const auto interval = row->GetIntervalTime();
  if (!interval) return;
  // With a reward received at 08:00 and an interval of 24 hours, the target is 08:00 the next day;
  // a pause at 20:00 sends a delay of 43200 s.
  const rt::DateTime target =
      Data::Manager_Client_Info::Instance().Info_User_Local().AttendanceReceiveTime() + *interval;
  const rt::DateTime now = aln::Now();
  if (target <= now) return;
  eng::Log::Info("[NotificationApplication] SetDailyBonus : " + target.ToString());
  aln::Send(id, *row, (target - now).TotalSeconds(), row->Repeat);
}

std::pair<std::string, std::string> Application_Local_Notification::GetMultiMission_EventRewardText(
    const Shared::Mission_Event& eventMission) {
  const auto& rewards = eventMission.multiRoundRewards;
  // Both tests guard the access to the first element below.
  if (rewards.IsNull() || rewards.empty()) return {"", ""};
  const Shared::REWARD_TYPE type = rewards[0].type;
  // An empty key gives empty text without a lookup.
  auto localised = [](const std::string& key) {
    return key.empty() ? std::string() : Util::FoundationPorts::GetString(key);
  };
  return {localised(Util::Extension::GetCurrencyLocalKey(type)),
          localised(Util::Extension::GetCurrencyEmojiLocalizeKey(type))};
}

void Application_Local_Notification::SetMultiMission_Event(bool isPause) {
  if (!isPause || !Data::Manager_Client_Info::IsValidInstance()) return;
  auto row = aln::Pick(aln::Type::MultiMission_Event);
  if (!row) return;
  const auto& container =
      Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  if (!container) return;
  const auto events = container->GetMasterEventList(Shared::EVENT_GOAL_TYPE::MULTI_EVENT,
                                                    Shared::LOBBY_CLASSIFICATION_TYPE::ALL);
  if (!events) return;
  for (const auto& event : *events) {
    // One id per event lets several reminders wait side by side: row ID 500 and event index 3 give
    // 503.
    const int32_t id = row->ID + event->eventIndex;
    // Ends the whole loop, since a manager that is not initialised would refuse the remaining
    // events too.
    if (!aln::CancelPending(id)) return;
    // The cancel above has already run, so an event whose prize was collected since the last pause
    // loses its reminder here.
    if (!row->Enable || event->IsGrandPrizeCollected() || !event->manualCollect ||
        event->currentValue < event->targetValue) {
      continue;
    }
    const auto interval = row->GetIntervalTime();
    if (!interval) continue;
    // Counted back from the end: an event ending at 18:00 with a two-hour interval is due at
    // 16:00, and a pause at 15:00 sends 3600 s.
    const rt::DateTime target = event->eventEndTime - *interval;
    const rt::DateTime now = aln::Now();
    if (target <= now) continue;
    eng::Log::Info("[NotificationApplication] SetMultiMission_EventNotification : " +
                   target.ToString());
    const auto [name, emoji] = GetMultiMission_EventRewardText(*event);
    // The reward's name and emoji fill the placeholders of the localised message, hence the
    // overload that takes a finished body.
    aln::Send(id, *row, (target - now).TotalSeconds(), row->Repeat,
              rt::Format(Util::FoundationPorts::GetString(row->SHORT_MSG), name, emoji));
  }
}

void Application_Local_Notification::PushCheck(bool isPause) {
  if (isPause) return;
  auto* notifications = aln::Notifications();
  if (!notifications) return;
  const auto last = notifications->GetLastNotification();
  // This platform's notifications carry no data.
  if (!last || last->Data().empty()) return;
  // This platform's notification data reads nothing back from the text, so it has no category.
  const rt::NStr category;
  Client::Network::Wrapper_Web_Request::Instance()->RequestEventLog("push_click_log", category);
  eng::Log::Warning("Title : " + last->Title());
  eng::Log::Warning("Body : " + last->Body());
  eng::Log::Warning("Category : " + category.Value());
}

void Application_Local_Notification::SetInfiniteFieldRefresh(bool isPause) {
  if (!isPause) return;
  auto row = aln::Pick(aln::Type::InfiniteFieldRefresh);
  // The interval only has to exist here; the delay comes from the settlement time.
  if (!row || !row->Enable || !row->GetIntervalTime()) return;
  const auto conditions = aln::Conditions();
  // Missing conditions and a missing settlement both end as nullopt, and the rule then returns
  // without touching a pending reminder.
  const auto settlement = conditions ? conditions->InfiniteFieldSettlementTime() : std::nullopt;
  if (!settlement) return;
  aln::SendAt(aln::Type::InfiniteFieldRefresh, *row, *settlement,
              "[NotificationApplication] SetInfiniteFieldRefresh - remainingTime:", " ,at: ");
}

void Application_Local_Notification::SetFieldRefresh(bool isPause) {
  if (!isPause) return;
  auto row = aln::Pick(aln::Type::SpinFieldRefresh);
  if (!row || !row->Enable || !row->GetIntervalTime()) return;
  const auto conditions = aln::Conditions();
  // Handled like the settlement time above: SendAt cancels the old reminder only once an opening
  // lies ahead.
  const auto opening = conditions ? conditions->SpinFieldOpeningTime() : std::nullopt;
  if (!opening) return;
  aln::SendAt(aln::Type::SpinFieldRefresh, *row, *opening,
              "[NotificationApplication] SetFieldRefresh - remainingTime:", ",at:");
}

}  // namespace Corvel::LocalNotification
