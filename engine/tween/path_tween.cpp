#include "engine/tween/path_tween.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/math/mathf.h"

namespace eng {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration,
                     PathType type, PathMode mode, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      mode_(mode),
      resolution_(resolution) {
  duration_ = duration;
}

PathTween& PathTween::OnWaypointChange(std::function<void(int)> fn) {
  on_waypoint_ = std::move(fn);
  return *this;
}

PathTween& PathTween::SetLookAhead(float look_ahead) {
  look_ahead_ = Mathf::Clamp01(look_ahead);
  return *this;
}

PathTween& PathTween::SetOrienter(Orienter orienter) {
  orienter_ = std::move(orienter);
  return *this;
}

void PathTween::Startup() {
  std::vector<Vector3> waypoints;
  waypoints.reserve(points_.size() + 1);
  waypoints.push_back(getter_ ? getter_() : Vector3::Zero());
  waypoints.insert(waypoints.end(), points_.begin(), points_.end());
  path_ = Path(type_, std::move(waypoints), resolution_);
}

void PathTween::Report(int reached) {
  if (!on_waypoint_) return;
  if (reached < reported_) reported_ = reached - 1;  // walking back (a yoyo loop): report afresh
  while (reported_ < reached) {
    if (IsLinkedObjectGone()) return;  // a report destroyed what the tween walks
    ++reported_;
    std::function<void(int)> running = on_waypoint_;  // it may replace itself
    int index = reported_;
    CatchAndLog([&] { running(index); });
  }
}

void PathTween::Orient(float fraction, const Vector3& at) {
  if (!orienter_ || mode_ == PathMode::Ignore || look_ahead_ <= 0.0f) return;
  Vector3 ahead = path_.PointAt(fraction + look_ahead_);
  Vector3 direction = ahead - at;
  if (fraction + look_ahead_ > 1.0f || direction.SqrMagnitude() < 1e-12f) {
    // At the end there is nothing ahead: face along the last stretch instead.
    direction = at - path_.PointAt(fraction - look_ahead_);
  }
  Quaternion rotation;
  switch (mode_) {
    case PathMode::Full3D:
      if (direction.SqrMagnitude() < 1e-12f) return;
      rotation = Quaternion::LookRotation(direction, Vector3::Up());
      break;
    case PathMode::TopDown2D:
      direction.y = 0.0f;
      if (direction.SqrMagnitude() < 1e-12f) return;
      rotation = Quaternion::LookRotation(direction, Vector3::Up());
      break;
    case PathMode::Sidescroller2D:
      direction.z = 0.0f;
      if (direction.SqrMagnitude() < 1e-12f) return;
      rotation = Quaternion::FromToRotation(Vector3::Right(), direction);
      break;
    case PathMode::Ignore:
      return;
  }
  Orienter running = orienter_;
  CatchAndLog([&] { running(rotation); });
}

void PathTween::Apply(float eased, int /*loop*/) {
  Vector3 at = path_.PointAt(eased);
  if (setter_) setter_(at);
  Orient(eased, at);
  Report(path_.WaypointIndexAt(eased));
}

}  // namespace eng
