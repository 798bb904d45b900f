// A list of handlers the cash screens and managers raise: each handler is added with an id
// that removes it; a raise calls the handlers present when it starts, in the order added,
// skipping those removed meanwhile. Raise guards the owner's liveness across each call.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Corvel {

// Handlers added with an id that removes them; raising calls those present when it starts.
template <class... Args>
class CashMissionEvent {
 public:
  int Add(std::function<void(Args...)> handler) {
    handlers_.emplace_back(++next_, std::move(handler));
    return next_;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }
  // A copy of the handlers, each still registered when its turn comes.
  std::vector<std::pair<int, std::function<void(Args...)>>> Snapshot() const { return handlers_; }
  bool Has(int id) const {
    for (const auto& entry : handlers_) {
      if (entry.first == id) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<int, std::function<void(Args...)>>> handlers_;
  int next_ = 0;
};

// Calls the handlers of `event`, owned by `owner`, while the owner lives: a handler may
// destroy the owner (and the event with it), and the rest of the raise is then skipped.
template <class Owner, class... Args>
void RaiseGuarded(Owner* owner, CashMissionEvent<Args...>& event, Args... args) {
  const auto handlers = event.Snapshot();
  eng::ObjPtr<Owner> self(owner);
  for (const auto& [id, handler] : handlers) {
    if (!self.IsAlive()) return;
    if (!event.Has(id)) continue;
    if (handler) handler(args...);
  }
}

}  // namespace Corvel
