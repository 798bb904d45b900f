// Cosmetic options of the customisation module and the geometry that fits a background
// picture to a screen: the UV rectangle for a target size by the option's scale mode (crop
// along the long axis at the authored offset, the whole picture stretched, or tiled twice
// with mirrored seams) and the quarter turn of a picture shown in landscape.
//
//   eng::Rect uv = option->GetUVRectForBackground(1080, 1920);   // (0.21875, 0, 0.5625, 1) centred
//   option->RotateBackgroundIfNeeded(width, height, image->GetTransform());
//
// The module keeps no state of its own; the host stores and applies the choice.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/rect.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/base/kvx_string_backed_asset.h"

namespace eng {
class Texture2D;
class Transform;
}  // namespace eng

namespace ZVM::Customization {

class Option_ZVM_Customization {
 public:
  virtual ~Option_ZVM_Customization() = default;
  int32_t uniqueId() const { return _uniqueId; }
  int32_t sortNumber() const { return _sortNumber; }

  int32_t _uniqueId = 0;
  int32_t _sortNumber = 0;
};

enum class BgScaleMode : int32_t { Crop = 0, ScaleToFit = 1, QuadFit = 2 };
enum class BgRotationMode : int32_t { DontRotate = 0, RotateInLandscape = 1 };
enum class BgPortraitCropMode : int32_t { Center = 0, Left = 1, Right = 2 };
enum class BgLandscapeCropMode : int32_t { Bottom = 0, Center = 1, Top = 2 };

using TextureHandle = std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>>;

class Option_ZVM_Background : public Option_ZVM_Customization {
 public:
  // The caller owns the handles and releases them with UnloadSafely.
  virtual TextureHandle LoadBackground() = 0;
  virtual TextureHandle LoadThumbnail() = 0;
  virtual eng::Rect GetUVRectForBackground(float targetWidth, float targetHeight) const {
    return GetUVRectForBackground(scaleMode, targetWidth, targetHeight);
  }
  // Thumbnails are cropped as the full picture.
  virtual eng::Rect GetUVRectForThumbnails(float targetWidth, float targetHeight) const {
    return GetUVRectForBackground(targetWidth, targetHeight);
  }
  eng::Rect GetUVRectForBackground(BgScaleMode mode, float targetWidth, float targetHeight) const;
  // Where the visible window sits along the cropped axis: 0 start, 0.5 centre, 1 end.
  float GetPortraitCropOffset() const;
  float GetLandscapeCropOffset() const;
  // Rotated when the mode asks for it and the target is wider than high; the transform (when
  // given) is set every time: -90 degrees about z when rotated, none otherwise.
  bool RotateBackgroundIfNeeded(float width, float height, eng::Transform* transform) const;

  BgScaleMode scaleMode = BgScaleMode::Crop;
  BgRotationMode rotationMode = BgRotationMode::DontRotate;
  BgPortraitCropMode portraitCropMode = BgPortraitCropMode::Center;
  BgLandscapeCropMode landscapeCropMode = BgLandscapeCropMode::Center;
};

// A background whose pictures are textures of the built-in resources.
class Option_ZVM_Resources_Background : public Option_ZVM_Background {
 public:
  // With QuadFit the picture's texture wraps as mirrored repeat, so the tiling mirrors at
  // each seam.
  TextureHandle LoadBackground() override;
  TextureHandle LoadThumbnail() override;

  KVX::KVXStringBackedTextureAsset background;
  KVX::KVXStringBackedTextureAsset thumbnail;
};

}  // namespace ZVM::Customization
