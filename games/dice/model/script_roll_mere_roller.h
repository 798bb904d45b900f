// A roller script of the first games: the dice of each roll of each turn, authored as a
// settings asset (documented in content/Settings/Dice/README.md). A roll's text lists face
// numbers (1-based positions in the player's face table) separated by spaces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"

namespace Rollmere {

class Turn_Roll_Mere_Scripted {
 public:
  // The text split at spaces, empty pieces dropped, 0 for a piece that is not a number.
  std::vector<int32_t> roll1DiceValues() const;
  std::vector<int32_t> roll2DiceValues() const;
  std::vector<int32_t> roll3DiceValues() const;
  std::vector<std::vector<int32_t>> diceValues() const;

  std::string roll1;
  std::string roll2;
  std::string roll3;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Turn_Roll_Mere_Scripted"));
    v.Member(rt::Field("roll1", &Turn_Roll_Mere_Scripted::roll1));
    v.Member(rt::Field("roll2", &Turn_Roll_Mere_Scripted::roll2));
    v.Member(rt::Field("roll3", &Turn_Roll_Mere_Scripted::roll3));
  }
};
RT_JSON_DECLARE(Turn_Roll_Mere_Scripted)

class Script_Roll_Mere_Roller {
 public:
  static constexpr int NUM_SCRIPTED_TURNS = 13;

  std::array<const Turn_Roll_Mere_Scripted*, NUM_SCRIPTED_TURNS> scriptedTurns() const;
  // The side indices (face numbers - 1) of a turn's roll. A turn outside 0 to 12 or a roll
  // outside 0 to 2 is logged and gives false; a turn above maxTurnIndex gives false silently.
  bool TryGetDiceIndicesFromValues(int turnIndex, int rollIndex,
                                   std::vector<int32_t>& indices) const;

  int32_t maxTurnIndex = 12;
  Turn_Roll_Mere_Scripted turn1, turn2, turn3, turn4, turn5, turn6, turn7, turn8, turn9, turn10,
      turn11, turn12, turn13;

  template <class V>
  static void Describe(V& v) {
    using S = Script_Roll_Mere_Roller;
    v.Type(rt::RecordType("Script_Roll_Mere_Roller"));
    v.Member(rt::Field("maxTurnIndex", &S::maxTurnIndex));
    v.Member(rt::Field("turn1", &S::turn1));
    v.Member(rt::Field("turn2", &S::turn2));
    v.Member(rt::Field("turn3", &S::turn3));
    v.Member(rt::Field("turn4", &S::turn4));
    v.Member(rt::Field("turn5", &S::turn5));
    v.Member(rt::Field("turn6", &S::turn6));
    v.Member(rt::Field("turn7", &S::turn7));
    v.Member(rt::Field("turn8", &S::turn8));
    v.Member(rt::Field("turn9", &S::turn9));
    v.Member(rt::Field("turn10", &S::turn10));
    v.Member(rt::Field("turn11", &S::turn11));
    v.Member(rt::Field("turn12", &S::turn12));
    v.Member(rt::Field("turn13", &S::turn13));
  }
};
RT_JSON_DECLARE(Script_Roll_Mere_Roller)

}  // namespace Rollmere
