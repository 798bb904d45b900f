/*
 * Checks the camera's conversions between world, viewport and screen space, then the lookup of
 * cameras and the overlay stack. Conversions are tested against hand-computed points and by going
 * there and back, for orthographic, perspective and externally set projections. Expected pixel
 * values rest on the screen size the fixture sets before each test, and the third component of a
 * converted point is its distance in front of the camera.
 */
#include "engine/core/camera.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "testing/frame_driver.h"

namespace {

// Compares each axis on its own, so a failure names the axis that is off; matrix products leave
// rounding errors that an exact comparison would trip over.
void ExpectNear(const eng::Vector3& actual, const eng::Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // A portrait screen of 1080 by 1920 gives the 9:16 aspect from which the widths in these tests
  // follow.
  void SetUp() override { eng::ScreenSize::Set(1080, 1920); }
  eng::Camera* MakeCamera(const char* name) {
    auto* obj = eng::SceneObject::Create(name);
    return obj->AddComponent<eng::Camera>();
  }
  testing_support::FrameDriver driver;
};

TEST_F(CameraTest, OrthographicMapsItsViewToTheScreen) {
  auto* camera = MakeCamera("Ortho");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);  // 20 units high, 11.25 wide at 9:16
  camera->GetTransform()->SetPosition({0, 0, -10});
  EXPECT_EQ(camera->PixelWidth(), 1080);
  EXPECT_EQ(camera->PixelHeight(), 1920);
  // The view is 10 units high on each side of its centre, so y = 10 is the top edge (1.0); x = 0
  // is the middle (0.5), and the camera at z = -10 sees the point at depth 10.
  ExpectNear(camera->WorldToViewportPoint({0, 10, 0}), {0.5f, 1.0f, 10.0f});
  // Half the width of 11.25 is 5.625, which lands on the right edge at pixel 1080; y = -10 is the
  // bottom edge, pixel row 0.
  ExpectNear(camera->WorldToScreenPoint({5.625f, -10, 0}), {1080, 0, 10});
  ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {0, 0, 0});
}

TEST_F(CameraTest, ConversionsRoundTripForBothProjections) {
  struct Case {
    bool orthographic;
    eng::Vector3 position;
    eng::Vector3 euler;
    eng::Rect viewport;
  };
  // The second and fourth cases combine a rotated camera with a viewport smaller than the screen,
  // so an offset or scale applied in one direction only breaks the round trip.
  const Case cases[] = {
      {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {true, {3, -2, 5}, {0, 45, 0}, {0.25f, 0, 0.5f, 1}},
      {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {false, {1, 2, 3}, {20, -30, 10}, {0, 0.5f, 1, 0.5f}},
  };
  const eng::Vector3 world_points[] = {{0, 0, 0}, {2.5f, -1.0f, 4.0f}, {-3, 7, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.orthographic ? "ortho" : "perspective") << " at "
                                    << c.position.x << "," << c.position.y << "," << c.position.z);
    auto* camera = MakeCamera("Cam");
    camera->SetOrthographic(c.orthographic);
    camera->SetViewportRect(c.viewport);
    camera->GetTransform()->SetPosition(c.position);
    camera->GetTransform()->SetRotation(eng::Quaternion::Euler(c.euler));
    for (const auto& p : world_points) {
      eng::Vector3 screen = camera->WorldToScreenPoint(p);
      ExpectNear(camera->ScreenToWorldPoint(screen), p);
      eng::Vector3 viewport = camera->WorldToViewportPoint(p);
      ExpectNear(camera->ViewportToWorldPoint(viewport), p);
      // Tolerances follow the units: an error of 1e-6 in viewport space grows to about 0.002
      // pixels on a 1920 pixel side, so the pixel comparison below gets the looser bound.
      ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-4f);
      ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
    }
  }
}

TEST_F(CameraTest, PerspectiveEdgesFollowTheFieldOfView) {
  auto* camera = MakeCamera("Persp");
  camera->SetFieldOfView(90);  // top edge at distance d is d units up
  // At 90 degrees half the view height equals the depth: y = 5 at depth 5 is the top edge, and the
  // bottom edge at depth 2 is y = -2.
  ExpectNear(camera->WorldToViewportPoint({0, 5, 5}), {0.5f, 1.0f, 5.0f});
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.0f, 2.0f}), {0, -2, 2});
}

TEST_F(CameraTest, MainCameraListAndStack) {
  auto* ui = MakeCamera("UI");
  auto* main = MakeCamera("Main");
  // The tag is what makes this camera the main one, since the UI camera was created before it and
  // is not chosen.
  main->GetSceneObject()->SetTag("MainCamera");
  auto* overlay = MakeCamera("Overlay");
  overlay->SetRenderType(eng::CameraRenderType::Overlay);
  EXPECT_EQ(eng::Camera::Main(), main);
  EXPECT_EQ(eng::Camera::AllCameras(), (std::vector<eng::Camera*>{ui, main, overlay}));
  // Disabling the component is enough to drop it from both lookups: Main() falls back to no other
  // camera, and the count goes from 3 to 2.
  main->SetEnabled(false);
  EXPECT_EQ(eng::Camera::Main(), nullptr);
  EXPECT_EQ(eng::Camera::AllCamerasCount(), 2);

  ui->AddToStack(overlay);
  // The second add of the same overlay changes nothing: the stack holds it once.
  ui->AddToStack(overlay);
  ui->AddToStack(main);  // a base camera is refused
  EXPECT_EQ(ui->CameraStack(), (std::vector<eng::Camera*>{overlay}));
  // The stack lets go of a destroyed camera without a call to remove it.
  eng::DestroyImmediate(overlay->GetSceneObject());
  EXPECT_TRUE(ui->CameraStack().empty());
}

}  // namespace

namespace {

TEST_F(CameraTest, ASetProjectionDrivesTheConversionsUntilReset) {
  auto* camera = MakeCamera("Projected");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);
  camera->GetTransform()->SetPosition({1, 2, -10});
  const eng::Vector3 world{3, -4, 5};
  const eng::Vector3 computed = camera->WorldToViewportPoint(world);

  // The computed projection, set from outside, maps every point where the camera did.
  camera->SetProjectionMatrix(camera->ProjectionMatrix());
  EXPECT_TRUE(camera->HasCustomProjection());
  ExpectNear(camera->WorldToViewportPoint(world), computed);
  ExpectNear(camera->ViewportToWorldPoint(computed), world);

  // A projection that shifts x by half the view: the points move, and come back.
  eng::Matrix4x4 shifted = camera->ProjectionMatrix();
  // Under an orthographic projection w is 1, so adding 1 here moves x by 1 in the range -1 to 1,
  // which is 0.5 in the viewport's range 0 to 1.
  shifted(0, 3) += 1.0f;
  camera->SetProjectionMatrix(shifted);
  EXPECT_EQ(camera->ProjectionMatrix(), shifted);
  ExpectNear(camera->WorldToViewportPoint(world), {computed.x + 0.5f, computed.y, computed.z});
  ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);

  camera->ResetProjectionMatrix();
  EXPECT_FALSE(camera->HasCustomProjection());
  ExpectNear(camera->WorldToViewportPoint(world), computed);

  // A perspective projection set from outside round-trips too.
  camera->SetOrthographic(false);
  // The reset above matters here: with a custom matrix still set, switching to perspective would
  // not show in this reference point.
  const eng::Vector3 perspective = camera->WorldToViewportPoint(world);
  camera->SetProjectionMatrix(camera->ProjectionMatrix());
  ExpectNear(camera->WorldToViewportPoint(world), perspective);
  ExpectNear(camera->ViewportToWorldPoint(perspective), world);
}

}  // namespace
