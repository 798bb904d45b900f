// Templates: object trees built by C++ builders, registered by name (and optionally a
// GUID) through explicit calls at start-up, and instantiated on demand. Instantiate also
// copies live objects.
//
// Instantiating a template runs its builder, which creates a fresh tree (SceneObject::Create
// and AddComponent) and returns its root. While the builder runs, OnCreate and OnEnable are
// held back; they run for the whole tree (active parts only) after it is placed, so what
// the builder sets on components is in place when OnCreate sees it.
//
// Copying a live object copies its subtree: names, tags, layers, active flags, transforms,
// and every component that supports copying (Component::CloneComponent; see component.h
// for how references are remapped). The copy's root is named "<name>(Clone)".
//
// Placement of the new root: with a parent and world_position_stays false, the root's local
// values are kept under the new parent; with true (or without a parent) its world placement
// is kept (a template's root is built at the origin, so its local values are its world ones).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace eng {

class TemplateRegistry {
 public:
  using Builder = std::function<SceneObject*()>;

  // A second registration of a name or GUID replaces the first.
  static void Register(std::string name, Builder builder, std::string guid = {});
  static bool Contains(std::string_view name_or_guid);
  static void Unregister(std::string_view name);
  // The names registered, in the order of their registration (a replaced one where it was
  // last registered): what a check of what the client can build walks.
  static std::vector<std::string> Names();
};

// An instance of the template registered under name_or_guid (a name is tried first), or
// nullptr with an error log when there is none or its builder returned none.
SceneObject* Instantiate(std::string_view name_or_guid, SceneObject* parent = nullptr,
                         bool world_position_stays = false);
// A copy of a live object; nullptr for a null or destroyed original.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                         bool world_position_stays = false);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position,
                         const Quaternion& rotation, SceneObject* parent = nullptr);
// Copies the component's object; returns the copy's counterpart of the component.
template <class T>
T* InstantiateComponent(const T* original, SceneObject* parent = nullptr,
                        bool world_position_stays = false);

namespace template_registry_detail {
Component* Counterpart(const SceneObject* original_root, const SceneObject* copy_root,
                       const Component* original);
}

template <class T>
T* InstantiateComponent(const T* original, SceneObject* parent, bool world_position_stays) {
  if (!original || !original->IsAlive()) return nullptr;
  SceneObject* copy = Instantiate(original->GetSceneObject(), parent, world_position_stays);
  if (!copy) return nullptr;
  return dynamic_cast<T*>(
      template_registry_detail::Counterpart(original->GetSceneObject(), copy, original));
}

}  // namespace eng
