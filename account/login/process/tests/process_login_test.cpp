// Which login platforms this device offers: the login settings read from their JSON form, the
// providers' sign-in plug-ins, and the client data's connection summary that counts only the
// offered platforms.
#include "account/login/process/process_login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/client/client_ports.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/json.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/google_sign_in_sdk.h"
#include "services/plugins/google_sign_in_plugin.h"
#include "services/plugins/plugin_settings.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Account {
namespace {

using P = Shared::LOGIN_PLATFORM_TYPE;

// A provider's plug-in over the engine's scripted sign-in stand-in.
std::shared_ptr<Plugins::SignInLoginPlugin> ProviderPlugin(bool supported) {
  // Each call makes its own SDK object, so scripting one provider does not affect another. The
  // plug-in shares it, and tests can reach it through Sdk().
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(supported);
  return std::make_shared<Plugins::SignInLoginPlugin>(sdk);
}

std::shared_ptr<Settings_Login> SettingsFrom(const std::string& json) {
  auto settings = std::make_shared<Settings_Login>();
  // Reading real JSON covers both spellings of Type used below, the number and the name, as well
  // as an object with no PlatformSettings.
  FromJson(rt::Json::Parse(json), *settings);
  return settings;
}

// Base for tests of the platform rules and the provider sign-ins. Tests register plug-ins with the
// provider singleton, pass settings to a Process_Login through a callable, and tick driver_ where
// an answer needs frames to arrive.
class ProcessLoginTest : public ::testing::Test {
 protected:
  // Plug-ins, ports and client data sit in static objects, so without this reset one test's
  // registrations would reach the next.
  void TearDown() override { rt::StaticReset::ResetAll(); }
  testing_support::FrameDriver driver_;
};

// PHONE and EMAIL need only a settings entry that is on. A provider also needs a plug-in that
// supports sign-in, so with everything switched on GOOGLE is offered while APPLE and FACEBOOK are
// not. GUEST is refused even when its entry is on.
TEST_F(ProcessLoginTest, APlatformIsOfferedWhenTheDeviceCanAndTheSettingsSwitchItOn) {
  // Every platform on, GUEST included; Google's plug-in supports sign-in, Apple's does not,
  // Facebook has none.
  const auto allOn = SettingsFrom(R"({"PlatformSettings": [
      {"Type": 0, "IsSupported": true}, {"Type": 1, "IsSupported": true}, {"Type": 2, "IsSupported": true},
      {"Type": 3, "IsSupported": true}, {"Type": 4, "IsSupported": true}, {"Type": 5, "IsSupported": true},
      {"Type": 6, "IsSupported": true}]})");
  // EMAIL appears twice with opposite values and FACEBOOK not at all; a missing entry counts as
  // off. GOOGLE is off here although its plug-in supports sign-in.
  const auto emailOff = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": false}, {"Type": "EMAIL", "IsSupported": true},
      {"Type": "PHONE", "IsSupported": true}, {"Type": "GOOGLE", "IsSupported": false}]})");
  const auto empty = SettingsFrom(R"({})");
  auto* provider = Plugins::PluginsProvider::Instance();
  provider->SetLoginPlugin(P::GOOGLE, ProviderPlugin(true));
  provider->SetLoginPlugin(P::APPLE, ProviderPlugin(false));

  struct Case {
    std::shared_ptr<Settings_Login> settings;
    P type;
    bool offered;
  };
  const Case cases[] = {
      {allOn, P::GUEST, false},   {allOn, P::PHONE, true},      {allOn, P::EMAIL, true},
      {allOn, P::APPLE, false},   {allOn, P::GOOGLE, true},     {allOn, P::FACEBOOK, false},
      {allOn, P::MAX, false},     {emailOff, P::EMAIL, false},  // the first entry decides
      {emailOff, P::PHONE, true}, {emailOff, P::GOOGLE, false}, {emailOff, P::FACEBOOK, false},
      {empty, P::PHONE, false},   {empty, P::GOOGLE, false},    {nullptr, P::EMAIL, false},
  };
  for (const Case& c : cases) {
    // The callable refers to the loop's case, so the process must not outlive this iteration. A
    // null result, as in the last case, offers nothing.
    Process_Login process([&] { return c.settings; });
    EXPECT_EQ(process.IsSupportedLogin_PlatformType(c.type), c.offered) << rt::ToString(c.type);
  }
  // This check asks the plug-ins alone and ignores the settings: PHONE and EMAIL are offered above
  // but answer false here. A type without a plug-in is simply not logged in.
  for (P type : {P::GUEST, P::PHONE, P::EMAIL, P::MAX, P::APPLE, P::FACEBOOK}) {
    EXPECT_FALSE(Login_Platform::IsSupportLoginPlatform(type)) << rt::ToString(type);
    EXPECT_FALSE(Login_Platform::IsLoggedIn(type));
  }
  EXPECT_TRUE(Login_Platform::IsSupportLoginPlatform(P::GOOGLE));
}

TEST_F(ProcessLoginTest, SwitchingAPlatformChangesEveryEntryAndAddsNone) {
  const auto settings = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": false}, {"Type": "EMAIL", "IsSupported": true}]})");
  // Both EMAIL entries must change. If only the second did, the first would still decide and EMAIL
  // would stay off.
  settings->SetPlatformSupported(P::EMAIL, true);
  // PHONE has no entry and gets none: the list keeps its two entries and PHONE stays unsupported.
  settings->SetPlatformSupported(P::PHONE, true);
  ASSERT_EQ(settings->PlatformSettings->size(), 2u);
  EXPECT_TRUE((*settings->PlatformSettings)[0].IsSupported);
  EXPECT_TRUE((*settings->PlatformSettings)[1].IsSupported);
  EXPECT_TRUE(settings->IsSupported(P::EMAIL));
  EXPECT_FALSE(settings->IsSupported(P::PHONE));
  // Default settings hold no list at all, and switching a platform does not create one.
  Settings_Login none;
  none.SetPlatformSupported(P::EMAIL, true);
  EXPECT_FALSE(none.PlatformSettings.has_value());
}

// The client data's connection summary asks the process through its port.
TEST_F(ProcessLoginTest, TheConnectionSummaryCountsOnlyThePlatformsTheProcessOffers) {
  const auto settings = SettingsFrom(R"({"PlatformSettings": [
      {"Type": "EMAIL", "IsSupported": true}, {"Type": "GOOGLE", "IsSupported": true}]})");
  // The shared process reads the settings through the asset; a test process stands in for it
  // behind the same port.
  class Port final : public Data::ILoginPlatformSupport {
   public:
    // The settings are captured by value, because the constructor parameter is gone by the time
    // the process calls the lambda.
    explicit Port(std::shared_ptr<Settings_Login> settings)
        : process_([settings] { return settings; }) {}
    bool IsSupportedLogin_PlatformType(P platform) override {
      return process_.IsSupportedLogin_PlatformType(platform);
    }

   private:
    Process_Login process_;
  };
  Data::ClientPorts::SetLoginPlatformSupport(std::make_shared<Port>(settings));
  auto keys = rt::New<Shared::Info_Account>();
  // Only slot 2, EMAIL, has a key; the Google slot, 4, is empty.
  keys->loginStatus = rt::NList<rt::NStr>{rt::NStr(""), rt::NStr(""), rt::NStr("e@x"),
                                          rt::NStr(""), rt::NStr(""), rt::NStr("")};
  struct Case {
    bool googleSupported;
    bool allConnected;
  };
  // Without Google support EMAIL is the only platform offered, and its key makes the summary true.
  // With support GOOGLE counts too, and its empty slot makes it false.
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    // Replaces the plug-in of the previous case. The settings stay the same, so the change in the
    // answer comes from the device side alone.
    Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE,
                                                         ProviderPlugin(c.googleSupported));
    Data::Info_User_Login_Account login;
    login.Apply(keys);
    EXPECT_EQ(login.IsAllPlatformConnected(), c.allConnected) << c.googleSupported;
  }

  // The registered port answers from the shared process, which has no settings asset here.
  RegisterClientDataPorts();
  // The earlier Port would answer true for EMAIL, so false shows that the registration replaced
  // it.
  EXPECT_FALSE(Data::ClientPorts::IsSupportedLogin_PlatformType(P::EMAIL));
}

using Sdk = eng::sdk::SignInSdk;

// Gives Facebook, Google and Apple a supported plug-in each, all over scripted SDKs. Tests set a
// provider's user through SdkOf and the device's record through StoreLastLogin, then see how
// Login_Platform reconciles the two.
class LoginPlatformTest : public ProcessLoginTest {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    // The data folder must be set before a test stores its login record, so that the record
    // belongs to this test's temporary folder.
    eng::Application::Configure(config);
    for (P type : {P::FACEBOOK, P::GOOGLE, P::APPLE}) {
      auto plugin = ProviderPlugin(true);
      // Keeps the SDK at hand by type, so a test can script it without going back through the
      // provider.
      sdks_[type] = plugin->Sdk();
      Plugins::PluginsProvider::Instance()->SetLoginPlugin(type, plugin);
    }
  }
  // The device's login record: the type last signed in with and each platform's key.
  static void StoreLastLogin(P type, const std::vector<std::string>& keys) {
    std::vector<rt::NStr> status;
    for (const std::string& key : keys) status.push_back(rt::NStr(key));
    Data::Manager_Client_Info::Instance().Info_User_Local().SetLoginPlatform(
        type, rt::NList<rt::NStr>(status));
  }
  // Works only for the three types registered in SetUp; at() throws for another, such as PHONE.
  Sdk& SdkOf(P type) { return *sdks_.at(type); }
  // Declared before the SDKs and the log capture, so it is destroyed after them. TearDown resets
  // the static objects while the folder still exists.
  testing_support::TempDataFolder folder_;
  std::map<P, std::shared_ptr<Sdk>> sdks_;
  eng::LogCapture log_;
};

// The record's Google slot decides. Left empty, the provider's user is signed out with a warning;
// with g-key in it, the user stays and no warning is logged.
TEST_F(LoginPlatformTest, ASignedInProviderTheDeviceRecordDoesNotKnowIsSignedOut) {
  struct Case {
    std::vector<std::string> keys;
    bool signedOut;
  };
  for (const Case& c :
       {Case{{"", "", "", "", "", ""}, true}, Case{{"", "", "", "", "g-key", ""}, false}}) {
    // The first case logs the warning that the second expects to be absent.
    log_.Clear();
    // Set anew for each case, because the first one signs the user out.
    SdkOf(P::GOOGLE).SetSignedInUser("g-user-7");
    StoreLastLogin(P::GOOGLE, c.keys);
    auto done = Login_Platform::Initialize();
    driver_.Tick(2);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(SdkOf(P::GOOGLE).IsLoggedIn(), !c.signedOut);
    EXPECT_EQ(log_.Contains(eng::LogLevel::Warning, "Login_Platform.Initialize Logout GOOGLE"),
              c.signedOut);
    // The provider user id is never written out.
    for (const auto& entry : log_.Entries())
      EXPECT_EQ(entry.message.find("g-user-7"), std::string::npos);
  }
}

TEST_F(LoginPlatformTest, ASignInOnAnUninitialisedPluginInitialisesAllThreeFirst) {
  StoreLastLogin(P::GUEST, {"", "", "", "", "", ""});
  SdkOf(P::FACEBOOK).SetSignedInUser("fb-old");  // left from an account the device no longer knows
  // Only Google is marked uninitialised, yet its login runs the start-up check for the other
  // providers too. That check finds fb-old with no key in the record and signs it out before
  // Google's user is returned.
  SdkOf(P::GOOGLE).SetInitialized(false);
  SdkOf(P::GOOGLE).ScriptLogin(Sdk::Outcome::Succeed, "g-user-1");
  auto user = Login_Platform::Login(P::GOOGLE);
  driver_.Tick(2);
  ASSERT_TRUE(user.IsCompleted());
  EXPECT_EQ(user.GetResult(), "g-user-1");
  EXPECT_FALSE(SdkOf(P::FACEBOOK).IsLoggedIn());
  EXPECT_EQ(SdkOf(P::FACEBOOK).Calls(), std::vector<Sdk::Call>{Sdk::Call::Logout});
  // A failed sign-in gives no user; a throwing one completes with its exception.
  SdkOf(P::APPLE).ScriptLogin(Sdk::Outcome::Fail);
  // An empty string is how a failed sign-in reports that there is no user.
  EXPECT_EQ(Login_Platform::Login(P::APPLE).GetResult(), "");
  SdkOf(P::APPLE).ScriptLogin(Sdk::Outcome::Throw);
  auto thrown = Login_Platform::Login(P::APPLE);
  // The exception comes out when the result is read, not from the Login call above, so a caller
  // must be ready for it there.
  EXPECT_ANY_THROW(thrown.GetResult());
}

// The client's own Google plug-in, never started before: the login starts it (the SDK gets
// its configuration) and answers the SDK's user.
TEST_F(ProcessLoginTest, AGoogleLoginStartsTheProvidersPlugInAndAnswersItsUser) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  // The same identifier is used in the plug-in setting below, which ties that setting to the
  // running application.
  eng::Application::SetIdentifier("com.corvel.test");
  ::Plugins::PluginSetting setting;
  setting.AppIdentifier = "com.corvel.test";
  setting.Android.GoogleSignIn.SupportLogin = true;
  auto settings = std::make_shared<::Plugins::PluginSettings>();
  settings->Settings = {setting};
  ::Plugins::PluginSettings::SetResource(settings);
  auto google = std::make_shared<::Plugins::GoogleSignInPlugin>();
  Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE, google);
  // The plug-in is built without an SDK argument and works with this shared instance, so scripting
  // it here steers the login.
  auto& sdk = eng::sdk::GoogleSignInSdk::DefaultInstance();
  eng::sdk::GoogleSignInUser user;
  user.UserId = "g-42";
  sdk.ScriptSignIn(
      {.outcome = eng::sdk::GoogleSignInSdk::Outcome::Completed, .user = user, .failure = {}});
  ::testing::internal::CaptureStdout();
  auto login = Login_Platform::Login(P::GOOGLE);
  // The SDK answers on a thread of its own; the answer is applied on the frame thread.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!login.IsCompleted() && std::chrono::steady_clock::now() < end) {
    // Lets the SDK's own thread finish first, so that the tick can apply its answer. The pair
    // repeats because starting the plug-in and signing in may take more than one round.
    sdk.WaitIdle();
    driver_.Tick();
  }
  ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(login.IsCompleted());
  EXPECT_TRUE(google->IsInitialized());
  EXPECT_EQ(login.GetResult(), "g-42");
  // Configuration has to reach the SDK before the sign-in request does.
  EXPECT_EQ(sdk.Calls().front(), eng::sdk::GoogleSignInSdk::Call::Configure);
  EXPECT_TRUE(google->IsLoggedIn());
}

TEST_F(LoginPlatformTest, TheLastLoginOfEachTypeIsUsableOrNot) {
  SdkOf(P::GOOGLE).SetSignedInUser("g-now");
  struct Case {
    P stored;
    std::vector<std::string> keys;
    bool googleUser;
    bool found;
    std::string key;
  };
  // A provider login counts only while its plug-in has a user: g-stored alone is not enough. EMAIL
  // needs a stored key and returns it. GUEST is found but returns an empty key, not guest-key.
  // MAX, meaning no record, is not found.
  const Case cases[] = {
      {P::GOOGLE,
       {"", "", "", "", "g-stored", ""},
       true,
       true,
       "g-now"},  // the plug-in's user, not the stored key
      {P::GOOGLE, {"", "", "", "", "g-stored", ""}, false, false, ""},
      {P::GUEST, {"guest-key", "", "", "", "", ""}, true, true, ""},
      {P::EMAIL, {"", "", "", "", "", ""}, true, false, ""},
      {P::EMAIL, {"", "", "me@x.io", "", "", ""}, true, true, "me@x.io"},
      {P::MAX, {"", "", "", "", "", ""}, true, false, ""},
  };
  for (const Case& c : cases) {
    SdkOf(P::GOOGLE).SetSignedInUser(c.googleUser ? "g-now" : "");
    StoreLastLogin(c.stored, c.keys);
    P type = P::GUEST;
    // Starting from a marker value shows that the key is overwritten even when the lookup fails,
    // where it must come back empty.
    std::string key = "unset";
    EXPECT_EQ(Login_Platform::TryGetLastLoginInfo(type, key), c.found) << rt::ToString(c.stored);
    EXPECT_EQ(key, c.key) << rt::ToString(c.stored);
  }
}

// The typed parameters must not reach the server for a provider login: Param1 becomes the
// provider's user and Param2 is empty. The platform type, the reload flag and the error callback
// come from the wrapped screen.
TEST_F(LoginPlatformTest, TheSignInAdapterSendsTheProviderUserAndForwardsTheRest) {
  struct Screen final : IIn_Account_Sign {
    P LoginPlatformType() const override { return P::FACEBOOK; }
    std::string Param1() const override { return "typed"; }
    std::string Param2() const override { return "typed2"; }
    bool ReloadLobby() const override { return true; }
    ErrorCallback OnError() const override {
      // Copies the pointer, so the callback does not depend on the Screen object still existing.
      // The string it points to must outlive the callback.
      std::string* out = seen;
      return [out](P type, Shared::ErrorCode code) {
        *out = rt::ToString(type) + ":" + rt::ToString(code);
      };
    }
    std::string* seen = nullptr;
  };
  std::string seen;
  auto screen = std::make_shared<Screen>();
  screen->seen = &seen;
  // The empty user checks that the adapter does not fall back to the typed text when the provider
  // gave none.
  for (const std::string& user : {std::string(), std::string("fb-9")}) {
    Login_Platform::In_Account_Sign adapter(screen, user);
    EXPECT_EQ(adapter.Param1(), user);
    EXPECT_EQ(adapter.Param2(), "");
    EXPECT_EQ(adapter.LoginPlatformType(), P::FACEBOOK);
    EXPECT_TRUE(adapter.ReloadLobby());
    adapter.OnError()(P::FACEBOOK, Shared::ErrorCode::NOT_FOUND_ACCOUNT);
    EXPECT_EQ(seen, "FACEBOOK:NOT_FOUND_ACCOUNT");
  }
}

TEST_F(LoginPlatformTest, TheAccountWatchSignsOutAProviderTheAccountLacks) {
  SdkOf(P::FACEBOOK).SetSignedInUser("fb-1");
  SdkOf(P::GOOGLE).SetSignedInUser("g-1");
  // Constructing the process is enough to start the watch; nothing else is called on it. Null
  // settings do not matter, since the watch compares providers with the account's keys.
  Process_Login process([] { return std::shared_ptr<Settings_Login>(); });
  auto keys = rt::New<Shared::Info_Account>();
  // Slot 4 gives the account a Google key, while the Facebook slot is empty. Of the two signed-in
  // providers, only Facebook is therefore signed out.
  keys->loginStatus = rt::NList<rt::NStr>{rt::NStr(""), rt::NStr(""),      rt::NStr(""),
                                          rt::NStr(""), rt::NStr("g-key"), rt::NStr("")};
  // Applying the keys is what triggers the watch; the ticks after it let the sign-out run.
  Data::Manager_Client_Info::Instance().Info_User_Login_Account().Apply(keys);
  driver_.Tick(2);
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning,
                            "Process_Login.CheckAndLogoutPlatform Logout FACEBOOK"));
  EXPECT_FALSE(
      log_.Contains(eng::LogLevel::Warning, "Process_Login.CheckAndLogoutPlatform Logout GOOGLE"));
  EXPECT_FALSE(SdkOf(P::FACEBOOK).IsLoggedIn());
  EXPECT_TRUE(SdkOf(P::GOOGLE).IsLoggedIn());
}

TEST_F(LoginPlatformTest, AProcessGoneBeforeTheAccountChangesIsNotToldOfIt) {
  SdkOf(P::FACEBOOK).SetSignedInUser("fb-1");
  {
    // The process ends with this scope, and its watch on the account must end with it. Otherwise
    // the change below would call into a destroyed object.
    Process_Login process([] { return std::shared_ptr<Settings_Login>(); });
  }
  // This account has no Facebook key, so a living process would sign fb-1 out.
  Data::Manager_Client_Info::Instance().Info_User_Login_Account().Apply(
      rt::New<Shared::Info_Account>());
  EXPECT_TRUE(SdkOf(P::FACEBOOK).IsLoggedIn());
}

}  // namespace
}  // namespace Corvel::Account
