/*
 * Runs value tweens, counters and sequences through a frame driver and checks the values written,
 * the order of callbacks and the moment a tween ends. A tween reads and writes through a getter
 * and a setter, the manager advances it with the ticks, and the tests look at its state through a
 * shared pointer that stays valid after it was killed. The later tests concern lifetime: linked
 * objects that are destroyed before their tween, and callbacks that replace themselves or drop the
 * last outside reference while they run.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tween/tweener.h"
#include "testing/frame_driver.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tweens;

class TweenTest : public ::testing::Test {
 protected:
  // Tweens the fixture's `value` from whatever it holds when the tween starts. Tests that run
  // several in turn therefore either reset `value` first or go on from what the previous one left.
  std::shared_ptr<eng::Tweener<float>> Float(float end, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                             duration);
  }

  // Frames of 0.02 s, so 50 ticks make one second.
  testing_support::FrameDriver driver{0.02};
  float value = 0;
};

TEST_F(TweenTest, RunsForItsDurationWithTheDefaultEase) {
  auto tween = Float(10, 1);
  driver.Tick(25);  // half way
  EXPECT_NEAR(value, 10 * 0.75f, 1e-4f) << "out-quad at one half";
  driver.Tick(25);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(tween->IsComplete());
  EXPECT_FALSE(tween->IsActive()) << "killed on completion";
}

TEST_F(TweenTest, SequenceFiresItsCallbackAfterMoveJoinFadeAndInterval) {
  float alpha = 1;
  std::vector<double> fired;
  // The timeline: the move from 0 to 1 s, the fade beside it from 0 to 0.5 s, the gap up to 1.25
  // s, then the callback, which adds no length of its own.
  auto sequence = eng::Sequence::Create();
  sequence->Append(Float(100, 1));
  sequence->Join(Tweens::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f));
  sequence->AppendInterval(0.25f);
  sequence->AppendCallback([&] { fired.push_back(eng::Time::TimeSinceStart()); });
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.25f);
  driver.Tick(25);
  EXPECT_FLOAT_EQ(alpha, 0) << "the joined fade ran alongside and ended at 0.5 s";
  EXPECT_LT(value, 100);
  driver.Tick(25);
  EXPECT_FLOAT_EQ(value, 100);
  driver.Tick(12);  // 1.24 s
  EXPECT_TRUE(fired.empty());
  driver.Tick(1);  // 1.26 s
  ASSERT_EQ(fired.size(), 1u);
  // The callback is due at 1.25 s but can only run in a frame, and the first one past that is the
  // 63rd, at 1.26 s.
  EXPECT_NEAR(fired[0], 1.26, 1e-6);
  // More frames after the end show that the callback does not fire again.
  driver.Tick(10);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    float late_in_first;  // value at 0.48 s, late in loop one
    float at_end;
  };
  const Case cases[] = {{LoopType::Restart, 2, 9.6f, 10},
                        {LoopType::Yoyo, 2, 9.6f, 0},
                        {LoopType::Incremental, 3, 9.6f, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Without the reset the next tween would start from the end of the previous case, and the
    // expected values would be off.
    value = 0;
    auto tween = Float(10, 0.5f);
    tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    driver.Tick(24);
    EXPECT_NEAR(value, c.late_in_first, 1e-3f);
    // 37 ticks in all are 0.74 s, which is 0.24 s or 12 frames into the second loop. At 0.4 per
    // frame the yoyo has come back from 10 to 5.2.
    driver.Tick(13);
    if (c.type == LoopType::Yoyo) {
      EXPECT_NEAR(value, 10 - 12 * 0.4f, 1e-3f) << "on its way back";
    }
    // Two more seconds outlast the remaining loops of each case. Restart ends at 10, two yoyo
    // loops end back at 0, and three incremental loops add 10 each.
    driver.Tick(100);
    EXPECT_NEAR(value, c.at_end, 1e-3f);
    EXPECT_EQ(tween->CompletedLoops(), c.loops);
  }
  value = 0;
  auto endless = Float(1, 0.1f);
  endless->SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
  // Ten seconds, a hundred loops of 0.1 s, and the tween still runs; an endless tween reports -1
  // as its full duration.
  driver.Tick(500);
  EXPECT_TRUE(endless->IsActive());
  EXPECT_EQ(endless->FullDuration(), -1);
}

TEST_F(TweenTest, KillingWithCompleteAppliesTheEndAndCompletesBeforeKill) {
  std::vector<std::string> calls;
  auto tween = Float(10, 1);
  // The fixture's address serves only as a key to find the tween by.
  tween->SetTarget(this).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
    calls.push_back("kill");
  });
  driver.Tick(10);
  // Returns how many tweens were killed. Completing first writes the end value, so `value` jumps
  // from its place at 0.2 s straight to 10.
  EXPECT_EQ(eng::TweenManager::Kill(static_cast<const void*>(this), true), 1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));

  calls.clear();
  // Starts from the 10 the first tween left behind and is stopped on its way to 20.
  auto plain = Float(20, 1);
  plain->SetId("fade").OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
    calls.push_back("kill");
  });
  driver.Tick(10);
  float before = value;
  EXPECT_EQ(eng::TweenManager::KillById("fade"), 1);
  driver.Tick(10);
  EXPECT_FLOAT_EQ(value, before) << "a plain kill leaves the value where it was";
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
  // The killed tween no longer counts under its id, so a second call finds nothing.
  EXPECT_EQ(eng::TweenManager::KillById("fade"), 0);
}

TEST_F(TweenTest, TimeScaleIndependentTweensRunOnRealTime) {
  // With the scale at zero the 30 ticks pass no scaled time, while 0.6 s of real time go by,
  // enough for the 0.5 s tween that ignores the scale.
  eng::Time::SetTimeScale(0);
  auto frozen = Float(10, 0.5f);
  float other = 0;
  auto independent =
      Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 0.5f);
  independent->SetUpdate(true);
  driver.Tick(30);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(other, 10);
  EXPECT_TRUE(independent->IsComplete());
  EXPECT_TRUE(frozen->IsActive());
}

TEST_F(TweenTest, DelaySpeedFromRelativeAndIntegers) {
  auto delayed = Float(10, 0.2f);
  delayed->SetDelay(0.3f).SetEase(Ease::Linear);
  // Exactly the length of the delay: the tween must neither have started nor have written
  // anything.
  driver.Tick(15);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(delayed->HasStarted());
  driver.Tick(5);  // 0.4 s: 0.1 s into the tween
  EXPECT_NEAR(value, 5, 1e-3f);

  eng::Vector3 position(1, 1, 0);
  // With a speed-based tween the last argument is units per second. The way from (1, 1) to (4, 5)
  // is sqrt(9 + 16) = 5 units, so the duration becomes 5 / 10 = 0.5 s; it is read after a tick,
  // once the start is known.
  auto speed = Tweens::To<eng::Vector3>(
      [&] { return position; }, [&](eng::Vector3 p) { position = p; }, eng::Vector3(4, 5, 0), 10);
  speed->SetSpeedBased().SetEase(Ease::Linear);
  driver.Tick();
  EXPECT_NEAR(speed->Duration(), 0.5f, 1e-5f) << "5 units at 10 per second";

  int coins = 10;
  auto count = Tweens::To<int>([&] { return coins; }, [&](int c) { coins = c; }, 5, 1);
  // The relative 5 is added to the current 10 to give the start, and the current value becomes the
  // end.
  count->From(true).SetEase(Ease::Linear);  // from 15 down to 10
  driver.Tick();
  EXPECT_EQ(count->StartValue(), 15);
  // With the tick above this makes 25 frames, half of the second: 15 - 2.5 = 12.5. Rounding halves
  // up would give 13.
  driver.Tick(24);
  EXPECT_EQ(coins, 12) << "12.5 rounds half to even";
  driver.Tick(30);
  EXPECT_EQ(coins, 10);

  eng::Color color = eng::Color::White();
  // The returned pointer is dropped on purpose of nothing here needing it: the manager's own
  // reference keeps the tween running.
  Tweens::To<eng::Color>([&] { return color; }, [&](eng::Color c) { color = c; },
                         eng::Color::Clear(), 0.1f);
  driver.Tick(10);
  EXPECT_EQ(color, eng::Color::Clear());
}

// A counter tells each whole number once, in order, from its given start to its end; a frame
// that jumps over several numbers tells only the last; in a sequence it counts beside a joined
// tween and a callback after it sees the end value.
TEST_F(TweenTest, ACounterTellsEachNumberOnceAndCountsInsideASequence) {
  std::vector<int> told;
  auto counter = Tweens::Counter(2, 4, 0.4f, [&](int n) { told.push_back(n); });
  counter->SetEase(Ease::Linear);
  driver.Tick(30);
  // The 0.4 s cover 20 frames but only three numbers, so frames that leave the number unchanged
  // must stay silent.
  EXPECT_EQ(told, (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(counter->IsComplete());

  told.clear();
  auto jumping = Tweens::Counter(0, 10, 0.1f, [&](int n) { told.push_back(n); });
  jumping->SetEase(Ease::Linear);
  driver.Tick(10);
  // The start, 0, is missing because the first frame has already moved on to 2.
  EXPECT_EQ(told, (std::vector<int>{2, 4, 6, 8, 10})) << "0.02 s frames pass two numbers each";

  told.clear();
  float gauge = 0.4f;
  std::vector<std::string> order;
  auto sequence = eng::Sequence::Create();
  sequence->Append(Tweens::Counter(2, 4, 0.4f, [&](int n) { told.push_back(n); }));
  sequence->Join(Tweens::To<float>([&] { return gauge; }, [&](float g) { gauge = g; }, 0.8f, 0.4f));
  sequence->AppendCallback([&] {
    // Reads both results when it runs, so the text proves that the counter and the joined tween
    // had written their ends before the callback; `std::to_string` prints six decimals.
    order.push_back("after " + std::to_string(told.back()) + " at " + std::to_string(gauge));
  });
  driver.Tick(10);
  EXPECT_LT(gauge, 0.8f);
  driver.Tick(20);
  EXPECT_EQ(told, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(order, (std::vector<std::string>{"after 4 at 0.800000"}));
}

TEST_F(TweenTest, LinkedObjectsAndAwaitingCompletion) {
  auto* owner = eng::SceneObject::Create("Owner");
  auto linked = Float(10, 1);
  linked->SetLink(owner);
  driver.Tick(5);
  eng::Destroy(owner);
  // `Destroy` does not have to act at once, so the frames give the destruction and the linked
  // tween time to follow.
  driver.Tick(2);
  EXPECT_FALSE(linked->IsActive());

  bool resumed = false;
  auto awaited = Float(3, 0.1f);
  // The lambda captures nothing: the tween and the flag are parameters, which the coroutine frame
  // keeps across the suspension. The tween comes by value, so the waiting coroutine holds a
  // reference of its own.
  auto wait = [](eng::TweenPtr tween, bool* flag) -> eng::task::Task<void> {
    co_await tween->AwaitCompletion();
    *flag = true;
  };
  eng::task::Forget(wait(awaited, &resumed));
  // Three of the five frames the 0.1 s tween needs; the next five carry it past its end.
  driver.Tick(3);
  EXPECT_FALSE(resumed);
  driver.Tick(5);
  EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, CallbacksRunInOrderAndAFailingOneIsContained) {
  std::vector<std::string> calls;
  auto tween = Float(1, 0.04f);
  tween->OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] {
        calls.push_back("update");
        // Thrown on both of the tween's two frames, after the log entry. The second update, the
        // completion and the final value show that the exception neither ends the tween nor leaves
        // the tick.
        throw std::runtime_error("update failure");
      })
      .OnComplete([&] { calls.push_back("complete"); });
  driver.Tick(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, CurveEasesAndPause) {
  auto tween = Float(10, 1);
  // The curve gives 1 at half time, hence 10, and 2 at the end, hence 20: its result is not
  // clamped to the tween's range, and the end follows the curve and not the given end value.
  tween->SetEase(eng::AnimationCurve::Linear(0, 0, 1, 2));  // overshoots to twice the change
  driver.Tick(25);
  EXPECT_NEAR(value, 10, 1e-3f);
  tween->Pause();
  // Ticks during a pause must not count, or the 25 ticks after `Play` would start from a later
  // place.
  driver.Tick(10);
  EXPECT_NEAR(value, 10, 1e-3f);
  tween->Play();
  driver.Tick(25);
  EXPECT_NEAR(value, 20, 1e-3f);
}

// Something a tween animates, living on an engine object.
class Gauge : public eng::Cloneable<Gauge> {
 public:
  // Lives inside the component, so it goes with the object; the tweens below reach it through a
  // raw pointer that does not keep it alive.
  float level = 0;
};

// A paused tween outlives the object it is linked to: whatever asks it to move next (the frame,
// completing, killing with completion, a jump, a sequence around it) kills it without writing
// to the object that is gone, and without reporting completion.
TEST_F(TweenTest, APausedTweenWhoseLinkedObjectIsGoneIsKilledWithoutTouchingIt) {
  struct Case {
    const char* name;
    std::function<void(eng::Tween&)> act;
  };
  // Each row makes a different call reach the paused tween. The row for plain frames matters
  // because a paused tween does not move in a tick, yet must still be noticed and killed.
  const Case cases[] = {
      {"next frames", [this](eng::Tween&) { driver.Tick(3); }},
      {"complete", [](eng::Tween& t) { t.Complete(); }},
      {"kill with completion", [](eng::Tween& t) { t.Kill(true); }},
      {"goto", [](eng::Tween& t) { t.Goto(0.5f, true); }},
      {"restart", [](eng::Tween& t) { t.Restart(); }},
      {"kill all with completion", [](eng::Tween&) { eng::TweenManager::KillAll(true); }},
      {"complete by id", [](eng::Tween&) { eng::TweenManager::CompleteById("gauge"); }},
      {"complete by target", [](eng::Tween& t) { eng::TweenManager::Complete(t.Target()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<Gauge>();
    // The counters live outside the gauge so that they can be read once it is gone; a late write
    // is seen by the count, since the level itself can no longer be looked at.
    int writes = 0;
    int completes = 0;
    int kills = 0;
    auto tween = Tweens::To<float>([gauge] { return gauge->level; },
                                   [gauge, &writes](float v) {
                                     ++writes;
                                     gauge->level = v;
                                   },
                                   1.0f, 1.0f);
    // The target is the counter's address and not the gauge, so looking the tween up by target
    // involves no pointer to the destroyed object.
    tween->SetLink(gauge).SetId("gauge").SetTarget(&writes);
    tween->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    // Lets the tween start and write, so that the end value is something completion could really
    // apply.
    driver.Tick(5);
    tween->Pause();
    // Forgets the writes of the normal run; from here on a single one is an error.
    writes = 0;
    eng::DestroyImmediate(gauge->GetSceneObject());  // outside a frame: its memory goes at once
    c.act(*tween);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    // A second sweep over the manager: if the tween were still listed, completing it would write
    // now.
    eng::TweenManager::KillAll(true);
    EXPECT_EQ(writes, 0);
  }
}

TEST_F(TweenTest, ASequenceSkipsAChildWhoseLinkedObjectIsGone) {
  auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<Gauge>();
  int writes = 0;
  auto child = Tweens::To<float>([gauge] { return gauge->level; },
                                 [gauge, &writes](float v) {
                                   ++writes;
                                   gauge->level = v;
                                 },
                                 1.0f, 1.0f);
  child->SetLink(gauge);
  auto sequence = eng::Sequence::Create();
  sequence->Append(child);
  // Shares the sequence with the linked child but has no link itself, so it shows whether skipping
  // one child leaves the others alone.
  sequence->Join(Float(10, 1));
  driver.Tick(5);
  sequence->Pause();
  writes = 0;
  eng::DestroyImmediate(gauge->GetSceneObject());
  // Completes the paused sequence, which must pass over the child whose gauge is gone and still
  // carry the float to its end.
  eng::TweenManager::KillAll(true);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(child->IsActive());
  EXPECT_FLOAT_EQ(value, 10) << "the other child still completes with its sequence";
}

}  // namespace

namespace {

// A tween whose callback replaces or clears itself, or frees the tween, while it runs;
// the callbacks capture a long text (kept on the heap) and read it afterwards. Run under
// the asan preset.
struct InsideCallbackCase {
  // Becomes the last part of the test's name, so it must be unique and made of characters
  // GoogleTest accepts there: letters, digits and underscores.
  const char* name;
  // Arranges the callbacks of the tween and ends it; `calls` records what ran.
  std::function<void(std::shared_ptr<eng::Tweener<float>>& tween, testing_support::FrameDriver&,
                     std::vector<std::string>& calls)>
      act;
  // Compared with the whole log, so a missing, repeated or reordered call fails the case.
  std::vector<std::string> expected;
};

class TweenCallbackOwnerTest : public ::testing::TestWithParam<InsideCallbackCase> {};

TEST_P(TweenCallbackOwnerTest, ACallbackMayChangeOrFreeItsTween) {
  testing_support::FrameDriver driver{0.02};
  // Shared with the getter and the setter by copy, so the number lives as long as any of them,
  // whoever lets go of the tween last.
  auto value = std::make_shared<float>(0.0f);
  auto tween =
      Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.04f);
  std::vector<std::string> calls;
  // Takes the pointer by reference and may reset it, so the tween must not be used after this
  // call.
  GetParam().act(tween, driver, calls);
  EXPECT_EQ(calls, GetParam().expected);
}

// The callbacks hold a copy of it. If a callable were destroyed while it runs, reading its text
// afterwards would touch freed heap memory, which the address sanitizer reports.
const std::string kLongText = "a text long enough to live on the heap, not in the object";

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenCallbackOwnerTest,
    ::testing::Values(InsideCallbackCase{"OnCompleteReplacesItself",
                                         [](auto& tween, auto& driver, auto& calls) {
                                           // A raw pointer, because a shared one captured in the
                                           // tween's own callback would make the tween keep itself
                                           // alive.
                                           eng::Tween* raw = tween.get();
                                           tween->OnComplete([raw, &calls, text = kLongText] {
                                             // Replaces the callable that is being executed. The
                                             // text is read after that, and the replacement must
                                             // not run for the completion already under way, which
                                             // is why the log holds only "a text".
                                             raw->OnComplete(
                                                 [&calls] { calls.push_back("replacement"); });
                                             calls.push_back(text.substr(0, 6));
                                           });
                                           driver.Tick(4);
                                         },
                                         {"a text"}},
                      InsideCallbackCase{"OnUpdateClearsItself",
                                         [](auto& tween, auto& driver, auto& calls) {
                                           eng::Tween* raw = tween.get();
                                           tween->OnUpdate([raw, &calls, text = kLongText] {
                                             // The tween lasts two frames, so an update callback
                                             // that was not cleared would log "text" twice.
                                             raw->OnUpdate(nullptr);
                                             calls.push_back(text.substr(2, 4));
                                           });
                                           driver.Tick(4);
                                         },
                                         {"text"}},
                      InsideCallbackCase{"OnCompleteResetsTheWorldWhileCompletedByHand",
                                         [](auto& tween, auto&, auto& calls) {
                                           eng::Tween* raw = tween.get();
                                           tween->OnComplete([&calls, text = kLongText] {
                                             // Runs while `Complete` is still on the stack and
                                             // this test holds no reference any more. The text
                                             // must stay readable, and the kill callback must
                                             // still follow, giving "a" and then "killed".
                                             rt::StaticReset::ResetAll();
                                             calls.push_back(text.substr(0, 1));
                                           });
                                           tween->OnKill([&calls] { calls.push_back("killed"); });
                                           // The manager's list holds the only other reference.
                                           tween.reset();
                                           // Goes through the raw pointer, valid here only through
                                           // the manager's reference; nothing may use it after the
                                           // call.
                                           raw->Complete();
                                         },
                                         {"a", "killed"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
