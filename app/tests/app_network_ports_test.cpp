/*
 * Checks three app services through the interfaces callers use: localised text through the
 * foundation port, log calls through a capture, and vibration through the client interface. The
 * localisation and vibration managers are shared instances, so what a test sets on them can
 * outlast its body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/services/debug_log.h"
#include "app/services/manager_vibration.h"
#include "app/services/manager_localize.h"

namespace {

namespace App = Corvel::App;

TEST(AppNetworkPorts, WrapperTextsComeFromTheLocalisationThroughTheFoundationPort) {
  App::RegisterFoundationPorts();
  App::Manager_Localize::Instance().SetLanguage("en-US", {{"System_Network_Error_Text04", "Check your network"}});
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetString("System_Network_Error_Text04"), "Check your network");
  // A key absent from the table comes back as the key itself behind an "@".
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetString("missing_key"), "@missing_key");
}

TEST(AppNetworkPorts, LogCallsReachTheSinksOfTheirLevel) {
  eng::LogCapture log;
  App::DebugLog::Log("plain");
  App::DebugLog::LogWarning("careful");
  App::DebugLog::LogError("broken");
  App::DebugLog::LogWarningFormat("Retry {0} of {1}", 2, 3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "plain"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "careful"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "broken"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Retry 2 of 3"));
  // Levels are kept apart: a warning must not also count as an error.
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "careful"));
}

TEST(AppNetworkPorts, TheDebugPanelsVibrationReachesTheVibratorAndNothingWithout) {
  Corvel::Client::IVibration& vibration = App::Manager_Vibration::Instance();
  vibration.Vibrate(5, 100);  // no vibrator yet: nothing
  std::vector<std::pair<int32_t, int64_t>> runs;
  App::Manager_Vibration::Instance().SetVibrator([&](int32_t strength, int64_t ms) {
    runs.emplace_back(strength, ms);
    App::Manager_Vibration::Instance().SetVibrator(nullptr);  // replaced from inside
  });
  // This call runs the callback, which clears the vibrator while still inside it; the next call
  // then finds none, so runs holds one pair.
  vibration.Vibrate(200, 1500);
  vibration.Vibrate(1, 1);
  EXPECT_EQ(runs, (std::vector<std::pair<int32_t, int64_t>>{{200, 1500}}));
}

}  // namespace
