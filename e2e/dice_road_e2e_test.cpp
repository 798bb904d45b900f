// The five-dice app's road in the running client, played by the headless player from the
// lobby's versus league: the toolbar over the board, the leagues hub opened from it, the
// settings menu from its button and the settings popup from the information panel's during the
// match; after the match the results screen with the progression bar, the promotion popup and
// the hub's end of game, then the platform's score popup and the one game end of the match. A lost
// match loses its league points; a second run on the same data folder keeps the level and the
// league points the first one earned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/game_end_args.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/game_room_records.h"

namespace dice_road_e2e_test {

namespace fs = std::filesystem;
using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::ReadText;
using e2e::Tail;

using e2e::FromHex;
using e2e::GameEndArgs;

class DiceRoadE2eTest : public e2e::ClientRunTest {
 protected:
  DiceRoadE2eTest() {
    fs::copy_file(Content() / "Settings" / "Games" / "Yacht" / "Settings_Game.json",
                  Content() / "Settings" / "Settings_Game.json",
                  fs::copy_options::overwrite_existing);
  }
  ~DiceRoadE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  // The match seeds the roads play: with the first the headless player wins its match (and,
  // on the same data folder, the next one against the tier it reached), with the second the
  // losing player ("lose") loses it. A match is the same on every run of its seed, so a road
  // that fails is replayed with it (scripts/run --game Dice --match-seed N).
  static constexpr const char* kWinningSeed = "1";
  static constexpr const char* kLosingSeed = "2";

  // One platform match from the lobby to the lobby again, the stand-in started for it.
  ClientRun PlayMatch(const char* seed) {
    StartStandin({"--scenario", "dice-game", "--call-body", "/ILobbyService/GameEnd"});
    return RunClient({"--autoplay", "--show", "--match-seed", seed, "--tap",
                      "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash", "--tap",
                      "Button_Leaderboard_Close", "--tap", "Notice_UI_Victory/Collect"});
  }
  // The seed every match of the run was dealt from, as its deals logged it.
  static std::vector<std::string> MatchSeeds(const ClientRun& run) {
    return e2e::LinesAfter(run.log, "game: the dice match starts from match seed ");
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
  // The GameEnd calls the stand-in answered in this run.
  std::size_t GameEnds() const {
    const auto calls = Calls();
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& c) {
      return Method(c) == "/ILobbyService/GameEnd";
    }));
  }

  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // The position of the first line from `from` on (0 for npos) that begins with the text, or npos.
  static std::size_t LineAt(const ClientRun& run, const std::string& text,
                            std::size_t from = std::string::npos) {
    const auto lines = Lines(run.log);
    for (std::size_t i = from == std::string::npos ? 0 : from; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) return i;
    }
    return std::string::npos;
  }
  // The position of the last line that begins with the text, or npos.
  static std::size_t LastLineAt(const ClientRun& run, const std::string& text) {
    const auto lines = Lines(run.log);
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) at = i;
    }
    return at;
  }
  // The score the popup showed, -1 when none.
  static int ShownScore(const ClientRun& run) {
    int score = -1;
    for (const std::string& line : Lines(run.log)) {
      if (line.rfind("autoplay: dice result shows score ", 0) == 0)
        std::sscanf(line.c_str(), "autoplay: dice result shows score %d", &score);
    }
    return score;
  }
  static bool Logged(const ClientRun& run, const std::string& text) {
    return run.log.find(text) != std::string::npos;
  }
  static std::vector<std::string> ErrorLines(const ClientRun& run) {
    std::vector<std::string> errors;
    for (const std::string& line : Lines(run.log)) {
      if (line.find("[error]") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
  // "LVL <n>" and "<a>/<b> XP" as the bar shows them in the picture, "" when it shows none.
  static std::string Bar(const std::vector<std::string>& picture) {
    std::string level, amount;
    for (const std::string& line : picture) {
      if (line.find("\"LVL ") != std::string::npos) level = line.substr(line.find('"'));
      if (line.find(" XP\"") != std::string::npos) amount = line.substr(line.find('"'));
    }
    return level + " " + amount;
  }
};

// A won match: the toolbar's buttons over the board (no Play inside a platform match), the hub
// and the settings menu from the toolbar, the settings popup from the information panel, the
// results with the bar, the promotion to the first tier and the hub's end of game, then one game
// end with the score the popup showed.
TEST_F(DiceRoadE2eTest, AWonMatchGoesThroughTheResultsThePromotionAndTheHubToOneGameEnd) {
  const ClientRun run = PlayMatch(kWinningSeed);
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(MatchSeeds(run), std::vector<std::string>{kWinningSeed}) << "won at the first deal";
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});

  const auto hub = Picture(run.log, "dice leagues hub from the toolbar");
  ASSERT_FALSE(hub.empty()) << "the hub opened from the toolbar during the match";
  for (const char* shown :
       {"[Portrait(Clone)/Hint] \"Hint\"", "[Portrait(Clone)/Leagues] \"Leagues\"",
        "[Portrait(Clone)/Settings]", "\"Unranked\"", "\"3 points to the next tier\"",
        "\"Game in progress\"", "\"You\"", "[Close]"}) {
    EXPECT_TRUE(Shows(hub, shown)) << shown << "\n" << Joined(hub);
  }
  EXPECT_FALSE(Shows(hub, "[Portrait(Clone)/Play")) << "the platform deals: no play button";
  EXPECT_FALSE(Shows(hub, "[Portrait(Clone)/Preview]"))
      << "a standard match has no die faces to preview";
  const auto menu = Picture(run.log, "dice settings menu");
  EXPECT_TRUE(Shows(menu, "\"Settings\"")) << Joined(menu);
  EXPECT_TRUE(Shows(menu, "\"Sounds\"")) << Joined(menu);
  // The information panel's settings button opens the in-game settings popup.
  const auto popup = Picture(run.log, "dice settings popup");
  ASSERT_FALSE(popup.empty()) << "the settings popup opened from the panel's button";
  for (const char* shown :
       {"[Settings]", "\"Music\"", "\"Sounds\"", "\"Vibration\"", "[KeepPlaying] \"Keep Playing\"",
        "[EndGame] \"End Game\"", "[Close] \"Close\""}) {
    EXPECT_TRUE(Shows(popup, shown)) << shown << "\n" << Joined(popup);
  }
  EXPECT_FALSE(Shows(popup, "@")) << Joined(popup);
  // The match's first turn: the hint banner asks the player to tap the score card's boxes.
  EXPECT_NE(run.log.find("autoplay: dice hint banner shows \"Tap a box on your scorecard to see "
                         "what your dice score there.\""),
            std::string::npos);

  const auto results = Picture(run.log, "dice results");
  ASSERT_FALSE(results.empty()) << "the results screen opened after the match";
  EXPECT_TRUE(Shows(results, "\"You Won!\"")) << Joined(results);
  EXPECT_TRUE(Shows(results, "\"Unranked\"")) << "the league tier over the outcome\n"
                                              << Joined(results);
  EXPECT_TRUE(Shows(results, "[Next] \"Next\"")) << Joined(results);
  EXPECT_TRUE(Shows(results, "\"+3\"")) << "the league points of the win\n" << Joined(results);
  // Each box shows its side's picture: the player's as the hub shows it, and the opponent's.
  const std::vector<std::string> hubPlayer =
      e2e::LinesAfter(run.log, "autoplay: dice hub shows the player as ");
  ASSERT_FALSE(hubPlayer.empty());
  const std::string playerPicture =
      hubPlayer.front().substr(hubPlayer.front().rfind(" with picture ") + 14);
  const std::vector<std::string> boxes =
      e2e::LinesAfter(run.log, "autoplay: dice results boxes show the pictures ");
  ASSERT_EQ(boxes.size(), 1u);
  const std::size_t and_at = boxes.front().find(" and ");
  ASSERT_NE(and_at, std::string::npos) << boxes.front();
  EXPECT_NE(playerPicture, "none");
  EXPECT_EQ(boxes.front().substr(0, and_at), playerPicture) << boxes.front();
  EXPECT_NE(boxes.front().substr(and_at + 5), "none") << boxes.front();
  // A win's experience on the bar: 150 for the win, with the day's first-win bonus and the
  // bonus of a score past 300 on top, still below the 300 of the second level or past it.
  int level = 0, amount = -1, needed = 0;
  ASSERT_EQ(std::sscanf(Bar(results).c_str(), "\"LVL %d\" \"%d/%d XP\"", &level, &amount, &needed),
            3)
      << Bar(results);
  EXPECT_TRUE((level == 1 && amount >= 150 && needed == 300) || (level == 2 && needed == 400))
      << Bar(results);
  const auto promotion = Picture(run.log, "dice leagues promotion");
  EXPECT_TRUE(Shows(promotion, "\"You have reached a new tier!\"")) << Joined(promotion);
  EXPECT_TRUE(Shows(promotion, "\"Bronze III\"")) << Joined(promotion);
  EXPECT_TRUE(Shows(promotion, "\"+3\"")) << "the league points of the win\n" << Joined(promotion);
  const auto end = Picture(run.log, "dice leagues hub");
  EXPECT_TRUE(Shows(end, "\"Bronze III\"")) << Joined(end);
  EXPECT_TRUE(Shows(end, "\"9 points to the next tier\"")) << Joined(end);

  // In this order for the match the popup confirmed (a lost one before it is played again):
  // results, promotion, hub, the platform's end, the score popup's confirm.
  const std::size_t from = LastLineAt(run, "autoplay: dice taps the score popup's retry");
  const std::size_t next = LineAt(run, "autoplay: dice taps the results next", from);
  const std::size_t promoted = LineAt(run, "autoplay: dice taps the promotion next", from);
  const std::size_t closed = LineAt(run, "game: the dice match's end goes to the platform", from);
  const std::size_t confirmed = LineAt(run, "autoplay: dice taps the score popup's confirm", from);
  ASSERT_NE(next, std::string::npos);
  EXPECT_LT(next, promoted);
  EXPECT_LT(promoted, closed);
  EXPECT_LT(closed, confirmed);
  EXPECT_EQ(GameEnds(), 1u) << "one game end for the match";
  int score = -1, bonus = -1, coach = -1;
  for (const std::string& line : Lines(run.log)) {
    if (line.rfind("autoplay: dice result shows score ", 0) == 0) {
      ASSERT_EQ(
          std::sscanf(line.c_str(), "autoplay: dice result shows score %d, time bonus %d, coach %d",
                      &score, &bonus, &coach),
          3)
          << line;
    }
  }
  const auto bodies = GameEndBodies();
  ASSERT_EQ(bodies.size(), 1u);
  const auto args = eng::MessagePackSerializer::Deserialize<GameEndArgs>(bodies[0]);
  EXPECT_EQ(args.score, score + bonus + std::max(0, score - coach))
      << "the popup's score settled against the bot's";
}

// A lost match (the player scores each first roll where it scores least): the results say so,
// the hub shows the points lost, the popup's play-again plays it once more, and the platform
// still hears of one game end.
TEST_F(DiceRoadE2eTest, ALostMatchLosesItsLeaguePointsAndSendsOneGameEnd) {
  setenv("CORVEL_DICE_AUTOPLAY", "lose", 1);
  const ClientRun run = PlayMatch(kLosingSeed);
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  EXPECT_EQ(MatchSeeds(run), (std::vector<std::string>{kLosingSeed, kLosingSeed}))
      << "the match and its play-again, both from the run's seed";
  EXPECT_EQ(ErrorLines(run), std::vector<std::string>{});
  const auto results = Picture(run.log, "dice results");
  EXPECT_TRUE(Shows(results, "\"You Lost\"")) << Joined(results);
  EXPECT_TRUE(Shows(results, "\"-3\"")) << "the league points of the loss\n" << Joined(results);
  const auto hub = Picture(run.log, "dice leagues hub");
  EXPECT_TRUE(Shows(hub, "\"Unranked\"")) << Joined(hub);
  EXPECT_TRUE(Shows(hub, "\"-3\"")) << Joined(hub);
  EXPECT_NE(LineAt(run, "autoplay: dice taps the score popup's retry"), std::string::npos);
  EXPECT_EQ(GameEnds(), 1u) << "the match played again is still one game end";
}

// Two runs on one data folder: the second win's experience reaches the next level, whose
// level-up screen shows, and the hub starts from the tier and points the first run earned.
TEST_F(DiceRoadE2eTest, ASecondRunKeepsTheLevelAndLeaguePointsAndItsWinLevelsUp) {
  const ClientRun first = PlayMatch(kWinningSeed);
  ASSERT_EQ(first.code, 0) << Tail(first.log, 8000);
  const ClientRun second = PlayMatch(kWinningSeed);
  ASSERT_EQ(second.code, 0) << Tail(second.log, 8000);
  EXPECT_EQ(MatchSeeds(second), std::vector<std::string>{kWinningSeed}) << "won at the first deal";
  const auto hub = Picture(second.log, "dice leagues hub from the toolbar");
  EXPECT_TRUE(Shows(hub, "\"Bronze III\"")) << "the tier of the first run\n" << Joined(hub);
  EXPECT_TRUE(Shows(hub, "\"9 points to the next tier\"")) << "the first run's points\n"
                                                           << Joined(hub);
  // Two wins' 300 experience reach the second level (the first alone when its score earned the
  // bonus): the level-up screen opens in the run that crosses it.
  auto levelUp = Picture(second.log, "dice level up");
  if (levelUp.empty()) levelUp = Picture(first.log, "dice level up");
  ASSERT_FALSE(levelUp.empty()) << "the level-up screen opened";
  EXPECT_TRUE(Shows(levelUp, "\"You've reached level 2!\"")) << Joined(levelUp);
  EXPECT_TRUE(Shows(levelUp, "Done]")) << Joined(levelUp);
  const auto results = Picture(second.log, "dice results");
  EXPECT_EQ(Bar(results).rfind("\"LVL 2\"", 0), 0u) << Bar(results);
}

// The hub's edit button during a match: the avatar selector opens on the player's name, the
// next avatar is taken and the name "Ada" typed in the nickname box; the hub's row shows them,
// and a second run on the same data folder shows them in its hub from the toolbar.
TEST_F(DiceRoadE2eTest, TheHubsEditButtonChoosesAnAvatarAndANameASecondRunShows) {
  setenv("CORVEL_DICE_AUTOPLAY", "avatar", 1);
  const ClientRun first = PlayMatch(kWinningSeed);
  ASSERT_EQ(first.code, 0) << Tail(first.log, 8000);
  EXPECT_EQ(ErrorLines(first), std::vector<std::string>{});
  const auto selector = Picture(first.log, "dice avatar selector");
  for (const char* shown : {"\"Avatar\"", "\"My avatar\"", "[EditNameButton]", "[Done]", "Back]"})
    EXPECT_TRUE(Shows(selector, shown)) << shown << "\n" << Joined(selector);
  const auto box = Picture(first.log, "dice nickname box");
  for (const char* shown : {"\"Edit name\"", "\"Cancel\"", "\"OK\""})
    EXPECT_TRUE(Shows(box, shown)) << shown << "\n" << Joined(box);
  const std::string before =
      "autoplay: dice hub shows the player as You with picture Avatars/Player_Fox";
  EXPECT_NE(LineAt(first, before), std::string::npos) << "the default avatar first";
  const std::string chosen =
      "autoplay: dice hub shows the player as Ada with picture Avatars/Player_Owl";
  ASSERT_NE(LineAt(first, chosen), std::string::npos) << Tail(first.log, 8000);
  EXPECT_TRUE(Shows(Picture(first.log, "dice leagues hub after the avatar"), "\"Ada\""));

  unsetenv("CORVEL_DICE_AUTOPLAY");
  const ClientRun second = PlayMatch(kWinningSeed);
  ASSERT_EQ(second.code, 0) << Tail(second.log, 8000);
  const auto hub = Picture(second.log, "dice leagues hub from the toolbar");
  EXPECT_TRUE(Shows(hub, "\"Ada\"")) << "the name of the first run\n" << Joined(hub);
  EXPECT_NE(LineAt(second, chosen), std::string::npos) << "the avatar of the first run";
  EXPECT_FALSE(Logged(second, "screen: dice avatar selector"));
}

}  // namespace dice_road_e2e_test
