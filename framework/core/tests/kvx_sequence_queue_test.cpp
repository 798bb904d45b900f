#include "framework/core/kvx_sequence_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using KVX::KVXISequence;
using KVX::KVXSequenceableAction;

struct Recorder {
  std::vector<std::string> events;
  std::deque<std::function<void()>> finishers;

  std::shared_ptr<KVXSequenceableAction> Step(const std::string& name, bool skippable, bool autoSkippable) {
    return std::make_shared<KVXSequenceableAction>(
        [this, name](std::function<void()> finish) {
          events.push_back(name + ".start");
          finishers.push_back(std::move(finish));
        },
        [this, name](bool interrupted) { events.push_back(name + (interrupted ? ".cleanup!" : ".cleanup")); },
        skippable, autoSkippable);
  }
};

TEST(KVXSequenceQueue, SkipCleansUpTheAutoSkippableStepsAndStartsTheNext) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({r.Step("A", true, false), r.Step("B", false, true), r.Step("C", false, true), r.Step("D", false, false)});
  std::vector<std::string> started;
  queue.BeginSequences(nullptr, [&](const std::shared_ptr<KVXISequence>&) { started.push_back("x"); });
  queue.SkipSequence();
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start", "A.cleanup!", "B.cleanup!", "C.cleanup!", "D.start"}));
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
  EXPECT_EQ(queue.Length(), 1);
}

TEST(KVXSequenceQueue, NormalCompletionMovesOnAndEmptyQueueCompletesAtOnce) {
  Recorder r;
  KVX::KVXSequenceQueue queue;
  int completed = 0, ended = 0;
  queue.BeginSequences([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  queue.Enqueue({r.Step("A", false, false), nullptr, r.Step("B", false, false)});
  EXPECT_EQ(queue.Length(), 2);
  queue.BeginSequences([&] { ++completed; }, nullptr, [&](const std::shared_ptr<KVXISequence>&) { ++ended; });
  r.finishers[0]();
  r.finishers[1]();
  EXPECT_EQ(r.events, (std::vector<std::string>{"A.start", "A.cleanup", "B.start", "B.cleanup"}));
  EXPECT_EQ(ended, 2);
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
  queue.InsertAtFront(r.Step("Z", false, false));
  r.finishers[0]();
  EXPECT_EQ(r.events.back(), "Z.start");
}

}  // namespace
