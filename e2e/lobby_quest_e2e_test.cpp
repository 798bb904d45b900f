// The lobby tour's quest tab in the screen's text picture, picked by the bottom bar's Quest
// button: the daily quest the stand-in lists shows its goals, the Quest button its badge, and a
// tap on the reached goal's collect button sends that goal's claim, shows the list the server
// answers next and takes the badge off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using LobbyQuestE2eTest = e2e::ClientRunTest;

TEST_F(
    LobbyQuestE2eTest,
    TheLobbyToursQuestButtonPicksTheQuestTabWhoseReachedGoalsCollectSendsItsClaimAndClearsTheBadge) {
  StartStandin({"--scenario", "lobby-tour"});
  const std::string tap = "Renewal_UI_Quest_Sub_Component_PLAY/Collect";
  // The notice, the tour's and the cash mine's popups, the event popup and the attendance calendar
  // the lobby opens at entry are closed first, as a player does.
  const ClientRun run = RunClient({"--show", "--settle", "--tap", "Button_Notice_Close", "--tap",
                                   "Button_PrizesRanking_Close", "--tap", "Button_Cash_Mine_Close",
                                   "--tap", "Button_Event_Close", "--tap", "Button_Close", "--tap",
                                   "Btn_Quest", "--tap", tap});
  ASSERT_EQ(run.code, 0) << run.LastLine();
  // The claim's reward flies into the top bar through the collect popup's fly windows: the run
  // logs no error.
  for (const std::string& line : Lines(run.log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  EXPECT_NE(run.log.find("[Effect_UI_Currency(Clone)] OnOpen"), std::string::npos)
      << "a fly window opened";

  // The tap found the reached goal's collect button; right after it the claim plays: the goal
  // listed first without its button, the other with its shortcut, each with its reward.
  const std::string tapped = PictureAfter(run.log, "after tap " + tap);
  EXPECT_NE(tapped.find("    \"Daily quests\"\n"
                        "    [Gauge]\n"
                        "    \"0/2\"\n"
                        "    [Bar]\n"
                        "    \"1/1\"\n"
                        "    \"Play games\"\n"
                        "    \"15\"\n"
                        "    \"15\"\n"
                        "    [Bar]\n"
                        "    \"2/3\"\n"
                        "    \"Play gamesRepeat 3 times\"\n"
                        "    \"10\"\n"
                        "    [Go]\n"
                        "    \"10\"\n"
                        "    \"50\"\n"
                        "    [CollectMain]\n"
                        "    [Button_UI_Quest_Category_Tab_Normal_7] \"DAILY\" "),
            std::string::npos)
      << tapped;

  // The bottom bar's Quest button picked the Quest tab, which carries its badge while the goal
  // waits to be collected (the claim is only sent at the tap) and none once the claim is answered.
  EXPECT_NE(run.log.find("\nclient_headless: lobby current Quest; "), std::string::npos)
      << run.LastLine();
  const std::string badged = "[Btn_Quest] \"Quests\" \"";
  EXPECT_NE(tapped.find(badged), std::string::npos) << tapped;

  // The claim reaches the server once, for quest 7's second goal, after the badge is cleared.
  std::vector<std::string> methods;
  std::vector<std::string> claims;
  for (const std::string& call : Calls()) {
    methods.push_back(Method(call));
    if (Method(call) == "/ILobbyService/Complete_Lobby_Quest_V2")
      claims.push_back(call.substr(call.find("args=")));
  }
  EXPECT_EQ(claims, std::vector<std::string>{"args=[7, 2, false]"});
  const auto claim =
      std::find(methods.begin(), methods.end(), "/ILobbyService/Complete_Lobby_Quest_V2");
  EXPECT_NE(std::find(methods.begin(), claim, "/ILobbyService/ClearReddot"), claim);

  // At the end the list is the server's next answer: one goal of two received, shown last.
  const std::string end = PictureAfter(run.log, "end of run");
  EXPECT_NE(end.find("    [Gauge]\n    \"1/2\"\n    [Bar]\n    \"2/3\"\n    \"Play gamesRepeat 3 "
                     "times\"\n    \"10\"\n    [Go]\n"
                     "    \"10\"\n    [Bar]\n    \"1/1\"\n    \"Play games\"\n    \"15\"\n    "
                     "\"15\"\n    \"50\"\n    [CollectMain]\n"),
            std::string::npos)
      << end;
  EXPECT_NE(end.find("[Btn_Quest] \"Quests\"\n"), std::string::npos) << end;
}

// The claim's fifteen gems stay: after the claim (250 gems and 15) the player visits every tab,
// each of which asks the server for the wallet again, and the top bar shows 265 gems on each tab
// and at the end, back on the Quest tab.
TEST_F(LobbyQuestE2eTest, TheClaimedGemsStayInTheTopBarOnEveryTabVisitedAfterTheClaim) {
  StartStandin({"--scenario", "lobby-tour"});
  const std::string collect = "Renewal_UI_Quest_Sub_Component_PLAY/Collect";
  const std::vector<std::string> tabs{"Btn_Shop", "Btn_Result", "Btn_League", "Btn_Quest"};
  std::vector<std::string> args{"--show", "--settle",
                                "--tap",  "Button_Notice_Close",
                                "--tap",  "Button_PrizesRanking_Close",
                                "--tap",  "Button_Cash_Mine_Close",
                                "--tap",  "Button_Event_Close",
                                "--tap",  "Button_Close",
                                "--tap",  "Btn_Quest",
                                "--tap",  collect};
  for (const std::string& tab : tabs) args.insert(args.end(), {"--tap", tab});
  const ClientRun run = RunClient(args);
  ASSERT_EQ(run.code, 0) << run.LastLine();
  for (const std::string& tab : tabs) {
    EXPECT_NE(run.log.find("client: tap " + tab + "\n"), std::string::npos) << Tail(run.log);
  }
  // The wallet was asked for again after the claim, so the top bar shows the server's word.
  const long claim = IndexOf("/ILobbyService/Complete_Lobby_Quest_V2");
  ASSERT_GE(claim, 0);
  EXPECT_GT(LastIndexOf("/ILobbyService/GetMyWallet"), claim);
  const auto gems = [](const std::vector<std::string>& picture) {
    return LineOf(picture, "[Button_Gem]");
  };
  for (const std::string& tab : tabs) {
    // The tab's last picture: the Quest tab's is the one after the claim.
    const std::vector<std::string> shown = Picture(run.log, "after tap " + tab);
    ASSERT_FALSE(shown.empty()) << tab;
    EXPECT_NE(gems(shown).find("\"265\""), std::string::npos) << tab << "\n" << Joined(shown);
  }
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_NE(gems(end).find("\"265\""), std::string::npos) << Joined(end);
}

}  // namespace
