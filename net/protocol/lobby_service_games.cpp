// Games in every mode from start to end.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

using lobby_service_detail::Args;
using lobby_service_detail::GameEndArgs;

// Forwards the start and end of tutorial, practice, friend, free-roll and ordinary games, along
// with the tutorial's progress, to the matching descriptors. Starts are asked for by league id,
// invite code or room id, and the ends shown here report against a room id passed in by the
// caller. The client keeps no record of the running game, so the caller must hold on to the room
// id and bring the score, game data and counts itself.
auto LobbyServiceClient::TutorialGameStart(int32_t leagueId) -> Answer<Shared::GameStart> {
  return core_->TutorialGameStart.Invoke(options_, leagueId);
}

auto LobbyServiceClient::TutorialGameEnd(rt::NStr roomId, int32_t score, rt::Ref<GameData> gameData,
                                         int32_t continueCount, AttributeCounts atts,
                                         AttainmentCounts missionAtts) -> Answer<Shared::GameEnd> {
  // Text, game data and both count collections are moved into the tuple, so the parameters must
  // not be read afterwards. The two int32_t values, score and continue count, are not adjacent but
  // could still be swapped unnoticed.
  return core_->TutorialGameEnd.Invoke(
      options_, GameEndArgs(std::move(roomId), score, std::move(gameData), continueCount,
                            std::move(atts), std::move(missionAtts)));
}

auto LobbyServiceClient::TutorialComplete(bool skip) -> Answer<Shared::Complete_Res_Tutorial> {
  return core_->TutorialComplete.Invoke(options_, skip);
}

auto LobbyServiceClient::TutorialStepUpdate(TutorialStep tutorialStep)
    -> Answer<Shared::Update_Res_Tutorial> {
  return core_->TutorialStepUpdate.Invoke(options_, tutorialStep);
}

auto LobbyServiceClient::PracticeGameStart(int32_t leagueId) -> Answer<Shared::GameStart> {
  return core_->PracticeGameStart.Invoke(options_, leagueId);
}

auto LobbyServiceClient::FriendGameStart(int32_t leagueId, int32_t capacity)
    -> Answer<Shared::GameStart> {
  // League first, capacity second: league 12 with capacity 4 sends (12, 4). The reverse order
  // would compile too.
  return core_->FriendGameStart.Invoke(options_, Args<int32_t, int32_t>(leagueId, capacity));
}

// Joining needs only the invite code, without league or capacity, yet yields the same GameStart
// answer as creating the game.
auto LobbyServiceClient::FriendGameJoin(rt::NStr inviteCode) -> Answer<Shared::GameStart> {
  return core_->FriendGameJoin.Invoke(options_, std::move(inviteCode));
}

auto LobbyServiceClient::FreeRollGameStart(int32_t leagueId) -> Answer<Shared::GameStart> {
  return core_->FreeRollGameStart.Invoke(options_, leagueId);
}

auto LobbyServiceClient::FreeRollGameEnd(rt::NStr roomId, int32_t score, rt::Ref<GameData> gameData,
                                         int32_t continueCount, AttributeCounts atts,
                                         AttainmentCounts missionAtts) -> Answer<Shared::GameEnd> {
  // The arguments equal those of the other game ends, so the descriptor alone marks this as a
  // free-roll result.
  return core_->FreeRollGameEnd.Invoke(
      options_, GameEndArgs(std::move(roomId), score, std::move(gameData), continueCount,
                            std::move(atts), std::move(missionAtts)));
}

auto LobbyServiceClient::GameStart(rt::NStr roomId) -> Answer<Shared::GameStart> {
  return core_->GameStart.Invoke(options_, std::move(roomId));
}

// Has the same parameter and answer as GameStart but goes to a separate descriptor.
auto LobbyServiceClient::GameQuickStart(rt::NStr roomId) -> Answer<Shared::GameStart> {
  return core_->GameQuickStart.Invoke(options_, std::move(roomId));
}

auto LobbyServiceClient::GameQuickStartByAds(rt::NStr roomId, int64_t adsId, rt::NStr adsSupply)
    -> Answer<Shared::GameStart> {
  // The ads id stays a 64-bit value between the two strings; the strings share a type, so room and
  // supply must keep their places.
  return core_->GameQuickStartByAds.Invoke(
      options_, Args<rt::NStr, int64_t, rt::NStr>(std::move(roomId), adsId, std::move(adsSupply)));
}

auto LobbyServiceClient::GameStartCheck(rt::NStr roomId) -> Answer<Shared::Base_Response> {
  return core_->GameStartCheck.Invoke(options_, std::move(roomId));
}

auto LobbyServiceClient::GameEnd(rt::NStr roomId, int32_t score, rt::Ref<GameData> gameData,
                                 int32_t continueCount, AttributeCounts atts,
                                 AttainmentCounts missionAtts) -> Answer<Shared::GameEnd> {
  return core_->GameEnd.Invoke(
      options_, GameEndArgs(std::move(roomId), score, std::move(gameData), continueCount,
                            std::move(atts), std::move(missionAtts)));
}

}  // namespace Corvel::Shared
