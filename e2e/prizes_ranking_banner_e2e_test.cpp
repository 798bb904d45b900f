// The prize rankings' banners in the lobby's strip of the running client: the gem lobby's strip
// shows a running gem ranking's banner with its title, the player's points and rank, and the
// banner's button opens the ranking's leaderboard; the lobby tour's cash ranking shows its
// banner beside the cash mine's in a strip that rolls, and its button opens the cash ranking's
// announcement for a player not in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace prizes_ranking_banner_e2e_test {

using e2e::ClientRun;
using e2e::ExpectShows;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;

class PrizesRankingBannerE2eTest : public e2e::ClientRunTest {};

// Gem ranking 12 runs for three more days with the player at rank 3 on 420 points: in the gem
// lobby its banner shows the ranking's title, the points and the rank; its button asks the
// server for ranking 12 and opens the leaderboard with the running ranking's text and rows, over
// the lobby that still shows the banner; nothing is claimed.
TEST_F(PrizesRankingBannerE2eTest, TheGemLobbysBannerShowsTheRankAndItsButtonOpensTheLeaderboard) {
  StartStandin({"--scenario", "prizes-ranking-running"});
  const ClientRun run = RunClient(
      {"--show", "--tap", "GemButton", "--tap", "Button_Event_Banner_Open", "--settle"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);

  const std::vector<std::string> tapped = Picture(run.log, "after tap Button_Event_Banner_Open");
  const std::string tab = WindowSection(tapped, "Container_UI_Lobby_Tab(Clone)");
  ASSERT_FALSE(tab.empty()) << Joined(tapped);
  // The banner's lines in their order: remaining time, picture, button, title, points, rank.
  const std::string banner =
      "    \"3 days left\"\n    [Button_Event_Banner_Image]\n"
      "    [Button_Event_Banner_Open] \"Go\"\n    \"Gem Prize Ranking\"\n    \"420\"\n"
      "    \"3\"\n";
  EXPECT_NE(tab.find(banner), std::string::npos) << tab;
  EXPECT_EQ(tab.find("Cash Prize Ranking"), std::string::npos) << "the gem ranking's title only";

  const std::vector<std::string> end = EndPicture(run.log);
  const std::string board = WindowSection(end, "UI_Event_PrizesRanking_LB_PopUp(Clone)");
  ASSERT_FALSE(board.empty()) << Joined(end);
  ExpectShows(board, {"\"Gem Prize Ranking\"", "\"Room ID: 12\"", "\"3 days left\"",
                      "\"Climb the gem ranking to win prizes!\"", "\"Kestrel\"", "\"Player\"",
                      "\"420\"", "[Button_PrizesRanking_Claim] \"Close\""});
  EXPECT_EQ(ArgsOf("/ILobbyService/Detail_Corvel_Tour"), std::vector<std::string>{"12"});
  EXPECT_FALSE(Received("/ILobbyService/CorvelTourGetReward")) << "a running ranking pays nothing";
  EXPECT_NE(WindowSection(end, "Container_UI_Lobby_Tab(Clone)").find(banner), std::string::npos)
      << "the banner stays in the strip under the leaderboard\n"
      << Joined(end);
}

// The lobby tour's cash ranking (9, five days left, the player not yet in it) stands beside the
// cash mine's banner in the cash lobby's strip, which rolls every four seconds; once the day's
// popups are closed the screen settles between the strip's turns, and the ranking banner's
// button opens the ranking's announcement, as it does for a player not in the ranking.
TEST_F(PrizesRankingBannerE2eTest, TheLobbyToursRollingStripHoldsTheCashRankingWhoseButtonOpensIt) {
  StartStandin({"--scenario", "lobby-tour"});
  const ClientRun run = RunClient(
      {"--show", "--tap", "Button_Notice_Close", "--tap", "Button_PrizesRanking_Close", "--tap",
       "Button_Cash_Mine_Close", "--tap", "Button_Event_Close", "--tap",
       "Popup_UI_Attendance/Button_Close", "--tap", "Button_Event_Banner_Open", "--settle"},
      "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);

  const std::vector<std::string> tapped = Picture(run.log, "after tap Button_Event_Banner_Open");
  const std::string tab = WindowSection(tapped, "Container_UI_Lobby_Tab(Clone)");
  ExpectShows(tab, {"    \"5 days left\"\n    [Button_Event_Banner_Image]\n"
                    "    [Button_Event_Banner_Open] \"Go\"\n    \"Cash Prize Ranking\"\n",
                    "    \"2 days left\"\n    [Button_Event_Banner_Image]\n"
                    "    [Button_Event_Banner_Open] \"Go\"\n    [Slider]\n    \"30%\"\n"});
  EXPECT_EQ(tab.find("Gem Prize Ranking"), std::string::npos) << tab;

  const std::vector<std::string> closed =
      Picture(run.log, "after tap Popup_UI_Attendance/Button_Close");
  EXPECT_TRUE(WindowSection(closed, "UI_Event_PrizesRanking_Entry_Popup(Clone)").empty())
      << "the day's announcement was closed before\n"
      << Joined(closed);
  const std::vector<std::string> end = EndPicture(run.log);
  const std::string entry = WindowSection(end, "UI_Event_PrizesRanking_Entry_Popup(Clone)");
  ASSERT_FALSE(entry.empty()) << Joined(end);
  ExpectShows(entry, {"\"Cash Prize Ranking\"",
                      "\"Play cash leagues to climb the ranking and win prizes!\"",
                      "[Button_PrizesRanking_Close]"});
  EXPECT_FALSE(Received("/ILobbyService/CorvelTourGetReward"));
}

}  // namespace prizes_ranking_banner_e2e_test
