// Push rewards, notices, lobby events, quests and the event list.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

// Each method hands its call to the member of core_ with the same name, passing options_ and one
// request value, and returns that member's Answer unchanged. ReceivePushReward passes its bool
// bare; the other calls take no parameters and send Wire::Nil in that place.
auto LobbyServiceClient::ReceivePushReward(bool denyReward) -> Answer<Shared::PushReward> {
  return core_->ReceivePushReward.Invoke(options_, denyReward);
}

auto LobbyServiceClient::GetNotice() -> Answer<Shared::NoticeList> {
  return core_->GetNotice.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetLobbyEvent() -> Answer<Shared::LobbyEvent> {
  return core_->GetLobbyEvent.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetLobbyQuest() -> Answer<Shared::LobbyQuest> {
  return core_->GetLobbyQuest.Invoke(options_, Corvel::Wire::Nil{});
}

// Answers with the same LobbyQuest record as GetLobbyQuest; the two differ in the operation they
// invoke.
auto LobbyServiceClient::GetLobbyAchieve() -> Answer<Shared::LobbyQuest> {
  return core_->GetLobbyAchieve.Invoke(options_, Corvel::Wire::Nil{});
}

auto LobbyServiceClient::GetEventList() -> Answer<Shared::UserEvents> {
  return core_->GetEventList.Invoke(options_, Corvel::Wire::Nil{});
}

}  // namespace Corvel::Shared
