// The objective strip as the header drives it: its decorations, visibility and height over
// real engine objects, and a completion that takes the strip away.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/objectives/elements_zvm_objective_header.h"
#include "testing/frame_driver.h"

namespace objective_header_test {

using ZVM::Objectives::Elements_ZVM_Objective_Header;

struct Strip {
  Strip() {
    eng::SceneObject* object = eng::SceneObject::Create("Objective");
    header = object->AddComponent<Elements_ZVM_Objective_Header>();
    eng::SceneObject* container = eng::SceneObject::Create("Container", object);
    header->objectiveContainer = container->AddComponent<eng::LayoutRect>();
    auto* bar = eng::SceneObject::Create("Bar", container)->AddComponent<eng::LayoutRect>();
    bar->SetSizeDelta({600, 72});
    header->objectiveHeaderBarContainer = bar;
    header->objectiveLeftDecoration = eng::SceneObject::Create("Left", container)->AddComponent<eng::Image>();
    header->objectiveRightDecoration = eng::SceneObject::Create("Right", container)->AddComponent<eng::Image>();
  }
  testing_support::FrameDriver driver;
  Elements_ZVM_Objective_Header* header = nullptr;
};

TEST(ObjectiveHeaderTest, DecorationsShowOnlyWithASpriteAndTakeTheirColours) {
  Strip strip;
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  strip.header->SetObjectiveDecorationImages(sprite, nullptr);
  EXPECT_TRUE(strip.header->objectiveLeftDecoration->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(strip.header->objectiveLeftDecoration->GetSprite(), sprite);
  EXPECT_FALSE(strip.header->objectiveRightDecoration->GetSceneObject()->ActiveSelf());
  strip.header->SetObjectiveDecorationColors(eng::Color(1, 0, 0, 1), eng::Color(0, 0, 1, 1));
  EXPECT_EQ(strip.header->objectiveLeftDecoration->GetColor(), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(strip.header->objectiveRightDecoration->GetColor(), eng::Color(0, 0, 1, 1));
}

TEST(ObjectiveHeaderTest, TheStripHidesItsContainerAndReportsTheBarsHeight) {
  Strip strip;
  strip.header->SetObjectiveContainerVisibility(false);
  EXPECT_FALSE(strip.header->objectiveContainer->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(strip.header->GetSceneObject()->ActiveSelf());
  strip.header->SetObjectiveContainerVisibility(true);
  EXPECT_TRUE(strip.header->objectiveContainer->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 72.0f);
  strip.header->objectiveHeaderBarContainer = nullptr;
  EXPECT_FLOAT_EQ(strip.header->GetHeight(), 0.0f);
  EXPECT_FALSE(strip.header->IsTweenSequencePlaying());
  int changed = 0;
  strip.header->HandleScreenSizeChanged(KVX::KVXLayout(), [&] { ++changed; });
  strip.header->HandleScreenSizeChanged(KVX::KVXLayout(), nullptr);
  EXPECT_EQ(changed, 1);
}

TEST(ObjectiveHeaderTest, ACompletionReportsAtOnceAndMayDestroyTheStrip) {
  Strip strip;
  const eng::ObjPtr<Elements_ZVM_Objective_Header> alive(strip.header);
  int completed = 0;
  strip.header->PlayObjectiveCompleteAnimation(nullptr, [&] {
    ++completed;
    eng::DestroyImmediate(strip.header->GetSceneObject());
  });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(alive);
}

TEST(ObjectiveHeaderTest, TheExperienceHeaderInitialisesWithoutChangingItself) {
  testing_support::FrameDriver driver;
  auto* view = eng::SceneObject::Create("Experience")->AddComponent<ZVM::Progression::Animations::Animation_ZVM_Experience>();
  view->GetSceneObject()->SetActive(false);
  view->Init(KVX::KVXLayout(), KVX::KVXLayout());
  view->HandleLayoutChanged(KVX::KVXLayout());
  EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(view->ShouldDoSafeAreaDim());
}

}  // namespace objective_header_test
