// How the test fixtures list assets in the packed resource map they hand the resources
// loader: built-in templates under "Assets/Resources/UI/Prefabs/<name>" and settings assets
// with a JSON override in the package folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "appcore/scenes/scriptable_settings.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/tests/prefab_templates.h"

namespace packed_assets {

// A built-in template under "Assets/Resources/UI/Prefabs/<name>", listed under its GUID.
using prefab_templates::AddPrefabTemplate;

// A settings asset listed under "g-" + its asset name, read from its JSON override in the
// package folder.
template <class T>
void AddSettingsOverride(::AssetGUIDToPathMP& map, const std::filesystem::path& packageFolder,
                         const std::string& json) {
  const std::string packed = Corvel::App::PackedResourcePath<T>();
  map.AddModify("g-" + T::AssetName(), ::AssetDataMP{"assets/resources/" + packed, "", "", false});
  std::filesystem::create_directories((packageFolder / packed).parent_path());
  std::ofstream(packageFolder / (packed + ".json")) << json;
}

}  // namespace packed_assets
