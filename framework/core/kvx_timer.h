// The framework's timers: delayed and repeating callbacks advanced by the timer manager once
// per frame in game time (the frame's deltaGameTime). A timer is owned by its creator (a
// shared handle); Start hands it to the manager, which keeps it until the step after it was
// seen stopped.
//
//   auto timer = std::make_shared<KVX::KVXCountdownTimer>(2.0f, rt::Bind(this, &Hud::OnTimeUp));
//   timer->Start();
//
// In every kind the state becomes Stop before the callback runs, so a callback that re-arms
// its own timer (SetTimerState(NotStarted), then Start) is not undone afterwards. An interval
// timer stopped or paused by its own callback fires no more intervals of that advance.
//
// A timer whose callback is bound to a target that is gone (a destroyed engine object, an
// expired shared owner, a null object, or a plain object bound with its liveness test, see
// rt::LifeToken) is cancelled, with a warning, instead of fired: it stops, drops its callback
// and leaves the manager. A closure cannot say what it captured; it is called as it is.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

class KVXTimerBase : public KVXIUpdatable, public std::enable_shared_from_this<KVXTimerBase> {
 public:
  enum class States : int32_t { NotStarted = 0, Running = 1, Paused = 2, Stop = 3 };
  using OnTimerCompleteCallback = rt::Delegate<void(KVXTimerBase*)>;

  KVXTimerBase(float argTargetSeconds, float argStartingTimeSeconds,
               OnTimerCompleteCallback argOnComplete)
      : delOnComplete(std::move(argOnComplete)),
        targetTime_(argTargetSeconds),
        time_(argStartingTimeSeconds) {}

  float targetTime() const { return targetTime_; }
  float time() const { return time_; }
  States currentState() const { return currentState_; }
  void SetCurrentState(States value) { currentState_ = value; }

  // The per-frame advance; does nothing unless Running.
  void DoUpdate(KVXTimeVals timeVals) override = 0;
  void DoFirstUpdate() override {}
  virtual void SetTime(float argTime) { time_ = argTime; }
  virtual void SetTargetTime(float argTargetTime) { targetTime_ = argTargetTime; }

  // From NotStarted: queued with the timer manager (which must exist); from Paused: Running;
  // otherwise nothing. Returns the timer itself.
  KVXTimerBase* Start();
  void Pause();
  void Resume();
  // Stop without the callback.
  void Stop();
  void StopAndCallCompleteDelegate();
  void SetTimerState(States argState) { currentState_ = argState; }
  // When the callback's target is gone: stops the timer without the callback, drops the
  // callback and logs a warning; returns whether it did.
  bool CancelIfTargetGone();

  OnTimerCompleteCallback delOnComplete;

 protected:
  // State Stop, then the callback (when present).
  void Fire();
  // The callback, when present and its target is alive (else the timer is cancelled).
  void CallComplete();

  float targetTime_;
  float time_;
  States currentState_ = States::NotStarted;
};

// Fires once when time has counted down to 0.
class KVXCountdownTimer : public KVXTimerBase {
 public:
  KVXCountdownTimer(float argStartingTime, OnTimerCompleteCallback argOnComplete)
      : KVXTimerBase(0.0f, argStartingTime, std::move(argOnComplete)) {}
  void DoUpdate(KVXTimeVals timeVals) override;
};

// Counts up; fires once at the target unless the target is INFINITE_COUNT_UP_TIME.
class KVXCountupTimer : public KVXTimerBase {
 public:
  static constexpr float INFINITE_COUNT_UP_TIME = -1.0f;
  KVXCountupTimer(float argTargetTime, float argStartingTimeSeconds,
                  OnTimerCompleteCallback argOnComplete)
      : KVXTimerBase(argTargetTime, argStartingTimeSeconds, std::move(argOnComplete)) {}
  void DoUpdate(KVXTimeVals timeVals) override;
};

// Fires every interval until stopped. An interval of 0 or less could never be passed, so it
// is refused: the timer is made with one frame's worth (MIN_INTERVAL_TIME) and the refusal
// is logged.
class KVXIntervalTimer : public KVXTimerBase {
 public:
  static constexpr float MIN_INTERVAL_TIME = 1.0f / 60.0f;
  KVXIntervalTimer(float argIntervalTime, OnTimerCompleteCallback argOnComplete);
  void DoUpdate(KVXTimeVals timeVals) override;
  // Same rule as the constructor.
  void SetTargetTime(float argTargetTime) override;

  float nextIntervalTime = 0.0f;

 private:
  static float CheckedInterval(float argIntervalTime);
};

// Fires on its N-th advance, whatever the game step.
class KVXFrameTimer : public KVXTimerBase {
 public:
  KVXFrameTimer(int32_t argNumberOfFrames, OnTimerCompleteCallback argOnComplete);
  void DoUpdate(KVXTimeVals timeVals) override;

  int32_t targetNumberOfFrames() const { return targetNumberOfFrames_; }
  void SetTargetNumberOfFrames(int32_t value) { targetNumberOfFrames_ = value; }
  int32_t currentNumberOfFrames() const { return currentNumberOfFrames_; }
  void SetCurrentNumberOfFrames(int32_t value) { currentNumberOfFrames_ = value; }

 private:
  int32_t targetNumberOfFrames_;
  int32_t currentNumberOfFrames_ = 0;
};

// Moves only through AddTime; never fires.
class KVXMockTimer : public KVXTimerBase {
 public:
  explicit KVXMockTimer(float argStartingTimeSeconds)
      : KVXTimerBase(-1.0f, argStartingTimeSeconds, nullptr) {}
  void DoUpdate(KVXTimeVals) override {}
  void AddTime(float argDeltaTime) { time_ += argDeltaTime; }
};

}  // namespace KVX
