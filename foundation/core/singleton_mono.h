// Engine-object singletons of the platform code: a component on its own scene object, found
// or created on first access. SingletonMono<T> keeps its object across scene loads;
// SceneSingletonMono<T> lets it go with its scene. T derives from the base with itself as
// the argument:
//
//   class UIManager : public Util::Runtime::SingletonMono<UIManager> {
//    protected:
//     void AwakeInternal() override;
//   };
//
// Once the application quits, or once any T component (a stray copy included) of a
// SingletonMono is destroyed, Instance() returns nullptr with a warning for the rest of the
// run; IsValidInstance() never searches or creates, so code tearing down can ask it safely.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/type_name.h"

namespace Util::Runtime {

namespace singleton_mono_detail {

// Out of line: the texts are built once here rather than in every T's instantiation.
void WarnDestroyed(const std::string& type_name);
void NameObject(eng::SceneObject* object, const std::string& type_name, bool scene_singleton);

}  // namespace singleton_mono_detail

template <class T>
class SingletonMono : public eng::Behaviour {
 public:
  // The live shared instance, found in the loaded scenes or created; nullptr during shutdown.
  static T* Instance() {
    RegisterReset();
    if (shutting_down_) {
      singleton_mono_detail::WarnDestroyed(rt::TypeName<T>());
      return nullptr;
    }
    // Re-entrant: the creation hook and AwakeInternal may read accessors while it is held.
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (!instance_) instance_ = eng::FindFirstObjectByType<T>();
    if (!instance_) {
      eng::SceneObject* object = eng::SceneObject::Create("");
      // The creation hook runs inside AddComponent, before the component is stored.
      instance_ = object->AddComponent<T>();
    }
    return instance_.Get();
  }

  // Whether the held instance exists and is alive; never searches, never creates.
  static bool IsValidInstance() { return instance_.IsAlive(); }

 protected:
  SingletonMono() = default;

  void OnCreate() override {
    singleton_mono_detail::NameObject(GetSceneObject(), rt::TypeName<T>(), false);
    eng::DontDestroyOnLoad(GetSceneObject());
    AwakeInternal();
  }
  // The derived class's own start-up.
  virtual void AwakeInternal() {}
  void OnDestroy() override { MarkShuttingDown(); }
  void OnApplicationQuit() override { MarkShuttingDown(); }

  static void MarkShuttingDown() {
    RegisterReset();
    shutting_down_ = true;
  }

 private:
  static void RegisterReset() {
    static const bool registered = rt::StaticReset::Register([] {
      shutting_down_ = false;
      instance_.Reset();
    });
    (void)registered;
  }

  static inline bool shutting_down_ = false;
  static inline std::recursive_mutex lock_;
  static inline eng::ObjPtr<T> instance_;
};

// The same accessor for an object that belongs to its scene: it is not kept across scene
// loads, and destroying it (with its scene) does not end the singleton: the next access
// finds the new scene's one or makes a fresh one. Only application quit ends it.
template <class T>
class SceneSingletonMono : public SingletonMono<T> {
 protected:
  SceneSingletonMono() = default;

  void OnCreate() override {
    singleton_mono_detail::NameObject(this->GetSceneObject(), rt::TypeName<T>(), true);
    this->AwakeInternal();
  }
  void OnDestroy() override {}
};

}  // namespace Util::Runtime
