// The network wrapper's application-state and environment ports, filled by the state
// machine's registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/scenes/defines.h"
#include "appcore/services/manager_time.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/network_ports.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

namespace App = Corvel::App;
namespace N = Corvel::Client::Network;

TEST(AppNetworkPorts, StateInputsReachTheCurrentStateAndNothingWithout) {
  testing_support::FrameDriver driver;
  App::RegisterNetworkPorts();
  auto port = N::NetworkPorts::AppState();
  ASSERT_TRUE(port);
  port->Restart();  // no state machine: nothing happens
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance());

  // Instance() creates the state machine only here, after the check above. OnStart is not called,
  // so the first row changes from no state at all.
  auto& updater = *App::AppUpdater_State::Instance()->StateUpdater();
  struct Row {
    void (N::IAppStatePort::*input)();
    const char* entered;
  };
  for (const Row& row : {Row{&N::IAppStatePort::Relogin, "AppState_Logout"},
                         Row{&N::IAppStatePort::Restart, "AppState_Initialize"},
                         Row{&N::IAppStatePort::ApplicationQuit, "AppState_Quit"}}) {
    // Each row gets a new lobby, since the row before it ended in another state.
    auto lobby = std::make_shared<App::State::AppState_Lobby>(updater);
    updater.ChangeState(updater.CurrentState(), lobby);
    // This tick enters the lobby. The input then only requests a change, and the second tick
    // carries it out, so the check has to follow both.
    driver.Tick();
    ((*port).*row.input)();
    driver.Tick();
    EXPECT_EQ(App::AppUpdater_State::Instance()->CurrentState()->TypeName(), row.entered);
  }
  App::AppUpdater_State::SetActiveSceneName("Lobby");
  EXPECT_EQ(port->ActiveSceneName(), "Lobby");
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
  // A default DateTime stands for an absent time. The half that is present is shifted by five
  // hours, so taking it alone would show: the hours would read 15 or 7 instead of 10 and 2.
  for (const Row& row :
       {Row{rt::DateTime(), pst.AddHours(5)}, Row{utc.AddHours(5), rt::DateTime()}}) {
    port->SetTimeStamp(row.utc, row.pst);
    EXPECT_EQ(time.GetCurrentTime().Hour(), 10);
    EXPECT_EQ(time.GetCurrentTimePST().Hour(), 2);
  }
  // A negative number of seconds is expected to leave no midnight, seen as a default DateTime.
  port->SetMidnightRemainSec(-1);
  EXPECT_EQ(time.NextMidnightPST(), rt::DateTime());
  // The seconds count from the current PST time: 02:00 plus 3600 seconds gives 03:00.
  port->SetMidnightRemainSec(3600);
  EXPECT_EQ(time.NextMidnightPST().Hour(), 3);
}

TEST(AppNetworkPorts, TheDeploymentsEnvironmentAndTheDefaultSendColourReachTheWrapper) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  // Both folders lie in the test's temporary folder, so the settings come from the file written
  // below.
  config.data_folder = (folder.Path() / "data").string();
  config.content_folder = (folder.Path() / "content").string();
  std::filesystem::create_directories(config.content_folder + "/Settings");
  eng::Application::Configure(config);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the settings are registered and read.
  std::ofstream(folder.Path() / "content/Settings/Defines.json")
      << R"({"ProductionEnv": {"GatewayDataUrl": "https://gateway.example.net/connect",)"
      << R"( "GameServerAddr": "game.example.net", "GameServerPort": 5051}})";
  App::RegisterDefinesSettings();
  App::RegisterNetworkPorts();
  auto settings = N::Settings_Network::Instance();
  EXPECT_EQ(settings->GameServerAddr(), "game.example.net");
  EXPECT_EQ(settings->GameServerPort(), 5051);
  // The file does not mention UseSSL, so this checks its default, while the address and port above
  // come from the file.
  EXPECT_TRUE(settings->UseSSL());
  // No miscellaneous settings asset is loaded: the default colour.
  EXPECT_FLOAT_EQ(N::NetworkPorts::AppState()->SendColor().g, 1.0f);
  // Red is checked along with green, so a white default would not pass.
  EXPECT_FLOAT_EQ(N::NetworkPorts::AppState()->SendColor().r, 0.0f);
}

}  // namespace
