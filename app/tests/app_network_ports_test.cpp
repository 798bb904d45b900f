#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/services/app_updater_state.h"
#include "app/services/debug_log.h"
#include "app/services/manager_vibration.h"
#include "app/services/manager_localize.h"
#include "app/services/manager_time.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "net/settings/settings_network.h"
#include "net/wrapper/network_ports.h"
#include "testing/temp_data_folder.h"

namespace {

namespace App = Corvel::App;
namespace N = Corvel::Client::Network;

TEST(AppNetworkPorts, StateInputsReachTheCurrentListenerAndNothingWithout) {
  App::RegisterNetworkPorts();
  auto port = N::NetworkPorts::AppState();
  ASSERT_TRUE(port);
  port->Restart();  // no listener: nothing happens
  std::vector<App::AppInput> seen;
  App::AppUpdater_State::SetInputListener([&](App::AppInput input) { seen.push_back(input); });
  port->Relogin();
  port->Restart();
  port->ApplicationQuit();
  EXPECT_EQ(seen, (std::vector{App::AppInput::Relogin, App::AppInput::Restart, App::AppInput::ApplicationQuit}));
}

TEST(AppNetworkPorts, ListenerReplacedFromInsideItsOwnCall) {
  App::RegisterNetworkPorts();
  // The listener owns state that dies with it; a relogin moves to a state whose listener
  // replaces it while it still runs.
  auto owned = std::make_shared<std::vector<int>>(64, 7);
  int later = 0;
  App::AppUpdater_State::SetInputListener([owned](App::AppInput) {
    App::AppUpdater_State::SetInputListener(nullptr);
    App::AppUpdater_State::SetInputListener([](App::AppInput) {});
    EXPECT_EQ(owned->back(), 7);  // still alive while the call runs
  });
  owned.reset();
  N::NetworkPorts::AppState()->Relogin();
  App::AppUpdater_State::SetInputListener([&later](App::AppInput) { ++later; });
  N::NetworkPorts::AppState()->Restart();
  EXPECT_EQ(later, 1);
}

TEST(AppNetworkPorts, ServerTimesAreTakenOnlyWhenBothArePresent) {
  App::RegisterNetworkPorts();
  auto port = N::NetworkPorts::AppState();
  const rt::DateTime utc(2026, 12, 30, 10, 0, 0), pst(2026, 12, 30, 2, 0, 0);
  port->SetTimeStamp(utc, pst);
  auto& time = App::Manager_Time::Instance();
  EXPECT_EQ(time.GetCurrentTime().Year(), 2026);
  EXPECT_EQ(time.GetCurrentTimePST().Hour(), 2);
  struct Row {
    rt::DateTime utc, pst;
  };
  for (const Row& row : {Row{rt::DateTime(), pst.AddHours(5)}, Row{utc.AddHours(5), rt::DateTime()}}) {
    port->SetTimeStamp(row.utc, row.pst);
    EXPECT_EQ(time.GetCurrentTime().Hour(), 10);
    EXPECT_EQ(time.GetCurrentTimePST().Hour(), 2);
  }
  port->SetMidnightRemainSec(-1);
  EXPECT_EQ(time.NextMidnightPST(), rt::DateTime());
  port->SetMidnightRemainSec(3600);
  EXPECT_EQ(time.NextMidnightPST().Hour(), 3);
}

TEST(AppNetworkPorts, TheDeploymentsEnvironmentReachesTheWrapper) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  std::filesystem::create_directories(config.content_folder + "/Settings");
  eng::Application::Configure(config);
  std::ofstream(folder.Path() / "content/Settings/Defines.json")
      << R"({"ProductionEnv": {"GatewayDataUrl": "https://gateway.example.net/connect",)"
      << R"( "GameServerAddr": "game.example.net", "GameServerPort": 5051}})";
  App::RegisterDefinesSettings();
  App::RegisterNetworkPorts();
  auto settings = N::Settings_Network::Instance();
  EXPECT_EQ(settings->GameServerAddr(), "game.example.net");
  EXPECT_EQ(settings->GameServerPort(), 5051);
  EXPECT_TRUE(settings->UseSSL());
}

TEST(AppNetworkPorts, WrapperTextsComeFromTheLocalisationThroughTheFoundationPort) {
  App::RegisterFoundationPorts();
  App::Manager_Localize::Instance().SetLanguage("en-US", {{"System_Network_Error_Text04", "Check your network"}});
  EXPECT_EQ(Corvel::Util::FoundationPorts::GetString("System_Network_Error_Text04"), "Check your network");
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
  vibration.Vibrate(200, 1500);
  vibration.Vibrate(1, 1);
  EXPECT_EQ(runs, (std::vector<std::pair<int32_t, int64_t>>{{200, 1500}}));
}

}  // namespace
