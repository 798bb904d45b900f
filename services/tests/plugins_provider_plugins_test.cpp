// The provider's plug-ins by class, its deep-link and invitation-link operations and its
// attribution events, over the real (unsupported) attribution plug-in and a recording one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/decimal.h"
#include "engine/sdk/notification_sdk.h"
#include "foundation/util/foundation_ports.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/plugins_log_settings.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace plugins_provider_plugins_test {

using Corvel::Plugins::PluginsProvider;
using namespace ::Plugins;

// An attribution plug-in whose deep links the test sets and whose events it records.
class RecordingAttribution final : public BasePlugin,
                                   public IAppEventPlugin,
                                   public IDeepLinkPlugin {
 public:
  // The base gets the real AppsflyerImpl, while the event and deep-link calls are overridden
  // below, so they are answered from this object's own fields.
  RecordingAttribution() { SetImpl(std::make_shared<Impl::AppsflyerImpl>()); }
  // A null parameter pointer and an empty map both give a count of 0, so withParameters is what
  // tells the two apart.
  struct Event {
    std::string name;
    bool withParameters;
    std::size_t count;
  };
  std::vector<Event> events;
  // Tests set these before the call under test. A link left unset is handed on as it is, so the
  // provider then has to cope with a null result.
  DeepLinkResultPtr direct, deferred;

  // Keeps the size of the map and not its contents, and looks at the pointer first because a null
  // one is a legal argument here.
  void AddEvent(const std::string& name, const EventParameters* parameters) override {
    events.push_back({name, parameters != nullptr, parameters ? parameters->size() : 0});
  }
  // The callback runs inside the call, before it returns, so no frame has to pass for the link to
  // arrive.
  void GetDirectDeepLink(DeepLinkCallback callback) override { callback(direct); }
  // The task is complete from the start, which lets tests require IsCompleted() without ticking
  // the frame driver.
  eng::task::Task<DeepLinkResultPtr> GetDirectDeepLinkAsync() override {
    return eng::task::FromResult(direct);
  }
  // This form completes without calling its callback, so a caller that waits for the link through
  // it would hear nothing.
  eng::task::Task<void> GetDirectDeepLinkCoroutine(DeepLinkCallback) override {
    return eng::task::CompletedTask();
  }
  void GetDeferredDeepLink(DeepLinkCallback callback) override { callback(deferred); }
  eng::task::Task<DeepLinkResultPtr> GetDeferredDeepLinkAsync() override {
    return eng::task::FromResult(deferred);
  }
  eng::task::Task<void> GetDeferredDeepLinkCoroutine(DeepLinkCallback) override {
    return eng::task::CompletedTask();
  }
  void ResetData() override {}
};

// Returns the mutable type so that a test can still attach a data map before it installs the link;
// the helper itself sets no more than the code and the text.
std::shared_ptr<DeepLinkResult> Link(ResultCode code, std::string text) {
  auto link = std::make_shared<DeepLinkResult>(code);
  link->textData = std::move(text);
  return link;
}

// Asks for one plug-in class through several interfaces and checks that they share one object,
// then clears the entry and checks that a later lookup builds a new one.
TEST(PluginsProviderPluginsTest, EveryViewOfOneClassIsOneObjectAndANullEntryIsReplaced) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  auto deviceInfo = provider->GetDeviceInfoPlugin<AppsflyerPlugin>();
  auto deepLink = provider->GetDeepLinkPlugin<AppsflyerPlugin>();
  ASSERT_NE(deviceInfo, nullptr);
  // Two interface pointers into one object can hold different addresses under multiple
  // inheritance, so both are cast to IPlugin before they are compared.
  EXPECT_EQ(dynamic_cast<IPlugin*>(deviceInfo.get()), dynamic_cast<IPlugin*>(deepLink.get()));
  // A class that lacks the requested interface gives null instead of failing.
  EXPECT_EQ(provider->GetLoginPlugin<AppsflyerPlugin>(), nullptr);
  EXPECT_NE(provider->GetCrashReportPlugin<FirebaseCrashlyticsPlugin>(), nullptr);
  provider->SetPlugin<AppsflyerPlugin>(nullptr);
  auto fresh = provider->GetPlugin<AppsflyerPlugin>();
  ASSERT_NE(fresh, nullptr);
  // deviceInfo still holds the old object here, so its address cannot have been reused and unequal
  // pointers really mean a new object.
  EXPECT_NE(fresh.get(), dynamic_cast<IPlugin*>(deviceInfo.get()));
}

// Sends events through both overloads of AddAFEvent, the key and value pair and the ready-made
// map, and compares what the plug-in received with what was logged.
TEST(PluginsProviderPluginsTest, AttributionEventsSendTheirParametersOnlyWithAKey) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  auto recording = std::make_shared<RecordingAttribution>();
  provider->SetPlugin<AppsflyerPlugin>(recording);
  eng::LogCapture log;
  // The empty key makes the value "5" irrelevant: the plug-in is given a null parameter pointer,
  // not a map with an empty key.
  provider->AddAFEvent("af_level_achieved", "", "5");
  provider->AddAFEvent("af_purchase", "af_revenue", "1.99");
  const EventParameters parameters{{"af_level", 5}};
  provider->AddAFEvent("af_level", &parameters);
  ASSERT_EQ(recording->events.size(), 3u);
  EXPECT_FALSE(recording->events[0].withParameters);
  EXPECT_TRUE(recording->events[1].withParameters);
  EXPECT_EQ(recording->events[1].count, 1u);
  // The two overloads log differently: a single pair appears as (key, value), while a map appears
  // as JSON inside the parentheses.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# AF event: af_purchase (af_revenue, 1.99)"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, R"(# AF event: af_level ({"af_level":5}))"));
  // A decimal amount is written as a number.
  const EventParameters revenue{{"af_revenue", rt::Decimal::Parse("12.5")}};
  provider->AddAFEvent("af_purchase", &revenue);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, R"(# AF event: af_purchase ({"af_revenue":12.5}))"));

  // The shipped attribution plug-in drops it with its own line.
  provider->SetPlugin<AppsflyerPlugin>(nullptr);
  // Lines from the recorded events are dropped, so the match below has to come from the event that
  // follows.
  log.Clear();
  provider->AddAFEvent("af_first_purchase", "", "");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# Appsflyer AddEvent Failed: NotSupported"));
}

TEST(PluginsProviderPluginsTest, ThePushAndCrashReportPathsUseTheFirebasePluginsByDefault) {
  // Declared before the frame driver and so destroyed after it, which keeps the folder object
  // alive for as long as frames can run.
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  // The data folder is set before the provider is first used in this test, because the agreement
  // expected below is that of a fresh install.
  eng::Application::Configure(config);
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  // One object for the typed getter and the class entry.
  const auto notification = provider->GetNotificationPlugin();
  ASSERT_NE(notification, nullptr);
  EXPECT_NE(dynamic_cast<FirebaseMessagingPlugin*>(notification.get()), nullptr);
  EXPECT_EQ(dynamic_cast<IPlugin*>(notification.get()),
            provider->GetPlugin<FirebaseMessagingPlugin>().get());
  EXPECT_EQ(provider->GetPushToken(), "");
  EXPECT_TRUE(provider->GetPushAgreement()) << "a fresh install agrees";
  provider->SetPushAgreement(false);
  EXPECT_TRUE(provider->GetPushAgreement()) << "the plug-in stores no answer";
  // The token request reaches the plug-in, which has no token to give here.
  auto request = provider->CreatePushToken();
  // Drives frames until the request ends, with a limit of 5.0 so that a stuck request fails here
  // instead of hanging. The assertion also keeps GetResult from being called on an unfinished
  // task.
  ASSERT_TRUE(frames.TickUntilWithin([&] { return request.IsCompleted(); }, 5.0));
  // Getting no token counts as a normal end: the request completes without an exception and the
  // token stays empty.
  EXPECT_NO_THROW(request.GetResult());
  EXPECT_EQ(provider->GetPushToken(), "");

  const auto crash = provider->GetCrashReportPlugin();
  ASSERT_NE(crash, nullptr);
  EXPECT_EQ(crash, provider->GetCrashReportPlugin<FirebaseCrashlyticsPlugin>());
  eng::LogCapture log;
  // The key is reported as accepted although nothing is written, so the return value says nothing
  // about delivery.
  EXPECT_TRUE(crash->SetCustomKey("request", "Login"));
  crash->LogException(std::runtime_error("refused"));
  EXPECT_TRUE(log.Entries().empty()) << "dropped on this platform";
  // One installed in its place answers until it is taken away again.
  auto other = std::make_shared<Corvel::Plugins::UnsupportedCrashReportPlugin>();
  provider->SetCrashReportPlugin(other);
  EXPECT_EQ(provider->GetCrashReportPlugin(), other);
  // Clearing the installed plug-in uncovers the same default object as before. This differs from
  // SetPlugin with null, after which a new object is built.
  provider->SetCrashReportPlugin(nullptr);
  EXPECT_EQ(provider->GetCrashReportPlugin(), crash);
}

// Received push messages come from the scripted plug-in's service when it is the notification
// plug-in, else from one service the provider keeps.
TEST(PluginsProviderPluginsTest, PushMessagesComeFromTheScriptedPluginsServiceOrTheProvidersOwn) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  // Taken before the scripted plug-in is installed, so this is the service the provider keeps for
  // itself.
  const auto own = provider->GetPushMessageService();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(provider->GetPushMessageService(), own) << "the same service each time";
  auto service = std::make_shared<eng::sdk::NotificationSdk>();
  provider->SetPlugin<FirebaseMessagingPlugin>(
      std::make_shared<Corvel::Plugins::ScriptedNotificationPlugin>(service));
  // The provider looks at the notification plug-in in force at the time of the call, so the
  // earlier answer does not stick.
  EXPECT_EQ(provider->GetPushMessageService(), service);
  std::vector<std::string> heard;
  service->AddMessageListener(
      [&heard](const void*, const eng::sdk::NotificationSdk::Message& message) {
        heard.push_back(message.MessageType);
      });
  // Listeners are called within ReceiveMessage, since the result is checked right after it with no
  // frame in between.
  provider->GetPushMessageService()->ReceiveMessage({"send_event", "server", std::nullopt});
  EXPECT_EQ(heard, std::vector<std::string>{"send_event"});
}

// The application's debug settings as the start-up fills them, with a colour or without one.
class EventColourSettings final : public Corvel::Plugins::IPluginsLogSettings {
 public:
  // An empty optional stands for settings that exist but name no colour, which is a different case
  // from having no settings at all.
  explicit EventColourSettings(std::optional<eng::Color> colour) : colour_(colour) {}
  std::optional<eng::Color> EventColor() override { return colour_; }

 private:
  std::optional<eng::Color> colour_;
};

// Runs the same two events under four kinds of settings and compares the whole log line, so a
// stray tag or a missing closing tag would show.
TEST(PluginsProviderPluginsTest,
     EventLinesCarryTheSettingsEventColourTagAndAreWrittenPlainWithoutIt) {
  using Corvel::Plugins::PluginsLogSettings;
  struct Case {
    const char* name;
    // Null means that no settings are installed.
    std::shared_ptr<Corvel::Plugins::IPluginsLogSettings> settings;
    // The second event has the key "k" and an empty value, hence the trailing colon in its
    // expected line.
    std::string appStart, withKey;
  };
  // A tag holds red, green and blue as two lower-case hex digits, from the channel times 255. In
  // the third row 0.921568632 gives 235, or eb, and 0.0156862754 gives 4, or 04, which makes
  // #ffeb04. In the last row 0.2 gives 51, or 33, and the alpha of 0.25 adds no digits.
  const std::vector<Case> cases{
      {"no settings", nullptr, "### AddEvent:App_Start", "### AddEvent:App_Start:k:"},
      {"settings without a colour", std::make_shared<EventColourSettings>(std::nullopt),
       "### AddEvent:App_Start", "### AddEvent:App_Start:k:"},
      {"the shipped event colour",
       std::make_shared<EventColourSettings>(eng::Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f)),
       "<color=#ffeb04>### AddEvent:App_Start</color>",
       "<color=#ffeb04>### AddEvent:App_Start:k:</color>"},
      {"another colour, its alpha left out",
       std::make_shared<EventColourSettings>(eng::Color(0.0f, 0.2f, 1.0f, 0.25f)),
       "<color=#0033ff>### AddEvent:App_Start</color>",
       "<color=#0033ff>### AddEvent:App_Start:k:</color>"},
  };
  auto* provider = PluginsProvider::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are shared by the whole process, so each case replaces those of the case before
    // it.
    PluginsLogSettings::Set(c.settings);
    // A new capture per case makes entries 0 and 1 the lines of this case.
    eng::LogCapture log;
    provider->AddEvent("App_Start", "", "");
    provider->AddEvent("App_Start", "k", "");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, c.appStart);
    EXPECT_EQ(log.Entries()[1].message, c.withKey);
  }
  // Removes the last case's colour, which would otherwise tag the event lines of later tests.
  PluginsLogSettings::Set(nullptr);
}

// The request edits the caller's map in place, so the checks read the same map that was passed in.
// Three maps cover a given scheme, no scheme at all, and a scheme found in the constant table.
TEST(PluginsProviderPluginsTest, AnInviteRequestKeepsTheCallersSchemeAndAlwaysForcesTheDeepLink) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  // The code becomes the first part of the constant's key, as in DICE_OneLink_Invite_URIScheme
  // below.
  provider->SetGameCode("DICE");
  // The two entries are treated in opposite ways: the caller's af_dp survives, while "false" is
  // overwritten with "true".
  std::map<std::string, std::string> given{{"af_dp", "mine://"}, {"af_force_deeplink", "false"}};
  provider->RequestGenerateInviteLink("invite", given);
  EXPECT_EQ(given.at("af_dp"), "mine://");
  EXPECT_EQ(given.at("af_force_deeplink"), "true");
  std::map<std::string, std::string> bare;
  provider->RequestGenerateInviteLink("invite", bare);
  // With neither a caller's value nor a constant row the key is left out, rather than added with
  // an empty value.
  EXPECT_FALSE(bare.contains("af_dp"));
  EXPECT_EQ(bare.at("af_force_deeplink"), "true");

  auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  ASSERT_NE(constants, nullptr);
  auto row = std::make_shared<Corvel::Data::Data_Constant>();
  row->Key = "DICE_OneLink_Invite_URIScheme";
  row->Value = std::string("corveldice://");
  // From here on the same request finds a scheme, so an empty map comes back with af_dp filled in.
  constants->AddData(row);
  std::map<std::string, std::string> withRow;
  provider->RequestGenerateInviteLink("invite", withRow);
  EXPECT_EQ(withRow.at("af_dp"), "corveldice://");
  // The requests above left no link under this name, and asking for it gives an empty string.
  EXPECT_EQ(provider->GetInviteLink("invite"), "");
}

// Stands in for the build's settings and supplies the game code when the provider has been given
// none.
struct GameCodeDice final : Corvel::Util::IGameSettings {
  std::string Code() override { return "DICE"; }
};

// SetGameCode is not called here, so the code has to come from the settings port. The row's key
// starts with DICE, so finding its value proves that the port was asked.
TEST(PluginsProviderPluginsTest, WithoutAGivenCodeTheBuildsGameCodeNamesTheWebLinkConstant) {
  testing_support::FrameDriver frames;
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<GameCodeDice>());
  auto& constants = Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  ASSERT_NE(constants, nullptr);
  auto row = std::make_shared<Corvel::Data::Data_Constant>();
  row->Key = "DICE_OneLink_Invite_WebLink";
  row->Value = std::string("https://corvel.test/dice");
  constants->AddData(row);
  std::map<std::string, std::string> parameters;
  PluginsProvider::Instance()->RequestGenerateInviteLink("invite", parameters);
  EXPECT_EQ(parameters.at("af_web_dp"), "https://corvel.test/dice");
  // The web link and the URI scheme are looked up separately. This check relies on the table
  // having no DICE_OneLink_Invite_URIScheme row, such as the one the test above adds.
  EXPECT_FALSE(parameters.contains("af_dp"));
}

// Both links are present at first, so the deferred text has to win; then the deferred text is
// emptied and the direct one has to take over.
TEST(PluginsProviderPluginsTest,
     DeepLinksPreferTheDeferredLinkAndParsedDataIsNeverThePluginsEmptyMap) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  auto recording = std::make_shared<RecordingAttribution>();
  recording->deferred = Link(ResultCode::Success, "deferred://a");
  auto direct = Link(ResultCode::Success, "direct://b");
  // An empty map, not a null one, so the parsed result can be compared with it by address.
  direct->data = std::make_shared<DeepLinkData>();
  recording->direct = direct;
  provider->SetPlugin<AppsflyerPlugin>(recording);
  auto conversion = provider->GetData_Conversion();
  ASSERT_TRUE(conversion.IsCompleted());
  EXPECT_EQ(conversion.GetResult(), "deferred://a");
  auto parsed = provider->GetDeepLinkParsedData();
  ASSERT_TRUE(parsed.IsCompleted());
  ASSERT_NE(parsed.GetResult(), nullptr);
  EXPECT_TRUE(parsed.GetResult()->empty());
  // Both maps are empty, so this compares pointers: the caller is handed a map of its own and not
  // the one the plug-in holds.
  EXPECT_NE(parsed.GetResult(), direct->data);
  // Success with an empty text counts as having no deferred link, so the code alone does not
  // decide which link is used.
  recording->deferred = Link(ResultCode::Success, "");
  EXPECT_EQ(provider->GetData_Conversion().GetResult(), "direct://b");
}

// The plug-in's direct link is anybody's text: its value is handed on as it stands, to be
// checked by its reader, and the log has only the link's length.
TEST(PluginsProviderPluginsTest, TheDirectLinksTextReachesTheLogAsItsLengthOnly) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  auto recording = std::make_shared<RecordingAttribution>();
  // The line break makes the rest look like a log line of its own if the text were written out.
  // The whole text has 34 characters, and that number is what the log should show.
  const std::string text = "invite_code=FRIEND7\n[error] forged";
  auto direct = Link(ResultCode::Success, text);
  direct->data = std::make_shared<DeepLinkData>();
  (*direct->data)["invite_code"] = std::string("FRIEND7");
  recording->direct = direct;
  provider->SetPlugin<AppsflyerPlugin>(recording);
  eng::LogCapture log;
  auto value = provider->GetDeeplinkData("invite_code");
  ASSERT_TRUE(value.IsCompleted());
  EXPECT_EQ(value.GetResult(), "FRIEND7");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "[PluginsProvider] GetDeeplinkData DirectDeeplink : " +
                                            std::to_string(text.size()) + " characters"));
  // Looks through the whole log and not just the expected line, so the text may not slip out
  // through another message either.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("FRIEND7"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("forged"), std::string::npos) << entry.message;
  }
}

// A missing link is no failure for the caller: the task completes at once with an empty string,
// and the log line tells that neither success nor data was there.
TEST(PluginsProviderPluginsTest, TheShippedAttributionPluginGivesNoDeepLinkDataAndSaysWhy) {
  testing_support::FrameDriver frames;
  auto* provider = PluginsProvider::Instance();
  eng::LogCapture log;
  auto value = provider->GetDeeplinkData("invite_code");
  ASSERT_TRUE(value.IsCompleted());
  EXPECT_EQ(value.GetResult(), "");
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "[PluginsProvider] IsSuccess : False, Data : False"));
}

}  // namespace plugins_provider_plugins_test
