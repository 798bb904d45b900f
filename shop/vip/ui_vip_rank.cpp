/*
 * Shows a VIP tier as an icon, a name and a point text. Both Set overloads end in Show, which
 * records the tier and then updates each part separately, so a missing part is skipped and the
 * others still change.
 */
#include "shop/vip/ui_vip_rank.h"

#include "appcore/services/manager_localize.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "shop/vip/icon_uivip_rank.h"
#include "shop/vip/vip_setting.h"
#include "shop/vip/vip_unlock_texts.h"

namespace Corvel::UI::VIP::Component {

void UIVIPRank::Set(Shared::VIP_TIER tier, const std::string& point) {
  Show(static_cast<int32_t>(tier), point);
}

void UIVIPRank::Set(int32_t tier, const std::string& point) {
  Show(tier, point);
}

void UIVIPRank::Show(int32_t tier, const std::string& point) {
  _tier = static_cast<Shared::VIP_TIER>(tier);
  const bool locked = tier == static_cast<int32_t>(Shared::VIP_TIER::LOCK);
  if (eng::SceneObject* holder = RankIcon.Get()) holder->SetActive(!locked);
  if (Icon_UIVIP_Rank* icon = _uivipRankIcon.Get()) {
    icon->GetSceneObject()->SetActive(!locked);
    // The icon gets a tier only when it is shown; under LOCK it keeps the last one while hidden.
    if (!locked) icon->Set(tier);
  }
  const Corvel::VIP::VIPRankType rank = Corvel::VIP::Extension::ToVIPRankType(tier);
  if (eng::Label* name = RankText.Get()) {
    // For Lock the label carries the unlock text of the player's current record instead of a rank
    // name.
    name->SetText(rank == Corvel::VIP::VIPRankType::Lock
                      ? Corvel::VIP::UnlockTexts::GetVIPUnlockLocalText()
                      : Manager_Localize::Instance().GetString(
                            Corvel::VIP::Extension::GetNameLocalizeKey(rank)));
    if (UseNameFont) Corvel::VIP::VIPSetting::Get().ApplyTextFont(name, rank, variant);
  }
  if (eng::Label* text = Point.Get()) {
    // An empty point hides the label but leaves its old text in it; the next non-empty point shows
    // it again with new text.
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
