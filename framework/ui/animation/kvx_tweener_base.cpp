/*
 * Drives a tween factor between 0 and 1 over time and turns it into eased values for a subclass to
 * apply. DoUpdate waits out the delay, advances the factor by the signed rate from Step and lets
 * the play style decide whether to wrap, turn round or finish. SampleTween eases the factor and
 * hands it to PerformTween; EndTween marks completion and runs the completed callbacks. Removal
 * runs through GiveRemovalNotice to the cleanup callbacks, and a pooled tweener is wiped on the
 * way. Callbacks may change the lists or drop the last handle, hence the snapshots and the local
 * shared_ptr copies.
 */
#include "framework/ui/animation/kvx_tweener_base.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_tween_manager.h"

namespace KVX {
namespace kvx_tweener_base_detail {

constexpr float kBack = 1.70158f;

float Engine(eng::Ease ease, float t) {
  return eng::EvaluateEase(ease, t);
}

// 0.5 In(2t) for the first half, 0.5 Out(2t - 1) + 0.5 after, with Out(w) = 1 - In(1 - w).
template <class In>
float InOut(float t, In in, bool firstHalfIncludesMiddle) {
  // The flag only picks the half that handles t = 0.5; with an In that reaches 1 at 1, both halves
  // give 0.5 there. For t = 0.75 with ExpoIn, the second half evaluates In(0.5) = 0.03125 and
  // returns 0.5 * 0.96875 + 0.5 = 0.984375.
  const bool first = firstHalfIncludesMiddle ? t <= 0.5f : t < 0.5f;
  if (first) return 0.5f * in(2.0f * t);
  return 0.5f * (1.0f - in(1.0f - (2.0f * t - 1.0f))) + 0.5f;
}

// Runs a snapshot of the list, so callbacks may change the list while it runs. The snapshot
// list is reused; a dispatch of the same kind from inside one takes a copy of its own.
template <class List, class... Args>
void Dispatch(const List& list, List& snapshot, Args... args) {
  if (list.empty()) return;
  // A filled snapshot means that a dispatch of this kind is still running further up the stack;
  // reassigning it would invalidate the list that loop is walking.
  if (!snapshot.empty()) {
    const List local = list;
    for (const auto& callback : local) callback.Invoke(args...);
    return;
  }
  snapshot.assign(list.begin(), list.end());
  // Empties the snapshot on a throw as well; left filled, it would make every later dispatch look
  // nested. Clearing also releases whatever the copied callbacks hold.
  struct Clear {
    List& list;
    ~Clear() { list.clear(); }
  } clear{snapshot};
  for (const auto& callback : snapshot) callback.Invoke(args...);
}

template <class List, class Callback>
void RemoveFirst(List& list, const Callback& callback) {
  auto found = std::find(list.begin(), list.end(), callback);
  if (found != list.end()) list.erase(found);
}

}  // namespace kvx_tweener_base_detail

float KVXTweenerBase::BackIn(float t) {
  // Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, and t =
  // 1 gives 1.
  return t * t * ((kvx_tweener_base_detail::kBack + 1.0f) * t - kvx_tweener_base_detail::kBack);
}
float KVXTweenerBase::BackOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutBack, t);
}
// The engine's in-out form enlarges the overshoot; this one keeps it.
float KVXTweenerBase::BackInOut(float t) {
  return kvx_tweener_base_detail::InOut(t, BackIn, true);
}
float KVXTweenerBase::CubeIn(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InCubic, t);
}
float KVXTweenerBase::CubeOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutCubic, t);
}
float KVXTweenerBase::CubeInOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InOutCubic, t);
}
float KVXTweenerBase::QuadIn(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InQuad, t);
}
float KVXTweenerBase::QuadOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutQuad, t);
}
float KVXTweenerBase::QuadInOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InOutQuad, t);
}
float KVXTweenerBase::SineIn(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InSine, t);
}
float KVXTweenerBase::SineOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutSine, t);
}
float KVXTweenerBase::SineInOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InOutSine, t);
}
float KVXTweenerBase::QuarticIn(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InQuart, t);
}
float KVXTweenerBase::QuarticOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutQuart, t);
}
float KVXTweenerBase::QuarticInOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InOutQuart, t);
}
float KVXTweenerBase::BounceIn(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InBounce, t);
}
float KVXTweenerBase::BounceOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::OutBounce, t);
}
float KVXTweenerBase::BounceInOut(float t) {
  return kvx_tweener_base_detail::Engine(eng::Ease::InOutBounce, t);
}

// The engine's exponential forms are pinned at their ends; these are not.
float KVXTweenerBase::ExpoIn(float t) {
  // At t = 0 this is 2^-10, about 0.00098, and at t = 1 it is exactly 1. ExpoOut mirrors it:
  // exactly 0 at the start and about 0.99902 at the end.
  return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float KVXTweenerBase::ExpoOut(float t) {
  return 1.0f - std::pow(2.0f, -10.0f * t);
}
float KVXTweenerBase::ExpoInOut(float t) {
  return kvx_tweener_base_detail::InOut(t, ExpoIn, false);
}

float KVXTweenerBase::ElasticIn(float t, float e) {
  if (t == 0.0f) return 0.0f;
  if (t / e == 1.0f) return 1.0f;
  // The argument e is the length of the time range, and EaseValue passes 1. The shift s is a
  // quarter of the period p, which puts the sine at its peak when a = 0, so the curve arrives at
  // 1. For t = 0.5 and e = 1 the result is -0.03125 * 0.5 = -0.015625.
  const float a = t / e - 1.0f, p = 0.3f * e, s = p / 4.0f;
  return -std::pow(2.0f, 10.0f * a) * std::sin((e * a - s) * TWO_PI / p);
}
float KVXTweenerBase::ElasticOut(float t, float e) {
  if (t == 0.0f) return 0.0f;
  if (t / e == 1.0f) return 1.0f;
  const float a = t / e, p = 0.3f * e, s = p / 4.0f;
  return std::pow(2.0f, -10.0f * a) * std::sin((e * a - s) * TWO_PI / p) + 1.0f;
}
float KVXTweenerBase::ElasticInOut(float t, float e) {
  if (t == 0.0f) return 0.0f;
  // x runs from 0 to 2 across the range, and the halves meet at x = 1: there a is 0 and the sine
  // is -1, so both formulas give 0.5.
  const float x = t / (0.5f * e);
  if (x == 2.0f) return 1.0f;
  const float a = x - 1.0f, p = 0.45f * e, s = p / 4.0f;
  const float angle = (e * a - s) * TWO_PI / p;
  if (x < 1.0f) return -0.5f * std::pow(2.0f, 10.0f * a) * std::sin(angle);
  return 0.5f * std::pow(2.0f, -10.0f * a) * std::sin(angle) + 1.0f;
}

float KVXTweenerBase::EaseValue(TweenEasing argEaseStyle, float t) {
  switch (argEaseStyle) {
    case TweenEasing::Linear:
      return t;
    case TweenEasing::BackIn:
      return BackIn(t);
    case TweenEasing::BackOut:
      return BackOut(t);
    case TweenEasing::BackInOut:
      return BackInOut(t);
    case TweenEasing::CubeIn:
      return CubeIn(t);
    case TweenEasing::CubeOut:
      return CubeOut(t);
    case TweenEasing::CubeInOut:
      return CubeInOut(t);
    case TweenEasing::ElasticIn:
      return ElasticIn(t, 1.0f);
    case TweenEasing::ElasticOut:
      return ElasticOut(t, 1.0f);
    case TweenEasing::ElasticInOut:
      return ElasticInOut(t, 1.0f);
    case TweenEasing::ExpoIn:
      return ExpoIn(t);
    case TweenEasing::ExpoOut:
      return ExpoOut(t);
    case TweenEasing::ExpoInOut:
      return ExpoInOut(t);
    case TweenEasing::QuadIn:
      return QuadIn(t);
    case TweenEasing::QuadOut:
      return QuadOut(t);
    case TweenEasing::QuadInOut:
      return QuadInOut(t);
    case TweenEasing::SineIn:
      return SineIn(t);
    case TweenEasing::SineOut:
      return SineOut(t);
    case TweenEasing::SineInOut:
      return SineInOut(t);
    case TweenEasing::IOSEaseIn:
      return IOSEaseIn(t);
    case TweenEasing::IOSEaseOut:
      return IOSEaseOut(t);
    case TweenEasing::IOSEaseInOut:
      return IOSEaseInOut(t);
    case TweenEasing::QuarticIn:
      return QuarticIn(t);
    case TweenEasing::QuarticOut:
      return QuarticOut(t);
    case TweenEasing::QuarticInOut:
      return QuarticInOut(t);
    case TweenEasing::BounceIn:
      return BounceIn(t);
    case TweenEasing::BounceOut:
      return BounceOut(t);
    case TweenEasing::BounceInOut:
      return BounceInOut(t);
  }
  // A value outside the listed styles eases linearly.
  return t;
}

void KVXTweenerBase::Init(float argDuration, float argDelay, TweenEasing argEasingStyle,
                          OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
                          AnimationCurve argAnimCurve, float argRuntime) {
  delay_ = argDelay;
  duration_ = argDuration;
  style_ = argPlayStyle;
  easing_ = argEasingStyle;
  runtimeLimit_ = argRuntime;
  // A null or empty curve leaves a curve set earlier in place; CleanupTweenForReuse is what drops
  // it.
  if (argAnimCurve && argAnimCurve->Length() > 0) animationCurve_ = std::move(argAnimCurve);
  // Replaces all completed callbacks, while began and cleanup callbacks added earlier stay.
  SetOnTweenCompleted(std::move(argOnComplete));
  tweenStarted_ = false;
  tweenCompleted_ = false;
  blockFrameRateLimiter = true;
  countdownDelayTime_ = 0.0f;
  runtime_ = 0.0f;
  // Zeroing the known duration and the rate makes the next Step compute a fresh forward rate for
  // any nonzero duration. With duration 0 the rate stays 0, and DoUpdate handles that case itself.
  lastKnownDuration_ = 0.0f;
  tweenAmountPerDelta_ = 0.0f;
  tweenFactor_ = 0.0f;
  speedTimeScale = 1.0f;
}

void KVXTweenerBase::Start() {
  KVXTweenManager* manager = KVXTweenManager::instance().Get();
  if (manager == nullptr)
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  // shared_from_this throws for a tweener that no shared_ptr holds, so Start and Remove need one
  // that is. Without a manager Start throws, whereas Remove does nothing.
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
  // Not started yet still counts as running while the manager has it queued. The cast is needed
  // because this method is const and the manager's query is given a non-const handle.
  return manager != nullptr && manager->IsTweenerWaitingToStart(
                                   std::const_pointer_cast<KVXTweenerBase>(shared_from_this()));
}

float KVXTweenerBase::Step() {
  // The rate is recomputed only when the duration changes, and its sign, which is the play
  // direction, is kept. A duration of 0.5 gives 2 per second, or -2 when playing backwards.
  if (duration_ != lastKnownDuration_) {
    lastKnownDuration_ = duration_;
    const float magnitude = std::fabs(1.0f / duration_);
    tweenAmountPerDelta_ = tweenAmountPerDelta_ < 0.0f ? -magnitude : magnitude;
  }
  return tweenAmountPerDelta_;
}

void KVXTweenerBase::SampleTween(float argTweenFactor, bool argIsFinished) {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  float eased = customEaseMethod.IsNull() ? EaseValue(easing_, argTweenFactor)
                                          : customEaseMethod.Invoke(argTweenFactor);
  // The curve is applied to the eased value, not to the raw factor, so it combines with the easing
  // style or custom ease.
  if (animationCurve_) eased = animationCurve_->Evaluate(eased);
  PerformTween(eased, argIsFinished);
}

void KVXTweenerBase::EndTween(bool argTweenValueToEnd, bool argCallOnComplete) {
  // Makes ending a one-time event: a second call neither samples nor runs the completions again.
  if (tweenCompleted_) return;
  // Kept alive across the sample and the callbacks, which may drop the last handle to it.
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  tweenFactor_ = std::clamp(tweenFactor_, 0.0f, 1.0f);
  if (argTweenValueToEnd) {
    // Ping-pong styles finish where they began, so their final sample is at 0 instead of 1.
    const bool pingPong = style_ == PlayStyle::PingPong || style_ == PlayStyle::PingPongOnce;
    SampleTween(pingPong ? 0.0f : 1.0f, true);
  }
  // Set before the callbacks, so they see a completed tweener and an EndTween from inside one
  // returns at once.
  tweenCompleted_ = true;
  if (argCallOnComplete) RunCompleted();
}

void KVXTweenerBase::EndOrSample() {
  // A subclass can hold the end back, as KVXSequenceTweener declares an override to do. Until it
  // agrees, updates keep sampling the factor as it stands, without clamping.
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
    // The first update shows the start value: its elapsed time counts towards runtime_ but moves
    // neither the delay nor the factor. A tweener with a delay raises its began callbacks later,
    // when the delay runs out.
    dt = 0.0f;
  }
  if (countdownDelayTime_ < delay_) {
    countdownDelayTime_ += dt;
    if (countdownDelayTime_ < delay_) return;
    // Time left over from the delay goes into the tween. With delay 0.5, duration 2 and a
    // countdown going from 0.4 to 0.7, the excess 0.2 times the rate 0.5 adds 0.1.
    tweenFactor_ += (countdownDelayTime_ - delay_) * Step();
    RunBegan();
  } else if (duration_ < 0.0001f) {
    // Advances a whole unit per update whatever the elapsed time, even on the first update, where
    // it is zero.
    tweenFactor_ += 1.0f;
  } else {
    tweenFactor_ += dt * Step();
  }

  switch (style_) {
    case PlayStyle::Loop:
      if (tweenFactor_ > 1.0f) {
        // Keeps the fraction, so 1.3 continues at 0.3 and no time is lost. The runtime limit is
        // looked at only on a wrap: with duration 2, limit 5 and short frames, the loop stops at
        // the third wrap, near 6.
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
        // Brings the rate up to date before its sign is flipped, as the branch for tiny durations
        // moves the factor without calling Step.
        Step();
        tweenAmountPerDelta_ = -tweenAmountPerDelta_;
        // Mirrors the overshoot at the top: 1.25 becomes 1 - 1.25 + 1 = 0.75.
        tweenFactor_ = std::floor(tweenFactor_) - tweenFactor_ + 1.0f;
        onChangeDirection.Invoke();
      } else if (style_ == PlayStyle::PingPong && tweenFactor_ < 0.0f) {
        Step();
        tweenAmountPerDelta_ = -tweenAmountPerDelta_;
        // Mirrors at the bottom: -0.25 becomes 0.25. The runtime limit is tested only at this
        // turn, so PingPong stops after a full round trip. PingPongOnce skips this branch and ends
        // below on the negative factor.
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
    // A factor of exactly 1 is only sampled; the tween ends on a later update that passes it. The
    // test for 0 ends a tweener without duration in the update that gets here, after any delay.
    if (duration_ == 0.0f || tweenFactor_ > 1.0f || tweenFactor_ < 0.0f) {
      EndOrSample();
    } else {
      SampleTween(tweenFactor_, false);
    }
  } else {
    // Reached when an onChangeDirection listener switched the style to Loop: this update just
    // samples, and wrapping starts with the next one.
    SampleTween(tweenFactor_, false);
  }
}

void KVXTweenerBase::TweenRemovedFromManager() {
  // A pooled tweener loses its callbacks and settings here; any other keeps them and only has its
  // cleanup callbacks run.
  if (wasFetchedFromPool_) {
    CleanupTweenForReuse();
  } else {
    RunCleanup();
  }
}

void KVXTweenerBase::CleanupTweenForReuse() {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  // Runs first, while the cleanup list is still filled and listeners can still read the completed
  // state. Factor, duration and delay are left for Init to set.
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

// The tweener is kept alive across each dispatch, whose callbacks may drop its last handle.
void KVXTweenerBase::RunBegan() {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  kvx_tweener_base_detail::Dispatch(startCallbacks, startCallList);
}
void KVXTweenerBase::RunCompleted() {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  kvx_tweener_base_detail::Dispatch(completeCallbacks, completeCallList);
}
void KVXTweenerBase::RunCleanup() {
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  kvx_tweener_base_detail::Dispatch(cleanupCallbacks, cleanupCallList, this);
}

bool KVXTweenerBase::GiveRemovalNotice() {
  if (removalNoticed_) return false;
  // Set before the notice, so a cleanup callback that asks again gets false and the notice is not
  // repeated.
  removalNoticed_ = true;
  const std::shared_ptr<KVXTweenerBase> keep = weak_from_this().lock();
  TweenRemovedFromManager();
  return true;
}

void KVXTweenerBase::Reset() {
  tweenStarted_ = false;
  tweenCompleted_ = false;
  speedTimeScale = 1.0f;
  // Goes to the start of the current direction: 0 forwards, 1 backwards. The delay is waited out
  // again from the next update, but runtime_ is not rewound.
  tweenFactor_ = Step() < 0.0f ? 1.0f : 0.0f;
  SampleTween(tweenFactor_, false);
}

void KVXTweenerBase::Play(bool argPlayForwards) {
  const float magnitude = std::fabs(Step());
  tweenAmountPerDelta_ = argPlayForwards ? magnitude : -magnitude;
  tweenStarted_ = false;
  tweenCompleted_ = false;
  // Acts as a new first update, so a tweener without delay raises its began callbacks again. The
  // factor is kept: one that finished at 1 and is played backwards runs from 1 down to 0.
  DoUpdate(KVXTimeVals::ZERO());
}

void KVXTweenerBase::TogglePlayDirection() {
  const float magnitude = std::fabs(Step());
  // At factor 0 the direction becomes forward whatever it was, since going backwards from there
  // would leave the range at once. Unlike Play, this samples nothing until the next update.
  tweenAmountPerDelta_ = tweenFactor_ > 0.0f ? -tweenAmountPerDelta_ : magnitude;
  tweenStarted_ = false;
  tweenCompleted_ = false;
}

void KVXTweenerBase::SetSpeedMultiplier(float argSpeedTimeScale) {
  if (argSpeedTimeScale <= 0.0f) {
    KVXLogger::LogError("[KVXTweenerBase] Speed multiplier for tween should not be <= 0.");
    return;
  }
  // Scales the elapsed time in DoUpdate, so delay and runtime limit are affected as well: 2 halves
  // the real time of both delay and tween.
  speedTimeScale = argSpeedTimeScale;
}

void KVXTweenerBase::SetCurrentTweenTime(float argTime, bool sampleTween) {
  // The argument is a factor, not seconds: 0.5 on a 4 second tween is the point 2 seconds in.
  // Started and completed flags stay as they are.
  tweenFactor_ = std::clamp(argTime, 0.0f, 1.0f);
  if (sampleTween) SampleTween(tweenFactor_, false);
}

void KVXTweenerBase::AddOnTweenBegan(OnTweenBeganCallback argCallback) {
  if (!argCallback.IsNull()) startCallbacks.push_back(std::move(argCallback));
}
void KVXTweenerBase::RemoveOnTweenBegan(const OnTweenBeganCallback& argCallback) {
  kvx_tweener_base_detail::RemoveFirst(startCallbacks, argCallback);
}
void KVXTweenerBase::AddOnTweenCompleted(OnTweenCompletedCallback argCallback) {
  // Null callbacks are skipped, and duplicates are kept: one added twice runs twice, and removing
  // it takes out only the first entry.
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
  // Also drops the hooks that trackers have put on this list, so set the callback, or call Init,
  // before KVXTweenTracker::TrackTweener. A null argument just clears the list.
  completeCallbacks.clear();
  AddOnTweenCompleted(std::move(argOnCompletedCallback));
}

}  // namespace KVX
