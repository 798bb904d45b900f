// Events of UI controls. Listeners added in code (AddListener) are kept apart from the ones a
// template wired up (AddPersistentListener): RemoveAllListeners drops only the former, as the
// authored wiring stays with the asset. Invoke calls the persistent listeners first, then
// the others, each as a catch-and-log boundary, over the list as it was when Invoke began;
// a listener may destroy the event's owner, as Invoke touches nothing of the event after
// taking that list. Copying an event copies only its persistent listeners.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/delegate.h"

namespace eng {

template <class... Args>
class UIEvent {
 public:
  using Listener = rt::Delegate<void(Args...)>;

  UIEvent() = default;
  // A copy (a control cloned from a template) keeps the authored wiring only: a listener added
  // in code belongs to the object that added it, which holds it still.
  UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
  UIEvent& operator=(const UIEvent& other) {
    if (this != &other) {
      persistent_ = other.persistent_;
      listeners_.clear();
    }
    return *this;
  }
  UIEvent(UIEvent&&) noexcept = default;
  UIEvent& operator=(UIEvent&&) noexcept = default;

  void AddListener(const Listener& listener) {
    if (listener) listeners_.push_back(listener);
  }
  // Removes the last listener equal to it (same bound method, or the same stored delegate).
  void RemoveListener(const Listener& listener) { RemoveLast(listeners_, listener); }
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistentListener(const Listener& listener) {
    if (listener) persistent_.push_back(listener);
  }
  void RemovePersistentListener(const Listener& listener) { RemoveLast(persistent_, listener); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    std::vector<Listener> snapshot = persistent_;
    snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
    for (const Listener& listener : snapshot) {
      CatchAndLog([&] { listener.Invoke(args...); });
    }
  }

 private:
  static void RemoveLast(std::vector<Listener>& list, const Listener& listener) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (*it == listener) {
        list.erase(std::next(it).base());
        return;
      }
    }
  }
  std::vector<Listener> persistent_;
  std::vector<Listener> listeners_;
};

}  // namespace eng
