// A UI graphic made of textured straight segments, each with its own texture and tiling:
// the drawing data that a view back end turns into quads. Points are in the graphic's local
// space.
//
//   auto* line = object->AddComponent<eng::UILineRenderer>();
//   line->AddSegment({{0, 0}, {0, 100}, texture, 1.0f});
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace eng {

class Texture2D;

struct UILineSegment {
  Vector2 from;
  Vector2 to;
  std::shared_ptr<Texture2D> texture;
  // How many times the texture repeats along the segment per texture length.
  float tiling = 1.0f;

  float Length() const { return Vector2::Distance(from, to); }
};

class UILineRenderer : public Cloneable<UILineRenderer, Graphic> {
 public:
  UILineRenderer() = default;

  const std::vector<UILineSegment>& Segments() const { return segments_; }
  void AddSegment(UILineSegment segment) { segments_.push_back(std::move(segment)); }
  void ClearSegments() { segments_.clear(); }
  // Thickness across the segments, local units.
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  // The sum of the segments' lengths.
  float TotalLength() const;

 private:
  std::vector<UILineSegment> segments_;
  float width_ = 10.0f;
};

}  // namespace eng
