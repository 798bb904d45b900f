// The plug-in layer's results, settings, initialisation and sign-in guards, the local
// login-user store on real files, and the pause relay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/run_config.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/task_completion_source.h"
#include "services/plugins/base_plugin.h"
#include "services/plugins/plugin_helper_object.h"
#include "services/plugins/plugin_settings.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace plugin_base_test {

using namespace ::Plugins;
using eng::task::Task;
using eng::task::TaskCompletionSource;

// Runs the plug-in base classes against a scripted provider, so that each guard, answer and saved
// entry can be seen without a real SDK. A call enters the plug-in, passes the support,
// initialisation and sign-in checks, and only then reaches the scripted implementation, which
// counts it. A successful login leaves its user in memory and in the protected store; logout
// removes both. This empty tag selects the class-wide slot for the signed-in user, which is shared
// by all scripted providers, so tests that need a signed-out start with a new login must clear it.
struct ProviderTag {};

// A provider implementation whose SDK side the test plays: supported or not, initialised or
// not, and each sign-in or sign-out answered now or held until the test answers it.
class ScriptedLoginImpl final : public Impl::LoginPluginImpl {
 public:
  bool supported = true;
  bool initialized = true;
  // Lets the SDK claim a session while no user is held, a state in which login succeeds without a
  // payload.
  bool platformSession = false;
  bool storeOn = true;
  // Counts entries into the initialise, login and logout implementations. Zero proves that a guard
  // answered before the provider was reached.
  int implCalls = 0;
  // The next sign-in's user (null: none) and code; a sign-out's code.
  std::shared_ptr<::Plugins::LoginUser> nextUser;
  ResultCode loginCode = ResultCode::Success;
  ResultCode logoutCode = ResultCode::Success;
  // When set, sign-ins wait for the test.
  bool hold = false;
  // Copies share one task, so a test can keep a copy and answer after the provider is gone. The
  // result it sets is passed on as it is; SignIn does not run on this path.
  TaskCompletionSource<ResultPtr> pending;
  // Completes a held callback login. Its argument is ignored, as the result comes from SignIn at
  // the moment of the call.
  std::function<void(ResultPtr)> pendingCallback;

  bool IsSupported() override { return supported; }
  bool IsInitialized() override { return initialized; }

 protected:
  void InitializeImpl(ResultCallback callback) override {
    ++implCalls;
    initialized = true;
    if (callback) callback(MakeResult(ResultCode::Success));
  }
  Task<ResultPtr> InitializeAsyncImpl() override {
    ++implCalls;
    initialized = true;
    return eng::task::FromResult(MakeResult(ResultCode::Success));
  }
  // Delegates to the callback form, which also does the counting, so one routine counts once.
  Task<void> InitializeCoroutineImpl(ResultCallback callback) override {
    InitializeImpl(std::move(callback));
    return eng::task::CompletedTask();
  }
  Task<ResultPtr> CommandAsyncImpl(std::string) override {
    return eng::task::FromResult(MakeResult(ResultCode::Success));
  }

  // The user lives in static storage and not in this object, so it survives the plug-in and is
  // seen by the next instance.
  std::shared_ptr<::Plugins::LoginUser> GetLoginUser() override {
    return Impl::ClassWideLoginUser<ProviderTag>();
  }
  void SetLoginUser(std::shared_ptr<::Plugins::LoginUser> user) override {
    Impl::ClassWideLoginUser<ProviderTag>() = std::move(user);
  }
  // Only the tail of the store key. The entry is kept under the application identifier and a fixed
  // prefix, as the fixture's Key shows.
  std::string LocalLoginUserKey() override { return "GoogleSignIn.Login"; }
  bool IsPlatformLoggedIn() override { return platformSession; }
  bool SupportLoginWithLocalData() override { return storeOn; }

  // Sets the user whatever the code is, so a failing login code leaves a user behind for the base
  // class to clear.
  ResultPtr SignIn() {
    SetLoginUser(nextUser);
    return std::make_shared<LoginResult>(loginCode, nextUser);
  }
  void LoginImpl(ResultCallback callback) override {
    ++implCalls;
    if (hold) {
      // SignIn has finished before the caller's callback begins, so nothing here uses this object
      // after a callback that destroys it.
      pendingCallback = [this, callback](ResultPtr) { callback(SignIn()); };
      return;
    }
    callback(SignIn());
  }
  Task<ResultPtr> LoginAsyncImpl() override {
    ++implCalls;
    if (hold) return pending.Task();
    return eng::task::FromResult(SignIn());
  }
  // Ignores the hold flag: the routine form is answered at once in every test.
  Task<void> LoginCoroutineImpl(ResultCallback callback) override {
    ++implCalls;
    ResultPtr result = SignIn();
    if (callback) callback(result);
    return eng::task::CompletedTask();
  }
  void LogoutImpl(ResultCallback callback) override {
    ++implCalls;
    callback(MakeResult(logoutCode));
  }
  Task<ResultPtr> LogoutAsyncImpl() override {
    ++implCalls;
    return eng::task::FromResult(MakeResult(logoutCode));
  }
  Task<void> LogoutCoroutineImpl(ResultCallback callback) override {
    ++implCalls;
    if (callback) callback(MakeResult(logoutCode));
    return eng::task::CompletedTask();
  }
};

class ScriptedLoginPlugin final : public BaseLoginPlugin {
 public:
  ScriptedLoginPlugin() { SetImpl(std::make_shared<ScriptedLoginImpl>()); }
  // The cast is valid because the constructor installs exactly this implementation type.
  ScriptedLoginImpl& Sdk() { return static_cast<ScriptedLoginImpl&>(*impl()); }
};

std::shared_ptr<::Plugins::LoginUser> User(std::string id) {
  auto user = std::make_shared<::Plugins::LoginUser>();
  user->userId = std::move(id);
  user->accessToken = "tok-" + user->userId;
  user->email = user->userId + "@mail.test";
  user->authToken = "code-" + user->userId;
  return user;
}

// For tasks that must already be finished. No frame is driven here, so a pending task is reported
// as a failure and not waited for.
template <class T>
T Done(Task<T> task) {
  EXPECT_TRUE(task.IsCompleted());
  return task.GetResult();
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

class PluginBaseTest : public ::testing::Test {
 protected:
  // Settings and the identifier are in place before the plug-in exists, because the stores write
  // below the data folder and the entry's key begins with the identifier.
  PluginBaseTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    eng::Application::SetIdentifier("com.corvel.test");
    plugin_ = std::make_shared<ScriptedLoginPlugin>();
  }
  std::string Key() const { return "com.corvel.test.Corvel.Plugins.GoogleSignIn.Login"; }
  std::string Stored() { return eng::ProtectedStore::Shared().GetString(Key()); }
  bool HasStored() { return eng::ProtectedStore::Shared().HasKey(Key()); }

  testing_support::FrameDriver frames_;
  // Declared before the plug-in and therefore destroyed after it, so the folder is still there
  // while the plug-in goes away.
  testing_support::TempDataFolder folder_;
  std::shared_ptr<ScriptedLoginPlugin> plugin_;
};

TEST(PluginResultTest, OnlySuccessIsSuccessAndTheCodesKeepTheirValues) {
  // The numbers are pinned as well as the names, so inserting a code in the middle or reordering
  // them fails here.
  const std::pair<ResultCode, int> codes[] = {
      {ResultCode::Success, 0},          {ResultCode::Failed, 1},
      {ResultCode::NotSupported, 2},     {ResultCode::PluginError, 3},
      {ResultCode::NotInitialized, 4},   {ResultCode::NotLoggedIn, 5},
      {ResultCode::InvalidParameter, 6}, {ResultCode::Cancelled, 7}};
  for (const auto& [code, value] : codes) {
    EXPECT_EQ(static_cast<int>(code), value);
    EXPECT_EQ(Result(code).IsSuccess(), value == 0) << ToString(code);
  }
  EXPECT_EQ(ToString(ResultCode::Cancelled), "Cancelled");
}

TEST(PluginResultTest, ALoginResultHoldsTheUserOnlyWhereTheFormSaysSo) {
  const auto user = User("u1");
  const LoginResult withUser(ResultCode::Success, user);
  // A user passed as the second argument is not a payload: it is found through LoginUser, while
  // the payload stays null and its type reads as the empty one.
  EXPECT_EQ(withUser.PluginResult(), nullptr);
  EXPECT_EQ(withUser.LoginUser(), user);
  EXPECT_EQ(withUser.ResultType(), std::type_index(typeid(EmptyPayload)));

  // The explicit Payload selects the other constructor. The user is then the payload, and
  // LoginUser still finds it there.
  const LoginResult userAsPayload(ResultCode::Success, Payload(user));
  EXPECT_EQ(userAsPayload.LoginUser(), user);

  const LoginResult other(ResultCode::PluginError,
                          std::make_shared<PluginValue<std::string>>("boom"));
  // A payload of another type must give null rather than be taken for a user.
  EXPECT_EQ(other.LoginUser(), nullptr);
  EXPECT_EQ(other.ResultType(), std::type_index(typeid(PluginValue<std::string>)));
  EXPECT_EQ(LoginResult(ResultCode::Failed).PluginResult(), nullptr);
}

TEST(PluginSettingsTest, TheFirstEntryOfTheAppWinsAndAMissingOneIsMadeWithOnlyItsIdentifier) {
  eng::Application::SetIdentifier("com.corvel.game");
  auto settings = std::make_shared<PluginSettings>();
  PluginSetting first;
  first.AppIdentifier = "com.corvel.game";
  first.Android.GoogleSignIn.SupportLogin = true;
  PluginSetting second = first;
  second.Android.GoogleSignIn.SupportLogin = false;
  PluginSetting other;
  other.AppIdentifier = "com.corvel.other";
  // An entry of another application stands first, so taking entry zero would fail, and the two
  // matching ones disagree, so the choice between them shows.
  settings->Settings = {other, first, second};
  PluginSettings::SetResource(settings);

  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(PluginSettings::Instance()->GetSetting().GoogleSignIn.SupportLogin);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  // The line is printed when the settings are first used, which is why the capture starts before
  // Instance is called.
  EXPECT_NE(printed.find("PluginSettings.InitializeOnLoad : com.corvel.game"), std::string::npos);

  PluginSettings::SetResource(nullptr);
  PluginSetting& made = PluginSettings::Instance()->Setting();
  EXPECT_EQ(made.AppIdentifier, "com.corvel.game");
  EXPECT_FALSE(made.Android.GoogleSignIn.SupportLogin);
  EXPECT_FALSE(made.Android.Facebook.SupportLogin);
  // The same address twice shows that the made entry is kept in the settings and not built again
  // for each call.
  EXPECT_EQ(&PluginSettings::Instance()->Setting(), &made);
}

// The settings the running client reads: the store's "PluginSettings", shipped as the content
// folder's JSON.
TEST(PluginSettingsTest, TheShippedSettingsOfferGoogleAndAppleSignInAndCarryNoKey) {
  // Drops settings cached by an earlier test; otherwise Instance could answer without reading the
  // content folder. The reset at the end does the same for the tests that follow.
  rt::StaticReset::ResetAll();
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  config.content_folder = CORVEL_CONTENT_DIR;
  eng::Application::Configure(config);
  // Registered after Configure and before the first Instance, which is the call that needs the
  // asset.
  RegisterPluginSettingsAsset();
  ::testing::internal::CaptureStdout();
  const PluginSetting& setting = PluginSettings::Instance()->Setting();
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(setting.AppIdentifier, eng::Application::identifier());
  const PlatformSettings& android = setting.Android;
  EXPECT_TRUE(android.GoogleSignIn.SupportLogin);
  EXPECT_TRUE(android.AppleSignIn.SupportLogin);
  EXPECT_TRUE(android.AppleSignIn.RequestEmail);
  // Only the sign is checked, so the shipped timeout can be tuned without touching this test.
  EXPECT_GT(android.AppleSignIn.TaskTimeoutMs, 0);
  EXPECT_FALSE(android.Facebook.SupportLogin);
  // Ids and keys are the deployment's own file's business.
  EXPECT_EQ(android.Appsflyer.DevKey, "");
  EXPECT_EQ(android.GoogleSignIn.WebClientId, "");
  rt::StaticReset::ResetAll();
}

TEST(PluginSettingsTest, EveryPlatformRecordIsReadFromTheSettingsFile) {
  rt::StaticReset::ResetAll();
  testing_support::TempDataFolder folder;
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the settings load. The first entry belongs to another application and turns Google sign-in on,
  // which makes a wrong match visible below.
  std::ofstream(folder.Path() / "PluginSettings.json") << R"({"Settings": [
      {"AppIdentifier": "com.other", "Android": {"GoogleSignIn": {"SupportLogin": true}}},
      {"AppIdentifier": "com.corvel.game", "DebugMode": true,
       "Android": {"GoogleSignIn": {"AdditionalScopes": ["a", "b"]}},
       "iOS": {"AppleSignIn": {"TaskTimeoutMs": 7}},
       "PC": {"VideoAds": {"GameId": "pc-game", "IsTestMode": true}}}]})";
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  // Points the content folder at the temporary one, so the file just written is read in place of
  // the shipped settings.
  config.content_folder = folder.Path().string();
  eng::Application::Configure(config);
  eng::Application::SetIdentifier("com.corvel.game");
  RegisterPluginSettingsAsset();
  ::testing::internal::CaptureStdout();
  auto settings = PluginSettings::Instance();
  EXPECT_TRUE(settings->DebugMode());
  const PluginSetting& setting = settings->Setting();
  ::testing::internal::GetCapturedStdout();
  // The matching entry leaves this out, so it takes the default false; true would mean the value
  // came from the other application's entry.
  EXPECT_FALSE(setting.Android.GoogleSignIn.SupportLogin);
  EXPECT_EQ(setting.Android.GoogleSignIn.AdditionalScopes, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(setting.iOS.AppleSignIn.TaskTimeoutMs, 7);
  EXPECT_EQ(setting.PC.VideoAds.GameId, "pc-game");
  EXPECT_TRUE(setting.PC.VideoAds.IsTestMode);
  rt::StaticReset::ResetAll();
}

TEST_F(PluginBaseTest, AnUnsupportedPluginAnswersNotSupportedInEveryFormWithoutItsImplementation) {
  plugin_->Sdk().supported = false;
  // Also not initialised, so the answers show that missing support is checked first: NotSupported,
  // never NotInitialized.
  plugin_->Sdk().initialized = false;
  std::vector<ResultCode> answers;
  plugin_->Initialize([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
  answers.push_back(Done(plugin_->InitializeAsync())->ResultCode());
  auto routine =
      plugin_->InitializeCoroutine([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
  EXPECT_TRUE(routine.IsCompleted());
  plugin_->Login([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
  answers.push_back(Done(plugin_->LoginAsync())->ResultCode());
  answers.push_back(Done(plugin_->LogoutAsync())->ResultCode());
  // Six answers: three forms of initialising, two of login and one of logout. The count also
  // proves that each callback ran exactly once.
  EXPECT_EQ(answers, std::vector<ResultCode>(6, ResultCode::NotSupported));
  EXPECT_EQ(plugin_->Sdk().implCalls, 0);
  EXPECT_FALSE(plugin_->IsSupportLogin());
}

TEST_F(PluginBaseTest, AnInitialisedPluginAnswersSuccessWithoutPayloadAndTheRoutineEndsAtOnce) {
  ResultPtr seen;
  auto routine = plugin_->InitializeCoroutine([&](const ResultPtr& r) { seen = r; });
  EXPECT_TRUE(routine.IsCompleted());
  ASSERT_NE(seen, nullptr);
  EXPECT_TRUE(seen->IsSuccess());
  EXPECT_EQ(seen->PluginResult(), nullptr);
  EXPECT_TRUE(Done(plugin_->InitializeAsync())->IsSuccess());
  // A null callback is allowed, and the call must simply return.
  plugin_->Initialize(nullptr);
  // All three forms saw an initialised provider and answered on their own.
  EXPECT_EQ(plugin_->Sdk().implCalls, 0);

  plugin_->Sdk().initialized = false;
  EXPECT_TRUE(Done(plugin_->InitializeAsync())->IsSuccess());
  EXPECT_EQ(plugin_->Sdk().implCalls, 1);
  // Not initialised: sign-in is refused.
  plugin_->Sdk().initialized = false;
  EXPECT_EQ(Done(plugin_->LoginAsync())->ResultCode(), ResultCode::NotInitialized);
}

TEST_F(PluginBaseTest, ALoginSavesTheUserInTheProtectedStoreWithItsMembersInOrder) {
  auto user = User("g-1");
  // An empty name must still be written as a member, as the expected text below shows.
  user->userName = "";
  user->imageUrl = "https://img.test/a.png";
  plugin_->Sdk().nextUser = user;
  EXPECT_TRUE(Done(plugin_->LoginAsync())->IsSuccess());
  EXPECT_EQ(plugin_->LoginUserId(), "g-1");
  // Compared as text and not as parsed JSON, so a change in member order or a skipped empty member
  // fails too.
  EXPECT_EQ(Stored(),
            R"({"accessToken":"tok-g-1","userId":"g-1","email":"g-1@mail.test","userName":"",)"
            R"("imageUrl":"https://img.test/a.png","authToken":"code-g-1"})");
  // Forces the plain settings onto disk, so that the search below looks at what a saved file would
  // contain.
  eng::StoredSettings::SaveShared();
  const std::string plain = Slurp(folder_.Path() / eng::StoredSettings::kFileName);
  const std::string protectedFile = Slurp(eng::ProtectedStore::Shared().FilePath());
  // Neither file may show the tokens or the address in readable form. In the protected store they
  // can be read only through the store itself.
  for (const char* secret : {"tok-g-1", "code-g-1", "g-1@mail.test"}) {
    EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
    EXPECT_EQ(protectedFile.find(secret), std::string::npos) << secret;
  }
}

TEST_F(PluginBaseTest, ALoginWhileSignedInAnswersTheUserWithoutTheSdkAndLeavesTheEntry) {
  plugin_->Sdk().nextUser = User("g-1");
  Done(plugin_->LoginAsync());
  const std::string before = Stored();
  // The held user changes in memory only; a second login must not write it.
  Impl::ClassWideLoginUser<ProviderTag>()->email = "changed@mail.test";
  // Cleared after the first login, so the zero below speaks for the second one alone.
  plugin_->Sdk().implCalls = 0;
  const ResultPtr again = Done(plugin_->LoginAsync());
  EXPECT_TRUE(again->IsSuccess());
  // The very same object is handed back, and here it is the payload of the result, unlike after a
  // fresh login.
  EXPECT_EQ(again->PluginResult(), Impl::ClassWideLoginUser<ProviderTag>());
  EXPECT_EQ(plugin_->Sdk().implCalls, 0);
  EXPECT_EQ(Stored(), before);
  // An SDK session alone: Success without a payload.
  Impl::ClassWideLoginUser<ProviderTag>() = nullptr;
  // The held user was cleared just before, so the SDK session is the only reason left for counting
  // as signed in.
  plugin_->Sdk().platformSession = true;
  const ResultPtr session = Done(plugin_->LoginAsync());
  EXPECT_TRUE(session->IsSuccess());
  EXPECT_EQ(session->PluginResult(), nullptr);
}

TEST_F(PluginBaseTest, LogoutSignedOutIsRefusedAndAFailedLogoutStillClearsTheUserAndEntry) {
  // A stored entry alone does not mean signed in. With no user held, logout is refused and must
  // leave this entry for a later load.
  eng::ProtectedStore::Shared().SetString(Key(), R"({"userId":"old"})");
  EXPECT_EQ(Done(plugin_->LogoutAsync())->ResultCode(), ResultCode::NotLoggedIn);
  EXPECT_TRUE(HasStored());
  EXPECT_EQ(plugin_->Sdk().implCalls, 0);

  struct Case {
    const char* form;
    std::function<ResultCode(ScriptedLoginPlugin&)> logout;
  };
  const Case cases[] = {
      {"task", [](ScriptedLoginPlugin& p) { return Done(p.LogoutAsync())->ResultCode(); }},
      {"callback",
       [](ScriptedLoginPlugin& p) {
         // Starts as Success while PluginError is expected, so a callback that never runs fails
         // the comparison.
         ResultCode code = ResultCode::Success;
         p.Logout([&](const ResultPtr& r) { code = r->ResultCode(); });
         return code;
       }},
      {"routine",
       [](ScriptedLoginPlugin& p) {
         ResultCode code = ResultCode::Success;
         EXPECT_TRUE(
             p.LogoutCoroutine([&](const ResultPtr& r) { code = r->ResultCode(); }).IsCompleted());
         return code;
       }},
  };
  for (const Case& c : cases) {
    // Each pass signs in anew, because the logout of the pass before has removed both the user and
    // the entry.
    plugin_->Sdk().nextUser = User("g-2");
    plugin_->Sdk().logoutCode = ResultCode::PluginError;
    Done(plugin_->LoginAsync());
    ASSERT_TRUE(HasStored()) << c.form;
    // The provider's failure reaches the caller unchanged, although the local sign-out has been
    // carried out.
    EXPECT_EQ(c.logout(*plugin_), ResultCode::PluginError) << c.form;
    EXPECT_EQ(plugin_->LoginUser(), nullptr) << c.form;
    EXPECT_FALSE(plugin_->IsLoggedIn()) << c.form;
    EXPECT_FALSE(HasStored()) << c.form;
  }
}

TEST_F(PluginBaseTest, TheCallbackFormSavesBeforeTheCallerAndTheRoutineFormAfter) {
  plugin_->Sdk().nextUser = User("g-3");
  bool storedInCallback = false;
  plugin_->Login([&](const ResultPtr&) { storedInCallback = HasStored(); });
  EXPECT_TRUE(storedInCallback);

  // Without clearing the held user, the second login would be answered from memory and save
  // nothing.
  Impl::ClassWideLoginUser<ProviderTag>() = nullptr;
  eng::ProtectedStore::Shared().DeleteKey(Key());
  // Set to true first, so that false afterwards proves the callback ran and found no entry yet.
  storedInCallback = true;
  auto routine = plugin_->LoginCoroutine([&](const ResultPtr&) { storedInCallback = HasStored(); });
  EXPECT_TRUE(routine.IsCompleted());
  EXPECT_FALSE(storedInCallback);
  // By the time the routine has ended the entry is there, so callers of this form must not look
  // for it inside the callback.
  EXPECT_TRUE(HasStored());
}

// A provider that set a user on its way to a failed sign-in: in every form the caller hears
// the failure while no user is held, nothing is saved, and the next load finds no one.
TEST_F(PluginBaseTest, AFailedLoginHoldsAndSavesNoUserInEveryForm) {
  struct Form {
    const char* name;
    std::function<ResultPtr(ScriptedLoginPlugin&)> login;
  };
  const Form forms[] = {
      {"task", [](ScriptedLoginPlugin& p) { return Done(p.LoginAsync()); }},
      {"callback",
       [](ScriptedLoginPlugin& p) {
         ResultPtr answer;
         p.Login([&](const ResultPtr& r) {
           answer = r;
           // Checked inside the callback, because clearing the user only after answering would
           // pass the checks made once the form has returned.
           EXPECT_EQ(p.LoginUser(), nullptr) << "held when the caller hears the failure";
         });
         return answer;
       }},
      {"routine",
       [](ScriptedLoginPlugin& p) {
         ResultPtr answer;
         EXPECT_TRUE(p.LoginCoroutine([&](const ResultPtr& r) {
                        answer = r;
                        EXPECT_EQ(p.LoginUser(), nullptr) << "held when the caller hears it";
                      }).IsCompleted());
         return answer;
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    // The provider puts this user into the shared slot before it reports the failure, so the null
    // checks below require the plug-in to take it out again.
    plugin_->Sdk().nextUser = User("g-failed");
    plugin_->Sdk().loginCode = ResultCode::PluginError;
    const ResultPtr answer = form.login(*plugin_);
    // A form that never called back leaves the answer null and stops here, before it is
    // dereferenced.
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->ResultCode(), ResultCode::PluginError);
    EXPECT_EQ(plugin_->LoginUser(), nullptr);
    EXPECT_FALSE(plugin_->IsLoggedIn());
    EXPECT_FALSE(HasStored());
    EXPECT_EQ(plugin_->Sdk().LoadLocalLoginUser(), nullptr);
  }
}

TEST_F(PluginBaseTest, AnUnusableEntryIsDeletedByTheNextLoad) {
  // An empty id, an array in place of an object, text that does not parse, and a null id. None of
  // them names a user.
  const char* texts[] = {R"({"userId":""})", R"(["userId","u"])", "not json", R"({"userId":null})"};
  auto& impl = plugin_->Sdk();
  for (const char* text : texts) {
    eng::ProtectedStore::Shared().SetString(Key(), text);
    EXPECT_EQ(impl.LoadLocalLoginUser(), nullptr) << text;
    EXPECT_FALSE(HasStored()) << text;
  }
  // Only the id is essential. A null in another member becomes empty text and the entry stays
  // usable.
  eng::ProtectedStore::Shared().SetString(Key(), R"({"userId":"u7","email":null})");
  const auto user = impl.LoadLocalLoginUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->userId, "u7");
  EXPECT_EQ(user->email, "");
}

TEST_F(PluginBaseTest, WithTheStoreOffTheEntryIsLeftAloneButAPlainEntryStillMovesOver) {
  auto& impl = plugin_->Sdk();
  impl.storeOn = false;
  eng::ProtectedStore::Shared().SetString(Key(), R"({"userId":"kept"})");
  // With the store off, neither removing nor loading may touch an existing entry.
  impl.RemoveLocalLoginUser();
  EXPECT_EQ(impl.LoadLocalLoginUser(), nullptr);
  EXPECT_TRUE(HasStored());
  // Clears the way, so that the entry found later can only be the one moved from the plain
  // settings.
  eng::ProtectedStore::Shared().DeleteKey(Key());

  // An older build's plain entry, tokens included.
  eng::StoredSettings::Shared().SetString(
      Key(), R"({"accessToken":"plain-tok","userId":"p1","authToken":"plain-code"})");
  eng::StoredSettings::SaveShared();
  // Makes sure the token really was readable on disk; without this, its absence later would prove
  // nothing.
  ASSERT_NE(Slurp(folder_.Path() / eng::StoredSettings::kFileName).find("plain-tok"),
            std::string::npos);
  // The move happens inside the load even though the load returns no user while the store is off.
  EXPECT_EQ(impl.LoadLocalLoginUser(), nullptr);
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey(Key()));
  ASSERT_TRUE(HasStored());
  // Off the disk at once, not at the next pause: a crash before it must not leave the copy.
  EXPECT_EQ(Slurp(folder_.Path() / eng::StoredSettings::kFileName).find("plain-tok"),
            std::string::npos);

  impl.storeOn = true;
  // Reading with the store on again shows that the moved entry is complete, tokens included.
  const auto user = impl.LoadLocalLoginUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->userId, "p1");
  EXPECT_EQ(user->accessToken, "plain-tok");
}

// A plug-in dropped by its own caller from inside the answer, in each form: nothing of it is
// touched afterwards (ASan watches).
TEST_F(PluginBaseTest, APluginDestroyedFromInsideItsAnswerIsSafe) {
  struct Case {
    const char* name;
    std::function<void(std::shared_ptr<ScriptedLoginPlugin>&)> run;
  };
  const Case cases[] = {
      {"login callback",
       [](std::shared_ptr<ScriptedLoginPlugin>& p) {
         // The parameter refers to the caller's own pointer, so the reset gives up the caller's
         // ownership while Login is still on the stack.
         p->Login([&p](const ResultPtr&) { p.reset(); });
       }},
      {"login routine",
       [](std::shared_ptr<ScriptedLoginPlugin>& p) {
         auto routine = p->LoginCoroutine([&p](const ResultPtr&) { p.reset(); });
         EXPECT_TRUE(routine.IsCompleted());
       }},
      {"logout callback",
       [](std::shared_ptr<ScriptedLoginPlugin>& p) {
         // Logout needs a signed-in user, or the guard would refuse it and the provider's path
         // would not be tried.
         Done(p->LoginAsync());
         p->Logout([&p](const ResultPtr&) { p.reset(); });
       }},
      {"held login task",
       [](std::shared_ptr<ScriptedLoginPlugin>& p) {
         p->Sdk().hold = true;
         // Copied out first, since the original belongs to the implementation, which the reset
         // below may destroy before the answer is given.
         auto pending = p->Sdk().pending;
         auto task = p->LoginAsync();
         // Dropped while the login is still open; the waiting task must finish without the
         // caller's plug-in.
         p.reset();
         pending.TrySetResult(MakeResult(ResultCode::Success));
         EXPECT_TRUE(Done(task)->IsSuccess());
       }},
      {"held login callback",
       [](std::shared_ptr<ScriptedLoginPlugin>& p) {
         p->Sdk().hold = true;
         p->Login([&p](const ResultPtr&) { p.reset(); });
         // Called through a copy, because the callback may destroy the implementation and with it
         // the stored function while that is running.
         auto answer = p->Sdk().pendingCallback;
         answer(nullptr);
       }},
  };
  for (const Case& c : cases) {
    // The slot outlives each plug-in. A user left by the previous case would be answered from
    // memory, and the held cases would never reach the provider.
    Impl::ClassWideLoginUser<ProviderTag>() = nullptr;
    auto plugin = std::make_shared<ScriptedLoginPlugin>();
    plugin->Sdk().nextUser = User("g-9");
    c.run(plugin);
    // Proves that the case really dropped the plug-in, so a callback that never ran cannot pass
    // unnoticed.
    EXPECT_EQ(plugin, nullptr) << c.name;
  }
}

TEST(PluginHelperObjectTest, OnceCallbacksRunAtTheNextPauseOrResumeOnlyAndOneAddedMeanwhileWaits) {
  testing_support::FrameDriver frames;
  auto* helper = PluginHelperObject::Instance();
  std::vector<std::string> calls;
  helper->AddCallbackOnApplicationPause(
      [&](bool p) { calls.push_back(std::string("lasting ") + (p ? "1" : "0")); }, false);
  helper->AddCallbackOnApplicationPause(
      [&, helper](bool p) {
        calls.push_back(std::string("once ") + (p ? "1" : "0"));
        // Registered while a pass is under way. It must not join that pass, and being a one-time
        // callback it then runs in the next one only.
        helper->AddCallbackOnApplicationPause(
            [&](bool q) { calls.push_back(std::string("late ") + (q ? "1" : "0")); }, true);
      },
      true);
  const int removed =
      helper->AddCallbackOnApplicationPause([&](bool) { calls.push_back("removed"); }, true);
  // Removal goes by the number that registration returned, and it must also work for a one-time
  // callback that has not run yet.
  helper->RemoveCallbackOnApplicationPause(removed);
  // A resume counts as a pass too. The three calls give "lasting 0" and "once 0", then "lasting 1"
  // and "late 1", then "lasting 0" alone.
  helper->OnApplicationPause(false);
  helper->OnApplicationPause(true);
  helper->OnApplicationPause(false);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"lasting 0", "once 0", "lasting 1", "late 1", "lasting 0"}));
}

TEST(PluginHelperObjectTest, ACallbackThatDestroysTheObjectEndsThePass) {
  // Lasting and one-time callbacks are both tried, as either kind may destroy the helper in the
  // middle of a pass.
  for (const bool once : {false, true}) {
    testing_support::FrameDriver frames;
    auto* helper = PluginHelperObject::Instance();
    int later = 0;
    helper->AddCallbackOnApplicationPause(
        [helper](bool) { eng::DestroyImmediate(helper->GetSceneObject()); }, once);
    // Added after the destroying callback, so it would be next in line. Its count stays zero only
    // if the pass stops once the object is gone.
    helper->AddCallbackOnApplicationPause([&later](bool) { ++later; }, once);
    helper->OnApplicationPause(true);
    EXPECT_EQ(later, 0) << once;
    // Clears the static state, so the next pass starts with a new helper and not with the
    // destroyed one.
    rt::StaticReset::ResetAll();
  }
}

}  // namespace plugin_base_test
