// Completing events and quests, raffles and the event roulette.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;

// Forwards the completion of events, quests and seasonal quests, the raffle calls and the event
// roulette to their descriptors in the client's core. Each method packs its parameters in the
// order of the descriptor's Args, or passes a lone parameter bare, and returns the task from
// Invoke untouched. Nothing is checked or stored on the way.
auto LobbyServiceClient::Complete_Lobby_Event(int32_t event_idx, bool rewardDeny)
    -> Answer<Shared::Complete_Lobby_Event> {
  return core_->Complete_Lobby_Event.Invoke(options_, Args<int32_t, bool>(event_idx, rewardDeny));
}

// The sub-event index goes last: a call with 7, false and 2 sends the tuple (7, false, 2), where
// the first version would send (7, false).
auto LobbyServiceClient::Complete_Lobby_Event_V2(int32_t event_idx, bool rewardDeny,
                                                 int32_t subEvent_idx)
    -> Answer<Shared::Complete_Lobby_Event> {
  return core_->Complete_Lobby_Event_V2.Invoke(
      options_, Args<int32_t, bool, int32_t>(event_idx, rewardDeny, subEvent_idx));
}

auto LobbyServiceClient::GetTickets_Raffle(int32_t eventIdx) -> Answer<Shared::Tickets_Raffle> {
  return core_->GetTickets_Raffle.Invoke(options_, eventIdx);
}

auto LobbyServiceClient::EnterRaffleEvent(int64_t ticketId) -> Answer<Shared::Tickets_Raffle> {
  return core_->EnterRaffleEvent.Invoke(options_, ticketId);
}

auto LobbyServiceClient::Reward_Claim_Raffle(int32_t claimId)
    -> Answer<Shared::Reward_Claim_Raffle> {
  return core_->Reward_Claim_Raffle.Invoke(options_, claimId);
}

auto LobbyServiceClient::Reward_Claim_RaffleOffline(int32_t claimId,
                                                    rt::Ref<Info_Raffle_Claim> claimInfo)
    -> Answer<Shared::Base_Response> {
  // The claim object is moved because the parameter is this method's own handle; do not use
  // claimInfo after this statement.
  return core_->Reward_Claim_RaffleOffline.Invoke(
      options_, Args<int32_t, rt::Ref<Info_Raffle_Claim>>(claimId, std::move(claimInfo)));
}

auto LobbyServiceClient::EventRoulette(int32_t eventIndex, int32_t rouletteKind)
    -> Answer<Shared::Spin_Event_Mission_Roulette> {
  // Both values are int32_t, so swapping them would compile and ask for another event and
  // roulette.
  return core_->EventRoulette.Invoke(options_, Args<int32_t, int32_t>(eventIndex, rouletteKind));
}

auto LobbyServiceClient::Complete_Lobby_Quest(int32_t questIdx, int32_t subIdx, bool rewardedAds)
    -> Answer<Shared::Complete_Lobby_Quest> {
  return core_->Complete_Lobby_Quest.Invoke(
      options_, Args<int32_t, int32_t, bool>(questIdx, subIdx, rewardedAds));
}

auto LobbyServiceClient::Complete_Lobby_Quest_V2(int32_t questIdx, int32_t subIdx, bool rewardedAds)
    -> Answer<Shared::Complete_Lobby_Quest> {
  // The tuple matches the one in Complete_Lobby_Quest, so only the descriptor named here makes
  // this the V2 call.
  return core_->Complete_Lobby_Quest_V2.Invoke(
      options_, Args<int32_t, int32_t, bool>(questIdx, subIdx, rewardedAds));
}

auto LobbyServiceClient::Complete_Lobby_Seasonal(int32_t questIdx, int32_t subIdx)
    -> Answer<Shared::Complete_Lobby_Seasonal> {
  return core_->Complete_Lobby_Seasonal.Invoke(options_, Args<int32_t, int32_t>(questIdx, subIdx));
}

}  // namespace Corvel::Shared
