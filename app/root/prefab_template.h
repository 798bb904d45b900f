// A product builder registered as the built-in template under "UI/Prefabs/<name>", where the
// resource map's paths of the catalogues point (resource paths are kept in lower case).
#pragma once

#include <functional>
#include <string>

namespace eng {
class SceneObject;
}

namespace Corvel::App {

void RegisterPrefabTemplate(const std::string& name, std::function<eng::SceneObject*()> builder);

}  // namespace Corvel::App
