/*
 * Samples clips onto an animation component and checks both the pose that results and what the
 * component is doing afterwards. The fixture gives each test a fresh object with an animation
 * component. Slide supplies a clip whose x is five times the time in seconds, so a pose can be
 * read back as a clip time. Ticking the driver after a sample then shows whether the clip runs on
 * or the pose stands still.
 */
#include "framework/core/extensions/animation_extensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

using eng::AnimatedProperty;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::WrapMode;
namespace Sampling = KVX::UnityAnimationExtensions;

// x runs 0 → 10 over two seconds.
std::shared_ptr<AnimationClip> Slide(const char* name, WrapMode mode = WrapMode::Default) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 10));
  clip->SetWrapMode(mode);
  return clip;
}

class AnimationExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object_ = eng::SceneObject::Create("Dice");
    animation_ = object_->AddComponent<eng::Animation>();
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  // One tick is a quarter of a second, which moves a playing Slide clip by 1.25 in x. As a member
  // it is constructed before SetUp creates the object.
  testing_support::FrameDriver driver_{0.25};
  eng::SceneObject* object_ = nullptr;
  eng::Animation* animation_ = nullptr;
};

// The end of a looping clip is its last pose too, not the first one it wraps round to.
TEST_F(AnimationExtensionsTest, NormalizedOneWithoutPlayLeavesTheLastPoseAndNothingPlaying) {
  for (WrapMode mode :
       {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::ClampForever}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto clip = Slide("Roll", mode);
    Sampling::SampleNormalizedTime(animation_, clip, 1.0f, false);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(animation_->IsPlaying());
    EXPECT_EQ(animation_->Clip(), clip);
    driver_.Tick(3);
    EXPECT_FLOAT_EQ(X(), 10.0f) << "a sampled pose stays while nothing plays";
    // Puts x back to 0, so the next mode cannot pass on the pose left by this one.
    object_->GetTransform()->SetLocalPosition({});
  }
}

TEST_F(AnimationExtensionsTest, PlayAfterSampleRunsOnFromTheSampledTime) {
  auto clip = Slide("Roll", WrapMode::ClampForever);
  // Half a second is x = 2.5, and one tick later the clip stands at 0.75 s, x = 3.75. A play that
  // started again from zero would give 1.25.
  Sampling::SampleTime(animation_, clip, 0.5f, true);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_TRUE(animation_->IsPlaying("Roll"));
  driver_.Tick(1);
  EXPECT_FLOAT_EQ(X(), 3.75f);
}

TEST_F(AnimationExtensionsTest, SamplingStopsTheClipsThatWerePlaying) {
  auto spin = std::make_shared<AnimationClip>("Spin");
  spin->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 1, 2));
  spin->SetWrapMode(WrapMode::Loop);
  animation_->AddClip(spin);
  animation_->Play("Spin");
  driver_.Tick(2);
  const float scale = object_->GetTransform()->LocalScale().x;

  // Roll drives only the position, so a further change of scale could come only from Spin. Half of
  // the two-second clip is 1 s, x = 5.
  Sampling::SampleNormalizedTime(animation_, Slide("Roll"), 0.5f, false);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  EXPECT_FALSE(animation_->IsPlaying("Spin"));
  EXPECT_FLOAT_EQ(object_->GetTransform()->LocalScale().x, scale)
      << "the stopped clip's values are not blended into the pose";
}

TEST_F(AnimationExtensionsTest, DefaultClipFormsUseTheComponentsClip) {
  animation_->SetClip(Slide("Roll"));
  Sampling::SampleTime(animation_, 1.5f, false);
  EXPECT_FLOAT_EQ(X(), 7.5f);
  // 0.2 of two seconds is 0.4 s, x = 2. The state still holds that time after the call.
  Sampling::SampleNormalizedTime(animation_, 0.2f, false);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_FLOAT_EQ(animation_->GetState("Roll")->Time(), 0.4f);
}

TEST_F(AnimationExtensionsTest, AnAbsentActionDoesNothing) {
  auto roll = Slide("Roll");
  animation_->SetClip(roll);
  animation_->Play();
  // Without an action the call changes nothing: Roll plays on, the default clip stays, and no
  // state is made for the other clip.
  Sampling::SampleAnimationClipState(animation_, Slide("Other"), nullptr, false);
  EXPECT_TRUE(animation_->IsPlaying("Roll"));
  EXPECT_EQ(animation_->Clip(), roll);
  EXPECT_EQ(animation_->GetState("Other"), nullptr);
}

TEST_F(AnimationExtensionsTest, TheActionPlacesTheStateBeforeThePose) {
  // Starts at -1, a time the state should not report, so an action that never runs fails the check
  // below.
  float seen_time = -1.0f;
  Sampling::SampleAnimationClipState(animation_, Slide("Roll"),
                                     KVX::AnimationStateAction([&](eng::AnimationState* state) {
                                       seen_time = state->Time();
                                       // The pose is taken after this change: 1 s gives x = 5,
                                       // while posing before the action would leave x at 0.
                                       state->SetTime(1.0f);
                                     }),
                                     false);
  EXPECT_EQ(seen_time, 0.0f);
  EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(AnimationExtensionsTest, AnAbsentComponentOrClipRaises) {
  EXPECT_THROW(Sampling::SampleTime(nullptr, Slide("Roll"), 0.0f, false),
               rt::NullReferenceException);
  EXPECT_THROW(Sampling::SampleTime(nullptr, 0.0f, false), rt::NullReferenceException);
  // The component exists here but SetUp gave it no default clip, and that raises the same
  // exception as an absent component.
  EXPECT_THROW(Sampling::SampleNormalizedTime(animation_, 0.5f, false), rt::NullReferenceException);
}

}  // namespace
