/*
 * Interprets the hold patterns of a bot's rules, serves its numeric settings, and names the
 * settings' fields for their JSON form. A rule's dice and hold entries are plain strings matched
 * by position: GetDiceToHold turns the hold entries into flags, the index list is built from those
 * flags, and the held-placeholder count looks up the dice entries at those indices. Nothing about
 * a pattern is cached, so edits to a rule show at the next call. The two mulligan getters do
 * cache, so their source fields must be final before the first read. GetRulesDefinition picks
 * which of two rule sets the caller works on.
 */
#include "games/dice/bots/definition_roll_mere_bot_rules.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime/json_record.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/string_extensions.h"

namespace Rollmere {

namespace bot_rules_detail {

// The cast to unsigned char in the lambda is needed because std::tolower is undefined for negative
// values other than EOF, which a plain char can hold.
std::string Lower(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Blank entries pass without reaching the test, which lets the tests read entry[0] without a
// length check. It follows that a rule with only blank entries, or with none, satisfies all three
// pattern classes, so the order in which a caller asks them decides how it is classed.
bool EveryEntry(const std::vector<std::string>& entries, bool (*test)(const std::string&)) {
  return std::all_of(entries.begin(), entries.end(),
                     [&](const std::string& entry) { return entry.empty() || test(entry); });
}

}  // namespace bot_rules_detail

bool Rule_Roll_Mere_Bot::IsPattern_DiceExplicit() const {
  return bot_rules_detail::EveryEntry(diceValues, [](const std::string& entry) {
    // Only the first character is examined: "6" and "+3" pass, while "r" or "a" makes the whole
    // rule non-explicit.
    return std::isalpha(static_cast<unsigned char>(entry[0])) == 0;
  });
}

bool Rule_Roll_Mere_Bot::IsPattern_DiceColors() const {
  return bot_rules_detail::EveryEntry(diceValues, [](const std::string& entry) {
    const std::string lower = bot_rules_detail::Lower(entry);
    // The whole entry is compared here, so "R" passes but "r2" does not.
    return lower == "r" || lower == "k";
  });
}

bool Rule_Roll_Mere_Bot::IsPattern_DiceSymbols() const {
  return bot_rules_detail::EveryEntry(diceValues, [](const std::string& entry) {
    const std::string lower = bot_rules_detail::Lower(entry);
    return lower == "s" || lower == "*";
  });
}

// The entry is lower-cased but c is not, so c must be passed in lower case; 'R' would count
// nothing. Only the first character is compared, so an entry "a2" counts for 'a' here, though
// GetNumPlaceholderHeld("a") leaves it out.
int Rule_Roll_Mere_Bot::GetNumOfCharacter(char c) const {
  return static_cast<int>(
      std::count_if(diceValues.begin(), diceValues.end(), [c](const std::string& entry) {
        return !entry.empty() && std::tolower(static_cast<unsigned char>(entry[0])) == c;
      }));
}

std::array<bool, 5> Rule_Roll_Mere_Bot::GetDiceToHold() const {
  std::array<bool, 5> flags{};
  // Both bounds matter because holdValues is a vector and can have any length: entries past the
  // fifth are ignored and short lists leave the remaining flags false. For example {"h", "H", "",
  // "x"} gives true, true, false, false, false.
  for (std::size_t i = 0; i < flags.size() && i < holdValues.size(); ++i) {
    flags[i] = bot_rules_detail::Lower(holdValues[i]) == "h";
  }
  return flags;
}

// The indices come out ascending and lie between 0 and 4, whatever the length of diceValues, so a
// user must check them before indexing that list.
std::vector<int> Rule_Roll_Mere_Bot::GetDiceToHoldIndicesList() const {
  std::vector<int> indices;
  const auto flags = GetDiceToHold();
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

// With dice a, a, b and hold h, blank, h, the held indices are 0 and 2, so "a" gives 1 and "b"
// gives 1. p has to be lower case, as only the entry is converted.
int Rule_Roll_Mere_Bot::GetNumPlaceholderHeld(const std::string& p) const {
  int count = 0;
  for (int i : GetDiceToHoldIndicesList()) {
    // A held position can lie beyond a short diceValues list; such a position is skipped.
    if (static_cast<std::size_t>(i) < diceValues.size() &&
        bot_rules_detail::Lower(diceValues[static_cast<std::size_t>(i)]) == p) {
      ++count;
    }
  }
  return count;
}

std::vector<int32_t> Rule_Roll_Mere_Bot::GetIntDiceValues() const {
  std::vector<int32_t> values;
  values.reserve(diceValues.size());
  // Blank and letter entries still add a 0, so an index in the result remains the die position.
  for (const std::string& entry : diceValues)
    values.push_back(KVX::StringExtensions::ToInt32(entry, 0));
  return values;
}

std::string Rule_Roll_Mere_Bot::ToString() const {
  const auto join = [](const std::vector<std::string>& entries) {
    std::string text;
    // A blank prints as "-" to keep the positions readable.
    for (const std::string& entry : entries) text += entry.empty() ? "-" : entry;
    return text;
  };
  return "BotRule: Dice=[" + join(diceValues) + "] Hold=[" + join(holdValues) + "]";
}

// The pairs follow the fixed table order and are not sorted by their order number; ranking is left
// to the caller. Since every order field defaults to 0, equal numbers are possible and the
// caller's sort decides between them.
std::vector<std::pair<Slot_Roll_Mere_ScoreType, int32_t>>
Definition_Roll_Mere_Bot_Rules::GetScratchOrders() const {
  using T = Slot_Roll_Mere_ScoreType;
  return {{T::Ones, onesScratchOrder},
          {T::Twos, twosScratchOrder},
          {T::Threes, threesScratchOrder},
          {T::Fours, foursScratchOrder},
          {T::Fives, fivesScratchOrder},
          {T::Sixes, sixesScratchOrder},
          {T::Sevens, sevensScratchOrder},
          {T::Eights, eightsScratchOrder},
          {T::ThreeOfAKind, threeOfAKindScratchOrder},
          {T::FourOfAKind, fourOfAKindScratchOrder},
          {T::FullHouse, fullHouseScratchOrder},
          {T::SmallStraight, smallStraightScratchOrder},
          {T::LargeStraight, largeStraightScratchOrder},
          {T::Quintzo, quintzoScratchOrder},
          {T::SmallFlush, smallFlushScratchOrder},
          {T::LargeFlush, largeFlushScratchOrder},
          {T::Chance, chanceScratchOrder}};
}

// Lists the slots in the same sequence as GetScratchOrders, so the same index means the same slot
// in both lists. A new slot type needs a row in both, plus its two fields in Describe.
std::vector<std::pair<Slot_Roll_Mere_ScoreType, int32_t>>
Definition_Roll_Mere_Bot_Rules::GetSacrificeOrders() const {
  using T = Slot_Roll_Mere_ScoreType;
  return {{T::Ones, onesSacrificeOrder},
          {T::Twos, twosSacrificeOrder},
          {T::Threes, threesSacrificeOrder},
          {T::Fours, foursSacrificeOrder},
          {T::Fives, fivesSacrificeOrder},
          {T::Sixes, sixesSacrificeOrder},
          {T::Sevens, sevensSacrificeOrder},
          {T::Eights, eightsSacrificeOrder},
          {T::ThreeOfAKind, threeOfAKindSacrificeOrder},
          {T::FourOfAKind, fourOfAKindSacrificeOrder},
          {T::FullHouse, fullHouseSacrificeOrder},
          {T::SmallStraight, smallStraightSacrificeOrder},
          {T::LargeStraight, largeStraightSacrificeOrder},
          {T::Quintzo, quintzoSacrificeOrder},
          {T::SmallFlush, smallFlushSacrificeOrder},
          {T::LargeFlush, largeFlushSacrificeOrder},
          {T::Chance, chanceSacrificeOrder}};
}

float Definition_Roll_Mere_Bot_Rules::GetMulliganPercentage() {
  // A negative cache means not computed yet. The clamped result is never negative, so this branch
  // runs once: 1.5 is stored as 1.0 and -0.2 as 0.0. Later changes to mulliganPercentage are not
  // seen.
  if (_mulliganPercentage < 0.0f) _mulliganPercentage = std::clamp(mulliganPercentage, 0.0f, 1.0f);
  return _mulliganPercentage;
}

int32_t Definition_Roll_Mere_Bot_Rules::GetMulliganRolls() {
  // The same scheme with -1 as the unset mark; the stored result is at least 1, so it cannot be
  // mistaken for unset. Values -3, 0 and 1 give 1, and 4 gives 4.
  if (_mulliganRolls < 0) _mulliganRolls = mulliganRolls < 2 ? 1 : mulliganRolls;
  return _mulliganRolls;
}

// The body of this template is visible only in this source file, so it has to be instantiated
// here. The two mulligan caches are left out of the field list because they are derived values.
template <class V>
void Definition_Roll_Mere_Bot_Rules::Describe(V& v) {
  using D = Definition_Roll_Mere_Bot_Rules;
  v.Type(rt::RecordType("Definition_Roll_Mere_Bot_Rules"));
  v.Member(rt::Field("rules", &D::rules));
  v.Member(rt::Field("firstTurnIndexQuintzoAllowed", &D::firstTurnIndexQuintzoAllowed));
  v.Member(rt::Field("maxNumQuintzos", &D::maxNumQuintzos));
  v.Member(rt::Field("minTurnsBetweenQuintzos", &D::minTurnsBetweenQuintzos));
  v.Member(rt::Field("prioritizeUpperBonus", &D::prioritizeUpperBonus));
// Passes the member's own name as the field name, so renaming a member also renames its field in
// the data. Despite the macro's name, the negation chances and mulligan values go through it too.
#define ROLLMERE_ORDER_FIELD(name) v.Member(rt::Field(#name, &D::name));
  ROLLMERE_ORDER_FIELD(onesScratchOrder)
  ROLLMERE_ORDER_FIELD(twosScratchOrder)
  ROLLMERE_ORDER_FIELD(threesScratchOrder)
  ROLLMERE_ORDER_FIELD(foursScratchOrder)
  ROLLMERE_ORDER_FIELD(fivesScratchOrder)
  ROLLMERE_ORDER_FIELD(sixesScratchOrder)
  ROLLMERE_ORDER_FIELD(sevensScratchOrder)
  ROLLMERE_ORDER_FIELD(eightsScratchOrder)
  ROLLMERE_ORDER_FIELD(threeOfAKindScratchOrder)
  ROLLMERE_ORDER_FIELD(fourOfAKindScratchOrder)
  ROLLMERE_ORDER_FIELD(fullHouseScratchOrder)
  ROLLMERE_ORDER_FIELD(smallStraightScratchOrder)
  ROLLMERE_ORDER_FIELD(largeStraightScratchOrder)
  ROLLMERE_ORDER_FIELD(quintzoScratchOrder)
  ROLLMERE_ORDER_FIELD(smallFlushScratchOrder)
  ROLLMERE_ORDER_FIELD(largeFlushScratchOrder)
  ROLLMERE_ORDER_FIELD(chanceScratchOrder)
  ROLLMERE_ORDER_FIELD(onesSacrificeOrder)
  ROLLMERE_ORDER_FIELD(twosSacrificeOrder)
  ROLLMERE_ORDER_FIELD(threesSacrificeOrder)
  ROLLMERE_ORDER_FIELD(foursSacrificeOrder)
  ROLLMERE_ORDER_FIELD(fivesSacrificeOrder)
  ROLLMERE_ORDER_FIELD(sixesSacrificeOrder)
  ROLLMERE_ORDER_FIELD(sevensSacrificeOrder)
  ROLLMERE_ORDER_FIELD(eightsSacrificeOrder)
  ROLLMERE_ORDER_FIELD(threeOfAKindSacrificeOrder)
  ROLLMERE_ORDER_FIELD(fourOfAKindSacrificeOrder)
  ROLLMERE_ORDER_FIELD(fullHouseSacrificeOrder)
  ROLLMERE_ORDER_FIELD(smallStraightSacrificeOrder)
  ROLLMERE_ORDER_FIELD(largeStraightSacrificeOrder)
  ROLLMERE_ORDER_FIELD(quintzoSacrificeOrder)
  ROLLMERE_ORDER_FIELD(smallFlushSacrificeOrder)
  ROLLMERE_ORDER_FIELD(largeFlushSacrificeOrder)
  ROLLMERE_ORDER_FIELD(chanceSacrificeOrder)
  ROLLMERE_ORDER_FIELD(threeOfAKindRollNegationChance)
  ROLLMERE_ORDER_FIELD(fourOfAKindRollNegationChance)
  ROLLMERE_ORDER_FIELD(fullHouseRollNegationChance)
  ROLLMERE_ORDER_FIELD(smallStraightRollNegationChance)
  ROLLMERE_ORDER_FIELD(largeStraightRollNegationChance)
  ROLLMERE_ORDER_FIELD(quintzoRollNegationChance)
  ROLLMERE_ORDER_FIELD(mulliganPercentage)
  ROLLMERE_ORDER_FIELD(mulliganRolls)
#undef ROLLMERE_ORDER_FIELD
}

// The reference points into this record, so changes made through it persist. The mulligan getters
// need this overload, because they write their caches and are not const.
Definition_Roll_Mere_Bot_Rules& Parameters_Roll_Mere_Bot::GetRulesDefinition(GameType gameType) {
  return gameType == GameType::Plus ? plusRulesDefinition : rulesDefinition;
}

const Definition_Roll_Mere_Bot_Rules& Parameters_Roll_Mere_Bot::GetRulesDefinition(
    GameType gameType) const {
  return gameType == GameType::Plus ? plusRulesDefinition : rulesDefinition;
}

// Callers holding the base type must be ready for null, and each call logs again.
// Definition_Roll_Mere_Bot_Parameters is the asset type that hands out parameters.
std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters> Definition_Roll_Mere_Bot::GetBotParameters()
    const {
  KVX::KVXLogger::LogError("ILeaguesBotParameters are not supported on the BotDefinition class.");
  return nullptr;
}

// Built on the first call with default hint parameters and an empty tier list, then shared: a
// change through the returned reference is seen by every later caller.
Object_Roll_Mere_Bot_Testing_Scriptable& Object_Roll_Mere_Bot_Testing_Scriptable::instance() {
  static Object_Roll_Mere_Bot_Testing_Scriptable cached;
  return cached;
}

// These four lines pair with the RT_JSON_DECLARE lines in the header; a new record type needs
// both.
RT_JSON_DEFINE(Rule_Roll_Mere_Bot)
RT_JSON_DEFINE(Definition_Roll_Mere_Bot_Rules)
RT_JSON_DEFINE(Parameters_Roll_Mere_Bot)
RT_JSON_DEFINE(Definition_Roll_Mere_Bot_Parameters)

}  // namespace Rollmere
