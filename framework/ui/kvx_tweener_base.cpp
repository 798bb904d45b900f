#include "framework/ui/kvx_tweener_base.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/exception.h"
#include "framework/ui/kvx_tween_manager.h"

namespace KVX {
namespace kvx_tweener_base_detail {

constexpr float kBack = 1.70158f;
constexpr float kPi = 3.14159265f;

float BackIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float BounceOut(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}
float ExpoIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float SineIn(float t) { return 1.0f - std::cos(t * KVXTweenerBase::HALF_PI); }
float SineOut(float t) { return std::sin(t * KVXTweenerBase::HALF_PI); }
float SineInOut(float t) { return 0.5f - 0.5f * std::cos(kPi * t); }

// 0.5 In(2t) for the first half, 0.5 Out(2t - 1) + 0.5 after, with Out(w) = 1 - In(1 - w).
template <class In>
float InOut(float t, In in, bool firstHalfIncludesMiddle) {
  const bool first = firstHalfIncludesMiddle ? t <= 0.5f : t < 0.5f;
  if (first) return 0.5f * in(2.0f * t);
  return 0.5f * (1.0f - in(1.0f - (2.0f * t - 1.0f))) + 0.5f;
}

float ElasticIn(float t, float e) {
  if (t == 0.0f) return 0.0f;
  if (t / e == 1.0f) return 1.0f;
  const float a = t / e - 1.0f, p = 0.3f * e, s = p / 4.0f;
  return -std::pow(2.0f, 10.0f * a) * std::sin((e * a - s) * KVXTweenerBase::TWO_PI / p);
}
float ElasticOut(float t, float e) {
  if (t == 0.0f) return 0.0f;
  if (t / e == 1.0f) return 1.0f;
  const float a = t / e, p = 0.3f * e, s = p / 4.0f;
  return std::pow(2.0f, -10.0f * a) * std::sin((e * a - s) * KVXTweenerBase::TWO_PI / p) + 1.0f;
}
float ElasticInOut(float t, float e) {
  if (t == 0.0f) return 0.0f;
  const float x = t / (0.5f * e);
  if (x == 2.0f) return 1.0f;
  const float a = x - 1.0f, p = 0.45f * e, s = p / 4.0f;
  const float angle = (e * a - s) * KVXTweenerBase::TWO_PI / p;
  if (x < 1.0f) return -0.5f * std::pow(2.0f, 10.0f * a) * std::sin(angle);
  return 0.5f * std::pow(2.0f, -10.0f * a) * std::sin(angle) + 1.0f;
}

// Runs a snapshot of the list, so callbacks may change the list while it runs.
template <class List, class... Args>
void Dispatch(const List& list, Args... args) {
  if (list.empty()) return;
  const List snapshot = list;
  for (const auto& callback : snapshot) callback.Invoke(args...);
}

template <class List, class Callback>
void RemoveFirst(List& list, const Callback& callback) {
  auto found = std::find(list.begin(), list.end(), callback);
  if (found != list.end()) list.erase(found);
}

}  // namespace kvx_tweener_base_detail

float KVXTweenerBase::EaseValue(TweenEasing argEaseStyle, float t) {
  using namespace kvx_tweener_base_detail;
  const float u = 1.0f - t;
  switch (argEaseStyle) {
    case TweenEasing::Linear: return t;
    case TweenEasing::BackIn: return BackIn(t);
    case TweenEasing::BackOut: return 1.0f - BackIn(u);
    case TweenEasing::BackInOut: return InOut(t, BackIn, true);
    case TweenEasing::CubeIn: return t * t * t;
    case TweenEasing::CubeOut: return 1.0f - u * u * u;
    case TweenEasing::CubeInOut: return InOut(t, [](float x) { return x * x * x; }, true);
    case TweenEasing::ElasticIn: return ElasticIn(t, 1.0f);
    case TweenEasing::ElasticOut: return ElasticOut(t, 1.0f);
    case TweenEasing::ElasticInOut: return ElasticInOut(t, 1.0f);
    case TweenEasing::ExpoIn: return ExpoIn(t);
    case TweenEasing::ExpoOut: return 1.0f - std::pow(2.0f, -10.0f * t);
    case TweenEasing::ExpoInOut: return InOut(t, ExpoIn, false);
    case TweenEasing::QuadIn: return t * t;
    case TweenEasing::QuadOut: return 1.0f - u * u;
    case TweenEasing::QuadInOut: return InOut(t, [](float x) { return x * x; }, true);
    case TweenEasing::SineIn:
    case TweenEasing::IOSEaseIn: return SineIn(t);
    case TweenEasing::SineOut:
    case TweenEasing::IOSEaseOut: return SineOut(t);
    case TweenEasing::SineInOut:
    case TweenEasing::IOSEaseInOut: return SineInOut(t);
    case TweenEasing::QuarticIn: return t * t * t * t;
    case TweenEasing::QuarticOut: return 1.0f - u * u * u * u;
    case TweenEasing::QuarticInOut: return InOut(t, [](float x) { return x * x * x * x; }, true);
    case TweenEasing::BounceIn: return 1.0f - BounceOut(u);
    case TweenEasing::BounceOut: return BounceOut(t);
    case TweenEasing::BounceInOut:
      return t < 0.5f ? 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t)) : 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
  }
  return t;
}

void KVXTweenerBase::Init(float argDuration, float argDelay, TweenEasing argEasingStyle,
                          OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle, AnimationCurve argAnimCurve,
                          float argRuntime) {
  delay_ = argDelay;
  duration_ = argDuration;
  style_ = argPlayStyle;
  easing_ = argEasingStyle;
  runtimeLimit_ = argRuntime;
  if (argAnimCurve && argAnimCurve->Length() > 0) animationCurve_ = std::move(argAnimCurve);
  SetOnTweenCompleted(std::move(argOnComplete));
  tweenStarted_ = false;
  tweenCompleted_ = false;
  blockFrameRateLimiter = true;
  countdownDelayTime_ = 0.0f;
  runtime_ = 0.0f;
  lastKnownDuration_ = 0.0f;
  tweenAmountPerDelta_ = 0.0f;
  tweenFactor_ = 0.0f;
  speedTimeScale = 1.0f;
}

void KVXTweenerBase::Start() {
  KVXTweenManager* manager = KVXTweenManager::instance().Get();
  if (manager == nullptr) throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  manager->StartTween(shared_from_this());
}

void KVXTweenerBase::Remove(bool argTweenValueToEnd, bool argCallOnComplete) {
  if (KVXTweenManager* manager = KVXTweenManager::instance().Get()) {
    manager->RemoveTweener(shared_from_this(), argTweenValueToEnd, argCallOnComplete);
  }
}

bool KVXTweenerBase::tweenRunning() const {
  if (tweenCompleted_) return false;
  if (tweenStarted_) return true;
  KVXTweenManager* manager = KVXTweenManager::instance().Get();
  return manager != nullptr && manager->IsTweenerWaitingToStart(std::const_pointer_cast<KVXTweenerBase>(
                                   shared_from_this()));
}

float KVXTweenerBase::Step() {
  if (duration_ != lastKnownDuration_) {
    lastKnownDuration_ = duration_;
    const float magnitude = std::fabs(1.0f / duration_);
    tweenAmountPerDelta_ = tweenAmountPerDelta_ < 0.0f ? -magnitude : magnitude;
  }
  return tweenAmountPerDelta_;
}

void KVXTweenerBase::SampleTween(float argTweenFactor, bool argIsFinished) {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  float eased = customEaseMethod.IsNull() ? EaseValue(easing_, argTweenFactor) : customEaseMethod.Invoke(argTweenFactor);
  if (animationCurve_) eased = animationCurve_->Evaluate(eased);
  PerformTween(eased, argIsFinished);
}

void KVXTweenerBase::EndTween(bool argTweenValueToEnd, bool argCallOnComplete) {
  if (tweenCompleted_) return;
  // Kept alive across the sample and the callbacks, which may drop the last handle to it.
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  tweenFactor_ = std::clamp(tweenFactor_, 0.0f, 1.0f);
  if (argTweenValueToEnd) {
    const bool pingPong = style_ == PlayStyle::PingPong || style_ == PlayStyle::PingPongOnce;
    SampleTween(pingPong ? 0.0f : 1.0f, true);
  }
  tweenCompleted_ = true;
  if (argCallOnComplete) RunCompleted();
}

void KVXTweenerBase::EndOrSample() {
  if (IsTweenReadyToEnd()) {
    EndTween(true, true);
  } else {
    SampleTween(tweenFactor_, false);
  }
}

void KVXTweenerBase::DoUpdate(KVXTimeVals timeVals) {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  float dt = timeVals.deltaGameTime() * speedTimeScale;
  runtime_ += dt;
  if (tweenCompleted_) return;
  if (!tweenStarted_) {
    tweenStarted_ = true;
    countdownDelayTime_ = 0.0f;
    if (delay_ <= 0.0f) RunBegan();
    dt = 0.0f;
  }
  if (countdownDelayTime_ < delay_) {
    countdownDelayTime_ += dt;
    if (countdownDelayTime_ < delay_) return;
    tweenFactor_ += (countdownDelayTime_ - delay_) * Step();
    RunBegan();
  } else if (duration_ < 0.0001f) {
    tweenFactor_ += 1.0f;
  } else {
    tweenFactor_ += dt * Step();
  }

  switch (style_) {
    case PlayStyle::Loop:
      if (tweenFactor_ > 1.0f) {
        tweenFactor_ -= std::floor(tweenFactor_);
        if (runtime_ >= runtimeLimit_) {
          EndOrSample();
          return;
        }
      }
      SampleTween(tweenFactor_, false);
      return;
    case PlayStyle::PingPong:
    case PlayStyle::PingPongOnce:
      if (tweenFactor_ > 1.0f) {
        Step();
        tweenAmountPerDelta_ = -tweenAmountPerDelta_;
        tweenFactor_ = std::floor(tweenFactor_) - tweenFactor_ + 1.0f;
        onChangeDirection.Invoke();
      } else if (style_ == PlayStyle::PingPong && tweenFactor_ < 0.0f) {
        Step();
        tweenAmountPerDelta_ = -tweenAmountPerDelta_;
        tweenFactor_ = -tweenFactor_ - std::floor(-tweenFactor_);
        if (runtime_ >= runtimeLimit_) {
          EndOrSample();
          return;
        }
        onChangeDirection.Invoke();
      }
      // A listener may have changed the style.
      if (style_ == PlayStyle::PingPong) {
        SampleTween(tweenFactor_, false);
        return;
      }
      break;
    case PlayStyle::Once:
      break;
  }
  if (style_ == PlayStyle::Once || style_ == PlayStyle::PingPongOnce) {
    if (duration_ == 0.0f || tweenFactor_ > 1.0f || tweenFactor_ < 0.0f) {
      EndOrSample();
    } else {
      SampleTween(tweenFactor_, false);
    }
  } else {
    SampleTween(tweenFactor_, false);
  }
}

void KVXTweenerBase::TweenRemovedFromManager() {
  if (wasFetchedFromPool_) {
    CleanupTweenForReuse();
  } else {
    RunCleanup();
  }
}

void KVXTweenerBase::CleanupTweenForReuse() {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  RunCleanup();
  tweenStarted_ = false;
  tweenCompleted_ = false;
  animationCurve_.reset();
  customEaseMethod = nullptr;
  speedTimeScale = 1.0f;
  startCallbacks.clear();
  completeCallbacks.clear();
  cleanupCallbacks.clear();
  onChangeDirection = nullptr;
}

void KVXTweenerBase::PooledTweenerFetch(KVXTweenerBase& argFetchedTweener) {
  argFetchedTweener.autoReturnBackToPool_ = false;
  argFetchedTweener.wasFetchedFromPool_ = true;
}

void KVXTweenerBase::RunBegan() { kvx_tweener_base_detail::Dispatch(startCallbacks); }
void KVXTweenerBase::RunCompleted() { kvx_tweener_base_detail::Dispatch(completeCallbacks); }
void KVXTweenerBase::RunCleanup() { kvx_tweener_base_detail::Dispatch(cleanupCallbacks, this); }

void KVXTweenerBase::AddOnTweenBegan(OnTweenBeganCallback argCallback) {
  if (!argCallback.IsNull()) startCallbacks.push_back(std::move(argCallback));
}
void KVXTweenerBase::RemoveOnTweenBegan(const OnTweenBeganCallback& argCallback) {
  kvx_tweener_base_detail::RemoveFirst(startCallbacks, argCallback);
}
void KVXTweenerBase::AddOnTweenCompleted(OnTweenCompletedCallback argCallback) {
  if (!argCallback.IsNull()) completeCallbacks.push_back(std::move(argCallback));
}
void KVXTweenerBase::RemoveOnTweenCompleted(const OnTweenCompletedCallback& argCallback) {
  kvx_tweener_base_detail::RemoveFirst(completeCallbacks, argCallback);
}
void KVXTweenerBase::AddOnTweenCleanup(OnTweenCleanupCallback argCallback) {
  if (!argCallback.IsNull()) cleanupCallbacks.push_back(std::move(argCallback));
}
void KVXTweenerBase::RemoveOnTweenCleanup(const OnTweenCleanupCallback& argCallback) {
  kvx_tweener_base_detail::RemoveFirst(cleanupCallbacks, argCallback);
}
void KVXTweenerBase::SetOnTweenCompleted(OnTweenCompletedCallback argOnCompletedCallback) {
  completeCallbacks.clear();
  AddOnTweenCompleted(std::move(argOnCompletedCallback));
}

}  // namespace KVX
