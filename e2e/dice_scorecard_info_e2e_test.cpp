// The score card's upper-bonus info button in the dice app opened from the platform: from the
// quest tab's dice button into a dealt match, whose card's info button opens the upper bonus's
// explanation with its shipped texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace dice_scorecard_info_e2e_test {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

class DiceScorecardInfoE2eTest : public e2e::ClientRunTest {
 protected:
  static bool Shows(const std::vector<std::string>& picture, const std::string& text) {
    return std::any_of(picture.begin(), picture.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
};

TEST_F(DiceScorecardInfoE2eTest, TheScorecardsUpperBonusInfoButtonOpensItsExplanation) {
  StartStandin();
  const ClientRun run =
      RunClient({"--show", "--tap", "Btn_Quest", "--tap", "Button_MiniGame_Dice", "--tap",
                 "Portrait/Play", "--tap", "NewGame", "--tap", "LeaguesHubFooter/Play", "--tap",
                 "LeaguesHelp/Close", "--tap", "Welcome/Close", "--tap", "UpperBonusInfo"});
  ASSERT_EQ(run.code, 0) << Tail(run.log, 8000);
  for (const std::string& line : Lines(run.log))
    EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
  const std::vector<std::string> board = Picture(run.log, "after tap Welcome/Close");
  ASSERT_FALSE(board.empty());
  EXPECT_FALSE(Shows(board, "Upper Bonus +35")) << "no explanation before the tap";
  const std::vector<std::string> opened = Picture(run.log, "after tap UpperBonusInfo");
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(Shows(opened, "\"Upper Bonus +35\"")) << Joined(opened);
  EXPECT_TRUE(Shows(opened, "\"Score 63 or more in the upper section to earn 35 bonus po"))
      << Joined(opened);
  EXPECT_FALSE(Shows(opened, "$$$_")) << "a text no table holds";
}

}  // namespace dice_scorecard_info_e2e_test
