// The server-time manager as a time provider: the device clock until a server time is known,
// then that time running on with the real-time clock, whatever the device clock does.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "framework/services/kvx_i_time_provider.h"
#include "framework/services/kvx_server_time_manager.h"
#include "testing/frame_driver.h"

namespace kvx_server_time_provider_test {

TEST(ServerTimeProviderTest, DeviceClockUntilAServerTimeThenThatTimeOnTheRealTimeClock) {
  testing_support::FrameDriver driver;
  rt::DateTime::SetFixedNow(rt::DateTime(2024, 3, 15, 9, 0, 0, rt::DateTimeKind::Utc));
  auto* manager = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
  const KVX::KVXITimeProvider& provider = *manager;
  EXPECT_EQ(provider.currentTime(), rt::DateTime::Now());
  const rt::DateTime server(2024, 3, 16, 23, 59, 30, rt::DateTimeKind::Local);
  manager->SetServerTime(server);
  EXPECT_TRUE(manager->hasEverReceivedServerTime());
  EXPECT_NEAR((provider.currentTime() - server).TotalSeconds(), 0.0, 0.01);
  driver.Clock().Advance(45.0);
  rt::DateTime::SetFixedNow(
      rt::DateTime(1999, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc));  // the player moves the clock
  EXPECT_NEAR((provider.currentTime() - server).TotalSeconds(), 45.0, 0.01);
  EXPECT_EQ(provider.currentTime().Day(), 17);
  rt::DateTime::SetClock(nullptr);
}

}  // namespace kvx_server_time_provider_test
