/*
 * Starts the level sequence once in a queue and once on its own, and checks that its completion is
 * called within the start itself. That is why the queue can run the following step and end its
 * list inside BeginSequences.
 */
#include "app/state/sequence_level_cash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Corvel::Sequence_LevelCash;

TEST(SequenceLevelCash, FinishesAtOnceInAQueueAndTheNextStepStarts) {
  std::vector<std::string> seen;
  auto level = std::make_shared<Sequence_LevelCash>(12, true);
  auto next = std::make_shared<KVX::KVXSequenceableAction>(
      [&seen](std::function<void()> done) {
        seen.push_back("next");
        done();
      },
      nullptr, false, false);
  KVX::KVXSequenceQueue queue;
  queue.Enqueue({level, next});
  bool listDone = false;
  queue.BeginSequences([&listDone] { listDone = true; });
  // No frame is ticked after BeginSequences, so next can have run only if the level step completed
  // during its own start.
  EXPECT_EQ(seen, std::vector<std::string>{"next"});
  EXPECT_TRUE(listDone);
  EXPECT_FALSE(queue.IsSequencePlaying());
}

TEST(SequenceLevelCash, CancellingOrSkippingNeverReportsAndTheDurationIsUnbounded) {
  Sequence_LevelCash level(7, false);
  EXPECT_EQ(level.levelId(), 7);
  EXPECT_FALSE(level.playerWon());
  EXPECT_FALSE(level.canBeSkipped());
  EXPECT_FALSE(level.canBeAutoSkipped());
  // This is the largest finite float, so no finite elapsed time can exceed the duration.
  EXPECT_FLOAT_EQ(level.GetDuration(), 3.4028235e38f);
  // Starting without a completion is allowed; cancel and skip have nothing to end.
  level.StartSequence(nullptr);
  level.CancelSequence(true, true);
  level.SkipSequence();
  int completions = 0;
  level.StartSequence([&completions] { ++completions; });
  EXPECT_EQ(completions, 1);
}

}  // namespace
