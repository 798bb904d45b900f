/*
 * Drives the Facebook SDK's shared object for start-up, sign-in, logout, app events and app links.
 * Start-up, sign-in and links do their work in a callback form; the async form wraps that in a
 * TaskCompletionSource, and the coroutine form awaits the async one through PassOn. Logout runs
 * straight through in all its forms. SDK answers pass through the static handlers, which turn them
 * into result codes. The signed-in user sits in one slot shared by the whole class, filled by
 * AutoLogin at start-up or by a successful sign-in.
 */
#include "services/plugins/facebook_plugin.h"

#include "engine/core/log.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

namespace facebook_plugin {

using eng::sdk::FacebookSdk;

// Keeps "no list configured" apart from "a list with entries" for the SDK's sign-in calls: {}
// gives nullopt, {"email"} gives a list of one.
std::optional<std::vector<std::string>> ListOrNone(const std::vector<std::string>& permissions) {
  if (permissions.empty()) return std::nullopt;
  return permissions;
}

// Turns a task with a result into one that ends after the callback has run. Both parameters are
// taken by value because the coroutine frame must own them while it is suspended, after the
// caller's arguments are gone. If the await throws, the callback is skipped and the exception goes
// to whoever awaits the returned task.
template <class R>
eng::task::Task<void> PassOn(eng::task::Task<R> answer, std::function<void(const R&)> callback) {
  R result = co_await answer;
  if (callback) callback(result);
}

}  // namespace facebook_plugin

namespace fbp = facebook_plugin;

const FacebookSettings& FacebookImpl::Settings() {
  return PluginSettings::Instance()->GetSetting().Facebook;
}

bool FacebookImpl::IsSupportLogin() {
  return IsSupported() && Settings().SupportLogin;
}

bool FacebookImpl::SupportLoginWithLocalData() {
  // AutoLogin tests the same two flags itself, so a change to this rule has to be made there as
  // well.
  return Settings().SupportAutoLogin && Settings().SupportAutoLoginWithLocalData;
}

// Each source fills only its own fields, and the rest keep their defaults. With a profile but no
// access token, for example, the user has an email, a name and an image, but userId and
// accessToken stay unset.
std::shared_ptr<Plugins::LoginUser> FacebookImpl::CreateLoginUser(
    std::shared_ptr<const eng::sdk::FacebookAccessToken> access,
    std::shared_ptr<const eng::sdk::FacebookAuthenticationToken> auth,
    std::shared_ptr<const eng::sdk::FacebookProfile> profile) {
  if (!access && !auth && !profile) return nullptr;
  auto user = std::make_shared<Plugins::LoginUser>();
  if (access) {
    user->accessToken = access->TokenString;
    user->expirationTime = access->ExpirationTime;
    user->userId = access->UserId;
    user->permissions = access->Permissions;
  }
  if (profile) {
    user->email = profile->Email;
    user->userName = profile->Name;
    user->imageUrl = profile->ImageURL;
  }
  if (auth) user->authToken = auth->TokenString;
  return user;
}

void FacebookImpl::AutoLogin() {
  auto& sdk = fbp::FacebookSdk::Shared();
  // A session the SDK already holds wins over the stored user, and the auto-login flags are not
  // consulted for it.
  if (sdk.IsLoggedIn()) {
    auto user = CreateLoginUser(sdk.CurrentAccessToken(), sdk.CurrentAuthenticationToken(),
                                sdk.CurrentProfile());
    // The user is null when the SDK reports a session but gives none of the three objects. The
    // slot is then emptied, while the stored user is left as it was.
    SetLoginUser(user);
    if (user) SaveLocalLoginUser(user);
    return;
  }
  if (Settings().SupportAutoLogin && Settings().SupportAutoLoginWithLocalData)
    SetLoginUser(LoadLocalLoginUser());
}

void FacebookImpl::InitializeImpl(ResultCallback callback) {
  auto& sdk = fbp::FacebookSdk::Shared();
  // Both lambdas are kept by the SDK and can run after this object has gone, so each carries the
  // Alive() token and tests it before touching a member.
  sdk.Init(
      [alive = Alive(), this, callback = std::move(callback)] {
        if (!alive.expired()) {
          fbp::FacebookSdk::Shared().ActivateApp();
          AutoLogin();
        }
        // Outside the alive test on purpose: the callback belongs to the lambda, so the caller is
        // answered even when the plug-in has been dropped. It comes after AutoLogin, so a restored
        // user is already in place when the caller hears Success.
        if (callback) callback(MakeResult(ResultCode::Success));
      },
      [alive = Alive(), this](bool shown) {
        if (alive.expired()) return;
        // Calls a copy, so the function stays valid even if it drops this plug-in while it runs.
        if (auto hide = hideGameCallback_) hide(shown);
      });
}

eng::task::Task<ResultPtr> FacebookImpl::InitializeAsyncImpl() {
  eng::task::TaskCompletionSource<ResultPtr> done;
  // The lambda's copy of the source completes the task handed out below, which is why the source
  // itself can be a local.
  InitializeImpl([done](const ResultPtr& result) mutable { done.TrySetResult(result); });
  return done.Task();
}

eng::task::Task<void> FacebookImpl::InitializeCoroutineImpl(ResultCallback callback) {
  return fbp::PassOn<ResultPtr>(InitializeAsyncImpl(), std::move(callback));
}

eng::task::Task<ResultPtr> FacebookImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

ResultPtr FacebookImpl::HandleLoginResult(
    std::shared_ptr<const eng::sdk::FacebookLoginResult> result) {
  // The cancelled and error answers carry the SDK's own result as payload, whereas Success carries
  // the LoginUser. Readers must check the code before they unpack it.
  const Payload payload =
      std::make_shared<PluginValue<std::shared_ptr<const eng::sdk::FacebookLoginResult>>>(result);
  // Tested before Error, so a result that is both cancelled and has an error text answers
  // Cancelled. A null result counts as cancelled too.
  if (!result || result->Cancelled)
    return std::make_shared<LoginResult>(ResultCode::Cancelled, payload);
  if (!result->Error.empty())
    return std::make_shared<LoginResult>(ResultCode::PluginError, payload);
  // The tokens come from this answer, but the profile is whatever the SDK holds at this moment.
  auto user = CreateLoginUser(result->AccessToken, result->AuthenticationToken,
                              fbp::FacebookSdk::Shared().CurrentProfile());
  // An answer with neither token nor profile signed no one in.
  if (!user) return std::make_shared<LoginResult>(ResultCode::PluginError, payload);
  // A static method cannot call SetLoginUser, so the slot is written directly. Failed or cancelled
  // sign-ins return earlier and leave the previous user in place.
  ClassWideLoginUser<FacebookImpl>() = user;
  return std::make_shared<LoginResult>(ResultCode::Success, Payload(user));
}

void FacebookImpl::LoginImpl(ResultCallback callback) {
  // Captures the callback but not this: HandleLoginResult is static, so the answer can still be
  // handled after the plug-in has gone.
  auto answer = [callback](std::shared_ptr<const eng::sdk::FacebookLoginResult> result) {
    ResultPtr login = HandleLoginResult(std::move(result));
    if (callback) callback(login);
  };
  auto& sdk = fbp::FacebookSdk::Shared();
  switch (permissionType_) {
    case FacebookPermissionType::Read:
      sdk.LogInWithReadPermissions(fbp::ListOrNone(Settings().ReadPermissions), answer);
      return;
    case FacebookPermissionType::Publish:
      sdk.LogInWithPublishPermissions(fbp::ListOrNone(Settings().PublishPermissions), answer);
      return;
  }
  // Reached only when permissionType_ holds a value outside the enum, such as a cast 2. The caller
  // still gets an answer, without a payload.
  if (callback) callback(std::make_shared<LoginResult>(ResultCode::InvalidParameter));
}

eng::task::Task<ResultPtr> FacebookImpl::LoginAsyncImpl() {
  eng::task::TaskCompletionSource<ResultPtr> done;
  LoginImpl([done](const ResultPtr& result) mutable { done.TrySetResult(result); });
  return done.Task();
}

eng::task::Task<void> FacebookImpl::LoginCoroutineImpl(ResultCallback callback) {
  return fbp::PassOn<ResultPtr>(LoginAsyncImpl(), std::move(callback));
}

ResultPtr FacebookImpl::Logout_Internal() {
  eng::Log::Write(eng::LogLevel::Info, "# Facebook: Logout_Internal");
  try {
    fbp::FacebookSdk::Shared().LogOut();
  } catch (const std::exception& failure) {
    eng::Log::Write(eng::LogLevel::Error, std::string("# FB.LogOut, ") + failure.what());
    // The SDK may still hold its session: the caller hears the failure (the local user is cleared
    // all the same).
    return MakeResult(ResultCode::PluginError,
                      std::make_shared<PluginValue<std::string>>(failure.what()));
  }
  return MakeResult(ResultCode::Success);
}

void FacebookImpl::LogoutImpl(ResultCallback callback) {
  // The SDK's log out has returned or thrown by now, so the callback runs inside this call.
  ResultPtr result = Logout_Internal();
  if (callback) callback(result);
}

eng::task::Task<ResultPtr> FacebookImpl::LogoutAsyncImpl() {
  eng::Log::Write(eng::LogLevel::Info, "# Facebook: LogoutAsync");
  return eng::task::FromResult(Logout_Internal());
}

eng::task::Task<void> FacebookImpl::LogoutCoroutineImpl(ResultCallback callback) {
  LogoutImpl(std::move(callback));
  return eng::task::CompletedTask();
}

void FacebookImpl::AddEvent(const std::string& eventName, const EventParameters* parameters) {
  // Events sent before the SDK is initialised are dropped, not queued.
  if (!IsSupported() || !IsInitialized()) return;
  fbp::FacebookSdk::Shared().LogAppEvent(eventName, std::nullopt,
                                         parameters ? *parameters : EventParameters{});
}

DeepLinkResultPtr FacebookImpl::HandleDeeplinkResult(
    std::shared_ptr<const eng::sdk::FacebookAppLinkResult> result) {
  const Payload payload =
      std::make_shared<PluginValue<std::shared_ptr<const eng::sdk::FacebookAppLinkResult>>>(result);
  // Same order as in HandleLoginResult: null or cancelled first, then the error text. Unlike
  // there, Success keeps the SDK's result as payload too.
  if (!result || result->Cancelled)
    return std::make_shared<DeepLinkResult>(ResultCode::Cancelled, payload);
  if (!result->Error.empty())
    return std::make_shared<DeepLinkResult>(ResultCode::PluginError, payload);
  auto link = std::make_shared<DeepLinkResult>(ResultCode::Success, payload);
  link->data = std::make_shared<DeepLinkData>(result->Extras);
  link->url = result->Url;
  link->targetUrl = result->TargetUrl;
  link->ref = result->Ref;
  link->textData = result->Url;
  return link;
}

void FacebookImpl::AppLink(bool direct, DeepLinkCallback callback) {
  // Answered at once, inside the call, so a caller must be ready for the callback before this
  // method returns.
  if (!IsInitialized()) {
    if (callback) callback(std::make_shared<DeepLinkResult>(ResultCode::NotInitialized));
    return;
  }
  auto answer = [callback](std::shared_ptr<const eng::sdk::FacebookAppLinkResult> result) {
    DeepLinkResultPtr link = HandleDeeplinkResult(std::move(result));
    if (callback) callback(link);
  };
  if (direct) {
    fbp::FacebookSdk::Shared().GetAppLink(answer);
  } else {
    fbp::FacebookSdk::Shared().FetchDeferredAppLinkData(answer);
  }
}

void FacebookImpl::GetDirectDeepLink(DeepLinkCallback callback) {
  AppLink(true, std::move(callback));
}
void FacebookImpl::GetDeferredDeepLink(DeepLinkCallback callback) {
  AppLink(false, std::move(callback));
}

eng::task::Task<DeepLinkResultPtr> FacebookImpl::GetDirectDeepLinkAsync() {
  eng::task::TaskCompletionSource<DeepLinkResultPtr> done;
  AppLink(true, [done](const DeepLinkResultPtr& link) mutable { done.TrySetResult(link); });
  return done.Task();
}

eng::task::Task<DeepLinkResultPtr> FacebookImpl::GetDeferredDeepLinkAsync() {
  eng::task::TaskCompletionSource<DeepLinkResultPtr> done;
  AppLink(false, [done](const DeepLinkResultPtr& link) mutable { done.TrySetResult(link); });
  return done.Task();
}

eng::task::Task<void> FacebookImpl::GetDirectDeepLinkCoroutine(DeepLinkCallback callback) {
  return fbp::PassOn<DeepLinkResultPtr>(GetDirectDeepLinkAsync(), std::move(callback));
}

eng::task::Task<void> FacebookImpl::GetDeferredDeepLinkCoroutine(DeepLinkCallback callback) {
  return fbp::PassOn<DeepLinkResultPtr>(GetDeferredDeepLinkAsync(), std::move(callback));
}

}  // namespace Plugins::Impl
