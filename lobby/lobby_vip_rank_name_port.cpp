/*
 * Keeps the installed VIP rank name port in one shared slot and passes name requests on to it.
 * Without a port a request logs an error and returns an empty string, so callers need no check of
 * their own.
 */
#include "lobby/lobby_vip_rank_name_port.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Lobby {

namespace lobby_vip_rank_name_port {

std::shared_ptr<ILobbyVipRankName>& Slot() {
  static std::shared_ptr<ILobbyVipRankName> port;
  // A static initialiser runs once, so the reset is registered on the first call only, however
  // often the slot is used.
  static const bool registered = rt::StaticReset::Register([] { port.reset(); });
  (void)registered;
  return port;
}

}  // namespace lobby_vip_rank_name_port

void LobbyVipRankNamePort::Install(std::shared_ptr<ILobbyVipRankName> port) {
  lobby_vip_rank_name_port::Slot() = std::move(port);
}

std::string LobbyVipRankNamePort::RankNameRichText(VIP::VIPRankType rank,
                                                   std::string_view variant) {
  // A copy keeps the port alive while it answers, even if it reinstalls the slot.
  const std::shared_ptr<ILobbyVipRankName> port = lobby_vip_rank_name_port::Slot();
  if (!port) {
    eng::Log::Error("LobbyVipRankNamePort: no VIP rank name port installed; the rank " +
                    rt::ToString(rank) + " shows no name");
    return "";
  }
  return port->RankNameRichText(rank, variant);
}

}  // namespace Corvel::Lobby
