#include "framework/services/kvx_customer_service_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/date_time.h"
#include "testing/frame_driver.h"

namespace {

using KVX::KVXCustomerServiceManager;
using Pair = KVXCustomerServiceManager::MetaDataPair;

class RecordingHandler final : public KVX::KVXICustomerServiceEventHandler {
 public:
  void HandleOnCustomerServiceResponseReceived(int32_t count) override {
    calls.push_back("responses " + std::to_string(count));
  }
  void HandleOnUnreadMessageCountFetched(int32_t count) override {
    calls.push_back("unread " + std::to_string(count));
  }
  void HandleCustomerServiceSessionBegan() override { calls.push_back("began"); }
  std::vector<std::string> calls;
};

class CustomerServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = eng::SceneObject::Create("Support")->AddComponent<KVXCustomerServiceManager>();
    manager_->SetEventHandler(&handler_);
  }
  static std::shared_ptr<Pair> Fixed(const char* key, std::string value) {
    return std::make_shared<Pair>(key, [value] { return value; });
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& pair : manager_->metaData()) keys.push_back(pair->Key());
    return keys;
  }

  testing_support::FrameDriver frames_;
  RecordingHandler handler_;
  eng::ObjPtr<KVXCustomerServiceManager> manager_;
};

TEST_F(CustomerServiceTest, UnreadCountReachesTheListenerOnceThenTheHandler) {
  std::vector<int32_t> heard;
  manager_->GetUnreadMessagesCount([&](int32_t count) { heard.push_back(count); });
  EXPECT_EQ(heard, std::vector<int32_t>{0});
  EXPECT_EQ(handler_.calls, std::vector<std::string>{"unread 0"});
  manager_->didReceiveUnreadMessagesCount("7");
  manager_->didReceiveUnreadMessagesCount("seven");  // not a number: 0
  EXPECT_EQ(heard, std::vector<int32_t>{0});        // the listener was one-shot
  EXPECT_EQ(handler_.calls, (std::vector<std::string>{"unread 0", "unread 7", "unread 0"}));
  bool waiting = true;
  manager_->IsCustomerServiceResponseWaiting([&](bool answer) { waiting = answer; });
  EXPECT_FALSE(waiting);
  manager_->didReceiveInAppNotificationCount("3");
  EXPECT_THROW(manager_->didReceiveInAppNotificationCount("3x"), std::exception);
  manager_->helpshiftSessionBegan();
  EXPECT_EQ(handler_.calls.back(), "began");
  EXPECT_EQ(handler_.calls[handler_.calls.size() - 2], "responses 3");
}

TEST_F(CustomerServiceTest, UpdatingAPresentKeyMovesItToTheEndAndNewKeysAppend) {
  manager_->RegisterMetaData({Fixed("A", "1"), Fixed("B", "2"), Fixed("C", "3")});
  struct Case {
    const char* key;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {"A", {"B", "C", "A"}}, {"D", {"B", "C", "A", "D"}}, {"C", {"B", "A", "D", "C"}}};
  for (const Case& c : cases) {
    manager_->UpdateMetaData(Fixed(c.key, "new"));
    EXPECT_EQ(Keys(), c.keys) << c.key;
  }
  EXPECT_EQ(manager_->GetCurrMetaData().at("A"), "new");
  EXPECT_EQ(manager_->GetCurrMetaData().at("B"), "2");
}

TEST_F(CustomerServiceTest, FailingGetterIsLeftOutAndLaterDuplicatesWin) {
  manager_->RegisterMetaData({Fixed("Same", "first"),
                              std::make_shared<Pair>("Broken", []() -> std::string {
                                throw std::runtime_error("no value");
                              }),
                              Fixed("Same", "second")});
  auto values = manager_->GetCurrMetaData();
  EXPECT_EQ(values.size(), 1u);
  EXPECT_EQ(values.at("Same"), "second");
}

TEST_F(CustomerServiceTest, NewUserTagForAWeekAfterInstall) {
  const rt::DateTime now(2026, 6, 10, 12, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime::SetFixedNow(now);
  struct Case {
    double daysAgo;
    std::vector<std::string> tags;
  };
  for (const Case& c : std::vector<Case>{{6.5, {"android", "new user"}},
                                         {7.0, {"android", "new user"}},
                                         {7.5, {"android"}}}) {
    manager_->freshInstallDateTime = rt::DateTime(now.Ticks()).AddDays(-c.daysAgo);
    EXPECT_EQ(manager_->TagInformation(), c.tags) << c.daysAgo;
  }
}

TEST_F(CustomerServiceTest, SupportMailListsTheMetadataSortedByKey) {
  eng::Application::ClearOpenedURLs();
  manager_->productName = "Roll Mere";
  manager_->supportEmailAddress = "help@corvel.example";
  manager_->RegisterMetaData({Fixed("Zed", "last"), Fixed("Alpha", "a b"), Fixed("Mid", "x&y")});
  manager_->ComposeCustomerServiceEmail();
  ASSERT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_EQ(eng::Application::openedURLs()[0],
            "mailto:help@corvel.example?subject=Roll%20Mere%20Support&body="
            "Alpha%20%3A%20a%20b%0AMid%20%3A%20x%26y%0AZed%20%3A%20last%0A");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Alpha", "Mid", "Zed"}));
}

// A listener or the handler may destroy the manager; the raise stops there.
TEST_F(CustomerServiceTest, ListenerThatDestroysTheManagerEndsTheRaise) {
  enum Where { CountListener, SessionListener };
  for (Where where : {CountListener, SessionListener}) {
    if (where != CountListener) SetUp();  // a fresh manager for each case
    handler_.calls.clear();
    std::vector<std::string> heard;
    auto destroy = [this, &heard](const char* name) {
      heard.push_back(name);
      eng::DestroyImmediate(manager_->GetSceneObject());
    };
    if (where == CountListener) {
      manager_->GetUnreadMessagesCount([&](int32_t) { destroy("first"); });
      EXPECT_TRUE(handler_.calls.empty());  // the handler is not told by a destroyed manager
    } else {
      manager_->AddHelpshiftSessionEndedListener([&] { destroy("first"); });
      manager_->AddHelpshiftSessionEndedListener([&] { heard.push_back("second"); });
      manager_->HelpshiftSessionEndedCB();
    }
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_FALSE(manager_);
    frames_.Tick(1);
  }
}

}  // namespace
