/*
 * Interpolates a 3D vector between two ends and, in the transform tweeners, writes each result
 * into a transform. Init stores timing, ends and target; each step then enters PerformTween, where
 * the vector layer computes and stores the value and raises onTween, after which the transform
 * layer passes the stored value to the subclass's Apply. Apply picks the property and space to
 * write. Two-component tweens are padded to 3D on the way in and drop z on the way out, so they
 * share the same interpolation.
 */
#include "framework/ui/animation/kvx_vector_tweeners.h"

namespace KVX::Animations {
namespace kvx_vector_tweeners_detail {

// Zero z at both ends keeps the z difference zero, so z stays 0 at every finite factor.
eng::Vector3 Flat(const eng::Vector2& v) {
  return eng::Vector3(v.x, v.y, 0.0f);
}

}  // namespace kvx_vector_tweeners_detail

void KVXVector3Tweener::Init(const eng::Vector3& argFrom, const eng::Vector3& argTo,
                             float argDuration, float argDelay, TweenEasing argEasingStyle,
                             OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                             AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  SetFrom(argFrom);
  SetTo(argTo);
  // The ends go in through virtual setters and are read back through virtual getters, so this last
  // pass gives the right difference even if an override of a setter does not recompute it.
  RecomputeDeltaPos();
}

void KVXVector3Tweener::Init(const eng::Vector3& argFrom, const eng::Vector3& argTo,
                             OnTween argOnTween, float argDuration, float argDelay,
                             TweenEasing argEasingStyle, OnTweenCompletedCallback argOnComplete,
                             PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  Init(argFrom, argTo, argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
       argPlayStyle, std::move(argAnimCurve));
  // The overload called above leaves onTween as it was, so the callback has to be installed
  // separately.
  SetOnTween(std::move(argOnTween));
}

void KVXVector3Tweener::SetFrom(const eng::Vector3& argValue) {
  from_ = argValue;
  // During Init this briefly pairs the new start with the previous end; the SetTo that follows
  // corrects it.
  RecomputeDeltaPos();
}

void KVXVector3Tweener::SetTo(const eng::Vector3& argValue) {
  to_ = argValue;
  RecomputeDeltaPos();
}

// With from 2 and to 10 the difference is 8, so t = 0.25 gives 4 and an overshooting t = 1.1 gives
// 10.8. The finished flag is ignored: the last step is not snapped to the end, it lands wherever
// its t puts it.
void KVXVector3Tweener::PerformTween(float t, bool) {
  const eng::Vector3 v = from() + deltaPos_ * t;
  SetValue(v);
  if (onTween()) onTween()(v);
}

void KVXTransformTweenerBase::Init(const eng::Vector3& argFrom, const eng::Vector3& argTo,
                                   eng::Transform* argTarget, bool argTweenInWorldSpace,
                                   float argDuration, float argDelay, TweenEasing argEasingStyle,
                                   OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                                   AnimationCurve argAnimCurve) {
  KVXVector3Tweener::Init(argFrom, argTo, argDuration, argDelay, argEasingStyle,
                          std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve));
  target_ = argTarget;
  tweenInWorldSpace = argTweenInWorldSpace;
}

void KVXTransformTweenerBase::CleanupTweenForReuse() {
  KVXVector3Tweener::CleanupTweenForReuse();
  target_ = nullptr;
}

// The target is checked before the vector step so that a missing one also suppresses the callback.
// The callback runs before the transform is written, and value() is read after it, so a SetValue
// made inside the callback is what reaches the transform.
void KVXTransformTweenerBase::PerformTween(float t, bool isFinished) {
  eng::Transform* transform = target_.Get();
  if (transform == nullptr) return;
  KVXVector3Tweener::PerformTween(t, isFinished);
  // The callback may have destroyed the target.
  if ((transform = target_.Get()) != nullptr) Apply(*transform, value());
}

void KVXPositionTweener::WritePosition(eng::Transform& argTarget, bool argWorld,
                                       const eng::Vector3& argPosition) {
  if (argWorld) {
    argTarget.SetPosition(argPosition);
  } else {
    argTarget.SetLocalPosition(argPosition);
  }
}

void KVXPositionTweener::Apply(eng::Transform& argTarget, const eng::Vector3& argValue) {
  WritePosition(argTarget, tweenInWorldSpace, argValue);
}

void KVXRotationTweener::Apply(eng::Transform& argTarget, const eng::Vector3& argValue) {
  // Converting after interpolation keeps the path numeric, not the shortest arc: 350 to 10 degrees
  // passes through 180 at t = 0.5.
  const eng::Quaternion rotation = eng::Quaternion::Euler(argValue);
  if (tweenInWorldSpace) {
    argTarget.SetRotation(rotation);
  } else {
    argTarget.SetLocalRotation(rotation);
  }
}

void KVXRotationTweener::SetQuaternionInterpolationEnabled(bool quaternionLerpEnabled) {
  if (tweenStarted() || useQuaternionInterpolation_ == quaternionLerpEnabled) return;
  useQuaternionInterpolation_ = quaternionLerpEnabled;
  if (!quaternionLerpEnabled) return;
  // These are snapshots: a later SetFrom or SetTo does not refresh them, and enabling again
  // returns early. Before the start, switching the mode off and on takes new ones.
  fromQuaternion_ = eng::Quaternion::Euler(from());
  toQuaternion_ = eng::Quaternion::Euler(to());
}

void KVXAnchoredPositionTweener::Init(const eng::Vector2& argFrom, const eng::Vector2& argTo,
                                      eng::LayoutRect* argTarget, float argDuration, float argDelay,
                                      TweenEasing argEasingStyle,
                                      OnTweenCompletedCallback argOnComplete,
                                      PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  using kvx_vector_tweeners_detail::Flat;
  KVXTransformTweenerBase::Init(Flat(argFrom), Flat(argTo), argTarget, false, argDuration, argDelay,
                                argEasingStyle, std::move(argOnComplete), argPlayStyle,
                                std::move(argAnimCurve));
  // A second, typed reference spares Apply a cast. The base checks its own target before each step
  // while Apply writes through this one, so both must name the same rectangle.
  rectTransform_ = argTarget;
}

void KVXAnchoredPositionTweener::CleanupTweenForReuse() {
  rectTransform_ = nullptr;
  KVXTransformTweenerBase::CleanupTweenForReuse();
}

void KVXAnchoredPositionTweener::Apply(eng::Transform&, const eng::Vector3& argValue) {
  if (eng::LayoutRect* rect = rectTransform_.Get())
    rect->SetAnchoredPosition(eng::Vector2(argValue.x, argValue.y));
}

void KVXRectTransformSizeTweener::Init(const eng::Vector2& argFrom, const eng::Vector2& argTo,
                                       eng::LayoutRect* argTarget, float argDuration,
                                       float argDelay, TweenEasing argEasingStyle,
                                       OnTweenCompletedCallback argOnComplete,
                                       PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  using kvx_vector_tweeners_detail::Flat;
  KVXTransformTweenerBase::Init(Flat(argFrom), Flat(argTo), argTarget, false, argDuration, argDelay,
                                argEasingStyle, std::move(argOnComplete), argPlayStyle,
                                std::move(argAnimCurve));
}

void KVXRectTransformSizeTweener::Apply(eng::Transform& argTarget, const eng::Vector3& argValue) {
  // The base keeps only a plain transform, and SetTarget accepts any kind, so the type is tested
  // on each step. For another kind of transform no size is written, though onTween has already
  // run.
  auto* rect = dynamic_cast<eng::LayoutRect*>(&argTarget);
  if (rect == nullptr) return;
  rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, argValue.x);
  rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical, argValue.y);
}

}  // namespace KVX::Animations
