/*
 * Turns result codes into text, reports the run-time type of a result's payload, and lets a login
 * result offer its payload as the user when it is one.
 */
#include "services/plugins/plugin_result.h"

namespace Plugins {

std::string ToString(ResultCode code) {
  switch (code) {
    case ResultCode::Success:
      return "Success";
    case ResultCode::Failed:
      return "Failed";
    case ResultCode::NotSupported:
      return "NotSupported";
    case ResultCode::PluginError:
      return "PluginError";
    case ResultCode::NotInitialized:
      return "NotInitialized";
    case ResultCode::NotLoggedIn:
      return "NotLoggedIn";
    case ResultCode::InvalidParameter:
      return "InvalidParameter";
    case ResultCode::Cancelled:
      return "Cancelled";
  }
  // Reached by a number cast to ResultCode that no case lists: 42 gives "42".
  return std::to_string(static_cast<int32_t>(code));
}

std::type_index Result::ResultType() const {
  if (!payload_) return typeid(EmptyPayload);
  // typeid looks up the derived class through a reference to a polymorphic object; applied to the
  // pointer it would name the pointer type.
  const PluginObject& payload = *payload_;
  return typeid(payload);
}

// The base keeps the payload whatever its class. The cast gives a null user for a null payload or
// one of another class, so a payload of PluginValue<int> leaves LoginUser() null.
LoginResult::LoginResult(Plugins::ResultCode code, Payload payload)
    : Result(code, payload), loginUser_(std::dynamic_pointer_cast<Plugins::LoginUser>(payload)) {}

}  // namespace Plugins
