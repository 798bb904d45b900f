// A value between a minimum and a maximum (whole numbers optional), set by code or by
// pressing and dragging along its direction; the fill and handle rectangles follow it.
#pragma once

#include "engine/ui/selectable.h"

namespace eng {

class LayoutRect;

// The value and its two limits are plain floats and hold no link to the rectangles, so the picture
// follows only through UpdateVisuals.
class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  // Each name runs from the minimum's end to the maximum's. On a track from x 300 to 700 with the
  // range 0 to 10, a press at x 400 gives 2.5 for LeftToRight; a press at x 380 gives 8 for
  // RightToLeft.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;

  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction value);
  float MinValue() const { return min_value_; }
  void SetMinValue(float value);
  float MaxValue() const { return max_value_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool value);
  float Value() const;
  // Both setters go through Set and differ in the notify flag alone.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  UIEvent<float>& OnValueChanged() { return on_value_changed_; }

  LayoutRect* FillRect() const { return fill_rect_.Get(); }
  void SetFillRect(LayoutRect* rect);
  LayoutRect* HandleRect() const { return handle_rect_.Get(); }
  void SetHandleRect(LayoutRect* rect);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void RemapReferences(const ObjectRemap& remap) override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  // Index of the coordinate the slider runs along: 0 is x, 1 is y.
  int Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
  }
  // True where the minimum lies at the larger coordinate, so the value falls as x or y grows. With
  // Axis it tells the four directions apart: TopToBottom is axis 1 and reversed.
  bool Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  Direction direction_ = Direction::LeftToRight;
  float min_value_ = 0.0f;
  float max_value_ = 1.0f;
  bool whole_numbers_ = false;
  float value_ = 0.0f;
  ObjPtr<LayoutRect> fill_rect_;
  ObjPtr<LayoutRect> handle_rect_;
  UIEvent<float> on_value_changed_;
};

}  // namespace eng
