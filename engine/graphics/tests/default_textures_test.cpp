// The shared white texture: opaque white in every pixel, the same object each time.
#include "engine/graphics/default_textures.h"

#include <gtest/gtest.h>

namespace default_textures_test {

TEST(DefaultTexturesTest, TheWhiteTextureIsOpaqueWhiteAndShared) {
  const auto& white = eng::WhiteTexture();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white.get(), eng::WhiteTexture().get());
  EXPECT_EQ(white->Width(), 4);
  for (int y = 0; y < white->Height(); ++y) {
    for (int x = 0; x < white->Width(); ++x) {
      const eng::Color pixel = white->GetPixel(x, y);
      EXPECT_EQ(pixel.r, 1.0f);
      EXPECT_EQ(pixel.g, 1.0f);
      EXPECT_EQ(pixel.b, 1.0f);
      EXPECT_EQ(pixel.a, 1.0f);
    }
  }
}

}  // namespace default_textures_test
