#include "framework/ui/views/kvx_oblique_projection_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXAnchorWorldObjectToScreen;
using KVX::KVXObliqueProjectionCamera;

void ExpectNear(const eng::Vector3& a, const eng::Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A 1000 × 500 screen, an oblique camera at (0, 0, -5) and a plain orthographic camera of
// the same size at the same place to compare with.
struct CameraScene {
  testing_support::FrameDriver driver;
  eng::Camera* camera = nullptr;
  eng::Camera* plain = nullptr;
  KVXObliqueProjectionCamera* oblique = nullptr;

  explicit CameraScene(float angle = 45.0f, float scale = 0.4f, float centreDistance = 0.0f) {
    eng::ScreenSize::Set(1000, 500);
    auto* object = eng::SceneObject::Create("ObliqueCamera");
    object->GetTransform()->SetPosition({0, 0, -5});
    camera = object->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(5.0f);
    oblique = object->AddComponent<KVXObliqueProjectionCamera>();
    oblique->camObliqueAngle = angle;
    oblique->camObliqueScale = scale;
    oblique->camObliqueCenterDistance = centreDistance;
    auto* plainObject = eng::SceneObject::Create("PlainCamera");
    plainObject->GetTransform()->SetPosition({0, 0, -5});
    plain = plainObject->AddComponent<eng::Camera>();
    plain->SetOrthographic(true);
    plain->SetOrthographicSize(5.0f);
    driver.Tick();
  }
};

TEST(KVXObliqueProjectionCamera, ZeroScaleIsThePlainOrthographicProjection) {
  CameraScene scene(45.0f, 0.0f, 3.0f);
  ASSERT_TRUE(scene.camera->HasCustomProjection());
  EXPECT_TRUE(scene.camera->Orthographic());
  eng::Matrix4x4 expected = eng::Matrix4x4::Ortho(-10, 10, -5, 5, 0.3f, 1000.0f);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(scene.camera->ProjectionMatrix()(r, c), expected(r, c), 1e-6f);
  }
  for (const eng::Vector3& p :
       {eng::Vector3{1, 2, 0}, eng::Vector3{-7, 3, 20}, eng::Vector3{4, -4, 100}}) {
    ExpectNear(scene.camera->WorldToViewportPoint(p), scene.plain->WorldToViewportPoint(p));
  }
}

TEST(KVXObliqueProjectionCamera, DepthShiftsPointsAlongTheAngleAwayFromTheCentreDistance) {
  // Centre distance 10 from a camera at z -5 is world z 5. At 45 degrees a point d units
  // beyond it is drawn where the plain projection draws it moved by 0.4 d cos 45 right and up.
  struct Case {
    float angle, worldZ;
    eng::Vector2 shift;
  };
  const float k = 0.4f * std::sqrt(0.5f);
  for (const Case& c :
       {Case{45, 5, {0, 0}}, Case{45, 7, {2 * k, 2 * k}}, Case{45, 2, {-3 * k, -3 * k}},
        Case{90, 7, {0, 0.8f}}, Case{0, 6, {0.4f, 0}}}) {
    SCOPED_TRACE("angle " + std::to_string(c.angle) + " z " + std::to_string(c.worldZ));
    CameraScene scene(c.angle, 0.4f, 10.0f);
    const eng::Vector3 p{1, 2, c.worldZ};
    ExpectNear(scene.camera->WorldToViewportPoint(p),
               scene.plain->WorldToViewportPoint({p.x + c.shift.x, p.y + c.shift.y, p.z}));
    // Back-projection returns the point that was drawn there.
    ExpectNear(scene.oblique->ViewportToWorldPoint(scene.camera->WorldToViewportPoint(p)), p,
               1e-3f);
  }
}

TEST(KVXObliqueProjectionCamera, CameraChangesRebuildTheMatrixOnTheNextFrame) {
  CameraScene scene;
  const eng::Vector3 p{4, 2, 0};
  const eng::Vector3 before = scene.camera->WorldToViewportPoint(p);
  scene.camera->SetOrthographicSize(10.0f);
  scene.plain->SetOrthographicSize(10.0f);
  ExpectNear(scene.camera->WorldToViewportPoint(p), before);
  scene.driver.Tick();
  // Now drawn at half the distance from the centre.
  const eng::Vector3 after = scene.camera->WorldToViewportPoint(p);
  EXPECT_NEAR(after.x - 0.5f, (before.x - 0.5f) / 2.0f, 1e-4f);
  EXPECT_NEAR(after.y - 0.5f, (before.y - 0.5f) / 2.0f, 1e-4f);

  // A screen of another width changes the aspect and the pixel width.
  eng::ScreenSize::Set(500, 500);
  scene.driver.Tick();
  scene.oblique->SetObliqueScale(0.0f);
  ExpectNear(scene.camera->WorldToViewportPoint(p), scene.plain->WorldToViewportPoint(p));
  // The angle setter rebuilds at once too.
  scene.oblique->SetObliqueScale(0.4f);
  scene.oblique->SetObliqueRecedingAngle(90.0f);
  const eng::Vector3 far{0, 0, 5};  // 10 units in front, centre distance 0
  ExpectNear(scene.camera->WorldToViewportPoint(far), scene.plain->WorldToViewportPoint({0, 4, 5}));
}

TEST(KVXObliqueProjectionCamera, ScreenPointRaysRunFromTheNearPlaneThroughThePixel) {
  CameraScene scene;
  for (const eng::Vector2& pixel : {eng::Vector2{500, 250}, eng::Vector2{100, 400}}) {
    SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
    KVX::KVXRay ray = scene.oblique->ScreenPointToRay(pixel);
    EXPECT_NEAR(ray.origin.z, -5.0f + scene.camera->NearClipPlane(), 1e-3f);
    const float length =
        std::sqrt(ray.direction.x * ray.direction.x + ray.direction.y * ray.direction.y +
                  ray.direction.z * ray.direction.z);
    EXPECT_NEAR(length, 1.0f, 1e-4f);
    for (float along : {0.0f, 5.0f, 50.0f}) {
      const eng::Vector3 p{ray.origin.x + ray.direction.x * along,
                           ray.origin.y + ray.direction.y * along,
                           ray.origin.z + ray.direction.z * along};
      const eng::Vector3 screen = scene.camera->WorldToScreenPoint(p);
      EXPECT_NEAR(screen.x, pixel.x, 0.05f);
      EXPECT_NEAR(screen.y, pixel.y, 0.05f);
    }
  }
  // At the screen centre with centre distance 0 the shift grows with depth, so the ray leans.
  KVX::KVXRay centre = scene.oblique->ScreenPointToRay({500, 250});
  EXPECT_LT(centre.direction.x, 0.0f);
  EXPECT_LT(centre.direction.y, 0.0f);
}

TEST(KVXAnchorWorldObjectToScreen, PlacesTheObjectAtTheScreenFractionKeepingItsDepth) {
  testing_support::FrameDriver driver;
  eng::ScreenSize::Set(1000, 500);
  auto* anchorObject = eng::SceneObject::Create("Anchor");
  anchorObject->GetTransform()->SetPosition({9, 9, 3});
  auto* anchor = anchorObject->AddComponent<KVXAnchorWorldObjectToScreen>();
  anchor->xPosition = 0.25f;
  anchor->yPosition = 1.0f;
  anchor->xOffset = 10.0f;
  anchor->yOffset = -50.0f;
  // No camera at all: nothing moves.
  anchor->PositionElement();
  ExpectNear(anchorObject->GetTransform()->Position(), {9, 9, 3});

  auto* cameraObject = eng::SceneObject::Create("Main");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  driver.Tick();
  anchor->PositionElement();
  // Viewport (0.26, 0.9) of a 20 × 10 view.
  ExpectNear(anchorObject->GetTransform()->Position(), {-4.8f, 4.0f, 3.0f});

  // Another object, placed through an oblique camera that is not the main one.
  auto* other = eng::SceneObject::Create("Other");
  other->GetTransform()->SetPosition({0, 0, -40});
  auto* obliqueObject = eng::SceneObject::Create("Oblique");
  obliqueObject->GetTransform()->SetPosition({0, 0, -10});
  auto* obliqueCamera = obliqueObject->AddComponent<eng::Camera>();
  obliqueCamera->SetOrthographicSize(5.0f);
  obliqueObject->AddComponent<KVXObliqueProjectionCamera>()->camObliqueCenterDistance = 2.0f;
  driver.Tick();
  anchor->cameraReference = obliqueCamera;
  anchor->objectTransform = other->GetTransform();
  anchor->PositionElement();
  const eng::Vector3 placed = other->GetTransform()->Position();
  EXPECT_NEAR(placed.z, 3.0f, 1e-5f);
  const eng::Vector3 screen = obliqueCamera->WorldToScreenPoint(placed);
  EXPECT_NEAR(screen.x, 260.0f, 0.05f);
  EXPECT_NEAR(screen.y, 450.0f, 0.05f);
  // The depth is 13 units, not the centre distance, so it differs from the plain placement.
  EXPECT_GT(std::abs(placed.x - -4.8f), 0.1f);
}

}  // namespace
