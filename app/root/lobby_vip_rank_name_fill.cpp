/*
 * Adapts the shop's VIP settings to the lobby's rank name interface, so the lobby needs only its
 * own port.
 */
#include "app/root/lobby_vip_rank_name_fill.h"

#include <memory>
#include <string>
#include <string_view>

#include "lobby/lobby_vip_rank_name_port.h"
#include "shop/vip/vip_setting.h"

namespace Corvel::App {

namespace {

class VipSettingRankName final : public Lobby::ILobbyVipRankName {
 public:
  std::string RankNameRichText(VIP::VIPRankType rank, std::string_view variant) override {
    // The settings are fetched on each call, so installing the port does not touch them.
    return VIP::VIPSetting::Get().GetTMPFontMaterialRichText(rank, variant);
  }
};

}  // namespace

void InstallLobbyVipRankNamePort() {
  Lobby::LobbyVipRankNamePort::Install(std::make_shared<VipSettingRankName>());
}

}  // namespace Corvel::App
