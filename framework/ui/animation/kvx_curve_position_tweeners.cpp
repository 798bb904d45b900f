#include "framework/ui/animation/kvx_curve_position_tweeners.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Animations {
void KVXBezierCurvePositionTweener::Init(Curve argCurve, eng::Transform* argTarget,
                                         bool argTweenInWorldSpace, float argDuration,
                                         float argDelay, TweenEasing argEasingStyle,
                                         OnTweenCompletedCallback argOnComplete,
                                         PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  if (!argCurve)
    KVXLogger::LogError(
        "[KVXBezierCurvePositionTweener] No curve to follow; the tween moves nothing.");
  bezierCurve_ = std::move(argCurve);
  KVXTransformTweenerBase::Init(from(), to(), argTarget, argTweenInWorldSpace, argDuration,
                                argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
                                std::move(argAnimCurve));
}

eng::Vector3 KVXBezierCurvePositionTweener::from() const {
  return bezierCurve_ ? bezierCurve_->GetStartPoint() : eng::Vector3();
}
eng::Vector3 KVXBezierCurvePositionTweener::to() const {
  return bezierCurve_ ? bezierCurve_->GetEndPoint() : eng::Vector3();
}
eng::Vector3 KVXBezierCurvePositionTweener::value() const {
  return bezierCurve_ ? (*bezierCurve_)[tweenFactor()] : eng::Vector3();
}

void KVXBezierCurvePositionTweener::CleanupTweenForReuse() {
  KVXPositionTweener::CleanupTweenForReuse();
  bezierCurve_ = nullptr;
}

void KVXBezierCurvePositionTweener::PerformTween(float t, bool) {
  eng::Transform* transform = target();
  if (transform == nullptr || !bezierCurve_) return;
  WritePosition(*transform, tweenInWorldSpace, (*bezierCurve_)[t]);
}

void KVXPositionAlongCurveTweener::Init(const eng::Vector3& argFrom, const eng::Vector3& argTo,
                                        eng::Transform* argTarget, Curve argPositionCurve,
                                        bool argTweenInWorldSpace, float argDuration,
                                        float argDelay, TweenEasing argEasingStyle,
                                        OnTweenCompletedCallback argOnComplete,
                                        PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  KVXTransformTweenerBase::Init(argFrom, argTo, argTarget, argTweenInWorldSpace, argDuration,
                                argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
                                std::move(argAnimCurve));
  positionCurve =
      argPositionCurve
          ? std::move(argPositionCurve)
          : std::make_shared<const eng::AnimationCurve>(std::vector<eng::Keyframe>{
                eng::Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, eng::Keyframe{1.0f, 1.0f, 1.0f, 0.0f}});
}

void KVXPositionAlongCurveTweener::PerformTween(float t, bool) {
  eng::Transform* transform = target();
  if (transform == nullptr) return;
  const eng::Vector3 start = from();
  const eng::Vector3 line = to() - start;
  const float distance = line.Magnitude();
  const float height = positionCurve ? positionCurve->Evaluate(t) : 0.0f;
  eng::Vector3 offset(distance * std::clamp(t, 0.0f, 1.0f), height, 0.0f);
  if (distance > 0.0f)
    offset = eng::Quaternion::FromToRotation(eng::Vector3(distance, 0.0f, 0.0f), line) * offset;
  SetValue(offset + start);
  WritePosition(*transform, tweenInWorldSpace, value());
}

}  // namespace KVX::Animations
