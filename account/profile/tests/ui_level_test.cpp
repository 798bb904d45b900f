// The player level widget: the level and the experience share, at once and animated.
#include "account/profile/ui_level.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "testing/frame_driver.h"

namespace ui_level_test {

TEST(UILevelTest, TheGaugeShowsTheShareOfTheLevelsExperience) {
  testing_support::FrameDriver driver(0.05);
  auto* level = eng::SceneObject::Create("Level")->AddComponent<Corvel::Account::UILevel>();
  level->LevelText = eng::SceneObject::Create("Text")->AddComponent<eng::Label>();
  level->ExpGauge = eng::SceneObject::Create("Gauge")->AddComponent<eng::Slider>();
  Corvel::Shared::InfoLevel record;
  record.level = 4;
  record.curExp = 50;
  record.maxExp = 200;
  level->Set(record);
  EXPECT_EQ(level->LevelText->Text(), "4");
  EXPECT_FLOAT_EQ(level->ExpGauge->Value(), 0.25f);
  record.curExp = 150;
  eng::TweenPtr tween = level->DoUpdateExp(record);
  ASSERT_NE(tween, nullptr);
  driver.TickFor(0.6);
  EXPECT_FLOAT_EQ(level->ExpGauge->Value(), 0.75f);
  record.maxExp = 0;
  level->Set(record);
  EXPECT_FLOAT_EQ(level->ExpGauge->Value(), 0.0f) << "the maximum level has no share";
}

}  // namespace ui_level_test
