/*
 * Records the client's calls and pairs its requests with answers supplied from the other side.
 * Logins and app links work alike: the callback joins a waiting queue, and a scripted result, if
 * there is one, goes at once through the same answer method that is otherwise called later.
 * Answers are given oldest request first.
 */
#include "engine/sdk/facebook_sdk.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng::sdk {

// The reset destroys the instance and the next call builds a new one, so a reference must not be
// kept across a reset.
FacebookSdk& FacebookSdk::Shared() {
  static std::unique_ptr<FacebookSdk> instance;
  static const bool registered = rt::StaticReset::Register([] { instance.reset(); });
  (void)registered;
  if (!instance) instance = std::make_unique<FacebookSdk>();
  return *instance;
}

void FacebookSdk::Init(std::function<void()> onInitComplete,
                       std::function<void(bool)> onHideUnity) {
  calls_.push_back({"Init", std::nullopt, {}, 0});
  // A second Init replaces both callbacks; initialized_ changes only in CompleteInit.
  onInitComplete_ = std::move(onInitComplete);
  onHideUnity_ = std::move(onHideUnity);
}

void FacebookSdk::CompleteInit() {
  initialized_ = true;
  // Taken out first: the callback may start another initialisation.
  auto complete = std::move(onInitComplete_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly. A second
  // CompleteInit without a new Init then calls nothing.
  onInitComplete_ = nullptr;
  if (complete) complete();
}

void FacebookSdk::HideUnity(bool shown) {
  // Copied rather than moved, since this callback can be told many times; the copy also survives
  // an Init made from inside it.
  auto hide = onHideUnity_;
  if (hide) hide(shown);
}

void FacebookSdk::SetSession(std::shared_ptr<const FacebookAccessToken> access,
                             std::shared_ptr<const FacebookAuthenticationToken> authentication,
                             std::shared_ptr<const FacebookProfile> profile) {
  accessToken_ = std::move(access);
  authToken_ = std::move(authentication);
  profile_ = std::move(profile);
  // The access token alone decides whether the session counts as logged in.
  loggedIn_ = accessToken_ != nullptr;
}

void FacebookSdk::LogIn(const char* name, std::optional<std::vector<std::string>> permissions,
                        LoginCallback callback) {
  calls_.push_back({name, std::move(permissions), {}, 0});
  if (loginScripts_.empty()) {
    pendingLogins_.push_back(std::move(callback));
    return;
  }
  FacebookLoginResult result = std::move(loginScripts_.front());
  // The script leaves its queue before the callback runs, so a login started inside the callback
  // takes the next script, not this one again.
  loginScripts_.pop_front();
  pendingLogins_.push_back(std::move(callback));
  AnswerLogin(std::move(result));
}

void FacebookSdk::LogInWithReadPermissions(std::optional<std::vector<std::string>> permissions,
                                           LoginCallback callback) {
  LogIn("LogInWithReadPermissions", std::move(permissions), std::move(callback));
}

void FacebookSdk::LogInWithPublishPermissions(std::optional<std::vector<std::string>> permissions,
                                              LoginCallback callback) {
  LogIn("LogInWithPublishPermissions", std::move(permissions), std::move(callback));
}

// With no login waiting, the answer is dropped.
void FacebookSdk::AnswerLogin(FacebookLoginResult result) {
  if (pendingLogins_.empty()) return;
  LoginCallback callback = std::move(pendingLogins_.front());
  pendingLogins_.pop_front();
  // A cancelled or failed result, or one without an access token, leaves the current session as it
  // was. The session is updated before the callback, which can therefore read the new tokens.
  if (!result.Cancelled && result.Error.empty() && result.AccessToken) {
    accessToken_ = result.AccessToken;
    authToken_ = result.AuthenticationToken;
    loggedIn_ = true;
  }
  if (callback) callback(std::make_shared<const FacebookLoginResult>(std::move(result)));
}

void FacebookSdk::LogOut() {
  calls_.push_back({"LogOut", std::nullopt, {}, 0});
  // Thrown after the call is recorded but before the session changes, so the user stays logged in.
  // The text is kept, and each later sign-out throws until it is set to empty.
  if (!logOutThrow_.empty()) throw rt::InvalidOperationException(logOutThrow_);
  loggedIn_ = false;
  accessToken_.reset();
  authToken_.reset();
}

// Keeps only the event name and the number of parameters; the sum and the parameter values are not
// stored.
void FacebookSdk::LogAppEvent(const std::string& eventName, std::optional<float>,
                              const std::map<std::string, std::any>& parameters) {
  calls_.push_back({"LogAppEvent", std::nullopt, eventName, parameters.size()});
}

void FacebookSdk::AppLink(const char* name, AppLinkCallback callback) {
  calls_.push_back({name, std::nullopt, {}, 0});
  pendingAppLinks_.push_back(std::move(callback));
  if (appLinkScripts_.empty()) return;
  FacebookAppLinkResult result = std::move(appLinkScripts_.front());
  appLinkScripts_.pop_front();
  AnswerAppLink(std::move(result));
}

void FacebookSdk::GetAppLink(AppLinkCallback callback) {
  AppLink("GetAppLink", std::move(callback));
}

void FacebookSdk::FetchDeferredAppLinkData(AppLinkCallback callback) {
  AppLink("FetchDeferredAppLinkData", std::move(callback));
}

void FacebookSdk::AnswerAppLink(FacebookAppLinkResult result) {
  if (pendingAppLinks_.empty()) return;
  AppLinkCallback callback = std::move(pendingAppLinks_.front());
  // Removed before the call, so the callback may make another request without disturbing this one.
  pendingAppLinks_.pop_front();
  if (callback) callback(std::make_shared<const FacebookAppLinkResult>(std::move(result)));
}

}  // namespace eng::sdk
