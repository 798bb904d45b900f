/*
 * Picks a tier's sprites from the manager's configuration and spreads them over the badge's
 * images, hiding each upper layer that has no sprite.
 */
#include "meta/leagues/leagues/badge_zvm_leagues.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace ZVM::Leagues {

namespace {

// A null sprite pointer hides the layer but leaves its old picture set. This lets a badge be
// reused: going from three sprites to one hides both upper layers.
void ShowBadgeLayer(eng::Image* image, const eng::SpritePtr* sprite) {
  if (image == nullptr) return;
  if (sprite != nullptr) image->SetSprite(*sprite);
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

}  // namespace

void Badge_ZVM_Leagues::SetUpLeagueBadgeIcon(const Manager_ZVM_Leagues* manager,
                                             int32_t suppliedTierIndex) {
  if (manager == nullptr || manager->leaguesConfiguration == nullptr) return;
  const auto& tiers = manager->leaguesConfiguration->tierDefinitions;
  if (suppliedTierIndex < 0 || static_cast<std::size_t>(suppliedTierIndex) >= tiers.size()) return;
  const auto sprites = tiers[static_cast<std::size_t>(suppliedTierIndex)].GetBadgeSprites();
  if (eng::Image* base = leagueTierBadgeBase.Get()) base->SetSprite(sprites[0]);
  // The pointers lead into the local sprites list, which lives until both layers are set.
  ShowBadgeLayer(leagueTierBadgePrize.Get(), sprites.size() >= 2 ? &sprites[1] : nullptr);
  ShowBadgeLayer(leagueTierBadgeLaurel.Get(), sprites.size() >= 3 ? &sprites[2] : nullptr);
}

void Badge_ZVM_Leagues::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(leagueTierBadgeBase);
  remap.Remap(leagueTierBadgeLaurel);
  remap.Remap(leagueTierBadgePrize);
}

}  // namespace ZVM::Leagues
