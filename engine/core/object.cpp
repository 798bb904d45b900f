#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/detail/world.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/exception.h"

namespace eng {

namespace object_detail {

void ThrowDestroyed() {
  throw rt::NullReferenceException(
      "The object of type reference has been destroyed but you are still trying to access it.");
}

void MarkDestroyed(std::vector<std::shared_ptr<Handle>> handles) {
  std::erase_if(handles, [](const auto& handle) { return !handle->alive; });
  for (auto& handle : handles) handle->alive = false;
  for (auto& handle : handles) {
    // One at a time from the front: a listener may remove those after it or add new ones
    // (which run at once, the handle being dead already).
    auto& listeners = handle->destroy_listeners;
    while (!listeners.empty()) {
      auto fn = std::move(listeners.front().fn);
      listeners.erase(listeners.begin());
      CatchAndLog(fn);
    }
  }
}

void MarkDestroyed(std::shared_ptr<Handle> handle) {
  if (!handle->alive) return;
  if (handle->destroy_listeners.empty()) {
    handle->alive = false;
    return;
  }
  MarkDestroyed(std::vector<std::shared_ptr<Handle>>{std::move(handle)});
}

}  // namespace object_detail

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)),
      instance_id_(world_detail::GetWorld().next_instance_id++),
      handle_(std::make_shared<object_detail::Handle>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

// Whatever way the memory goes (graveyard, world reset, a tree freed with its root), a
// handle never outlives it as alive.
Object::~Object() {
  object_detail::MarkDestroyed(handle_);
}

int Object::AddDestroyListener(std::function<void()> fn) const {
  if (!fn) return 0;
  if (!handle_->alive) {
    CatchAndLog(fn);
    return 0;
  }
  int id = handle_->next_listener_id++;
  handle_->destroy_listeners.push_back({id, std::move(fn)});
  return id;
}

void Object::RemoveDestroyListener(int id) const {
  std::erase_if(handle_->destroy_listeners,
                [id](const auto& listener) { return listener.id == id; });
}

void Destroy(Object* object, float delay_seconds) {
  auto& world = world_detail::GetWorld();
  if (!object || !object->IsAlive() || world.resetting) return;
  double due = Time::TimeSinceStart() + std::max(0.0f, delay_seconds);
  for (auto& pending : world.pending_destroys) {
    if (pending.handle == object->LivenessHandle()) {
      pending.due_time = std::min(pending.due_time, due);
      return;
    }
  }
  world.pending_destroys.push_back({object->LivenessHandle(), object, due});
}

void DestroyImmediate(Object* object) {
  auto& world = world_detail::GetWorld();
  if (!object || !object->IsAlive() || world.resetting) return;
  world_detail::DispatchScope scope;
  world_detail::Access::DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  if (!object || !object->IsAlive()) return;
  SceneObject* target = dynamic_cast<SceneObject*>(object);
  if (!target) {
    if (auto* component = dynamic_cast<Component*>(object)) target = component->GetSceneObject();
  }
  if (!target) return;
  if (target->Parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects.");
    return;
  }
  auto& kept = world_detail::KeptScene();
  if (target->GetScene().Handle() == kept.handle) return;
  auto owned = world_detail::Access::Detach(target);
  world_detail::Access::AttachAsRoot(std::move(owned), kept);
}

std::function<bool()> RtDelegateTargetAlive(const Object* target) {
  if (!target) return {};
  std::weak_ptr<object_detail::Handle> handle = target->LivenessHandle();
  return [handle] {
    auto locked = handle.lock();
    return locked && locked->alive;
  };
}

}  // namespace eng
