// The five-dice app opened from the platform: the quest tab's dice button hides the platform UI
// and opens the dice app through its loading screen beside the lobby; its play menu, the leagues
// hub and the first game's help lead into a dealt match, whose settings popup's End Game closes
// the app again, shows the platform UI, and the lobby's bars take the player's taps again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_over_platform_e2e_test {

using e2e::ClientRun;
using e2e::Lines;
using e2e::Tail;

class DiceOverPlatformE2eTest : public e2e::ClientRunTest {
 protected:
  static std::size_t LineAt(const ClientRun& run, const std::string& text) {
    const std::vector<std::string> lines = Lines(run.log);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(text, 0) == 0) return i;
    }
    return std::string::npos;
  }
  static std::size_t Count(const std::vector<std::string>& picture, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        picture.begin(), picture.end(),
        [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
};

TEST_F(DiceOverPlatformE2eTest, TheQuestTabsDiceButtonPlaysTheDiceAppOverThePlatformAndBack) {
  StartStandin();
  const ClientRun run = RunClient({"--show",
                                   "--tap",
                                   "Btn_Quest",
                                   "--tap",
                                   "Button_MiniGame_Dice",
                                   "--tap",
                                   "Portrait/Play",
                                   "--tap",
                                   "NewGame",
                                   "--tap",
                                   "LeaguesHubFooter/Play",
                                   "--tap",
                                   "LeaguesHelp/Close",
                                   "--tap",
                                   "Welcome/Close",
                                   "--tap",
                                   "Settings",
                                   "--tap",
                                   "EndGame",
                                   "--tap",
                                   "Btn_Shop"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  for (const std::string& line : Lines(run.log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  EXPECT_EQ(run.log.find("the dice game stays closed"), std::string::npos);

  // The dice app over the hidden platform UI: its toolbar's Play opened its play menu, the lobby's
  // bars hidden.
  const std::vector<std::string> opened = Picture(run.log, "after tap Portrait/Play");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(Count(opened, "scene RollMereGameScene"), 1u);
  EXPECT_EQ(Count(opened, "[Portrait(Clone)/Play] \"Play\""), 1u);
  EXPECT_EQ(Count(opened, "[NewGame] \"New Game\""), 1u);
  EXPECT_EQ(Count(opened, "[Plus] \"New Plus Game\""), 1u);
  EXPECT_EQ(Count(opened, "window Top_Common_Menu(Clone) (hidden)"), 1u);
  EXPECT_EQ(Count(opened, "window Bottom_Common_Menu(Clone) (hidden)"), 1u);

  // Into a dealt match, then out of it by the settings popup's End Game.
  const std::size_t open = LineAt(run, "game: the dice game opens over the platform");
  const std::size_t dealt = LineAt(run, "game: the dice match starts from match seed ");
  const std::size_t endGame = LineAt(run, "client: tap EndGame");
  const std::size_t closed = LineAt(run, "game: the dice game is closed");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(dealt, std::string::npos) << "the match was dealt";
  ASSERT_NE(closed, std::string::npos) << "the dice app went";
  EXPECT_LT(open, dealt);
  EXPECT_LT(dealt, endGame);
  EXPECT_LT(endGame, closed);
  const std::vector<std::string> settings = Picture(run.log, "after tap Settings");
  EXPECT_EQ(Count(settings, "[EndGame] \"End Game\""), 1u);
  // The dice app's own match: the game server hears nothing of it (only the lobby's calls).
  ASSERT_FALSE(Methods().empty());
  for (const std::string& method : Methods()) {
    EXPECT_NE(method, "/ILobbyService/GameStart");
    EXPECT_NE(method, "/ILobbyService/GameEnd");
  }

  // Back in the lobby: one platform UI, shown, without the dice scene, whose bottom bar's Shop
  // button then picked the Shop tab.
  const std::vector<std::string> end = EndPicture(run.log);
  ASSERT_FALSE(end.empty());
  EXPECT_EQ(Count(end, "scene RollMereGameScene"), 0u);
  EXPECT_EQ(Count(end, "window Top_Common_Menu(Clone)"), 1u) << "one platform UI";
  EXPECT_EQ(Count(end, "window Bottom_Common_Menu(Clone)"), 1u);
  EXPECT_EQ(Count(end, "(hidden)"), 0u) << "the platform UI shows again";
  EXPECT_EQ(Count(end, "[Btn_Shop] \"Shop\""), 1u);
  EXPECT_NE(run.log.find("client_headless: lobby current Shop;"), std::string::npos)
      << run.LastLine();
}

}  // namespace dice_over_platform_e2e_test
