/*
 * Exercises WorkerPool from the test thread, which also acts as the frame thread by ticking a
 * FrameDriver. Work runs on pool threads, while results and progress come back in a delivery pass
 * during TaskUpdate, so the tests tick before looking for them. Gates and atomic flags hold work
 * at a known point, and Arrival records what an awaiter saw. The work captures test locals by
 * reference, so it must be over before those locals go. The pool is one process-wide instance, and
 * its counts cover every job in it.
 */
#include "engine/tasks/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/routine.h"
#include "testing/frame_driver.h"
#include "testing/thread_gate.h"

namespace {

using eng::task::Task;
using eng::task::WorkerPool;
using testing_support::FrameDriver;
using testing_support::Gate;

// Where and when an awaiter resumed.
struct Arrival {
  bool resumed = false;
  std::thread::id thread;
  int frame = -1;
  std::string value;
  std::string failure;
  bool canceled = false;
};

// Writes through a raw pointer, so the Arrival must outlive this coroutine.
Task<void> AwaitText(Task<std::string> task, Arrival* arrival) {
  try {
    arrival->value = co_await task;
  } catch (const rt::OperationCanceledException&) {
    arrival->canceled = true;
  } catch (const std::exception& failure) {
    arrival->failure = failure.what();
  }
  // Reached after a value, a failure or a cancellation alike. A coroutine destroyed while
  // suspended never gets here, which is how the tests tell a dropped awaiter from a canceled one.
  arrival->resumed = true;
  arrival->thread = std::this_thread::get_id();
  arrival->frame = eng::Time::FrameCount();
}

// Waits (bounded) for something a worker does.
bool WaitFor(const std::atomic<bool>& flag) {
  return testing_support::WaitUntil([&] { return flag.load(); });
}

// Until every piece of work handed to the workers is back.
bool WaitForIdle() {
  // BusyCount is queued plus executing work. A worker moves its job to the finished list under the
  // same lock that lowers the count, so zero means ready for delivery, not yet delivered.
  return testing_support::WaitUntil([] { return WorkerPool::BusyCount() == 0; });
}

TEST(WorkerPoolTest, ResultsAndFailuresArriveOnTheFrameThreadInALaterFrame) {
  FrameDriver driver;
  struct Case {
    const char* name;
    std::function<std::string()> work;
    std::string value;
    std::string failure;
    bool canceled;
  };
  const Case cases[] = {
      {"value", [] { return std::string("read"); }, "read", "", false},
      {"failure", []() -> std::string { throw rt::InvalidOperationException("bad bytes"); }, "",
       "bad bytes", false},
      {"canceled by the work",
       []() -> std::string { throw rt::OperationCanceledException("stop"); }, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<bool> finished{false};
    std::thread::id worker;
    Arrival arrival;
    // Started inside a frame, with the work done before that frame's TaskUpdate: it still
    // completes only in the next frame.
    int started_in = -1;
    int id = eng::Engine::AddPhaseCallback(eng::FramePhase::Update, [&] {
      // The callback runs in every Update; the guard submits the work only once.
      if (started_in >= 0) return;
      started_in = eng::Time::FrameCount();
      eng::task::Forget(AwaitText(WorkerPool::Run([&, work = c.work] {
                                    worker = std::this_thread::get_id();
                                    // Set before work() is called, so the cases that throw release
                                    // the wait too.
                                    finished = true;
                                    return work();
                                  }),
                                  &arrival));
      ASSERT_TRUE(WaitFor(finished));
    });
    driver.Tick();
    // A job is due only when its start frame is below the current one: begun in frame N, it is
    // held back in N and delivered in N + 1.
    EXPECT_FALSE(arrival.resumed);
    ASSERT_TRUE(driver.TickUntilWithin([&] { return arrival.resumed; }));
    // The callback refers to locals of this loop pass, so it must be gone before they are.
    eng::Engine::RemovePhaseCallback(id);
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(arrival.thread, std::this_thread::get_id());
    EXPECT_GT(arrival.frame, started_in);
    EXPECT_EQ(arrival.value, c.value);
    EXPECT_EQ(arrival.failure, c.failure);
    EXPECT_EQ(arrival.canceled, c.canceled);
  }
  EXPECT_EQ(WorkerPool::PendingCount(), 0);
}

TEST(WorkerPoolTest, FramesKeepTickingWhileWorkRunsAndProgressArrivesOnTheFrameThread) {
  FrameDriver driver;
  Gate gate;
  // Needs no lock, because the handler is expected to run on the frame thread only.
  std::vector<std::pair<float, std::thread::id>> reports;
  auto progress = std::make_shared<eng::task::Progress<float>>(
      [&](float value) { reports.emplace_back(value, std::this_thread::get_id()); });
  std::atomic<bool> halfway{false};
  Arrival arrival;
  eng::task::Forget(AwaitText(WorkerPool::Run(
                                  [&](eng::task::WorkerProgress& reporter) {
                                    reporter.Report(0.5f);
                                    // Set after the report, so once the wait on halfway returns,
                                    // 0.5 is already there for the next delivery pass.
                                    halfway = true;
                                    gate.Wait();
                                    return std::string("done");
                                  },
                                  {}, progress),
                              &arrival));
  ASSERT_TRUE(WaitFor(halfway));
  // The frame thread is free while the work is held.
  driver.Tick(5);
  EXPECT_EQ(driver.FramesRun(), 5);
  EXPECT_FALSE(arrival.resumed);
  // Forwarding takes the stored value, so the first of the five ticks reports it and the other
  // four find nothing new.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, 0.5f);
  gate.Open();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return arrival.resumed; }));
  EXPECT_EQ(arrival.value, "done");
  ASSERT_EQ(reports.size(), 2u);
  // The work reported only 0.5; the closing 1.0 comes from the pool.
  EXPECT_EQ(reports[1].first, 1.0f);
  for (const auto& [value, thread] : reports) EXPECT_EQ(thread, std::this_thread::get_id());
}

// Gives a routine an owner whose destruction stops it.
class RoutineOwner : public eng::Behaviour {};

TEST(WorkerPoolTest, CanceledOrDroppedAwaitersAreNeverResumedWithTheResult) {
  struct Case {
    const char* name;
    bool cancel;        // cancel the token (else stop the owning routine)
    bool before_start;  // while the work is still queued behind busy workers
  };
  const Case cases[] = {{"token canceled while running", true, false},
                        {"token canceled while queued", true, true},
                        {"routine stopped while running", false, false},
                        {"routine stopped while queued", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameDriver driver;
    Gate gate;
    std::vector<Task<std::string>> blockers;
    if (c.before_start) {
      // One blocker for each worker: with two threads, two blockers hold both, and the work under
      // test stays queued until the gate opens.
      for (int i = 0; i < WorkerPool::ThreadCount(); ++i) {
        blockers.push_back(WorkerPool::Run([&] {
          gate.Wait();
          return std::string();
        }));
      }
    }
    std::atomic<bool> started{false};
    eng::task::CancellationTokenSource source;
    Arrival arrival;
    eng::SceneObject* object = eng::SceneObject::Create("owner");
    auto* owner = object->AddComponent<RoutineOwner>();
    // A callable rather than a ready task, because a job records the current routine when it is
    // constructed. The work must therefore be submitted from inside the routine for stopping it to
    // matter.
    auto start = [&] {
      return AwaitText(WorkerPool::Run(
                           [&] {
                             started = true;
                             gate.Wait();
                             return std::string("late");
                           },
                           source.Token()),
                       &arrival);
    };
    eng::task::Routine routine;
    if (c.cancel) {
      eng::task::Forget(start());
    } else {
      routine = eng::task::StartRoutine(owner, start);
    }
    if (!c.before_start) {
      ASSERT_TRUE(WaitFor(started));
    }
    driver.Tick();
    if (c.cancel) {
      source.Cancel();
    } else {
      eng::Destroy(object);
    }
    // The gate is still shut here. These passes notice the cancellation or the stopped routine and
    // set the flag a worker checks before executing, so queued work is marked before it could
    // start.
    driver.Tick(2);
    // A canceled token resumes the awaiter with a cancellation; a stopped routine abandons the
    // task, and the awaiter does not resume at all.
    EXPECT_EQ(arrival.resumed, c.cancel);
    EXPECT_EQ(arrival.canceled, c.cancel);
    EXPECT_EQ(arrival.value, "");
    gate.Open();
    // An ended job stays pending until its worker hands it back, so zero also means no worker
    // still uses the gate or the flags above.
    ASSERT_TRUE(driver.TickUntilWithin([] { return WorkerPool::PendingCount() == 0; }));
    EXPECT_EQ(arrival.value, "");
    // Queued work whose task had ended is skipped.
    if (c.before_start) {
      EXPECT_FALSE(started.load());
    }
  }
}

// Counts destructions through a plain int. Copying is deleted so that each probe counts once.
struct Probe {
  explicit Probe(int* destroyed) : destroyed(destroyed) {}
  Probe(const Probe&) = delete;
  ~Probe() { ++*destroyed; }
  int* destroyed;
};

Task<void> AwaitWithProbe(Task<int> task, int* destroyed, bool* resumed) {
  // Created before the await, so it lives in the suspended coroutine and is counted even when that
  // coroutine is destroyed without resuming.
  Probe probe(destroyed);
  co_await task;
  *resumed = true;
}

TEST(WorkerPoolTest, ShutdownWithWorkQueuedJoinsAndDropsTheAwaiters) {
  FrameDriver driver;
  std::atomic<int> ran{0};
  std::atomic<bool> first_started{false};
  Gate gate;
  std::vector<Task<int>> tasks;
  int destroyed = 0;
  bool resumed = false;
  // More jobs than threads: with two workers held at the gate, at least four of the six are still
  // queued.
  for (int i = 0; i < 6; ++i) {
    tasks.push_back(WorkerPool::Run([&, i] {
      first_started = true;
      gate.Wait();
      ++ran;
      return i;
    }));
    eng::task::Forget(AwaitWithProbe(tasks.back(), &destroyed, &resumed));
  }
  ASSERT_TRUE(WaitFor(first_started));
  // The gate opens once Shutdown has emptied the queue, so only the work already running
  // can finish, however slowly this thread is scheduled.
  std::thread opener([&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The count starts above two here and drops to two or fewer once the queue is cleared. The
    // deadline opens the gate anyway, so a queue that never empties cannot hang the join.
    while (WorkerPool::BusyCount() > WorkerPool::ThreadCount() &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    gate.Open();
  });
  // Blocks until the workers are joined, and they are waiting at the gate, so another thread has
  // to open it.
  WorkerPool::Shutdown();
  opener.join();
  const int ran_at_shutdown = ran.load();
  // An upper bound, not an exact count: the second worker may not have taken a job before the pool
  // began stopping.
  EXPECT_LE(ran_at_shutdown, WorkerPool::ThreadCount());
  EXPECT_EQ(WorkerPool::PendingCount(), 0);
  // This includes jobs whose work ran to its end, since shutdown clears finished jobs without
  // delivering them.
  for (const Task<int>& task : tasks) EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(destroyed, 6);
  EXPECT_FALSE(resumed);
  driver.Tick(2);
  EXPECT_EQ(ran.load(), ran_at_shutdown);

  // The pool starts again on the next use.
  Arrival arrival;
  eng::task::Forget(AwaitText(WorkerPool::Run([] { return std::string("again"); }), &arrival));
  ASSERT_TRUE(driver.TickUntilWithin([&] { return arrival.resumed; }));
  EXPECT_EQ(arrival.value, "again");
}

// Holds the task and the awaiting coroutine's only way back; destroyed from the completion.
class Requester {
 public:
  explicit Requester(std::unique_ptr<Requester>* holder) : holder_(holder) {}
  void Start() {
    // The assignment keeps the task in pending_ and hands it to Await too, so destroying the
    // requester releases a task whose completion is still running.
    eng::task::Forget(Await(pending_ = WorkerPool::Run([] { return 7; }), holder_));
  }

 private:
  // A free coroutine: it reaches the requester through its holder, never a bare this.
  static Task<void> Await(Task<int> task, std::unique_ptr<Requester>* holder) {
    int value = co_await task;
    // This destroys the requester and its pending_ member. Nothing after it may touch them.
    if (value == 7) holder->reset();
  }

  std::unique_ptr<Requester>* holder_;
  Task<int> pending_;
};

TEST(WorkerPoolTest, CompletionsMayDestroyTheirOwnerOrShutThePoolDown) {
  enum class Action { DestroyRequester, ShutDownPool };
  for (Action action : {Action::DestroyRequester, Action::ShutDownPool}) {
    SCOPED_TRACE(static_cast<int>(action));
    FrameDriver driver;
    std::vector<std::unique_ptr<Requester>> holders(3);
    // Each requester keeps the address of its own slot, so the vector must not be resized from
    // here on.
    for (auto& holder : holders) holder = std::make_unique<Requester>(&holder);
    std::atomic<int> done{0};
    // Work of the same frame, delivered in one pass after the first completion acts.
    Task<int> trigger = WorkerPool::Run([&] {
      ++done;
      return 1;
    });
    bool acted = false;
    // Captures nothing and takes its state as parameters, which are kept in the coroutine and do
    // not depend on the lambda object.
    auto act = [](Task<int> task, Action what, bool* acted) -> Task<void> {
      co_await task;
      *acted = true;
      // Runs inside the delivery pass. Shutdown changes the generation that the pass checks before
      // each job, so the pass stops and drops the rest.
      if (what == Action::ShutDownPool) WorkerPool::Shutdown();
    };
    // The trigger was submitted before the requesters' work, and due jobs are delivered in
    // submission order, so this acts before any requester completes.
    eng::task::Forget(act(trigger, action, &acted));
    for (auto& holder : holders) holder->Start();
    // All four jobs must be finished before the tick, so that a single pass has them all due.
    ASSERT_TRUE(WaitForIdle());
    driver.Tick();
    EXPECT_TRUE(acted);
    for (auto& holder : holders) {
      // Delivered after the pool shut down: dropped; else each destroyed its requester.
      EXPECT_EQ(holder == nullptr, action == Action::DestroyRequester);
    }
    EXPECT_EQ(WorkerPool::PendingCount(), 0);
  }
}

}  // namespace
