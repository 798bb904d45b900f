#include "framework/core/assets/kvx_asset_bundle_asset_loader.h"

#include <filesystem>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"

namespace KVX::AssetManagement {
namespace kvx_asset_bundle_asset_loader_detail {

template <class Reference>
KVXAssetReferenceCounter<Reference>& Counter(void (*onDestroy)(const std::shared_ptr<Reference>&)) {
  using CounterType = KVXAssetReferenceCounter<Reference>;
  static std::unique_ptr<CounterType> counter;
  static const bool registered = rt::StaticReset::Register([] { counter.reset(); });
  (void)registered;
  if (!counter)
    counter = std::make_unique<CounterType>(onDestroy,
                                            CounterType::DEFAULT_FRAME_BEFORE_DESTRUCTION, false);
  return *counter;
}

// The text form of a loaded object of one of the engine's bundle types.
std::string Describe(const eng::UntypedAsset& asset) {
  if (auto texture = asset.As<eng::Texture2D>()) return kvx_asset_detail::DescribeObject(texture);
  if (auto sprite = asset.As<eng::Sprite>()) return kvx_asset_detail::DescribeObject(sprite);
  if (auto text = asset.As<eng::TextAsset>()) return kvx_asset_detail::DescribeObject(text);
  return asset ? std::string("System.Object") : std::string("null");
}

}  // namespace kvx_asset_bundle_asset_loader_detail

namespace kvx_asset_detail {
void UnloadBundleAsset(const std::string& argAssetBundlePath, const std::string& argAssetPath) {
  KVXAssetBundleAssetLoader::UnloadAsset(argAssetBundlePath, argAssetPath);
}
void UnloadAllAssetsFromBundle(const std::string& argAssetBundlePath) {
  KVXAssetBundleAssetLoader::UnloadAllAssetsFromBundle(argAssetBundlePath);
}
}  // namespace kvx_asset_detail

KVXAssetReferenceCounter<KVXAssetBundleAssetLoader::AssetBundleRefCounter>&
KVXAssetBundleAssetLoader::bundleRefCounts() {
  return kvx_asset_bundle_asset_loader_detail::Counter<AssetBundleRefCounter>(
      &HandleDestroyBundleReference);
}

KVXAssetReferenceCounter<KVXAssetBundleAssetLoader::AssetBundleAssetRefCounter>&
KVXAssetBundleAssetLoader::assetRefCounts() {
  return kvx_asset_bundle_asset_loader_detail::Counter<AssetBundleAssetRefCounter>(
      &HandleDestroyAssetReference);
}

std::string KVXAssetBundleAssetLoader::ValidateFileEndingForAssetBundlePath(
    const std::string& filePath) {
  const std::string_view extension = ASSET_BUNDLE_FILE_EXTENSION;
  if (filePath.size() >= extension.size() &&
      filePath.compare(filePath.size() - extension.size(), extension.size(), extension) == 0) {
    return filePath;
  }
  return filePath + std::string(extension);
}

std::string KVXAssetBundleAssetLoader::GenerateAssetLookupPath(
    const std::string& argAssetBundlePath, const std::string& argAssetName) {
  if (argAssetName.empty()) return argAssetBundlePath;
  if (argAssetBundlePath.empty()) return argAssetName;
  const char last = argAssetBundlePath.back();
  return last == '/' || last == '\\' ? argAssetBundlePath + argAssetName
                                     : argAssetBundlePath + "/" + argAssetName;
}

std::string KVXAssetBundleAssetLoader::GetAssetBundlePathForCurrentPlatform(
    const std::string& relativePath) {
  std::string path =
      GenerateAssetLookupPath(eng::Application::streamingAssetsPath(), "AssetBundles");
  path = GenerateAssetLookupPath(path, "Android");
  return GenerateAssetLookupPath(path, ValidateFileEndingForAssetBundlePath(relativePath));
}

std::shared_ptr<eng::Texture2D> KVXAssetBundleAssetLoader::ByteToTexture(
    const eng::TextAsset& argTextAsset, const std::string& argTextureName) {
  auto texture = std::make_shared<eng::Texture2D>(1, 1, eng::TextureFormat::ARGB32, false);
  texture->LoadImage(argTextAsset.Bytes());
  texture->SetName(argTextureName);
  texture->Apply(false, true);
  return texture;
}

std::shared_ptr<KVXAssetBundleAssetLoader::AssetBundleAssetRefCounter>
KVXAssetBundleAssetLoader::FindLoaded(const std::string& argAssetBundlePath,
                                      const std::string& argAssetPath,
                                      std::shared_ptr<AssetBundleRefCounter>& bundle) {
  if (auto reference = assetRefCounts().GetReferenceAndIncrementForKey(
          GenerateAssetLookupPath(argAssetBundlePath, argAssetPath))) {
    return reference;
  }
  bundle = bundleRefCounts().GetReferenceAndIncrementForKey(argAssetBundlePath);
  return nullptr;
}

std::shared_ptr<KVXAssetBundleAssetLoader::AssetBundleRefCounter>
KVXAssetBundleAssetLoader::RegisterBundle(std::shared_ptr<eng::AssetBundle> opened,
                                          const std::string& argAssetBundlePath) {
  if (!opened) {
    eng::Log::Error("AssetBundleLoader.Load() - Unable to load asset bundle from path: " +
                    argAssetBundlePath);
    return nullptr;
  }
  auto& counter = bundleRefCounts();
  // Opened meanwhile by an overlapping load: that one is counted, this copy closed.
  if (auto known = counter.GetReferenceAndIncrementForKey(argAssetBundlePath)) {
    if (known->assetBundle != opened) opened->Unload(false);
    return known;
  }
  auto reference = std::make_shared<AssetBundleRefCounter>();
  reference->assetBundlePath = argAssetBundlePath;
  reference->assetBundle = std::move(opened);
  counter.AddReferenceForKey(argAssetBundlePath, reference);
  return reference;
}

std::shared_ptr<KVXAssetBundleAssetLoader::AssetBundleRefCounter>
KVXAssetBundleAssetLoader::OpenBundle(const std::string& argAssetBundlePath) {
  return RegisterBundle(
      eng::AssetBundle::LoadFromFile(GetAssetBundlePathForCurrentPlatform(argAssetBundlePath)),
      argAssetBundlePath);
}

std::shared_ptr<KVXAssetBundleAssetLoader::AssetBundleAssetRefCounter>
KVXAssetBundleAssetLoader::Register(eng::UntypedAsset loaded, const std::string& argAssetBundlePath,
                                    const std::string& argAssetPath, bool wantsTexture) {
  bool loadedAsBytes = false;
  if (wantsTexture && loaded.Is<eng::TextAsset>()) {
    std::shared_ptr<eng::TextAsset> text = loaded.As<eng::TextAsset>();
    std::shared_ptr<eng::Texture2D> texture =
        ByteToTexture(*text, std::filesystem::path(argAssetPath).stem().string());
    eng::UnloadLoadedAsset(loaded.object);
    // A decoded texture holds nothing of its bundle.
    bundleRefCounts().DecrementReferenceForKey(argAssetBundlePath);
    loaded = eng::UntypedAsset{std::move(texture), typeid(eng::Texture2D)};
    loadedAsBytes = true;
  }
  const std::string lookupPath = GenerateAssetLookupPath(argAssetBundlePath, argAssetPath);
  auto& counter = assetRefCounts();
  if (auto known = counter.GetReferenceAndIncrementForKey(lookupPath)) {
    if (!loadedAsBytes) bundleRefCounts().DecrementReferenceForKey(argAssetBundlePath);
    return known;
  }
  auto reference = std::make_shared<AssetBundleAssetRefCounter>();
  reference->asset = std::move(loaded);
  reference->loadedAsBytes = loadedAsBytes;
  reference->srcAssetBundlePath = argAssetBundlePath;
  counter.AddReferenceForKey(lookupPath, reference);
  return reference;
}

void KVXAssetBundleAssetLoader::UnloadAsset(const std::string& argAssetBundlePath,
                                            const std::string& argAssetPath) {
  assetRefCounts().DecrementReferenceForKey(
      GenerateAssetLookupPath(argAssetBundlePath, argAssetPath));
}

void KVXAssetBundleAssetLoader::UnloadAllAssetsFromBundle(const std::string& argAssetBundlePath) {
  bundleRefCounts().DecrementReferenceForKey(argAssetBundlePath);
}

void KVXAssetBundleAssetLoader::HandleDestroyAssetReference(
    const std::shared_ptr<AssetBundleAssetRefCounter>& argToDestroy) {
  if (argToDestroy->loadedAsBytes) {
    argToDestroy->asset = {};
    return;
  }
  // An object template goes with its bundle: copies made from it may still be live, and a
  // later load from the open bundle hands out the same template.
  if (argToDestroy->asset && !argToDestroy->asset.Is<eng::ObjectTemplate>())
    eng::UnloadLoadedAsset(argToDestroy->asset.object);
  argToDestroy->asset = {};
  bundleRefCounts().DecrementReferenceForKey(argToDestroy->srcAssetBundlePath);
}

void KVXAssetBundleAssetLoader::HandleDestroyBundleReference(
    const std::shared_ptr<AssetBundleRefCounter>& argToDestroy) {
  if (argToDestroy->assetBundle) argToDestroy->assetBundle->Unload(true);
  argToDestroy->assetBundle.reset();
}

void KVXAssetBundleAssetLoader::DebugOutputLoadedAssets() {
  auto& assets = assetRefCounts();
  auto& bundles = bundleRefCounts();
  std::string text = rt::Format("KVXAssetBundleAssetLoader - OpenAssets: {0} OpenAssetBundles: {1}",
                                assets.Count(), bundles.Count()) +
                     "\n";
  text += rt::Format("Open Assets ({0}):", assets.Count()) + "\n";
  assets.ExecuteForEachReference([&](const std::shared_ptr<AssetBundleAssetRefCounter>& reference) {
    text += rt::Format("Asset: {0} Type: {1} RefCount: {2}", reference->refKey,
                       kvx_asset_bundle_asset_loader_detail::Describe(reference->asset),
                       reference->refCount) +
            "\n";
  });
  text += rt::Format("Open AssetBundles ({0}):", bundles.Count()) + "\n";
  bundles.ExecuteForEachReference([&](const std::shared_ptr<AssetBundleRefCounter>& reference) {
    text +=
        rt::Format("AssetBundle: {0} RefCount: {1}", reference->refKey, reference->refCount) + "\n";
  });
  eng::Log::Info(text);
}

}  // namespace KVX::AssetManagement
