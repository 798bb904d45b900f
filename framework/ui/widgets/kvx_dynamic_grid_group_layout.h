// A grid that divides its own rectangle (less padding and spacing) into equal cells: the
// cells are never taken from the children's sizes. A positive column or row constraint fixes
// that count (never more than the children); the other follows from the child count. With
// only rows constrained the grid fills column by column, otherwise row by row, from the
// start corner.
//
// A grid with neither constraint positive has no column or row count; it is not laid out:
// the refusal is logged once and the children stay where they are.
#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace KVX {

class KVXDynamicGridGroupLayout
    : public eng::Cloneable<KVXDynamicGridGroupLayout, eng::LayoutGroup> {
 public:
  enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };

  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner value);
  const eng::Vector2& spacing() const { return m_Spacing; }
  void SetSpacing(const eng::Vector2& value);
  int32_t rowConstraint() const { return m_rowConstraint; }
  int32_t columnConstraint() const { return m_columnConstraint; }
  bool areRowsConstrained() const { return m_rowConstraint > 0; }
  bool areColumnsConstrained() const { return m_columnConstraint > 0; }
  // Rows × columns when both are constrained, else -1.
  int32_t maxNumElements() const;

  // For the children laid out now.
  eng::Vector2 CalculateCellSize() const;
  int32_t CalculateCellWidth() const;
  int32_t CalculateCellHeight() const;
  int32_t GetNumColumns() const;
  int32_t GetNumRows() const;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  Corner m_StartCorner = Corner::UpperLeft;
  eng::Vector2 m_Spacing;
  int32_t m_rowConstraint = 0;
  int32_t m_columnConstraint = 3;

 private:
  // False (logged once) when neither constraint is positive.
  bool CanLayOut();
  int32_t ChildCount() const { return static_cast<int32_t>(Children().size()); }
  void CalculateInputAlongAxis(int axis);

  bool refusalLogged_ = false;
};

}  // namespace KVX
