/*
 * Drives tweeners by hand through the tween manager and checks, update by update, which progress
 * values and callbacks they give. Tweeners built by Traced write into the fixture's trace_, Frame
 * adds a separator and then runs one manager update, and the tests compare the resulting string or
 * query the manager. An undelayed tweener played from its beginning samples 0 in Start, spends no
 * time in the first update and moves from the second on. Other tests cover a step function that
 * throws, lookup by target object, and a manager destroyed while a tweener is calling out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using KVX::Animations::KVXGenericTweener;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

// Records what a tweener does, frame by frame: "s<progress>" for a sample ("F" when
// finished), "began", "done", "cleanup", "dir"; frames are separated by " | ".
class KVXTweenTimingTest : public ::testing::Test {
 public:
  // The table tests also call this by hand to get a new manager. It overwrites manager_ without
  // destroying the old object, so that must be gone already.
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }

  std::shared_ptr<KVXGenericTweener> Traced(float duration, float delay, Style style = Style::Once,
                                            float runtimeLimit = KVXTweenerBase::NO_RUNTIME_LIMIT) {
    auto tween = std::make_shared<KVXGenericTweener>(
        [this](float t, bool finished) {
          char text[32];
          // %g prints six significant digits, which hides float rounding: 0.3 + 0.3 - 0.5 is
          // slightly off 0.1 but is traced as 0.1, so whole strings can be compared.
          std::snprintf(text, sizeof text, "s%g%s", static_cast<double>(t), finished ? "F" : "");
          Note(text);
        },
        duration, delay, Easing::Linear, [this] { Note("done"); }, style, nullptr, runtimeLimit);
    tween->AddOnTweenBegan([this] { Note("began"); });
    tween->AddOnTweenCleanup([this](KVXTweenerBase*) { Note("cleanup"); });
    tween->onChangeDirection = [this] { Note("dir"); };
    return tween;
  }
  void Note(const std::string& what) {
    if (!trace_.empty() && trace_.back() != ' ') trace_ += ' ';
    trace_ += what;
  }
  void Frame(float seconds) {
    // The bar goes in before the update, so an update's notes land behind it. Text ahead of the
    // first bar comes from calls made before any update.
    trace_ += trace_.empty() ? "|" : " |";
    // The destruction test sets manager_ to null; later frames then add a bar and nothing more.
    // Both time values get the same step, so it does not matter which one a tweener reads.
    if (manager_ != nullptr) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  void Frames(float seconds, int count) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
  std::string trace_;
};

TEST_F(KVXTweenTimingTest, FrameTraces) {
  struct Case {
    const char* what;
    std::function<void(KVXTweenTimingTest&)> run;
    const char* trace;
  };
  const std::vector<Case> cases = {
      {"undelayed: start value at Start, began and 0 at the first update, moves at the second",
       [](KVXTweenTimingTest& t) {
         t.Traced(1, 0)->Start();
         t.Frames(0.25f, 2);
       },
       "s0 | began s0 | s0.25"},
      {"delayed: nothing until the delay runs out, then the overshoot",
       [](KVXTweenTimingTest& t) {
         // The time counted towards the delay runs 0, 0.3, 0.6, so the third update passes 0.5 and
         // the extra 0.1 carries into the tween; the fourth adds 0.3. A delayed Start writes no
         // sample.
         t.Traced(1, 0.5f)->Start();
         t.Frames(0.3f, 4);
       },
       "| | | began s0.1 | s0.4"},
      {"duration 0 ends at the first update",
       [](KVXTweenTimingTest& t) {
         // With no time needed, the first update writes the finished sample and raises completion.
         // Cleanup follows one update later.
         t.Traced(0, 0)->Start();
         t.Frames(0.1f, 2);
       },
       "s0 | began s1F done | cleanup"},
      {"a duration below 0.0001 samples 1, then ends",
       [](KVXTweenTimingTest& t) {
         t.Traced(0.00005f, 0)->Start();
         t.Frames(0.1f, 3);
       },
       "s0 | began s1 | s1F done | cleanup"},
      {"Once reaching exactly 1 samples 1 and ends at the next update",
       [](KVXTweenTimingTest& t) {
         // A tweener ends by passing 1, not by touching it: the updates give 0, 0.5 and 1, and the
         // fourth, which would give 1.5, writes 1 as finished.
         t.Traced(1, 0)->Start();
         t.Frames(0.5f, 4);
       },
       "s0 | began s0 | s0.5 | s1 | s1F done"},
      {"Remove with the end value and no completion; cleanup at the next update",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0);
         tween->Start();
         t.Frame(0.25f);
         // The value is written inside this call, ahead of the next bar, while cleanup waits for
         // the manager's next update.
         tween->Remove(true, false);
         t.Frames(0.25f, 2);
       },
       "s0 | began s0 s1F | cleanup |"},
      {"Remove of a ping-pong writes progress 0",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0, Style::PingPong);
         tween->Start();
         t.Frame(0.25f);
         tween->Remove(true, false);
         t.Frame(0.25f);
       },
       "s0 | began s0 s0F | cleanup"},
      {"removed in the frame it was started: no cleanup",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0);
         tween->Start();
         // No update has run since Start, so the tweener is still pending and leaves without began
         // or cleanup.
         tween->Remove(true, false);
         t.Frames(0.25f, 2);
       },
       "s0 s1F | |"},
      {"Loop with a run-time limit ends at the first wrap past it writing 1",
       [](KVXTweenTimingTest& t) {
         // The fourth update would wrap after 1.5 seconds of play. The limit is met there, so the
         // loop ends on 1 and does not start over.
         t.Traced(1, 0, Style::Loop, 1.5f)->Start();
         t.Frames(0.5f, 5);
       },
       "s0 | began s0 | s0.5 | s1 | s1F done | cleanup"},
      {"PingPong with a limit ends at its first return below 0 writing 0, no turn event then",
       [](KVXTweenTimingTest& t) {
         // The turn at the top comes after 1.5 seconds, already past the limit of 1, yet the tween
         // runs on. The limit takes effect on the way back, when the sixth update passes 0.
         t.Traced(1, 0, Style::PingPong, 1.0f)->Start();
         t.Frames(0.5f, 6);
       },
       "s0 | began s0 | s0.5 | s1 | dir s0.5 | s0 | s0F done"},
      {"PingPong without a limit turns at both ends",
       [](KVXTweenTimingTest& t) {
         t.Traced(1, 0, Style::PingPong)->Start();
         // An overshoot is folded back: 1.5 becomes 0.5 at the top and -0.5 becomes 0.5 at the
         // bottom. Landing exactly on 0 or 1 raises no turn.
         t.Frames(0.5f, 7);
       },
       "s0 | began s0 | s0.5 | s1 | dir s0.5 | s0 | dir s0.5 | s1"},
      {"PingPongOnce ends after twice its duration writing 0",
       [](KVXTweenTimingTest& t) {
         t.Traced(0.5f, 0, Style::PingPongOnce)->Start();
         t.Frames(0.25f, 6);
       },
       "s0 | began s0 | s0.5 | s1 | dir s0.5 | s0 | s0F done"},
      {"Once played backwards ends writing 1",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0);
         // Setting the time ahead of Start puts began and the 0.5 sample before the first bar. The
         // s0 after them does not move the position: the first update steps from 0.5 to 0.25, with
         // no idle update.
         tween->SetCurrentTweenTime(0.5f, false);
         tween->Play(false);
         tween->Start();
         t.Frames(0.25f, 3);
       },
       "began s0.5 s0 | s0.25 | s0 | s1F done"},
      {"speed 2 halves the delay and the duration",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0.5f);
         // Each 0.25 counts as 0.5, in the delay as well as in the tween: the second update uses
         // up the delay exactly and samples 0, then progress grows by 0.5.
         tween->SetSpeedMultiplier(2);
         tween->Start();
         t.Frames(0.25f, 5);
       },
       "| | began s0 | s0.5 | s1 | s1F done"},
      {"started twice before an update: scheduled once",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(1, 0);
         tween->Start();
         tween->Start();
         EXPECT_EQ(t.manager_->tweenersToAdd().Count(), 1);
         t.Frames(0.25f, 2);
       },
       "s0 | began s0 | s0.25"},
      {"Reset through the manager runs a registered tweener afresh",
       [](KVXTweenTimingTest& t) {
         auto tween = t.Traced(0.5f, 0);
         tween->Start();
         t.Frames(0.25f, 2);
         // The reset writes 0 at once, within the second frame. The next update raises began again
         // and spends no time, as after a first Start.
         t.manager_->ResetTweener(tween);
         t.Frames(0.25f, 2);
       },
       "s0 | began s0 | s0.5 s0 | began s0 | s0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh manager for each case; the previous one takes its tweeners with it.
    eng::DestroyImmediate(manager_->GetSceneObject());
    driver_.Tick();
    SetUp();
    trace_.clear();
    c.run(*this);
    EXPECT_EQ(trace_, c.trace);
  }
}

TEST_F(KVXTweenTimingTest, SpeedMultiplierAtOrBelowZeroIsRefused) {
  eng::LogCapture log;
  auto tween = Traced(1, 0);
  tween->SetSpeedMultiplier(3);
  tween->SetSpeedMultiplier(0);
  tween->SetSpeedMultiplier(-1);
  EXPECT_EQ(tween->speedTimeScale, 3.0f);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[KVXTweenerBase] Speed multiplier for tween should not be <= 0."));
}

TEST_F(KVXTweenTimingTest, ATweenerThatThrowsIsLoggedAndTheOthersRun) {
  eng::LogCapture log;
  int throwing = 0;
  auto bad = std::make_shared<KVXGenericTweener>(
      [&](float, bool) {
        // The first call comes from Start, outside the manager's update, and has to return
        // normally or the test body itself would throw. Later calls throw inside the update, where
        // the manager catches and logs them.
        if (++throwing > 1) throw std::runtime_error("broken step");
      },
      1, 0, Easing::Linear, nullptr, Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  auto good = Traced(1, 0);
  bad->Start();
  good->Start();
  Frames(0.25f, 3);
  EXPECT_EQ(trace_, "s0 | began s0 | s0.25 | s0.5");
  EXPECT_GE(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "KVXTweenManager"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Exception during tween's DoUpdate function"));
  EXPECT_EQ(manager_->ManagedCount(), 2);  // the failing tweener stays registered
}

TEST_F(KVXTweenTimingTest, TweenersAreFoundByTheirTarget) {
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::CanvasGroup>();
  using Alpha = KVX::Animations::KVXCanvasGroupAlphaTweener;
  std::shared_ptr<KVXTweenerBase> fade =
      Alpha::GetPooledTween(1, 0, group, 1, 0, Easing::Linear, nullptr, Style::Once, nullptr);
  std::shared_ptr<KVXTweenerBase> elsewhere =
      Alpha::GetPooledTween(1, 0, other, 1, 0, Easing::Linear, nullptr, Style::Once, nullptr);
  auto plain = Traced(1, 0);
  // fade already has the group as its target, but the lookup covers tweeners handed to the
  // manager, and none has been started.
  EXPECT_FALSE(manager_->HasTweenersForTarget(group));
  fade->Start();
  elsewhere->Start();
  plain->Start();
  Frame(0.1f);
  fade->Start();  // registered and pending again: listed twice
  EXPECT_EQ(manager_->GetTweenersForTarget(group),
            (std::vector<std::shared_ptr<KVXTweenerBase>>{fade, fade}));
  EXPECT_TRUE(KVX::KVXTweenManager::IsTweenerForTarget(fade, group));
  EXPECT_FALSE(KVX::KVXTweenManager::IsTweenerForTarget(plain, group));
  manager_->RemoveTweenersForTarget(group, true, false);
  EXPECT_EQ(group->Alpha(), 0.0f);
  // This reports the end state, whether or not a completion callback was asked for.
  EXPECT_TRUE(fade->tweenCompleted());
  EXPECT_FALSE(elsewhere->tweenCompleted());
  Frame(0.1f);
  EXPECT_FALSE(manager_->HasTweenersForTarget(group));
  EXPECT_TRUE(manager_->HasTweenersForTarget(other));
  eng::LogCapture log;
  manager_->ResetTweener(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Attempting to reset a null tweener"));
}

// The manager destroyed from inside a tweener's call-out, at each point where the manager
// calls out: the advance, the drop and a removal. Other tweeners wait behind the first in
// every set.
TEST_F(KVXTweenTimingTest, TheManagerDestroyedFromATweenersCallbackIsSafe) {
  using Tweens = std::vector<std::shared_ptr<KVXGenericTweener>>;
  struct Case {
    const char* what;
    // Hooks `kill` onto the first of the started tweeners and runs until it has fired.
    std::function<void(KVXTweenTimingTest&, Tweens&, const std::function<void()>& kill)> run;
  };
  const std::vector<Case> cases = {
      {"began callback during the advance",
       [](KVXTweenTimingTest& t, Tweens& tweens, const std::function<void()>& kill) {
         tweens[0]->AddOnTweenBegan(kill);
         t.Frame(0.1f);
       }},
      {"completion during the advance",
       [](KVXTweenTimingTest& t, Tweens& tweens, const std::function<void()>& kill) {
         tweens[0]->AddOnTweenCompleted(kill);
         // Completion comes in the fourth update, after progress 0, 0.5 and 1. The two frames left
         // over find manager_ null.
         t.Frames(0.5f, 6);
       }},
      {"cleanup during the drop",
       [](KVXTweenTimingTest& t, Tweens& tweens, const std::function<void()>& kill) {
         tweens[0]->AddOnTweenCleanup([kill](KVXTweenerBase*) { kill(); });
         t.Frame(0.1f);
         // The frame before this registers the tweeners, without which no cleanup would be called.
         // The frame after it does the drop, with two removed tweeners behind the first.
         for (const auto& tween : tweens) tween->Remove(false, false);
         t.Frame(0.1f);
       }},
      {"completion raised by a removal",
       [](KVXTweenTimingTest& t, Tweens& tweens, const std::function<void()>& kill) {
         tweens[0]->AddOnTweenCompleted(kill);
         t.Frame(0.1f);
         // Completion is raised within RemoveTweener, so the manager is destroyed while its own
         // method is still on the call stack, outside any update.
         t.manager_->RemoveTweener(tweens[0], true, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int kills = 0;
    const std::function<void()> kill = [this, &kills] {
      if (manager_ == nullptr) return;
      ++kills;
      eng::DestroyImmediate(manager_->GetSceneObject());
      manager_ = nullptr;
    };
    Tweens tweens = {Traced(1, 0), Traced(1, 0), Traced(1, 0)};
    std::vector<std::weak_ptr<KVXGenericTweener>> watch(tweens.begin(), tweens.end());
    for (const auto& tween : tweens) tween->Start();
    c.run(*this, tweens, kill);
    EXPECT_EQ(kills, 1);
    driver_.Tick();
    EXPECT_EQ(KVX::KVXTweenManager::instance().Get(), nullptr);
    // The test's own references have to go first; a tweener still alive after that would be owned
    // by something the manager left behind.
    tweens.clear();
    for (const auto& w : watch) EXPECT_TRUE(w.expired());  // nothing kept alive by the lost manager
    if (manager_ == nullptr) SetUp();
  }
}

}  // namespace
