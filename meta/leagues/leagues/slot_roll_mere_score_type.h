// The dice game's scorecard categories. The leagues' score-category sets name them, so the
// enumeration sits with the leagues, below the game that scores them.
#pragma once

#include <cstdint>

#include "engine/runtime/named_enum.h"

namespace Rollmere {

RT_ENUM(Slot_Roll_Mere_ScoreType, int32_t,
        (Invalid, 0)(Ones, 1)(Twos, 2)(Threes, 3)(Fours, 4)(Fives, 5)(Sixes, 6)(Sevens, 7)(
            Eights, 8)(ThreeOfAKind, 9)(FourOfAKind, 10)(FullHouse, 11)(SmallStraight,
                                                                        12)(LargeStraight, 13)(
            SmallFlush, 14)(LargeFlush, 15)(Quintzo, 16)(Chance, 17)(BonusQuintzo, 18)(Total, 19))

}  // namespace Rollmere
