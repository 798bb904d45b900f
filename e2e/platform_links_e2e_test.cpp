// The platform screens' links and small buttons in the running client, each tapped where the
// screen shows it: the sign-in popup's sign-up link after a registration the server refuses for
// the device's guest account, the withdrawal's cancel sentences (on the amount step of a
// withdrawal still being processed, and on the completion step of the one just asked for) and the
// amount step's bonus-cash help, the wallet's help link, the cash mine's pickaxe tooltip, the
// league tab's event gauge, and the league tab's list pulled down to refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/testing/client_run_fixture.h"

namespace platform_links_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::ExpectNoRawKeys;
using e2e::ExpectShows;
using e2e::Joined;
using e2e::Tail;
using e2e::WindowSection;
using e2e::WindowTree;

class PlatformLinksE2eTest : public e2e::ClientRunTest {
 protected:
  // The steps, then the screen settled, shown at each step.
  ClientRun Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    extra.push_back("--settle");
    return RunClient(extra, "");
  }
  void ExpectCancelSent(const char* scenario, std::vector<std::string> steps, const char* sentence,
                        const char* shown);
};

// A new device's registration the server refuses because the device already holds a guest
// account: after its box the sign-in popup opens with its sign-up line and no close button, and
// the line's link opens the sign-up popup.
TEST_F(PlatformLinksE2eTest, TheSignInAfterAnExistingGuestOffersASignUpLinkThatOpensTheSignUp) {
  StartStandin({"--scenario", "guest-on-device"});
  const ClientRun run =
      Reach("Popup_UI_Common_Sign_Up",
            {"--answer", "error_popup_title=ok", "--type", "Input_Guest_Nickname=AdaPlayer",
             "--tap", "Button_Guest_Confirm", "--tap-link", "Text_SignIn_SignUp=OpenSignUp"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/IAccountService/Signup").size(), 1u);
  // The guest registration offers its own link to the sign-in.
  ExpectShows(WindowSection(Picture(run.log, "after tap Button_Guest_Confirm"),
                            "Popup_UI_Common_Guest_Login"),
              {"[Text_Guest_SignIn] \"Already a member? <link=OpenSignIn>Sign in"});
  // The sign-in stands under the sign-up its link opened.
  const std::string signIn = WindowSection(EndPicture(run.log), "Popup_UI_Common_Sign_In");
  ASSERT_NE(signIn, "") << Tail(run.log);
  ExpectNoRawKeys(signIn);
  ExpectShows(signIn, {"[Text_SignIn_SignUp] \"New here? <link=OpenSignUp>Create an account"});
  EXPECT_EQ(signIn.find("Button_SignIn_Close"), std::string::npos) << signIn;
  EXPECT_NE(run.log.find("client: tap Text_SignIn_SignUp link OpenSignUp"), std::string::npos);
  EXPECT_NE(WindowSection(EndPicture(run.log), "Popup_UI_Common_Sign_Up"), "") << Tail(run.log);
}

// A device whose welcome-back answer says it holds a guest account (with one member account
// linked to it) opens the sign-in with its sign-up line and no close button; the line's link
// opens the sign-up popup.
TEST_F(PlatformLinksE2eTest, TheSignInOfAReturningGuestDeviceOffersASignUpLinkThatOpensTheSignUp) {
  StartStandin({"--scenario", "welcome-back-guest"});
  const ClientRun run =
      Reach("Popup_UI_Common_Sign_Up", {"--tap-link", "Text_SignIn_SignUp=OpenSignUp"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::string signIn = WindowSection(EndPicture(run.log), "Popup_UI_Common_Sign_In");
  ASSERT_NE(signIn, "") << Tail(run.log);
  ExpectShows(signIn, {"[Text_SignIn_SignUp] \"New here? <link=OpenSignUp>Create an account"});
  EXPECT_EQ(signIn.find("Button_SignIn_Close"), std::string::npos) << signIn;
  EXPECT_NE(WindowSection(EndPicture(run.log), "Popup_UI_Common_Sign_Up"), "") << Tail(run.log);
  EXPECT_TRUE(ArgsOf("/IAccountService/Signup").empty());
}

// A withdrawal's cancel sentence as the player reads it, its link tapped after the steps: with the
// box's OK the cancel of that withdrawal is sent.
void PlatformLinksE2eTest::ExpectCancelSent(const char* scenario, std::vector<std::string> steps,
                                            const char* sentence, const char* shown) {
  StartStandin({"--scenario", scenario});
  steps.insert(steps.begin(), {"--answer", "withdraw_cancel_popup_title=ok", "--answer",
                               "withdraw_cancel_complete_popup_title=ok"});
  const std::string tapped = std::string("client: tap ") + sentence + " link OpenWithdrawalCancel";
  steps.insert(steps.end(), {"--tap-link", std::string(sentence) + "=OpenWithdrawalCancel",
                             "--show-at-log", tapped});
  const ClientRun run = Walk(steps);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::size_t at = run.log.find(tapped);
  ASSERT_NE(at, std::string::npos) << Tail(run.log);
  // The sentence as it stood when its link was tapped.
  const std::string picture = PictureAfter(run.log, "at the log line \"" + tapped + "\"");
  EXPECT_NE(picture.find(std::string("[") + sentence + "] " + shown), std::string::npos) << picture;
  EXPECT_NE(run.log.find("client: box \"withdraw_cancel_popup_title\"", at), std::string::npos)
      << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ICashService/WithdrawalCancel"), std::vector<std::string>{"9001"});
}

// The amount step of a withdrawal still being processed.
TEST_F(PlatformLinksE2eTest, TheAmountStepsCancelSentenceCancelsTheProcessingWithdrawal) {
  ExpectCancelSent("cash-out-processing",
                   {"--tap", "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash"},
                   "Text_Withdraw_Cancel",
                   "\"A withdrawal is being processed. <link=OpenWithdrawalCancel>Cancel it");
}

// The completion step of the withdrawal just asked for.
TEST_F(PlatformLinksE2eTest, TheCompletionStepsCancelSentenceCancelsTheWithdrawalJustAskedFor) {
  ExpectCancelSent("cash-out",
                   {"--answer", "account_withdraw_apply_popup_title=ok", "--tap",
                    "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash", "--type",
                    "Input_Withdraw_Amount=20", "--tap", "Input_Withdraw_Amount", "--tap",
                    "Button_Withdraw_Confirm", "--tap", "Button_Withdraw_Confirm", "--type",
                    "Input_Withdraw_Account=ada@example.com", "--tap", "Button_Withdraw_Confirm"},
                   "Text_Withdraw_Complete_Cancel",
                   "\"Changed your mind? <link=OpenWithdrawalCancel>Cancel this withdrawal");
}

// The amount step's bonus-cash help button opens the bonus-cash box.
TEST_F(PlatformLinksE2eTest, TheAmountStepsBonusCashHelpOpensItsBox) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run =
      Walk({"--answer", "wallet_bonuscash_popup_title=ok", "--tap", "Button_Cash_Mine_Close",
            "--tap", "Top_Common_Menu/Button_Cash", "--tap", "Button_Withdraw_Bonus_Info"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::size_t at = run.log.find("client: tap Button_Withdraw_Bonus_Info");
  ASSERT_NE(at, std::string::npos) << Tail(run.log);
  EXPECT_NE(run.log.find("client: box \"wallet_bonuscash_popup_title\"", at), std::string::npos)
      << Tail(run.log);
}

// The wallet's help line links to the help's answer on withdrawing.
TEST_F(PlatformLinksE2eTest, TheWalletsHelpLinkOpensTheHelpOnWithdrawing) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run =
      Reach("Popup_UI_Help",
            {"--tap", "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash", "--tap",
             "Button_Withdraw_History", "--tap-link", "Text_Wallet_Help=OpenHelp"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::string wallet =
      WindowSection(Picture(run.log, "after tap Button_Withdraw_History"), "Popup_UI_Wallet");
  ExpectShows(wallet,
              {"[Text_Wallet_Help] \"How do withdrawals work? <link=OpenHelp>Read the help"});
  const std::string help = WindowSection(EndPicture(run.log), "Popup_UI_Help");
  ExpectNoRawKeys(help);
  ExpectShows(help, {"\"Tap your cash at the top of the lobby to open your wallet, then choose "
                     "Withdraw. Only withdrawable cash can be paid out.\""});
}

// The cash mine's pickaxe help button shows the pickaxes' tooltip.
TEST_F(PlatformLinksE2eTest, TheCashMinesPickaxeHelpShowsItsTooltip) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run = Walk({"--tap", "Button_Cash_Mine_Tooltip"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto picture = Picture(run.log, "after tap Button_Cash_Mine_Tooltip");
  EXPECT_NE(LineOf(picture, "\"Play games to earn pickaxes, then mine for cash.\""), "")
      << Joined(picture);
}

// The golden-key multi-event's popup, closed at entry, opens again from the league tab's gauge.
TEST_F(PlatformLinksE2eTest, TheLeagueTabsEventGaugeTappedOpensItsEventsPopup) {
  StartStandin({"--scenario", "multi-event"});
  const std::string popup = "UI_MultiEvent_Popup_GoldenKey(Clone)";
  const ClientRun run = Reach("UI_MultiEvent_Popup_GoldenKey", {"--tap", "Button_MultiEvent_Close",
                                                                "--tap", "Gauge_UI_Lobby_Event"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const std::size_t closed = run.log.find("client: tap Button_MultiEvent_Close");
  const std::size_t tapped = run.log.find("client: tap Gauge_UI_Lobby_Event");
  ASSERT_NE(tapped, std::string::npos) << Tail(run.log);
  ASSERT_LT(closed, tapped);
  // Shut before the gauge was tapped, and opened by the tap.
  EXPECT_EQ(WindowSection(Picture(run.log, "after tap Button_MultiEvent_Close"), popup), "");
  EXPECT_NE(run.log.find("[" + popup + "] OnOpen", tapped), std::string::npos) << Tail(run.log);
  const std::string shown = WindowSection(EndPicture(run.log), popup);
  ExpectShows(shown, {"\"6/6\"", "[Button_MultiEvent_Collect] \"Collect\""});
}

// The league tab's list pulled down from its top: the tab holds it at its refresh indicator and
// asks the server for the light lobby record once, then lets it go.
TEST_F(PlatformLinksE2eTest, TheLeagueTabPulledDownRefreshesFromTheServer) {
  StartStandin();
  const ClientRun run = Walk({"--drag", "Scroll_League=0,-600"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_NE(run.log.find("client: drag Scroll_League by 0,-600 in 12 frames"), std::string::npos)
      << Tail(run.log);
  EXPECT_EQ(CallsOf("/ILobbyService/LobbyEnter_Lite"), 1) << Joined(Calls());
}

}  // namespace platform_links_e2e_test
