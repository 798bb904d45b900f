#include "engine/ui/layout_rect.h"

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/detail/component_kind.h"

namespace eng {

namespace layout_rect_detail {

uint64_t& Changes() {
  static uint64_t changes = 0;
  static const bool registered = rt::StaticReset::Register([] { changes = 0; });
  (void)registered;
  return changes;
}

// Labels lay out in their element's rectangle.
bool LabelBox(const Transform* transform, Rect& box) {
  auto* rect = dynamic_cast<const LayoutRect*>(transform);
  if (!rect) return false;
  box = rect->GetRect();
  return true;
}

}  // namespace layout_rect_detail

LayoutRect::LayoutRect() {
  Label::SetBoxSource(&layout_rect_detail::LabelBox);
  ++layout_rect_detail::Changes();
}

void LayoutRect::OnEnable() {
  ++layout_rect_detail::Changes();
  notified_size_ = Size();
}

void LayoutRect::NotifyIfSizeChanged() {
  Vector2 size = Size();
  if (size.x == notified_size_.x && size.y == notified_size_.y) return;
  notified_size_ = size;
  SceneObject* owner = GetSceneObject();
  if (!owner || !owner->ActiveInHierarchy()) return;
  // Guarded: a handler may destroy another one, this rectangle or the object.
  std::vector<ObjPtr<Component>> handlers;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    Component* c = owner->GetComponentAt(i);
    if (c && dynamic_cast<IRectSizeChangedHandler*>(c)) handlers.emplace_back(c);
  }
  for (const ObjPtr<Component>& handler : handlers) {
    Component* c = handler.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    dynamic_cast<IRectSizeChangedHandler*>(c)->OnRectSizeChanged();
  }
}
void LayoutRect::OnDisable() {
  ++layout_rect_detail::Changes();
}

uint64_t LayoutRect::ChangeCount() {
  return layout_rect_detail::Changes();
}

LayoutRect* LayoutRect::Of(const SceneObject* object) {
  return object ? ui_detail::AsLayoutRect(object->GetTransform()) : nullptr;
}

LayoutRect* LayoutRect::ParentRect() const {
  SceneObject* owner = GetSceneObject();
  SceneObject* parent = owner ? owner->Parent() : nullptr;
  const Transform* transform = parent ? parent->GetTransform() : nullptr;
  if (transform != seen_parent_transform_) {
    seen_parent_transform_ = transform;
    parent_rect_ = parent ? Of(parent) : nullptr;
  }
  return parent_rect_;
}

Vector2 LayoutRect::ParentSize() const {
  LayoutRect* parent = ParentRect();
  return parent ? parent->Size() : Vector2::Zero();
}

Vector2 LayoutRect::Size() const {
  uint64_t stamp = layout_rect_detail::Changes();
  if (stamp != size_stamp_) {
    size_ = Vector2::Scale(ParentSize(), anchor_max_ - anchor_min_) + size_delta_;
    size_stamp_ = stamp;
  }
  return size_;
}

Rect LayoutRect::GetRect() const {
  Vector2 size = Size();
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 LayoutRect::AnchorReference() const {
  LayoutRect* parent = ParentRect();
  if (!parent) return Vector2::Zero();
  Rect parent_rect = parent->GetRect();
  Vector2 anchor(anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x,
                 anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y);
  return parent_rect.Position() + Vector2::Scale(parent_rect.Size(), anchor);
}

void LayoutRect::ApplyPlacement() {
  Vector2 target = AnchorReference() + anchored_position_;
  const Vector3& local = LocalPosition();
  if (local.x == target.x && local.y == target.y) return;
  ++layout_rect_detail::Changes();
  applying_ = true;
  SetLocalPosition(Vector3(target.x, target.y, local.z));
  applying_ = false;
}

void LayoutRect::PlaceChildren() {
  // Every change that can resize this rectangle ends here.
  const ObjPtr<LayoutRect> self(this);
  NotifyIfSizeChanged();
  if (!self) return;
  SceneObject* owner = GetSceneObject();
  if (!owner) return;
  for (int i = 0; self && i < owner->ChildCount(); ++i) {
    LayoutRect* child = Of(owner->GetChild(i));
    if (!child) continue;
    child->ApplyPlacement();
    // A child stretched along an axis changes size with us, and so moves its own children.
    if (child->anchor_min_.x != child->anchor_max_.x ||
        child->anchor_min_.y != child->anchor_max_.y) {
      child->PlaceChildren();
    }
  }
}

void LayoutRect::OnLocalPlacementChanged() {
  if (applying_) return;
  ++layout_rect_detail::Changes();
  const Vector3& local = LocalPosition();
  anchored_position_ = Vector2(local.x, local.y) - AnchorReference();
}

void LayoutRect::OnTransformParentChanged() {
  ++layout_rect_detail::Changes();
  ApplyPlacement();
  PlaceChildren();
}

void LayoutRect::SetAnchorMin(const Vector2& value) {
  ++layout_rect_detail::Changes();
  anchor_min_ = value;
  ApplyPlacement();
  PlaceChildren();
}

void LayoutRect::SetAnchorMax(const Vector2& value) {
  ++layout_rect_detail::Changes();
  anchor_max_ = value;
  ApplyPlacement();
  PlaceChildren();
}

void LayoutRect::SetPivot(const Vector2& value) {
  ++layout_rect_detail::Changes();
  pivot_ = value;
  ApplyPlacement();
  PlaceChildren();
}

void LayoutRect::SetAnchoredPosition(const Vector2& value) {
  anchored_position_ = value;
  ApplyPlacement();
}

void LayoutRect::SetSizeDelta(const Vector2& value) {
  if (size_delta_.x == value.x && size_delta_.y == value.y) return;
  size_delta_ = value;
  ++layout_rect_detail::Changes();
  PlaceChildren();
}

void LayoutRect::SetLayout(const Vector2& anchor_min, const Vector2& anchor_max,
                           const Vector2& pivot, const Vector2& anchored_position,
                           const Vector2& size_delta) {
  ++layout_rect_detail::Changes();
  anchor_min_ = anchor_min;
  anchor_max_ = anchor_max;
  pivot_ = pivot;
  anchored_position_ = anchored_position;
  size_delta_ = size_delta;
  ApplyPlacement();
  PlaceChildren();
}

Vector2 LayoutRect::OffsetMin() const {
  return anchored_position_ - Vector2::Scale(size_delta_, pivot_);
}

Vector2 LayoutRect::OffsetMax() const {
  return anchored_position_ + Vector2::Scale(size_delta_, Vector2::One() - pivot_);
}

void LayoutRect::SetOffsetMin(const Vector2& value) {
  ++layout_rect_detail::Changes();
  Vector2 offset = value - OffsetMin();
  size_delta_ -= offset;
  anchored_position_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  ApplyPlacement();
  PlaceChildren();
}

void LayoutRect::SetOffsetMax(const Vector2& value) {
  ++layout_rect_detail::Changes();
  Vector2 offset = value - OffsetMax();
  size_delta_ += offset;
  anchored_position_ += Vector2::Scale(offset, pivot_);
  ApplyPlacement();
  PlaceChildren();
}

std::array<Vector3, 4> LayoutRect::LocalCorners() const {
  Rect r = GetRect();
  return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f),
          Vector3(r.x + r.width, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> LayoutRect::WorldCorners() const {
  std::array<Vector3, 4> corners = LocalCorners();
  Matrix4x4 to_world = LocalToWorldMatrix();
  for (Vector3& corner : corners) corner = to_world.MultiplyPoint3x4(corner);
  return corners;
}

void LayoutRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 delta = size_delta_;
  delta[i] = size - ParentSize()[i] * (anchor_max_[i] - anchor_min_[i]);
  SetSizeDelta(delta);
}

void LayoutRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  bool far_end = edge == Edge::Top || edge == Edge::Right;
  float anchor = far_end ? 1.0f : 0.0f;
  float position = far_end ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  // Layout passes set the same values frame after frame; nothing to move then.
  if (anchor_min_[i] == anchor && anchor_max_[i] == anchor && size_delta_[i] == size &&
      anchored_position_[i] == position) {
    return;
  }
  ++layout_rect_detail::Changes();
  anchor_min_[i] = anchor;
  anchor_max_[i] = anchor;
  size_delta_[i] = size;
  anchored_position_[i] = position;
  ApplyPlacement();
  PlaceChildren();
}

std::unique_ptr<Component> LayoutRect::CloneComponent() const {
  auto* copy = new LayoutRect(*this);
  copy->seen_parent_transform_ = nullptr;
  copy->parent_rect_ = nullptr;
  copy->size_stamp_ = ~0ull;
  return std::unique_ptr<Component>(copy);
}

}  // namespace eng
