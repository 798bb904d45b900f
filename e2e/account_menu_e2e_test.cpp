// The side menu's lines and the popups behind them, and the terms consent of a new device, in
// the running client as a user meets them: the stand-in with the road's scenario, the headless
// client tapping its way there, then the calls the stand-in received, what the client handed to
// other applications (links, share sheets) and the text picture the client shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"
#include "e2e/testing/sign_up_steps.h"

namespace account_menu_e2e_test {

using e2e::ClientRun;
using e2e::ExpectNoError;
using e2e::ExpectNoRawKeys;
using e2e::Joined;
using e2e::Lines;
using e2e::LinesAfter;
using e2e::Tail;
using e2e::WindowTree;

constexpr const char* kMenuButton = "Top_Common_Menu/Button_Settings";
constexpr const char* kPassword = "Velvet#Fox42";

class AccountMenuE2eTest : public e2e::ClientRunTest {
 protected:
  // The roads run on 2 January 2027 (the evening of the server's day), whatever day it is.
  AccountMenuE2eTest() { clock_ = "2027-01-02T20:00:00Z"; }

  // The client run through the steps until the screen settles, showing it at each step.
  ClientRun Walk(const std::vector<std::string>& steps, const std::string& goal = "") {
    std::vector<std::string> extra{"--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    extra.push_back("--settle");
    return RunClient(extra, goal);
  }

  // The guest of the side-menu scenario saving the account with the e-mail login: the side menu
  // is left open on the member.
  static std::vector<std::string> SignUp(const std::vector<std::string>& after = {}) {
    return e2e::EmailSignUpSteps(kPassword, after);
  }
};

// One line of the side menu, how the road comes to it, and what it opens.
struct MenuLine {
  enum class Who { Guest, GuestAnsweringTheSaveQuestion, Member };
  const char* line;
  Who who;
  const char* window;           // the window that opens, or
  const char* box;              // the box that opens
  const char* shows = nullptr;  // a line the window then shows
};

void PrintTo(const MenuLine& line, std::ostream* out) {
  *out << line.line;
}

class MenuLineE2eTest : public AccountMenuE2eTest,
                        public ::testing::WithParamInterface<MenuLine> {};

// Every line of the side menu opens its popup: a guest's settings, help, how-to-play, rate-us,
// fan page, invitation, VIP lounge, wallet, balance history, withdrawal and daily bonus lines,
// the language choice (listing the shipped language), the account id's copy (which then says so),
// the guest's sign-in (asked to save the account first, as the guest holds cash), and a member's
// account settings and sign-out.
TEST_P(MenuLineE2eTest, TheSideMenusLineOpensItsPopup) {
  const MenuLine& c = GetParam();
  std::vector<std::string> steps;
  switch (c.who) {
    case MenuLine::Who::Guest:
      steps = {"--tap", kMenuButton, "--tap", c.line};
      break;
    case MenuLine::Who::GuestAnsweringTheSaveQuestion:
      steps = {"--answer", "guest_sign_in_refuse_popup_title=ok", "--tap", kMenuButton, "--tap",
               c.line};
      break;
    case MenuLine::Who::Member:
      steps = SignUp({"--tap", c.line});
      break;
  }
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run = c.window ? Reach(c.window, steps) : Walk(steps);
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  // The line the road tapped stands in the menu with its text, under what it opened.
  const auto menu = WindowTree(Picture(run.log, std::string("after tap ") + c.line), "PopupMenu");
  EXPECT_NE(LineOf(menu, std::string("[") + c.line + "] \""), "") << Joined(menu);
  if (c.window) {
    const auto window = WindowTree(EndPicture(run.log), c.window);
    ASSERT_FALSE(window.empty()) << Tail(run.log);
    ExpectNoRawKeys(window);
    if (c.shows) {
      EXPECT_NE(LineOf(window, c.shows), "") << Joined(window);
    }
  } else {
    const auto boxes = LinesAfter(run.log, "client: box \"");
    EXPECT_NE(LineOf(boxes, std::string(c.box) + "\""), "") << Joined(boxes);
  }
}

using Who = MenuLine::Who;
INSTANTIATE_TEST_SUITE_P(
    SideMenu, MenuLineE2eTest,
    ::testing::Values(
        MenuLine{"Button_Menu_Settings", Who::Guest, "Popup_UI_Settings", nullptr},
        MenuLine{"Button_Menu_Help", Who::Guest, "Popup_UI_Help", nullptr},
        MenuLine{"Button_Menu_How_To_Play", Who::Guest, "Popup_UI_Game_Guide", nullptr},
        MenuLine{"Button_Menu_Rate_Us", Who::Guest, "Popup_UI_Rate_Us_Open", nullptr},
        MenuLine{"Button_Menu_Fan_Page", Who::Guest, "Popup_UI_Fan_Page", nullptr},
        MenuLine{"Button_Menu_Invite", Who::Guest, "Popup_UI_Invite", nullptr},
        MenuLine{"Button_Menu_VIP", Who::Guest, "UIVIPMain", nullptr},
        MenuLine{"Button_Menu_Wallet", Who::Guest, "Popup_UI_Wallet", nullptr},
        MenuLine{"Button_Menu_Balance_History", Who::Guest, "Popup_UI_Wallet", nullptr},
        MenuLine{"Button_Menu_Withdraw", Who::Guest, "Withdraw_UI_Common", nullptr},
        MenuLine{"Button_Menu_Attendance", Who::Guest, "Popup_UI_Attendance", nullptr},
        MenuLine{"Button_Menu_Language", Who::Guest, "PopupMenu", nullptr,
                 "[Button_Language] \"English\""},
        MenuLine{"Button_Menu_Copy_Id", Who::Guest, "PopupMenu", nullptr,
                 "[Button_Menu_Copy_Id] \"Copied\""},
        MenuLine{"Button_Menu_Login", Who::GuestAnsweringTheSaveQuestion, "Popup_UI_Common_Sign_Up",
                 nullptr},
        MenuLine{"Button_Menu_Account_Setting", Who::Member, "Account_UI_Common_My", nullptr},
        MenuLine{"Button_Menu_SignOut", Who::Member, nullptr, "lobby_logout_popup_title"}),
    [](const ::testing::TestParamInfo<MenuLine>& info) {
      return std::string(info.param.line).substr(std::string("Button_Menu_").size());
    });

// The rating popup the rate-us line opens names the game; its rate button reports the rating
// once, collects the 50 gems the server thanks it with into the top bar and hands the player to
// the store's review, and the menu no longer offers the rating, neither then nor at the next
// start.
TEST_F(AccountMenuE2eTest, TheRatingIsReportedOnceAndHandsThePlayerToTheStoresReview) {
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run =
      Walk({"--tap", kMenuButton, "--tap", "Button_Menu_Rate_Us", "--tap", "Button_Rate_Us_Store"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto rating =
      WindowTree(Picture(run.log, "after tap Button_Menu_Rate_Us"), "Popup_UI_Rate_Us_Open");
  ASSERT_FALSE(rating.empty()) << Tail(run.log);
  ExpectNoRawKeys(rating);
  EXPECT_NE(LineOf(rating, "\"Do you enjoy Pentroll?\""), "") << Joined(rating);
  EXPECT_NE(LineOf(rating, "[Button_Rate_Us_Store] \"Rate now\""), "") << Joined(rating);
  EXPECT_EQ(ArgsOf("/ILobbyService/SetRateUs"), std::vector<std::string>{"nil"});
  EXPECT_NE(run.log.find("\nin-app review success\n"), std::string::npos) << Tail(run.log);
  const auto end = EndPicture(run.log);
  EXPECT_EQ(WindowTree(end, "Popup_UI_Rate_Us_Open"), std::vector<std::string>{}) << Joined(end);
  EXPECT_NE(LineOf(Picture(run.log, "after tap Button_Menu_Rate_Us"), "[Button_Gem] \"0\""), "");
  EXPECT_NE(LineOf(end, "[Button_Gem] \"50\""), "") << Joined(end);
  const auto menu = WindowTree(end, "PopupMenu");
  ASSERT_FALSE(menu.empty()) << Joined(end);
  EXPECT_EQ(LineOf(menu, "[Button_Menu_Rate_Us]"), "") << Joined(menu);

  const ClientRun again = Reach("PopupMenu", {"--tap", kMenuButton});
  ASSERT_EQ(again.code, 0) << Tail(again.log);
  const auto next = WindowTree(EndPicture(again.log), "PopupMenu");
  ASSERT_FALSE(next.empty()) << Tail(again.log);
  EXPECT_NE(LineOf(next, "[Button_Menu_Fan_Page]"), "") << Joined(next);
  EXPECT_EQ(LineOf(next, "[Button_Menu_Rate_Us]"), "") << Joined(next);
  EXPECT_EQ(ArgsOf("/ILobbyService/SetRateUs").size(), 1u);
}

// The invitation shows the player's code, the 5.00 a friend's sign-up brings and the limit; its
// share button hands the share sheet the invitation with the game's name and the reward; the
// messenger, not installed here, gives its error box and the invitation stays open.
TEST_F(AccountMenuE2eTest, TheInvitationShowsTheCodeAndRewardAndSharesThem) {
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run =
      Walk({"--tap", kMenuButton, "--tap", "Button_Menu_Invite", "--tap", "Button_Invite_Copy",
            "--tap", "Button_Invite_Share", "--tap", "Button_Invite_Messenger"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  const auto invite =
      WindowTree(Picture(run.log, "after tap Button_Menu_Invite"), "Popup_UI_Invite");
  ASSERT_FALSE(invite.empty()) << Tail(run.log);
  ExpectNoRawKeys(invite);
  for (const char* line :
       {"\"FRIEND42\"", "\"$5\"", "\"Invite up to 10 friends\"", "[Button_Invite_Copy] \"Copy\"",
        "[Button_Invite_Share] \"Share\"", "[Button_Invite_Messenger] \"Send by messenger\""}) {
    EXPECT_NE(LineOf(invite, line), "") << line << "\n" << Joined(invite);
  }
  // The message ends with a new line before the link (none in this run), written escaped.
  EXPECT_EQ(LinesAfter(run.log, "client: share sheet "),
            std::vector<std::string>{"\"Invite friends\": Join me in Pentroll! Sign up with my "
                                     "invitation and we both get $5.\\n"});
  const auto boxes = LinesAfter(run.log, "client: box ");
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "\"error_popup_title\": Messenger is not installed on this device."});
  EXPECT_FALSE(WindowTree(EndPicture(run.log), "Popup_UI_Invite").empty()) << Tail(run.log);
}

// The fan page tells what it is, opens each of its pages at the address the server's link table
// gives, outside the application, and closes with its close button.
TEST_F(AccountMenuE2eTest, TheFanPageOpensItsPagesAtTheServersAddresses) {
  StartStandin({"--scenario", "side-menu"});
  const ClientRun run = Walk({"--tap", kMenuButton, "--tap", "Button_Menu_Fan_Page", "--tap",
                              "Button_Fan_Page_Facebook", "--tap", "Button_Fan_Page_Instagram",
                              "--tap", "Popup_UI_Fan_Page(Clone)/Button_Close"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto fanPage =
      WindowTree(Picture(run.log, "after tap Button_Fan_Page_Instagram"), "Popup_UI_Fan_Page");
  ASSERT_FALSE(fanPage.empty()) << Tail(run.log);
  ExpectNoRawKeys(fanPage);
  for (const char* line : {"\"Our fan page\"", "[Button_Fan_Page_Facebook] \"Facebook\"",
                           "[Button_Fan_Page_Instagram] \"Instagram\""}) {
    EXPECT_NE(LineOf(fanPage, line), "") << line << "\n" << Joined(fanPage);
  }
  // The log names a link by its scheme and host.
  EXPECT_EQ(LinesAfter(run.log, "Application.OpenURL: "),
            (std::vector<std::string>{"https://www.facebook.com", "https://www.instagram.com"}));
  // Its close button closes it, back on the side menu.
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowTree(end, "Popup_UI_Fan_Page").empty()) << Joined(end);
  EXPECT_FALSE(WindowTree(end, "PopupMenu").empty()) << Joined(end);
}

// A new device whose guest never accepted the terms meets newer terms of use and privacy
// policy: the sign-in accepts them on the player's behalf, sending the versions the server named
// (terms of use first), with no popup on the way, and the start-up goes on to the lobby.
TEST_F(AccountMenuE2eTest, ANewDevicesSignInAcceptsTheNamedVersionsWithNoPopup) {
  StartStandin({"--scenario", "terms"});
  const ClientRun run = Walk({}, "AppState_Lobby");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  EXPECT_EQ(run.States().back(), "AppState_Lobby");
  EXPECT_EQ(ArgsOf("/IAccountService/AcceptTOUNPP"), std::vector<std::string>{"[3, 2]"});
  EXPECT_LT(IndexOf("/IAccountService/GetTOUNPP"), IndexOf("/IAccountService/AcceptTOUNPP"));
  EXPECT_EQ(run.log.find("Popup_UI_Common_Terms_Agree"), std::string::npos) << Tail(run.log);
}

// A member whose e-mail login was never verified: the side menu offers the verification line;
// it opens the verification popup on the login's address, whose code is asked for and sent, the
// popup's completion closes it, and the menu drops the line, at the next start too.
TEST_F(AccountMenuE2eTest, TheVerificationLineVerifiesAMembersAddressAndLeavesTheMenu) {
  StartStandin({"--scenario", "verify-email"});
  const ClientRun run = Walk({"--tap", kMenuButton, "--tap", "Button_Menu_Verify_Email", "--tap",
                              "Button_Verify_Send_Code", "--type", "Input_Verify_Auth_Code=123456",
                              "--tap", "Button_Verify_Confirm", "--tap", "Button_Verify_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  ExpectNoError(run.log);
  const auto menu =
      WindowTree(Picture(run.log, std::string("after tap ") + kMenuButton), "PopupMenu");
  EXPECT_NE(LineOf(menu, "\"Member\""), "") << Joined(menu);
  EXPECT_NE(LineOf(menu, "[Button_Menu_Verify_Email] \"Verify E-mail\""), "") << Joined(menu);

  const auto form =
      WindowTree(Picture(run.log, "after tap Button_Menu_Verify_Email"), "Email_UI_Common_Verify");
  ASSERT_FALSE(form.empty()) << Tail(run.log);
  ExpectNoRawKeys(form);
  for (const char* line :
       {"\"Verify E-mail\"", "[Input_Verify_Email] \"ada@example.com\"",
        "[Button_Verify_Send_Code] \"Send Code\"", "[Button_Verify_Confirm off] \"Verify\""}) {
    EXPECT_NE(LineOf(form, line), "") << line << "\n" << Joined(form);
  }
  const auto code = ArgsOf("/IAccountService/Request_Auth_Code");
  ASSERT_EQ(code.size(), 1u);
  EXPECT_NE(code[0].find("\"ada@example.com\""), std::string::npos) << code[0];
  const auto verify = ArgsOf("/IAccountService/Verify_Email");
  ASSERT_EQ(verify.size(), 1u);
  EXPECT_NE(verify[0].find("\"ada@example.com\", \"123456\""), std::string::npos) << verify[0];
  // The first confirm sent the code; the second, once answered, closed the completion view.
  const auto end = EndPicture(run.log);
  EXPECT_TRUE(WindowTree(end, "Email_UI_Common_Verify").empty()) << Joined(end);
  const auto after = WindowTree(end, "PopupMenu");
  ASSERT_FALSE(after.empty()) << Joined(end);
  EXPECT_NE(LineOf(after, "\"Member\""), "") << Joined(after);
  EXPECT_EQ(LineOf(after, "[Button_Menu_Verify_Email]"), "") << Joined(after);

  const ClientRun again = Reach("PopupMenu", {"--tap", kMenuButton});
  ASSERT_EQ(again.code, 0) << Tail(again.log);
  const auto next = WindowTree(EndPicture(again.log), "PopupMenu");
  ASSERT_FALSE(next.empty()) << Tail(again.log);
  EXPECT_NE(LineOf(next, "\"Member\""), "") << Joined(next);
  EXPECT_EQ(LineOf(next, "[Button_Menu_Verify_Email]"), "") << Joined(next);
}

}  // namespace account_menu_e2e_test
