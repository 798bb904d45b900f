// Each game played in the running client as a user starts it: the stand-in with that game's
// league scenario, the client on the content carrying that game's settings with its headless
// player (--autoplay), from the lobby's versus league through the game to its result and back
// to the lobby with the room listed. The game end the stand-in received carries the moves the
// player made and the score the result showed. And the failure roads: a game code that names
// no game and a board that does not load go back to the lobby through the error box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/game_end_args.h"
#include "engine/net/message_pack_serializer.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/rules/dice/yacht_game_log.h"
#include "games/rules/dice/yacht_records.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "games/rules/solitaire/solitaire_game_log.h"
#include "net/protocol/game_room_records.h"

namespace games_e2e_test {

namespace fs = std::filesystem;
namespace S = Corvel::Shared;
namespace So = Corvel::GameLogic::Solitaire;
namespace Bb = Corvel::GameLogic::Bubble;
namespace Rz = Corvel::GameLogic::Rozed;
namespace Ya = Corvel::GameLogic::Yacht;
using e2e::ClientRun;
using e2e::Lines;
using e2e::ReadText;

using e2e::FromHex;
using e2e::GameEndArgs;

struct GameCase {
  const char* name;      // the test's name
  const char* code;      // the build's game code
  const char* scenario;  // the stand-in's scenario
  int32_t gameType;
  const char* movePrefix;    // the player's line for each move
  const char* resultPrefix;  // the player's line naming the result's total
};

class GameRunE2eTest : public e2e::ClientRunTest, public ::testing::WithParamInterface<GameCase> {
 protected:
  // The content's copy carries the game's settings.
  void UseGame(const std::string& code) {
    fs::copy_file(Content() / "Settings" / "Games" / code / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  // The GameEnd calls' request bytes, in order.
  std::vector<std::vector<uint8_t>> GameEndBodies() const {
    std::vector<std::vector<uint8_t>> bodies;
    for (const std::string& line : Lines(ReadText(StandinLog()))) {
      if (line.rfind("standin: call /ILobbyService/GameEnd ", 0) != 0) continue;
      const std::size_t at = line.find(" body=");
      if (at != std::string::npos) bodies.push_back(FromHex(line.substr(at + 6)));
    }
    return bodies;
  }
  static std::vector<std::string> ErrorLines(const ClientRun& run) {
    std::vector<std::string> errors;
    for (const std::string& line : Lines(run.log)) {
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
  static std::string LastLobbyLine(const ClientRun& run) {
    std::string shown;
    for (const std::string& line : Lines(run.log)) {
      if (line.rfind("client_headless: lobby ", 0) == 0) shown = line;
    }
    return shown;
  }
};

TEST_P(GameRunE2eTest,
       TheGamePlayedFromTheLobbyEndsAtItsResultWithItsMovesAndScoreSentAndComesBack) {
  const GameCase& c = GetParam();
  UseGame(c.code);
  StartStandin({"--scenario", c.scenario, "--call-body", "/ILobbyService/GameEnd"});
  const ClientRun run =
      RunClient({"--autoplay", "--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
                 "--tap", "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"});
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 8000 ? run.log.size() - 8000 : 0);
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  // The game's sounds, texts and screens are all shipped: nothing reports a missing row or asset.
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  EXPECT_NE(run.log.find(std::string("client: the game code '") + c.code + "' plays game type "),
            std::string::npos);

  // The game state entered, and the lobby again at the end.
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 4, states.end()),
            (std::vector<std::string>{"AppState_LoadGame", "AppState_Game", "AppState_LoadLobby",
                                      "AppState_Lobby"}));

  // The moves the player made, and the total the result showed.
  std::vector<std::string> moves;
  std::string shownTotal;
  for (const std::string& line : Lines(run.log)) {
    if (line.rfind(c.movePrefix, 0) == 0) moves.push_back(line);
    if (line.rfind(c.resultPrefix, 0) == 0)
      shownTotal = line.substr(std::string(c.resultPrefix).size());
  }
  ASSERT_FALSE(moves.empty()) << "the player made moves";
  ASSERT_FALSE(shownTotal.empty()) << "the result was shown";
  shownTotal = shownTotal.substr(0, shownTotal.find(' '));

  // One game end, with the room, the shown score and the game's log of those moves.
  const auto bodies = GameEndBodies();
  ASSERT_EQ(bodies.size(), 1u) << ReadText(StandinLog());
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(bodies[0]);
  EXPECT_EQ(args.roomId.Value(), "R7");
  EXPECT_EQ(std::to_string(args.score), shownTotal == "-" ? "0" : shownTotal)
      << "the score the result showed";
  ASSERT_NE(args.gameData, nullptr);
  EXPECT_EQ(static_cast<int32_t>(args.gameData->gameType), c.gameType);
  const std::vector<uint8_t> bytes(args.gameData->gameData.begin(), args.gameData->gameData.end());
  if (c.gameType == static_cast<int32_t>(S::GameType::SOLITAIRE)) {
    const So::GameData data = So::DecodeGameData(bytes);
    std::vector<std::string> kinds;
    for (const auto& log : data.GameLogList) {
      if (dynamic_cast<const So::Stock_Touched*>(log.get()))
        kinds.push_back("stock");
      else if (dynamic_cast<const So::Card_Touched*>(log.get()))
        kinds.push_back("touch");
      else if (dynamic_cast<const So::DropCard*>(log.get()))
        kinds.push_back("drop");
      else if (dynamic_cast<const So::ExitGame*>(log.get()))
        kinds.push_back("exit");
      else
        kinds.push_back("other");
    }
    std::vector<std::string> played;
    for (const std::string& move : moves) {
      played.push_back(move.find(": tap the stock") != std::string::npos    ? "stock"
                       : move.find(" to a foundation") != std::string::npos ? "touch"
                                                                            : "drop");
    }
    played.push_back("exit");
    EXPECT_EQ(kinds, played) << "each move's log, in order, then the exit";
  } else if (c.gameType == static_cast<int32_t>(S::GameType::ROZED)) {
    const Rz::GameData data = Rz::DecodeGameData(bytes);
    std::size_t marks = 0;
    std::size_t calls = 0;
    for (const auto& log : data.GameLogList) {
      marks += dynamic_cast<const Rz::DoMarking*>(log.get()) ? 1 : 0;
      calls += dynamic_cast<const Rz::DoRozed*>(log.get()) ? 1 : 0;
    }
    const auto called = static_cast<std::size_t>(std::count_if(
        moves.begin(), moves.end(),
        [](const std::string& m) { return m.find(": call Rozed") != std::string::npos; }));
    EXPECT_EQ(marks, moves.size() - called) << "each mark's log";
    EXPECT_EQ(calls, called) << "each Rozed call's log";
    // The board's completed lines light the Rozed button, and the player's tap on it reaches it.
    EXPECT_GE(calls, 1u) << "the player called Rozed";
  } else {
    const Bb::GameData data = Bb::DecodeGameData(bytes);
    std::size_t shots = 0;
    for (const auto& log : data.GameLogList)
      shots += dynamic_cast<const Bb::BubbleShootLog*>(log.get()) ? 1 : 0;
    EXPECT_EQ(shots, moves.size()) << "each shot's log";
  }

  // Back in the lobby, the room listed.
  EXPECT_NE(LastLobbyLine(run).find("results R7#1"), std::string::npos) << LastLobbyLine(run);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameRunE2eTest,
    ::testing::Values(GameCase{"Rozed", "Rozed", "league-game", 1, "autoplay: Rozed move ",
                               "autoplay: Rozed result shows total "},
                      GameCase{"Solitaire", "Solitaire", "solitaire-game", 2,
                               "autoplay: Solitaire move ",
                               "autoplay: Solitaire result shows total "},
                      GameCase{"Bubble", "Bubble", "bubble-game", 3, "autoplay: bubble shot ",
                               "autoplay: bubble result shows total "}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

// A game code that names no game: the run names it, the game state takes the failure road
// through the error box back to the lobby, no crash and no hang.
TEST_F(GameRunE2eTest, AGameCodeNamingNoGameGoesBackToTheLobbyThroughTheErrorBox) {
  fs::create_directories(Content() / "Settings" / "Games" / "Poker");
  {
    std::ofstream out(Content() / "Settings" / "Games" / "Poker" / "Settings_Game.json");
    out << "{\"Code\": \"Poker\"}\n";
  }
  // The cash league's entry checks the phone's place against the game's own allowed-location
  // table, which a game that does not exist ships none of: this run carries one.
  const fs::path tables = Content() / "Assets" / "TableData" / "Data_Bundle";
  fs::copy_file(tables / "Data_Allow_Location_Rozed.json",
                tables / "Data_Allow_Location_Poker.json");
  UseGame("Poker");
  StartStandin({"--scenario", "league-game"});
  // A build of a game that does not exist: its lobby tab's name has no text, and its game cannot
  // start.
  ExpectFaultLine(
      "[warning] #[LocalizationManager] no text for key \"lobby_main_tab_league_poker\"",
      "the build's game code names a game no text table knows");
  ExpectFaultLine(
      "[error] game: the game cannot start, back to the lobby: the game code 'Poker' "
      "names no game",
      "the build's game code names no game");
  // The error box's OK is the last tap: the lobby counts only after it.
  const ClientRun run = RunClient(
      {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap", "ButtonOk"});
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  EXPECT_NE(
      run.log.find("client: the game code 'Poker' names no game type; it keeps game type 0 (none)"),
      std::string::npos);
  EXPECT_NE(run.log.find("game: the game cannot start, back to the lobby: "), std::string::npos)
      << run.log.substr(run.log.size() > 8000 ? run.log.size() - 8000 : 0);
  EXPECT_NE(run.log.find("client: box \"error_popup_title\""), std::string::npos);
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
            (std::vector<std::string>{"AppState_Game", "AppState_LoadLobby", "AppState_Lobby"}));
}

// A Solitaire build whose board is missing from the content's resource map: the log names the
// board, and the game goes back to the lobby through the error box.
TEST_F(GameRunE2eTest, ASolitaireBoardThatDoesNotLoadGoesBackToTheLobbyThroughTheErrorBoxNamingIt) {
  UseGame("Solitaire");
  StartStandin({"--scenario", "solitaire-game"});
  // The board's GUID is in no map, so the window stack names no path for it.
  ExpectFaultLine("[error] Not Prefab : ", "the resource map of this run lacks the board");
  ExpectFaultLine(
      "[error] game: the game cannot start, back to the lobby: the Solitaire board "
      "'solitaire-board' did not load",
      "the resource map of this run lacks the board");
  // The packed map without the board's entry.
  const std::string map = ReadText(Content() / "asset-guid-to-path-resources-mp.data");
  const std::string guid = "solitaire-board";
  const std::size_t at = map.find(guid);
  ASSERT_NE(at, std::string::npos);
  std::string broken = map;
  broken.replace(at, guid.size(), std::string("solitaire-bored"));
  {
    std::ofstream out(Content() / "asset-guid-to-path-resources-mp.data", std::ios::binary);
    out << broken;
  }
  // The error box's OK is the last tap: the lobby counts only after it.
  const ClientRun run = RunClient(
      {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap", "ButtonOk"});
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 6000 ? run.log.size() - 6000 : 0);
  EXPECT_NE(run.log.find("game: the game cannot start, back to the lobby: the Solitaire board "
                         "'solitaire-board' did not load"),
            std::string::npos);
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
            (std::vector<std::string>{"AppState_Game", "AppState_LoadLobby", "AppState_Lobby"}));
}

// The five-dice build ("Yacht") played from the lobby: the headless player takes the hint bot's
// holds and categories for all 13 turns and makes them by touches on the board, the match is
// played against the bot, the screen's picture at the match's end shows the score card with
// every category filled, the score popup settles the board's total against the bot's, its
// confirm sends one game end whose score is the popup's and whose log holds each category
// scored, the results screen opened before it, and the lobby comes back with the room listed.
TEST_F(GameRunE2eTest,
       TheFiveDiceMatchPlayedFromTheLobbySendsTheBoardsScoreShowsItsResultsAndComesBack) {
  UseGame("Yacht");
  StartStandin({"--scenario", "dice-game", "--call-body", "/ILobbyService/GameEnd"});
  // The match is fixed, so that a failure replays (scripts/run --game Dice --match-seed 1).
  const ClientRun run =
      RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap", "List_UI_Lobby_League_3",
                 "--tap", "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close", "--tap",
                 "Notice_UI_Victory/Collect"});
  ASSERT_EQ(run.code, 0) << run.log.substr(run.log.size() > 8000 ? run.log.size() - 8000 : 0);
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  EXPECT_NE(
      run.log.find("client: the game code 'Yacht' plays game type YACHT (4) in its YachtScene"),
      std::string::npos);
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 4, states.end()),
            (std::vector<std::string>{"AppState_LoadGame", "AppState_Game", "AppState_LoadLobby",
                                      "AppState_Lobby"}));

  // The last match played (a lost match the popup offers to play again is played again).
  std::size_t rolls = 0, scored = 0;
  int score = -1, bonus = -1, coach = -1, shownTotal = -1, shownCoach = -1, taps = 0;
  std::string resultsScreen;
  bool confirmed = false;
  for (const std::string& line : Lines(run.log)) {
    if (line == "autoplay: dice taps the score popup's retry") rolls = scored = 0;
    if (line == "autoplay: dice taps the score popup's confirm") confirmed = true;
    if (line.rfind("autoplay: dice results screen ", 0) == 0) resultsScreen = line;
    if (line.rfind("autoplay: dice move ", 0) == 0)
      (line.find(" rolls holding ") != std::string::npos ? rolls : scored)++;
    if (line.rfind("autoplay: dice board totals ", 0) == 0) {
      ASSERT_EQ(std::sscanf(line.c_str(), "autoplay: dice board totals %d and %d", &shownTotal,
                            &shownCoach),
                2)
          << line;
    }
    if (line.rfind("autoplay: dice result shows score ", 0) == 0) {
      int moves = 0;
      ASSERT_EQ(std::sscanf(line.c_str(),
                            "autoplay: dice result shows score %d, time bonus %d, coach %d after "
                            "%d moves and %d taps",
                            &score, &bonus, &coach, &moves, &taps),
                5)
          << line;
    }
  }
  EXPECT_GT(rolls, 0u);
  EXPECT_EQ(scored, 13u) << "one category a turn";
  EXPECT_TRUE(confirmed) << "the popup's confirm ended the game";
  EXPECT_GT(taps, static_cast<int>(rolls + 2 * scored))
      << "each move made by taps on the board, holds among them";
  ASSERT_GE(score, 0) << "the score popup was shown";
  EXPECT_NE(run.log.find("OpenGameResultsScreen"), std::string::npos)
      << "the results screen opened";
  // The results screen came before the score popup: both players' boxes and Next (the trophy
  // comes in after the totals, and stands already when the match was played again).
  EXPECT_EQ(
      resultsScreen.rfind("autoplay: dice results screen shows PlayerBox, OpponentBox, Next", 0),
      0u)
      << resultsScreen;

  // The picture at the match's end: every category of the league scored on the player's
  // column, which with the upper bonus adds up to the total the board shows.
  const std::vector<std::string> picture = Picture(run.log, "dice board complete");
  ASSERT_FALSE(picture.empty()) << "the screen was shown at the match's end";
  int cardTotal = 0, upper = 0;
  const char* categories[] = {"Ones",      "Twos",          "Threes",        "Fours",
                              "Fives",     "Sixes",         "ThreeOfAKind",  "FourOfAKind",
                              "FullHouse", "SmallStraight", "LargeStraight", "Quintzo",
                              "Chance"};
  for (std::size_t i = 0; i < std::size(categories); ++i) {
    const std::string cell = "[" + std::string(categories[i]) + "] \"";
    const auto line = std::find_if(
        picture.begin(), picture.end(),
        [&cell](const std::string& shown) { return shown.find(cell) != std::string::npos; });
    ASSERT_NE(line, picture.end()) << categories[i] << " is not filled on the score card";
    const int value = std::stoi(line->substr(line->find(cell) + cell.size()));
    cardTotal += value;
    if (i < 6) upper += value;
  }
  for (const char* unplayed : {"[Sevens]", "[Eights]", "[SmallFlush]", "[LargeFlush]"}) {
    EXPECT_EQ(std::count_if(picture.begin(), picture.end(),
                            [unplayed](const std::string& shown) {
                              return shown.find(unplayed) != std::string::npos;
                            }),
              0)
        << unplayed << " is no category of the league";
  }
  if (upper >= 63) cardTotal += 35;
  EXPECT_EQ(cardTotal, shownTotal) << "the score card adds up to the board's total";
  EXPECT_NE(std::find_if(picture.begin(), picture.end(),
                         [shownTotal](const std::string& shown) {
                           return shown.find("\"" + std::to_string(shownTotal) + "\"") !=
                                  std::string::npos;
                         }),
            picture.end())
      << "the board shows its total";
  EXPECT_EQ(score, shownTotal) << "the popup's score is the board's";
  EXPECT_EQ(coach, shownCoach) << "the popup's coach is the bot the board shows";
  EXPECT_GT(coach, 0) << "the match was played against the bot";

  const auto bodies = GameEndBodies();
  ASSERT_EQ(bodies.size(), 1u) << ReadText(StandinLog());
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(bodies[0]);
  EXPECT_EQ(args.roomId.Value(), "R7");
  EXPECT_EQ(args.score, shownTotal + bonus + std::max(0, shownTotal - shownCoach))
      << "the board's total settled against the bot's, as the popup showed";
  ASSERT_NE(args.gameData, nullptr);
  EXPECT_EQ(static_cast<int32_t>(args.gameData->gameType), 4) << "the five-dice build's game type";
  const Ya::GameData data = Ya::DecodeGameData(
      std::span<const uint8_t>(args.gameData->gameData.begin(), args.gameData->gameData.end()));
  const auto sure =
      std::count_if(data.GameLogList.begin(), data.GameLogList.end(), [](const auto& entry) {
        return dynamic_cast<const Ya::SureScoreSelected*>(entry.get()) != nullptr;
      });
  EXPECT_EQ(static_cast<std::size_t>(sure), scored) << "each category scored is in the game's log";

  EXPECT_NE(LastLobbyLine(run).find("results R7#1"), std::string::npos) << LastLobbyLine(run);
}

}  // namespace games_e2e_test
