/*
 * Runs the shake, spin, bounce and clip tweeners against real scene objects and checks the
 * transforms they write. Tweens are either sampled directly with SetCurrentTweenTime or started
 * and then advanced through the fixture's manager, one DoUpdate for each step. The first update
 * after a start counts as time 0 whatever its length, so the loops run some updates beyond the
 * duration to reach completion and the later cleanup. Other tests take away the target, the clip
 * or the animation state and expect a logged error and a tween that still completes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/ui/animation/kvx_effect_tweeners.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXTweenerBase;
using namespace KVX::Animations;
using Easing = KVXTweenerBase::TweenEasing;
using Style = KVXTweenerBase::PlayStyle;

// Gives each test its own manager and advances it by hand, so the time a tween sees is exactly the
// sum of the steps. The manager belongs to its scene object; the fixture keeps just a plain
// pointer to it.
class KVXEffectTweenersTest : public ::testing::Test {
 public:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  }
  // The same length is passed for both time values, so a tween sees equal time whichever of the
  // two it reads.
  void Step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) manager_->DoUpdate(KVX::KVXTimeVals(seconds, seconds));
  }
  eng::Transform* NewTransform() { return eng::SceneObject::Create("Object")->GetTransform(); }
  static void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
  }

  testing_support::FrameDriver driver_;
  KVX::KVXTweenManager* manager_ = nullptr;
};

TEST_F(KVXEffectTweenersTest, ShakeSwingsBetweenItsExtentsAndReturnsToTheStart) {
  struct Case {
    int count;
    std::vector<std::pair<float, eng::Vector3>> at;
  };
  // With a count of 3 one full swing takes a third of the tween: -10 at 0, +10 at 1/6, -10 again
  // at 1/3, and 0 at 0.25, halfway back. With a count of 0 there is no swing and the samples stay
  // at the first extent.
  for (const Case& c : {Case{3,
                             {{0.0f, {-10, 0, 0}},
                              {1.0f / 6, {10, 0, 0}},
                              {1.0f / 3, {-10, 0, 0}},
                              {0.25f, {0, 0, 0}}}},
                        Case{0, {{0.0f, {-10, 0, 0}}, {0.5f, {-10, 0, 0}}, {1.0f, {-10, 0, 0}}}}}) {
    SCOPED_TRACE(c.count);
    auto* transform = NewTransform();
    auto shake = KVXShakeTween::GetPooledTween(c.count, eng::Vector3(10, 0, 0), transform, 0.6f);
    transform->SetLocalPosition(
        eng::Vector3(50, 50, 50));  // moved after initialisation: shakes about the old place
    for (const auto& [t, expected] : c.at) {
      // Samples without starting the tween or involving the manager, so the times can be visited
      // out of order.
      shake->SetCurrentTweenTime(t, true);
      ExpectNear(transform->LocalPosition(), expected);
    }
    int completed = 0;
    shake->SetOnTweenCompleted([&] { ++completed; });
    shake->Start();
    // Ten updates of 0.1 s outlast the 0.6 s duration, including the first update at time 0 and
    // the one that reports completion.
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(completed, 1);
    // The comparison is exact. With a count of 0 a direct sample at t = 1 gave -10, so the return
    // to the start comes from finishing the run and not from the swing itself.
    EXPECT_EQ(transform->LocalPosition(), eng::Vector3(0, 0, 0));  // the final sample
  }
}

TEST_F(KVXEffectTweenersTest, SpinSetsTheChosenAxesAbsolutely) {
  struct Case {
    float revolutions;
    float endZ;
  };
  // 1.5 turns are 540 degrees, which is 180 after a full turn is taken off; 2 turns come back to
  // 0; a quarter turn backwards is -90, which reads as 270.
  for (const Case& c : {Case{1.5f, 180.0f}, Case{2.0f, 0.0f}, Case{-0.25f, 270.0f}}) {
    SCOPED_TRACE(c.revolutions);
    auto* transform = NewTransform();
    // The 45 on z must be overwritten, since the spin writes absolute angles, while the 30 on x
    // must survive because only z is chosen below.
    transform->SetLocalEulerAngles(eng::Vector3(30, 0, 45));
    auto spin =
        KVXSpinTween::GetPooledTween(c.revolutions, transform, false, false, true, false, 0.5f);
    spin->Start();
    EXPECT_NEAR(transform->LocalEulerAngles().z, 0.0f, 1e-3f);  // at t = 0 the axis is set to 0
    int completed = 0;
    spin->SetOnTweenCompleted([&] { ++completed; });
    for (int i = 0; i < 8; ++i) Step(0.1f);
    EXPECT_EQ(completed, 1);
    const eng::Vector3 angles = transform->LocalEulerAngles();
    // Adding 360 before the remainder brings a negative reading such as -90 to 270, so either way
    // of reporting the angle passes.
    EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), c.endZ, 1e-2f);
    EXPECT_NEAR(angles.x, 30.0f, 1e-2f);  // the tilt the spin does not drive stays
  }
}

TEST_F(KVXEffectTweenersTest, BounceVisitsItsKeysTimesTheStartingScale) {
  auto* transform = NewTransform();
  transform->SetLocalScale(eng::Vector3(2, 2, 2));
  auto bounce = KVXBounceTweener::GetPooledTween(KVXBounceTweener::DEFAULT_KEYS_AND_VALUES(),
                                                 transform, 1.0f);
  transform->SetLocalScale(
      eng::Vector3(5, 5, 5));  // changed afterwards: the scale read at Init counts
  struct At {
    float t;
    eng::Vector3 scale;
  };
  // The expected scales are the table's factors times the starting scale of 2: 2.4 comes from a
  // factor of 1.2. At 0.175, halfway between the keys at 0 and 0.35, x is the mean of 2.4 and 1.8,
  // which is 2.1.
  for (const At& at :
       {At{0.0f, {2.4f, 1.8f, 2}}, At{0.175f, {2.1f, 2.1f, 2}}, At{0.35f, {1.8f, 2.4f, 2}},
        At{0.7f, {2.2f, 1.866f, 2}}, At{1.0f, {2, 2, 2}}}) {
    SCOPED_TRACE(at.t);
    bounce->SetCurrentTweenTime(at.t, true);
    ExpectNear(transform->LocalScale(), at.scale);
  }
  // A caller table: one smooth pulse.
  auto pulse = std::make_shared<const std::vector<KVXBounceTweener::BounceKey>>(
      std::vector<KVXBounceTweener::BounceKey>{
          {0.0f, {1, 1, 1}}, {0.5f, {1.5f, 1.5f, 1}}, {1.0f, {1, 1, 1}}});
  auto* other = NewTransform();
  auto beat = KVXBounceTweener::GetPooledTween(pulse, other, 1.0f);
  std::vector<float> xs;
  bool ended = false;
  beat->SetOnTweenCompleted([&] { ended = true; });
  beat->Start();
  // The loop ends on completion, before the manager has dropped the tween, so the checks on the
  // cleaned fields further down need one more step. Steps of 0.05 s land on t = 0.5, which is why
  // the peak of 1.5 is seen.
  for (int i = 0; i < 25 && !ended; ++i) {
    Step(0.05f);
    xs.push_back(other->LocalScale().x);
  }
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 1.5f, 1e-3f);
  EXPECT_EQ(other->LocalScale(), eng::Vector3(1, 1, 1));
  Step(0.1f);  // dropped and cleaned
  // The test still holds the handle, so it can look at the tween after its cleanup. Target, table
  // and starting scale are all back at neutral values, so none of them carries over into a later
  // use.
  EXPECT_EQ(beat->target(), nullptr);
  EXPECT_EQ(beat->bounceValues(), nullptr);
  EXPECT_EQ(beat->startingScale(), eng::Vector3::One());
}

TEST_F(KVXEffectTweenersTest, MissingTargetsAreLoggedAndTheTweensRunOut) {
  eng::LogCapture log;
  int completed = 0;
  auto shake = KVXShakeTween::GetPooledTween(2, eng::Vector3(1, 0, 0), nullptr, 0.2f, 0.0f,
                                             Easing::Linear, [&] { ++completed; });
  auto bounce =
      KVXBounceTweener::GetPooledTween(KVXBounceTweener::DEFAULT_KEYS_AND_VALUES(), nullptr, 0.2f,
                                       0.0f, Easing::Linear, [&] { ++completed; });
  auto clip = std::make_shared<KVXTesselAnimationTweener>(
      nullptr, std::make_shared<eng::AnimationClip>("Intro"));
  clip->SetOnTweenCompleted([&] { ++completed; });
  shake->Start();
  bounce->Start();
  clip->Start();
  Step(0.1f, 4);
  EXPECT_EQ(completed, 3);
  // Three errors for three tweens over four updates: a missing target is reported once per tween
  // and not again at each sample.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 3u);
}

TEST_F(KVXEffectTweenersTest, ClipTweenerPosesItsClipAtTheEasedProgress) {
  auto* object = eng::SceneObject::Create("Celebration");
  auto* animation = object->AddComponent<eng::Animation>();
  auto other = std::make_shared<eng::AnimationClip>("Idle");
  // A different default clip is set first, so that the checks in the loop prove the tweener puts
  // its own clip in its place.
  animation->SetClip(other);
  auto clip = std::make_shared<eng::AnimationClip>("Cheer");
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 1.5f, 3));

  auto tween = std::make_shared<KVXTesselAnimationTweener>(animation, clip, 3.0f);
  EXPECT_FLOAT_EQ(tween->duration(), 1.5f);  // the clip's length, not the given duration
  // Constructing the tweener is enough to register the clip with the component; it has not been
  // started yet.
  EXPECT_NE(animation->GetState("Cheer"), nullptr);
  tween->SetStyle(Style::PingPongOnce);
  std::vector<float> xs;
  tween->Start();
  // A step of 0.375 s is a quarter of the 1.5 s clip and moves x by 0.75. One update at time 0,
  // four up, four down and a closing sample make the ten expected values.
  for (int i = 0; i < 10 && !tween->tweenCompleted(); ++i) {
    Step(0.375f);
    xs.push_back(object->GetTransform()->LocalPosition().x);
    EXPECT_EQ(animation->Clip(), clip);  // its own clip is the default at every step
    EXPECT_FALSE(animation->GetState("Cheer")->Enabled());  // enabled only while sampling
  }
  const std::vector<float> expected = {0, 0.75f, 1.5f, 2.25f, 3, 2.25f, 1.5f, 0.75f, 0, 0};
  ASSERT_EQ(xs.size(), expected.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;

  // The pooled form without a clip uses the component's default clip, for its length.
  animation->SetClip(clip);
  auto pooled = KVXTesselAnimationTweener::GetPooledTween(animation, nullptr);
  ASSERT_NE(pooled, nullptr);
  EXPECT_FLOAT_EQ(pooled->duration(), 1.5f);
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<eng::Animation>();
  eng::LogCapture log;
  // Without a clip from either source the call returns null instead of a tween, so a caller has to
  // check the result before starting it.
  EXPECT_EQ(KVXTesselAnimationTweener::GetPooledTween(bare, nullptr), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error,
                   "Failed to create animation tweener. No clip and no default clip on animation"));
}

// The tween alone moves the clip: enabling the object again does not start it by itself.
TEST_F(KVXEffectTweenersTest, AClipTweenersObjectEnabledAgainDoesNotPlayTheClipOnItsOwn) {
  auto* object = eng::SceneObject::Create("Banner");
  auto* animation = object->AddComponent<eng::Animation>();
  auto clip = std::make_shared<eng::AnimationClip>("Slide");
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, 1.0f, 4));
  animation->SetClip(clip);
  animation->SetPlayAutomatically(true);  // as a template may be saved
  auto tween = std::make_shared<KVXTesselAnimationTweener>(animation, clip, 1.0f);
  // The constructor turns automatic play off. Otherwise the component would start its default clip
  // when the object becomes active again below.
  EXPECT_FALSE(animation->PlayAutomatically());
  object->SetActive(false);
  object->SetActive(true);
  // The tween is never started, so any movement seen here would have to come from the component
  // itself.
  Step(0.5f);
  EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().x, 0.0f) << "nothing played the clip";
  EXPECT_FALSE(animation->IsPlaying());
}

// A clip that cannot be posed is logged and the tween still runs to its end.
TEST_F(KVXEffectTweenersTest, ClipTweenerWithoutAClipOrStateLogsAndRunsToItsEnd) {
  struct Case {
    const char* what;
    bool giveClip;
    const char* message;
  };
  for (const Case& c :
       {Case{"no clip and no default clip", false,
             "KVXTesselAnimationTweener - The clip is missing!"},
        Case{"its state taken away while it runs", true, "Failed to get state for: Wave"}}) {
    SCOPED_TRACE(c.what);
    eng::LogCapture log;
    auto* object = eng::SceneObject::Create("Waving");
    auto* animation = object->AddComponent<eng::Animation>();
    std::shared_ptr<KVXTesselAnimationTweener> tween;
    if (c.giveClip) {
      auto clip = std::make_shared<eng::AnimationClip>("Wave");
      clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                     eng::AnimationCurve::Linear(0, 0, 0.4f, 4));
      tween = std::make_shared<KVXTesselAnimationTweener>(animation, clip);
    } else {
      tween = std::make_shared<KVXTesselAnimationTweener>(animation);
      EXPECT_EQ(tween->duration(), 0.0f);  // no clip to take a length from
    }
    int completed = 0;
    tween->SetOnTweenCompleted([&] { ++completed; });
    tween->Start();
    // The first update is time 0 and the second 0.1 s, a quarter of the 0.4 s clip, so x is a
    // quarter of 4, which is 1.
    Step(0.1f, 2);
    float x = object->GetTransform()->LocalPosition().x;
    if (c.giveClip) {
      EXPECT_NEAR(x, 1.0f, 1e-4f);
      // Removing the clip also removes its state while the tween is halfway through, so the
      // samples that follow find nothing to pose.
      animation->RemoveClip("Wave");
    }
    Step(0.1f, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object->GetTransform()->LocalPosition().x, x);  // nothing posed after the failure
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.message));
  }
}

}  // namespace
