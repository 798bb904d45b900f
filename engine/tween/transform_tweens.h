// Tween shortcuts for a transform's local placement along paths and for turns that take the
// shortest way round. Each tween targets the transform (TweenManager::Kill(transform) stops
// it) and is linked to it (destroying the object kills the tween).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"

namespace eng {

class Transform;

// Turns from the rotation read at its start to an end rotation along the shorter arc: the
// Euler angles given are only a way of naming the end rotation, so −350° about z turns
// +10°, and whole turns beyond it are dropped.
class RotationTween final : public Tween {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(Quaternion)>;
  RotationTween(Getter getter, Setter setter, const Quaternion& end, float duration);
  const Quaternion& EndValue() const { return end_; }

 protected:
  void Startup() override;
  void Apply(float eased, int loop) override;
  float Distance() const override { return Quaternion::Angle(start_, end_); }

 private:
  Getter getter_;
  Setter setter_;
  Quaternion start_;
  Quaternion end_;
};

class TransformTweens {
 public:
  // Walks the local position from where it is at the start through the points.
  static std::shared_ptr<PathTween> LocalPath(Transform* transform, std::vector<Vector3> points,
                                              float duration, PathType type,
                                              PathMode mode = PathMode::Full3D,
                                              int resolution = 10);
  // The same in world space.
  static std::shared_ptr<PathTween> Path(Transform* transform, std::vector<Vector3> points,
                                         float duration, PathType type,
                                         PathMode mode = PathMode::Full3D, int resolution = 10);
  // Turns the local rotation the shortest way to the rotation of the Euler angles (degrees).
  static std::shared_ptr<RotationTween> LocalRotateShortest(Transform* transform,
                                                            const Vector3& euler_degrees,
                                                            float duration);
};

}  // namespace eng
