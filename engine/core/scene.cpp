#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/detail/world.h"
#include "engine/core/log.h"

namespace eng {
namespace scene_detail {

using world_detail::Access;
using world_detail::GetWorld;
using world_detail::SceneData;

void DestroyRoots(SceneData& scene) {
  std::vector<ObjPtr<SceneObject>> roots;
  for (auto& root : scene.roots) roots.emplace_back(root.get());
  for (auto& root : roots) {
    if (SceneObject* obj = root.Get()) Access::DestroyObjectNow(obj);
  }
}

// Removes a scene that has no objects left; returns whether it was there.
bool RemoveScene(int handle) {
  auto& scenes = GetWorld().scenes;
  auto it = std::find_if(scenes.begin(), scenes.end(),
                         [handle](const auto& s) { return s->handle == handle; });
  if (it == scenes.end()) return false;
  // Objects a hook created meanwhile go with the scene's memory.
  std::vector<std::shared_ptr<object_detail::Handle>> handles;
  auto scene = std::move(*it);
  scenes.erase(it);
  for (auto& root : scene->roots) {
    auto tree = Access::TreeHandles(root.get());
    handles.insert(handles.end(), tree.begin(), tree.end());
    GetWorld().dead_objects.push_back(std::move(root));
  }
  object_detail::MarkDestroyed(std::move(handles));
  return true;
}

void SetActive(int handle) {
  auto& world = GetWorld();
  if (world.active_scene == handle) return;
  Scene previous(world.active_scene);
  world.active_scene = handle;
  CatchAndLog([&] { world.active_scene_changed.Invoke(previous, Scene(handle)); });
}

}  // namespace scene_detail

bool Scene::IsValid() const {
  return handle_ != 0 && world_detail::FindScene(handle_) != nullptr;
}

std::string Scene::Name() const {
  auto* scene = world_detail::FindScene(handle_);
  return scene ? scene->name : std::string();
}

int Scene::RootCount() const {
  auto* scene = world_detail::FindScene(handle_);
  return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> roots;
  if (auto* scene = world_detail::FindScene(handle_)) {
    for (auto& root : scene->roots) roots.push_back(root.get());
  }
  return roots;
}

Scene SceneManager::GetActiveScene() {
  return Scene(world_detail::ActiveScene().handle);
}

bool SceneManager::SetActiveScene(Scene scene) {
  if (!scene.IsValid() || scene == DontDestroyOnLoadScene()) return false;
  scene_detail::SetActive(scene.Handle());
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  auto& scenes = world_detail::GetWorld().scenes;
  for (std::size_t i = 1; i < scenes.size(); ++i) {
    if (scenes[i]->name == name) return Scene(scenes[i]->handle);
  }
  return Scene();
}

int SceneManager::SceneCount() {
  return static_cast<int>(world_detail::GetWorld().scenes.size()) - 1;
}

Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = world_detail::GetWorld().scenes;
  if (index < 0 || index + 1 >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index + 1]->handle);
}

Scene SceneManager::DontDestroyOnLoadScene() {
  return Scene(world_detail::KeptScene().handle);
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
  world_detail::GetWorld().scene_builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) {
  auto& builders = world_detail::GetWorld().scene_builders;
  return builders.find(name) != builders.end();
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto& world = world_detail::GetWorld();
  auto found = world.scene_builders.find(name);
  if (found == world.scene_builders.end()) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been registered.");
    return Scene();
  }
  auto builder = found->second;  // the builder may register scenes itself
  world_detail::DispatchScope scope;
  std::vector<int> unloaded;
  if (mode == LoadSceneMode::Single) {
    std::vector<int> old;
    for (std::size_t i = 1; i < world.scenes.size(); ++i) old.push_back(world.scenes[i]->handle);
    for (int handle : old) {
      if (auto* scene = world_detail::FindScene(handle)) scene_detail::DestroyRoots(*scene);
    }
    for (int handle : old) {
      if (scene_detail::RemoveScene(handle)) unloaded.push_back(handle);
    }
  }
  auto& created = world_detail::NewScene(std::string(name));
  int handle = created.handle;
  Scene scene(handle);
  int previous_active = world.active_scene;
  // Objects that handlers and the builder create land in the new scene.
  world.active_scene = handle;
  for (int old_handle : unloaded) {
    CatchAndLog([&] { world.scene_unloaded.Invoke(Scene(old_handle)); });
  }
  {
    world_detail::HoldCreateScope hold;
    CatchAndLog(builder);
  }
  if (mode == LoadSceneMode::Single) {
    world.active_scene = previous_active;
    scene_detail::SetActive(handle);
  } else if (world_detail::FindScene(previous_active)) {
    world.active_scene = previous_active;
  }
  CatchAndLog([&] { world.scene_loaded.Invoke(scene, mode); });
  return scene;
}

Scene SceneManager::CreateScene(std::string name) {
  return Scene(world_detail::NewScene(std::move(name)).handle);
}

bool SceneManager::UnloadScene(Scene scene) {
  auto& world = world_detail::GetWorld();
  if (!scene.IsValid() || scene == DontDestroyOnLoadScene() || SceneCount() <= 1) return false;
  world_detail::DispatchScope dispatch;
  if (auto* data = world_detail::FindScene(scene.Handle())) scene_detail::DestroyRoots(*data);
  bool was_active = world.active_scene == scene.Handle();
  if (!scene_detail::RemoveScene(scene.Handle())) return false;
  CatchAndLog([&] { world.scene_unloaded.Invoke(scene); });
  if (was_active && world.scenes.size() > 1) {
    // The unloaded scene no longer exists; the change reports it as the previous one.
    int next = world.scenes[1]->handle;
    Scene previous(world.active_scene);
    world.active_scene = next;
    CatchAndLog([&] { world.active_scene_changed.Invoke(previous, Scene(next)); });
  }
  return true;
}

rt::Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
  return world_detail::GetWorld().active_scene_changed;
}

rt::Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
  return world_detail::GetWorld().scene_loaded;
}

rt::Event<Scene>& SceneManager::SceneUnloaded() {
  return world_detail::GetWorld().scene_unloaded;
}

}  // namespace eng
