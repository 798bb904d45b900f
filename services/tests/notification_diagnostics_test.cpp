// The diagnostic notification component on a scene object: its button and the application's
// focus loss queue their notifications with the manager, a pause writes its error line.
#include "services/notifications/notification_diagnostics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "services/manager_local_notification.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace notification_diagnostics_test {

using Corvel::LocalNotification::Notification_Test;
using Corvel::Plugins::Manager_Local_Notification;

// Sends application events through the engine to a live component and reads what reaches the
// manager's pending list. SetUp builds the world in order: clean statics, configuration, fixed
// clock, frame driver, manager, then the component and one frame. TearDown drops the driver before
// the statics are reset.
class NotificationDiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::StaticReset::ResetAll();
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // A fixed time keeps the run independent of the real clock.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    driver_ = std::make_unique<testing_support::FrameDriver>();
    Manager_Local_Notification::Instance().Initialize();
    eng::SceneObject::Create("Diagnostics")->AddComponent<Notification_Test>();
    driver_->Tick(1);
  }
  void TearDown() override {
    driver_.reset();
    rt::StaticReset::ResetAll();
  }
  static Notification_Test* Component() {
    return eng::SceneObject::FindInWorld("Diagnostics")->GetComponent<Notification_Test>();
  }

  // Declared before driver_, so the folder is destroyed after it.
  testing_support::TempDataFolder folder_;
  std::unique_ptr<testing_support::FrameDriver> driver_;
};

TEST_F(NotificationDiagnosticsTest, TheButtonAndAFocusLossQueueTheirNotificationsAndAPauseLogs) {
  Component()->OnNotification();
  // Gaining focus queues nothing: the list below holds two entries, one from the button and one
  // from the focus loss.
  eng::Engine::SendApplicationFocus(true);
  eng::Engine::SendApplicationFocus(false);
  const auto& pending = Manager_Local_Notification::Instance().Pending();
  // An assertion that stops the test, because the lines below index both entries.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].Title, "Test1");
  EXPECT_EQ(pending[0].Body, "TestTest");
  EXPECT_DOUBLE_EQ(pending[0].DelaySeconds, 1.0);
  EXPECT_FALSE(pending[0].Repeat);
  // The focus loss entry differs in timing as well: 60 seconds and repeating, against 1 second and
  // once for the button.
  EXPECT_EQ(pending[1].Title, "Focus");
  EXPECT_EQ(pending[1].Body, "Focus Game");
  EXPECT_DOUBLE_EQ(pending[1].DelaySeconds, 60.0);
  EXPECT_TRUE(pending[1].Repeat);
  EXPECT_NE(pending[0].Id, pending[1].Id) << "each gets an id of its own";

  eng::LogCapture log;
  // The resume is sent first, while the log is still empty, so a line written for it couldn't be
  // mistaken for the pause's.
  eng::Engine::SendApplicationPause(false);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "Pause!!")) << "a resume";
  eng::Engine::SendApplicationPause(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Pause!!"));
}

}  // namespace notification_diagnostics_test
