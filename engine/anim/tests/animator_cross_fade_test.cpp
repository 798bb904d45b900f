// Cross-fades whose length is given in normalised time of the state current when they start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace animator_cross_fade_test {

std::shared_ptr<eng::AnimationClip> ClipOf(const std::string& name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 1));
  return clip;
}

TEST(AnimatorCrossFadeTest, ANormalisedLengthIsAShareOfTheCurrentStatesClip) {
  struct Case {
    const char* from;
    float normalized;
    float inTransitionAfter, doneAfter;
  };
  // From a 2 s state 0.5 lasts 1 s; from a 0.5 s state 0.8 lasts 0.4 s; from a state without
  // a clip any length is none.
  const Case cases[] = {
      {"Long", 0.5f, 0.9f, 1.1f}, {"Short", 0.8f, 0.35f, 0.45f}, {"Still", 0.8f, -1, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    auto* animator = eng::SceneObject::Create("Animated")->AddComponent<eng::Animator>();
    auto controller = std::make_shared<eng::AnimatorController>("Fades");
    controller->AddState("Long", ClipOf("LongClip", 2.0f));
    controller->AddState("Short", ClipOf("ShortClip", 0.5f));
    controller->AddState("Still", nullptr);
    controller->AddState("Target", ClipOf("TargetClip", 10.0f));
    animator->SetRuntimeAnimatorController(controller);
    animator->Play(c.from, 0);
    animator->CrossFadeNormalized("Target", c.normalized, 0);
    if (c.inTransitionAfter >= 0) {
      animator->Update(c.inTransitionAfter);
      EXPECT_TRUE(animator->IsInTransition(0));
      animator->Update(c.doneAfter - c.inTransitionAfter);
    }
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Target"));
    eng::DestroyImmediate(animator->GetSceneObject());
  }
}

}  // namespace animator_cross_fade_test
