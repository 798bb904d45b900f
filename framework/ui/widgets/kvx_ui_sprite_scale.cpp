/*
 * Enabling the component or changing its image reads the image's sprite, looks up the scaled copy
 * in the shared cache, creates it if absent and sets it as the image's override sprite.
 */
#include "framework/ui/widgets/kvx_ui_sprite_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/static_reset.h"

namespace KVX {

// Halves go to the even integer (the default rounding mode).
int32_t KVXUISpriteScale::ScaleKey(float scale) {
  // 0.125 gives 12.5 and so key 12; scales that round to one key share the copy created first.
  return static_cast<int32_t>(std::nearbyint(scale * 100.0f));
}

KVXUISpriteScale::SpriteCache& KVXUISpriteScale::runtimeLookupCache() {
  static SpriteCache cache;
  static const bool registered = rt::StaticReset::Register([] { cache.clear(); });
  (void)registered;
  return cache;
}

void KVXUISpriteScale::ClearSpriteCache() {
  runtimeLookupCache().clear();
}

void KVXUISpriteScale::FindComponents() {
  if (!targetImage) targetImage = GetComponent<eng::Image>();
  if (targetImage) originalSprite = targetImage->GetSprite();
}

void KVXUISpriteScale::ImageChanged() {
  FindComponents();
  SwitchScaleSprite();
}

void KVXUISpriteScale::SwitchScaleSprite() {
  if (!originalSprite) return;
  const int32_t key = ScaleKey(scaleAmt);
  // Indexing adds missing entries, so a null sprite here means not yet created.
  std::map<int32_t, eng::SpritePtr>& scales = runtimeLookupCache()[originalSprite];
  eng::SpritePtr& scaled = scales[key];
  if (!scaled) {
    // At scale 2, 100 pixels per unit become 200, which halves the borders' size in units.
    scaled = eng::Sprite::Create(
        originalSprite->Texture(), originalSprite->TextureRect(), originalSprite->Pivot(),
        originalSprite->PixelsPerUnit() * scaleAmt, originalSprite->Border());
    scaled->SetName(originalSprite->Name());
    lastUpdateScaleAmt = scaleAmt;
  }
  if (targetImage) targetImage->SetOverrideSprite(scaled);
}

void KVXUISpriteScale::CacheClearMenu() {
  // Empties the cache for all components, but only this one looks its sprite up again here.
  ClearSpriteCache();
  SwitchScaleSprite();
}

void KVXUISpriteScale::OnValidate() {
  if (scaleAmt == lastUpdateScaleAmt) return;
  scaleAmt = std::clamp(scaleAmt, 0.01f, 100.0f);
  SwitchScaleSprite();
}

}  // namespace KVX
