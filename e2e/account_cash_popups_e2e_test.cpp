// The account and cash popups a player meets most, each reached in the running client through
// taps as a user reaches it: the stand-in with the road's scenario, the headless client tapping
// (and typing) its way there until the screen settles, then the calls the stand-in received and
// the text picture the client shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/secret_scan.h"
#include "e2e/testing/sign_up_steps.h"

namespace account_cash_popups_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::ExpectNoRawKeys;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowTree;

constexpr const char* kPassword = "Velvet#Fox42";

class AccountCashPopupsE2eTest : public e2e::ClientRunTest {
 protected:
  // The roads run on 2 January 2027 (the evening of the server's day), whatever day it is.
  AccountCashPopupsE2eTest() { clock_ = "2027-01-02T20:00:00Z"; }

  // The client run until the screen settles after the road's last tap, showing the screen at
  // each step and at the end.
  ClientRun Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    extra.push_back("--settle");
    return RunClient(extra, "");
  }

  // The account scenario's guest saving the account with the e-mail login, the birth date
  // picked on the date picker: the side menu is left open on the member.
  static std::vector<std::string> SignUp(const std::vector<std::string>& after = {}) {
    return e2e::EmailSignUpSteps(kPassword, after);
  }
};

// The side menu a guest opens from the top bar carries its lines to the settings, help, game
// guide, fan page and invitation, each with its text.
TEST_F(AccountCashPopupsE2eTest, TheSideMenuCarriesEveryLineWithItsText) {
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk({"--tap", "Top_Common_Menu/Button_Settings"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto menu = WindowTree(EndPicture(run.log), "PopupMenu");
  ASSERT_FALSE(menu.empty()) << Tail(run.log);
  ExpectNoRawKeys(menu);
  for (const char* line :
       {"[Button_Menu_Settings] \"Settings\"", "[Button_Menu_Help] \"Help\"",
        "[Button_Menu_How_To_Play] \"How to Play\"", "[Button_Menu_Fan_Page] \"Fan Page\"",
        "[Button_Menu_Invite] \"Invite Friends\"", "[Button_Menu_Login] \"Sign In\""}) {
    EXPECT_NE(LineOf(menu, line), "") << line << "\n" << Joined(menu);
  }
  // A guest has no account settings.
  EXPECT_EQ(LineOf(menu, "[Button_Menu_Account_Setting]"), "") << Joined(menu);
}

// The sign-up's birth-date button opens the date picker on the oldest date the sign-up allows
// (the day before the 18th birthday, 1 January 2009 on the road's 2 January 2027): its columns
// stand on that month, day and year, its done button leaves the date in the sign-up's field, and
// the saved account's birth date is sent as picked.
TEST_F(AccountCashPopupsE2eTest, TheSignUpsDatePickerShowsTheBirthDateTheSignUpSends) {
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk(SignUp());
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto picker =
      WindowTree(Picture(run.log, "after tap Button_SignUp_Birthday"), "Picker_UI_Date");
  ASSERT_FALSE(picker.empty()) << Tail(run.log);
  for (const char* value :
       {"\"January\"", "\"1\"", "\"2009\"", "[Button_Date_Picker_Done] \"Done\""})
    EXPECT_NE(LineOf(picker, value), "") << value << "\n" << Joined(picker);
  const auto picked = Picture(run.log, "after tap Button_Date_Picker_Done");
  EXPECT_EQ(WindowTree(picked, "Picker_UI_Date"), std::vector<std::string>{}) << Joined(picked);
  EXPECT_NE(LineOf(picked, "[Input_SignUp_Birthday off] \"January 1, 2009\""), "")
      << Joined(picked);
  const auto sent = ArgsOf("/IAccountService/UpdateBirthDay");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("2009-01-01"), std::string::npos) << sent[0];
}

// The member's side menu line to the account settings opens the my-account screen with the
// e-mail login and status; its personal-information button opens the personal information with
// the name the server keeps.
TEST_F(AccountCashPopupsE2eTest,
       TheAccountSettingsShowTheMemberAndThePersonalInformationTheServerKeeps) {
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk(
      SignUp({"--tap", "Button_Menu_Account_Setting", "--tap", "Button_Account_Personal_Info"}));
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto picture = EndPicture(run.log);
  const auto my = WindowTree(picture, "Account_UI_Common_My");
  ASSERT_FALSE(my.empty()) << Tail(run.log);
  ExpectNoRawKeys(my);
  for (const char* line :
       {"\"My Account\"", "\"Member\"", "\"player@example.com\"",
        "[Text_Account_Change_Password] \"<link=OpenChangePassword>Change Password",
        "[Text_Account_Unregister] \"<link=OpenDeleteAccount>Delete Account"}) {
    EXPECT_NE(LineOf(my, line), "") << line << "\n" << Joined(my);
  }
  const auto personal = WindowTree(picture, "Info_UI_Common_Personal");
  ASSERT_FALSE(personal.empty()) << Joined(picture);
  ExpectNoRawKeys(personal);
  EXPECT_NE(LineOf(personal, "[Input_Personal_First_Name] \"Ada\""), "") << Joined(personal);
  EXPECT_NE(LineOf(personal, "[Input_Personal_Last_Name] \"Player\""), "") << Joined(personal);
  // Read from the server for the account settings.
  EXPECT_FALSE(ArgsOf("/IAccountService/GetMemberInfo").empty());
}

// The my-account screen's password change: the old password and the new one typed twice send
// one change for the e-mail login, both passwords hidden from the stand-in's log and neither in
// the client's; the done page says so.
TEST_F(AccountCashPopupsE2eTest, ThePasswordChangeSendsOneChangeAndShowsItsDonePage) {
  const std::string changed = "Amber#Owl77";
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk(SignUp(
      {"--tap", "Button_Menu_Account_Setting", "--tap-link",
       "Text_Account_Change_Password=OpenChangePassword", "--type",
       std::string("Input_Password_Old=") + kPassword, "--type", "Input_Password_New=" + changed,
       "--type", "Input_Password_Again=" + changed, "--tap", "Button_Password_Confirm"}));
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto sent = ArgsOf("/IAccountService/EmailPasswordChange");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(", \"player@example.com\", \"\", <password hidden>, <password hidden>]"),
            std::string::npos)
      << sent[0];
  for (const std::string& secret : {std::string(kPassword), changed}) {
    EXPECT_EQ(run.log.find(secret), std::string::npos);
    EXPECT_EQ(e2e::ReadText(StandinLog()).find(secret), std::string::npos);
  }
  e2e::ExpectNoSecrets(run.log, Data(),
                       {{"the old password", kPassword},
                        {"the new password", changed},
                        {"the e-mail address", "player@example.com"}});
  const auto done = WindowTree(EndPicture(run.log), "Password_UI_Common_Change");
  ASSERT_FALSE(done.empty()) << Tail(run.log);
  ExpectNoRawKeys(done);
  EXPECT_NE(LineOf(done, "\"Your password has been changed.\""), "") << Joined(done);
  EXPECT_NE(LineOf(done, "[Button_Password_Confirm] \"OK\""), "") << Joined(done);
}

// A forgotten password, from the sign-in a sign-out opens: the sign-in's find line opens the
// find popup, the mailed code verifies the address, and the new password typed twice is sent
// with the verification's id and no old password, hidden from the logs; the box says it is reset.
TEST_F(AccountCashPopupsE2eTest, AForgottenPasswordIsResetWithTheMailedCodesVerification) {
  const std::string changed = "Amber#Owl77";
  StartStandin({"--scenario", "account"});
  const ClientRun run = Walk(SignUp({"--answer", "lobby_logout_popup_title=ok",
                                     "--answer", "reset_password_complete_popup_title=ok",
                                     "--tap",    "Button_Menu_SignOut",
                                     "--tap",    "Button_SignIn_Find_Password",
                                     "--type",   "Input_Find_Email=player@example.com",
                                     "--tap",    "Button_Find_Send_Code",
                                     "--type",   "Input_Find_Auth_Code=482913",
                                     "--tap",    "Button_Password_Confirm",
                                     "--type",   "Input_Password_New=" + changed,
                                     "--type",   "Input_Password_Again=" + changed,
                                     "--tap",    "Button_Password_Confirm"}));
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto find = WindowTree(Picture(run.log, "after tap Button_SignIn_Find_Password"),
                               "Password_UI_Common_Find");
  ASSERT_FALSE(find.empty()) << Tail(run.log);
  ExpectNoRawKeys(find);
  EXPECT_NE(LineOf(find, "\"Find Password\""), "") << Joined(find);
  EXPECT_NE(LineOf(find, "[Button_Password_Confirm off] \"Next\""), "") << Joined(find);
  EXPECT_EQ(ArgsOf("/IAccountService/Request_Auth_CodeForAuth").size(), 1u);
  EXPECT_EQ(ArgsOf("/IAccountService/Verify_EmailForPassword").size(), 1u);
  const auto sent = ArgsOf("/IAccountService/EmailPasswordChange");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(", \"player@example.com\", \"V1\", <password hidden>, <password hidden>]"),
            std::string::npos)
      << sent[0];
  EXPECT_EQ(run.log.find(changed), std::string::npos);
  EXPECT_EQ(e2e::ReadText(StandinLog()).find(changed), std::string::npos);
  e2e::ExpectNoSecrets(run.log, Data(),
                       {{"the first password", kPassword},
                        {"the new password", changed},
                        {"the e-mail address", "player@example.com"}});
  EXPECT_NE(run.log.find("client: box \"reset_password_complete_popup_title\": Your password has "
                         "been changed."),
            std::string::npos)
      << Tail(run.log);
}

// The my-account screen's deletion: the warning shows the balances that will be lost and lets
// confirm through only once its box is ticked; the e-mail step comes filled with the login's
// address, whose confirm sends the deletion, and the completion shows when it happens.
TEST_F(AccountCashPopupsE2eTest, TheDeletionWarnsWithTheBalancesSendsTheAddressAndShowsItsTime) {
  StartStandin({"--scenario", "account"});
  const ClientRun run =
      Walk(SignUp({"--tap", "Button_Menu_Account_Setting", "--tap-link",
                   "Text_Account_Unregister=OpenDeleteAccount", "--tap", "Toggle_Unregist_Agree",
                   "--tap", "Button_Unregist_Confirm", "--tap", "Input_Unregist_Email", "--tap",
                   "Button_Unregist_Confirm"}));
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto warning =
      WindowTree(Picture(run.log, "after tap Text_Account_Unregister=OpenDeleteAccount"),
                 "Up_UI_Common_Unregist_Warning_Pop");
  ASSERT_FALSE(warning.empty()) << Tail(run.log);
  ExpectNoRawKeys(warning);
  EXPECT_NE(LineOf(warning, "\"$1\""), "") << Joined(warning);  // the guest's winnings
  EXPECT_NE(LineOf(warning, "[Button_Unregist_Confirm off]"), "") << Joined(warning);
  const auto email =
      WindowTree(Picture(run.log, "after tap Input_Unregist_Email"), "Up_UI_Common_Unregist_Pop");
  ASSERT_FALSE(email.empty()) << Tail(run.log);
  EXPECT_NE(LineOf(email, "\"player@example.com\""), "") << Joined(email);
  EXPECT_NE(LineOf(email, "[Button_Unregist_Confirm] \"Confirm\""), "") << Joined(email);
  EXPECT_EQ(ArgsOf("/ILobbyService/Account_Unreg"),
            std::vector<std::string>{"\"player@example.com\""});
  const auto complete = WindowTree(EndPicture(run.log), "Up_UI_Common_Unregist_Complete_Pop");
  ASSERT_FALSE(complete.empty()) << Tail(run.log);
  ExpectNoRawKeys(complete);
  EXPECT_NE(LineOf(complete, "\"Account Deletion Requested\""), "") << Joined(complete);
  EXPECT_NE(LineOf(complete, "\"01-09-2027 12:00:00 ("), "") << Joined(complete);
}

// The wallet's withdrawal: the amount typed on the wallet opens the account withdrawal with the
// balance, the amount and what is left; its next button readies the withdrawal, whose refund
// summary lists the card the purchases go back to (7.50 to the Visa ending 4242, two purchases
// in one row) with the request, fee and reference; its confirm sends the withdrawal of that
// reference, and the wallet shows the balance the server answered.
TEST_F(AccountCashPopupsE2eTest,
       TheWalletsWithdrawalShowsTheCardRefundsAndSendsTheReadiedReference) {
  StartStandin({"--scenario", "cash-out"});
  // The lobby first shows the cash mine's event popup, which the player closes.
  const ClientRun run =
      Walk({"--tap", "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash", "--tap",
            "Button_Withdraw_History", "--type", "Input_Wallet_Amount=10", "--tap",
            "Button_Wallet_Withdraw", "--tap", "Button_Account_Withdrawal_Next", "--tap",
            "Button_Account_Transaction_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto withdrawal = WindowTree(Picture(run.log, "after tap Button_Wallet_Withdraw"),
                                     "Popup_UI_Account_Withdrawal");
  ASSERT_FALSE(withdrawal.empty()) << Tail(run.log);
  ExpectNoRawKeys(withdrawal);
  for (const char* line : {"\"$27\"", "\"-$10\"", "[Button_Account_Withdrawal_Next]"})
    EXPECT_NE(LineOf(withdrawal, line), "") << line << "\n" << Joined(withdrawal);
  const auto refunds = WindowTree(Picture(run.log, "after tap Button_Account_Transaction_Confirm"),
                                  "Popup_UI_Account_Transaction");
  ASSERT_FALSE(refunds.empty()) << Tail(run.log);
  ExpectNoRawKeys(refunds);
  EXPECT_NE(LineOf(refunds, "\"Card ending in 4242\""), "") << Joined(refunds);
  EXPECT_NE(LineOf(refunds, "\"$7.50\""), "") << Joined(refunds);
  EXPECT_NE(LineOf(refunds, "#9001"), "") << Joined(refunds);
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Withdrawal"), std::vector<std::string>{"[\"10\", \"0\"]"});
  const auto sent = ArgsOf("/ICashService/WithdrawalProcess");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("[9001, ", 0), 0u) << sent[0];
  const auto wallet = WindowTree(EndPicture(run.log), "Popup_UI_Wallet");
  ASSERT_FALSE(wallet.empty()) << Tail(run.log);
  EXPECT_NE(LineOf(wallet, "\"$7\""), "") << Joined(wallet);
}

// A personal cashback ready to be paid: the lobby opens its payout choice with the amount now,
// the larger amount in installments and each installment; taking it now asks again, and the
// confirmation sends the payout of that offer, after which the top bar shows the cash paid.
TEST_F(AccountCashPopupsE2eTest, TheCashbackPayoutChoiceTakesItNowAfterItsReconfirmation) {
  StartStandin({"--scenario", "cashback"});
  const ClientRun run =
      Walk({"--tap", "Button_Cash_Back_Immediately", "--tap", "Button_Cash_Back_Reconfirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto asked = Picture(run.log, "after tap Button_Cash_Back_Immediately");
  const auto choice = WindowTree(asked, "Popup_UI_Cash_Back_Choose_Bonus");
  ASSERT_FALSE(choice.empty()) << Tail(run.log);
  ExpectNoRawKeys(choice);
  for (const char* line : {"\"$12\"", "\"$14.40\"", "\"20%\"", "\"1st payment\"",
                           "\"Final payment\"", "[Button_Cash_Back_Installments]"}) {
    EXPECT_NE(LineOf(choice, line), "") << line << "\n" << Joined(choice);
  }
  const auto again = WindowTree(asked, "Popup_UI_Cash_Back_Reconfirm");
  ASSERT_FALSE(again.empty()) << Joined(asked);
  ExpectNoRawKeys(again);
  EXPECT_NE(LineOf(again, "[Button_Cash_Back_Reconfirm] \"Collect Now\""), "") << Joined(again);
  EXPECT_EQ(ArgsOf("/ILobbyService/Payback_PersonalReq"), std::vector<std::string>{"[32, false]"});
  EXPECT_NE(run.log.find("[Popup_UI_Cash_Back_Collect(Clone)] OnOpen"), std::string::npos);
  EXPECT_NE(LineOf(EndPicture(run.log), "[Button_Cash] \"$12\""), "") << Tail(run.log);
}

// A running personal cashback: the lobby opens its offer with the mileage gathered, the rate,
// what installments add and the time left.
TEST_F(AccountCashPopupsE2eTest, TheRunningCashbackOfferShowsItsMileageRateAndTimeLeft) {
  StartStandin({"--scenario", "cashback-offer"});
  const ClientRun run = Walk({});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto picture = EndPicture(run.log);
  const auto offer = WindowTree(picture, "Popup_UI_Cash_Back");
  ASSERT_FALSE(offer.empty()) << Tail(run.log);
  ExpectNoRawKeys(offer);
  for (const char* line :
       {"\"Cashback collected: $3\"", "\"10%\"", "\"Instalments give a 20% bonus\"",
        "\"1 day left\"", "[Button_Cash_Back_Collect] \"OK\""}) {
    EXPECT_NE(LineOf(offer, line), "") << line << "\n" << Joined(offer);
  }
  // Nothing was paid: the offer still runs.
  EXPECT_TRUE(ArgsOf("/ILobbyService/Payback_PersonalReq").empty());
}

// A personal cashback ready to be paid, taken in installments: the choice shows the rounds
// (today, in 7 and in 14 days), its installment button sends the installment payout of that
// offer, the draw plays, the first round's cash reaches the top bar, and no round popup follows
// while the next round is a week away.
TEST_F(AccountCashPopupsE2eTest, TheCashbackTakenInInstallmentsPaysItsFirstRoundAtOnce) {
  StartStandin({"--scenario", "cashback-installments"});
  const ClientRun run = Walk(
      {"--tap", "Button_Cash_Back_Installments_Info", "--tap", "Button_Cash_Back_Installments"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto shown = Picture(run.log, "after tap Button_Cash_Back_Installments_Info");
  const auto asked = WindowTree(shown, "Popup_UI_Cash_Back_Choose_Bonus");
  ASSERT_FALSE(asked.empty()) << Tail(run.log);
  ExpectNoRawKeys(asked);
  EXPECT_NE(LineOf(shown, "Take your cashback in instalments for a 20% bonus."), "")
      << Joined(shown);
  for (const char* line :
       {"\"$12\"", "\"$14.40\"", "\"20%\"", "\"1st payment\"", "\"$4.80 today\"", "\"2nd payment\"",
        "\"$4.80 in 7 days\"", "\"Final payment\"", "\"$4.80 in 14 days\""}) {
    EXPECT_NE(LineOf(asked, line), "") << line << "\n" << Joined(asked);
  }
  EXPECT_EQ(ArgsOf("/ILobbyService/Payback_PersonalReq"), std::vector<std::string>{"[32, true]"});
  EXPECT_NE(run.log.find("[Popup_UI_Cash_Back_Collect(Clone)] OnOpen"), std::string::npos);
  const auto end = EndPicture(run.log);
  EXPECT_NE(LineOf(end, "[Button_Cash] \"$4.80\""), "") << Joined(end);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Cash_Back_Choose_Bonus").empty()) << Joined(end);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Cash_Back_Bonus_Ready").empty()) << Joined(end);
}

// A personal cashback paid in installments whose second round has come due: the lobby opens the
// round popup with the round's amount and the schedule (the first round received, the second
// today, the last in 7 days); its collect sends the round's payout and the round's cash reaches
// the top bar.
TEST_F(AccountCashPopupsE2eTest, TheDueCashbackRoundIsShownAtEntryAndItsCollectPaysIt) {
  StartStandin({"--scenario", "cashback-round"});
  const ClientRun run = Walk(
      {"--tap", "Button_Cash_Back_Installments_Info", "--tap", "Button_Cash_Back_Ready_Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto round = WindowTree(Picture(run.log, "after tap Button_Cash_Back_Installments_Info"),
                                "Popup_UI_Cash_Back_Bonus_Ready");
  ASSERT_FALSE(round.empty()) << Tail(run.log);
  ExpectNoRawKeys(round);
  for (const char* line : {"\"Cashback Installments\"", "\"1st payment\"", "\"2nd payment\"",
                           "\"$4.80 today\"", "\"Final payment\"", "\"$4.80 in 7 days\"",
                           "[Button_Cash_Back_Ready_Collect] \"Collect\""}) {
    EXPECT_NE(LineOf(round, line), "") << line << "\n" << Joined(round);
  }
  EXPECT_EQ(ArgsOf("/ILobbyService/Payback_PersonalReq"), std::vector<std::string>{"[33, true]"});
  const auto end = EndPicture(run.log);
  EXPECT_NE(LineOf(end, "[Button_Cash] \"$4.80\""), "") << Joined(end);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Cash_Back_Bonus_Ready").empty()) << Joined(end);
}

}  // namespace account_cash_popups_e2e_test
