// How the lobby shows a VIP rank's name inside rich text, styled as the VIP settings asset
// says (its font and material around the localised name). The shop's VIP settings fill it at
// start-up; without it the name is empty and the lobby logs an error each time it asks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/vip/vip_benefits.h"

namespace Corvel::Lobby {

class ILobbyVipRankName {
 public:
  virtual ~ILobbyVipRankName() = default;
  // The rank's localised name as <font="F" material="M">name</font> in the variant's style
  // ("Glow", "NotGlow"); "" when the settings give the rank no style.
  virtual std::string RankNameRichText(VIP::VIPRankType rank, std::string_view variant) = 0;
};

class LobbyVipRankNamePort {
 public:
  LobbyVipRankNamePort() = delete;
  static void Install(std::shared_ptr<ILobbyVipRankName> port);
  // The installed port's answer; "" and an error in the log when none is installed.
  static std::string RankNameRichText(VIP::VIPRankType rank, std::string_view variant);
};

}  // namespace Corvel::Lobby
