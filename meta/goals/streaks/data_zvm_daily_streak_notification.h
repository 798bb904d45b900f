// The streak's local notification messages, authored as settings assets: one message (its
// text key with the values that fill it, its badge, the streaks and months it avoids), groups
// of messages by purpose (milestones, freezes, a lost streak, the rotating generic message), and
// the data that picks the message of each day of the week ahead from the streak's state. The
// prompt configuration names the streaks at which the player is asked to allow notifications.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/services/localization/loc_key.h"

namespace ZVM::DailyStreak {

// The badge drawn on a notification: none, the collected (gold) badge with the streak + 1, or
// the uncollected (silver) badge with the streak.
enum class DailyStreakNotificationTextureType : int32_t {
  None = 0,
  GoldBadgeWithNumber = 1,
  SilverBadgeWithNumber = 2
};

class Object_ZVM_Daily_Streak_Notification {
 public:
  enum class MessageReplacementKey : int32_t {
    CurrentStreak = 0,
    CurrentStreakPlusOne = 1,
    LongestStreak = 2,
    UserLevel = 3,
    AppName = 4,
    FreezesAvailable = 5
  };
  static constexpr const char* NOTIFICATION_OBJECT_NAME_KEY =
      "Object_ZVM_Daily_Streak_NotificationName";

  virtual ~Object_ZVM_Daily_Streak_Notification() = default;
  virtual int32_t GetRequestCodeInt() = 0;
  virtual int32_t GetTrackingCodeId() = 0;
  int32_t GetTrackingCodeInt() {
    return doUseCustomTrackingID ? GetTrackingCodeId() : GetRequestCodeInt();
  }
  DailyStreakNotificationTextureType GetNotificationTextureType() const {
    return notificationTextureType;
  }
  bool IsForbiddenFor(int32_t value) const;
  bool IsShownInMonth(int32_t month) const;

  // The asset's name.
  std::string name;
  KVX::Localization::LocKey message = KVX::Localization::LocKey::INVALID_KEY;
  DailyStreakNotificationTextureType notificationTextureType =
      DailyStreakNotificationTextureType::None;
  bool doUseCustomTrackingID = false;
  std::vector<MessageReplacementKey> messageReplacementKeys;
  std::vector<int32_t> forbiddenStreakDaysToShowMessage;
  std::vector<int32_t> monthsRangeToShowMessage;
};

using NotificationPtr = std::shared_ptr<Object_ZVM_Daily_Streak_Notification>;

class Group_ZVM_Daily_Streak_Notification {
 public:
  enum class GroupId : int32_t {
    Milestone_100 = 0,
    Milestone_30 = 1,
    Milestone_15 = 2,
    Milestone_10 = 3,
    Milestone_7 = 4,
    MilestoneAlmostPerfectWeek = 5,
    MilestoneLongestStreak = 6,
    GenericNextDay = 7,
    OneDayAfterLosingStreak = 8,
    DaysAfterLosingStreak = 9,
    StreakFreezesRemaining = 10,
    StreakFreezesEmpty = 11,
    None = 12
  };
  static std::string GroupName(GroupId id);

  // None when the index is outside the list.
  NotificationPtr GetNotificationObjectByIndex(int32_t index) const;
  // One of the messages that do not avoid the value, with equal chance; none (logged) when
  // every one does.
  NotificationPtr GetRandomNotificationObject(int32_t forbiddenValue, std::mt19937& random) const;

  GroupId groupId = GroupId::None;
  std::vector<NotificationPtr> notificationsObjects;
};

using GroupId = Group_ZVM_Daily_Streak_Notification::GroupId;

class Data_ZVM_Daily_Streak_Notification {
 public:
  // Builds the map from the list once.
  void OnLoaded();
  // The message of day notificationDay (1 = the first) of the week ahead; none for a day
  // without one.
  NotificationPtr GetNotificationDataForDay(int32_t notificationDay, bool wasTodayPlayed);
  NotificationPtr GetFirstStreakNotificationMessage();
  NotificationPtr GetStreakFreezeMessage(int32_t freezesRemaining, int32_t freezesUsed);
  NotificationPtr GetRandomMessageFromNotificationsGroup(GroupId groupID,
                                                         std::optional<int32_t> forbiddenValue);
  NotificationPtr GetMessageFromNotificationsGroupByIndex(GroupId groupID, int32_t index,
                                                          std::optional<int32_t> forbiddenValue);
  NotificationPtr GetNextGenericMessage();
  int32_t GetNotificationsGroupLength(GroupId groupID) const;
  GroupId GetNotificationObjectsGroupId(const NotificationPtr& notificationObject) const;
  // A negative value becomes the last index of the generic group.
  void SetLastGenericNotificationIndex(int32_t lastGenericIndex);
  static int32_t GetTotalDaysInCurrentMonth();
  static bool IsTomorrowLastDayOfMonth();

  void SetCurrentStreak(int32_t value) { currentStreak = value; }
  void SetHighestWinStreak(int32_t value) { highestWinStreak = value; }
  void SetIsAlmostPerfectWeek(bool value) { isAlmostPerfectWeek = value; }
  void SetStreakFreezesAvailable(int32_t value) { streakFreezesAvailable = value; }
  void SetDaysSinceStreakOrFreeze(int32_t value) { daysSinceStreakOrFreeze = value; }

  std::vector<std::shared_ptr<Group_ZVM_Daily_Streak_Notification>> notificationData;
  std::map<GroupId, std::shared_ptr<Group_ZVM_Daily_Streak_Notification>> notificationsGroups;
  int32_t currentStreak = 0;
  int32_t highestWinStreak = 0;
  bool isAlmostPerfectWeek = false;
  int32_t lastGenericNotificationIndex = 0;
  int32_t streakFreezesAvailable = 0;
  int32_t daysSinceStreakOrFreeze = 0;
  // The generator of the random picks (the manager's, seeded by tests); a default one without.
  std::mt19937* random = nullptr;

 private:
  std::shared_ptr<Group_ZVM_Daily_Streak_Notification> Group(GroupId id) const;
  std::mt19937& Random();

  std::mt19937 ownRandom_{std::random_device{}()};
};

// A streak at which the player is asked to allow notifications, with the prompt's text.
class Data_ZVM_Streak_Pop_Up_Config {
 public:
  int32_t streakCount = 0;
  KVX::Localization::LocKey popupBodyText = KVX::Localization::LocKey::INVALID_KEY;
};

}  // namespace ZVM::DailyStreak
