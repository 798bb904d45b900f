// The steps every mini-game's win and advert share: the reward-claim popup (plain, or doubled
// by an advert), the rewarded advert with its waiting popup, and the wait for the reward
// collection the game queued.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/client/ad_placements.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "shop/ads/advertising_reward_collection.h"

namespace Corvel::MiniGame {

// The claim popup made from its template on the base layer with the rewards; none without a
// window stack or when the template cannot be made.
eng::ObjPtr<UI::Popup::AdvertisingRewardCollection> OpenRewardClaim(
    const std::string& popupGuid, const UI::Popup::AdvertisingRewardCollectionParam& param);

// Waits until the player has chosen on the open claim popup (or it closed), closes it and
// answers the rewards it settles on: the plain ones, or those with the advert's extras added
// into the changed currency record. The plain rewards when there is no popup or it is gone.
eng::task::Task<std::vector<Shared::ItemTypeValue>> AwaitRewardClaim(
    eng::ObjPtr<UI::Popup::AdvertisingRewardCollection> claim,
    rt::Ref<Shared::Currency_Info> changedCurrency,
    UI::Popup::AdvertisingRewardCollectionParam param);

// Shows the rewarded advert of the placement and, when it did not play through, the waiting
// popup that offers it again; answers whether it was watched. Nothing more is shown once the
// owner is gone (false then).
eng::task::Task<bool> WatchRewardedAdvert(Plugins::RewardedPlacement placement,
                                          eng::ObjPtr<eng::Object> owner);

class UIMiniGame;

// A game's advert for a ticket or a play: the game is marked as watching (WatchingAd) while
// the rewarded advert and its waiting popup run, and a failure logs "播放广告失败". True only
// when the advert was watched and the game still lives.
eng::task::Task<bool> WatchGameAdvert(Plugins::RewardedPlacement placement,
                                      eng::ObjPtr<UIMiniGame> game);

// Completes once the event queue has played up to a mark raised now, that is once the reward
// collection a game has just queued has been played; onPlayed runs as the mark is reached. At
// once without a queue or when the queue refuses the mark.
eng::task::Task<void> CollectionPlayed(std::function<void()> onPlayed = {});

}  // namespace Corvel::MiniGame
