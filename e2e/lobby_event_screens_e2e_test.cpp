// The lobby events' screens the running client opens from where a player meets them:
// - the prizes ranking's leaderboard, from the final rank an ended ranking shows at entry: the
//   player's rank and prize over the ranking, and the claim that reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace lobby_event_screens_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;

class LobbyEventScreensE2eTest : public e2e::ClientRunTest {
 protected:
  static std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    for (const std::string& line : e2e::Lines(log)) {
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
  static void ExpectShows(const std::string& window, const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
      EXPECT_NE(window.find(text), std::string::npos) << text << " in\n" << window;
  }
};

// The gem ranking ended with the player at rank 3: the lobby shows the final rank, whose collect
// opens the leaderboard with the rank, its 500 gems and the ranking; the claim asks the server
// for the tour's prize, which lands on the top bar.
TEST_F(LobbyEventScreensE2eTest, TheFinalRanksCollectOpensTheLeaderboardWhoseClaimGetsThePrize) {
  StartStandin({"--scenario", "prizes-ranking"});
  const ClientRun run = RunClient({"--show", "--settle", "--tap", "Button_PrizesRanking_Collect",
                                   "--tap", "Button_PrizesRanking_Claim"},
                                  "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});

  // The claim is a tap on the leaderboard the collect opened, which still shows at the tap.
  const std::vector<std::string> opened = Picture(run.log, "after tap Button_PrizesRanking_Claim");
  const std::string board = WindowSection(opened, "UI_Event_PrizesRanking_LB_PopUp(Clone)");
  ASSERT_FALSE(board.empty()) << Joined(opened);
  ExpectShows(board,
              {"\"Gem Prize Ranking\"", "\"Room ID: 12\"", "\"#3\"", "\"500\"", "\"Kestrel\"",
               "\"Player\"", "\"420\"", "[Button_PrizesRanking_Claim] \"Claim\""});
  EXPECT_EQ(ArgsOf("/ILobbyService/Detail_Corvel_Tour"), std::vector<std::string>{"12"});

  EXPECT_EQ(ArgsOf("/ILobbyService/CorvelTourGetReward"), std::vector<std::string>{"12"});
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "UI_Event_PrizesRanking_LB_PopUp(Clone)").empty())
      << "the claim closes the leaderboard\n"
      << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"750\""), std::string::npos) << Joined(end);
}

}  // namespace lobby_event_screens_e2e_test
