/*
 * Dresses the rank badge for one tier: it picks the background sprite by the tier's number, shows
 * or hides the icon and writes the rank text. The parts are handled independently, so a missing
 * one is skipped and the others are still updated. The same four references are passed to the
 * remap when the engine asks for it.
 */
#include "lobby/vip_lobby_views.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace Corvel::UI::Lobby::CommonTop {

namespace vip_lobby_views_detail {
void Show(const eng::ObjPtr<eng::SceneObject>& node, bool shown) {
  if (eng::SceneObject* object = node.Get()) object->SetActive(shown);
}
}  // namespace vip_lobby_views_detail

void Rank_UI_Lobby_VIP::SetRankIcon(Shared::VIP_TIER tier) {
  using vip_lobby_views_detail::Show;
  const bool locked = tier == Shared::VIP_TIER::LOCK;
  // LOCK borrows the first background, while another tier uses its own number as the index. A
  // number outside the list, or a sprite that does not load, leaves the current background in
  // place.
  const int32_t index = locked ? 0 : static_cast<int32_t>(tier);
  eng::Image* background = _BG.Get();
  if (background && index >= 0 && index < static_cast<int32_t>(tierBG.size()) &&
      ::ResourcesLoader::IsValidInstance()) {
    if (auto sprite =
            ::ResourcesLoader::Instance()->Load<eng::Sprite>(tierBG[static_cast<size_t>(index)])) {
      background->SetSprite(sprite);
    }
  }
  Show(RankIcon, !locked);
  if (VIP::Component::Icon_UIVIP_Rank* icon = _vipRankIcon.Get()) {
    icon->GetSceneObject()->SetActive(!locked);
    // The icon is not given LOCK; it is hidden and keeps the tier it was last set to.
    if (!locked) icon->Set(tier);
  }
  if (eng::Label* name = RankName.Get())
    name->SetText(UIKit::VipRankTextPort::RankName(static_cast<int32_t>(tier)));
}

void Rank_UI_Lobby_VIP::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_BG);
  remap.Remap(RankIcon);
  remap.Remap(_vipRankIcon);
  remap.Remap(RankName);
}

}  // namespace Corvel::UI::Lobby::CommonTop
