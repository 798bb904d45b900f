/*
 * Holds one player's dice and answers counts and value queries by walking them in index order.
 * Faces and values are asked of the dice at each call rather than kept here. A value list can be
 * longer or shorter than the hand, because a die adds as many entries as it has current values.
 */
#include "games/dice/model/hand_roll_mere.h"

#include <algorithm>

#include "engine/runtime/json_record.h"
#include "games/dice/model/move_roll_mere_game.h"

namespace Rollmere {

Hand_Roll_Mere::Hand_Roll_Mere() : dice(NUM_DICE) {}

Hand_Roll_Mere::Hand_Roll_Mere(const Hand_Roll_Mere& other) {
  dice.reserve(other.dice.size());
  // The copy goes field by field, so a field added to YachtDie is lost in copies of a hand unless
  // it is added here.
  for (const YachtDie& source : other.dice) {
    YachtDie die;
    die.sideIndex = source.sideIndex;
    die.held = source.held;
    die.funcGetCurrentFaces = source.funcGetCurrentFaces;
    dice.push_back(std::move(die));
  }
}

Hand_Roll_Mere& Hand_Roll_Mere::operator=(const Hand_Roll_Mere& other) {
  // The temporary selects the move assignment, so this does not call itself; it is complete before
  // the old dice are replaced.
  if (this != &other) *this = Hand_Roll_Mere(other);
  return *this;
}

void Hand_Roll_Mere::SetFromString(std::string_view text) {
  // The shorter of the two sets the limit: "34" gives die 0 side 2 and die 1 side 3, and leaves
  // the rest as they were.
  for (std::size_t i = 0; i < dice.size() && i < text.size(); ++i) {
    dice[i] = YachtDie(text.substr(i, 1));
  }
}

void Hand_Roll_Mere::SetHeld(const Move_Roll_Mere_Game& move) {
  // A hold list shorter than the hand leaves the flags of the remaining dice unchanged.
  for (std::size_t i = 0; i < dice.size() && i < move.diceToHold.size(); ++i) {
    dice[i].held = move.diceToHold[i];
  }
}

bool Hand_Roll_Mere::AllDiceAreHeld() const {
  return std::all_of(dice.begin(), dice.end(), [](const YachtDie& die) { return die.held; });
}

std::vector<int32_t> Hand_Roll_Mere::GetDiceSideIndexes() const {
  std::vector<int32_t> result;
  for (const YachtDie& die : dice) result.push_back(die.sideIndex);
  return result;
}

std::vector<int32_t> Hand_Roll_Mere::GetDiceValues() const {
  std::vector<int32_t> result;
  for (const YachtDie& die : dice) {
    const std::vector<int32_t> values = die.GetAllCurrentValues();
    result.insert(result.end(), values.begin(), values.end());
  }
  return result;
}

std::vector<int32_t> Hand_Roll_Mere::GetSortedDiceValues() const {
  std::vector<int32_t> result = GetDiceValues();
  std::sort(result.begin(), result.end());
  return result;
}

std::vector<int32_t> Hand_Roll_Mere::GetHeldDiceValues() const {
  std::vector<int32_t> result;
  for (const YachtDie& die : dice) {
    if (!die.held || !die.HasValue()) continue;
    const std::vector<int32_t> values = die.GetAllCurrentValues();
    result.insert(result.end(), values.begin(), values.end());
  }
  return result;
}

int32_t Hand_Roll_Mere::GetHighestDieValue() const {
  const std::vector<int32_t> values = GetDiceValues();
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

int32_t Hand_Roll_Mere::GetNumHeldDiceMatchingValue(int value) const {
  // Dice are counted, not symbols: a held 2|5 counts once when asked for 2 and once when asked for
  // 5.
  return static_cast<int32_t>(std::count_if(dice.begin(), dice.end(), [&](const YachtDie& die) {
    return die.held && die.GetCurrentFace().IsEquivalentTo(value);
  }));
}

int32_t Hand_Roll_Mere::GetNumDiceCurrentlyMatchingColor(RollmereSuit suit) const {
  return static_cast<int32_t>(std::count_if(dice.begin(), dice.end(), [&](const YachtDie& die) {
    const Face_Yacht_Die face = die.GetCurrentFace();
    return face.suit == suit || face.IsWildFace();
  }));
}

bool Hand_Roll_Mere::IsValid() const {
  // The unrolled mark alone fails the test; a side of -2 from an unreadable character passes.
  return std::none_of(dice.begin(), dice.end(),
                      [](const YachtDie& die) { return die.sideIndex == YachtDie::INVALID_VALUE; });
}

std::string Hand_Roll_Mere::ToString() const {
  std::string text = "DiceHand: ";
  for (const YachtDie& die : dice) text += "[" + die.GetCurrentFace().ToString() + "]";
  return text;
}

std::string Hand_Roll_Mere::ToPrettyString() const {
  std::string text;
  for (const YachtDie& die : dice) {
    const Face_Yacht_Die face = die.GetCurrentFace();
    text += face.suit == RollmereSuit::Red ? "<color=#FF0000>" : "<color=#000000>";
    text += face.ToString() + "</color> ";
  }
  return text;
}

RT_JSON_DEFINE(Hand_Roll_Mere)

}  // namespace Rollmere
