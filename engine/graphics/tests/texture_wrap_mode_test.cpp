// Reading a texture outside its pixels: clamped to the edge, repeated, or mirrored so that
// each repeat is the picture's reflection.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/texture2d.h"

namespace texture_wrap_mode_test {

TEST(TextureWrapMode, MirroredRepeatReflectsThePictureAtEachSeam) {
  eng::Texture2D texture(3, 1);
  for (int x = 0; x < 3; ++x)
    texture.SetPixel(x, 0, eng::Color(0.4f * static_cast<float>(x), 0, 0, 1));
  texture.SetWrapMode(eng::TextureWrapMode::Mirror);
  std::vector<int> reds;
  for (int x = -3; x < 9; ++x) reds.push_back(texture.GetPixel32(x, 0).r);
  EXPECT_EQ(reds, (std::vector<int>{204, 102, 0, 0, 102, 204, 204, 102, 0, 0, 102, 204}));
  // Bilinear reads blend across a mirrored seam with the same pixel: no jump at u = 1.
  EXPECT_NEAR(texture.GetPixelBilinear(1.0f, 0.5f).r, 0.8f, 1e-5f);
  texture.SetWrapMode(eng::TextureWrapMode::Repeat);
  EXPECT_NEAR(texture.GetPixelBilinear(1.0f, 0.5f).r, 0.4f, 1e-5f);
}

}  // namespace texture_wrap_mode_test
