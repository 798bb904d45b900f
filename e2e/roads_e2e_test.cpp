// The stand-in's road scenarios (account, cash-out, vip, minigames) with the headless client, as
// two processes on loopback: each scenario's sign-in and lobby entry reach the lobby with the
// scenario's wallet and no error, and a refusal scripted by its error code's name reaches the
// client as the method's own response refusing with that code, which shows its error box or is
// passed over, as the client takes that code.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "net/protocol/error_code.h"

namespace roads_e2e_test {

namespace fs = std::filesystem;
using e2e::ExpectNoError;
using e2e::Lines;
using e2e::Process;
using e2e::ReadText;

class RoadsE2eTest : public e2e::ClientRunTest {
 protected:
  // The client in the lobby until its screen settles (past the lobby's entry and its wallet's
  // answer, which may land after the lobby state is entered); its exit code and log.
  std::pair<std::optional<int>, std::string> RunToTheLobby() {
    const e2e::ClientRun run = RunClient({"--settle", "--show"});
    return {run.code, run.log};
  }

  static std::string LobbyLine(const std::string& log) {
    for (const std::string& line : Lines(log)) {
      if (line.rfind("client_headless: lobby ", 0) == 0) return line;
    }
    return {};
  }
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

struct Road {
  const char* scenario;
  // What the lobby's last line shows of the scenario's wallet.
  const char* wallet;
  // A call of the scenario's sign-in or lobby entry that must have been answered.
  const char* call;
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.scenario;
}

class RoadScenarioE2eTest : public RoadsE2eTest, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadScenarioE2eTest, TheScenarioReachesTheLobbyWithItsWalletAndNoError) {
  const Road& road = GetParam();
  StartStandin({"--scenario", road.scenario});
  const auto [code, log] = RunToTheLobby();
  ASSERT_EQ(code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  EXPECT_NE(log.find("last state AppState_Lobby"), std::string::npos);
  ExpectNoError(log);
  EXPECT_NE(LobbyLine(log).find(road.wallet), std::string::npos) << LobbyLine(log);
  EXPECT_TRUE(Received(road.call)) << road.call;
  EXPECT_TRUE(Received("/ILobbyService/GetMyWallet"));
  // The lobby stands on the screen at the end: its top bar and its tabs.
  const auto picture = EndPicture(log);
  EXPECT_TRUE(Shows(picture, "window Top_Common_Menu"));
  EXPECT_TRUE(Shows(picture, "window Container_UI_Lobby_Tab"));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadScenarioE2eTest,
    ::testing::Values(Road{"account", "gems 0; cash $1", "/IAccountService/SigninLastDevice"},
                      Road{"cash-out", "gems 100; cash $27", "/IAccountService/SigninLastDevice"},
                      Road{"vip", "gems 1K; cash $5", "/ILobbyService/VipInfo"},
                      Road{"minigames", "gems 100; cash $1", "/ILobbyService/LobbyEnter"}),
    [](const ::testing::TestParamInfo<Road>& info) {
      std::string name = info.param.scenario;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// A refusal named by its error code: the stand-in answers the method with its record carrying that
// code (printed with the call), and the client takes it as the server's refusal: the start-up's
// exchange read refused because the service is not running shows the error box, which holds the
// start-up short of the lobby.
TEST_F(RoadsE2eTest, ARefusalNamedByItsErrorCodeIsAnsweredAsThatCodeAndShowsTheErrorBox) {
  StartStandin(
      {"--scenario", "vip", "--status", "/ILobbyService/GetInfo_Exchange=SERVICE_NOT_RUNNING"});
  // The run ends once the error box stands on a settled screen.
  const e2e::ClientRun run = RunClient({"--until-window", "Box_UI_MessageOk2", "--show"}, "");
  const std::string& log = run.log;
  EXPECT_EQ(run.code, 0) << run.LastLine();
  EXPECT_EQ(log.find("last state AppState_Lobby"), std::string::npos)
      << "the box holds the start-up";
  std::vector<std::string> refused;
  for (const std::string& call : Calls()) {
    if (call.rfind("/ILobbyService/GetInfo_Exchange ", 0) == 0)
      refused.push_back(call.substr(call.find(" -> ")));
  }
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].rfind(" -> refused [", 0), 0u) << refused[0];
  const int32_t notRunning = static_cast<int32_t>(Corvel::Shared::ErrorCode::SERVICE_NOT_RUNNING);
  EXPECT_NE(refused[0].find(", " + std::to_string(notRunning) + ", "), std::string::npos)
      << refused[0];
  EXPECT_NE(log.find("client: box \"error_popup_title\": "), std::string::npos);
  EXPECT_NE(log.find("open boxes [error_popup_title]"), std::string::npos);
  EXPECT_TRUE(LobbyLine(log).empty()) << "no lobby was built";
  // The screen at the end: the error box with its title and OK button over the start-up.
  const auto picture = EndPicture(log);
  EXPECT_TRUE(Shows(picture, "Box_UI_MessageOk2"));
  EXPECT_TRUE(Shows(picture, "\"Error\""));
  EXPECT_TRUE(Shows(picture, "[ButtonOk] \"OK\""));
  EXPECT_FALSE(Shows(picture, "window Container_UI_Lobby_Tab"));

  Process wrong({STANDIN_EXE, "--status", "/ILobbyService/VipInfo=NO_SUCH_CODE"},
                folder_.Path() / "wrong.log");
  EXPECT_EQ(wrong.Wait(20), 1);
  EXPECT_NE(
      ReadText(folder_.Path() / "wrong.log").find("bad status /ILobbyService/VipInfo=NO_SUCH_CODE"),
      std::string::npos);
}

// A refusal the start-up passes over: the exchange read refused as disabled leaves the exchange
// unread, and the start-up goes on to the lobby with no box, the refusal read as the exchange's
// own record.
TEST_F(RoadsE2eTest, AnExchangeReadRefusedAsDisabledIsPassedOverOnTheWayToTheLobby) {
  StartStandin(
      {"--scenario", "vip", "--status", "/ILobbyService/GetInfo_Exchange=EXCHANGE_DISABLE"});
  const auto [code, log] = RunToTheLobby();
  ASSERT_EQ(code, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  EXPECT_NE(log.find("last state AppState_Lobby"), std::string::npos);
  ExpectNoError(log);
  EXPECT_EQ(log.find("client: box "), std::string::npos);
  const int32_t disabled = static_cast<int32_t>(Corvel::Shared::ErrorCode::EXCHANGE_DISABLE);
  std::vector<std::string> refused;
  for (const std::string& call : Calls()) {
    if (call.rfind("/ILobbyService/GetInfo_Exchange ", 0) == 0)
      refused.push_back(call.substr(call.find(" -> ")));
  }
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].find(", " + std::to_string(disabled) + ", "), std::string::npos)
      << refused[0];
  const auto picture = EndPicture(log);
  EXPECT_TRUE(Shows(picture, "window Container_UI_Lobby_Tab"));
  EXPECT_FALSE(Shows(picture, "Box_UI_MessageOk2"));
}

}  // namespace roads_e2e_test
