// What a UI element asks of the layout around it: minimum, preferred and flexible sizes per
// axis. Several components of one object may answer; for each value the one with the highest
// priority that gives a value (>= 0) wins, ties going to the larger value (LayoutUtility).
// Labels answer with their text's size.
#pragma once

#include "engine/core/component.h"

namespace eng {

class LayoutRect;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called before the sizes are read, children first (groups total up their children here).
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // A negative value means "no opinion".
  virtual float MinWidth() const { return -1.0f; }
  virtual float PreferredWidth() const { return -1.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }
  virtual float MinHeight() const { return -1.0f; }
  virtual float PreferredHeight() const { return -1.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  virtual int LayoutPriority() const { return 0; }
};

class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement {
 public:
  LayoutElement() = default;

  // Left out of the layout groups of its parent (placed by hand).
  bool IgnoreLayout() const { return ignore_layout_; }
  void SetIgnoreLayout(bool value);
  float MinWidth() const override { return min_width_; }
  void SetMinWidth(float value) { Set(min_width_, value); }
  float MinHeight() const override { return min_height_; }
  void SetMinHeight(float value) { Set(min_height_, value); }
  float PreferredWidth() const override { return preferred_width_; }
  void SetPreferredWidth(float value) { Set(preferred_width_, value); }
  float PreferredHeight() const override { return preferred_height_; }
  void SetPreferredHeight(float value) { Set(preferred_height_, value); }
  float FlexibleWidth() const override { return flexible_width_; }
  void SetFlexibleWidth(float value) { Set(flexible_width_, value); }
  float FlexibleHeight() const override { return flexible_height_; }
  void SetFlexibleHeight(float value) { Set(flexible_height_, value); }
  int LayoutPriority() const override { return layout_priority_; }
  void SetLayoutPriority(int value) { layout_priority_ = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(float& field, float value);

  bool ignore_layout_ = false;
  float min_width_ = -1.0f;
  float min_height_ = -1.0f;
  float preferred_width_ = -1.0f;
  float preferred_height_ = -1.0f;
  float flexible_width_ = -1.0f;
  float flexible_height_ = -1.0f;
  int layout_priority_ = 1;
};

struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;  // at least min
  float flexible = 0.0f;
};

class LayoutUtility {
 public:
  // All three along an axis in one look at the object's components.
  static LayoutSizes GetSizes(const LayoutRect& rect, int axis);
  // axis 0 = width, 1 = height.
  static float GetMinSize(const LayoutRect& rect, int axis);
  // At least the minimum size.
  static float GetPreferredSize(const LayoutRect& rect, int axis);
  static float GetFlexibleSize(const LayoutRect& rect, int axis);
  static float GetMinWidth(const LayoutRect& rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const LayoutRect& rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const LayoutRect& rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const LayoutRect& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const LayoutRect& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const LayoutRect& rect) { return GetFlexibleSize(rect, 1); }
  // Whether a live LayoutElement on the object asks to be left out.
  static bool IsIgnored(const LayoutRect& rect);
};

}  // namespace eng
