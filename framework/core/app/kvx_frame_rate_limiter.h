// Lowers the engine's target frame rate in steps while nothing happens on screen: after the
// full-rate timer runs out and while no blocker asks for full speed. Every touch resets the
// timer (the app manager's doing). A step is (seconds after the timer ran out, frames per
// second); entry 0 is the full rate, entry 1 the first lowered rate, later entries further
// lowered rates with rising seconds. A listener or blocker may destroy the limiter while it
// runs: the step then ends.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/delegate.h"
#include "engine/runtime/life_token.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/base/kvx_typed_values.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

class KVXFrameRateLimiter : public KVXIUpdatable, public KVXISaveable {
 public:
  using StepList = std::vector<KVXIntTuple>;
  using Blocker = rt::Delegate<bool()>;

  static constexpr float MAX_TIMER_DURATION = 10.0f;
  static constexpr int32_t MIN_FPS_TARGET_MIN = 30;

  // [(0, 60), (0, 30)].
  static const StepList& defaultFramerateSteps();
  // Raised just before the target rate changes to 1…59, or to any other value.
  static KVXEvent<>& OnFrameRateLimiterStarted();
  static KVXEvent<>& OnFrameRateLimiterStopped();

  // Steps left unset.
  KVXFrameRateLimiter();
  // nullptr (or defaultFramerateSteps() itself) chooses the steps from the display's
  // refresh rate; a list of fewer than two entries never lowers the rate.
  explicit KVXFrameRateLimiter(const StepList* argTimeFrameRateSteps);

  void DoUpdate(KVXTimeVals timeVals) override;
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // Full rate at once, for at least min(t, 10) seconds (never shortens a longer period).
  void ResetTimer(float timeToAddToTimer);
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  void ResetAndPause();

  void AddFrameRateLimiterBlocker(const Blocker& blocker);
  void RemoveFrameRateLimiterBlocker(const Blocker& blocker);
  bool AreFrameRateBlockersEnabled();
  bool ShouldBeBlocked() { return AreFrameRateBlockersEnabled(); }
  bool IsBlocked() const { return frameRateLimiterBlocked || timerCount > 0.0f; }

  // Nothing when r is the rate in force.
  static void SetFrameRate(int32_t newFrameRate);
  // The display's refresh rate rounded half to even.
  static int32_t RoundedRefreshRate();

  const StepList& timeFramerateSteps() const { return timeFramerateSteps_; }
  int32_t currentFramerateIndex() const { return currentFramerateIndex_; }
  float timerCount = 0.0f;
  bool isPaused = false;
  bool frameRateLimiterBlocked = false;
  int blockerCount() const { return static_cast<int>(frameRateLimiterBlockers.size()); }

  KVXEvent<KVXTimeVals> OnFrameRateLimiterUpdateStart;
  KVXEvent<> OnFrameRateLimiterStepDown;

 private:
  void FillMap();

  StepList timeFramerateSteps_;
  int32_t currentFramerateIndex_ = 0;
  std::vector<Blocker> frameRateLimiterBlockers;
  std::vector<std::pair<int32_t, StepList>> frameRateLimiterMap;
  rt::LifeToken life_;
};

// The frames per second reached, averaged over windows of at least one second of real time;
// 0 until the first window closes.
class KVXFrameRateTracker {
 public:
  virtual ~KVXFrameRateTracker() = default;
  virtual void DoUpdate(KVXTimeVals timeVals);
  virtual void DoFirstUpdate() {}
  float fps() const { return fps_; }
  void SetFps(float value) { fps_ = value; }

 private:
  int32_t fpsFrameCount = 0;
  float fpsDeltaTime = 0.0f;
  float fps_ = 0.0f;
};

// Empty hooks for the limiter's events; the dice game's app manager holds one.
class KVXPerformanceMonitor : public KVXISaveable {
 public:
  void OnFrameRateLimiterUpdateStart(KVXTimeVals) {}
  void OnFrameRateLimiterStepDown() {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}
};

// The engine's current screen size in pixels.
class KVXScreen {
 public:
  KVXScreen() = delete;
  static int32_t width();
  static int32_t height();
};

}  // namespace KVX
