// Single assets, or every asset of a type, out of the asset bundles under the
// streaming-assets folder ("AssetBundles/Android/<name>.bundle"), shared between callers
// through two reference counters: open bundles by the bundle path as passed, loaded assets
// by the bundle path joined with the asset path. Every live asset (except a texture decoded
// from raw bytes, which holds none) and every whole-bundle handle holds one count on its
// bundle, so a bundle closes, with everything loaded from it, one grace period after its
// last asset was freed.
//
//   auto icon = KVXAssetBundleAssetLoader::LoadAsset<eng::Sprite>("ui/icons", "coin");
//   ... UnloadSafely(icon);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/untyped_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/assets/kvx_asset_reference_counter.h"
#include "framework/core/extensions/delegate_extensions.h"

namespace KVX::AssetManagement {

class KVXAssetBundleAssetLoader {
 public:
  KVXAssetBundleAssetLoader() = delete;

  static constexpr const char* ASSET_BUNDLE_FILE_EXTENSION = ".bundle";

  struct AssetBundleRefCounter : KVXAssetReferenceBase {
    std::string assetBundlePath;
    std::shared_ptr<eng::AssetBundle> assetBundle;
  };
  struct AssetBundleAssetRefCounter : KVXAssetReferenceBase {
    eng::UntypedAsset asset;
    bool loadedAsBytes = false;
    std::string srcAssetBundlePath;
  };

  template <class T>
  using OnAssetLoaded = std::function<void(std::shared_ptr<KVXAsset<T>>)>;

  // Null (logged) when the bundle cannot be opened. An asset missing from the bundle, or of
  // another type, gives a handle without an object (the reference is registered all the same).
  template <class T>
  static std::shared_ptr<KVXAssetBundleAsset<T>> LoadAsset(const std::string& argAssetBundlePath,
                                                           const std::string& argAssetPath) {
    std::shared_ptr<AssetBundleRefCounter> bundle;
    std::shared_ptr<AssetBundleAssetRefCounter> reference =
        FindLoaded(argAssetBundlePath, argAssetPath, bundle);
    if (!reference) {
      if (!bundle) bundle = OpenBundle(argAssetBundlePath);
      if (!bundle) return nullptr;
      reference = Register(LoadFromBundle<T>(*bundle->assetBundle, argAssetPath),
                           argAssetBundlePath, argAssetPath, IsTexture<T>());
    }
    return MakeHandle<T>(*reference, argAssetBundlePath, argAssetPath);
  }

  // The callback receives the handle: before this returns when the asset is loaded already,
  // otherwise once the bundle and the asset have loaded in later frames. It is not called
  // when the bundle cannot be opened; a failure inside it is logged.
  template <class T>
  static void LoadAssetAsync(std::string argAssetBundlePath, std::string argAssetPath,
                             OnAssetLoaded<T> argOnAssetLoadedCb) {
    eng::task::Forget(LoadAssetInternalAsync<T>(
        std::move(argAssetBundlePath), std::move(argAssetPath), std::move(argOnAssetLoadedCb)));
  }

  // Every asset of type T in the bundle; null (logged) when the bundle cannot be opened.
  template <class T>
  static std::shared_ptr<KVXAssetBundleAllAssets<T>> LoadAllAssetsFromBundle(
      const std::string& argAssetBundlePath) {
    std::shared_ptr<AssetBundleRefCounter> bundle =
        bundleRefCounts().GetReferenceAndIncrementForKey(argAssetBundlePath);
    if (!bundle) bundle = OpenBundle(argAssetBundlePath);
    if (!bundle) return nullptr;
    std::vector<std::shared_ptr<T>> assets;
    for (const eng::AssetRef<T>& ref : bundle->assetBundle->LoadAllAssets<T>())
      assets.push_back(ref.Shared());
    return std::make_shared<KVXAssetBundleAllAssets<T>>(std::move(assets), argAssetBundlePath);
  }

  static void UnloadAsset(const std::string& argAssetBundlePath, const std::string& argAssetPath);
  static void UnloadAllAssetsFromBundle(const std::string& argAssetBundlePath);

  // streaming assets / "AssetBundles" / "Android" / the path with the bundle extension.
  static std::string GetAssetBundlePathForCurrentPlatform(const std::string& relativePath);
  static std::string ValidateFileEndingForAssetBundlePath(const std::string& filePath);
  // The two joined with "/" unless the first ends with a separator; an empty part gives the other.
  static std::string GenerateAssetLookupPath(const std::string& argAssetBundlePath,
                                             const std::string& argAssetName);
  // A new 1 x 1 ARGB texture without mipmaps holding the decoded bytes, made unreadable.
  static std::shared_ptr<eng::Texture2D> ByteToTexture(const eng::TextAsset& argTextAsset,
                                                       const std::string& argTextureName);

  static void HandleDestroyAssetReference(
      const std::shared_ptr<AssetBundleAssetRefCounter>& argToDestroy);
  static void HandleDestroyBundleReference(
      const std::shared_ptr<AssetBundleRefCounter>& argToDestroy);
  // Writes both counters to the engine's information log.
  static void DebugOutputLoadedAssets();

  static KVXAssetReferenceCounter<AssetBundleRefCounter>& bundleRefCounts();
  static KVXAssetReferenceCounter<AssetBundleAssetRefCounter>& assetRefCounts();

 private:
  template <class T>
  static constexpr bool IsTexture() {
    return std::is_same_v<T, eng::Texture2D>;
  }

  // By name and type for sprites (a sprite asked of a texture entry), by name alone otherwise.
  template <class T>
  static eng::UntypedAsset LoadFromBundle(eng::AssetBundle& bundle,
                                          const std::string& argAssetPath) {
    if constexpr (std::is_same_v<T, eng::Sprite>) {
      std::shared_ptr<eng::Sprite> sprite = bundle.LoadAsset<eng::Sprite>(argAssetPath).Shared();
      return sprite ? eng::UntypedAsset{sprite, typeid(eng::Sprite)} : eng::UntypedAsset{};
    } else {
      return eng::LoadUntyped(bundle, argAssetPath);
    }
  }

  template <class T>
  static std::shared_ptr<KVXAssetBundleAsset<T>> MakeHandle(
      const AssetBundleAssetRefCounter& reference, const std::string& argAssetBundlePath,
      const std::string& argAssetPath) {
    return std::make_shared<KVXAssetBundleAsset<T>>(reference.asset.As<T>(), argAssetBundlePath,
                                                    argAssetPath);
  }

  template <class T>
  static eng::task::Task<void> LoadAssetInternalAsync(std::string argAssetBundlePath,
                                                      std::string argAssetPath,
                                                      OnAssetLoaded<T> argOnAssetLoadedCb) {
    std::shared_ptr<AssetBundleRefCounter> bundle;
    std::shared_ptr<AssetBundleAssetRefCounter> reference =
        FindLoaded(argAssetBundlePath, argAssetPath, bundle);
    if (!reference) {
      if (!bundle) {
        std::shared_ptr<eng::AssetBundle> opened = co_await eng::AssetBundle::LoadFromFileAsync(
            GetAssetBundlePathForCurrentPlatform(argAssetBundlePath));
        bundle = RegisterBundle(std::move(opened), argAssetBundlePath);
        if (!bundle) co_return;
      }
      co_await eng::task::NextFrame();
      reference = Register(LoadFromBundle<T>(*bundle->assetBundle, argAssetPath),
                           argAssetBundlePath, argAssetPath, IsTexture<T>());
    }
    std::shared_ptr<KVXAsset<T>> handle =
        MakeHandle<T>(*reference, argAssetBundlePath, argAssetPath);
    DelegateExtensions::InvokeNullCheck(argOnAssetLoadedCb, handle);
  }

  // The asset's reference with one more count; else null, and the bundle's reference with
  // one more count (null when it is not open).
  static std::shared_ptr<AssetBundleAssetRefCounter> FindLoaded(
      const std::string& argAssetBundlePath, const std::string& argAssetPath,
      std::shared_ptr<AssetBundleRefCounter>& bundle);
  static std::shared_ptr<AssetBundleRefCounter> OpenBundle(const std::string& argAssetBundlePath);
  static std::shared_ptr<AssetBundleRefCounter> RegisterBundle(
      std::shared_ptr<eng::AssetBundle> opened, const std::string& argAssetBundlePath);
  // Registers what a load found, holding the bundle count taken for it. An asset registered
  // meanwhile (two overlapping asynchronous loads) is counted instead, and the bundle count
  // given back.
  static std::shared_ptr<AssetBundleAssetRefCounter> Register(eng::UntypedAsset loaded,
                                                              const std::string& argAssetBundlePath,
                                                              const std::string& argAssetPath,
                                                              bool wantsTexture);
};

}  // namespace KVX::AssetManagement
