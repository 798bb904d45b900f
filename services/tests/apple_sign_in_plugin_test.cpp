// Sign in with Apple over the Firebase start-up and Firebase Authentication stand-ins: the
// scopes, the user's fields, the time limit armed by a return from the background, the
// failed token, a failed Firebase start-up with a stored user, and sign-out.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/firebase_auth_sdk.h"
#include "engine/sdk/firebase_sdk.h"
#include "services/plugins/apple_sign_in_plugin.h"
#include "services/plugins/plugin_helper_object.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace apple_sign_in_plugin_test {

using namespace ::Plugins;
using eng::sdk::FirebaseAuth;
using eng::sdk::FirebaseSdk;
using Outcome = FirebaseAuth::Outcome;

// Builds a user whose own fields differ from those of both provider entries, so a test can tell
// which source was read. The password entry stands first: code that took the first entry instead
// of looking for "apple.com" would return "pw-id".
std::shared_ptr<eng::sdk::FirebaseUser> AppleUser(bool withAppleEntry) {
  auto user = std::make_shared<eng::sdk::FirebaseUser>();
  user->UserId = "firebase-uid";
  user->Email = "firebase@x.test";
  user->DisplayName = "Firebase Name";
  if (withAppleEntry)
    user->ProviderData = {{"password", "pw-id", "pw@x.test", "Pw"},
                          {"apple.com", "apple-id", "a@privaterelay.test", "Apple Name"}};
  return user;
}

// Gives each test its own data folder, application identifier and plug-in settings, and drives
// frames until the plug-in's tasks are done. Tests script Firebase's answers first and then call
// the plug-in.
class AppleSignInPluginTest : public ::testing::Test {
 protected:
  AppleSignInPluginTest() {
    Configure();
    PluginSetting setting;
    // The same identifier that Configure() gives the application, so that this setting is the one
    // that applies.
    setting.AppIdentifier = "com.corvel.test";
    setting.Android.AppleSignIn.SupportLogin = true;
    // Half a second, which is 30 frames at 1/60 s. The time-limit test chooses its frame counts
    // around this number.
    setting.Android.AppleSignIn.TaskTimeoutMs = 500;
    auto settings = std::make_shared<PluginSettings>();
    settings->Settings = {setting};
    PluginSettings::SetResource(settings);
  }
  // Kept apart from the constructor because the last test resets all static state and has to run
  // it again.
  void Configure() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
  }
  // A reference to the settings in use, so a test's changes reach the plug-in without setting the
  // resource again.
  AppleSignInSettings& Settings() { return PluginSettings::Instance()->GetSetting().AppleSignIn; }
  FirebaseAuth& Auth() { return FirebaseAuth::DefaultInstance(); }
  template <class T>
  T Await(eng::task::Task<T> task, double seconds = 5.0) {
    EXPECT_TRUE(frames_.TickUntilWithin(
        [&] {
          // Lets outstanding Firebase work finish before the task is looked at, so the outcome
          // does not depend on how fast that work runs.
          FirebaseSdk::Shared().WaitIdle();
          return task.IsCompleted();
        },
        seconds));
    return task.GetResult();
  }
  void Initialize(AppleSignInPlugin& plugin,
                  eng::sdk::DependencyStatus status = eng::sdk::DependencyStatus::Available) {
    // Scripted before the start, because the start-up asks for this status.
    FirebaseSdk::Shared().ScriptCheck(FirebaseSdk::CheckScript::Answers(status));
    Await(plugin.InitializeAsync());
  }

  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver frames_;
};

TEST_F(AppleSignInPluginTest, TheScopesFollowTheSettingsAndTheAppleEntryGivesTheUser) {
  Settings().RequestEmail = Settings().RequestFullName = true;
  AppleSignInPlugin plugin;
  Initialize(plugin);
  ASSERT_TRUE(plugin.IsInitialized());
  // A login takes two answers, first the sign-in and then the token, and each is scripted on its
  // own.
  Auth().ScriptSignIn({Outcome::Completed, AppleUser(true), {}});
  Auth().ScriptToken({Outcome::Completed, "apple-id-token", {}});
  const ResultPtr result = Await(plugin.LoginAsync());
  EXPECT_TRUE(result->IsSuccess());
  ASSERT_EQ(Auth().Providers().size(), 1u);
  EXPECT_EQ(Auth().Providers()[0].ProviderId, "apple.com");
  EXPECT_EQ(Auth().Providers()[0].Scopes, (std::vector<std::string>{"email", "name"}));
  const auto user = plugin.LoginUser();
  ASSERT_NE(user, nullptr);
  // These three values stand in the "apple.com" entry alone, which shows that it wins over the
  // user's own fields.
  EXPECT_EQ(user->UserId(), "apple-id");
  EXPECT_EQ(user->Email(), "a@privaterelay.test");
  EXPECT_EQ(user->UserName(), "Apple Name");
  EXPECT_EQ(user->AccessToken(), "apple-id-token");
  EXPECT_EQ(user->Permissions(), (std::vector<std::string>{"email", "name"}));

  // Without the Apple entry, and with no scopes asked: the Firebase user itself.
  Settings().RequestEmail = Settings().RequestFullName = false;
  EXPECT_TRUE(Await(plugin.LogoutAsync())->IsSuccess());
  Auth().ScriptSignIn({Outcome::Completed, AppleUser(false), {}});
  Auth().ScriptToken({Outcome::Completed, "t2", {}});
  Await(plugin.LoginAsync());
  // The latest request is the one to look at, since the first login's request was recorded too.
  EXPECT_TRUE(Auth().Providers().back().Scopes.empty());
  EXPECT_EQ(plugin.LoginUserId(), "firebase-uid");
  EXPECT_TRUE(plugin.LoginUser()->Permissions().empty());
}

TEST_F(AppleSignInPluginTest, OnlyAReturnFromTheBackgroundArmsTheTimeLimit) {
  AppleSignInPlugin plugin;
  Initialize(plugin);
  auto* helper = PluginHelperObject::Instance();
  struct Case {
    const char* name;
    bool background;
    bool finishInTime;
    ResultCode code;
  };
  // In the first row the sign-in waits 60 frames, one second and so twice the limit, and still
  // succeeds because nothing armed the limit. In the second it is finished 10 frames after the
  // return, about 167 ms and inside the limit. In the third nobody finishes it, so the 500 ms run
  // out while Await ticks for up to 3 seconds, and the login ends with PluginError.
  const Case cases[] = {{"never backgrounded", false, false, ResultCode::Success},
                        {"back, finished in time", true, true, ResultCode::Success},
                        {"back, too late", true, false, ResultCode::PluginError}};
  for (const Case& c : cases) {
    // Held keeps the sign-in open until FinishHeldSignIn is called, so the test decides when the
    // answer comes.
    Auth().ScriptSignIn({Outcome::Held, nullptr, {}});
    Auth().ScriptToken({Outcome::Completed, "late-token", {}});
    eng::LogCapture log;
    auto task = plugin.LoginAsync();
    if (c.background) {
      // One trip to the background and back, made after the login has begun, since the limit
      // belongs to a sign-in that is already waiting.
      helper->OnApplicationPause(true);
      helper->OnApplicationPause(false);
    }
    if (c.finishInTime || !c.background) {
      // Longer than the limit when none is armed; well inside it otherwise (frames of 1/60 s).
      frames_.Tick(c.background ? 10 : 60);
      EXPECT_FALSE(task.IsCompleted()) << c.name;
      Auth().FinishHeldSignIn({Outcome::Completed, AppleUser(true), {}});
    }
    const ResultPtr result = Await(task, 3.0);
    EXPECT_EQ(result->ResultCode(), c.code) << c.name;
    if (c.code == ResultCode::Success) {
      EXPECT_EQ(plugin.LoginUser()->AccessToken(), "late-token") << c.name;
    }
    // Afterwards pauses reach neither handler.
    log.Clear();
    helper->OnApplicationPause(true);
    helper->OnApplicationPause(false);
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "AppleSignInImpl Paused")) << c.name;
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "AppleSignInImpl Resume")) << c.name;
    Await(plugin.LogoutAsync());
    // In the too-late case the sign-in is still held here. It is let go as cancelled, so that it
    // does not reach into the next case.
    Auth().FinishHeldSignIn({Outcome::Cancelled, nullptr, {}});
  }
}

// A sign-in whose token fetch fails is a failed sign-in in every form: the caller hears the
// failure, the plugin holds no user, nothing is saved, and the next start restores no one.
TEST_F(AppleSignInPluginTest, AFailedTokenFailsTheSignInInEveryFormAndNoUserIsHeldOrSaved) {
  Settings().SupportAutoLogin = Settings().SupportAutoLoginWithLocalData = true;
  // The key under which the plug-in saves its user. The successful login at the end finds a value
  // under it, which proves that the "not saved" checks in the loop look in the right place.
  const std::string key = "com.corvel.test.Corvel.Plugins.AppleSignIn.Login";
  struct Form {
    const char* name;
    std::function<ResultPtr(AppleSignInPlugin&)> login;
  };
  // Brings the three ways to log in to one shape, a function returning the result, so that the
  // same checks run on each of them.
  const Form forms[] = {
      {"callback",
       [this](AppleSignInPlugin& plugin) {
         ResultPtr answer;
         plugin.Login([&](const ResultPtr& r) { answer = r; });
         // Waits for at most 10 frames. A callback that never comes leaves the answer null, which
         // the loop's assertion reports.
         frames_.TickUntil([&] { return answer != nullptr; }, 10);
         return answer;
       }},
      {"task", [this](AppleSignInPlugin& plugin) { return Await(plugin.LoginAsync()); }},
      {"routine",
       [this](AppleSignInPlugin& plugin) {
         ResultPtr answer;
         Await(plugin.LoginCoroutine([&](const ResultPtr& r) { answer = r; }));
         return answer;
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    {
      // Lives in a block of its own, so this plug-in is gone before the next start is tried.
      AppleSignInPlugin plugin;
      Initialize(plugin);
      Auth().ScriptSignIn({Outcome::Completed, AppleUser(true), {}});
      Auth().ScriptToken({Outcome::Faulted, {}, "token refused"});
      const ResultPtr answer = form.login(plugin);
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer->ResultCode(), ResultCode::PluginError);
      EXPECT_EQ(plugin.LoginUser(), nullptr);
      EXPECT_FALSE(plugin.IsLoggedIn());
      EXPECT_FALSE(eng::ProtectedStore::Shared().HasKey(key));
    }
    // The next start: nothing in memory, and nothing stored to restore.
    Impl::ClassWideLoginUser<Impl::AppleSignInImpl>() = nullptr;
    // The class-wide user outlives a single plug-in object, so it had to be cleared. What this new
    // plug-in knows of a user can then come from the store alone.
    AppleSignInPlugin next;
    Initialize(next);
    EXPECT_FALSE(next.IsLoggedIn());
    EXPECT_EQ(next.LoginUser(), nullptr);
  }
  // A token fetched gives a signed-in user, saved.
  AppleSignInPlugin plugin;
  Initialize(plugin);
  Auth().ScriptSignIn({Outcome::Completed, AppleUser(true), {}});
  Auth().ScriptToken({Outcome::Completed, "good-token", {}});
  EXPECT_TRUE(Await(plugin.LoginAsync())->IsSuccess());
  ASSERT_NE(plugin.LoginUser(), nullptr);
  EXPECT_EQ(plugin.LoginUser()->AccessToken(), "good-token");
  EXPECT_TRUE(eng::ProtectedStore::Shared().HasKey(key));
}

TEST_F(AppleSignInPluginTest, AFailedFirebaseStartUpRestoresTheStoredUserButRefusesALogin) {
  Settings().SupportAutoLogin = Settings().SupportAutoLoginWithLocalData = true;
  // Stands for a user saved by an earlier run. The identifier alone is enough for the restore
  // checked here.
  eng::ProtectedStore::Shared().SetString("com.corvel.test.Corvel.Plugins.AppleSignIn.Login",
                                          R"({"userId":"apple-saved"})");
  AppleSignInPlugin plugin;
  Initialize(plugin, eng::sdk::DependencyStatus::UnavailableOther);
  EXPECT_FALSE(plugin.IsInitialized());
  // Restoring needs the local store and not Firebase, so a user is present although the plug-in is
  // not initialized.
  EXPECT_TRUE(plugin.IsLoggedIn());
  EXPECT_EQ(plugin.LoginUserId(), "apple-saved");
  EXPECT_EQ(Await(plugin.LoginAsync())->ResultCode(), ResultCode::NotInitialized);
  // The login was turned away before any sign-in request reached Firebase.
  EXPECT_TRUE(Auth().Providers().empty());
}

TEST_F(AppleSignInPluginTest, LogoutSignsOutOfFirebaseOnlyWithACurrentUser) {
  AppleSignInPlugin plugin;
  Initialize(plugin);
  // Puts a user straight into the class-wide slot: the plug-in now has a user while Firebase has
  // none, so the logout must leave Firebase alone. The null callback must be accepted as well.
  Impl::ClassWideLoginUser<Impl::AppleSignInImpl>() = std::make_shared<::Plugins::LoginUser>();
  plugin.Logout(nullptr);
  EXPECT_EQ(Auth().SignOutCount(), 0);
  Auth().ScriptSignIn({Outcome::Completed, AppleUser(true), {}});
  Auth().ScriptToken({Outcome::Completed, "t", {}});
  Await(plugin.LoginAsync());
  // Complete as soon as it returns, with no frame ticked. This time a real sign-in came first, so
  // Firebase is signed out once.
  EXPECT_TRUE(plugin.LogoutCoroutine(nullptr).IsCompleted());
  EXPECT_EQ(Auth().SignOutCount(), 1);
  EXPECT_FALSE(plugin.IsLoggedIn());
  EXPECT_TRUE(plugin.CommandAsync("x").GetResult()->IsSuccess());
}

// The plug-in dropped while its task-form sign-in waits, or from inside the callback form's
// answer; and the pause host destroyed while the sign-in waits (ASan watches).
TEST_F(AppleSignInPluginTest, OwnersDestroyedWhileTheSignInWaitsAreSafe) {
  // Step 0 drops the plug-in during the wait, step 1 drops it from inside its own callback, and
  // step 2 destroys the pause host.
  for (const int step : {0, 1, 2}) {
    auto plugin = std::make_shared<AppleSignInPlugin>();
    Initialize(*plugin);
    Auth().ScriptSignIn({Outcome::Held, nullptr, {}});
    Auth().ScriptToken({Outcome::Completed, "t", {}});
    eng::task::Task<ResultPtr> task;
    int answers = 0;
    if (step == 0) {
      task = plugin->LoginAsync();
      // From here the test holds the task alone. It must still complete with success, so the
      // waiting sign-in may not depend on the plug-in object.
      plugin.reset();
    } else if (step == 1) {
      plugin->Login([&](const ResultPtr&) {
        // Counted before the reset, so the callback reads nothing of its own after the plug-in has
        // gone.
        ++answers;
        plugin.reset();
      });
    } else {
      task = plugin->LoginAsync();
      eng::DestroyImmediate(PluginHelperObject::Instance()->GetSceneObject());
    }
    // The answer comes after the owner or the host was destroyed in steps 0 and 2; in step 1 it is
    // what triggers the destruction.
    Auth().FinishHeldSignIn({Outcome::Completed, AppleUser(true), {}});
    frames_.Tick(3);
    if (step != 1) {
      ASSERT_TRUE(task.IsCompleted()) << step;
      EXPECT_TRUE(task.GetResult()->IsSuccess()) << step;
    } else {
      EXPECT_EQ(answers, 1);
      EXPECT_EQ(plugin, nullptr);
    }
    // Clears the state shared between steps, the class-wide user included. The configuration and
    // settings are then built again for the next round, with the identifier filled in and the rest
    // left at its defaults.
    rt::StaticReset::ResetAll();
    Configure();
    PluginSetting setting;
    setting.AppIdentifier = "com.corvel.test";
    auto settings = std::make_shared<PluginSettings>();
    settings->Settings = {setting};
    PluginSettings::SetResource(settings);
  }
}

}  // namespace apple_sign_in_plugin_test
