// Background options fitted to a screen: the cropped, stretched or mirrored-tiled UV
// rectangle, the quarter turn in landscape, a resources background's loaded texture, and a
// category's picker layout for a screen layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image_sampling.h"
#include "meta/progression/customization/category_zvm_customization.h"
#include "meta/progression/customization/option_zvm_customization.h"

namespace customization_options_test {

using namespace ZVM::Customization;

// The tests on this stub only ask for rectangles and turns, which need the target's size and the
// modes but no texture, so both loads may return null.
class Background : public Option_ZVM_Background {
 public:
  TextureHandle LoadBackground() override { return nullptr; }
  TextureHandle LoadThumbnail() override { return nullptr; }
};

void ExpectRect(const eng::Rect& actual, const eng::Rect& expected, const std::string& name) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f) << name;
  EXPECT_NEAR(actual.y, expected.y, 1e-6f) << name;
  EXPECT_NEAR(actual.width, expected.width, 1e-6f) << name;
  EXPECT_NEAR(actual.height, expected.height, 1e-6f) << name;
}

// The target's shorter side over its longer one gives the visible part: 1080 / 1920 = 0.5625,
// leaving 0.4375 hidden. In portrait the cut is in width, with x at 0 for left, half the rest
// (0.21875) for centre and 0.4375 for right. In landscape it is in height, and top has the larger
// y because v runs upwards. A square target hides nothing, so the crop modes have no effect.
TEST(CustomizationOptions, CropKeepsTheTargetsAspectAtTheAuthoredOffset) {
  struct Case {
    std::string name;
    BgScaleMode scale;
    BgPortraitCropMode portrait;
    BgLandscapeCropMode landscape;
    float w, h;
    eng::Rect uv;
  };
  const std::vector<Case> cases{
      {"portrait centre",
       BgScaleMode::Crop,
       BgPortraitCropMode::Center,
       BgLandscapeCropMode::Center,
       1080,
       1920,
       {0.21875f, 0, 0.5625f, 1}},
      {"portrait left",
       BgScaleMode::Crop,
       BgPortraitCropMode::Left,
       BgLandscapeCropMode::Center,
       1080,
       1920,
       {0, 0, 0.5625f, 1}},
      {"portrait right",
       BgScaleMode::Crop,
       BgPortraitCropMode::Right,
       BgLandscapeCropMode::Center,
       1080,
       1920,
       {0.4375f, 0, 0.5625f, 1}},
      {"landscape top",
       BgScaleMode::Crop,
       BgPortraitCropMode::Center,
       BgLandscapeCropMode::Top,
       1920,
       1080,
       {0, 0.4375f, 1, 0.5625f}},
      {"landscape bottom",
       BgScaleMode::Crop,
       BgPortraitCropMode::Center,
       BgLandscapeCropMode::Bottom,
       1920,
       1080,
       {0, 0, 1, 0.5625f}},
      {"square",
       BgScaleMode::Crop,
       BgPortraitCropMode::Right,
       BgLandscapeCropMode::Top,
       500,
       500,
       {0, 0, 1, 1}},
      {"quad fit",
       BgScaleMode::QuadFit,
       BgPortraitCropMode::Center,
       BgLandscapeCropMode::Center,
       1080,
       1920,
       {0, 0, 2, 2}},
      {"scale to fit",
       BgScaleMode::ScaleToFit,
       BgPortraitCropMode::Left,
       BgLandscapeCropMode::Top,
       1920,
       1080,
       {0, 0, 1, 1}},
  };
  // Scale to fit takes the whole picture despite its left and top modes, and a thumbnail has to
  // show the same part as the full background.
  for (const Case& c : cases) {
    Background option;
    option.scaleMode = c.scale;
    option.portraitCropMode = c.portrait;
    option.landscapeCropMode = c.landscape;
    ExpectRect(option.GetUVRectForBackground(c.w, c.h), c.uv, c.name);
    ExpectRect(option.GetUVRectForThumbnails(c.w, c.h), c.uv, c.name + " thumbnail");
  }
}

TEST(CustomizationOptions, ALandscapeTargetTurnsTheBackgroundAQuarter) {
  Background option;
  option.rotationMode = BgRotationMode::RotateInLandscape;
  eng::Transform* transform = eng::SceneObject::Create("Background")->GetTransform();
  EXPECT_TRUE(option.RotateBackgroundIfNeeded(1920, 1080, transform));
  EXPECT_NEAR(transform->LocalEulerAngles().z, 270.0f, 1e-3f);  // -90 degrees
  // The transform still holds the turn from the call above, so the portrait call has to set it
  // back to 0 as well as return false; a background reused after the screen rotates would
  // otherwise stay on its side.
  EXPECT_FALSE(option.RotateBackgroundIfNeeded(1080, 1920, transform));
  EXPECT_NEAR(transform->LocalEulerAngles().z, 0.0f, 1e-3f);
  // Without a transform there is nothing to turn, but the answer stays the same.
  EXPECT_TRUE(option.RotateBackgroundIfNeeded(1920, 1080, nullptr));
  option.rotationMode = BgRotationMode::DontRotate;
  EXPECT_FALSE(option.RotateBackgroundIfNeeded(1920, 1080, transform));
}

// The two pixels are black on the left and white on the right, so a reflected tile can be told
// from a repeated one.
TEST(CustomizationOptions, AQuadFitResourcesBackgroundShowsMirroredTiles) {
  auto picture = std::make_shared<eng::Texture2D>(2, 1);
  picture->SetPixel(0, 0, eng::Color(0, 0, 0, 1));
  picture->SetPixel(1, 0, eng::Color(1, 1, 1, 1));
  // The registry key is the asset path below Resources without its extension, so the paths set on
  // the option lead to these textures.
  eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>("Backgrounds/stripes", picture);
  auto thumb = std::make_shared<eng::Texture2D>(2, 1);
  eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>("Backgrounds/stripes_thumb", thumb);
  Option_ZVM_Resources_Background option;
  option.background.SetAssetPath("Assets/Game/Resources/Backgrounds/stripes.png");
  option.thumbnail.SetAssetPath("Assets/Game/Resources/Backgrounds/stripes_thumb.png");
  option.scaleMode = BgScaleMode::QuadFit;
  TextureHandle loaded = option.LoadBackground();
  ASSERT_TRUE(loaded && loaded->asset());
  // Mirror goes with the quad fit mode and applies to the background only; the thumbnail is on
  // Repeat although the option is the same.
  EXPECT_EQ(loaded->asset()->WrapMode(), eng::TextureWrapMode::Mirror);
  TextureHandle small = option.LoadThumbnail();
  ASSERT_TRUE(small && small->asset());
  EXPECT_EQ(small->asset()->WrapMode(), eng::TextureWrapMode::Repeat);
  // Shown full screen: past the middle the picture comes back reflected, white at the seam.
  auto* image = eng::SceneObject::Create("Background")->AddComponent<eng::RawImage>();
  image->SetTexture(loaded->asset());
  image->SetUvRect(option.GetUVRectForBackground(1080, 1920));
  // The rectangle is 2 wide, so x = 0.625 samples u = 1.25. Mirrored, that is 2 - 1.25 = 0.75, the
  // centre of the white pixel; plain repeat would give 0.25, the black one. Likewise 0.875 gives
  // 1.75, mirrored to 0.25, which is black.
  EXPECT_NEAR(eng::SampleRawImage(*image, {0.625f, 0.5f}).r, 1.0f, 1e-5f);
  EXPECT_NEAR(eng::SampleRawImage(*image, {0.875f, 0.5f}).r, 0.0f, 1e-5f);
  KVX::AssetManagement::UnloadSafely(loaded);
  KVX::AssetManagement::UnloadSafely(small);
}

// The first entry that fits wins, so order decides: a tablet in landscape gets the general
// landscape entry, not the exact tablet entry after it. A specific entry has to come before a
// general one to take effect. A tablet in portrait fits none and falls back to the first entry,
// phone.
TEST(CustomizationOptions, TheLayoutParamsAreTheFirstMatchOrElseTheFirstEntry) {
  using L = KVX::KVXLayout;
  const L phonePortrait(L::LayoutDevices::Phone, L::LayoutOrientations::Portrait,
                        L::LayoutAspectRatios::Any);
  const L anyLandscape(L::LayoutDevices::Any, L::LayoutOrientations::Landscape,
                       L::LayoutAspectRatios::Any);
  const L tabletLandscape(L::LayoutDevices::Tablet, L::LayoutOrientations::Landscape,
                          L::LayoutAspectRatios::Any);
  std::vector<Params_ZVM_Customize_Picker_Layout> params{
      {"phone", phonePortrait, {}, {}, 3},
      {"landscape", anyLandscape, {}, {}, 4},
      {"tablet landscape", tabletLandscape, {}, {}, 5}};
  int applied = 0;
  Category_ZVM_Customization category(
      KVX::Localization::LocKey::INVALID_KEY, {}, params, nullptr,
      [&applied](const OptionPtr&) { ++applied; }, nullptr);
  EXPECT_EQ(category.GetLayoutParams(tabletLandscape).name, "landscape");
  const L tabletPortrait(L::LayoutDevices::Tablet, L::LayoutOrientations::Portrait,
                         L::LayoutAspectRatios::Any);
  EXPECT_EQ(category.GetLayoutParams(tabletPortrait).name, "phone");
  EXPECT_EQ(category.activeOption(), nullptr);
  // A null option is passed on to the callback rather than dropped, so the callback has to cope
  // with null.
  category.Apply(nullptr);
  EXPECT_EQ(applied, 1);
}

}  // namespace customization_options_test
