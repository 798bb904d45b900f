// Integer parameters of the animator: written values are read back by name or hash, an
// unwritten one reads 0, and disabling resets them unless the animator keeps its state.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace animator_integer_test {

TEST(AnimatorIntegerTest, AWrittenValueIsReadBackAndDisablingResetsItUnlessKept) {
  eng::SceneObject* object = eng::SceneObject::Create("Card");
  auto* animator = object->AddComponent<eng::Animator>();
  EXPECT_EQ(animator->GetInteger("MostPopular"), 0);
  animator->SetInteger("MostPopular", 3);
  EXPECT_EQ(animator->GetInteger("MostPopular"), 3);
  EXPECT_EQ(animator->GetInteger(eng::Animator::StringToHash("MostPopular")), 3);
  EXPECT_EQ(animator->GetInteger("Other"), 0);
  animator->SetInteger("MostPopular", 0);
  EXPECT_EQ(animator->GetInteger("MostPopular"), 0);

  animator->SetInteger("MostPopular", 2);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->GetInteger("MostPopular"), 0) << "reset by disabling";

  animator->SetKeepAnimatorStateOnDisable(true);
  animator->SetInteger("MostPopular", 2);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->GetInteger("MostPopular"), 2) << "kept";
  eng::DestroyImmediate(object);
}

}  // namespace animator_integer_test
