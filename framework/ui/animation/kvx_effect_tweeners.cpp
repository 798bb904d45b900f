#include "framework/ui/animation/kvx_effect_tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::Animations {

void KVXShakeTween::Init(int argShakeCount, const eng::Vector3& argDistanceFromCenter,
                         eng::Transform* argTarget, float argDuration, float argDelay,
                         TweenEasing argEasingStyle, OnTweenCompletedCallback argOnComplete,
                         PlayStyle argPlayStyle, AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  target_ = argTarget;
  shakeCount = argShakeCount;
  if (argTarget == nullptr) {
    KVXLogger::LogError("[KVXShakeTween] No target to shake; the tween moves nothing.");
    startingPoint_ = eng::Vector3();
  } else {
    startingPoint_ = argTarget->LocalPosition();
  }
  maxExtent_ = startingPoint_ + argDistanceFromCenter;
  minExtent_ = startingPoint_ - argDistanceFromCenter;
}

void KVXShakeTween::PerformTween(float t, bool isFinished) {
  eng::Transform* transform = target_.Get();
  if (transform == nullptr) return;
  if (isFinished) {
    transform->SetLocalPosition(startingPoint_);
    return;
  }
  const float x = 2.0f * static_cast<float>(shakeCount) * t;
  const float r = std::clamp(x - std::floor(x / 2.0f) * 2.0f, 0.0f, 2.0f);
  const float s = std::clamp(1.0f - std::fabs(r - 1.0f), 0.0f, 1.0f);
  transform->SetLocalPosition(minExtent_ + (maxExtent_ - minExtent_) * s);
}

void KVXSpinTween::Init(float argRevolutions, eng::Transform* argTarget, bool argRotateX,
                        bool argRotateY, bool argRotateZ, bool argTweenInWorldSpace,
                        float argDuration, float argDelay, TweenEasing argEasingStyle,
                        OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                        AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  revolutions = argRevolutions;
  target_ = argTarget;
  rotateX = argRotateX;
  rotateY = argRotateY;
  rotateZ = argRotateZ;
  tweenInWorldSpace = argTweenInWorldSpace;
}

void KVXSpinTween::PerformTween(float t, bool) {
  eng::Transform* transform = target_.Get();
  if (transform == nullptr) return;
  const float angle = std::fmod(revolutions * 360.0f * t, 360.0f);
  const eng::Vector3 current =
      tweenInWorldSpace ? transform->EulerAngles() : transform->LocalEulerAngles();
  const eng::Vector3 euler(rotateX ? angle : current.x, rotateY ? angle : current.y,
                           rotateZ ? angle : current.z);
  if (tweenInWorldSpace) {
    transform->SetEulerAngles(euler);
  } else {
    transform->SetLocalEulerAngles(euler);
  }
}

const KVXBounceTweener::BounceTable& KVXBounceTweener::DEFAULT_KEYS_AND_VALUES() {
  static const BounceTable table =
      std::make_shared<const std::vector<BounceKey>>(std::vector<BounceKey>{
          BounceKey(0.0f, eng::Vector3(1.2f, 0.9f, 1.0f)),
          BounceKey(0.35f, eng::Vector3(0.9f, 1.2f, 1.0f)),
          BounceKey(0.7f, eng::Vector3(1.1f, 0.933f, 1.0f)),
          BounceKey(0.9f, eng::Vector3(0.933f, 1.1f, 1.0f)),
          BounceKey(1.0f, eng::Vector3(1.0f, 1.0f, 1.0f)),
      });
  return table;
}

void KVXBounceTweener::Init(BounceTable argBounceValues, eng::Transform* argTarget,
                            float argDuration, float argDelay, TweenEasing argEasingStyle,
                            OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                            AnimationCurve argAnimCurve) {
  InitTween(*this, argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle,
            std::move(argAnimCurve));
  bounceValues_ = std::move(argBounceValues);
  target_ = argTarget;
  if (argTarget == nullptr) {
    KVXLogger::LogError("[KVXBounceTweener] No target to bounce; the tween scales nothing.");
    startingScale_ = eng::Vector3::One();
  } else {
    startingScale_ = argTarget->LocalScale();
  }
}

void KVXBounceTweener::CleanupTweenForReuse() {
  KVXTweenerBase::CleanupTweenForReuse();
  bounceValues_ = nullptr;
  target_ = nullptr;
  startingScale_ = eng::Vector3::One();
}

void KVXBounceTweener::PerformTween(float t, bool) {
  eng::Transform* transform = target_.Get();
  if (transform == nullptr || !bounceValues_) return;
  const std::vector<BounceKey>& keys = *bounceValues_;
  auto end = std::find_if(keys.begin(), keys.end(), [t](const BounceKey& key) {
    return key.item1 >= t && key.item1 != 0.0f;
  });
  if (end == keys.end() || end == keys.begin()) return;
  const BounceKey& start = *(end - 1);
  const float u = (t - start.item1) / (end->item1 - start.item1);
  const float f = std::clamp(0.5f - 0.5f * std::cos(3.14159265f * u), 0.0f, 1.0f);
  const eng::Vector3 factors = start.item2 + (end->item2 - start.item2) * f;
  transform->SetLocalScale(eng::Vector3::Scale(factors, startingScale_));
}

}  // namespace KVX::Animations
