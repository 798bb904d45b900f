/*
 * Finds the type held under a path or entry name first, then makes a type-erased load with it, so
 * the result carries both object and type. Unloading goes the other way, from an object's address
 * to the store that made it.
 */
#include "engine/assets/untyped_asset.h"

#include <optional>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/asset_types.h"

namespace eng {

UntypedAsset LoadBuiltInUntyped(std::string_view path) {
  const std::optional<std::type_index> type = AssetRegistry::FirstTypeAt(path);
  if (!type) return {};
  std::shared_ptr<void> object = AssetRegistry::LoadErased(path, *type);
  return object ? UntypedAsset{std::move(object), *type} : UntypedAsset{};
}

UntypedAsset LoadUntyped(AssetBundle& bundle, std::string_view name) {
  const BundleEntry* entry = bundle.FindEntry(name);
  if (!entry) return {};
  const std::optional<std::type_index> type = AssetTypes::MainType(entry->type);
  if (!type) return {};
  std::shared_ptr<asset_ref_detail::Slot> slot = bundle.LoadErased(name, *type);
  // A slot may be there while its object is null, so both are checked.
  if (!slot || !slot->object) return {};
  return {slot->object, *type};
}

bool UnloadLoadedAsset(const std::shared_ptr<void>& object) {
  if (!object) return false;
  // Bundles are searched only when the registry did not make the object.
  if (AssetRegistry::DropFactoryMade(object.get())) return true;
  for (const std::shared_ptr<AssetBundle>& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
    if (bundle->UnloadLoadedObject(object.get())) return true;
  }
  return false;
}

}  // namespace eng
