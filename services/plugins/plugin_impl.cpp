/*
 * Puts state checks in front of the provider hooks and keeps the signed-in user in step with their
 * results. Each public operation first asks a guard, which either answers at once with a
 * ResultCode or lets the matching hook run. After a sign-in, KeepUserOf drops the user of a
 * failure and SaveHeldUser stores the user of a success; after a sign-out, ClearUser empties both
 * places. Initialisation has to succeed before sign-in or sign-out gets past CanUsePlugin.
 */
#include "services/plugins/plugin_impl.h"

#include <exception>

#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/json.h"

namespace Plugins::Impl {

namespace plugin_impl {

// Swallows store failures because it serves as the fallback itself: SaveLocalLoginUser calls it
// from a catch block, and sign-out must still finish when the store fails.
void DeleteEntry(const std::string& key) {
  try {
    eng::ProtectedStore::Shared().DeleteKey(key);
  } catch (const std::exception&) {
    // Nothing more to do: the store cannot be reached.
  }
}

// A value that is not a string reads as "", so a stored userId of 42 counts as no userId and
// LoadLocalLoginUser rejects the entry.
std::string Member(const rt::Json& object, const char* name) {
  const rt::Json& value = object[name];
  const std::string* text = value.TryGetString();
  return text ? *text : std::string();
}

}  // namespace plugin_impl

// ---- initialisation guard ----

bool PluginImpl::GuardInitialize(ResultCode& answer) {
  // True means that the answer is settled and the hook must not run. Support is tested first, so
  // an unsupported plug-in answers NotSupported whatever IsInitialized says.
  if (!IsSupported()) {
    answer = ResultCode::NotSupported;
    return true;
  }
  if (IsInitialized()) {
    answer = ResultCode::Success;
    return true;
  }
  return false;
}

void PluginImpl::Initialize(ResultCallback callback) {
  ResultCode answer = ResultCode::Success;
  if (GuardInitialize(answer)) {
    if (callback) callback(MakeResult(answer));
    return;
  }
  InitializeImpl(std::move(callback));
}

eng::task::Task<ResultPtr> PluginImpl::InitializeAsync() {
  ResultCode answer = ResultCode::Success;
  if (GuardInitialize(answer)) return eng::task::FromResult(MakeResult(answer));
  return InitializeAsyncImpl();
}

eng::task::Task<void> PluginImpl::InitializeCoroutine(ResultCallback callback) {
  ResultCode answer = ResultCode::Success;
  if (GuardInitialize(answer)) {
    if (callback) callback(MakeResult(answer));
    return eng::task::CompletedTask();
  }
  return InitializeCoroutineImpl(std::move(callback));
}

bool PluginImpl::CanTryInitialize(ResultCode& failedReason) {
  failedReason = ResultCode::Success;
  if (!IsSupported()) {
    failedReason = ResultCode::NotSupported;
    return false;
  }
  // When already initialised this returns false with the reason still Success; callers must read
  // the two together.
  return !IsInitialized();
}

bool PluginImpl::CanUsePlugin(ResultCode& failedReason) {
  failedReason = ResultCode::Success;
  if (!IsSupported()) {
    failedReason = ResultCode::NotSupported;
    return false;
  }
  if (!IsInitialized()) {
    failedReason = ResultCode::NotInitialized;
    return false;
  }
  return true;
}

// ---- sign-in ----

bool LoginPluginImpl::IsLoggedIn() {
  return IsPlatformLoggedIn() || GetLoginUser() != nullptr;
}

bool LoginPluginImpl::CanTryLogin(ResultCode& failedReason) {
  if (!CanUsePlugin(failedReason)) return false;
  // Being signed in already refuses with the Success that CanUsePlugin left in failedReason;
  // RefusedLogin relies on that to tell this case from a real refusal.
  if (IsPlatformLoggedIn()) return false;
  return GetLoginUser() == nullptr;
}

bool LoginPluginImpl::CanTryLogout(ResultCode& failedReason) {
  if (!CanUsePlugin(failedReason)) return false;
  if (!IsPlatformLoggedIn() && GetLoginUser() == nullptr) {
    failedReason = ResultCode::NotLoggedIn;
    return false;
  }
  return true;
}

bool LoginPluginImpl::CanUsePluginWithLogin(ResultCode& failedReason) {
  return CanTryLogout(failedReason);
}

ResultPtr LoginPluginImpl::RefusedLogin(ResultCode reason) {
  // The payload can be null here, when the SDK reports a session but no user is held.
  if (reason == ResultCode::Success) return MakeResult(reason, GetLoginUser());
  return MakeResult(reason);
}

bool LoginPluginImpl::KeepUserOf(const ResultPtr& result) {
  // A null result counts as a failure.
  if (result && result->IsSuccess()) return true;
  // A failed sign-in holds no user, whatever the provider set on its way to the failure, so
  // that nothing saves it and no later start reloads it as signed in.
  SetLoginUser(nullptr);
  return false;
}

void LoginPluginImpl::SaveHeldUser() {
  if (auto user = GetLoginUser()) SaveLocalLoginUser(user);
}

void LoginPluginImpl::ClearUser() {
  SetLoginUser(nullptr);
  RemoveLocalLoginUser();
}

void LoginPluginImpl::Login(ResultCallback callback) {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogin(reason)) {
    if (callback) callback(RefusedLogin(reason));
    return;
  }
  // The weak token is tested before any use of this, since the SDK may answer after the plug-in is
  // gone. The caller's callback comes last, so it may destroy the plug-in.
  LoginImpl([alive = Alive(), this, callback = std::move(callback)](const ResultPtr& result) {
    if (!alive.expired() && KeepUserOf(result)) SaveHeldUser();
    if (callback) callback(result);
  });
}

eng::task::Task<ResultPtr> LoginPluginImpl::LoginAsync() {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogin(reason)) co_return RefusedLogin(reason);
  const auto alive = Alive();
  ResultPtr result = co_await LoginAsyncImpl();
  if (!alive.expired() && KeepUserOf(result)) SaveHeldUser();
  co_return result;
}

eng::task::Task<void> LoginPluginImpl::LoginCoroutine(ResultCallback callback) {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogin(reason)) {
    if (callback) callback(RefusedLogin(reason));
    co_return;
  }
  const auto alive = Alive();
  // A failure is settled before the caller hears it; a success is saved after the routine.
  auto succeeded = std::make_shared<bool>(false);
  // The flag is shared, not a local of the routine, so the hook may keep this callback longer than
  // the routine lives. It starts false: a hook that ends without reporting a result saves nothing.
  ResultCallback settle = [alive, this, succeeded,
                           callback = std::move(callback)](const ResultPtr& result) {
    if (!alive.expired()) *succeeded = KeepUserOf(result);
    if (callback) callback(result);
  };
  co_await LoginCoroutineImpl(std::move(settle));
  // Tested again because the caller's callback or the wait may have destroyed the plug-in since
  // the flag was set.
  if (!alive.expired() && *succeeded) SaveHeldUser();
}

void LoginPluginImpl::Logout(ResultCallback callback) {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogout(reason)) {
    if (callback) callback(MakeResult(reason));
    return;
  }
  LogoutImpl([alive = Alive(), this, callback = std::move(callback)](const ResultPtr& result) {
    // The caller hears the result while the user is still held and can read it; the token is
    // tested afterwards because the callback may destroy the plug-in.
    if (callback) callback(result);
    if (!alive.expired()) ClearUser();
  });
}

eng::task::Task<ResultPtr> LoginPluginImpl::LogoutAsync() {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogout(reason)) co_return MakeResult(reason);
  const auto alive = Alive();
  ResultPtr result = co_await LogoutAsyncImpl();
  if (!alive.expired()) ClearUser();
  co_return result;
}

eng::task::Task<void> LoginPluginImpl::LogoutCoroutine(ResultCallback callback) {
  ResultCode reason = ResultCode::Success;
  if (!CanTryLogout(reason)) {
    if (callback) callback(MakeResult(reason));
    co_return;
  }
  const auto alive = Alive();
  co_await LogoutCoroutineImpl(std::move(callback));
  if (!alive.expired()) ClearUser();
}

// ---- local login-user store ----

std::string LoginPluginImpl::GetLocalLoginUserKey(const std::string& baseKey) {
  // With the identifier "app.demo" and the base key "Foo" the key is
  // "app.demo.Corvel.Plugins.Foo". Changing the form orphans entries already stored.
  return eng::Application::identifier() + ".Corvel.Plugins." + baseKey;
}

// The member names must match those LoadLocalLoginUser reads, and the same user must give the same
// text, because SaveLocalLoginUser compares texts to detect a change.
std::string LoginPluginImpl::ToStoredText(const Plugins::LoginUser& user) {
  rt::Json object = rt::Json::NewObject();
  object.Set("accessToken", rt::Json(user.accessToken));
  object.Set("userId", rt::Json(user.userId));
  object.Set("email", rt::Json(user.email));
  object.Set("userName", rt::Json(user.userName));
  object.Set("imageUrl", rt::Json(user.imageUrl));
  object.Set("authToken", rt::Json(user.authToken));
  return object.ToString();
}

std::shared_ptr<Plugins::LoginUser> LoginPluginImpl::LoadLocalLoginUser() {
  const std::string key = GetLocalLoginUserKey(LocalLoginUserKey());
  try {
    // Runs ahead of the switch test so that tokens leave the plain settings even for a provider
    // whose store is off.
    eng::ProtectedStore::MovePlainSetting(key);
    if (!SupportLoginWithLocalData()) return nullptr;
    auto& store = eng::ProtectedStore::Shared();
    if (store.HasKey(key)) {
      const std::optional<rt::Json> parsed = rt::Json::TryParse(store.GetString(key));
      if (parsed && parsed->IsObject()) {
        auto user = std::make_shared<Plugins::LoginUser>();
        user->accessToken = plugin_impl::Member(*parsed, "accessToken");
        user->userId = plugin_impl::Member(*parsed, "userId");
        user->email = plugin_impl::Member(*parsed, "email");
        user->userName = plugin_impl::Member(*parsed, "userName");
        user->imageUrl = plugin_impl::Member(*parsed, "imageUrl");
        user->authToken = plugin_impl::Member(*parsed, "authToken");
        // A userId is the one required field: {"accessToken":"a"} parses, yet falls through to the
        // deletion below.
        if (!user->userId.empty()) return user;
      }
    }
  } catch (const std::exception&) {
    // Falls through: an unreadable entry is removed.
  }
  if (SupportLoginWithLocalData()) plugin_impl::DeleteEntry(key);
  return nullptr;
}

void LoginPluginImpl::SaveLocalLoginUser(const std::shared_ptr<Plugins::LoginUser>& loginUser) {
  if (!SupportLoginWithLocalData()) return;
  const std::string key = GetLocalLoginUserKey(LocalLoginUserKey());
  try {
    // Thrown only to reach the handler below, so that saving no user deletes the entry.
    if (!loginUser) throw std::invalid_argument("no user");
    const std::string text = ToStoredText(*loginUser);
    auto& store = eng::ProtectedStore::Shared();
    // An unchanged user costs a read but no write.
    if (!store.HasKey(key) || store.GetString(key) != text) store.SetString(key, text);
  } catch (const std::exception&) {
    // Deleting keeps an earlier user's entry from being loaded later in place of the one that
    // could not be saved.
    plugin_impl::DeleteEntry(key);
  }
}

void LoginPluginImpl::RemoveLocalLoginUser() {
  if (!SupportLoginWithLocalData()) return;
  plugin_impl::DeleteEntry(GetLocalLoginUserKey(LocalLoginUserKey()));
}

}  // namespace Plugins::Impl
