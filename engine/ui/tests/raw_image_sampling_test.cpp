// A raw image shows its texture through its UV rectangle: a part of it, or the picture tiled
// with the texture's wrap mode (repeated, clamped or mirrored at each seam).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image_sampling.h"

namespace raw_image_sampling_test {

// Two pixels side by side: black on the left, white on the right.
std::shared_ptr<eng::Texture2D> BlackWhite() {
  auto texture = std::make_shared<eng::Texture2D>(2, 1);
  texture->SetPixel(0, 0, eng::Color(0, 0, 0, 1));
  texture->SetPixel(1, 0, eng::Color(1, 1, 1, 1));
  return texture;
}

TEST(RawImageSampling, TheUvRectangleChoosesThePartShown) {
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::RawImage>();
  EXPECT_EQ(eng::SampleRawImage(*image, {0.5f, 0.5f}), eng::Color::Clear());
  image->SetTexture(BlackWhite());
  image->GetTexture()->SetWrapMode(eng::TextureWrapMode::Clamp);
  EXPECT_NEAR(eng::SampleRawImage(*image, {0.25f, 0.5f}).r, 0.0f, 1e-5f);
  // Only the right half: the whole image reads white.
  image->SetUvRect({0.75f, 0.0f, 0.25f, 1.0f});
  EXPECT_NEAR(eng::SampleRawImage(*image, {0.0f, 0.5f}).r, 1.0f, 1e-5f);
  EXPECT_NEAR(eng::SampleRawImage(*image, {1.0f, 0.5f}).r, 1.0f, 1e-5f);
  const eng::Vector2 at = eng::RawImageTexCoord(*image, {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(at.x, 0.875f);
  EXPECT_FLOAT_EQ(at.y, 0.5f);
}

TEST(RawImageSampling, ATiledPictureRepeatsClampsOrMirrorsAtTheSeam) {
  auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::RawImage>();
  image->SetTexture(BlackWhite());
  image->SetUvRect({0.0f, 0.0f, 2.0f, 2.0f});
  struct Case {
    eng::TextureWrapMode mode;
    float justPastTheSeam;  // u = 1.25: a quarter into the second tile
    float lastQuarter;      // u = 1.75
  };
  for (const Case& c : {Case{eng::TextureWrapMode::Repeat, 0.0f, 1.0f},
                        Case{eng::TextureWrapMode::Clamp, 1.0f, 1.0f},
                        Case{eng::TextureWrapMode::Mirror, 1.0f, 0.0f}}) {
    image->GetTexture()->SetWrapMode(c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_NEAR(eng::SampleRawImage(*image, {0.625f, 0.25f}).r, c.justPastTheSeam, 1e-5f);
    EXPECT_NEAR(eng::SampleRawImage(*image, {0.875f, 0.25f}).r, c.lastQuarter, 1e-5f);
  }
}

}  // namespace raw_image_sampling_test
