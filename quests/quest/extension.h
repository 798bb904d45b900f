// The sentence shown for one quest goal: the goal and its amount, followed by how many
// times it must be reached when that is more than once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/decimal.h"
#include "net/protocol/quest_records.h"

namespace Corvel::Quest::Extension {

inline constexpr std::string_view QuestDescLocalizeKey = "mission_goal_type_{0}";
inline constexpr std::string_view QuestRepeatLocalizeKey = "mission_goal_repeat_time";
inline constexpr std::string_view QuestGoalValueSuffix = "_goalvalue";

std::string GetDescText(const Shared::IMission_QuestSubInfo& subInfo);
std::string GetRankDescKey(std::string_view goalType, const rt::Decimal& parsedGoalValue);
std::string GetDescKey(std::string_view goalTypeStr, bool parseResult,
                       std::string_view rawGoalValue, const rt::Decimal& parsedGoalValue);
// None when the goal is reached once, or for a gem or cash goal without a goal value.
std::optional<std::string> GetRepeatDescText(Shared::QUEST_GOAL_TYPE goalType,
                                             const rt::Decimal& parsedGoalValue, int32_t goalCount);

}  // namespace Corvel::Quest::Extension
