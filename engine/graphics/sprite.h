// A sprite: a rectangle of a texture (pixels, from the bottom left), its pivot (normalised
// within the rectangle), its nine-slice border (left, bottom, right, top, in pixels) and how
// many texture pixels make one world unit. Sprites share their texture.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace eng {

class Sprite {
 public:
  // Throws rt::ArgumentException for a null texture or a rectangle outside it.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = 100.0f, const Vector4& border = {});

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  const Rect& TextureRect() const { return rect_; }
  // Normalised pivot; PivotPixels() in pixels from the rectangle's corner.
  const Vector2& Pivot() const { return pivot_; }
  Vector2 PivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
  const Vector4& Border() const { return border_; }
  float PixelsPerUnit() const { return pixels_per_unit_; }
  // Size in world units.
  Vector2 WorldSize() const {
    return {rect_.width / pixels_per_unit_, rect_.height / pixels_per_unit_};
  }
  // The colour the sprite shows at (u, v) in 0..1 across its rectangle (uploaded pixels).
  Color32 Sample(float u, float v) const;

 private:
  Sprite() = default;

  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  Vector4 border_;
  float pixels_per_unit_ = 100.0f;
};

}  // namespace eng
