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

}  // namespace object_detail

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)),
      instance_id_(world_detail::GetWorld().next_instance_id++),
      handle_(std::make_shared<object_detail::Handle>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

// Whatever way the memory goes (graveyard, world reset, a tree freed with its root), a
// handle never outlives it as alive.
Object::~Object() { handle_->alive = false; }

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
