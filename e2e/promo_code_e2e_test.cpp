// The promotion code popup in the running client as a player meets it: the side menu's line
// opens it, a code the server refuses shows the refusal and leaves the popup for another code,
// the player's own invitation code is refused without asking the server, and a valid code is
// checked, used and its gems collected into the top bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace promo_code_e2e_test {

using e2e::ClientRun;
using e2e::ExpectShows;
using e2e::Tail;
using e2e::WindowSection;

constexpr const char* kMenuButton = "Top_Common_Menu/Button_Settings";

class PromoCodeE2eTest : public e2e::ClientRunTest {
 protected:
  // Every picture printed under "screen: <when>", in order, each as its lines.
  static std::vector<std::vector<std::string>> Pictures(const std::string& log,
                                                        const std::string& when) {
    std::vector<std::vector<std::string>> pictures;
    bool inside = false;
    for (const std::string& line : e2e::Lines(log)) {
      if (line.rfind("screen: ", 0) == 0) {
        inside = line == "screen: " + when;
        if (inside) pictures.emplace_back();
      } else if (inside && line.rfind("| ", 0) == 0) {
        pictures.back().push_back(line.substr(2));
      }
    }
    return pictures;
  }
};

// The guest opens the popup from the side menu and tries three codes, answering each error box:
// "THANKS10", which the server says was used already (the popup stays for another code), the
// guest's own invitation code "FRIEND42" (refused on the device, never sent), then "WELCOME500",
// which is checked, used without giving up its rewards, and whose 500 gems fly into the top bar
// once the popup has closed.
TEST_F(PromoCodeE2eTest, ARefusedCodeKeepsThePopupTheOwnCodeIsNotSentAndAValidCodesGemsArrive) {
  StartStandin({"--scenario", "promo-code"});
  const ClientRun run = RunClient({"--show",
                                   "--answer",
                                   "error_popup_title=ok",
                                   "--tap",
                                   kMenuButton,
                                   "--tap",
                                   "Button_Menu_Promo",
                                   "--type",
                                   "Input_Promo_Code=THANKS10",
                                   "--tap",
                                   "Button_Promo_Submit",
                                   "--type",
                                   "Input_Promo_Code=FRIEND42",
                                   "--tap",
                                   "Button_Promo_Submit",
                                   "--type",
                                   "Input_Promo_Code=WELCOME500",
                                   "--tap",
                                   "Button_Promo_Submit",
                                   "--settle"},
                                  "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);

  // The menu's line and the popup it opens over the menu, in the shipped words, with the guest's
  // note and the submit switched off until a code is typed.
  const std::vector<std::string> opened = Picture(run.log, "after tap Button_Menu_Promo");
  EXPECT_NE(LineOf(opened, "[Button_Menu_Promo] \"Promo Code\""), "") << e2e::Joined(opened);
  const std::string popup = WindowSection(opened, "Popup_UI_Promo");
  ASSERT_NE(popup, "") << e2e::Joined(opened);
  e2e::ExpectNoRawKeys(e2e::Lines(popup));
  ExpectShows(popup, {"\"Promo Code\"", "[Input_Promo_Code]",
                      "\"Rewards you redeem as a guest stay on this device. Save your account to "
                      "keep them.\"",
                      "[Button_Promo_Submit off] \"Redeem\""});

  // The refused code showed the server's refusal, the own code its box at the tap (the run logs a
  // box it keeps once, its picture shows each showing); only the other two codes reached the
  // server, the valid one checked and then used without giving its rewards up.
  EXPECT_EQ(
      e2e::LinesAfter(run.log, "client: box "),
      std::vector<std::string>{"\"error_popup_title\": You have already used this promo code."});
  const auto submitted = Pictures(run.log, "after tap Button_Promo_Submit");
  ASSERT_EQ(submitted.size(), 3u) << Tail(run.log);
  const std::string ownCodeBox = WindowSection(submitted[1], "Box_UI_MessageOk2");
  EXPECT_NE(ownCodeBox.find("\"You cannot use your own code.\""), std::string::npos)
      << e2e::Joined(submitted[1]);
  EXPECT_EQ(ArgsOf("/ILobbyService/CheckPromoCode"),
            (std::vector<std::string>{"\"THANKS10\"", "\"WELCOME500\""}));
  EXPECT_EQ(ArgsOf("/ILobbyService/UsePromoCode"),
            std::vector<std::string>{"[\"WELCOME500\", false]"});
  EXPECT_LT(IndexOf("/ILobbyService/CheckPromoCode"), IndexOf("/ILobbyService/UsePromoCode"));

  // After each refusal the popup was still there to take the next code, its box answered.
  const auto typed = Pictures(run.log, "after tap Input_Promo_Code");
  ASSERT_EQ(typed.size(), 3u) << Tail(run.log);
  for (std::size_t i = 1; i < typed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(WindowSection(typed[i], "Popup_UI_Promo"), "") << e2e::Joined(typed[i]);
    EXPECT_EQ(WindowSection(typed[i], "Box_UI_MessageOk2"), "") << e2e::Joined(typed[i]);
    EXPECT_NE(LineOf(typed[i], "[Button_Gem] \"0\""), "") << e2e::Joined(typed[i]);
  }

  // The collect flew the gems in; the popup has closed and the top bar shows the 500 gems.
  int flown = 0;
  for (const std::string& line : e2e::Lines(run.log)) {
    if (line == "[Effect_UI_Currency(Clone)] OnOpen") ++flown;
  }
  EXPECT_GE(flown, 1) << Tail(run.log);
  const std::vector<std::string> end = EndPicture(run.log);
  EXPECT_EQ(WindowSection(end, "Popup_UI_Promo"), "") << e2e::Joined(end);
  ExpectShows(WindowSection(end, "Top_Common_Menu"), {"[Button_Gem] \"500\""});
}

}  // namespace promo_code_e2e_test
