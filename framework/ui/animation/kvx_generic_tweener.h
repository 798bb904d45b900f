// The tweener for values without a tweener class of their own: every eased progress goes to
// a function supplied by its creator.
//
//   auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
//       [label](float t, bool) { label->SetAlpha(t); }, 0.3f, 0.0f, Easing::QuadOut, nullptr,
//       Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
//   tween->Start();
#pragma once

#include <functional>
#include <utility>

#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX::Animations {

class KVXGenericTweener : public KVXTweenerBase {
 public:
  // tweenFactor is the eased progress; isFinished only for the final sample.
  using PerformTweenFunction = std::function<void(float tweenFactor, bool isFinished)>;
  using TweenAction = std::function<void(float tweenFactor)>;

  // No function: a plain timer with the base defaults.
  KVXGenericTweener() = default;
  // Function form: the function, then Init with the rest.
  KVXGenericTweener(PerformTweenFunction argTweenUpdateFunction, float argDuration, float argDelay,
                    TweenEasing argEasingStyle, OnTweenCompletedCallback argOnComplete,
                    PlayStyle argPlayStyle, AnimationCurve argAnimCurve, float argRuntime) {
    Init(std::move(argTweenUpdateFunction), argDuration, argDelay, argEasingStyle,
         std::move(argOnComplete), argPlayStyle, std::move(argAnimCurve), argRuntime);
  }
  // Action form: the action gets the eased progress (a throwing action is logged and the
  // tweener carries on); no run-time limit.
  KVXGenericTweener(TweenAction argTweenUpdateFunction, float argDuration = 1.0f,
                    float argDelay = 0.0f, TweenEasing argEasingStyle = TweenEasing::Linear,
                    OnTweenCompletedCallback argOnComplete = nullptr,
                    PlayStyle argPlayStyle = PlayStyle::Once,
                    AnimationCurve argAnimCurve = nullptr);
  // Delay form: no function and duration 0, so it completes in the update in which argDelay
  // of scaled time has passed since its first update.
  KVXGenericTweener(float argDelay, OnTweenCompletedCallback onCompleted) {
    Init(PerformTweenFunction(), 0.0f, argDelay, TweenEasing::Linear, std::move(onCompleted),
         PlayStyle::Once, nullptr, NO_RUNTIME_LIMIT);
  }

  // Stores the function, then the base Init: reuse with a new function.
  void Init(PerformTweenFunction argTweenUpdateFunction, float argDuration, float argDelay,
            TweenEasing argEasingStyle, OnTweenCompletedCallback argOnComplete,
            PlayStyle argPlayStyle, AnimationCurve argAnimCurve, float argRuntime) {
    tweenUpdateFunction = std::move(argTweenUpdateFunction);
    KVXTweenerBase::Init(argDuration, argDelay, argEasingStyle, std::move(argOnComplete),
                         argPlayStyle, std::move(argAnimCurve), argRuntime);
  }
  using KVXTweenerBase::Init;

  PerformTweenFunction tweenUpdateFunction;

 protected:
  void PerformTween(float argTweenFactor, bool isFinished) override {
    if (tweenUpdateFunction) tweenUpdateFunction(argTweenFactor, isFinished);
  }
};

}  // namespace KVX::Animations
