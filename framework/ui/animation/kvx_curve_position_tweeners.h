// Position tweeners that follow a path: KVXBezierCurvePositionTweener moves its target along a
// Bézier curve (the curve clamps its parameter, so an overshooting easing waits at an end);
// KVXPositionAlongCurveTweener moves along the line from `from` to `to` while an animation
// curve lifts it sideways off that line. Both write the world position when
// tweenInWorldSpace, else the local one. Pooled.
//
//   auto fly = KVXBezierCurvePositionTweener::GetPooledTween(start, control, end, transform,
//                                                            true, 0.6f);
//   fly->Start();
#pragma once

#include <memory>

#include "engine/tween/ease.h"
#include "framework/core/base/kvx_bezier_curve.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"

namespace KVX::Animations {

class KVXBezierCurvePositionTweener final
    : public KVXPooledTweener<KVXBezierCurvePositionTweener, KVXPositionTweener> {
 public:
  using Curve = std::shared_ptr<const KVXBezierCurve>;

  KVXBezierCurvePositionTweener() = default;
  template <class... Tail>
  KVXBezierCurvePositionTweener(Curve argCurve, eng::Transform* argTarget,
                                bool argTweenInWorldSpace, Tail&&... tail) {
    Init(std::move(argCurve), argTarget, argTweenInWorldSpace, std::forward<Tail>(tail)...);
  }
  // A quadratic curve through the three points.
  template <class... Tail>
  KVXBezierCurvePositionTweener(const eng::Vector3& argStartPoint,
                                const eng::Vector3& argControlPoint,
                                const eng::Vector3& argEndPoint, eng::Transform* argTarget,
                                bool argTweenInWorldSpace, Tail&&... tail)
      : KVXBezierCurvePositionTweener(
            std::make_shared<KVXBezierCurve>(argStartPoint, argControlPoint, argEndPoint),
            argTarget, argTweenInWorldSpace, std::forward<Tail>(tail)...) {}
  // A cubic curve through the four points.
  template <class... Tail>
  KVXBezierCurvePositionTweener(const eng::Vector3& argStartPoint,
                                const eng::Vector3& argControlPointA,
                                const eng::Vector3& argControlPointB,
                                const eng::Vector3& argEndPoint, eng::Transform* argTarget,
                                bool argTweenInWorldSpace, Tail&&... tail)
      : KVXBezierCurvePositionTweener(
            std::make_shared<KVXBezierCurve>(argStartPoint, argControlPointA, argControlPointB,
                                             argEndPoint),
            argTarget, argTweenInWorldSpace, std::forward<Tail>(tail)...) {}

  // Without a curve: logged, and the tweener writes nothing and runs to its end.
  void Init(Curve argCurve, eng::Transform* argTarget, bool argTweenInWorldSpace = false,
            float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);
  // A quadratic curve through the three points.
  void Init(const eng::Vector3& argStartPoint, const eng::Vector3& argControlPoint,
            const eng::Vector3& argEndPoint, eng::Transform* argTarget,
            bool argTweenInWorldSpace = false, float argDuration = 1.0f, float argDelay = 0.0f,
            TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr) {
    Init(std::make_shared<KVXBezierCurve>(argStartPoint, argControlPoint, argEndPoint), argTarget,
         argTweenInWorldSpace, argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
         argPlayStyle, std::move(argAnimCurve));
  }

  const Curve& bezierCurve() const { return bezierCurve_; }
  void SetBezierCurve(Curve argCurve) { bezierCurve_ = std::move(argCurve); }

  // The curve's ends (zero without a curve); the point at the raw progress. Writes do nothing.
  eng::Vector3 from() const override;
  void SetFrom(const eng::Vector3&) override {}
  eng::Vector3 to() const override;
  void SetTo(const eng::Vector3&) override {}
  eng::Vector3 value() const override;
  void SetValue(const eng::Vector3&) override {}

  void CleanupTweenForReuse() override;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override;

 private:
  Curve bezierCurve_;
};

class KVXPositionAlongCurveTweener
    : public KVXPooledTweener<KVXPositionAlongCurveTweener, KVXPositionTweener> {
 public:
  using Curve = std::shared_ptr<const eng::AnimationCurve>;

  KVXPositionAlongCurveTweener() = default;
  template <class... Tail>
  KVXPositionAlongCurveTweener(const eng::Vector3& argFrom, const eng::Vector3& argTo,
                               eng::Transform* argTarget, Curve argPositionCurve, Tail&&... tail) {
    Init(argFrom, argTo, argTarget, std::move(argPositionCurve), std::forward<Tail>(tail)...);
  }
  // Without a curve, one rising evenly from 0 to 1 over [0, 1].
  void Init(const eng::Vector3& argFrom, const eng::Vector3& argTo, eng::Transform* argTarget,
            Curve argPositionCurve, bool argTweenInWorldSpace = false, float argDuration = 1.0f,
            float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
            OnTweenCompletedCallback argOnComplete = nullptr,
            PlayStyle argPlayStyle = PlayStyle::Once, AnimationCurve argAnimCurve = nullptr);

  Curve positionCurve;

 protected:
  // Distance along the line (clamped) and the curve's sideways height (unclamped), turned onto
  // the line's direction.
  void PerformTween(float argTweenFactor, bool isFinished) override;
};

}  // namespace KVX::Animations
