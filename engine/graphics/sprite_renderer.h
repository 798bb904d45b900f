// Draws a sprite (or, without one, a flat rectangle of its colour) in the world: centred on
// its pivot at the object's position, Size() world units large (the sprite's own size when
// left at zero), scaled by the object's lossy scale. Later sorting orders draw on top.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace eng {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  const Vector2& Size() const { return size_; }
  void SetSize(const Vector2& size) { size_ = size; }
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  // The material it draws with (shared with every renderer given it); none: the default.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // World rectangle on the x/y plane (z is the object's).
  Rect WorldRect() const;
  // The same rectangle as a flat world box at the object's depth.
  Bounds WorldBounds() const;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  Vector2 size_;
  int sorting_order_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace eng
