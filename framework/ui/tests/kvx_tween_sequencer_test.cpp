#include "framework/ui/kvx_tween_sequencer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/ui/kvx_generic_tweener.h"
#include "framework/ui/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::Animations::KVXGenericTweener;
using KVX::Animations::KVXTweenSequencer;

class KVXTweenSequencerTest : public ::testing::Test {
 public:
  void SetUp() override { tweens_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>(); }
  std::shared_ptr<KVXGenericTweener> Tween(float duration, float delay, float* value = nullptr) {
    return std::make_shared<KVXGenericTweener>(
        [value](float t, bool) {
          if (value != nullptr) *value = t;
        },
        duration, delay, KVXGenericTweener::TweenEasing::Linear, nullptr, KVXGenericTweener::PlayStyle::Once, nullptr,
        KVXGenericTweener::NO_RUNTIME_LIMIT);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      driver_.Tick(1);
      tweens_->DoUpdate(KVX::KVXTimeVals(0.1f, 0.1f));
    }
  }
  void Watch(KVXTweenSequencer& sequence) {
    sequence.onSequenceStarted = [this] { log_.push_back("started"); };
    sequence.onSequenceCompleted = [this](bool cancelled, bool undo) {
      log_.push_back(std::string("completed") + (cancelled ? " cancelled" : "") + (undo ? " undo" : ""));
    };
    sequence.AddOnSequenceCleanup([this] { log_.push_back("cleanup"); });
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* tweens_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(KVXTweenSequencerTest, CompletesWhenEveryStepHasCompleted) {
  KVXTweenSequencer sequence;
  Watch(sequence);
  float first = 0.0f;
  float second = 0.0f;
  std::function<void()> stepDone;
  sequence.AddTweener(Tween(0.2f, 0.0f, &first));
  sequence.AddTweener(Tween(0.2f, 0.3f, &second));
  sequence.AddStep([&](std::function<void()> done) { stepDone = std::move(done); }, nullptr);
  sequence.StartSequence();
  EXPECT_TRUE(sequence.isPlaying());
  sequence.AddTweener(Tween(1.0f, 0.0f));  // ignored while playing
  EXPECT_EQ(sequence.StepCount(), 3);
  Frames(4);
  EXPECT_EQ(first, 1.0f);
  EXPECT_LT(second, 1.0f);
  Frames(4);
  EXPECT_EQ(second, 1.0f);
  EXPECT_EQ(log_, (std::vector<std::string>{"started"}));
  stepDone();
  stepDone();  // a second report counts once
  EXPECT_EQ(log_, (std::vector<std::string>{"started", "completed", "cleanup"}));
  EXPECT_FALSE(sequence.isPlaying());
  EXPECT_EQ(sequence.StepCount(), 0);
}

TEST_F(KVXTweenSequencerTest, AnEmptySequenceCompletesAtOnce) {
  KVXTweenSequencer sequence;
  Watch(sequence);
  sequence.StartSequence();
  EXPECT_EQ(log_, (std::vector<std::string>{"started", "completed", "cleanup"}));
}

TEST_F(KVXTweenSequencerTest, CancellingStopsEveryStep) {
  struct Case {
    bool undo;
    bool callCompletions;
    const char* result;
  };
  const Case cases[] = {{false, false, "completed cancelled"}, {true, true, "completed cancelled undo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    log_.clear();
    KVXTweenSequencer sequence;
    Watch(sequence);
    auto tween = Tween(5.0f, 0.0f);
    int tweenCompletions = 0;
    tween->AddOnTweenCompleted([&tweenCompletions] { ++tweenCompletions; });
    std::vector<bool> stops;
    sequence.AddTweener(tween);
    sequence.AddStep([](std::function<void()>) {}, [&stops](bool callComplete) { stops.push_back(callComplete); });
    sequence.StartSequence();
    Frames(1);
    sequence.CancelSequence(c.undo, c.callCompletions);
    EXPECT_TRUE(tween->tweenCompleted());
    EXPECT_EQ(tweenCompletions, c.callCompletions ? 1 : 0);
    EXPECT_EQ(stops, std::vector<bool>{c.callCompletions});
    EXPECT_EQ(log_, (std::vector<std::string>{"started", c.result, "cleanup"}));
    sequence.CancelSequence(false, false);  // not playing: nothing
    EXPECT_EQ(log_.size(), 3u);
  }
}

// The owner of the sequence destroys it from inside one of its callbacks.
TEST_F(KVXTweenSequencerTest, CallbacksMayDestroyTheSequencer) {
  struct Case {
    const char* name;
    std::function<void(std::unique_ptr<KVXTweenSequencer>&, std::function<void()>&)> arrange;
    std::function<void(std::unique_ptr<KVXTweenSequencer>&, std::function<void()>&)> trigger;
  };
  auto completeStep = [](std::unique_ptr<KVXTweenSequencer>&, std::function<void()>& done) { done(); };
  const Case cases[] = {
      {"in its completion",
       [](std::unique_ptr<KVXTweenSequencer>& owner, std::function<void()>&) {
         owner->onSequenceCompleted = [&owner](bool, bool) { owner.reset(); };
       },
       completeStep},
      {"in a clean-up listener",
       [](std::unique_ptr<KVXTweenSequencer>& owner, std::function<void()>&) {
         owner->AddOnSequenceCleanup([&owner] { owner.reset(); });
         owner->AddOnSequenceCleanup([] { ADD_FAILURE() << "ran after the sequencer was destroyed"; });
       },
       completeStep},
      {"in a step's stop while cancelling",
       [](std::unique_ptr<KVXTweenSequencer>& owner, std::function<void()>&) {
         owner->AddStep([](std::function<void()>) {}, [&owner](bool) { owner.reset(); });
       },
       [](std::unique_ptr<KVXTweenSequencer>& owner, std::function<void()>&) { owner->CancelSequence(false, true); }},
      {"in its start",
       [](std::unique_ptr<KVXTweenSequencer>& owner, std::function<void()>&) {
         owner->onSequenceStarted = [&owner] { owner.reset(); };
       },
       [](std::unique_ptr<KVXTweenSequencer>&, std::function<void()>& done) { done(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = std::make_unique<KVXTweenSequencer>();
    std::function<void()> done;
    owner->AddStep([&done](std::function<void()> d) { done = std::move(d); }, nullptr);
    owner->AddTweener(Tween(0.1f, 0.0f));
    c.arrange(owner, done);
    owner->StartSequence();
    Frames(4);  // the tween ends
    if (owner) c.trigger(owner, done);
    EXPECT_FALSE(owner);
    if (done) done();  // a report after the sequencer is gone does nothing
    Frames(1);
  }
}

}  // namespace
