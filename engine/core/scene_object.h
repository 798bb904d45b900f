// Scene objects: named nodes of the world's hierarchy that carry components.
//
// A scene object belongs to one scene (see scene.h); roots are listed by their scene,
// children by their parent, each list in sibling order. The object is active in the
// hierarchy when it and all its ancestors are active self. Paths are names joined by '/'
// from a root ("Canvas/Popup/Button").
//
// Objects are created with SceneObject::Create (a root of the active scene, or a child of a
// given parent) or by Instantiate (template_registry.h); they are destroyed with
// eng::Destroy / eng::DestroyImmediate. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace eng {

class SceneObject final : public Object {
 public:
  // A new active root object of the active scene, at the origin.
  static SceneObject* Create(std::string name = "New Object");
  // A new active child of parent (a root when parent is nullptr) at its parent's origin.
  static SceneObject* Create(std::string name, SceneObject* parent);
  ~SceneObject() override;

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  // Components below that become live or stop being live get OnEnable / OnDisable (and
  // OnCreate first, for those that never had it) before this returns.
  void SetActive(bool active);

  Transform* GetTransform() const { return transform_; }
  Scene GetScene() const;
  // True from the moment an immediate destroy of it (or of an ancestor) begins: its
  // components' OnDisable and OnDestroy are running or have run. Moving such an object out
  // of its tree does not save it.
  bool IsBeingDestroyed() const { return destroying_; }

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  // nullptr makes it a root of the scene it is in. world_position_stays keeps its world
  // placement; otherwise its local values stay. Parenting under itself or a descendant is
  // refused with an error log.
  void SetParent(SceneObject* parent, bool world_position_stays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // nullptr when index is out of range.
  SceneObject* GetChild(int index) const;
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  // Clamped to the list; moving keeps the order of the others.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  SceneObject* Root();
  // True for the object itself too.
  bool IsChildOf(const SceneObject* ancestor) const;
  // "Root/child/this".
  std::string Path() const;

  // Direct child by name (active or not), first in sibling order; nullptr when none.
  SceneObject* FindChild(std::string_view name) const;
  // Descendant by relative path "a/b/c" (active or not); nullptr when none.
  SceneObject* Find(std::string_view path) const;
  // An active object anywhere: by name, or by path when the text holds '/' (a leading '/'
  // anchors the path at a root). nullptr when none.
  static SceneObject* FindInWorld(std::string_view name_or_path);
  // First active object with the tag / all of them, in creation order of scenes and
  // hierarchy order within them.
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  // Components. AddComponent<T>(args...) constructs T from args. Adding a Transform-derived
  // type replaces the transform and keeps its local values.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      return ReplaceTransform(std::move(component)) ? raw : nullptr;
    } else {
      return AttachComponent(std::move(component)) ? raw : nullptr;
    }
  }
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindComponent(&Component::IsA<T>, Component::Scope::Self, true));
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return found;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Cast<T>(CollectComponents(&Component::IsA<T>, Component::Scope::Self, true));
  }
  // This object and its descendants, depth first; only active objects unless asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    return static_cast<T*>(
        FindComponent(&Component::IsA<T>, Component::Scope::Children, include_inactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    return Cast<T>(
        CollectComponents(&Component::IsA<T>, Component::Scope::Children, include_inactive));
  }
  // This object and its ancestors, nearest first; only active objects unless asked.
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const {
    return static_cast<T*>(
        FindComponent(&Component::IsA<T>, Component::Scope::Parents, include_inactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool include_inactive = false) const {
    return Cast<T>(
        CollectComponents(&Component::IsA<T>, Component::Scope::Parents, include_inactive));
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;

  // Non-template forms of the queries above.
  Component* FindComponent(Component::Match match, Component::Scope scope,
                           bool include_inactive) const;
  std::vector<Component*> CollectComponents(Component::Match match, Component::Scope scope,
                                            bool include_inactive) const;

 private:
  friend struct world_detail::Access;
  friend class Transform;

  explicit SceneObject(std::string name);
  template <class T>
  static std::vector<T*> Cast(const std::vector<Component*>& found) {
    std::vector<T*> result;
    result.reserve(found.size());
    for (Component* c : found) result.push_back(static_cast<T*>(c));
    return result;
  }
  bool AttachComponent(std::unique_ptr<Component> component);
  bool ReplaceTransform(std::unique_ptr<Transform> transform);

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  int scene_handle_ = 0;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroying_ = false;
};

// The first live component of type T in creation order, on an active object unless
// include_inactive; nullptr when none.
Component* FindFirstComponent(Component::Match match, bool include_inactive);
std::vector<Component*> FindAllComponents(Component::Match match, bool include_inactive);

template <class T>
T* FindFirstObjectByType(bool include_inactive = false) {
  return static_cast<T*>(FindFirstComponent(&Component::IsA<T>, include_inactive));
}
template <class T>
std::vector<T*> FindObjectsByType(bool include_inactive = false) {
  std::vector<T*> result;
  for (Component* c : FindAllComponents(&Component::IsA<T>, include_inactive)) {
    result.push_back(static_cast<T*>(c));
  }
  return result;
}

}  // namespace eng
