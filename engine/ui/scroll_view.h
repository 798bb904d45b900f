// A scrolling view: a content rectangle moved inside a viewport by drags, the wheel and its
// own inertia. After a drag the content keeps its velocity, shrinking by the deceleration
// rate per second (velocity × rate^t); elastic views let the content be pulled past its
// bounds with resistance and spring back with the elasticity as the smoothing time;
// clamped views never let it leave them. Per frame work runs in LateUpdate on unscaled time.
//
// Normalised positions run 0 … 1 from the content's left / bottom end to its right / top end.
#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace eng {

class ScrollView : public Cloneable<ScrollView>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollView() = default;

  LayoutRect* Content() const { return content_.Get(); }
  void SetContent(LayoutRect* content) { content_ = content; }
  // Defaults to the view's own rectangle.
  LayoutRect* Viewport() const;
  void SetViewport(LayoutRect* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType GetMovementType() const { return movement_type_; }
  void SetMovementType(MovementType value) { movement_type_ = value; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float DecelerationRate() const { return deceleration_rate_; }
  void SetDecelerationRate(float value) { deceleration_rate_ = value; }
  float ScrollSensitivity() const { return scroll_sensitivity_; }
  void SetScrollSensitivity(float value) { scroll_sensitivity_ = value; }
  const Vector2& Velocity() const { return velocity_; }
  void SetVelocity(const Vector2& value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::Zero(); }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(const Vector2& value);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  UIEvent<Vector2>& OnValueChanged() { return on_value_changed_; }

  // Content and view boxes in the viewport's space (content grown to the view where smaller).
  Rect ContentBounds();
  Rect ViewBounds();

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  void UpdateBounds();
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevious();
  static float RubberDelta(float over_stretching, float view_size);

  ObjPtr<LayoutRect> content_;
  ObjPtr<LayoutRect> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1.0f;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointer_start_;
  Vector2 content_start_;
  Rect content_bounds_;
  Rect view_bounds_;
  Rect previous_content_bounds_;
  Rect previous_view_bounds_;
  Vector2 previous_position_;
  UIEvent<Vector2> on_value_changed_;
};

}  // namespace eng
