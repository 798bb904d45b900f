// Two roads of the running client the lobby and its games lead to.
// - The continue popup: a bubble game left for the phone's home screen pauses behind its continue
//   popup, which counts down to the room's expiry. Continue resumes the game, which is played to
//   its end and sends its score; a room that closes while the game waits turns the popup to its
//   time-up form, whose OK ends the game with a score of 0 and goes back to the lobby.
// - The gem-to-cash roulette: the lobby's roulette event opens its popup, whose spin is sent for
//   the wheel the player's gems can pay, and whose prize lands on the top bar at once.
// The wait indicator is shipped: the scripted taps, the player and the settling wait it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/game_end_args.h"
#include "engine/net/message_pack_serializer.h"

namespace timeup_roulette_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::ReadText;
using e2e::Tail;
using e2e::WindowSection;

class TimeUpRouletteE2eTest : public e2e::ClientRunTest {
 protected:
  void UseBubble() {
    fs::copy_file(Content() / "Settings" / "Games" / "Bubble" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  // The GameEnd calls the stand-in received, decoded, in order.
  std::vector<e2e::GameEndArgs> GameEnds() const {
    std::vector<e2e::GameEndArgs> ends;
    for (const std::string& line : Lines(ReadText(StandinLog()))) {
      if (line.rfind("standin: call /ILobbyService/GameEnd ", 0) != 0) continue;
      const std::size_t at = line.find(" body=");
      if (at == std::string::npos) continue;
      ends.push_back(eng::MessagePackSerializer::Deserialize<e2e::GameEndArgs>(
          e2e::FromHex(line.substr(at + 6))));
    }
    return ends;
  }
  // The seconds of the window's time left, a "mm:ss" text; -1 when the window shows none.
  static int RemainSeconds(const std::string& window) {
    for (std::size_t at = window.find('"'); at != std::string::npos;
         at = window.find('"', at + 1)) {
      int minutes = -1, seconds = -1;
      char close = 0;
      if (std::sscanf(window.c_str() + at + 1, "%2d:%2d%c", &minutes, &seconds, &close) == 3 &&
          close == '"')
        return minutes * 60 + seconds;
    }
    return -1;
  }
  // Every picture the run printed, "@" (a text no table holds) in none of them.
  static void ExpectNoRawKeysInPictures(const std::string& log) {
    for (const std::string& line : Lines(log)) {
      if (line.rfind("| ", 0) != 0) continue;
      EXPECT_EQ(line.find('@'), std::string::npos) << line;
    }
  }
  // The wait indicators that stood until their expiry: each should have gone when the answer it
  // waited for arrived.
  static std::vector<std::string> LapsedIndicators(const std::string& log) {
    std::vector<std::string> lapsed;
    for (const std::string& line : Lines(log)) {
      if (line.find("[Manager_Indicator] ") != std::string::npos &&
          line.find(" is expired on ") != std::string::npos)
        lapsed.push_back(line);
    }
    return lapsed;
  }
  static std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log)) {
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
  // The autoplayer's shots logged before and after the first line holding the mark.
  static std::pair<int, int> ShotsAround(const std::string& log, const std::string& mark) {
    int before = 0, after = 0;
    bool passed = false;
    for (const std::string& line : Lines(log)) {
      if (!passed && line.find(mark) != std::string::npos) passed = true;
      if (line.rfind("autoplay: bubble shot ", 0) == 0) (passed ? after : before)++;
    }
    return {before, after};
  }
};

constexpr const char* kContinuePopup = "UIPopup_Continue_Game(Clone)";
constexpr const char* kLeaving = "client: the app goes to the background at ExitBtn";

// Left in play and come back to: the popup shows the game paused with the time left to the
// room's expiry (an hour); Continue resumes the game, which the player plays to its result, and
// the one game end sent carries the score the result showed and the game's log.
TEST_F(TimeUpRouletteE2eTest, ABubbleGameLeftAndComeBackToIsContinuedFromItsPopupAndSendsItsScore) {
  UseBubble();
  StartStandin({"--scenario", "bubble-game", "--call-body", "/ILobbyService/GameEnd"});
  const ClientRun run = RunClient(
      {"--autoplay", "--show", "--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
       "--background-at", "ExitBtn", "--tap", "Button_Continue_Resume", "--tap",
       "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});
  EXPECT_EQ(LapsedIndicators(run.log), std::vector<std::string>{});
  ExpectNoRawKeysInPictures(run.log);

  const std::vector<std::string> paused = Picture(run.log, "after tap background at ExitBtn");
  const std::string popup = WindowSection(paused, kContinuePopup);
  ASSERT_FALSE(popup.empty()) << "the continue popup opened\n" << Joined(paused);
  EXPECT_NE(popup.find("\"Game paused\""), std::string::npos) << popup;
  EXPECT_NE(popup.find("[Button_Continue_Resume] \"Continue\""), std::string::npos) << popup;
  EXPECT_EQ(popup.find("Button_Continue_Confirm"), std::string::npos) << "not the time-up form";
  const int left = RemainSeconds(popup);
  EXPECT_GT(left, 50 * 60) << popup;
  EXPECT_LE(left, 60 * 60) << popup;
  EXPECT_EQ(WindowSection(Picture(run.log, "after tap Button_Continue_Resume"), kContinuePopup), "")
      << "Continue closes the popup";

  // Paused behind the popup, the game took no shot; resumed, it was played on to its end.
  const auto [before, after] = ShotsAround(run.log, "client: tap Button_Continue_Resume");
  EXPECT_EQ(ShotsAround(run.log, kLeaving).second, after) << "no shot while the popup stood";
  EXPECT_GT(after, 0) << "the game went on after Continue";
  std::string shownTotal;
  for (const std::string& line : Lines(run.log)) {
    const std::string prefix = "autoplay: bubble result shows total ";
    if (line.rfind(prefix, 0) == 0)
      shownTotal = line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
  }
  ASSERT_FALSE(shownTotal.empty()) << "the result was shown";

  const auto ends = GameEnds();
  ASSERT_EQ(ends.size(), 1u) << ReadText(StandinLog());
  EXPECT_EQ(ends[0].roomId.Value(), "R7");
  EXPECT_EQ(std::to_string(ends[0].score), shownTotal == "-" ? "0" : shownTotal);
  ASSERT_NE(ends[0].gameData, nullptr) << "the played game's log travels with its end";
  EXPECT_EQ(static_cast<int32_t>(ends[0].gameData->gameType), 3);
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
            (std::vector<std::string>{"AppState_Game", "AppState_LoadLobby", "AppState_Lobby"}));
}

// Left in play in a room that closes a minute after the server started: the popup counts down,
// turns to its time-up form once the room has closed, and its OK sends the one game end with a
// score of 0 and no game log, and goes back to the lobby.
TEST_F(TimeUpRouletteE2eTest, ABubbleGameWhoseRoomClosesBehindItsPopupEndsWithNoScoreAtItsOk) {
  UseBubble();
  StartStandin({"--scenario", "bubble-game-timeup", "--call-body", "/ILobbyService/GameEnd"});
  const ClientRun run =
      RunClient({"--autoplay", "--show", "--tap", "List_UI_Lobby_League_3", "--tap",
                 "Button_Enter_Cash", "--background-at", "ExitBtn", "--tap", "TimesUp/Text_Title",
                 "--tap", "Button_Continue_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});
  EXPECT_EQ(LapsedIndicators(run.log), std::vector<std::string>{});
  ExpectNoRawKeysInPictures(run.log);

  const std::string paused =
      WindowSection(Picture(run.log, "after tap background at ExitBtn"), kContinuePopup);
  ASSERT_FALSE(paused.empty()) << Tail(run.log, 8000);
  EXPECT_NE(paused.find("\"Game paused\""), std::string::npos) << paused;
  const int left = RemainSeconds(paused);
  EXPECT_GT(left, 0) << paused;
  EXPECT_LE(left, 60) << paused;

  const std::string timesUp =
      WindowSection(Picture(run.log, "after tap TimesUp/Text_Title"), kContinuePopup);
  EXPECT_NE(timesUp.find("\"Time's up\""), std::string::npos) << timesUp;
  EXPECT_NE(timesUp.find("\"The room closed before you came back: the game ended with a score of "
                         "0.\""),
            std::string::npos)
      << timesUp;
  EXPECT_NE(timesUp.find("[Button_Continue_Confirm] \"OK\""), std::string::npos) << timesUp;
  EXPECT_EQ(timesUp.find("Button_Continue_Resume"), std::string::npos) << "no way back in";
  EXPECT_EQ(timesUp.find("Game paused"), std::string::npos) << timesUp;

  EXPECT_EQ(ShotsAround(run.log, kLeaving).second, 0) << "the game stayed paused";
  const auto ends = GameEnds();
  ASSERT_EQ(ends.size(), 1u) << ReadText(StandinLog());
  EXPECT_EQ(ends[0].roomId.Value(), "R7");
  EXPECT_EQ(ends[0].score, 0);
  EXPECT_EQ(ends[0].gameData, nullptr);
  // The end was sent at the OK, not before it.
  const std::string log = run.log;
  EXPECT_LT(log.find("client: tap Button_Continue_Confirm"), log.find("Req GameEnd"));
  const std::vector<std::string> states = run.States();
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(states.end() - 3, states.end()),
            (std::vector<std::string>{"AppState_Game", "AppState_LoadLobby", "AppState_Lobby"}));
}

// The lobby's roulette event opens its popup: the bronze wheel, the one 300 gems can pay at 100
// a spin, is chosen; its spin is sent with the event and the wheel, and the 1.00 cash prize the
// wheel stops on lands on the top bar with the gems spent.
TEST_F(TimeUpRouletteE2eTest, TheGemToCashRouletteSpinsTheWheelTheGemsPayAndItsCashPrizeLands) {
  StartStandin({"--scenario", "event-roulette"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_Gemto_Cash_Spin_Bronze"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ErrorLines(run.log), std::vector<std::string>{});
  // The spin's own block is bounded by the wheel's turn and a few seconds; the prize's fly-in may
  // outlast it. Any other block lapsing outlived its answer.
  for (const std::string& line : LapsedIndicators(run.log))
    EXPECT_NE(line.find("[Manager_Indicator] SpinTask is expired on "), std::string::npos) << line;
  ExpectNoRawKeysInPictures(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/EventRoulette"), std::vector<std::string>{"[51, 1]"});

  const std::vector<std::string> opened =
      Picture(run.log, "after tap Button_Gemto_Cash_Spin_Bronze");
  const std::string popup = WindowSection(opened, "Roulette_UI_Gemto_Cash(Clone)");
  ASSERT_FALSE(popup.empty()) << Joined(opened);
  EXPECT_NE(popup.find("\"Play for 100 tickets\""), std::string::npos) << popup;

  const std::vector<std::string> end = EndPicture(run.log);
  const std::string shown = WindowSection(end, "Roulette_UI_Gemto_Cash(Clone)");
  ASSERT_FALSE(shown.empty()) << "the popup stays open for another spin\n" << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Gem] \"200\""), std::string::npos) << Joined(end);
  EXPECT_NE(bar.find("[Button_Cash] \"$1\""), std::string::npos) << Joined(end);
  // The wheel shows the prize it stopped on among its wedges.
  EXPECT_NE(shown.find("\"$1\""), std::string::npos) << shown;
}

// The same spin for a player the VIP programme is still locked for, its unlock marked: the prize
// flies in at once and nothing follows it over the wheel. No VIP check is sent after the spin
// and no VIP popup opens; the roulette stays on top for another spin, the prize on the top bar.
TEST_F(TimeUpRouletteE2eTest, TheRoulettesPrizeLandsWithNoVipStepOpeningOverTheWheel) {
  StartStandin({"--scenario", "event-roulette-vip-unlock"});
  const ClientRun run =
      RunClient({"--show", "--settle", "--tap", "Button_Gemto_Cash_Spin_Bronze"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(ArgsOf("/ILobbyService/EventRoulette"), std::vector<std::string>{"[51, 1]"});
  ASSERT_GE(IndexOf("/ILobbyService/VipInfo"), 0) << "asked before the lobby";
  EXPECT_LT(LastIndexOf("/ILobbyService/VipInfo"), IndexOf("/ILobbyService/EventRoulette"))
      << "no VIP check follows the prize";
  const std::vector<std::string> end = EndPicture(run.log);
  // The wheel is the topmost window: nothing opened over it.
  const auto top = std::find_if(end.begin(), end.end(), [](const std::string& line) {
    return line.rfind("  window ", 0) == 0;
  });
  ASSERT_NE(top, end.end()) << Joined(end);
  EXPECT_EQ(*top, "  window Roulette_UI_Gemto_Cash(Clone)") << Joined(end);
  const std::string bar = WindowSection(end, "Top_Common_Menu(Clone)");
  EXPECT_NE(bar.find("[Button_Cash] \"$1\""), std::string::npos) << Joined(end);
}

}  // namespace timeup_roulette_e2e_test
