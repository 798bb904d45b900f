/*
 * Builds the sentence for one quest goal by turning its type and value into a localization key and
 * formatting the localized text. GetDescText drives the other functions: it parses the goal value
 * once, picks a rank key or a general key, then appends the repeat phrase if there is one. The key
 * functions work only on their arguments.
 */
#include "quests/quest/extension.h"

#include "appcore/services/manager_localize.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"

namespace Corvel::Quest::Extension {

namespace extension_detail {

std::string Lower(std::string_view text) {
  return rt::u16::ToLowerInvariant(text);
}

}  // namespace extension_detail

// Only a value equal to 1 takes the "_1st" wording: "rank" with 1 gives
// "mission_goal_type_rank_1st", with 10 "mission_goal_type_rank_others".
std::string GetRankDescKey(std::string_view goalType, const rt::Decimal& parsedGoalValue) {
  return rt::Format(
      QuestDescLocalizeKey,
      std::string(goalType) + (parsedGoalValue == rt::Decimal(1) ? "_1st" : "_others"));
}

std::string GetDescKey(std::string_view goalTypeStr, bool parseResult,
                       std::string_view rawGoalValue, const rt::Decimal& parsedGoalValue) {
  const std::string key = rt::Format(QuestDescLocalizeKey, std::string(goalTypeStr));
  // A value that is not a number becomes part of the key, in lower case: "Boss" adds "_boss".
  if (!parseResult)
    return rawGoalValue.empty() ? key : key + "_" + extension_detail::Lower(rawGoalValue);
  return parsedGoalValue > rt::Decimal(0) ? key + std::string(QuestGoalValueSuffix) : key;
}

std::optional<std::string> GetRepeatDescText(Shared::QUEST_GOAL_TYPE goalType,
                                             const rt::Decimal& parsedGoalValue,
                                             int32_t goalCount) {
  if (goalCount < 2) return std::nullopt;
  const bool money =
      goalType == Shared::QUEST_GOAL_TYPE::GEM || goalType == Shared::QUEST_GOAL_TYPE::CASH;
  // Here the target value is the amount itself and already stands in the sentence, so a repeat
  // phrase would state it twice.
  if (money && parsedGoalValue == rt::Decimal(0)) return std::nullopt;
  return App::Manager_Localize::Instance().GetStringFormat(QuestRepeatLocalizeKey, goalCount);
}

std::string GetDescText(const Shared::IMission_QuestSubInfo& subInfo) {
  const std::string goalType = extension_detail::Lower(rt::ToString(subInfo.GoalType()));
  const rt::NStr rawValue = subInfo.GoalValue();
  const std::string raw = rawValue.Value();
  rt::Decimal parsed;
  const bool parseResult = rt::Decimal::TryParse(raw, parsed);
  if (!parseResult) parsed = rt::Decimal(0);

  std::string text;
  if (subInfo.GoalType() == Shared::QUEST_GOAL_TYPE::RANK) {
    text = App::Manager_Localize::Instance().GetStringFormat(GetRankDescKey(goalType, parsed), raw);
  } else {
    const std::string key = GetDescKey(goalType, parseResult, raw, parsed);
    // The same test as in GetDescKey, so key and argument stay paired: "5" fills the "_goalvalue"
    // text, while "0", empty or "Boss" leaves the target value to fill it.
    text = parsed > rt::Decimal(0)
               ? App::Manager_Localize::Instance().GetStringFormat(key, raw)
               : App::Manager_Localize::Instance().GetStringFormat(key, subInfo.TargetValue());
  }
  const std::optional<std::string> repeat =
      GetRepeatDescText(subInfo.GoalType(), parsed, subInfo.TargetValue());
  if (!repeat || repeat->empty()) return text;
  // The joined text goes through composite formatting once more: a doubled brace becomes one.
  // A single brace left by the first pass (a text that wrote a literal brace as "{{") is no
  // format; such a sentence is shown as joined rather than failing the screen.
  const std::string joined = text + *repeat;
  try {
    return rt::Format(joined);
  } catch (const rt::FormatException&) {
    return joined;
  }
}

}  // namespace Corvel::Quest::Extension
