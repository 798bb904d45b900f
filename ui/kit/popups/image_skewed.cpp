/*
 * Draws the sprite as one quad whose corners are shifted by SkewVector.
 */
#include "ui/kit/popups/image_skewed.h"

#include "engine/graphics/sprite.h"

namespace UIExtensions {

void Image_Skewed::OnPopulateMesh(eng::UIMesh& mesh) const {
  const eng::Rect r = GetPixelAdjustedRect();
  const eng::Color color = GetColor();
  const eng::Vector4 uv = eng::OuterUV(OverrideSprite().get());
  const float sx = SkewVector.x;
  const float sy = SkewVector.y;
  mesh.Clear();
  // Corners run from XMin, YMin round the quad; x leans the sides and y tilts the edges, so x = 10
  // puts the upper edge 20 units right of the lower.
  mesh.AddVert({r.XMin() - sx, r.YMin() - sy, 0}, color, {uv.x, uv.y});
  mesh.AddVert({r.XMin() + sx, r.YMax() - sy, 0}, color, {uv.x, uv.w});
  mesh.AddVert({r.XMax() + sx, r.YMax() + sy, 0}, color, {uv.z, uv.w});
  mesh.AddVert({r.XMax() - sx, r.YMin() + sy, 0}, color, {uv.z, uv.y});
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

}  // namespace UIExtensions
