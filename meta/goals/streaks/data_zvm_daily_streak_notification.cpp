/*
 * Picks the local notification message for a given day ahead from the streak, the freezes held and
 * the days since the last win or freeze. The owner sets these values first;
 * GetNotificationDataForDay then chooses between the streak, freeze and lost streak cases, and
 * each case ends in a random or an indexed pick from one group. A message can be ruled out by a
 * forbidden value and, in the indexed pick, by the month. A null result means no message for that
 * day. The indexed pick also writes lastGenericNotificationIndex, so asking for a generic message
 * changes state.
 */
#include "meta/goals/streaks/data_zvm_daily_streak_notification.h"

#include <algorithm>

#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"

namespace ZVM::DailyStreak {

// The value is usually the current streak, but for the remaining freezes group it is the number of
// freezes left. An empty list forbids nothing.
bool Object_ZVM_Daily_Streak_Notification::IsForbiddenFor(int32_t value) const {
  return std::find(forbiddenStreakDaysToShowMessage.begin(), forbiddenStreakDaysToShowMessage.end(),
                   value) != forbiddenStreakDaysToShowMessage.end();
}

// The list holds single months and not the two ends of a range: {6, 8} leaves out July. An empty
// list allows every month.
bool Object_ZVM_Daily_Streak_Notification::IsShownInMonth(int32_t month) const {
  return monthsRangeToShowMessage.empty() ||
         std::find(monthsRangeToShowMessage.begin(), monthsRangeToShowMessage.end(), month) !=
             monthsRangeToShowMessage.end();
}

// The names stand in the order of the GroupId values, so a new id needs its name at the same
// position and a higher bound below. A value outside the table gives its number as text, 13 as
// "13".
std::string Group_ZVM_Daily_Streak_Notification::GroupName(GroupId id) {
  static const char* const names[] = {"Milestone_100",
                                      "Milestone_30",
                                      "Milestone_15",
                                      "Milestone_10",
                                      "Milestone_7",
                                      "MilestoneAlmostPerfectWeek",
                                      "MilestoneLongestStreak",
                                      "GenericNextDay",
                                      "OneDayAfterLosingStreak",
                                      "DaysAfterLosingStreak",
                                      "StreakFreezesRemaining",
                                      "StreakFreezesEmpty",
                                      "None"};
  const auto index = static_cast<int32_t>(id);
  return index >= 0 && index <= 12 ? names[index] : std::to_string(index);
}

NotificationPtr Group_ZVM_Daily_Streak_Notification::GetNotificationObjectByIndex(
    int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(notificationsObjects.size())) return nullptr;
  return notificationsObjects[static_cast<std::size_t>(index)];
}

NotificationPtr Group_ZVM_Daily_Streak_Notification::GetRandomNotificationObject(
    int32_t forbiddenValue, std::mt19937& random) const {
  // An empty group gives null without a log entry; the error below is for a group whose messages
  // are all ruled out.
  if (notificationsObjects.empty()) return nullptr;
  std::vector<NotificationPtr> allowed;
  for (const NotificationPtr& message : notificationsObjects) {
    if (message && !message->IsForbiddenFor(forbiddenValue)) allowed.push_back(message);
  }
  if (allowed.empty()) {
    KVX::KVXLogger::LogErrorFormat(
        "Couldn't find a valid notification object for group: {0} and forbidden value: {1}",
        GroupName(groupId), forbiddenValue);
    return nullptr;
  }
  // Both ends of the distribution are inclusive, hence the minus one; the return above keeps it
  // from wrapping round on an empty list.
  std::uniform_int_distribution<std::size_t> pick(0, allowed.size() - 1);
  return allowed[pick(random)];
}

void Data_ZVM_Daily_Streak_Notification::OnLoaded() {
  if (!notificationsGroups.empty()) return;
  for (const auto& group : notificationData) {
    // For a duplicate id emplace keeps the first group, the same one the list search in Group
    // would find.
    if (group) notificationsGroups.emplace(group->groupId, group);
  }
}

// The map wins over the list: a list replaced after OnLoaded is searched just for ids the map
// lacks.
std::shared_ptr<Group_ZVM_Daily_Streak_Notification> Data_ZVM_Daily_Streak_Notification::Group(
    GroupId id) const {
  const auto found = notificationsGroups.find(id);
  if (found != notificationsGroups.end()) return found->second;
  // A list given after the map was built, or never built.
  for (const auto& group : notificationData) {
    if (group && group->groupId == id) return group;
  }
  return nullptr;
}

std::mt19937& Data_ZVM_Daily_Streak_Notification::Random() {
  return random != nullptr ? *random : ownRandom_;
}

// Two freezes and x = 0: day 1 gets the streak message, day 2 a freeze message with one left and
// one used, day 3 the one for no freezes left, day 4 the first day after the loss, and day 5 index
// 2 of the later days. Without freezes the loss message falls on day 2 and day 3 takes index 0.
// Days past the end of the last group get none.
NotificationPtr Data_ZVM_Daily_Streak_Notification::GetNotificationDataForDay(
    int32_t notificationDay, bool wasTodayPlayed) {
  // While today is not played it does not count as missed yet, hence the one taken off. Three days
  // since the last win or freeze give x = 2, so days 1 and 2 stay without a message.
  const int32_t x = daysSinceStreakOrFreeze - (wasTodayPlayed ? 0 : 1);
  const int32_t f = streakFreezesAvailable;
  if (notificationDay == 1 && x == 0) return GetFirstStreakNotificationMessage();
  if (notificationDay <= x) return nullptr;
  if (f > 0 && notificationDay <= f + 1)
    return GetStreakFreezeMessage(f - notificationDay + 1, notificationDay - 1);
  if (notificationDay == f + 2)
    return GetRandomMessageFromNotificationsGroup(GroupId::OneDayAfterLosingStreak, std::nullopt);
  return GetMessageFromNotificationsGroupByIndex(GroupId::DaysAfterLosingStreak,
                                                 notificationDay - 3, std::nullopt);
}

NotificationPtr Data_ZVM_Daily_Streak_Notification::GetFirstStreakNotificationMessage() {
  const int32_t s = currentStreak;
  if (s < 1) return nullptr;
  GroupId group = GroupId::None;
  // The first matching case wins, so the order is the priority. The cases look at tomorrow: 99
  // announces 100, and a streak of 29 on the 29th of a 30-day month announces a full month. The
  // test for 14 reads the date, not the streak. A best streak of 12 matches at 11.
  if (s == 99) {
    group = GroupId::Milestone_100;
  } else if (s + 1 == GetTotalDaysInCurrentMonth() && IsTomorrowLastDayOfMonth()) {
    group = GroupId::Milestone_30;
  } else if (s == 6) {
    group = GroupId::Milestone_7;
  } else if (KVX::KVXDateTime::Now().Day() == 14) {
    group = GroupId::Milestone_15;
  } else if (isAlmostPerfectWeek) {
    group = GroupId::MilestoneAlmostPerfectWeek;
  } else if (highestWinStreak == s + 1) {
    group = GroupId::MilestoneLongestStreak;
  } else if (s == 10) {
    group = GroupId::Milestone_10;
  }
  if (group == GroupId::None) {
    return GetMessageFromNotificationsGroupByIndex(GroupId::GenericNextDay,
                                                   lastGenericNotificationIndex, std::nullopt);
  }
  // A milestone whose group gives nothing returns null; it does not fall back to the generic
  // message.
  return GetRandomMessageFromNotificationsGroup(group, std::nullopt);
}

NotificationPtr Data_ZVM_Daily_Streak_Notification::GetStreakFreezeMessage(int32_t freezesRemaining,
                                                                           int32_t freezesUsed) {
  if (freezesRemaining <= 0)
    return GetRandomMessageFromNotificationsGroup(GroupId::StreakFreezesEmpty, std::nullopt);
  const int32_t size = GetNotificationsGroupLength(GroupId::StreakFreezesRemaining);
  if (size <= 0) return nullptr;
  // The index wraps round the group: with three messages, one freeze used gives 0 and four give 0
  // again. C++ keeps the sign in a remainder, so the added size turns the -1 of zero used freezes
  // into 2, the last message.
  const int32_t index = (((freezesUsed - 1) % size) + size) % size;
  // Freezes left replace the streak as the tested value, so the forbidden lists of this group hold
  // freeze counts.
  return GetMessageFromNotificationsGroupByIndex(GroupId::StreakFreezesRemaining, index,
                                                 freezesRemaining);
}

NotificationPtr Data_ZVM_Daily_Streak_Notification::GetRandomMessageFromNotificationsGroup(
    GroupId groupID, std::optional<int32_t> forbiddenValue) {
  const auto group = Group(groupID);
  if (!group) {
    KVX::KVXLogger::LogErrorFormat("Group {0} not found in notification data.",
                                   Group_ZVM_Daily_Streak_Notification::GroupName(groupID));
    return nullptr;
  }
  return group->GetRandomNotificationObject(forbiddenValue.value_or(currentStreak), Random());
}

// Starts at the index and goes once round the group until a message passes both tests: four
// messages from index 2 are tried as 2, 3, 0, 1. The starting index itself is not wrapped; outside
// the list it gives null, which also covers an empty group.
NotificationPtr Data_ZVM_Daily_Streak_Notification::GetMessageFromNotificationsGroupByIndex(
    GroupId groupID, int32_t index, std::optional<int32_t> forbiddenValue) {
  const auto group = Group(groupID);
  if (!group) return nullptr;
  const int32_t size = static_cast<int32_t>(group->notificationsObjects.size());
  if (index < 0 || index >= size) return nullptr;
  const int32_t tested = forbiddenValue.value_or(currentStreak);
  const int32_t month = KVX::KVXDateTime::Now().Month();
  for (int32_t tried = 0; tried < size; ++tried) {
    const int32_t at = (index + tried) % size;
    const NotificationPtr& message = group->notificationsObjects[static_cast<std::size_t>(at)];
    if (!message || message->IsForbiddenFor(tested) || !message->IsShownInMonth(month)) continue;
    // Saving the slot found, not the one asked for, makes later generic picks start at the message
    // really used.
    if (groupID == GroupId::GenericNextDay) lastGenericNotificationIndex = at;
    return message;
  }
  return nullptr;
}

// Returns the message at the saved index without testing streak or month and without moving the
// index.
NotificationPtr Data_ZVM_Daily_Streak_Notification::GetNextGenericMessage() {
  const auto group = Group(GroupId::GenericNextDay);
  return group ? group->GetNotificationObjectByIndex(lastGenericNotificationIndex) : nullptr;
}

int32_t Data_ZVM_Daily_Streak_Notification::GetNotificationsGroupLength(GroupId groupID) const {
  const auto group = Group(groupID);
  return group ? static_cast<int32_t>(group->notificationsObjects.size()) : 0;
}

// Matches the very same object, not an equal one, and the first group in the list that holds it
// wins.
GroupId Data_ZVM_Daily_Streak_Notification::GetNotificationObjectsGroupId(
    const NotificationPtr& notificationObject) const {
  for (const auto& group : notificationData) {
    if (!group) continue;
    const auto& list = group->notificationsObjects;
    if (std::find(list.begin(), list.end(), notificationObject) != list.end())
      return group->groupId;
  }
  return GroupId::None;
}

// A missing or empty generic group turns a negative value into -1, and an index too large is
// stored as it is; the lookups answer both with null.
void Data_ZVM_Daily_Streak_Notification::SetLastGenericNotificationIndex(int32_t lastGenericIndex) {
  lastGenericNotificationIndex = lastGenericIndex < 0
                                     ? GetNotificationsGroupLength(GroupId::GenericNextDay) - 1
                                     : lastGenericIndex;
}

int32_t Data_ZVM_Daily_Streak_Notification::GetTotalDaysInCurrentMonth() {
  const rt::DateTime now = KVX::KVXDateTime::Now();
  return rt::DateTime::DaysInMonth(now.Year(), now.Month());
}

// Tomorrow is the last day when the day after it falls in another month: true on 30 January, false
// on the 31st. This needs no month lengths and holds in leap years.
bool Data_ZVM_Daily_Streak_Notification::IsTomorrowLastDayOfMonth() {
  const rt::DateTime tomorrow = KVX::KVXDateTime::Today().AddDays(1);
  return tomorrow.Month() != tomorrow.AddDays(1).Month();
}

}  // namespace ZVM::DailyStreak
