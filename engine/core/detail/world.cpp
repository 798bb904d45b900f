#include "engine/core/detail/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/detail/time_state.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/runtime/static_reset.h"

namespace eng::world_detail {

namespace world_init {

void CreateStartScenes(World& world) {
  auto kept = std::make_unique<SceneData>();
  kept->handle = world.next_scene_handle++;
  kept->name = "DontDestroyOnLoad";
  world.scenes.push_back(std::move(kept));
  auto main = std::make_unique<SceneData>();
  main->handle = world.next_scene_handle++;
  main->name = "Main";
  world.active_scene = main->handle;
  world.scenes.push_back(std::move(main));
}

}  // namespace world_init

World& GetWorld() {
  // Never destroyed: objects freed at exit would call back into a dead world.
  static World* world = [] {
    auto* created = new World;
    world_init::CreateStartScenes(*created);
    return created;
  }();
  static const bool registered = rt::StaticReset::Register([] { Access::ResetAll(); });
  (void)registered;
  return *world;
}

SceneData* FindScene(int handle) {
  for (auto& scene : GetWorld().scenes) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

SceneData& ActiveScene() {
  auto& world = GetWorld();
  SceneData* scene = FindScene(world.active_scene);
  return scene ? *scene : *world.scenes.back();
}

SceneData& KeptScene() {
  return *GetWorld().scenes.front();
}

SceneData& NewScene(std::string name) {
  auto& world = GetWorld();
  auto scene = std::make_unique<SceneData>();
  scene->handle = world.next_scene_handle++;
  scene->name = std::move(name);
  world.scenes.push_back(std::move(scene));
  return *world.scenes.back();
}

DispatchScope::DispatchScope() {
  ++GetWorld().dispatch_depth;
}

DispatchScope::~DispatchScope() {
  auto& world = GetWorld();
  if (--world.dispatch_depth == 0 && !world.in_frame) FreeGraveyard();
}

void FreeGraveyard() {
  auto& world = GetWorld();
  // Destructors may queue more (a component destroying another in its destructor).
  while (!world.dead_objects.empty() || !world.dead_components.empty()) {
    auto objects = std::move(world.dead_objects);
    auto components = std::move(world.dead_components);
    world.dead_objects.clear();
    world.dead_components.clear();
    components.clear();
    objects.clear();
  }
  if (std::erase_if(world.components, [](const ComponentEntry& e) { return !e.Alive(); }) > 0)
    ++world.components_epoch;
  std::erase_if(world.held_create, [](const ComponentEntry& e) { return !e.Alive(); });
}

HoldCreateScope::HoldCreateScope() {
  ++GetWorld().hold_create;
}

HoldCreateScope::~HoldCreateScope() {
  auto& world = GetWorld();
  if (--world.hold_create > 0) return;
  DispatchScope scope;
  // Components created by OnCreate of held ones are woken as they come (hold is over).
  auto held = std::move(world.held_create);
  world.held_create.clear();
  for (auto& entry : held) {
    if (entry.Alive()) Access::Wake(entry.component);
  }
}

void Access::CallHook(Component* c, void (Component::*hook)()) {
  CatchAndLog([&] { (c->*hook)(); });
}

void Access::Refresh(Component* c) {
  SceneObject* owner = c->owner_;
  bool want = c->created_ && !c->destroying_ && c->enabled_ && owner != nullptr &&
              owner->active_in_hierarchy_ && !owner->destroying_ && c->IsAlive();
  if (want == c->live_) return;
  c->live_ = want;
  CallHook(c, want ? &Component::OnEnable : &Component::OnDisable);
}

void Access::Wake(Component* c) {
  if (!c->IsAlive()) return;
  if (!c->created_) {
    SceneObject* owner = c->owner_;
    if (!owner || !owner->active_in_hierarchy_ || owner->destroying_ || c->destroying_) return;
    auto& world = GetWorld();
    if (world.hold_create > 0) {
      world.held_create.push_back({c, c->LivenessHandle()});
      return;
    }
    c->created_ = true;
    CallHook(c, &Component::OnCreate);
    if (!c->IsAlive()) return;
  }
  Refresh(c);
}

void Access::PropagateActive(SceneObject* obj) {
  if (!obj->IsAlive()) return;
  obj->active_in_hierarchy_ =
      obj->active_self_ && (obj->parent_ == nullptr || obj->parent_->active_in_hierarchy_);
  std::vector<ObjPtr<Component>> components;
  components.reserve(obj->components_.size());
  for (auto& c : obj->components_) components.emplace_back(c.get());
  for (auto& c : components) {
    if (Component* component = c.Get()) Wake(component);
  }
  std::vector<ObjPtr<SceneObject>> children;
  children.reserve(obj->children_.size());
  for (auto& child : obj->children_) children.emplace_back(child.get());
  for (auto& child : children) {
    SceneObject* c = child.Get();
    // A hook may have moved it elsewhere meanwhile; its new place set its state.
    if (c && c->parent_ == obj) PropagateActive(c);
  }
}

void Access::Register(Component* c) {
  GetWorld().components.push_back({c, c->LivenessHandle(), &typeid(*c)});
}

void Access::DestroyNow(Object* object) {
  if (auto* obj = dynamic_cast<SceneObject*>(object)) {
    DestroyObjectNow(obj);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(component);
  }
}

void Access::CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out) {
  out.push_back(obj);
  for (auto& child : obj->children_) CollectSubtree(child.get(), out);
}

void Access::DestroyObjectNow(SceneObject* obj) {
  if (!obj->IsAlive() || obj->destroying_) return;
  DispatchScope scope;
  std::vector<SceneObject*> subtree;
  CollectSubtree(obj, subtree);
  std::vector<Component*> components;
  for (SceneObject* o : subtree) {
    o->destroying_ = true;
    for (auto& c : o->components_) components.push_back(c.get());
  }
  // Every OnDisable first, then every OnDestroy, so no OnDestroy sees a sibling still live.
  for (Component* c : components) {
    if (!c->IsAlive()) continue;
    c->destroying_ = true;
    Refresh(c);
  }
  for (Component* c : components) {
    if (c->IsAlive() && c->created_) CallHook(c, &Component::OnDestroy);
  }
  if (!obj->IsAlive()) return;  // a hook destroyed it another way meanwhile
  SceneObject* parent = obj->parent_;
  auto owned = Detach(obj);
  auto handles = TreeHandles(obj);
  GetWorld().dead_objects.push_back(std::move(owned));
  object_detail::MarkDestroyed(std::move(handles));
  if (parent && parent->IsAlive() && !parent->destroying_) NotifyChildrenChanged(parent);
}

void Access::DestroyComponentNow(Component* c) {
  if (!c->IsAlive() || c->destroying_) return;
  SceneObject* owner = c->owner_;
  if (owner && owner->transform_ == c) {
    Log::Error("Destroying the transform component is not permitted. Destroy the object instead.");
    return;
  }
  DispatchScope scope;
  c->destroying_ = true;
  Refresh(c);
  if (c->created_) CallHook(c, &Component::OnDestroy);
  if (!c->IsAlive()) return;
  auto handle = c->LivenessHandle();
  if (owner) {
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
      GetWorld().dead_components.push_back(std::move(*it));
      list.erase(it);
    }
  }
  object_detail::MarkDestroyed(std::move(handle));
}

std::vector<std::shared_ptr<object_detail::Handle>> Access::TreeHandles(SceneObject* root) {
  // The whole tree as it is now, including what hooks added to it.
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<std::shared_ptr<object_detail::Handle>> handles;
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) handles.push_back(c->LivenessHandle());
    handles.push_back(o->LivenessHandle());
  }
  return handles;
}

std::unique_ptr<SceneObject> Access::Detach(SceneObject* obj) {
  std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
  if (obj->parent_) {
    list = &obj->parent_->children_;
  } else if (SceneData* scene = FindScene(obj->scene_handle_)) {
    list = &scene->roots;
  }
  std::unique_ptr<SceneObject> owned;
  if (list) {
    auto it =
        std::find_if(list->begin(), list->end(), [obj](const auto& p) { return p.get() == obj; });
    if (it != list->end()) {
      owned = std::move(*it);
      list->erase(it);
    }
  }
  obj->parent_ = nullptr;
  return owned;
}

void Access::AttachAsRoot(std::unique_ptr<SceneObject> obj, SceneData& scene, int index) {
  SceneObject* raw = obj.get();
  raw->parent_ = nullptr;
  if (index < 0 || index > static_cast<int>(scene.roots.size())) {
    scene.roots.push_back(std::move(obj));
  } else {
    scene.roots.insert(scene.roots.begin() + index, std::move(obj));
  }
  SetSceneRecursive(raw, scene.handle);
}

void Access::SetSceneRecursive(SceneObject* obj, int handle) {
  obj->scene_handle_ = handle;
  for (auto& child : obj->children_) SetSceneRecursive(child.get(), handle);
}

SceneObject* Access::NewObject(std::string name) {
  return new SceneObject(std::move(name));
}

void Access::RunStart(Component* c) {
  c->started_ = true;
  CallHook(c, &Component::Start);
}

void Access::SendPause(Component* c, bool paused) {
  CatchAndLog([&] { c->OnApplicationPause(paused); });
}

void Access::SendFocus(Component* c, bool focused) {
  CatchAndLog([&] { c->OnApplicationFocus(focused); });
}

void Access::SendQuit(Component* c) {
  CallHook(c, &Component::OnApplicationQuit);
}

void Access::NotifyParentChanged(SceneObject* obj) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(obj, subtree);
  std::vector<ObjPtr<Component>> components;
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) components.emplace_back(c.get());
  }
  // A transform follows its new parent even before its object is created (a template's tree
  // placed under its parent while creation is held back, or an inactive object): a layout
  // rectangle that missed the move would keep the place its builder gave it.
  for (auto& c : components) {
    Component* component = c.Get();
    if (!component) continue;
    const bool is_transform = component->owner_ && component == component->owner_->transform_;
    if (component->created_ || is_transform)
      CallHook(component, &Component::OnTransformParentChanged);
  }
}

void Access::NotifyChildrenChanged(SceneObject* obj) {
  std::vector<ObjPtr<Component>> components;
  for (auto& c : obj->components_) components.emplace_back(c.get());
  for (auto& c : components) {
    Component* component = c.Get();
    if (component && component->created_) {
      CallHook(component, &Component::OnTransformChildrenChanged);
    }
  }
}

void Access::CopyObjectState(const SceneObject* from, SceneObject* to) {
  to->tag_ = from->tag_;
  to->layer_ = from->layer_;
  to->active_self_ = from->active_self_;
}

void Access::ResetAll() {
  auto& world = GetWorld();
  world.resetting = true;
  world.pending_destroys.clear();
  world.held_create.clear();
  world.hold_create = 0;
  // Torn down without hooks: the other systems' statics are being reset too, and hooks
  // reaching into them would bring state back.
  auto scenes = std::move(world.scenes);
  world.scenes.clear();
  scenes.clear();
  FreeGraveyard();
  world.components.clear();
  ++world.components_epoch;
  // Marked as well as dropped: a pass already running over a snapshot skips them.
  for (auto& list : world.phase_callbacks) {
    for (auto& callback : list) callback->removed = true;
    list.clear();
  }
  world.scene_builders.clear();
  world.templates.clear();
  world.active_scene_changed.Clear();
  world.scene_loaded.Clear();
  world.scene_unloaded.Clear();
  world.next_instance_id = 1;
  world.next_scene_handle = 1;
  world.quitting = false;
  world.splash_finished = true;
  world.phase = FramePhase::Initialization;
  world.screen_width = 1080;
  world.screen_height = 1920;
  // dispatch_depth is left alone: the scopes of a dispatch running now still unwind it.
  time_detail::Reset();
  world_init::CreateStartScenes(world);
  ++world.reset_generation;
  world.resetting = false;
}

}  // namespace eng::world_detail
