/*
 * Turns an image file into a texture that callers share. A load checks the file, builds a key from
 * its path and write time, and asks the static counter for that key; only a miss reads the file
 * and registers a new texture. Each load that yields a texture adds one to the count and so owes
 * one UnloadAsset with the same key. Once the count is back at zero and the delay has passed, the
 * counter calls HandleDestroyFileAssetReference.
 */
#include "framework/core/assets/kvx_file_asset_loader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"

namespace KVX::AssetManagement {
namespace kvx_file_asset_loader_detail {

// With the 0.1 s delay, a texture released at 5.00 s falls due at 5.10 s. A load at 5.05 s still
// finds the key and raises the count from 0 to 1, so a later sweep drops it from the waiting list
// without freeing it.
std::unique_ptr<KVXAssetReferenceCounter<KVXFileAssetLoader::FileAssetRefCounter>> MakeCounter() {
  return std::make_unique<KVXAssetReferenceCounter<KVXFileAssetLoader::FileAssetRefCounter>>(
      &KVXFileAssetLoader::HandleDestroyFileAssetReference,
      KVXAssetReferenceCounter<
          KVXFileAssetLoader::FileAssetRefCounter>::DEFAULT_FRAME_BEFORE_DESTRUCTION,
      false);
}

}  // namespace kvx_file_asset_loader_detail

namespace kvx_asset_detail {
void UnloadFileAsset(const std::string& argFileKey) {
  KVXFileAssetLoader::UnloadAsset(argFileKey);
}
}  // namespace kvx_asset_detail

KVXAssetReferenceCounter<KVXFileAssetLoader::FileAssetRefCounter>&
KVXFileAssetLoader::fileAssetRefCounter() {
  static std::unique_ptr<KVXAssetReferenceCounter<FileAssetRefCounter>> counter;
  // Registered once, however often the counter is rebuilt: a reset empties the pointer and the
  // next call makes a new counter. Textures the old one held are let go without the destroy
  // handler.
  static const bool registered = rt::StaticReset::Register([] { counter.reset(); });
  (void)registered;
  if (!counter) counter = kvx_file_asset_loader_detail::MakeCounter();
  return *counter;
}

std::string KVXFileAssetLoader::GetFileAssetPathKey(const std::string& argFilePath) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(argFilePath, error);
  if (error) return argFilePath;
  // The file clock's epoch depends on the implementation, so the time is converted to the system
  // clock before its seconds count as Unix time. A file "/a/b.png" written 90 s after that epoch
  // gets the key "/a/b.png1970-01-01 00:01:30".
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::file_clock::to_sys(written).time_since_epoch());
  return argFilePath +
         rt::DateTime::FromUnixTimeSeconds(seconds.count()).ToString("yyyy-MM-dd HH:mm:ss");
}

std::shared_ptr<eng::Texture2D> KVXFileAssetLoader::LoadTextureForKey(
    const std::string& argFilePath, eng::TextureFormat argTexFormat,
    eng::TextureWrapMode argTexWrap, bool argMipMaps, std::string& key) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(argFilePath, error)) return nullptr;
  key = GetFileAssetPathKey(argFilePath);
  auto& counter = fileAssetRefCounter();
  // The key leaves out format, wrap mode and mipmaps, so a hit returns the texture with the
  // settings of its first load.
  if (std::shared_ptr<FileAssetRefCounter> known = counter.GetReferenceAndIncrementForKey(key))
    return known->asset;

  auto texture = std::make_shared<eng::Texture2D>(1, 1, argTexFormat, argMipMaps);
  texture->SetName(argFilePath);
  texture->SetWrapMode(argTexWrap);
  std::ifstream in(argFilePath, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  texture->LoadImage(bytes, true);
  auto reference = std::make_shared<FileAssetRefCounter>();
  reference->asset = texture;
  // Registered last, so an exception while reading or decoding leaves no entry behind.
  counter.AddReferenceForKey(key, std::move(reference));
  return texture;
}

// Pass the key the load gave, not a newly built one: the file may have been rewritten since. An
// unknown or empty key does nothing.
void KVXFileAssetLoader::UnloadAsset(const std::string& argFileKey) {
  fileAssetRefCounter().DecrementReferenceForKey(argFileKey);
}

void KVXFileAssetLoader::HandleDestroyFileAssetReference(
    const std::shared_ptr<FileAssetRefCounter>& argToDestroy) {
  // The counter held the loader's share of the texture; handles still alive keep theirs.
  argToDestroy->asset.reset();
}

std::string KVXFileAssetLoader::DebugOutputLoadedAssets() {
  auto& counter = fileAssetRefCounter();
  std::string text = rt::Format("KVXFileAssetLoader - Assets: {0}", counter.Count()) + "\n";
  counter.ExecuteForEachReference([&](const std::shared_ptr<FileAssetRefCounter>& reference) {
    text += rt::Format("Asset: {0} Type: {1} RefCount: {2}", reference->refKey,
                       kvx_asset_detail::DescribeObject(reference->asset), reference->refCount);
  });
  return text;
}

}  // namespace KVX::AssetManagement
