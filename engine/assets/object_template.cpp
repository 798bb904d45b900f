/*
 * Turns a bundle entry's bytes into an asset that holds just two strings. The builder name is
 * checked against the registry at load time, while the tree itself is built on each Instantiate
 * call through the by-name overload.
 */
#include "engine/assets/object_template.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"

namespace eng {

ObjectTemplate::ObjectTemplate(std::string_view path, std::string builder_name)
    : builder_name_(std::move(builder_name)) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept. The cut is at the first dot,
  // so "Assets/UI/Popup.prefab" gives "Popup" and "a.b.prefab" gives "a".
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  name_ = std::string(name.substr(0, name.find('.')));
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromBundleEntry(const AssetSource& source) {
  std::string builder(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
  std::string where =
      "Template '" + std::string(source.path) + "'" +
      (source.bundle ? " of bundle '" + source.bundle->Name() + "'" : std::string());
  if (builder.empty() || !TemplateRegistry::Contains(builder)) {
    Log::Error(where + " names builder '" + builder + "', which is not registered");
    return nullptr;
  }
  return std::make_shared<ObjectTemplate>(source.path, std::move(builder));
}

SceneObject* Instantiate(const ObjectTemplate& asset, SceneObject* parent,
                         bool world_position_stays) {
  return Instantiate(std::string_view(asset.BuilderName()), parent, world_position_stays);
}

}  // namespace eng
