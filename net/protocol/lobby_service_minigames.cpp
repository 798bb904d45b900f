// The mini-games: components, plays and advertisement rewards.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;

// Forwards the mini-game calls to their descriptors: fetching a game's components, playing it, and
// claiming advertisement rewards. The minigame id comes first in each request, alone or as the
// first element of an Args tuple. The id is not checked against the game a method is meant for, so
// the caller must pair them correctly. Fruit slice calls that clear a game or claim its reward
// also carry a play ticket number, which the caller must keep, since the client stores none.
auto LobbyServiceClient::GetMinigameComponentRoulette(MINIGAME_ID minigameId)
    -> Answer<Shared::Roulette_Res_Minigame_Component> {
  return core_->GetMinigameComponentRoulette.Invoke(options_, minigameId);
}

auto LobbyServiceClient::GetMinigameComponentLuckyCard(MINIGAME_ID minigameId)
    -> Answer<Shared::Card_Res_Minigame_Component_Lucky> {
  return core_->GetMinigameComponentLuckyCard.Invoke(options_, minigameId);
}

auto LobbyServiceClient::GetMinigameComponentBumbleBee(MINIGAME_ID minigameId)
    -> Answer<Shared::Bee_Res_Minigame_Component_Bumble> {
  return core_->GetMinigameComponentBumbleBee.Invoke(options_, minigameId);
}

auto LobbyServiceClient::GetMinigameComponentFruitSlice(MINIGAME_ID minigameId)
    -> Answer<Shared::Slice_Res_Minigame_Component_Fruit> {
  return core_->GetMinigameComponentFruitSlice.Invoke(options_, minigameId);
}

auto LobbyServiceClient::MinigamePlayGacha(MINIGAME_ID minigameId)
    -> Answer<Shared::Gacha_Res_Minigame_Play> {
  return core_->MinigamePlayGacha.Invoke(options_, minigameId);
}

// Differs from the first version by the trailing flag, which tells whether the play is tied to
// watching ads; the answer type is unchanged.
auto LobbyServiceClient::MinigamePlayGacha_V2(MINIGAME_ID minigameId, bool watchAds)
    -> Answer<Shared::Gacha_Res_Minigame_Play> {
  return core_->MinigamePlayGacha_V2.Invoke(options_,
                                            Args<MINIGAME_ID, bool>(minigameId, watchAds));
}

auto LobbyServiceClient::MinigameGachaAdsReward(MINIGAME_ID minigameId, Rewards rewards)
    -> Answer<Shared::Gacha_Res_Minigame_Play> {
  // The rewards are supplied by the caller and moved into the tuple, so the parameter is spent
  // after this statement.
  return core_->MinigameGachaAdsReward.Invoke(
      options_, Args<MINIGAME_ID, Rewards>(minigameId, std::move(rewards)));
}

auto LobbyServiceClient::MinigameGetBumbleBeeAdsReward(MINIGAME_ID minigameId,
                                                       rt::Ref<Component_Bumble_Bee> componentBee)
    -> Answer<Shared::Bee_Res_Minigame_Play_Bumble> {
  // This claim sends the bee component object where the gacha claim sends a reward collection, and
  // it answers with the bumble bee play type.
  return core_->MinigameGetBumbleBeeAdsReward.Invoke(
      options_,
      Args<MINIGAME_ID, rt::Ref<Component_Bumble_Bee>>(minigameId, std::move(componentBee)));
}

auto LobbyServiceClient::MinigameGetFruitSliceAdsReward(MINIGAME_ID minigameId,
                                                        int64_t minigamePlayTicketNumber,
                                                        Rewards rewards)
    -> Answer<Shared::Gacha_Res_Minigame_Play> {
  // The ticket number sits between id and rewards and stays 64 bits wide. The declared answer is
  // the gacha play type, as in the descriptor, so do not change it to a fruit slice type on this
  // side alone.
  return core_->MinigameGetFruitSliceAdsReward.Invoke(
      options_, Args<MINIGAME_ID, int64_t, Rewards>(minigameId, minigamePlayTicketNumber,
                                                    std::move(rewards)));
}

auto LobbyServiceClient::MinigamePlayBumbleBee(MINIGAME_ID minigameId, int32_t stage,
                                               int32_t componentCoord)
    -> Answer<Shared::Bee_Res_Minigame_Play_Bumble> {
  // Stage comes before coordinate: stage 3 at coordinate 14 sends (id, 3, 14). Since both are
  // int32_t, a swap would go unnoticed by the compiler. Neither is range-checked here.
  return core_->MinigamePlayBumbleBee.Invoke(
      options_, Args<MINIGAME_ID, int32_t, int32_t>(minigameId, stage, componentCoord));
}

auto LobbyServiceClient::MinigamePlayBumbleBee_V2(MINIGAME_ID minigameId, int32_t stage,
                                                  int32_t componentCoord, bool watchAds)
    -> Answer<Shared::Bee_Res_Minigame_Play_Bumble> {
  // The flag is appended, so the first three elements keep the order of the older call: the same
  // play with ads sends (id, 3, 14, true).
  return core_->MinigamePlayBumbleBee_V2.Invoke(
      options_,
      Args<MINIGAME_ID, int32_t, int32_t, bool>(minigameId, stage, componentCoord, watchAds));
}

auto LobbyServiceClient::MinigameStartFruitSlice(MINIGAME_ID minigameId)
    -> Answer<Shared::Slice_Res_Minigame_Start_Fruit> {
  return core_->MinigameStartFruitSlice.Invoke(options_, minigameId);
}

auto LobbyServiceClient::MinigameStartFruitSlice_V2(MINIGAME_ID minigameId, bool watchAds)
    -> Answer<Shared::Slice_Res_Minigame_Start_Fruit> {
  // The older call sends the id bare, while this one needs a tuple because a second argument joins
  // it.
  return core_->MinigameStartFruitSlice_V2.Invoke(options_,
                                                  Args<MINIGAME_ID, bool>(minigameId, watchAds));
}

auto LobbyServiceClient::MinigameClearFruitSlice(MINIGAME_ID minigameId,
                                                 int64_t minigamePlayTicketNumber,
                                                 rt::NList<int32_t> userGetComponentsIdx)
    -> Answer<Shared::Slice_Res_Minigame_Clear_Fruit> {
  // The list of component indexes is handed over whole, with no check for an empty list or for
  // duplicates. It is moved, so userGetComponentsIdx must not be used afterwards.
  return core_->MinigameClearFruitSlice.Invoke(
      options_, Args<MINIGAME_ID, int64_t, rt::NList<int32_t>>(minigameId, minigamePlayTicketNumber,
                                                               std::move(userGetComponentsIdx)));
}

}  // namespace Corvel::Shared
