// By-name messages to the components of a scene object: a handler is registered under a
// name for a component type, and SendMessage runs, on every component of an object whose
// type (or a base of it) has a handler of that name, that handler. Registrations are
// explicit calls at start-up (no run-time reflection) and are cleared by rt::StaticReset.
//
//   eng::MessageRegistry::Register("OnSelectCell", &ListOwner::OnSelectCell);
//   eng::SendMessage(owner_object, "OnSelectCell");        // runs ListOwner::OnSelectCell
//
// Delivery goes over the components the object had when the call began, in component
// order; a component destroyed meanwhile is skipped, and delivery stops when a handler
// destroys the object itself. Each handler call is a catch-and-log boundary. Main thread
// only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/component.h"

namespace eng {

class SceneObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class MessageRegistry {
 public:
  using Handler = std::function<void(Component&)>;

  // A later registration of the same name and type adds a second handler, run after the first.
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    RegisterErased(std::move(name), &Component::IsA<T>,
                   [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  static void Register(std::string name, std::function<void(T&)> handler) {
    RegisterErased(std::move(name), &Component::IsA<T>,
                   [handler = std::move(handler)](Component& c) { handler(static_cast<T&>(c)); });
  }
  static void RegisterErased(std::string name, Component::Match match, Handler handler);
  // Whether some handler of that name takes the component.
  static bool Handles(const Component& component, std::string_view name);
};

// Runs the handlers named name on the object's components; returns how many ran. With
// RequireReceiver, an object none of whose components takes the message logs the error
// "SendMessage <name> has no receiver!". A null or destroyed object does nothing.
int SendMessage(SceneObject* object, std::string_view name,
                SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace eng
