// The animator wrapper: states played through its queue with completion actions, queued
// states that start at a point of the current one, clip lengths by name, events raised by
// key, and owners destroyed by their own completion actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"
#include "ui/kit/animator_controller.h"

namespace animator_controller_test {

using Corvel::AnimatorController;

// x runs 0 → 10 over `seconds`.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float seconds) {
  // The clip takes its length from the curve's last key, so Clip("CloseClip", 2.0f) lasts 2 s, the
  // value GetAnimationClipDuration later reports.
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 10));
  return clip;
}

// Sets up one animated object whose states differ in length, so the tests can reckon in steps of
// 0.25 s: Open takes 4 steps and Close 8. Clip names differ from state names on purpose, since
// states are played by one and lengths looked up by the other.
class AnimatorControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Character");
    animator_ = object_->AddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Character");
    // The first state added is the one the animator starts in. Three steps at the end of SetUp
    // make 0.75 s, which is past its 0.5 s.
    controller->AddState("Idle", Clip("IdleClip", 0.5f));
    controller->AddState("Open", Clip("OpenClip", 1.0f));
    controller->AddState("Close", Clip("CloseClip", 2.0f));
    controller->AddState("Loop", Clip("LoopClip", 1.0f), true);
    auto shout = std::make_shared<eng::AnimationClip>("ShoutClip");
    shout->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                    eng::AnimationCurve::Linear(0, 0, 1, 1));
    // Halfway through its 1 s the clip calls OnEvent with the key "shout", which the wrapper on
    // the same object receives.
    shout->AddEvent({0.5f, "OnEvent", "shout"});
    controller->AddState("Shout", shout);
    animator_->SetRuntimeAnimatorController(controller);
    wrapper_ = object_->AddComponent<AnimatorController>();
    driver_.Tick(3);  // the default state has ended
  }
  // Names the state that layer 0 is in, or gives an empty string when it is none of those listed.
  // A state added to SetUp must be added here as well to be recognised.
  std::string Current() const {
    for (const char* name : {"Idle", "Open", "Close", "Loop", "Shout"}) {
      if (animator_->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    }
    return "";
  }

  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  eng::Animator* animator_ = nullptr;
  AnimatorController* wrapper_ = nullptr;
};

TEST_F(AnimatorControllerTest, AStatePlayedWithAnActionStartsNextStepAndCompletesOnceItEnded) {
  int done = 0;
  wrapper_->Play("Open", [&] { ++done; });
  EXPECT_EQ(Current(), "Idle");  // not in the same call
  driver_.Tick();
  EXPECT_EQ(Current(), "Open");
  EXPECT_TRUE(driver_.TickUntil([&] { return done > 0; }, 20));
  EXPECT_GE(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // Open stays at its end for five more steps, so an action that was not dropped after its first
  // run would be counted again.
  driver_.Tick(5);
  EXPECT_EQ(done, 1);
}

TEST_F(AnimatorControllerTest, ALoopingStateNeverCompletes) {
  int done = 0;
  wrapper_->Play("Loop", [&] { ++done; });
  // Twenty steps are 5 s, five full rounds of the 1 s clip, so reaching the end of a round does
  // not count as completion.
  driver_.Tick(20);
  EXPECT_EQ(Current(), "Loop");
  EXPECT_TRUE(wrapper_->IsPlaying());
  EXPECT_EQ(done, 0);
}

TEST_F(AnimatorControllerTest, PlayingAnotherStateWithAnActionCompletesTheFirstAtOnceAndOnce) {
  std::vector<std::string> done;
  wrapper_->Play("Close", [&] { done.push_back("close"); });
  driver_.Tick();
  ASSERT_EQ(Current(), "Close");
  wrapper_->Play("Open", [&] { done.push_back("open"); });
  // Checked before any step is driven: the replaced state's action runs inside the second Play
  // call itself. The later comparison of the whole list shows that it does not run again when Open
  // ends.
  EXPECT_EQ(done, std::vector<std::string>{"close"});
  driver_.Tick(20);
  EXPECT_EQ(done, (std::vector<std::string>{"close", "open"}));
}

TEST_F(AnimatorControllerTest, AQueuedStateWithADurationStartsAtThatPointOfTheCurrentOne) {
  wrapper_->Play("Close", [] {});
  driver_.Tick();
  ASSERT_EQ(Current(), "Close");
  int finished = 0;
  wrapper_->PlayQueue("Open", 0, 0.8f, nullptr, [&] { ++finished; });
  float startedAt = -1;
  for (int i = 0; i < 20 && startedAt < 0; ++i) {
    // The time is read before the step because that is the position the wrapper decides on; after
    // the step the current state may already be another. Positions go up by 0.125, so 0.75 is too
    // early and 0.875 is the first to pass 0.8, inside the range checked below.
    const float before = animator_->GetCurrentAnimatorStateInfo(0).normalizedTime;
    driver_.Tick();
    if (animator_->IsInTransition(0) || Current() == "Open") startedAt = before;
  }
  // Close runs 2 s in 0.25 s steps: 0.125 of its length per step; the start comes at 80 %.
  EXPECT_GE(startedAt, 0.8f);
  EXPECT_LT(startedAt, 0.8f + 0.125f + 1e-4f);
  EXPECT_TRUE(driver_.TickUntil([&] { return finished == 1; }, 40));
  // The queued state is faded in, so its action may have run while the fade is still going on;
  // Current is only compared once the transition is over.
  EXPECT_TRUE(driver_.TickUntil([&] { return !animator_->IsInTransition(0); }, 40));
  EXPECT_EQ(Current(), "Open");

  // A condition holds a queued state back until it is true.
  bool ready = false;
  // With a start point of 0 only the condition holds the state back. Ten steps are 2.5 s, well
  // past the end of Open, and still nothing starts; one step after ready turns true Close is
  // current, without a fade.
  wrapper_->PlayQueue(
      "Close", 0, 0.0f, [&] { return ready; }, nullptr);
  driver_.Tick(10);
  EXPECT_EQ(Current(), "Open");
  ready = true;
  driver_.Tick();
  EXPECT_EQ(Current(), "Close");
}

TEST_F(AnimatorControllerTest, ClipLengthsAreFoundByName) {
  struct Case {
    const char* clip;
    float seconds;
  };
  // The lookup uses clip names, not state names, and a name that matches no clip gives 0 rather
  // than an error.
  for (const Case& c :
       std::vector<Case>{{"CloseClip", 2.0f}, {"OpenClip", 1.0f}, {"Missing", 0.0f}, {"", 0.0f}}) {
    SCOPED_TRACE(c.clip);
    EXPECT_FLOAT_EQ(wrapper_->GetAnimationClipDuration(c.clip), c.seconds);
  }
}

TEST_F(AnimatorControllerTest, ClipEventsRaiseTheirKeysAndUnknownKeysOnlyLog) {
  auto* other = eng::SceneObject::Create("Other");
  // The object stays inactive while it is put together, so the wrapper first becomes active with
  // both event pairs in place.
  other->SetActive(false);
  other->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(
      animator_->RuntimeAnimatorController());
  int shouts = 0;
  auto* wrapper = other->AddComponent<AnimatorController>();
  // The two handlers add different amounts so that the total shows which of them ran: 1 means the
  // later pair alone, 10 the earlier one and 11 both.
  wrapper->eventPairs = {{"shout", [&] { shouts += 10; }},
                         {"shout", [&] { ++shouts; }}};  // the later pair wins
  other->SetActive(true);
  eng::LogCapture logs;
  wrapper->Play("Shout");
  driver_.Tick(4);
  EXPECT_EQ(shouts, 1);
  // The warning is written even though a handler was found, and it names the clip rather than the
  // state.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                            "[AnimatorController] OnEvent : ClipName - ShoutClip / Key - shout"));
  // Emptied so that the next check can only be met by the call that follows.
  logs.Clear();
  wrapper->OnEvent("nobody");
  EXPECT_EQ(shouts, 1);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "Key - nobody"));
}

TEST_F(AnimatorControllerTest, AQueuedStateCrossFadesOverItsShareOfTheStateItStartsFrom) {
  wrapper_->Play("Close", [] {});
  driver_.Tick();
  wrapper_->PlayQueue("Open", 0, 0.8f, nullptr, nullptr);
  ASSERT_TRUE(driver_.TickUntil([&] { return animator_->IsInTransition(0); }, 20));
  // The wrapper rebinds first: the fade runs from the default state, 0.8 of its 0.5 s.
  EXPECT_TRUE(animator_->GetNextAnimatorStateInfo(0).IsName("Open"));
  // The fade lasts 0.8 × 0.5 s = 0.4 s. Measured against the 2 s of Close it would be 1.6 s and
  // still be running after this step.
  driver_.Tick();
  EXPECT_FALSE(animator_->IsInTransition(0));
  EXPECT_EQ(Current(), "Open");
}

TEST_F(AnimatorControllerTest, AnEventWithoutAHandlerLogsThePlayingClipOnlyWhileOnePlays) {
  struct Case {
    bool withClip;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases = {
      {true, {"[AnimatorController] OnEvent : ClipName - Idle / Key - hit"}}, {false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withClip);
    auto* other = eng::SceneObject::Create("Other");
    auto* animator = other->AddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Other");
    // The clip loops so that it is still playing when the event is raised. The other case has a
    // state with no clip, which leaves the warning without a name to print, and then nothing is
    // logged.
    controller->AddState("Idle", c.withClip ? Clip("Idle", 1.0f) : nullptr, true);
    animator->SetRuntimeAnimatorController(controller);
    auto* wrapper = other->AddComponent<AnimatorController>();
    driver_.Tick();
    eng::LogCapture logs;
    wrapper->OnEvent("hit");
    std::vector<std::string> warnings;
    for (const eng::LogEntry& entry : logs.Entries()) {
      if (entry.level == eng::LogLevel::Warning) warnings.push_back(entry.message);
    }
    // Comparing the whole list also catches a surplus warning, which a search for one message
    // would miss.
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_EQ(logs.Count(eng::LogLevel::Error) + logs.Count(eng::LogLevel::Exception), 0u);
  }
}

struct KillCase {
  const char* name;
  bool replace;  // destroyed by the action a second play completes, else by the frame step
};

class AnimatorControllerKillTest : public AnimatorControllerTest,
                                   public ::testing::WithParamInterface<KillCase> {};

TEST_P(AnimatorControllerKillTest, AnActionThatDestroysItsOwnerEndsTheStepSafely) {
  // The handle notices when the object is destroyed. The fixture's raw pointers do not, so once
  // the action has run neither object_ nor wrapper_ may be used.
  eng::ObjPtr<eng::SceneObject> object(object_);
  bool queuedRan = false;
  // The action destroys the object while the wrapper that called it is still in the middle of its
  // own function, so the wrapper must not touch its members afterwards.
  wrapper_->Play("Open", [&] { eng::DestroyImmediate(object); });
  driver_.Tick();
  // Leaves another entry waiting behind Open. Its action shares queuedRan with the one given to
  // Idle below, so the flag shows whether anything was carried on after the owner had gone.
  wrapper_->PlayQueue("Close", 0, 0.0f, nullptr, [&] { queuedRan = true; });
  if (GetParam().replace) {
    // Open's action runs inside this call and destroys the wrapper before Play returns, so Idle
    // must not be started or its action kept.
    wrapper_->Play("Idle", [&] { queuedRan = true; });
  } else {
    driver_.Tick(10);
  }
  EXPECT_FALSE(object.IsAlive());
  // Further steps give a leftover action the chance to run and set the flag.
  driver_.Tick(10);
  EXPECT_FALSE(queuedRan);
}

// The case's name becomes part of the test's name, for which GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Owners, AnimatorControllerKillTest,
                         ::testing::Values(KillCase{"ByTheFrameStep", false},
                                           KillCase{"ByASecondPlay", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace animator_controller_test
