// Releasing a render texture frees its pixels: cameras draw nothing into it and reads find
// nothing, until it is made again.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "testing/frame_driver.h"

namespace render_texture_release_test {

// The same camera and target go through three states in order: created, released and created
// again. Each step relies on the one before it.
TEST(RenderTextureReleaseTest, AReleasedTargetTakesNoDrawingUntilMadeAgain) {
  testing_support::FrameDriver driver;
  eng::ScreenSize::Set(40, 20);
  eng::SceneObject* object = eng::SceneObject::Create("Camera");
  object->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<eng::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(eng::Color::Blue());
  auto target = std::make_shared<eng::RenderTexture>(8, 8);
  eng::Graphics::SetTargetTexture(camera, target);
  // The scene holds no sprite, so blue at (3, 3) can come only from the camera's background clear.
  ASSERT_TRUE(eng::Graphics::Render(*camera));
  EXPECT_EQ(target->PixelAt(3, 3), eng::Color32(0, 0, 255, 255));
  target->DiscardContents();
  EXPECT_EQ(target->PixelAt(3, 3), eng::Color32(0, 0, 0, 0)) << "discarded, still usable";

  target->Release();
  EXPECT_FALSE(target->IsCreated());
  EXPECT_FALSE(eng::Graphics::Render(*camera));
  eng::RenderTexture::SetActive(target);
  eng::Texture2D readback(8, 8);
  // The value 9 differs from both the blue clear and a zeroed pixel, so any write by ReadPixels
  // would show, even one of transparent black.
  readback.SetPixels32(std::vector<eng::Color32>(64, eng::Color32(9, 9, 9, 9)));
  eng::RenderTexture::ReadPixels(readback, {0, 0, 8, 8}, 0, 0);
  EXPECT_EQ(readback.GetPixel32(3, 3), eng::Color32(9, 9, 9, 9))
      << "nothing read from a released surface";

  // Create works on the same object, which is still the camera's target and the active texture, so
  // neither has to be set again.
  target->Create();
  ASSERT_TRUE(eng::Graphics::Render(*camera));
  eng::RenderTexture::ReadPixels(readback, {0, 0, 8, 8}, 0, 0);
  EXPECT_EQ(readback.GetPixel32(3, 3), eng::Color32(0, 0, 255, 255));
  // The active texture is set through a static call, so it is reset here rather than left for
  // later tests.
  eng::RenderTexture::SetActive(nullptr);
}

}  // namespace render_texture_release_test
