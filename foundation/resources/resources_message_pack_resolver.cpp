#include "foundation/resources/resources_message_pack_resolver.h"

#include "foundation/resources/asset_bundle_data.h"
#include "foundation/resources/asset_guid_to_path.h"

const ResourcesMessagePackResolver& ResourcesMessagePackResolver::Instance() {
  static const ResourcesMessagePackResolver instance;
  return instance;
}

ResourcesMessagePackResolver::ResourcesMessagePackResolver()
    : eng::MessagePackTableResolver("ResourcesMessagePackResolver") {
  Add<rt::Dictionary<std::string, AssetBundleDataMP>>();
  Add<rt::Dictionary<std::string, AssetDataMP>>();
  Add<rt::NList<std::string>>();
  Add<AssetBundleDataMP>();
  Add<AssetBundleMPManifest>();
  Add<AssetDataMP>();
  Add<AssetGUIDToPathMP>();
}
