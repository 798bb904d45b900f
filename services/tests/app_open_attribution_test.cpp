// The app-open attribution listeners of the plug-in provider, the start of the analytics and
// advertising services, the device-activation event and the invite-game link as the
// start-up reads them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/platform/device_info.h"
#include "engine/platform/run_config.h"
#include "engine/tasks/forget.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/invite_game_link.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace P = Corvel::Plugins;

// Writes what it is told as "name:data" into a list shared with the test's other listeners, so one
// comparison checks who was told, with what and in which order: "a" told "x" adds "a:x".
class Listener final : public P::IAppsFlyerAppOpenAttribution {
 public:
  Listener(std::string name, std::vector<std::string>& told)
      : name_(std::move(name)), told_(told) {}
  void OnAppOpenAttribution(const std::string& data) override {
    if (onTold) onTold();
    // Written after the call-out, so a listener freed from inside it shows under ASan.
    told_.push_back(name_ + ":" + data);
  }
  // Runs before the entry is written; left empty, it is skipped. Tests use it to change the
  // registrations or destroy objects in the middle of a report.
  std::function<void()> onTold;

 private:
  std::string name_;
  // A reference to the test's list, which must outlive the listener.
  std::vector<std::string>& told_;
};

// Puts a scripted attribution plug-in into the provider before each test. The members are built
// before the constructor's body runs, so plugin_ already exists when it is handed over.
class AttributionTest : public ::testing::Test {
 protected:
  AttributionTest() { Provider()->SetAttributionPlugin(plugin_); }
  static P::PluginsProvider* Provider() { return P::PluginsProvider::Instance(); }

  testing_support::FrameDriver driver_;
  // Shared with the provider, so a test can still change the script, such as deepLink, after the
  // plug-in has been installed.
  std::shared_ptr<P::ScriptedAttributionPlugin> plugin_ =
      std::make_shared<P::ScriptedAttributionPlugin>();
  std::vector<std::string> told_;
};

TEST_F(AttributionTest, ListenersAreToldInTheOrderAddedOncePerRegistration) {
  Listener a("a", told_), b("b", told_);
  Provider()->AddListnerOpenAttribute(&a);
  Provider()->AddListnerOpenAttribute(&b);
  // The same listener a second time: registrations form a list, not a set, so it is told twice, at
  // both of its places.
  Provider()->AddListnerOpenAttribute(&a);
  Provider()->OnAppOpenAttribution("x");
  EXPECT_EQ(told_, (std::vector<std::string>{"a:x", "b:x", "a:x"}));
  told_.clear();
  // The first occurrence goes: a, b, a becomes b, a. Had the last one gone, the next report would
  // read a:y, b:y.
  Provider()->RemoveListnerOpenAttribute(&a);
  Provider()->OnAppOpenAttribution("y");
  EXPECT_EQ(told_, (std::vector<std::string>{"b:y", "a:y"}))
      << "one removal removes one occurrence";
  told_.clear();
  Provider()->RemoveListnerOpenAttribute(&a);
  Provider()->RemoveListnerOpenAttribute(&b);
  Provider()->RemoveListnerOpenAttribute(&b);  // not registered: nothing
  Provider()->OnAppOpenAttribution("z");
  EXPECT_TRUE(told_.empty());
}

// Without an installed source the attribution plug-in takes the registrations, silently (this
// build's never reports an app open); with no plug-in under its class they are refused with a
// line.
TEST_F(AttributionTest, WithoutTheAttributionPluginRegistrationsAreRefusedWithALine) {
  Provider()->SetAttributionPlugin(nullptr);
  Listener a("a", told_);
  {
    eng::LogCapture log;
    // With the source set to null the plug-in itself is still there, so adding and removing work
    // without a log line.
    Provider()->AddListnerOpenAttribute(&a);
    Provider()->RemoveListnerOpenAttribute(&a);
    EXPECT_TRUE(log.Entries().empty());
  }
  // Puts a plug-in of another type under AppsflyerPlugin's class, so that looking for an
  // AppsflyerPlugin finds none.
  Provider()->SetPlugin<::Plugins::AppsflyerPlugin>(
      std::make_shared<::Plugins::FirebaseCrashlyticsPlugin>());
  // Opened after the replacement, so the two entries counted below come from the two calls: one
  // for the refused add, one for the refused removal.
  eng::LogCapture log;
  Provider()->AddListnerOpenAttribute(&a);
  Provider()->RemoveListnerOpenAttribute(&a);
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# Appsflyer Plugin is null"));
  Provider()->OnAppOpenAttribution("x");
  EXPECT_TRUE(told_.empty());
}

// What a listener does while it is told: removing or destroying a later one skips it, adding
// one does not reach the new one in this report; destroying the provider ends the report.
TEST_F(AttributionTest, AListenerMayRemoveAddOrDestroyListenersOrTheProviderWhileTold) {
  auto a = std::make_unique<Listener>("a", told_);
  auto b = std::make_unique<Listener>("b", told_);
  auto c = std::make_unique<Listener>("c", told_);
  Listener late("late", told_);
  Provider()->AddListnerOpenAttribute(a.get());
  Provider()->AddListnerOpenAttribute(b.get());
  Provider()->AddListnerOpenAttribute(c.get());
  // With a, b and c registered, this runs while a is being told. It takes b out, adds late and
  // destroys c, so the report must finish with "a:1" alone. A loop over a plain copy of the
  // listener pointers would still call b, and would call c after it was freed.
  a->onTold = [&] {
    Provider()->RemoveListnerOpenAttribute(b.get());
    Provider()->AddListnerOpenAttribute(&late);
    // The provider gets no removal call for c, so it has to learn of the destruction by itself.
    // The second report confirms it: a and late are told, and c is not reached.
    c.reset();  // destroyed without removing itself
  };
  Provider()->OnAppOpenAttribution("1");
  EXPECT_EQ(told_, (std::vector<std::string>{"a:1"}));
  told_.clear();
  // Cleared so that the second report does not run the changes again, which would register late
  // twice.
  a->onTold = nullptr;
  Provider()->OnAppOpenAttribution("2");
  EXPECT_EQ(told_, (std::vector<std::string>{"a:2", "late:2"}));

  // The provider destroyed from inside a listener's call: the later listener is not told.
  told_.clear();
  auto self = std::make_unique<Listener>("self", told_);
  Listener* raw = self.get();
  // Empties the list first, so that the new listener stands ahead of late and late is the one
  // still waiting when the provider goes.
  Provider()->RemoveListnerOpenAttribute(a.get());
  Provider()->RemoveListnerOpenAttribute(&late);
  Provider()->AddListnerOpenAttribute(raw);
  Provider()->AddListnerOpenAttribute(&late);
  // Destroys the provider while its own reporting loop is still running. The listener survives and
  // writes "self:3" after the call, but the loop must not read the provider's members again on its
  // way out.
  raw->onTold = [&] { eng::DestroyImmediate(Provider()->GetSceneObject()); };
  Provider()->OnAppOpenAttribution("3");
  EXPECT_EQ(told_, (std::vector<std::string>{"self:3"})) << "the report ends with the provider";
  EXPECT_FALSE(P::PluginsProvider::IsValidInstance());
}

TEST_F(AttributionTest, AListenerDestroyedFromInsideItsOwnCallIsNotTouchedAfterwards) {
  // Frees itself through the test's own pointer. The counter lives outside the object, so it can
  // still be read once the listener is gone.
  struct SelfDestroying final : P::IAppsFlyerAppOpenAttribution {
    std::unique_ptr<SelfDestroying>* owner = nullptr;
    int* calls = nullptr;
    void OnAppOpenAttribution(const std::string&) override {
      ++*calls;
      owner->reset();  // nothing of this object is read after here
    }
  };
  int calls = 0;
  auto listener = std::make_unique<SelfDestroying>();
  // Points at the unique_ptr itself, not at the object, so the reset frees the listener and leaves
  // the pointer null, which the test checks below.
  listener->owner = &listener;
  listener->calls = &calls;
  Listener after("after", told_);
  Provider()->AddListnerOpenAttribute(listener.get());
  Provider()->AddListnerOpenAttribute(&after);
  Provider()->OnAppOpenAttribution("x");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(listener, nullptr);
  EXPECT_EQ(told_, (std::vector<std::string>{"after:x"}));
  // The freed listener never removed its registration. The count staying at 1 shows that a later
  // report does not reach it either.
  Provider()->OnAppOpenAttribution("y");
  EXPECT_EQ(calls, 1);
}

// ---- the invite-game link ----

P::Deeplink::InviteGameLink Read(testing_support::FrameDriver& driver) {
  // Runs the read to its end from ordinary test code: the coroutine is started, one frame is
  // ticked and the result is picked up here. If it has not arrived by then, the check fails and an
  // empty link goes back, so the caller can carry on.
  std::optional<P::Deeplink::InviteGameLink> read;
  // The result's address is a parameter, not a capture: a coroutine keeps its parameters in its
  // own frame, while captures stay in the lambda object.
  auto ask = [](std::optional<P::Deeplink::InviteGameLink>* out) -> eng::task::Task<void> {
    *out = co_await P::Deeplink::InviteGameLink::GetData();
  };
  eng::task::Forget(ask(&read));
  driver.Tick();
  EXPECT_TRUE(read.has_value());
  return read.value_or(P::Deeplink::InviteGameLink{});
}

TEST_F(AttributionTest,
       TheInviteGameLinkIsReadFromTheDirectDeepLinkWithEmptyTextsForWhatIsMissing) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> deepLink;
    bool plugin;
    const char* code;
    const char* path;
  };
  // Without settings the code's parameter name is "" and the path's "path".
  const std::vector<Row> rows = {
      {"code and path", {{"", "R9"}, {"path", "room/9"}}, true, "R9", "room/9"},
      {"no path", {{"", "R9"}}, true, "R9", ""},
      {"no link", {}, true, "", ""},
      {"no plug-in", {{"", "R9"}}, false, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    plugin_->deepLink = row.deepLink;
    // The "no plug-in" row still scripts the code R9, so its empty result comes from the missing
    // plug-in and not from an empty link.
    Provider()->SetAttributionPlugin(row.plugin ? plugin_ : nullptr);
    // A new capture for each row, so a line logged for an earlier row cannot satisfy this row's
    // check.
    eng::LogCapture log;
    const P::Deeplink::InviteGameLink link = Read(driver_);
    EXPECT_EQ(link.Code, row.code);
    EXPECT_EQ(link.Path, row.path);
    EXPECT_EQ(link.Key(), "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             std::string("# InviteGameLink Code : ") +
                                 (std::string(row.code).empty() ? "none" : "present")));
    // An empty code is left out because find("") matches at position 0 of any message, and the
    // check would fail for no reason.
    if (!std::string(row.code).empty()) {
      for (const eng::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(row.code), std::string::npos)
            << "the invitation code is never logged";
      }
    }
  }
}

// ---- analytics and advertising starts ----

class RecordingSink final : public P::IAnalyticsSink {
 public:
  void Initialize() override { ++starts; }
  void Send(const P::AnalyticsEvent& event) override { events.push_back(event); }
  int starts = 0;
  std::vector<P::AnalyticsEvent> events;
};

TEST(AnalyticsStartTest, TheServiceStartsOnceAndTheActivationIsSentOncePerInstall) {
  // A folder of the test's own, so nothing stored by an earlier run makes this install look
  // already activated.
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  eng::DeviceInfo::SetDeviceUniqueIdentifier("device-1234");
  auto sink = std::make_shared<RecordingSink>();
  // Installed before the start, so that the sink sees the Initialize call that is counted below.
  P::Manager_Analytics::SetSink(sink);
  EXPECT_FALSE(P::Manager_Analytics::IsInitialized());
  eng::LogCapture log;
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::Initialize();
  EXPECT_EQ(sink->starts, 1);
  EXPECT_TRUE(P::Manager_Analytics::IsInitialized());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "[Firebase] Start Initialize"));

  P::Manager_Analytics::LogEvent_DeviceActiviate();
  P::Manager_Analytics::LogEvent_DeviceActiviate();
  // Two calls, one event: the second finds the activation already sent. The assertion stops the
  // test if the list is empty, so the loop below cannot pass by having nothing to check.
  ASSERT_EQ(sink->events.size(), 1u);
  for (const P::AnalyticsEvent& event : sink->events) {
    EXPECT_EQ(event.name, "device_activiate");
    EXPECT_FALSE(event.attribution);
    ASSERT_EQ(event.parameters.size(), 2u);
    EXPECT_EQ(event.parameters[0].first, "device_activate_time");
    EXPECT_EQ(event.parameters[0].second, "device-1234");
    EXPECT_EQ(event.parameters[1].first, "first_check_id");
    // "yyyy-MM-dd HH:mm:ss"
    const std::string& time = event.parameters[1].second;
    // Four digits for the year, five pairs of digits and five separators: 4 + 10 + 5 = 19. Checked
    // with an assertion, so the indexes below stay inside the text.
    ASSERT_EQ(time.size(), 19u) << time;
    EXPECT_EQ(time[4], '-');
    EXPECT_EQ(time[7], '-');
    EXPECT_EQ(time[10], ' ');
    EXPECT_EQ(time[13], ':');
    EXPECT_EQ(time[16], ':');
  }
}

TEST(AnalyticsStartTest, WithoutASinkTheActivationIsLoggedWithTheIdentifierBySizeOnly) {
  eng::DeviceInfo::SetDeviceUniqueIdentifier("device-1234");
  eng::LogCapture log;
  P::Manager_Analytics::Initialize();
  P::Manager_Analytics::LogEvent_DeviceActiviate();
  EXPECT_TRUE(P::Manager_Analytics::IsInitialized());
  // "device-1234" is six letters, a hyphen and four digits, so the line shows 11 characters in
  // place of the identifier.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "[Analytics] device_activiate device_activate_time=(11 chars)"));
  for (const eng::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find("device-1234"), std::string::npos);
}

// Starts the advertising service and returns its answer, which has to arrive within one frame.
bool Start(testing_support::FrameDriver& driver) {
  std::optional<bool> started;
  auto ask = [](std::optional<bool>* out) -> eng::task::Task<void> {
    *out = co_await P::Manager_Advertisement::instance().InitializeAsync();
  };
  eng::task::Forget(ask(&started));
  driver.Tick();
  EXPECT_TRUE(started.has_value());
  return started.value_or(false);
}

TEST(AdvertisementStartTest, WithoutAPluginTheFirstStartIsFalseAndLaterOnesTrue) {
  testing_support::FrameDriver driver;
  // The first answer reports that there was no plug-in to start, yet the manager counts as
  // initialized from then on. Later calls therefore answer true without trying again.
  EXPECT_FALSE(Start(driver));
  EXPECT_TRUE(Start(driver));
  EXPECT_TRUE(P::Manager_Advertisement::instance().IsInitialized());
}

TEST(AdvertisementStartTest, ThePluginIsStartedOnceAndLaterStartsAnswerAtOnce) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<P::ScriptedAdvertisementPlugin>();
  plugin->results = {true};
  P::Manager_Advertisement::instance().SetPlugin(plugin);
  EXPECT_TRUE(Start(driver));
  EXPECT_TRUE(Start(driver));
  EXPECT_EQ(plugin->initializeCount, 1);
}

TEST(AdvertisementStartTest, APluginThatRefusesToStartIsNotKept) {
  testing_support::FrameDriver driver;
  auto refusing = std::make_shared<P::ScriptedAdvertisementPlugin>();
  refusing->initializeResult = false;
  refusing->results = {true};
  P::Manager_Advertisement::instance().SetPlugin(refusing);
  EXPECT_FALSE(Start(driver));
  std::optional<bool> shown;
  auto show = [](std::optional<bool>* out) -> eng::task::Task<void> {
    *out = co_await P::Manager_Advertisement::instance().ShowInterstitialAsync(0);
  };
  eng::task::Forget(show(&shown));
  driver.Tick();
  EXPECT_EQ(shown, std::optional<bool>(false));
  // The false answer alone could have come from the plug-in, so the empty list proves that the
  // manager did not ask it.
  EXPECT_TRUE(refusing->placementsRequested.empty()) << "a refused plug-in is asked for nothing";
}

}  // namespace
