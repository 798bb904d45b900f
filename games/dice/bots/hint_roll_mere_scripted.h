// Scripted hints of a player's first games: the authored hint library (one for standard and
// one for plus games, content/Settings/Dice/Hints/), each hint bound to a turn, a roll and
// optionally to hands, held dice and a selected slot, and the hint move it gives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/hand_roll_mere.h"
#include "games/dice/model/move_roll_mere_game.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

class Model_Roll_Mere_Game;

// A hand and the dice to hold for it.
// Hand string: the dice in order separated by ",", each die's face values in order separated
// by "|" (empty parts dropped), each value in the die-symbol text form ("6", "+3", "x2", "W");
// only the listed dice and values are compared. Hold string: five characters, "H" holds that
// die; any other length holds nothing.
struct Mapping_Hands_To_Roll_Hint {
  std::string matchingHand;
  std::string handToHold;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Mapping_Hands_To_Roll_Hint"));
    v.Member(rt::Field("matchingHand", &Mapping_Hands_To_Roll_Hint::matchingHand));
    v.Member(rt::Field("handToHold", &Mapping_Hands_To_Roll_Hint::handToHold));
  }
};
RT_JSON_DECLARE(Mapping_Hands_To_Roll_Hint)

class Hint_Roll_Mere_Scripted {
 public:
  // Whether the hint applies to the model with that selected slot index; when a hand mapping
  // matches, its dice to hold are given.
  bool IsValidForGameModel(const Model_Roll_Mere_Game& model, int32_t selectedSlotIndex,
                           std::array<bool, Hand_Roll_Mere::NUM_DICE>* diceToHold = nullptr) const;
  // The first mapping whose hand string matches the hand gives its dice to hold.
  bool HandMatchesAnyString(const Hand_Roll_Mere& hand,
                            std::array<bool, Hand_Roll_Mere::NUM_DICE>* diceToHold) const;
  // A roll hint holds the matching mapping's dice (none without a match); a score hint saves
  // the hand's score in hintScoreSlotType; any other kind gives no move.
  std::optional<Move_Roll_Mere_Game> GetHintMove(const Model_Roll_Mere_Game& model) const;

  static bool HandStringMatches(const Hand_Roll_Mere& hand, std::string_view handString);
  static std::array<bool, Hand_Roll_Mere::NUM_DICE> ParseHoldString(std::string_view holdString);

  std::string ID;
  int32_t priority = 0;
  int32_t turnIndex = 0;
  int32_t rollIndex = 0;
  std::vector<Mapping_Hands_To_Roll_Hint> handsToRollHintMapping;
  bool requireScoreSlotSelected = false;
  Slot_Roll_Mere_ScoreType hintScoreSlotType = Slot_Roll_Mere_ScoreType::Invalid;
  bool requireSpecificDiceHeld = false;
  bool hasSituationalText = false;
  // The localization key of the text.
  std::string situationalText;
  RollmereMoveType hintMoveType = RollmereMoveType::Roll;
  bool overrideAutoHintTime = false;
  float autoHintTime = 0.1f;

  template <class V>
  static void Describe(V& v) {
    using H = Hint_Roll_Mere_Scripted;
    v.Type(rt::RecordType("Hint_Roll_Mere_Scripted"));
    v.Member(rt::Field("ID", &H::ID));
    v.Member(rt::Field("priority", &H::priority));
    v.Member(rt::Field("turnIndex", &H::turnIndex));
    v.Member(rt::Field("rollIndex", &H::rollIndex));
    v.Member(rt::Field("handsToRollHintMapping", &H::handsToRollHintMapping));
    v.Member(rt::Field("requireScoreSlotSelected", &H::requireScoreSlotSelected));
    v.Member(rt::Field("hintScoreSlotType", &H::hintScoreSlotType));
    v.Member(rt::Field("requireSpecificDiceHeld", &H::requireSpecificDiceHeld));
    v.Member(rt::Field("hasSituationalText", &H::hasSituationalText));
    v.Member(rt::Field("situationalText", &H::situationalText));
    v.Member(rt::Field("hintMoveType", &H::hintMoveType));
    v.Member(rt::Field("overrideAutoHintTime", &H::overrideAutoHintTime));
    v.Member(rt::Field("autoHintTime", &H::autoHintTime));
  }
};
RT_JSON_DECLARE(Hint_Roll_Mere_Scripted)

class Library_Roll_Mere_Scripted_Hint {
 public:
  static constexpr std::string_view STANDARD_PATH = "Settings/Dice/Hints/StandardFTUE";
  static constexpr std::string_view PLUS_PATH = "Settings/Dice/Hints/PlusFTUE";
  static std::shared_ptr<Library_Roll_Mere_Scripted_Hint> Load(std::string_view path);

  // Walks the hints in order; every valid hint replaces the one chosen so far unless its
  // priority is the lowest int, so the last valid hint wins.
  const Hint_Roll_Mere_Scripted* TryGetBestHintForGameModel(const Model_Roll_Mere_Game& model,
                                                            int32_t selectedSlotIndex) const;

  std::vector<Hint_Roll_Mere_Scripted> scriptedHints;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Library_Roll_Mere_Scripted_Hint"));
    v.Member(rt::Field("scriptedHints", &Library_Roll_Mere_Scripted_Hint::scriptedHints));
  }
};
RT_JSON_DECLARE(Library_Roll_Mere_Scripted_Hint)

}  // namespace Rollmere
