// A game's event router: the rules object's listener, which hands each event to the handler
// registered for the event's exact type. Every running game has its own router.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/runtime/exception.h"
#include "engine/runtime/type_name.h"
#include "games/rules/common/callback_game_event.h"
#include "games/rules/common/game_event.h"
#include "games/rules/common/handler.h"

namespace Corvel::GameLogic {

class Router_Game_Event : public IGameEventListener {
 public:
  // A derived router registers its handlers in its own constructor (or an override of
  // RegistHandler() that it calls there): a base constructor cannot reach a derived override.
  Router_Game_Event() { Router_Game_Event::RegistHandler(); }
  ~Router_Game_Event() override = default;
  Router_Game_Event(const Router_Game_Event&) = delete;
  Router_Game_Event& operator=(const Router_Game_Event&) = delete;

  void OnEvent(const IGameEvent& gameEvent) override { Dispatch(gameEvent); }

  // Registers handlers in advance; nothing in the base.
  virtual void RegistHandler() {}

  // Adds the handler under T; a second handler for T is refused with an error log and the
  // first keeps its callbacks.
  template <class T>
  void RegistHandler(std::shared_ptr<Handler<T>> handler) {
    const auto [it, added] = _handlerContainer.try_emplace(std::type_index(typeid(T)), handler);
    (void)it;
    if (!added) LogDuplicate(rt::TypeName<T>());
  }

  // Throws rt::KeyNotFoundException when T has no handler: a registration before its handler
  // is a programming error.
  template <class T>
  void AddCallback_Game_Event(std::shared_ptr<Callback_Game_Event<T>> callback) {
    auto found = _handlerContainer.find(std::type_index(typeid(T)));
    if (found == _handlerContainer.end()) ThrowMissing(rt::TypeName<T>());
    if (auto handler = std::dynamic_pointer_cast<Handler<T>>(found->second)) {
      handler->AddCallback(std::move(callback));
    }
  }

  // Creates an empty handler for T first when there is none.
  template <class T>
  void AddCallback_Game_EventSafe(std::shared_ptr<Callback_Game_Event<T>> callback) {
    if (!_handlerContainer.contains(std::type_index(typeid(T)))) {
      RegistHandler<T>(std::make_shared<Handler<T>>());
    }
    AddCallback_Game_Event<T>(std::move(callback));
  }

  // An event of a type without a handler is dropped silently. The handler is held across the
  // call, so a callback may destroy this router.
  void Dispatch(const IGameEvent& gameEvent) {
    auto found = _handlerContainer.find(std::type_index(typeid(gameEvent)));
    if (found == _handlerContainer.end()) return;
    const std::shared_ptr<IHandler<IGameEvent>> handler = found->second;
    handler->Handle(gameEvent);
  }

  // The handler registered for T, or nullptr.
  template <class T>
  std::shared_ptr<Handler<T>> GetHandler() const {
    auto found = _handlerContainer.find(std::type_index(typeid(T)));
    if (found == _handlerContainer.end()) return nullptr;
    return std::dynamic_pointer_cast<Handler<T>>(found->second);
  }

 private:
  static void LogDuplicate(const std::string& typeName);
  [[noreturn]] static void ThrowMissing(const std::string& typeName);

  std::unordered_map<std::type_index, std::shared_ptr<IHandler<IGameEvent>>> _handlerContainer;
};

}  // namespace Corvel::GameLogic
