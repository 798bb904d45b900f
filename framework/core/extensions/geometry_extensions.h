// Geometry helpers: rectangle tests and measures, component-wise setters of positions and
// vectors, a colour with a new alpha, and the reversal of an object's children.
#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {
class Camera;
class MeshRenderer;
class SpriteRenderer;
class Transform;
struct Bounds;
}  // namespace eng

namespace KVX::RectExtensions {

// The interiors overlap (rectangles that only touch do not).
bool Intersects(const eng::Rect& rectA, const eng::Rect& rectB);
// The overlap, or (0, 0, 0, 0) when they do not intersect.
eng::Rect Intersection(const eng::Rect& rectA, const eng::Rect& rectB);
// rectB lies inside rectA, edges included.
bool Contains(const eng::Rect& rectA, const eng::Rect& rectB);
float Area(const eng::Rect& rect);
float SmallerDimension(const eng::Rect& rect);
float LargerDimension(const eng::Rect& rect);
float Diagonal(const eng::Rect& rect);
// Larger over smaller dimension; 0 when the smaller is 0.
float AspectRatio(const eng::Rect& rect);
// The point reached by walking the perimeter distance d (taken modulo the perimeter, keeping
// its sign): right along the bottom, up the right, left along the top, down the left. The
// walk's offset is added to the rectangle's minimum corner plus its centre, as the
// framework's callers have it (the minimum corner only for a rectangle centred on the origin).
eng::Vector3 GetPointOnPerimeterSegment(const eng::Rect& rect, float argPerimeterDistance);
// At a distance drawn from [0, perimeter] by uniform (both ends included).
eng::Vector3 GetRandomPointOnPerimeter(const eng::Rect& rect,
                                       const std::function<float(float, float)>& uniform);

}  // namespace KVX::RectExtensions

namespace KVX::BoundsExtensions {

// The screen rectangle, in pixels from the top-left corner with y growing downward, of the
// box's front face (its depth is ignored) as camera sees it; the main camera when camera is
// absent. Without either, rt::NullReferenceException.
eng::Rect ToScreenSpace(const eng::Bounds& bounds, const eng::Camera* camera = nullptr);

}  // namespace KVX::BoundsExtensions

namespace KVX::RendererExtensions {

// The same for the renderer's world-space box: a mesh renderer's mesh box carried into the
// world by its object's placement (a point at the object without a mesh), a sprite
// renderer's world rectangle. An absent renderer raises rt::NullReferenceException.
eng::Rect ToScreenSpace(const eng::MeshRenderer* renderer, const eng::Camera* camera = nullptr);
eng::Rect ToScreenSpace(const eng::SpriteRenderer* renderer, const eng::Camera* camera = nullptr);

}  // namespace KVX::RendererExtensions

namespace KVX::TransformExtensions {

void SetPosition(eng::Transform* argTransform, float x, float y, float z);
void SetPositionX(eng::Transform* argTransform, float x);
void SetPositionY(eng::Transform* argTransform, float y);
void SetPositionZ(eng::Transform* argTransform, float z);
void SetLocalPosition(eng::Transform* argTransform, float x, float y, float z);
void SetLocalPositionX(eng::Transform* argTransform, float x);
void SetLocalPositionY(eng::Transform* argTransform, float y);
void SetLocalPositionZ(eng::Transform* argTransform, float z);
// Swaps the child at i with the child at n - 1 - i for the first half.
void ReverseChildOrdering(eng::Transform* argTransform);

}  // namespace KVX::TransformExtensions

namespace KVX::Vector3Extensions {

inline eng::Vector3 SetX(eng::Vector3 v, float x) {
  v.x = x;
  return v;
}
inline eng::Vector3 SetY(eng::Vector3 v, float y) {
  v.y = y;
  return v;
}
inline eng::Vector3 SetZ(eng::Vector3 v, float z) {
  v.z = z;
  return v;
}
inline eng::Vector3 SetXY(eng::Vector3 v, float x, float y) {
  v.x = x;
  v.y = y;
  return v;
}
inline eng::Vector3 SetXY(eng::Vector3 v, const eng::Vector2& xy) {
  v.x = xy.x;
  v.y = xy.y;
  return v;
}

}  // namespace KVX::Vector3Extensions

namespace KVX::ColorExtensions {

inline eng::Color SetAlpha(eng::Color argColor, float argAlpha) {
  argColor.a = argAlpha;
  return argColor;
}

}  // namespace KVX::ColorExtensions
