/*
 * Cuts screen rays with a rectangle's plane and folds rectangle corners into boxes in another
 * rectangle's space. The point queries build on one another: containment needs the local point,
 * which needs the world point, and a ray parallel to the plane makes all of them false. The two
 * bounds queries share one corner loop. FlipLayoutOnAxis stands apart: it reads a rectangle's
 * layout, mirrors it and writes it back in one call.
 */
#include "engine/ui/rect_utility.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace eng {

namespace rect_utility_detail {

// Works on transformed corners, so a turned rectangle gives the upright box around it: 100 by 20
// turned by 90 degrees in root's plane needs 20 by 100. Depth is dropped.
void Grow(const Matrix4x4& to_root, const LayoutRect& rect, float bounds[4]) {
  Matrix4x4 m = to_root * rect.LocalToWorldMatrix();
  for (const Vector3& corner : rect.LocalCorners()) {
    Vector3 p = m.MultiplyPoint3x4(corner);
    bounds[0] = std::min(bounds[0], p.x);
    bounds[1] = std::min(bounds[1], p.y);
    bounds[2] = std::max(bounds[2], p.x);
    bounds[3] = std::max(bounds[3], p.y);
  }
}

// Objects without a LayoutRect are still walked through. An inactive child cuts off its whole
// subtree, while the starting object itself is not tested.
void GrowTree(const Matrix4x4& to_root, const SceneObject& object, float bounds[4]) {
  if (LayoutRect* rect = LayoutRect::Of(&object)) Grow(to_root, *rect, bounds);
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject* child = object.GetChild(i);
    if (child->ActiveInHierarchy()) GrowTree(to_root, *child, bounds);
  }
}

}  // namespace rect_utility_detail

bool RectUtility::ScreenPointToWorldPointInRectangle(const LayoutRect& rect, const Vector2& screen,
                                                     const Camera* camera, Vector3& world) {
  // Without a camera the ray runs along z at the pixel's x and y. t below is not limited to 0..1,
  // so planes beyond the ray's two ends are hit too.
  Vector3 origin(screen.x, screen.y, -1.0e4f);
  Vector3 direction(0.0f, 0.0f, 2.0e4f);
  if (camera) {
    origin = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, camera->NearClipPlane()));
    direction =
        camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, camera->FarClipPlane())) - origin;
  }
  Vector3 normal = rect.Forward();
  float denominator = Vector3::Dot(normal, direction);
  // world stays unwritten on this path, so callers must test the result first.
  if (denominator == 0.0f) return false;
  float t = Vector3::Dot(normal, rect.Position() - origin) / denominator;
  world = origin + direction * t;
  return true;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const LayoutRect& rect, const Vector2& screen,
                                                     const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  Vector3 p = rect.InverseTransformPoint(world);
  local = Vector2(p.x, p.y);
  return true;
}

bool RectUtility::RectangleContainsScreenPoint(const LayoutRect& rect, const Vector2& screen,
                                               const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
         rect.GetRect().Contains(local);
}

Vector2 RectUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  if (!camera) return Vector2(world.x, world.y);
  Vector3 p = camera->WorldToScreenPoint(world);
  return Vector2(p.x, p.y);
}

Rect RectUtility::CalculateRelativeRectTransformBounds(const LayoutRect& root,
                                                       const LayoutRect& child) {
  // The box starts inside out, so the first corner sets both ends; if no rectangle was met, min
  // stays above max and a default Rect is returned.
  float bounds[4] = {1e30f, 1e30f, -1e30f, -1e30f};
  if (child.GetSceneObject())
    rect_utility_detail::GrowTree(root.WorldToLocalMatrix(), *child.GetSceneObject(), bounds);
  if (bounds[0] > bounds[2]) return Rect();
  return Rect::MinMaxRect(bounds[0], bounds[1], bounds[2], bounds[3]);
}

Rect RectUtility::CalculateRelativeBounds(const LayoutRect& root, const LayoutRect& child) {
  float bounds[4] = {1e30f, 1e30f, -1e30f, -1e30f};
  rect_utility_detail::Grow(root.WorldToLocalMatrix(), child, bounds);
  return Rect::MinMaxRect(bounds[0], bounds[1], bounds[2], bounds[3]);
}

Camera* RectUtility::EventCameraFor(const LayoutRect& rect) {
  Canvas* canvas = Canvas::Of(rect.GetSceneObject());
  return canvas ? canvas->EventCamera() : nullptr;
}

void RectUtility::FlipLayoutOnAxis(LayoutRect& rect, LayoutRect::Axis axis, bool keep_positioning,
                                   bool recursive) {
  if (recursive) {
    SceneObject* object = rect.GetSceneObject();
    for (int i = 0; object != nullptr && i < object->ChildCount(); ++i) {
      if (LayoutRect* child = LayoutRect::Of(object->GetChild(i)))
        FlipLayoutOnAxis(*child, axis, false, true);
    }
  }
  const bool horizontal = axis == LayoutRect::Axis::Horizontal;
  auto along = [horizontal](const Vector2& v) -> float { return horizontal ? v.x : v.y; };
  auto with = [horizontal](Vector2 v, float value) {
    (horizontal ? v.x : v.y) = value;
    return v;
  };
  const Vector2 pivot = rect.Pivot();
  const Vector2 flipped_pivot = with(pivot, 1.0f - along(pivot));
  Vector2 anchor_min = rect.AnchorMin();
  Vector2 anchor_max = rect.AnchorMax();
  Vector2 position = rect.AnchoredPosition();
  if (keep_positioning) {
    // The pivot's offset from the anchor reference moves with the pivot across the rectangle
    // and across the anchors' span.
    const LayoutRect* parent_rect = rect.ParentRect();
    const float parent = parent_rect != nullptr ? along(parent_rect->Size()) : 0.0f;
    const float span = along(anchor_max) - along(anchor_min);
    const float shift = along(flipped_pivot) - along(pivot);
    // Moving the pivot from 0.25 to 0.75 in a rectangle of size 100 adds 0.5 * 100 = 50 with point
    // anchors; with anchors spanning a parent of 300 it adds 0.5 * (100 - 300) = -100.
    position = with(position, along(position) + shift * (along(rect.Size()) - span * parent));
  } else {
    // Saved because anchor_min is overwritten first: anchors 0.1 and 0.3 become 0.7 and 0.9.
    const float min = along(anchor_min);
    anchor_min = with(anchor_min, 1.0f - along(anchor_max));
    anchor_max = with(anchor_max, 1.0f - min);
    position = with(position, -along(position));
  }
  // The size delta goes back unchanged: mirroring keeps the anchors' span, so the size stays the
  // same.
  rect.SetLayout(anchor_min, anchor_max, flipped_pivot, position, rect.SizeDelta());
}

}  // namespace eng
