#include "framework/core/kvx_timer_manager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/list_extensions.h"

namespace KVX {

namespace kvx_timer_manager_detail {

bool Holds(const std::vector<std::shared_ptr<KVXTimerBase>>& list, const KVXTimerBase* timer) {
  return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t.get() == timer; });
}

}  // namespace kvx_timer_manager_detail

void KVXTimerManager::StartTimer(std::shared_ptr<KVXTimerBase> argTimerToStart) {
  if (!argTimerToStart) return;
  if (kvx_timer_manager_detail::Holds(timersToAdd_, argTimerToStart.get())) return;
  timersToAdd_.push_back(std::move(argTimerToStart));
}

void KVXTimerManager::StartCountdownTimer(float argStartingSeconds,
                                          KVXTimerBase::OnTimerCompleteCallback argOnComplete) {
  StartTimer(std::make_shared<KVXCountdownTimer>(argStartingSeconds, std::move(argOnComplete)));
}

void KVXTimerManager::StartCountupTimer(float argTargetSeconds,
                                        KVXTimerBase::OnTimerCompleteCallback argOnComplete) {
  StartTimer(std::make_shared<KVXCountupTimer>(argTargetSeconds, 0.0f, std::move(argOnComplete)));
}

void KVXTimerManager::StartIntervalTimer(float argIntervalSeconds,
                                         KVXTimerBase::OnTimerCompleteCallback argOnComplete) {
  StartTimer(std::make_shared<KVXIntervalTimer>(argIntervalSeconds, std::move(argOnComplete)));
}

void KVXTimerManager::StartFrameTimer(int32_t argNumFrames,
                                      KVXTimerBase::OnTimerCompleteCallback argOnComplete) {
  StartTimer(std::make_shared<KVXFrameTimer>(argNumFrames, std::move(argOnComplete)));
}

void KVXTimerManager::DoUpdate(KVXTimeVals timeVals) {
  using States = KVXTimerBase::States;
  // Taken aside first: a timer started by a callback below waits for the next frame.
  std::vector<std::shared_ptr<KVXTimerBase>> joining;
  joining.swap(timersToAdd_);
  for (auto& timer : joining) {
    if (timer->currentState() == States::Stop) continue;
    if (!kvx_timer_manager_detail::Holds(managedTimers_, timer.get()))
      managedTimers_.push_back(timer);
    if (timer->currentState() == States::NotStarted) timer->SetCurrentState(States::Running);
  }
  // A timer made to run again while it waited to leave (re-armed and started, or resumed)
  // stays, or it would run without ever being advanced again; the others leave in one batch.
  std::erase_if(timersToRemove_, [](const std::shared_ptr<KVXTimerBase>& leaving) {
    const States state = leaving->currentState();
    return state == States::Running || state == States::Paused;
  });
  ListExtensions::RemoveAll(managedTimers_, timersToRemove_);
  timersToRemove_.clear();
  // A callback may destroy this manager (with the object carrying it): its liveness is
  // held aside and the step ends as soon as it is gone.
  const eng::ObjPtr<const eng::Object> self(this);
  const std::size_t count = managedTimers_.size();
  for (std::size_t i = 0; i < count && i < managedTimers_.size(); ++i) {
    // Held by value: a callback may let go of its own timer.
    std::shared_ptr<KVXTimerBase> timer = managedTimers_[i];
    switch (timer->currentState()) {
      case States::Running:
        if (timer->CancelIfTargetGone()) break;
        // One failing callback must not cost the other timers (and the managers updated
        // after this one) their step.
        try {
          timer->DoUpdate(timeVals);
        } catch (const std::exception& failure) {
          KVXLogger::LogExceptionWithDetails(
              "KVXTimerManager", "Exception during timer's DoUpdate function", failure, true);
        }
        if (!self.IsAlive()) return;
        break;
      case States::Stop:
        timersToRemove_.push_back(timer);
        break;
      default:
        break;
    }
  }
}

}  // namespace KVX
