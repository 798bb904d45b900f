/*
 * Counts a timer down and moves the engine's target frame rate through a list of steps once it has
 * run out. ResetTimer returns to entry 0; DoUpdate goes to entry 1 and then to later entries as
 * the timer falls further below zero, unless a blocker holds entry 0. Rate changes pass through
 * SetFrameRate, which announces them through two static events shared by all limiters. A separate
 * tracker measures the frame rate actually reached.
 */
#include "framework/core/app/kvx_frame_rate_limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/runtime/numeric.h"
#include "engine/runtime/static_reset.h"

namespace KVX {

namespace kvx_frame_rate_limiter_detail {

// Empty types that serve to give TaggedEvent two instantiations, each with its own static event.
struct StartedTag {};
struct StoppedTag {};
template <class Tag>
KVXEvent<>& TaggedEvent() {
  static KVXEvent<> event;
  // The reset clears the listeners but keeps the event object, so references handed out earlier
  // stay valid.
  static const bool registered = rt::StaticReset::Register([] { event.ClearAll(); });
  (void)registered;
  return event;
}

}  // namespace kvx_frame_rate_limiter_detail

const KVXFrameRateLimiter::StepList& KVXFrameRateLimiter::defaultFramerateSteps() {
  static const StepList steps{KVXIntTuple(0, 60), KVXIntTuple(0, 30)};
  return steps;
}

KVXEvent<>& KVXFrameRateLimiter::OnFrameRateLimiterStarted() {
  return kvx_frame_rate_limiter_detail::TaggedEvent<kvx_frame_rate_limiter_detail::StartedTag>();
}

KVXEvent<>& KVXFrameRateLimiter::OnFrameRateLimiterStopped() {
  return kvx_frame_rate_limiter_detail::TaggedEvent<kvx_frame_rate_limiter_detail::StoppedTag>();
}

KVXFrameRateLimiter::KVXFrameRateLimiter() {
  FillMap();
}

KVXFrameRateLimiter::KVXFrameRateLimiter(const StepList* argTimeFrameRateSteps) {
  FillMap();
  const int32_t refresh = RoundedRefreshRate();
  // The address comparison treats the default list like nullptr, so it too is replaced by steps
  // matching the display.
  if (argTimeFrameRateSteps != nullptr && argTimeFrameRateSteps != &defaultFramerateSteps()) {
    // Short lists are padded to two equal entries because DoUpdate indexes entry 1 directly. At 60
    // Hz a one-entry list becomes (0, 60), (0, 60).
    timeFramerateSteps_ = argTimeFrameRateSteps->size() < 2
                              ? StepList{KVXIntTuple(0, refresh), KVXIntTuple(0, refresh)}
                              : *argTimeFrameRateSteps;
  } else {
    auto entry = std::find_if(frameRateLimiterMap.begin(), frameRateLimiterMap.end(),
                              [&](const auto& e) { return e.first == refresh; });
    // The match is exact after rounding: 59.94 Hz finds the entry for 60, while 75 Hz finds none
    // and gets the default steps.
    timeFramerateSteps_ =
        entry != frameRateLimiterMap.end() ? entry->second : defaultFramerateSteps();
  }
  ResetTimer(0.0f);
}

// Each rate divides its refresh rate evenly, so a frame can stay up for a whole number of
// refreshes: 165 / 55 is 3 and 165 / 33 is 5.
void KVXFrameRateLimiter::FillMap() {
  const StepList& d = defaultFramerateSteps();
  frameRateLimiterMap = {
      {60, d},
      {72, {KVXIntTuple(0, 72), KVXIntTuple(0, 36)}},
      {90, {KVXIntTuple(0, 90), KVXIntTuple(0, 30)}},
      {120, d},
      {144, {KVXIntTuple(0, 72), KVXIntTuple(0, 36)}},
      {165, {KVXIntTuple(0, 55), KVXIntTuple(0, 33)}},
      {240, d},
  };
}

int32_t KVXFrameRateLimiter::RoundedRefreshRate() {
  const double rate = eng::Screen::currentResolution().refreshRateRatio.value();
  return static_cast<int32_t>(rt::RoundHalfEven(rate));
}

// The limiter's own state changes before the rate change is raised: a listener of the rate
// events may destroy the limiter (with its owner).
void KVXFrameRateLimiter::ResetTimer(float timeToAddToTimer) {
  currentFramerateIndex_ = 0;
  // A timer at 4 with 15 requested becomes 10; one at 8 with 3 requested stays 8. A timer at -12
  // with 0 requested returns to 0, which discards the idle time that later steps depend on.
  timerCount = std::max(timerCount, std::min(timeToAddToTimer, MAX_TIMER_DURATION));
  // The default constructor leaves the list empty, and then there is no rate to apply.
  if (!timeFramerateSteps_.empty()) SetFrameRate(timeFramerateSteps_[0].item2);
}

void KVXFrameRateLimiter::ResetAndPause() {
  // Set before ResetTimer, whose rate events may end this object's life. While paused, DoUpdate
  // returns at once, so the full rate stays and the timer stands still.
  isPaused = true;
  ResetTimer(0.0f);
}

void KVXFrameRateLimiter::SetFrameRate(int32_t newFrameRate) {
  if (newFrameRate == eng::Time::TargetFrameRate()) return;
  if (newFrameRate >= 1 && newFrameRate <= 59) {
    OnFrameRateLimiterStarted().Trigger();
  } else {
    OnFrameRateLimiterStopped().Trigger();
  }
  // Comes after the events, so a listener that reads the target rate still sees the old one.
  eng::Time::SetTargetFrameRate(newFrameRate);
}

void KVXFrameRateLimiter::AddFrameRateLimiterBlocker(const Blocker& blocker) {
  // Keeping entries unique means one removal is enough, however often the same blocker was added.
  if (std::find(frameRateLimiterBlockers.begin(), frameRateLimiterBlockers.end(), blocker) !=
      frameRateLimiterBlockers.end()) {
    return;
  }
  frameRateLimiterBlockers.push_back(blocker);
}

void KVXFrameRateLimiter::RemoveFrameRateLimiterBlocker(const Blocker& blocker) {
  auto it = std::find(frameRateLimiterBlockers.begin(), frameRateLimiterBlockers.end(), blocker);
  if (it != frameRateLimiterBlockers.end()) frameRateLimiterBlockers.erase(it);
}

bool KVXFrameRateLimiter::AreFrameRateBlockersEnabled() {
  // A copy: a blocker may remove itself.
  const std::vector<Blocker> blockers = frameRateLimiterBlockers;
  for (const Blocker& blocker : blockers) {
    // Stops at the first blocker that answers true, so later ones are not asked. The loop uses
    // just the local copy, which lets it finish even if a blocker destroys the limiter.
    if (!blocker.IsNull() && blocker.Invoke()) return true;
  }
  return false;
}

// Every listener and blocker may destroy the limiter (with its owner): its life is watched
// and nothing of it is touched once it is gone; its own state changes before a rate change
// is raised.
void KVXFrameRateLimiter::DoUpdate(KVXTimeVals timeVals) {
  if (isPaused) return;
  // Keeps falling below zero; its magnitude is then the time since the timer ran out, which the
  // later steps are measured against.
  timerCount -= timeVals.deltaGameTime();
  const std::weak_ptr<const void> alive = life_.Watch();
  OnFrameRateLimiterUpdateStart.Trigger(timeVals);
  if (alive.expired() || timerCount > 0.0f) return;
  const bool blocked = AreFrameRateBlockersEnabled();
  if (alive.expired()) return;
  if (blocked) {
    // The full rate is restored only on entering the blocked state. Index 0 also makes the first
    // unblocked update start again with entry 1.
    if (!frameRateLimiterBlocked) {
      currentFramerateIndex_ = 0;
      frameRateLimiterBlocked = true;
      SetFrameRate(timeFramerateSteps_[0].item2);
    }
    return;
  }
  frameRateLimiterBlocked = false;
  if (currentFramerateIndex_ == 0) {
    currentFramerateIndex_ = 1;
    SetFrameRate(timeFramerateSteps_[1].item2);
    if (!alive.expired()) OnFrameRateLimiterStepDown.Trigger();
    return;
  }
  const int32_t last = static_cast<int32_t>(timeFramerateSteps_.size()) - 1;
  if (timeFramerateSteps_.size() == 2 || currentFramerateIndex_ == last) return;
  // With steps (0, 60), (0, 30), (5, 20), (20, 10), a timer at -7 selects index 2 and 20 frames
  // per second, and -21 selects index 3. Stopping at the first unmet entry relies on rising
  // seconds.
  for (int32_t i = 2; i <= last; ++i) {
    if (std::fabs(timerCount) >=
        static_cast<float>(timeFramerateSteps_[static_cast<std::size_t>(i)].item1)) {
      currentFramerateIndex_ = i;
    } else {
      break;
    }
  }
  SetFrameRate(timeFramerateSteps_[static_cast<std::size_t>(currentFramerateIndex_)].item2);
}

void KVXFrameRateTracker::DoUpdate(KVXTimeVals timeVals) {
  fpsFrameCount += 1;
  fpsDeltaTime += timeVals.deltaRealTime();
  if (fpsDeltaTime >= 1.0f) {
    // Divides by the time really elapsed, not by one second: 40 frames over 1.25 seconds give 32.
    // The value then stands until the next window closes.
    fps_ = static_cast<float>(fpsFrameCount) / fpsDeltaTime;
    fpsFrameCount = 0;
    fpsDeltaTime = 0.0f;
  }
}

int32_t KVXScreen::width() {
  return eng::Screen::width();
}
int32_t KVXScreen::height() {
  return eng::Screen::height();
}

}  // namespace KVX
