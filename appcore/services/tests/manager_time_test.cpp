/*
 * Stamps the time manager with a UTC and Pacific pair, advances the driver's clock by hand and
 * compares the reported times with exact values. Both clocks run on from the last accepted stamp,
 * and the difference between its two values becomes the offset for UTC2PST. Other tests cover the
 * midnight countdown, the debug offset, the time scale restored after a pause, and a test-time
 * shift read from packed settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "appcore/scenes/settings_misc.h"
#include "appcore/services/manager_time.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

using Game::Manager_Time;
using Game::TimeScaler;

const rt::DateTime kUtc(2026, 1, 15, 20, 0, 0, rt::DateTimeKind::Utc);
// Eight hours behind kUtc, so stamping this pair gives UTC2PST an offset of -8 hours.
const rt::DateTime kPst(2026, 1, 15, 12, 0, 0);

class ManagerTimeTest : public ::testing::Test {
 protected:
  testing_support::FrameDriver driver_;
  Manager_Time& Time() { return Manager_Time::Instance(); }
};

TEST_F(ManagerTimeTest, BeforeAnyStampTheClockRunsFromTheDeviceWithPacificEightHoursBehind) {
  const rt::DateTime device(2026, 3, 1, 9, 30, 0, rt::DateTimeKind::Utc);
  rt::DateTime::SetClock([&] { return device.Ticks(); });
  // These 12.5 seconds pass before the manager exists and must not count; only the 60 seconds
  // after its creation show in the results.
  driver_.Clock().Advance(12.5);
  Manager_Time& time = Time();  // created now
  driver_.Clock().Advance(60.0);
  EXPECT_EQ(time.GetCurrentTime(), device.AddMinutes(1));
  EXPECT_EQ(time.GetCurrentTimePST(), device.AddHours(-8).AddMinutes(1));
  EXPECT_EQ(time.UTC2PST(device), device.AddHours(-8));
  // The clock lambda holds a reference to the local device, so it must be removed before the test
  // returns. EXPECT checks do not leave the function, so a failed one still gets here.
  rt::DateTime::SetClock(nullptr);
}

TEST_F(ManagerTimeTest, TheElapsedRealTimeIsRoundedToTheMillisecond) {
  Time().SetTimeStamp(kUtc, kPst);
  // The extra 0.4 ms is under half a millisecond, so exactly 90 seconds are reported.
  driver_.Clock().Advance(90.0004);
  EXPECT_EQ(Time().GetCurrentTime(), kUtc.AddSeconds(90));
  EXPECT_EQ(Time().GetCurrentTimePST(), kPst.AddSeconds(90));
  driver_.Clock().Advance(0.0007);  // 90.0011 s
  EXPECT_EQ(Time().GetCurrentTime(), kUtc.AddMilliseconds(90001));
}

TEST_F(ManagerTimeTest, AStampWithAnEmptyValueChangesNothing) {
  Time().SetTimeStamp(kUtc, kPst);
  struct Case {
    rt::DateTime utc, pst;
  };
  // Each case leaves at least one value empty, and a valid one lies three days ahead, so taking
  // over half a stamp would show in a clock or in the offset.
  for (const Case& c : {Case{rt::DateTime::MinValue(), kPst.AddDays(3)},
                        Case{kUtc.AddDays(3), rt::DateTime::MinValue()},
                        Case{rt::DateTime::MinValue(), rt::DateTime::MinValue()}}) {
    Time().SetTimeStamp(c.utc, c.pst);
    EXPECT_EQ(Time().GetCurrentTime(), kUtc);
    EXPECT_EQ(Time().GetCurrentTimePST(), kPst);
    EXPECT_EQ(Time().UTC2PST(kUtc), kPst);
  }
  // An earlier stamp still wins: the server's value always does.
  Time().SetTimeStamp(kUtc.AddHours(-2), kPst.AddHours(-2));
  EXPECT_EQ(Time().GetCurrentTime(), kUtc.AddHours(-2));
}

TEST_F(ManagerTimeTest, UTC2PSTTakesTheOffsetOfTheLastStamp) {
  const rt::DateTime summerUtc(2026, 7, 1, 20, 0, 0, rt::DateTimeKind::Utc);
  Time().SetTimeStamp(summerUtc, rt::DateTime(2026, 7, 1, 13, 0, 0));
  // The stamp's 20:00 and 13:00 are seven hours apart, and that offset is applied to a December
  // date too: 08:00 becomes 01:00. The date passed in does not select the offset.
  EXPECT_EQ(Time().UTC2PST(rt::DateTime(2026, 12, 24, 8, 0, 0)),
            rt::DateTime(2026, 12, 24, 1, 0, 0));
  Time().SetTimeStamp(kUtc, kPst);
  // The new stamp brings eight hours, so 08:00 in July becomes 00:00.
  EXPECT_EQ(Time().UTC2PST(rt::DateTime(2026, 7, 1, 8, 0, 0)), rt::DateTime(2026, 7, 1, 0, 0, 0));
}

TEST_F(ManagerTimeTest, TheDebugOffsetMovesTheUTCClockOnly) {
  Time().SetTimeStamp(kUtc, kPst);
  Time().SetServerTime(30);
  EXPECT_EQ(Time().GetCurrentTime(), kUtc.AddMinutes(30));
  EXPECT_EQ(Time().GetCurrentTimePST(), kPst);
  EXPECT_EQ(Time().UTC2PST(kUtc), kPst);
  // A new offset replaces the old one: the result is -90 minutes, not 30 - 90 = -60.
  Time().SetServerTime(-90);
  EXPECT_EQ(Time().GetCurrentTime(), kUtc.AddMinutes(-90));
}

TEST_F(ManagerTimeTest, TheMidnightFollowsTheRemainingSecondsOnThePacificClock) {
  Time().SetTimeStamp(kUtc, kPst);
  // Not yet reported: a large negative remainder.
  EXPECT_EQ(Time().MidnightTimePST(), rt::DateTime::MinValue());
  // The unset midnight is the minimum date, in year 1, roughly 740,000 days before the stamped
  // time.
  EXPECT_LT(Time().GetMidnightRemain(), rt::TimeSpan::FromDays(-700000));
  // The seconds count from the current Pacific time: 12:00 plus 3600 seconds gives 13:00.
  Time().SetMidnightRemainSec(3600);
  EXPECT_EQ(Time().MidnightTimePST(), kPst.AddHours(1));
  // A negative remainder is ignored, so the midnight set before stays in place.
  Time().SetMidnightRemainSec(-1);
  EXPECT_EQ(Time().MidnightTimePST(), kPst.AddHours(1));
  EXPECT_EQ(Time().GetMidnightRemain(), rt::TimeSpan::FromHours(1));
  // Zero, unlike a negative value, is accepted and puts the midnight at the current time.
  Time().SetMidnightRemainSec(0);
  EXPECT_EQ(Time().GetMidnightRemain(), rt::TimeSpan::Zero());
  driver_.Clock().Advance(1.0);
  // The remainder is not held at zero; it turns negative once the midnight has passed.
  EXPECT_EQ(Time().GetMidnightRemain(), rt::TimeSpan::FromSeconds(-1));
}

TEST_F(ManagerTimeTest, ResumingRestoresTheScaleFoundAtCreationNotALaterOne) {
  // Must come before the first Instance() call, as the scaler remembers the scale it finds when
  // created.
  eng::Time::SetTimeScale(0.75f);
  TimeScaler& scaler = TimeScaler::Instance();
  scaler.SetScale(2.0f);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 2.0f);
  scaler.SetPause();
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.0f);
  scaler.SetNormalTimeScale();
  // Neither the 2.0 set later nor the 0 of the pause replaces the remembered 0.75.
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.75f);
}

// The miscellaneous settings packed with the application, with the given JSON override.
void PackMiscSettings(const std::filesystem::path& package, const std::string& json) {
  namespace App = Corvel::App;
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  App::RegisterSettingsAssets();
  const std::string packed = App::PackedResourcePath<App::Settings_Misc>();
  AssetGUIDToPathMP map;
  // The map entry has the "assets/resources/" prefix and no extension, while the file itself lies
  // at the packed path plus ".json".
  map.AddModify("g-misc", AssetDataMP{"assets/resources/" + packed, "", "", false});
  std::filesystem::create_directories((package / packed).parent_path());
  std::ofstream(package / (packed + ".json")) << json;
  const auto bytes =
      eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
  std::ofstream out(package / "asset-guid-to-path-resources-mp.data", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed explicitly so that buffered bytes are in the file before the loader is initialized.
  out.close();
  ResourcesLoader::Instance()->Initialized();
}

TEST_F(ManagerTimeTest, TheTestTimeAddsDaysHoursAndMinutesOnlyWhileApplied) {
  const rt::DateTime t(2026, 2, 28, 23, 30, 0);
  EXPECT_EQ(Time().ApplyTestTime(t), t);  // no settings at all
  struct Case {
    const char* json;
    rt::DateTime expected;
  };
  // In the first case 28 February 23:30 plus a day is 1 March 23:30, two hours more give 2 March
  // 01:30, and 45 minutes less give 00:45. The last case shows that amounts left out count as
  // zero.
  const Case cases[] = {
      {R"({"TimeTestInfo": {"Apply": true, "AddDays": 1, "AddHour": 2, "AddMin": -45}})",
       rt::DateTime(2026, 3, 2, 0, 45, 0)},
      {R"({"TimeTestInfo": {"Apply": false, "AddDays": 1, "AddHour": 2, "AddMin": 5}})", t},
      {R"({"TimeTestInfo": {"Apply": true}})", t},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Both resets come before the new configuration, so that a case does not start from the
    // settings or manager of the one before.
    testing_support::FrameDriver::ResetWorld();
    rt::StaticReset::ResetAll();
    testing_support::TempDataFolder folder;
    eng::RunConfig config;
    config.data_folder = (folder.Path() / "data").string();
    // Must name the same folder that PackMiscSettings fills below.
    config.content_folder = (folder.Path() / "package").string();
    eng::Application::Configure(config);
    PackMiscSettings(folder.Path() / "package", c.json);
    EXPECT_EQ(Manager_Time::Instance().ApplyTestTime(t), c.expected);
  }
}

}  // namespace
