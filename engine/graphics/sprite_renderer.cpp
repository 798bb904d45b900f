#include "engine/graphics/sprite_renderer.h"

#include "engine/core/transform.h"

namespace eng {

Rect SpriteRenderer::WorldRect() const {
  Vector2 size = size_;
  Vector2 pivot{0.5f, 0.5f};
  if (sprite_) {
    if (size.x == 0 && size.y == 0) size = sprite_->WorldSize();
    pivot = sprite_->Pivot();
  }
  const Vector3 scale = GetTransform()->LossyScale();
  const Vector3 position = GetTransform()->Position();
  const float w = size.x * scale.x, h = size.y * scale.y;
  return {position.x - pivot.x * w, position.y - pivot.y * h, w, h};
}

Bounds SpriteRenderer::WorldBounds() const {
  const Rect rect = WorldRect();
  const Vector2 center = rect.Center();
  return Bounds({center.x, center.y, GetTransform()->Position().z},
                {rect.width, rect.height, 0.0f});
}

}  // namespace eng
