// A league player's avatar picture as the leagues hub and the game screens show it: the
// sprite goes on the view's image (when it has one) and is kept for the view's owners.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace ZVM::Leagues {

class View_ZVM_Leagues_Hub_Avatar : public eng::Cloneable<View_ZVM_Leagues_Hub_Avatar> {
 public:
  // Shows the sprite; none clears the picture.
  void SetAvatarSprite(eng::SpritePtr sprite);
  const eng::SpritePtr& avatarSprite() const { return sprite_; }

  // The avatar picture registered as a built-in sprite asset at that path; none for an
  // empty path or one that holds no sprite.
  static eng::SpritePtr LoadAvatarSprite(const std::string& path);

  eng::ObjPtr<eng::Image> avatarIcon;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(avatarIcon); }

 private:
  eng::SpritePtr sprite_;
};

}  // namespace ZVM::Leagues
