#include "engine/math/path.h"

#include <algorithm>
#include <utility>

#include "engine/math/mathf.h"

namespace eng {

Path::Path(PathType type, std::vector<Vector3> waypoints, int resolution)
    : type_(type), waypoints_(std::move(waypoints)), resolution_(std::max(1, resolution)) {
  if (waypoints_.empty()) return;
  entries_.push_back({0, 0.0f});
  cumulative_.push_back(0.0f);
  int legs = static_cast<int>(waypoints_.size()) - 1;
  Vector3 last = waypoints_.front();
  for (int leg = 0; leg < legs; ++leg) {
    for (int step = 1; step <= resolution_; ++step) {
      float t = static_cast<float>(step) / static_cast<float>(resolution_);
      Vector3 point = LegPoint(leg, t);
      entries_.push_back({leg, t});
      cumulative_.push_back(cumulative_.back() + Vector3::Distance(last, point));
      last = point;
    }
  }
}

Vector3 Path::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 Path::LegPoint(int leg, float t) const {
  if (waypoints_.empty()) return Vector3::Zero();
  int last = static_cast<int>(waypoints_.size()) - 1;
  if (last == 0) return waypoints_.front();
  leg = std::clamp(leg, 0, last - 1);
  t = Mathf::Clamp01(t);
  const Vector3& p1 = waypoints_[leg];
  const Vector3& p2 = waypoints_[leg + 1];
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
  Vector3 p0 = leg > 0 ? waypoints_[leg - 1] : 2.0f * p1 - p2;
  Vector3 p3 = leg + 2 <= last ? waypoints_[leg + 2] : 2.0f * p2 - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 Path::PointAt(float fraction) const {
  if (waypoints_.empty()) return Vector3::Zero();
  float length = Length();
  if (length <= 0.0f) return waypoints_.front();
  fraction = Mathf::Clamp01(fraction);
  if (fraction >= 1.0f) return waypoints_.back();
  float distance = fraction * length;
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  size_t upper = static_cast<size_t>(it - cumulative_.begin());
  if (upper >= cumulative_.size()) return waypoints_.back();
  size_t lower = upper - 1;
  float span = cumulative_[upper] - cumulative_[lower];
  float part = span > 0.0f ? (distance - cumulative_[lower]) / span : 0.0f;
  const Entry& to = entries_[upper];
  float from_t = entries_[lower].leg == to.leg ? entries_[lower].t : 0.0f;
  return LegPoint(to.leg, from_t + (to.t - from_t) * part);
}

float Path::WaypointFraction(int index) const {
  if (waypoints_.empty()) return 0.0f;
  float length = Length();
  int last = static_cast<int>(waypoints_.size()) - 1;
  index = std::clamp(index, 0, last);
  if (length <= 0.0f) return index == last ? 1.0f : 0.0f;
  return cumulative_[static_cast<size_t>(index) * static_cast<size_t>(resolution_)] / length;
}

int Path::WaypointIndexAt(float fraction) const {
  if (waypoints_.empty()) return 0;
  int last = static_cast<int>(waypoints_.size()) - 1;
  fraction = Mathf::Clamp01(fraction);
  if (fraction >= 1.0f) return last;
  // Compared in lengths, with a hair of slack: a fraction computed from a waypoint's own
  // distance must count as having reached it.
  float distance = fraction * Length();
  float slack = 1e-5f * std::max(1.0f, Length());
  int reached = 0;
  for (int index = 1; index <= last; ++index) {
    if (cumulative_[static_cast<size_t>(index) * static_cast<size_t>(resolution_)] <=
        distance + slack)
      reached = index;
  }
  return reached;
}

std::vector<Vector3> Path::SamplePoints(int count) const {
  std::vector<Vector3> points;
  if (count < 1) return points;
  points.reserve(static_cast<size_t>(count));
  if (count == 1) {
    points.push_back(PointAt(0.0f));
    return points;
  }
  for (int i = 0; i < count; ++i)
    points.push_back(PointAt(static_cast<float>(i) / static_cast<float>(count - 1)));
  return points;
}

Vector3 Bezier::Cubic(const Vector3& start, const Vector3& start_control, const Vector3& end,
                      const Vector3& end_control, float t) {
  float u = 1.0f - t;
  return (u * u * u) * start + (3.0f * u * u * t) * start_control +
         (3.0f * u * t * t) * end_control + (t * t * t) * end;
}

std::vector<Vector3> Bezier::CubicPoints(const Vector3& start, const Vector3& start_control,
                                         const Vector3& end, const Vector3& end_control,
                                         int resolution) {
  std::vector<Vector3> points;
  if (resolution < 1) return points;
  if (resolution == 1) {
    points.push_back(start);
    return points;
  }
  points.reserve(static_cast<size_t>(resolution));
  for (int i = 0; i < resolution; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(resolution - 1);
    points.push_back(Cubic(start, start_control, end, end_control, t));
  }
  return points;
}

}  // namespace eng
