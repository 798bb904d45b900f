#include "framework/services/kvx_notification_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::KVXNotificationManager;

class RecordingNotificationService : public KVX::KVXILocalNotificationService {
 public:
  void CancelAllScheduledNotifications() override { calls.push_back("cancel scheduled"); }
  void RemoveAllDisplayedNotifications() override { calls.push_back("remove displayed"); }
  bool localNotificationsEnabled() override { return allowed; }
  bool localNotificationsDenied() override { return !allowed; }
  std::vector<std::string> calls;
  bool allowed = true;
};

class TestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

class KVXNotificationManagerTest : public ::testing::Test {
 protected:
  KVXNotificationManager* CreateManager() {
    auto* manager = eng::SceneObject::Create("Notifications")->AddComponent<KVXNotificationManager>();
    manager->localNotificationService = service_;
    return manager;
  }

  testing_support::FrameDriver driver_;
  std::shared_ptr<RecordingNotificationService> service_ = std::make_shared<RecordingNotificationService>();
};

TEST_F(KVXNotificationManagerTest, ClearingRemovesScheduledAndShownNotifications) {
  CreateManager()->ClearAllLocalNotifications();
  EXPECT_EQ(service_->calls, (std::vector<std::string>{"cancel scheduled", "remove displayed"}));
}

TEST_F(KVXNotificationManagerTest, FirstUpdateRemovesOnlyTheShownNotifications) {
  CreateManager()->DoFirstUpdate();
  EXPECT_EQ(service_->calls, std::vector<std::string>{"remove displayed"});
}

TEST_F(KVXNotificationManagerTest, PermissionAnswersFollowTheService) {
  struct Case {
    bool withService;
    bool allowed;
    bool enabled;
    bool denied;
  };
  for (const Case& c : std::vector<Case>{{true, true, true, false}, {true, false, false, true}, {false, true, false, false}}) {
    KVXNotificationManager* manager = CreateManager();
    service_->allowed = c.allowed;
    if (!c.withService) manager->localNotificationService.reset();
    EXPECT_EQ(manager->localNotificationsEnabled(), c.enabled);
    EXPECT_EQ(manager->localNotificationsDenied(), c.denied);
    std::vector<bool> heard;
    manager->RegisterForLocalNotifications([&](bool enabled) { heard.push_back(enabled); });
    EXPECT_EQ(heard, std::vector<bool>{c.enabled});
    eng::DestroyImmediate(manager->GetSceneObject());
    driver_.Tick(1);
  }
}

// The permission answer may destroy the manager that asked, with the service it owned.
TEST_F(KVXNotificationManagerTest, PermissionCallbackThatDestroysTheManagerIsSafe) {
  for (bool withService : {true, false}) {
    eng::ObjPtr<KVXNotificationManager> manager(CreateManager());
    if (!withService) manager->localNotificationService.reset();
    service_.reset();  // the manager holds the only reference to its service
    int heard = 0;
    manager->RegisterForLocalNotifications([&](bool) {
      ++heard;
      eng::DestroyImmediate(manager->GetSceneObject());
    });
    driver_.Tick(1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(manager);
    service_ = std::make_shared<RecordingNotificationService>();
  }
}

TEST_F(KVXNotificationManagerTest, WithoutAServiceThereIsNothingToClear) {
  KVXNotificationManager* manager = CreateManager();
  manager->localNotificationService.reset();
  EXPECT_NO_THROW(manager->ClearAllLocalNotifications());
  EXPECT_TRUE(service_->calls.empty());
}

TEST_F(KVXNotificationManagerTest, InstalledPortFollowsTheLiveManager) {
  KVX::InstallNotificationManagerPort();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), nullptr) << "no manager yet";
  KVXNotificationManager* manager = CreateManager();
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), manager);
  eng::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(KVX::KVXFrameworkManagerSlots::Notification(), nullptr) << "a destroyed manager is none";
}

TEST_F(KVXNotificationManagerTest, DeletingLocalDataClearsTheLocalNotifications) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  KVX::InstallNotificationManagerPort();
  CreateManager();
  auto* app = eng::SceneObject::Create("App")->AddComponent<TestAppManager>();
  app->DeleteLocalData(true);
  EXPECT_EQ(service_->calls, (std::vector<std::string>{"cancel scheduled", "remove displayed"}));
}

}  // namespace
