// The UI kit's line renderer: a chain of textured segments through a list of points.
//
//   renderer->SetPoint({{0, 0}, {40, 80}, {0, 160}}, texture, 1.0f);  // two segments
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/ui_line_renderer.h"

namespace eng {
class Texture2D;
}

namespace Corvel::UIKit {

class Custom_UI_Line_Renderer : public eng::Cloneable<Custom_UI_Line_Renderer, eng::Behaviour> {
 public:
  Custom_UI_Line_Renderer() = default;

  // Removes the previous segments and draws one segment with the texture and tiling between
  // each pair of consecutive points (local space of the renderer). Fewer than two points
  // leave no segment.
  void SetPoint(const std::vector<eng::Vector2>& points, std::shared_ptr<eng::Texture2D> texture, float tiling);
  // The graphic that holds the segments, added on first use.
  eng::UILineRenderer* Line();
};

}  // namespace Corvel::UIKit
