/*
 * Checks the provider mostly as the network client reaches it, through the port from
 * NetworkPorts::Plugins(), and partly by direct calls. The fixture registers that port and
 * installs a crash reporter that records failures; tests then swap in push and attribution
 * plug-ins with scripted answers. Calls travel from the port to the provider and on to the plug-in
 * in force, and the log shows what was passed along. Push token requests take time, so frames must
 * be ticked before their result is read. Some tests destroy the provider midway, after which the
 * port has to answer with empty values.
 */
#include "services/plugins_provider.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"

namespace {

using namespace wrapper_testing;
using testing_support::RpcReply;
namespace P = Corvel::Plugins;

// Keeps the texts of reported exceptions only. Keys and user ids are accepted and dropped, so
// tests read those from the log instead.
struct RecordingCrashReport final : P::ICrashReportPlugin {
  std::vector<std::string> failures;
  // Optional hook that runs while LogException is still on the stack, which lets a test remove the
  // plug-in or destroy the provider in the middle of a report.
  std::function<void()> onException;
  bool SetCustomKey(const std::string&, const std::string&) override { return true; }
  void Log(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void LogException(const std::exception& failure) override {
    // Records after the call-out, so a plug-in freed from inside it shows under ASan.
    if (onException) onException();
    failures.emplace_back(failure.what());
  }
};

// Searches entries of whatever level, which suits checks that a text is absent: it may not appear
// under another level either.
bool AnyEntryContains(const eng::LogCapture& log, const std::string& text) {
  for (const auto& entry : log.Entries()) {
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

// Installs a push-message plug-in over the stand-in in place of the shipped one.
void InstallNotification(const std::shared_ptr<eng::sdk::NotificationSdk>& service) {
  // The entry is filed under the shipped class although the object is of another class, which is
  // how the provider's own lookups come to find it.
  P::PluginsProvider::Instance()->SetPlugin<::Plugins::FirebaseMessagingPlugin>(
      std::make_shared<P::ScriptedNotificationPlugin>(service));
}

class PluginsProviderTest : public WrapperFixture {
 protected:
  PluginsProviderTest() {
    // The ports are registered before a test body runs, since the tests fetch theirs from
    // NetworkPorts.
    P::RegisterNetworkPorts();
    crashReport = std::make_shared<RecordingCrashReport>();
    P::PluginsProvider::Instance()->SetCrashReportPlugin(crashReport);
  }
  // Shared with the provider, so a test that wants the provider to be the sole owner must reset
  // this member.
  std::shared_ptr<RecordingCrashReport> crashReport;
};

// Covers two kinds of failure: a call that fails outright, which gives null and reports an
// exception, and a reply that arrives with an error code in its body.
TEST_F(PluginsProviderTest, ACallsKeysAndItsFailureReachTheCrashReportPath) {
  Connected();
  Fail(kWithdraw, 13);
  eng::LogCapture log;
  EXPECT_EQ(CallWithdraw(), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "(no send)Crashlytics Key:request Value:GetSpecialProductList"));
  // The count is asserted first because the next line reads the first element.
  ASSERT_EQ(crashReport->failures.size(), 1u);
  EXPECT_NE(crashReport->failures[0].find("refused"), std::string::npos);

  // The call itself succeeds, so the reply is not null; KICK_USER sits in the body and shows up
  // under the response_error key.
  Answer(kSpecialOffers, RpcReply{0, "", OffersBody(S::ErrorCode::KICK_USER)});
  ASSERT_NE(CallOffers(), nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info,
                   "(no send)Crashlytics Key:response Value:Corvel.Shared.special_product_list"));
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "(no send)Crashlytics Key:response_error Value:KICK_USER"));
}

// User ids and the gaid value are logged as a length, "device-0001" as 11 and "ad-42" as 5
// characters, while a request name is logged in full.
TEST_F(PluginsProviderTest, IdentifiersAreWrittenBySizeNeverByValue) {
  auto port = Corvel::Client::Network::NetworkPorts::Plugins();
  eng::LogCapture log;
  port->SetUserId("device-0001");
  port->SetCustomKey("gaid", "ad-42");
  port->SetCustomKey("request", "Signin");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "(no send)Crashlytics UserId:(11 chars)"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "(no send)Crashlytics Key:gaid Value:(5 chars)"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "(no send)Crashlytics Key:request Value:Signin"));
  EXPECT_FALSE(AnyEntryContains(log, "device-0001"));
  EXPECT_FALSE(AnyEntryContains(log, "ad-42"));
  // No attribution plug-in: no identifier; with one, its identifier.
  EXPECT_EQ(port->GetDeviceID(), "");
  auto attribution = std::make_shared<P::ScriptedAttributionPlugin>();
  attribution->deviceId = "af-9";
  P::PluginsProvider::Instance()->SetAttributionPlugin(attribution);
  EXPECT_EQ(port->GetDeviceID(), "af-9");
}

TEST_F(PluginsProviderTest, APluginReplacedOrAProviderDestroyedFromInsideItsReportIsSafe) {
  auto* provider = P::PluginsProvider::Instance();
  // This handle can tell whether the provider is still alive; the raw pointer cannot, and must not
  // be used once the provider has been destroyed below.
  eng::ObjPtr<P::PluginsProvider> held(provider);
  auto port = Corvel::Client::Network::NetworkPorts::Plugins();
  // The plug-in is dropped by the provider while it reports.
  crashReport->onException = [&] { held->SetCrashReportPlugin(nullptr); };
  std::weak_ptr<RecordingCrashReport> weak = crashReport;
  // Leaves the provider as the only owner. When the hook clears the slot, nothing but the running
  // call can keep the plug-in alive until it has recorded the failure.
  crashReport.reset();
  port->LogException(std::runtime_error("first"));
  EXPECT_TRUE(weak.expired());  // released once the report returned, not before

  // The provider itself goes from inside a report: later calls are answered empty.
  auto destroying = std::make_shared<RecordingCrashReport>();
  destroying->onException = [&] { eng::DestroyImmediate(held->GetSceneObject()); };
  // The test keeps its own reference this time, so the recorded failures can still be read after
  // the provider has gone.
  held->SetCrashReportPlugin(destroying);
  port->LogException(std::runtime_error("second"));
  EXPECT_EQ(destroying->failures, std::vector<std::string>{"second"});
  EXPECT_FALSE(held.IsAlive());
  EXPECT_EQ(port->GetDeviceID(), "");
  port->SetCustomKey("request", "after");
  port->LogException(std::runtime_error("third"));
  // The count stays at 1: the third exception was dropped without reaching the plug-in or
  // throwing.
  EXPECT_EQ(destroying->failures.size(), 1u);
}

// ---- the push token and the attribution text of the sign-in calls ----

struct PushTokenCase {
  const char* name;
  // Empty means that no token is held when the request starts.
  std::string heldToken;
  // False leaves GetTokenAsync without a script, which plays the platform that has no push.
  bool scripted;
  // Holds the token, the delay before the answer and the error text, in that order; an empty error
  // text means success.
  eng::sdk::NotificationSdk::CommandScript script;
  std::vector<std::string> commands;
  std::string tokenAfter;
  // Null means that the step must end without an exception, otherwise it is the exact message
  // expected.
  const char* failure;
};

// In the second case the script offers tok-9 while tok-1 is held: no command may be sent and tok-1
// has to stay.
TEST_F(PluginsProviderTest, CreatePushTokenAsksThePluginOnlyWhenNoTokenIsHeld) {
  const std::vector<PushTokenCase> cases = {
      {"a token arrives", "", true, {"tok-9", 0.5, ""}, {"GetTokenAsync"}, "tok-9", nullptr},
      {"a token is held", "tok-1", true, {"tok-9", 0.5, ""}, {}, "tok-1", nullptr},
      {"the platform has no push", "", false, {}, {"GetTokenAsync"}, "", nullptr},
      {"the request fails",
       "",
       true,
       {"", 0.2, "push denied"},
       {"GetTokenAsync"},
       "",
       "push denied"},
  };
  auto port = N::NetworkPorts::Plugins();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto notification = std::make_shared<eng::sdk::NotificationSdk>();
    // Set before the plug-in is installed and asked, as the held token decides whether a command
    // is sent.
    notification->SetToken(c.heldToken);
    if (c.scripted) notification->ScriptCommand("GetTokenAsync", c.script);
    InstallNotification(notification);
    auto step = port->CreatePushToken();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return step.IsCompleted(); }, 5.0));
    if (c.failure) {
      // A failed request surfaces when its result is read, not when it is started, so the
      // exception is caught around GetResult.
      try {
        step.GetResult();
        ADD_FAILURE() << "the step did not fail";
      } catch (const rt::Exception& e) {
        EXPECT_EQ(e.Message(), c.failure);
      }
    } else {
      EXPECT_NO_THROW(step.GetResult());
    }
    EXPECT_EQ(notification->Commands(), c.commands);
    EXPECT_EQ(port->GetPushToken(), c.tokenAfter);
  }
}

TEST_F(PluginsProviderTest, APushTokenRequestOutlivesItsProvider) {
  auto* provider = P::PluginsProvider::Instance();
  auto notification = std::make_shared<eng::sdk::NotificationSdk>();
  // The delay of 1.0 is longer than the 0.3 ticked below, so the command is still waiting when the
  // provider is destroyed.
  notification->ScriptCommand("GetTokenAsync", {"tok-9", 1.0, ""});
  std::weak_ptr<eng::sdk::NotificationSdk> weak = notification;
  InstallNotification(notification);
  // Drops the test's own reference, so the weak pointer now shows whether the plug-in or the
  // request still holds the service.
  notification.reset();
  // Optional so that the test can destroy the task at a moment of its choosing and see what it was
  // holding.
  std::optional<eng::task::Task<void>> step = provider->CreatePushToken();
  driver.TickFor(0.3);
  // The provider goes while the command waits; the request holds the plug-in, not the provider.
  eng::DestroyImmediate(provider->GetSceneObject());
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return step->IsCompleted(); }, 5.0));
  EXPECT_NO_THROW(step->GetResult());
  // The finished task was the last holder; once it is gone the service is freed, so the request
  // leaks nothing.
  step.reset();
  EXPECT_TRUE(weak.expired());
  // Nothing answers once the provider has gone.
  auto port = N::NetworkPorts::Plugins();
  EXPECT_EQ(port->GetPushToken(), "");
  // Without a provider the port returns a task that is already complete, so a sign-in waiting on
  // it is not held up.
  EXPECT_TRUE(port->CreatePushToken().IsCompleted());
}

// The answer is empty in all three setups; what differs is the log, which names a missing plug-in
// only when the class entry has no attribution plug-in behind it.
TEST_F(PluginsProviderTest, TheLastAppOpenAttributionIsEmptyAndNamesAMissingPlugin) {
  auto port = N::NetworkPorts::Plugins();
  {
    // The attribution plug-in answers: this build's has no app-open data.
    eng::LogCapture log;
    EXPECT_EQ(port->GetLastAppOpenAttribution(), "");
    EXPECT_EQ(P::PluginsProvider::Instance()->GetLastData_Conversion(), "");
    EXPECT_FALSE(AnyEntryContains(log, "Appsflyer Plugin is null"));
  }
  {
    // The class's entry is something else: the plug-in is missing.
    P::PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(
        std::make_shared<::Plugins::FirebaseCrashlyticsPlugin>());
    eng::LogCapture log;
    EXPECT_EQ(port->GetLastAppOpenAttribution(), "");
    EXPECT_EQ(P::PluginsProvider::Instance()->GetLastData_Conversion(), "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# Appsflyer Plugin is null"));
    // Takes the wrong plug-in out again, so that the last part does not start from a missing one.
    P::PluginsProvider::Instance()->SetPlugin<::Plugins::AppsflyerPlugin>(nullptr);
  }
  P::PluginsProvider::Instance()->SetAttributionPlugin(
      std::make_shared<P::ScriptedAttributionPlugin>());
  eng::LogCapture log;
  EXPECT_EQ(port->GetLastAppOpenAttribution(), "");
  EXPECT_FALSE(AnyEntryContains(log, "Appsflyer Plugin is null"));
}

// Tries the provider's own plug-in first, then puts an unrelated plug-in in its entry so that the
// table's null row has nothing to fall back on.
TEST_F(PluginsProviderTest, AttributionAnswersComeFromThePluginAndAnOrganicInstallWithoutIt) {
  auto* provider = P::PluginsProvider::Instance();
  {
    // Without an installed source the attribution plug-in's views answer: an organic install
    // without identifiers, and a reset that reaches the plug-in.
    eng::LogCapture log;
    EXPECT_EQ(provider->GetDeviceID(), "");
    EXPECT_TRUE(provider->IsOrganic());
    provider->ResetData_Conversion();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# Appsflyer reset conversion"));
    EXPECT_FALSE(AnyEntryContains(log, "Appsflyer Plugin is null"));
  }
  // Stays in place for the whole loop, so the answers there depend on the installed attribution
  // plug-in alone.
  provider->SetPlugin<::Plugins::AppsflyerPlugin>(
      std::make_shared<::Plugins::FirebaseCrashlyticsPlugin>());
  auto attributed = std::make_shared<P::ScriptedAttributionPlugin>();
  attributed->deviceId = "af-3";
  attributed->mediaSource = "social_ads";
  attributed->campaign = "winter";
  attributed->adgroupId = "group-7";
  attributed->organic = false;
  struct Case {
    std::shared_ptr<P::ScriptedAttributionPlugin> plugin;
    std::string deviceId, mediaSource, campaign, adgroupId;
    bool organic;
    bool namesMissingPlugin;
  };
  // The first two rows give the same answers, empty texts and an organic install; they differ in
  // whether the log names a missing plug-in.
  const Case cases[] = {
      {nullptr, "", "", "", "", true, true},
      {std::make_shared<P::ScriptedAttributionPlugin>(), "", "", "", "", true, false},
      {attributed, "af-3", "social_ads", "winter", "group-7", false, false},
  };
  for (const Case& c : cases) {
    provider->SetAttributionPlugin(c.plugin);
    eng::LogCapture log;
    EXPECT_EQ(provider->GetDeviceID(), c.deviceId);
    EXPECT_EQ(provider->GetMediaSource(), c.mediaSource);
    EXPECT_EQ(provider->GetCampaign(), c.campaign);
    EXPECT_EQ(provider->GetAdgroupID(), c.adgroupId);
    EXPECT_EQ(provider->IsOrganic(), c.organic);
    // Compares with the expected flag, so the line must be present in the first row and absent in
    // the other two.
    EXPECT_EQ(log.Contains(eng::LogLevel::Info, "# Appsflyer Plugin is null"),
              c.namesMissingPlugin);
  }
  provider->SetAttributionPlugin(nullptr);
  eng::LogCapture log;
  // A reset with no plug-in behind it is logged with a line of its own and does not throw.
  provider->ResetData_Conversion();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# Appsflyer Plugin is null(reset conversion)"));
}

// The check sits inside the server's handler, as only there can the order be seen: the token
// command must have been issued before the sign-in arrives.
TEST_F(PluginsProviderTest, ASignInAsksForThePushTokenBeforeItIsSent) {
  auto notification = std::make_shared<eng::sdk::NotificationSdk>();
  notification->ScriptCommand("GetTokenAsync", {"tok-9", 0.5, ""});
  InstallNotification(notification);
  server.Handle("/IAccountService/Signin", [&](const testing_support::RpcRequest&) {
    // The command has completed by the time the call arrives.
    EXPECT_EQ(notification->Commands(), std::vector<std::string>{"GetTokenAsync"});
    // This one-byte body is read back as a null result, which is what the test expects from SignIn
    // below.
    return RpcReply{0, "", {0xC0}};
  });
  auto* wrapper = Connected();
  auto login = wrapper->SignIn(S::LOGIN_PLATFORM_TYPE::GUEST, "p1", "p2");
  // Ticking covers both waits, the 0.5 of the token command and then the call itself.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return login.IsCompleted(); }, 5.0));
  EXPECT_EQ(login.GetResult(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(notification->Token(), "tok-9");
}

}  // namespace
