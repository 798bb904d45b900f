// The callbacks of one event type. Dispatch walks them newest first; a callback whose owner is
// gone is dropped when met, and one added during a dispatch waits for the next.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "games/rules/common/callback_game_event.h"
#include "games/rules/common/game_event.h"

namespace Corvel::GameLogic {

template <class T>
class IHandler {
 public:
  virtual ~IHandler() = default;
  virtual void Handle(const T& gameEvent) = 0;
};

// Made with std::make_shared: a dispatch holds the handler for as long as it runs, so a
// callback may drop the router (and with it this handler) from inside.
template <class T>
class Handler : public IHandler<IGameEvent>, public std::enable_shared_from_this<Handler<T>> {
 public:
  using Callback = Callback_Game_Event<T>;

  void AddCallback(std::shared_ptr<Callback> callback) {
    callbackList.push_back(std::move(callback));
  }
  const std::vector<std::shared_ptr<Callback>>& Callbacks() const { return callbackList; }

  void Handle(const IGameEvent& gameEvent) override {
    // The router keys handlers by exact type, so another type cannot arrive through it.
    const T* typed = dynamic_cast<const T*>(&gameEvent);
    if (typed == nullptr) return;
    const std::shared_ptr<Handler> self = this->shared_from_this();
    HandleEvent(*typed);
    for (std::size_t i = callbackList.size(); i-- > 0;) {
      // A call-out may have shrunk the list (a nested dispatch of this type dropped entries).
      if (i >= callbackList.size()) {
        i = callbackList.size();
        continue;
      }
      const std::shared_ptr<Callback> callback = callbackList[i];
      if (callback->IsValid()) {
        callback->OnEvent(*typed);
      } else {
        callback->Release();
        callbackList.erase(callbackList.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

 protected:
  // Runs before the callbacks; nothing by default.
  virtual void HandleEvent(const T&) {}

 private:
  std::vector<std::shared_ptr<Callback>> callbackList;
};

}  // namespace Corvel::GameLogic
