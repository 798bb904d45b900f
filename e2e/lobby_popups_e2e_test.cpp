// The lobby's popups a user meets most, in the running client as a user reaches them: the
// stand-in with the road's scenario, the headless client tapping its way to the popup and stopping
// once the popup's window is open and shown, then the calls the stand-in received and the text
// picture the client shows there (what a user reads on the popup).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;

class LobbyPopupsE2eTest : public e2e::ClientRunTest {
 protected:
};

// A league entry the server refuses for lack of money: the league card's cash entry is sent as a
// game start, refused with NOT_ENOUGH_ENTRY_FEE, and the charge popup opens with the ways to get
// more and its shop button.
TEST_F(LobbyPopupsE2eTest, ALeagueEntryRefusedForLackOfMoneyOpensTheChargePopup) {
  StartStandin(
      {"--scenario", "league-game", "--status", "/ILobbyService/GameStart=NOT_ENOUGH_ENTRY_FEE"});
  const ClientRun run = Reach("Popup_UI_Common_Charge",
                              {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/GameStart"));
  const std::string charge = WindowSection(EndPicture(run.log), "Popup_UI_Common_Charge");
  EXPECT_NE(charge.find("\"Not enough to enter\""), std::string::npos) << charge;
  EXPECT_NE(charge.find("[Button_Charge_Shop] \"Shop\""), std::string::npos) << charge;
  ExpectNoRawKeys(charge);
}

// The VIP lounge's rank card: its benefits button opens the grid of every rank's benefits, and
// its guide button the ranks' guide.
TEST_F(LobbyPopupsE2eTest, TheVipLoungeOpensTheBenefitGridAndTheRankGuide) {
  StartStandin({"--scenario", "vip"});
  const ClientRun grid =
      Reach("UIVIPBenefitPopup", {"--tap", "Button_Bounce_Back_Claim", "--tap",
                                  "Top_Common_Menu/VIP", "--tap", "Button_VIP_Benefits"});
  ASSERT_EQ(grid.code, 0) << Tail(grid.log);
  EXPECT_TRUE(Received("/ILobbyService/VipInfo"));
  const std::string benefits = WindowSection(EndPicture(grid.log), "UIVIPBenefitPopup");
  EXPECT_NE(benefits.find("\"VIP benefits\""), std::string::npos) << benefits;
  ExpectNoRawKeys(benefits);

  const ClientRun guide =
      Reach("Popup_UIVIP_Rank_Guide", {"--tap", "Button_Bounce_Back_Claim", "--tap",
                                       "Top_Common_Menu/VIP", "--tap", "Button_VIP_Rank_Guide"});
  ASSERT_EQ(guide.code, 0) << Tail(guide.log);
  const std::string ranks = WindowSection(EndPicture(guide.log), "Popup_UIVIP_Rank_Guide");
  EXPECT_NE(ranks.find("\"VIP ranks\""), std::string::npos) << ranks;
  EXPECT_NE(ranks.find("[Button_Rank_Guide_OK] \"OK\""), std::string::npos) << ranks;
}

// In a Rozed game the board's settings button opens the settings popup with its music, effects
// and vibration rows and the how-to-play and end-game rows; how-to-play opens the game guide.
TEST_F(LobbyPopupsE2eTest, TheRozedBoardsSettingsOpenTheSettingsPopupAndItsGameGuide) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun settings =
      Reach("Popup_UI_Settings", {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
                                  "--tap", "Button_Rozed_Settings"});
  ASSERT_EQ(settings.code, 0) << Tail(settings.log);
  EXPECT_TRUE(Received("/ILobbyService/GameStart"));
  const std::string rows = WindowSection(EndPicture(settings.log), "Popup_UI_Settings");
  for (const char* text : {"\"Settings\"", "\"Music\"", "\"Sound effects\"", "\"Vibration\"",
                           "[Button_HowToPlay] \"How to play\"", "[Button_GameEnd] \"End game\""}) {
    EXPECT_NE(rows.find(text), std::string::npos) << text << "\n" << rows;
  }
  EXPECT_EQ(rows.find("Bubble pattern"), std::string::npos) << "only the bubble shooter's";

  const ClientRun guide =
      Reach("Popup_UI_Game_Guide", {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
                                    "--tap", "Button_Rozed_Settings", "--tap", "Button_HowToPlay"});
  ASSERT_EQ(guide.code, 0) << Tail(guide.log);
  const std::string pages = WindowSection(EndPicture(guide.log), "Popup_UI_Game_Guide");
  EXPECT_FALSE(pages.empty()) << Tail(guide.log);
  ExpectNoRawKeys(pages);
}

// The lobby's free-roll card opens the free-roll popup: unlimited players, the advert entry and
// its free enter button.
TEST_F(LobbyPopupsE2eTest, TheFreeRollCardOpensTheFreeRollPopup) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run = Reach("UILeagueFreeRollPopup", {"--tap", "List_UI_Lobby_League_2"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/LobbyEnter"));
  const std::string popup = WindowSection(EndPicture(run.log), "UILeagueFreeRollPopup");
  for (const char* text :
       {"\"Free roll\"", "\"Unlimited\"", "\"Watch an ad to enter\"", "[Button_Enter_Free]"}) {
    EXPECT_NE(popup.find(text), std::string::npos) << text << "\n" << popup;
  }
  ExpectNoRawKeys(popup);
}

// A spin-and-go league's card opens its popup: the prize it may grow to, the entry fee, the
// rules, odds and winners tabs and the play button.
TEST_F(LobbyPopupsE2eTest, TheSpinAndGoCardOpensTheSpinAndGoPopup) {
  StartStandin({"--scenario", "league-popups"});
  const ClientRun run = Reach("UILeagueSpinAndGoPopup", {"--tap", "List_UI_Lobby_League_6"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/LobbyEnter"));
  const std::string popup = WindowSection(EndPicture(run.log), "UILeagueSpinAndGoPopup");
  for (const char* text :
       {"\"Spin & Go\"", "\"Win up to\"", "[Tab_Rules] \"Rules\"", "[Tab_Odds] \"Odds\"",
        "[Tab_Winners] \"Winners\"", "[Button_Spin_Go_Enter_Gem] \"Play\""}) {
    EXPECT_NE(popup.find(text), std::string::npos) << text << "\n" << popup;
  }
  ExpectNoRawKeys(popup);
}

// The lobby's event banner: a tap on its picture opens the list of the events' banners, the
// tapped one first with its time left.
TEST_F(LobbyPopupsE2eTest, TheEventBannersPictureOpensTheBannerList) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run =
      Reach("Popup_UI_Lobby_Event_Banner_List", {"--tap", "Button_Event_Banner_Image"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/LobbyEnter"));
  const std::string list = WindowSection(EndPicture(run.log), "Popup_UI_Lobby_Event_Banner_List");
  EXPECT_NE(list.find("\"Events\""), std::string::npos) << list;
  EXPECT_NE(list.find("[Button_Event_Banner_Open]"), std::string::npos) << list;
  EXPECT_EQ(list.find("\"No events right now\""), std::string::npos) << list;
  ExpectNoRawKeys(list);
}

// A paid league entry by a player above level 3 plays the interstitial advertisement first: the
// entry opens the waiting-interstitial popup, which plays it and closes, and the game starts; a
// player of level 1 goes straight into the game.
TEST_F(LobbyPopupsE2eTest, APaidEntryAboveLevelThreeWaitsForTheInterstitialBeforeTheGame) {
  for (const auto& [scenario, waits] : std::vector<std::pair<std::string, bool>>{
           {"league-game-level-5", true}, {"league-game", false}}) {
    SCOPED_TRACE(scenario);
    standin_.reset();
    std::filesystem::remove(StandinLog());
    StartStandin({"--scenario", scenario});
    const ClientRun run = RunClient(
        {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"}, "AppState_Game");
    ASSERT_EQ(run.code, 0) << Tail(run.log);
    EXPECT_NE(run.log.find("client: tap Button_Enter_Cash\n"), std::string::npos) << Tail(run.log);
    const std::size_t opened = run.log.find("[Popup_UI_Waiting_Interstiital(Clone)] OnOpen");
    EXPECT_EQ(opened != std::string::npos, waits) << Tail(run.log);
    const std::size_t game = run.log.find("AppState_Game Enter");
    ASSERT_NE(game, std::string::npos) << Tail(run.log);
    if (waits) {
      EXPECT_LT(opened, game) << "the advert plays before the game";
    }
    EXPECT_TRUE(Received("/ILobbyService/GameStart"));
  }
}

}  // namespace
