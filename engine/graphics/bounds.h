// An axis-aligned box: its centre and its extents (half its size on each axis).
#pragma once

#include "engine/math/vector3.h"

namespace eng {

// Stores a box as centre and half size and derives its corners on demand, so moving the centre
// moves the whole box. The constructor takes the full size, not the extents.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center_value, const Vector3& size)
      : center(center_value), extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

  // Expects min <= max on each axis. Corners 0 and 4 give centre 2 and extents 2; swapped, the
  // extents become -2 and Contains is false for every point.
  static constexpr Bounds MinMax(const Vector3& min, const Vector3& max) {
    return Bounds({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f},
                  {max.x - min.x, max.y - min.y, max.z - min.z});
  }

  constexpr Vector3 Size() const { return {extents.x * 2.0f, extents.y * 2.0f, extents.z * 2.0f}; }
  constexpr Vector3 Min() const {
    return {center.x - extents.x, center.y - extents.y, center.z - extents.z};
  }
  constexpr Vector3 Max() const {
    return {center.x + extents.x, center.y + extents.y, center.z + extents.z};
  }

  // Grows the box, when needed, to take in point.
  void Encapsulate(const Vector3& point) {
    // Both corners are read before *this is overwritten. A box from 0 to 2 taking in 5 becomes 0
    // to 5, so its centre moves to 2.5.
    const Vector3 lo = Min(), hi = Max();
    *this = MinMax({point.x < lo.x ? point.x : lo.x, point.y < lo.y ? point.y : lo.y,
                    point.z < lo.z ? point.z : lo.z},
                   {point.x > hi.x ? point.x : hi.x, point.y > hi.y ? point.y : hi.y,
                    point.z > hi.z ? point.z : hi.z});
  }
  // Faces count as inside.
  constexpr bool Contains(const Vector3& point) const {
    const Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
};

}  // namespace eng
