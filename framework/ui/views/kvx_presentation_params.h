// How a view is shown and dismissed: a pair of presentation parameters, each a slide of the
// view's presentation target from one screen anchor to another, or an animation clip, with a
// duration, an easing and an optional curve. The UI manager turns one into a tween
// (KVXUIManager::CreateTweener).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

// Bit flags: Left plus Top is the top-left corner.
enum class KVXAnchor : int32_t { None = 0, Center = 1, Top = 2, Right = 4, Bottom = 8, Left = 16 };
constexpr KVXAnchor operator|(KVXAnchor a, KVXAnchor b) {
  return static_cast<KVXAnchor>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasAnchor(KVXAnchor value, KVXAnchor flag) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

struct KVXPresentationParameter {
  enum class EasingStyle : int32_t { KVX = 0, TesselCurve = 1 };
  enum class AnimationType : int32_t { Position = 0, AnimationClip = 1 };
  using TweenEasing = KVXTweenerBase::TweenEasing;
  using Curve = KVXTweenerBase::AnimationCurve;
  using Clip = std::shared_ptr<eng::AnimationClip>;

  static constexpr float DEFAULT_DURATION = 0.2f;
  static constexpr KVXAnchor DEFAULT_FROM_DIRECTION = KVXAnchor::Bottom;
  static constexpr KVXAnchor DEFAULT_TO_DIRECTION = KVXAnchor::Center;

  KVXPresentationParameter() = default;
  KVXPresentationParameter(EasingStyle argStyle, Curve argCurve, TweenEasing argEasing,
                           AnimationType argType, float argDuration, KVXAnchor argFrom,
                           KVXAnchor argTo, Clip argClip)
      : easingStyle(argStyle),
        tweenCurve(std::move(argCurve)),
        tweenEasing(argEasing),
        animationType(argType),
        tweenDuration(argDuration),
        fromDirection(argFrom),
        toDirection(argTo),
        animClip(std::move(argClip)) {}
  KVXPresentationParameter(float argDuration, TweenEasing argEasing, KVXAnchor argFrom,
                           KVXAnchor argTo)
      : KVXPresentationParameter(EasingStyle::KVX, nullptr, argEasing, AnimationType::Position,
                                 argDuration, argFrom, argTo, nullptr) {}
  KVXPresentationParameter(float argDuration, Curve argCurve, KVXAnchor argFrom, KVXAnchor argTo)
      : KVXPresentationParameter(EasingStyle::TesselCurve, std::move(argCurve), TweenEasing::Linear,
                                 AnimationType::Position, argDuration, argFrom, argTo, nullptr) {}
  KVXPresentationParameter(Clip argClip, TweenEasing argEasing)
      : KVXPresentationParameter(EasingStyle::KVX, nullptr, argEasing, AnimationType::AnimationClip,
                                 DEFAULT_DURATION, DEFAULT_FROM_DIRECTION, DEFAULT_TO_DIRECTION,
                                 std::move(argClip)) {}
  KVXPresentationParameter(Clip argClip, Curve argCurve)
      : KVXPresentationParameter(EasingStyle::TesselCurve, std::move(argCurve), TweenEasing::Linear,
                                 AnimationType::AnimationClip, DEFAULT_DURATION,
                                 DEFAULT_FROM_DIRECTION, DEFAULT_TO_DIRECTION, std::move(argClip)) {
  }

  // The clip's length for a clip with one, else the slide duration.
  float GetDuration() const {
    if (animationType == AnimationType::AnimationClip && animClip) return animClip->Length();
    return tweenDuration;
  }

  EasingStyle easingStyle = EasingStyle::KVX;
  Curve tweenCurve;
  TweenEasing tweenEasing = TweenEasing::Linear;
  AnimationType animationType = AnimationType::Position;
  float tweenDuration = 0.0f;
  KVXAnchor fromDirection = KVXAnchor::None;
  KVXAnchor toDirection = KVXAnchor::None;
  Clip animClip;
};

// A view's show and dismiss parameters; by default a 0.2 s linear slide up from below the
// bottom edge to the centre, and back down.
class KVXPresentationParams {
 public:
  virtual ~KVXPresentationParams() = default;
  KVXPresentationParameter presentParameters() const { return _presentParameters; }
  KVXPresentationParameter dismissParameters() const { return _dismissParameters; }

  KVXPresentationParameter _presentParameters{KVXPresentationParameter::DEFAULT_DURATION,
                                              KVXTweenerBase::TweenEasing::Linear,
                                              KVXAnchor::Bottom, KVXAnchor::Center};
  KVXPresentationParameter _dismissParameters{KVXPresentationParameter::DEFAULT_DURATION,
                                              KVXTweenerBase::TweenEasing::Linear,
                                              KVXAnchor::Center, KVXAnchor::Bottom};
};

// The same asset under its second name, kept for older editor data.
class Params_KVX_Presentation : public KVXPresentationParams {};

}  // namespace KVX
