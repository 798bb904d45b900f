#include "framework/core/kvx_coordinates_util.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXCoordinatesUtil;

void ExpectPoint(const eng::Vector3& actual, const eng::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectPoint(const eng::Vector2& actual, const eng::Vector2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// An 800 x 600 screen and an orthographic camera at (0, 0, -10) whose view is 600 units high
// (screen pixel = world point + (400, 300)); a world-space canvas whose 400 x 300 root stands
// centred on (100, 50): two pixels per canvas unit, top-left corner at (-100, 200).
class KVXCoordinatesUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::SetSize(800, 600);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Camera");
    camera_ = cameraObject->AddComponent<eng::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(300.0f);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    eng::SceneObject* canvasObject = eng::SceneObject::Create("Canvas");
    root_ = canvasObject->AddComponent<eng::LayoutRect>();
    root_->SetSizeDelta({400.0f, 300.0f});
    root_->SetAnchoredPosition({100.0f, 50.0f});
    canvas_ = canvasObject->AddComponent<eng::Canvas>();
    canvas_->SetRenderMode(eng::RenderMode::WorldSpace);
  }

  testing_support::FrameDriver driver_;
  eng::Camera* camera_ = nullptr;
  eng::LayoutRect* root_ = nullptr;
  eng::Canvas* canvas_ = nullptr;
};

TEST_F(KVXCoordinatesUtilTest, CanvasPointsScaleToTheCameraPixels) {
  ASSERT_EQ(camera_->PixelWidth(), 800);
  ASSERT_EQ(camera_->PixelHeight(), 600);
  ExpectPoint(KVXCoordinatesUtil::CanvasPointToScreenPoint(*canvas_, *camera_, {50.0f, 30.0f}),
              {100.0f, 60.0f});
  ExpectPoint(KVXCoordinatesUtil::CanvasPointToScreenPoint(*canvas_, *camera_, {-25.0f, 0.0f}),
              {-50.0f, 0.0f});
}

TEST_F(KVXCoordinatesUtilTest, ScreenToWorldIsRelativeToTheRootsTopLeftWithYNegated) {
  // Camera world point of (100, 60) is (-300, -240, -10); the root's world rectangle starts at
  // (-100, -200); the canvas stands 100 in front of the camera.
  ExpectPoint(KVXCoordinatesUtil::ScreenPointToWorldPoint(*canvas_, *camera_, {100.0f, 60.0f}),
              {-200.0f, 40.0f, 90.0f});
  canvas_->SetPlaneDistance(10.0f);
  ExpectPoint(KVXCoordinatesUtil::ScreenPointToWorldPoint(*canvas_, *camera_, {500.0f, 500.0f}),
              {200.0f, -400.0f, 0.0f});
}

TEST_F(KVXCoordinatesUtilTest, CanvasPointToWorldPointChainsBothSteps) {
  ExpectPoint(KVXCoordinatesUtil::CanvasPointToWorldPoint(*canvas_, *camera_, {50.0f, 30.0f}),
              {-200.0f, 40.0f, 90.0f});
  // The root's top-left corner in canvas units is (-50, 100); its pixel (-100, 200) is world
  // (-500, -100): (-400, -100) from the corner, y negated.
  ExpectPoint(KVXCoordinatesUtil::CanvasPointToWorldPoint(*canvas_, *camera_, {-50.0f, 100.0f}),
              {-400.0f, -100.0f, 90.0f});
}

TEST_F(KVXCoordinatesUtilTest, WorldToScreenNegatesYAndCentresOnTheCamera) {
  ExpectPoint(KVXCoordinatesUtil::WorldPointToScreenPoint(*camera_, {-200.0f, 40.0f, 90.0f}),
              {-200.0f, -40.0f});
  ExpectPoint(KVXCoordinatesUtil::WorldPointToScreenPoint(*camera_, {0.0f, 0.0f, 0.0f}),
              {0.0f, 0.0f});
}

TEST_F(KVXCoordinatesUtilTest, ScreenToCanvasFindsTheRootsLocalPoint) {
  ExpectPoint(KVXCoordinatesUtil::ScreenPointToCanvasPoint(*canvas_, *camera_, {500.0f, 350.0f}),
              {0.0f, 0.0f});
  ExpectPoint(KVXCoordinatesUtil::ScreenPointToCanvasPoint(*canvas_, *camera_, {600.0f, 400.0f}),
              {100.0f, 50.0f});
  // A camera whose near and far planes coincide casts no ray that could meet the root's plane.
  camera_->SetFarClipPlane(camera_->NearClipPlane());
  ExpectPoint(KVXCoordinatesUtil::ScreenPointToCanvasPoint(*canvas_, *camera_, {600.0f, 400.0f}),
              {0.0f, 0.0f});
}

TEST_F(KVXCoordinatesUtilTest, WorldToCanvasGoesThroughTheScreen) {
  // World (600, -400) -> screen (600, 400) as the utility places it -> canvas local (100, 50).
  ExpectPoint(
      KVXCoordinatesUtil::WorldPointToCanvasPoint(*canvas_, *camera_, {600.0f, -400.0f, 7.0f}),
      {100.0f, 50.0f, 0.0f});
  ExpectPoint(KVXCoordinatesUtil::WorldPointToCanvasPoint(*canvas_, *camera_, *camera_,
                                                          {500.0f, -350.0f, 0.0f}),
              {0.0f, 0.0f, 0.0f});
}

TEST_F(KVXCoordinatesUtilTest, ACanvasWithoutALayoutRectangleIsAnError) {
  auto* bare = eng::SceneObject::Create("Bare")->AddComponent<eng::Canvas>();
  EXPECT_THROW(KVXCoordinatesUtil::CanvasPointToScreenPoint(*bare, *camera_, {1.0f, 1.0f}),
               rt::NullReferenceException);
  EXPECT_THROW(KVXCoordinatesUtil::CanvasPointToWorldPoint(*bare, *camera_, {1.0f, 1.0f}),
               rt::NullReferenceException);
}

}  // namespace
