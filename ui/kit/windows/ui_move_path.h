// Moves its object through a list of steps, each a path through waypoints (local positions in
// the parent's space) walked in the step's duration, one step after another as one sequence;
// with _lookAt the object turns to face each waypoint it heads for, over the waypoint's
// RotateTime (at once for 0, not at all when negative). Every play starts from the world
// position and rotation the object had when it was created.
//
//   mover->SetLastPointByWorldPosition(target).SetOnComplete([this] { Land(); }).Play();
//
// The completion action may destroy the object.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/path.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Corvel::UI {

class UIMovePath : public eng::Cloneable<UIMovePath> {
 public:
  struct WayPoint {
    eng::Vector3 Position;
    // Seconds of the turn towards this point; negative: no turn.
    float RotateTime = -1.0f;
  };
  struct Step {
    std::vector<WayPoint> Points;
    float Duration = 0.0f;
    eng::PathType PathType = eng::PathType::Linear;
    eng::Ease Ease = eng::Ease::Linear;
    bool UseCurve = false;
    eng::AnimationCurve Curve;
  };

  UIMovePath() = default;
  UIMovePath(const UIMovePath& other);

  bool _playOnAwake = false;
  bool _lookAt = false;
  std::vector<Step> _steps;

  bool IsPlaying() const { return _seq && _seq->IsPlaying(); }
  bool LookAt() const { return _lookAt; }
  const std::vector<Step>& Steps() const { return _steps; }

  // Starts the steps from the stored start; nothing while playing or without steps.
  void Play();
  UIMovePath& SetOnComplete(std::function<void()> onComplete);
  // The last waypoint of the last step that has one goes to this world position.
  UIMovePath& SetLastPointByWorldPosition(const eng::Vector3& position);
  // Jumps a playing sequence to its end (its completion runs), then back to the start when
  // resetTransform is set.
  void Complete(bool resetTransform);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnWaypoint(std::size_t step, int index);
  void OnTangent();
  void Turn(float degrees, float seconds);

  eng::Vector3 _cachedPosition;
  eng::Quaternion _cachedRotation;
  eng::SequencePtr _seq;
  eng::TweenPtr _turn;
  std::function<void()> _onComplete;
  // Tangent following: no waypoint switches it on.
  bool _lookAtTangent = false;
  eng::Vector3 _lastPosition;
};

}  // namespace Corvel::UI
