// The ad-mediation plug-in against the network's stand-in: its start, banner, backoff reloads,
// shows and their answers, revenue and debug screen.
#include "services/ads/manager_applovin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/analytics_sdk.h"
#include "services/manager_advertisement.h"
#include "services/manager_analytics.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace manager_applovin_test {

namespace P = Corvel::Plugins;
using Sdk = eng::sdk::AdMediationSdk;
using Format = Sdk::Format;

// The interstitial list holds two ids so that tests can tell one unit's events from another's. The
// ids return as plain text in the expected call strings, such as "LoadInterstitial:inter-2", so a
// renamed id has to change there too.
P::AppLovinDefine Units() {
  P::AppLovinDefine units;
  units.RewardedAdUnitId = "rewarded";
  units.InterstitialAdUnitIds = {"inter-1", "inter-2"};
  units.BannerAdUnitId = "banner";
  return units;
}

// Keeps event names in the order sent. The test holds its own shared pointer to read them while
// the analytics manager sends through the same object.
struct Names final : P::IAnalyticsSink {
  std::vector<std::string> names;
  void Send(const P::AnalyticsEvent& event) override { names.push_back(event.name); }
};

class ManagerApplovinTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A new run: the frame driver's clock is installed after the reset.
  void Fresh() {
    // The plug-in goes first, then the driver, and the static state last, so neither is torn down
    // after the state has been reset under it. The data folder is not renewed: runs within one
    // test share it.
    plugin_.reset();
    driver_.reset();
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    driver_ = std::make_unique<testing_support::FrameDriver>(0.1);
    plugin_ = std::make_shared<P::Manager_Applovin>(Units());
  }
  void TearDown() override {
    plugin_.reset();
    driver_.reset();
    rt::StaticReset::ResetAll();
  }
  void Start(bool success = true) {
    ASSERT_TRUE(plugin_->Initialize());
    Sdk::ReportSdkInitialized(success);
  }
  // Shows through the plug-in and keeps the answer.
  void ShowRewarded() {
    // Cleared before the call because the answer may arrive inside it, as it does when no ad is
    // ready. Afterwards an empty value means "not answered yet", which differs from an answer of
    // false.
    answer_.reset();
    plugin_->ShowRewardedVideo(0, [this](bool shown) { answer_ = shown; });
  }

  // Declared first and so destroyed last: the folder outlives the driver and the plug-in.
  testing_support::TempDataFolder folder_;
  std::unique_ptr<testing_support::FrameDriver> driver_;
  std::shared_ptr<P::Manager_Applovin> plugin_;
  std::optional<bool> answer_;
};

TEST_F(ManagerApplovinTest, TheStartLoadsEveryUnitAndShowsTheBannerAtTheBottomOnBlack) {
  Start();
  EXPECT_TRUE(plugin_->IsInitialized());
  // The whole call list is compared, so both an extra call and a changed order fail. The banner
  // has to be created before it can be coloured, and it is coloured before it is shown.
  EXPECT_EQ(Sdk::Calls(),
            (std::vector<std::string>{
                "InitializeSdk", "LoadRewardedAd:rewarded", "LoadInterstitial:inter-1",
                "LoadInterstitial:inter-2", "CreateBanner:banner:BottomCenter",
                "SetBannerBackgroundColor:banner:0,0,0,1", "ShowBanner:banner"}));
}

TEST_F(ManagerApplovinTest, FailedLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
  Start();
  // The wait doubles with each failure in a row and stops growing at 64, which is why 64 stands
  // twice: the seventh failure would otherwise wait 128 seconds.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  for (double wait : waits) {
    Sdk::ClearCalls();
    Sdk::DeliverLoadFailed(Format::Rewarded, "rewarded", "no fill");
    // Looks half a second before and half a second after the due time. For the wait of 8 there is
    // no load at 7.5 seconds and exactly one at 8.5. Calls are cleared every round, so the count
    // belongs to this wait alone.
    driver_->TickFor(wait - 0.5);
    EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:rewarded"), 0) << wait;
    driver_->TickFor(1.0);
    EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:rewarded"), 1) << wait;
  }
  // The successful load sets the failure count back. The next failure is due after 2 seconds,
  // inside the 2.5 ticked below; a count left at its height would still be waiting out its 64.
  Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
  Sdk::ClearCalls();
  Sdk::DeliverLoadFailed(Format::Rewarded, "rewarded", "no fill");
  driver_->TickFor(2.5);
  EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:rewarded"), 1);
}

TEST_F(ManagerApplovinTest, AFailureDuringAWaitCancelsItAndStartsTheNextWait) {
  Start();
  Sdk::ClearCalls();
  Sdk::DeliverLoadFailed(Format::Interstitial, "inter-1", "no fill");
  driver_->TickFor(1.0);
  // The first failure would reload at 2 seconds. This one, at 1 second, replaces that wait with
  // one of 4, due at 5. So nothing has loaded at 3 seconds, and one load has by 5.5. If the first
  // wait survived, the check at 3 seconds would already count a load.
  Sdk::DeliverLoadFailed(Format::Interstitial, "inter-1", "no fill");
  driver_->TickFor(2.0);
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-1"), 0) << "the first wait was cancelled";
  driver_->TickFor(2.5);
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-1"), 1);
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-2"), 0) << "each unit keeps its own count";
}

TEST_F(ManagerApplovinTest, ARewardedShowAnswersByWhetherTheRewardCameBeforeTheClose) {
  struct Case {
    const char* name;
    bool ready;
    bool reward;
    bool displayFails;
    bool expected;
  };
  // The case with nothing ready runs first, while no load has been delivered yet. The others
  // deliver their own load before showing.
  const Case cases[] = {
      {"nothing ready", false, false, false, false},
      {"reward then hidden", true, true, false, true},
      {"hidden alone", true, false, false, false},
      {"display failed", true, false, true, false},
  };
  Start();
  for (const Case& c : cases) {
    if (c.ready) Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
    Sdk::ClearCalls();
    ShowRewarded();
    if (!c.ready) {
      // An empty optional does not equal false, so this also proves that the refusal came inside
      // the call, without a frame in between.
      EXPECT_EQ(answer_, false) << c.name;
      EXPECT_EQ(Sdk::CountCalls("ShowRewardedAd:rewarded"), 0) << c.name;
      continue;
    }
    EXPECT_EQ(answer_, std::nullopt) << c.name;
    // The reward is delivered ahead of the close because the close settles the answer: true if a
    // reward was heard by then, false if not.
    if (c.reward) Sdk::DeliverReward("rewarded");
    if (c.displayFails) {
      Sdk::DeliverDisplayFailed(Format::Rewarded, "rewarded", "broken");
    } else {
      Sdk::DeliverHidden(Format::Rewarded, "rewarded");
    }
    EXPECT_EQ(answer_, c.expected) << c.name;
    // No frame is ticked between the close and this check, so the reload cannot have come from a
    // backoff wait. That holds for a failed display as well, which is not treated like a failed
    // load.
    EXPECT_EQ(Sdk::Calls().back(), "LoadRewardedAd:rewarded")
        << c.name << ": the next load starts at once";
  }
}

TEST_F(ManagerApplovinTest, TheFirstReadyInterstitialIsShownAndIgnoresAnotherUnitsClose) {
  Start();
  // Only the second unit is filled, so the show has to pass over inter-1, although it stands first
  // in the list.
  Sdk::DeliverLoaded(Format::Interstitial, "inter-2");
  Sdk::ClearCalls();
  std::optional<bool> answer;
  plugin_->ShowInterstitial(8, [&](bool shown) { answer = shown; });
  EXPECT_EQ(Sdk::Calls(), std::vector<std::string>{"ShowInterstitial:inter-2"});
  // A close that names inter-1 must not end the show of inter-2: no reload of inter-2 follows
  // until its own close arrives.
  Sdk::DeliverHidden(Format::Interstitial, "inter-1");
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-2"), 0);
  Sdk::DeliverHidden(Format::Interstitial, "inter-2");
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-2"), 1);
}

// The network served by the stand-in itself (the headless client's): the start, the
// interstitials' loads and a show each answer on a later frame, never inside the call; a shown
// interstitial answers true and the next one is loaded; rewarded ads stay out of stock.
TEST_F(ManagerApplovinTest, AServedNetworkStartsLoadsAndShowsInterstitialsOnLaterFrames) {
  Sdk::ServeTestInterstitials(true);
  ASSERT_TRUE(plugin_->Initialize());
  EXPECT_FALSE(plugin_->IsInitialized()) << "the start is reported on a later frame";
  driver_->Tick();
  ASSERT_TRUE(plugin_->IsInitialized());
  // The first frame reported the start, which asked for the loads; this second one delivers them.
  // Without it the show below would find no ad ready.
  driver_->Tick();
  std::optional<bool> answer;
  plugin_->ShowInterstitial(8, [&](bool shown) { answer = shown; });
  EXPECT_EQ(Sdk::CountCalls("ShowInterstitial:inter-1"), 1);
  EXPECT_FALSE(answer.has_value()) << "the close comes on a later frame";
  driver_->Tick();
  EXPECT_EQ(answer, true);
  // Calls are not cleared in this test, so the two are the load made at the start and the one
  // after the close.
  EXPECT_EQ(Sdk::CountCalls("LoadInterstitial:inter-1"), 2)
      << "the next ad is loaded after the close";
  ShowRewarded();
  driver_->Tick(3);
  EXPECT_EQ(answer_, false) << "no rewarded ad is in stock";
}

// A plug-in gone before the served close lands is not told, and its answer is not called.
TEST_F(ManagerApplovinTest, APluginDestroyedBeforeTheServedCloseLeavesNothingTouchingIt) {
  Sdk::ServeTestInterstitials(true);
  ASSERT_TRUE(plugin_->Initialize());
  // Two frames, one for the start and one for the loads, so that an interstitial is ready to show.
  driver_->Tick(2);
  bool told = false;
  plugin_->ShowInterstitial(8, [&](bool) { told = true; });
  plugin_.reset();
  driver_->Tick(2);
  EXPECT_FALSE(told);
}

// The answer of a served show may destroy the plug-in that asked.
TEST_F(ManagerApplovinTest, AServedShowsAnswerMayDestroyThePlugin) {
  Sdk::ServeTestInterstitials(true);
  ASSERT_TRUE(plugin_->Initialize());
  driver_->Tick(2);
  std::optional<bool> answer;
  plugin_->ShowInterstitial(8, [&](bool shown) {
    // The answer is stored before the plug-in is dropped, since dropping it may free the very
    // closure that is running.
    answer = shown;
    plugin_.reset();
  });
  driver_->Tick(2);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(plugin_, nullptr);
}

// A network slow to fill rewarded ads, served by the stand-in: the start's load is filled only
// once its fill time has passed, a retry load is answered by that fill, and a show of the filled
// ad is watched to its reward and closed on a later frame, after which the next ad is asked for.
TEST_F(ManagerApplovinTest, AServedSlowRewardedFillIsAnsweredOnceItsTimeHasPassedAndWatched) {
  Sdk::ServeTestInterstitials(true);
  Sdk::ServeTestRewardedAds(2.0);
  ASSERT_TRUE(plugin_->Initialize());
  driver_->Tick();
  ASSERT_TRUE(plugin_->IsInitialized());
  std::vector<bool> loads;
  plugin_->LoadRewardedAd([&](bool ok) { loads.push_back(ok); });
  // The fill time of 2 seconds runs from the load made at the start. The extra load request above
  // does not bring it forward: 1.5 seconds in there is still no ad and no answer, and 2.5 seconds
  // in there are both.
  driver_->TickFor(1.5);
  EXPECT_FALSE(plugin_->IsAvailableRewardedAd()) << "not filled before its time";
  EXPECT_TRUE(loads.empty());
  // This refused show must leave the pending fill and the waiting load answer as they are; both
  // still arrive below.
  ShowRewarded();
  EXPECT_EQ(answer_, false) << "nothing to show before the fill";
  driver_->TickFor(1.0);
  EXPECT_TRUE(plugin_->IsAvailableRewardedAd());
  EXPECT_EQ(loads, std::vector<bool>{true});

  Sdk::ClearCalls();
  ShowRewarded();
  EXPECT_EQ(Sdk::CountCalls("ShowRewardedAd:rewarded"), 1);
  EXPECT_FALSE(answer_.has_value()) << "the advert plays on later frames";
  driver_->Tick(2);
  EXPECT_EQ(answer_, true) << "watched to its reward";
  EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:rewarded"), 1) << "the next ad is asked for";
  EXPECT_FALSE(plugin_->IsAvailableRewardedAd());
}

// Serving stopped while a fill is pending: the fill never lands.
TEST_F(ManagerApplovinTest, ARewardedFillPendingWhenServingStopsNeverLands) {
  Sdk::ServeTestInterstitials(true);
  Sdk::ServeTestRewardedAds(1.0);
  ASSERT_TRUE(plugin_->Initialize());
  driver_->Tick();
  // A negative fill time turns rewarded serving off, whereas 0.0 in the next test still serves.
  // The start's load is already pending here, and the 3 seconds ticked go well past its fill time
  // of 1.
  Sdk::ServeTestRewardedAds(-1);
  driver_->TickFor(3.0);
  EXPECT_FALSE(plugin_->IsAvailableRewardedAd());
}

// A plug-in gone before the served reward lands is not told; one whose answer destroys it is
// left alone after the answer.
TEST_F(ManagerApplovinTest, APluginDestroyedByOrBeforeTheServedRewardIsNotTouched) {
  Sdk::ServeTestInterstitials(true);
  Sdk::ServeTestRewardedAds(0.0);
  ASSERT_TRUE(plugin_->Initialize());
  driver_->Tick(3);
  ASSERT_TRUE(plugin_->IsAvailableRewardedAd());
  std::optional<bool> watched;
  plugin_->ShowRewardedVideo(0, [&](bool shown) {
    watched = shown;
    plugin_.reset();
  });
  driver_->Tick(2);
  EXPECT_EQ(watched, true);
  EXPECT_EQ(plugin_, nullptr);

  plugin_ = std::make_shared<P::Manager_Applovin>(Units());
  ASSERT_TRUE(plugin_->Initialize());
  driver_->Tick(3);
  ASSERT_TRUE(plugin_->IsAvailableRewardedAd());
  bool told = false;
  plugin_->ShowRewardedVideo(0, [&](bool) { told = true; });
  // Dropped while the show is open. The frames that follow would deliver the reward and the close,
  // so a callback still held somewhere would set the flag.
  plugin_.reset();
  driver_->Tick(2);
  EXPECT_FALSE(told);
}

TEST_F(ManagerApplovinTest, ARetryLoadIsAnsweredByTheNextRewardedLoad) {
  Start();
  std::vector<bool> answers;
  plugin_->LoadRewardedAd([&](bool ok) { answers.push_back(ok); });
  Sdk::DeliverLoadFailed(Format::Rewarded, "rewarded", "no fill");
  plugin_->LoadRewardedAd([&](bool ok) { answers.push_back(ok); });
  Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
  // A second success finds nobody waiting. The exact list below shows that each request was
  // answered once: the first by the failure, the second by the first success.
  Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(plugin_->IsAvailableRewardedAd());
}

TEST_F(ManagerApplovinTest, EveryFormatsPaidImpressionMakesTheSameFourAnalyticsCalls) {
  auto names = std::make_shared<Names>();
  P::Manager_Analytics::SetSink(names);
  Start();
  for (Format format : {Format::Rewarded, Format::Banner, Format::Interstitial}) {
    // Drops what the start and the previous format sent. The revenue list is not cleared, so its
    // size is taken anew each round and must grow by exactly one.
    names->names.clear();
    const std::size_t revenues = eng::sdk::ConversionSdk::AdRevenues().size();
    const char* unit = format == Format::Rewarded ? "rewarded"
                       : format == Format::Banner ? "banner"
                                                  : "inter-1";
    Sdk::DeliverRevenue(format, {unit, "FORMAT", "NetworkA", "exact", 0.002});
    EXPECT_EQ(names->names, (std::vector<std::string>{"Ad_Impression_Revenue", "ad_impression"}))
        << unit;
    EXPECT_EQ(eng::sdk::ConversionSdk::AdRevenues().size(), revenues + 1) << unit;
  }
}

TEST_F(ManagerApplovinTest, BeforeTheStartOrAfterAFailedOneNothingIsShownAndTheInspectorStaysShut) {
  eng::LogCapture log;
  plugin_->OpenAdInspector();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[Manager_Applovin] SDK 未初始化"));
  EXPECT_EQ(Sdk::CountCalls("ShowMediationDebugger"), 0);
  // A start that reports failure must stop there. The last check compares the complete call list
  // of the run, so a load, a banner or a show would appear next to "InitializeSdk".
  Start(false);
  EXPECT_FALSE(plugin_->IsInitialized());
  P::Manager_Advertisement::instance().SetPlugin(plugin_);
  auto video =
      P::Manager_Advertisement::instance().ShowRewardedVideoAsync(P::RewardedPlacement::refund);
  auto interstitial =
      P::Manager_Advertisement::instance().ShowInterstitialAsync(P::AdPlacement::game_end);
  // No frame is ticked, so both tasks must be finished on return. The ASSERT keeps the results
  // from being read from an unfinished task.
  ASSERT_TRUE(video.IsCompleted());
  ASSERT_TRUE(interstitial.IsCompleted());
  EXPECT_FALSE(video.GetResult());
  EXPECT_FALSE(interstitial.GetResult());
  EXPECT_EQ(Sdk::Calls(), std::vector<std::string>{"InitializeSdk"});
}

TEST_F(ManagerApplovinTest, AShowAnswerThatDestroysThePluginLeavesNothingTouchingIt) {
  struct Case {
    const char* where;
    Format format;
    bool displayFails;
  };
  const Case cases[] = {
      {"rewarded hidden", Format::Rewarded, false},
      {"rewarded display failed", Format::Rewarded, true},
      {"interstitial hidden", Format::Interstitial, false},
      {"interstitial display failed", Format::Interstitial, true},
  };
  for (const Case& c : cases) {
    // Each case destroys its plug-in, so the next one needs a new run.
    Fresh();
    Start();
    const std::string unit = c.format == Format::Rewarded ? "rewarded" : "inter-1";
    Sdk::DeliverLoaded(c.format, unit);
    std::optional<bool> answer;
    auto destroy = [this, &answer](bool shown) {
      answer = shown;
      plugin_.reset();
    };
    if (c.format == Format::Rewarded) {
      plugin_->ShowRewardedVideo(0, destroy);
    } else {
      plugin_->ShowInterstitial(0, destroy);
    }
    // Cleared after the show, so a reload made at once on the close and one made later from a wait
    // would both be counted below.
    Sdk::ClearCalls();
    if (c.displayFails) {
      Sdk::DeliverDisplayFailed(c.format, unit, "broken");
    } else {
      Sdk::DeliverHidden(c.format, unit);
    }
    // The value is left open because it differs by case: a closed interstitial answers true, a
    // rewarded ad closed without its reward answers false.
    EXPECT_TRUE(answer.has_value()) << c.where;
    EXPECT_EQ(plugin_, nullptr) << c.where;
    // The destroyed wrappers neither reload nor listen.
    Sdk::DeliverLoadFailed(c.format, unit, "no fill");
    // Longer than the first backoff wait of 2 seconds, so a wrapper that was still listening would
    // have reloaded by now.
    driver_->TickFor(3.0);
    EXPECT_EQ(Sdk::CountCalls(c.format == Format::Rewarded ? "LoadRewardedAd:rewarded"
                                                           : "LoadInterstitial:inter-1"),
              0)
        << c.where;
  }
}

TEST_F(ManagerApplovinTest, ListeningBeforeTheWrappersExistOnlyLogs) {
  struct Case {
    void (*call)(P::Manager_Applovin&);
    eng::LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {[](P::Manager_Applovin& p) { p.RegisterRewardedAdEvents(); }, eng::LogLevel::Info,
       "[Manager_Applovin] Rewarded: 不应该在初始化激励广告之前监听事件！"},
      {[](P::Manager_Applovin& p) { p.UnRegisterRewardedAdEvents(); }, eng::LogLevel::Error,
       "[Manager_Applovin] Rewarded: 不应该在初始化激励广告之前卸载监听事件！"},
      {[](P::Manager_Applovin& p) { p.RegisterInterstitialAdEvents(nullptr); },
       eng::LogLevel::Error,
       "[Manager_Applovin] InterstitialAd: 不应该在初始化插屏广告之前监听事件！"},
      {[](P::Manager_Applovin& p) { p.UnRegisterInterstitialAd(nullptr); }, eng::LogLevel::Error,
       "[Manager_Applovin] InterstitialAd: 不应该在初始化插屏广告之前卸载监听事件！"},
      {[](P::Manager_Applovin& p) { p.RegisterBannerAdEvents(); }, eng::LogLevel::Error,
       "[Manager_Applovin] BannerAd: 不应该在初始化横幅广告之前监听事件！"},
      {[](P::Manager_Applovin& p) { p.UnRegisterBannerAdEvents(); }, eng::LogLevel::Error,
       "[Manager_Applovin] BannerAd: 不应该在初始化横幅广告之前监听事件！"},
  };
  for (const Case& c : cases) {
    // A new capture for each case. The two banner cases expect the same line, so with a shared
    // capture the second would pass on what the first had logged.
    eng::LogCapture log;
    c.call(*plugin_);
    EXPECT_TRUE(log.Contains(c.level, c.line)) << c.line;
    EXPECT_TRUE(Sdk::Calls().empty()) << c.line;
  }
}

TEST_F(ManagerApplovinTest, AHookCallsEveryHandlerAndUnregisteringTakesBackThePluginsOwn) {
  Start();
  // The plug-in owns this wrapper, so the reference must not be used once a handler has destroyed
  // the plug-in.
  P::ApplovinFullscreenAd& rewarded = *plugin_->RewardedAd();
  int closes = 0;
  rewarded.OnAdClosed += rt::Event<>::Handler([&] { ++closes; });
  Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
  ShowRewarded();
  Sdk::DeliverReward("rewarded");
  Sdk::DeliverHidden(Format::Rewarded, "rewarded");
  EXPECT_EQ(answer_, true);
  EXPECT_EQ(closes, 1);

  // Takes away the plug-in's own handlers and leaves the test's counter in place: the next close
  // raises the count to 2 while the show stays unanswered.
  plugin_->UnRegisterRewardedAdEvents();
  Sdk::DeliverLoaded(Format::Rewarded, "rewarded");
  ShowRewarded();
  Sdk::DeliverReward("rewarded");
  Sdk::DeliverHidden(Format::Rewarded, "rewarded");
  EXPECT_EQ(answer_, std::nullopt) << "the plug-in no longer hears the close";
  EXPECT_EQ(closes, 2);
  // A handler that destroys the plug-in ahead of the plug-in's own handler.
  rewarded.OnAdClosed += rt::Event<>::Handler([this] { plugin_.reset(); });
  // Registering again puts the plug-in's handler behind the destroying one. On the next close the
  // counter runs first, giving 3, then the plug-in goes, and its own handler must neither answer
  // the open show nor load another ad.
  plugin_->RegisterRewardedAdEvents();
  Sdk::ClearCalls();
  Sdk::DeliverHidden(Format::Rewarded, "rewarded");
  EXPECT_EQ(plugin_, nullptr);
  EXPECT_EQ(answer_, std::nullopt) << "the destroyed plug-in answers nothing";
  EXPECT_EQ(closes, 3);
  EXPECT_EQ(Sdk::CountCalls("LoadRewardedAd:rewarded"), 0);
}

}  // namespace manager_applovin_test
