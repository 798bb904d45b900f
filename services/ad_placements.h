// The advertising placements the client asks for by number. A low header of its own: the
// client data model's entry gate names them too.
#pragma once

#include <cstdint>

#include "engine/runtime/named_enum.h"

namespace Corvel::Plugins {

RT_ENUM(InterstitialAdPlacement, int32_t, (enter_gem_league, 3)(enter_cash_league, 4)(game_end, 6)(free_roll_dice, 9)
        (regame, 10))

RT_ENUM(RewardedPlacement, int32_t, (enter_gem_league, 1)(enter_cash_league, 2)(LeagueSpinGoLeague, 15)
        (ActivitiesMultiEventReward, 16))

// The advertising network a plug-in serves; None without one.
RT_ENUM(AdvertisementType, int32_t, (None, 0)(AppLovin, 1)(AdMob, 2)(IronSource, 3))

}  // namespace Corvel::Plugins
