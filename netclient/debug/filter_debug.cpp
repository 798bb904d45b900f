#include "netclient/debug/filter_debug.h"

#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "foundation/core/extension.h"

namespace Corvel::Client::Network {

eng::task::Task<Corvel::Wire::ResponseContext> Filter_Debug_Request::SendAsync(
    Corvel::Wire::RequestContext context, Next next) {
  std::string text = rt::Format("{0} {1}", "#Send", context.MethodPath) + "\n(" +
                     std::to_string(context.RequestBody.size()) + " bytes)";
  eng::Log::Write(eng::LogLevel::Info, ::Util::Runtime::Extension::SetColorTag(text, sendColor_));
  return next(std::move(context));
}

}  // namespace Corvel::Client::Network
