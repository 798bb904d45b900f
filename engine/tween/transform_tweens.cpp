/*
 * Builds tweens that move a transform along points or turn it, and registers them with the
 * TweenManager. The getters and setters hold an ObjPtr handle instead of the raw pointer and look
 * the transform up on each call, so a call that finds it gone reads a neutral value or writes
 * nothing. RotationTween interpolates from the rotation its getter gives when the tween begins to
 * an end fixed at construction.
 */
#include "engine/tween/transform_tweens.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

RotationTween::RotationTween(Getter getter, Setter setter, const Quaternion& end, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
  duration_ = duration;
}

// Begin calls this once, after the delay and before it asks for Distance, so a speed-based turn
// measures its angle from the rotation read here.
void RotationTween::Startup() {
  start_ = getter_ ? getter_() : Quaternion::Identity();
}

void RotationTween::Apply(float eased, int /*loop*/) {
  // Unclamped because an ease or curve may leave the range 0 to 1: at 1.1 the rotation goes a
  // tenth of the arc past the end.
  if (setter_) setter_(Quaternion::SlerpUnclamped(start_, end_, eased));
}

namespace transform_tweens_detail {

std::shared_ptr<PathTween> MakePath(Transform* transform, std::vector<Vector3> points,
                                    float duration, PathType type, PathMode mode, int resolution,
                                    bool local) {
  ObjPtr<Transform> handle(transform);
  auto tween = std::make_shared<PathTween>(
      [handle, local]() -> Vector3 {
        Transform* t = handle.Get();
        if (!t) return Vector3::Zero();
        return local ? t->LocalPosition() : t->Position();
      },
      [handle, local](Vector3 value) {
        Transform* t = handle.Get();
        if (!t) return;
        if (local) {
          t->SetLocalPosition(value);
        } else {
          t->SetPosition(value);
        }
      },
      std::move(points), duration, type, mode, resolution);
  // Orientation is written in the same space as the position, so a local path never mixes in world
  // rotation.
  tween->SetOrienter([handle, local](Quaternion rotation) {
    Transform* t = handle.Get();
    if (!t) return;
    if (local) {
      t->SetLocalRotation(rotation);
    } else {
      t->SetRotation(rotation);
    }
  });
  tween->SetTarget(transform).SetLink(transform);
  TweenManager::Add(tween);
  return tween;
}

}  // namespace transform_tweens_detail

std::shared_ptr<PathTween> TransformTweens::LocalPath(Transform* transform,
                                                      std::vector<Vector3> points, float duration,
                                                      PathType type, PathMode mode,
                                                      int resolution) {
  return transform_tweens_detail::MakePath(transform, std::move(points), duration, type, mode,
                                           resolution, true);
}

std::shared_ptr<PathTween> TransformTweens::Path(Transform* transform, std::vector<Vector3> points,
                                                 float duration, PathType type, PathMode mode,
                                                 int resolution) {
  return transform_tweens_detail::MakePath(transform, std::move(points), duration, type, mode,
                                           resolution, false);
}

std::shared_ptr<RotationTween> TransformTweens::LocalRotateShortest(Transform* transform,
                                                                    const Vector3& euler_degrees,
                                                                    float duration) {
  ObjPtr<Transform> handle(transform);
  auto tween = std::make_shared<RotationTween>(
      [handle]() {
        Transform* t = handle.Get();
        return t ? t->LocalRotation() : Quaternion::Identity();
      },
      [handle](Quaternion value) {
        if (Transform* t = handle.Get()) t->SetLocalRotation(value);
      },
      Quaternion::Euler(euler_degrees), duration);
  tween->SetTarget(transform).SetLink(transform);
  // Adding only lists the tween; the manager's next update is the first to advance it, so options
  // set on the returned pointer before then still count.
  TweenManager::Add(tween);
  return tween;
}

}  // namespace eng
