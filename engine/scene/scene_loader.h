// Loading scenes by name, path or GUID, at once or over frames, on top of engine/core's
// SceneManager (which owns the scenes, the active scene and its events).
//
// Registration (explicit, from start-up code): a builder under a name, optionally with the
// scene's asset path and GUID. A scene is found by its name, then its path, then its GUID
// (directly, or through AssetRegistry's GUID map to a path), then among the scene entries
// of the loaded asset bundles (an entry's bytes name the builder; its path, or the path's
// file name without extension, finds it).
//
// Asynchronous loads run one after another in request order. The head of the queue moves
// its progress on in each frame's EarlyUpdate phase, reaching 0.9 after LoadFrames() frames;
// it stays there while AllowSceneActivation is false, and activates in the first frame's
// EarlyUpdate after it is allowed: single mode destroys the objects of every loaded scene
// but the DontDestroyOnLoad one, the new scene becomes active (ActiveSceneChanged), its
// builder runs; additive mode keeps the other scenes and the active one. Then the operation
// is done (progress 1, completion handlers, awaiters resumed).
//
// Start-up hooks: the BeforeSceneLoad hooks run once, just before the first scene load
// through this loader builds its scene; the AfterSceneLoad hooks once, right after it (its
// objects have had OnCreate/OnEnable). Both are catch-and-log boundaries.
//
// rt::StaticReset forgets every registration, hook and pending load. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/scene/async_operation.h"

namespace eng {

enum class SceneLoadHook { BeforeSceneLoad, AfterSceneLoad };

class SceneLoader {
 public:
  using Builder = SceneManager::Builder;

  static void RegisterScene(std::string name, Builder builder, std::string path = {},
                            std::string guid = {});
  // The builder's name for a name, path or GUID; "" when nothing matches.
  static std::string ResolveSceneName(std::string_view name_path_or_guid);
  static bool CanLoad(std::string_view name_path_or_guid) {
    return !ResolveSceneName(name_path_or_guid).empty();
  }

  // At once. An invalid scene (and an error log) when nothing matches.
  static Scene LoadScene(std::string_view name_path_or_guid,
                         LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error log) when nothing matches.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name_path_or_guid,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Done in the next frame's EarlyUpdate; null for a scene that cannot be unloaded (the
  // DontDestroyOnLoad scene, the last loaded one, an invalid one).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

  // Frames a load takes to reach 0.9 (at least 1; default 2).
  static int LoadFrames();
  static void SetLoadFrames(int frames);
  static int PendingLoads();

  static void AddStartupHook(SceneLoadHook when, std::function<void()> hook);
  static bool FirstSceneLoaded();

  static Scene GetActiveScene() { return SceneManager::GetActiveScene(); }
  static rt::Event<Scene, Scene>& ActiveSceneChanged() {
    return SceneManager::ActiveSceneChanged();
  }
};

}  // namespace eng
