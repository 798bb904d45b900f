// Screen points and layout rectangles: screen → local through a canvas camera (nullptr for
// overlay canvases, whose world units are pixels), containment, the bounds of a subtree
// in another rectangle's space, and mirroring a rectangle within its parent.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/layout_rect.h"

namespace eng {

class Camera;

class RectUtility {
 public:
  // Where the screen ray meets the rectangle's plane, in its local space; false when the ray
  // runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const LayoutRect& rect, const Vector2& screen,
                                                 const Camera* camera, Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const LayoutRect& rect, const Vector2& screen,
                                                 const Camera* camera, Vector3& world);
  static bool RectangleContainsScreenPoint(const LayoutRect& rect, const Vector2& screen,
                                           const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // The box (min corner, size) holding child's rectangle and every active descendant's, in
  // root's local space.
  static Rect CalculateRelativeRectTransformBounds(const LayoutRect& root, const LayoutRect& child);
  // The same for child's own rectangle only.
  static Rect CalculateRelativeBounds(const LayoutRect& root, const LayoutRect& child);
  // The camera that screen points on rect pass through (its canvas's event camera).
  static Camera* EventCameraFor(const LayoutRect& rect);

  // Mirrors the rectangle within its parent along the axis: the pivot becomes 1 - pivot, and
  // unless keep_positioning the anchors become (1 - max, 1 - min) and the anchored position is
  // negated, so the rectangle lands at the mirrored place. With keep_positioning the rectangle
  // stays where it is (only the pivot changes). With recursive, each child rectangle is first
  // mirrored the same way within this one (positions never kept below the top).
  static void FlipLayoutOnAxis(LayoutRect& rect, LayoutRect::Axis axis, bool keep_positioning,
                               bool recursive);
};

}  // namespace eng
