// The roads a player walks from the lobby's top bar, in the running client as a user walks them:
// the stand-in with the road's scenario, the headless client tapping (and typing) its way through
// the road's screens, then the calls the stand-in received with their arguments and the text
// picture the client shows at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/secret_scan.h"

namespace {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;

class RoadTapsE2eTest : public e2e::ClientRunTest {
 protected:
  // The client run in the lobby until its screen settles after the last tap (the road's last
  // answer lands after it), showing the screen at the end.
  ClientRun Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--settle", "--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    return RunClient(extra);
  }
};

// The VIP road: the top bar's VIP strip opens the lounge, its exchange button the exchange popup,
// where the first amount (5.00 cash for 500 gems) is asked at the gold tier's 10 % off and sent
// on the confirmation; the stand-in takes 450 gems, and the top bar shows what it answered.
TEST_F(RoadTapsE2eTest,
       TheVipLoungesExchangeIsSentAtTheDiscountedPriceAndTheTopBarShowsTheNewAmounts) {
  StartStandin({"--scenario", "vip"});
  // The lobby first hands out the day's free bounce-back pot; its claim clears the way.
  const ClientRun run = Walk({"--tap", "Button_Bounce_Back_Claim", "--tap", "Top_Common_Menu/VIP",
                              "--tap", "Button_VIP_Exchange", "--tap", "Amount_VIP_Exchange_0",
                              "--tap", "Button_VIP_Exchange_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The gems fly out of the top bar and the cash into it through the exchange's fly windows.
  ExpectNoError(run.log);
  EXPECT_NE(run.log.find("[Effect_UI_Currency(Clone)] OnOpen"), std::string::npos)
      << "a fly window opened";
  for (const char* tap : {"Top_Common_Menu/VIP", "Button_VIP_Exchange", "Amount_VIP_Exchange_0",
                          "Button_VIP_Exchange_Confirm"}) {
    EXPECT_NE(run.log.find(std::string("client: tap ") + tap + "\n"), std::string::npos) << tap;
  }
  // One exchange, of the first amount at its discounted price.
  EXPECT_EQ(ArgsOf("/ILobbyService/ExchangeReq"), std::vector<std::string>{R"(["5", 450])"});
  // The top bar at the end shows the amounts the exchange answered: 550 gems and 10.00 cash.
  const auto picture = EndPicture(run.log);
  const std::string gem = LineOf(picture, "[Button_Gem]");
  const std::string cash = LineOf(picture, "[Button_Cash]");
  EXPECT_NE(gem.find("\"550\""), std::string::npos) << Joined(picture);
  EXPECT_NE(cash.find("\"$10\""), std::string::npos) << Joined(picture);
  EXPECT_EQ(gem.find("1K"), std::string::npos) << gem;
}

// The account road: the top bar's settings button opens the side menu, whose login line asks the
// guest (who holds cash) to save the account first; the sign-up popup sends the code to the typed
// address, verifies the typed code and saves the account with the password pair. The member signs
// out from the menu, and the login offers the saved address, where the typed password signs in
// again; the profile editor then sends the new nickname, and the side menu shows the member with
// it. The password is typed three times and never stands in a log.
TEST_F(RoadTapsE2eTest, AGuestSavesTheAccountByEmailSignsOutSignsInAgainAndRenamesTheProfile) {
  const std::string password = "Velvet#Fox42";
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk({"--answer", "guest_sign_in_refuse_popup_title=ok",
                              "--answer", "regist_complete_popup_title=ok",
                              "--answer", "lobby_logout_popup_title=ok",
                              "--tap",    "Top_Common_Menu/Button_Settings",
                              "--tap",    "Button_Menu_Login",
                              "--type",   "Input_SignUp_Email=player@example.com",
                              "--tap",    "Button_SignUp_Send_Code",
                              "--type",   "Input_SignUp_Auth_Code=482913",
                              "--tap",    "Button_SignUp_Next",
                              "--type",   "Input_SignUp_Password=" + password,
                              "--type",   "Input_SignUp_Password_Confirm=" + password,
                              "--tap",    "Button_SignUp_Next",
                              "--tap",    "Button_SignUp_Next",
                              "--tap",    "Button_Menu_SignOut",
                              "--type",   "Input_SignIn_Password=" + password,
                              "--tap",    "Button_SignIn_Confirm",
                              "--tap",    "Top_Common_Menu/Button_Profile",
                              "--type",   "Input_Profile_Nickname=AdaPlays",
                              "--tap",    "Button_Profile_Apply",
                              "--tap",    "Top_Common_Menu/Button_Settings"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_NE(run.log.find("client: box \"guest_sign_in_refuse_popup_title\""), std::string::npos)
      << Tail(run.log);
  EXPECT_NE(run.log.find("client: box \"lobby_logout_popup_title\""), std::string::npos)
      << Tail(run.log);

  // The code mailed to the typed address and verified with the typed code; the account saved with
  // the e-mail login, its password hidden from the stand-in's log.
  const auto requested = ArgsOf("/IAccountService/Request_Auth_Code");
  ASSERT_EQ(requested.size(), 1u);
  EXPECT_NE(requested[0].find(", 2, \"player@example.com\"]"), std::string::npos) << requested[0];
  const auto verified = ArgsOf("/IAccountService/Verify_EmailSignup");
  ASSERT_EQ(verified.size(), 1u);
  EXPECT_NE(verified[0].find("\"player@example.com\", \"482913\"]"), std::string::npos)
      << verified[0];
  const auto saved = ArgsOf("/IAccountService/Platform_Add");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NE(saved[0].find(", 2, \"player@example.com\", <password hidden>, \"482913\"]"),
            std::string::npos)
      << saved[0];
  // After the log-out the login signs in with the e-mail login the device offered.
  const auto signedIn = ArgsOf("/IAccountService/Signin");
  ASSERT_EQ(signedIn.size(), 1u);
  EXPECT_NE(signedIn[0].find(", 2, \"player@example.com\", <password hidden>, "), std::string::npos)
      << signedIn[0];
  EXPECT_EQ(ArgsOf("/IAccountService/CheckBack_Welcome").size(), 2u);
  // The nickname typed in the profile editor, sent once.
  const auto renamed = ArgsOf("/IAccountService/ChangeProfile");
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_EQ(renamed[0].rfind("[\"AdaPlays\", ", 0), 0u) << renamed[0];
  // The password stands in neither log; neither it nor the address is in the client's log or
  // data folder in any form.
  EXPECT_EQ(run.log.find(password), std::string::npos);
  EXPECT_EQ(e2e::ReadText(StandinLog()).find(password), std::string::npos);
  e2e::ExpectNoSecrets(run.log, Data(),
                       {{"the password", password}, {"the e-mail address", "player@example.com"}});

  // The side menu at the end: the signed-up member with the new nickname and the account id.
  const auto picture = EndPicture(run.log);
  EXPECT_NE(LineOf(picture, "window PopupMenu"), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"AdaPlays\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"Member\""), "") << Joined(picture);
  EXPECT_EQ(LineOf(picture, "\"Guest\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "[Button_Menu_SignOut]"), "") << Joined(picture);
}

// A fresh install on a device the e-mail member last used: the first start (the guest's) leaves
// the device named by the member, so the next start on an empty data folder opens the
// welcome-back popup greeting the member by name. Its continue button opens the sign-in with the
// saved address, the typed password signs in with it, and the popup goes on the way to the lobby.
TEST_F(RoadTapsE2eTest, AFreshStartOnADeviceAMemberLastUsedOpensWelcomeBackWhoseContinueSignsIn) {
  const std::string password = "Velvet#Fox42";
  StartStandin({"--scenario", "account"});
  const ClientRun guest = RunClient();
  ASSERT_EQ(guest.code, 0) << Tail(guest.log);
  EXPECT_EQ(guest.log.find("Welcome_Back"), std::string::npos)
      << "the guest's device signs in by itself";
  std::filesystem::remove_all(Data());
  std::filesystem::create_directories(Data());

  const ClientRun run =
      Walk({"--tap", "Button_WelcomeBack_SignIn", "--type", "Input_SignIn_Password=" + password,
            "--tap", "Button_SignIn_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  // The screen after the continue: the sign-in with the saved address over the greeting.
  std::vector<std::string> picture;
  bool inPicture = false;
  for (const std::string& line : Lines(run.log)) {
    if (line.rfind("screen: ", 0) == 0)
      inPicture = line == "screen: after tap Button_WelcomeBack_SignIn";
    else if (inPicture && line.rfind("| ", 0) == 0)
      picture.push_back(line.substr(2));
  }
  const std::string shown = Joined(picture);
  const std::size_t signIn = shown.find("[Input_SignIn_Email] \"player@example.com\"");
  const std::size_t welcome = shown.find(
      "window Up_UI_Common_Welcome_Back_Pop(Clone)\n"
      "    \"Welcome back to Pentroll, Ada! Sign in to continue with your account.\"\n"
      "    \"Ada\"\n"
      "    [Button_WelcomeBack_SignIn] \"Continue\"\n");
  ASSERT_NE(welcome, std::string::npos) << shown;
  EXPECT_LT(signIn, welcome) << shown;

  // The second start asked about the device again and signed in with the member's login, once;
  // the device's own sign-in was the guest's only.
  EXPECT_EQ(ArgsOf("/IAccountService/CheckBack_Welcome").size(), 2u);
  EXPECT_EQ(ArgsOf("/IAccountService/SigninLastDevice").size(), 1u);
  const auto signedIn = ArgsOf("/IAccountService/Signin");
  ASSERT_EQ(signedIn.size(), 1u);
  EXPECT_NE(signedIn[0].find(", 2, \"player@example.com\", <password hidden>, "), std::string::npos)
      << signedIn[0];
  const std::vector<std::string> states = run.States();
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), "AppState_Lobby");
  EXPECT_EQ(LineOf(EndPicture(run.log), "Up_UI_Common_Welcome_Back_Pop"), "")
      << Joined(EndPicture(run.log));
  e2e::ExpectNoSecrets(run.log, Data(),
                       {{"the password", password}, {"the e-mail address", "player@example.com"}});
}

// The shipped word list refuses a nickname that starts with a staff word: the profile editor
// shows the refusal's box, sends no change, and the typed name is not taken.
TEST_F(RoadTapsE2eTest, ANicknameTheShippedWordListRefusesShowsItsBoxAndIsNeverSent) {
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk({"--tap", "Top_Common_Menu/Button_Profile", "--type",
                              "Input_Profile_Nickname=AdminAda", "--tap", "Button_Profile_Apply"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(run.MissingContentLines(), std::vector<std::string>{});
  EXPECT_EQ(run.log.find("no \"NicknameFilter\" word list"), std::string::npos)
      << "the word list ships";
  const auto picture = EndPicture(run.log);
  EXPECT_NE(LineOf(picture, "\"This nickname cannot be used. Please choose another one.\""), "")
      << Joined(picture);
  EXPECT_EQ(ArgsOf("/IAccountService/ChangeProfile"), std::vector<std::string>{});
  EXPECT_EQ(ArgsOf("/IAccountService/ChangeProfile_v2"), std::vector<std::string>{});
}

// The withdrawal road: the top bar's cash button opens the wizard on its amount step, where 20.00
// typed shows the withdrawal fee (0.50) and the 19.50 to receive before anything is sent; the
// personal information read from the server goes on, the payout account typed on the method step
// and the confirmation box's OK send the withdrawal, and the complete step shows its reference
// number and the amount received with the wallet lowered to 7.00.
TEST_F(RoadTapsE2eTest, TheWithdrawalWizardShowsTheFeeSendsTheWithdrawalAndLowersTheWallet) {
  StartStandin({"--scenario", "cash-out"});
  // The lobby first shows the cash mine's event popup, which the player closes.
  const ClientRun run =
      Walk({"--answer", "account_withdraw_apply_popup_title=ok", "--tap", "Button_Cash_Mine_Close",
            "--tap", "Top_Common_Menu/Button_Cash", "--type", "Input_Withdraw_Amount=20", "--tap",
            "Input_Withdraw_Amount", "--tap", "Button_Withdraw_Confirm", "--tap",
            "Button_Withdraw_Confirm", "--type", "Input_Withdraw_Account=ada@example.com", "--tap",
            "Button_Withdraw_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The interstitial the cash button shows before the wizard was shown and closed: no error line.
  ExpectNoError(run.log);
  EXPECT_NE(run.log.find("[插页广告]-Applovin 关闭广告"), std::string::npos) << Tail(run.log);
  // What is typed is not logged, only its length.
  EXPECT_NE(run.log.find("client: type Input_Withdraw_Amount (2 bytes)\n"), std::string::npos);
  EXPECT_NE(run.log.find("client: type Input_Withdraw_Account (15 bytes)\n"), std::string::npos);

  // The fee and the amount received stood on the amount step before the withdrawal was asked for
  // (pictured after the field's second tap, a frame after it took the typed amount).
  const std::size_t feeShown = run.log.find("[Input_Withdraw_Amount] \"20\"");
  ASSERT_NE(feeShown, std::string::npos) << Tail(run.log);
  const std::size_t asked = run.log.find("client: box \"account_withdraw_apply_popup_title\"");
  ASSERT_NE(asked, std::string::npos) << Tail(run.log);
  const std::string amountStep =
      run.log.substr(feeShown, run.log.find("screen: ", feeShown) - feeShown);
  EXPECT_LT(feeShown, asked);
  EXPECT_NE(amountStep.find("\"-$0.50\""), std::string::npos) << amountStep;
  EXPECT_NE(amountStep.find("\"$19.50\""), std::string::npos) << amountStep;

  // One withdrawal, of the reference the server readied, to the typed account.
  const auto sent = ArgsOf("/ICashService/WithdrawalProcess");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("[9001, ", 0), 0u) << sent[0];
  EXPECT_NE(sent[0].find("\"ada@example.com\""), std::string::npos) << sent[0];
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Withdrawal").size(), 1u);

  // The complete step with the amount received, and the top bar's cash lowered to what the server
  // said.
  const auto picture = EndPicture(run.log);
  EXPECT_NE(LineOf(picture, "\"Withdrawal Requested\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"19.50\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"Reference number: 9001\""), "") << Joined(picture);
  EXPECT_EQ(Joined(picture).find("@withdraw_"), std::string::npos) << Joined(picture);
  EXPECT_NE(LineOf(picture, "[Button_Cash]").find("\"$7\""), std::string::npos) << Joined(picture);
}

// The cash missions on the cash-out road: the wizard opens on its cash-out start panel, whose first
// level item (5.00, within the 25.00 withdrawable) opens the entry panel; the payout e-mail typed
// and confirmed, the cash-out of that level is sent, the withdraw panel shows the level's first
// phase of missions with the e-mail, and the top bar shows the wallet the server answered after
// it, 5.00 lower.
TEST_F(RoadTapsE2eTest, ACashLevelsCashOutIsSentWithItsLevelAndItsMissionsAndTheLoweredWalletShow) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run =
      Walk({"--tap", "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash", "--tap",
            "Button_Cash_Out_Level_0", "--type", "Input_Cash_Out_Email=ada@example.com", "--tap",
            "Input_Cash_Out_Email", "--tap", "Button_Cash_Out_Next", "--tap",
            "Button_Cash_Out_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log, {"[error] 播放插屏广告失败"});
  EXPECT_NE(run.log.find("client: tap Button_Cash_Out_Confirm\n"), std::string::npos)
      << Tail(run.log);
  // One cash-out, of the level tapped; the platform and the e-mail stay on the device.
  EXPECT_EQ(ArgsOf("/ICashService/Withdraw"), std::vector<std::string>{R"("5")"});

  const auto picture = EndPicture(run.log);
  const auto wizard =
      std::find(picture.begin(), picture.end(), "  window Withdraw_UI_Common(Clone)");
  ASSERT_NE(wizard, picture.end()) << Joined(picture);
  const auto next = std::find_if(wizard + 1, picture.end(), [](const std::string& line) {
    return line.rfind("  window ", 0) == 0;
  });
  const std::vector<std::string> shown(wizard + 1, next);
  // The withdraw panel: the level with what it pays after tax, the payout e-mail, and the first
  // phase's missions, none done yet (a day's lobby and three games); a later phase's are not shown.
  const auto paid = std::find(shown.begin(), shown.end(), "    \"You receive: $4\"");
  ASSERT_NE(paid, shown.end()) << Joined(shown);
  const std::vector<std::string> withdraw(paid, shown.end());
  EXPECT_NE(LineOf(withdraw, "\"ada@example.com\""), "") << Joined(withdraw);
  EXPECT_NE(LineOf(withdraw, "\"0/1\""), "") << Joined(withdraw);
  EXPECT_NE(LineOf(withdraw, "\"Finish <color=#01971c>3</color> games\""), "") << Joined(withdraw);
  EXPECT_NE(LineOf(withdraw, "\"0/3\""), "") << Joined(withdraw);
  EXPECT_EQ(LineOf(shown, "Watch "), "") << Joined(shown);
  // The start panel, filled again with the answer's balance, now opens on the tasks tab.
  EXPECT_NE(LineOf(shown, "[Button_Cash_Out_Tasks]"), "") << Joined(shown);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "    \"22\""), shown.end()) << Joined(shown);
  EXPECT_NE(LineOf(picture, "[Button_Cash]").find("\"$22\""), std::string::npos) << Joined(picture);
  e2e::ExpectNoSecrets(run.log, Data(), {{"the payout e-mail address", "ada@example.com"}});
}

// The VIP road's bounce-back: the lobby entry carries an active bounce-back with a free pot of
// 1.50, which the lobby hands out in its provision popup; its claim sends the pot's date and the
// top bar shows the cash the server answered. The lounge's bounce-back button then opens the
// information popup with the next pot gathered so far and the rate of every rank.
TEST_F(RoadTapsE2eTest, TheBounceBackPotIsClaimedFromItsPopupAndTheLoungeShowsTheNextPot) {
  StartStandin({"--scenario", "vip"});
  const ClientRun run = Walk({"--tap", "Button_Bounce_Back_Claim", "--tap", "Top_Common_Menu/VIP",
                              "--tap", "Button_VIP_BounceBack"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log, {"[error] [Collect_UI_Currency] prefabGuid is empty : Cash"});
  // The claim button could only be tapped with the provision popup open.
  EXPECT_NE(run.log.find("client: tap Button_Bounce_Back_Claim\n"), std::string::npos)
      << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/CashBounceBackClaim"),
            std::vector<std::string>{R"("2027-01-01")"});
  EXPECT_EQ(ArgsOf("/ILobbyService/CashBounceBackNextPotInfo").size(), 1u);

  const auto picture = EndPicture(run.log);
  EXPECT_NE(LineOf(picture, "Popup_UI_Vip_Cash_Bounce_Back_Info"), "") << Joined(picture);
  EXPECT_EQ(LineOf(picture, "Popup_UI_Vip_Cash_Bounce_Back_Provision"), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"$0.75\""), "") << Joined(picture);
  // The time left to the server's midnight, five hours off when the popup asked, less the
  // minute or so the run has gone on since.
  EXPECT_NE(LineOf(picture, "\"04:5"), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"Your rank gets 5% of the day's entry fees back as cash.\""), "")
      << Joined(picture);
  // The gold rank's row shows its 5 % rate; a rank without one shows a dash.
  const auto gold = std::find(picture.begin(), picture.end(), "    \"Gold\"");
  ASSERT_NE(gold, picture.end()) << Joined(picture);
  ASSERT_NE(gold + 1, picture.end());
  EXPECT_EQ(*(gold + 1), "    \"5%\"") << Joined(picture);
  EXPECT_NE(LineOf(picture, "[Button_Cash]").find("\"$6.50\""), std::string::npos)
      << Joined(picture);
}

// The wallet with its history: the withdrawal wizard's history button opens the wallet, which
// shows the balance and the withdrawable cash and lists the server's first history page in the
// order it came, each row with its type's title, its date as sent and its signed amount.
TEST_F(RoadTapsE2eTest, TheWalletListsTheServersHistoryRows) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run = Walk({"--tap", "Button_Cash_Mine_Close", "--tap",
                              "Top_Common_Menu/Button_Cash", "--tap", "Button_Withdraw_History"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log, {"[error] 播放插屏广告失败"});
  EXPECT_EQ(ArgsOf("/ICashService/GetHistory_Transaction"), std::vector<std::string>{"1"});

  const auto picture = EndPicture(run.log);
  const auto wallet = std::find(picture.begin(), picture.end(), "  window Popup_UI_Wallet(Clone)");
  ASSERT_NE(wallet, picture.end()) << Joined(picture);
  const auto next = std::find_if(wallet + 1, picture.end(), [](const std::string& line) {
    return line.rfind("  window ", 0) == 0;
  });
  const std::vector<std::string> shown(wallet + 1, next);
  EXPECT_NE(LineOf(shown, "\"$27\""), "") << Joined(shown);
  EXPECT_NE(LineOf(shown, "\"$25\""), "") << Joined(shown);
  std::vector<std::string> rows;
  for (const std::string& line : shown) {
    for (const char* text : {"\"Win\"", "\"2027-01-01 10:00:00\"", "\"+$1.80\"", "\"Deposit\"",
                             "\"2026-12-31 18:30:00\"", "\"+$23.20\""}) {
      if (line.find(text) != std::string::npos) rows.push_back(text);
    }
  }
  EXPECT_EQ(rows,
            (std::vector<std::string>{"\"Win\"", "\"2027-01-01 10:00:00\"", "\"+$1.80\"",
                                      "\"Deposit\"", "\"2026-12-31 18:30:00\"", "\"+$23.20\""}))
      << Joined(shown);
}

// The cash mine on the cash-out road: the lobby opens the running mine's event popup, whose mining
// button spends the player's pickaxes in one dig of the mine and group the lobby entry named; the
// dig fills the mine, and its leaderboard shows the pool shared out, the player's contribution and
// share, and the group's members ranked as the server sent them, with the collect button.
TEST_F(RoadTapsE2eTest, TheCashMinesDigIsSentAndItsLeaderboardShowsThePoolSharedOut) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run = Walk({"--tap", "Button_Cash_Mine_Mining"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(ArgsOf("/ILobbyService/CashMineMining"), std::vector<std::string>{"[7, 3]"});
  EXPECT_EQ(ArgsOf("/ILobbyService/CashMineGetLeaderBoard"), std::vector<std::string>{"[7, 3]"});
  EXPECT_TRUE(ArgsOf("/ILobbyService/Collect_Cash_Mine").empty());

  const auto picture = EndPicture(run.log);
  const auto board =
      std::find(picture.begin(), picture.end(), "  window Popup_UI_Cash_Mine_Leaderboard(Clone)");
  ASSERT_NE(board, picture.end()) << Joined(picture);
  const auto next = std::find_if(board + 1, picture.end(), [](const std::string& line) {
    return line.rfind("  window ", 0) == 0;
  });
  const std::vector<std::string> shown(board + 1, next);
  // The pool, the player's 8 % and 4.00 share, then the members in rank order with their points.
  std::vector<std::string> texts;
  for (const std::string& line : shown) {
    const std::size_t quote = line.find('"');
    if (quote != std::string::npos) texts.push_back(line.substr(quote));
  }
  const std::vector<std::string> expected{"\"$50\"",    "\"8%\"",  "\"$4\"",  "\"1\"",
                                          "\"Digger\"", "\"600\"", "\"60%\"", "\"Share $30\""};
  ASSERT_GE(texts.size(), 1 + expected.size()) << Joined(shown);
  EXPECT_EQ(
      std::vector<std::string>(texts.begin() + 1,
                               texts.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
      expected)
      << Joined(shown);
  const auto ada = std::find(texts.begin(), texts.end(), "\"Ada\"");
  ASSERT_NE(ada, texts.end()) << Joined(shown);
  ASSERT_GE(texts.end() - ada, 4);
  EXPECT_EQ(*(ada - 1), "\"2\"");
  EXPECT_EQ(*(ada + 1), "\"100\"");
  EXPECT_EQ(*(ada + 2), "\"8%\"");
  EXPECT_EQ(*(ada + 3), "\"Share $4\"");
  EXPECT_NE(LineOf(shown, "[Button_Cash_Mine_Collect]"), "") << Joined(shown);
  EXPECT_EQ(LineOf(shown, "[Button_Cash_Mine_Board_Mining]"), "") << Joined(shown);
}

// The leaderboard's collect sends the collect of the settled mine once and the top bar shows the
// cash the server answered with the player's share paid in.
TEST_F(RoadTapsE2eTest, TheCashMinesCollectIsSentAndTheTopBarShowsTheSharePaidIn) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run =
      Walk({"--tap", "Button_Cash_Mine_Mining", "--tap", "Button_Cash_Mine_Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log, {"[error] [Collect_UI_Currency] prefabGuid is empty : Cash"});
  EXPECT_EQ(ArgsOf("/ILobbyService/Collect_Cash_Mine"), std::vector<std::string>{"[7, 3]"});
  const auto picture = EndPicture(run.log);
  EXPECT_EQ(LineOf(picture, "Popup_UI_Cash_Mine_Leaderboard"), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "[Button_Cash]").find("\"$31\""), std::string::npos) << Joined(picture);
}

}  // namespace
