/*
 * Switches the lobby's rank and lounge views between a locked and an unlocked look by comparing
 * the tier with LOCK alone, so NONE counts as unlocked. Both go through Show, which skips a
 * missing node.
 */
#include "shop/vip/vip_lobby_views.h"

#include "app/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "shop/vip/vip_setting.h"

namespace Corvel::Shop {

namespace {
void Show(const eng::ObjPtr<eng::SceneObject>& node, bool shown) {
  if (eng::SceneObject* object = node.Get()) object->SetActive(shown);
}
}  // namespace

void Rank_UI_Lobby_VIP::SetRankIcon(Shared::VIP_TIER tier) {
  const bool locked = tier == Shared::VIP_TIER::LOCK;
  Show(RankIcon, !locked);
  Show(UnlockCondition, locked);
  // Returns before the name is touched, so RankName keeps its earlier text while locked.
  if (locked) return;
  if (eng::Label* name = RankName.Get()) {
    // A tier outside the known ranks gets Normal's name, because ToVIPRankType falls back to it.
    name->SetText(Manager_Localize::Instance().GetString(VIPSetting::RankNameKey(Extension::ToVIPRankType(tier))));
  }
}

void Rank_UI_Lobby_VIP::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(RankIcon);
  remap.Remap(RankName);
  remap.Remap(UnlockCondition);
}

void Lounge_UI_Lobby_VIP::Set(Shared::VIP_TIER tier) {
  const bool locked = tier == Shared::VIP_TIER::LOCK;
  Show(Locked, locked);
  Show(Unlocked, !locked);
}

void Lounge_UI_Lobby_VIP::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Locked);
  remap.Remap(Unlocked);
}

}  // namespace Corvel::Shop
