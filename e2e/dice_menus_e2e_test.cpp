// The five-dice app's menus and boxes opened from the lobby's quest tab, each shown with its
// texts: the settings menu's Statistics row opens the statistics menu (every label a text, none
// a key's name nor the translator's marker of a key no table holds), and, in a game the player
// has begun after the first one, the play menu's New Game asks first in the forfeit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_menus_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Tail;

class DiceMenusE2eTest : public e2e::ClientRunTest {
 protected:
  ~DiceMenusE2eTest() override { unsetenv("CORVEL_DICE_AUTOPLAY"); }

  static std::size_t Count(const std::vector<std::string>& picture, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        picture.begin(), picture.end(),
        [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  // No line of the picture shows a text key or the marker of a key no table holds.
  static void ExpectOnlyTexts(const std::vector<std::string>& picture) {
    EXPECT_EQ(Count(picture, "$$$_"), 0u) << Joined(picture);
    for (const std::string& line : picture) EXPECT_FALSE(e2e::ShowsTextKey("| " + line)) << line;
  }
};

TEST_F(DiceMenusE2eTest, TheSettingsMenusStatisticsRowOpensTheStatisticsWithTheirTexts) {
  StartStandin();
  // The settings menu's first link row is its Statistics row.
  const ClientRun run = RunClient({"--show", "--tap", "Btn_Quest", "--tap", "Button_MiniGame_Dice",
                                   "--tap", "Portrait/Settings", "--tap", "LinkRow"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const std::vector<std::string> settings = Picture(run.log, "after tap Portrait/Settings");
  ASSERT_EQ(Count(settings, "[LinkRow(Clone)] \"Statistics\""), 1u) << Joined(settings);

  const std::vector<std::string> statistics = Picture(run.log, "after tap LinkRow");
  ASSERT_FALSE(statistics.empty());
  for (const char* text :
       {"\"Statistics\"", "\"Highest League Rating\"", "\"Standard Game\"", "\"Plus Game\"",
        "\"Games Won\"", "\"Games Lost\"", "\"Game High Score\"", "\"Game Average Score\"",
        "\"Current Winning Streak\"", "\"Longest Winning Streak\"", "\"Upper Bonuses\"",
        "\"Quintzos\"", "\"Leveling\"", "\"Level\"", "\"Total XP\"", "\"XP to Next Level\"",
        "\"Reset\""}) {
    EXPECT_GE(Count(statistics, text), 1u) << text << "\n" << Joined(statistics);
  }
  ExpectOnlyTexts(statistics);
}

TEST_F(DiceMenusE2eTest, ANewGameOverABegunGameAsksInTheForfeitBoxWithItsTexts) {
  StartStandin();
  // The first game, the guided one, played to its end by the headless player.
  const ClientRun first =
      RunClient({"--autoplay", "--show", "--match-seed", "1", "--tap", "Btn_Quest", "--tap",
                 "Button_MiniGame_Dice", "--tap", "Portrait/Play", "--tap", "NewGame", "--tap",
                 "LeaguesHubFooter/Play", "--tap", "LeaguesHelp/Close", "--tap", "Welcome/Close"});
  ASSERT_EQ(first.code, 0) << Tail(first.log, 8000);
  ASSERT_NE(first.log.find("game: the dice screens: ShowGameResultsPopup"), std::string::npos)
      << Tail(first.log, 8000);

  // A later start: a new game, begun by its first roll, then the play menu's New Game.
  const ClientRun run = RunClient({"--show", "--match-seed", "2", "--tap", "Btn_Quest", "--tap",
                                   "Button_MiniGame_Dice", "--tap", "Portrait/Play", "--tap",
                                   "NewGame", "--tap", "LeaguesHubFooter/Play", "--tap", "Roll",
                                   "--tap", "Portrait/Play", "--tap", "NewGame"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  const std::vector<std::string> box = EndPicture(run.log);
  ASSERT_FALSE(box.empty());
  for (const char* text : {"\"Forfeit Game?\"", "\"If you leave now, you lose this game.\"",
                           "\"Cancel\"", "\"Forfeit\""}) {
    EXPECT_EQ(Count(box, text), 1u) << text << "\n" << Joined(box);
  }
  ExpectOnlyTexts(box);
}

}  // namespace dice_menus_e2e_test
