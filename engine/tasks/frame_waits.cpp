#include "engine/tasks/frame_waits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/time.h"
#include "engine/tasks/frame_scheduler.h"

namespace eng::task {
namespace frame_waits_detail {

class WaitEntry : public FrameScheduler::Entry {
 public:
  explicit WaitEntry(CancellationToken token) : token_(std::move(token)) { BindToCurrentRoutine(); }

  Task<void> GetTask() const { return Task<void>(producer_.State()); }

  bool Poll() final {
    if (token_.IsCancellationRequested()) {
      producer_.TrySetException(detail::MakeCanceledException());
      return true;
    }
    bool due = false;
    try {
      due = IsDue();
    } catch (...) {
      producer_.TrySetException(std::current_exception());
      return true;
    }
    if (due) producer_.TrySetResult();
    return due;
  }

 protected:
  virtual bool IsDue() = 0;

 private:
  CancellationToken token_;
  detail::Producer<void> producer_;
};

Task<void> Schedule(FramePhase phase, const CancellationToken& token,
                    std::unique_ptr<WaitEntry> entry) {
  if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
  auto task = entry->GetTask();
  FrameScheduler::Add(phase, std::move(entry));
  return task;
}

class FrameEntry final : public WaitEntry {
 public:
  FrameEntry(CancellationToken token, int target_frame)
      : WaitEntry(std::move(token)), target_frame_(target_frame) {}

 private:
  bool IsDue() override { return Time::FrameCount() >= target_frame_; }
  int target_frame_;
};

// Counts the frame times (or the clock) since the wait began. In whole milliseconds the sum
// is rounded to the nearest millisecond before it is compared.
class DelayEntry final : public WaitEntry {
 public:
  DelayEntry(CancellationToken token, double seconds, DelayType type)
      : WaitEntry(std::move(token)),
        seconds_(seconds),
        type_(type),
        start_frame_(Time::FrameCount()),
        start_realtime_(Time::RealtimeSinceStartup()) {}
  DelayEntry(CancellationToken token, int milliseconds, DelayType type)
      : DelayEntry(std::move(token), milliseconds / 1000.0, type) {
    milliseconds_ = milliseconds;
  }

 private:
  bool IsDue() override {
    if (type_ == DelayType::Realtime)
      return Reached(Time::RealtimeSinceStartup() - start_realtime_);
    if (Time::FrameCount() == start_frame_) return false;
    elapsed_ += type_ == DelayType::DeltaTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    return Reached(elapsed_);
  }
  bool Reached(double elapsed) const {
    if (milliseconds_ < 0) return elapsed >= seconds_;
    return std::llround(elapsed * 1000.0) >= milliseconds_;
  }

  double seconds_;
  DelayType type_;
  // Not negative for a delay counted in whole milliseconds.
  int milliseconds_ = -1;
  int start_frame_;
  double start_realtime_;
  // Summed in double so that many small float steps reach round delays exactly.
  double elapsed_ = 0;
};

class PredicateEntry final : public WaitEntry {
 public:
  PredicateEntry(CancellationToken token, std::function<bool()> predicate, bool until)
      : WaitEntry(std::move(token)), predicate_(std::move(predicate)), until_(until) {}

 private:
  bool IsDue() override { return predicate_() == until_; }
  std::function<bool()> predicate_;
  bool until_;
};

}  // namespace frame_waits_detail

Task<void> Yield(FramePhase phase, CancellationToken token) {
  return DelayFrame(0, phase, std::move(token));
}

Task<void> NextFrame(FramePhase phase, CancellationToken token) {
  return DelayFrame(1, phase, std::move(token));
}

Task<void> DelayFrame(int frames, FramePhase phase, CancellationToken token) {
  int target = Time::FrameCount() + (frames > 0 ? frames : 0);
  return frame_waits_detail::Schedule(
      phase, token, std::make_unique<frame_waits_detail::FrameEntry>(token, target));
}

Task<void> WaitForEndOfFrame(CancellationToken token) {
  return Yield(FramePhase::EndOfFrame, std::move(token));
}

Task<void> Delay(double seconds, DelayType type, CancellationToken token, FramePhase phase) {
  return frame_waits_detail::Schedule(
      phase, token, std::make_unique<frame_waits_detail::DelayEntry>(token, seconds, type));
}

Task<void> DelayMs(int milliseconds, DelayType type, CancellationToken token, FramePhase phase) {
  return frame_waits_detail::Schedule(
      phase, token,
      std::make_unique<frame_waits_detail::DelayEntry>(token, std::max(milliseconds, 0), type));
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token, FramePhase phase) {
  return frame_waits_detail::Schedule(
      phase, token,
      std::make_unique<frame_waits_detail::PredicateEntry>(token, std::move(predicate), true));
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token, FramePhase phase) {
  return frame_waits_detail::Schedule(
      phase, token,
      std::make_unique<frame_waits_detail::PredicateEntry>(token, std::move(predicate), false));
}

}  // namespace eng::task
