#include "engine/graphics/graphics.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen_size.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "testing/frame_driver.h"

namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(40, 20);
    eng::SceneObject* object = eng::SceneObject::Create("Camera");
    object->GetTransform()->SetPosition({0, 0, -10});
    camera_ = object->AddComponent<eng::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(5);  // 10 units high
    camera_->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(eng::Color::Blue());
  }

  eng::SpriteRenderer* AddRect(const eng::Vector3& position, const eng::Vector2& size,
                               const eng::Color& color) {
    eng::SceneObject* object = eng::SceneObject::Create("Rect");
    object->GetTransform()->SetPosition(position);
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    renderer->SetSize(size);
    renderer->SetColor(color);
    return renderer;
  }

  testing_support::FrameDriver driver_;
  eng::Camera* camera_ = nullptr;
};

TEST_F(GraphicsTest, CameraDrawsFlatRectanglesIntoItsTargetTexture) {
  auto target = std::make_shared<eng::RenderTexture>(10, 10);
  eng::Graphics::SetTargetTexture(camera_, target);
  // Left half of the view, 5 × 10 units: pixels x 0..4.
  AddRect({-2.5f, 0, 0}, {5, 10}, eng::Color::Red());
  ASSERT_TRUE(eng::Graphics::Render(*camera_));
  EXPECT_EQ(target->PixelAt(0, 0), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(target->PixelAt(4, 9), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(target->PixelAt(5, 5), eng::Color32(0, 0, 255, 255));

  // Read back through the active render texture.
  eng::RenderTexture::SetActive(target);
  eng::Texture2D readback(10, 10);
  eng::RenderTexture::ReadPixels(readback, {0, 0, 10, 10}, 0, 0);
  EXPECT_EQ(readback.GetPixel32(2, 2), eng::Color32(255, 0, 0, 255));
  EXPECT_EQ(readback.GetPixel32(9, 2), eng::Color32(0, 0, 255, 255));
}

TEST_F(GraphicsTest, SpritesDrawTheirPixelsTintedAndLaterSortingOrdersOnTop) {
  auto texture = std::make_shared<eng::Texture2D>(2, 1);
  texture->SetFilter(eng::FilterMode::Point);
  texture->SetPixel(0, 0, eng::Color::White());
  texture->SetPixel(1, 0, eng::Color(0, 1, 0, 1));
  texture->Apply();
  auto target = std::make_shared<eng::RenderTexture>(10, 10);
  eng::Graphics::SetTargetTexture(camera_, target);
  eng::SpriteRenderer* sprite = AddRect({0, 0, 0}, {10, 10}, eng::Color(1, 0, 0, 1));
  sprite->SetSprite(eng::Sprite::Create(texture, {0, 0, 2, 1}));
  sprite->SetSortingOrder(1);
  AddRect({0, 0, 0}, {10, 10}, eng::Color::Black());  // drawn first, covered
  eng::Graphics::Render(*camera_);
  EXPECT_EQ(target->PixelAt(1, 5), eng::Color32(255, 0, 0, 255));  // white × red
  EXPECT_EQ(target->PixelAt(8, 5), eng::Color32(0, 0, 0, 255));    // green × red
}

TEST_F(GraphicsTest, ScreenCaptureDrawsScreenCamerasButNotTargetedOnes) {
  AddRect({5, 0, 0}, {10, 10}, eng::Color::White());
  std::shared_ptr<eng::Texture2D> shot = eng::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(shot->Width(), 40);
  ASSERT_EQ(shot->Height(), 20);
  // 20 units across 40 pixels: the rectangle covers x 0..10 units = pixels 20..39.
  EXPECT_EQ(shot->GetPixel32(25, 10), eng::Color32(255, 255, 255, 255));
  EXPECT_EQ(shot->GetPixel32(5, 10), eng::Color32(0, 0, 255, 255));
  EXPECT_FALSE(eng::Graphics::Render(*camera_));

  eng::Graphics::SetTargetTexture(camera_, std::make_shared<eng::RenderTexture>(4, 4));
  shot = eng::ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(shot->GetPixel32(25, 10), eng::Color32(0, 0, 0, 255));
}

TEST_F(GraphicsTest, TargetCamerasDrawAtTheEndOfEveryFrame) {
  auto target = std::make_shared<eng::RenderTexture>(10, 10);
  eng::Graphics::SetTargetTexture(camera_, target);
  eng::SpriteRenderer* rect = AddRect({0, 0, 0}, {10, 10}, eng::Color::Green());
  EXPECT_EQ(target->PixelAt(5, 5), eng::Color32());
  driver_.Tick();
  EXPECT_EQ(target->PixelAt(5, 5), eng::Color32(0, 255, 0, 255));
  rect->SetColor(eng::Color::Red());
  driver_.Tick();
  EXPECT_EQ(target->PixelAt(5, 5), eng::Color32(255, 0, 0, 255));
  // A disabled camera keeps its last image.
  camera_->GetSceneObject()->SetActive(false);
  rect->SetColor(eng::Color::White());
  driver_.Tick();
  EXPECT_EQ(target->PixelAt(5, 5), eng::Color32(255, 0, 0, 255));
}

TEST_F(GraphicsTest, TargetIsDroppedWithItsCamera) {
  eng::Graphics::SetTargetTexture(camera_, std::make_shared<eng::RenderTexture>(4, 4));
  eng::Camera* camera = camera_;
  eng::DestroyImmediate(camera_->GetSceneObject());
  EXPECT_EQ(eng::Graphics::TargetTexture(camera), nullptr);
}

}  // namespace
