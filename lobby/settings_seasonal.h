// The seasonal settings: the lobby's common seasonal screen and, per season code, the object
// templates its seasonal elements instantiate.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/nullable.h"

namespace Corvel::Lobby {

struct Define_Prefab {
  std::string Key;
  // The resource GUID handed to the resource loader.
  std::string PrefabGUID;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Define_Prefab"));
    v.Member(rt::Field("Key", &Define_Prefab::Key));
    v.Member(rt::Field("PrefabGUID", &Define_Prefab::PrefabGUID));
  }
};

struct Group_Define {
  std::string Code;
  // May be absent.
  rt::NList<Define_Prefab> List;

  // The first entry with the key; none when the list is absent or holds none.
  const Define_Prefab* GetDefine_Prefab(std::string_view key) const;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Group_Define"));
    v.Member(rt::Field("Code", &Group_Define::Code));
    v.Member(rt::Field("List", &Group_Define::List));
  }
};

struct Settings_Seasonal : Corvel::Object_Singleton_Scriptable<Settings_Seasonal> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string CommonLobby;
  std::vector<Group_Define> SeasonalContainer;

  // The first group of the code (ordinal equality), or none.
  const Group_Define* GetGroup_Define(std::string_view code) const;
  // The season's entry for the template key; none without the group or the entry.
  const Define_Prefab* Get(std::string_view code, std::string_view key) const;

  // The shared settings, registered with the asset store on first use; none without an asset.
  static std::shared_ptr<Settings_Seasonal> Load();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Settings_Seasonal"));
    v.Member(rt::Field("CommonLobby", &Settings_Seasonal::CommonLobby));
    v.Member(rt::Field("SeasonalContainer", &Settings_Seasonal::SeasonalContainer));
  }
};
RT_JSON_DECLARE(Settings_Seasonal)

// Makes the settings loadable from the packed resources and the bundles.
void RegisterSeasonalSettingsAssets();

}  // namespace Corvel::Lobby
