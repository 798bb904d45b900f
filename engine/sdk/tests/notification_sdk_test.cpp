#include "engine/sdk/notification_sdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

struct CommandCase {
  const char* name;
  bool dropWhileWaiting;
  eng::sdk::NotificationSdk::CommandScript script;
  bool fails;
};

TEST(NotificationSdkTest, AScriptedCommandCompletesAfterItsDelayEvenWhenTheStandInIsDropped) {
  const CommandCase cases[] = {
      {"kept", false, {"tok-1", 1.0, ""}, false},
      {"dropped while waiting", true, {"tok-1", 1.0, ""}, false},
      {"dropped and failing", true, {"", 1.0, "denied"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::FrameDriver driver(0.1);
    auto sdk = std::make_shared<eng::sdk::NotificationSdk>();
    sdk->ScriptCommand("GetTokenAsync", c.script);
    auto command = sdk->SendCommand("GetTokenAsync");
    driver.TickFor(0.5);
    EXPECT_FALSE(command.IsCompleted());
    if (c.dropWhileWaiting) sdk.reset();
    ASSERT_TRUE(driver.TickUntil([&] { return command.IsCompleted(); }, 20));
    if (c.fails) {
      EXPECT_THROW(command.GetResult(), rt::Exception);
    } else {
      EXPECT_NO_THROW(command.GetResult());
    }
    if (sdk) {
      EXPECT_EQ(sdk->Token(), "tok-1");
    }
  }
}

TEST(NotificationSdkTest, AnUnscriptedCommandCompletesAtOnceAndKeepsTheToken) {
  eng::sdk::NotificationSdk sdk;
  sdk.SetToken("held");
  auto command = sdk.SendCommand("Subscribe");
  EXPECT_TRUE(command.IsCompleted());
  EXPECT_EQ(sdk.Token(), "held");
  EXPECT_EQ(sdk.Commands(), std::vector<std::string>{"Subscribe"});
}

}  // namespace
