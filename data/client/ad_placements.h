// The advertising placements the client asks for by number. Held with the client data model,
// whose entry gate names them too, below the services that show the adverts. A placement's
// member name is the text sent to analytics as "ads_position"; for interstitials it also
// selects the cooldown group.
#pragma once

#include <cstdint>

#include "engine/runtime/named_enum.h"

namespace Corvel::Plugins {

RT_ENUM(InterstitialAdPlacement, int32_t,
        (etc, 0)(debug, 1)(withdraw, 2)(enter_gem_league, 3)(enter_cash_league, 4)(
            enter_League_BackToLobby, 5)(game_end, 6)(level_up, 7)(mini_game, 8)(free_roll_dice,
                                                                                 9)(regame, 10))

RT_ENUM(RewardedPlacement, int32_t,
        (etc, 0)(enter_gem_league, 1)(enter_cash_league, 2)(complete_mission, 3)(
            minigame_bumbleBee, 4)(minigame_luckcard, 5)(minigame_gacha, 6)(minigame_fruitslice, 7)(
            free_ticket, 8)(Attendance, 9)(LevelUp, 10)(enter_ad_league_collect, 11)(
            enter_cash_league_collect, 12)(refund, 13)(IdleReward, 14)(LeagueSpinGoLeague, 15)(
            ActivitiesMultiEventReward, 16)(ActivitiesLvUpRewardFirst,
                                            17)(ActivitiesLvUpRewardSecond, 18)(
            ActivitiesLvUpRewardThird, 19)(AddUnderseaMiniGameCount,
                                           20)(AddSilverTurntableMiniGameCount,
                                               21)(AddGoldTurntableMiniGameCount,
                                                   22)(AddFlipCardMiniGameCount,
                                                       23)(AddCutFruitMiniGameCount, 24)(debug, 25))

using RewardedAdPlacement = RewardedPlacement;

// The interstitials kept apart by a cooldown: the level-up and mini-game ones.
RT_ENUM(InterstitialAdGroup, int32_t, (None, 0)(MiniGame, 1))

// The advertising network a plug-in serves; None without one.
RT_ENUM(AdvertisementType, int32_t, (None, 0)(AppLovin, 1)(AdMob, 2)(IronSource, 3))

}  // namespace Corvel::Plugins
