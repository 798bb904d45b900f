// The lobby group that shows a league, and the kind of a lobby list in the saved fold states.
#pragma once

#include <cstdint>

#include "engine/runtime/named_enum.h"

namespace Corvel::Data {

RT_ENUM(LeagueGroup, int32_t,
        (Tutorial, 0)(Free, 1)(SpinGo, 2)(Practice, 3)(Versus, 4)(Rumble, 5)(Friends, 6)(Event,
                                                                                         7)(Max, 8))

RT_ENUM(LeagueType, int32_t, (Cash, 0)(Gem, 1))

}  // namespace Corvel::Data
