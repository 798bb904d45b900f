// The asset registry: every asset the application can name, by path and by GUID, and the
// built-in store that holds the assets the application ships with.
//
// Built-in store. Assets are registered at start-up by path and type (explicit Register
// calls from each subsystem's Register...Assets(), never static initialisers) and loaded by
// the same path and type, as an engine loads from its built-in resources folder:
//
//   eng::AssetRegistry::RegisterBuiltIn<Settings>("Config/settings", std::make_shared<Settings>());
//   std::shared_ptr<Settings> s = eng::AssetRegistry::LoadBuiltIn<Settings>("Config/settings");
//
// An asset is registered either as an object (kept for the whole run, shared, not copied)
// or as a factory (the object is made on the first load, kept while the store holds it, and
// made again after UnloadUnusedAssets dropped it because nobody else held it). A factory in
// two stages (a plan giving pure work that reads what the object needs, and a build making
// the object from it) lets LoadBuiltInAsync run the reading on a worker thread.
//
// Paths are compared exactly (the caller drops the extension, as built-in resource paths
// have none). One path may hold assets of several types; a load asks for one exact type and
// gets nullptr when the path holds none of that type.
//
// Templates and scenes are builders rather than objects: RegisterTemplate passes them to
// engine/core's TemplateRegistry, scenes go to engine/scene's SceneLoader.
//
// GUIDs. RegisterGuid ties a GUID to a path (both ways, one to one: a second registration of
// either side replaces the pair). LoadByGuid<T> loads the built-in asset of the GUID's path.
//
// rt::StaticReset empties the store and the GUID map. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"

namespace eng {

class SceneObject;

class AssetRegistry {
 public:
  using ErasedFactory = std::function<std::shared_ptr<void>()>;
  // The type-erased stages of a two-stage factory.
  struct ErasedStages {
    std::function<std::function<std::shared_ptr<void>()>()> plan;
    std::function<std::shared_ptr<void>(std::shared_ptr<void>)> build;
  };

  AssetRegistry() = delete;

  // Adds the asset, replacing one of the same path and type.
  template <class T>
  static void RegisterBuiltIn(std::string path, std::shared_ptr<T> asset) {
    RegisterErased(std::move(path), typeid(T), std::static_pointer_cast<void>(std::move(asset)));
  }
  // Adds an asset made on demand by `factory` (a builder returning a fresh object).
  template <class T>
  static void RegisterBuiltInFactory(std::string path,
                                     std::function<std::shared_ptr<T>()> factory) {
    RegisterFactoryErased(std::move(path), typeid(T),
                          [factory = std::move(factory)]() -> std::shared_ptr<void> {
                            return std::static_pointer_cast<void>(factory());
                          });
  }
  // A factory in two stages: `plan` runs on the frame thread and gives the work that reads
  // what the object needs (pure: files and values only, safe on a worker thread); `build`
  // makes the object from the work's result on the frame thread.
  template <class T, class Data>
  static void RegisterBuiltInFactory(std::string path, std::function<std::function<Data()>()> plan,
                                     std::function<std::shared_ptr<T>(Data)> build) {
    RegisterStagedFactoryErased(
        std::move(path), typeid(T),
        {[plan = std::move(plan)]() -> std::function<std::shared_ptr<void>()> {
           return [work = plan()]() -> std::shared_ptr<void> {
             return std::make_shared<Data>(work());
           };
         },
         [build = std::move(build)](std::shared_ptr<void> data) -> std::shared_ptr<void> {
           return std::static_pointer_cast<void>(
               build(std::move(*std::static_pointer_cast<Data>(data))));
         }});
  }
  template <class T>
  static std::shared_ptr<T> LoadBuiltIn(std::string_view path) {
    return std::static_pointer_cast<T>(LoadErased(path, typeid(T)));
  }
  // Completes in a later frame's update phase (as an engine's asynchronous request does),
  // with the same answer LoadBuiltIn would give then; a two-stage factory's work runs on a
  // worker thread meanwhile (a failure it throws faults the task).
  template <class T>
  static task::Task<std::shared_ptr<T>> LoadBuiltInAsync(std::string path) {
    co_return std::static_pointer_cast<T>(co_await LoadErasedAsync(std::move(path), typeid(T)));
  }
  // Whether the path holds an asset of any type.
  static bool Contains(std::string_view path);
  template <class T>
  static bool Contains(std::string_view path) {
    return ContainsErased(path, typeid(T));
  }
  // Removes every asset of the path; returns how many.
  static int Unregister(std::string_view path);
  static void Clear();
  // Drops the objects that factories made and that nobody but the store holds; returns how
  // many. Assets registered as objects stay.
  static int UnloadUnusedAssets();

  // GUID <-> path.
  static void RegisterGuid(std::string guid, std::string path);
  // "" when unknown.
  static std::string GuidToPath(std::string_view guid);
  static std::string PathToGuid(std::string_view path);
  template <class T>
  static std::shared_ptr<T> LoadByGuid(std::string_view guid) {
    std::string path = GuidToPath(guid);
    return path.empty() ? nullptr : LoadBuiltIn<T>(path);
  }

  // Templates: object trees made by C++ builders (engine/core's TemplateRegistry, so
  // Instantiate finds them by path and by GUID); a GUID is also tied to the path here, and
  // the built-in store holds an ObjectTemplate (object_template.h) under the path.
  static void RegisterTemplate(std::string path, std::function<SceneObject*()> builder,
                               std::string guid = {});

  // Every registered path, sorted.
  static std::vector<std::string> Paths();

  static void RegisterErased(std::string path, std::type_index type, std::shared_ptr<void> asset);
  static void RegisterFactoryErased(std::string path, std::type_index type, ErasedFactory factory);
  static void RegisterStagedFactoryErased(std::string path, std::type_index type,
                                          ErasedStages stages);
  static std::shared_ptr<void> LoadErased(std::string_view path, std::type_index type);
  static task::Task<std::shared_ptr<void>> LoadErasedAsync(std::string path, std::type_index type);
  static bool ContainsErased(std::string_view path, std::type_index type);
  // The type of the path's earliest registered asset (see untyped_asset.h).
  static std::optional<std::type_index> FirstTypeAt(std::string_view path);
  // Lets go of an object a factory made (made again at the next load); false for others.
  static bool DropFactoryMade(const void* object);
};

}  // namespace eng
