// The state of one node of the red-dot badge tree, and the paths the code writes and binds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/runtime/named_enum.h"

namespace Corvel::RedDot {

RT_ENUM(eRedDotType, int32_t, (NONE, 0)(DOT, 1)(COUNT, 2))

class RedDotData {
 public:
  // The largest number a counter view prints before its over-maximum form.
  static constexpr int32_t MAXCOUNT = 99;

  // Decides whether the node is set. It is stored apart from the count, so a writer has to keep
  // the two in step.
  eRedDotType _dotType = eRedDotType::NONE;
  // CountReading returns this when it is not 0, without looking at _dotType. Switching a node off
  // therefore means writing NONE and 0 together, as SetChildClear and Clear do.
  int32_t count = 0;
  // Set: the node takes no part in its ancestors' badges; a view bound to it still shows it.
  bool Ignore = false;

  // DOT and COUNT both count as set, whatever the number is.
  bool IsSet() const { return _dotType != eRedDotType::NONE; }
};

// Each slash makes a tree level, so the spelling decides which ancestors a write notifies: a write
// to WITHDRAW also reaches SIDE and the root. Case does not matter, since the tree upper-cases its
// keys.
struct Path {
  static constexpr std::string_view TIME_BONUS = "RedDotRoot/TabNavigator/Shop/TimeBonus";
  static constexpr std::string_view RESULT = "RedDotRoot/TabNavigator/Result";
  // This and QUEST_UNLOCK meet in "RedDotRoot/TabNavigator/Quest", which is made as a missing
  // ancestor by the first write to either.
  static constexpr std::string_view QUEST_COMPLETE = "RedDotRoot/TabNavigator/Quest/CompleteCount";
  static constexpr std::string_view QUEST_UNLOCK = "RedDotRoot/TabNavigator/Quest/UnlockNotice";
  static constexpr std::string_view SIDE = "RedDotRoot/Side";
  static constexpr std::string_view SAVE_ACCOUNT = "RedDotRoot/Side/SaveAccount";
  static constexpr std::string_view VERIFY_EMAIL = "RedDotRoot/Side/VerifyEmail";
  static constexpr std::string_view WITHDRAW = "RedDotRoot/Side/Withdraw";
  static constexpr std::string_view SIDE_ATTENDANCE = "RedDotRoot/Side/Attendance";
  static constexpr std::string_view VIP_WARNING_TIER_DOWN = "RedDotRoot/VIP/WarningTierDown";
  static constexpr std::string_view VIP_OFFER = "RedDotRoot/VIP/Offer";
  static constexpr std::string_view VIP_CASH_BOUNDCE_BACK = "RedDotRoot/VIP/CashBounceBack";
  static constexpr std::string_view VIP_CASH_BOUNDCE_BACK_RATE =
      "RedDotRoot/VIP/CashBounceBackRate";
  static constexpr std::string_view VIP_EXCHANGE = "RedDotRoot/VIP/Exchange";
  static constexpr std::string_view VIP_BENEFIT_AVATAR = "RedDotRoot/VIP/ExclusiveAvatar";
  static constexpr std::string_view VIP_BENEFIT_BADGE = "RedDotRoot/VIP/ExclusiveBadge";
  static constexpr std::string_view VIP_BENEFIT_ATTENDANCE = "RedDotRoot/VIP/AttendanceBook";
  static constexpr std::string_view VIP_BENEFIT_VIP_AMBASSADOR = "RedDotRoot/VIP/VIPAmbassador";
  // Parent of the two paths below it. While its own count is 0, a counter bound here shows 1 for
  // itself if set, plus 1 for each of them that is set and not ignored.
  static constexpr std::string_view VIP_POINT = "RedDotRoot/VIP/Point";
  static constexpr std::string_view VIP_POINT_ATTENDANCE = "RedDotRoot/VIP/Point/Attendance";
  static constexpr std::string_view VIP_POINT_ENTRYFEE = "RedDotRoot/VIP/Point/EntryFee";
  static constexpr std::string_view QUEST_FIRST_TERM = "RedDotRoot/QuestTab/FirstTerm";
  static constexpr std::string_view QUEST_DAILY = "RedDotRoot/QuestTab/Daily";
  static constexpr std::string_view QUEST_WEEKLY = "RedDotRoot/QuestTab/Weekly";
  // A pattern: the quest index replaces {0}, so index 3 gives "RedDotRoot/QuestTab/Seasonal/3".
  // Unformatted, the braces would become a node of their own.
  static constexpr std::string_view QUEST_SEASONAL = "RedDotRoot/QuestTab/Seasonal/{0}";
  static constexpr std::string_view ITEM_NEW_DECO_ROOT = "RedDotRoot/Item/New/Deco";
  // {0} is the inventory slot and {1} the item id. The slot is a level of its own, so its items
  // are its direct children and can be counted or cleared together.
  static constexpr std::string_view ITEM_NEW_DECO = "RedDotRoot/Item/New/Deco/{0}/{1}";
  static constexpr std::string_view ITEM_NEW_CEREMONY_ROOT = "RedDotRoot/Item/New/Ceremony";
  static constexpr std::string_view ITEM_NEW_CEREMONY = "RedDotRoot/Item/New/Ceremony/{0}/{1}";
};

}  // namespace Corvel::RedDot
