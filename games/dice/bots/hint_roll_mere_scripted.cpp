/*
 * Selects an authored hint that fits the current game state and turns a hint into a move. The
 * library loads the hints and filters them through IsValidForGameModel, which compares turn, roll,
 * hand, held dice and selected slot. Validation and GetHintMove both look up the hand mapping
 * afresh, as a hint stores no match result. GetHintMove does not validate, so a caller should pass
 * it a hint already found valid for the same model.
 */
#include "games/dice/bots/hint_roll_mere_scripted.h"

#include <limits>

#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"
#include "games/dice/model/die_symbol_enum.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"

namespace Rollmere {

namespace {

// The parts are views into text, so the text must outlive them. Dropping empty parts shifts later
// ones forward: "6,,5" gives two parts, and the 5 is then compared with the second die, not the
// third.
std::vector<std::string_view> SplitHintString(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The comparison includes start equal to the size, reached after a trailing separator; that last
  // pass finds an empty part and drops it.
  while (start <= text.size()) {
    const std::size_t end = text.find(separator, start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

bool Hint_Roll_Mere_Scripted::HandStringMatches(const Hand_Roll_Mere& hand,
                                                std::string_view handString) {
  // A hand whose first die has side index -1 matches no string; the other dice are not checked for
  // this.
  if (hand.dice.empty() || handString.empty() || hand.dice[0].sideIndex == -1) return false;
  const std::vector<std::string_view> dice = SplitHintString(handString, ',');
  // Fewer listed dice are accepted, so "6,6" matches any hand that starts with two sixes. More
  // dice than the hand has cannot match, and the check keeps the index below in range; the value
  // count is treated likewise.
  if (dice.size() > hand.dice.size()) return false;
  for (std::size_t i = 0; i < dice.size(); ++i) {
    const std::vector<std::string_view> values = SplitHintString(dice[i], '|');
    const Face_Yacht_Die face = hand.dice[i].GetCurrentFace();
    if (values.size() > face.values.size()) return false;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (values[k] != Extensions_Die_Symbol_Enum::ToSymbolString(face.values[k])) return false;
    }
  }
  return true;
}

std::array<bool, Hand_Roll_Mere::NUM_DICE> Hint_Roll_Mere_Scripted::ParseHoldString(
    std::string_view holdString) {
  std::array<bool, Hand_Roll_Mere::NUM_DICE> hold{};
  if (holdString.size() != static_cast<std::size_t>(Hand_Roll_Mere::NUM_DICE)) return hold;
  // Only a capital "H" holds, so "HH--H" holds dice 0, 1 and 4.
  for (std::size_t i = 0; i < hold.size(); ++i) hold[i] = holdString[i] == 'H';
  return hold;
}

bool Hint_Roll_Mere_Scripted::HandMatchesAnyString(
    const Hand_Roll_Mere& hand, std::array<bool, Hand_Roll_Mere::NUM_DICE>* diceToHold) const {
  // The first match ends the search, so a longer, more specific hand string must stand before a
  // shorter one that it begins with. Without a match diceToHold is left untouched.
  for (const Mapping_Hands_To_Roll_Hint& mapping : handsToRollHintMapping) {
    if (!HandStringMatches(hand, mapping.matchingHand)) continue;
    if (diceToHold != nullptr) *diceToHold = ParseHoldString(mapping.handToHold);
    return true;
  }
  return false;
}

bool Hint_Roll_Mere_Scripted::IsValidForGameModel(
    const Model_Roll_Mere_Game& model, int32_t selectedSlotIndex,
    std::array<bool, Hand_Roll_Mere::NUM_DICE>* diceToHold) const {
  if (turnIndex != model.turnIndex || rollIndex != model.rollIndex) return false;
  if (hintMoveType == RollmereMoveType::SaveScoreToSlot &&
      !model.IsOpenForScoring(hintScoreSlotType))
    return false;
  if (hintMoveType == RollmereMoveType::Roll && model.rollIndex == model.gameRules()->maxRolls())
    return false;
  std::array<bool, Hand_Roll_Mere::NUM_DICE> mapped{};
  // Before the first roll the hand is not compared. From roll 1 on a mapping has to match, so a
  // hint without mappings is never valid there.
  if (model.rollIndex >= 1 && !HandMatchesAnyString(model.hand, &mapped)) return false;
  if (requireSpecificDiceHeld) {
    for (std::size_t i = 0; i < mapped.size(); ++i) {
      const bool held = i < model.hand.dice.size() && model.hand.dice[i].held;
      // The held dice must agree exactly: an extra held die rejects the hint just as a missing one
      // does. At roll 0 mapped is all false, so no die may be held.
      if (held != mapped[i]) return false;
    }
  }
  if (requireScoreSlotSelected &&
      selectedSlotIndex != model.GetIndexFromSlotType(hintScoreSlotType))
    return false;
  // Written only after all checks pass, so a rejected hint leaves the caller's array as it was.
  if (diceToHold != nullptr) *diceToHold = mapped;
  return true;
}

std::optional<Move_Roll_Mere_Game> Hint_Roll_Mere_Scripted::GetHintMove(
    const Model_Roll_Mere_Game& model) const {
  Move_Roll_Mere_Game move;
  if (hintMoveType == RollmereMoveType::Roll) {
    move.moveType = RollmereMoveType::Roll;
    std::array<bool, Hand_Roll_Mere::NUM_DICE> hold{};
    if (HandMatchesAnyString(model.hand, &hold)) move.diceToHold = hold;
    return move;
  }
  if (hintMoveType == RollmereMoveType::SaveScoreToSlot) {
    move.moveType = RollmereMoveType::SaveScoreToSlot;
    move.slotTypeToScore = hintScoreSlotType;
    move.slotIndexToScore = model.GetIndexFromSlotType(hintScoreSlotType);
    HandValues values;
    // The score call receives values and has to run before the lines that copy its fields into the
    // move.
    move.scoreToSave = Scoring_Roll_Mere::GetScore(&model, hintScoreSlotType, values);
    move.collapsedWildValues = values.collapsedWildValues;
    move.meetsHandRequirements = values.meetsHandRequirements;
    move.sumOfPlusDice = values.sumOfPlusDice;
    move.scoredHand = model.hand;
    return move;
  }
  return std::nullopt;
}

std::shared_ptr<Library_Roll_Mere_Scripted_Hint> Library_Roll_Mere_Scripted_Hint::Load(
    std::string_view path) {
  const std::string key(path);
  // The asset type is registered under this key before the load asks for the same key.
  eng::RegisterSettingsAsset<Library_Roll_Mere_Scripted_Hint>(key);
  return eng::AssetRegistry::LoadBuiltIn<Library_Roll_Mere_Scripted_Hint>(key);
}

// The result points into scriptedHints, so it holds only while the library lives and that list is
// unchanged. It is null when no hint qualifies.
const Hint_Roll_Mere_Scripted* Library_Roll_Mere_Scripted_Hint::TryGetBestHintForGameModel(
    const Model_Roll_Mere_Game& model, int32_t selectedSlotIndex) const {
  const Hint_Roll_Mere_Scripted* chosen = nullptr;
  for (const Hint_Roll_Mere_Scripted& hint : scriptedHints) {
    if (!hint.IsValidForGameModel(model, selectedSlotIndex)) continue;
    if (hint.priority == std::numeric_limits<int32_t>::min()) continue;
    chosen = &hint;
  }
  return chosen;
}

RT_JSON_DEFINE(Mapping_Hands_To_Roll_Hint)
RT_JSON_DEFINE(Hint_Roll_Mere_Scripted)
RT_JSON_DEFINE(Library_Roll_Mere_Scripted_Hint)

}  // namespace Rollmere
