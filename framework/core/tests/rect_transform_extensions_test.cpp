#include "framework/core/extensions/rect_transform_extensions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_ratio_lerped_value.h"
#include "testing/frame_driver.h"

namespace {

namespace RTE = KVX::RectTransformExtensions;

// A root layout rectangle: with no parent rectangle its anchored position is its world
// position (of the pivot).
eng::LayoutRect* MakeRect(const char* name, eng::Vector2 size, eng::Vector2 position,
                          eng::Transform* parent = nullptr) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  if (parent) rect->SetParent(parent, false);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

class FakeUIManager : public KVX::KVXUIManagerPort {
 public:
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  bool IsViewAnimating() override { return false; }
  bool OnAndroidBackButtonPressed() override { return false; }
  eng::LayoutRect* uiRoot() override { return root; }
  eng::LayoutRect* root = nullptr;
};

void ExpectRect(const eng::Rect& actual, const eng::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// An 800 x 600 screen seen by an orthographic camera at (0, 0, -10) whose view is 600 world
// units high: screen pixel = world point + (400, 300).
class RectTransformExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(800, 600);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    camera_ = cameraObject->AddComponent<eng::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(300.0f);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Corners: bottom-left (200, 200), top-left (200, 300), top-right (400, 300).
    element_ = MakeRect("Element", {200.0f, 100.0f}, {300.0f, 250.0f});
    KVX::KVXFrameworkManagerSlots::FillUI([this] { return &ui_; });
  }

  testing_support::FrameDriver driver_;
  eng::Camera* camera_ = nullptr;
  eng::LayoutRect* element_ = nullptr;
  FakeUIManager ui_;
};

TEST_F(RectTransformExtensionsTest, WorldRectsPointDownAndUp) {
  ExpectRect(RTE::GetWorldRect(*element_), {200.0f, -300.0f, 200.0f, 100.0f});
  ExpectRect(RTE::GetWorldSpaceRect(*element_), {200.0f, 200.0f, 200.0f, 100.0f});
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceRectThroughTheCamera) {
  ASSERT_EQ(camera_->PixelWidth(), 800);
  ExpectRect(RTE::GetScreenSpaceRect(*element_, *camera_), {600.0f, 500.0f, 200.0f, 100.0f});
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceRectAgainstACanvasScalesByTheCameraOverTheCanvas) {
  // Canvas rectangle (-100, -100, 400, 300) in world space: 2 pixels per unit both ways.
  eng::LayoutRect* canvasRect = MakeRect("Canvas", {400.0f, 300.0f}, {100.0f, 50.0f});
  auto* canvas = canvasRect->GetSceneObject()->AddComponent<eng::Canvas>();
  canvas->SetRenderMode(eng::RenderMode::WorldSpace);
  ExpectRect(RTE::GetScreenSpaceRect(*element_, *canvas, *camera_),
             {600.0f, 600.0f, 400.0f, 200.0f});
}

TEST_F(RectTransformExtensionsTest, ScreenSpaceRectAgainstTheFrameworkRootAndTheMainCamera) {
  ui_.root = MakeRect("UIRoot", {400.0f, 300.0f}, {0.0f, 0.0f});
  // sx = sy = 2 against the 800 x 600 camera; y of the top-left corner negated.
  ExpectRect(RTE::GetScreenSpaceRect(*element_), {400.0f, -600.0f, 400.0f, 200.0f});
  ui_.root = nullptr;
  EXPECT_THROW(RTE::GetScreenSpaceRect(*element_), rt::NullReferenceException);
}

TEST_F(RectTransformExtensionsTest, WorldSpaceRectRelativeToAWorldCamera) {
  // A world camera at (1000, 0, -10) with a view 60 units high: one world unit per 10 pixels.
  eng::SceneObject* worldObject = eng::SceneObject::Create("WorldCamera");
  auto* world = worldObject->AddComponent<eng::Camera>();
  world->SetOrthographic(true);
  world->SetOrthographicSize(30.0f);
  worldObject->GetTransform()->SetPosition({1000.0f, 0.0f, -10.0f});
  // Screen rectangle (600, 500, 200, 100) becomes world (1000 + 20, 0 + 20) to (1040, 30).
  ExpectRect(RTE::GetWorldSpaceRectRelativeToCamera(*element_, *camera_, *world),
             {1020.0f, 20.0f, 20.0f, 10.0f});
}

TEST_F(RectTransformExtensionsTest, CanvasSpaceRectAndPivotPointsDivideByTheRootScale) {
  ui_.root = MakeRect("UIRoot", {400.0f, 300.0f}, {0.0f, 0.0f});
  ui_.root->SetLocalScale({2.0f, 2.0f, 1.0f});
  ExpectRect(RTE::GetCanvasSpaceRect(*element_, true), {100.0f, 100.0f, 100.0f, 50.0f});
  ExpectRect(RTE::GetCanvasSpaceRect(*element_, false), {100.0f, -150.0f, 100.0f, 50.0f});

  using P = KVX::PivotPreset;
  struct Case {
    P preset;
    float x, y;
  } cases[] = {
      {P::TopLeft, 100, -150},    {P::TopCenter, 150, -150},    {P::TopRight, 200, -150},
      {P::MiddleLeft, 100, -125}, {P::MiddleCenter, 150, -125}, {P::MiddleRight, 200, -125},
      {P::BottomLeft, 100, -100}, {P::BottomCenter, 150, -100}, {P::BottomRight, 200, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    const eng::Vector2 point = RTE::GetCanvasSpacePivotPoint(*element_, c.preset);
    EXPECT_NEAR(point.x, c.x, 1e-3f);
    EXPECT_NEAR(point.y, c.y, 1e-3f);
  }

  eng::LogCapture log;
  const eng::Vector2 unknown = RTE::GetCanvasSpacePivotPoint(*element_, static_cast<P>(42));
  EXPECT_NEAR(unknown.x, 150.0f, 1e-3f);
  EXPECT_NEAR(unknown.y, -125.0f, 1e-3f);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Unable to find PivotPreset: 42"));
}

TEST_F(RectTransformExtensionsTest, AlignmentOffsetsGoThroughTheCoordinatesUtility) {
  ui_.root = MakeRect("UIRoot", {800.0f, 600.0f}, {0.0f, 0.0f});
  // A camera-facing canvas of the screen's size: canvas point = screen pixel.
  eng::LayoutRect* canvasRect = MakeRect("Canvas", {800.0f, 600.0f}, {0.0f, 0.0f});
  auto* canvas = canvasRect->GetSceneObject()->AddComponent<eng::Canvas>();
  canvas->SetRenderMode(eng::RenderMode::WorldSpace);
  canvas->SetPlaneDistance(10.0f);
  // Canvas point (200, -300) (the element's top-left) -> screen (200, -300) -> world
  // (-200, -600, -10) -> relative to the canvas root's top-left (-400, 300): (200, 300, 0).
  const eng::Vector3 offset = RTE::AlignToPoint(*element_, *canvas, *camera_,
                                                {250.0f, 310.0f, 5.0f}, KVX::PivotPreset::TopLeft);
  EXPECT_NEAR(offset.x, 50.0f, 1e-3f);
  EXPECT_NEAR(offset.y, 10.0f, 1e-3f);
  EXPECT_NEAR(offset.z, 5.0f, 1e-3f);

  // Target's bottom-right canvas point (150, 40) -> world (150, -40, 0), against the
  // element's top-left at world (200, 300, 0).
  eng::LayoutRect* target = MakeRect("Target", {100.0f, 80.0f}, {100.0f, 0.0f});
  const eng::Vector3 align =
      RTE::AlignToContainer(*element_, *canvas, *camera_, *target, KVX::PivotPreset::TopLeft,
                            KVX::PivotPreset::BottomRight);
  EXPECT_NEAR(align.x, -50.0f, 1e-3f);
  EXPECT_NEAR(align.y, -340.0f, 1e-3f);
  EXPECT_NEAR(align.z, 0.0f, 1e-3f);
}

TEST_F(RectTransformExtensionsTest, SettersReplaceOneComponentAndPivotPresetsFollowTheTable) {
  RTE::SetAnchoredPositionX(*element_, 7.0f);
  EXPECT_EQ(element_->AnchoredPosition(), eng::Vector2(7.0f, 250.0f));
  RTE::SetAnchoredPositionY(*element_, 8.0f);
  EXPECT_EQ(element_->AnchoredPosition(), eng::Vector2(7.0f, 8.0f));
  RTE::SetSizeDeltaX(*element_, 30.0f);
  EXPECT_EQ(element_->SizeDelta(), eng::Vector2(30.0f, 100.0f));
  RTE::SetSizeDeltaY(*element_, 40.0f);
  EXPECT_EQ(element_->SizeDelta(), eng::Vector2(30.0f, 40.0f));
  RTE::SetPivot(*element_, KVX::PivotPreset::BottomRight);
  EXPECT_EQ(element_->Pivot(), eng::Vector2(1.0f, 0.0f));
  RTE::SetPivot(*element_, static_cast<KVX::PivotPreset>(9));
  EXPECT_EQ(element_->Pivot(), eng::Vector2(1.0f, 0.0f))
      << "a value outside the table does nothing";
  RTE::SetAnchor(*element_, KVX::AnchorPreset::VerticalStretchCenter);
  EXPECT_EQ(element_->AnchorMin(), eng::Vector2(0.5f, 0.0f));
  EXPECT_EQ(element_->AnchorMax(), eng::Vector2(0.5f, 1.0f));
  EXPECT_EQ(element_->SizeDelta(), eng::Vector2(30.0f, 40.0f))
      << "anchors leave the size fields alone";
}

TEST_F(RectTransformExtensionsTest, CompleteRebuildRunsOncePerActiveControllerAndPlacesAtOnce) {
  eng::LayoutRect* list = MakeRect("List", {100.0f, 300.0f}, {0.0f, 0.0f});
  auto* group = list->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  eng::LayoutRect* row = MakeRect("Row", {100.0f, 50.0f}, {0.0f, 0.0f}, list);
  row->GetSceneObject()->AddComponent<eng::HorizontalLayoutGroup>();
  eng::LayoutRect* hidden = MakeRect("Hidden", {100.0f, 50.0f}, {0.0f, 0.0f}, list);
  hidden->GetSceneObject()->AddComponent<eng::HorizontalLayoutGroup>();
  hidden->GetSceneObject()->SetActive(false);
  const eng::Vector2 before = row->AnchoredPosition();
  const int passes = eng::LayoutRebuilder::RebuildCount();
  RTE::ForceCompleteRebuildLayoutImmediate(*list);
  EXPECT_EQ(eng::LayoutRebuilder::RebuildCount() - passes, 2) << "the inactive row is not rebuilt";
  EXPECT_NE(row->AnchoredPosition(), before) << "the group placed its row";
}

TEST(RectTransformExtensions, BottomStretchLeavesTheAnchorsAndPresetsSetThem) {
  testing_support::FrameDriver driver;
  auto* rect = eng::SceneObject::Create("R")->AddComponent<eng::LayoutRect>();
  rect->SetAnchorMin({0.2f, 0.3f});
  rect->SetAnchorMax({0.4f, 0.5f});
  KVX::RectTransformExtensions::SetAnchor(*rect, KVX::AnchorPreset::BottomStretch);
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0.2f, 0.3f));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(0.4f, 0.5f));
  KVX::RectTransformExtensions::SetAnchor(*rect, KVX::AnchorPreset::HorizontalStretchTop);
  EXPECT_EQ(rect->AnchorMin(), eng::Vector2(0.0f, 1.0f));
  EXPECT_EQ(rect->AnchorMax(), eng::Vector2(1.0f, 1.0f));
}

TEST(RectTransformExtensions, SetPivotAndKeepPositionMovesTheLocalPosition) {
  testing_support::FrameDriver driver;
  auto* rect = eng::SceneObject::Create("R")->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({200.0f, 100.0f});
  const eng::Vector3 before = rect->LocalPosition();
  KVX::RectTransformExtensions::SetPivotAndKeepPosition(*rect, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(rect->LocalPosition().x - before.x, -100.0f);
  EXPECT_FLOAT_EQ(rect->LocalPosition().y - before.y, -50.0f);
  EXPECT_EQ(rect->Pivot(), eng::Vector2(0.0f, 0.0f));
}

TEST(KVXAspectRatioLerpedValue, InterpolatesBetweenSortedEntries) {
  KVX::KVXAspectRatioLerpedValue value;
  value.entries = {{2.0f, 20.0f}, {1.5f, 10.0f}};
  struct Case {
    float ratio, expected;
  } cases[] = {{1.75f, 15.0f}, {1.2f, 10.0f}, {2.0f, 20.0f}, {3.0f, 20.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_FLOAT_EQ(value.GetValue(c.ratio), c.expected);
  }
  EXPECT_FLOAT_EQ(value.GetValue(eng::Rect(0, 0, 1080, 2160)), 20.0f);
  EXPECT_FLOAT_EQ(value.GetValue(eng::Rect(0, 0, 2160, 1080)), 20.0f);
  value.entries.clear();
  EXPECT_EQ(value.GetValue(1.0f), 0.0f);
}

}  // namespace
