/*
 * Lower-cases the whole path before registering it, so a popup named "Some_Popup" is stored as
 * "ui/prefabs/some_popup".
 */
#include "app/root/prefab_template.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/assets/asset_registry.h"

namespace Corvel::App {

void RegisterPrefabTemplate(const std::string& name, std::function<eng::SceneObject*()> builder) {
  std::string path = "ui/prefabs/" + name;
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  eng::AssetRegistry::RegisterTemplate(path, std::move(builder));
}

}  // namespace Corvel::App
