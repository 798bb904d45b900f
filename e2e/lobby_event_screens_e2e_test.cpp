// The lobby events' screens the running client opens from where a player meets them:
// - the prizes ranking's leaderboard, from the final rank an ended ranking shows at entry: the
//   player's rank and prize over the ranking, and the claim that reaches the server; and the
//   leaderboard the lobby opens at entry for a ranking ended with the player past its prizes,
//   the player's own row pinned below the list, whose close still reports the end.
// - the level-up event's popup at entry: each step's goal level and reward, and the claim of the
//   reached step after its rewarded advert.
// - the repeat event's popup at entry: the round's progress and prizes, the missions that count
//   towards it, and the round prize's collect.
// - the golden-key multi-event's popup at entry: its tower of rounds, progress and prize, and its
//   collect after the advert, which the round-complete popup celebrates with the round's
//   animation; and the same event in each of the other themes the client ships (the cash-out
//   festival with its own round-complete popup, which plays a three-round event's own list).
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
  // The multi-event of the scenario's theme waits at entry at round 2 of 3 with its goal met
  // (6 of 6, 40 gems); its popup shows the texts, and its collect after the advert reaches the
  // server, opens the round-complete popup (the common one unless the theme has its own), which
  // plays round 2's animation, and lands the 40 gems.
  void ExpectMultiEventRoad(const std::string& scenario, const std::string& window,
                            const std::vector<std::string>& texts,
                            const std::string& completeRound = "UI_MultiEvent_Popup_Complete_Round",
                            const std::string& played = "Complete_Round_2") {
    StartStandin({"--scenario", scenario});
    const ClientRun run = RunClient(
        {"--show", "--settle", "--rewarded-ads", "0", "--tap", "Button_MultiEvent_Collect"}, "");
    ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
    EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});
    const std::vector<std::string> shown = Picture(run.log, "after tap Button_MultiEvent_Collect");
    const std::string popup = WindowSection(shown, window);
    ASSERT_FALSE(popup.empty()) << Joined(shown);
    ExpectShows(popup, {"\"2 days left\"", "[Button_MultiEvent_Collect] \"Collect\""});
    ExpectShows(popup, texts);
    EXPECT_EQ(ArgsOf("/ILobbyService/Complete_Lobby_Event_V2"),
              std::vector<std::string>{"[51, false, 0]"});
    EXPECT_NE(run.log.find("[" + completeRound + "(Clone)] OnOpen"), std::string::npos)
        << "the round-complete popup opens";
    EXPECT_NE(
        run.log.find("[" + completeRound + "(Clone)] round 2 complete: plays \"" + played + "\""),
        std::string::npos)
        << Tail(run.log, 8000);
    const std::vector<std::string> end = EndPicture(run.log);
    EXPECT_TRUE(WindowSection(end, window).empty()) << Joined(end);
    const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
    EXPECT_NE(bar.find("[Button_Gem] \"290\""), std::string::npos) << Joined(end);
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

// The gem ranking ended with the player at rank 12, past its prizes: the lobby opens the
// leaderboard at entry with no prize ("-") and the player's row pinned under the ranking's
// first ten; its close button still reports the ranking's end to the server.
TEST_F(LobbyEventScreensE2eTest, ALeaderboardPastThePrizesPinsTheOwnRowAndItsCloseReportsTheEnd) {
  StartStandin({"--scenario", "prizes-ranking-no-prize"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_PrizesRanking_Claim"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});

  const std::vector<std::string> shown = Picture(run.log, "after tap Button_PrizesRanking_Claim");
  const std::string board = WindowSection(shown, "UI_Event_PrizesRanking_LB_PopUp(Clone)");
  ASSERT_FALSE(board.empty()) << Joined(shown);
  ExpectShows(board, {"\"Gem Prize Ranking\"", "\"#12\"", "\"-\"", "\"Kestrel\"", "\"Plover\"",
                      "[Button_PrizesRanking_Claim] \"Close\""});
  // The own row stands pinned below the drawn part of the list, the eleventh row unseen.
  EXPECT_EQ(board.find("\"Tern\""), std::string::npos) << board;
  const std::size_t own = board.find("\"Player\"");
  ASSERT_NE(own, std::string::npos) << board;
  EXPECT_GT(own, board.find("\"Plover\"")) << board;

  EXPECT_EQ(ArgsOf("/ILobbyService/CorvelTourGetReward"), std::vector<std::string>{"12"});
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "UI_Event_PrizesRanking_LB_PopUp(Clone)").empty()) << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"250\""), std::string::npos) << Joined(end);
}

// The level-up event waits at entry with its three steps; the first, reached at level 1, offers
// its advert, whose reward claims the step's 50 gems.
TEST_F(LobbyEventScreensE2eTest, TheLevelUpEventShowsItsStepsAndClaimsTheReachedOneAfterItsAdvert) {
  StartStandin({"--scenario", "level-up-event"});
  const ClientRun run = RunClient(
      {"--show", "--settle", "--rewarded-ads", "0", "--tap", "Button_LevelUp_Claim_0"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});

  const std::vector<std::string> shown = Picture(run.log, "after tap Button_LevelUp_Claim_0");
  const std::string popup = WindowSection(shown, "UI_Event_Mission_Popup_LevelUp(Clone)");
  ASSERT_FALSE(popup.empty()) << Joined(shown);
  ExpectShows(popup, {"\"2 days left\"", "\"Reach level 1\"", "\"50\"", "\"Reach level 5\"",
                      "\"200\"", "\"Reach level 10\"", "\"500\"", "[Button_LevelUp_Claim_0]"});
  // Only the reached step offers its claim.
  EXPECT_EQ(popup.find("[Button_LevelUp_Claim_1]"), std::string::npos) << popup;
  EXPECT_EQ(popup.find("[Button_LevelUp_Claim_2]"), std::string::npos) << popup;

  EXPECT_EQ(ArgsOf("/ILobbyService/Complete_Lobby_Event_V2"),
            std::vector<std::string>{"[31, false, 32]"});
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "UI_Event_Mission_Popup_LevelUp(Clone)").empty())
      << "the claim closes the popup\n"
      << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"300\""), std::string::npos) << Joined(end);
}

// The repeat event waits at entry at round 2 of 3 with its goal met: the gifts collected, the
// progress, the round and grand prizes and the missions counting towards it; its collect gets
// the round's 30 gems.
TEST_F(LobbyEventScreensE2eTest, TheRepeatEventShowsItsRoundAndMissionsAndCollectsTheRoundPrize) {
  StartStandin({"--scenario", "repeat-event"});
  const ClientRun run = RunClient({"--show", "--settle", "--tap", "Button_Event_Collect"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});

  const std::vector<std::string> shown = Picture(run.log, "after tap Button_Event_Collect");
  const std::string popup = WindowSection(shown, "UI_Event_Mission_Popup_Repeat(Clone)");
  ASSERT_FALSE(popup.empty()) << Joined(shown);
  ExpectShows(popup, {"\"2 days left\"", "\"100\"", "\"1/3 gifts collected\"", "\"5/5\"", "\"30\"",
                      "[Button_Event_Collect] \"Collect\"", "[Button_Event_Info]",
                      "\"Play a game\"", "\"Play 3 gem games\"", "\"Score 5000 points 2 times\""});

  EXPECT_EQ(ArgsOf("/ILobbyService/Complete_Lobby_Event_V2"),
            std::vector<std::string>{"[41, false, 0]"});
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "UI_Event_Mission_Popup_Repeat(Clone)").empty())
      << "the collect closes the popup\n"
      << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"280\""), std::string::npos) << Joined(end);
}

// The golden-key multi-event waits at entry at round 2 of 3 with its goal met: the tower's rounds
// with their prizes, the progress and the round's reward; its collect, after the advert, gets the
// round's 40 gems, and the round-complete popup opens before they land.
TEST_F(LobbyEventScreensE2eTest, TheGoldenKeyShowsItsTowerAndItsCollectCompletesTheRound) {
  StartStandin({"--scenario", "multi-event"});
  const ClientRun run = RunClient(
      {"--show", "--settle", "--rewarded-ads", "0", "--tap", "Button_MultiEvent_Collect"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});

  const std::vector<std::string> shown = Picture(run.log, "after tap Button_MultiEvent_Collect");
  const std::string popup = WindowSection(shown, "UI_MultiEvent_Popup_GoldenKey(Clone)");
  ASSERT_FALSE(popup.empty()) << Joined(shown);
  // The tower from the last round down, each row its round and prize, then the progress.
  ExpectShows(popup,
              {"\"2 days left\"", "\"Play games\"", "\"3\"\n", "\"100\"", "\"2\"\n", "\"40\"",
               "\"1\"\n", "\"20\"", "\"6/6\"", "[Button_MultiEvent_Collect] \"Collect\""});
  EXPECT_LT(popup.find("\"100\""), popup.find("\"20\"")) << popup;

  EXPECT_EQ(ArgsOf("/ILobbyService/Complete_Lobby_Event_V2"),
            std::vector<std::string>{"[51, false, 0]"});
  // The completed round's celebration opened and closed itself before the prize landed.
  const std::size_t opened = run.log.find("[UI_MultiEvent_Popup_Complete_Round(Clone)] OnOpen");
  EXPECT_NE(opened, std::string::npos) << Tail(run.log, 8000);
  EXPECT_NE(run.log.find("[UI_MultiEvent_Popup_Complete_Round(Clone)] round 2 complete: plays "
                         "\"Complete_Round_2\"",
                         opened),
            std::string::npos)
      << Tail(run.log, 8000);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_TRUE(WindowSection(end, "UI_MultiEvent_Popup_GoldenKey(Clone)").empty()) << Joined(end);
  EXPECT_TRUE(WindowSection(end, "UI_MultiEvent_Popup_Complete_Round(Clone)").empty())
      << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"290\""), std::string::npos) << Joined(end);
}

// The tower of floors, the top floor last round's, with the play-league title lines.
TEST_F(LobbyEventScreensE2eTest, TheCashoutElevatorShowsItsFloorsAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-cashout-elevator", "UI_MultiEvent_Popup_CashoutElevator(Clone)",
                       {"\"6/6\"", "\"3\"\n", "\"100\"", "\"2\"\n", "\"1\"\n", "\"20\"",
                        "\"Play games\"", "\"to earn points\""});
}

// The round prizes and the puzzle steps with their goals; the festival's own round-complete
// popup plays round 2 from its three-round list, the event having three rounds.
TEST_F(LobbyEventScreensE2eTest, TheCashoutFestivalShowsItsStepsAndCollectsTheRound) {
  ExpectMultiEventRoad(
      "multi-event-cashout-festival", "UI_MultiEvent_Popup_Festival(Clone)",
      {"\"6/6\"", "\"20\"", "\"100\"", "\"3\"\n", "\"6\"\n", "\"10\"\n", "\"Play games\""},
      "UI_MultiEvent_Popup_CashoutFestival_Complete_Round", "Complete_3Round_2");
}

TEST_F(LobbyEventScreensE2eTest, TheFireworksShowItsRoundsAndLevelAndCollectTheRound) {
  ExpectMultiEventRoad("multi-event-fireworks", "UI_MultiEvent_Popup_Fireworks(Clone)",
                       {"\"6/6\"", "\"20\"", "\"3\"\n", "\"100\"", "\"10\"\n", "\"Round 2\""});
}

// A play goal hides the flower's title.
TEST_F(LobbyEventScreensE2eTest, TheMysteriousFlowerShowsItsRoundsAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-mysterious-flower",
                       "UI_MultiEvent_Popup_MysteriousFlower(Clone)",
                       {"\"6/6\"", "\"20\"", "\"6\"\n", "\"100\"", "\"10\"\n"});
}

TEST_F(LobbyEventScreensE2eTest, TheShinyPearlShowsItsRoundsAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-shiny-pearl", "UI_MultiEvent_Popup_ShinyPearl(Clone)",
                       {"\"6/6\"", "\"20\"", "\"100\"", "\"Round 2\""});
}

// A gauge per round, the current one with its progress.
TEST_F(LobbyEventScreensE2eTest, TheGoldmineRushShowsItsRoundGaugesAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-goldmine-rush", "UI_MultiEvent_Popup_GoldmineRush(Clone)",
                       {"\"6/6\"", "\"20\"", "\"100\"", "\"Play games\"", "\"to earn points\"",
                        "[RoundGauge_2/Gauge off]"});
}

TEST_F(LobbyEventScreensE2eTest, TheKingdomQuestShowsItsRoundGaugesAndCollectsTheRound) {
  ExpectMultiEventRoad(
      "multi-event-kingdom-quest", "UI_MultiEvent_Popup_KingdomQuest(Clone)",
      {"\"6/6\"", "\"20\"", "\"100\"", "\"Play games\"", "[RoundGauge_3/Gauge off]"});
}

// Each book its own progress in its round's colour: done, under way, locked.
TEST_F(LobbyEventScreensE2eTest, TheMagicHouseShowsItsBooksAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-magic-house", "UI_MultiEvent_Popup_MagicHouse(Clone)",
                       {"\"<color=#f2cc4d>Complete</color>\"", "\"<color=#99d9ff>6</color>/6\"",
                        "\"<color=#808080>?\?\?/?\?\?</color>\"", "\"Play games\""});
}

TEST_F(LobbyEventScreensE2eTest, TheLetsPlayCashoutShowsItsGaugeAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-divedada-cashout", "UI_MultiEvent_Popup_DivedadaCashout(Clone)",
                       {"\"6/6\"", "\"40\"", "\"Play 6 games to cash out\""});
}

TEST_F(LobbyEventScreensE2eTest, TheWelcomeCashoutShowsItsGaugeAndCollectsTheRound) {
  ExpectMultiEventRoad("multi-event-welcome-cashout", "UI_MultiEvent_Popup_WelcomeCashout(Clone)",
                       {"\"6/6\"", "\"40\"", "\"Play 6 games to unlock your welcome cash-out\""});
}

}  // namespace lobby_event_screens_e2e_test
