#include "framework/core/extensions/delegate_extensions.h"

#include "engine/runtime/exception.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX::DelegateExtensions {
namespace delegate_extensions_detail {

void ReportFailure(const std::exception& failure) {
  KVXLogger::LogExceptionWithDetails(
      "InvokeNullCheck", "Exception thrown by the delegate of the invocation.", failure, true);
}

void ReportUnknownFailure() {
  ReportFailure(rt::Exception("Unknown exception"));
}

}  // namespace delegate_extensions_detail

rt::Delegate<void()> ConvertToUnityAction(const rt::Delegate<void()>& argAction) {
  if (argAction.IsNull()) return nullptr;
  return rt::Delegate<void()>([argAction] { argAction.Invoke(); });
}

}  // namespace KVX::DelegateExtensions
