/*
 * Serves built-in resources to callers through one static counter keyed by the path exactly as
 * passed. LoadReference tries the counter first, then an untyped load, and from there either
 * decodes raw bytes into a texture or falls back to a typed load without the extension. What
 * passes the type check is registered with a count of one; a failure registers nothing.
 * UnloadAsset takes the same path string and lowers the count, and the counter later hands the
 * reference to HandleDestroyResourcesAssetReference.
 */
#include "framework/core/assets/kvx_resources_asset_loader.h"

#include <filesystem>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"

namespace KVX::AssetManagement {

namespace kvx_asset_detail {
void UnloadResourcesAsset(const std::string& argAssetPath) {
  KVXResourcesAssetLoader::UnloadAsset(argAssetPath);
}
}  // namespace kvx_asset_detail

KVXAssetReferenceCounter<KVXResourcesAssetLoader::ResourcesAssetRef>&
KVXResourcesAssetLoader::resourcesRefCounter() {
  using Counter = KVXAssetReferenceCounter<ResourcesAssetRef>;
  static std::unique_ptr<Counter> counter;
  static const bool registered = rt::StaticReset::Register([] { counter.reset(); });
  (void)registered;
  if (!counter) {
    counter = std::make_unique<Counter>(&HandleDestroyResourcesAssetReference,
                                        Counter::DEFAULT_FRAME_BEFORE_DESTRUCTION, false);
  }
  return *counter;
}

// For "Assets/Resources/ui/icon.png" the folder name is found at 7, and 7 + 10 = 17 is where
// "ui/icon.png" starts. A path ending right after "Resources/" gives an empty string, not an
// absent value, so callers must check for both.
std::optional<std::string> KVXResourcesAssetLoader::GetResourcesPath(
    const std::string& fullAssetPath) {
  if (fullAssetPath.empty()) return std::nullopt;
  const std::size_t at = fullAssetPath.find("Resources/");
  if (at == std::string::npos) return fullAssetPath;
  return fullAssetPath.substr(at + RESOURCES_FILE_PATH_LENGTH);
}

// Only the last extension goes: "ui/icon.png" becomes "ui/icon", and "a.b.txt" becomes "a.b".
std::string KVXResourcesAssetLoader::RemoveFilePathExtensions(
    const std::string& argPathWithExtention) {
  const std::filesystem::path path(argPathWithExtention);
  const std::filesystem::path folder = path.parent_path();
  const std::string stem = path.stem().string();
  return folder.empty() ? stem : (folder / stem).string();
}

std::shared_ptr<KVXResourcesAssetLoader::ResourcesAssetRef> KVXResourcesAssetLoader::LoadReference(
    const std::string& assetPath, bool supportByteLoading, std::type_index type,
    const std::string& typeName, bool wantsTexture, TypedLoad typedLoad) {
  auto& counter = resourcesRefCounter();
  // "Resources/a" and "a" name the same resource but are two keys, each with its own entry and
  // count.
  if (std::shared_ptr<ResourcesAssetRef> known = counter.GetReferenceAndIncrementForKey(assetPath))
    return known;
  const std::optional<std::string> resourcePath = GetResourcesPath(assetPath);
  // An empty resource path returns null without the error line that a failed load writes.
  if (!resourcePath || resourcePath->empty()) return nullptr;

  eng::UntypedAsset found = eng::LoadBuiltInUntyped(*resourcePath);
  bool loadedByBytes = false;
  // Decoding needs three things together: the caller allows it, a texture was asked for, and the
  // untyped load found a text asset instead.
  if (supportByteLoading && found && found.type != type && wantsTexture &&
      found.Is<eng::TextAsset>()) {
    auto texture = std::make_shared<eng::Texture2D>(1, 1, eng::TextureFormat::RGBA32, false);
    texture->SetName(std::filesystem::path(*resourcePath).stem().string());
    texture->LoadImage(found.As<eng::TextAsset>()->Bytes(), true);
    // The text asset is unloaded only after its bytes have been decoded, and before found is
    // overwritten, which would lose the object to unload.
    eng::UnloadLoadedAsset(found.object);
    found = eng::UntypedAsset{texture, typeid(eng::Texture2D)};
    loadedByBytes = true;
  } else if (!found) {
    // Reached only when the untyped load found nothing; an object of the wrong type is not retried
    // and fails the check below.
    found = typedLoad(RemoveFilePathExtensions(*resourcePath));
  }
  // An object of another type (a raw image without byte loading) counts as none.
  if (!found || found.type != type) {
    eng::Log::Error("KVXResourcesAssetLoader - Unable to load asset from Resources path: " +
                    *resourcePath);
    return nullptr;
  }
  auto reference = std::make_shared<ResourcesAssetRef>();
  reference->loadedByBytes = loadedByBytes;
  // The text is taken before found is moved into the reference on the next statement.
  reference->objectText =
      loadedByBytes ? kvx_asset_detail::DescribeObject(found.As<eng::Texture2D>()) : typeName;
  reference->assetObj = std::move(found);
  counter.AddReferenceForKey(assetPath, reference);
  return reference;
}

void KVXResourcesAssetLoader::UnloadAsset(const std::string& assetPath) {
  resourcesRefCounter().DecrementReferenceForKey(assetPath);
}

void KVXResourcesAssetLoader::HandleDestroyResourcesAssetReference(
    const std::shared_ptr<ResourcesAssetRef>& argToDestroy) {
  // Object templates are builders here, never loaded objects, so every object is either a
  // built-in (unloaded one by one) or a texture decoded from bytes (let go of).
  if (!argToDestroy->loadedByBytes) eng::UnloadLoadedAsset(argToDestroy->assetObj.object);
  // Cleared last, because the unload above still needs the object.
  argToDestroy->assetObj = {};
}

std::string KVXResourcesAssetLoader::DebugOutputLoadedAssets() {
  auto& counter = resourcesRefCounter();
  std::string text = rt::Format("KVXResourcesAssetLoader - Assets: {0}", counter.Count()) + "\n";
  // Released references stay registered until a sweep frees them, so the dump can show a RefCount
  // of 0. Entries follow one another without a line break.
  counter.ExecuteForEachReference([&](const std::shared_ptr<ResourcesAssetRef>& reference) {
    text += rt::Format("Asset: {0} Type: {1} RefCount: {2} LoadedByte: {3}", reference->refKey,
                       reference->assetObj ? reference->objectText : std::string("null"),
                       reference->refCount, reference->loadedByBytes);
  });
  return text;
}

}  // namespace KVX::AssetManagement
