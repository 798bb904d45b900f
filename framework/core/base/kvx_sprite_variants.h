// The same image at several widths (widest first), and the choice of the variant to show at a
// target width on screen: a variant may be shown enlarged by up to 1 / upsamplingBias before
// the next wider one is taken.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"

namespace KVX {

class KVXSpriteVariants {
 public:
  // The first variant with targetWidth > upsamplingBias x its texture width; the last
  // (narrowest) when none qualifies. nullptr for an asset without variants.
  std::shared_ptr<eng::Sprite> GetBestVariantForTargetWidth(float targetWidth) const;
  // The asset-editing tools' check: one error per variant wider than the non-empty one before
  // it. The variants are not changed.
  void OnValidate() const;

  std::vector<std::shared_ptr<eng::Sprite>> spriteVariants;
  float upsamplingBias = 0.75f;
};

}  // namespace KVX
