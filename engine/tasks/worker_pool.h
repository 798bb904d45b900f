// A few threads for pure work (reading files, decoding bytes) off the frame thread, whose
// outcome comes back as a Task completed on the frame thread.
//
//   task::Task<std::vector<uint8_t>> bytes = task::WorkerPool::Run([path] { return ReadAll(path);
//   });
//
// The work runs on a worker thread; the task completes in the TaskUpdate phase of a frame
// later than the one that started it, with what the work returned or the exception it
// threw, and its awaiters resume there, on the frame thread. Work that finished by the same
// TaskUpdate is delivered in the order it was started. The work must be pure: it
// reads files and computes values but touches no engine object and no state of the frame
// thread (log, build objects and register results in the code that awaits it). Its closure
// is destroyed on the frame thread.
//
// Work that takes a task::WorkerProgress& may report how far it got; the values reach the
// progress handler given to Run on the frame thread, at the next TaskUpdate (only the
// latest one when several came between two frames), and 1 is reported just before the
// task succeeds.
//
// Cancellation: a token canceled while the work waits or runs ends the task Canceled at
// the next TaskUpdate; work not started yet is skipped, a result that comes later is
// dropped. Started inside an owner-bound routine, the task is dropped (its awaiters are
// destroyed, never resumed) once the routine stops. Work whose task nobody awaits any more
// still ends quietly.
//
// The threads start with the first Run and are joined by Shutdown (rt::StaticReset runs it,
// and the application at its end). Run is called on the frame thread only.
#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/detail/task_state.h"
#include "engine/tasks/progress.h"
#include "engine/tasks/task.h"

namespace eng::task {

// Handed to work that reports its progress (0..1); safe to call from the worker thread.
class WorkerProgress {
 public:
  void Report(float value) noexcept {
    latest_.store(value, std::memory_order_relaxed);
    changed_.store(true, std::memory_order_release);
  }
  // Frame thread: the value reported since the last call, if any.
  std::optional<float> Take() noexcept {
    if (!changed_.exchange(false, std::memory_order_acquire)) return std::nullopt;
    return latest_.load(std::memory_order_relaxed);
  }

 private:
  std::atomic<float> latest_{0.0f};
  std::atomic<bool> changed_{false};
};

namespace detail {

// One piece of work: Execute runs on a worker thread and touches only the work and its
// outcome; everything else (delivery, destruction) happens on the frame thread.
class WorkerJob {
 public:
  WorkerJob(CancellationToken token, std::shared_ptr<IProgress<float>> progress);
  virtual ~WorkerJob() = default;
  WorkerJob(const WorkerJob&) = delete;
  WorkerJob& operator=(const WorkerJob&) = delete;

  // Worker thread.
  void ExecuteUnlessCanceled() noexcept;
  // Frame thread: hands progress reported since the last call to the handler.
  void ForwardProgress();
  // Frame thread: whether the task ended early (token canceled, routine stopped); the
  // work, when it still runs, finishes unseen.
  bool EndIfDropped();
  // Frame thread, after the work finished: completes the task with the outcome.
  virtual void Deliver() = 0;
  virtual bool IsCompleted() const = 0;

  int StartFrame() const { return start_frame_; }
  // Frame thread: the worker handed the job back.
  void MarkFinished() { finished_ = true; }
  bool IsFinished() const { return finished_; }

 protected:
  virtual void Execute(WorkerProgress& progress) = 0;
  virtual void EndCanceled() = 0;
  virtual void Abandon() = 0;
  void ReportDone();

 private:
  CancellationToken token_;
  std::shared_ptr<IProgress<float>> progress_handler_;
  std::shared_ptr<RoutineContext> routine_;
  WorkerProgress progress_;
  std::atomic<bool> skip_{false};
  int start_frame_;
  bool finished_ = false;
};

template <class T, class F>
class TypedWorkerJob final : public WorkerJob {
 public:
  TypedWorkerJob(F work, CancellationToken token, std::shared_ptr<IProgress<float>> progress)
      : WorkerJob(std::move(token), std::move(progress)), work_(std::move(work)) {}

  Task<T> GetTask() const { return Task<T>(producer_.State()); }

  void Deliver() override {
    if (producer_.State()->IsCompleted()) return;
    if (failure_) {
      producer_.TrySetException(failure_);
      return;
    }
    ReportDone();
    if constexpr (std::is_void_v<T>) {
      producer_.TrySetResult();
    } else {
      producer_.TrySetResult(std::move(*value_));
    }
  }
  bool IsCompleted() const override { return producer_.State()->IsCompleted(); }

 private:
  void Execute(WorkerProgress& progress) override {
    try {
      if constexpr (std::is_void_v<T>) {
        Call(progress);
      } else {
        value_.emplace(Call(progress));
      }
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
  decltype(auto) Call(WorkerProgress& progress) {
    if constexpr (std::is_invocable_v<F&, WorkerProgress&>) {
      return work_(progress);
    } else {
      return work_();
    }
  }
  void EndCanceled() override { producer_.TrySetException(MakeCanceledException()); }
  void Abandon() override { producer_.State()->Abandon(); }

  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

  F work_;
  std::optional<Stored> value_;
  std::exception_ptr failure_;
  Producer<T> producer_;
};

template <class F>
struct WorkerResult {
  using Type = std::invoke_result_t<F&>;
};
template <class F>
requires std::is_invocable_v<F&, WorkerProgress&>
struct WorkerResult<F> {
  using Type = std::invoke_result_t<F&, WorkerProgress&>;
};

}  // namespace detail

class WorkerPool {
 public:
  WorkerPool() = delete;

  template <class F>
  static Task<typename detail::WorkerResult<F>::Type> Run(
      F work, CancellationToken token = {}, std::shared_ptr<IProgress<float>> progress = nullptr) {
    using T = typename detail::WorkerResult<F>::Type;
    if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
    auto job = std::make_unique<detail::TypedWorkerJob<T, F>>(std::move(work), std::move(token),
                                                              std::move(progress));
    Task<T> task = job->GetTask();
    Submit(std::move(job));
    return task;
  }

  // Worker threads (started or not).
  static int ThreadCount();
  // Work queued or running on a worker now (for diagnostics and tests).
  static int BusyCount();
  // Work whose outcome has not yet been delivered (or that is still running after its task
  // ended early).
  static int PendingCount();
  // Joins the threads: work not started is dropped, work under way is waited for, tasks not
  // yet completed read as canceled and their awaiters are destroyed without resuming. The
  // next Run starts the threads again.
  static void Shutdown();

 private:
  static void Submit(std::unique_ptr<detail::WorkerJob> job);
};

}  // namespace eng::task
