// The level-up popup after a game, the shop's daily reward and the side menu's help, each reached
// in the running client as a user reaches it: the stand-in with the road's scenario, the headless
// client tapping its way there, then the calls the stand-in received and the text picture the
// client showed (what a user reads).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace level_daily_help_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoRawKeys;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

class LevelDailyHelpE2eTest : public e2e::ClientRunTest {
 protected:
  static std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> errors;
    for (const std::string& line : e2e::Lines(log)) {
      if (line.rfind("[error]", 0) == 0) errors.push_back(line);
    }
    return errors;
  }

  // The Rozed league game played from the lobby's versus league up to the leaderboard its end
  // opens, closed again, then the given steps.
  static std::vector<std::string> PlayedGame(const std::vector<std::string>& steps) {
    std::vector<std::string> args{
        "--show", "--autoplay",        "--tap", "List_UI_Lobby_League_3",
        "--tap",  "Button_Enter_Cash", "--tap", "Button_Leaderboard_Close"};
    args.insert(args.end(), steps.begin(), steps.end());
    return args;
  }
};

// A game whose end brings the experience for the next level: back in the lobby the experience
// collect asks the server for the level's rewards and the level-up popup shows the level reached,
// the rewards and the first level-up's claim (no advert offer below level 2); the claim is sent
// neither given up nor doubled, and the rewards reach the top bar.
TEST_F(LevelDailyHelpE2eTest, AGameThatEndsWithALevelUpOpensTheLevelUpPopupAndItsClaimIsCollected) {
  StartStandin({"--scenario", "level-up"});
  const ClientRun shown =
      RunClient(PlayedGame({"--until-window", "Up_UI_Common_Level(Clone)"}), "");
  ASSERT_EQ(shown.code, 0) << Tail(shown.log);
  const std::vector<std::string> methods = Methods();
  const auto end = std::find(methods.begin(), methods.end(), "/ILobbyService/GameEnd");
  ASSERT_NE(end, methods.end());
  EXPECT_NE(std::find(end, methods.end(), "/ILobbyService/CheckReward_Level_Up"), methods.end())
      << "the level's rewards are asked for after the game's end";
  EXPECT_FALSE(Received("/ILobbyService/GetReward_Level_Up_V3")) << "nothing claimed yet";
  const std::string popup = WindowSection(EndPicture(shown.log), "Up_UI_Common_Level");
  ExpectShows(popup,
              {"\"Level up!\"", "\"2\"", "\"$0.50\"", "\"50\"", "[Button_Level_Claim] \"Claim\""});
  EXPECT_EQ(popup.find("Button_Level_Claim_Double"), std::string::npos) << popup;
  ExpectNoRawKeys(popup);

  const ClientRun claimed = RunClient(PlayedGame({"--tap", "Button_Level_Claim", "--settle"}), "");
  ASSERT_EQ(claimed.code, 0) << Tail(claimed.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/GetReward_Level_Up_V3"),
            std::vector<std::string>{"[false, false]"})
      << "one claim, neither given up nor after an advert";
  // The game's experience and the level's rewards land on the top bar's counters: no error, no
  // counter or setting missing.
  EXPECT_EQ(ErrorLines(claimed.log), std::vector<std::string>{});
  EXPECT_EQ(claimed.MissingContentLines(), std::vector<std::string>{});
  const std::vector<std::string> lobby = EndPicture(claimed.log);
  EXPECT_EQ(WindowSection(lobby, "Up_UI_Common_Level"), "") << "the claim closed the popup";
  const std::string top = WindowSection(lobby, "Top_Common_Menu");
  ExpectShows(top, {"[Button_Gem] \"1.06K\"", "[Button_Cash] \"$6\""});
}

// The shop's free gift, takeable at once: its press asks the server for the daily reward and the
// daily reward popup presents the gift (the gems' caption and amount, not the cash's) until it
// closes itself; the gems then reach the top bar and the gift counts down to the next one.
TEST_F(LevelDailyHelpE2eTest, TheShopsFreeGiftOpensTheDailyRewardPopupWhichClosesItselfAndPays) {
  StartStandin({"--scenario", "daily-reward"});
  // The popup stands for its presentation of a few seconds only: the screen counts as settled
  // after one quiet second.
  const ClientRun shown = RunClient(
      {"--show", "--settle-seconds", "1", "--until-window", "Popup_UI_Common_Daily_Reward(Clone)",
       "--tap", "Btn_Shop", "--tap", "Button_Shop_Bonus_Daily"},
      "");
  ASSERT_EQ(shown.code, 0) << Tail(shown.log);
  const std::vector<std::string> shop = Picture(shown.log, "after tap Btn_Shop");
  EXPECT_NE(LineOf(shop, "[Button_Shop_Bonus_Daily] \"Free gift: take it now\""), "")
      << WindowSection(shop, "Container_UI_Lobby_Tab");
  EXPECT_EQ(ArgsOf("/ILobbyService/GetReward_Daily").size(), 1u);
  const std::string popup = WindowSection(EndPicture(shown.log), "Popup_UI_Common_Daily_Reward");
  ExpectShows(popup, {"\"You got gems!\"", "\"100\""});
  EXPECT_EQ(popup.find("You got cash!"), std::string::npos) << popup;
  ExpectNoRawKeys(popup);

  const ClientRun paid = RunClient(
      {"--show", "--settle", "--tap", "Btn_Shop", "--tap", "Button_Shop_Bonus_Daily"}, "");
  ASSERT_EQ(paid.code, 0) << Tail(paid.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/GetReward_Daily").size(), 2u);
  const std::vector<std::string> lobby = EndPicture(paid.log);
  EXPECT_EQ(WindowSection(lobby, "Popup_UI_Common_Daily_Reward"), "") << "it closed itself";
  ExpectShows(WindowSection(lobby, "Top_Common_Menu"), {"[Button_Gem] \"1.11K\""});
  EXPECT_NE(LineOf(lobby, "[Button_Shop_Bonus_Daily] \"Next free gift in\" \"03:5"), "")
      << WindowSection(lobby, "Container_UI_Lobby_Tab");
}

// The free gift's gems stay: the tabs visited after it each ask the server for the wallet again,
// and the top bar keeps the 1,110 gems (1,010 and the gift's 100) on the tabs and at the end.
TEST_F(LevelDailyHelpE2eTest, TheFreeGiftsGemsStayInTheTopBarOnTheTabsVisitedAfterIt) {
  StartStandin({"--scenario", "daily-reward"});
  const std::vector<std::string> tabs{"Btn_Result", "Btn_League", "Btn_Quest", "Btn_Shop"};
  std::vector<std::string> args{"--show",   "--settle", "--tap",
                                "Btn_Shop", "--tap",    "Button_Shop_Bonus_Daily"};
  for (const std::string& tab : tabs) args.insert(args.end(), {"--tap", tab});
  const ClientRun run = RunClient(args, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const long gift = IndexOf("/ILobbyService/GetReward_Daily");
  ASSERT_GE(gift, 0);
  EXPECT_GT(LastIndexOf("/ILobbyService/GetMyWallet"), gift);
  // The first tab may be picked while the gift's gems are still flying in; the later ones are
  // picked after they landed.
  for (const char* tab : {"Btn_Quest", "Btn_Shop"}) {
    const std::vector<std::string> shown = Picture(run.log, std::string("after tap ") + tab);
    ASSERT_FALSE(shown.empty()) << tab << "\n" << Tail(run.log);
    EXPECT_NE(LineOf(shown, "[Button_Gem]").find("\"1.11K\""), std::string::npos)
        << tab << "\n"
        << WindowSection(shown, "Top_Common_Menu");
  }
  ExpectShows(WindowSection(EndPicture(run.log), "Top_Common_Menu"), {"[Button_Gem] \"1.11K\""});
}

// The side menu's help line opens the help popup on the FAQ categories; a category lists its
// questions ending with the support footer, a question shows its answer, and the answer's vote is
// sent with the category and the question's id once, both vote buttons then switched off.
TEST_F(LevelDailyHelpE2eTest, TheSideMenusHelpLeadsFromTheCategoriesToAnAnswerWhoseVoteIsSent) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run =
      RunClient({"--show", "--until-window", "Popup_UI_Help(Clone)", "--tap",
                 "Top_Common_Menu/Button_Settings", "--tap", "Button_Menu_Help", "--tap",
                 "Cell_UI_Help_Category_cash", "--tap", "Cell_UI_Help_Question_faq_cash_withdraw",
                 "--tap", "Button_Help_Yes"},
                "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);

  const std::string categories =
      WindowSection(Picture(run.log, "after tap Button_Menu_Help"), "Popup_UI_Help");
  ExpectShows(categories,
              {"\"Help\"", "[Input_Help_Search]", "[Cell_UI_Help_Category_account] \"Account\"",
               "[Cell_UI_Help_Category_games] \"Games and leagues\"",
               "[Cell_UI_Help_Category_cash] \"Cash and withdrawals\""});
  EXPECT_LT(categories.find("Account"), categories.find("Games and leagues")) << "by their order";
  EXPECT_LT(categories.find("Games and leagues"), categories.find("Cash and withdrawals"));
  ExpectNoRawKeys(categories);

  const std::string questions =
      WindowSection(Picture(run.log, "after tap Cell_UI_Help_Category_cash"), "Popup_UI_Help");
  ExpectShows(questions, {"\"Cash and withdrawals\"", "[Button_Help_Previous]",
                          "\"How do I withdraw my cash?\"", "\"What is bonus cash?\"",
                          "[Text_Help_Contact] \"Still need help? "});
  EXPECT_LT(questions.find("What is bonus cash?"), questions.find("Still need help?"))
      << "the support footer ends the list";
  EXPECT_EQ(questions.find("How do I keep my progress?"), std::string::npos) << questions;
  ExpectNoRawKeys(questions);

  const std::string answer = WindowSection(EndPicture(run.log), "Popup_UI_Help");
  ExpectShows(answer, {"\"How do I withdraw my cash?\"", "Only withdrawable cash can be paid out.",
                       "\"Was this helpful?\"", "[Button_Help_Yes off] \"Yes\"",
                       "[Button_Help_No off] \"No\""});
  ExpectNoRawKeys(answer);
  EXPECT_EQ(ArgsOf("/ILobbyService/SetFAQAnswer"),
            std::vector<std::string>{"[\"cash\", \"Q301\", true]"});
}

// The support footer of a category's questions is the help centre's contact line: its link opens
// a mail draft to the customer-service address, with the game's support subject and the player's
// device and balance lines, and sends nothing to the server.
TEST_F(LevelDailyHelpE2eTest, TheHelpsContactLineOpensAMailDraftToCustomerService) {
  StartStandin({"--scenario", "league-game"});
  const ClientRun run =
      RunClient({"--show", "--until-window", "Popup_UI_Help(Clone)", "--tap",
                 "Top_Common_Menu/Button_Settings", "--tap", "Button_Menu_Help", "--tap",
                 "Cell_UI_Help_Category_cash", "--tap-link", "Text_Help_Contact=OpenSupport"},
                "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_TRUE(ErrorLines(run.log).empty()) << Tail(run.log);

  EXPECT_EQ(e2e::LinesAfter(run.log, "client: mail draft to "),
            std::vector<std::string>{
                "support@corvel.example, subject \"Pentroll Customer Support\", lines: User ID, "
                "Device ID, Device Type, OS Version, Build Version, Cash Balance, Gem Balance, "
                "Experience, Level"});
  EXPECT_EQ(e2e::LinesAfter(run.log, "Application.OpenURL: "), std::vector<std::string>{"mailto:"});
  // The help popup stays on the category's questions behind the mail application.
  ExpectShows(WindowSection(EndPicture(run.log), "Popup_UI_Help"),
              {"\"Cash and withdrawals\"", "[Text_Help_Contact] \"Still need help? "});
  EXPECT_TRUE(ArgsOf("/ILobbyService/SetFAQAnswer").empty());
}

}  // namespace level_daily_help_e2e_test
