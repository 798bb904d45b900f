#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"

namespace eng {

// ---- LayoutGroup

LayoutRect* LayoutGroup::GetLayoutRect() const {
  return LayoutRect::Of(GetSceneObject());
}

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Register(this);
  LayoutRebuilder::MarkDirty();
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unregister(this);
  LayoutRebuilder::MarkDirty();
}

void LayoutGroup::OnTransformChildrenChanged() {
  LayoutRebuilder::MarkDirty();
}

void LayoutGroup::Changed() {
  LayoutRebuilder::MarkDirty();
}

void LayoutGroup::SetPadding(const RectOffset& value) {
  padding_ = value;
  Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
  child_alignment_ = value;
  Changed();
}

void LayoutGroup::CollectChildren() {
  children_.clear();
  SceneObject* owner = GetSceneObject();
  if (!owner) return;
  int count = owner->ChildCount();
  for (int i = 0; i < count; ++i) {
    SceneObject* child = owner->GetChild(i);
    if (!child->ActiveInHierarchy()) continue;
    LayoutRect* rect = LayoutRect::Of(child);
    if (!rect || LayoutUtility::IsIgnored(*rect)) continue;
    children_.push_back(rect);
  }
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  total_min_[axis] = min;
  total_preferred_[axis] = preferred;
  total_flexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int alignment = static_cast<int>(child_alignment_);
  return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f
                   : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required_space_without_padding) const {
  float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  float required = required_space_without_padding + padding;
  LayoutRect* rect = GetLayoutRect();
  float available = rect ? rect->Size()[axis] : 0.0f;
  float surplus = available - required;
  float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(LayoutRect& child, int axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? LayoutRect::Edge::Left : LayoutRect::Edge::Top,
                                      position, size);
}

void LayoutGroup::SetChildAlongAxis(LayoutRect& child, int axis, float position) {
  SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
  spacing_ = value;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
  force_expand_[0] = value;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
  force_expand_[1] = value;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
  control_size_[0] = value;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
  control_size_[1] = value;
  Changed();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
  reverse_ = value;
  Changed();
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
  CollectChildren();
  CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const LayoutRect& child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
  if (!control_size_[axis]) {
    min = child.SizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    LayoutSizes sizes = LayoutUtility::GetSizes(child, axis);
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  }
  if (force_expand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float total_min = padding;
  float total_preferred = padding;
  float total_flexible = 0.0f;
  bool along_other_axis = vertical_ != (axis == 1);
  const auto& children = Children();
  sizes_[axis].clear();
  for (LayoutRect* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    sizes_[axis].push_back({min, preferred, flexible});
    if (along_other_axis) {
      total_min = std::max(min + padding, total_min);
      total_preferred = std::max(preferred + padding, total_preferred);
      total_flexible = std::max(flexible, total_flexible);
    } else {
      total_min += min + spacing_;
      total_preferred += preferred + spacing_;
      total_flexible += flexible;
    }
  }
  if (!along_other_axis && !children.empty()) {
    total_min -= spacing_;
    total_preferred -= spacing_;
  }
  total_preferred = std::max(total_min, total_preferred);
  SetTotals(axis, total_min, total_preferred, total_flexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  LayoutRect* own = GetLayoutRect();
  if (!own) return;
  float size = own->Size()[axis];
  bool along_other_axis = vertical_ != (axis == 1);
  float alignment = AlignmentOnAxis(axis);
  const auto& children = Children();
  int count = static_cast<int>(children.size());
  if (sizes_[axis].size() != children.size()) return;  // placing without the input pass
  auto index = [&](int i) { return static_cast<size_t>(reverse_ ? count - 1 - i : i); };
  auto at = [&](int i) -> LayoutRect& { return *children[index(i)]; };
  auto sizes_at = [&](int i, float& min, float& preferred, float& flexible) {
    const LayoutSizes& sizes = sizes_[axis][index(i)];
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  };

  if (along_other_axis) {
    float inner =
        size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (int i = 0; i < count; ++i) {
      LayoutRect& child = at(i);
      float min, preferred, flexible;
      sizes_at(i, min, preferred, flexible);
      float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      float start = StartOffset(axis, required);
      if (control_size_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offset_in_cell = (required - child.SizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offset_in_cell);
      }
    }
    return;
  }

  float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float total_min = axis == 0 ? MinWidth() : MinHeight();
  float total_preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
  float total_flexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
  float flexible_multiplier = 0.0f;
  float surplus = size - total_preferred;
  if (surplus > 0.0f) {
    if (total_flexible == 0.0f) {
      float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
      position = StartOffset(axis, total_preferred - padding);
    } else {
      flexible_multiplier = surplus / total_flexible;
    }
  }
  float min_max_lerp = 0.0f;
  if (total_min != total_preferred)
    min_max_lerp = Mathf::Clamp01((size - total_min) / (total_preferred - total_min));

  for (int i = 0; i < count; ++i) {
    LayoutRect& child = at(i);
    float min, preferred, flexible;
    sizes_at(i, min, preferred, flexible);
    float child_size = min + (preferred - min) * min_max_lerp + flexible * flexible_multiplier;
    if (control_size_[axis]) {
      SetChildAlongAxis(child, axis, position, child_size);
    } else {
      float offset_in_cell = (child_size - child.SizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, position + offset_in_cell);
    }
    position += child_size + spacing_;
  }
}

// ---- GridLayoutGroup

void GridLayoutGroup::SetStartCorner(Corner value) {
  start_corner_ = value;
  Changed();
}
void GridLayoutGroup::SetStartAxis(Axis value) {
  start_axis_ = value;
  Changed();
}
void GridLayoutGroup::SetCellSize(const Vector2& value) {
  cell_size_ = value;
  Changed();
}
void GridLayoutGroup::SetSpacing(const Vector2& value) {
  spacing_ = value;
  Changed();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
  constraint_ = value;
  Changed();
}
void GridLayoutGroup::SetConstraintCount(int value) {
  constraint_count_ = std::max(1, value);
  Changed();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  int count = static_cast<int>(Children().size());
  int min_columns = 0;
  int preferred_columns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    min_columns = preferred_columns = constraint_count_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    min_columns = preferred_columns = (count + constraint_count_ - 1) / constraint_count_;
  } else {
    min_columns = 1;
    preferred_columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  }
  float padding = static_cast<float>(Padding().Horizontal());
  float step = cell_size_.x + spacing_.x;
  SetTotals(0, padding + step * static_cast<float>(min_columns) - spacing_.x,
            padding + step * static_cast<float>(preferred_columns) - spacing_.x, -1.0f);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(Children().size());
  int min_rows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    min_rows = (count + constraint_count_ - 1) / constraint_count_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    min_rows = constraint_count_;
  } else {
    LayoutRect* own = GetLayoutRect();
    float width = own ? own->Size().x : 0.0f;
    int cells_x =
        std::max(1, static_cast<int>(std::floor(
                        (width - static_cast<float>(Padding().Horizontal()) + spacing_.x + 0.001f) /
                        (cell_size_.x + spacing_.x))));
    min_rows = (count + cells_x - 1) / cells_x;
  }
  float padding = static_cast<float>(Padding().Vertical());
  float minimum = padding + (cell_size_.y + spacing_.y) * static_cast<float>(min_rows) - spacing_.y;
  SetTotals(1, minimum, minimum, -1.0f);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  LayoutRect* own = GetLayoutRect();
  if (!own) return;
  const auto& children = Children();
  int count = static_cast<int>(children.size());
  // Sizes are set in the horizontal pass; positions need both counts, so the vertical pass
  // places everything.
  if (axis == 0) {
    for (LayoutRect* child : children) {
      child->SetInsetAndSizeFromParentEdge(LayoutRect::Edge::Left, 0.0f, cell_size_.x);
      child->SetInsetAndSizeFromParentEdge(LayoutRect::Edge::Top, 0.0f, cell_size_.y);
    }
    return;
  }
  Vector2 size = own->Size();
  int cells_x = 1;
  int cells_y = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cells_x = constraint_count_;
    cells_y = count > 0 ? (count + cells_x - 1) / cells_x : 1;
  } else if (constraint_ == Constraint::FixedRowCount) {
    cells_y = constraint_count_;
    cells_x = count > 0 ? (count + cells_y - 1) / cells_y : 1;
  } else {
    float width = size.x - static_cast<float>(Padding().Horizontal());
    float height = size.y - static_cast<float>(Padding().Vertical());
    cells_x = cell_size_.x + spacing_.x <= 0.0f
                  ? 1 << 30
                  : std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) /
                                                            (cell_size_.x + spacing_.x))));
    cells_y = cell_size_.y + spacing_.y <= 0.0f
                  ? 1 << 30
                  : std::max(1, static_cast<int>(std::floor((height + spacing_.y + 0.001f) /
                                                            (cell_size_.y + spacing_.y))));
  }
  int corner = static_cast<int>(start_corner_);
  int corner_x = corner % 2;
  int corner_y = corner / 2;
  int cells_per_main = 0;
  int actual_x = 0;
  int actual_y = 0;
  if (start_axis_ == Axis::Horizontal) {
    cells_per_main = std::max(1, std::min(cells_x, std::max(count, 1)));
    actual_x = std::min(cells_per_main, count);
    actual_y = std::min(cells_y, count > 0 ? (count + cells_per_main - 1) / cells_per_main : 0);
  } else {
    cells_per_main = std::max(1, std::min(cells_y, std::max(count, 1)));
    actual_y = std::min(cells_per_main, count);
    actual_x = std::min(cells_x, count > 0 ? (count + cells_per_main - 1) / cells_per_main : 0);
  }
  columns_ = actual_x;
  rows_ = actual_y;
  Vector2 required(static_cast<float>(actual_x) * cell_size_.x +
                       static_cast<float>(std::max(0, actual_x - 1)) * spacing_.x,
                   static_cast<float>(actual_y) * cell_size_.y +
                       static_cast<float>(std::max(0, actual_y - 1)) * spacing_.y);
  Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    int x = start_axis_ == Axis::Horizontal ? i % cells_per_main : i / cells_per_main;
    int y = start_axis_ == Axis::Horizontal ? i / cells_per_main : i % cells_per_main;
    if (corner_x == 1) x = actual_x - 1 - x;
    if (corner_y == 1) y = actual_y - 1 - y;
    LayoutRect& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cell_size_.x + spacing_.x) * static_cast<float>(x),
                      cell_size_.x);
    SetChildAlongAxis(child, 1, start.y + (cell_size_.y + spacing_.y) * static_cast<float>(y),
                      cell_size_.y);
  }
}

// ---- ContentSizeFitter

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  fit_[1] = mode;
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::Register(this);
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::OnDisable() {
  LayoutRebuilder::Unregister(this);
  LayoutRebuilder::MarkDirty();
}

void ContentSizeFitter::Fit(int axis) {
  LayoutRect* rect = LayoutRect::Of(GetSceneObject());
  if (!rect || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? LayoutRect::Axis::Horizontal : LayoutRect::Axis::Vertical, size);
}

namespace {

task::Task<void> DisableNextFrame(ObjPtr<LayoutGroup> group) {
  co_await task::NextFrame();
  if (group) group->SetEnabled(false);
}

}  // namespace

void RebuildForOneFrame(LayoutGroup* group) {
  if (group == nullptr) return;
  group->SetEnabled(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(group->GetLayoutRect());
  if (group->IsActiveAndEnabled()) task::Forget(DisableNextFrame(ObjPtr<LayoutGroup>(group)));
}

}  // namespace eng
