// A tween that walks a value along a path through waypoints (engine/math/path.h): the path
// starts at the value read when the tween starts, then runs through the given points; the
// eased fraction is a fraction of the path's length, so the walk keeps a constant speed on
// a linear ease. A speed-based path tween reads its duration as units per second.
//
// The waypoint-change event reports each waypoint the walk reaches, counting the start as
// 0 (reported when the tween starts): so the number reported is also the index, among the
// given points, of the point the walk heads for next, and the last report (the number of
// given points) is the arrival at the end.
//
// With a look-ahead the walker is turned to face along the path, a fraction of the length
// ahead of its place: fully in 3D (forward along the path, up kept upwards), or turning only
// round the y axis (top-down) or the z axis (side-on, its right pointing along the path).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/path.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace eng {

enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class PathTween final : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;
  using Orienter = std::function<void(Quaternion)>;

  PathTween(Getter getter, Setter setter, std::vector<Vector3> points, float duration,
            PathType type, PathMode mode = PathMode::Full3D, int resolution = 10);

  PathTween& OnWaypointChange(std::function<void(int)> fn);
  // look_ahead: a fraction of the length (0 … 1); 0 (the default) turns nothing.
  PathTween& SetLookAhead(float look_ahead);
  // What receives the rotation (the transform shortcuts set it).
  PathTween& SetOrienter(Orienter orienter);

  // The walked path; empty until the tween has started.
  const Path& GetPath() const { return path_; }
  const std::vector<Vector3>& Points() const { return points_; }
  PathType Type() const { return type_; }
  PathMode Mode() const { return mode_; }
  int Resolution() const { return resolution_; }

 protected:
  void Startup() override;
  void Apply(float eased, int loop) override;
  float Distance() const override { return path_.Length(); }
  void OnRewound() override { reported_ = -1; }

 private:
  void Report(int reached);
  void Orient(float fraction, const Vector3& at);

  Getter getter_;
  Setter setter_;
  std::vector<Vector3> points_;
  PathType type_;
  PathMode mode_;
  int resolution_;
  Path path_;
  std::function<void(int)> on_waypoint_;
  float look_ahead_ = 0.0f;
  Orienter orienter_;
  int reported_ = -1;
};

}  // namespace eng
