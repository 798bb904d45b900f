#include "engine/sdk/notification_sdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

struct CommandCase {
  const char* name;
  bool dropWhileWaiting;
  // Filled in the rows below as token, delay and error text; the row with an error text is the one
  // expected to throw.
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
    // Only half of the scripted delay of 1.0 has passed, so the command is still pending and the
    // drop below happens while it waits.
    driver.TickFor(0.5);
    EXPECT_FALSE(command.IsCompleted());
    // This is the test's only owning pointer; the task has to end all the same, with its result or
    // its error.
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
  // Set by hand so that a command without a script can be seen to leave it alone, not replace it
  // with an empty token.
  sdk.SetToken("held");
  auto command = sdk.SendCommand("Subscribe");
  EXPECT_TRUE(command.IsCompleted());
  EXPECT_EQ(sdk.Token(), "held");
  EXPECT_EQ(sdk.Commands(), std::vector<std::string>{"Subscribe"});
}

TEST(NotificationSdkTest,
     AReceivedMessageReachesEachListenerWithItsPartsAndSurvivesListenersThatChangeTheList) {
  auto sdk = std::make_unique<eng::sdk::NotificationSdk>();
  std::vector<std::string> heard;
  int second = 0;
  const void* seenSender = nullptr;
  sdk->AddMessageListener(
      [&](const void* sender, const eng::sdk::NotificationSdk::Message& message) {
        seenSender = sender;
        heard.push_back("1:" + message.MessageType + "/" + message.From + "/" +
                        (message.Notification_
                             ? message.Notification_->Title + "|" + message.Notification_->Body
                             : "-"));
        // Captured by reference: second is still 0 when this listener is added and holds the real
        // id by the time a message arrives.
        sdk->RemoveMessageListener(second);  // the next one is not told
        // A listener added during a delivery waits for the next message. The second message also
        // adds one, yet only the one from the first delivery is heard, so "late" appears once.
        sdk->AddMessageListener([&](const void*, const eng::sdk::NotificationSdk::Message&) {
          heard.push_back("late");
        });
      });
  second = sdk->AddMessageListener(
      [&](const void*, const eng::sdk::NotificationSdk::Message&) { heard.push_back("2"); });
  const void* expected = sdk.get();
  sdk->ReceiveMessage(
      {"send_event", "server", eng::sdk::NotificationSdk::Notification{"VIP", "Gold reached"}});
  EXPECT_EQ(seenSender, expected);
  EXPECT_EQ(heard, (std::vector<std::string>{"1:send_event/server/VIP|Gold reached"}));
  heard.clear();
  sdk->ReceiveMessage({"data", "server", std::nullopt});
  EXPECT_EQ(heard, (std::vector<std::string>{"1:data/server/-", "late"}));
  // A listener that drops the stand-in ends nothing badly.
  auto dropped = std::make_unique<eng::sdk::NotificationSdk>();
  int told = 0;
  dropped->AddMessageListener([&](const void*, const eng::sdk::NotificationSdk::Message&) {
    ++told;
    dropped.reset();
  });
  dropped->AddMessageListener(
      [&](const void*, const eng::sdk::NotificationSdk::Message&) { ++told; });
  dropped->ReceiveMessage({"data", "", std::nullopt});
  EXPECT_EQ(told, 2) << "the list was taken before the call-outs";
}

}  // namespace
