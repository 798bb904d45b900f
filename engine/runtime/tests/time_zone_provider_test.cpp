#include "engine/runtime/time_zone_provider.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace {

constexpr std::int64_t kHour = rt::TimeSpan::TicksPerHour;

rt::DateTime Utc(int y, int mo, int d, int h, int mi) {
  return rt::DateTime(y, mo, d, h, mi, 0, rt::DateTimeKind::Utc);
}

// US Pacific time in 2024: clocks jump from 02:00 to 03:00 on 10 March (10:00 UTC) and fall
// back from 02:00 to 01:00 on 3 November (09:00 UTC).
class PacificZoneTest : public ::testing::Test {
 protected:
  rt::TimeZoneInfo pacific = rt::TimeZoneInfo::FindSystemTimeZoneById("America/Los_Angeles");
};

TEST_F(PacificZoneTest, NamesAndBaseOffset) {
  EXPECT_EQ(pacific.Id(), "America/Los_Angeles");
  EXPECT_EQ(pacific.StandardName(), "Pacific Standard Time");
  EXPECT_EQ(pacific.DaylightName(), "Pacific Daylight Time");
  EXPECT_EQ(pacific.DisplayName(), "(UTC-08:00) Pacific Time");
  EXPECT_EQ(pacific.BaseUtcOffset(), rt::TimeSpan(-8, 0, 0));
  EXPECT_TRUE(pacific.SupportsDaylightSavingTime());

  // The Windows identifier names the same zone.
  rt::TimeZoneInfo windows = rt::TimeZoneInfo::FindSystemTimeZoneById("Pacific Standard Time");
  EXPECT_EQ(windows.Id(), "Pacific Standard Time");
  EXPECT_EQ(windows.StandardName(), "Pacific Standard Time");
  EXPECT_EQ(windows.GetUtcOffset(Utc(2024, 7, 1, 0, 0)), rt::TimeSpan(-7, 0, 0));

  rt::TimeZoneInfo seoul = rt::TimeZoneInfo::FindSystemTimeZoneById("Asia/Seoul");
  EXPECT_EQ(seoul.StandardName(), "Korea Standard Time");
  EXPECT_FALSE(seoul.SupportsDaylightSavingTime());
  EXPECT_EQ(seoul.BaseUtcOffset(), rt::TimeSpan(9, 0, 0));
  EXPECT_THROW(rt::TimeZoneInfo::FindSystemTimeZoneById("Mars/Olympus_Mons"),
               rt::TimeZoneNotFoundException);
}

TEST_F(PacificZoneTest, OffsetsAroundBothTransitions) {
  struct Case {
    rt::DateTime utc;
    int offset_hours;
    bool daylight;
    rt::DateTime wall;
  } cases[] = {
      {Utc(2024, 1, 15, 12, 0), -8, false, rt::DateTime(2024, 1, 15, 4, 0, 0)},
      {Utc(2024, 7, 15, 12, 0), -7, true, rt::DateTime(2024, 7, 15, 5, 0, 0)},
      {Utc(2024, 3, 10, 9, 59), -8, false, rt::DateTime(2024, 3, 10, 1, 59, 0)},
      {Utc(2024, 3, 10, 10, 0), -7, true, rt::DateTime(2024, 3, 10, 3, 0, 0)},
      {Utc(2024, 11, 3, 8, 59), -7, true, rt::DateTime(2024, 11, 3, 1, 59, 0)},
      {Utc(2024, 11, 3, 9, 0), -8, false, rt::DateTime(2024, 11, 3, 1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc.Ticks());
    EXPECT_EQ(pacific.GetUtcOffset(c.utc), rt::TimeSpan(c.offset_hours, 0, 0));
    EXPECT_EQ(pacific.IsDaylightSavingTime(c.utc), c.daylight);
    rt::DateTime wall = rt::TimeZoneInfo::ConvertTimeFromUtc(c.utc, pacific);
    EXPECT_EQ(wall, c.wall);
    EXPECT_EQ(wall.Kind(), rt::DateTimeKind::Unspecified);
  }
}

TEST_F(PacificZoneTest, SkippedHourIsInvalidAndTakesStandardTime) {
  rt::DateTime skipped(2024, 3, 10, 2, 30, 0);
  EXPECT_TRUE(pacific.IsInvalidTime(skipped));
  EXPECT_FALSE(pacific.IsAmbiguousTime(skipped));
  EXPECT_FALSE(pacific.IsDaylightSavingTime(skipped));
  EXPECT_EQ(pacific.GetUtcOffset(skipped), rt::TimeSpan(-8, 0, 0));
  EXPECT_THROW(rt::TimeZoneInfo::ConvertTimeToUtc(skipped, pacific), rt::ArgumentException);
  EXPECT_FALSE(pacific.IsInvalidTime(rt::DateTime(2024, 3, 10, 3, 0, 0)));
  EXPECT_FALSE(pacific.IsInvalidTime(rt::DateTime(2024, 3, 10, 1, 59, 59)));

  // ToUniversalTime does not throw: standard time, so 02:30 PST = 10:30 UTC.
  rt::TimeZoneProvider::SetLocal(pacific);
  rt::DateTime local(2024, 3, 10, 2, 30, 0, rt::DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), Utc(2024, 3, 10, 10, 30));
  EXPECT_FALSE(local.IsDaylightSavingTime());
}

TEST_F(PacificZoneTest, RepeatedHourCountsAsStandardUnlessConvertedFromDaylight) {
  rt::DateTime repeated(2024, 11, 3, 1, 30, 0);
  EXPECT_TRUE(pacific.IsAmbiguousTime(repeated));
  EXPECT_FALSE(pacific.IsInvalidTime(repeated));
  EXPECT_FALSE(pacific.IsDaylightSavingTime(repeated));
  EXPECT_EQ(pacific.GetUtcOffset(repeated), rt::TimeSpan(-8, 0, 0));
  EXPECT_EQ(rt::TimeZoneInfo::ConvertTimeToUtc(repeated, pacific), Utc(2024, 11, 3, 9, 30));
  EXPECT_TRUE(pacific.IsAmbiguousTime(Utc(2024, 11, 3, 8, 30)));

  // Both occurrences of 01:30 read the same on the clock, yet each converts back to its
  // own instant: the first keeps the daylight flag, also through the binary form.
  rt::TimeZoneProvider::SetLocal(pacific);
  rt::DateTime first = Utc(2024, 11, 3, 8, 30).ToLocalTime();
  rt::DateTime second = Utc(2024, 11, 3, 9, 30).ToLocalTime();
  EXPECT_EQ(first, repeated);
  EXPECT_EQ(second, repeated);
  EXPECT_TRUE(first.IsDaylightSavingTime());
  EXPECT_FALSE(second.IsDaylightSavingTime());
  EXPECT_EQ(first.ToUniversalTime(), Utc(2024, 11, 3, 8, 30));
  EXPECT_EQ(second.ToUniversalTime(), Utc(2024, 11, 3, 9, 30));
  EXPECT_EQ(rt::DateTime::FromBinary(first.ToBinary()).ToUniversalTime(), Utc(2024, 11, 3, 8, 30));
  EXPECT_EQ(rt::DateTime::FromBinary(second.ToBinary()).ToUniversalTime(), Utc(2024, 11, 3, 9, 30));
  // A local value made from its fields is the standard occurrence.
  EXPECT_EQ(rt::DateTime(2024, 11, 3, 1, 30, 0, rt::DateTimeKind::Local).ToUniversalTime(),
            Utc(2024, 11, 3, 9, 30));
}

TEST_F(PacificZoneTest, ConvertsBetweenZones) {
  rt::TimeZoneInfo berlin = rt::TimeZoneInfo::FindSystemTimeZoneById("Europe/Berlin");
  rt::DateTime berlin_noon(2024, 7, 1, 12, 0, 0);
  rt::DateTime converted = rt::TimeZoneInfo::ConvertTime(berlin_noon, berlin, pacific);
  EXPECT_EQ(converted, rt::DateTime(2024, 7, 1, 3, 0, 0));
  EXPECT_EQ(converted.Kind(), rt::DateTimeKind::Unspecified);
  // In late March Pacific has moved to summer time but Berlin not yet: 8 hours apart, not 9.
  EXPECT_EQ(rt::TimeZoneInfo::ConvertTime(rt::DateTime(2024, 3, 20, 12, 0, 0), berlin, pacific),
            rt::DateTime(2024, 3, 20, 4, 0, 0));

  rt::DateTime to_utc = rt::TimeZoneInfo::ConvertTime(berlin_noon, berlin, rt::TimeZoneInfo::Utc());
  EXPECT_EQ(to_utc, Utc(2024, 7, 1, 10, 0));
  EXPECT_EQ(to_utc.Kind(), rt::DateTimeKind::Utc);

  // A UTC value converts to any zone; kinds that contradict the source zone are refused.
  EXPECT_EQ(rt::TimeZoneInfo::ConvertTime(Utc(2024, 1, 1, 0, 0), pacific),
            rt::DateTime(2023, 12, 31, 16, 0, 0));
  EXPECT_THROW(rt::TimeZoneInfo::ConvertTime(Utc(2024, 1, 1, 0, 0), berlin, pacific),
               rt::ArgumentException);
  EXPECT_THROW(rt::TimeZoneInfo::ConvertTimeFromUtc(
                   rt::DateTime(2024, 1, 1, rt::DateTimeKind::Local), pacific),
               rt::ArgumentException);

  // Converting into the local zone gives a local value.
  rt::TimeZoneProvider::SetLocal(pacific);
  rt::DateTime local =
      rt::TimeZoneInfo::ConvertTime(berlin_noon, berlin, rt::TimeZoneInfo::Local());
  EXPECT_EQ(local.Kind(), rt::DateTimeKind::Local);
  EXPECT_EQ(local, rt::DateTime(2024, 7, 1, 3, 0, 0));
}

TEST(TimeZoneTest, LocalZoneDefaultsToUtcAndResets) {
  EXPECT_EQ(rt::TimeZoneInfo::Local().Id(), "UTC");
  EXPECT_EQ(rt::TimeZoneInfo::Local().StandardName(), "Coordinated Universal Time");
  rt::DateTime utc(2024, 5, 5, 5, 5, 5, rt::DateTimeKind::Utc);
  EXPECT_EQ(utc.ToLocalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime().Kind(), rt::DateTimeKind::Local);
  // Unspecified counts as UTC going to local and as local going to UTC.
  EXPECT_EQ(rt::DateTime(2024, 5, 5).ToLocalTime().Kind(), rt::DateTimeKind::Local);
  EXPECT_EQ(rt::DateTime(2024, 5, 5).ToUniversalTime().Kind(), rt::DateTimeKind::Utc);

  rt::TimeZoneProvider::SetLocal("Asia/Seoul");
  EXPECT_EQ(rt::TimeZoneInfo::Local().Id(), "Asia/Seoul");
  EXPECT_EQ(utc.ToLocalTime(), rt::DateTime(2024, 5, 5, 14, 5, 5));
  EXPECT_EQ(rt::DateTime(2024, 5, 5, 14, 5, 5).ToUniversalTime(), utc);
  rt::StaticReset::ResetAll();
  EXPECT_EQ(rt::TimeZoneInfo::Local().Id(), "UTC");
}

TEST(TimeZoneTest, ConversionsClampAtTheEndsOfTheRange) {
  rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::CreateCustomTimeZone(
      "Plus9", rt::TimeSpan(9, 0, 0), "(UTC+09:00) Test", "Test Standard Time"));
  EXPECT_EQ(rt::DateTime::MaxValue().ToLocalTime(), rt::DateTime::MaxValue());
  EXPECT_EQ(rt::DateTime::MinValue().ToUniversalTime(), rt::DateTime::MinValue());
  EXPECT_EQ(rt::DateTime::MinValue().ToUniversalTime().Kind(), rt::DateTimeKind::Utc);
  EXPECT_EQ(rt::DateTime(3 * kHour).ToUniversalTime(), rt::DateTime::MinValue());
}

TEST(TimeZoneTest, FixedOffsetZones) {
  rt::TimeZoneInfo india = rt::TimeZoneInfo::CreateCustomTimeZone(
      "Test+05:30", rt::TimeSpan(5, 30, 0), "(UTC+05:30) Test", "India Standard Time");
  EXPECT_EQ(india.GetUtcOffset(rt::DateTime(2024, 7, 1)), rt::TimeSpan(5, 30, 0));
  EXPECT_EQ(india.GetUtcOffset(Utc(1, 1, 1, 0, 0)), rt::TimeSpan(5, 30, 0));
  EXPECT_FALSE(india.SupportsDaylightSavingTime());
  EXPECT_FALSE(india.IsAmbiguousTime(rt::DateTime(2024, 11, 3, 1, 30, 0)));
  EXPECT_EQ(rt::TimeZoneInfo::ConvertTimeFromUtc(Utc(2024, 1, 1, 20, 0), india),
            rt::DateTime(2024, 1, 2, 1, 30, 0));
  EXPECT_THROW(rt::TimeZoneInfo::CreateCustomTimeZone("Bad", rt::TimeSpan(15, 0, 0), "", ""),
               rt::ArgumentException);
  EXPECT_THROW(rt::TimeZoneInfo::CreateCustomTimeZone("Bad", rt::TimeSpan(0, 0, 30), "", ""),
               rt::ArgumentException);
}

class TestProvider : public rt::TimeZoneProvider {
 public:
  std::optional<rt::TimeZoneInfo> Find(std::string_view id) const override {
    if (id == "Test/Zone") {
      return rt::TimeZoneInfo::CreateCustomTimeZone("Test/Zone", rt::TimeSpan(3, 0, 0), "Test",
                                                    "Test Standard Time");
    }
    return std::nullopt;
  }
};

TEST(TimeZoneTest, InstalledProviderAnswersLookups) {
  rt::TimeZoneProvider::SetCurrent(std::make_shared<TestProvider>());
  EXPECT_EQ(rt::TimeZoneInfo::FindSystemTimeZoneById("Test/Zone").BaseUtcOffset(),
            rt::TimeSpan(3, 0, 0));
  EXPECT_THROW(rt::TimeZoneInfo::FindSystemTimeZoneById("America/Los_Angeles"),
               rt::TimeZoneNotFoundException);
  rt::TimeZoneProvider::SetLocal("Test/Zone");
  EXPECT_EQ(Utc(2024, 1, 1, 0, 0).ToLocalTime(), rt::DateTime(2024, 1, 1, 3, 0, 0));
  rt::StaticReset::ResetAll();
  EXPECT_NO_THROW(rt::TimeZoneInfo::FindSystemTimeZoneById("America/Los_Angeles"));
}

}  // namespace
