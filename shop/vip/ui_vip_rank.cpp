#include "shop/vip/ui_vip_rank.h"

#include <string>

#include "app/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "shop/vip/vip_setting.h"

namespace Corvel::Shop {

void UIVIPRank::Set(Shared::VIP_TIER tier) {
  _tier = tier;
  const bool ranked = tier != Shared::VIP_TIER::NONE && tier != Shared::VIP_TIER::LOCK;
  if (eng::SceneObject* icon = RankIcon.Get()) icon->SetActive(ranked);
  if (eng::Label* text = RankText.Get()) {
    text->SetText(ranked ? Manager_Localize::Instance().GetString(VIPSetting::RankNameKey(Extension::ToVIPRankType(tier)))
                         : std::string());
  }
}

void UIVIPRank::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(RankText);
  remap.Remap(RankIcon);
}

}  // namespace Corvel::Shop
