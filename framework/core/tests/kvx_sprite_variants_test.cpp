#include "framework/core/base/kvx_sprite_variants.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/extensions/texture2d_extensions.h"

namespace {

std::shared_ptr<eng::Sprite> SpriteOfWidth(int width) {
  auto texture = std::make_shared<eng::Texture2D>(width, 4);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, static_cast<float>(width), 4));
}

TEST(KVXSpriteVariantsTest, PicksTheWidestVariantNarrowerThanTheTargetOverTheBias) {
  KVX::KVXSpriteVariants variants;
  variants.spriteVariants = {SpriteOfWidth(1024), SpriteOfWidth(512), SpriteOfWidth(256)};
  struct Case {
    float target;
    int width;
  };
  const Case cases[] = {{800, 1024}, {400, 512}, {300, 256}, {100, 256}, {768, 512}, {769, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(variants.GetBestVariantForTargetWidth(c.target)->Texture()->Width(), c.width);
  }
  EXPECT_EQ(KVX::KVXSpriteVariants().GetBestVariantForTargetWidth(10), nullptr);
}

TEST(KVXSpriteVariantsTest, ValidationReportsEachWiderVariantOnce) {
  eng::LogCapture log;
  KVX::KVXSpriteVariants ordered;
  ordered.spriteVariants = {SpriteOfWidth(512), nullptr, SpriteOfWidth(256)};
  ordered.OnValidate();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);

  KVX::KVXSpriteVariants unordered;
  unordered.spriteVariants = {SpriteOfWidth(256), SpriteOfWidth(512)};
  unordered.OnValidate();
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Texture variants must be ordered descending by width"));
  EXPECT_EQ(unordered.spriteVariants[0]->Texture()->Width(), 256);
}

TEST(Texture2DExtensionsTest, MakeReadonlyUploadsAndDropsTheCpuCopy) {
  eng::Texture2D texture(2, 2);
  texture.Fill(eng::Color32(255, 0, 0, 255));
  ASSERT_TRUE(texture.IsReadable());
  KVX::Texture2DExtensions::MakeReadonly(&texture);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_EQ(texture.UploadedPixels().front(), eng::Color32(255, 0, 0, 255));
  KVX::Texture2DExtensions::MakeReadonly(nullptr);
}

}  // namespace
