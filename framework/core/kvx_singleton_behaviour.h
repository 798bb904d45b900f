// Bases of the framework's once-per-application components (managers, the app manager).
// Each concrete class names itself as the type argument and is reached through instance():
//
//   class KVXTimerManager final : public KVXSingletonManagerBehaviour<KVXTimerManager> {...};
//   if (auto* timers = KVXTimerManager::instance().Get()) ...
//
// There is no lazy creation: the accessor never creates or searches; an instance exists only
// because a scene or code added the component to an object. The first created object of a
// type registers itself when its creation step (OnCreate) runs; a second live one logs
// "Singleton object already exists!" and keeps running unregistered. Nothing clears the
// registration when the object is destroyed: instance() then reads as null (the handle's
// liveness test), and the next created object registers in its place. Subclasses that add
// work to OnCreate call the base's first. Main thread only.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

template <class SingletonType>
class KVXSingletonBehaviour : public eng::Behaviour, public KVXISingleton {
 public:
  // The registered object, or a handle that reads as null (none yet, or destroyed).
  static const eng::ObjPtr<SingletonType>& instance() { return instance_; }

 protected:
  KVXSingletonBehaviour() { RegisterReset(); }
  KVXSingletonBehaviour(const KVXSingletonBehaviour& other) : eng::Behaviour(other) {}

  void OnCreate() override {
    if (instance_) {
      KVXLogger::LogError("Singleton object already exists!");
      return;
    }
    instance_ = eng::ObjPtr<SingletonType>(dynamic_cast<SingletonType*>(this));
  }

  // For creation steps of their own (the debug exception notifier registers without the
  // duplicate error).
  static bool HasLiveInstance() { return static_cast<bool>(instance_); }
  static void SetInstance(SingletonType* value) { instance_ = eng::ObjPtr<SingletonType>(value); }

 private:
  static void RegisterReset() {
    static const bool registered = rt::StaticReset::Register([] { instance_.Reset(); });
    (void)registered;
  }

  static inline eng::ObjPtr<SingletonType> instance_;
};

// The base of the framework's managers: the four life-cycle operations that the app
// manager's frame loop and the storage layer call; every manager supplies all four.
template <class SingletonType>
class KVXSingletonManagerBehaviour : public KVXSingletonBehaviour<SingletonType>,
                                     public KVXISingletonManager,
                                     public KVXIManager,
                                     public KVXIUpdatable,
                                     public KVXISaveable {
 public:
  void DoUpdate(KVXTimeVals argTimeVals) override = 0;
  void DoFirstUpdate() override = 0;
  void SaveMyData(KVXIStorageWriter* argWriter) override = 0;
  void LoadMyData(KVXIStorageReader* argReader) override = 0;

 protected:
  KVXSingletonManagerBehaviour() = default;
  KVXSingletonManagerBehaviour(const KVXSingletonManagerBehaviour&) = default;
};

}  // namespace KVX
