// Google sign-in over the Google Sign-In SDK stand-in: the configuration, the silent sign-in
// at start-up with its fallback to the stored user, the interactive sign-in's outcomes, the
// sign-out, and every SDK answer applied on the frame thread.
#include <gtest/gtest.h>

#include <chrono>

#include <thread>

#include <algorithm>
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/google_sign_in_sdk.h"
#include "services/plugins/google_sign_in_plugin.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace google_sign_in_plugin_test {

using namespace ::Plugins;
using eng::sdk::GoogleSignInSdk;
using eng::sdk::GoogleSignInUser;
using Outcome = GoogleSignInSdk::Outcome;
using Call = GoogleSignInSdk::Call;
using eng::task::Task;

// The tests plant, look up and delete the saved user under this key. It begins with the identifier
// that the fixture passes to SetIdentifier, so the two texts have to change together: the fallback
// cases plant a save here and expect the plug-in to read it.
constexpr const char* kKey = "com.corvel.test.Corvel.Plugins.GoogleSignIn.Login";

GoogleSignInUser Someone(std::string id) {
  GoogleSignInUser user;
  user.UserId = id;
  user.IdToken = "id-token-" + id;
  user.AuthCode = "auth-code-" + id;
  user.Email = id + "@gmail.test";
  user.DisplayName = "Player " + id;
  user.GivenName = "Given";
  user.ImageUrl = "https://img.test/" + id;
  return user;
}

class GoogleSignInPluginTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so folder_ already has its path here.
  GoogleSignInPluginTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
  }
  // Installs a settings resource with one entry and returns a reference into the settings the
  // plug-in will read, so a test can go on changing them. Such changes have to come before
  // Initialize, which is when the SDK gets its configuration. AppIdentifier repeats the identifier
  // set by the fixture.
  GoogleSignInSettings& Use(bool autoLogin, bool localData) {
    PluginSetting setting;
    setting.AppIdentifier = "com.corvel.test";
    auto& google = setting.Android.GoogleSignIn;
    google.SupportLogin = true;
    google.SupportAutoLogin = autoLogin;
    google.SupportAutoLoginWithLocalData = localData;
    auto settings = std::make_shared<PluginSettings>();
    settings->Settings = {setting};
    PluginSettings::SetResource(settings);
    return PluginSettings::Instance()->GetSetting().GoogleSignIn;
  }
  GoogleSignInSdk& Sdk() { return GoogleSignInSdk::DefaultInstance(); }
  template <class T>
  T Await(Task<T> task) {
    // The SDK answers on its own threads and the answer is applied on the frame thread: give
    // it real time, not a count of frames, so a loaded machine does not fail the case.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // WaitIdle comes first so that the SDK's answer is already queued when the tick applies it. A
    // task that is complete on entry costs no tick.
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
      Sdk().WaitIdle();
      frames_.Tick();
    }
    // An EXPECT, because gtest's ASSERT macros need a function returning void. After a time-out
    // the failure is recorded and the code still goes on to GetResult.
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
  }
  // Success is expected even where the silent sign-in was scripted to fail: starting up and being
  // signed in are separate results, so tests look at LoginUser or LoginUserId for the second.
  void Initialize(GoogleSignInPlugin& plugin) {
    EXPECT_TRUE(Await(plugin.InitializeAsync())->IsSuccess());
  }
  bool Stored() { return eng::ProtectedStore::Shared().HasKey(kKey); }

  testing_support::FrameDriver frames_;
  testing_support::TempDataFolder folder_;
};

// A save is planted and local data is allowed, yet no user appears: without auto login the save is
// not used. Comparing the whole call list with a single Configure also rules out a silent sign-in.
TEST_F(GoogleSignInPluginTest, WithoutAutoLoginInitialisingOnlyConfiguresTheSdkFromTheTenSettings) {
  auto& settings = Use(false, true);
  settings.WebClientId = "client-1";
  settings.RequestIdToken = settings.RequestAuthCode = settings.RequestEmail = true;
  settings.AccountName = "someone";
  settings.AdditionalScopes = {"games"};
  eng::ProtectedStore::Shared().SetString(kKey, R"({"userId":"saved"})");
  GoogleSignInPlugin plugin;
  EXPECT_FALSE(plugin.IsInitialized());
  Initialize(plugin);
  EXPECT_TRUE(plugin.IsInitialized());
  EXPECT_EQ(Sdk().Calls(), std::vector<Call>{Call::Configure});
  ASSERT_TRUE(Sdk().Configuration().has_value());
  EXPECT_EQ(Sdk().Configuration()->WebClientId, "client-1");
  EXPECT_TRUE(Sdk().Configuration()->RequestIdToken);
  EXPECT_TRUE(Sdk().Configuration()->RequestAuthCode);
  EXPECT_EQ(Sdk().Configuration()->AccountName, "someone");
  EXPECT_EQ(Sdk().Configuration()->AdditionalScopes, std::vector<std::string>{"games"});
  EXPECT_EQ(plugin.LoginUser(), nullptr);
}

// The silent sign-in fails in each case, so the user can come from nowhere but the save. A good
// save gives "saved-7", a save with an empty id gives no user and is deleted, and with local data
// off a good save is passed over.
TEST_F(GoogleSignInPluginTest, AFailedSilentSignInFallsBackToTheStoredUserOnlyWithLocalData) {
  struct Case {
    const char* name;
    bool localData;
    const char* stored;
    const char* expectedUser;  // "" none
  };
  const Case cases[] = {
      {"valid save", true, R"({"userId":"saved-7","email":"s@x.test"})", "saved-7"},
      {"empty id", true, R"({"userId":""})", ""},
      {"local data off", false, R"({"userId":"saved-7"})", ""},
  };
  for (const Case& c : cases) {
    Use(true, c.localData);
    eng::ProtectedStore::Shared().SetString(kKey, c.stored);
    // Scripted before Initialize, because the silent sign-in runs as part of it.
    Sdk().ScriptSilentSignIn({Outcome::Faulted, std::nullopt, "no account"});
    GoogleSignInPlugin plugin;
    Initialize(plugin);
    EXPECT_EQ(plugin.LoginUserId(), c.expectedUser) << c.name;
    if (std::string(c.name) == "empty id") {
      EXPECT_FALSE(Stored()) << c.name;
    }
    // Tests the first character: "" starts with its terminator and skips the block, "saved-7"
    // enters it.
    if (*c.expectedUser) {
      // Signed in from the save: the login answers with it and opens no chooser.
      const ResultPtr login = Await(plugin.LoginAsync());
      EXPECT_TRUE(login->IsSuccess()) << c.name;
      EXPECT_EQ(std::dynamic_pointer_cast<::Plugins::LoginUser>(login->PluginResult())->userId,
                "saved-7");
      EXPECT_EQ(std::count(Sdk().Calls().begin(), Sdk().Calls().end(), Call::SignIn), 0) << c.name;
    }
    // Process-wide state is reset between cases, so the application has to be configured again as
    // in the fixture's constructor; Use installs the settings again at the top of the next pass.
    // The data folder stays the same one.
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
  }
}

TEST_F(GoogleSignInPluginTest, ASilentSignInSetsTheUserAndIsStoredOnlyWithBothFlags) {
  for (const bool localData : {true, false}) {
    Use(true, localData);
    Sdk().ScriptSilentSignIn({Outcome::Completed, Someone("g-5"), {}});
    GoogleSignInPlugin plugin;
    Initialize(plugin);
    const auto user = plugin.LoginUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->UserId(), "g-5");
    // The names differ on the two sides: the SDK's IdToken becomes AccessToken, its AuthCode
    // becomes AuthToken and its DisplayName becomes UserName.
    EXPECT_EQ(user->AccessToken(), "id-token-g-5");
    EXPECT_EQ(user->AuthToken(), "auth-code-g-5");
    EXPECT_EQ(user->UserName(), "Player g-5");
    EXPECT_TRUE(user->Permissions().empty());
    EXPECT_EQ(user->ExpirationTime(), rt::DateTime());
    EXPECT_EQ(Stored(), localData) << localData;
    // The next pass uses the same folder and expects no save, so the one written with local data
    // on must go first.
    eng::ProtectedStore::Shared().DeleteKey(kKey);
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
  }
}

// Runs one interactive sign-in per scripted outcome. A Pending answer does not keep the task
// waiting; it ends as PluginError. Two rows share the line "GoogleSignInImpl Complete", so there
// the result code tells a named user from a missing one. The log texts are matched with their
// spelling as it stands.
TEST_F(GoogleSignInPluginTest, EachSignInOutcomeEndsInItsCodeAndLogLine) {
  struct Case {
    GoogleSignInSdk::Script script;
    ResultCode code;
    const char* line;
    bool exceptionPayload;
  };
  const Case cases[] = {
      {{Outcome::Faulted, std::nullopt, "network"},
       ResultCode::PluginError,
       "GoogleSignInImpl Falted",
       true},
      {{Outcome::Cancelled, std::nullopt, {}},
       ResultCode::Cancelled,
       "GoogleSignInImpl Cacelled",
       false},
      {{Outcome::Completed, Someone("g-1"), {}},
       ResultCode::Success,
       "GoogleSignInImpl Complete",
       false},
      {{Outcome::Pending, std::nullopt, {}},
       ResultCode::PluginError,
       "GoogleSignInImpl InProcess",
       false},
      // Finished, but naming no user: no one signed in.
      {{Outcome::Completed, std::nullopt, {}},
       ResultCode::PluginError,
       "GoogleSignInImpl Complete",
       false},
      {{Outcome::Throws, std::nullopt, "no chooser"},
       ResultCode::PluginError,
       "GoogleSignInImpl Exception",
       true},
  };
  Use(false, false);
  for (const Case& c : cases) {
    GoogleSignInPlugin plugin;
    Initialize(plugin);
    Sdk().ScriptSignIn(c.script);
    // Opened after Initialize, so the captured entries belong to the login and not to the
    // start-up.
    eng::LogCapture log;
    const ResultPtr result = Await(plugin.LoginAsync());
    EXPECT_EQ(result->ResultCode(), c.code) << c.line;
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.line)) << c.line;
    // The cast gives null for a missing payload and for one of another type alike. False in the
    // table therefore means "no exception carried", not "no payload".
    EXPECT_EQ(std::dynamic_pointer_cast<PluginValue<std::exception_ptr>>(result->PluginResult()) !=
                  nullptr,
              c.exceptionPayload)
        << c.line;
    EXPECT_EQ(plugin.IsLoggedIn(), c.code == ResultCode::Success) << c.line;
    // The tokens and the mail address must stay out of the log. The row with Someone("g-1") is the
    // one that gives this check something to find.
    for (const auto& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("id-token"), std::string::npos);
      EXPECT_EQ(entry.message.find("auth-code"), std::string::npos);
      EXPECT_EQ(entry.message.find("@gmail.test"), std::string::npos);
    }
    // The signed-in user is shared by the class, not held by one plug-in object. Without clearing
    // it, the Pending case after the successful one would start with "g-1" signed in and its
    // IsLoggedIn check would fail.
    Impl::ClassWideLoginUser<Impl::GoogleSignInImpl>() = nullptr;
  }
}

TEST_F(GoogleSignInPluginTest, TheSignInAnswerIsAppliedOnTheFrameThreadOnly) {
  Use(false, false);
  GoogleSignInPlugin plugin;
  Initialize(plugin);
  // Held keeps the sign-in open until FinishHeld supplies the outcome.
  Sdk().ScriptSignIn({Outcome::Held, std::nullopt, {}});
  std::thread::id calledOn;
  ResultPtr answer;
  plugin.Login([&](const ResultPtr& r) {
    answer = r;
    calledOn = std::this_thread::get_id();
  });
  // WaitIdle after FinishHeld makes the two null checks below meaningful: the SDK side is done by
  // then, so what is still missing is the tick, not the answer.
  Sdk().FinishHeld({Outcome::Completed, Someone("g-2"), {}});
  Sdk().WaitIdle();
  // The SDK has answered on its thread; nothing has changed here yet.
  EXPECT_EQ(plugin.LoginUser(), nullptr);
  EXPECT_EQ(answer, nullptr);
  frames_.Tick();
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->IsSuccess());
  EXPECT_EQ(calledOn, std::this_thread::get_id());
  EXPECT_EQ(plugin.LoginUserId(), "g-2");
}

TEST_F(GoogleSignInPluginTest, ALogoutWithoutCallbackStillSignsOutOfTheSdk) {
  Use(false, false);
  Sdk().ScriptSignIn({Outcome::Completed, Someone("g-3"), {}});
  GoogleSignInPlugin plugin;
  Initialize(plugin);
  Await(plugin.LoginAsync());
  eng::LogCapture log;
  // The sign-out is checked right after the call, with no tick between, so both the log line and
  // the SDK call have to happen inside Logout itself.
  plugin.Logout(nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# GoogleSignIn: SignOut"));
  EXPECT_EQ(Sdk().Calls().back(), Call::SignOut);
  EXPECT_FALSE(plugin.IsLoggedIn());
  EXPECT_TRUE(Await(plugin.CommandAsync("any"))->IsSuccess());
}

// The plug-in dropped while the SDK's chooser is open, or by the caller from inside the
// answer, in each form: the answer touches nothing of it (ASan watches).
TEST_F(GoogleSignInPluginTest, APluginDestroyedWhileSigningInOrFromItsAnswerIsSafe) {
  Use(false, false);
  struct Case {
    const char* name;
    int form;  // 0 callback, 1 task, 2 routine
    bool fromAnswer;
  };
  // There is no task row with fromAnswer set, because the task form takes no callback from which
  // the plug-in could be dropped.
  const Case cases[] = {{"callback, dropped while open", 0, false},
                        {"task, dropped while open", 1, false},
                        {"routine, dropped while open", 2, false},
                        {"callback, dropped by its answer", 0, true},
                        {"routine, dropped by its answer", 2, true}};
  for (const Case& c : cases) {
    // Held by a shared pointer that the callback captures by reference, so reset() inside the
    // answer destroys the plug-in while its own code may still be running.
    auto plugin = std::make_shared<GoogleSignInPlugin>();
    Initialize(*plugin);
    Sdk().ScriptSignIn({Outcome::Held, std::nullopt, {}});
    int answers = 0;
    auto onAnswer = [&](const ResultPtr&) {
      ++answers;
      if (c.fromAnswer) plugin.reset();
    };
    // Declared outside the branches so that the task or routine outlives the plug-in; an answer
    // then still has somewhere to arrive.
    Task<ResultPtr> task;
    Task<void> routine;
    if (c.form == 0) plugin->Login(onAnswer);
    if (c.form == 1) task = plugin->LoginAsync();
    if (c.form == 2) routine = plugin->LoginCoroutine(onAnswer);
    if (!c.fromAnswer) plugin.reset();
    Sdk().FinishHeld({Outcome::Completed, Someone("g-4"), {}});
    Sdk().WaitIdle();
    frames_.Tick(2);
    EXPECT_EQ(plugin, nullptr) << c.name;
    // For a plug-in dropped while the chooser is open, the number of answers is left open; the
    // point there is that nothing breaks.
    if (c.fromAnswer) {
      EXPECT_EQ(answers, 1) << c.name;
    }
    // A user left signed in could let the next pass's login answer without opening the chooser,
    // and the Held script would go unused.
    Impl::ClassWideLoginUser<Impl::GoogleSignInImpl>() = nullptr;
  }
}

}  // namespace google_sign_in_plugin_test
