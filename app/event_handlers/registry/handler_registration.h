// Registration of a handler class under the name the queue builds from its event class
// ("<namespace>.Handler_<event>"), and the strong self-reference a handler's work holds.
#pragma once

#include <memory>
#include <string>

#include "events/queue/manager_event.h"

namespace Corvel::Outgame::Event {

template <class H>
void RegisterHandlerByEventName(const std::string& eventClassName) {
  const auto dot = eventClassName.rfind('.');
  const std::string prefix =
      dot == std::string::npos ? std::string() : eventClassName.substr(0, dot + 1);
  const std::string shortName =
      dot == std::string::npos ? eventClassName : eventClassName.substr(dot + 1);
  Manager_Event::RegisterHandlerClass(prefix + "Handler_" + shortName,
                                      [] { return std::make_shared<H>(); });
}

template <class H>
std::shared_ptr<H> HandlerSelf(H* handler) {
  return std::static_pointer_cast<H>(handler->shared_from_this());
}

}  // namespace Corvel::Outgame::Event
