// Components: the behaviour attached to scene objects, with the engine's hooks.
//
// Hooks, in the order the engine calls them (see engine.h for the frame):
//   OnCreate     once, when the component is added to an object active in the hierarchy, or
//                when its object first becomes active (the engine's Awake). Components built
//                by a template builder or copied by a clone get it after the whole tree is
//                built, so fields set by the builder are in place.
//   OnEnable     each time it becomes live: enabled, object active in the hierarchy.
//   Start        once, in the Update phase before its first Update (see engine.h for when a
//                component added during a frame starts).
//   FixedUpdate, Update, LateUpdate   each frame while live and started.
//   OnDisable    each time it stops being live (also just before it is destroyed).
//   OnDestroy    once, when destroyed, if OnCreate ran.
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit: when the
//                platform reports them, for every component that had OnCreate and whose
//                object is active in the hierarchy (enabled or not).
//   OnTransformParentChanged / OnTransformChildrenChanged after the hierarchy changes.
// Each call is a catch-and-log boundary.
//
// Components that Instantiate can copy derive from Cloneable<Self, Base> (or override
// CloneComponent). The copy is made with the copy constructor; references to objects inside
// the copied tree are remapped only where RemapReferences says so (ObjPtr or raw-pointer
// members that point into the original tree are turned to their counterparts; references
// outside it are kept).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class SceneObject;
class Transform;
class Component;
namespace world_detail {
struct Access;
}

// The mapping from the original tree's objects and components to their copies.
class ObjectRemap {
 public:
  void Add(const Object* original, Object* copy);
  // The counterpart of original in the copy, or original itself when it lies outside.
  Object* Map(const Object* original) const;

  template <class T>
  void Remap(T*& pointer) const {
    if (pointer) pointer = dynamic_cast<T*>(Map(pointer));
  }
  template <class T>
  void Remap(ObjPtr<T>& pointer) const {
    if (T* object = pointer.Get()) pointer = ObjPtr<T>(dynamic_cast<T*>(Map(object)));
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;
};

class Component : public Object {
 public:
  ~Component() override;

  SceneObject* GetSceneObject() const { return owner_; }
  Transform* GetTransform() const;
  // A component's name is its object's.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // Live: enabled and its object active in the hierarchy, OnEnable done.
  bool IsActiveAndEnabled() const { return live_; }
  bool HasStarted() const { return started_; }
  // Whether OnCreate has run.
  bool IsCreated() const { return created_; }

  // Shortcuts to the same calls on its object.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(Find(&IsA<T>, Scope::Self, true));
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    return static_cast<T*>(Find(&IsA<T>, Scope::Children, include_inactive));
  }
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const {
    return static_cast<T*>(Find(&IsA<T>, Scope::Parents, include_inactive));
  }

  // Type test of the queries: answers by the dynamic type alone (remembered per type).
  using Match = bool (*)(const Component*);
  template <class T>
  static bool IsA(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }
  enum class Scope { Self, Children, Parents };

 protected:
  Component() = default;
  Component(const Component& other);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

  // A copy for Instantiate, or nullptr when the component cannot be copied (the clone then
  // lacks it and a warning is logged).
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
  // Called on the copy after the whole tree is copied.
  virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

  // The enabled flag; only behaviours expose it, other components are always enabled.
  bool EnabledFlag() const { return enabled_; }
  void SetEnabledFlag(bool enabled);

 private:
  friend struct world_detail::Access;
  friend class SceneObject;

  Component* Find(Match match, Scope scope, bool include_inactive) const;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool Enabled() const { return EnabledFlag(); }
  // OnEnable / OnDisable run at once when this changes whether it is live.
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;
};

// Gives Derived the copy hook that Instantiate uses: the copy constructor of Derived.
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
 protected:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace eng
