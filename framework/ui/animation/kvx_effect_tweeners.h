// Effect tweens of a transform without start and end values of their own, all deterministic
// and pooled:
// - KVXShakeTween shakes the local position back and forth along a line through the position
//   it had at initialisation, shakeCount times over one pass, and puts it back there with the
//   final sample;
// - KVXSpinTween sets the chosen Euler axes to revolutions x 360 x t degrees (absolute, not
//   relative to the start);
// - KVXBounceTweener squashes and stretches the local scale through a table of keyed factors
//   of the scale it had at initialisation.
// A target that is absent or destroyed makes a step do nothing. A shake or bounce initialised
// without a target logs it, writes nothing and runs to its end.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "framework/core/kvx_tuple.h"
#include "framework/ui/animation/kvx_pooled_tweener.h"

namespace KVX::Animations {

class KVXShakeTween final : public KVXPooledTweener<KVXShakeTween>,
                            public KVXITargetTweener<eng::Transform> {
 public:
  KVXShakeTween() = default;
  template <class... Tail>
  KVXShakeTween(int argShakeCount, const eng::Vector3& argDistanceFromCenter,
                eng::Transform* argTarget, Tail&&... tail) {
    Init(argShakeCount, argDistanceFromCenter, argTarget, std::forward<Tail>(tail)...);
  }
  void Init(int argShakeCount, const eng::Vector3& argDistanceFromCenter, eng::Transform* argTarget,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Transform* target() const override { return target_.Get(); }
  int shakeCount = 0;
  const eng::Vector3& startingPoint() const { return startingPoint_; }

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::ObjPtr<eng::Transform> target_;
  eng::Vector3 startingPoint_;
  eng::Vector3 maxExtent_;
  eng::Vector3 minExtent_;
};

class KVXSpinTween final : public KVXPooledTweener<KVXSpinTween>,
                           public KVXITargetTweener<eng::Transform> {
 public:
  KVXSpinTween() = default;
  template <class... Tail>
  KVXSpinTween(float argRevolutions, eng::Transform* argTarget, Tail&&... tail) {
    Init(argRevolutions, argTarget, std::forward<Tail>(tail)...);
  }
  void Init(float argRevolutions, eng::Transform* argTarget, bool argRotateX = false,
            bool argRotateY = false, bool argRotateZ = true, bool argTweenInWorldSpace = false,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Transform* target() const override { return target_.Get(); }
  void SetTarget(eng::Transform* argTarget) { target_ = argTarget; }
  float revolutions = 0.0f;
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = true;
  bool tweenInWorldSpace = false;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::ObjPtr<eng::Transform> target_;
};

class KVXBounceTweener final : public KVXPooledTweener<KVXBounceTweener>,
                               public KVXITargetTweener<eng::Transform> {
 public:
  // item1 the key (a progress value, ascending from 0), item2 the scale factors.
  using BounceKey = KVXTuple<float, eng::Vector3>;
  using BounceTable = std::shared_ptr<const std::vector<BounceKey>>;

  // Wide and flat, tall and thin, wide, tall, then the starting scale; z never changes.
  static const BounceTable& DEFAULT_KEYS_AND_VALUES();

  KVXBounceTweener() = default;
  // The default table.
  template <class... Tail>
  explicit KVXBounceTweener(eng::Transform* argTarget, Tail&&... tail) {
    Init(DEFAULT_KEYS_AND_VALUES(), argTarget, std::forward<Tail>(tail)...);
  }
  template <class... Tail>
  KVXBounceTweener(BounceTable argBounceValues, eng::Transform* argTarget, Tail&&... tail) {
    Init(std::move(argBounceValues), argTarget, std::forward<Tail>(tail)...);
  }
  void Init(BounceTable argBounceValues, eng::Transform* argTarget, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  eng::Transform* target() const override { return target_.Get(); }
  const BounceTable& bounceValues() const { return bounceValues_; }
  const eng::Vector3& startingScale() const { return startingScale_; }
  void CleanupTweenForReuse() override;

 protected:
  // The segment whose end key is the first non-zero key at or above t, eased in-out; nothing
  // when no segment covers t.
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  eng::ObjPtr<eng::Transform> target_;
  eng::Vector3 startingScale_ = eng::Vector3::One();
  BounceTable bounceValues_;
};

}  // namespace KVX::Animations
