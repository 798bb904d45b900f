// Facebook over the Facebook SDK stand-in: initialisation and the session found at start,
// the permission lists a login asks for, the login's outcomes, the throwing log out, app
// events and app links.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/facebook_sdk.h"
#include "services/plugins/facebook_plugin.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace facebook_plugin_test {

using namespace ::Plugins;
using eng::sdk::FacebookSdk;

class FacebookPluginTest : public ::testing::Test {
 protected:
  FacebookPluginTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
    PluginSetting setting;
    setting.AppIdentifier = "com.corvel.test";
    setting.Android.Facebook.SupportLogin = true;
    auto settings = std::make_shared<PluginSettings>();
    settings->Settings = {setting};
    PluginSettings::SetResource(settings);
  }
  // Returns a reference into the shared settings, so a test can change the permission lists or the
  // auto-login flags in place.
  FacebookSettings& Settings() { return PluginSettings::Instance()->GetSetting().Facebook; }
  FacebookSdk& Sdk() { return FacebookSdk::Shared(); }
  // The request has to be made before CompleteInit, which answers it. A failing ASSERT leaves only
  // this helper, and the calling test carries on.
  void Initialize(FacebookPlugin& plugin) {
    auto init = plugin.InitializeAsync();
    Sdk().CompleteInit();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.GetResult()->IsSuccess());
  }

  testing_support::FrameDriver frames_;
  testing_support::TempDataFolder folder_;
};

TEST_F(FacebookPluginTest, TheRoutineEndsOnlyAfterInitCompleteAndTheSessionFoundThenIsTheUser) {
  auto access = std::make_shared<eng::sdk::FacebookAccessToken>();
  access->TokenString = "fb-access";
  access->UserId = "fb-7";
  access->Permissions = {"public_profile"};
  // The session is in place before initialisation, so the plug-in finds its user without a login.
  Sdk().SetSession(access, nullptr, nullptr);
  std::vector<bool> hidden;
  FacebookPlugin plugin([&hidden](bool shown) { hidden.push_back(shown); });
  ResultPtr answer;
  auto routine = plugin.InitializeCoroutine([&](const ResultPtr& r) { answer = r; });
  EXPECT_FALSE(routine.IsCompleted());
  // The visibility change arrives while initialisation is still pending and must reach the
  // callback all the same.
  Sdk().HideUnity(false);
  Sdk().CompleteInit();
  EXPECT_TRUE(routine.IsCompleted());
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->IsSuccess());
  EXPECT_EQ(hidden, std::vector<bool>{false});
  EXPECT_EQ(plugin.LoginUserId(), "fb-7");
  EXPECT_EQ(plugin.LoginUser()->Permissions(), std::vector<std::string>{"public_profile"});
  EXPECT_EQ(Sdk().Calls().at(1).name, "ActivateApp");
}

TEST_F(FacebookPluginTest, AnEmptyPermissionListAsksForTheDefaultsAndAnUnknownTypeIsRefusedOnce) {
  FacebookPlugin plugin;
  Initialize(plugin);
  // In these scripted answers, a true first field gives Cancelled, and an error text in the second
  // gives PluginError.
  Sdk().ScriptLogin({true, {}, nullptr, nullptr});
  EXPECT_EQ(plugin.LoginAsync(FacebookPermissionType::Read).GetResult()->ResultCode(),
            ResultCode::Cancelled);
  Settings().PublishPermissions = {"publish_actions"};
  Sdk().ScriptLogin({false, "denied", nullptr, nullptr});
  EXPECT_EQ(plugin.LoginAsync(FacebookPermissionType::Publish).GetResult()->ResultCode(),
            ResultCode::PluginError);
  const auto& calls = Sdk().Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2].name, "LogInWithReadPermissions");
  // With no read permissions configured, the SDK receives no list at all instead of an empty one,
  // which leaves the defaults to it.
  EXPECT_FALSE(calls[calls.size() - 2].permissions.has_value());
  EXPECT_EQ(calls.back().permissions, std::vector<std::string>{"publish_actions"});

  const std::size_t before = calls.size();
  int answers = 0;
  // Starts as Success so that a callback which never set it could not pass for the expected
  // InvalidParameter.
  ResultCode code = ResultCode::Success;
  plugin.Login(static_cast<FacebookPermissionType>(5), [&](const ResultPtr& r) {
    ++answers;
    code = r->ResultCode();
  });
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(code, ResultCode::InvalidParameter);
  // The unknown type is refused before the SDK is called, so the number of recorded calls has not
  // moved.
  EXPECT_EQ(Sdk().Calls().size(), before);
  EXPECT_FALSE(plugin.IsLoggedIn());
}

TEST_F(FacebookPluginTest, ASuccessWithOnlyAProfileGivesItsFieldsAndEmptyTokens) {
  auto profile = std::make_shared<eng::sdk::FacebookProfile>();
  profile->Email = "p@fb.test";
  profile->Name = "Pat";
  profile->ImageURL = "https://img.test/pat";
  Sdk().SetSession(nullptr, nullptr, profile);
  FacebookPlugin plugin;
  Initialize(plugin);
  // The login answer carries no token. It succeeds only because the session set above has a
  // profile; the next test gives the same answer without one and fails.
  Sdk().ScriptLogin({false, {}, nullptr, nullptr});
  const ResultPtr result = plugin.LoginAsync().GetResult();
  EXPECT_TRUE(result->IsSuccess());
  const auto user = plugin.LoginUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->Email(), "p@fb.test");
  EXPECT_EQ(user->UserName(), "Pat");
  EXPECT_EQ(user->ImageUrl(), "https://img.test/pat");
  EXPECT_EQ(user->AccessToken(), "");
  EXPECT_EQ(user->AuthToken(), "");
}

// With the sign-ins kept for the next start, the failed one keeps nothing: no user is held,
// none is stored, and the next start finds none.
TEST_F(FacebookPluginTest, AnAnswerWithNeitherTokenNorProfileIsAFailedSignInWithNoUser) {
  // Both flags are on so that a successful login would be stored; only then does the missing key
  // below show that a failed one is not.
  Settings().SupportAutoLogin = Settings().SupportAutoLoginWithLocalData = true;
  {
    FacebookPlugin plugin;
    Initialize(plugin);
    Sdk().ScriptLogin({false, {}, nullptr, nullptr});
    const ResultPtr result = plugin.LoginAsync().GetResult();
    EXPECT_EQ(result->ResultCode(), ResultCode::PluginError);
    EXPECT_EQ(plugin.LoginUser(), nullptr);
    EXPECT_FALSE(plugin.IsLoggedIn());
    EXPECT_FALSE(
        eng::ProtectedStore::Shared().HasKey("com.corvel.test.Corvel.Plugins.Facebook.Login"));
  }
  // The first plug-in is gone by now, so a user found here could come only from stored data.
  FacebookPlugin next;
  Initialize(next);
  EXPECT_EQ(next.LoginUser(), nullptr);
}

TEST_F(FacebookPluginTest, AThrowingLogOutIsLoggedAnsweredAsAFailureAndStillClearsTheUser) {
  Settings().SupportAutoLogin = Settings().SupportAutoLoginWithLocalData = true;
  FacebookPlugin plugin;
  Initialize(plugin);
  auto access = std::make_shared<eng::sdk::FacebookAccessToken>();
  access->UserId = "fb-9";
  Sdk().ScriptLogin({false, {}, access, nullptr});
  EXPECT_TRUE(plugin.LoginAsync().GetResult()->IsSuccess());
  // Confirms that the login was stored, so that its absence after the log out proves a removal.
  EXPECT_TRUE(
      eng::ProtectedStore::Shared().HasKey("com.corvel.test.Corvel.Plugins.Facebook.Login"));
  // The SDK throws from inside the log out. The plug-in must turn that into a PluginError result
  // and still drop both the user in memory and the stored login.
  Sdk().ThrowOnLogOut("session lost");
  eng::LogCapture log;
  const auto result = plugin.LogoutAsync().GetResult();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->IsSuccess());
  EXPECT_EQ(result->ResultCode(), ResultCode::PluginError);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "# FB.LogOut, session lost"));
  EXPECT_EQ(plugin.LoginUser(), nullptr);
  EXPECT_FALSE(
      eng::ProtectedStore::Shared().HasKey("com.corvel.test.Corvel.Plugins.Facebook.Login"));
}

TEST_F(FacebookPluginTest, AppLinksAndEventsWaitForTheSdkAndTheLinksUrlIsItsText) {
  FacebookPlugin plugin;
  DeepLinkResultPtr early;
  plugin.GetDirectDeepLink([&](const DeepLinkResultPtr& r) { early = r; });
  // Before initialisation the answer comes within the call, as NotInitialized, and is not held
  // back.
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->ResultCode(), ResultCode::NotInitialized);
  plugin.AddEvent("fb_mobile_level_achieved", nullptr);
  // The event sent above, with null parameters, must not have reached the SDK yet.
  for (const auto& call : Sdk().Calls()) EXPECT_NE(call.name, "LogAppEvent");
  Initialize(plugin);
  eng::sdk::FacebookAppLinkResult link;
  link.Url = "corvel://invite?code=7";
  link.Extras = {{"code", std::string("7")}};
  Sdk().ScriptAppLink(link);
  const DeepLinkResultPtr direct = plugin.GetDirectDeepLinkAsync().GetResult();
  EXPECT_TRUE(direct->IsSuccess());
  EXPECT_EQ(direct->TextData(), "corvel://invite?code=7");
  ASSERT_NE(direct->Data(), nullptr);
  // The extras arrive as std::any, so the cast must name the exact stored type, std::string;
  // another type would throw.
  EXPECT_EQ(std::any_cast<std::string>(direct->Data()->at("code")), "7");
  const EventParameters parameters{{"level", 3}};
  plugin.AddEvent("fb_mobile_level_achieved", &parameters);
  EXPECT_EQ(Sdk().Calls().back().eventName, "fb_mobile_level_achieved");
  EXPECT_EQ(Sdk().Calls().back().parameterCount, 1u);
}

// The plug-in dropped before the SDK answers its initialisation or a login, or by the
// caller from inside the login answer: nothing of it is touched afterwards (ASan watches).
TEST_F(FacebookPluginTest, APluginDestroyedBeforeOrInsideItsAnswerIsSafe) {
  // Step 0 drops the plug-in before the SDK answers its initialisation, step 1 before it answers
  // the login, and step 2 from inside the login callback. In all three the callback must still run
  // exactly once.
  for (const int step : {0, 1, 2}) {
    auto plugin = std::make_shared<FacebookPlugin>([](bool) {});
    int answers = 0;
    if (step == 0) {
      plugin->Initialize([&](const ResultPtr&) { ++answers; });
      plugin.reset();
      // Both SDK callbacks fire with the plug-in already gone, so neither may rely on it still
      // being there.
      Sdk().HideUnity(true);
      Sdk().CompleteInit();
    } else {
      Initialize(*plugin);
      plugin->Login([&](const ResultPtr&) {
        ++answers;
        if (step == 2) plugin.reset();
      });
      if (step == 1) plugin.reset();
      auto access = std::make_shared<eng::sdk::FacebookAccessToken>();
      access->UserId = "fb-1";
      // The login was left pending, not scripted beforehand, which makes room for the drop in step
      // 1 between the request and this answer.
      Sdk().AnswerLogin({false, {}, access, nullptr});
    }
    EXPECT_EQ(answers, 1) << step;
    EXPECT_EQ(plugin, nullptr) << step;
    // Static state returns to its start between steps, so the data folder has to be configured
    // again before the next plug-in is built.
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
  }
}

TEST_F(FacebookPluginTest, APluginDroppedFromInsideItsDeepLinkAnswerIsSafe) {
  auto plugin = std::make_shared<FacebookPlugin>();
  Initialize(*plugin);
  for (const bool direct : {true, false}) {
    // The first round's callback dropped the plug-in, so the second round builds another for the
    // deferred link.
    if (!plugin) {
      plugin = std::make_shared<FacebookPlugin>();
    }
    Sdk().ScriptAppLink({false, {}, {}, "corvel://x", {}, {}});
    int answers = 0;
    auto drop = [&](const DeepLinkResultPtr&) {
      ++answers;
      plugin.reset();
    };
    if (direct) {
      plugin->GetDirectDeepLink(drop);
    } else {
      plugin->GetDeferredDeepLink(drop);
    }
    // No frame is driven in between, so the answer, and with it the drop, happened inside the call
    // on the plug-in itself.
    EXPECT_EQ(answers, 1) << direct;
    EXPECT_EQ(plugin, nullptr) << direct;
  }
}

}  // namespace facebook_plugin_test
