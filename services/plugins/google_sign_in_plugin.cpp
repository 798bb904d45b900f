/*
 * Signs a user in through the Google SDK, silently at start-up or interactively on request, and
 * turns the finished SDK task into a ResultPtr. Initialize_Internal must come before a silent
 * sign-in, since it gives the SDK its configuration. SDK answers arrive by continuation, are
 * copied, and are posted to the main thread queue, where the code first checks that the object
 * still lives. The signed-in user is held once for the whole class, so instances share it. The
 * coroutine forms wrap the other forms and add only the callback.
 */
#include "services/plugins/google_sign_in_plugin.h"

#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/main_thread_queue.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/worker_answer.h"

namespace Plugins::Impl {

namespace google_sign_in_plugin {

using eng::sdk::GoogleSignInSdk;
using eng::sdk::GoogleSignInTask;

void Write(const char* line) {
  eng::Log::Write(eng::LogLevel::Info, line);
}

// Keeps the exception itself and not just its text, so whoever receives the result can rethrow or
// inspect the original.
Payload ExceptionPayload(std::exception_ptr failure) {
  return std::make_shared<PluginValue<std::exception_ptr>>(std::move(failure));
}

// The SDK task as it stood when the SDK told its end, handed to the frame thread.
eng::task::Task<std::shared_ptr<GoogleSignInTask>> OnFrameThread(
    std::shared_ptr<GoogleSignInTask> task) {
  // The queue is prepared before the continuation is registered, because from then on the SDK may
  // post to it from its own thread.
  eng::task::MainThreadQueue::Prepare();
  eng::task::TaskCompletionSource<std::shared_ptr<GoogleSignInTask>> source;
  // This copy must share its state with source: completing it from the posted job is what finishes
  // the task returned below.
  auto carried =
      std::make_shared<eng::task::TaskCompletionSource<std::shared_ptr<GoogleSignInTask>>>(source);
  // Captures no handle of the task: a task never told must not keep itself alive.
  task->ContinueWith([carried](const GoogleSignInTask& finished) {
    // The SDK lends the task by reference for the length of this call, so the posted job needs a
    // copy of its own to read later.
    auto handle = std::make_shared<GoogleSignInTask>(finished);
    eng::task::MainThreadQueue::Post([carried, handle] { carried->TrySetResult(handle); });
  });
  return source.Task();
}

eng::task::Task<void> AnswerAfter(eng::task::Task<ResultPtr> work, ResultCallback callback) {
  ResultPtr result = co_await work;
  if (callback) callback(result);
}

}  // namespace google_sign_in_plugin

namespace gsp = google_sign_in_plugin;

const GoogleSignInSettings& GoogleSignInImpl::Settings() {
  return PluginSettings::Instance()->GetSetting().GoogleSignIn;
}

// The state lives in the SDK's default instance and not in this object, so a second instance sees
// the first one's configuration.
bool GoogleSignInImpl::IsInitialized() {
  return gsp::GoogleSignInSdk::DefaultInstance().Configuration().has_value();
}

bool GoogleSignInImpl::IsSupportLogin() {
  return IsSupported() && Settings().SupportLogin;
}

bool GoogleSignInImpl::SupportLoginWithLocalData() {
  return Settings().SupportAutoLogin && Settings().SupportAutoLoginWithLocalData;
}

// Builds the configuration whole before handing it over. IsInitialized depends on this call alone,
// so it does not tell whether the silent sign-in that follows has found a user.
ResultPtr GoogleSignInImpl::Initialize_Internal() {
  const GoogleSignInSettings& settings = Settings();
  eng::sdk::GoogleSignInConfiguration configuration;
  configuration.UseGameSignIn = settings.UseGameSignIn;
  configuration.WebClientId = settings.WebClientId;
  configuration.RequestAuthCode = settings.RequestAuthCode;
  configuration.ForceTokenRefresh = settings.ForceTokenRefresh;
  configuration.RequestEmail = settings.RequestEmail;
  configuration.RequestIdToken = settings.RequestIdToken;
  configuration.RequestProfile = settings.RequestProfile;
  configuration.HidePopups = settings.HidePopups;
  configuration.AccountName = settings.AccountName;
  configuration.AdditionalScopes = settings.AdditionalScopes;
  gsp::GoogleSignInSdk::DefaultInstance().SetConfiguration(std::move(configuration));
  return MakeResult(ResultCode::Success);
}

// Gives null for a null SDK user, which AutoLogin and AnswerFor both read as no one signed in. The
// SDK user stays reachable through pluginUser.
std::shared_ptr<Plugins::LoginUser> GoogleSignInImpl::CreateLoginUser(
    std::shared_ptr<const eng::sdk::GoogleSignInUser> user) {
  if (!user) return nullptr;
  auto login = std::make_shared<Plugins::LoginUser>();
  login->accessToken = user->IdToken;
  login->userId = user->UserId;
  login->email = user->Email;
  login->userName = user->DisplayName;
  login->imageUrl = user->ImageUrl;
  login->authToken = user->AuthCode;
  login->pluginUser = user;
  return login;
}

// With the local-data setting off the held user stays as it was; with it on, whatever
// LoadLocalLoginUser returns replaces that user.
void GoogleSignInImpl::HandleAutoLoginFailed() {
  if (Settings().SupportAutoLoginWithLocalData) SetLoginUser(LoadLocalLoginUser());
}

// With SupportAutoLogin off this ends before the fallback too, so no stored user is restored.
// Otherwise a throw, a missing task and a missing user all lead to HandleAutoLoginFailed.
eng::task::Task<void> GoogleSignInImpl::AutoLogin() {
  if (!Settings().SupportAutoLogin) co_return;
  // Taken before the wait, as the object may be destroyed during it; members may be used after the
  // wait only once this has been checked.
  const auto alive = Alive();
  std::shared_ptr<gsp::GoogleSignInTask> silent;
  try {
    silent = gsp::GoogleSignInSdk::DefaultInstance().SignInSilently();
  } catch (const std::exception&) {
    silent = nullptr;
  }
  if (!silent) {
    HandleAutoLoginFailed();
    co_return;
  }
  auto finished = co_await gsp::OnFrameThread(silent);
  if (alive.expired()) co_return;
  std::shared_ptr<Plugins::LoginUser> user;
  // Reading the result can throw; the exception is turned into a null user so that it takes the
  // fallback below.
  try {
    if (finished->IsCompleted()) user = CreateLoginUser(finished->Result());
  } catch (const std::exception&) {
    user = nullptr;
  }
  if (!user) {
    HandleAutoLoginFailed();
    co_return;
  }
  // Only a user fresh from the SDK is saved; one restored by the fallback is not written back.
  SetLoginUser(user);
  SaveLocalLoginUser(user);
}

// The configuration goes in first because the silent sign-in works from it. The result is fixed
// before the wait, so it reports the configuring and not whether a user was found, and only this
// local is used after the wait.
eng::task::Task<ResultPtr> GoogleSignInImpl::InitializeThenAutoLogin() {
  ResultPtr result = Initialize_Internal();
  co_await AutoLogin();
  co_return result;
}

// Nobody awaits this task, so the callback is moved into the coroutine, which owns it until the
// answer is there.
void GoogleSignInImpl::InitializeImpl(ResultCallback callback) {
  eng::task::Forget(gsp::AnswerAfter(InitializeThenAutoLogin(), std::move(callback)));
}

eng::task::Task<ResultPtr> GoogleSignInImpl::InitializeAsyncImpl() {
  return InitializeThenAutoLogin();
}

eng::task::Task<void> GoogleSignInImpl::InitializeCoroutineImpl(ResultCallback callback) {
  return gsp::AnswerAfter(InitializeThenAutoLogin(), std::move(callback));
}

eng::task::Task<ResultPtr> GoogleSignInImpl::CommandAsyncImpl(std::string) {
  return ResultFromWorker(ResultCode::Success);
}

// Fault and cancel are tested before the result is read. A faulted task gives PluginError with its
// exception, a cancelled one Cancelled, and a finished one without a user PluginError with no
// payload; in these cases the held user is left alone. LoginAsyncImpl passes logged as true,
// LoginImpl as false, and with false a task that is neither faulted nor cancelled goes straight to
// its result.
ResultPtr GoogleSignInImpl::AnswerFor(const gsp::GoogleSignInTask& task, bool logged) {
  if (task.IsFaulted()) {
    if (logged) gsp::Write("GoogleSignInImpl Falted");
    return std::make_shared<LoginResult>(ResultCode::PluginError,
                                         gsp::ExceptionPayload(task.Exception()));
  }
  if (task.IsCanceled()) {
    if (logged) gsp::Write("GoogleSignInImpl Cacelled");
    return std::make_shared<LoginResult>(ResultCode::Cancelled);
  }
  if (task.IsCompleted() || !logged) {
    if (logged) gsp::Write("GoogleSignInImpl Complete");
    auto user = CreateLoginUser(task.Result());
    // A finished sign-in that names no user signed no one in.
    if (!user) return std::make_shared<LoginResult>(ResultCode::PluginError);
    SetLoginUser(std::move(user));
    // The user was moved from on the line above, so the payload is read back from the class-wide
    // holder.
    return std::make_shared<LoginResult>(ResultCode::Success, Payload(GetLoginUser()));
  }
  gsp::Write("GoogleSignInImpl InProcess");
  return std::make_shared<LoginResult>(ResultCode::PluginError);
}

// The continuation runs on the SDK's thread and therefore only copies the task and posts; setting
// the user and calling back happen in the posted job.
void GoogleSignInImpl::LoginImpl(ResultCallback callback) {
  auto task = gsp::GoogleSignInSdk::DefaultInstance().SignIn();
  eng::task::MainThreadQueue::Prepare();
  task->ContinueWith([alive = Alive(), this,
                      callback = std::move(callback)](const gsp::GoogleSignInTask& finished) {
    auto handle = std::make_shared<gsp::GoogleSignInTask>(finished);
    eng::task::MainThreadQueue::Post([alive, this, callback, handle] {
      // Must stay ahead of any use of this, which dangles once the object is destroyed.
      if (alive.expired()) return;
      ResultPtr result = AnswerFor(*handle, false);
      if (callback) callback(result);
    });
  });
}

eng::task::Task<ResultPtr> GoogleSignInImpl::LoginAsyncImpl() {
  const auto alive = Alive();
  std::exception_ptr failure;
  ResultPtr stored;
  // Covers both starting the sign-in and reading its outcome, so an exception from either becomes
  // a PluginError result with the exception as payload.
  try {
    auto finished = co_await gsp::OnFrameThread(gsp::GoogleSignInSdk::DefaultInstance().SignIn());
    if (alive.expired()) co_return std::make_shared<LoginResult>(ResultCode::PluginError);
    stored = AnswerFor(*finished, true);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    gsp::Write("GoogleSignInImpl Exception");
    co_return std::make_shared<LoginResult>(ResultCode::PluginError,
                                            gsp::ExceptionPayload(failure));
  }
  if (!stored) co_return std::make_shared<LoginResult>(ResultCode::PluginError);
  co_return stored;
}

// Turns the callback form into a task: LoginImpl completes done, and AnswerAfter then passes the
// result to the caller's callback.
eng::task::Task<void> GoogleSignInImpl::LoginCoroutineImpl(ResultCallback callback) {
  eng::task::TaskCompletionSource<ResultPtr> done;
  // The captured copy shares its state with done, and the lambda is mutable because captured
  // copies are const otherwise.
  LoginImpl([done](const ResultPtr& result) mutable { done.TrySetResult(result); });
  return gsp::AnswerAfter(done.Task(), std::move(callback));
}

// Signs out of the SDK only; the user held through SetLoginUser is not changed by this method.
ResultPtr GoogleSignInImpl::Logout_Internal() {
  gsp::Write("# GoogleSignIn: SignOut");
  gsp::GoogleSignInSdk::DefaultInstance().SignOut();
  return std::make_shared<LoginResult>(ResultCode::Success);
}

void GoogleSignInImpl::LogoutImpl(ResultCallback callback) {
  ResultPtr result = Logout_Internal();
  if (callback) callback(result);
}

// The sign-out has already been asked for when the task is returned, and no worker is involved,
// unlike in the game services.
eng::task::Task<ResultPtr> GoogleSignInImpl::LogoutAsyncImpl() {
  ResultPtr result = Logout_Internal();
  return eng::task::FromResult(result);
}

eng::task::Task<void> GoogleSignInImpl::LogoutCoroutineImpl(ResultCallback callback) {
  LogoutImpl(std::move(callback));
  return eng::task::CompletedTask();
}

}  // namespace Plugins::Impl
