// An axis-aligned rectangle: position of its minimum corner and its size (which may be
// negative). Equality is exact.
#pragma once

#include "engine/math/vector2.h"

namespace eng {

// Stores one corner and a signed size, and derives the edges from them on request. A negative
// width or height means that x or y holds the larger edge, so the edge getters choose by sign, and
// Contains and Overlaps go through those getters. The two normalised-coordinate helpers work from
// the stored corner and size directly instead.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_value, float y_value, float width_value, float height_value)
      : x(x_value), y(y_value), width(width_value), height(height_value) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float x_min, float y_min, float x_max, float y_max) {
    // Reversed limits are not swapped; they give a negative size.
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  // With x = 40 and width = -30 this gives 10, and XMax gives 40.
  constexpr float XMin() const { return width < 0 ? x + width : x; }
  constexpr float XMax() const { return width < 0 ? x : x + width; }
  constexpr float YMin() const { return height < 0 ? y + height : y; }
  constexpr float YMax() const { return height < 0 ? y : y + height; }
  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  void SetCenter(const Vector2& c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }
  // Moves one edge, keeping the opposite one.
  void SetXMin(float v) {
    // Read the far edge before x changes, because XMax is computed from x.
    float m = XMax();
    x = v;
    width = m - v;
  }
  void SetYMin(float v) {
    float m = YMax();
    y = v;
    height = m - v;
  }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }

  // Minimum edges inside, maximum edges outside.
  constexpr bool Contains(const Vector2& p) const {
    // A zero width or height leaves no point that passes both of its tests.
    return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
  }
  constexpr bool Overlaps(const Rect& o) const {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }
  // Point from normalised coordinates (0..1 across the rectangle).
  static Vector2 NormalizedToPoint(const Rect& r, const Vector2& n) {
    // Lerp clamps, so n outside 0..1 lands on an edge. With a negative width, n.x = 0 is the
    // right-hand edge.
    return {Mathf::Lerp(r.x, r.x + r.width, n.x), Mathf::Lerp(r.y, r.y + r.height, n.y)};
  }
  static Vector2 PointToNormalized(const Rect& r, const Vector2& p) {
    // A zero width or height gives 0 on that axis rather than a division by zero.
    return {Mathf::InverseLerp(r.x, r.x + r.width, p.x),
            Mathf::InverseLerp(r.y, r.y + r.height, p.y)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace eng
