// Immediate drawing into the active render texture (RenderTexture::Active()), composited on
// the CPU: a matrix stack with a pixel matrix, clearing to a colour, and drawing a texture
// into a rectangle. It is what offscreen work such as building an atlas needs:
//
//   RenderTexture::SetActive(target);
//   ImmediateDraw::Clear(true, true, Color::Clear());
//   ImmediateDraw::PushMatrix();
//   ImmediateDraw::LoadPixelMatrix(0, width, height, 0);   // y runs down from the top edge
//   ImmediateDraw::DrawTexture({x, y, w, h}, texture, material);
//   ImmediateDraw::PopMatrix();
//
// With no active render texture (the screen, which exists only while captured) drawing and
// clearing do nothing. Main thread only.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace eng {

class ImmediateDraw {
 public:
  ImmediateDraw() = delete;

  static void PushMatrix();
  // Restores the matrix of the matching PushMatrix; nothing without one.
  static void PopMatrix();
  // Drawing coordinates from left to right span the target's width, from bottom to top its
  // height (bottom may be larger than top, so y runs downward). Until one is loaded, drawing
  // coordinates are the target's pixels from its bottom-left corner.
  static void LoadPixelMatrix(float left, float right, float bottom, float top);
  // Fills the target with the colour when clear_color is set (there is no depth to clear).
  static void Clear(bool clear_depth, bool clear_color, const Color& background_color);
  // Draws the texture's uploaded pixels upright into the rectangle, scaled to fill it
  // (bilinear, or point for point-filtered textures), replacing what was there; parts
  // outside the target are clipped. Nothing is shaded headless, so the material (which may
  // be null) changes nothing.
  static void DrawTexture(const Rect& screen_rect, const Texture2D& texture,
                          const Material* material = nullptr);
};

}  // namespace eng
