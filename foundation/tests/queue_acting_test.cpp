#include "foundation/util/queue_acting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "engine/tween/tweener.h"
#include "engine/ui/selectable.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Util::Ex_Tween_Awaiter;
using Corvel::Util::Queue_Acting;
using Corvel::Util::SetInteractableTokenProvider;

TEST(QueueActingTest, EntriesRunInTurnAndWaitTheirLength) {
  testing_support::FrameDriver driver(0.1);
  Queue_Acting queue;
  std::vector<std::string> trace;
  int step = 0;
  queue.Add(
      "k", [&] { trace.push_back("A@" + std::to_string(step)); }, 0.25f);
  queue.Add(
      "k", [&] { trace.push_back("B@" + std::to_string(step)); }, 0.0f);
  std::vector<int> counts;
  std::vector<bool> playing;
  for (step = 1; step <= 8; ++step) {
    driver.Tick();
    queue.Update();
    counts.push_back(queue.GetQueueCount("k"));
    playing.push_back(queue.IsPlaying());
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"A@1", "B@6"}));
  EXPECT_EQ(counts, (std::vector<int>{2, 2, 2, 2, 1, 1, 0, 0}));
  EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, true, true, false, false}));
  EXPECT_EQ(queue.GetQueueCount("never"), 0);
}

TEST(QueueActingTest, KeysRunSideBySideAndEmptyActionsOnlyWait) {
  testing_support::FrameDriver driver(0.1);
  Queue_Acting queue;
  std::vector<std::string> trace;
  queue.Add("a", nullptr, 0.0f);
  queue.Add(
      "a", [&] { trace.push_back("a2"); }, 0.0f);
  queue.Add(
      "b", [&] { trace.push_back("b1"); }, 0.0f);
  driver.Tick();
  queue.Update();
  EXPECT_EQ(trace, std::vector<std::string>{"b1"});
  driver.Tick();
  queue.Update();  // a's empty entry is removed
  driver.Tick();
  queue.Update();
  EXPECT_EQ(trace, (std::vector<std::string>{"b1", "a2"}));
}

TEST(QueueActingTest, ImmediateModeRunsAtOnceWithoutAQueue) {
  Queue_Acting queue;
  queue.SetImmediately(true);
  int ran = 0;
  queue.Add(
      "now", [&] { ++ran; }, 5.0f);
  queue.Add("now", nullptr, 5.0f);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(queue.GetQueueCount("now"), 0);
  EXPECT_FALSE(queue.IsPlaying());
}

// A queued action destroys the queue's owner (and the queue) or adds to the queue it runs in.
TEST(QueueActingTest, AnActionMayDestroyItsQueueOrAddToIt) {
  testing_support::FrameDriver driver(0.1);
  for (int addFirst : {0, 1}) {
    auto queue = std::make_unique<Queue_Acting>();
    int later = 0;
    queue->Add(
        "k",
        [&] {
          for (int i = 0; i < 50 * addFirst; ++i)
            queue->Add(
                "k" + std::to_string(i), [&] { ++later; }, 0.0f);
          queue.reset();
        },
        0.0f);
    queue->Add(
        "z", [&] { ++later; }, 0.0f);
    driver.Tick();
    queue->Update();
    EXPECT_EQ(queue, nullptr);
    EXPECT_EQ(later, 0);
  }
  Queue_Acting queue;
  int ran = 0;
  queue.Add(
      "k",
      [&] {
        queue.Add(
            "k", [&] { ++ran; }, 0.0f);
      },
      0.0f);
  for (int i = 0; i < 4; ++i) {
    driver.Tick();
    queue.Update();
  }
  EXPECT_EQ(ran, 1);
}

// Awaits the tween, then notes "resumed", or "cancelled" when the wait was cancelled.
eng::task::Task<void> AwaitAndNote(eng::TweenPtr tween, eng::task::CancellationToken token,
                                   std::vector<std::string>* trace) {
  try {
    co_await Ex_Tween_Awaiter::ToAwaiter(tween, token);
    trace->push_back("resumed");
  } catch (const rt::OperationCanceledException&) {
    trace->push_back("cancelled");
  }
}

class TweenAwaitTest : public ::testing::Test {
 protected:
  eng::TweenPtr Move(float duration) {
    return eng::Tweens::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 10.0f,
                                  duration);
  }
  testing_support::FrameDriver driver_{0.1};
  float value_ = 0.0f;
};

TEST_F(TweenAwaitTest, AwaitEndsWhenTheTweenIsKilledAndChainsAnEarlierKillCallback) {
  auto tween = Move(0.5f);
  std::vector<std::string> trace;
  tween->OnKill([&] { trace.push_back("earlier"); });
  auto waited = AwaitAndNote(tween, {}, &trace);
  EXPECT_FALSE(waited.IsCompleted());
  driver_.TickFor(0.7);
  EXPECT_TRUE(waited.IsCompletedSuccessfully());
  EXPECT_EQ(trace, (std::vector<std::string>{"earlier", "resumed"}));
  EXPECT_FLOAT_EQ(value_, 10.0f);
}

TEST_F(TweenAwaitTest, KilledOrPausedTweensContinueAtOnce) {
  auto killed = Move(1.0f);
  killed->Kill();
  EXPECT_TRUE(Ex_Tween_Awaiter::ToAwaiter(killed, {}).IsCompletedSuccessfully());
  auto paused = Move(1.0f);
  paused->Pause();
  EXPECT_TRUE(Ex_Tween_Awaiter::ToAwaiter(paused, {}).IsCompletedSuccessfully());
  EXPECT_THROW(Ex_Tween_Awaiter::ToAwaiter(nullptr, {}), rt::ArgumentNullException);
}

TEST_F(TweenAwaitTest, CancellingMovesToTheEndAndRaisesTheCancellation) {
  auto tween = Move(1.0f);
  bool completed = false;
  tween->OnComplete([&] { completed = true; });
  eng::task::CancellationTokenSource cts;
  std::vector<std::string> trace;
  auto waited = AwaitAndNote(tween, cts.Token(), &trace);
  driver_.Tick(2);
  cts.Cancel();
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_EQ(trace, std::vector<std::string>{"cancelled"});
  EXPECT_TRUE(waited.IsCompletedSuccessfully());
}

class Control : public eng::Selectable {};

TEST(TokenProviderTest, EachRequestCancelsTheOneBeforeAndDestructionCancelsTheLast) {
  testing_support::FrameDriver driver;
  eng::SceneObject* object = eng::SceneObject::Create("Button");
  auto* control = object->AddComponent<Control>();
  const auto first = SetInteractableTokenProvider::GetCancellationToken(control);
  const auto second = SetInteractableTokenProvider::GetCancellationToken(control);
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_FALSE(second.IsCancellationRequested());
  EXPECT_EQ(object->GetComponents<SetInteractableTokenProvider>().size(), 1u);
  eng::DestroyImmediate(object);
  EXPECT_TRUE(second.IsCancellationRequested());
  EXPECT_THROW(SetInteractableTokenProvider::GetCancellationToken(nullptr),
               rt::NullReferenceException);
}

}  // namespace
