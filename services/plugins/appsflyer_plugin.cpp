/*
 * Answers attribution and deep-link requests locally, with a code and no link data. Reason()
 * decides the code for events and deep links alike; initialisation takes its own from
 * Initialize_Internal. Direct and deferred links get the same answer and differ by form in
 * delivery: the callback and routine forms call back before returning, while the task forms build
 * the result on a worker.
 */
#include "services/plugins/appsflyer_plugin.h"

#include "engine/core/log.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/worker_pool.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

// Hands out a reference to the one flag the class shares; the reset registered on the first call
// sets it back to false.
bool& AppsflyerImpl::Initialized() {
  static bool initialized = false;
  static const bool registered = rt::StaticReset::Register([] { initialized = false; });
  (void)registered;
  return initialized;
}

// Support is tested first, so with IsSupported false the answer is NotSupported whatever the flag
// holds.
ResultCode AppsflyerImpl::Reason() {
  if (!IsSupported()) return ResultCode::NotSupported;
  if (!IsInitialized()) return ResultCode::NotInitialized;
  return ResultCode::Success;
}

DeepLinkResultPtr AppsflyerImpl::DeepLinkAnswer() {
  return std::make_shared<DeepLinkResult>(Reason());
}

// The event's name and parameters are ignored; the logged line carries the code alone.
void AppsflyerImpl::AddEvent(const std::string&, const EventParameters*) {
  const ResultCode code = Reason();
  const char* prefix =
      code == ResultCode::Success ? "# Appsflyer AddEvent: " : "# Appsflyer AddEvent Failed: ";
  eng::Log::Write(eng::LogLevel::Info, prefix + ToString(code));
}

void AppsflyerImpl::InitializeImpl(ResultCallback callback) {
  if (callback) callback(Initialize_Internal());
}

eng::task::Task<void> AppsflyerImpl::InitializeCoroutineImpl(ResultCallback callback) {
  if (callback) callback(Initialize_Internal());
  return eng::task::CompletedTask();
}

eng::task::Task<ResultPtr> AppsflyerImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

void AppsflyerImpl::GetDirectDeepLink(DeepLinkCallback callback) {
  if (callback) callback(GetDirectDeepLink_Internal());
}

void AppsflyerImpl::GetDeferredDeepLink(DeepLinkCallback callback) {
  if (callback) callback(GetDeferredDeepLink_Internal());
}

namespace appsflyer_plugin {

// The answer of an unsupported or uninitialised attribution service, made on a worker.
eng::task::Task<DeepLinkResultPtr> FromWorker(ResultCode code) {
  return eng::task::WorkerPool::Run(
      [code] { return DeepLinkResultPtr(std::make_shared<DeepLinkResult>(code)); });
}

}  // namespace appsflyer_plugin

eng::task::Task<DeepLinkResultPtr> AppsflyerImpl::GetDirectDeepLinkAsync() {
  // Reason() runs here, before the work is handed over, so the worker gets a copied code and does
  // not read the flag.
  return appsflyer_plugin::FromWorker(Reason());
}

eng::task::Task<DeepLinkResultPtr> AppsflyerImpl::GetDeferredDeepLinkAsync() {
  return appsflyer_plugin::FromWorker(Reason());
}

eng::task::Task<void> AppsflyerImpl::GetDirectDeepLinkCoroutine(DeepLinkCallback callback) {
  // The callback has already run when the completed task is returned.
  GetDirectDeepLink(std::move(callback));
  return eng::task::CompletedTask();
}

eng::task::Task<void> AppsflyerImpl::GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) {
  GetDeferredDeepLink(std::move(callback));
  return eng::task::CompletedTask();
}

}  // namespace Plugins::Impl
