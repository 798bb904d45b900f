/*
 * Answers the sign-in calls of two game services that sign no one in. Some answers are given on
 * the spot, others travel through a worker or an awaited task, but each result's code is fixed by
 * the method asked. The callback, task and coroutine forms of a call lead to the same code, which
 * for start-up and sign-out comes from Initialize_Internal and Logout_Internal of the derived
 * class. Empty callbacks are accepted throughout.
 */
#include "services/plugins/game_service_plugins.h"

#include "engine/tasks/forget.h"
#include "engine/tasks/worker_pool.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

namespace game_service_plugins {

// The parameters are taken by value because the coroutine frame must own them across the wait;
// references to the caller's arguments could dangle by the time it resumes.
eng::task::Task<void> AwaitThenAnswer(eng::task::Task<void> wait, ResultPtr result,
                                      ResultCallback callback) {
  co_await wait;
  if (callback) callback(result);
}

eng::task::Task<ResultPtr> AwaitThenResult(eng::task::Task<void> wait, ResultPtr result) {
  co_await wait;
  co_return result;
}

}  // namespace game_service_plugins

void GameServiceImpl::LoginImpl(ResultCallback callback) {
  if (callback) callback(std::make_shared<LoginResult>(ResultCode::NotSupported));
}

eng::task::Task<ResultPtr> GameServiceImpl::LoginAsyncImpl() {
  return eng::task::FromResult<ResultPtr>(std::make_shared<LoginResult>(ResultCode::NotSupported));
}

// LoginImpl calls back before it returns, so the task handed out here is already complete and the
// callback has run by then.
eng::task::Task<void> GameServiceImpl::LoginCoroutineImpl(ResultCallback callback) {
  LoginImpl(std::move(callback));
  return eng::task::CompletedTask();
}

void GameServiceImpl::LogoutImpl(ResultCallback callback) {
  if (callback) callback(Logout_Internal());
}

// Only the result code goes on to the worker; the result object made here is dropped.
eng::task::Task<ResultPtr> GameServiceImpl::LogoutAsyncImpl() {
  return ResultFromWorker(Logout_Internal()->ResultCode());
}

eng::task::Task<void> GameServiceImpl::LogoutCoroutineImpl(ResultCallback callback) {
  LogoutImpl(std::move(callback));
  return eng::task::CompletedTask();
}

eng::task::Task<ResultPtr> GameServiceImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

// ---- Play Games: its own start-up answers NotSupported after the (empty) auto sign-in ----

void GooglePlayGamesImpl::InitializeImpl(ResultCallback callback) {
  // The answer is settled before the empty worker job is queued; the wait delays the callback but
  // cannot change what it receives.
  ResultPtr result = Initialize_Internal();
  eng::task::Forget(game_service_plugins::AwaitThenAnswer(eng::task::WorkerPool::Run([] {}),
                                                          std::move(result), std::move(callback)));
}

eng::task::Task<ResultPtr> GooglePlayGamesImpl::InitializeAsyncImpl() {
  // C++ leaves the order of these two argument calls open, which is harmless here as neither uses
  // anything the other produces.
  return game_service_plugins::AwaitThenResult(AutoLogin(), Initialize_Internal());
}

eng::task::Task<void> GooglePlayGamesImpl::InitializeCoroutineImpl(ResultCallback callback) {
  return game_service_plugins::AwaitThenAnswer(eng::task::WorkerPool::Run([] {}),
                                               Initialize_Internal(), std::move(callback));
}

// Both settings must be on: local data allowed while automatic sign-in is off still gives false.
bool GooglePlayGamesImpl::SupportLoginWithLocalData() {
  const auto& settings = PluginSettings::Instance()->GetSetting().GooglePlayGames;
  return settings.SupportAutoLogin && settings.SupportAutoLoginWithLocalData;
}

// ---- Game Center: its own start-up answers Success at once ----

void AppleGameCenterImpl::InitializeImpl(ResultCallback callback) {
  if (callback) callback(Initialize_Internal());
}

eng::task::Task<ResultPtr> AppleGameCenterImpl::InitializeAsyncImpl() {
  return ResultFromWorker(Initialize_Internal()->ResultCode());
}

// Unlike the Play Games form there is no wait: the callback has run when this returns.
eng::task::Task<void> AppleGameCenterImpl::InitializeCoroutineImpl(ResultCallback callback) {
  InitializeImpl(std::move(callback));
  return eng::task::CompletedTask();
}

bool AppleGameCenterImpl::SupportLoginWithLocalData() {
  const auto& settings = PluginSettings::Instance()->GetSetting().AppleGameCenter;
  return settings.SupportAutoLogin && settings.SupportAutoLoginWithLocalData;
}

}  // namespace Plugins::Impl
