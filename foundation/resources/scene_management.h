// Scenes named by GUID: loaded from a bundle when the current bundle manifest knows the
// scene, else from the application's built-in scenes (by the scene's name), held back at 0.9
// until the caller's gate opens, with the enter and exit calls of the scene controllers
// (SceneBase). Before anything is left, the scene is resolved and checked: its path, its
// bundle and whether the engine can load it; a load that cannot happen fails (with the error
// log) and leaves the current controller as it was.
//
// The loads hold nothing of SceneManagement across their waits, so it may be destroyed while
// one runs; controllers are reached through liveness handles. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/core/singleton_mono.h"

class SceneBase : public eng::Behaviour {
 public:
  // The scene has been activated.
  virtual void OnEnter() = 0;
  // The scene is being left.
  virtual void OnExit() = 0;
};

class SceneManagement : public Util::Runtime::SingletonMono<SceneManagement> {
 public:
  using AllowToken = std::optional<eng::task::TaskCompletionSource<void>>;

  struct LoadSceneData {
    LoadSceneData(std::string sceneGUID, std::function<void()> onComplete = {},
                  std::function<void(float)> progress = {},
                  AllowToken taskCompletionSource = std::nullopt,
                  eng::LoadSceneMode sceneMode = eng::LoadSceneMode::Single)
        : _SceneGUID(std::move(sceneGUID)),
          _onComplete(std::move(onComplete)),
          _Progress(std::move(progress)),
          _TaskCompletionSource(std::move(taskCompletionSource)),
          _SceneMode(sceneMode) {}

    std::string _SceneGUID;
    std::function<void()> _onComplete;
    std::function<void(float)> _Progress;
    AllowToken _TaskCompletionSource;
    eng::LoadSceneMode _SceneMode;
  };

  eng::task::Task<void> LoadAsyncScene(std::string guid, std::function<void()> onComplete = {},
                                       std::function<void(float)> progress = {},
                                       AllowToken allowToken = std::nullopt,
                                       eng::LoadSceneMode sceneMode = eng::LoadSceneMode::Single);
  eng::task::Task<void> DeferredLoadAsyncScene(
      std::string guid, std::string sceneClassName, std::function<void()> onComplete = {},
      std::function<void(float)> progress = {}, AllowToken allowToken = std::nullopt,
      eng::LoadSceneMode sceneMode = eng::LoadSceneMode::Single);
  eng::task::Task<void> LoadAsyncScenes(std::vector<LoadSceneData> scenes);

  // The engine start hooks: before the first scene (resources loader, bundle manager) and
  // after it (the first controller enters).
  static void OnBeforeSceneLoad();
  static void OnAfterSceneLoad();
  // Adds both to the scene loader's start-up hooks.
  static void RegisterStartupHooks();

 private:
  struct Request {
    std::string guid;
    std::optional<std::string> sceneClassName;  // set for the deferred form
    std::function<void()> onComplete;
    std::function<void(float)> progress;
    AllowToken allowToken;
    eng::LoadSceneMode sceneMode;
  };
  static eng::task::Task<void> Run(Request request);
  static eng::task::Task<void> RunList(std::vector<LoadSceneData> scenes);
};
