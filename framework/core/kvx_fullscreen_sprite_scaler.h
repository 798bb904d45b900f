// Scales a sprite so that it fills the main camera's view (for a camera centred on the
// origin).
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite_renderer.h"

namespace KVX {

class KVXFullscreenSpriteScaler : public eng::Cloneable<KVXFullscreenSpriteScaler> {
 public:
  // The editor command "Set Sprite Fullscreen". Needs a main camera and the renderer.
  void SetSpriteFullscreen();

  eng::ObjPtr<eng::SpriteRenderer> spriteRenderer;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(spriteRenderer); }
};

}  // namespace KVX
