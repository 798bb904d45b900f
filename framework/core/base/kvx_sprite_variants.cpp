#include "framework/core/base/kvx_sprite_variants.h"

#include "framework/core/base/kvx_logger.h"

#include <limits>

namespace KVX {
namespace kvx_sprite_variants_detail {

int TextureWidth(const eng::Sprite& sprite) {
  return sprite.Texture() ? sprite.Texture()->Width() : 0;
}

}  // namespace kvx_sprite_variants_detail

std::shared_ptr<eng::Sprite> KVXSpriteVariants::GetBestVariantForTargetWidth(
    float targetWidth) const {
  for (const auto& variant : spriteVariants) {
    if (variant &&
        targetWidth > upsamplingBias *
                          static_cast<float>(kvx_sprite_variants_detail::TextureWidth(*variant))) {
      return variant;
    }
  }
  return spriteVariants.empty() ? nullptr : spriteVariants.back();
}

void KVXSpriteVariants::OnValidate() const {
  int previous = std::numeric_limits<int>::max();
  for (const auto& variant : spriteVariants) {
    if (!variant) continue;
    const int width = kvx_sprite_variants_detail::TextureWidth(*variant);
    if (width > previous)
      KVXLogger::LogError("Texture variants must be ordered descending by width");
    previous = width;
  }
}

}  // namespace KVX
