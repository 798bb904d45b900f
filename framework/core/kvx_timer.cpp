/*
 * Timers move through NotStarted, Running, Paused and Stop, and a step of the timer manager
 * advances those that are Running. Start only queues a timer; the manager's next step makes it
 * Running and calls its DoUpdate. Each kind decides there when it is due: the one-shot kinds end
 * through Fire, while the interval kind calls CallComplete directly and keeps running.
 */
#include "framework/core/kvx_timer.h"

#include <string>

#include "engine/core/time.h"
#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer_manager.h"

namespace KVX {

KVXTimerBase* KVXTimerBase::Start() {
  if (currentState_ == States::NotStarted) {
    KVXTimerManager* manager = KVXTimerManager::instance().Get();
    // Thrown before any state changes, so the timer is still NotStarted and Start can be tried
    // again.
    if (manager == nullptr) {
      throw rt::NullReferenceException("Object reference not set to an instance of an object.");
    }
    // shared_from_this needs the timer to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    manager->StartTimer(shared_from_this());
  } else if (currentState_ == States::Paused) {
    currentState_ = States::Running;
  }
  return this;
}

void KVXTimerBase::Pause() {
  if (currentState_ == States::Running) currentState_ = States::Paused;
}

void KVXTimerBase::Resume() {
  if (currentState_ == States::Paused) currentState_ = States::Running;
}

void KVXTimerBase::Stop() {
  currentState_ = States::Stop;
}

// Does not look at the current state, so a timer that is paused or was never started fires too.
void KVXTimerBase::StopAndCallCompleteDelegate() {
  Fire();
}

void KVXTimerBase::Fire() {
  currentState_ = States::Stop;
  CallComplete();
}

bool KVXTimerBase::CancelIfTargetGone() {
  if (!delOnComplete.IsTargetGone()) return false;
  currentState_ = States::Stop;
  delOnComplete = nullptr;
  KVXLogger::LogWarning(
      "KVXTimer - The target of the timer's callback was destroyed; the timer was cancelled.");
  return true;
}

void KVXTimerBase::CallComplete() {
  if (delOnComplete.IsNull() || CancelIfTargetGone()) return;
  delOnComplete.Invoke(this);
}

void KVXCountdownTimer::DoUpdate(KVXTimeVals timeVals) {
  if (currentState_ != States::Running) return;
  time_ -= timeVals.deltaGameTime();
  if (time_ <= 0.0f) {
    // Clamped before firing, so the callback reads exactly 0 and not the overshoot.
    time_ = 0.0f;
    Fire();
  }
}

void KVXCountupTimer::DoUpdate(KVXTimeVals timeVals) {
  if (currentState_ != States::Running) return;
  time_ += timeVals.deltaGameTime();
  // The infinite marker is tested first because it is -1, which any elapsed time from 0 up would
  // already have passed.
  if (targetTime_ != INFINITE_COUNT_UP_TIME && time_ >= targetTime_) {
    time_ = targetTime_;
    Fire();
  }
}

KVXIntervalTimer::KVXIntervalTimer(float argIntervalTime, OnTimerCompleteCallback argOnComplete)
    : KVXTimerBase(CheckedInterval(argIntervalTime), 0.0f, std::move(argOnComplete)) {
  nextIntervalTime = targetTime_;
}

float KVXIntervalTimer::CheckedInterval(float argIntervalTime) {
  // Not (x > 0) rather than (x <= 0), so that NaN is refused too.
  if (!(argIntervalTime > 0.0f)) {
    KVXLogger::LogError("KVXIntervalTimer - An interval of " + std::to_string(argIntervalTime) +
                        " seconds would never end; using one frame (" +
                        std::to_string(MIN_INTERVAL_TIME) + " seconds) instead.");
    return MIN_INTERVAL_TIME;
  }
  return argIntervalTime;
}

void KVXIntervalTimer::SetTargetTime(float argTargetTime) {
  // nextIntervalTime is left alone: the interval under way ends when it was due, and the new
  // length counts from there.
  targetTime_ = CheckedInterval(argTargetTime);
}

void KVXIntervalTimer::DoUpdate(KVXTimeVals timeVals) {
  if (currentState_ != States::Running) return;
  time_ += timeVals.deltaGameTime();
  if (time_ < nextIntervalTime) return;
  // Held across the callbacks: one may let go of its own timer.
  const std::shared_ptr<KVXTimerBase> self = weak_from_this().lock();
  // A long frame catches up: with an interval of 0.5 and a step of 1.2 from 0, it fires for 0.5
  // and 1.0, then waits for 1.5.
  while (currentState_ == States::Running && time_ >= nextIntervalTime) {
    // Moved on before the callback, so one that throws has used up its interval and is not called
    // again for it.
    nextIntervalTime += targetTime_;
    CallComplete();
  }
}

// The seconds passed to the base are an estimate from the current frame rate; DoUpdate counts
// frames and never reads them.
KVXFrameTimer::KVXFrameTimer(int32_t argNumberOfFrames, OnTimerCompleteCallback argOnComplete)
    : KVXTimerBase(eng::Time::SmoothDeltaTime() * static_cast<float>(argNumberOfFrames), 0.0f,
                   std::move(argOnComplete)),
      targetNumberOfFrames_(argNumberOfFrames) {}

void KVXFrameTimer::DoUpdate(KVXTimeVals) {
  if (currentState_ != States::Running) return;
  currentNumberOfFrames_ += 1;
  if (currentNumberOfFrames_ >= targetNumberOfFrames_) {
    currentNumberOfFrames_ = targetNumberOfFrames_;
    Fire();
  }
}

}  // namespace KVX
