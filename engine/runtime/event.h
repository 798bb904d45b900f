// The field type of an event: a multicast delegate that only its owner raises.
//
//   rt::Event<int, std::string> changed;
//   changed += rt::Bind(this, &Panel::OnChanged);
//   auto handler = rt::Event<int, std::string>::Handler([](int, std::string) {});
//   changed += handler;  changed -= handler;
//   changed.Invoke(3, "three");
//
// Invoke calls the handlers subscribed when it starts, in subscription order (C#'s event
// semantics): a handler added or removed meanwhile takes effect at the next Invoke, so a
// handler may unsubscribe itself or others safely. A handler that throws ends the call and the
// failure reaches the caller; catch-and-log wrappers belong to the code that raises.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/runtime/delegate.h"

namespace rt {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event& operator+=(const Handler& handler) {
    handlers_ += handler;
    return *this;
  }
  // Removes the last subscription equal to handler; nothing when there is none.
  Event& operator-=(const Handler& handler) {
    handlers_ -= handler;
    return *this;
  }

  void Invoke(Args... args) const {
    const Handler snapshot = handlers_;
    snapshot.Invoke(std::forward<Args>(args)...);
  }

  void Clear() { handlers_ = nullptr; }
  std::size_t Count() const noexcept { return handlers_.InvocationCount(); }
  bool IsEmpty() const noexcept { return handlers_.IsNull(); }
  explicit operator bool() const noexcept { return !handlers_.IsNull(); }
  // The combined handler, e.g. to hand the subscriptions to another event.
  const Handler& Handlers() const noexcept { return handlers_; }

 private:
  Handler handlers_;
};

}  // namespace rt
