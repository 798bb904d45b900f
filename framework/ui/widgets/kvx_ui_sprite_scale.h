// Shows, in place of an image's sprite, a copy whose pixels per unit are multiplied by
// scaleAmt (for a nine-slice sprite: thinner or thicker borders). The copies are cached for
// every component by original sprite and scale key (scaleAmt × 100, rounded half to even),
// until the cache is cleared.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace KVX {

class KVXUISpriteScale : public eng::Cloneable<KVXUISpriteScale> {
 public:
  using SpriteCache = std::map<eng::SpritePtr, std::map<int32_t, eng::SpritePtr>>;

  float scaleAmt = 2.0f;
  eng::ObjPtr<eng::Image> targetImage;
  eng::SpritePtr originalSprite;
  float lastUpdateScaleAmt = 0.0f;

  static int32_t ScaleKey(float scale);
  static SpriteCache& runtimeLookupCache();
  static void ClearSpriteCache();

  void SwitchScaleSprite();
  // Call after the image's sprite has changed.
  void ImageChanged();
  void FindComponents();
  void CacheClearMenu();
  // An edited scale: when it differs from the last one applied, kept within 0.01 … 100 and
  // applied.
  void OnValidate();

 protected:
  void OnEnable() override { ImageChanged(); }
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(targetImage); }
};

}  // namespace KVX
