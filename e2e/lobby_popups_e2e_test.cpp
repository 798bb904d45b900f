// The lobby's popups a user meets most, in the running client as a user reaches them: the
// stand-in with the road's scenario, the headless client tapping its way to the popup and stopping
// once the popup's window is open and shown, then the calls the stand-in received and the text
// picture the client shows there (what a user reads on the popup).
#include <gtest/gtest.h>

#include <algorithm>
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
  // The texts a picture's section shows, in order, each with its quotes.
  static std::vector<std::string> Texts(const std::string& section) {
    std::vector<std::string> texts;
    for (const std::string& line : Lines(section)) {
      const std::size_t quote = line.find('"');
      if (quote != std::string::npos) texts.push_back(line.substr(quote));
    }
    return texts;
  }
};

// A league entry the server refuses for lack of money (0.50 cash held against the fee of 1.00):
// the league card's cash entry is sent as a game start, refused with NOT_ENOUGH_ENTRY_FEE, and the
// charge popup opens with the cash groups' ways to get more, each group below its room saying so:
// the cheaper league the cash pays for (league 4, its fee of 0.50 and prize of 0.90), the first
// shop deposit that covers the fee ($2 with its $0.20 bonus) and the day's free gift with its
// collect button; then its shop button.
TEST_F(LobbyPopupsE2eTest, ALeagueEntryRefusedForLackOfMoneyOpensTheChargePopup) {
  StartStandin({"--scenario", "league-game-short", "--status",
                "/ILobbyService/GameStart=NOT_ENOUGH_ENTRY_FEE"});
  const ClientRun run = Reach("Popup_UI_Common_Charge",
                              {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/GameStart"));
  const std::string charge = WindowSection(EndPicture(run.log), "Popup_UI_Common_Charge");
  const std::vector<std::string> lines = Lines(charge);
  auto shows = [&lines](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&text](const std::string& line) {
             return line.find(text) != std::string::npos;
           }) != lines.end();
  };
  EXPECT_TRUE(shows("[List_UI_Lobby_League_4] \"$0.50\" \"Prize Pool\" \"$0.90\""))
      << "the cheaper league's card with its entry fee\n"
      << charge;
  EXPECT_FALSE(shows("[List_UI_Lobby_League_3]")) << "never the league refused\n" << charge;
  EXPECT_TRUE(shows("[Button_Deposit] \"$2\"")) << "the deposit that covers the fee\n" << charge;
  EXPECT_EQ(Texts(charge),
            (std::vector<std::string>{
                "\"Not enough to enter\"", "\"Here is how to get more:\"",
                "\"$0.50\" \"Prize Pool\" \"$0.90\" \"$0.50\" \"1 vs 1\"", "\"Play\"",
                "\"Nothing more to show here right now\"", "\"$2\"", "\"$2\"", "\"$0.20\"",
                "\"10%\"", "\"Nothing more to show here right now\"", "\"Your free gift is ready\"",
                "\"Collect\"", "\"Nothing more to show here right now\"", "\"Shop\""}))
      << charge;
  EXPECT_TRUE(shows("[Button_Charge_Row] \"Collect\"")) << charge;
  EXPECT_TRUE(shows("[Button_Charge_Shop] \"Shop\"")) << charge;
  ExpectNoRawKeys(charge);
}

// The same refusal, then the charge popup's close button: the popup closes and the lobby under
// it takes taps again, so the same entry is tried once more and refused again.
TEST_F(LobbyPopupsE2eTest, TheChargePopupsCloseButtonClosesItAndTheLobbyTakesTapsAgain) {
  StartStandin({"--scenario", "league-game-short", "--status",
                "/ILobbyService/GameStart=NOT_ENOUGH_ENTRY_FEE"});
  const ClientRun run = Reach("Popup_UI_Common_Charge",
                              {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
                               "--tap", "Popup_UI_Common_Charge/Button_Close", "--tap",
                               "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string closed = PictureAfter(run.log, "after tap Popup_UI_Common_Charge/Button_Close");
  ASSERT_FALSE(closed.empty()) << Tail(run.log);
  EXPECT_EQ(closed.find("Popup_UI_Common_Charge"), std::string::npos)
      << "closed, the popup is off the screen\n"
      << closed;
  EXPECT_EQ(CallsOf("/ILobbyService/GameStart"), 2) << "the lobby's entry tapped again";
  EXPECT_FALSE(WindowSection(EndPicture(run.log), "Popup_UI_Common_Charge").empty())
      << "the second refusal opens the popup again\n"
      << Tail(run.log);
}

// The same refusal while the special offer 71 runs (the banner the lobby's strip shows; its
// popup, opened at the lobby's entry, is closed first): the charge popup's shop group shows the
// offer's banner above the $2 deposit, and the banner's button opens the offer's own popup over
// the charge popup.
TEST_F(LobbyPopupsE2eTest, AChargePopupOffersTheRunningSpecialOfferAndItsButtonOpensTheOffer) {
  StartStandin({"--scenario", "league-game-short-offer", "--status",
                "/ILobbyService/GameStart=NOT_ENOUGH_ENTRY_FEE"});
  const ClientRun run =
      Reach("UI_Special_Product_Popup_Offer",
            {"--tap", "Button_Offer_Close", "--tap", "List_UI_Lobby_League_3", "--tap",
             "Button_Enter_Cash", "--tap", "Popup_UI_Common_Charge/Button_Event_Banner_Open"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The offer's popup opens over the charge popup, which stays open below it.
  const std::vector<std::string> end = EndPicture(run.log);
  const std::string charge = WindowSection(end, "Popup_UI_Common_Charge");
  ASSERT_FALSE(charge.empty()) << Tail(run.log);
  const std::size_t banner = charge.find("[Button_Event_Banner_Open]");
  ASSERT_NE(banner, std::string::npos) << "the offer's row\n" << charge;
  EXPECT_NE(charge.find("\"1 day left\""), std::string::npos) << charge;
  EXPECT_LT(banner, charge.find("[Button_Deposit] \"$2\"")) << "the offer comes first\n" << charge;
  ExpectNoRawKeys(charge);
  const std::string offer = WindowSection(end, "UI_Special_Product_Popup_Offer");
  ASSERT_FALSE(offer.empty()) << e2e::Joined(end);
  EXPECT_NE(offer.find("[Button_Offer_Buy]"), std::string::npos) << offer;
  EXPECT_NE(offer.find("\"2/3 left\""), std::string::npos) << offer;
}

// A gem league's entry refused for lack of gems (20 held against league 5's fee of 50): the
// charge popup opens with the gem groups: the gem league the gems pay for (league 6, its fee of
// 20 and prize of 36) and the cash league the cash pays for (league 3 for $1), filling the league
// group; the shop deposit with the most gems ($5 with 300 gems); the day's free gift.
TEST_F(LobbyPopupsE2eTest, AGemLeagueEntryRefusedForLackOfGemsOffersTheGemGroups) {
  StartStandin({"--scenario", "league-game-short-gems", "--status",
                "/ILobbyService/GameStart=NOT_ENOUGH_ENTRY_FEE"});
  const ClientRun run =
      Reach("Popup_UI_Common_Charge",
            {"--tap", "GemButton", "--tap", "List_UI_Lobby_League_5", "--tap", "Button_Enter_Gem"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(Received("/ILobbyService/GameStart"));
  const std::string charge = WindowSection(EndPicture(run.log), "Popup_UI_Common_Charge");
  EXPECT_NE(charge.find("[List_UI_Lobby_League_6] \"20\" \"Prize Pool\" \"36\""), std::string::npos)
      << charge;
  EXPECT_NE(charge.find("[List_UI_Lobby_League_3] \"$1\" \"Prize Pool\" \"$1.80\""),
            std::string::npos)
      << charge;
  EXPECT_EQ(charge.find("[List_UI_Lobby_League_5]"), std::string::npos) << charge;
  EXPECT_NE(charge.find("[Button_Deposit] \"$5\""), std::string::npos) << charge;
  EXPECT_NE(charge.find("[Button_Charge_Row] \"Collect\""), std::string::npos) << charge;
  EXPECT_EQ(Texts(charge),
            (std::vector<std::string>{
                "\"Not enough to enter\"", "\"Here is how to get more:\"",
                "\"20\" \"Prize Pool\" \"36\" \"20\" \"1 vs 1\"", "\"Play\"",
                "\"$1\" \"Prize Pool\" \"$1.80\" \"$1\" \"1 vs 1\"", "\"Play\"", "\"$5\"", "\"$5\"",
                "\"300\"", "\"Nothing more to show here right now\"", "\"Your free gift is ready\"",
                "\"Collect\"", "\"Nothing more to show here right now\"", "\"Shop\""}))
      << charge;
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
  // The ranks the server lists (Gold and Platinum) as columns, the benefits as rows, and each
  // rank's values: attendance book level 1, two gem exchanges, a 5% cash bounce-back.
  const std::vector<std::string> column{"\"Lv.1\"", "\"-\"", "\"-\"", "\"-\"", "\"-\"",  "\"-\"",
                                        "\"2\"",    "\"-\"", "\"-\"", "\"-\"", "\"5%\"", "\"-\""};
  std::vector<std::string> expected{"\"VIP benefits\"",
                                    "\"Gold\"",
                                    "\"Platinum\"",
                                    "\"Attendance book\"",
                                    "\"Rakeback bonus\"",
                                    "\"Extra freerolls\"",
                                    "\"Extra free ad rewards\"",
                                    "\"Daily mini-game tickets\"",
                                    "\"VIP special offer\"",
                                    "\"Gem exchanges\"",
                                    "\"Exclusive badges\"",
                                    "\"Exclusive avatars\"",
                                    "\"Bounce-back multiplier\"",
                                    "\"Cash bounce-back\"",
                                    "\"VIP ambassador\""};
  for (int rank = 0; rank < 2; ++rank)
    expected.insert(expected.end(), column.begin(), column.end());
  EXPECT_EQ(Texts(benefits), expected) << benefits;
  ExpectNoRawKeys(benefits);

  const ClientRun guide =
      Reach("Popup_UIVIP_Rank_Guide", {"--tap", "Button_Bounce_Back_Claim", "--tap",
                                       "Top_Common_Menu/VIP", "--tap", "Button_VIP_Rank_Guide"});
  ASSERT_EQ(guide.code, 0) << Tail(guide.log);
  const std::string ranks = WindowSection(EndPicture(guide.log), "Popup_UIVIP_Rank_Guide");
  EXPECT_EQ(Texts(ranks),
            (std::vector<std::string>{
                "\"VIP ranks\"",
                "\"Earn VIP points with every deposit to reach Bronze, Silver, Gold and Diamond. "
                "Each rank raises your benefits. Keep your rank by depositing enough each month.\"",
                "\"OK\""}))
      << ranks;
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
  EXPECT_NE(rows.find("    [BGM/Toggle]\n"), std::string::npos) << "the music is on\n" << rows;

  // A press of the music switch's Off turns the music off, and only the music.
  const ClientRun muted =
      RunClient({"--show", "--settle", "--tap", "List_UI_Lobby_League_3", "--tap",
                 "Button_Enter_Cash", "--tap", "Button_Rozed_Settings", "--tap", "BGM/Off"},
                "");
  ASSERT_EQ(muted.code, 0) << Tail(muted.log);
  EXPECT_NE(muted.log.find("client: tap BGM/Off\n"), std::string::npos) << Tail(muted.log);
  EXPECT_NE(muted.log.find("BGM Off\n"), std::string::npos) << Tail(muted.log);
  EXPECT_EQ(muted.log.find("SFX Off\n"), std::string::npos) << Tail(muted.log);
  EXPECT_NE(WindowSection(EndPicture(muted.log), "Popup_UI_Settings"), "") << "it stays open";

  const ClientRun guide =
      Reach("Popup_UI_Game_Guide", {"--tap", "List_UI_Lobby_League_3", "--tap", "Button_Enter_Cash",
                                    "--tap", "Button_Rozed_Settings", "--tap", "Button_HowToPlay"});
  ASSERT_EQ(guide.code, 0) << Tail(guide.log);
  const std::string pages = WindowSection(EndPicture(guide.log), "Popup_UI_Game_Guide");
  // The first of its three pages, with the page dots and the Next button.
  EXPECT_EQ(
      Texts(pages),
      (std::vector<std::string>{
          "\"Join a League\"",
          "\"Pick a league in the lobby and pay its entry in gems or cash. Free rooms cost "
          "nothing.\"",
          "\"Everyone in the room plays the same game. Score as many points as you can before "
          "the time runs out.\"",
          "\"The best scores share the prize pool. Your results show in the lobby's Results "
          "tab.\"",
          "\"Next\""}))
      << pages;
  const std::vector<std::string> lines = Lines(pages);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "    [PageDot(Clone)]"), 3) << pages;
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
  // The league's room size and its entry fee of ten gems.
  EXPECT_EQ(Texts(popup),
            (std::vector<std::string>{"\"Spin & Go\"", "\"Win up to\"", "\"1vs1\"", "\"10\"",
                                      "\"Rules\"", "\"Odds\"", "\"Winners\"", "\"Play\""}))
      << popup;
  ExpectNoRawKeys(popup);
}

// A gem league whose entry is on sale: its card opens the reward popup with its prize table by
// rank, the entry fee of twenty gems, the sale tag of 30% and the gem enter button; nothing is
// asked of the server.
TEST_F(LobbyPopupsE2eTest, TheSaleLeaguesCardOpensItsRewardPopupWithTheFeeAndTheSaleTag) {
  StartStandin({"--scenario", "league-popups"});
  const ClientRun run = Reach("Popup_UI_League_Reward", {"--tap", "List_UI_Lobby_League_7"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const std::string popup = WindowSection(EndPicture(run.log), "Popup_UI_League_Reward");
  EXPECT_EQ(Texts(popup),
            (std::vector<std::string>{"\"#1\"", "\"36\"", "\"#2\"", "\"20\"", "\"#3\"", "\"10\"",
                                      "\"#4\"", "\"5\"", "\"20\"", "\"30%\""}))
      << popup;
  EXPECT_NE(popup.find("[Button_Enter_Gem]"), std::string::npos) << popup;
  EXPECT_EQ(popup.find("[Button_Enter_Cash]"), std::string::npos) << popup;
  EXPECT_FALSE(Received("/ILobbyService/Match"));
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
  // One row, the running mission event's, with the time left to its end (three hours after the
  // stand-in started, less the run so far).
  const std::vector<std::string> lines = Lines(list);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "    [Button_Event_Banner_Open]"), 1) << list;
  EXPECT_NE(list.find("\"02:5"), std::string::npos) << list;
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
