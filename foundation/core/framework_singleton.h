// The older engine-component singleton family: the instance is found by search and, in the
// auto variants, created by name or copied from the built-in template named after T's full
// type name. Managers refuse a second registered instance. No locks: engine objects are
// reached on the main thread only.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/type_name.h"

namespace Framework {

// The engine's own failure kind, raised from a creation hook (the engine layer has no kind
// of its own for it yet).
class EngineException : public rt::Exception {
 public:
  using rt::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "Framework.EngineException"; }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<EngineException>(*this);
  }
};

template <class T>
class Singleton : public eng::Behaviour {
 public:
  // The registered live instance, else the first live T found in the loaded scenes (stored),
  // else nullptr.
  static T* Instance() {
    RegisterReset();
    if (instance_) return instance_.Get();
    instance_ = eng::FindFirstObjectByType<T>();
    return instance_.Get();
  }
  static void SetInstance(T* value) {
    RegisterReset();
    instance_ = value;
  }
  static bool IsValid() { return instance_.IsAlive(); }

 protected:
  Singleton() = default;

  void OnDestroy() override {
    if (instance_.Unchecked() == static_cast<T*>(this)) instance_.Reset();
  }

 private:
  static void RegisterReset() {
    static const bool registered = rt::StaticReset::Register([] { instance_.Reset(); });
    (void)registered;
  }

  static inline eng::ObjPtr<T> instance_;
};

namespace framework_singleton_detail {

// The quit flag both auto variants keep per T.
template <class T>
struct QuitFlag {
  static bool& Value() {
    static bool quitting = false;
    static const bool registered = rt::StaticReset::Register([] { quitting = false; });
    (void)registered;
    return quitting;
  }
};

// The creation hook shared by the three manager bases.
template <class T>
void ManagerCreate(eng::Component& self) {
  // The duplicate stays as it is: unregistered, not kept across loads, not destroyed.
  if (Singleton<T>::IsValid()) throw EngineException("Duplicated manager");
  eng::DontDestroyOnLoad(self.GetSceneObject());
}

}  // namespace framework_singleton_detail

// Creates its instance on a new object named T's full type name when none is found.
template <class T>
class AutoCreateSingleton : public Singleton<T> {
 public:
  static T* Instance() {
    if (T* found = Singleton<T>::Instance()) return found;
    Create();
    return Singleton<T>::Instance();
  }

 protected:
  AutoCreateSingleton() = default;
  void OnApplicationQuit() override { framework_singleton_detail::QuitFlag<T>::Value() = true; }

 private:
  static void Create() {
    if (framework_singleton_detail::QuitFlag<T>::Value()) return;
    if (Singleton<T>::Instance() != nullptr) return;
    eng::SceneObject* object = eng::SceneObject::Create(rt::TypeName<T>());
    Singleton<T>::SetInstance(object->AddComponent<T>());
  }
};

// Copies its instance from the built-in template named T's full type name when none is
// found; nothing when there is no such template or it carries no T.
template <class T>
class AutoLoadSingleton : public Singleton<T> {
 public:
  static T* Instance() {
    if (T* found = Singleton<T>::Instance()) return found;
    Create();
    return Singleton<T>::Instance();
  }

 protected:
  AutoLoadSingleton() = default;
  void OnApplicationQuit() override { framework_singleton_detail::QuitFlag<T>::Value() = true; }

 private:
  static void Create() {
    if (framework_singleton_detail::QuitFlag<T>::Value()) return;
    if (Singleton<T>::Instance() != nullptr) return;
    const std::string name = rt::TypeName<T>();
    if (!eng::TemplateRegistry::Contains(name)) return;
    eng::SceneObject* copy = eng::Instantiate(name);
    if (copy == nullptr) return;
    T* component = copy->GetComponent<T>();
    if (component == nullptr) {
      eng::DestroyImmediate(copy);
      return;
    }
    copy->SetName(name);
    Singleton<T>::SetInstance(component);
  }
};

template <class T>
class Manager : public Singleton<T> {
 protected:
  Manager() = default;
  void OnCreate() override { framework_singleton_detail::ManagerCreate<T>(*this); }
};

template <class T>
class AutoCreateManager : public AutoCreateSingleton<T> {
 protected:
  AutoCreateManager() = default;
  void OnCreate() override { framework_singleton_detail::ManagerCreate<T>(*this); }
};

template <class T>
class AutoLoadManager : public AutoLoadSingleton<T> {
 protected:
  AutoLoadManager() = default;
  void OnCreate() override { framework_singleton_detail::ManagerCreate<T>(*this); }
};

}  // namespace Framework
