// The GUID-to-path map of assets: GUID -> project path, sprite-atlas tag and bundle name, with
// derived indexes for path -> GUID and atlas tag -> GUID (master and variant atlases). The
// MessagePack form (AssetGUIDToPathMP) is the live one; the packet form (AssetGUIDToPath) is
// kept only inside the legacy bundle cache record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"

// Marks a string field as holding an asset GUID; `_type` names the asset type it must have.
struct AssetGUIDAttribute {
  AssetGUIDAttribute() = default;
  explicit AssetGUIDAttribute(std::string type) : _type(std::move(type)) {}
  std::string _type;
};

// Marks a string field as holding an asset path.
struct AssetPathAttribute {
  AssetPathAttribute() = default;
  explicit AssetPathAttribute(std::string type) : _type(std::move(type)) {}
  std::string _type;
};

struct AssetDataMP {
  rt::NStr path = "";
  rt::NStr spriteAtlasTag = "";
  rt::NStr assetBundleName = "";
  bool IsSpriteAtlasVariant = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetDataMP"));
    v.Member(rt::Field("path", &AssetDataMP::path).Key("path"));
    v.Member(rt::Field("spriteAtlasTag", &AssetDataMP::spriteAtlasTag).Key("spriteAtlasTag"));
    v.Member(rt::Field("assetBundleName", &AssetDataMP::assetBundleName).Key("assetBundleName"));
    v.Member(rt::Field("IsSpriteAtlasVariant", &AssetDataMP::IsSpriteAtlasVariant)
                 .Key("IsSpriteAtlasVariant"));
  }
  friend bool operator==(const AssetDataMP&, const AssetDataMP&) = default;
};

class AssetGUIDToPathMP {
 public:
  rt::Dictionary<std::string, AssetDataMP> GUIDToPaths;

  void OnBeforeSerialize() {}
  // Rebuilds the derived indexes; an entry whose path is none fails it (and the decode).
  void OnAfterDeserialize();

  rt::Dictionary<std::string, AssetDataMP>& GetGuidToPath() { return GUIDToPaths; }
  // Building a map for storage: none of these touches the derived indexes.
  void Clear() { GUIDToPaths.Clear(); }
  void AddModify(const std::string& key, AssetDataMP value) {
    GUIDToPaths.Set(key, std::move(value));
  }
  void RemoveKey(const std::string& key) { GUIDToPaths.Remove(key); }

  bool Contains(const std::string& guid) const { return GUIDToPaths.ContainsKey(guid); }
  const AssetDataMP* GetGuidToData(const std::string& guid) const { return GUIDToPaths.Find(guid); }
  std::string GUIDToPath(const std::string& guid) const;
  // The path cut before its first "." with every "\" turned into "/".
  static std::string GetWithOutExtensionPath(std::string_view path);
  std::string PathToGUID(std::string_view path) const;
  const AssetDataMP* GetPathToData(std::string_view path) const;
  std::string GetSpriteAtlasTagToGUID(const std::string& spriteAtlasTag, bool isVariant) const;
  std::vector<std::string> GetSpriteAtlasPaths(bool isVariant) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetGUIDToPathMP"));
    v.Member(rt::Field("GUIDToPaths", &AssetGUIDToPathMP::GUIDToPaths).Key("GUIDToPaths"));
    v.Member(rt::Field("_PathsToGuid", &AssetGUIDToPathMP::_PathsToGuid).Private().Ignored());
    v.Member(rt::Field("_spriteAtlasMasterGuids", &AssetGUIDToPathMP::_spriteAtlasMasterGuids)
                 .Private()
                 .Ignored());
    v.Member(rt::Field("_spriteAtlasVariantGuids", &AssetGUIDToPathMP::_spriteAtlasVariantGuids)
                 .Private()
                 .Ignored());
  }

 private:
  rt::Dictionary<std::string, std::string> _PathsToGuid;
  rt::Dictionary<std::string, std::string> _spriteAtlasMasterGuids;
  rt::Dictionary<std::string, std::string> _spriteAtlasVariantGuids;
};

// Legacy entry of the packet-form map.
struct AssetData {
  std::string path;
  std::string spriteAtlasTag;
  std::string assetBundleName;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetData").Marker("contract"));
    v.Member(rt::Field("path", &AssetData::path).Marker("member"));
    v.Member(rt::Field("spriteAtlasTag", &AssetData::spriteAtlasTag).Marker("member"));
    v.Member(rt::Field("assetBundleName", &AssetData::assetBundleName).Marker("member"));
  }
  friend bool operator==(const AssetData&, const AssetData&) = default;
};

// Legacy packet-form map; searches walk the entries in map order, with no index.
class AssetGUIDToPath {
 public:
  rt::Dictionary<std::string, AssetData>& GetGuidToPath() { return _GUIDToPath; }
  const rt::Dictionary<std::string, AssetData>& GetGuidToPath() const { return _GUIDToPath; }
  void Clear() { _GUIDToPath.Clear(); }
  void AddModify(const std::string& key, AssetData value) {
    _GUIDToPath.Set(key, std::move(value));
  }
  void RemoveKey(const std::string& key) { _GUIDToPath.Remove(key); }
  bool Contains(const std::string& guid) const { return _GUIDToPath.ContainsKey(guid); }
  const AssetData* GetGuidToData(const std::string& guid) const { return _GUIDToPath.Find(guid); }
  std::string GUIDToPath(const std::string& guid) const;
  static std::string GetWithOutExtensionPath(std::string_view path) {
    return AssetGUIDToPathMP::GetWithOutExtensionPath(path);
  }
  std::string PathToGUID(std::string_view path) const;
  const AssetData* PathToAssetData(std::string_view path) const;
  // Compares the query as given: no cut at ".", no separator change.
  const AssetData* GetPathToData(std::string_view path) const;
  std::string SpriteAtlasTagToGUID(std::string_view tag) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetGUIDToPath").Marker("contract"));
    v.Member(rt::Field("_GUIDToPath", &AssetGUIDToPath::_GUIDToPath).Private().Marker("member"));
  }

 private:
  rt::Dictionary<std::string, AssetData> _GUIDToPath;
};

// The packed map's codec and type names are compiled once, in asset_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(AssetDataMP);
ENG_MESSAGE_PACK_EXTERN_RECORD(AssetGUIDToPathMP);
extern template std::string rt::TypeName<AssetDataMP>();
extern template std::string rt::TypeName<AssetGUIDToPathMP>();
