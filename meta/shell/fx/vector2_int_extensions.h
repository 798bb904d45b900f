// Operations on a grid cell (x, y) whose y grows downward: the top neighbour is at y - 1.
// Neighbour tests use 64-bit differences, so cells at the ends of the range compare safely.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/math/vector2_int.h"

namespace ZVM::Shell {

class Vector2IntExtensions {
 public:
  Vector2IntExtensions() = delete;
  using Cell = eng::Vector2Int;

  static Cell GetTop(Cell c) { return {c.x, c.y - 1}; }
  static Cell GetBottom(Cell c) { return {c.x, c.y + 1}; }
  static Cell GetLeft(Cell c) { return {c.x - 1, c.y}; }
  static Cell GetRight(Cell c) { return {c.x + 1, c.y}; }
  static Cell GetTopLeft(Cell c) { return {c.x - 1, c.y - 1}; }
  static Cell GetTopRight(Cell c) { return {c.x + 1, c.y - 1}; }
  static Cell GetBotLeft(Cell c) { return {c.x - 1, c.y + 1}; }
  static Cell GetBotRight(Cell c) { return {c.x + 1, c.y + 1}; }
  static Cell SetX(Cell c, int32_t x) { return {x, c.y}; }
  static Cell SetY(Cell c, int32_t y) { return {c.x, y}; }
  static Cell FlipX(Cell c) { return {-c.x, c.y}; }
  static Cell FlipY(Cell c) { return {c.x, -c.y}; }

  static bool IsOrthogonalNeighborOf(Cell c, Cell other) {
    return Dx(c, other) + Dy(c, other) == 1;
  }
  static bool IsDiagonalNeighborOf(Cell c, Cell other) {
    return Dx(c, other) == 1 && Dy(c, other) == 1;
  }
  static bool IsNeighborOf(Cell c, Cell other) {
    return IsOrthogonalNeighborOf(c, other) || IsDiagonalNeighborOf(c, other);
  }

  // Top, bottom, left, right.
  static std::array<Cell, 4> GetOrthogonalNeighborsOf(Cell c) {
    return {GetTop(c), GetBottom(c), GetLeft(c), GetRight(c)};
  }
  // Top, bottom, left, right, top-left, top-right, bottom-left, bottom-right.
  static std::array<Cell, 8> GetNeighborsOf(Cell c) {
    return {GetTop(c),     GetBottom(c),   GetLeft(c),    GetRight(c),
            GetTopLeft(c), GetTopRight(c), GetBotLeft(c), GetBotRight(c)};
  }

 private:
  static int64_t Dx(Cell a, Cell b) { return std::llabs(static_cast<int64_t>(a.x) - b.x); }
  static int64_t Dy(Cell a, Cell b) { return std::llabs(static_cast<int64_t>(a.y) - b.y); }
};

}  // namespace ZVM::Shell
