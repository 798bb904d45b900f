// The length of an animator's clip looked up by the clip's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace animator_clip_length_test {

// The only curve ends at the given time, so the clip's length equals `seconds`; the value it
// animates plays no part in these tests.
std::shared_ptr<eng::AnimationClip> ClipOf(const std::string& name, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 1));
  return clip;
}

TEST(AnimatorClipLengthTest, AClipIsFoundByItsNameWhateverStateUsesIt) {
  eng::SceneObject* object = eng::SceneObject::Create("Animated");
  auto* animator = object->AddComponent<eng::Animator>();
  EXPECT_EQ(animator->ClipLength("Round_1"), 0.0f);  // no controller yet
  auto controller = std::make_shared<eng::AnimatorController>("Rounds");
  // States and clips get different names on purpose, so that a lookup by state name can be told
  // from one by clip name.
  controller->AddState("First", ClipOf("Round_1", 1.2345f));
  controller->AddState("Second", ClipOf("Round_2", 3.0f));
  // A state without a clip sits among the others, and the lookups have to pass over it.
  controller->AddState("Still", nullptr);
  animator->SetRuntimeAnimatorController(controller);
  // No state has been played and no frame has run: the length comes from the controller's clips,
  // not from playback.
  EXPECT_FLOAT_EQ(animator->ClipLength("Round_1"), 1.2345f);
  EXPECT_FLOAT_EQ(animator->ClipLength("Round_2"), 3.0f);
  EXPECT_EQ(animator->ClipLength("Second"), 0.0f);  // a state's name is not a clip's
  EXPECT_EQ(animator->ClipLength(""), 0.0f);
  eng::DestroyImmediate(object);
}

}  // namespace animator_clip_length_test
