// A path through waypoints, walked at constant speed: a fraction of the path's length maps
// to a point on it. Linear paths run straight from waypoint to waypoint; Catmull-Rom paths
// run a smooth curve through every waypoint (the ends take mirrored control points, so the
// curve leaves the first and arrives at the last waypoint heading along its first and last
// leg). The length table is built from `resolution` steps per leg; a point between two
// table entries is evaluated on the curve itself, so the path passes exactly through its
// waypoints.
#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace eng {

enum class PathType { Linear, CatmullRom };

class Path {
 public:
  Path() = default;
  // resolution below 1 counts as 1.
  Path(PathType type, std::vector<Vector3> waypoints, int resolution = 10);

  PathType Type() const { return type_; }
  const std::vector<Vector3>& Waypoints() const { return waypoints_; }
  int Resolution() const { return resolution_; }
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

  // The point at a fraction (clamped to 0 … 1) of the length; the first waypoint for a path
  // without length, the zero point for one without waypoints.
  Vector3 PointAt(float fraction) const;
  // The index of the last waypoint the walk has reached at a fraction of the length (0 at
  // the start, the last index at the end).
  int WaypointIndexAt(float fraction) const;
  // The fraction of the length at which waypoint `index` lies (clamped to the waypoints).
  float WaypointFraction(int index) const;
  // count points spread evenly along the length: the start first, the end last. count 1
  // gives the start alone, count below 1 nothing.
  std::vector<Vector3> SamplePoints(int count) const;
  // The curve between waypoint `leg` and the next at its own parameter t (0 … 1).
  Vector3 LegPoint(int leg, float t) const;

  // One Catmull-Rom segment from p1 to p2 with p0 and p3 as neighbours.
  static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                            const Vector3& p3, float t);

 private:
  struct Entry {
    int leg;
    float t;
  };
  PathType type_ = PathType::Linear;
  std::vector<Vector3> waypoints_;
  int resolution_ = 10;
  // The length table: for each entry, where it lies on which leg and the length walked.
  std::vector<Entry> entries_;
  std::vector<float> cumulative_;
};

// Cubic Bézier segments.
class Bezier {
 public:
  static Vector3 Cubic(const Vector3& start, const Vector3& start_control, const Vector3& end,
                       const Vector3& end_control, float t);
  // resolution points at evenly spaced parameters, the start first and the end last
  // (resolution 1: the start alone; below 1: nothing).
  static std::vector<Vector3> CubicPoints(const Vector3& start, const Vector3& start_control,
                                          const Vector3& end, const Vector3& end_control,
                                          int resolution);
};

}  // namespace eng
