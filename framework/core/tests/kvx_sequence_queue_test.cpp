/*
 * Checks how a queue starts, finishes, skips and cancels its steps, by logging every start and
 * clean-up as text. A step does not finish by itself: it stores the finish callback it was given,
 * and the test calls that later, so the test decides when the queue moves on. The last test runs a
 * table of cases in which the queue's owner is destroyed, or its list cancelled, at different
 * points of a run.
 */
#include "framework/core/kvx_sequence_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using KVX::KVXISequence;
using KVX::KVXSequenceableAction;

// The steps hold a pointer to this object, so it must outlive them. Finishers are stored in the
// order in which steps start, so a step that is skipped before its start has none.
struct Recorder {
  std::vector<std::string> events;
  // Calling a finisher can start the next step, which appends here while that finisher is still
  // running. A deque keeps references to its elements valid on push_back; a vector could
  // reallocate and move the running function away.
  std::deque<std::function<void()>> finishers;
  std::function<void()> onCleanup;  // runs after a step's clean-up is recorded

  std::shared_ptr<KVXSequenceableAction> Step(const std::string& name, bool skippable,
                                              bool autoSkippable) {
    return std::make_shared<KVXSequenceableAction>(
        [this, name](std::function<void()> finish) {
          events.push_back(name + ".start");
          finishers.push_back(std::move(finish));
        },
        [this, name](bool interrupted) {
          // The exclamation mark records that the step was interrupted by a skip or a cancel
          // instead of finishing.
          events.push_back(name + (interrupted ? ".cleanup!" : ".cleanup"));
          if (onCleanup) onCleanup();
        },
        skippable, autoSkippable);
  }
};

TEST(KVXSequenceQueue, SkipCleansUpTheAutoSkippableStepsAndStartsTheNext) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({r.Step("A", true, false), r.Step("B", false, true), r.Step("C", false, true),
                 r.Step("D", false, false)});
  std::vector<std::string> started;
  queue.BeginSequences(nullptr,
                       [&](const std::shared_ptr<KVXISequence>&) { started.push_back("x"); });
  // Ends A, then passes over B and C, which get an interrupted clean-up without ever being
  // started. D is not auto-skippable, so it starts and becomes the current step.
  queue.SkipSequence();
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start", "A.cleanup!", "B.cleanup!", "C.cleanup!",
                                                "D.start"}));
  EXPECT_EQ(started.size(), 2u);  // A and D only
  // A late finish of the skipped step changes nothing.
  r.finishers[0]();
  EXPECT_EQ(r.events.size(), 5u);
  EXPECT_TRUE(queue.IsSequencePlaying());
}

TEST(KVXSequenceQueue, SkippingTheLastStepsCompletesTheList) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  int completed = 0;
  queue.Enqueue({r.Step("A", true, false), r.Step("B", false, true)});
  queue.BeginSequences([&] { ++completed; });
  queue.SkipSequence();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(queue.IsSequencePlaying());
}

TEST(KVXSequenceQueue, NotSkippableStepIgnoresTheSkip) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({r.Step("A", false, false), r.Step("B", false, true)});
  queue.BeginSequences();
  queue.SkipSequence();
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start"}));
  // Length counts the waiting steps only: B is counted, the playing A is not.
  EXPECT_EQ(queue.Length(), 1);
}

TEST(KVXSequenceQueue, NormalCompletionMovesOnAndEmptyQueueCompletesAtOnce) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  int completed = 0, ended = 0;
  queue.BeginSequences([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  queue.Enqueue({r.Step("A", false, false), nullptr, r.Step("B", false, false)});
  // The null entry is dropped on Enqueue, so only A and B count.
  EXPECT_EQ(queue.Length(), 2);
  queue.BeginSequences([&] { ++completed; }, nullptr,
                       [&](const std::shared_ptr<KVXISequence>&) { ++ended; });
  // Finishing A starts B within this same call, which is why the second finisher exists on the
  // next line.
  r.finishers[0]();
  r.finishers[1]();
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start", "A.cleanup", "B.start", "B.cleanup"}));
  EXPECT_EQ(ended, 2);
  // One completion comes from the empty queue at the top and one from the list of two.
  EXPECT_EQ(completed, 2);
}

TEST(KVXSequenceQueue, CancelWithCallbackKeepsTheNextStepCurrent) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({r.Step("A", false, false), r.Step("B", false, false)});
  queue.BeginSequences();
  queue.CancelCurrentSequence(true);
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start", "A.cleanup!", "B.start"}));
  EXPECT_TRUE(queue.IsSequencePlaying());
  int completed = 0;
  queue.CancelAllSequences(true);
  EXPECT_FALSE(queue.IsSequencePlaying());
  (void)completed;
}

TEST(KVXSequenceQueue, InsertAtFrontGoesBeforeTheWaitingSteps) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({r.Step("A", false, false), r.Step("B", false, false)});
  queue.BeginSequences();
  // A is already playing and is not interrupted; Z takes the place ahead of B and starts once A
  // finishes.
  queue.InsertAtFront(r.Step("Z", false, false));
  r.finishers[0]();
  EXPECT_EQ(r.events.back(), "Z.start");
}

// Where the queue's owner is destroyed (or, for StartCancels, the handlers cleared) from
// inside the queue's own call-outs.
enum class Teardown {
  None,
  InStartHandler,
  StartCancels,
  InEndHandler,
  InCompleteHandler,
  BeforeStepFinishes,
  InSkippedCleanup
};

TEST(KVXSequenceQueue, TheQueueMayBeDestroyedFromInsideItsOwnCallbacks) {
  struct Owner {
    KVX::KVXSequenceQueue queue;
  };
  struct Case {
    const char* name;
    Teardown where;
    std::vector<std::string> expected;
  };
  // For each step the clean-up comes before the end handler, and the end handler before the next
  // start. The complete handler case expects the same full list, because its teardown happens at
  // the very last call and the entry is still logged after it.
  const std::vector<std::string> all = {"h.start", "A.start",   "A.cleanup", "h.end",     "h.start",
                                        "B.start", "B.cleanup", "h.end",     "h.complete"};
  const Case cases[] = {
      {"nothing destroyed", Teardown::None, all},
      // A step whose start handler ended the queue is not started.
      {"start handler", Teardown::InStartHandler, {"h.start"}},
      {"start handler cancels the list", Teardown::StartCancels, {"A.cleanup!", "h.start"}},
      {"end handler", Teardown::InEndHandler, {"h.start", "A.start", "A.cleanup", "h.end"}},
      {"complete handler", Teardown::InCompleteHandler, all},
      // The step still cleans up; nobody is told of its completion.
      {"step finishes after the queue is gone",
       Teardown::BeforeStepFinishes,
       {"h.start", "A.start", "A.cleanup"}},
      {"skipped step's clean-up", Teardown::InSkippedCleanup, {"h.start", "A.start", "A.cleanup!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    auto owner = std::make_unique<Owner>();
    const auto at = [&](Teardown where) {
      if (c.where == where) owner.reset();
    };
    // Each handler reads its own captured text after the teardown: the closure must still exist.
    const std::string tag = "h";
    // Held here too, so that a step outlives its queue.
    const std::vector<std::shared_ptr<KVXISequence>> steps = {r.Step("A", true, false),
                                                              r.Step("B", false, false)};
    owner->queue.Enqueue(steps);
    owner->queue.BeginSequences(
        [&, tag] {
          at(Teardown::InCompleteHandler);
          r.events.push_back(tag + ".complete");
        },
        [&, tag](const std::shared_ptr<KVXISequence>&) {
          at(Teardown::InStartHandler);
          // The empty log limits this to the first start. Cancelling cleans up A, which is current
          // but not yet started, so its interrupted clean-up is logged before this handler's own
          // entry, and no A.start may follow.
          if (c.where == Teardown::StartCancels && r.events.empty())
            owner->queue.CancelAllSequences(false);
          r.events.push_back(tag + ".start");
        },
        [&, tag](const std::shared_ptr<KVXISequence>&) {
          at(Teardown::InEndHandler);
          r.events.push_back(tag + ".end");
        });
    // A has started but not finished here. Its finisher, called in the loop below, then runs the
    // clean-up without an end handler and without starting B.
    at(Teardown::BeforeStepFinishes);
    if (c.where == Teardown::InSkippedCleanup) {
      // Destroys the owner from within A's interrupted clean-up, while SkipSequence is still
      // running, so B must not start afterwards. A's finisher is still called below and must add
      // nothing.
      r.onCleanup = [&] { owner.reset(); };
      owner->queue.SkipSequence();
    }
    // Every started step finishes, also those whose queue is gone.
    for (std::size_t i = 0; i < r.finishers.size(); ++i) r.finishers[i]();
    EXPECT_EQ(r.events, c.expected);
  }
}

}  // namespace
