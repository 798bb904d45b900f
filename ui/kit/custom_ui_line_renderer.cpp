#include "ui/kit/custom_ui_line_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"

namespace Corvel::UIKit {

eng::UILineRenderer* Custom_UI_Line_Renderer::Line() {
  return GetSceneObject()->GetOrAddComponent<eng::UILineRenderer>();
}

void Custom_UI_Line_Renderer::SetPoint(const std::vector<eng::Vector2>& points,
                                       std::shared_ptr<eng::Texture2D> texture, float tiling) {
  eng::UILineRenderer* line = Line();
  line->ClearSegments();
  for (size_t i = 1; i < points.size(); ++i) line->AddSegment({points[i - 1], points[i], texture, tiling});
}

}  // namespace Corvel::UIKit
