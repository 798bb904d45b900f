// The base of the framework's tweeners: an object that drives one value from a start to an
// end over a duration, after an optional delay, shaped by an easing. The base owns the
// timing (delay, progress, direction, speed, play style, run-time limit), the easing, the
// began, completed and clean-up callback lists and the hooks for pooled reuse; a concrete
// tweener implements PerformTween, which receives the eased progress and writes the value.
//
//   auto fade = std::make_shared<KVXGenericTweener>([&](float t) { alpha = t; }, 0.5f);
//   fade->Start();   // the tween manager steps it every frame until it completes
//
// Tweeners are held by shared handles (the manager holds its own while it steps them). A
// tweener keeps itself alive across every call-out (PerformTween, callbacks), so a listener
// that drops the last handle to it, or destroys its owner, from inside a callback is safe.
// Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/tween/ease.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

// A tweener that animates one object of type T; the tween manager finds tweeners by it.
template <class T>
class KVXITargetTweener {
 public:
  virtual ~KVXITargetTweener() = default;
  // The animated object; null when none was given or it has been destroyed.
  virtual T* target() const = 0;
};

class KVXTweenerBase;

// What every tweener exposes: its play style, easing, curve, delay and duration, and one
// completion callback. The enumerations and callback types of the tweeners live here.
class KVXITweener {
 public:
  enum class PlayStyle : int32_t { Once = 0, Loop = 1, PingPong = 2, PingPongOnce = 3 };
  enum class TweenEasing : int32_t {
    Linear = 0,
    BackIn = 1,
    BackOut = 2,
    BackInOut = 3,
    CubeIn = 4,
    CubeOut = 5,
    CubeInOut = 6,
    ElasticIn = 7,
    ElasticOut = 8,
    ElasticInOut = 9,
    ExpoIn = 10,
    ExpoOut = 11,
    ExpoInOut = 12,
    QuadIn = 13,
    QuadOut = 14,
    QuadInOut = 15,
    SineIn = 16,
    SineOut = 17,
    SineInOut = 18,
    IOSEaseIn = 19,
    IOSEaseOut = 20,
    IOSEaseInOut = 21,
    QuarticIn = 22,
    QuarticOut = 23,
    QuarticInOut = 24,
    BounceIn = 25,
    BounceOut = 26,
    BounceInOut = 27,
  };

  using OnTweenBeganCallback = rt::Delegate<void()>;
  using OnTweenCompletedCallback = rt::Delegate<void()>;
  using OnTweenCleanupCallback = rt::Delegate<void(KVXTweenerBase*)>;
  using AnimationCurve = std::shared_ptr<const eng::AnimationCurve>;

  virtual ~KVXITweener() = default;

  virtual PlayStyle style() const = 0;
  virtual void SetStyle(PlayStyle value) = 0;
  virtual TweenEasing easing() const = 0;
  virtual void SetEasing(TweenEasing value) = 0;
  virtual const AnimationCurve& animationCurve() const = 0;
  virtual void SetAnimationCurve(AnimationCurve value) = 0;
  virtual float delay() const = 0;
  virtual void SetDelay(float value) = 0;
  virtual float duration() const = 0;
  virtual void SetDuration(float value) = 0;
  // Replaces the completion callbacks by this one.
  virtual void SetOnTweenCompleted(OnTweenCompletedCallback argOnCompletedCallback) = 0;
};

class KVXTweenerBase : public KVXITweener,
                       public KVXIUpdatable,
                       public std::enable_shared_from_this<KVXTweenerBase> {
 public:
  static constexpr float TWO_PI = 6.2831855f;
  static constexpr float HALF_PI = 1.5707964f;
  // The run-time limit that means none.
  static constexpr float NO_RUNTIME_LIMIT = std::numeric_limits<float>::max();

  KVXTweenerBase() = default;
  KVXTweenerBase(const KVXTweenerBase&) = delete;
  KVXTweenerBase& operator=(const KVXTweenerBase&) = delete;

  // Stores the timing, style and easing; keeps the curve only when it has keys (otherwise
  // the previous one stays); replaces the completion callbacks with argOnComplete; resets the
  // started and completed flags, delay countdown, run time, progress and step; speed 1 and
  // blockFrameRateLimiter true. Began and clean-up callbacks stay.
  void Init(float argDuration, float argDelay, TweenEasing argEasingStyle,
            OnTweenCompletedCallback argOnComplete, PlayStyle argPlayStyle,
            AnimationCurve argAnimCurve, float argRuntime);

  // Hands the tweener to the tween manager (rt::NullReferenceException without one).
  void Start();
  // Asks the tween manager to remove it (nothing without a manager).
  void Remove(bool argTweenValueToEnd, bool argCallOnComplete);
  // Nothing when completed already. Otherwise clamps the progress into [0, 1], with
  // argTweenValueToEnd samples the end as finished (progress 0 for the ping-pong styles, 1
  // otherwise), marks the tweener completed and, with argCallOnComplete, runs the completed
  // callbacks.
  void EndTween(bool argTweenValueToEnd, bool argCallOnComplete);
  // The eased progress (custom ease, else the easing; then the curve) to PerformTween.
  void SampleTween(float argTweenFactor, bool argIsFinished);
  // Back to not started, speed 1, progress at the start of its direction (1 when playing
  // backwards), sampled. Run time and callbacks stay.
  void Reset();
  // Sets the direction, clears the started and completed flags and runs the first-update
  // step at once with zero time. Does not register the tweener with the manager.
  void Play(bool argPlayForwards);
  // Backwards when the progress is above 0, else forwards; clears started and completed.
  void TogglePlayDirection();
  // Refuses a value <= 0 with an error; otherwise it scales the delay, progress and run time.
  void SetSpeedMultiplier(float argSpeedTimeScale);
  // The progress clamped into [0, 1], sampled (not finished) when asked.
  void SetCurrentTweenTime(float argTime, bool sampleTween);
  // A diagnostic hook; does nothing.
  void DebugLogTween(const char*) const {}

  // The per-frame step with the frame's scaled game time.
  void DoUpdate(KVXTimeVals timeVals) override;
  void DoFirstUpdate() override {}

  // A subclass may hold the tweener at its end.
  virtual bool IsTweenReadyToEnd() { return true; }
  // Called when the tweener enters the manager's pending-start set.
  virtual void OnTweenScheduledToStart() {}
  // The manager's removal notice: clean-up for reuse when pooled, else the clean-up callbacks.
  virtual void TweenRemovedFromManager();
  // Clean-up callbacks, then flags, curve, custom ease, speed and every callback list cleared.
  virtual void CleanupTweenForReuse();
  // Pooled classes clean the tweener and give it back to their pool.
  virtual void ReturnToPool() {}
  // The fetch hook of every tweener pool.
  static void PooledTweenerFetch(KVXTweenerBase& argFetchedTweener);

  // Selects the easing of the enumeration; values outside it ease linearly.
  static float EaseValue(TweenEasing argEaseStyle, float argTweenFactor);
  // The easings one by one (u = 1 - t). The back forms overshoot by 1.70158 (the in-out form
  // too); the exponential forms are not pinned at their ends; the elastic forms take an
  // elasticity, 1 from EaseValue.
  static float BackIn(float argTweenFactor);
  static float BackOut(float argTweenFactor);
  static float BackInOut(float argTweenFactor);
  static float CubeIn(float argTweenFactor);
  static float CubeOut(float argTweenFactor);
  static float CubeInOut(float argTweenFactor);
  static float ElasticIn(float argTweenFactor, float argElasticity);
  static float ElasticOut(float argTweenFactor, float argElasticity);
  static float ElasticInOut(float argTweenFactor, float argElasticity);
  static float ExpoIn(float argTweenFactor);
  static float ExpoOut(float argTweenFactor);
  static float ExpoInOut(float argTweenFactor);
  static float QuadIn(float argTweenFactor);
  static float QuadOut(float argTweenFactor);
  static float QuadInOut(float argTweenFactor);
  static float SineIn(float argTweenFactor);
  static float SineOut(float argTweenFactor);
  static float SineInOut(float argTweenFactor);
  static float IOSEaseIn(float argTweenFactor) { return SineIn(argTweenFactor); }
  static float IOSEaseOut(float argTweenFactor) { return SineOut(argTweenFactor); }
  static float IOSEaseInOut(float argTweenFactor) { return SineInOut(argTweenFactor); }
  static float QuarticIn(float argTweenFactor);
  static float QuarticOut(float argTweenFactor);
  static float QuarticInOut(float argTweenFactor);
  static float BounceIn(float argTweenFactor);
  static float BounceOut(float argTweenFactor);
  static float BounceInOut(float argTweenFactor);

  void AddOnTweenBegan(OnTweenBeganCallback argCallback);
  void RemoveOnTweenBegan(const OnTweenBeganCallback& argCallback);
  void AddOnTweenCompleted(OnTweenCompletedCallback argCallback);
  void RemoveOnTweenCompleted(const OnTweenCompletedCallback& argCallback);
  void AddOnTweenCleanup(OnTweenCleanupCallback argCallback);
  void RemoveOnTweenCleanup(const OnTweenCleanupCallback& argCallback);
  void SetOnTweenCompleted(OnTweenCompletedCallback argOnCompletedCallback) override;
  void ClearOnTweenCompleted() { completeCallbacks.clear(); }

  PlayStyle style() const override { return style_; }
  void SetStyle(PlayStyle value) override { style_ = value; }
  TweenEasing easing() const override { return easing_; }
  void SetEasing(TweenEasing value) override { easing_ = value; }
  const AnimationCurve& animationCurve() const override { return animationCurve_; }
  void SetAnimationCurve(AnimationCurve value) override { animationCurve_ = std::move(value); }
  float delay() const override { return delay_; }
  void SetDelay(float value) override { delay_ = value; }
  float duration() const override { return duration_; }
  void SetDuration(float value) override { duration_ = value; }
  float runtimeLimit() const { return runtimeLimit_; }
  void SetRuntimeLimit(float value) { runtimeLimit_ = value; }
  float runtime() const { return runtime_; }
  float tweenFactor() const { return tweenFactor_; }
  // Progress per second of scaled time; negative while playing backwards.
  float tweenAmountPerDelta() { return Step(); }
  void SetTweenFactor(float value) { tweenFactor_ = value; }
  bool tweenStarted() const { return tweenStarted_; }
  bool tweenCompleted() const { return tweenCompleted_; }
  bool wasFetchedFromPool() const { return wasFetchedFromPool_; }
  // Not completed, and started or waiting in the manager's pending-start set.
  bool tweenRunning() const;

  // The removal notice given once per start: false (and nothing done) when the tweener was
  // already noticed since it was last scheduled. The manager and the sequencer go through it.
  bool GiveRemovalNotice();
  bool removalNoticed() const { return removalNoticed_; }
  // Called by the manager when it schedules the tweener.
  void ClearRemovalNotice() { removalNoticed_ = false; }

  rt::Delegate<float(float)> customEaseMethod;
  rt::Delegate<void()> onChangeDirection;
  float speedTimeScale = 1.0f;
  // While a tweener with this flag is registered the frame-rate limiter keeps the full rate.
  bool blockFrameRateLimiter = false;

 protected:
  // Writes the value for the eased progress; isFinished only for the final sample.
  virtual void PerformTween(float argTweenFactor, bool isFinished) = 0;

 private:
  float Step();
  void RunBegan();
  void RunCompleted();
  void RunCleanup();
  // The end check of the play styles: EndTween when ready to end, else a sample.
  void EndOrSample();

  PlayStyle style_ = PlayStyle::Once;
  TweenEasing easing_ = TweenEasing::Linear;
  AnimationCurve animationCurve_;
  float delay_ = 0.0f;
  float duration_ = 0.0f;
  bool autoReturnBackToPool_ = false;
  bool wasFetchedFromPool_ = false;
  float runtimeLimit_ = 0.0f;
  float runtime_ = 0.0f;
  float lastKnownDuration_ = 0.0f;
  float tweenAmountPerDelta_ = 0.0f;
  float tweenFactor_ = 0.0f;
  std::vector<OnTweenCompletedCallback> completeCallbacks;
  std::vector<OnTweenCompletedCallback> completeCallList;
  std::vector<OnTweenBeganCallback> startCallbacks;
  std::vector<OnTweenBeganCallback> startCallList;
  std::vector<OnTweenCleanupCallback> cleanupCallbacks;
  std::vector<OnTweenCleanupCallback> cleanupCallList;
  bool removalNoticed_ = false;
  bool tweenStarted_ = false;
  bool tweenCompleted_ = false;
  float countdownDelayTime_ = 0.0f;
};

}  // namespace KVX
