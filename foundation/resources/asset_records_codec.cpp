// The codec plans and type names of the packed asset map and the bundle manifest, compiled here
// once for every file that writes or reads them.
#include "foundation/resources/asset_bundle_data.h"
#include "foundation/resources/asset_guid_to_path.h"

#include "engine/net/message_pack_serializer.h"

ENG_MESSAGE_PACK_RECORD(AssetDataMP);
ENG_MESSAGE_PACK_RECORD(AssetGUIDToPathMP);
ENG_MESSAGE_PACK_RECORD(AssetBundleDataMP);
ENG_MESSAGE_PACK_RECORD(AssetBundleMPManifest);
template std::string rt::TypeName<AssetDataMP>();
template std::string rt::TypeName<AssetGUIDToPathMP>();
template std::string rt::TypeName<AssetBundleDataMP>();
template std::string rt::TypeName<AssetBundleMPManifest>();
