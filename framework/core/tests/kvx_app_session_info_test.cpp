/*
 * Plays a series of application starts against one dictionary store and checks what
 * KVXAppSessionInfo reports about them. A start resets the static state, sets version and clock,
 * loads, reads the day count and then saves, so the store is what links one start to the next. A
 * second test loads data that holds an install time but no version.
 */
#include "framework/core/app/kvx_app_session_info.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/storage/kvx_dictionary_storage.h"

namespace {

using KVX::KVXAppSessionInfo;

// One start of the application: a fresh process that loads the stored data, then saves.
struct StartResult {
  bool fresh = false;
  bool newVersion = false;
  int days = 0;
};

StartResult StartApp(KVX::KVXDictionaryStorage& store, const char* version, int day) {
  // Stands in for the process restart, so it runs before the instance is fetched: values left from
  // the previous start would hide what the load really reads from the store.
  rt::StaticReset::ResetAll();
  eng::Application::SetVersion(version);
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, day, 12, 0, 0, rt::DateTimeKind::Utc));
  StartResult result;
  KVXAppSessionInfo& info = KVXAppSessionInfo::instance();
  info.LoadMyData(
      &store, [&] { result.fresh = true; }, [&] { result.newVersion = true; });
  result.days = KVXAppSessionInfo::realDaysPlayedSinceLastUpdate;
  info.SaveMyData(&store);
  return result;
}

TEST(KVXAppSessionInfo, CountsDaysPerStartAndRestartsOnANewVersion) {
  KVX::KVXDictionaryStorage store;
  struct Step {
    const char* version;
    int day;
    bool fresh, newVersion;
    int days;
  } steps[] = {
      {"1.0.0", 10, true, false, 0},   // first start ever
      {"1.0.0", 10, false, false, 1},  // second start on the same day
      {"1.0.0", 10, false, false, 1},  // third start on the same day
      {"1.0.0", 11, false, false, 2},  // first start on the next day
      {"1.1.0", 11, false, true, 1},   // a new version starts again at 1
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.version) + " day " + std::to_string(step.day));
    const StartResult result = StartApp(store, step.version, step.day);
    EXPECT_EQ(result.fresh, step.fresh);
    EXPECT_EQ(result.newVersion, step.newVersion);
    EXPECT_EQ(result.days, step.days);
  }
  EXPECT_TRUE(KVXAppSessionInfo::isExistingUser);
  EXPECT_EQ(KVXAppSessionInfo::oldestAppVersionRan, "1.0.0");
}

TEST(KVXAppSessionInfo, DataWithoutAVersionIsANewVersion) {
  KVX::KVXDictionaryStorage store;
  // An install time alone is stored, so the load finds earlier data with no version beside it. It
  // then takes 2.0.0 as new, records it as the oldest version and counts this start as day 1.
  store.SetDateTime("FreshInstallTime", rt::DateTime(2026, 1, 1, rt::DateTimeKind::Utc));
  eng::Application::SetVersion("2.0.0");
  bool newVersion = false;
  KVXAppSessionInfo::instance().LoadMyData(&store, nullptr, [&] { newVersion = true; });
  EXPECT_TRUE(newVersion);
  EXPECT_EQ(KVXAppSessionInfo::oldestAppVersionRan, "2.0.0");
  EXPECT_EQ(KVXAppSessionInfo::realDaysPlayedSinceLastUpdate, 1);
}

}  // namespace
