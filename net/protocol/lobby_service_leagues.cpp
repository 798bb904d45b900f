// League lists, spin-and-go leagues, games in progress and matching.
#include "net/protocol/lobby_service_core.h"
#include "net/wire/build_type.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;
using lobby_service_detail::TestOperation;

// Forwards league queries, spin-and-go lookups, resuming and matching to their descriptors, and
// clears the match database only as a test operation. Ordinary calls pack their arguments and
// return the task from Invoke as it is. The clearing call goes through TestOperation with
// kLiveBuild from build_type.h, so it ends in a failed task on a Live build.
auto LobbyServiceClient::GetLeagueList(LOBBY_CLASSIFICATION_TYPE type)
    -> Answer<Shared::ListLeague> {
  return core_->GetLeagueList.Invoke(options_, type);
}

auto LobbyServiceClient::GetQuickResultCashLeague(bool withSpinAndGo)
    -> Answer<Shared::League_Res_Quick_Result> {
  return core_->GetQuickResultCashLeague.Invoke(options_, withSpinAndGo);
}

auto LobbyServiceClient::GetLeagueSpinAndGoComponents(int32_t leagueId)
    -> Answer<Shared::Components_Res_Spin_And_Go> {
  return core_->GetLeagueSpinAndGoComponents.Invoke(options_, leagueId);
}

auto LobbyServiceClient::GetLeagueResult_Spin_And_Go(rt::NStr roomId)
    -> Answer<Shared::Result_Res_Spin_And_Go> {
  return core_->GetLeagueResult_Spin_And_Go.Invoke(options_, std::move(roomId));
}

auto LobbyServiceClient::GetLeagueWinner_Spin_And_Go_Tops(int32_t leagueId)
    -> Answer<Shared::Winners_Res_Spin_And_Go_Top> {
  return core_->GetLeagueWinner_Spin_And_Go_Tops.Invoke(options_, leagueId);
}

auto LobbyServiceClient::GetGame_In_Progress() -> Answer<Shared::Game_In_Progress> {
  // An operation without arguments still needs a request value, and Nil is that value.
  return core_->GetGame_In_Progress.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GameResume(rt::NStr roomId) -> Answer<Shared::GameResume> {
  return core_->GameResume.Invoke(options_, std::move(roomId));
}

auto LobbyServiceClient::AdsForFreeEntryLeague(int32_t leagueId)
    -> Answer<Shared::League_Res_Ads_For_Free_Entry> {
  return core_->AdsForFreeEntryLeague.Invoke(options_, leagueId);
}

auto LobbyServiceClient::Match(int32_t leagueId, bool extraJoin) -> Answer<Shared::MatchInfo> {
  // The flag follows the league id, as in the descriptor: league 5 with an extra join sends (5,
  // true).
  return core_->Match.Invoke(options_, Args<int32_t, bool>(leagueId, extraJoin));
}

auto LobbyServiceClient::MatchByAds(int32_t leagueId, int64_t adsId, rt::NStr adsSupply)
    -> Answer<Shared::MatchInfo> {
  return core_->MatchByAds.Invoke(
      options_, Args<int32_t, int64_t, rt::NStr>(leagueId, adsId, std::move(adsSupply)));
}

auto LobbyServiceClient::CheatClearMatchDatabase(Corvel::Wire::SecretText authKey)
    -> Answer<Shared::Base_Response> {
  // The key is moved out only when the lambda runs, which a Live build never does; there it is
  // simply destroyed with the parameter. The lambda returns by value, so the request does not
  // refer back to authKey.
  return TestOperation<Corvel::Wire::kLiveBuild>(core_->CheatClearMatchDatabase, options_,
                                                 [&] { return std::move(authKey); });
}

}  // namespace Corvel::Shared
