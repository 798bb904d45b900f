// The plug-ins this platform does not support (attribution, the game services, the facade's
// ad networks, Firebase analytics, crash reports and push messages): every guarded request
// answers NotSupported without the implementation, commands answer Success, and the few
// local answers they keep.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "services/plugins/ad_network_plugins.h"
#include "services/plugins/appsflyer_plugin.h"
#include "services/plugins/firebase_plugins.h"
#include "services/plugins/game_service_plugins.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace unsupported_plugins_test {

using namespace ::Plugins;
using eng::task::Task;
using testing_support::FrameDriver;

// Runs frames until the task completes or the limit of 5.0 is reached. EXPECT_TRUE only records a
// timeout, so GetResult is still called afterwards.
template <class T>
T Await(FrameDriver& frames, Task<T> task) {
  EXPECT_TRUE(frames.TickUntilWithin([&] { return task.IsCompleted(); }, 5.0));
  return task.GetResult();
}

class UnsupportedPluginsTest : public ::testing::Test {
 protected:
  // Both members are built before this body runs, whatever their place in the class, so the
  // folder's path is ready for the configuration. On destruction the folder goes first, being
  // declared last.
  UnsupportedPluginsTest() {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // The same identifier appears in the plug-in setting and as the prefix of the login key that
    // the game services test looks up, so the three must change together.
    eng::Application::SetIdentifier("com.corvel.test");
  }
  FrameDriver frames_;
  testing_support::TempDataFolder folder_;
};

TEST_F(UnsupportedPluginsTest,
       EveryUnsupportedPluginAnswersNotSupportedToInitialiseAndSuccessToCommands) {
  // A factory instead of a finished plug-in gives each case a fresh object inside the loop; the
  // name only labels failures.
  struct Case {
    const char* name;
    std::function<std::shared_ptr<IPlugin>()> make;
  };
  const Case cases[] = {
      {"AppsflyerPlugin", [] { return std::make_shared<AppsflyerPlugin>(); }},
      {"GooglePlayGamesPlugin", [] { return std::make_shared<GooglePlayGamesPlugin>(); }},
      {"AppleGameCenterPlugin", [] { return std::make_shared<AppleGameCenterPlugin>(); }},
      {"GoogleAdmobPlugin", [] { return std::make_shared<GoogleAdmobPlugin>(); }},
      {"VideoAdsPlugin", [] { return std::make_shared<VideoAdsPlugin>(); }},
      {"FirebaseAnalyticsPlugin", [] { return std::make_shared<FirebaseAnalyticsPlugin>(); }},
      {"FirebaseCrashlyticsPlugin", [] { return std::make_shared<FirebaseCrashlyticsPlugin>(); }},
      {"FirebaseMessagingPlugin", [] { return std::make_shared<FirebaseMessagingPlugin>(); }},
  };
  for (const Case& c : cases) {
    auto plugin = c.make();
    // The capture begins after construction, so the emptiness check below covers the three ways of
    // initialising and nothing earlier.
    eng::LogCapture log;
    // Collects one code per route: the callback, the coroutine's callback and the awaited result.
    // Comparing with a vector of exactly three also catches a callback that never ran or ran
    // twice.
    std::vector<ResultCode> answers;
    plugin->Initialize([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
    auto routine = plugin->InitializeCoroutine(
        [&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
    // Checked before any frame is run for this plug-in, so the coroutine has to finish without
    // waiting.
    EXPECT_TRUE(routine.IsCompleted()) << c.name;
    answers.push_back(Await(frames_, plugin->InitializeAsync())->ResultCode());
    EXPECT_EQ(answers, std::vector<ResultCode>(3, ResultCode::NotSupported)) << c.name;
    EXPECT_FALSE(plugin->IsInitialized()) << c.name;
    // Nothing of an implementation's own start-up ran (the messaging one would log).
    EXPECT_TRUE(log.Entries().empty()) << c.name;
    // An empty command, a real-looking one and an arbitrary one all succeed, so the answer does
    // not depend on the text.
    for (const char* command : {"", "GetTokenAsync", "anything"}) {
      EXPECT_TRUE(Await(frames_, plugin->CommandAsync(command))->IsSuccess())
          << c.name << " " << command;
    }
  }
}

TEST_F(UnsupportedPluginsTest, TheGameServicesRefuseSignInAndStoreNothing) {
  // Auto login is switched on for this very application identifier, so the missing login keys at
  // the end cannot be put down to a setting that was off.
  PluginSetting setting;
  setting.AppIdentifier = "com.corvel.test";
  setting.Android.GooglePlayGames.SupportAutoLogin =
      setting.Android.GooglePlayGames.SupportAutoLoginWithLocalData = true;
  auto settings = std::make_shared<PluginSettings>();
  settings->Settings = {setting};
  PluginSettings::SetResource(settings);
  // The explicit conversions give both list elements one type, which the braced list needs.
  for (std::shared_ptr<BaseLoginPlugin> plugin :
       {std::shared_ptr<BaseLoginPlugin>(std::make_shared<GooglePlayGamesPlugin>()),
        std::shared_ptr<BaseLoginPlugin>(std::make_shared<AppleGameCenterPlugin>())}) {
    EXPECT_EQ(Await(frames_, plugin->LoginAsync())->ResultCode(), ResultCode::NotSupported);
    // Starts with the opposite of the expected code, so a callback that is not run before Logout
    // returns fails the next check.
    ResultCode logout = ResultCode::Success;
    plugin->Logout([&](const ResultPtr& r) { logout = r->ResultCode(); });
    EXPECT_EQ(logout, ResultCode::NotSupported);
    EXPECT_FALSE(plugin->IsSupportLogin());
    EXPECT_FALSE(plugin->IsLoggedIn());
    EXPECT_EQ(plugin->LoginUser(), nullptr);
  }
  // The same key is looked up in the protected and the plain store, since a login could have been
  // saved in either.
  EXPECT_FALSE(
      eng::ProtectedStore::Shared().HasKey("com.corvel.test.Corvel.Plugins.GooglePlayGames.Login"));
  EXPECT_FALSE(
      eng::StoredSettings::Shared().HasKey("com.corvel.test.Corvel.Plugins.GooglePlayGames.Login"));
}

TEST_F(UnsupportedPluginsTest, CalledDirectlyPlayGamesAndGameCenterGiveOppositeAnswers) {
  // The implementations are used without their plug-ins, so the guard that answers NotSupported is
  // not involved. Play Games then refuses to initialise but logs out with Success; Game Center
  // does the reverse.
  Impl::GooglePlayGamesImpl playGames;
  Impl::AppleGameCenterImpl gameCenter;
  ResultCode playInit = ResultCode::Success;
  playGames.Initialize_Direct([&](const ResultPtr& r) { playInit = r->ResultCode(); });
  // The direct callback is allowed to come in a later frame. The wait's own result can be ignored
  // because a timeout leaves Success in place and the next line fails.
  frames_.TickUntilWithin([&] { return playInit != ResultCode::Success; }, 5.0);
  EXPECT_EQ(playInit, ResultCode::NotSupported);
  EXPECT_EQ(Await(frames_, playGames.InitializeAsync_Direct())->ResultCode(),
            ResultCode::NotSupported);
  EXPECT_EQ(Await(frames_, gameCenter.InitializeAsync_Direct())->ResultCode(), ResultCode::Success);
  EXPECT_EQ(Await(frames_, playGames.LogoutAsync_Direct())->ResultCode(), ResultCode::Success);
  EXPECT_EQ(Await(frames_, gameCenter.LogoutAsync_Direct())->ResultCode(),
            ResultCode::NotSupported);
}

TEST_F(UnsupportedPluginsTest, AnAttributionEventWritesOneLineWithoutItsNameOrParameters) {
  AppsflyerPlugin plugin;
  eng::LogCapture log;
  const EventParameters parameters{{"af_revenue", std::string("4.99")}};
  plugin.AddEvent("af_purchase", &parameters);
  // One entry with exactly this text proves that neither "af_purchase" nor the 4.99 revenue
  // reaches the log.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "# Appsflyer AddEvent Failed: NotSupported");
  EXPECT_TRUE(plugin.IsOrganic());
  for (const std::string& value :
       {plugin.GetDeviceID(), plugin.GetAdgroupID(), plugin.GetCampaign(), plugin.GetMediaSource(),
        plugin.GetInviteLink("invite"), plugin.GetLastData_Conversion(),
        plugin.GetLastAppOpenAttribution()}) {
    EXPECT_EQ(value, "");
  }
  int called = 0;
  // A null callback must be accepted. The next request, given a real one, has to call it exactly
  // once before returning, as no frame runs before the count is checked.
  plugin.GetDirectDeepLink(nullptr);
  plugin.GetDeferredDeepLink([&](const DeepLinkResultPtr& r) {
    ++called;
    EXPECT_EQ(r->ResultCode(), ResultCode::NotSupported);
    EXPECT_EQ(r->Data(), nullptr);
  });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Await(frames_, plugin.GetDirectDeepLinkAsync())->ResultCode(),
            ResultCode::NotSupported);
}

TEST_F(UnsupportedPluginsTest,
       TheRewardedVideoNetworkAnswersBeforeReturningAndReportsOnlyItsOwnUnitShown) {
  VideoAdsPlugin plugin;
  std::vector<ResultCode> answers;
  plugin.ShowRewardedAd(nullptr);
  plugin.ShowRewardedAd([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
  plugin.LoadRewardedAd([&](const ResultPtr& r) { answers.push_back(r->ResultCode()); });
  // Two answers from three calls: the null callback adds none, and the others arrive in call order
  // without a frame being run.
  EXPECT_EQ(answers, (std::vector<ResultCode>{ResultCode::NotSupported, ResultCode::NotSupported}));

  Impl::VideoAdsImpl impl;
  impl.adUnitId = "rewarded-1";
  std::vector<ResultCode> reported;
  impl.resultCallback = [&](const Result& r) { reported.push_back(r.ResultCode()); };
  eng::LogCapture log;
  // The unit decides the outcome of a show: "rewarded-2" is not this object's unit, so its Success
  // is reported as Failed, while "rewarded-1" passes Success through. The load error on its own
  // unit is passed on as PluginError.
  impl.HandleShowAds(ResultCode::Success, "rewarded-2", "shown");
  impl.HandleShowAds(ResultCode::Success, "rewarded-1", "shown");
  impl.HandleLoadAds(ResultCode::PluginError, "rewarded-1", "no fill");
  EXPECT_EQ(reported, (std::vector<ResultCode>{ResultCode::Failed, ResultCode::Success,
                                               ResultCode::PluginError}));
  // The log keeps what came in, so the foreign unit's line says Success although Failed was
  // reported.
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "#VideoAdsImpl OnShowAds(rewarded-2) = Success : shown"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "#VideoAdsImpl OnLoadAds(rewarded-1) = PluginError : no fill"));
}

TEST_F(UnsupportedPluginsTest, MessagingKeepsItsTopicAndAPushPreferenceItNeverWrites) {
  Impl::FirebaseMessagingImpl messaging;
  eng::LogCapture log;
  // A topic is the first name, the build's short name and then the second or third name, joined by
  // underscores. With true and Live this gives "corvel", "live" and "vip", so "corvel_live_vip";
  // false picks "all".
  messaging.Register({std::string("corvel"), std::string("all"), std::string("vip")});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "# FirebaseMessagingImpl : Register"));
  using BuildType = ::Util::Runtime::Util::eBuildType;
  EXPECT_EQ(messaging.GetTopic(false, BuildType::Live), "corvel_live_all");
  EXPECT_EQ(messaging.GetTopic(true, BuildType::Live), "corvel_live_vip");
  EXPECT_EQ(messaging.GetTopic(false, BuildType::QA), "corvel_qa_all");
  EXPECT_EQ(messaging.GetTopic(false, BuildType::Development), "corvel_dev_all");
  EXPECT_TRUE(messaging.IsEnabled());
  // Switching off has no effect: the preference still reads as enabled and no key appears in the
  // stored settings.
  messaging.SetEnable(false);
  EXPECT_TRUE(messaging.IsEnabled());
  EXPECT_FALSE(eng::StoredSettings::Shared().HasKey(Impl::FirebaseMessagingImpl::kPushPreference));
  EXPECT_EQ(messaging.Token(), "");
  auto lower = messaging.CommandAsync("gettokenasync");
  // Completion is asserted with no frame run in between, so GetResult can be read at once.
  ASSERT_TRUE(lower.IsCompleted());
  EXPECT_TRUE(lower.GetResult()->IsSuccess());
  FirebaseCrashlyticsPlugin crash;
  // Answers true on a plug-in that was never initialised.
  EXPECT_TRUE(crash.SetCustomKey("k", "v"));
}

}  // namespace unsupported_plugins_test
