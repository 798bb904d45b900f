#include "engine/core/message_registry.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"

namespace eng {

namespace message_registry_detail {

struct Entry {
  std::string name;
  Component::Match match;
  MessageRegistry::Handler handler;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  static const bool registered = rt::StaticReset::Register([] { entries.clear(); });
  (void)registered;
  return entries;
}

}  // namespace message_registry_detail

void MessageRegistry::RegisterErased(std::string name, Component::Match match, Handler handler) {
  message_registry_detail::Entries().push_back({std::move(name), match, std::move(handler)});
}

bool MessageRegistry::Handles(const Component& component, std::string_view name) {
  for (const auto& entry : message_registry_detail::Entries()) {
    if (entry.name == name && entry.match(&component)) return true;
  }
  return false;
}

int SendMessage(SceneObject* object, std::string_view name, SendMessageOptions options) {
  if (!object || !object->IsAlive()) return 0;
  const ObjPtr<SceneObject> target(object);
  std::vector<ObjPtr<Component>> components;
  for (int i = 0; i < object->ComponentCount(); ++i)
    components.emplace_back(object->GetComponentAt(i));
  // Copied so that a handler registering another one does not move the entries under us.
  const std::vector<message_registry_detail::Entry> entries = message_registry_detail::Entries();
  int calls = 0;
  for (const ObjPtr<Component>& component : components) {
    for (const auto& entry : entries) {
      if (!target.IsAlive()) return calls;
      Component* live = component.Get();
      if (!live) break;
      if (entry.name != name || !entry.match(live)) continue;
      ++calls;
      CatchAndLog([&] { entry.handler(*live); });
    }
  }
  if (calls == 0 && options == SendMessageOptions::RequireReceiver) {
    Log::Error("SendMessage " + std::string(name) + " has no receiver!");
  }
  return calls;
}

}  // namespace eng
