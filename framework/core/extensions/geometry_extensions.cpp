#include "framework/core/extensions/geometry_extensions.h"

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/exception.h"

#include <algorithm>
#include <cmath>

namespace KVX {

namespace RectExtensions {

bool Intersects(const eng::Rect& a, const eng::Rect& b) {
  return a.YMin() < b.YMax() && b.XMin() < a.XMax() && a.XMin() < b.XMax() && b.YMin() < a.YMax();
}

eng::Rect Intersection(const eng::Rect& a, const eng::Rect& b) {
  if (!Intersects(a, b)) return {0.0f, 0.0f, 0.0f, 0.0f};
  const float x = std::max(a.XMin(), b.XMin());
  const float y = std::max(a.YMin(), b.YMin());
  return {x, y, std::min(a.XMax(), b.XMax()) - x, std::min(a.YMax(), b.YMax()) - y};
}

bool Contains(const eng::Rect& a, const eng::Rect& b) {
  return a.XMin() <= b.XMin() && a.YMin() <= b.YMin() && a.XMax() >= b.XMax() &&
         a.YMax() >= b.YMax();
}

float Area(const eng::Rect& rect) {
  return rect.width * rect.height;
}
float SmallerDimension(const eng::Rect& rect) {
  return std::min(rect.width, rect.height);
}
float LargerDimension(const eng::Rect& rect) {
  return std::max(rect.width, rect.height);
}
float Diagonal(const eng::Rect& rect) {
  return std::sqrt(rect.width * rect.width + rect.height * rect.height);
}

float AspectRatio(const eng::Rect& rect) {
  const float smaller = SmallerDimension(rect);
  return smaller == 0.0f ? 0.0f : LargerDimension(rect) / smaller;
}

eng::Vector3 GetPointOnPerimeterSegment(const eng::Rect& rect, float argPerimeterDistance) {
  const float perimeter = 2.0f * rect.width + 2.0f * rect.height;
  float d = std::fmod(argPerimeterDistance, perimeter);
  const float e1 = std::min(d, rect.width);
  d = std::max(d - e1, 0.0f);
  const float e2 = std::min(d, rect.height);
  d = std::max(d - e2, 0.0f);
  const float e3 = std::min(d, rect.width);
  d = std::max(d - e3, 0.0f);
  const float e4 = std::min(d, rect.height);
  const eng::Vector2 start = rect.Min() + rect.Center();
  return {start.x + e1 - e3, start.y + e2 - e4, 0.0f};
}

eng::Vector3 GetRandomPointOnPerimeter(const eng::Rect& rect,
                                       const std::function<float(float, float)>& uniform) {
  return GetPointOnPerimeterSegment(rect, uniform(0.0f, 2.0f * rect.width + 2.0f * rect.height));
}

}  // namespace RectExtensions

namespace BoundsExtensions {

eng::Rect ToScreenSpace(const eng::Bounds& bounds, const eng::Camera* camera) {
  if (camera == nullptr) camera = eng::Camera::Main();
  if (camera == nullptr) throw rt::NullReferenceException("There is no camera to project with.");
  const eng::Vector3& c = bounds.center;
  const eng::Vector3& e = bounds.extents;
  const eng::Vector3 p1 = camera->WorldToScreenPoint({c.x - e.x, c.y + e.y, 0.0f});
  const eng::Vector3 p2 = camera->WorldToScreenPoint({c.x + e.x, c.y - e.y, 0.0f});
  return {p1.x, static_cast<float>(eng::ScreenSize::Height()) - p1.y, p2.x - p1.x, p1.y - p2.y};
}

}  // namespace BoundsExtensions

namespace RendererExtensions {

namespace geometry_extensions_detail {

template <class Renderer>
const Renderer& Require(const Renderer* renderer) {
  if (renderer == nullptr) throw rt::NullReferenceException("The renderer is absent.");
  return *renderer;
}

}  // namespace geometry_extensions_detail

eng::Rect ToScreenSpace(const eng::MeshRenderer* renderer, const eng::Camera* camera) {
  return BoundsExtensions::ToScreenSpace(
      geometry_extensions_detail::Require(renderer).WorldBounds(), camera);
}

eng::Rect ToScreenSpace(const eng::SpriteRenderer* renderer, const eng::Camera* camera) {
  return BoundsExtensions::ToScreenSpace(
      geometry_extensions_detail::Require(renderer).WorldBounds(), camera);
}

}  // namespace RendererExtensions

namespace geometry_extensions_detail {

// Changes one axis of a position read by `get` and written back by `set`.
template <class Get, class Set>
void SetAxis(eng::Transform* t, Get get, Set set, float eng::Vector3::*axis, float value) {
  eng::Vector3 p = (t->*get)();
  p.*axis = value;
  (t->*set)(p);
}

}  // namespace geometry_extensions_detail

namespace TransformExtensions {

void SetPosition(eng::Transform* t, float x, float y, float z) {
  t->SetPosition({x, y, z});
}
void SetPositionX(eng::Transform* t, float x) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::Position, &eng::Transform::SetPosition,
                                      &eng::Vector3::x, x);
}
void SetPositionY(eng::Transform* t, float y) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::Position, &eng::Transform::SetPosition,
                                      &eng::Vector3::y, y);
}
void SetPositionZ(eng::Transform* t, float z) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::Position, &eng::Transform::SetPosition,
                                      &eng::Vector3::z, z);
}
void SetLocalPosition(eng::Transform* t, float x, float y, float z) {
  t->SetLocalPosition({x, y, z});
}
void SetLocalPositionX(eng::Transform* t, float x) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::LocalPosition,
                                      &eng::Transform::SetLocalPosition, &eng::Vector3::x, x);
}
void SetLocalPositionY(eng::Transform* t, float y) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::LocalPosition,
                                      &eng::Transform::SetLocalPosition, &eng::Vector3::y, y);
}
void SetLocalPositionZ(eng::Transform* t, float z) {
  geometry_extensions_detail::SetAxis(t, &eng::Transform::LocalPosition,
                                      &eng::Transform::SetLocalPosition, &eng::Vector3::z, z);
}

void ReverseChildOrdering(eng::Transform* argTransform) {
  const int n = argTransform->ChildCount();
  for (int i = 0; i < n / 2; ++i) {
    eng::Transform* first = argTransform->GetChild(i);
    eng::Transform* second = argTransform->GetChild(n - 1 - i);
    first->SetSiblingIndex(n - 1 - i);
    second->SetSiblingIndex(i);
  }
}

}  // namespace TransformExtensions

}  // namespace KVX
