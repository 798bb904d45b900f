// The network wrapper's application-state and environment ports, filled by the state
// machine's registration.
#include <gtest/gtest.h>

#include <memory>

#include "app/services/app_updater_state.h"
#include "app/services/manager_time.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "net/settings/settings_network.h"
#include "net/wrapper/network_ports.h"
#include "testing/frame_driver.h"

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

  auto& updater = *App::AppUpdater_State::Instance()->StateUpdater();
  struct Row {
    void (N::IAppStatePort::*input)();
    const char* entered;
  };
  for (const Row& row : {Row{&N::IAppStatePort::Relogin, "AppState_Logout"},
                         Row{&N::IAppStatePort::Restart, "AppState_Initialize"},
                         Row{&N::IAppStatePort::ApplicationQuit, "AppState_Quit"}}) {
    auto lobby = std::make_shared<App::State::AppState_Lobby>(updater);
    updater.ChangeState(updater.CurrentState(), lobby);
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

TEST(AppNetworkPorts, EnvironmentAndSendColourReachTheWrapper) {
  App::RegisterNetworkPorts();
  App::EnvironmentData environment;
  environment.GameServerAddr = "game.example.net";
  environment.GameServerPort = 5051;
  environment.UseSSL = true;
  environment.GatewayDataUrl = "https://gateway.example.net/connect";
  App::Defines::SetEnvironment(environment);
  auto settings = N::Settings_Network::Instance();
  EXPECT_EQ(settings->GameServerAddr(), "game.example.net");
  EXPECT_EQ(settings->GameServerPort(), 5051);
  EXPECT_TRUE(settings->UseSSL());

  auto misc = std::make_shared<App::Settings_Misc>();
  misc->SendColor = eng::Color(1.0f, 0.5f, 0.0f, 1.0f);
  App::Settings_Misc::SetInstance(misc);
  EXPECT_FLOAT_EQ(N::NetworkPorts::AppState()->SendColor().g, 0.5f);
}

}  // namespace
