// One registered reaction to events of type T: the callable and the verifier of its owner.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/runtime/life_token.h"
#include "games/rules/common/verifier.h"

namespace Corvel::GameLogic {

class ICallback_Game_Event {
 public:
  virtual ~ICallback_Game_Event() = default;
  virtual bool IsValid() const = 0;
  virtual void Release() = 0;
};

template <class T>
class Callback_Game_Event : public ICallback_Game_Event {
 public:
  using Action = std::function<void(const T&)>;

  // Both stored as given; an empty verifier makes the callback invalid.
  Callback_Game_Event(std::shared_ptr<IVerifier> verifier, Action onEvent)
      : _verifier(std::move(verifier)), _onEvent(MakeAction(std::move(onEvent))) {}
  // Valid while the shared owner lives; an empty owner is never valid.
  template <class Owner>
  requires(!std::is_base_of_v<IVerifier, Owner>)
      Callback_Game_Event(const std::shared_ptr<Owner>& owner, Action onEvent)
      : _verifier(std::make_shared<Verifier>(std::weak_ptr<const void>(owner))),
        _onEvent(MakeAction(std::move(onEvent))) {}
  // Valid while the owner holding this token lives.
  Callback_Game_Event(const rt::LifeToken& owner, Action onEvent)
      : _verifier(std::make_shared<Verifier>(owner)), _onEvent(MakeAction(std::move(onEvent))) {}

  bool IsValid() const override { return _verifier != nullptr && _verifier->IsValid(); }

  void OnEvent(const T& gameEvent) {
    // The callable stays alive for its own call even when it releases this record.
    const std::shared_ptr<const Action> onEvent = _onEvent;
    if (onEvent) (*onEvent)(gameEvent);
  }

  void Release() override {
    _verifier.reset();
    _onEvent.reset();
  }

 private:
  static std::shared_ptr<const Action> MakeAction(Action action) {
    if (!action) return nullptr;
    return std::make_shared<const Action>(std::move(action));
  }

  std::shared_ptr<IVerifier> _verifier;
  std::shared_ptr<const Action> _onEvent;
};

}  // namespace Corvel::GameLogic
