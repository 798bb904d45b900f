#include "engine/ui/ui_line_renderer.h"

#include "engine/graphics/texture2d.h"

namespace eng {

float UILineRenderer::TotalLength() const {
  float total = 0.0f;
  for (const UILineSegment& segment : segments_) total += segment.Length();
  return total;
}

}  // namespace eng
