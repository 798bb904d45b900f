/*
 * Fills the badge's icon, name and point text from a tier and a string. Both Set overloads end in
 * Show, which skips whatever part the template lacks.
 */
#include "ui/kit/widgets/ui_vip_rank.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace Corvel::UI::VIP::Component {

void UIVIPRank::Set(Shared::VIP_TIER tier, const std::string& point) {
  Show(static_cast<int32_t>(tier), point);
}

void UIVIPRank::Set(int32_t tier, const std::string& point) {
  Show(tier, point);
}

void UIVIPRank::Show(int32_t tier, const std::string& point) {
  _tier = static_cast<Shared::VIP_TIER>(tier);
  // LOCK has no icon: the holder and the icon are hidden, and the icon isn't given the tier. The
  // name is still written.
  const bool locked = tier == static_cast<int32_t>(Shared::VIP_TIER::LOCK);
  if (eng::SceneObject* holder = RankIcon.Get()) holder->SetActive(!locked);
  if (Icon_UIVIP_Rank* icon = _uivipRankIcon.Get()) {
    icon->GetSceneObject()->SetActive(!locked);
    if (!locked) icon->Set(tier);
  }
  if (eng::Label* name = RankText.Get()) {
    name->SetText(UIKit::VipRankTextPort::RankName(tier));
    if (UseNameFont) UIKit::VipRankTextPort::ApplyNameFont(name, tier, variant);
  }
  // An empty point hides its label, so Set(tier) alone also removes a point shown earlier.
  if (eng::Label* text = Point.Get()) {
    text->GetSceneObject()->SetActive(!point.empty());
    if (!point.empty()) text->SetText(point);
  }
}

void UIVIPRank::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_uivipRankIcon);
  remap.Remap(RankIcon);
  remap.Remap(RankText);
  remap.Remap(Point);
}

}  // namespace Corvel::UI::VIP::Component
