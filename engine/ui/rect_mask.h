// Clips its subtree to its rectangle: pointer hits outside it do not reach the children, and
// children lying wholly outside are reported as not visible. Mask (a graphic's shape) clips
// hits to the rectangle too; whether the masking graphic itself shows is an inert value.
#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace eng {

class LayoutRect;

class RectMask : public Cloneable<RectMask> {
 public:
  RectMask() = default;

  // Extra clipping inset from each edge (left, bottom, right, top) in local units.
  float PaddingLeft() const { return padding_[0]; }
  void SetPadding(float left, float bottom, float right, float top);
  // The clipping rectangle in the mask's own local space.
  Rect ClipRect() const;
  // Whether any part of rect lies inside the clip rectangle.
  bool Overlaps(const LayoutRect& rect) const;

  // False when a live mask above the object clips its rectangle away entirely.
  static bool IsVisible(const LayoutRect& rect);

 private:
  float padding_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

class Mask : public Cloneable<Mask, RectMask> {
 public:
  Mask() = default;
  bool ShowMaskGraphic() const { return show_mask_graphic_; }
  void SetShowMaskGraphic(bool value) { show_mask_graphic_ = value; }

 private:
  bool show_mask_graphic_ = true;
};

}  // namespace eng
