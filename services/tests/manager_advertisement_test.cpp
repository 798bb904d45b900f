#include "services/manager_advertisement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/tasks/task.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Plugins::AdPlacement;
using Corvel::Plugins::Manager_Advertisement;
using Corvel::Plugins::ScriptedAdvertisementPlugin;

class ThrowingPlugin final : public Corvel::Plugins::IAdvertisementPlugin {
 public:
  void ShowInterstitial(int32_t, std::function<void(bool)>) override { throw std::runtime_error("no ad sdk"); }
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

}  // namespace
