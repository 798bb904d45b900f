// The game model stored by release 1.0 of the dice game (six-sided dice holding a plain
// number, a scorecard keyed by an older category enumeration, no face table), and its
// migration to the current model.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "framework/core/collections/kvx_serialized_dictionary.h"
#include "games/dice/model/model_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace Rollmere {

RT_ENUM(Slot_Roll_Mere_ScoreType_1_0_Release, int32_t,
        (Invalid, 0)(Ones, 1)(Twos, 2)(Threes, 3)(Fours, 4)(Fives, 5)(Sixes, 6)(ThreeOfAKind, 7)(
            FourOfAKind, 8)(FullHouse, 9)(SmallStraight, 10)(LargeStraight, 11)(Quintzo, 12)(
            Chance, 13)(BonusQuintzo, 14)(Total, 15))

class Release_Yacht_Die_1_0 {
 public:
  static constexpr int32_t INVALID_VALUE = -1;
  static constexpr int32_t MIN_VALID_VALUE = 1;
  static constexpr int32_t MAX_VALID_VALUE = 6;

  Release_Yacht_Die_1_0() = default;
  // value = the text read as an integer, -1 when unreadable.
  explicit Release_Yacht_Die_1_0(std::string_view text);

  int32_t value = INVALID_VALUE;
  bool held = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Release_Yacht_Die_1_0"));
    v.Member(rt::Field("value", &Release_Yacht_Die_1_0::value));
    v.Member(rt::Field("held", &Release_Yacht_Die_1_0::held));
  }
};

class Release_Roll_Mere_Hand_1_0 {
 public:
  std::vector<Release_Yacht_Die_1_0> dice;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Release_Roll_Mere_Hand_1_0"));
    v.Member(rt::Field("dice", &Release_Roll_Mere_Hand_1_0::dice));
  }
};

class Release_Roll_Mere_Game_Model_1_0 {
 public:
  using ScoreSlots = KVX::Common::KVXSerializedDictionary<Slot_Roll_Mere_ScoreType_1_0_Release,
                                                          Slot_Roll_Mere_Score>;

  Slot_Roll_Mere_ScoreType_1_0_Release lastSlotScored() const;

  // 1 to 14 map to Ones to Sixes, ThreeOfAKind, FourOfAKind, FullHouse, SmallStraight,
  // LargeStraight, Quintzo, Chance, BonusQuintzo; any other value throws
  // rt::NotImplementedException "Could not migrate Slot_Roll_Mere_ScoreType: {0}".
  static Slot_Roll_Mere_ScoreType ConvertSlot_Roll_Mere_ScoreType(
      Slot_Roll_Mere_ScoreType_1_0_Release oldType);

  // A new standard model with this model's counters, dice, scored categories, bonus count and
  // seed. Throws for an order entry that cannot be converted or is missing from the scores.
  Model_Roll_Mere_Game MigrateData() const;

  std::shared_ptr<Rules_Roll_Mere_Game> gameRules = std::make_shared<Rules_Roll_Mere_Game>();
  Release_Roll_Mere_Hand_1_0 hand;
  int32_t turnIndex = 0;
  int32_t rollIndex = 0;
  ScoreSlots allScoreSlots;
  std::vector<Slot_Roll_Mere_ScoreType_1_0_Release> scoredSlotsOrder;
  int32_t numBonusQuintzos = 0;
  int32_t randomSeed = 0;

  template <class V>
  static void Describe(V& v) {
    using M = Release_Roll_Mere_Game_Model_1_0;
    v.Type(rt::RecordType("Release_Roll_Mere_Game_Model_1_0"));
    v.Member(rt::Field("hand", &M::hand));
    v.Member(rt::Field("turnIndex", &M::turnIndex));
    v.Member(rt::Field("rollIndex", &M::rollIndex));
    v.Member(rt::Field("allScoreSlots", &M::allScoreSlots));
    v.Member(rt::Field("scoredSlotsOrder", &M::scoredSlotsOrder));
    v.Member(rt::Field("numBonusQuintzos", &M::numBonusQuintzos));
    v.Member(rt::Field("randomSeed", &M::randomSeed));
  }
};

// Read with the engine serializer's style; reading rebuilds the score dictionary from its
// stored lists (a key stored twice fails as the dictionary does).
RT_JSON_DECLARE(Release_Roll_Mere_Game_Model_1_0)

}  // namespace Rollmere
