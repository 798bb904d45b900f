// Screen points and layout rectangles: screen → local through a canvas camera (nullptr for
// overlay canvases, whose world units are pixels), containment, and the bounds of a subtree
// in another rectangle's space.
#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class Camera;
class LayoutRect;

class RectUtility {
 public:
  // Where the screen ray meets the rectangle's plane, in its local space; false when the ray
  // runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const LayoutRect& rect, const Vector2& screen, const Camera* camera,
                                                 Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const LayoutRect& rect, const Vector2& screen, const Camera* camera,
                                                 Vector3& world);
  static bool RectangleContainsScreenPoint(const LayoutRect& rect, const Vector2& screen, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
  // The box (min corner, size) holding child's rectangle and every active descendant's, in
  // root's local space.
  static Rect CalculateRelativeRectTransformBounds(const LayoutRect& root, const LayoutRect& child);
  // The same for child's own rectangle only.
  static Rect CalculateRelativeBounds(const LayoutRect& root, const LayoutRect& child);
  // The camera that screen points on rect pass through (its canvas's event camera).
  static Camera* EventCameraFor(const LayoutRect& rect);
};

}  // namespace eng
