// The bundle manifest records: AssetBundleMPManifest (MessagePack maps; the server, built-in,
// current and cache manifests) and the legacy packet-form cache record AssetBundleData, read
// once to adopt bundles cached by earlier versions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/message_pack_record_plan.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "engine/runtime/type_name.h"
#include "foundation/resources/asset_guid_to_path.h"

struct AssetBundleDataMP {
  rt::NStr FileName = "";
  rt::NStr MD5 = "";
  int64_t FileSize = 0;
  int32_t PatchVersion = 0;
  bool BuiltInBundle = false;
  rt::NList<std::string> AllDependencies = rt::NList<std::string>::Empty();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetBundleDataMP"));
    v.Member(rt::Field("FileName", &AssetBundleDataMP::FileName).Key("FileName"));
    v.Member(rt::Field("MD5", &AssetBundleDataMP::MD5).Key("MD5"));
    v.Member(rt::Field("FileSize", &AssetBundleDataMP::FileSize).Key("FileSize"));
    v.Member(rt::Field("PatchVersion", &AssetBundleDataMP::PatchVersion).Key("PatchVersion"));
    v.Member(rt::Field("BuiltInBundle", &AssetBundleDataMP::BuiltInBundle).Key("BuiltInBundle"));
    v.Member(
        rt::Field("AllDependencies", &AssetBundleDataMP::AllDependencies).Key("AllDependencies"));
  }
  friend bool operator==(const AssetBundleDataMP&, const AssetBundleDataMP&) = default;
};

struct AssetBundleMPManifest {
  rt::Dictionary<std::string, AssetBundleDataMP> Datas;
  AssetGUIDToPathMP BundleGUIDToPath;

  // The record stored under the bundle's file name, or nullptr.
  const AssetBundleDataMP* GetBundleData(const std::string& bundleName) const {
    return Datas.Find(bundleName);
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetBundleMPManifest"));
    v.Member(rt::Field("Datas", &AssetBundleMPManifest::Datas).Key("Datas"));
    v.Member(rt::Field("BundleGUIDToPath", &AssetBundleMPManifest::BundleGUIDToPath)
                 .Key("BundleGUIDToPath"));
  }
};

// Legacy bundle record; its field order is its packet layout.
struct BundleData {
  std::string FileName;
  std::string MD5;
  std::vector<std::string> AllDependencies;
  int64_t FileSize = 0;
  int32_t PatchVersion = 0;
  bool BuiltInBundle = false;

  // A copy that is not built in.
  BundleData Clone() const {
    BundleData copy = *this;
    copy.BuiltInBundle = false;
    return copy;
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("BundleData").Marker("contract"));
    v.Member(rt::Field("FileName", &BundleData::FileName).Marker("member"));
    v.Member(rt::Field("MD5", &BundleData::MD5).Marker("member"));
    v.Member(rt::Field("AllDependencies", &BundleData::AllDependencies).Marker("member"));
    v.Member(rt::Field("FileSize", &BundleData::FileSize).Marker("member"));
    v.Member(rt::Field("PatchVersion", &BundleData::PatchVersion).Marker("member"));
    v.Member(rt::Field("BuiltInBundle", &BundleData::BuiltInBundle).Marker("member"));
  }
  friend bool operator==(const BundleData&, const BundleData&) = default;
};

// Legacy cache record, kept in the encrypted packet file "AssetCacheData.bytes".
struct AssetBundleData {
  rt::Dictionary<std::string, BundleData> BundleDatas;
  AssetGUIDToPath BundleGUIDToPath;

  const BundleData* GetBundleData(const std::string& bundleName) const {
    return BundleDatas.Find(bundleName);
  }

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AssetBundleData").Marker("contract"));
    v.Member(rt::Field("BundleDatas", &AssetBundleData::BundleDatas).Marker("member"));
    v.Member(rt::Field("BundleGUIDToPath", &AssetBundleData::BundleGUIDToPath).Marker("member"));
  }
};

// The manifest's codec and type names are compiled once, in asset_records_codec.cpp.
ENG_MESSAGE_PACK_EXTERN_RECORD(AssetBundleDataMP);
ENG_MESSAGE_PACK_EXTERN_RECORD(AssetBundleMPManifest);
extern template std::string rt::TypeName<AssetBundleDataMP>();
extern template std::string rt::TypeName<AssetBundleMPManifest>();
