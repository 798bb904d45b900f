// Scenes: the world's top-level groups of root objects, and loading them by name.
//
// There is always an active scene (at start-up an empty one named "Main"); new root objects
// go there. Objects passed to DontDestroyOnLoad move to the scene named "DontDestroyOnLoad",
// which no load unloads. A scene is loaded from a builder registered under its name: a
// function that creates the scene's objects (they land in the new scene, and their
// OnCreate/OnEnable run after the builder returns, as for templates).
//
// LoadScene(name) (single mode), at once:
//   1. every object of every loaded scene but DontDestroyOnLoad is destroyed (OnDisable,
//      OnDestroy; handles read as null) and those scenes are unloaded (SceneUnloaded);
//   2. the new scene is created and made active, its builder runs, its objects get
//      OnCreate/OnEnable;
//   3. ActiveSceneChanged(previous, new), then SceneLoaded(new, mode).
// Additive mode skips step 1 and leaves the active scene as it was (only SceneLoaded).
// Asynchronous loads with an activation gate are built on these in engine/scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"

namespace eng {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

// A value naming one scene; invalid once the scene is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int Handle() const { return handle_; }
  bool IsValid() const;
  bool IsLoaded() const { return IsValid(); }
  // "" for an invalid scene.
  std::string Name() const;
  int RootCount() const;
  std::vector<SceneObject*> GetRootObjects() const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  int handle_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static Scene GetActiveScene();
  // False (and nothing changes) for an invalid scene or the DontDestroyOnLoad scene.
  static bool SetActiveScene(Scene scene);
  static Scene GetSceneByName(std::string_view name);
  static int SceneCount();
  static Scene GetSceneAt(int index);
  // The scene kept objects live in.
  static Scene DontDestroyOnLoadScene();

  // Registration is explicit (start-up code calls it); a second one for a name replaces it.
  static void RegisterScene(std::string name, Builder builder);
  static bool IsSceneRegistered(std::string_view name);
  // The loaded scene; an invalid scene (and an error log) when no builder has the name.
  static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // An empty scene, loaded additively.
  static Scene CreateScene(std::string name);
  // Destroys the scene's objects and unloads it; false for the DontDestroyOnLoad scene, an
  // invalid scene or the last loaded scene. If it was active, the first other loaded scene
  // becomes active.
  static bool UnloadScene(Scene scene);

  // (previous, next)
  static rt::Event<Scene, Scene>& ActiveSceneChanged();
  static rt::Event<Scene, LoadSceneMode>& SceneLoaded();
  static rt::Event<Scene>& SceneUnloaded();
};

}  // namespace eng
