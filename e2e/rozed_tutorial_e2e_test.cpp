// Rozed's first start, followed by a player: a new account is sent into the platform's tutorial
// game of Rozed, whose board shows the first tutorial's start panel; its start button runs the
// content's tutorial over the board: the tutorial window dims the board, shows its skip button
// and its text over a focus hole on the card and waits for a touch there, then opens the pattern
// guide, which loops through the card's winning patterns with their titles; its OK ends the
// tutorial. The server hears of one tutorial end, played through, and of no game end; the skip
// button instead ends it there, and the server hears of a skipped one. And the lobby's league
// tutorial of Rozed, whose tutorial league's game stops at each new item for its tooltip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/game_end_args.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/named_enum.h"
#include "games/rules/rozed/rozed_game_log.h"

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

namespace rozed_tutorial_e2e_test {

// The lobby's league tutorial of Rozed enters the tutorial league, whose game pauses at each new
// item for its tooltip: the player reads the item's picture and texts and closes it with its OK,
// the pause ends, and the game goes on under its clock to its end. The server hears of one
// tutorial league game end, whose game data hold a pause end for each tooltip closed and the
// daubs after it.
class RozedLeagueTutorialE2eTest : public e2e::ClientRunTest {
 protected:
  RozedLeagueTutorialE2eTest() {
    StartStandin(
        {"--scenario", "rozed-league-tutorial", "--call-body", "/ILobbyService/TutorialGameEnd"});
  }
  // The request bodies of the calls to the path, in order.
  std::vector<std::vector<uint8_t>> Bodies(const std::string& path) const {
    std::vector<std::vector<uint8_t>> bodies;
    for (const std::string& line : Lines(e2e::ReadText(StandinLog()))) {
      if (line.rfind("standin: call " + path + " ", 0) != 0) continue;
      const std::size_t at = line.find(" body=");
      if (at != std::string::npos) bodies.push_back(e2e::FromHex(line.substr(at + 6)));
    }
    return bodies;
  }
};

TEST_F(RozedLeagueTutorialE2eTest,
       EachItemsTooltipPausesTheGameUntilItsOkAndTheGameGoesOnToItsEnd) {
  namespace Rz = Corvel::GameLogic::Rozed;
  const ClientRun run = RunClient({"--show", "--autoplay", "--tap", "Hole1"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialGameStart"), std::vector<std::string>{"9"});
  EXPECT_EQ(run.States().back(), "AppState_Lobby");

  // Each tooltip the player met, by item, with what it showed.
  const std::map<std::string, std::vector<std::string>> texts{
      {"BonusScore",
       {"\"Bonus Score adds extra points to your score.\"", "\"Tap to use Bonus Score.\""}},
      {"Choice",
       {"\"Choice lets you pick the next ball from a few numbers.\"", "\"Tap to use Choice.\""}},
      {"BonusTime",
       {"\"Bonus Time adds a few seconds to the clock.\"", "\"Tap to use Bonus Time.\""}},
      {"FreeDaub", {"\"Wild lets you mark any number on your board.\"", "\"Tap to use Wild.\""}}};
  std::vector<std::string> items;
  for (const std::string& line : e2e::LinesAfter(run.log, "autoplay: Rozed item tooltip "))
    items.push_back(line.substr(0, line.find(':')));
  ASSERT_FALSE(items.empty()) << "the game reached an item\n" << Tail(run.log, 8000);
  for (const std::string& item : items) {
    SCOPED_TRACE(item);
    ASSERT_EQ(texts.count(item), 1u);
    const auto picture = Picture(run.log, "Rozed item tooltip " + item);
    const std::string tooltip = e2e::WindowSection(picture, "Guide_UI_Tutorial_Popup_Item");
    ASSERT_FALSE(tooltip.empty()) << Joined(picture);
    std::vector<std::string> shown = texts.at(item);
    shown.push_back("[Button_Item_Guide_OK] \"OK\"");
    e2e::ExpectShows(tooltip, shown);
    e2e::ExpectNoRawKeys(tooltip);
    EXPECT_FALSE(LineOf(picture, "window UI_Rozed_Gameboard").empty()) << "over the board\n"
                                                                       << Joined(picture);
  }
  EXPECT_FALSE(e2e::LinesAfter(run.log, "autoplay: Rozed result shows total ").empty())
      << "the game came to its result";

  // One end of the tutorial league's game, holding one pause end for each tooltip closed, and
  // daubs after the first.
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
  const auto bodies = Bodies("/ILobbyService/TutorialGameEnd");
  ASSERT_EQ(bodies.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<e2e::GameEndArgs>(bodies[0]);
  EXPECT_EQ(args.roomId.Value(), "T9");
  ASSERT_NE(args.gameData, nullptr);
  const std::vector<uint8_t> bytes(args.gameData->gameData.begin(), args.gameData->gameData.end());
  const Rz::GameData data = Rz::DecodeGameData(bytes);
  std::vector<std::string> ended;
  int64_t firstEnd = -1;
  std::size_t marksAfter = 0;
  for (const auto& log : data.GameLogList) {
    if (auto end = std::dynamic_pointer_cast<Rz::Pause_End_Game>(log)) {
      ended.push_back(std::string(rt::ToString(end->ItemType)));
      if (firstEnd < 0) firstEnd = log->TimeMs();
    } else if (dynamic_cast<const Rz::DoMarking*>(log.get()) && firstEnd >= 0 &&
               log->TimeMs() >= firstEnd) {
      ++marksAfter;
    }
  }
  EXPECT_EQ(ended, items) << "a pause end for each tooltip, in order";
  EXPECT_GT(marksAfter, 0u) << "the game went on after the pause";
}

}  // namespace rozed_tutorial_e2e_test
