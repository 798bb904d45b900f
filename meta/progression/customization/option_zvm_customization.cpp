/*
 * Turns a background's authored modes into a UV rectangle and a rotation for a target size, and
 * loads its textures by path. The crop offsets place the visible window inside what the crop
 * leaves over. QuadFit relies on two methods agreeing: the rectangle runs to 2, and LoadBackground
 * sets the mirrored wrap that fills it.
 */
#include "meta/progression/customization/option_zvm_customization.h"

#include "engine/core/transform.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"

namespace ZVM::Customization {

float Option_ZVM_Background::GetPortraitCropOffset() const {
  switch (portraitCropMode) {
    case BgPortraitCropMode::Left:
      return 0.0f;
    case BgPortraitCropMode::Right:
      return 1.0f;
    default:
      return 0.5f;
  }
}

float Option_ZVM_Background::GetLandscapeCropOffset() const {
  switch (landscapeCropMode) {
    case BgLandscapeCropMode::Bottom:
      return 0.0f;
    case BgLandscapeCropMode::Top:
      return 1.0f;
    default:
      return 0.5f;
  }
}

eng::Rect Option_ZVM_Background::GetUVRectForBackground(BgScaleMode mode, float targetWidth,
                                                        float targetHeight) const {
  if (mode == BgScaleMode::QuadFit) return eng::Rect(0.0f, 0.0f, 2.0f, 2.0f);
  if (mode != BgScaleMode::Crop) return eng::Rect(0.0f, 0.0f, 1.0f, 1.0f);
  const float aspect = targetWidth / targetHeight;
  if (aspect > 1.0f) {
    // The crop keeps proportions for a square picture: a 1920 by 1080 target has aspect 1.778 and
    // height 0.5625, so Top starts at 0.4375, Center at 0.21875 and Bottom at 0.
    const float height = 1.0f / aspect;
    return eng::Rect(0.0f, (1.0f - height) * GetLandscapeCropOffset(), 1.0f, height);
  }
  // A square target has aspect 1 and ends here, giving the whole picture whatever the offset.
  return eng::Rect((1.0f - aspect) * GetPortraitCropOffset(), 0.0f, aspect, 1.0f);
}

bool Option_ZVM_Background::RotateBackgroundIfNeeded(float width, float height,
                                                     eng::Transform* transform) const {
  // The comparison is strict, so a square target is not turned.
  const bool rotated = rotationMode == BgRotationMode::RotateInLandscape && width > height;
  if (transform != nullptr) {
    transform->SetLocalRotation(rotated ? eng::Quaternion::Euler(eng::Vector3(0.0f, 0.0f, -90.0f))
                                        : eng::Quaternion::Identity());
  }
  return rotated;
}

TextureHandle Option_ZVM_Resources_Background::LoadBackground() {
  auto handle = KVX::AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(
      background.assetPath(), true);
  // Sampling beyond 1 depends on the texture's wrap mode, hence the change on the texture itself;
  // an empty handle is returned as it came.
  if (handle && handle->asset() && scaleMode == BgScaleMode::QuadFit) {
    handle->asset()->SetWrapMode(eng::TextureWrapMode::Mirror);
  }
  return handle;
}

TextureHandle Option_ZVM_Resources_Background::LoadThumbnail() {
  return KVX::AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(
      thumbnail.assetPath(), true);
}

}  // namespace ZVM::Customization
