// The engine's world state shared by the core's .cpp files: scenes and their objects, the
// components in creation order, pending destroys, held-back OnCreate calls, the graveyard
// of destroyed objects whose memory is released at the next safe point, and phase
// callbacks. Not for use outside engine/core.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/event.h"

namespace eng::world_detail {

struct SceneData {
  int handle = 0;
  std::string name;
  std::vector<std::unique_ptr<SceneObject>> roots;
};

struct ComponentEntry {
  Component* component;
  // Kept so the entry can tell a freed component (the handle outlives it).
  std::shared_ptr<object_detail::Handle> handle;
  // Its dynamic type when registered (built whole), for the type tests of the world queries.
  const std::type_info* type = nullptr;
  bool Alive() const { return handle->alive; }
};

struct PendingDestroy {
  std::shared_ptr<object_detail::Handle> handle;
  Object* object;
  double due_time;
};

struct PhaseCallback {
  int id;
  std::function<void()> fn;
  bool removed = false;
};

struct TemplateEntry {
  std::string name;
  std::string guid;
  TemplateRegistry::Builder builder;
};

struct World {
  std::vector<std::unique_ptr<SceneData>> scenes;  // load order; [0] is DontDestroyOnLoad
  int active_scene = 0;
  int next_scene_handle = 1;
  int64_t next_instance_id = 1;

  std::vector<ComponentEntry> components;  // creation order
  // Bumped whenever entries leave the list (between bumps it only grows at its end).
  int64_t components_epoch = 0;
  std::vector<PendingDestroy> pending_destroys;
  int hold_create = 0;                      // > 0 while builders run
  std::vector<ComponentEntry> held_create;  // components whose OnCreate waits

  std::vector<std::unique_ptr<SceneObject>> dead_objects;
  std::vector<std::unique_ptr<Component>> dead_components;
  int dispatch_depth = 0;
  bool resetting = false;

  std::array<std::vector<std::shared_ptr<PhaseCallback>>, 10> phase_callbacks;
  int next_callback_id = 1;  // never reset: a stale id must not remove a newer callback
  bool in_frame = false;
  FramePhase phase = FramePhase::Initialization;
  bool quitting = false;
  bool splash_finished = true;
  int64_t reset_generation = 0;

  std::map<std::string, SceneManager::Builder, std::less<>> scene_builders;
  std::vector<TemplateEntry> templates;
  rt::Event<Scene, Scene> active_scene_changed;
  rt::Event<Scene, LoadSceneMode> scene_loaded;
  rt::Event<Scene> scene_unloaded;

  int screen_width = 1080;
  int screen_height = 1920;
};

World& GetWorld();
SceneData* FindScene(int handle);
SceneData& ActiveScene();
SceneData& KeptScene();
SceneData& NewScene(std::string name);

// Runs engine hooks; when the outermost scope ends outside a frame, the graveyard is freed.
class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};
void FreeGraveyard();

// Holds back OnCreate/OnEnable while builders run; the outermost scope's end runs them.
class HoldCreateScope {
 public:
  HoldCreateScope();
  ~HoldCreateScope();
  HoldCreateScope(const HoldCreateScope&) = delete;
  HoldCreateScope& operator=(const HoldCreateScope&) = delete;
};

// Friend of Component and SceneObject: the life-cycle machinery.
struct Access {
  static void CallHook(Component* c, void (Component::*hook)());
  // Brings a component's live state in line with (created, enabled, active, not destroying):
  // OnEnable / OnDisable as needed.
  static void Refresh(Component* c);
  // OnCreate (if due and allowed now), then Refresh.
  static void Wake(Component* c);
  // Recomputes active-in-hierarchy below obj (obj included) and wakes/refreshes components
  // in hierarchy order.
  static void PropagateActive(SceneObject* obj);
  static void Register(Component* c);
  static void DestroyNow(Object* object);
  static void DestroyObjectNow(SceneObject* obj);
  static void DestroyComponentNow(Component* c);
  // Removes obj from its parent's or scene's list and returns its ownership.
  static std::unique_ptr<SceneObject> Detach(SceneObject* obj);
  static void AttachAsRoot(std::unique_ptr<SceneObject> obj, SceneData& scene, int index = -1);
  static void SetSceneRecursive(SceneObject* obj, int handle);
  static void CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out);
  // The liveness handles of the tree below obj (obj included), components before their
  // object, for object_detail::MarkDestroyed.
  static std::vector<std::shared_ptr<object_detail::Handle>> TreeHandles(SceneObject* obj);
  static std::vector<std::unique_ptr<Component>>& Components(SceneObject* obj) {
    return obj->components_;
  }
  static std::vector<std::unique_ptr<SceneObject>>& Children(SceneObject* obj) {
    return obj->children_;
  }
  static SceneObject* NewObject(std::string name);
  static void RunStart(Component* c);
  static void RunUpdate(Component* c) { CallHook(c, &Component::Update); }
  static void RunLateUpdate(Component* c) { CallHook(c, &Component::LateUpdate); }
  static void RunFixedUpdate(Component* c) { CallHook(c, &Component::FixedUpdate); }
  static void SendPause(Component* c, bool paused);
  static void SendFocus(Component* c, bool focused);
  static void SendQuit(Component* c);
  static void NotifyParentChanged(SceneObject* obj);
  static void NotifyChildrenChanged(SceneObject* obj);
  static bool IsCreated(const Component* c) { return c->created_; }
  static bool IsLive(const Component* c) { return c->live_; }
  static bool IsStarted(const Component* c) { return c->started_; }
  static bool IsDestroying(const Component* c) { return c->destroying_; }
  static SceneObject* Owner(const Component* c) { return c->owner_; }
  static void SetOwner(Component* c, SceneObject* owner) { c->owner_ = owner; }
  static std::unique_ptr<Component> Clone(const Component* c) { return c->CloneComponent(); }
  static void Remap(Component* c, const ObjectRemap& remap) { c->RemapReferences(remap); }
  static void CopyObjectState(const SceneObject* from, SceneObject* to);
  static bool AttachComponent(SceneObject* obj, std::unique_ptr<Component> c) {
    return obj->AttachComponent(std::move(c));
  }
  static bool ReplaceTransform(SceneObject* obj, std::unique_ptr<Transform> t) {
    return obj->ReplaceTransform(std::move(t));
  }
  static void ResetAll();
};

}  // namespace eng::world_detail
