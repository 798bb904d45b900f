// Rozed's first start, followed by a player: a new account is sent into the platform's tutorial
// game of Rozed, whose board shows the first tutorial's start panel; its start button runs the
// content's tutorial over the board: the tutorial window dims the board, shows its skip button
// and its text over a focus hole on the card and waits for a touch there, then opens the pattern
// guide, which loops through the card's winning patterns with their titles; its OK ends the
// tutorial. The server hears of one tutorial end, played through, and of no game end; the skip
// button instead ends it there, and the server hears of a skipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace rozed_tutorial_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

constexpr const char* kGuide = "UI_Rozed_Guide_Pattern_01_Popup";

class RozedTutorialE2eTest : public e2e::ClientRunTest {
 protected:
  RozedTutorialE2eTest() { StartStandin({"--scenario", "rozed-tutorial"}); }

  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return !LineOf(picture, text).empty();
  }
  static bool Logged(const ClientRun& run, const std::string& text) {
    return run.log.find(text) != std::string::npos;
  }
  // The guide steps the analytics were told of, in order.
  static std::vector<std::string> GuideSteps(const ClientRun& run) {
    return e2e::LinesAfter(run.log, "[Analytics] complete_guide guide_step=");
  }
  // The titles the pattern guide came to while the player read it, in order.
  static std::vector<std::string> GuideTitles(const ClientRun& run) {
    return e2e::LinesAfter(run.log, "screen: Rozed pattern guide shows ");
  }
};

// The tutorial game's board first shows the start panel, and no tutorial has started yet.
TEST_F(RozedTutorialE2eTest, TheFirstGamesBoardShowsTheTutorialsStartPanel) {
  const ClientRun run = Reach("UI_Rozed_Gameboard", {});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  const auto states = run.States();
  EXPECT_EQ(std::find(states.begin(), states.end(), "AppState_Lobby"), states.end())
      << "straight into the tutorial game";
  const auto end = EndPicture(run.log);
  const std::string board = e2e::WindowSection(end, "UI_Rozed_Gameboard");
  e2e::ExpectShows(board, {"[Button_WithDraw_Start] \"Start\"", "\"02:00\""});
  EXPECT_FALSE(Shows(end, "window Window_UI_Tutorial")) << Joined(end);
  EXPECT_FALSE(Logged(run, "Start Tutorial ("));
  EXPECT_EQ(CallsOf("/ILobbyService/TutorialComplete"), 0);
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
}

// The start button begins the tutorial: its text over the dimmed board with the skip button,
// then the pattern guide through its four titles, the asset's first, each new one as a slide
// ends; the guide's OK ends the tutorial played through: the analytics hear of its steps, the
// server of one tutorial end (after the OK, not before) and of no game end, and the player comes
// to the lobby.
TEST_F(RozedTutorialE2eTest, TheTutorialsTextThenThePatternGuideWhoseOkEndsItPlayedThrough) {
  const ClientRun run = RunClient({"--show", "--tap", "Button_WithDraw_Start", "--tap", "Hole1",
                                   "--tap", "Button_Pattern_Guide_OK"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  const auto states = run.States();
  const auto game = std::find(states.begin(), states.end(), "AppState_Game");
  ASSERT_NE(game, states.end());
  EXPECT_EQ(std::find(states.begin(), game, "AppState_Lobby"), game) << "before the lobby";
  EXPECT_EQ(states.back(), "AppState_Lobby");

  const auto text = Picture(run.log, "after tap Hole1");
  for (const char* shown :
       {"window Window_UI_Tutorial", "[Dim]",
        "\"Balls are called one by one. Daub each called number on your card!\"",
        "[Skin_ROZED/Button_Tutorial_Skip] \"Skip\"", "window UI_Rozed_Gameboard",
        "[UI_Rozed_RozedButton off]"}) {
    EXPECT_TRUE(Shows(text, shown)) << shown << "\n" << Joined(text);
  }
  EXPECT_FALSE(Shows(text, "[Button_WithDraw_Start]")) << "the start panel gave way\n"
                                                       << Joined(text);
  e2e::ExpectNoRawKeys(text);

  const std::vector<std::string> titles{"Complete a row", "Complete a column",
                                        "Complete a diagonal", "Daub the four corners"};
  std::vector<std::string> quoted;
  for (const std::string& title : titles) quoted.push_back("\"" + title + "\"");
  EXPECT_EQ(GuideTitles(run), quoted) << "each title once, in the guide's order";
  for (const std::string& title : quoted) {
    const auto picture = Picture(run.log, "Rozed pattern guide shows " + title);
    const std::string guide = e2e::WindowSection(picture, kGuide);
    e2e::ExpectShows(guide, {"\"Winning patterns\"", title, "[Button_Pattern_Guide_OK] \"OK\""});
    for (const std::string& other : quoted) {
      if (other == title) continue;
      EXPECT_EQ(guide.find(other), std::string::npos) << other << "\n" << guide;
    }
    e2e::ExpectNoRawKeys(guide);
    EXPECT_TRUE(Shows(picture, "window Window_UI_Tutorial")) << "the tutorial still runs\n"
                                                             << Joined(picture);
    EXPECT_FALSE(Shows(picture, "Balls are called one by one")) << "the text gave way\n"
                                                                << Joined(picture);
  }

  const std::size_t ok = run.log.find("client: tap Button_Pattern_Guide_OK");
  const std::size_t request = run.log.find("Req TutorialComplete");
  ASSERT_NE(ok, std::string::npos);
  ASSERT_NE(request, std::string::npos);
  EXPECT_LT(ok, request) << "the tutorial ends at the guide's OK";
  EXPECT_TRUE(Logged(run, "Complete Tutorial (3) isSKip (False)"));
  EXPECT_EQ(GuideSteps(run),
            (std::vector<std::string>{"enter_game_guide_start2", "rozed_tutorial_card",
                                      "rozed_tutorial_End"}));
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"false"})
      << "one tutorial end, played through";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
}

// The skip button ends the tutorial at its text: no pattern guide, the analytics hear of the
// skip, the server of one tutorial end, skipped, and the player comes to the lobby.
TEST_F(RozedTutorialE2eTest, TheSkipButtonEndsTheTutorialSkippedAndGoesToTheLobby) {
  const ClientRun run = RunClient(
      {"--show", "--tap", "Button_WithDraw_Start", "--tap", "Skin_ROZED/Button_Tutorial_Skip"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(run.States().back(), "AppState_Lobby");
  EXPECT_TRUE(Logged(run, "Complete Tutorial (3) isSKip (True)"));
  EXPECT_FALSE(Logged(run, "[UI_Rozed_Guide_Pattern_01_Popup(Clone)] OnOpen"));
  EXPECT_TRUE(GuideTitles(run).empty());
  const auto steps = GuideSteps(run);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "first_tutorialgame_skip"), steps.end());
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "rozed_tutorial_End"), steps.end());
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"true"})
      << "one tutorial end, skipped";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
}

}  // namespace rozed_tutorial_e2e_test
