/*
 * Answers the asynchronous forms of initialisation and command for ad networks that cannot run
 * here, and turns a video SDK's events into log lines and listener calls. Both initialisation
 * forms go through Initialize_Internal, which calls back before it returns, so their tasks are
 * already complete when handed out. The event handlers share resultCallback, and the show handler
 * also compares adUnitId.
 */
#include "services/plugins/ad_network_plugins.h"

#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

eng::task::Task<ResultPtr> UnsupportedAdNetworkImpl::InitializeAsyncImpl() {
  eng::task::TaskCompletionSource<ResultPtr> source;
  // The lambda's copy of the source completes the task taken from the local one below.
  Initialize_Internal([source](const ResultPtr& result) mutable { source.TrySetResult(result); });
  return source.Task();
}

eng::task::Task<void> UnsupportedAdNetworkImpl::InitializeCoroutineImpl(ResultCallback callback) {
  Initialize_Internal(callback);
  return eng::task::CompletedTask();
}

eng::task::Task<ResultPtr> UnsupportedAdNetworkImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

void VideoAdsImpl::HandleInitialize(ResultCode resultCode, const std::string& message) {
  eng::Log::Write(eng::LogLevel::Info, rt::Format("#VideoAdsImpl OnInitialize = {0} : {1}",
                                                  ToString(resultCode), message));
  // A copy is called, so the listener may replace or clear resultCallback while it runs.
  if (auto listener = resultCallback) listener(Result(resultCode));
}

void VideoAdsImpl::HandleLoadAds(ResultCode resultCode, const std::string& unit,
                                 const std::string& message) {
  eng::Log::Write(eng::LogLevel::Info, rt::Format("#VideoAdsImpl OnLoadAds({0}) = {1} : {2}", unit,
                                                  ToString(resultCode), message));
  if (auto listener = resultCallback) listener(Result(resultCode));
}

void VideoAdsImpl::HandleShowAds(ResultCode resultCode, const std::string& unit,
                                 const std::string& message) {
  eng::Log::Write(eng::LogLevel::Info, rt::Format("#VideoAdsImpl OnShowAds({0}) = {1} : {2}", unit,
                                                  ToString(resultCode), message));
  // With adUnitId "a", a Success for "b" becomes Failed, as does any other code for "a"; the log
  // line above keeps the original code.
  const bool shown = resultCode == ResultCode::Success && unit == adUnitId;
  if (auto listener = resultCallback)
    listener(Result(shown ? ResultCode::Success : ResultCode::Failed));
}

}  // namespace Plugins::Impl
