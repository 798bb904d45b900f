/*
 * Exercises KVXTweenSequencer, which starts a group of tweeners and other steps together and
 * reports one end for all of them, and KVXSequenceTweener, which wraps a whole sequence as a
 * single tween. Members run through the fixture's manager, while the sequencer learns of their
 * ends through callbacks, so most tests step the manager and compare the recorded listener events.
 * A run that ends gives started, cleanup and completed in that order. Later tests stop, cancel,
 * reset or destroy a sequence, often from inside one of its own callbacks, and then step further
 * to show that nothing runs on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXSequenceTweener;
using KVX::KVXTweenerBase;
using KVX::KVXTweenSequencer;
using KVX::Animations::KVXGenericTweener;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

// Shared ground for the tests: a manager advanced by hand, a maker of simple members and a log of
// sequence events. The log is one vector for the whole test, so tests that loop over cases clear
// it first.
class KVXTweenSequenceTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // Ending a member spans several updates: the one that reaches its end, a later one that notices
  // the completion and another that drops it. The step counts in the tests allow for these.
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  // A member that records its samples and its cleanups.
  std::shared_ptr<KVXGenericTweener> Member(float duration, float delay,
                                            std::vector<float>* samples = nullptr,
                                            Style style = Style::Once) {
    // The function captures the caller's vector as a plain pointer, so that vector must outlive
    // the member's last sample. A null pointer just turns recording off.
    auto tween = std::make_shared<KVXGenericTweener>(
        [samples](float t, bool) {
          if (samples != nullptr) samples->push_back(t);
        },
        duration, delay, Easing::Linear, nullptr, style, nullptr, KVXTweenerBase::NO_RUNTIME_LIMIT);
    return tween;
  }
  // Listens to a sequence: "started", "cleanup(c,u)", "completed(c,u)".
  void Listen(KVXTweenSequencer& sequence) {
    // The listeners write into the fixture, which outlives the sequences made inside the tests.
    sequence.onSequenceStarted += [this] { events_.push_back("started"); };
    sequence.onSequenceCleanup +=
        [this](bool c, bool u) { events_.push_back(Flags("cleanup", c, u)); };
    sequence.onSequenceCompleted +=
        [this](bool c, bool u) { events_.push_back(Flags("completed", c, u)); };
  }
  // The first letter tells whether the sequence was reported as cancelled, the second whether the
  // cancel asked for an undo. A normal end therefore reads (f,f).
  static std::string Flags(const char* what, bool c, bool u) {
    return std::string(what) + "(" + (c ? "t" : "f") + "," + (u ? "t" : "f") + ")";
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(KVXTweenSequenceTest, EmptySequenceCompletesInsideStart) {
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  // With nothing to wait for, all three events are raised before StartSequence returns. A listener
  // added after the call would miss them, and no manager update is involved.
  sequence->StartSequence();
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
  EXPECT_FALSE(sequence->isPlaying());
  EXPECT_EQ(sequence->CalculateTotalDuration(), 0.0f);
}

TEST_F(KVXTweenSequenceTest, TotalDurationCountsDelaysPingPongOnceAndNestedSequences) {
  auto sequence = KVXTweenSequencer::Create();
  sequence->AddTweener(Member(1, 0.5f));
  sequence->AddTweener(Member(0.25f, 0));
  // Members run side by side, so the total is the longest delay plus duration and not a sum: 0.5 +
  // 1 = 1.5 against 0.25.
  EXPECT_FLOAT_EQ(sequence->CalculateTotalDuration(), 1.5f);

  auto pingPong = KVXTweenSequencer::Create();
  pingPong->AddTweener(Member(1, 0, nullptr, Style::PingPongOnce));
  pingPong->AddTweener(Member(1, 0, nullptr, Style::Loop));  // one pass
  // PingPongOnce counts its way there and back, 2 s in all. The looping member has no end of its
  // own and counts for a single pass of 1 s.
  EXPECT_FLOAT_EQ(pingPong->CalculateTotalDuration(), 2.0f);

  auto outer = KVXTweenSequencer::Create();
  outer->AddTweener(std::make_shared<KVXSequenceTweener>(sequence, 0.75f));
  outer->AddTweener(Member(1, 0));
  // The nested sequence adds its own delay to its total, 0.75 + 1.5 = 2.25, which is longer than
  // the plain member's 1.
  EXPECT_FLOAT_EQ(outer->CalculateTotalDuration(), 2.25f);
}

TEST_F(KVXTweenSequenceTest, SequenceCompletesAtTheFirstUpdatePastItsLongestMember) {
  std::vector<float> longSamples;
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  sequence->AddTweener(Member(1, 0.5f, &longSamples));
  sequence->AddTweener(Member(0.25f, 0));
  sequence->StartSequence();
  Step(0);  // the members' first update: time 0
  float time = 0;
  float sampledOneAt = -1, completedAt = -1;
  // The limit of 3 s ends the loop if the sequence never finishes; completedAt then stays at -1
  // and the check below fails instead of the test hanging.
  while (time < 3 && completedAt < 0) {
    Step(0.25f);
    time += 0.25f;
    // Records the first update at which the long member reaches its end. The sequence finishes one
    // update later, at 1.75, because a completion is reported on the update after the one that
    // samples 1.
    if (sampledOneAt < 0 && !longSamples.empty() && longSamples.back() == 1.0f) sampledOneAt = time;
    if (!sequence->isPlaying()) completedAt = time;
  }
  EXPECT_FLOAT_EQ(sampledOneAt, 1.5f);
  EXPECT_FLOAT_EQ(completedAt, 1.75f);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
}

TEST_F(KVXTweenSequenceTest, CancelReportsNotCancelledOnlyWhenEveryMemberHadItsFirstUpdate) {
  struct Case {
    const char* what;
    bool firstUpdate;
    bool callOnComplete;
    const char* completed;
  };
  // When every member has had its first update and completions are called, those completions
  // finish the sequence in the ordinary way, so the end is reported as (f,f) although
  // CancelSequence was called with undo. In the other two rows the cancel itself ends it and both
  // flags are set.
  for (const Case& c : {Case{"all updated, completions", true, true, "completed(f,f)"},
                        Case{"all updated, no completions", true, false, "completed(t,t)"},
                        Case{"not yet updated, completions", false, true, "completed(t,t)"}}) {
    SCOPED_TRACE(c.what);
    events_.clear();
    auto sequence = KVXTweenSequencer::Create();
    Listen(*sequence);
    sequence->AddTweener(Member(1, 0));
    sequence->AddTweener(Member(1, 0.5f));
    sequence->StartSequence();
    // One step is enough even for the member still waiting out its 0.5 s delay: it is the first
    // update that counts, not the first sample.
    if (c.firstUpdate) Step(0.1f);
    sequence->CancelSequence(true, c.callOnComplete);
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[2], c.completed);
    EXPECT_FALSE(sequence->isPlaying());
    EXPECT_EQ(sequence->tweenCount(), 0);
    // The stopped members, or their pending starts, are gone from the manager after one more
    // update.
    Step(0.1f);
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

// Stopped members each get one removal notice, and no cleaned member runs again.
TEST_F(KVXTweenSequenceTest, StoppedMembersAreNoticedOnceAndNotRunAgain) {
  auto* group = eng::SceneObject::Create("Panel")->AddComponent<eng::CanvasGroup>();
  std::vector<float> samples;
  // Three kinds of member are followed: a plain one, one taken from a pool, and one that the
  // sequence never accepts. Each counts its own cleanup notices.
  auto plain = Member(1, 0, &samples);
  int plainCleanups = 0;
  plain->AddOnTweenCleanup([&](KVXTweenerBase*) { ++plainCleanups; });
  auto pooled = KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
      0, 1, group, 1, 0, Easing::Linear, nullptr, Style::Once, nullptr);
  int pooledCleanups = 0;
  pooled->AddOnTweenCleanup([&](KVXTweenerBase*) { ++pooledCleanups; });
  auto pending = Member(1, 0);
  int pendingCleanups = 0;
  pending->AddOnTweenCleanup([&](KVXTweenerBase*) { ++pendingCleanups; });

  auto sequence = KVXTweenSequencer::Create();
  sequence->AddTweener(plain);
  sequence->AddTweener(pooled);
  sequence->StartSequence();
  Step(0.1f);
  // The first update counted as time 0, so the 0.1 s before it is not part of the alpha: this step
  // alone brings it to 0.25.
  Step(0.25f);
  ASSERT_FLOAT_EQ(group->Alpha(), 0.25f);
  sequence->AddTweener(pending);  // ignored while playing
  pending->Start();               // but started by its owner, then stopped below as a stray
  EXPECT_TRUE(sequence->StopAllTweeners(false));
  EXPECT_EQ(plainCleanups, 1);
  EXPECT_EQ(pooledCleanups, 1);
  // The sample count is kept so that a single call after the stop would show.
  const std::size_t samplesAtStop = samples.size();
  Step(0.25f, 4);
  EXPECT_EQ(plainCleanups, 1);  // the manager's drop gives no second notice
  EXPECT_EQ(pooledCleanups, 1);
  EXPECT_EQ(samples.size(), samplesAtStop);  // not advanced after the stop
  // Cleanup returns a pooled tweener to its initial state. If the manager still advanced it, it
  // would look like a new tweener and start over, which this check and the unchanged alpha rule
  // out.
  EXPECT_FALSE(pooled->tweenStarted());  // the cleaned pooled member is not run as a fresh tweener
  EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);  // left where it stood
  EXPECT_EQ(manager_->ManagedCount(), 1);  // only the stray member runs on
  EXPECT_EQ(pendingCleanups, 0);

  // Stopped in the frame it was started, before the manager took the members in: one notice
  // each, the pending starts cancelled, nothing ever advanced.
  auto early = Member(1, 0, &samples);
  int earlyCleanups = 0;
  early->AddOnTweenCleanup([&](KVXTweenerBase*) { ++earlyCleanups; });
  auto* other = eng::SceneObject::Create("Other")->AddComponent<eng::CanvasGroup>();
  auto earlyPooled =
      KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(0.5f, 1, other, 1, 0);
  auto again = KVXTweenSequencer::Create();
  again->AddTweener(early);
  again->AddTweener(earlyPooled);
  again->StartSequence();
  EXPECT_EQ(other->Alpha(), 0.5f);  // the start value shows at once
  // Starting already sampled the member once, so the record is emptied to leave only what happens
  // after the stop.
  samples.clear();
  EXPECT_TRUE(again->StopAllTweeners(false));
  EXPECT_EQ(earlyCleanups, 1);
  // The manager keeps a separate list of tweeners waiting to be taken in. Stopping has to remove
  // them there too, or the next update would run members that were already cleaned.
  EXPECT_FALSE(manager_->IsTweenerWaitingToStart(early));
  EXPECT_FALSE(manager_->IsTweenerWaitingToStart(earlyPooled));
  Step(0.25f, 3);
  EXPECT_EQ(earlyCleanups, 1);
  EXPECT_TRUE(samples.empty());
  EXPECT_EQ(other->Alpha(), 0.5f);  // never advanced
  // The stray member from the first half has run out as well: its four updates reached 0.75, and
  // these three reach 1, notice the completion and drop it.
  EXPECT_EQ(manager_->ManagedCount(), 0);
}

TEST_F(KVXTweenSequenceTest, SpeedMultiplierPassesToMembersAndRefusesZero) {
  auto sequence = KVXTweenSequencer::Create();
  auto member = Member(1, 0);
  sequence->AddTweener(member);
  // The multiplier is passed on to the members already added, and it shows on them at once.
  sequence->SetSpeedMultiplier(2);
  EXPECT_EQ(member->speedTimeScale, 2.0f);
  eng::LogCapture log;
  // Zero is refused with an error and the earlier value stays in force. With a factor of zero
  // scaled time would stand still and no member could reach its end.
  sequence->SetSpeedMultiplier(0);
  EXPECT_EQ(member->speedTimeScale, 2.0f);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error,
                   "[KVXTweenSequencer] Speed multiplier for tween sequence should not be <= 0."));
}

TEST_F(KVXTweenSequenceTest, EndTweenersWritesTheEarlierAddedMembersEndLast) {
  // Both members write the same variable, so the value left behind tells which of them was ended
  // last: 10 for the first, 20 for the second.
  float value = -1;
  auto first = std::make_shared<KVXGenericTweener>([&](float t, bool) { value = 10 * t; }, 1, 0,
                                                   Easing::Linear, nullptr, Style::Once, nullptr,
                                                   KVXTweenerBase::NO_RUNTIME_LIMIT);
  auto second = std::make_shared<KVXGenericTweener>([&](float t, bool) { value = 20 * t; }, 2, 0,
                                                    Easing::Linear, nullptr, Style::Once, nullptr,
                                                    KVXTweenerBase::NO_RUNTIME_LIMIT);
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  sequence->AddTweener(first);
  sequence->AddTweener(second);
  sequence->StartSequence();
  Step(0.1f);
  // The members are ended from the last added to the first. For members that drive the same target
  // this means the earliest added one decides the final state.
  sequence->EndTweeners(true, true, true, false);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(events_.back(), "completed(f,f)");  // the completion check finished it during the loop
}

TEST_F(KVXTweenSequenceTest, SequenceTweenerRunsItsSequenceAndHoldsUntilItEnds) {
  struct Case {
    const char* what;
    float delay;
    int members;
  };
  for (const Case& c : {Case{"undelayed", 0, 2}, Case{"delayed", 0.5f, 2}, Case{"empty", 0, 0}}) {
    SCOPED_TRACE(c.what);
    events_.clear();
    std::vector<float> samples;
    auto sequence = KVXTweenSequencer::Create();
    Listen(*sequence);
    // The second member starts 0.25 s later, so the sequence lasts 0.25 + 0.5 = 0.75 s. The
    // tweener takes that as its duration and keeps its own delay apart from it, which is why the
    // delayed row expects 0.75 as well.
    for (int i = 0; i < c.members; ++i) sequence->AddTweener(Member(0.5f, 0.25f * i, &samples));
    auto tweener = std::make_shared<KVXSequenceTweener>(sequence, c.delay);
    EXPECT_FLOAT_EQ(tweener->duration(), c.members == 0 ? 0.0f : 0.75f);
    EXPECT_FALSE(tweener->blockFrameRateLimiter);
    int done = 0;
    tweener->AddOnTweenCompleted([&] { ++done; });
    tweener->Start();
    // Without a delay the sequence begins inside Start itself. With a delay it waits, and an empty
    // one has already completed by the time Start returns.
    EXPECT_EQ(sequence->isPlaying(), c.delay == 0 && c.members > 0);
    Step(0);
    if (c.members == 0) {
      EXPECT_EQ(done, 1);  // an empty sequence's tweener completes at its first update
      // The empty sequence is finished here; the remaining checks need members that run.
      continue;
    }
    // After 0.5 s the undelayed sequence is still short of its 0.75 s, and the delayed one has
    // just been started, so both must be playing.
    Step(0.25f, 2);
    EXPECT_EQ(sequence->isPlaying(), true);
    // Ten more updates cover the rest of the delayed run together with the updates that notice the
    // completions and drop the tweeners.
    Step(0.25f, 10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

TEST_F(KVXTweenSequenceTest, RemovingASequenceTweenerCancelsItsSequence) {
  for (bool callOnComplete : {true, false}) {
    SCOPED_TRACE(callOnComplete);
    events_.clear();
    auto sequence = KVXTweenSequencer::Create();
    Listen(*sequence);
    sequence->AddTweener(Member(1, 0));
    auto tweener = std::make_shared<KVXSequenceTweener>(sequence, 0);
    tweener->Start();
    Step(0.1f);
    tweener->Remove(false, callOnComplete);
    // With completions called, the tweener's own completion callback cancels the sequence at once.
    // Without them the sequence plays on until the manager drops the tweener on the next update
    // and its cleanup cancels it.
    EXPECT_EQ(sequence->isPlaying(), !callOnComplete);  // otherwise cancelled at the drop
    Step(0.1f);
    EXPECT_FALSE(sequence->isPlaying());
    // The cleanup also lets go of the sequence, so after the drop the tweener no longer keeps it
    // alive.
    EXPECT_EQ(tweener->tweenSequence(), nullptr);
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[2], "completed(f,f)");  // the member had its first update
  }
}

// Members that never report their end keep the sequence playing until it is cancelled.
TEST_F(KVXTweenSequenceTest, MembersThatNeverReportTheirEndKeepTheSequencePlaying) {
  // Each row fills and starts a sequence that cannot finish by itself; the loop below then gives
  // it time and cancels it.
  struct Case {
    const char* what;
    std::function<void(KVXTweenSequenceTest&, KVXTweenSequencer&)> build;
  };
  const std::vector<Case> cases = {
      {"the last unfinished member removed without its completion",
       [](KVXTweenSequenceTest& t, KVXTweenSequencer& s) {
         auto quiet = t.Member(1, 0);
         s.AddTweener(t.Member(0.25f, 0));
         s.AddTweener(quiet);
         s.StartSequence();
         t.Step(0.25f, 3);  // the short member has ended and been noticed
         // A failed assertion here leaves just this function, and the shared checks below still
         // run.
         ASSERT_EQ(s.tweenCount(), 1);
         // The second argument suppresses the completion callback, which is the sequencer's way of
         // learning that a member ended. The count of unfinished members therefore never reaches
         // zero.
         quiet->Remove(true, false);
       }},
      {"a looping member",
       [](KVXTweenSequenceTest& t, KVXTweenSequencer& s) {
         s.AddTweener(t.Member(0.5f, 0));
         s.AddTweener(t.Member(0.25f, 0, nullptr, Style::Loop));
         s.StartSequence();
       }},
      {"a ping-pong member",
       [](KVXTweenSequenceTest& t, KVXTweenSequencer& s) {
         s.AddTweener(t.Member(0.25f, 0, nullptr, Style::PingPong));
         s.StartSequence();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events_.clear();
    auto sequence = KVXTweenSequencer::Create();
    Listen(*sequence);
    c.build(*this, *sequence);
    // Twelve updates are about 3 s, several times the longest member, so a sequence that could
    // finish would have done so.
    Step(0.25f, 12);
    EXPECT_TRUE(sequence->isPlaying());
    EXPECT_EQ(events_, std::vector<std::string>{"started"});
    // The cancel works where waiting does not: it raises both closing events itself, marked as
    // cancelled and undone, and the members leave the manager.
    sequence->CancelSequence(true, false);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(t,t)", "completed(t,t)"}));
    Step(0.25f, 2);
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

// Replacing a sequence tweener's completions drops its cancel-on-complete; its cleanup still
// cancels a sequence that plays on when the tweener is dropped.
TEST_F(KVXTweenSequenceTest,
       ASequenceTweenersCleanupCancelsItsSequenceWhenItsCompletionsWereReplaced) {
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  std::vector<float> samples;
  sequence->AddTweener(Member(1, 0, &samples));
  // The tweener registers its cancel-on-complete among its own completion callbacks, and
  // SetOnTweenCompleted below replaces that whole list, where AddOnTweenCompleted would have kept
  // it.
  auto tweener = std::make_shared<KVXSequenceTweener>(sequence, 0);
  int replaced = 0;
  tweener->SetOnTweenCompleted([&] { ++replaced; });
  tweener->Start();
  Step(0.1f);
  tweener->EndTween(false, true);  // ends the tweener only
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(sequence->isPlaying());
  Step(0.25f);  // noticed as completed by the manager
  EXPECT_TRUE(sequence->isPlaying());
  Step(0.25f);  // the drop: its cleanup cancels the sequence, the member's completion finishing it
  EXPECT_FALSE(sequence->isPlaying());
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
  // The samples show the order inside the last update: the tweener is dropped and its cleanup
  // cancels the sequence before the member is advanced. Otherwise the last value would be 0.5.
  EXPECT_FLOAT_EQ(samples.back(), 0.25f);  // stopped where it stood, before this frame's advance
}

TEST_F(KVXTweenSequenceTest, ResetAndForcedCleanupActOnTheMembers) {
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  std::vector<float> samples;
  sequence->AddTweener(Member(1, 0, &samples));
  sequence->StartSequence();
  Step(0);
  Step(0.5f);
  ASSERT_FLOAT_EQ(samples.back(), 0.5f);
  // The member goes back to time 0 and is sampled there at once. The next update then counts as a
  // first one again, hence the step of 0 before the 0.25.
  sequence->ResetTweeners();
  EXPECT_FLOAT_EQ(samples.back(), 0.0f);  // back at the start, sampled
  Step(0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(samples.back(), 0.25f);  // and running again
  const std::size_t before = samples.size();
  // Unlike a cancel, this removes the members and raises the cleanup event but not the completed
  // one, and the sequence goes on reporting that it is playing. Code waiting for
  // onSequenceCompleted gets nothing from this call.
  sequence->ForceCleanupSequence(true, false);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(t,f)"}));  // no completed event
  EXPECT_TRUE(sequence->isPlaying());
  EXPECT_EQ(sequence->tweenCount(), 0);
  Step(0.25f, 2);
  EXPECT_EQ(samples.size(), before);  // the stopped member does not run on
}

// Owners destroyed or cancelled from inside their own callbacks.
TEST_F(KVXTweenSequenceTest, SequenceCancelledOrDestroyedFromInsideIsSafe) {
  // Each row says what happens inside a callback and from where it is called. With neither flag
  // set it runs in the first member's completion.
  struct Case {
    const char* what;
    // Given the only handle to the sequence, the member and the test; may drop the handle.
    std::function<void(std::shared_ptr<KVXTweenSequencer>&, KVXTweenSequenceTest&)> inCallback;
    bool fromCleanup = false;
    bool fromListener = false;
  };
  const std::vector<Case> cases = {
      {"member completion cancels the sequence",
       [](std::shared_ptr<KVXTweenSequencer>& s, KVXTweenSequenceTest&) {
         // The handle is tested because an earlier call may already have emptied it.
         if (s) s->CancelSequence(false, true);
       }},
      {"member completion destroys the sequence",
       [](std::shared_ptr<KVXTweenSequencer>& s, KVXTweenSequenceTest&) { s.reset(); }},
      {"member cleanup destroys the sequence",
       [](std::shared_ptr<KVXTweenSequencer>& s, KVXTweenSequenceTest&) { s.reset(); }, true},
      {"completed listener destroys the sequence",
       [](std::shared_ptr<KVXTweenSequencer>& s, KVXTweenSequenceTest&) { s.reset(); }, false,
       true},
      {"member completion destroys the manager",
       [](std::shared_ptr<KVXTweenSequencer>&, KVXTweenSequenceTest& t) {
         // The manager is destroyed while one of its own updates is still on the stack. Clearing
         // the pointer tells the loop below to stop stepping.
         if (t.manager_ != nullptr) eng::DestroyImmediate(t.manager_->GetSceneObject());
         t.manager_ = nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto sequence = KVXTweenSequencer::Create();
    // Watches the lifetime without extending it, so the test can tell whether anything else still
    // holds the sequence.
    std::weak_ptr<KVXTweenSequencer> watch = sequence;
    auto first = Member(0.2f, 0);
    auto second = Member(0.4f, 0);
    int calls = 0;
    auto inside = [&] {
      ++calls;
      c.inCallback(sequence, *this);
    };
    // Hooks the same action into one of three places: the sequence's completed event, the first
    // member's cleanup or the first member's completion.
    if (c.fromListener) {
      sequence->onSequenceCompleted += [&](bool, bool) { inside(); };
    } else if (c.fromCleanup) {
      first->AddOnTweenCleanup([&](KVXTweenerBase*) { inside(); });
    } else {
      first->AddOnTweenCompleted(inside);
    }
    sequence->AddTweener(first);
    sequence->AddTweener(second);
    sequence->StartSequence();
    // Eight steps of 0.1 s outlast the longer member of 0.4 s. The condition matters in the row
    // that destroys the manager, as Step would otherwise go through a null pointer.
    for (int i = 0; i < 8 && manager_ != nullptr; ++i) Step(0.1f);
    if (c.fromCleanup && sequence) sequence->StopAllTweeners(true);
    EXPECT_GE(calls, 1);
    // The row that destroyed the manager gets a fresh one after a frame has passed, because the
    // steps below still need a manager.
    if (manager_ == nullptr) {
      driver_.Tick();
      SetUp();
    }
    sequence.reset();
    Step(0.1f, 2);
    // After the test gives up its handle the sequence must be gone. A member callback holding a
    // shared handle to it would keep it alive and fail here.
    EXPECT_TRUE(watch.expired());
  }
}

// A sequencer held without a shared handle (a screen's member, a unique_ptr) completes through
// its members and may be destroyed from inside any of its call-outs.
TEST_F(KVXTweenSequenceTest,
       ASequencerHeldWithoutASharedHandleCompletesAndMayBeDestroyedFromInside) {
  using Owner = std::unique_ptr<KVXTweenSequencer>;
  {
    // There is no shared handle in this test, so the sequencer cannot extend its own life through
    // one while its callbacks run.
    Owner owner = std::make_unique<KVXTweenSequencer>();
    Listen(*owner);
    owner->AddTweener(Member(0.25f, 0));
    owner->AddTweener(Member(0.5f, 0));
    owner->StartSequence();
    Step(0.25f, 4);
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
  }
  // Each row drives the sequence to one particular call-out and destroys the owner there, while
  // the sequencer's own function is still running further up the stack.
  struct Case {
    const char* what;
    // Arranges for `owner` to be destroyed inside, then drives the sequence there.
    std::function<void(KVXTweenSequenceTest&, Owner&, const std::function<void()>& destroy)> run;
  };
  const std::vector<Case> cases = {
      {"its start listener",
       [](KVXTweenSequenceTest&, Owner& owner, const std::function<void()>& destroy) {
         owner->onSequenceStarted += destroy;
         owner->StartSequence();
       }},
      {"a member's start value shown by StartSequence",
       [](KVXTweenSequenceTest& t, Owner& owner, const std::function<void()>& destroy) {
         // The action destroys the owner at its first sample, which an undelayed member takes
         // while StartSequence is still going through the members.
         owner->AddTweener(
             std::make_shared<KVXGenericTweener>([destroy](float) { destroy(); }, 1.0f));
         owner->StartSequence();
         t.Step(0.1f);
       }},
      {"a step's start",
       [](KVXTweenSequenceTest&, Owner& owner, const std::function<void()>& destroy) {
         // The step destroys the owner instead of keeping the callback it is given, so its end is
         // never reported.
         owner->AddStep([destroy](std::function<void()>) { destroy(); }, nullptr);
         owner->StartSequence();
       }},
      {"its completed listener",
       [](KVXTweenSequenceTest& t, Owner& owner, const std::function<void()>& destroy) {
         owner->onSequenceCompleted += [destroy](bool, bool) { destroy(); };
         owner->StartSequence();
         t.Step(0.25f, 5);
       }},
      {"its cleanup listener",
       [](KVXTweenSequenceTest& t, Owner& owner, const std::function<void()>& destroy) {
         owner->onSequenceCleanup += [destroy](bool, bool) { destroy(); };
         owner->StartSequence();
         t.Step(0.25f, 5);
       }},
      {"a member's completion during a cancel",
       [](KVXTweenSequenceTest&, Owner& owner, const std::function<void()>& destroy) {
         // The front member is the 0.25 s one added by the loop below before run is called. The
         // cancel calls completions, so the owner goes while CancelSequence still has a second
         // member to deal with.
         owner->members().front()->AddOnTweenCompleted(destroy);
         owner->StartSequence();
         owner->CancelSequence(false, true);
       }},
      {"a member's cleanup during the stop",
       [](KVXTweenSequenceTest& t, Owner& owner, const std::function<void()>& destroy) {
         owner->members().front()->AddOnTweenCleanup([destroy](KVXTweenerBase*) { destroy(); });
         owner->StartSequence();
         t.Step(0.1f);
         owner->StopAllTweeners(false);
       }},
      {"a step's stop while cancelling",
       [](KVXTweenSequenceTest&, Owner& owner, const std::function<void()>& destroy) {
         // This step never reports its end, so it is still running at the cancel and its stop
         // function has to be called.
         owner->AddStep([](std::function<void()>) {}, [destroy](bool) { destroy(); });
         owner->StartSequence();
         owner->CancelSequence(false, false);
       }},
      {"a member's sample during ResetTweeners",
       [](KVXTweenSequenceTest& t, Owner& owner, const std::function<void()>& destroy) {
         // The same action also runs when the sequence starts and on the first update. The flag
         // holds the destruction back until ResetTweeners takes its sample. It is shared because
         // the member may be sampled after this function has returned.
         auto armed = std::make_shared<bool>(false);
         owner->AddTweener(std::make_shared<KVXGenericTweener>(
             [destroy, armed](float) {
               if (*armed) destroy();
             },
             1.0f));
         owner->StartSequence();
         t.Step(0.1f);
         *armed = true;
         owner->ResetTweeners();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Owner owner = std::make_unique<KVXTweenSequencer>();
    owner->AddTweener(Member(0.25f, 0));
    owner->AddTweener(Member(0.5f, 0));
    int destroyed = 0;
    // May be called several times, since a member can be sampled again later; just the first call
    // counts. reset empties the handle before it deletes the object, so a call arriving during the
    // destruction also finds it empty.
    const std::function<void()> destroy = [&] {
      if (!owner) return;
      ++destroyed;
      owner.reset();
    };
    c.run(*this, owner, destroy);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner, nullptr);
    // Two seconds are enough for the longest member, 1 s, to run out and be dropped. A callback
    // still pointing at the destroyed sequencer would be reached in these updates.
    Step(0.25f, 8);  // the members run out or are dropped without reaching the lost sequencer
    EXPECT_EQ(manager_->ManagedCount(), 0);
  }
}

TEST_F(KVXTweenSequenceTest, OtherStepsAreWaitedForAndStoppedWithTheMembers) {
  auto sequence = KVXTweenSequencer::Create();
  Listen(*sequence);
  std::function<void()> stepDone;
  float value = 0;
  sequence->AddTweener(Member(0.2f, 0));
  // A step is any work that is not a tweener: its first function starts it and receives a callback
  // to report the end, its second stops it. Here the callback is put aside so that the test
  // decides when the step ends.
  sequence->AddStep([&](std::function<void()> done) { stepDone = std::move(done); }, nullptr);
  sequence->AddStep(nullptr, nullptr);  // nothing to start: finished at once
  sequence->StartSequence();
  // Both steps are counted even though the empty one has already finished, so the count tells how
  // many were added and not how many still run.
  EXPECT_EQ(sequence->StepCount(), 2);
  sequence->AddStep([&](std::function<void()>) { value = 1; }, nullptr);  // ignored while playing
  // Four updates let the 0.2 s member end and be noticed, which leaves the open step as the one
  // thing the sequence waits for.
  Step(0.1f, 4);
  EXPECT_EQ(events_, (std::vector<std::string>{"started"}));  // the step still runs
  stepDone();
  stepDone();  // a second report counts once
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "cleanup(f,f)", "completed(f,f)"}));
  EXPECT_EQ(sequence->StepCount(), 0);
  EXPECT_EQ(value, 0.0f);

  struct Case {
    bool undo, callCompletions;
    const char* completed;
  };
  // The step is unfinished in both rows, so the member's completion alone cannot end the sequence.
  // The end is therefore reported as cancelled even in the row that calls completions, unlike in a
  // sequence made of members alone.
  for (const Case& c : {Case{false, false, "completed(t,f)"}, Case{true, true, "completed(t,t)"}}) {
    SCOPED_TRACE(c.completed);
    events_.clear();
    auto again = KVXTweenSequencer::Create();
    Listen(*again);
    std::vector<bool> stops;
    std::function<void()> late;
    again->AddTweener(Member(5, 0));
    // The report callback is kept outside the step, so that it can be called both from the stop
    // function and after the cancel.
    again->AddStep([&](std::function<void()> done) { late = std::move(done); },
                   [&](bool callComplete) {
                     stops.push_back(callComplete);
                     late();  // a step reporting its end from its own stop changes nothing
                   });
    again->StartSequence();
    Step(0.1f);
    again->CancelSequence(c.undo, c.callCompletions);
    // The stop function runs exactly once and is told whether completions were asked for, so a
    // step can decide whether to finish its own callers.
    EXPECT_EQ(stops, std::vector<bool>{c.callCompletions});
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[2], c.completed);
    late();  // after the stop: nothing
    EXPECT_EQ(events_.size(), 3u);
  }
}

TEST_F(KVXTweenSequenceTest, SequenceDestroyedFromAStepIsSafe) {
  struct Case {
    const char* what;
    bool fromStop;
  };
  for (const Case& c : {Case{"a step's end completes it, its listener destroys it", false},
                        Case{"a step's stop destroys it while cancelling", true}}) {
    SCOPED_TRACE(c.what);
    auto sequence = KVXTweenSequencer::Create();
    std::weak_ptr<KVXTweenSequencer> watch = sequence;
    std::function<void()> done;
    // The sequence holds just this one step, so its report completes the whole run synchronously,
    // without a manager update.
    sequence->AddStep([&](std::function<void()> d) { done = std::move(d); },
                      [&](bool) {
                        // In the cancelling row the last handle goes away inside CancelSequence,
                        // between stopping the step and the end of the cancel.
                        if (c.fromStop) sequence.reset();
                      });
    if (!c.fromStop) sequence->onSequenceCompleted += [&](bool, bool) { sequence.reset(); };
    sequence->StartSequence();
    if (c.fromStop) {
      sequence->CancelSequence(false, true);
    } else {
      // The report leads to the completed event, whose listener drops the handle, so the sequencer
      // is destroyed before this call returns. The callback itself lives in the test's variable
      // and stays callable.
      done();
    }
    EXPECT_EQ(sequence, nullptr);
    EXPECT_TRUE(watch.expired());
    done();  // a report after the sequencer is gone does nothing
  }
}

}  // namespace
