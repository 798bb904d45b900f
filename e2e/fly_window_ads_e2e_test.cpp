// The collect of a reward doubled by an advert, in the running client: the level-up popup's
// advert claim, whose fly window shows the doubled amount first, flies and closes, and the
// collect after it (the shop's free gift) still reaches the top bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace fly_window_ads_e2e_test {

using e2e::ClientRun;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

class FlyWindowAdsE2eTest : public e2e::ClientRunTest {};

// A level 2 player's game brings level 3: the level-up popup offers the advert claim, which
// the ad network fills; the claim is sent as watched, the doubled amount's fly window flies the
// rewards into the top bar and closes, and the shop's free gift taken after it lands as well.
TEST_F(FlyWindowAdsE2eTest, AnAdvertDoubledClaimFliesAndClosesAndTheNextCollectStillLands) {
  StartStandin({"--scenario", "level-up-ads"});
  const ClientRun run =
      RunClient({"--show", "--autoplay", "--rewarded-ads", "2", "--tap", "List_UI_Lobby_League_3",
                 "--tap", "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close", "--tap",
                 "Button_Level_Claim_Double", "--tap", "Btn_Shop", "--tap",
                 "Button_Shop_Bonus_Daily", "--settle"},
                "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  const std::string popup =
      WindowSection(Picture(run.log, "after tap Button_Level_Claim_Double"), "Up_UI_Common_Level");
  ExpectShows(popup,
              {"\"Level up!\"", "[Button_Level_Claim_Double] \"Watch ad: claim x2\" \"$1\""});
  EXPECT_EQ(ArgsOf("/ILobbyService/GetReward_Level_Up_V3"),
            std::vector<std::string>{"[false, true]"})
      << "one claim, after the advert";
  EXPECT_EQ(CallsOf("/ILobbyService/GetReward_Daily"), 1);
  // Three fly windows, each opened and closed in turn: the doubled claim's cash (after its
  // advertisement animation) and gems, then the free gift's gems.
  int opened = 0;
  int closed = 0;
  for (const std::string& line : e2e::Lines(run.log)) {
    if (line == "[Effect_UI_Currency(Clone)] OnOpen") ++opened;
    if (line.rfind("[Effect_UI_Currency(Clone)] RemoveByReuseOption", 0) == 0) ++closed;
  }
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(closed, 3);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Effect_UI_Currency"), "") << "the fly window closed";
  // 1,010 gems, 100 doubled by the advert, 100 of the free gift; 5.50 cash and 1.00 doubled.
  ExpectShows(WindowSection(end, "Top_Common_Menu"),
              {"[Button_Gem] \"1.21K\"", "[Button_Cash] \"$6.50\""});
}

}  // namespace fly_window_ads_e2e_test
