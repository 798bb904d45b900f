// A reference to an asset of the application's built-in resources, held as its project path
// ("Assets/Game/Resources/UI/Icons/coin.png"), loaded only when needed. The typed subclasses
// only mark the kind of asset.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_registry.h"
#include "engine/runtime/delegate.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

class KVXStringBackedAsset {
 public:
  static constexpr std::string_view RESOURCES_PREFIX = "Resources/";

  KVXStringBackedAsset() = default;
  explicit KVXStringBackedAsset(std::string argAssetPath) : _assetPath(std::move(argAssetPath)) {}
  virtual ~KVXStringBackedAsset() = default;

  const std::string& assetPath() const { return _assetPath; }
  // A different path is stored and then passed to assetPathChanged (a failure of the
  // callback is logged, not passed on); the same path does nothing.
  void SetAssetPath(std::string value);

  bool IsSet() const { return !_assetPath.empty(); }
  // The part after the first "Resources/" up to the last "." (the extension dropped). A set
  // path holds both; a path without "Resources/" is taken from its start, one without an
  // extension to its end.
  std::string GetFixedPath() const;

  // The built-in resource of type T at the fixed path, or nullptr: for an unset path without a
  // message, and otherwise with the framework logger's error naming the fixed path. No
  // reference is counted: the object is the built-in resource itself.
  template <class T>
  std::shared_ptr<T> LoadFromResources() const {
    if (!IsSet()) return nullptr;
    const std::string fixedPath = GetFixedPath();
    std::shared_ptr<T> loaded = eng::AssetRegistry::LoadBuiltIn<T>(fixedPath);
    if (!loaded) ReportMissing(fixedPath);
    return loaded;
  }

  rt::Delegate<void(const std::string&)> assetPathChanged;

 private:
  static void ReportMissing(const std::string& fixedPath);

  std::string _assetPath;
};

class KVXStringBackedTextureAsset : public KVXStringBackedAsset {
 public:
  using KVXStringBackedAsset::KVXStringBackedAsset;
};
class KVXStringBackedGameObjectAsset : public KVXStringBackedAsset {
 public:
  using KVXStringBackedAsset::KVXStringBackedAsset;
};
class KVXStringBackedTextAsset : public KVXStringBackedAsset {
 public:
  using KVXStringBackedAsset::KVXStringBackedAsset;
};

}  // namespace KVX
