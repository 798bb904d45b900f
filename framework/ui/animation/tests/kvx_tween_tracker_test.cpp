/*
 * Checks how a tracker groups tweeners and nested trackers and raises one completion event when
 * they have finished. The tweens count their own completions into locals, Step runs manager
 * updates of a fixed length, and the counts are compared with those of the tracker's listener. A
 * new tweener spends no time in its first update and ends one update after reaching exactly 1, so
 * the step counts exceed duration divided by step. Later tests stop the tracker with different
 * flags, let a listener throw, and destroy the tracker from inside its callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using KVX::KVXTweenTracker;
using KVX::Animations::KVXGenericTweener;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

class KVXTweenTrackerTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  // A tween of `value` from 0 to 1 that counts its completions.
  std::shared_ptr<KVXGenericTweener> Tween(float duration, float& value, int& completions) {
    // Both lambdas refer to the caller's locals, which must outlive the last update that reaches
    // the tweener. With a duration of 0.1 and steps of 0.1, the updates give 0, then 1, then the
    // finish: three steps.
    return std::make_shared<KVXGenericTweener>(
        [&value](float t, bool) { value = t; }, duration, 0, Easing::Linear,
        [&completions] { ++completions; }, Style::Once, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

TEST_F(KVXTweenTrackerTest, NullAndCompletedTweenersAreIgnored) {
  float value = 0;
  int done = 0;
  auto finished = Tween(1, value, done);
  finished->EndTween(false, false);
  auto tracker = KVXTweenTracker::Create({nullptr, finished});
  EXPECT_FALSE(tracker->HasActiveTweeners());
  EXPECT_TRUE(tracker->AreAllTweensComplete());
  auto empty = KVXTweenTracker::Create();
  auto holder = KVXTweenTracker::Create();
  empty->TrackOtherTracker(holder);  // no tweeners of its own: ignored
  auto outer = KVXTweenTracker::Create();
  // The holder was ignored, so this tracker still has nothing to wait for and is ignored in turn,
  // as is a null one.
  outer->TrackOtherTracker(empty);
  outer->TrackOtherTracker(nullptr);
  EXPECT_EQ(outer->nestedTrackerCount(), 0);
}

TEST_F(KVXTweenTrackerTest, ATweenerTrackedTwiceCompletesTheTrackerOnceAfterBothEntries) {
  float value = 0;
  int done = 0, all = 0;
  auto tween = Tween(0.2f, value, done);
  auto tracker = KVXTweenTracker::Create();
  tracker->TrackTweener(tween);
  tracker->TrackTweener(tween);
  EXPECT_EQ(tracker->activeTweenerList().size(), 2u);
  tracker->onAllTweensComplete += [&] {
    // The entries are already cleared when the event is raised, so a listener sees the tracker as
    // idle.
    EXPECT_FALSE(tracker->HasActiveTweeners());
    ++all;
  };
  tracker->StartAllTweens(false);
  // For a duration of 0.2 the updates give 0, 0.5, 1 and the finish. The tweener completes once,
  // and that has to clear both entries before the event is raised.
  Step(0.1f, 4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(all, 1);
  // One-shot: a second round needs a new listener.
  auto again = Tween(0.1f, value, done);
  tracker->TrackTweener(again);
  again->Start();
  Step(0.1f, 3);
  EXPECT_EQ(all, 1);
}

TEST_F(KVXTweenTrackerTest, NestedTrackersCompleteTheOuterOne) {
  float a = 0, b = 0;
  int done = 0, all = 0;
  auto inner = KVXTweenTracker::Create({Tween(0.3f, a, done)});
  auto outer = KVXTweenTracker::Create({Tween(0.1f, b, done)});
  outer->TrackOtherTracker(inner);
  outer->onAllTweensComplete += [&] { ++all; };
  outer->StartAllTweens(true);
  // Three updates finish the 0.1 tween, while the 0.3 tween has only played 0.2.
  Step(0.1f, 3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(all, 0);  // the inner tracker still waits
  Step(0.1f, 3);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(all, 1);
  EXPECT_EQ(outer->nestedTrackerCount(), 0);
}

TEST_F(KVXTweenTrackerTest, ATweenerRemovedWithoutItsCompletionKeepsTheTrackerWaiting) {
  float value = 0;
  int done = 0, all = 0;
  auto tween = Tween(0.2f, value, done);
  auto tracker = KVXTweenTracker::Create({tween});
  tracker->onAllTweensComplete += [&] { ++all; };
  tween->Start();
  Step(0.1f);
  // With no completion raised, the tracker gets no word of the end and its entry stays.
  tween->Remove(false, false);
  Step(0.1f, 3);
  EXPECT_EQ(all, 0);
  // HasActiveTweeners goes by the entries still listed, AreAllTweensComplete by the state of the
  // tweeners, so the two can both be true.
  EXPECT_TRUE(tracker->HasActiveTweeners());
  EXPECT_TRUE(tracker->AreAllTweensComplete());
  tracker->StopAllTweens(true, false, false);
  EXPECT_EQ(all, 1);
}

TEST_F(KVXTweenTrackerTest, StopAllTweensFlags) {
  struct Case {
    bool callAll, toEnd, callTweeners;
    float value;
    int tweenerCompletions, trackerCompletions;
  };
  // In the second case both tweeners raise their completions but the tracker's event stays silent:
  // the first flag decides that alone.
  for (const Case& c : {Case{true, false, false, 0.5f, 0, 1}, Case{false, true, true, 1.0f, 2, 0},
                        Case{true, true, true, 1.0f, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << c.callAll << c.toEnd << c.callTweeners);
    float a = 0, b = 0;
    int done = 0, all = 0;
    auto tracker = KVXTweenTracker::Create({Tween(1, a, done), Tween(1, b, done)});
    tracker->onAllTweensComplete += [&] { ++all; };
    tracker->StartAllTweens(false);
    // Uses up the idle first update, so that the next step moves both tweens to exactly 0.5.
    Step(0.0f);
    Step(0.5f);
    tracker->StopAllTweens(c.callAll, c.toEnd, c.callTweeners);
    EXPECT_FLOAT_EQ(a, c.value);
    EXPECT_FLOAT_EQ(b, c.value);
    EXPECT_EQ(done, c.tweenerCompletions);
    EXPECT_EQ(all, c.trackerCompletions);
    EXPECT_FALSE(tracker->HasActiveTweeners());
    Step(0.1f, 2);
    EXPECT_EQ(all, c.trackerCompletions);
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

TEST_F(KVXTweenTrackerTest, AThrowingListenerIsLoggedAndTheOthersRun) {
  eng::LogCapture log;
  float value = 0;
  int done = 0, heard = 0;
  auto tracker = KVXTweenTracker::Create({Tween(0.1f, value, done)});
  tracker->onAllTweensComplete += [] { throw std::runtime_error("listener failed"); };
  tracker->onAllTweensComplete += [&] { ++heard; };
  tracker->StartAllTweens(false);
  Step(0.1f, 3);
  EXPECT_EQ(heard, 1);
  EXPECT_GE(log.Count(eng::LogLevel::Error), 1u);
}

// The tracker destroyed from inside its own completion, or from a tracked tweener's callback.
TEST_F(KVXTweenTrackerTest, TrackerDestroyedFromInsideIsSafe) {
  struct Case {
    const char* what;
    bool fromTweenerCallback;
    std::function<void(KVXTweenTrackerTest&, std::shared_ptr<KVXTweenTracker>&)> finish;
  };
  const std::vector<Case> cases = {
      {"completion after the tweeners end", false,
       [](KVXTweenTrackerTest& t, std::shared_ptr<KVXTweenTracker>&) { t.Step(0.1f, 4); }},
      {"completion raised by StopAllTweens", false,
       [](KVXTweenTrackerTest&, std::shared_ptr<KVXTweenTracker>& tracker) {
         tracker->StopAllTweens(true, true, true);
       }},
      {"a tracked tweener's completion, before the tracker's own callback", true,
       [](KVXTweenTrackerTest& t, std::shared_ptr<KVXTweenTracker>&) { t.Step(0.1f, 4); }},
      {"a tracked tweener's completion during StopAllTweens", true,
       [](KVXTweenTrackerTest&, std::shared_ptr<KVXTweenTracker>& tracker) {
         tracker->StopAllTweens(true, true, true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float a = 0, b = 0;
    int done = 0, inside = 0;
    auto first = Tween(0.1f, a, done);
    auto second = Tween(0.2f, b, done);
    auto tracker = KVXTweenTracker::Create();
    std::weak_ptr<KVXTweenTracker> watch = tracker;
    if (c.fromTweenerCallback) {
      // Hooked before TrackTweener is called, so the handle is dropped before the tracker's own
      // callback on this tweener runs.
      first->AddOnTweenCompleted([&] {
        ++inside;
        tracker.reset();
      });
    } else {
      // The only handle is dropped by the listener.
      tracker->onAllTweensComplete += [&] {
        ++inside;
        tracker.reset();
      };
    }
    tracker->TrackTweener(first);
    tracker->TrackTweener(second);
    tracker->StartAllTweens(false);
    // After this idle update, steps of 0.1 finish the first tween in the second step and the
    // second tween in the third, so four steps cover both.
    Step(0.0f);
    auto handle = tracker;  // the case may need a handle to call through
    handle.reset();
    c.finish(*this, tracker);
    EXPECT_EQ(inside, 1);
    // A stop called through a shared handle still ends the second tweener after the first one's
    // completion has dropped that handle.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(watch.expired());
    Step(0.1f, 2);
  }
}

// A tracker held without a shared handle (a screen's member) completes through its tweeners and
// nested trackers, and may be destroyed from inside its call-outs.
TEST_F(KVXTweenTrackerTest, ATrackerHeldWithoutASharedHandleCompletesAndMayBeDestroyedFromInside) {
  using Owner = std::unique_ptr<KVXTweenTracker>;
  struct Case {
    const char* what;
    bool destroyInListener;
    bool destroyInTweenerCompletion;
    bool stop;
  };
  for (const Case& c : {Case{"completes, nobody destroys it", false, false, false},
                        Case{"its listener destroys it", true, false, false},
                        Case{"a tweener's completion destroys it during a stop", false, true, true},
                        Case{"its listener destroys it during a stop", true, false, true}}) {
    SCOPED_TRACE(c.what);
    float a = 0, b = 0, n = 0;
    int done = 0, heard = 0, nestedDone = 0;
    // No shared handle exists here that could keep the tracker alive during its own call-outs.
    Owner owner = std::make_unique<KVXTweenTracker>();
    auto first = Tween(0.1f, a, done);
    auto second = Tween(0.2f, b, done);
    auto inner = KVXTweenTracker::Create({Tween(0.3f, n, nestedDone)});
    if (c.destroyInTweenerCompletion) first->AddOnTweenCompleted([&] { owner.reset(); });
    owner->TrackTweener(first);
    owner->TrackTweener(second);
    owner->TrackOtherTracker(inner);
    owner->onAllTweensComplete += [&] {
      ++heard;
      if (c.destroyInListener) owner.reset();
    };
    owner->StartAllTweens(true);
    if (c.stop) {
      Step(0.0f);
      owner->StopAllTweens(true, true, true);
    } else {
      // The nested 0.3 tween takes longest: it reaches 1 in the fourth update and ends in the
      // fifth, and the sixth lets the manager drop it.
      Step(0.1f, 6);
    }
    // Destroyed during the stop, the tracker stops where it stood: the rest runs on.
    const bool cutShort = c.stop && c.destroyInTweenerCompletion;
    // When cut short, the stop has ended the first tween and left the second and the nested one
    // running.
    EXPECT_EQ(done, cutShort ? 1 : 2);
    EXPECT_EQ(nestedDone, cutShort ? 0 : 1);
    EXPECT_EQ(heard, c.destroyInTweenerCompletion ? 0 : 1);
    EXPECT_EQ(owner == nullptr, c.destroyInListener || c.destroyInTweenerCompletion);
    Step(0.1f, 6);  // whatever still runs ends without reaching the lost tracker
    // In the cut-short case the second tween ends in the third of these steps and the nested one
    // in the fourth, so these totals catch up while heard stays 0.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(nestedDone, 1);
    EXPECT_EQ(heard, c.destroyInTweenerCompletion ? 0 : 1);
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

}  // namespace
