// Settings assets: C++ structs whose member initialisers are the shipped defaults, with an
// optional JSON override in the content folder (Application::streamingAssetsPath()), at
// "<path>.json". Members the file names replace the defaults; others keep them (the lenient
// record reading of json_record.h). A file that does not parse or map is logged as an
// error and the defaults are used.
//
//   // start-up: RegisterFrameworkAssets()
//   eng::RegisterSettingsAsset<NetworkSettings>("Settings/NetworkSettings");
//   auto settings = eng::AssetRegistry::LoadBuiltIn<NetworkSettings>("Settings/NetworkSettings");
//
// T needs FromJson(const rt::Json&, T&, const rt::JsonReadOptions&) found by argument-
// dependent lookup (RT_JSON_DECLARE in its header). The object is made on the first load
// (the file is read then) and kept while in use; UnloadUnusedAssets lets the next load
// read the file again. Bundles load the same structs from "Settings" entries.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/asset_types.h"
#include "engine/runtime/json.h"

namespace eng {

namespace settings_asset_detail {
// The parsed override at content/<path>.json; nullopt when there is none or it fails
// to parse (logged).
std::optional<rt::Json> ReadOverride(const std::string& path);
std::optional<rt::Json> ParseBytes(const AssetSource& source);
void LogMappingFailure(const std::string& path, const std::exception& failure);
}  // namespace settings_asset_detail

template <class T>
std::shared_ptr<T> MakeSettings(const std::string& path, const std::optional<rt::Json>& json) {
  auto settings = std::make_shared<T>();
  if (!json) return settings;
  try {
    T read;
    FromJson(*json, read, rt::JsonReadOptions{});
    *settings = std::move(read);
  } catch (const std::exception& failure) {
    settings_asset_detail::LogMappingFailure(path, failure);
  }
  return settings;
}

template <class T>
void RegisterSettingsAsset(std::string path) {
  AssetRegistry::RegisterBuiltInFactory<T>(path, [path]() {
    return MakeSettings<T>(path, settings_asset_detail::ReadOverride(path));
  });
  // The same struct from bundle entries of type "Settings".
  AssetTypes::Register<T>("Settings", [](const AssetSource& source) {
    return MakeSettings<T>(std::string(source.path), settings_asset_detail::ParseBytes(source));
  });
}

}  // namespace eng
