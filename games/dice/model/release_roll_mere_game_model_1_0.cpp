/*
 * Turns a game saved in the release 1.0 layout into the current game model. FromJson reads the
 * record and rebuilds the score dictionary; MigrateData can then build a standard game from it,
 * copying the counters, turning dice values into face indices and letting the order of scored
 * categories decide which scores are carried over. The result is a separate model, and the saved
 * one stays unchanged.
 */
#include "games/dice/model/release_roll_mere_game_model_1_0.h"

#include <algorithm>
#include <charconv>

#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/json_record.h"

namespace Rollmere {

// The whole text must parse: "4" gives 4, while "4x", " 4" and an empty text keep the default.
Release_Yacht_Die_1_0::Release_Yacht_Die_1_0(std::string_view text) {
  int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) value = parsed;
}

Slot_Roll_Mere_ScoreType_1_0_Release Release_Roll_Mere_Game_Model_1_0::lastSlotScored() const {
  return scoredSlotsOrder.empty() ? Slot_Roll_Mere_ScoreType_1_0_Release::Invalid
                                  : scoredSlotsOrder.back();
}

Slot_Roll_Mere_ScoreType Release_Roll_Mere_Game_Model_1_0::ConvertSlot_Roll_Mere_ScoreType(
    Slot_Roll_Mere_ScoreType_1_0_Release oldType) {
  using O = Slot_Roll_Mere_ScoreType_1_0_Release;
  using N = Slot_Roll_Mere_ScoreType;
  // Mapped by name because the numbers differ: 7 is ThreeOfAKind here, but GetScore treats 7 in
  // the current enumeration as a number category.
  switch (oldType) {
    case O::Ones:
      return N::Ones;
    case O::Twos:
      return N::Twos;
    case O::Threes:
      return N::Threes;
    case O::Fours:
      return N::Fours;
    case O::Fives:
      return N::Fives;
    case O::Sixes:
      return N::Sixes;
    case O::ThreeOfAKind:
      return N::ThreeOfAKind;
    case O::FourOfAKind:
      return N::FourOfAKind;
    case O::FullHouse:
      return N::FullHouse;
    case O::SmallStraight:
      return N::SmallStraight;
    case O::LargeStraight:
      return N::LargeStraight;
    case O::Quintzo:
      return N::Quintzo;
    case O::Chance:
      return N::Chance;
    case O::BonusQuintzo:
      return N::BonusQuintzo;
    default:
      throw rt::NotImplementedException(
          rt::Format(rt::Culture::Invariant(), "Could not migrate Slot_Roll_Mere_ScoreType: {0}",
                     rt::ToString(oldType)));
  }
}

Model_Roll_Mere_Game Release_Roll_Mere_Game_Model_1_0::MigrateData() const {
  using N = Slot_Roll_Mere_ScoreType;
  Model_Roll_Mere_Game model(GameType::Standard, false, std::nullopt);
  model.gameType = GameType::Standard;
  model.isFTUE = false;
  model.turnIndex = turnIndex;
  model.rollIndex = rollIndex;
  model.allFacesApplied.clear();
  model.scoredSlotsOrder.clear();
  const auto faceCount = static_cast<int32_t>(model.currentDieFaces.size());
  for (std::size_t i = 0; i < hand.dice.size() && i < model.hand.dice.size(); ++i) {
    // A face number becomes a zero-based index, so 1 gives 0 and 6 gives 5; the unread value -1
    // would give -2 and is raised to -1.
    model.hand.dice[i].sideIndex = std::clamp(hand.dice[i].value - 1, -1, faceCount);
    model.hand.dice[i].held = hand.dice[i].held;
  }
  // This order drives the copying: a score whose category is absent from it is not carried over,
  // even if the dictionary holds one.
  for (Slot_Roll_Mere_ScoreType_1_0_Release oldType : scoredSlotsOrder) {
    const N type = ConvertSlot_Roll_Mere_ScoreType(oldType);
    model.scoredSlotsOrder.push_back(type);
    const Slot_Roll_Mere_Score* recorded = allScoreSlots.Find(oldType);
    if (recorded == nullptr) {
      throw rt::KeyNotFoundException(rt::Format(
          rt::Culture::Invariant(), "The given key '{0}' was not present in the dictionary.",
          rt::ToString(oldType)));
    }
    const int index = model.GetIndexFromSlotType(type);
    if (index >= 0) model.allScoreSlots[static_cast<std::size_t>(index)].slot = *recorded;
  }
  // The 1.0 enumeration lacks these categories, so they are recorded as 0 instead of being left
  // open and add nothing to the totals.
  for (N inactive : {N::Sevens, N::Eights, N::SmallFlush, N::LargeFlush}) {
    const int index = model.GetIndexFromSlotType(inactive);
    if (index >= 0) model.allScoreSlots[static_cast<std::size_t>(index)].slot.scoredValue = 0;
  }
  model.numBonusQuintzos = numBonusQuintzos;
  model.randomSeed = randomSeed;
  return model;
}

rt::Json ToJson(const Release_Roll_Mere_Game_Model_1_0& value,
                const rt::JsonWriteOptions& options) {
  // Preparing the dictionary for writing changes the object, so it is done on a copy of the const
  // value.
  Release_Roll_Mere_Game_Model_1_0 copy = value;
  copy.allScoreSlots.OnBeforeSerialize();
  return rt::RecordToJson(copy, options);
}

void FromJson(const rt::Json& json, Release_Roll_Mere_Game_Model_1_0& value,
              rt::JsonReadContext& context) {
  rt::RecordFromJson(json, value, context);
  value.allScoreSlots.OnAfterDeserialize();
}

}  // namespace Rollmere
