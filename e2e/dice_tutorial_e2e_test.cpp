// The five-dice game's first start, played by the headless player: a new account is sent into
// the platform's tutorial match of the game, which the dice app deals as its first, guided
// game (no opponent, the tutorial's hints, the offer to skip the rest of it); the offer is
// answered by its buttons and the tutorial's end reaches the server once. A later start on the
// same data folder plays the league match against the bot, the tutorial behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_tutorial_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

class DiceTutorialE2eTest : public e2e::ClientRunTest {
 public:
  DiceTutorialE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Yacht" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  ~DiceTutorialE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  // The first start: the tutorial match, from the sign-in to the lobby.
  ClientRun PlayTutorial() {
    StartStandin({"--scenario", "dice-tutorial"});
    // Past the scripted rolls the match is fixed too, so that a failure replays.
    return RunClient({"--autoplay", "--show", "--match-seed", "1"});
  }

  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return !LineOf(picture, text).empty();
  }
  static bool Logged(const ClientRun& run, const std::string& text) {
    return run.log.find(text) != std::string::npos;
  }
  // The scores the player made before the first line that begins with the text.
  static int ScoresBefore(const ClientRun& run, const std::string& text) {
    int scores = 0;
    for (const std::string& line : Lines(run.log)) {
      if (line.rfind(text, 0) == 0) break;
      if (line.rfind("autoplay: dice move ", 0) == 0 && line.find(" scores ") != std::string::npos)
        ++scores;
    }
    return scores;
  }
  static std::string LineStarting(const ClientRun& run, const std::string& text) {
    for (const std::string& line : Lines(run.log)) {
      if (line.rfind(text, 0) == 0) return line;
    }
    return {};
  }
  static std::vector<std::string> ErrorLines(const ClientRun& run) {
    std::vector<std::string> errors;
    for (const std::string& line : Lines(run.log)) {
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
};

// The picture of the question: its texts and both buttons, over the first game's board, whose
// opponent column names the categories (no opponent plays the first game).
void ExpectTheSkipQuestion(const std::vector<std::string>& picture) {
  for (const char* shown :
       {"\"Skip the tutorial?\"",
        "\"You have the hang of it! Skip the rest of the tutorial and play for real?\"",
        "[KeepPractising] \"Keep Practicing\"", "[Play] \"Play\"", "\"Three of a Kind\""}) {
    EXPECT_TRUE(DiceTutorialE2eTest::Shows(picture, shown)) << shown << "\n" << Joined(picture);
  }
  EXPECT_FALSE(DiceTutorialE2eTest::Shows(picture, "@")) << "a text no table holds";
}

// The first start goes into the tutorial match before the lobby; at the start of its sixth
// turn the question to skip the rest comes up, and its play button ends the tutorial there:
// the server hears of one tutorial end, skipped, and of no game end. A later start on the same
// data folder goes to the lobby and plays the league match against the bot, with no question
// and with the second game's hint to tap the score card's boxes.
TEST_F(DiceTutorialE2eTest, AFirstStartPlaysTheTutorialWhosePlayButtonSkipsItALaterStartDoesNot) {
  const ClientRun first = PlayTutorial();
  ASSERT_EQ(first.code, 0) << Tail(first.log, 8000);
  EXPECT_EQ(ErrorLines(first), std::vector<std::string>{});
  const auto states = first.States();
  const auto game = std::find(states.begin(), states.end(), "AppState_Game");
  ASSERT_NE(game, states.end()) << "the tutorial match";
  EXPECT_EQ(std::find(states.begin(), game, "AppState_Lobby"), game) << "before the lobby";
  EXPECT_EQ(states.back(), "AppState_Lobby");
  ExpectTheSkipQuestion(Picture(first.log, "dice skip tutorial"));
  EXPECT_EQ(ScoresBefore(first, "screen: dice skip tutorial"), 5) << "asked at the sixth turn";
  EXPECT_TRUE(Logged(first, "autoplay: dice taps the skip-tutorial popup's play"));
  EXPECT_EQ(ScoresBefore(first, "client_headless: reached"), 5) << "the rest is skipped";
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"true"})
      << "one tutorial end, skipped";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);

  StartStandin({"--scenario", "dice-game"});
  const ClientRun later =
      RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap", "List_UI_Lobby_League_3",
                 "--tap", "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close", "--tap",
                 "Notice_UI_Victory/Collect"});
  ASSERT_EQ(later.code, 0) << Tail(later.log, 8000);
  const auto again = later.States();
  const auto lobby = std::find(again.begin(), again.end(), "AppState_Lobby");
  EXPECT_EQ(std::find(again.begin(), lobby, "AppState_Game"), lobby) << "the lobby first";
  EXPECT_FALSE(Logged(later, "screen: dice skip tutorial"));
  EXPECT_EQ(CallsOf("/ILobbyService/TutorialComplete"), 0);
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 1) << "one game end for the match";
  // The whole match (a lost one played again once more).
  EXPECT_GE(ScoresBefore(later, "client_headless: reached"), 13);
  const auto hub = Picture(later.log, "dice leagues hub from the toolbar");
  ASSERT_FALSE(hub.empty());
  EXPECT_FALSE(Shows(hub, "\"Three of a Kind\"")) << "the bot's column of scores\n" << Joined(hub);
  // The second game of the type: its first turn asks the player to tap the score card's boxes.
  const auto hint = Picture(later.log, "dice hint banner");
  EXPECT_TRUE(Shows(hint, "\"Tap a box on your scorecard to see what your dice score there.\""))
      << Joined(hint);
  EXPECT_FALSE(Logged(first, "autoplay: dice hint banner shows \"Tap a box"))
      << "not in the first game";
  const std::string totals = LineStarting(later, "autoplay: dice board totals ");
  ASSERT_FALSE(totals.empty());
  EXPECT_EQ(totals.find(" and 0"), std::string::npos) << "the bot scored: " << totals;
}

// Keep practicing declines the offer: the tutorial game goes on to its thirteenth score with
// nobody across the board, the results and the platform's score popup follow, and the server
// hears of one tutorial end, played through.
TEST_F(DiceTutorialE2eTest, KeepPracticingPlaysTheTutorialGameToItsEnd) {
  setenv("CORVEL_DICE_AUTOPLAY", "practice", 1);
  const ClientRun run = PlayTutorial();
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  ExpectTheSkipQuestion(Picture(run.log, "dice skip tutorial"));
  EXPECT_TRUE(Logged(run, "autoplay: dice taps the skip-tutorial popup's keep practicing"));
  // A new player's tutorial game waits under the score card's withdraw tip until its OK.
  const auto tip = Picture(run.log, "dice withdraw tip");
  EXPECT_TRUE(Shows(tip, "\"Win games to earn prizes you can withdraw to your wallet.\""))
      << Joined(tip);
  EXPECT_TRUE(Logged(run, "autoplay: dice taps the withdraw tip's OK"));
  EXPECT_EQ(ScoresBefore(run, "client_headless: reached"), 13);
  const auto results = Picture(run.log, "dice results");
  EXPECT_TRUE(Shows(results, "\"You Won!\"")) << Joined(results);
  // The board as the game ends, before the results fade its card: the categories across it.
  const auto board = Picture(run.log, "dice board complete");
  EXPECT_TRUE(Shows(board, "\"Three of a Kind\"")) << Joined(board);
  const std::string totals = LineStarting(run, "autoplay: dice board totals ");
  EXPECT_NE(totals.find(" and 0"), std::string::npos) << "nobody across the board: " << totals;
  EXPECT_TRUE(Logged(run, "autoplay: dice taps the score popup's confirm"));
  EXPECT_EQ(ArgsOf("/ILobbyService/TutorialComplete"), std::vector<std::string>{"false"})
      << "one tutorial end, played through";
  EXPECT_EQ(CallsOf("/ILobbyService/GameEnd"), 0);
  EXPECT_EQ(run.States().back(), "AppState_Lobby");
}

// The tutorial follows the first game's shipped script: each of its first three turns' first
// roll shows the dice the script gives, and the hint asked for before the first roll (the
// toolbar's hint button) shows the script's first hint text on the banner.
TEST_F(DiceTutorialE2eTest, TheTutorialRollsItsScriptedDiceAndShowsItsFirstHintsText) {
  const ClientRun run = PlayTutorial();
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  EXPECT_TRUE(Logged(run, "autoplay: dice taps the toolbar's hint button"));
  const auto hint = Picture(run.log, "dice hint banner");
  EXPECT_TRUE(Shows(hint, "\"Tap Roll to throw your five dice.\"")) << Joined(hint);
  EXPECT_TRUE(
      Logged(run, "autoplay: dice hint banner shows \"Tap Roll to throw your five dice.\""));
  struct Roll {
    const char* turn;
    const char* dice;
  };
  for (const Roll& roll :
       {Roll{"1", "6 6 2 6 1"}, Roll{"2", "1 2 3 5 5"}, Roll{"3", "3 3 4 4 1"}}) {
    const std::string line = std::string("autoplay: dice turn ") + roll.turn + " roll 1 shows";
    EXPECT_EQ(LineStarting(run, line), line + " " + roll.dice);
  }
}

}  // namespace dice_tutorial_e2e_test
