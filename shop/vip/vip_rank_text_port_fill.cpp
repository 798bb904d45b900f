/*
 * Connects the UI kit's rank text interface to the VIP ranks, localised texts and settings.
 * RankTexts keeps no state: each call converts the tier number and looks the text or font up
 * afresh.
 */
#include "shop/vip/vip_rank_text_port_fill.h"

#include <memory>

#include "appcore/services/manager_localize.h"
#include "data/vip/vip_benefits.h"
#include "shop/vip/vip_setting.h"
#include "shop/vip/vip_unlock_texts.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace Corvel::VIP {

namespace vip_rank_text_port_fill_detail {

class RankTexts final : public UIKit::IVipRankTexts {
 public:
  std::string RankName(int32_t tier) override {
    const VIPRankType rank = Extension::ToVIPRankType(tier);
    // Lock is answered first with the current record's unlock text, so its name key is not looked
    // up here.
    if (rank == VIPRankType::Lock) return UnlockTexts::GetVIPUnlockLocalText();
    return Manager_Localize::Instance().GetString(Extension::GetNameLocalizeKey(rank));
  }
  void ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant) override {
    // Lock is passed on too; the text stays as it is when the settings hold no matching font.
    VIPSetting::Get().ApplyTextFont(text, Extension::ToVIPRankType(tier), variant);
  }
};

}  // namespace vip_rank_text_port_fill_detail

void InstallVipRankTextPort() {
  UIKit::VipRankTextPort::Set(std::make_shared<vip_rank_text_port_fill_detail::RankTexts>());
}

}  // namespace Corvel::VIP
