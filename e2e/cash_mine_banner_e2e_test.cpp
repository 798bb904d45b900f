// The lobby's cash mine banner in the running client: the cash lobby's strip shows the running
// mine's banner with its mining gauge and the prize it shares out, the pool's first entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace cash_mine_banner_e2e_test {

using e2e::ClientRun;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

class CashMineBannerE2eTest : public e2e::ClientRunTest {};

// Cash mine 7 at 300 of 1,000 points with a pool of 50.00 cash (and 500 gems): once its event
// popup is closed, the league tab's strip shows its banner with the gauge at 30%, the prize $50
// and its button; nothing is dug.
TEST_F(CashMineBannerE2eTest, TheCashLobbysStripShowsTheMinesGaugeAndPrize) {
  StartStandin({"--scenario", "cash-mine-banner"});
  const ClientRun run = RunClient({"--show", "--tap", "Button_Cash_Mine_Close", "--settle"}, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  const std::string tab = WindowSection(EndPicture(run.log), "Container_UI_Lobby_Tab");
  ExpectShows(tab, {"[Button_Event_Banner_Image]", "[Button_Event_Banner_Open] \"Go\"", "[Slider]",
                    "\"30%\"", "\"$50\""});
  EXPECT_FALSE(Received("/ILobbyService/CashMineMining")) << "nothing dug";
}

}  // namespace cash_mine_banner_e2e_test
