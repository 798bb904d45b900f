/*
 * Plays a list of path steps on the object as one tween sequence. Play returns to the start stored
 * by OnCreate, turns each step into a path tween or a plain wait, and appends them in order. While
 * a path runs, its waypoint callback goes to OnWaypoint, which works out the angle to the next
 * point and hands it to Turn. The turn is a tween of its own beside the sequence, so it has to be
 * stopped separately.
 */
#include "ui/kit/windows/ui_move_path.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweener.h"

namespace Corvel::UI {

namespace {

// Degrees from `from` to `to`, signed by the turn's sense about `axis`.
float SignedAngleAbout(const eng::Vector3& from, const eng::Vector3& to, const eng::Vector3& axis) {
  const float angle = eng::Vector3::Angle(from, to);
  return eng::Vector3::Dot(axis, eng::Vector3::Cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

// Copies the settings only. The tweens, the stored start and the completion action stay with the
// original, so a copy cannot stop or complete the other's playback.
UIMovePath::UIMovePath(const UIMovePath& other)
    : eng::Cloneable<UIMovePath>(other),
      _playOnAwake(other._playOnAwake),
      _lookAt(other._lookAt),
      _steps(other._steps) {}

void UIMovePath::OnCreate() {
  _cachedPosition = GetTransform()->Position();
  _cachedRotation = GetTransform()->Rotation();
  if (_playOnAwake) Play();
}

void UIMovePath::OnDestroy() {
  // Kill(false) stops the tweens without completing them, so destroying the object does not run
  // the completion action.
  if (_seq) _seq->Kill(false);
  if (_turn) _turn->Kill(false);
}

UIMovePath& UIMovePath::SetOnComplete(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  return *this;
}

UIMovePath& UIMovePath::SetLastPointByWorldPosition(const eng::Vector3& position) {
  for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
    // Steps without points are mere waits, so the search goes on to the step before. If no step
    // has a point, nothing changes.
    if (step->Points.empty()) continue;
    const eng::Transform* parent = GetTransform()->Parent();
    // Waypoints are local to the parent, hence the conversion; without a parent, world and local
    // space are the same. Play copies the positions, so call this before it for the path to end
    // here.
    step->Points.back().Position = parent ? parent->InverseTransformPoint(position) : position;
    break;
  }
  return *this;
}

void UIMovePath::Play() {
  if (IsPlaying() || _steps.empty()) return;
  eng::Transform* transform = GetTransform();
  transform->SetPositionAndRotation(_cachedPosition, _cachedRotation);
  _seq = eng::Sequence::Create();
  _seq->SetLink(GetSceneObject());
  // The callbacks hold a handle, as the object may be gone when they run.
  const eng::ObjPtr<UIMovePath> self(this);
  for (std::size_t i = 0; i < _steps.size(); ++i) {
    const Step& step = _steps[i];
    if (step.Points.empty()) {
      // Nowhere to go: the step only takes its time.
      _seq->AppendInterval(step.Duration);
      continue;
    }
    std::vector<eng::Vector3> points;
    points.reserve(step.Points.size());
    for (const WayPoint& point : step.Points) points.push_back(point.Position);
    auto tween = eng::TransformTweens::LocalPath(transform, std::move(points), step.Duration,
                                                 step.PathType, eng::PathMode::Full3D, 10);
    if (step.UseCurve) {
      tween->SetEase(step.Curve);
    } else {
      tween->SetEase(step.Ease);
    }
    if (_lookAt) {
      // The callback's index counts within one path, so the step's index is captured along with
      // it.
      tween->OnWaypointChange([self, i](int index) {
        if (self) self->OnWaypoint(i, index);
      });
      tween->OnUpdate([self] {
        if (self) self->OnTangent();
      });
    }
    _seq->Append(tween);
  }
  _seq->OnComplete([self] {
    if (!self || !self->_onComplete) return;
    std::function<void()> action = self->_onComplete;  // the action may replace itself
    action();
  });
  _seq->Play();
}

void UIMovePath::OnWaypoint(std::size_t step, int index) {
  if (step >= _steps.size() || index < 0) return;
  const std::vector<WayPoint>& points = _steps[step].Points;
  // An index past the last point has nothing left to face.
  if (static_cast<std::size_t>(index) >= points.size()) return;
  const WayPoint& point = points[static_cast<std::size_t>(index)];
  _lookAtTangent = false;
  if (point.RotateTime < 0.0f) return;
  const eng::Vector3 local = GetTransform()->LocalPosition();
  const eng::Vector3 direction =
      eng::Vector3(point.Position.x - local.x, point.Position.y - local.y,
                   point.Position.z - local.z)
          .Normalized();
  // A turn still running would add its remaining angle to the new one. The new angle is measured
  // from the present direction, so stopping part way loses nothing.
  if (_turn) _turn->Kill(false);
  _turn.reset();
  Turn(SignedAngleAbout(GetTransform()->Up(), direction, {0, 0, 1}), point.RotateTime);
}

void UIMovePath::Turn(float degrees, float seconds) {
  eng::Transform* transform = GetTransform();
  const eng::Vector3 axis{0, 0, 1};
  if (seconds <= 0.0f) {
    transform->SetLocalRotation(transform->LocalRotation() *
                                eng::Quaternion::AngleAxis(degrees, axis));
    return;
  }
  // Adds the angle about the local z axis a share at a time.
  auto turned = std::make_shared<float>(0.0f);
  const eng::ObjPtr<eng::Transform> handle(transform);
  // Each update applies only the difference from the angle already turned. For 90 degrees in one
  // second, updates at 0.25 and 0.5 seconds give 22.5 and 45, and each one rotates by 22.5. The
  // shared counter lives as long as the two functions that use it.
  auto tween = eng::Tweens::To<float>(
      [turned] { return *turned; },
      [turned, handle, axis](float value) {
        eng::Transform* t = handle.Get();
        if (!t) return;
        t->SetLocalRotation(t->LocalRotation() * eng::Quaternion::AngleAxis(value - *turned, axis));
        *turned = value;
      },
      degrees, seconds);
  tween->SetEase(eng::Ease::Linear).SetLink(GetSceneObject()).SetTarget(transform);
  _turn = tween;
}

void UIMovePath::OnTangent() {
  if (!_lookAtTangent) return;
  eng::Transform* transform = GetTransform();
  const eng::Vector3 position = transform->Position();
  const eng::Vector3 offset(position.x - _lastPosition.x, position.y - _lastPosition.y,
                            position.z - _lastPosition.z);
  const eng::Vector3 up = offset.Normalized();
  transform->SetRotation(eng::Quaternion::FromToRotation(transform->Up(), up) *
                         transform->Rotation());
}

void UIMovePath::Complete(bool resetTransform) {
  if (!IsPlaying()) return;
  const eng::ObjPtr<UIMovePath> self(this);
  eng::SequencePtr sequence = _seq;
  sequence->Complete();
  // The completion action has run by now and may have destroyed the object, so the handle is
  // checked before any member is touched.
  if (!self || !resetTransform) return;
  // A turn left running would rotate the object away from the restored start.
  if (_turn) _turn->Kill(false);
  GetTransform()->SetPositionAndRotation(_cachedPosition, _cachedRotation);
}

}  // namespace Corvel::UI
