/*
 * Lays children out in equal cells through four passes that share one child list. The horizontal
 * input pass collects that list and must come first, since counts, cell sizes and positions are
 * all worked out from it. The two input passes report the sizes the children ask for, while the
 * two set passes size and place them from the grid's own rectangle. Each pass asks CanLayOut
 * first, which also keeps the divisions by row and column counts away from zero.
 */
#include "framework/ui/widgets/kvx_dynamic_grid_group_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXDynamicGridGroupLayout::SetStartCorner(Corner value) {
  m_StartCorner = value;
  Changed();
}

void KVXDynamicGridGroupLayout::SetSpacing(const eng::Vector2& value) {
  m_Spacing = value;
  Changed();
}

// With 2 rows and 3 columns this gives 6; with either constraint at zero or below, -1 stands for
// no fixed limit.
int32_t KVXDynamicGridGroupLayout::maxNumElements() const {
  return areRowsConstrained() && areColumnsConstrained() ? m_rowConstraint * m_columnConstraint
                                                         : -1;
}

int32_t KVXDynamicGridGroupLayout::GetNumColumns() const {
  const int32_t count = ChildCount();
  if (m_columnConstraint > 0) return std::min(m_columnConstraint, count);
  if (m_rowConstraint <= 0) return 0;
  // Division rounded up, so a partly filled last column counts: 7 children with 2 rows give (7 + 2
  // - 1) / 2 = 4 columns. GetNumRows mirrors this for a column constraint.
  return (count + m_rowConstraint - 1) / m_rowConstraint;
}

int32_t KVXDynamicGridGroupLayout::GetNumRows() const {
  const int32_t count = ChildCount();
  if (m_rowConstraint > 0) return std::min(m_rowConstraint, count);
  if (m_columnConstraint <= 0) return 0;
  return (count + m_columnConstraint - 1) / m_columnConstraint;
}

int32_t KVXDynamicGridGroupLayout::CalculateCellWidth() const {
  const int32_t columns = GetNumColumns();
  const eng::LayoutRect* own = GetLayoutRect();
  if (columns < 1 || own == nullptr) return 0;
  // N columns have N - 1 gaps between them. A width of 320 with 20 of padding, spacing 10 and 3
  // columns leaves 280 free, and 280 / 3 is rounded up to 94.
  const float free = own->GetRect().width - static_cast<float>(Padding().Horizontal()) -
                     m_Spacing.x * static_cast<float>(columns - 1);
  return static_cast<int32_t>(std::ceil(free / static_cast<float>(columns)));
}

int32_t KVXDynamicGridGroupLayout::CalculateCellHeight() const {
  const int32_t rows = GetNumRows();
  const eng::LayoutRect* own = GetLayoutRect();
  if (rows < 1 || own == nullptr) return 0;
  const float free = own->GetRect().height - static_cast<float>(Padding().Vertical()) -
                     m_Spacing.y * static_cast<float>(rows - 1);
  return static_cast<int32_t>(std::ceil(free / static_cast<float>(rows)));
}

eng::Vector2 KVXDynamicGridGroupLayout::CalculateCellSize() const {
  return {static_cast<float>(CalculateCellWidth()), static_cast<float>(CalculateCellHeight())};
}

bool KVXDynamicGridGroupLayout::CanLayOut() {
  if (areRowsConstrained() || areColumnsConstrained()) return true;
  // The layout passes can ask again and again, so the flag keeps the log to one entry per
  // component.
  if (!refusalLogged_) {
    refusalLogged_ = true;
    KVXLogger::LogErrorFormat(
        "{0} - KVXDynamicGridGroupLayout needs a positive row or column constraint; not laid out",
        Name());
  }
  return false;
}

// Lines of consecutive children: along the horizontal axis a line is a row of columns cells,
// along the vertical axis a column of rows cells.
void KVXDynamicGridGroupLayout::CalculateInputAlongAxis(int axis) {
  const int32_t count = ChildCount();
  const int32_t perLine = axis == 0 ? GetNumColumns() : GetNumRows();
  const float spacingOnAxis = axis == 0 ? m_Spacing.x : m_Spacing.y;
  const float padding =
      static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float bestMin = padding;
  float bestPreferred = padding;
  float bestFlexible = 0.0f;
  // The perLine test matters because a step of zero would never end the loop.
  for (int32_t start = 0; perLine > 0 && start < count; start += perLine) {
    float min = padding;
    float preferred = padding;
    float flexible = 0.0f;
    for (int32_t i = start; i < std::min(count, start + perLine); ++i) {
      const eng::LayoutRect& child = *Children()[static_cast<size_t>(i)];
      min += eng::LayoutUtility::GetMinSize(child, axis) + spacingOnAxis;
      preferred += eng::LayoutUtility::GetPreferredSize(child, axis) + spacingOnAxis;
      flexible += eng::LayoutUtility::GetFlexibleSize(child, axis);
    }
    bestMin = std::max(bestMin, min);
    bestPreferred = std::max(bestPreferred, preferred);
    bestFlexible = std::max(bestFlexible, flexible);
  }
  // Each child added one spacing, but a line has one gap fewer than children, so one is taken off.
  // With padding 10, spacing 5 and minimum sizes 20 and 30, the sum 10 + 25 + 35 = 70 becomes 65.
  // Without children no spacing was added, and the padding alone is reported.
  if (count > 0) {
    bestMin -= spacingOnAxis;
    bestPreferred -= spacingOnAxis;
  }
  SetTotals(axis, bestMin, bestPreferred, bestFlexible);
}

void KVXDynamicGridGroupLayout::CalculateLayoutInputHorizontal() {
  CollectChildren();
  if (!CanLayOut()) return;
  CalculateInputAlongAxis(0);
}

void KVXDynamicGridGroupLayout::CalculateLayoutInputVertical() {
  if (!CanLayOut()) return;
  CalculateInputAlongAxis(1);
}

void KVXDynamicGridGroupLayout::SetLayoutHorizontal() {
  if (!CanLayOut()) return;
  // The full cell size, height included, is set here; the vertical pass then places the children
  // on both axes.
  const eng::Vector2 cell = CalculateCellSize();
  for (eng::LayoutRect* child : Children()) {
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
    child->SetSizeDelta(cell);
  }
}

void KVXDynamicGridGroupLayout::SetLayoutVertical() {
  if (!CanLayOut()) return;
  const int32_t columns = GetNumColumns();
  const int32_t rows = GetNumRows();
  const eng::Vector2 cell = CalculateCellSize();
  const float startX = static_cast<float>(Padding().left);
  const float startY = static_cast<float>(Padding().top);
  const int32_t count = ChildCount();
  for (int32_t i = 0; i < count; ++i) {
    int32_t column = 0;
    int32_t row = 0;
    // Only rows are constrained here, so children run down each column: with 2 rows, child 5 gets
    // column 5 / 2 = 2 and row 5 % 2 = 1. Otherwise they run along each row: with 3 columns, child
    // 5 gets column 2 and row 1.
    if (m_columnConstraint < 1) {
      column = i / rows;
      row = i % rows;
    } else {
      column = i % columns;
      row = i / columns;
    }
    // The fill order is worked out from the upper left and then mirrored: with 3 columns and a
    // right-hand corner, column 0 becomes 2.
    if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight)
      column = columns - 1 - column;
    if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight)
      row = rows - 1 - row;
    eng::LayoutRect& child = *Children()[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, startX + (cell.x + m_Spacing.x) * static_cast<float>(column),
                      cell.x);
    SetChildAlongAxis(child, 1, startY + (cell.y + m_Spacing.y) * static_cast<float>(row), cell.y);
  }
}

}  // namespace KVX
