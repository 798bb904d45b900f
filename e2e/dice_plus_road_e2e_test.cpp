// The five-dice app's plus games from the lobby's quest tab (CORVEL_DICE_AUTOPLAY=plus): the dice
// app opened over the platform, its play menu's "New Plus Game" and the leagues hub's Play deal
// the first plus game, which the headless player plays through its spins, claims and face
// placements; each finished game's road ends on the play menu, whose plus button deals the next.
// In the third plus game the second spin first asks for the dice preview (the wheel page's own
// layout for a player who never used the preview or the scorecard), whose popup leads on to the
// claims; their keep button goes to the customisation, and the game goes on at the player's turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_plus_road_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

class DicePlusRoadE2eTest : public e2e::ClientRunTest {
 protected:
  DicePlusRoadE2eTest() { setenv("CORVEL_DICE_AUTOPLAY", "plus", 1); }
  ~DicePlusRoadE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  // The positions of the lines that begin with the text, in order.
  static std::vector<std::size_t> LinesAt(const std::vector<std::string>& lines,
                                          const std::string& text) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) at.push_back(i);
    }
    return at;
  }
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

TEST_F(DicePlusRoadE2eTest, ThePlusFirstGamesPlayThroughTheThirdGamesSecondSpinAndGoOn) {
  StartStandin();
  const ClientRun run =
      RunClient({"--show", "--autoplay", "--tap", "Btn_Quest", "--tap", "Button_MiniGame_Dice",
                 "--tap", "Portrait/Play", "--tap", "Plus"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const std::vector<std::string> lines = Lines(run.log);
  for (const std::string& line : lines) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;

  // The play menu's two deals, told apart by their names.
  const std::vector<std::string> menu = Picture(run.log, "after tap Portrait/Play");
  EXPECT_TRUE(Shows(menu, "[NewGame] \"New Game\"")) << Joined(menu);
  EXPECT_TRUE(Shows(menu, "[Plus] \"New Plus Game\"")) << Joined(menu);

  // Three plus games dealt: the first by the run's tap, the next two from the play menu each
  // finished game's road ended on.
  const std::vector<std::size_t> dealt = LinesAt(lines, "game: the dice match starts from");
  ASSERT_EQ(dealt.size(), 3u) << Tail(run.log, 8000);
  EXPECT_EQ(LinesAt(lines, "autoplay: dice taps the play menu's Plus").size(), 2u);
  EXPECT_EQ(LinesAt(lines, "autoplay: dice taps the results next").empty(), false);
  // Each game spins its wheel and places what it won.
  const std::vector<std::size_t> spins = LinesAt(lines, "autoplay: dice taps the spin button");
  const auto spinsIn = [&](std::size_t game) {
    const std::size_t from = dealt[game];
    const std::size_t to = game + 1 < dealt.size() ? dealt[game + 1] : lines.size();
    return std::count_if(spins.begin(), spins.end(),
                         [&](std::size_t at) { return at > from && at < to; });
  };
  EXPECT_GE(spinsIn(0), 1);
  EXPECT_GE(spinsIn(1), 1);
  EXPECT_EQ(spinsIn(2), 2) << "the third game stops after its second spin";

  // The third game's second spin: the preview first, then the claims' keep, the customisation,
  // and the game going on.
  const std::vector<std::size_t> preview =
      LinesAt(lines, "autoplay: dice taps the wheel's dice preview");
  ASSERT_EQ(preview.size(), 1u) << "only the third game's second spin asks for the preview";
  EXPECT_GT(preview[0], spins.back());
  const std::vector<std::size_t> keeps = LinesAt(lines, "autoplay: dice taps the wheel's keep");
  const std::vector<std::size_t> done =
      LinesAt(lines, "autoplay: dice taps the customisation's done");
  const std::vector<std::size_t> goesOn =
      LinesAt(lines, "autoplay: dice plus game 3 goes on after its second spin");
  ASSERT_FALSE(keeps.empty());
  ASSERT_FALSE(done.empty());
  ASSERT_EQ(goesOn.size(), 1u) << Tail(run.log, 8000);
  EXPECT_GT(keeps.back(), preview[0]);
  EXPECT_GT(done.back(), keeps.back());
  EXPECT_GT(goesOn[0], done.back());

  const std::vector<std::string> asks =
      Picture(run.log, "dice wheel page asks for the dice preview");
  EXPECT_TRUE(Shows(asks, "[FtueDicePreview]")) << Joined(asks);
  EXPECT_TRUE(Shows(asks, "[FtueScorecard]")) << Joined(asks);
  EXPECT_FALSE(Shows(asks, "[KeepOne]")) << "the claims wait for the preview\n" << Joined(asks);
  const std::vector<std::string> claims = Picture(run.log, "dice wheel page claims");
  EXPECT_TRUE(Shows(claims, "[KeepOne]")) << Joined(claims);
  EXPECT_FALSE(Shows(claims, "[FtueDicePreview]")) << Joined(claims);
  const std::vector<std::string> after = Picture(run.log, "dice plus game goes on");
  EXPECT_TRUE(Shows(after, "scene RollMereGameScene")) << Joined(after);
  EXPECT_FALSE(Shows(after, "[KeepOne]")) << Joined(after);

  // No picture of the road shows a missing text's marker or a text key.
  const std::regex key("\"[A-Z][A-Z0-9]*(_[A-Z0-9]+)+\"");
  for (const std::string& line : lines) {
    if (line.rfind("| ", 0) != 0) continue;
    EXPECT_EQ(line.find("$$$_"), std::string::npos) << line;
    EXPECT_EQ(line.find("\"@"), std::string::npos) << line;
    EXPECT_FALSE(std::regex_search(line, key)) << line;
  }
}

}  // namespace dice_plus_road_e2e_test
