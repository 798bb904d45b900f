// Solitaire's first start, followed by a player: a new account is sent into the platform's
// tutorial game of Solitaire, which runs the content's tutorial over the board: the tutorial
// window dims the board, shows its skip button and its texts, opens a focus hole over the first
// foundation and then over the stock (with the cursor) and waits for a touch in each, then opens
// the finish popup, whose OK ends the tutorial, which leaves no game saved. The server hears of
// one tutorial end, played through; the skip button instead ends it there, and the server hears
// of a skipped one. And the lobby's league tutorial that comes after it, over the lobby, entering
// the tutorial league.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace solitaire_tutorial_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

class SolitaireTutorialE2eTest : public e2e::ClientRunTest {
 protected:
  SolitaireTutorialE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Solitaire" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
    StartStandin({"--scenario", "solitaire-tutorial"});
  }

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
  // Whether a file whose name holds the text lies anywhere in the data folder.
  bool DataHolds(const std::string& text) const {
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
      if (entry.path().filename().string().find(text) != std::string::npos) return true;
    }
    return false;
  }

  // The first foundation's step: the board dimmed under the tutorial's first text and its skip
  // button; the stock's step: the second text. Both over the tutorial game's board, before the
  // lobby.
  static void ExpectTheSteps(const ClientRun& run) {
    const auto first = Picture(run.log, "after tap Hole1");
    for (const char* shown :
         {"window Window_UI_Tutorial", "[Dim]",
          "\"Build the four foundations up from Ace to King, one suit on each.\"",
          "[Skin_SOLITAIRE/Button_Tutorial_Skip] \"Skip\"", "window SolitaireBoard"}) {
      EXPECT_TRUE(Shows(first, shown)) << shown << "\n" << Joined(first);
    }
    const auto second = Picture(run.log, "after tap Hole2");
    EXPECT_TRUE(Shows(second, "\"No move left? Tap the stock to turn over a new card.\""))
        << Joined(second);
    EXPECT_FALSE(Shows(second, "Build the four foundations")) << "the first text gave way\n"
                                                              << Joined(second);
    e2e::ExpectNoRawKeys(first);
    e2e::ExpectNoRawKeys(second);
  }
};

// The tutorial's last step opens the finish popup over the board, with its texts and its OK,
// the cursor on the OK; nothing has reached the server yet.
TEST_F(SolitaireTutorialE2eTest, TheFirstStartsTutorialLeadsThroughItsStepsToTheFinishPopup) {
  const ClientRun run = Reach("UI_Solitaire_TutorialFinish", {"--tap", "Hole1", "--tap", "Hole2"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  const auto states = run.States();
  EXPECT_EQ(std::find(states.begin(), states.end(), "AppState_Lobby"), states.end())
      << "straight into the tutorial game";
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), "AppState_Game");
  ExpectTheSteps(run);
  const auto end = EndPicture(run.log);
  const std::string popup = e2e::WindowSection(end, "UI_Solitaire_TutorialFinish");
  e2e::ExpectShows(
      popup, {"\"Tutorial complete!\"", "\"You know the moves. Now play Solitaire for real!\"",
              "[Button_TutorialFinish_OK] \"OK\""});
  e2e::ExpectNoRawKeys(popup);
  EXPECT_TRUE(Shows(end, "window Window_UI_Tutorial")) << "the tutorial still runs\n"
                                                       << Joined(end);
  EXPECT_EQ(GuideSteps(run),
            (std::vector<std::string>{"first_tutorialgame_start", "first_tutorialgame_foundation",
                                      "first_tutorialgame_stock"}));
  EXPECT_EQ(CallsOf("/ILobbyService/TutorialComplete"), 0);
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
}

// The finish popup's OK completes the tutorial: the analytics hear of its end, the server of one
// tutorial end, played through, and of no game end; the player comes to the lobby, and the
// tutorial game left nothing to continue in the data folder.
TEST_F(SolitaireTutorialE2eTest, TheFinishPopupsOkEndsTheTutorialPlayedThroughAndGoesToTheLobby) {
  const ClientRun run = RunClient(
      {"--show", "--tap", "Hole1", "--tap", "Hole2", "--tap", "Button_TutorialFinish_OK"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  ExpectTheSteps(run);
  const auto states = run.States();
  const auto game = std::find(states.begin(), states.end(), "AppState_Game");
  ASSERT_NE(game, states.end());
  EXPECT_EQ(std::find(states.begin(), game, "AppState_Lobby"), game) << "before the lobby";
  EXPECT_EQ(states.back(), "AppState_Lobby");
  EXPECT_TRUE(Logged(run, "Complete Tutorial (1) isSKip (False)"));
  const auto steps = GuideSteps(run);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), "first_tutorialgame_End");
  EXPECT_TRUE(Logged(run, "[Attribution] complete_tutorial"));
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"false"})
      << "one tutorial end, played through";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
  // Never saved: no running game to continue ("SolitaireDataCache"), no start board of a room
  // ("SolitaireStatrtDataCache"), no continue record.
  EXPECT_FALSE(DataHolds("Solitaire")) << "the tutorial game is never saved";
  EXPECT_FALSE(DataHolds("Data_Continue")) << "nor kept to continue";
}

// The skip button ends the tutorial at its first step: no finish popup, the analytics hear of
// the skip, the server of one tutorial end, skipped, and the player comes to the lobby.
TEST_F(SolitaireTutorialE2eTest, TheSkipButtonEndsTheTutorialSkippedAndGoesToTheLobby) {
  const ClientRun run = RunClient({"--show", "--tap", "Skin_SOLITAIRE/Button_Tutorial_Skip"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(run.States().back(), "AppState_Lobby");
  EXPECT_TRUE(Logged(run, "Complete Tutorial (1) isSKip (True)"));
  EXPECT_FALSE(Logged(run, "[UI_Solitaire_TutorialFinish(Clone)] OnOpen"));
  const auto steps = GuideSteps(run);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "first_tutorialgame_skip"), steps.end());
  EXPECT_EQ(std::find(steps.begin(), steps.end(), "first_tutorialgame_End"), steps.end());
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"true"})
      << "one tutorial end, skipped";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
}

}  // namespace solitaire_tutorial_e2e_test

namespace solitaire_tutorial_e2e_test {

// The lobby's league tutorial, for an account whose first tutorial game is behind it and whose
// lobby has the tutorial league: entering the lobby opens the tutorial window over it, dimmed,
// with its text and a focus hole over the tutorial league's card; the player's touch there ends
// the tutorial, which enters the tutorial league: the server is asked for the tutorial game of
// league 9 and the game is loaded.
class LeagueTutorialE2eTest : public e2e::ClientRunTest {
 protected:
  LeagueTutorialE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Solitaire" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
    StartStandin({"--scenario", "league-tutorial"});
  }
};

TEST_F(LeagueTutorialE2eTest, TheLobbysTutorialFocusesTheTutorialLeagueWhoseTouchEntersIt) {
  const ClientRun run = RunClient({"--show", "--tap", "Hole1"}, "AppState_Game");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  e2e::ExpectNoError(run.log);
  const auto states = run.States();
  const auto lobby = std::find(states.begin(), states.end(), "AppState_Lobby");
  ASSERT_NE(lobby, states.end()) << "the lobby first";
  EXPECT_NE(std::find(lobby, states.end(), "AppState_Game"), states.end());
  const std::size_t built = run.log.find("Lobby built: ");
  const std::size_t started = run.log.find("Start Tutorial (2)");
  ASSERT_NE(started, std::string::npos);
  EXPECT_LT(built, started) << "over the lobby";
  const auto picture = Picture(run.log, "after tap Hole1");
  for (const char* shown :
       {"window Window_UI_Tutorial", "[Dim]",
        "\"Your first league is waiting. Tap it to play against a real opponent!\"",
        "[List_UI_Lobby_League_9]", "window Top_Common_Menu"}) {
    EXPECT_FALSE(LineOf(picture, shown).empty()) << shown << "\n" << Joined(picture);
  }
  e2e::ExpectNoRawKeys(picture);
  std::vector<std::string> steps;
  for (const std::string& line : Lines(run.log)) {
    const std::string marker = "[Analytics] complete_guide guide_step=";
    if (line.rfind(marker, 0) == 0) steps.push_back(line.substr(marker.size()));
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"enter_game_guide_start1", "league_tutorial_banner",
                                             "enter_game_guide_end"}));
  EXPECT_NE(run.log.find("Complete Tutorial (2) isSKip (False)"), std::string::npos);
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialGameStart"), std::vector<std::string>{"9"})
      << "the tutorial league entered once";
  EXPECT_EQ(CallsOf("/ILobbyService/TutorialComplete"), 0);
}

}  // namespace solitaire_tutorial_e2e_test
