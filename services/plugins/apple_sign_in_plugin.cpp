/*
 * Runs Apple sign-in on top of Firebase Authentication, from start-up to logout. Initialisation
 * fills the class-wide Auth() pointer, which both login forms dereference, so a successful
 * start-up has to come first. The callback form goes through LoginImpl, LoginThen and FetchToken;
 * the task form through LoginAsyncImpl, SignInAwaited, CreateLoginResult and FetchToken, with a
 * PauseWatch that can cut the wait short. Either way a newly signed-in user is stored class-wide
 * once its token has arrived. The routine forms of initialisation and login wrap the callback form
 * in a completion source and let PassOn deliver the answer.
 */
#include "services/plugins/apple_sign_in_plugin.h"

#include "engine/core/log.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/plugin_helper_object.h"

namespace Plugins::Impl {

namespace apple_sign_in_plugin {

using eng::sdk::AuthTask;
using eng::sdk::SignInResult;

void Write(const char* line) {
  eng::Log::Write(eng::LogLevel::Info, line);
}

Payload ExceptionPayload(std::exception_ptr failure) {
  return std::make_shared<PluginValue<std::exception_ptr>>(std::move(failure));
}

// The signed-in user's token, or why it could not be had: no user, or a fetch that failed or
// was cancelled. With `log`, the fetch's answer is written as the callback form reports it.
struct TokenFetch {
  std::string token;
  // Null means the token was fetched; callers test this field, not the token.
  std::exception_ptr failure;
};
// Reports a failure in the returned struct instead of throwing it, so CreateLoginResult can
// rethrow it while LoginThen turns it into an answer. The result is taken by value because the
// coroutine may outlive the caller's argument.
eng::task::Task<TokenFetch> FetchToken(SignInResult result, bool log) {
  TokenFetch fetched;
  if (!result.User) {
    fetched.failure =
        std::make_exception_ptr(rt::InvalidOperationException("the sign-in gave no user"));
    co_return fetched;
  }
  auto request = result.User->TokenAsync(false);
  co_await eng::sdk::ContinueWithOnMainThread(request->Finished());
  if (log) Write("# AppleSignIn Android TokenResponse");
  // IsCompleted stands for success here; a finished request that is neither completed nor faulted
  // counts as cancelled and is given an exception of its own.
  if (request->IsCompleted()) {
    fetched.token = request->Result();
  } else {
    fetched.failure = request->IsFaulted()
                          ? request->Exception()
                          : std::make_exception_ptr(rt::OperationCanceledException());
  }
  co_return fetched;
}

// The pause watch of one task-form sign-in: at the first pause it listens for the return,
// and from that return the sign-in's cancellation fires after the time limit.
struct PauseWatch {
  std::shared_ptr<eng::task::CancellationTokenSource> cancel =
      std::make_shared<eng::task::CancellationTokenSource>();
  int pauseId = 0;
  int resumeId = 0;

  static std::shared_ptr<PauseWatch> Arm(int timeoutMs) {
    auto watch = std::make_shared<PauseWatch>();
    auto* helper = PluginHelperObject::Instance();
    // Without a helper object no listener is added, so the wait in SignInAwaited gets no time
    // limit.
    if (!helper) return watch;
    // The listeners hold the watch weakly: the sign-in's coroutine owns it, and a pause that comes
    // after it has gone finds nothing to act on.
    std::weak_ptr<PauseWatch> weak = watch;
    watch->pauseId = helper->AddCallbackOnApplicationPause(
        [weak, timeoutMs](bool paused) {
          auto self = weak.lock();
          if (!self || !paused) return;
          Write("AppleSignInImpl Paused");
          auto* host = PluginHelperObject::Instance();
          if (!host) return;
          // The return is listened for from inside the pause, so the clock cannot start before the
          // app has been in the background.
          self->resumeId = host->AddCallbackOnApplicationPause(
              [weak, timeoutMs](bool pausedAgain) {
                auto resumed = weak.lock();
                if (!resumed || pausedAgain) return;
                Write("AppleSignInImpl Resume");
                // CancelAfter is given seconds. Dividing by 1000.0 keeps the fraction: 1500 ms
                // gives 1.5, where integer division would give 1.
                resumed->cancel->CancelAfter(timeoutMs / 1000.0);
              },
              true);
        },
        true);
    return watch;
  }

  void Remove() {
    Write("AppleSignInImpl Remove Pause callbacks");
    if (!PluginHelperObject::IsValidInstance()) return;
    auto* helper = PluginHelperObject::Instance();
    if (!helper) return;
    helper->RemoveCallbackOnApplicationPause(pauseId);
    helper->RemoveCallbackOnApplicationPause(resumeId);
  }
};

// The returned task ends after the callback has run. Both arguments are taken by value, as the
// coroutine may still be suspended when the caller's own are gone.
eng::task::Task<void> PassOn(eng::task::Task<ResultPtr> answer, ResultCallback callback) {
  ResultPtr result = co_await answer;
  if (callback) callback(result);
}

}  // namespace apple_sign_in_plugin

namespace asp = apple_sign_in_plugin;

// Returns a reference to the pointer so that HandleFirInitializeResult can assign through it. The
// reset is registered once, on the first call, and puts the pointer back to null, which makes
// IsInitialized false again.
eng::sdk::FirebaseAuth*& AppleSignInImpl::Auth() {
  static eng::sdk::FirebaseAuth* auth = nullptr;
  static const bool registered = rt::StaticReset::Register([] { auth = nullptr; });
  (void)registered;
  return auth;
}

const AppleSignInSettings& AppleSignInImpl::Settings() {
  return PluginSettings::Instance()->GetSetting().AppleSignIn;
}

bool AppleSignInImpl::IsSupportLogin() {
  return IsSupported() && Settings().SupportLogin;
}

bool AppleSignInImpl::SupportLoginWithLocalData() {
  return Settings().SupportAutoLogin && Settings().SupportAutoLoginWithLocalData;
}

// With RequestEmail on and RequestFullName off this gives {"email"}; with both off the list is
// empty. CreateLoginUser reports the same list as permissions, so those are the scopes asked for,
// not the ones granted.
std::vector<std::string> AppleSignInImpl::GetLoginScopes() {
  std::vector<std::string> scopes;
  if (Settings().RequestEmail) scopes.emplace_back("email");
  if (Settings().RequestFullName) scopes.emplace_back("name");
  return scopes;
}

eng::sdk::FederatedOAuthProviderData AppleSignInImpl::CreateProvider() {
  return {ProviderId, GetLoginScopes()};
}

// Takes the first entry for ProviderId: with entries "password" and "apple.com" the second is
// returned. Without such an entry the user's own id, email and name are used.
std::optional<eng::sdk::FirebaseUserInfo> AppleSignInImpl::GetUser(
    const std::shared_ptr<eng::sdk::FirebaseUser>& user) {
  if (!user) return std::nullopt;
  for (const auto& entry : user->ProviderData) {
    if (entry.ProviderId == ProviderId) return entry;
  }
  return eng::sdk::FirebaseUserInfo{{}, user->UserId, user->Email, user->DisplayName};
}

// The one token fills both accessToken and authToken. Without a Firebase user the id, email and
// name keep their defaults; pluginUser keeps a copy of the whole sign-in result.
std::shared_ptr<Plugins::LoginUser> AppleSignInImpl::CreateLoginUser(
    const eng::sdk::SignInResult* result, const std::string& token) {
  if (!result) return nullptr;
  auto login = std::make_shared<Plugins::LoginUser>();
  login->accessToken = token;
  login->authToken = token;
  if (const auto info = GetUser(result->User)) {
    login->userId = info->UserId;
    login->email = info->Email;
    login->userName = info->DisplayName;
  }
  login->permissions = GetLoginScopes();
  login->pluginUser = *result;
  return login;
}

// A missing result is thrown and caught here, so it ends in the log and the callers still pass the
// result on unchanged. Auth() stays as it was unless the code is Success.
ResultPtr AppleSignInImpl::HandleFirInitializeResult(const ResultPtr& result) {
  try {
    if (!result) throw rt::InvalidOperationException("no Firebase start-up result");
    if (result->ResultCode() == ResultCode::Success)
      Auth() = &eng::sdk::FirebaseAuth::DefaultInstance();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
  }
  return result;
}

void AppleSignInImpl::AutoLogin() {
  if (SupportLoginWithLocalData()) SetLoginUser(LoadLocalLoginUser());
}

void AppleSignInImpl::InitializeImpl(ResultCallback callback) {
  auto firebase = std::make_shared<FirebasePluginImpl>();
  IPlugin& plugin = *firebase;
  // Capturing firebase keeps the start-up object alive until the callback is released. If the
  // implementation is destroyed meanwhile, alive has expired and its members are left alone, but
  // the callback is still told.
  plugin.Initialize(
      [firebase, alive = Alive(), this, callback = std::move(callback)](const ResultPtr& result) {
        if (!alive.expired()) {
          // Runs whatever the start-up's outcome, so a stored user can be restored even when
          // Firebase failed.
          AutoLogin();
          HandleFirInitializeResult(result);
        }
        if (callback) callback(result);
      });
}

eng::task::Task<ResultPtr> AppleSignInImpl::InitializeAsyncImpl() {
  auto firebase = std::make_shared<FirebasePluginImpl>();
  const auto alive = Alive();
  ResultPtr result = co_await static_cast<IPlugin&>(*firebase).InitializeAsync();
  if (!alive.expired()) {
    AutoLogin();
    HandleFirInitializeResult(result);
  }
  co_return result;
}

eng::task::Task<void> AppleSignInImpl::InitializeCoroutineImpl(ResultCallback callback) {
  eng::task::TaskCompletionSource<ResultPtr> done;
  InitializeImpl([done](const ResultPtr& result) mutable { done.TrySetResult(result); });
  return asp::PassOn(done.Task(), std::move(callback));
}

// Last step of the task form. A token failure leaves as an exception, which SignInAwaited turns
// into a PluginError answer; the class-wide user then stays as it was.
eng::task::Task<ResultPtr> AppleSignInImpl::CreateLoginResult(eng::sdk::SignInResult result) {
  const asp::TokenFetch fetched = co_await asp::FetchToken(result, false);
  // A sign-in whose token could not be had is no sign-in: no user is held for it.
  if (fetched.failure) std::rethrow_exception(fetched.failure);
  ClassWideLoginUser<AppleSignInImpl>() = CreateLoginUser(&result, fetched.token);
  co_return std::make_shared<LoginResult>(ResultCode::Success,
                                          Payload(ClassWideLoginUser<AppleSignInImpl>()));
}

// Static, so it can go on after the implementation is dropped. Cancellation and failure are ruled
// out before Result() is read, and each path calls back once if a callback was given.
eng::task::Task<void> AppleSignInImpl::LoginThen(
    std::shared_ptr<eng::sdk::AuthTask<eng::sdk::SignInResult>> signIn, ResultCallback callback) {
  co_await eng::sdk::ContinueWithOnMainThread(signIn->Finished());
  asp::Write("# AppleSignIn Android Response_Login");
  if (signIn->IsCanceled()) {
    if (callback) callback(std::make_shared<LoginResult>(ResultCode::Cancelled));
    co_return;
  }
  if (signIn->IsFaulted()) {
    if (callback)
      callback(std::make_shared<LoginResult>(ResultCode::PluginError,
                                             asp::ExceptionPayload(signIn->Exception())));
    co_return;
  }
  const eng::sdk::SignInResult result = signIn->Result();
  asp::Write("# AppleSignIn Android Token");
  // As in the task form, the user is held only with its token: a sign-in with no user or a
  // failed token fetch is reported as the failure it is.
  const asp::TokenFetch fetched = co_await asp::FetchToken(result, true);
  if (fetched.failure) {
    if (callback)
      callback(std::make_shared<LoginResult>(ResultCode::PluginError,
                                             asp::ExceptionPayload(fetched.failure)));
    co_return;
  }
  ClassWideLoginUser<AppleSignInImpl>() = CreateLoginUser(&result, fetched.token);
  if (callback)
    callback(std::make_shared<LoginResult>(ResultCode::Success,
                                           Payload(ClassWideLoginUser<AppleSignInImpl>())));
}

void AppleSignInImpl::LoginImpl(ResultCallback callback) {
  asp::Write("# AppleSignIn Android Login");
  auto signIn = Auth()->SignInWithProviderAsync(CreateProvider());
  eng::task::Forget(LoginThen(std::move(signIn), std::move(callback)));
}

// Waits under the watch's cancellation token, then sorts the sign-in's state into an answer. An
// exception from the wait or the token fetch is stored and answered after the try block, so both
// outcomes pass through the one Remove call.
eng::task::Task<ResultPtr> AppleSignInImpl::SignInAwaited(
    std::shared_ptr<eng::sdk::AuthTask<eng::sdk::SignInResult>> signIn) {
  const auto watch = asp::PauseWatch::Arm(Settings().TaskTimeoutMs);
  ResultPtr answer;
  std::exception_ptr failure;
  try {
    co_await eng::sdk::ContinueWithOnMainThread(signIn->Finished(), watch->cancel->Token());
    if (signIn->IsCanceled()) {
      asp::Write("AppleSignInImpl Cancelled");
      answer = std::make_shared<LoginResult>(ResultCode::Cancelled);
    } else if (signIn->IsFaulted()) {
      asp::Write("AppleSignInImpl Faulted");
      answer = std::make_shared<LoginResult>(ResultCode::PluginError,
                                             asp::ExceptionPayload(signIn->Exception()));
    } else if (!signIn->IsCompleted()) {
      asp::Write("AppleSignInImpl InProcess");
      // The wait ended with the sign-in still unfinished, so there is no exception to attach.
      answer = std::make_shared<LoginResult>(ResultCode::PluginError);
    } else {
      asp::Write("AppleSignInImpl Complete");
      answer = co_await CreateLoginResult(signIn->Result());
    }
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    asp::Write("AppleSignInImpl Exception");
    answer = std::make_shared<LoginResult>(ResultCode::PluginError, asp::ExceptionPayload(failure));
  }
  watch->Remove();
  co_return answer;
}

eng::task::Task<ResultPtr> AppleSignInImpl::LoginAsyncImpl() {
  // A failure to start the sign-in faults the task: nothing is logged or registered.
  return SignInAwaited(Auth()->SignInWithProviderAsync(CreateProvider()));
}

eng::task::Task<void> AppleSignInImpl::LoginCoroutineImpl(ResultCallback callback) {
  eng::task::TaskCompletionSource<ResultPtr> done;
  LoginImpl([done](const ResultPtr& result) mutable { done.TrySetResult(result); });
  return asp::PassOn(done.Task(), std::move(callback));
}

// Auth() is tested first because a logout may come before a successful start-up. Having nobody to
// sign out also counts as Success.
ResultPtr AppleSignInImpl::Logout_Internal() {
  if (Auth() && Auth()->CurrentUser()) Auth()->SignOut();
  return std::make_shared<LoginResult>(ResultCode::Success);
}

void AppleSignInImpl::LogoutImpl(ResultCallback callback) {
  ResultPtr result = Logout_Internal();
  if (callback) callback(result);
}

eng::task::Task<void> AppleSignInImpl::LogoutCoroutineImpl(ResultCallback callback) {
  LogoutImpl(std::move(callback));
  return eng::task::CompletedTask();
}

}  // namespace Plugins::Impl
