// The generic members of the framework's small utility classes: a callback adapter, a
// get-or-add of a component, a new object carrying a component, a swap, and the switch that
// would turn off the engine's own analytics.
#pragma once

#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"

namespace KVX::DelegateExtensions {

// Null for a null callback; otherwise a new engine callback that passes its argument on.
template <class T>
rt::Delegate<void(T)> ConvertToEngineAction(const rt::Delegate<void(T)>& source) {
  if (source.IsNull()) return nullptr;
  return rt::Delegate<void(T)>([source](T argument) { source.Invoke(std::forward<T>(argument)); });
}

}  // namespace KVX::DelegateExtensions

namespace KVX::EngineObjectExtensions {

// The object's live component of that type, else a new one added to it.
template <class ComponentType>
ComponentType* AddOrGetComponentIfExists(eng::SceneObject* argGO) {
  ComponentType* found = argGO->GetComponent<ComponentType>();
  if (found != nullptr && found->IsAlive()) return found;
  return argGO->AddComponent<ComponentType>();
}

}  // namespace KVX::EngineObjectExtensions

namespace KVX::KVXUtil {

// A new object named objectName, under parent (world placement kept) when parent is present
// and alive, carrying a new ComponentType, which is returned.
template <class ComponentType>
ComponentType* NewEngineObjectWithComponent(std::string objectName, eng::SceneObject* parent) {
  eng::SceneObject* created = eng::SceneObject::Create(std::move(objectName));
  if (parent != nullptr && parent->IsAlive()) created->SetParent(parent, true);
  return created->AddComponent<ComponentType>();
}

template <class SwapType>
void Swap(SwapType& argItemA, SwapType& argItemB) {
  SwapType held = std::move(argItemA);
  argItemA = std::move(argItemB);
  argItemB = std::move(held);
}

}  // namespace KVX::KVXUtil

namespace KVX::KVXEngineServicesUtils {

// The engine here collects no analytics of its own, so there is nothing to switch off.
inline void DisableEngineAnalytics() {}

}  // namespace KVX::KVXEngineServicesUtils
