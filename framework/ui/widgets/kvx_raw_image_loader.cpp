/*
 * Moves one texture handle through its life: enabling loads it and puts it on the raw image,
 * disabling or destroying takes it off and releases it. The shared base class does this work, and
 * the two loaders at the end supply the Load step. The member handle is the record of what must
 * still be given back.
 */
#include "framework/ui/widgets/kvx_raw_image_loader.h"

#include <filesystem>

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

namespace kvx_raw_image_loader_detail {

void RawImageLoader::FindRawImage() {
  // A target that is already set is kept.
  if (!targetRawImage) targetRawImage = GetComponent<eng::RawImage>();
}

void RawImageLoader::OnEnable() {
  FindRawImage();
  if (resourceTexture.IsSet()) LoadResourceAsset(resourceTexture.assetPath());
}

void RawImageLoader::LoadResourceAsset(const std::string& assetImagePath) {
  TextureHandle handle = Load(assetImagePath);
  if (handle && !handle->asset()) {
    // A bundle answers a name it does not hold with an empty handle: nothing to show.
    AssetManagement::UnloadSafely(handle);
    handle.reset();
  }
  // On failure the earlier texture and its handle stay as they were.
  if (!handle) {
    KVXLogger::LogWarning("Unable to load texture from Resources path: " + assetImagePath);
    return;
  }
  // A texture shown before is given back first, so the loader holds one handle at most.
  if (assetToUnload) AssetManagement::UnloadSafely(assetToUnload);
  assetToUnload = std::move(handle);
  if (targetRawImage) targetRawImage->SetTexture(assetToUnload->asset());
}

void RawImageLoader::UnloadResource() {
  // The picture lets go of the texture before the release, so it never draws one that is gone.
  if (targetRawImage) targetRawImage->SetTexture(nullptr);
  // Emptying the member means that a disable followed by a destroy releases the handle once.
  TextureHandle handle = std::move(assetToUnload);
  assetToUnload.reset();
  KVXUIManager* manager = KVXUIManager::instance().Get();
  // With no manager to run the routine, the release cannot wait a frame and happens here.
  if (manager == nullptr) {
    AssetManagement::UnloadSafely(handle);
    return;
  }
  if (!handle) return;
  // The lambda holds the handle, not the loader, so the loader may die during the wait.
  eng::task::StartRoutine(manager, [handle] { return UnloadAfterFrame(handle); });
}

eng::task::Task<void> RawImageLoader::UnloadAfterFrame(TextureHandle toUnload) {
  co_await eng::task::NextFrame();
  AssetManagement::UnloadSafely(toUnload);
}

}  // namespace kvx_raw_image_loader_detail

KVXRawImageResourceLoader::TextureHandle KVXRawImageResourceLoader::Load(
    const std::string& assetImagePath) {
  return AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(assetImagePath, true);
}

// Bundles name their assets by file name.
KVXRawImageAssetBundleLoader::TextureHandle KVXRawImageAssetBundleLoader::Load(
    const std::string& assetImagePath) {
  // Folder and last extension are dropped: "ui/flags/fr.png" becomes "fr".
  const std::string name = std::filesystem::path(assetImagePath).stem().string();
  return AssetManagement::KVXAssetBundleAssetLoader::LoadAsset<eng::Texture2D>(assetBundleName,
                                                                               name);
}

}  // namespace KVX
