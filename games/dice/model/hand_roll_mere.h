// The five dice one player rolls in a turn, in a fixed order (die index 0 to 4).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/yacht_die.h"

namespace Rollmere {

class Move_Roll_Mere_Game;

class Hand_Roll_Mere {
 public:
  static constexpr int NUM_DICE = 5;

  // Five unrolled dice, not held, no face function.
  Hand_Roll_Mere();
  // One new die per die of the source: side index, hold flag and face function (not the
  // override face).
  Hand_Roll_Mere(const Hand_Roll_Mere& other);
  Hand_Roll_Mere& operator=(const Hand_Roll_Mere& other);
  Hand_Roll_Mere(Hand_Roll_Mere&&) noexcept = default;
  Hand_Roll_Mere& operator=(Hand_Roll_Mere&&) noexcept = default;

  // Die i becomes a die read from character i (digit - 1; unreadable: -2), with no face
  // function. Diagnostic.
  void SetFromString(std::string_view text);
  void SetHeld(const Move_Roll_Mere_Game& move);
  bool AllDiceAreHeld() const;

  std::vector<int32_t> GetDiceSideIndexes() const;
  // Each die's current values in die order (a dual-number face gives two).
  std::vector<int32_t> GetDiceValues() const;
  std::vector<int32_t> GetSortedDiceValues() const;
  std::vector<int32_t> GetHeldDiceValues() const;
  // 0 when no die has a value.
  int32_t GetHighestDieValue() const;
  // Held dice whose face is equivalent to the value (wild faces count).
  int32_t GetNumHeldDiceMatchingValue(int value) const;
  // Dice whose face has the suit or is wild.
  int32_t GetNumDiceCurrentlyMatchingColor(RollmereSuit suit) const;
  // False when a die is unrolled (-1).
  bool IsValid() const;

  std::string ToString() const;
  std::string ToPrettyString() const;

  std::vector<YachtDie> dice;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Hand_Roll_Mere"));
    v.Member(rt::Field("dice", &Hand_Roll_Mere::dice));
  }
};

RT_JSON_DECLARE(Hand_Roll_Mere)

}  // namespace Rollmere
