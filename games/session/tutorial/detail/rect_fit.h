// Laying one rectangle exactly over another, whatever their parents: the placement the focus
// holes, the cursor and the banner copies share.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_rect.h"

namespace Corvel::Data {

// target takes source's pivot and world position; its size is forcedSize per axis, or the
// source's extent seen in the target's space where that axis is 0.
inline void FitOnto(const eng::LayoutRect& source, eng::LayoutRect& target,
                    eng::Vector2 forcedSize) {
  const auto corners = source.WorldCorners();
  eng::Transform* into = target.GetTransform();
  const eng::Vector3 bottomLeft = into->InverseTransformPoint(corners[0]);
  const eng::Vector3 topRight = into->InverseTransformPoint(corners[2]);
  target.SetPivot(source.Pivot());
  into->SetPosition(source.GetTransform()->Position());
  const float width = forcedSize.x != 0 ? forcedSize.x : topRight.x - bottomLeft.x;
  const float height = forcedSize.y != 0 ? forcedSize.y : topRight.y - bottomLeft.y;
  target.SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, width);
  target.SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, height);
}

}  // namespace Corvel::Data
