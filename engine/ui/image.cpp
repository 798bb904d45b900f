/*
 * Works out the sizes images report to layout, and resizes rectangles to their sprite or texture.
 * Sprite sizes are pixels divided by one shared scale, while raw images use texture pixels
 * unscaled.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace eng {

namespace image_detail {

// Sprite pixels per canvas unit: 200 on the sprite, a reference of 100 and a multiplier of 1 give
// 2, so 64 pixels measure 32 units.
float PixelsPerUnit(const Image& image, const Sprite& sprite) {
  Canvas* canvas = image.GetCanvas();
  float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  float sprite_ppu = sprite.PixelsPerUnit() > 0.0f ? sprite.PixelsPerUnit() : 100.0f;
  return sprite_ppu / reference * image.PixelsPerUnitMultiplier();
}

}  // namespace image_detail

void Image::SetFillAmount(float amount) {
  fill_amount_ = Mathf::Clamp01(amount);
}

float Image::PreferredWidth() const {
  const SpritePtr& sprite = OverrideSprite();
  if (!sprite) return 0.0f;
  float ppu = image_detail::PixelsPerUnit(*this, *sprite);
  if (type_ == Type::Sliced || type_ == Type::Tiled)
    return (sprite->Border().x + sprite->Border().z) / ppu;
  return sprite->TextureRect().width / ppu;
}

float Image::PreferredHeight() const {
  const SpritePtr& sprite = OverrideSprite();
  if (!sprite) return 0.0f;
  float ppu = image_detail::PixelsPerUnit(*this, *sprite);
  if (type_ == Type::Sliced || type_ == Type::Tiled)
    return (sprite->Border().y + sprite->Border().w) / ppu;
  return sprite->TextureRect().height / ppu;
}

// Takes the full sprite rectangle for every type, unlike the preferred sizes, which use the
// borders when sliced or tiled.
void Image::SetNativeSize() {
  LayoutRect* rect = GetLayoutRect();
  const SpritePtr& sprite = OverrideSprite();
  if (!rect || !sprite) return;
  float ppu = image_detail::PixelsPerUnit(*this, *sprite);
  // With both anchors at one point, the size delta is the whole size, not an addition to the
  // anchored span.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(
      Vector2(sprite->TextureRect().width / ppu, sprite->TextureRect().height / ppu));
}

void RawImage::SetNativeSize() {
  LayoutRect* rect = GetLayoutRect();
  if (!rect || !texture_) return;
  rect->SetAnchorMax(rect->AnchorMin());
  // Only the part shown counts: a 256 pixel wide texture with a uv width of 0.5 gives 128.
  rect->SetSizeDelta(Vector2(static_cast<float>(texture_->Width()) * uv_rect_.width,
                             static_cast<float>(texture_->Height()) * uv_rect_.height));
}

}  // namespace eng
