#include "engine/graphics/immediate_draw.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/graphics_limits.h"
#include "engine/graphics/render_texture.h"
#include "engine/runtime/static_reset.h"
#include "testing/frame_driver.h"

namespace {

using eng::Color32;

// A 2 x 2 texture: red and green on the bottom row, blue and white above.
eng::Texture2D Quad() {
  eng::Texture2D texture(2, 2);
  texture.SetFilter(eng::FilterMode::Point);
  const Color32 pixels[] = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  texture.SetPixels32(pixels);
  texture.Apply();
  return texture;
}

class ImmediateDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = std::make_shared<eng::RenderTexture>(6, 4, 0);
    eng::RenderTexture::SetActive(target_);
  }
  testing_support::FrameDriver driver_;
  std::shared_ptr<eng::RenderTexture> target_;
};

TEST_F(ImmediateDrawTest, ClearFillsTheActiveTarget) {
  eng::ImmediateDraw::Clear(true, true, eng::Color(1, 0, 1, 1));
  EXPECT_EQ(target_->PixelAt(5, 3), Color32(255, 0, 255, 255));
  eng::ImmediateDraw::Clear(true, false, eng::Color::Clear());
  EXPECT_EQ(target_->PixelAt(0, 0), Color32(255, 0, 255, 255));
}

TEST_F(ImmediateDrawTest, PixelMatrixFromTheTopPlacesTheTextureUpright) {
  eng::ImmediateDraw::Clear(true, true, eng::Color::Clear());
  eng::ImmediateDraw::PushMatrix();
  eng::ImmediateDraw::LoadPixelMatrix(0, 6, 4, 0);
  // Top-down y 0..2 is the target's rows 2 and 3.
  eng::ImmediateDraw::DrawTexture({3, 0, 2, 2}, Quad(), nullptr);
  eng::ImmediateDraw::PopMatrix();
  EXPECT_EQ(target_->PixelAt(3, 2), Color32(255, 0, 0, 255));
  EXPECT_EQ(target_->PixelAt(4, 2), Color32(0, 255, 0, 255));
  EXPECT_EQ(target_->PixelAt(3, 3), Color32(0, 0, 255, 255));
  EXPECT_EQ(target_->PixelAt(4, 3), Color32(255, 255, 255, 255));
  EXPECT_EQ(target_->PixelAt(3, 1), Color32());
  EXPECT_EQ(target_->PixelAt(5, 2), Color32());
}

TEST_F(ImmediateDrawTest, WithoutAMatrixCoordinatesArePixelsAndDrawingIsClipped) {
  eng::ImmediateDraw::Clear(true, true, eng::Color::Clear());
  eng::Material material("atlas");
  eng::ImmediateDraw::DrawTexture({5, -1, 4, 4}, Quad(), &material);  // scaled 2x, mostly outside
  EXPECT_EQ(target_->PixelAt(5, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(target_->PixelAt(5, 2), Color32(0, 0, 255, 255));
  EXPECT_EQ(target_->PixelAt(4, 0), Color32());
}

TEST_F(ImmediateDrawTest, NothingIsDrawnWithoutATarget) {
  eng::RenderTexture::SetActive(nullptr);
  eng::ImmediateDraw::Clear(true, true, eng::Color::White());
  eng::ImmediateDraw::DrawTexture({0, 0, 6, 4}, Quad());
  EXPECT_EQ(target_->PixelAt(0, 0), Color32());
}

TEST(GraphicsLimitsTest, MaximumTextureSizeIsSettableAndResets) {
  EXPECT_EQ(eng::GraphicsLimits::MaxTextureSize(), eng::GraphicsLimits::kDefaultMaxTextureSize);
  eng::GraphicsLimits::SetMaxTextureSize(2048);
  EXPECT_EQ(eng::GraphicsLimits::MaxTextureSize(), 2048);
  rt::StaticReset::ResetAll();
  EXPECT_EQ(eng::GraphicsLimits::MaxTextureSize(), eng::GraphicsLimits::kDefaultMaxTextureSize);
}

}  // namespace
