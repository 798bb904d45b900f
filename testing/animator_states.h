// An animator controller for tests: looping states of the given names, the first the default,
// each with a one-second clip that holds the scale at 1, so that a test can read which state
// a component played.
//
//   animator->SetRuntimeAnimatorController(testing_support::LoopingStates("Prize", {"Idle",
//   "Open"})); EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"

namespace testing_support {

inline std::shared_ptr<eng::AnimatorController> LoopingStates(
    const std::string& name, std::initializer_list<const char*> states) {
  auto controller = std::make_shared<eng::AnimatorController>(name);
  for (const char* state : states) {
    auto clip = std::make_shared<eng::AnimationClip>(state);
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX, eng::AnimationCurve::Linear(0, 1, 1, 1));
    controller->AddState(state, clip, true);
  }
  return controller;
}

}  // namespace testing_support
