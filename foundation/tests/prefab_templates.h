// How test fixtures list a built-in template in the packed resource map they hand the
// resources loader: under "Assets/Resources/UI/Prefabs/<name>" (the map stores paths in lower
// case), found by its GUID.
#pragma once

#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "foundation/resources/asset_guid_to_path.h"

namespace eng {
class SceneObject;
}

namespace prefab_templates {

inline void AddPrefabTemplate(AssetGUIDToPathMP& map, const std::string& guid,
                              const std::string& name, std::function<eng::SceneObject*()> builder) {
  std::string lower = name;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/" + lower, std::move(builder));
  map.AddModify(guid, AssetDataMP{"assets/resources/ui/prefabs/" + lower, "", "", false});
}

}  // namespace prefab_templates
