// The clip holder: keyed plays, lengths, and the animator switched off after a one-shot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "testing/frame_driver.h"
#include "ui/kit/holder_animation_clip.h"

namespace {
namespace holder_animation_clip_test {

// x runs 0 → 10 over `seconds`.
std::shared_ptr<eng::AnimationClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 10));
  return clip;
}

// One object carries both the animator and the holder under test. The three states differ in
// length and looping, and the holder's pairs map lower-case keys to the capitalised state names.
class HolderAnimationClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Intro");
    animator_ = object_->AddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Intro");
    // The last argument makes this state loop. The other two leave it out and are one-shots.
    controller->AddState("Idle", Clip("Idle", 1.0f), true);
    controller->AddState("Open", Clip("Open", 0.5f));
    controller->AddState("Long", Clip("Long", 1.0f));
    animator_->SetRuntimeAnimatorController(controller);
    holder_ = object_->AddComponent<Corvel::Holder_Animation_Clip>();
    // "intro" appears twice on purpose: the first pair must win, so its clip is "Open" with 0.5 s
    // and not "Long" with 1 s.
    holder_->ClipPairContainer = {
        {"intro", "Open"}, {"idle", "Idle"}, {"long", "Long"}, {"intro", "Long"}};
  }

  // Steps of 1/8 s: 0.5 s is four frames exactly.
  testing_support::FrameDriver driver_{0.125};
  eng::SceneObject* object_ = nullptr;
  eng::Animator* animator_ = nullptr;
  Corvel::Holder_Animation_Clip* holder_ = nullptr;
};

TEST_F(HolderAnimationClipTest, KeysGiveTheFirstPairsClipAndItsLength) {
  EXPECT_EQ(holder_->GetClipName("intro"), "Open");
  // Keys match by exact case, and an unknown key gives an empty name, or a length of 0 below,
  // instead of failing.
  EXPECT_EQ(holder_->GetClipName("Intro"), "");
  EXPECT_FLOAT_EQ(holder_->GetLength("intro"), 0.5f);
  EXPECT_FLOAT_EQ(holder_->GetLength("missing"), 0.0f);
  // IsLoop takes a clip's name, not a key: "Idle" loops, while the key "idle" is no clip name and
  // gives false.
  EXPECT_TRUE(holder_->IsLoop("Idle"));
  EXPECT_FALSE(holder_->IsLoop("Open"));
  EXPECT_FALSE(holder_->IsLoop("idle"));
  holder_->Play("long");
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Long"));
}

TEST_F(HolderAnimationClipTest, AOneShotSwitchesTheAnimatorOffAfterItsLengthAndTwoFrameEnds) {
  struct Case {
    const char* name;
    bool alwaysEnable;
    const char* key;
    bool enabledAfter;
  };
  for (const Case& c : std::vector<Case>{{"always on", true, "intro", true},
                                         {"one-shot", false, "intro", false},
                                         {"looping", false, "idle", true}}) {
    SCOPED_TRACE(c.name);
    // The one-shot case ends with the animator off, so each case sets the enabled state anew
    // before it plays.
    holder_->SetEnable(true);
    holder_->alwaysEnable = c.alwaysEnable;
    holder_->Play(c.key);
    EXPECT_TRUE(animator_->Enabled());
    // Of these four ticks one goes to the first frame end and three count as time, 3 × 0.125 =
    // 0.375 s. The fifth tick completes 0.5 s and also reaches the second frame end.
    driver_.Tick(4);  // a frame end and 0.375 s
    EXPECT_TRUE(animator_->Enabled());
    driver_.Tick();  // 0.5 s, then the frame end
    EXPECT_EQ(animator_->Enabled(), c.enabledAfter);
    // Another 2.5 s, to show that the always-on and looping cases are not switched off late
    // either.
    driver_.Tick(20);
    EXPECT_EQ(animator_->Enabled(), c.enabledAfter);
  }
}

TEST_F(HolderAnimationClipTest, OnAnInactiveObjectAOneShotSwitchesTheAnimatorOffAtOnce) {
  holder_->alwaysEnable = false;
  // This disables the holder component and leaves the object itself active. With no routine to
  // wait in, Play must switch the animator off within the call, so no tick follows.
  holder_->SetEnabled(false);
  holder_->Play("intro");
  EXPECT_FALSE(animator_->Enabled());
  EXPECT_FALSE(holder_->IsDisablePending());
}

TEST_F(HolderAnimationClipTest, ASecondPlayOrReadyCancelsTheFirstSwitchOff) {
  holder_->alwaysEnable = false;
  holder_->Play("intro");
  driver_.Tick(3);
  holder_->Play("long");  // 1 s from here
  // The first switch-off was due five ticks after its Play. Eight have passed by now, so the
  // animator is on only because the second Play cancelled it. The second is due after nine ticks
  // of its own, 1 s being eight, which the next four complete.
  driver_.Tick(5);
  EXPECT_TRUE(animator_->Enabled());  // the first switch-off would have run by now
  driver_.Tick(4);
  EXPECT_FALSE(animator_->Enabled());

  holder_->Play("intro");
  driver_.Tick(2);
  holder_->Ready();
  EXPECT_FALSE(holder_->IsDisablePending());
  driver_.Tick(20);
  EXPECT_TRUE(animator_->Enabled());
}

TEST_F(HolderAnimationClipTest, AHolderDestroyedWhileItsSwitchOffWaitsNeverSwitchesOff) {
  holder_->alwaysEnable = false;
  holder_->Play("intro");
  driver_.Tick(2);
  // Only the component is destroyed. The object and its animator live on, so the animator can
  // still be read below, but holder_ must not be used again.
  eng::DestroyImmediate(holder_);
  driver_.Tick(10);  // the routine must not resume on the destroyed holder
  EXPECT_TRUE(animator_->Enabled());
}

}  // namespace holder_animation_clip_test
}  // namespace
