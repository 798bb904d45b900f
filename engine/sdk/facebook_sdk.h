// The Facebook SDK as a stand-in: initialisation (with its init-complete and hide/show
// callbacks), sign-in with read or publish permissions, sign-out, app events and app links.
// A test plays the SDK's side: it completes the initialisation, answers logins and app-link
// requests (at once as scripted, or later through the pending answers), makes a sign-out
// throw, and reads every call recorded. Answers come on the frame thread, as the real SDK
// delivers them. The tokens the test hands in stay here; nothing is written anywhere.
//
//   auto& fb = eng::sdk::FacebookSdk::Shared();
//   fb.Init(onInitComplete, onHideUnity);
//   fb.CompleteInit();                      // calls onInitComplete
//
// One stand-in per process (rt::StaticReset gives a fresh one). Main thread only.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"

namespace eng::sdk {

struct FacebookAccessToken {
  std::string TokenString;
  rt::DateTime ExpirationTime;
  std::string UserId;
  std::vector<std::string> Permissions;
};

struct FacebookAuthenticationToken {
  std::string TokenString;
};

struct FacebookProfile {
  std::string Email;
  std::string Name;
  std::string ImageURL;
};

struct FacebookLoginResult {
  bool Cancelled = false;
  std::string Error;
  std::shared_ptr<const FacebookAccessToken> AccessToken;
  std::shared_ptr<const FacebookAuthenticationToken> AuthenticationToken;
};

struct FacebookAppLinkResult {
  bool Cancelled = false;
  std::string Error;
  std::map<std::string, std::any> Extras;
  std::string Url;
  std::string TargetUrl;
  std::string Ref;
};

class FacebookSdk {
 public:
  using LoginCallback = std::function<void(std::shared_ptr<const FacebookLoginResult>)>;
  using AppLinkCallback = std::function<void(std::shared_ptr<const FacebookAppLinkResult>)>;

  // One recorded call: its name ("Init", "ActivateApp", "LogInWithReadPermissions",
  // "LogInWithPublishPermissions", "LogOut", "LogAppEvent", "GetAppLink",
  // "FetchDeferredAppLinkData"), the permission list or event name it was given, and
  // whether a list was given at all.
  struct CallRecord {
    std::string name;
    std::optional<std::vector<std::string>> permissions;
    std::string eventName;
    std::size_t parameterCount = 0;
  };

  static FacebookSdk& Shared();

  // ---- the SDK's side, as the client calls it ----
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
  void ActivateApp() { calls_.push_back({"ActivateApp", std::nullopt, {}, 0}); }
  bool IsInitialized() const { return initialized_; }
  bool IsLoggedIn() const { return loggedIn_; }
  std::shared_ptr<const FacebookAccessToken> CurrentAccessToken() const { return accessToken_; }
  std::shared_ptr<const FacebookAuthenticationToken> CurrentAuthenticationToken() const {
    return authToken_;
  }
  std::shared_ptr<const FacebookProfile> CurrentProfile() const { return profile_; }
  void LogInWithReadPermissions(std::optional<std::vector<std::string>> permissions,
                                LoginCallback callback);
  void LogInWithPublishPermissions(std::optional<std::vector<std::string>> permissions,
                                   LoginCallback callback);
  // Throws rt::InvalidOperationException with the scripted text when one is set.
  void LogOut();
  void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                   const std::map<std::string, std::any>& parameters);
  void GetAppLink(AppLinkCallback callback);
  void FetchDeferredAppLinkData(AppLinkCallback callback);

  // ---- the test's side ----
  // Ends the initialisation: the SDK reads as initialised and init-complete is called.
  void CompleteInit();
  // Tells the hide/show callback (true: the game is shown again).
  void HideUnity(bool shown);
  // A session the SDK holds already (tokens and profile as given).
  void SetSession(std::shared_ptr<const FacebookAccessToken> access,
                  std::shared_ptr<const FacebookAuthenticationToken> authentication,
                  std::shared_ptr<const FacebookProfile> profile);
  // The next login's answer (given at once); without one the login waits for AnswerLogin.
  void ScriptLogin(FacebookLoginResult result) { loginScripts_.push_back(std::move(result)); }
  void AnswerLogin(FacebookLoginResult result);
  // The app-link answers (given at once when set; otherwise AnswerAppLink).
  void ScriptAppLink(FacebookAppLinkResult result) { appLinkScripts_.push_back(std::move(result)); }
  void AnswerAppLink(FacebookAppLinkResult result);
  void ThrowOnLogOut(std::string text) { logOutThrow_ = std::move(text); }

  const std::vector<CallRecord>& Calls() const { return calls_; }

 private:
  void LogIn(const char* name, std::optional<std::vector<std::string>> permissions,
             LoginCallback callback);
  void AppLink(const char* name, AppLinkCallback callback);

  std::function<void()> onInitComplete_;
  std::function<void(bool)> onHideUnity_;
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::shared_ptr<const FacebookAccessToken> accessToken_;
  std::shared_ptr<const FacebookAuthenticationToken> authToken_;
  std::shared_ptr<const FacebookProfile> profile_;
  std::deque<FacebookLoginResult> loginScripts_;
  std::deque<LoginCallback> pendingLogins_;
  std::deque<FacebookAppLinkResult> appLinkScripts_;
  std::deque<AppLinkCallback> pendingAppLinks_;
  std::string logOutThrow_;
  std::vector<CallRecord> calls_;
};

}  // namespace eng::sdk
