// The framework's server clock fed by the game server's time stamps, over a real call to the
// loopback game server: the stamp reaches both the app core's port and the clock, a second
// install wraps once, and without a clock the stamp still reaches the app core.
#include "app/root/server_time_feed.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/time_zone_provider.h"
#include "framework/services/kvx_server_time_manager.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"

namespace server_time_feed_test {

using namespace wrapper_testing;

class ServerTimeFeedTest : public WrapperFixture {
 protected:
  void SetUp() override {
    // Local time two hours ahead of UTC.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
        "Plus2", rt::TimeSpan::FromHours(2), "Plus2", "Plus2"));
    Connected();
    Answer(kSpecialOffers, testing_support::RpcReply{0, "", OffersBody()});
  }
  void TearDown() override { rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc()); }
};

TEST_F(ServerTimeFeedTest, EachServerStampSetsTheFrameworksClockInLocalTime) {
  auto* clock = eng::SceneObject::Create("ServerTime")->AddComponent<KVX::KVXServerTimeManager>();
  Corvel::App::InstallServerTimeFeed();
  Corvel::App::InstallServerTimeFeed();
  EXPECT_FALSE(clock->hasEverReceivedServerTime());
  ASSERT_TRUE(CallOffers());
  ASSERT_EQ(app->stamps.size(), 1u) << "the app core still gets it, once";
  EXPECT_EQ(app->stamps[0].first, rt::DateTime(2026, 12, 30, 10, 0, 0));
  ASSERT_TRUE(clock->hasEverReceivedServerTime());
  EXPECT_EQ(clock->serverTime.Ticks(), rt::DateTime(2026, 12, 30, 12, 0, 0).Ticks());
  EXPECT_EQ(clock->currentTime().Year(), 2026);
  EXPECT_EQ(clock->currentTime().Hour(), 12);
}

TEST_F(ServerTimeFeedTest, WithoutAClockTheStampOnlyReachesTheAppCore) {
  Corvel::App::InstallServerTimeFeed();
  ASSERT_TRUE(CallOffers());
  EXPECT_EQ(app->stamps.size(), 1u);
  EXPECT_EQ(KVX::KVXServerTimeManager::instance().Get(), nullptr);
}

}  // namespace server_time_feed_test
