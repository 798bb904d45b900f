// Scorecard categories, the recorded value of one slot and one scorecard entry.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"

namespace Rollmere {

RT_ENUM(Slot_Roll_Mere_ScoreType, int32_t,
        (Invalid, 0)(Ones, 1)(Twos, 2)(Threes, 3)(Fours, 4)(Fives, 5)(Sixes, 6)(Sevens, 7)(
            Eights, 8)(ThreeOfAKind, 9)(FourOfAKind, 10)(FullHouse, 11)(SmallStraight,
                                                                        12)(LargeStraight, 13)(
            SmallFlush, 14)(LargeFlush, 15)(Quintzo, 16)(Chance, 17)(BonusQuintzo, 18)(Total, 19))

class Slot_Roll_Mere_Score {
 public:
  static constexpr int32_t NO_SCORE_YET = -1;

  Slot_Roll_Mere_Score() = default;
  explicit Slot_Roll_Mere_Score(int32_t value) : scoredValue(value) {}

  bool IsOpen() const { return scoredValue < 0; }
  bool HasScore() const { return scoredValue >= 0; }

  // Ones to Eights.
  static bool IsUpperSectionSlot(Slot_Roll_Mere_ScoreType slotType) {
    const int32_t value = static_cast<int32_t>(slotType);
    return value >= 1 && value <= 8;
  }
  static Slot_Roll_Mere_ScoreType GetUpperSectionSlotForDieValue(int32_t value) {
    return static_cast<Slot_Roll_Mere_ScoreType>(value);
  }

  friend bool operator==(const Slot_Roll_Mere_Score&, const Slot_Roll_Mere_Score&) = default;

  int32_t scoredValue = NO_SCORE_YET;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Slot_Roll_Mere_Score"));
    v.Member(rt::Field("scoredValue", &Slot_Roll_Mere_Score::scoredValue));
  }
};

RT_JSON_DECLARE(Slot_Roll_Mere_Score)

class Data_Score_Slot {
 public:
  Data_Score_Slot() = default;
  // The type with a new open slot.
  explicit Data_Score_Slot(Slot_Roll_Mere_ScoreType argSlotType) : slotType(argSlotType) {}

  // "{type name}, Score: {value}".
  std::string ToString() const;

  friend bool operator==(const Data_Score_Slot&, const Data_Score_Slot&) = default;

  Slot_Roll_Mere_ScoreType slotType = Slot_Roll_Mere_ScoreType::Invalid;
  Slot_Roll_Mere_Score slot;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Data_Score_Slot"));
    v.Member(rt::Field("slotType", &Data_Score_Slot::slotType));
    v.Member(rt::Field("slot", &Data_Score_Slot::slot));
  }
};

RT_JSON_DECLARE(Data_Score_Slot)

}  // namespace Rollmere
