/*
 * Resolves scene keys to builder names and runs loads and unloads, either at once or from a queue
 * that Step advances in each EarlyUpdate. Requests append to one shared State, and EnsureHooked
 * makes sure that Step is registered to consume them. Both load paths end in Activate, which runs
 * the start-up hooks around the first load. Asynchronous results reach the caller through the
 * AsyncOperation shared with the queue.
 */
#include "engine/scene/scene_loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <vector>

namespace eng {
namespace scene_loader_detail {

// The extra keys a scene can be found by; the builder itself goes to SceneManager. An empty path
// or guid means that the scene has none.
struct Registration {
  std::string name;
  std::string path;
  std::string guid;
};

struct PendingLoad {
  // Shared with the caller, so the load still finishes when the caller drops its handle.
  std::shared_ptr<AsyncOperation> operation;
  std::string name;
  LoadSceneMode mode;
  int frames_loaded = 0;
};

struct PendingUnload {
  std::shared_ptr<AsyncOperation> operation;
  Scene scene;
};

struct State {
  std::vector<Registration> scenes;
  std::deque<PendingLoad> loads;
  std::vector<PendingUnload> unloads;
  std::vector<std::function<void()>> before_hooks;
  std::vector<std::function<void()>> after_hooks;
  bool first_load_done = false;
  int load_frames = 2;
  // The Engine::ResetGeneration() value under which Step was last hooked; when it differs from the
  // current one, EnsureHooked adds the callback again.
  int64_t hooked_generation = -1;
};

State& Get() {
  static State state;
  // Runs once, on the first call. A reset assigns a fresh State to the same object, so references
  // from Get() stay valid while their contents are emptied.
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters because std::tolower is undefined for negative char values other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Cuts at the first dot of the file name, so "Levels/Cave.v2.unity" gives "Cave". Without a dot
// the whole file name is kept.
std::string StemOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, name.find('.')));
}

// The builder named by a bundle's scene entry of that path (or file name).
std::string FromBundles(std::string_view key) {
  const std::string lower = Lower(key);
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) {
    for (const std::string& path : bundle->GetAllScenePaths()) {
      // Matching ignores case, and the first match decides: if its builder is not registered, the
      // search ends with an error instead of trying later bundles.
      if (Lower(path) == lower || Lower(StemOf(path)) == lower) {
        std::vector<uint8_t> bytes = bundle->ReadBytes(path);
        std::string name(bytes.begin(), bytes.end());
        if (SceneManager::IsSceneRegistered(name)) return name;
        Log::Error("Scene '" + path + "' of bundle '" + bundle->Name() + "' names builder '" +
                   name + "', which is not registered");
        return {};
      }
    }
  }
  return {};
}

void RunHooks(const std::vector<std::function<void()>>& hooks) {
  for (const auto& hook : hooks) CatchAndLog(hook);
}

Scene Activate(const std::string& name, LoadSceneMode mode) {
  State& state = Get();
  const bool first = !state.first_load_done;
  if (first) {
    // Set before the hooks run, so a hook that loads a scene itself does not start the hooks
    // again.
    state.first_load_done = true;
    // Iterates over a copy because a hook may add another hook, which could reallocate the vector
    // in use.
    RunHooks(std::vector<std::function<void()>>(state.before_hooks));
  }
  Scene scene = SceneManager::LoadScene(name, mode);
  if (first) RunHooks(std::vector<std::function<void()>>(state.after_hooks));
  return scene;
}

// Advances the queues by one frame: every pending unload is settled, then at most the head of the
// load queue moves.
void Step() {
  State& state = Get();
  // Taken out of the state first, so an unload requested by a completion handler waits for the
  // next frame instead of growing the vector being iterated.
  std::vector<PendingUnload> unloads = std::move(state.unloads);
  state.unloads.clear();
  for (PendingUnload& unload : unloads) {
    if (SceneManager::UnloadScene(unload.scene)) {
      unload.operation->Complete(unload.scene);
    } else {
      unload.operation->Fail(
          std::make_exception_ptr(rt::InvalidOperationException("Scene could not be unloaded")));
    }
  }
  if (state.loads.empty()) return;
  PendingLoad& head = state.loads.front();
  // With the default of 2 load frames, the first step sets 0.45, the second 0.9, and the third is
  // the earliest that can activate.
  if (head.frames_loaded < state.load_frames) {
    ++head.frames_loaded;
    // Exactly 0.9 once loaded: waiters compare against 0.9f, which the product may miss.
    head.operation->SetProgress(head.frames_loaded == state.load_frames
                                    ? 0.9f
                                    : 0.9f * static_cast<float>(head.frames_loaded) /
                                          static_cast<float>(state.load_frames));
    return;
  }
  // A head that is held back also holds back every load queued behind it.
  if (!head.operation->AllowSceneActivation()) return;
  // Leaves the queue before hooks, builder and handlers run, so PendingLoads() no longer counts it
  // and the local keeps the operation alive.
  PendingLoad load = std::move(head);
  state.loads.pop_front();
  Scene scene = Activate(load.name, load.mode);
  if (scene.IsValid()) {
    load.operation->Complete(scene);
  } else {
    load.operation->Fail(std::make_exception_ptr(
        rt::InvalidOperationException("Scene '" + load.name + "' could not be loaded")));
  }
}

void EnsureHooked() {
  State& state = Get();
  // Hooking twice in one generation would run Step twice per frame and move loads on too fast.
  if (state.hooked_generation == Engine::ResetGeneration()) return;
  state.hooked_generation = Engine::ResetGeneration();
  Engine::AddPhaseCallback(FramePhase::EarlyUpdate, &Step);
}

}  // namespace scene_loader_detail

void SceneLoader::RegisterScene(std::string name, Builder builder, std::string path,
                                std::string guid) {
  auto& scenes = scene_loader_detail::Get().scenes;
  // Registering a name again replaces its old path and GUID.
  std::erase_if(scenes, [&](const scene_loader_detail::Registration& r) { return r.name == name; });
  // The name is copied here because the next statement moves it away.
  scenes.push_back({name, std::move(path), std::move(guid)});
  SceneManager::RegisterScene(std::move(name), std::move(builder));
}

std::string SceneLoader::ResolveSceneName(std::string_view key) {
  if (key.empty()) return {};
  const auto& scenes = scene_loader_detail::Get().scenes;
  if (SceneManager::IsSceneRegistered(key)) return std::string(key);
  for (const auto& r : scenes) {
    if (!r.path.empty() && r.path == key) return r.name;
  }
  for (const auto& r : scenes) {
    if (!r.guid.empty() && r.guid == key) return r.name;
  }
  // A GUID known to the asset registry is turned into a path, which is tried against the
  // registered scenes and then the bundles. If both fail, the original key is still tried against
  // the bundles below.
  if (std::string path = AssetRegistry::GuidToPath(key); !path.empty()) {
    for (const auto& r : scenes) {
      if (r.path == path) return r.name;
    }
    if (std::string name = scene_loader_detail::FromBundles(path); !name.empty()) return name;
  }
  return scene_loader_detail::FromBundles(key);
}

Scene SceneLoader::LoadScene(std::string_view key, LoadSceneMode mode) {
  std::string name = ResolveSceneName(key);
  if (name.empty()) {
    Log::Error("Scene '" + std::string(key) +
               "' couldn't be loaded: no scene of that name, path or GUID is registered or in a "
               "loaded bundle");
    return Scene();
  }
  // Activates immediately, without waiting for loads already in the queue.
  return scene_loader_detail::Activate(name, mode);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view key,
                                                            LoadSceneMode mode) {
  std::string name = ResolveSceneName(key);
  if (name.empty()) {
    Log::Error("Scene '" + std::string(key) +
               "' couldn't be loaded: no scene of that name, path or GUID is registered or in a "
               "loaded bundle");
    return nullptr;
  }
  scene_loader_detail::EnsureHooked();
  auto operation = std::make_shared<AsyncOperation>();
  // The key was resolved at request time; the queue holds just the builder's name.
  scene_loader_detail::Get().loads.push_back({operation, std::move(name), mode, 0});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(Scene scene) {
  // Checked at request time only. If SceneManager refuses the unload when Step reaches it, the
  // operation fails instead.
  if (!scene.IsValid() || scene == SceneManager::DontDestroyOnLoadScene() ||
      SceneManager::SceneCount() <= 1) {
    return nullptr;
  }
  scene_loader_detail::EnsureHooked();
  auto operation = std::make_shared<AsyncOperation>();
  scene_loader_detail::Get().unloads.push_back({operation, scene});
  return operation;
}

int SceneLoader::LoadFrames() {
  return scene_loader_detail::Get().load_frames;
}
void SceneLoader::SetLoadFrames(int frames) {
  // Zero or less becomes 1. Step reads the value each frame, so a change also affects loads
  // already queued.
  scene_loader_detail::Get().load_frames = std::max(frames, 1);
}
int SceneLoader::PendingLoads() {
  return static_cast<int>(scene_loader_detail::Get().loads.size());
}

void SceneLoader::AddStartupHook(SceneLoadHook when, std::function<void()> hook) {
  // Activate reads these lists only around the first load, so a hook added after that load is
  // stored but not run.
  auto& state = scene_loader_detail::Get();
  (when == SceneLoadHook::BeforeSceneLoad ? state.before_hooks : state.after_hooks)
      .push_back(std::move(hook));
}

bool SceneLoader::FirstSceneLoaded() {
  // Turns true just before the BeforeSceneLoad hooks run, so those hooks already see true, and it
  // stays true even if that load yields an invalid scene.
  return scene_loader_detail::Get().first_load_done;
}

}  // namespace eng
