/*
 * Checks the scaled copies that a sprite scaler puts on its image as an override. MakeScaled wakes
 * a finished object, the scaler takes its copy from a static cache keyed by sprite and then by
 * rounded scale, and the tests compare the copies and count the cache entries. The cache is shared
 * between scalers, so the exact counts hold only when it starts out empty.
 */
#include "framework/ui/widgets/kvx_ui_sprite_scale.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/ui/widgets/tests/widget_test_scene.h"

namespace {

using widget_test::Scene;

// Makes a new texture and sprite on every call, so two calls never share a cache entry. The
// off-centre pivot and four unequal borders make a dropped or swapped value visible in the copy.
eng::SpritePtr Frame9() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(64, 64), {8, 8, 48, 48},
                             {0.25f, 0.75f}, 100.0f, {6, 7, 8, 9});
}

TEST(KVXUISpriteScaleTest, ScaleKeysRoundHalvesToEven) {
  struct Case {
    float scale;
    int key;
  };
  // The key is the scale times 100: 0.125 gives 12.5 and goes down to 12, 0.375 gives 37.5 and
  // goes up to 38. Rounding halves up would turn the first into 13.
  for (const Case& c : {Case{2.0f, 200}, Case{0.125f, 12}, Case{0.375f, 38}, Case{1.0f, 100},
                        Case{0.005f, 0}, Case{0.015f, 2}, Case{100.0f, 10000}}) {
    EXPECT_EQ(KVX::KVXUISpriteScale::ScaleKey(c.scale), c.key) << c.scale;
  }
}

// Two images with one sprite: created inactive, set up, then woken as a loaded screen is.
KVX::KVXUISpriteScale* MakeScaled(Scene& scene, const eng::SpritePtr& sprite, float scale) {
  eng::SceneObject* object = eng::SceneObject::Create("Panel", scene.canvas);
  object->SetActive(false);
  auto* image = object->AddComponent<eng::Image>();
  image->SetSprite(sprite);
  auto* scaler = object->AddComponent<KVX::KVXUISpriteScale>();
  scaler->scaleAmt = scale;
  object->SetActive(true);
  return scaler;
}

TEST(KVXUISpriteScaleTest, TheImageShowsAScaledCopySharedByImagesOfTheSameSpriteAndScale) {
  Scene scene;
  const eng::SpritePtr sprite = Frame9();
  KVX::KVXUISpriteScale* first = MakeScaled(scene, sprite, 2.0f);
  KVX::KVXUISpriteScale* second = MakeScaled(scene, sprite, 2.0f);
  KVX::KVXUISpriteScale* other = MakeScaled(scene, sprite, 0.5f);
  const eng::SpritePtr& scaled = first->targetImage->OverrideSprite();
  ASSERT_NE(scaled, sprite);
  EXPECT_EQ(first->targetImage->GetSprite(), sprite);  // the image's own sprite stays
  EXPECT_EQ(second->targetImage->OverrideSprite(), scaled);
  EXPECT_NE(other->targetImage->OverrideSprite(), scaled);
  EXPECT_FLOAT_EQ(scaled->PixelsPerUnit(), 200.0f);
  EXPECT_FLOAT_EQ(other->targetImage->OverrideSprite()->PixelsPerUnit(), 50.0f);
  EXPECT_EQ(scaled->Texture(), sprite->Texture());
  EXPECT_EQ(scaled->TextureRect().x, sprite->TextureRect().x);
  EXPECT_EQ(scaled->TextureRect().width, sprite->TextureRect().width);
  EXPECT_EQ(scaled->Pivot(), sprite->Pivot());
  EXPECT_EQ(scaled->Border(), sprite->Border());
  // Three images with one sprite make one outer entry; its two inner ones are for the scales 2 and
  // 0.5, keys 200 and 50.
  EXPECT_EQ(KVX::KVXUISpriteScale::runtimeLookupCache().size(), 1u);
  EXPECT_EQ(KVX::KVXUISpriteScale::runtimeLookupCache().at(sprite).size(), 2u);

  // A new sprite on the image: told through ImageChanged.
  const eng::SpritePtr replacement = Frame9();
  first->targetImage->SetSprite(replacement);
  first->ImageChanged();
  EXPECT_EQ(first->originalSprite, replacement);
  EXPECT_EQ(first->targetImage->OverrideSprite()->Texture(), replacement->Texture());
  EXPECT_EQ(KVX::KVXUISpriteScale::runtimeLookupCache().size(), 2u);

  // Clearing the cache and rebuilding makes a fresh copy.
  second->CacheClearMenu();
  EXPECT_NE(second->targetImage->OverrideSprite(), scaled);
  EXPECT_FLOAT_EQ(second->targetImage->OverrideSprite()->PixelsPerUnit(), 200.0f);
  EXPECT_EQ(KVX::KVXUISpriteScale::runtimeLookupCache().size(), 1u);
}

TEST(KVXUISpriteScaleTest, EditedScalesAreKeptInRange) {
  Scene scene;
  KVX::KVXUISpriteScale* scaler = MakeScaled(scene, Frame9(), 2.0f);
  struct Case {
    float edited;
    float kept;
  };
  for (const Case& c :
       {Case{500.0f, 100.0f}, Case{0.0f, 0.01f}, Case{-3.0f, 0.01f}, Case{3.0f, 3.0f}}) {
    // OnValidate clamps the field to between 0.01 and 100 and then refreshes the override: 500
    // becomes 100, or 10000 pixels per unit, and 0 becomes 0.01, or 1 pixel per unit.
    scaler->scaleAmt = c.edited;
    scaler->OnValidate();
    EXPECT_FLOAT_EQ(scaler->scaleAmt, c.kept) << c.edited;
    EXPECT_FLOAT_EQ(scaler->targetImage->OverrideSprite()->PixelsPerUnit(), 100.0f * c.kept)
        << c.edited;
  }
  // Without a sprite there is nothing to scale.
  eng::SceneObject* empty = eng::SceneObject::Create("Empty", scene.canvas);
  auto* image = empty->AddComponent<eng::Image>();
  // The object is already active, so the scaler starts out with an image that has a null sprite.
  empty->AddComponent<KVX::KVXUISpriteScale>();
  EXPECT_EQ(image->OverrideSprite(), nullptr);
}

}  // namespace
