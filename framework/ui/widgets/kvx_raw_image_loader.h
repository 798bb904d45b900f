// Raw-image loaders: fill a raw image with a texture loaded by path while the component is
// enabled, and give the texture back when it is disabled or destroyed. The release waits one
// frame and runs on the UI manager (the loader may be gone by then), so a loader disabled and
// enabled again within a frame shows its texture again without a reload in between.
// KVXRawImageResourceLoader loads from the built-in resources (raw image bytes decoded);
// KVXRawImageAssetBundleLoader loads the path's file name from the bundle assetBundleName.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/task.h"
#include "engine/ui/image.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/base/kvx_string_backed_asset.h"

namespace KVX {

namespace kvx_raw_image_loader_detail {

class RawImageLoader : public eng::Behaviour {
 public:
  using TextureHandle = std::shared_ptr<AssetManagement::KVXAsset<eng::Texture2D>>;

  KVXStringBackedTextureAsset resourceTexture;
  eng::ObjPtr<eng::RawImage> targetRawImage;
  // The handle of the texture on show.
  TextureHandle assetToUnload;

  void FindRawImage();
  void LoadResourceAsset(const std::string& assetImagePath);
  void UnloadResource();
  // Waits one frame, then releases the handle.
  static eng::task::Task<void> UnloadAfterFrame(TextureHandle toUnload);

 protected:
  RawImageLoader() = default;
  // A copy holds no texture of its own.
  RawImageLoader(const RawImageLoader& other)
      : eng::Behaviour(other),
        resourceTexture(other.resourceTexture),
        targetRawImage(other.targetRawImage) {}
  // A handle for the path, or null when nothing is there.
  virtual TextureHandle Load(const std::string& assetImagePath) = 0;

  void OnCreate() override { FindRawImage(); }
  void OnEnable() override;
  void OnDisable() override { UnloadResource(); }
  void OnDestroy() override { UnloadResource(); }
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(targetRawImage); }
};

}  // namespace kvx_raw_image_loader_detail

class KVXRawImageResourceLoader
    : public eng::Cloneable<KVXRawImageResourceLoader,
                            kvx_raw_image_loader_detail::RawImageLoader> {
 protected:
  TextureHandle Load(const std::string& assetImagePath) override;
};

class KVXRawImageAssetBundleLoader
    : public eng::Cloneable<KVXRawImageAssetBundleLoader,
                            kvx_raw_image_loader_detail::RawImageLoader> {
 public:
  std::string assetBundleName;

 protected:
  TextureHandle Load(const std::string& assetImagePath) override;
};

}  // namespace KVX
