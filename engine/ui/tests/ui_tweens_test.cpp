#include "engine/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

TEST(UiTweensTest, ShortcutsMoveTheirElementAndDieWithIt) {
  testing_support::FrameDriver driver(0.02);
  eng::LayoutRect* rect = ui_test_tree::Centered(nullptr, "Panel", {0, 0}, {100, 100});
  auto* image = rect->GetSceneObject()->AddComponent<eng::Image>();
  auto* group = rect->GetSceneObject()->AddComponent<eng::CanvasGroup>();
  auto* slider = rect->GetSceneObject()->AddComponent<eng::Slider>();
  eng::UiTweens::AnchorPos(rect, {50, -20}, 0.5f)->SetEase(eng::Ease::Linear);
  eng::UiTweens::SizeDelta(rect, {200, 50}, 0.5f);
  eng::UiTweens::Scale(rect, {2, 2, 2}, 0.5f);
  eng::UiTweens::Fade(image, 0.25f, 0.5f);
  eng::UiTweens::Fade(group, 0, 0.5f);
  eng::UiTweens::FillAmount(image, 0.5f, 0.5f);
  eng::UiTweens::Value(slider, 0.75f, 0.5f);
  driver.Tick(13);
  EXPECT_NEAR(rect->AnchoredPosition().x, 26, 1e-3f);
  driver.Tick(20);
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(50, -20));
  EXPECT_EQ(rect->SizeDelta(), eng::Vector2(200, 50));
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 2);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);

  auto moving = eng::UiTweens::AnchorPos(rect, {0, 0}, 1);
  EXPECT_TRUE(eng::TweenManager::IsTweening(rect));
  eng::DestroyImmediate(rect->GetSceneObject());
  driver.Tick();
  EXPECT_FALSE(moving->IsActive());
}

// Draws 0.5 every time: no turn between swings.
class HalfRandom final : public eng::RandomSource {
 public:
  float Value() override { return 0.5f; }
};

TEST(UiTweensTest, AnAnchoredShakeSwingsAroundItsStartFadesOutAndStopsWithItsRect) {
  testing_support::FrameDriver driver(0.01);
  eng::LayoutRect* rect = ui_test_tree::Centered(nullptr, "Panel", {30, -10}, {100, 100});
  // A first angle of 180 degrees, each swing the opposite of the one before.
  auto shake = eng::UiTweens::ShakeAnchorPos(rect, 1.0f, 50.0f, 10, 90.0f, true,
                                             std::make_shared<HalfRandom>());
  shake->SetEase(eng::Ease::Linear);
  EXPECT_TRUE(eng::TweenManager::IsTweening(rect));
  float farthestEarly = 0, farthestLate = 0;
  for (int frame = 0; frame < 100; ++frame) {
    driver.Tick();
    const float away = eng::Vector2::Distance(rect->AnchoredPosition(), eng::Vector2(30, -10));
    EXPECT_LE(away, 50.0f + 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -10, 1e-3f) << "swings along the first direction only";
    float& farthest = frame < 25 ? farthestEarly : farthestLate;
    farthest = std::max(farthest, away);
  }
  EXPECT_GT(farthestEarly, 40.0f);
  EXPECT_LT(farthestLate, farthestEarly) << "fading out";
  driver.Tick(5);
  EXPECT_TRUE(shake->IsComplete());
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(30, -10));

  auto again = eng::UiTweens::ShakeAnchorPos(rect, 1.0f, 50.0f);
  driver.Tick(3);
  eng::DestroyImmediate(rect->GetSceneObject());
  driver.Tick();
  EXPECT_FALSE(again->IsActive());
}

}  // namespace
