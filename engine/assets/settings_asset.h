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
// read the file again. Bundles load the same structs from "Settings" entries. Asynchronous
// loads (LoadBuiltInAsync, LoadAssetAsync) read and parse the JSON on a worker thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/assets/asset_types.h"
#include "engine/runtime/json.h"

namespace eng {

namespace settings_asset_detail {
// What an override file held: its JSON (none when there is no file or it does not parse)
// and, for a file that does not parse, the error to log.
struct Override {
  std::optional<rt::Json> json;
  std::string error;
};
// Frame thread: the override file of a settings path; "" without a content folder.
std::string OverrideFile(const std::string& path);
// Any thread: reads and parses the file; logs nothing.
Override ReadOverride(const std::string& file);
// Frame thread: logs the error of a file that did not parse.
void LogOverrideError(const Override& read);
// The entry's bytes, parsed (the outer optional is always set; the inner one is empty for
// bytes that are no JSON).
std::optional<std::optional<rt::Json>> ParseBytes(const AssetSource& source);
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
  using settings_asset_detail::Override;
  AssetRegistry::RegisterBuiltInFactory<T, Override>(
      path,
      [path] {
        return [file = settings_asset_detail::OverrideFile(path)] {
          return settings_asset_detail::ReadOverride(file);
        };
      },
      [path](Override read) {
        settings_asset_detail::LogOverrideError(read);
        return MakeSettings<T>(path, read.json);
      });
  // The same struct from bundle entries of type "Settings".
  AssetTypes::RegisterStaged<T, std::optional<rt::Json>>(
      "Settings", &settings_asset_detail::ParseBytes,
      [](const AssetSource& source, std::optional<rt::Json>& json) {
        return MakeSettings<T>(std::string(source.path), json);
      });
}

}  // namespace eng
