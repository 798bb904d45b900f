#include "foundation/resources/scene_management.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/scene/scene_loader.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"

#include <filesystem>

namespace scene_management_detail {

// What a load goes by, found before anything is left.
struct Target {
  std::string path;
  std::string sceneToLoad;
  bool fromBundle = false;
};

// The scene's path and loadable name; throws (after the error log) when it cannot load.
Target Resolve(const std::string& guid) {
  Target target;
  AssetBundleManager* manager = AssetBundleManager::Instance();
  AssetBundleMPManifest* manifest = manager ? manager->AssetBundleMpData() : nullptr;
  std::string bundlePath = manifest ? manifest->BundleGUIDToPath.GUIDToPath(guid) : std::string();
  if (!bundlePath.empty()) {
    target.path = bundlePath;
    target.sceneToLoad = bundlePath;
    target.fromBundle = true;
    if (!manager->GetAssetBundle(bundlePath)) {
      eng::Log::Error("Not Found SceneOperation : " + target.path);
      throw rt::InvalidOperationException("Not Found SceneOperation : " + target.path);
    }
  } else {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    target.path = loader ? loader->GetGUIDToPath(guid) : std::string();
    if (target.path.empty()) {
      eng::Log::Error("Not Found SceneAsset");
      throw rt::InvalidOperationException("Not Found SceneAsset");
    }
    target.sceneToLoad = std::filesystem::path(target.path).stem().string();
  }
  if (!eng::SceneLoader::CanLoad(target.sceneToLoad)) {
    eng::Log::Error("Not Found SceneOperation : " + target.path);
    throw rt::InvalidOperationException("Not Found SceneOperation : " + target.path);
  }
  return target;
}

void Elapsed(bool logged, std::string_view step, double start) {
  if (!logged) return;
  eng::Log::Warning(rt::Format("LoadScene Elapsed" + std::string(step) + " {0}",
                               static_cast<float>(eng::Time::UnscaledTime() - start)));
}

}  // namespace scene_management_detail

eng::task::Task<void> SceneManagement::LoadAsyncScene(std::string guid,
                                                      std::function<void()> onComplete,
                                                      std::function<void(float)> progress,
                                                      AllowToken allowToken,
                                                      eng::LoadSceneMode sceneMode) {
  return Run({std::move(guid), std::nullopt, std::move(onComplete), std::move(progress),
              std::move(allowToken), sceneMode});
}

eng::task::Task<void> SceneManagement::DeferredLoadAsyncScene(
    std::string guid, std::string sceneClassName, std::function<void()> onComplete,
    std::function<void(float)> progress, AllowToken allowToken, eng::LoadSceneMode sceneMode) {
  return Run({std::move(guid), std::move(sceneClassName), std::move(onComplete),
              std::move(progress), std::move(allowToken), sceneMode});
}

eng::task::Task<void> SceneManagement::LoadAsyncScenes(std::vector<LoadSceneData> scenes) {
  return RunList(std::move(scenes));
}

eng::task::Task<void> SceneManagement::RunList(std::vector<LoadSceneData> scenes) {
  for (LoadSceneData& scene : scenes) {
    // Built apart from the await: g++ 12 mishandles temporaries inside a co_await operand.
    Request request{scene._SceneGUID,
                    std::nullopt,
                    scene._onComplete,
                    scene._Progress,
                    scene._TaskCompletionSource,
                    scene._SceneMode};
    eng::task::Task<void> load = Run(std::move(request));
    co_await load;
  }
}

eng::task::Task<void> SceneManagement::Run(Request request) {
  using scene_management_detail::Elapsed;
  const bool logged = !request.sceneClassName.has_value();
  const scene_management_detail::Target target = scene_management_detail::Resolve(request.guid);

  eng::ObjPtr<SceneBase> previous = eng::FindFirstObjectByType<SceneBase>();
  if (logged && previous) previous->OnExit();
  const double start = eng::Time::UnscaledTime();
  Elapsed(logged, "1", start);
  const bool fromBundle = target.fromBundle;
  if (!fromBundle) Elapsed(logged, "3", start);
  std::shared_ptr<eng::AsyncOperation> operation =
      eng::SceneLoader::LoadSceneAsync(target.sceneToLoad, request.sceneMode);
  Elapsed(logged, fromBundle ? "2" : "3_1", start);
  Elapsed(logged, "4", start);
  if (!operation) {
    eng::Log::Error("Not Found SceneOperation : " + target.path);
    throw rt::InvalidOperationException("Not Found SceneOperation : " + target.path);
  }
  operation->SetAllowSceneActivation(false);
  Elapsed(logged, "5", start);
  while (true) {
    co_await eng::task::Yield();
    if (request.progress) request.progress(operation->Progress());
    if (operation->Progress() >= 0.9f) break;
  }
  Elapsed(logged, "6", start);
  if (request.allowToken) co_await request.allowToken->Task();
  operation->SetAllowSceneActivation(true);
  while (!operation->IsDone()) co_await eng::task::Yield();
  Elapsed(logged, "7", start);

  if (request.sceneClassName) {
    std::vector<eng::ObjPtr<SceneBase>> entering;
    for (SceneBase* controller : eng::FindObjectsByType<SceneBase>()) {
      if (controller->GetSceneObject()->Name() == *request.sceneClassName)
        entering.emplace_back(controller);
    }
    for (const eng::ObjPtr<SceneBase>& controller : entering) {
      if (controller) controller->OnEnter();
    }
    if (previous) previous->OnExit();
  } else {
    if (eng::ObjPtr<SceneBase> current = eng::FindFirstObjectByType<SceneBase>())
      current->OnEnter();
    Elapsed(logged, "8", start);
  }
  if (request.onComplete) request.onComplete();
  Elapsed(logged, "9", start);
}

void SceneManagement::OnBeforeSceneLoad() {
  if (ResourcesLoader* loader = ResourcesLoader::Instance()) loader->Initialized();
  AssetBundleManager* manager = AssetBundleManager::Instance();
  if (manager && !manager->Init()) {
    eng::Log::Info("OnBeforeSceneLoad----------1");
    manager->Initialized([] { eng::Log::Info("OnBeforeSceneLoad----------2"); });
  }
}

void SceneManagement::OnAfterSceneLoad() {
  if (eng::ObjPtr<SceneBase> first = eng::FindFirstObjectByType<SceneBase>()) first->OnEnter();
}

void SceneManagement::RegisterStartupHooks() {
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::BeforeSceneLoad,
                                   &SceneManagement::OnBeforeSceneLoad);
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::AfterSceneLoad,
                                   &SceneManagement::OnAfterSceneLoad);
}
