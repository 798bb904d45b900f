#include "engine/core/component.h"

#include "engine/core/detail/world.h"
#include "engine/core/scene_object.h"

namespace eng {

void ObjectRemap::Add(const Object* original, Object* copy) {
  pairs_.emplace_back(original, copy);
}

Object* ObjectRemap::Map(const Object* original) const {
  for (const auto& [from, to] : pairs_) {
    if (from == original) return to;
  }
  return const_cast<Object*>(original);
}

// A copy belongs to no object yet and has run no hook.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::GetTransform() const {
  return owner_ ? owner_->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
  static const std::string kNone;
  return owner_ ? owner_->Name() : kNone;
}

void Component::SetName(std::string name) {
  if (owner_) owner_->SetName(std::move(name));
}

const std::string& Component::Tag() const {
  static const std::string kUntagged = "Untagged";
  return owner_ ? owner_->Tag() : kUntagged;
}

bool Component::CompareTag(std::string_view tag) const {
  return Tag() == tag;
}

void Component::SetEnabledFlag(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  world_detail::DispatchScope scope;
  world_detail::Access::Refresh(this);
}

Component* Component::Find(Match match, Scope scope, bool include_inactive) const {
  return owner_ ? owner_->FindComponent(match, scope, include_inactive) : nullptr;
}

}  // namespace eng
