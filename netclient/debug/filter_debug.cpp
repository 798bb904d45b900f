#include "netclient/debug/filter_debug.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "foundation/core/extension.h"

namespace Corvel::Client::Network {

eng::task::Task<Corvel::Wire::ResponseContext> Filter_Debug_Request::SendAsync(
    Corvel::Wire::RequestContext context, Next next) {
  std::string text = rt::Format("{0} {1}", "#Send", context.MethodPath) + "\n";
  // The request's values with every secret masked; a call without a known request type (or
  // whose body does not read back) shows only its size.
  std::string dump;
  bool dumped = false;
  if (context.DescribeBody) {
    try {
      dump = context.DescribeBody(context.RequestBody);
      dumped = true;
    } catch (const std::exception&) {
    }
  }
  text += dumped ? dump : "(" + std::to_string(context.RequestBody.size()) + " bytes)";
  eng::Log::Write(eng::LogLevel::Info, ::Util::Runtime::Extension::SetColorTag(text, sendColor_));
  return next(std::move(context));
}

}  // namespace Corvel::Client::Network
