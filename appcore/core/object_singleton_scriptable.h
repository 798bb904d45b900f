// The base of every settings asset of the platform code: one shared instance per settings
// type, loaded on first use through the resources loader, first from the asset bundles and,
// failing that, from the resources packed with the application.
//
//   struct Settings_Login : Corvel::Object_Singleton_Scriptable<Settings_Login> {
//     static constexpr Corvel::CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};
//     ...
//   };
//   auto settings = Settings_Login::Instance();   // null when no asset was found
//
// A common type lives under "Common"; any other under the build's game code (the
// foundation's game-settings port). The asset's name is the type's short name
// (rt::ShortTypeName). Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/runtime/static_reset.h"
#include "engine/runtime/type_name.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel {

// Says whether a settings type is shared by all games or belongs to the current game.
struct CorvelAssetClassifyAttribute {
  bool IsCommon = false;
};

namespace object_singleton_scriptable_detail {
inline constexpr std::string_view kBundleDataRoot = "Assets/Bundles/{0}/ScriptableObject_bundle";
inline constexpr std::string_view kResourcesDataRoot = "Assets/Resources/{0}/ScriptableObject";
// The folders of a type: the bundle one and the resources one.
std::string BundleDataRoot(bool isCommon);
std::string ResourcesRoot(bool isCommon);
}  // namespace object_singleton_scriptable_detail

template <class T>
class Object_Singleton_Scriptable {
 public:
  static constexpr std::string_view BUNDLE_DATA_ROOT =
      object_singleton_scriptable_detail::kBundleDataRoot;
  static constexpr std::string_view RESOURCES_DATA_ROOT =
      object_singleton_scriptable_detail::kResourcesDataRoot;

  // The shared instance, loaded on first use; null when neither folder holds the asset (the
  // next call then tries again).
  static std::shared_ptr<T> Instance() {
    std::shared_ptr<T>& instance = Slot();
    if (instance) return instance;
    instance = LoadFromBundlePath();
    if (!instance) instance = LoadFromResources();
    return instance;
  }
  // Whether the shared instance is loaded; never loads.
  static bool IsValid() { return Slot() != nullptr; }

  static std::shared_ptr<T> LoadFromBundlePath() { return LoadFrom(GetBundleDataRoot()); }
  static std::shared_ptr<T> LoadFromResources() { return LoadFrom(GetResourcesRoot()); }
  static std::string GetBundleDataRoot() {
    return object_singleton_scriptable_detail::BundleDataRoot(IsCommon());
  }
  static std::string GetResourcesRoot() {
    return object_singleton_scriptable_detail::ResourcesRoot(IsCommon());
  }
  // The asset's name in its folder.
  static std::string AssetName() { return rt::ShortTypeName<T>(); }

 private:
  static bool IsCommon() {
    // Every settings type declares where it belongs.
    static_assert(
        std::is_same_v<std::remove_cv_t<decltype(T::AssetClassify)>, CorvelAssetClassifyAttribute>,
        "a settings type declares `static constexpr CorvelAssetClassifyAttribute AssetClassify`");
    return T::AssetClassify.IsCommon;
  }
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> instance;
    static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    return instance;
  }
  // The asset "<folder>/<name>"; none without a resources loader or when nothing loads.
  static std::shared_ptr<T> LoadFrom(const std::string& folder) {
    if (!::ResourcesLoader::IsValidInstance()) return nullptr;
    ::ResourcesLoader* loader = ::ResourcesLoader::Instance();
    const std::string guid = loader->GetPathToGUID(folder + "/" + AssetName());
    if (guid.empty()) return nullptr;
    return loader->Load<T>(guid);
  }
};

}  // namespace Corvel
