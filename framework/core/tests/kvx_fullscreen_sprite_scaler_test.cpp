#include "framework/core/kvx_fullscreen_sprite_scaler.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

TEST(KVXFullscreenSpriteScaler, ScalesTheSpriteToCoverTheMainCameraView) {
  testing_support::FrameDriver driver;
  eng::Screen::SetSize(800, 600);
  eng::SceneObject* cameraObject = eng::SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});

  eng::SceneObject* spriteObject = eng::SceneObject::Create("Background");
  auto* renderer = spriteObject->AddComponent<eng::SpriteRenderer>();
  renderer->SetSize({4.0f, 2.0f});
  auto* scaler = spriteObject->AddComponent<KVX::KVXFullscreenSpriteScaler>();
  scaler->spriteRenderer = renderer;

  // The view's top-right corner is (5 x 800/600, 5): the 4 x 2 sprite grows to 40/3 x 10.
  scaler->SetSpriteFullscreen();
  const eng::Vector3 scale = spriteObject->GetTransform()->LocalScale();
  EXPECT_NEAR(scale.x, 10.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(scale.y, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
  const eng::Rect bounds = renderer->WorldRect();
  EXPECT_NEAR(bounds.x, -20.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(bounds.y, -5.0f, 1e-4f);
  EXPECT_NEAR(bounds.width, 40.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(bounds.height, 10.0f, 1e-4f);

  scaler->spriteRenderer = nullptr;
  EXPECT_THROW(scaler->SetSpriteFullscreen(), rt::NullReferenceException);
}

}  // namespace
