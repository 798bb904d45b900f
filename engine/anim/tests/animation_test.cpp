/*
 * Runs an Animation component through whole frames and checks the resulting transform values,
 * state times and play flags. The fixture gives each test a body with one child and a driver with
 * a fixed frame length, so expected numbers follow from counting ticks. MoveClip is the usual
 * input: it moves x by 5 units a second, which is 1.25 a tick at normal speed. The tests in the
 * later namespaces use the same fixture.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "testing/frame_driver.h"

namespace {

using eng::AnimatedProperty;
using eng::Animation;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::WrapMode;

// x runs 0 → 10 over two seconds; the child "Arm" grows from scale 1 to 3 on y.
std::shared_ptr<AnimationClip> MoveClip(WrapMode mode = WrapMode::Default) {
  // The empty path binds a curve to the animated object itself, and "Arm" binds one to the child
  // of that name.
  auto clip = std::make_shared<AnimationClip>("Move");
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 10));
  clip->SetCurve("Arm", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 2, 3));
  clip->SetWrapMode(mode);
  return clip;
}

// The child has to be called "Arm", or the second curve of MoveClip would find no target and
// ArmScaleY would not change.
class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Body");
    arm_ = eng::SceneObject::Create("Arm", object_);
    animation_ = object_->AddComponent<Animation>();
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }
  float ArmScaleY() const { return arm_->GetTransform()->LocalScale().y; }

  // A quarter second is exact in binary floating point, so sums of ticks land precisely on clip
  // ends such as 2.0, which the boundary tests depend on.
  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  eng::SceneObject* arm_ = nullptr;
  Animation* animation_ = nullptr;
};

TEST(AnimationClipTest, LengthIsTheLastKeyAndEmptyCurvesUnbind) {
  AnimationClip clip("Idle");
  EXPECT_EQ(clip.Length(), 0.0f);
  clip.SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 1.5f, 2));
  clip.SetCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 3, 1));
  EXPECT_FLOAT_EQ(clip.Length(), 3.0f);
  // The same path and property replace the earlier curve, so the count stays at two. The length is
  // not a high-water mark: it drops from 3 to 1.5, the end of the other curve.
  clip.SetCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 0.5f, 1));
  EXPECT_EQ(clip.Curves().size(), 2u);
  EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
  clip.SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve());
  EXPECT_EQ(clip.Curves().size(), 1u);
}

TEST_F(AnimationTest, SetClipGivesTheDefaultClipAStateOfItsName) {
  animation_->SetClip(MoveClip());
  ASSERT_NE((*animation_)["Move"], nullptr);
  EXPECT_EQ((*animation_)["Move"]->Clip(), animation_->Clip());
  EXPECT_EQ((*animation_)["Other"], nullptr);
  EXPECT_EQ(animation_->GetClipCount(), 1);
  // This is a different clip object under the same name. The existing state has to take it over,
  // without a second state being added.
  animation_->SetClip(MoveClip());
  EXPECT_EQ(animation_->GetClipCount(), 1);
  EXPECT_EQ((*animation_)["Move"]->Clip(), animation_->Clip());
}

TEST_F(AnimationTest, SampleAppliesTheEnabledStatesPoseAtOnce) {
  animation_->SetClip(MoveClip());
  eng::AnimationState* state = animation_->GetState("Move");
  // Normalized time is a share of the clip's length: 0.25 of 2 s is 0.5 s.
  state->SetNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(state->Time(), 0.5f);
  animation_->Sample();
  EXPECT_EQ(X(), 0.0f) << "a disabled state poses nothing";
  // Sampling needs the state enabled and weighted, though not played. A quarter of the way gives x
  // = 10 * 0.25 = 2.5 and an arm scale of 1 + 2 * 0.25 = 1.5.
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  animation_->Sample();
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_FLOAT_EQ(ArmScaleY(), 1.5f);
}

TEST_F(AnimationTest, PlaybackFollowsTheWrapModeAtTheEnd) {
  // A clip that ends rewinds its state's time to 0 while x stays at the last pose, 10. The modes
  // that go on count time past the length without wrapping it, so 2.5 is expected there. Loop is
  // then 0.5 s into its second pass, at x = 2.5; PingPong is 0.5 s into its way back, at 10 - 2.5
  // = 7.5.
  struct Case {
    WrapMode mode;
    bool playing;
    float time, x;
  };
  // 2.5 s into a 2 s clip.
  const Case cases[] = {
      {WrapMode::Default, false, 0.0f, 10.0f},     {WrapMode::Once, false, 0.0f, 10.0f},
      {WrapMode::Loop, true, 2.5f, 2.5f},          {WrapMode::PingPong, true, 2.5f, 7.5f},
      {WrapMode::ClampForever, true, 2.5f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    animation_->SetClip(MoveClip(c.mode));
    // The clips of all cases share the name "Move", and Play keeps a state's time, so the time
    // left by the previous case has to be cleared first.
    animation_->Stop();
    ASSERT_TRUE(animation_->Play());
    driver_.Tick(10);
    EXPECT_EQ(animation_->IsPlaying("Move"), c.playing);
    EXPECT_FLOAT_EQ(animation_->GetState("Move")->Time(), c.time);
    EXPECT_FLOAT_EQ(X(), c.x);
  }
}

TEST_F(AnimationTest, PlayingAutomaticallyPlaysTheDefaultClipEachTimeTheObjectIsShown) {
  struct Case {
    const char* name;
    bool automatic;
    float x;  // one second after the object is shown
  };
  for (const Case& c : {Case{"automatic", true, 5.0f}, Case{"by hand", false, 0.0f}}) {
    SCOPED_TRACE(c.name);
    object_->SetActive(false);
    // Stopping keeps the pose, so without this reset the second case would still show the x = 5 of
    // the first.
    object_->GetTransform()->SetLocalPosition({0, 0, 0});
    animation_->SetClip(MoveClip());
    animation_->Stop();
    animation_->SetPlayAutomatically(c.automatic);
    EXPECT_FALSE(animation_->IsPlaying()) << "nothing plays while hidden";
    object_->SetActive(true);
    EXPECT_EQ(animation_->IsPlaying("Move"), c.automatic);
    // Four ticks make one second, which takes x to 5 if the clip was started.
    driver_.Tick(4);
    EXPECT_FLOAT_EQ(X(), c.x);
  }
  // A copy keeps the setting; turning it off leaves the clip playing.
  animation_->SetPlayAutomatically(true);
  eng::SceneObject* copy = eng::Instantiate(object_);
  EXPECT_TRUE(copy->GetComponent<Animation>()->PlayAutomatically());
  animation_->SetPlayAutomatically(false);
  object_->SetActive(false);
  // With the setting off, showing the object again starts nothing.
  object_->SetActive(true);
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(AnimationTest, LoopAtAWholeNumberOfLengthsShowsTheLastPose) {
  animation_->SetClip(MoveClip(WrapMode::Loop));
  animation_->Play();
  // Eight ticks are exactly one length. A plain remainder would give 0 and show the first pose, x
  // = 0; the last pose is expected instead.
  driver_.Tick(8);
  EXPECT_FLOAT_EQ(animation_->GetState("Move")->Time(), 2.0f);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  driver_.Tick(8);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  // One tick past two whole lengths, at 4.25 s, is 0.25 s into the third pass, so x = 1.25.
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 1.25f);
}

TEST_F(AnimationTest, PlayStopsAndRewindsTheOthersButKeepsItsOwnTime) {
  animation_->SetClip(MoveClip());
  auto other = std::make_shared<AnimationClip>("Hop");
  other->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 1));
  animation_->AddClip(other);
  animation_->Play("Hop");
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(animation_->GetState("Hop")->Time(), 0.5f);

  // Set before playing, to show that Play does not rewind its own state: one tick later the time
  // is 1.25 s and x is 6.25. A rewind would give 1.25.
  animation_->GetState("Move")->SetTime(1.0f);
  ASSERT_TRUE(animation_->Play("Move"));
  EXPECT_FALSE(animation_->IsPlaying("Hop"));
  EXPECT_EQ(animation_->GetState("Hop")->Time(), 0.0f);
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 6.25f);

  animation_->Stop();
  EXPECT_FALSE(animation_->IsPlaying());
  EXPECT_EQ(animation_->GetState("Move")->Time(), 0.0f);
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 6.25f) << "stopping keeps the pose";
}

TEST_F(AnimationTest, PlayWithoutAStateFailsWithAWarning) {
  // The capture has to exist before the calls whose warnings it is to hold.
  eng::LogCapture log;
  EXPECT_FALSE(animation_->Play());
  EXPECT_FALSE(animation_->Play("Missing"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Missing"));
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(AnimationTest, SpeedScalesAndADisabledComponentHolds) {
  animation_->SetClip(MoveClip(WrapMode::ClampForever));
  animation_->Play();
  // At double speed one tick of 0.25 s moves the state by 0.5 s, so x reaches 2.5.
  animation_->GetState("Move")->SetSpeed(2.0f);
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  animation_->SetEnabled(false);
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  // The component is enabled again while its object is hidden, and time must still stand at 0.5 s.
  // Once the object is shown, playback goes on from there to 1.0 s, where x is 5.
  object_->SetActive(false);
  animation_->SetEnabled(true);
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(animation_->GetState("Move")->Time(), 0.5f);
  object_->SetActive(true);
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(AnimationTest, WeightsAverageTheStatesThatDriveOneValue) {
  auto low = std::make_shared<AnimationClip>("Low");
  // Constant curves make the result depend on the weights alone, not on the states' times.
  low->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 2));
  auto high = std::make_shared<AnimationClip>("High");
  high->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 8));
  animation_->AddClip(low);
  animation_->AddClip(high);
  for (auto [name, weight] : {std::pair{"Low", 3.0f}, std::pair{"High", 1.0f}}) {
    animation_->GetState(name)->SetEnabled(true);
    animation_->GetState(name)->SetWeight(weight);
  }
  animation_->Sample();
  // The weighted mean is (3 * 2 + 1 * 8) / (3 + 1) = 3.5.
  EXPECT_FLOAT_EQ(X(), 3.5f);
}

TEST_F(AnimationTest, AClonePlaysOnItsOwn) {
  animation_->SetClip(MoveClip(WrapMode::ClampForever));
  animation_->Play();
  driver_.Tick(2);
  eng::SceneObject* copy = eng::Instantiate(object_);
  Animation* copied = copy->GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  // The clone must own a separate state, or stopping the copy would also rewind the original.
  ASSERT_NE(copied->GetState("Move"), animation_->GetState("Move"));
  EXPECT_FLOAT_EQ(copied->GetState("Move")->Time(), 0.5f);
  copied->Stop();
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(animation_->GetState("Move")->Time(), 1.0f);
  EXPECT_FALSE(copied->IsPlaying());
  // The stopped copy keeps the pose it was cloned with, x = 2.5 at 0.5 s, while the original has
  // moved on to 1.0 s.
  EXPECT_FLOAT_EQ(copy->GetTransform()->LocalPosition().x, 2.5f);
}

}  // namespace

namespace animation_play_once_test {

TEST_F(AnimationTest, PlayOnceEndsAtTheClipsLengthWhateverTheWrapModeAndCallsBackOnce) {
  // A looping clip never ends by itself, so the end seen below can only come from PlayOnce.
  animation_->AddClip(MoveClip(WrapMode::Loop));
  int ends = 0;
  ASSERT_TRUE(animation_->PlayOnce("Move", [&] { ++ends; }));
  // Seven ticks are 1.75 s, one frame short of the clip's 2 s.
  driver_.Tick(7);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(animation_->IsPlaying("Move"));
  driver_.Tick(1);
  EXPECT_EQ(ends, 1) << "two seconds of quarter-second frames";
  EXPECT_FLOAT_EQ(X(), 10.0f) << "the last pose stays";
  EXPECT_FALSE(animation_->IsPlaying());
  // Another full length passes, to show that the callback is not called a second time.
  driver_.Tick(8);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animation_->GetState("Move")->GetWrapMode(), WrapMode::Loop)
      << "its own mode is left as it was";
  ASSERT_TRUE(animation_->Play("Move"));
  // Nine ticks are 2.25 s, past the point where a single run would have ended.
  driver_.Tick(9);
  EXPECT_TRUE(animation_->IsPlaying("Move")) << "a plain play loops again";
}

TEST_F(AnimationTest, PlayOnceDropsItsEndWhenStoppedReplacedOrMissingAndMayDestroyTheObject) {
  animation_->AddClip(MoveClip());
  struct Case {
    const char* name;
    std::function<void()> interrupt;
  };
  // Each interruption comes at 0.5 s, and the twelve ticks after it are 3 s, longer than the clip.
  // A callback that was still pending would therefore show up in the count. In the last case the
  // clip itself plays on, but without its callback.
  for (const Case& c : {Case{"stop", [this] { animation_->Stop(); }},
                        Case{"stop by name", [this] { animation_->Stop("Move"); }},
                        Case{"played plainly", [this] { animation_->Play("Move"); }}}) {
    SCOPED_TRACE(c.name);
    int ends = 0;
    animation_->PlayOnce("Move", [&] { ++ends; });
    driver_.Tick(2);
    c.interrupt();
    driver_.Tick(12);
    EXPECT_EQ(ends, 0);
    animation_->Stop();
  }
  int ends = 0;
  EXPECT_FALSE(animation_->PlayOnce("Missing", [&] { ++ends; }));
  EXPECT_EQ(ends, 0);
  // The callback destroys the object that owns the component calling it. From then on object_,
  // arm_ and animation_ point to destroyed objects, so only the local counter is read.
  ASSERT_TRUE(animation_->PlayOnce("Move", [this, &ends] {
    ++ends;
    eng::DestroyImmediate(object_);
  }));
  // The clip ends on the eighth tick; the ninth runs one more frame after the object is gone.
  driver_.Tick(9);
  EXPECT_EQ(ends, 1);
}

}  // namespace animation_play_once_test

// ---- Clips added by name at run time ------------------------------------------------------------

namespace animation_runtime_clip_test {

TEST_F(AnimationTest, AClipAddedByNameIsKeptOnceAndSampledAtItsStartWithoutPlaying) {
  auto forward = MoveClip();
  auto other = std::make_shared<AnimationClip>("Other");
  other->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 7, 1, 9));
  // The state goes by the given name, not by the clip's own name, "Move".
  EXPECT_TRUE(animation_->AddClipIfMissing(forward, "HandForward"));
  // A second clip under the same name leaves the first in place.
  EXPECT_FALSE(animation_->AddClipIfMissing(other, "HandForward"));
  EXPECT_FALSE(animation_->AddClipIfMissing(nullptr, "Nothing"));
  ASSERT_NE(animation_->GetState("HandForward"), nullptr);
  EXPECT_EQ(animation_->GetState("HandForward")->Clip(), forward);
  EXPECT_EQ(animation_->GetState("Nothing"), nullptr);

  // Moves both targets away from the clip's first pose, so that sampling at 0 has a visible
  // effect.
  object_->GetTransform()->SetLocalPosition(eng::Vector3(4, 0, 0));
  arm_->GetTransform()->SetLocalScale(eng::Vector3(1, 5, 1));
  EXPECT_TRUE(animation_->SampleClipAt("HandForward", 0.0f));
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(ArmScaleY(), 1.0f);
  // The time is in seconds: 1 s into the 2 s clip gives x = 5, where a normalized 1 would give 10.
  EXPECT_TRUE(animation_->SampleClipAt("HandForward", 1.0f));
  EXPECT_FLOAT_EQ(X(), 5.0f);
  // Sampling plays nothing: frames leave the pose, and the state keeps its time.
  driver_.TickFor(1.0);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  EXPECT_FALSE(animation_->IsPlaying());
  EXPECT_FLOAT_EQ(animation_->GetState("HandForward")->Time(), 0.0f);
  EXPECT_FALSE(animation_->SampleClipAt("Missing", 0.0f));
}

}  // namespace animation_runtime_clip_test
