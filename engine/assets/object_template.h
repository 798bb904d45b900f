// Object templates as assets: what a built-in template registration and a bundle's
// "Template" entry hand out, so a template can be loaded by path, GUID or bundle asset name
// like any other asset and then instantiated.
//
// The asset names the builder that makes its object tree (engine/core's TemplateRegistry):
// AssetRegistry::RegisterTemplate also stores one in the built-in store under the template's
// path; a "Template" entry's bytes are the builder's name, as a "Scene" entry's are.
//
//   auto popup = bundle->LoadAsset<eng::ObjectTemplate>("Assets/UI/Popup.prefab");
//   eng::SceneObject* copy = eng::Instantiate(*popup, canvas);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_types.h"
#include "engine/core/scene_object.h"

namespace eng {

class ObjectTemplate {
 public:
  // Named after the file name of `path` without extension.
  ObjectTemplate(std::string_view path, std::string builder_name);

  // The asset's name (its file name without extension).
  const std::string& Name() const { return name_; }
  const std::string& BuilderName() const { return builder_name_; }

  // The asset of a "Template" entry; null (with an error log) when its bytes name no
  // registered builder.
  static std::shared_ptr<ObjectTemplate> FromBundleEntry(const AssetSource& source);

 private:
  std::string name_;
  std::string builder_name_;
};

// A fresh tree from the template's builder (placement as for a template by name), or
// nullptr with an error log when the builder is no longer registered.
SceneObject* Instantiate(const ObjectTemplate& asset, SceneObject* parent = nullptr,
                         bool world_position_stays = false);

}  // namespace eng
