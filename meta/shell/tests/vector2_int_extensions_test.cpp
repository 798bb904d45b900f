/*
 * Checks the grid neighbour helpers through one sample cell. The list around it is compared as an
 * exact sequence, and the position in that sequence then decides which kind of neighbour each
 * entry must be.
 */
#include "meta/shell/fx/vector2_int_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace vector2_int_extensions_test {

using Cell = eng::Vector2Int;
using G = ZVM::Shell::Vector2IntExtensions;

TEST(Vector2IntExtensionsTest, TheEightCellsAroundAreNeighboursAndTwoStepsAwayIsNot) {
  const Cell c(3, 7);
  const std::array<Cell, 8> around = G::GetNeighborsOf(c);
  const std::array<Cell, 8> expected = {Cell(3, 6), Cell(3, 8), Cell(2, 7), Cell(4, 7),
                                        Cell(2, 6), Cell(4, 6), Cell(2, 8), Cell(4, 8)};
  EXPECT_EQ(around, expected);
  for (std::size_t i = 0; i < around.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(G::IsNeighborOf(c, around[i]));
    // Indices 0 to 3 share a row or column with the centre, as (3, 6) does with (3, 7); 4 to 7
    // differ on both axes.
    EXPECT_EQ(G::IsOrthogonalNeighborOf(c, around[i]), i < 4);
    EXPECT_EQ(G::IsDiagonalNeighborOf(c, around[i]), i >= 4);
  }
  // The last entry is the centre itself: distance zero does not count as a neighbour.
  for (const Cell far : {Cell(5, 7), Cell(3, 5), Cell(1, 9), Cell(3, 7)})
    EXPECT_FALSE(G::IsNeighborOf(c, far));
  EXPECT_EQ(G::GetOrthogonalNeighborsOf(c),
            (std::array<Cell, 4>{Cell(3, 6), Cell(3, 8), Cell(2, 7), Cell(4, 7)}));
  EXPECT_EQ(G::FlipX(c), Cell(-3, 7));
  EXPECT_EQ(G::SetY(c, 0), Cell(3, 0));
  // Cells at opposite ends of the range are far apart, not wrapped into neighbours.
  const int32_t low = std::numeric_limits<int32_t>::min();
  // In 32 bits, high minus low wraps to -1, which would pass for one step.
  const int32_t high = std::numeric_limits<int32_t>::max();
  EXPECT_FALSE(G::IsNeighborOf(Cell(low, 0), Cell(high, 0)));
}

}  // namespace vector2_int_extensions_test
