#include "services/manager_advertisement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/tasks/task.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Plugins::AdPlacement;
using Corvel::Plugins::Manager_Advertisement;
using Corvel::Plugins::RewardedPlacement;
using Corvel::Plugins::ScriptedAdvertisementPlugin;

class ThrowingPlugin final : public Corvel::Plugins::IAdvertisementPlugin {
 public:
  void ShowInterstitial(int32_t, std::function<void(bool)>) override { throw std::runtime_error("no ad sdk"); }
  void ShowRewardedVideo(int32_t, std::function<void(bool)>) override { throw std::runtime_error("no ad sdk"); }
};

TEST(ManagerAdvertisementTest, InterstitialsCompleteWithTheScriptedResults) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->results = {true, false};
  Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    bool expected;
  };
  for (const Case& c : {Case{true}, Case{false}, Case{false}}) {  // the third has nothing scripted
    auto task = Manager_Advertisement::instance().ShowInterstitialAsync(AdPlacement::free_roll_dice);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), c.expected);
  }
  EXPECT_EQ(plugin->placementsRequested, (std::vector<int32_t>{9, 9, 9}));
}

TEST(ManagerAdvertisementTest, WithoutAPluginOrWithAFailingOneNothingIsShown) {
  testing_support::FrameDriver driver;
  auto none = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.GetResult());
  Manager_Advertisement::instance().SetPlugin(std::make_shared<ThrowingPlugin>());
  auto failing = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  ASSERT_TRUE(failing.IsCompleted());
  EXPECT_FALSE(failing.GetResult());
}

TEST(ManagerAdvertisementTest, AnAdStillShowingCompletesAfterThePluginWasDropped) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->holdRequests = true;
  Manager_Advertisement::instance().SetPlugin(plugin);
  auto task = Manager_Advertisement::instance().ShowInterstitialAsync(9);
  EXPECT_FALSE(task.IsCompleted());
  Manager_Advertisement::instance().SetPlugin(nullptr);
  EXPECT_TRUE(plugin->Release(true));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.GetResult());
  EXPECT_FALSE(plugin->Release(true)) << "nothing else waits";
}

TEST(ManagerAdvertisementTest, RewardedVideosAnswerWhetherTheyWereWatchedApartFromInterstitials) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->rewardedResults = {true, false};
  plugin->results = {true};
  Manager_Advertisement::instance().SetPlugin(plugin);
  struct Case {
    RewardedPlacement placement;
    bool watched;
  };
  const Case cases[] = {{RewardedPlacement::LeagueSpinGoLeague, true},
                        {RewardedPlacement::enter_cash_league, false},
                        {RewardedPlacement::enter_cash_league, false}};  // nothing left scripted
  for (const Case& c : cases) {
    auto task = Manager_Advertisement::instance().ShowRewardedVideoAsync(c.placement);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), c.watched);
  }
  EXPECT_EQ(plugin->rewardedPlacementsRequested, (std::vector<int32_t>{15, 2, 2}));
  EXPECT_TRUE(plugin->placementsRequested.empty());
  auto interstitial = Manager_Advertisement::instance().ShowInterstitialAsync(AdPlacement::enter_gem_league);
  ASSERT_TRUE(interstitial.IsCompleted());
  EXPECT_TRUE(interstitial.GetResult()) << "the interstitial's own result was left for it";

  for (auto broken : {std::shared_ptr<Corvel::Plugins::IAdvertisementPlugin>(),
                      std::shared_ptr<Corvel::Plugins::IAdvertisementPlugin>(std::make_shared<ThrowingPlugin>())}) {
    Manager_Advertisement::instance().SetPlugin(broken);
    auto task = Manager_Advertisement::instance().ShowRewardedVideoAsync(RewardedPlacement::enter_cash_league);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
  }
}

// Drops the last hold on the plug-in that is answering, and the manager's too.
eng::task::Task<void> WatchThenDropThePlugin(std::shared_ptr<ScriptedAdvertisementPlugin>* holder, bool* watched) {
  *watched = co_await Manager_Advertisement::instance().ShowRewardedVideoAsync(RewardedPlacement::enter_cash_league);
  holder->reset();
  Manager_Advertisement::instance().SetPlugin(nullptr);
}

TEST(ManagerAdvertisementTest, AVideoCompletionMayDestroyThePluginThatAnswers) {
  testing_support::FrameDriver driver;
  auto plugin = std::make_shared<ScriptedAdvertisementPlugin>();
  plugin->holdRequests = true;
  Manager_Advertisement::instance().SetPlugin(plugin);
  bool watched = false;
  auto task = WatchThenDropThePlugin(&plugin, &watched);
  ASSERT_FALSE(task.IsCompleted());
  std::weak_ptr<ScriptedAdvertisementPlugin> weak = plugin;
  ScriptedAdvertisementPlugin* answering = plugin.get();
  EXPECT_TRUE(answering->Release(true));
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(watched);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
