#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::ScrollView;
using eng::Vector2;

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    view = ui_test_tree::Rect(canvas->GetSceneObject(), "View", {0, 0}, {0, 0}, {0.5f, 0.5f},
                              {500, 1000}, {400, 800});
    view->GetSceneObject()->AddComponent<eng::Image>();
    scroll = view->GetSceneObject()->AddComponent<ScrollView>();
    // Content pinned to the view's top, 2000 high: it can move up by 1200.
    content = ui_test_tree::Rect(view->GetSceneObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1},
                                 {0, 0}, {0, 2000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    driver.Tick();
  }

  float Y() const { return content->AnchoredPosition().y; }

  testing_support::FrameDriver driver{0.02};
  eng::LayoutRect* view = nullptr;
  eng::LayoutRect* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, AFlickDeceleratesByTheRatePerSecond) {
  scroll->SetVelocity({0, 1000});
  driver.Tick(50);  // one second
  // Each frame multiplies by rate^dt: after a second the speed is rate × the start.
  EXPECT_NEAR(scroll->Velocity().y, 1000 * 0.135f, 0.5f);
  // The distance is the sum of the per-frame steps.
  float expected = 0;
  float v = 1000;
  for (int i = 0; i < 50; ++i) {
    v *= std::pow(0.135f, 0.02f);
    expected += v * 0.02f;
  }
  EXPECT_NEAR(Y(), expected, 0.5f);
  scroll->SetDecelerationRate(0.5f);
  scroll->SetVelocity({0, 100});
  driver.Tick(50);
  EXPECT_NEAR(scroll->Velocity().y, 50, 0.1f);
  driver.Tick(500);
  EXPECT_EQ(scroll->Velocity().y, 0) << "slow enough, it stops";
}

TEST_F(ScrollViewTest, AnElasticViewPulledPastItsEndSpringsBack) {
  ui_test_tree::Drag(driver, {500, 1000}, {500, 800}, 4);  // pull the top of the content down
  EXPECT_LT(Y(), -20) << "pulled past the start against resistance";
  EXPECT_GT(Y(), -200) << "the rubber band gives less than the finger moved";
  scroll->StopMovement();
  // The spring smooths over the elasticity time: most of the way back after it, at rest
  // within a few times it, never overshooting.
  float pulled = -Y();
  driver.TickFor(scroll->Elasticity());
  EXPECT_LT(-Y(), pulled * 0.5f);
  float lowest = Y();
  for (int i = 0; i < 40; ++i) {
    driver.Tick();
    lowest = std::min(lowest, Y());
    EXPECT_LE(Y(), 0.01f);
  }
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollViewTest, AClampedViewNeverLeavesItsBounds) {
  scroll->SetMovementType(ScrollView::MovementType::Clamped);
  ui_test_tree::Drag(driver, {500, 1000}, {500, 700}, 3);
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->SetVelocity({0, 50000});
  for (int i = 0; i < 100; ++i) {
    driver.Tick();
    ASSERT_LE(Y(), 1200.001f);
    ASSERT_GE(Y(), -0.001f);
  }
  EXPECT_FLOAT_EQ(Y(), 1200);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f) << "scrolled to the bottom end";
}

TEST_F(ScrollViewTest, NormalisedPositionAndValueChanged) {
  std::vector<Vector2> seen;
  scroll->OnValueChanged().AddListener([&](Vector2 v) { seen.push_back(v); });
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5f) << "at the top";
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 900, 1e-2f);
  driver.Tick();
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 0.25f, 1e-5f);
  // A content smaller than the view counts as filling it.
  content->SetSizeDelta({0, 300});
  EXPECT_NEAR(scroll->ContentBounds().height, 800, 1e-3f);
}

TEST_F(ScrollViewTest, WheelScrollsBySensitivity) {
  scroll->SetScrollSensitivity(2);
  eng::Input::InjectMouseMove({500, 1000});
  eng::Input::InjectScroll({0, -30});
  driver.Tick();
  EXPECT_NEAR(Y(), 60, 1e-3f);
}

}  // namespace
