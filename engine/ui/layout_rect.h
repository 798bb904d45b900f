// Layout rectangles: the transform of a UI element, placed inside its parent's rectangle.
//
// Anchors (min, max) are points in the parent's unit square; the rectangle's size is the
// anchors' span of the parent's size plus SizeDelta; its pivot is a point in its own unit
// square; AnchoredPosition is the pivot's offset from the anchor reference point
// (the anchors' box interpolated at the pivot). The local position of the transform follows
// from these and the parent rectangle and is kept in step: moving the transform directly
// moves the anchored position, and a parent changing size re-places its children.
// A parent without a layout rectangle counts as an empty rectangle at its origin.
//
// Added with SceneObject::AddComponent<LayoutRect>() (it replaces the plain transform).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

class SceneObject;

// Components on a layout rectangle's object that implement this hear when the rectangle's size
// changes (its own settings, or a parent it stretches with); only live components are told.
class IRectSizeChangedHandler {
 public:
  virtual ~IRectSizeChangedHandler() = default;
  virtual void OnRectSizeChanged() = 0;
};

class LayoutRect : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal, Vertical };

  LayoutRect();

  // The layout rectangle of an object, or nullptr when it has a plain transform.
  static LayoutRect* Of(const SceneObject* object);
  LayoutRect* ParentRect() const;

  const Vector2& AnchorMin() const { return anchor_min_; }
  void SetAnchorMin(const Vector2& value);
  const Vector2& AnchorMax() const { return anchor_max_; }
  void SetAnchorMax(const Vector2& value);
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(const Vector2& value);
  const Vector2& AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(const Vector2& value);
  const Vector2& SizeDelta() const { return size_delta_; }
  void SetSizeDelta(const Vector2& value);
  // Edges relative to the anchors: lower left and upper right.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& value);
  // Sets anchors, pivot, anchored position and size delta in one go (one re-placement).
  void SetLayout(const Vector2& anchor_min, const Vector2& anchor_max, const Vector2& pivot,
                 const Vector2& anchored_position, const Vector2& size_delta);

  // The rectangle in local space: origin at the pivot.
  Rect GetRect() const;
  Vector2 Size() const;
  // Corners bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  // Size along an axis, keeping the anchors (SizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of the axis to a parent edge, inset from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Bumped whenever any layout rectangle changes placement or size; the layout pass uses it
  // to skip frames where nothing moved.
  static uint64_t ChangeCount();

 protected:
  LayoutRect(const LayoutRect&) = default;
  std::unique_ptr<Component> CloneComponent() const override;
  void OnLocalPlacementChanged() override;
  void OnTransformParentChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 AnchorReference() const;
  Vector2 ParentSize() const;
  // Moves the transform to where the anchored position says.
  void ApplyPlacement();
  // Re-places the children after this rectangle's size or pivot changed.
  void PlaceChildren();

  // The parent's layout rectangle, found again only when the parent's transform changes.
  mutable const Transform* seen_parent_transform_ = nullptr;
  mutable LayoutRect* parent_rect_ = nullptr;
  // Size as of a change count: valid while nothing anywhere changed.
  mutable uint64_t size_stamp_ = ~0ull;
  // The size last told to the size-changed handlers.
  Vector2 notified_size_;
  void NotifyIfSizeChanged();
  mutable Vector2 size_;
  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_position_;
  Vector2 size_delta_{100.0f, 100.0f};
  bool applying_ = false;
};

}  // namespace eng
