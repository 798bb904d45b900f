/*
 * Checks layout arithmetic on a 1080 by 2400 screen: safe areas, anchor presets, rectangle
 * measurements and scrolling to a child. The fixture builds a root canvas, and the tests hang
 * rectangles under it with known sizes so that the results can be worked out by hand. Components
 * that read their settings on activation are added to inactive objects first. Time-dependent
 * behaviour, such as the resolution callback and eased scrolling, advances only when the test
 * ticks the frame driver.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/extension_ui.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/util/extension_layout.h"
#include "testing/frame_driver.h"

namespace {

using RenderManager::Runtime::Render::Common::ResolutionManager;
using UI::Runtime::Common::AnchorPresets;
using UI::Runtime::Common::ExtensionUI;
namespace Ext = Corvel::Util::Extension;

class UiGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the canvas is created, since the expected ratios and offsets below are worked out
    // from this size.
    eng::Screen::SetSize(1080, 2400);
    canvas_ = eng::SceneObject::Create("Canvas");
    canvas_->AddComponent<eng::LayoutRect>();
    canvas_->AddComponent<eng::Canvas>();
    eng::Canvas::ForceUpdateCanvases();
  }
  // Without a parent the rectangle goes directly under the canvas.
  eng::LayoutRect* Child(const char* name, eng::Vector2 size, eng::SceneObject* parent = nullptr) {
    auto* rect =
        eng::SceneObject::Create(name, parent ? parent : canvas_)->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta(size);
    return rect;
  }
  testing_support::FrameDriver driver_;
  eng::SceneObject* canvas_ = nullptr;
};

// The area is divided by the screen size: 1080 / 1080 gives 1 and 2300 / 2400 gives 0.9583333. The
// last two values are the far corner, which equals the size here because the area starts at zero.
TEST_F(UiGeometryTest, SafeAreaIsGivenAsNormalisedCorners) {
  eng::Screen::SetSafeArea(eng::Rect(0, 0, 1080, 2300));
  const eng::Rect safe = ResolutionManager::GetSafeArea();
  EXPECT_EQ(safe.x, 0);
  EXPECT_EQ(safe.y, 0);
  EXPECT_EQ(safe.width, 1);
  EXPECT_NEAR(safe.height, 0.9583333f, 1e-7f);
}

// Three frames give one call, for the size first seen; the two frames after the resize give one
// more. An unchanged size is not announced again.
TEST_F(UiGeometryTest, TheFirstFrameAnnouncesTheScreenSizeAndLaterOnlyRealChanges) {
  int calls = 0;
  ResolutionManager::InitializeOnLoad();
  ResolutionManager::ScreenSizeChangedCallback() += rt::Delegate<void()>([&] { ++calls; });
  driver_.Tick(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ResolutionManager::ScreenWidth(), 1080);
  eng::Screen::SetSize(1080, 1920);
  driver_.Tick(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ResolutionManager::ScreenHeight(), 1920);
}

// The area starts at 100 and is 2200 high, so its top is at 2300. Divided by 2400, these become
// the vertical anchors.
TEST_F(UiGeometryTest, ASafeAreaControllerFollowsTheSafeAreaVertically) {
  eng::Screen::SetSafeArea(eng::Rect(0, 100, 1080, 2200));
  eng::LayoutRect* panel = Child("Panel", {0, 0});
  panel->SetAnchorMin({0.1f, 0});
  panel->SetAnchorMax({0.9f, 1});
  panel->GetSceneObject()->AddComponent<Corvel::UI::Component::UISafeAreaController>();
  EXPECT_NEAR(panel->AnchorMin().y, 100.0f / 2400, 1e-6f);
  EXPECT_NEAR(panel->AnchorMax().y, 2300.0f / 2400, 1e-6f);
  EXPECT_EQ(panel->AnchorMin().x, 0.1f);  // horizontal anchors as authored
  // Removes the custom safe area. The controller is then told to recompute by hand, as no frame is
  // ticked here, and the vertical anchors return to 0 and 1.
  eng::Screen::SetSafeArea(std::nullopt);
  panel->GetSceneObject()
      ->GetComponent<Corvel::UI::Component::UISafeAreaController>()
      ->OnResolution();
  EXPECT_EQ(panel->AnchorMin(), eng::Vector2(0.1f, 0));
  EXPECT_EQ(panel->AnchorMax(), eng::Vector2(0.9f, 1));
}

TEST_F(UiGeometryTest, ABackgroundStretchesToTheRootCanvasOnTheSidesItIsTold) {
  struct Case {
    int type;
    AnchorPresets preset;
    eng::Vector2 offsetMin, offsetMax;
  };
  // The background lies in a container inset 100 from every edge of the 1080 × 2400 canvas.
  const Case cases[] = {
      {0, AnchorPresets::StretchAll, {5, 6}, {7, 8}},  // the offsets only
      {15, AnchorPresets::StretchAll, {-100 + 5, -100 + 6}, {100 + 7, 100 + 8}},
      {15, AnchorPresets::MiddleCenter, {0, 0}, {0, 0}},  // a point keeps zero offsets
  };
  eng::LayoutRect* container = Child("SafeArea", {0, 0});
  // The anchors are set before the offsets because offsets are measured from the anchors.
  ExtensionUI::SetAnchor(container, AnchorPresets::StretchAll);
  container->SetOffsetMin({100, 100});
  container->SetOffsetMax({-100, -100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    eng::LayoutRect* background = Child("Background", {200, 200}, container->GetSceneObject());
    ExtensionUI::SetAnchor(background, c.preset);
    // With stretched anchors the size is added to the parent's, so 200 would make the background
    // larger than its container. Zero makes it fill the container exactly.
    if (c.preset == AnchorPresets::StretchAll) background->SetSizeDelta({0, 0});
    eng::SceneObject* object = background->GetSceneObject();
    // Kept inactive until the fields are filled in, so that the control finds them when it is
    // activated.
    object->SetActive(false);
    auto* control = object->AddComponent<UIBackgroundSafeAreaControl>();
    control->type = c.type;
    control->Left_Offset = 5;
    control->Bottom_Offset = 6;
    control->Right_Offset = 7;
    control->Up_Offset = 8;
    object->SetActive(true);
    EXPECT_NEAR(background->OffsetMin().x, c.offsetMin.x, 1e-3f);
    EXPECT_NEAR(background->OffsetMin().y, c.offsetMin.y, 1e-3f);
    EXPECT_NEAR(background->OffsetMax().x, c.offsetMax.x, 1e-3f);
    EXPECT_NEAR(background->OffsetMax().y, c.offsetMax.y, 1e-3f);
    eng::DestroyImmediate(object);
  }
}

// For the sixteen values from 0 to 15, setting a preset and reading it back gives the same value,
// and both helper classes agree on the result.
TEST_F(UiGeometryTest, AnchorPresetsRoundTripAndUnknownValuesOnlyMove) {
  eng::LayoutRect* rect = Child("Rect", {50, 50});
  for (int value = 0; value < 16; ++value) {
    ExtensionUI::SetAnchor(rect, static_cast<AnchorPresets>(value), 10, 20);
    EXPECT_EQ(ExtensionUI::GetAnchor(rect), static_cast<AnchorPresets>(value));
    EXPECT_EQ(Ext::GetAnchor(rect), static_cast<Corvel::Util::AnchorPresets>(value));
  }
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(10, 20));
  // The value 16 lies just past the presets: the position changes, while the anchors stay as
  // preset 15 left them, with a maximum of (1, 1).
  Ext::SetAnchor(rect, static_cast<Corvel::Util::AnchorPresets>(16), 3, 4);
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(3, 4));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(1, 1));
  // These anchors match no preset, and the lookup then falls back to BottomLeft.
  rect->SetAnchorMin({0.2f, 0.3f});
  rect->SetAnchorMax({0.7f, 0.9f});
  EXPECT_EQ(ExtensionUI::GetAnchor(rect), AnchorPresets::BottomLeft);
  EXPECT_THROW(Ext::SetAnchor(nullptr, Corvel::Util::AnchorPresets::TopLeft),
               rt::NullReferenceException);
  Ext::SetPivot(rect, Corvel::Util::PivotPresets::TopRight);
  EXPECT_EQ(rect->Pivot(), eng::Vector2(1, 1));
  // An unknown pivot leaves the rectangle as it was, whereas asking for the value of an unknown
  // pivot gives (0, 0).
  Ext::SetPivot(rect, static_cast<Corvel::Util::PivotPresets>(9));
  EXPECT_EQ(rect->Pivot(), eng::Vector2(1, 1));
  EXPECT_EQ(Ext::GetAnchorValue(static_cast<Corvel::Util::PivotPresets>(-1)), eng::Vector2(0, 0));
}

TEST_F(UiGeometryTest, MeasurementsOfRectanglesOnTheScreen) {
  eng::LayoutRect* rect = Child("Rect", {200, 100});
  eng::Canvas::ForceUpdateCanvases();
  // A rectangle compared with itself has no distance on any side.
  const auto diff = ExtensionUI::GetDiffSize(rect, rect);
  for (float d : diff) EXPECT_EQ(d, 0);
  // Inside its root canvas: left and bottom zero or less, right and top zero or more.
  const auto inside = ExtensionUI::GetDiffSize(rect, canvas_->GetComponent<eng::LayoutRect>());
  EXPECT_LT(inside[0], 0);
  EXPECT_GT(inside[1], 0);
  EXPECT_GT(inside[2], 0);
  EXPECT_LT(inside[3], 0);
  // A stretching preset names no single point and gives the zero vector. The top centre of a
  // rectangle 100 high lies 50 above its middle.
  EXPECT_EQ(Ext::GetRectTransformPos(rect, Corvel::Util::AnchorPresets::HorStretchTop, false),
            eng::Vector3());
  EXPECT_EQ(Ext::GetRectTransformPos(rect, Corvel::Util::AnchorPresets::TopCenter, true),
            eng::Vector3(0, 50, 0));
  const eng::Rect world = Ext::WorldRect(rect);
  EXPECT_EQ(world.width, 200);
  EXPECT_EQ(world.height, 100);
  EXPECT_EQ(Ext::WorldRect(nullptr), eng::Rect());

  eng::LayoutRect* touching = Child("Touching", {200, 100});
  // The first rectangle spans -100 to 100 horizontally. At 200 this one starts exactly at 100, and
  // a shared edge does not count as overlap; at 199 the next one starts at 99 and does overlap.
  touching->SetAnchoredPosition({200, 0});
  eng::LayoutRect* overlapping = Child("Overlapping", {200, 100});
  overlapping->SetAnchoredPosition({199, 0});
  EXPECT_FALSE(Ext::Overlaps(rect, touching));
  EXPECT_TRUE(Ext::Overlaps(rect, overlapping));
  EXPECT_FALSE(Ext::Overlaps(rect, nullptr));

  // The position left of the screen is limited to 0, and 1200 of 2400 gives one half.
  EXPECT_EQ(Ext::GetTouchedScreenPosRatio({-10, 1200}), eng::Vector2(0, 0.5f));
  // The two heights differ by about one millionth, which is treated as no movement. The first
  // argument chooses the axis: true compares y, false compares x.
  EXPECT_EQ(Ext::GetScrollMoveDirection(true, {0, 10}, {0, 10.000001f}),
            Corvel::Util::ScrollMoveDirectionType::None);
  EXPECT_EQ(Ext::GetScrollMoveDirection(true, {0, 10}, {0, 5}),
            Corvel::Util::ScrollMoveDirectionType::TopToBottom);
  EXPECT_EQ(Ext::GetScrollMoveDirection(false, {10, 0}, {5, 0}),
            Corvel::Util::ScrollMoveDirectionType::RightToLeft);
}

TEST_F(UiGeometryTest, ScrollingBringsAChildIntoViewAtOnceOrEased) {
  eng::LayoutRect* viewport = Child("View", {400, 500});
  auto* scroll = viewport->GetSceneObject()->AddComponent<eng::ScrollView>();
  eng::LayoutRect* content = Child("Content", {400, 2000}, viewport->GetSceneObject());
  // Content and item are both pinned at their top left corner, so an item at y = -1000 lies 1000
  // below the top of the content, and a positive y on the content scrolls down.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  scroll->SetContent(content);
  scroll->SetEnabled(false);  // the test moves the content alone
  eng::LayoutRect* item = Child("Item", {400, 100}, content->GetSceneObject());
  item->SetAnchorMin({0, 1});
  item->SetAnchorMax({0, 1});
  item->SetPivot({0, 1});
  item->SetAnchoredPosition({0, -1000});

  item->SetAnchoredPosition({0, -100});  // already visible
  EXPECT_EQ(Ext::GetChildAnchoredPosition(scroll, item, 0, 0), content->AnchoredPosition());
  item->SetAnchoredPosition({0, -1000});
  // The item's bottom is at 1000 + 100 = 1100 and the view is 500 high, so the content has to move
  // up by 1100 - 500 = 600.
  EXPECT_EQ(Ext::GetChildAnchoredPosition(scroll, item, 0, 0),
            eng::Vector2(0, 600));  // its bottom at the view's

  auto task = Ext::ScrollToChildAsync(scroll, item, 0.3f, 0, 0);
  EXPECT_FALSE(task.IsCompleted());
  while (!task.IsCompleted()) {
    // The easing must not overshoot, so the content stays at or below its target on every frame.
    EXPECT_LE(content->AnchoredPosition().y, 600.0f);
    driver_.Tick();
  }
  // Frames run times the step length is the simulated time, which has to cover the 0.3 seconds
  // asked for; the small margin absorbs rounding.
  EXPECT_GE(driver_.FramesRun() * driver_.Step(), 0.3 - 1e-9);
  EXPECT_EQ(content->AnchoredPosition(), eng::Vector2(0, 600));
  // Back to the start, so that the immediate variant has a distance to cover. With a duration of
  // zero the task is complete on return, without a tick.
  content->SetAnchoredPosition({0, 0});
  auto instant = Ext::ScrollToChildAsync(scroll, item, 0, 0, 0);
  EXPECT_TRUE(instant.IsCompleted());
  EXPECT_EQ(content->AnchoredPosition(), eng::Vector2(0, 600));
}

}  // namespace
