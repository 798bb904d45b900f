/*
 * Answers the login plug-in interface from one sign-in SDK. Each operation comes in callback, task
 * and coroutine form, and the three forms share one helper, so they give the same result codes.
 * Initialization runs at once, while sign-in and sign-out wait for the SDK. The pending work owns
 * the SDK through its own pointer, so the plug-in may be destroyed before the answer arrives.
 */
#include "services/plugins/sign_in_login_plugin.h"

#include "engine/tasks/forget.h"

namespace Corvel::Plugins {

namespace sign_in_login_plugin {

using ::Plugins::MakeResult;
using ::Plugins::ResultCallback;
using ::Plugins::ResultCode;
using ::Plugins::ResultPtr;

// Each holds the SDK, never the plug-in.
eng::task::Task<ResultPtr> SignIn(std::shared_ptr<eng::sdk::SignInSdk> sdk) {
  // The SDK reports just a yes or no, so a cancelled and a refused sign-in both come out as
  // Failed.
  const bool signedIn = co_await sdk->LoginAsync();
  co_return MakeResult(signedIn ? ResultCode::Success : ResultCode::Failed);
}

eng::task::Task<ResultPtr> SignOut(std::shared_ptr<eng::sdk::SignInSdk> sdk) {
  const bool signedOut = co_await sdk->LogoutAsync();
  co_return MakeResult(signedOut ? ResultCode::Success : ResultCode::Failed);
}

// Takes the task and callback by value because the coroutine outlives the call that started it. An
// empty callback still lets the operation run to its end.
eng::task::Task<void> Answer(eng::task::Task<ResultPtr> call, ResultCallback callback) {
  ResultPtr result = co_await call;
  if (callback) callback(result);
}

// An unsupported SDK is left uninitialized. Otherwise the answer is Success as soon as Initialize
// returns; IsInitialized gives the SDK's own state.
ResultPtr Initialized(eng::sdk::SignInSdk& sdk) {
  if (!sdk.IsSupported()) return MakeResult(ResultCode::NotSupported);
  sdk.Initialize();
  return MakeResult(ResultCode::Success);
}

}  // namespace sign_in_login_plugin

namespace sip = sign_in_login_plugin;

// The callback runs before this method returns.
void SignInLoginPlugin::Initialize(::Plugins::ResultCallback callback) {
  auto result = sip::Initialized(*sdk_);
  if (callback) callback(result);
}

eng::task::Task<::Plugins::ResultPtr> SignInLoginPlugin::InitializeAsync() {
  return eng::task::FromResult(sip::Initialized(*sdk_));
}

eng::task::Task<void> SignInLoginPlugin::InitializeCoroutine(::Plugins::ResultCallback callback) {
  // All the work, callback included, is done here, so the task returned below is already complete.
  Initialize(std::move(callback));
  return eng::task::CompletedTask();
}

// Takes no notice of the command and does not touch the SDK.
eng::task::Task<::Plugins::ResultPtr> SignInLoginPlugin::CommandAsync(std::string) {
  return eng::task::FromResult(sip::MakeResult(sip::ResultCode::Success));
}

// Builds a new object on each call with only the user id filled in, so it is a snapshot: a later
// sign-out does not change one already handed out. Null means the SDK has no user id.
std::shared_ptr<::Plugins::ILoginUser> SignInLoginPlugin::LoginUser() {
  if (sdk_->UserId().empty()) return nullptr;
  auto user = std::make_shared<::Plugins::LoginUser>();
  user->userId = sdk_->UserId();
  return user;
}

void SignInLoginPlugin::Login(::Plugins::ResultCallback callback) {
  // No caller waits for this task, so the result reaches the caller through the callback alone.
  eng::task::Forget(sip::Answer(sip::SignIn(sdk_), std::move(callback)));
}

eng::task::Task<::Plugins::ResultPtr> SignInLoginPlugin::LoginAsync() {
  return sip::SignIn(sdk_);
}

eng::task::Task<void> SignInLoginPlugin::LoginCoroutine(::Plugins::ResultCallback callback) {
  // The same chain as Login, but the caller gets the task and can wait until the callback has run.
  return sip::Answer(sip::SignIn(sdk_), std::move(callback));
}

void SignInLoginPlugin::Logout(::Plugins::ResultCallback callback) {
  eng::task::Forget(sip::Answer(sip::SignOut(sdk_), std::move(callback)));
}

eng::task::Task<::Plugins::ResultPtr> SignInLoginPlugin::LogoutAsync() {
  return sip::SignOut(sdk_);
}

eng::task::Task<void> SignInLoginPlugin::LogoutCoroutine(::Plugins::ResultCallback callback) {
  return sip::Answer(sip::SignOut(sdk_), std::move(callback));
}

}  // namespace Corvel::Plugins
