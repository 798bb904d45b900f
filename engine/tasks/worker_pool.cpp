#include "engine/tasks/worker_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"

namespace eng::task {
namespace worker_pool_detail {

constexpr int kThreads = 2;

struct Pool {
  // Shared with the workers, under the mutex.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<detail::WorkerJob*> queued;
  std::vector<detail::WorkerJob*> finished;
  int executing = 0;
  bool stopping = false;

  // Frame thread only.
  std::vector<std::thread> threads;
  // Every job not yet reclaimed, in submission order; the workers see raw pointers to them,
  // which stay valid until a job is back in `finished` (or the threads are joined).
  std::vector<std::unique_ptr<detail::WorkerJob>> jobs;
  int callback_id = 0;
  int64_t hooked_generation = -1;
  // Bumped by Shutdown, so a delivery pass under way stops touching the jobs.
  int64_t shutdown_generation = 0;
};

void DeliverDue();

// Never destroyed: threads still waiting at process exit must not meet a destroyed pool.
Pool& Instance() {
  static Pool* pool = new Pool;
  static const bool registered = rt::StaticReset::Register([] { WorkerPool::Shutdown(); });
  (void)registered;
  return *pool;
}

void WorkerLoop(Pool& pool) {
  std::unique_lock lock(pool.mutex);
  for (;;) {
    pool.wake.wait(lock, [&] { return pool.stopping || !pool.queued.empty(); });
    if (pool.stopping) return;
    detail::WorkerJob* job = pool.queued.front();
    pool.queued.pop_front();
    ++pool.executing;
    lock.unlock();
    job->ExecuteUnlessCanceled();
    lock.lock();
    --pool.executing;
    pool.finished.push_back(job);
  }
}

void EnsureRunning(Pool& pool) {
  if (pool.hooked_generation != Engine::ResetGeneration()) {
    // The world was reset (its phase callbacks with it): work begun in the old world is
    // dropped, as the frame waits are, instead of completing into the new one.
    pool.callback_id = 0;
    WorkerPool::Shutdown();
    pool.hooked_generation = Engine::ResetGeneration();
  }
  if (pool.callback_id == 0)
    pool.callback_id = Engine::AddPhaseCallback(FramePhase::TaskUpdate, &DeliverDue);
  if (pool.threads.empty()) {
    for (int i = 0; i < kThreads; ++i) pool.threads.emplace_back(WorkerLoop, std::ref(pool));
  }
}

void DeliverDue() {
  Pool& pool = Instance();
  {
    std::lock_guard lock(pool.mutex);
    for (detail::WorkerJob* job : pool.finished) job->MarkFinished();
    pool.finished.clear();
  }
  // First without calling out: take the jobs that are due out of the list, in the order
  // they were started.
  const int frame = Time::FrameCount();
  std::vector<std::unique_ptr<detail::WorkerJob>> due;
  std::vector<detail::WorkerJob*> running;
  for (auto& job : pool.jobs) {
    // Work that finished in the frame it began in waits for the next one.
    if (job->IsFinished() && job->StartFrame() < frame) {
      due.push_back(std::move(job));
    } else if (!job->IsCompleted()) {
      running.push_back(job.get());
    }
  }
  std::erase(pool.jobs, nullptr);
  // Then the call-outs; any of them may start work or shut the pool down.
  const int64_t generation = pool.shutdown_generation;
  for (detail::WorkerJob* job : running) {
    if (generation != pool.shutdown_generation) return;
    if (!job->EndIfDropped()) job->ForwardProgress();
  }
  for (auto& job : due) {
    if (generation != pool.shutdown_generation) return;  // the rest is dropped with `due`
    job->Deliver();
    job.reset();
  }
}

}  // namespace worker_pool_detail

namespace detail {

WorkerJob::WorkerJob(CancellationToken token, std::shared_ptr<IProgress<float>> progress)
    : token_(std::move(token)),
      progress_handler_(std::move(progress)),
      routine_(CurrentRoutine()),
      start_frame_(Time::FrameCount()) {}

void WorkerJob::ExecuteUnlessCanceled() noexcept {
  if (!skip_.load(std::memory_order_acquire)) Execute(progress_);
}

void WorkerJob::ForwardProgress() {
  if (!progress_handler_) return;
  // A throwing handler must not cut the delivery pass short.
  if (std::optional<float> value = progress_.Take())
    CatchAndLog([&] { progress_handler_->Report(*value); });
}

bool WorkerJob::EndIfDropped() {
  if (routine_ && routine_->IsStopped()) {
    skip_.store(true, std::memory_order_release);
    Abandon();
    return true;
  }
  if (token_.IsCancellationRequested()) {
    skip_.store(true, std::memory_order_release);
    EndCanceled();
    return true;
  }
  return false;
}

void WorkerJob::ReportDone() {
  if (progress_handler_) CatchAndLog([&] { progress_handler_->Report(1.0f); });
}

}  // namespace detail

void WorkerPool::Submit(std::unique_ptr<detail::WorkerJob> job) {
  auto& pool = worker_pool_detail::Instance();
  worker_pool_detail::EnsureRunning(pool);
  detail::WorkerJob* raw = job.get();
  pool.jobs.push_back(std::move(job));
  {
    std::lock_guard lock(pool.mutex);
    pool.queued.push_back(raw);
  }
  pool.wake.notify_one();
}

int WorkerPool::ThreadCount() {
  return worker_pool_detail::kThreads;
}

int WorkerPool::BusyCount() {
  auto& pool = worker_pool_detail::Instance();
  std::lock_guard lock(pool.mutex);
  return static_cast<int>(pool.queued.size()) + pool.executing;
}

int WorkerPool::PendingCount() {
  return static_cast<int>(worker_pool_detail::Instance().jobs.size());
}

void WorkerPool::Shutdown() {
  auto& pool = worker_pool_detail::Instance();
  ++pool.shutdown_generation;
  for (;;) {
    {
      std::lock_guard lock(pool.mutex);
      pool.stopping = true;
      pool.queued.clear();
    }
    pool.wake.notify_all();
    for (std::thread& thread : pool.threads) thread.join();
    pool.threads.clear();
    {
      std::lock_guard lock(pool.mutex);
      pool.stopping = false;
      pool.finished.clear();
    }
    if (pool.jobs.empty()) break;
    // Destroying a job abandons its task, which destroys the coroutines awaiting it; their
    // locals may start work again (and the threads with it): stop and drop that too.
    std::vector<std::unique_ptr<detail::WorkerJob>> doomed = std::move(pool.jobs);
    pool.jobs.clear();
    doomed.clear();
  }
  if (pool.callback_id != 0 && pool.hooked_generation == Engine::ResetGeneration()) {
    Engine::RemovePhaseCallback(pool.callback_id);
  }
  pool.callback_id = 0;
}

}  // namespace eng::task
