/*
 * Keeps the sprite before looking for an image, so a view without one still holds it, and asks the
 * registry about a path before loading from it.
 */
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"

#include <utility>

#include "engine/assets/asset_registry.h"

namespace ZVM::Leagues {

void View_ZVM_Leagues_Hub_Avatar::SetAvatarSprite(eng::SpritePtr sprite) {
  sprite_ = std::move(sprite);
  if (eng::Image* image = avatarIcon.Get()) image->SetSprite(sprite_);
}

eng::SpritePtr View_ZVM_Leagues_Hub_Avatar::LoadAvatarSprite(const std::string& path) {
  if (path.empty() || !eng::AssetRegistry::Contains<eng::Sprite>(path)) return nullptr;
  return eng::AssetRegistry::LoadBuiltIn<eng::Sprite>(path);
}

}  // namespace ZVM::Leagues
