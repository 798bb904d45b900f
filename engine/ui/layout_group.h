// Layout groups place their active children (those not ignoring layout) inside their own
// rectangle, less padding, and report the total their children need as their own sizes.
//
// Horizontal and vertical groups line children up with spacing: along the axis each child
// gets its preferred size, shrunk towards its minimum when space is short, and the surplus
// is shared by flexible size (ForceExpand counts every child as flexible 1); with no flexible
// child the row is aligned inside the rectangle. Across the axis a child takes the inner size
// clamped between its minimum and (when flexible) the full size, else its preferred size.
// Without ControlChildSize a child keeps its own size and only moves.
// Grids place fixed-size cells from a start corner along a start axis, with an optional
// fixed column or row count, and align the block of cells inside the rectangle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_element.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& value);
  TextAnchor ChildAlignment() const { return child_alignment_; }
  void SetChildAlignment(TextAnchor value);

  float MinWidth() const override { return total_min_[0]; }
  float PreferredWidth() const override { return total_preferred_[0]; }
  float FlexibleWidth() const override { return total_flexible_[0]; }
  float MinHeight() const override { return total_min_[1]; }
  float PreferredHeight() const override { return total_preferred_[1]; }
  float FlexibleHeight() const override { return total_flexible_[1]; }

  // Places the children along one axis (0 horizontal, 1 vertical), after the inputs.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  LayoutRect* GetLayoutRect() const;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override;

  // The children that take part, in sibling order (refreshed by the input calls).
  const std::vector<LayoutRect*>& Children() const { return children_; }
  void CollectChildren();
  void SetTotals(int axis, float min, float preferred, float flexible);
  // Offset from the start edge (left, top) for content of the given size without padding.
  float StartOffset(int axis, float required_space_without_padding) const;
  float AlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(LayoutRect& child, int axis, float position, float size);
  static void SetChildAlongAxis(LayoutRect& child, int axis, float position);
  void Changed();

 private:
  RectOffset padding_;
  TextAnchor child_alignment_ = TextAnchor::UpperLeft;
  std::vector<LayoutRect*> children_;
  float total_min_[2] = {0.0f, 0.0f};
  float total_preferred_[2] = {0.0f, 0.0f};
  float total_flexible_[2] = {0.0f, 0.0f};
};

// Enables the group and runs the layout pass at once; when the group is then live, it is
// disabled again one frame later, so that a group which only places its children after a
// change costs nothing while idle. A group destroyed before that frame is left alone.
void RebuildForOneFrame(LayoutGroup* group);

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float value);
  bool ChildForceExpandWidth() const { return force_expand_[0]; }
  void SetChildForceExpandWidth(bool value);
  bool ChildForceExpandHeight() const { return force_expand_[1]; }
  void SetChildForceExpandHeight(bool value);
  bool ChildControlWidth() const { return control_size_[0]; }
  void SetChildControlWidth(bool value);
  bool ChildControlHeight() const { return control_size_[1]; }
  void SetChildControlHeight(bool value);
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

 private:
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
  void ChildSizes(const LayoutRect& child, int axis, float& min, float& preferred,
                  float& flexible) const;
  // The children's sizes found by the input pass, reused by the placing pass.
  std::vector<LayoutSizes> sizes_[2];

  bool vertical_;
  float spacing_ = 0.0f;
  bool force_expand_[2] = {true, true};
  bool control_size_[2] = {true, true};
  bool reverse_ = false;
};

class HorizontalLayoutGroup
    : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : Cloneable(false) {}
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(true) {}
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  GridLayoutGroup() = default;

  Corner StartCorner() const { return start_corner_; }
  void SetStartCorner(Corner value);
  Axis StartAxis() const { return start_axis_; }
  void SetStartAxis(Axis value);
  const Vector2& CellSize() const { return cell_size_; }
  void SetCellSize(const Vector2& value);
  const Vector2& Spacing() const { return spacing_; }
  void SetSpacing(const Vector2& value);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint value);
  // At least 1.
  int ConstraintCount() const { return constraint_count_; }
  void SetConstraintCount(int value);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  // The columns and rows the last layout used.
  int ColumnCount() const { return columns_; }
  int RowCount() const { return rows_; }

 private:
  void SetCellsAlongAxis(int axis);

  Corner start_corner_ = Corner::UpperLeft;
  Axis start_axis_ = Axis::Horizontal;
  Vector2 cell_size_{100.0f, 100.0f};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
  int columns_ = 0;
  int rows_ = 0;
};

// Sizes its own rectangle to its content's minimum or preferred size, per axis.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() { Fit(0); }
  void SetLayoutVertical() { Fit(1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace eng
