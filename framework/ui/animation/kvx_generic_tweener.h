// The tweener for values without a tweener class of their own: every eased progress goes to
// a function supplied by its creator.
//
//   auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
//       [label](float t, bool) { label->SetAlpha(t); }, 0.3f, 0.0f, Easing::QuadOut, nullptr,
//       Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
//   tween->Start();
#pragma once

#include <functional>

#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX::Animations {

class KVXGenericTweener : public KVXTweenerBase {
 public:
  // tweenFactor is the eased progress; isFinished only for the final sample.
  using PerformTweenFunction = std::function<void(float tweenFactor, bool isFinished)>;

  KVXGenericTweener() = default;
  KVXGenericTweener(PerformTweenFunction argTweenUpdateFunction, float argDuration, float argDelay,
                    TweenEasing argEasingStyle, OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                    AnimationCurve argAnimCurve, float argRuntime)
      : tweenUpdateFunction(std::move(argTweenUpdateFunction)) {
    Init(argDuration, argDelay, argEasingStyle, std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve),
         argRuntime);
  }

  PerformTweenFunction tweenUpdateFunction;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override {
    if (tweenUpdateFunction) tweenUpdateFunction(argTweenFactor, isFinished);
  }
};

}  // namespace KVX::Animations
