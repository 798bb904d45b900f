/*
 * Keeps a record of notification calls in one static state object and lets a caller play the
 * service's part. Sending appends to a permanent history and to a list of scheduled ids;
 * cancelling removes ids but leaves the history, and Scheduled joins the two again. A permission
 * request is parked in the state and settled by AnswerPermission, either within the request itself
 * or by a later call. Unsynchronized state is shared by all the methods, and callbacks run on the
 * caller's stack.
 */
#include "engine/sdk/local_notification_sdk.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"

namespace eng::sdk {
namespace local_notification_sdk_detail {

struct NotificationState {
  std::vector<LocalNotificationSdk::Channel> channels;
  std::vector<LocalNotificationSdk::Sent> sent;
  // Ids not yet cancelled, in sending order; the notifications themselves are looked up in sent.
  std::vector<int32_t> scheduledIds;
  std::vector<std::string> calls;
  int32_t nextId = 1;
  std::optional<LocalNotificationSdk::Sent> lastIntent;
  std::function<void(const LocalNotificationSdk::Sent&)> received;
  std::map<std::string, bool> permissions;
  std::optional<std::pair<std::string, LocalNotificationSdk::PermissionCallbacks>>
      pendingPermission;
  int permissionRequests = 0;
  // While this is empty, a permission request stays pending until AnswerPermission is called.
  std::optional<LocalNotificationSdk::PermissionAnswer> automaticAnswer =
      LocalNotificationSdk::PermissionAnswer::Granted;
  // Unscripted, the device profile tells.
  std::optional<bool> enabled;
};

NotificationState& Notifications() {
  static NotificationState state;
  // The reset assigns a fresh state: ids start at 1 again, and a pending permission request is
  // dropped without its callbacks being run.
  static const bool registered = rt::StaticReset::Register([] { state = NotificationState{}; });
  (void)registered;
  return state;
}

}  // namespace local_notification_sdk_detail

namespace detail_n = local_notification_sdk_detail;

void LocalNotificationSdk::RegisterChannel(const Channel& channel) {
  detail_n::Notifications().channels.push_back(channel);
  detail_n::Notifications().calls.push_back("RegisterChannel:" + channel.id);
}

const std::vector<LocalNotificationSdk::Channel>& LocalNotificationSdk::Channels() {
  return detail_n::Notifications().channels;
}

int32_t LocalNotificationSdk::SendNotification(const Notification& notification,
                                               const std::string& channel) {
  auto& state = detail_n::Notifications();
  const int32_t id = state.nextId++;
  state.sent.push_back({notification, channel, id, false});
  state.scheduledIds.push_back(id);
  state.calls.push_back("SendNotification:" + channel);
  return id;
}

void LocalNotificationSdk::SendNotificationWithExplicitID(const Notification& notification,
                                                          const std::string& channel, int32_t id) {
  auto& state = detail_n::Notifications();
  // Removing the id first keeps it from being listed twice and moves it to the end: with 1, 2, 3
  // scheduled, sending id 2 again gives 1, 3, 2. The earlier record stays in sent.
  std::erase(state.scheduledIds, id);
  state.sent.push_back({notification, channel, id, true});
  state.scheduledIds.push_back(id);
  state.calls.push_back("SendNotificationWithExplicitID:" + channel + ":" + std::to_string(id));
}

void LocalNotificationSdk::CancelScheduledNotification(int32_t id) {
  // An id that is not scheduled changes nothing here, yet the call is still recorded.
  std::erase(detail_n::Notifications().scheduledIds, id);
  detail_n::Notifications().calls.push_back("CancelScheduledNotification:" + std::to_string(id));
}

void LocalNotificationSdk::CancelDisplayedNotification(int32_t id) {
  // Displayed notifications have no list of their own, so the call log is the one trace of this
  // cancel.
  detail_n::Notifications().calls.push_back("CancelDisplayedNotification:" + std::to_string(id));
}

void LocalNotificationSdk::CancelAllScheduledNotifications() {
  // nextId is left alone, so the numbering carries on after the cancel instead of starting over.
  detail_n::Notifications().scheduledIds.clear();
  detail_n::Notifications().calls.push_back("CancelAllScheduledNotifications");
}

void LocalNotificationSdk::CancelAllDisplayedNotifications() {
  detail_n::Notifications().calls.push_back("CancelAllDisplayedNotifications");
}

const std::vector<LocalNotificationSdk::Sent>& LocalNotificationSdk::SentNotifications() {
  return detail_n::Notifications().sent;
}

std::vector<LocalNotificationSdk::Sent> LocalNotificationSdk::Scheduled() {
  std::vector<Sent> scheduled;
  const auto& state = detail_n::Notifications();
  for (int32_t id : state.scheduledIds) {
    // Searched from the newest record back, because an id sent twice has two records and the
    // latest one counts. If id 7 was sent with text "a" and then "b", the result holds "b" once.
    for (auto it = state.sent.rbegin(); it != state.sent.rend(); ++it) {
      if (it->id == id) {
        scheduled.push_back(*it);
        break;
      }
    }
  }
  return scheduled;
}

const std::vector<std::string>& LocalNotificationSdk::Calls() {
  return detail_n::Notifications().calls;
}

std::optional<LocalNotificationSdk::Sent> LocalNotificationSdk::GetLastNotificationIntent() {
  return detail_n::Notifications().lastIntent;
}

void LocalNotificationSdk::SetLastNotificationIntent(std::optional<Sent> sent) {
  // Passing an empty optional clears the intent, so the getter again reports that no notification
  // opened the application.
  detail_n::Notifications().lastIntent = std::move(sent);
}

void LocalNotificationSdk::SetReceivedHandler(std::function<void(const Sent&)> handler) {
  detail_n::Notifications().received = std::move(handler);
}

bool LocalNotificationSdk::HasReceivedHandler() {
  return static_cast<bool>(detail_n::Notifications().received);
}

void LocalNotificationSdk::DeliverReceived(const Sent& sent) {
  // Held across the call: the handler may replace itself.
  const auto handler = detail_n::Notifications().received;
  if (handler) handler(sent);
}

bool LocalNotificationSdk::HasUserAuthorizedPermission(const std::string& permission) {
  const auto& permissions = detail_n::Notifications().permissions;
  // find is used instead of operator[], so asking about an unknown permission answers false
  // without adding an entry.
  const auto found = permissions.find(permission);
  return found != permissions.end() && found->second;
}

void LocalNotificationSdk::SetPermissionGranted(const std::string& permission, bool granted) {
  detail_n::Notifications().permissions[permission] = granted;
}

void LocalNotificationSdk::RequestUserPermission(const std::string& permission,
                                                 PermissionCallbacks callbacks) {
  ++detail_n::Notifications().permissionRequests;
  // One request is held at a time: emplace replaces a request still waiting, and the replaced
  // callbacks are not called.
  detail_n::Notifications().pendingPermission.emplace(permission, std::move(callbacks));
  // With an automatic answer set, the callbacks have already run when this method returns.
  if (const auto answer = detail_n::Notifications().automaticAnswer) AnswerPermission(*answer);
}

void LocalNotificationSdk::SetAutomaticPermissionAnswer(std::optional<PermissionAnswer> answer) {
  // Applies to later requests; one that is already held still needs AnswerPermission.
  detail_n::Notifications().automaticAnswer = answer;
}

int LocalNotificationSdk::PermissionRequests() {
  return detail_n::Notifications().permissionRequests;
}

bool LocalNotificationSdk::AnswerPermission(PermissionAnswer answer) {
  auto& pending = detail_n::Notifications().pendingPermission;
  if (!pending) return false;
  auto [permission, callbacks] = std::move(*pending);
  // Cleared before any callback runs, so a callback can make a new request without it being wiped
  // afterwards. The reset is needed because moving out of an optional's value leaves the optional
  // engaged.
  pending.reset();
  if (answer == PermissionAnswer::Granted) {
    // Recorded ahead of the callback, so HasUserAuthorizedPermission already answers true inside
    // it. The two denials leave the map untouched, so a grant set earlier remains.
    detail_n::Notifications().permissions[permission] = true;
    if (callbacks.granted) callbacks.granted(permission);
  } else if (answer == PermissionAnswer::Denied) {
    if (callbacks.denied) callbacks.denied(permission);
  } else if (callbacks.deniedAndDontAskAgain) {
    callbacks.deniedAndDontAskAgain(permission);
  }
  return true;
}

bool LocalNotificationSdk::AreNotificationsEnabled() {
  // An explicit false counts as set and wins over the device profile; the profile's value is used
  // just while nothing has been set.
  return detail_n::Notifications().enabled.value_or(
      Application::deviceProfile().notifications_enabled);
}
void LocalNotificationSdk::SetNotificationsEnabled(bool enabled) {
  detail_n::Notifications().enabled = enabled;
}

}  // namespace eng::sdk
