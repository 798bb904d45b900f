/*
 * Checks that an aspect ratio fitter keeps a rectangle's width divided by its height at the set
 * ratio, in each mode and as the rectangle or its parent changes size. Sizes are read straight
 * after the setters with no frame in between, so the fitter has to act at once.
 */
#include "engine/ui/ratio_fitter.h"

#include <gtest/gtest.h>

#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace {

using eng::AspectMode;
using eng::AspectRatioFitter;
using eng::LayoutRect;

void ExpectSize(const LayoutRect* rect, float width, float height) {
  EXPECT_NEAR(rect->Size().x, width, 1e-3f);
  EXPECT_NEAR(rect->Size().y, height, 1e-3f);
}

class RatioFitterTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver;
  LayoutRect* parent = ui_test_tree::Centered(nullptr, "Parent", {0, 0}, {400, 200});
};

TEST_F(RatioFitterTest, EachModeSizesTheRectangleToTheRatio) {
  struct Case {
    const char* name;
    AspectMode mode;
    float ratio;
    float width, height;
  };
  // The child starts 100 × 50 inside the 400 × 200 parent.
  const Case cases[] = {
      {"none leaves it alone", AspectMode::None, 4.0f, 100, 50},
      {"height follows width", AspectMode::WidthControlsHeight, 0.5f, 100, 200},
      {"width follows height", AspectMode::HeightControlsWidth, 3.0f, 150, 50},
      {"fits a wider parent by its height", AspectMode::FitInParent, 1.0f, 200, 200},
      {"fits a narrower parent by its width", AspectMode::FitInParent, 4.0f, 400, 100},
      {"covers a wider parent by its width", AspectMode::EnvelopeParent, 1.0f, 400, 400},
      {"covers a narrower parent by its height", AspectMode::EnvelopeParent, 4.0f, 800, 200},
  };
  // Fitting takes the largest size that stays inside the parent: at ratio 4, 400 wide gives a
  // height of 100. Enveloping takes the smallest that covers it: at ratio 4, 200 high needs a
  // width of 800.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutRect* child =
        ui_test_tree::Centered(parent->GetSceneObject(), "Child", {30, 10}, {100, 50});
    auto* fitter = child->GetSceneObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(c.ratio);
    fitter->SetAspectMode(c.mode);
    ExpectSize(child, c.width, c.height);
    // Only these two modes move the child, which was created off centre at (30, 10).
    if (c.mode == AspectMode::FitInParent || c.mode == AspectMode::EnvelopeParent) {
      EXPECT_NEAR(child->LocalPosition().x, 0.0f, 1e-3f) << "centred in the parent";
      EXPECT_NEAR(child->LocalPosition().y, 0.0f, 1e-3f);
    }
    eng::DestroyImmediate(child->GetSceneObject());
  }
}

TEST_F(RatioFitterTest, TheRatioHoldsAsSizesChange) {
  LayoutRect* child = ui_test_tree::Centered(parent->GetSceneObject(), "Child", {0, 0}, {100, 50});
  auto* fitter = child->GetSceneObject()->AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(AspectMode::WidthControlsHeight);
  fitter->SetAspectRatio(2.0f);
  ExpectSize(child, 100, 50);
  child->SetSizeWithCurrentAnchors(LayoutRect::Axis::Horizontal, 300);
  // This trace and the later ones last until the test ends, so a failure further down lists the
  // earlier messages too.
  SCOPED_TRACE("the height follows a new width");
  ExpectSize(child, 300, 150);

  fitter->SetAspectMode(AspectMode::FitInParent);
  ExpectSize(child, 400, 200);
  parent->SetSizeDelta({200, 400});
  SCOPED_TRACE("the parent turned tall: the width now limits");
  // The full height of 400 would need a width of 800, so the width of 200 decides and the height
  // is 200 / 2 = 100.
  ExpectSize(child, 200, 100);

  // Disabled, it leaves the rectangle where it is.
  fitter->SetEnabled(false);
  // The lower limit is applied even while the fitter is disabled.
  fitter->SetAspectRatio(0.0f);
  EXPECT_FLOAT_EQ(fitter->GetAspectRatio(), 0.001f) << "kept above zero";
  parent->SetSizeDelta({600, 500});
  fitter->SetAspectRatio(1.0f);
  // The parent grew by 400 × 100 and the child grew by the same amount, from 200 × 100 to 600 ×
  // 200.
  ExpectSize(child, 600, 200);  // stretched with the parent, ratio not kept
  fitter->SetEnabled(true);
  SCOPED_TRACE("enabling fits again");
  ExpectSize(child, 500, 500);
}

}  // namespace
