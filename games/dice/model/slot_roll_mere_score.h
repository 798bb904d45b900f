// The recorded value of one scorecard slot and one scorecard entry (the categories are the
// leagues' Slot_Roll_Mere_ScoreType).
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "meta/leagues/leagues/slot_roll_mere_score_type.h"

namespace Rollmere {

class Slot_Roll_Mere_Score {
 public:
  static constexpr int32_t NO_SCORE_YET = -1;

  Slot_Roll_Mere_Score() = default;
  explicit Slot_Roll_Mere_Score(int32_t value) : scoredValue(value) {}

  // Every negative value counts as open, not just NO_SCORE_YET. Zero is a real score, so a
  // category that was scored with 0 points is closed.
  bool IsOpen() const { return scoredValue < 0; }
  bool HasScore() const { return scoredValue >= 0; }

  // Ones to Eights.
  static bool IsUpperSectionSlot(Slot_Roll_Mere_ScoreType slotType) {
    // Relies on the enum numbering Ones to Eights as 1 to 8. The range is wider than that of the
    // test of the same name in Scoring_Roll_Mere, which stops at Sixes.
    const int32_t value = static_cast<int32_t>(slotType);
    return value >= 1 && value <= 8;
  }
  // A plain cast without a range check: the caller has to pass 1 to 8, or the result is not an
  // upper section type.
  static Slot_Roll_Mere_ScoreType GetUpperSectionSlotForDieValue(int32_t value) {
    return static_cast<Slot_Roll_Mere_ScoreType>(value);
  }

  // Compares the raw number, so open slots are equal only when they hold the same negative value.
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
