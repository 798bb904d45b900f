// The UI kit's line renderer: a chain of textured segments through a list of points.
//
// With a segment template (lineGuid), each segment is a line graphic taken from the scene's
// object pool for that template and put under the renderer, drawn with its own copy of the
// line material (loaded once from lineMat) whose "_Tiling" and "_Speed" are 0 and whose
// "_MainTexture" is the given texture, `thickness` wide. New points first give the old
// segments back to the pool. Without a template the segments are drawn on one line graphic
// of the renderer's own object.
//
//   renderer->SetPoint({{0, 0}, {40, 80}, {0, 160}}, texture, 1.0f);  // two segments
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_line_renderer.h"

namespace eng {
class Material;
class Texture2D;
}  // namespace eng

namespace Corvel::UIKit {

class Custom_UI_Line_Renderer : public eng::Cloneable<Custom_UI_Line_Renderer, eng::Behaviour> {
 public:
  struct Line {
    eng::ObjPtr<eng::UILineRenderer> _line;
    std::shared_ptr<eng::Material> _material;
  };

  Custom_UI_Line_Renderer() = default;
  Custom_UI_Line_Renderer(const Custom_UI_Line_Renderer& other);

  // The asset GUID of the template of one segment (empty: one graphic of its own).
  std::string lineGuid;
  // The asset GUID of the line material.
  std::string lineMat;
  float thickness = 1.0f;
  // The material loaded from lineMat (loaded on first use when not set).
  std::shared_ptr<eng::Material> _lineMaterial;

  // Removes the previous segments and draws one segment between each pair of consecutive
  // points (local space of the renderer). Fewer than two points leave no segment.
  void SetPoint(const std::vector<eng::Vector2>& points, std::shared_ptr<eng::Texture2D> texture,
                float tiling);
  // Gives every segment back to the pool and drops its material copy.
  void DestroyLines();
  const std::vector<Line>& Lines() const { return _lines; }
  // The graphic that holds the segments without a template, added on first use.
  eng::UILineRenderer* Line();

 protected:
  void OnDestroy() override;

 private:
  bool CreateLine(const eng::Vector2& from, const eng::Vector2& to,
                  const std::shared_ptr<eng::Texture2D>& texture);

  std::vector<struct Line> _lines;
};

}  // namespace Corvel::UIKit
