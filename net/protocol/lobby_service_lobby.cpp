// Entering the lobby: the whole lobby state and its light refresh.
#include "net/protocol/lobby_service_core.h"

namespace Corvel::Shared {

auto LobbyServiceClient::LobbyEnter(LOBBY_CLASSIFICATION_TYPE type) -> Answer<Shared::LobbyInfo> {
  return core_->LobbyEnter.Invoke(options_, type);
}

auto LobbyServiceClient::LobbyEnter_Lite(LOBBY_CLASSIFICATION_TYPE type)
    -> Answer<Shared::Lite_Lobby_Info> {
  return core_->LobbyEnter_Lite.Invoke(options_, type);
}

}  // namespace Corvel::Shared
