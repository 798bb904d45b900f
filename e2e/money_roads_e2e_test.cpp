// The money roads a refusal or the server's own figures decide, in the running client against
// the stand-in: the wallet's withdrawal summary with the fee the server answered, a compensation
// prize whose claim the server refuses, and a room leaderboard's collect the server refuses. Each
// run ends once the screen has settled after its last tap; the verdicts are the calls the
// stand-in received, the boxes the client showed and the text picture at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::Joined;
using e2e::Lines;
using e2e::Tail;
using e2e::WindowSection;

class MoneyRoadsE2eTest : public e2e::ClientRunTest {
 protected:
  // The client run until the screen settles after the last tap, showing the screen at the end.
  ClientRun Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> extra{"--show", "--settle"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    return RunClient(extra, "");
  }
  static bool Shows(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
  }
  // The boxes the client showed, by their "client: box" lines.
  static std::vector<std::string> Boxes(const std::string& log) {
    std::vector<std::string> boxes;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("client: box ", 0) == 0) boxes.push_back(line.substr(12));
    }
    return boxes;
  }
};

// The wallet's withdraw of 20.00 opens the summary, whose Next prepares the withdrawal with no fee
// of the client's own; the server answers a fee of 2.50, and the transaction shows that fee and
// the 17.50 paid out under the reference it reserved. Nothing more is sent before the confirm.
TEST_F(MoneyRoadsE2eTest, TheWithdrawalSummaryShowsAndTakesOffTheFeeTheServerAnswered) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run =
      Walk({"--tap", "Button_Cash_Mine_Close", "--tap", "Top_Common_Menu/Button_Cash", "--tap",
            "Button_Withdraw_History", "--type", "Input_Wallet_Amount=20", "--tap",
            "Button_Wallet_Withdraw", "--tap", "Button_Account_Withdrawal_Next"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Withdrawal"), std::vector<std::string>{R"(["20", "0"])"});
  EXPECT_TRUE(ArgsOf("/ICashService/WithdrawalProcess").empty());
  const auto transaction =
      Lines(WindowSection(EndPicture(run.log), "Popup_UI_Account_Transaction"));
  ASSERT_FALSE(transaction.empty()) << Joined(EndPicture(run.log));
  EXPECT_TRUE(Shows(transaction, "$2.50")) << Joined(transaction);
  EXPECT_TRUE(Shows(transaction, "$17.50")) << Joined(transaction);
  EXPECT_TRUE(Shows(transaction, "#9001")) << Joined(transaction);
  EXPECT_FALSE(Shows(transaction, "$19")) << Joined(transaction);
}

// The lobby opens the pending compensation; the server refuses its claim: the error box shows,
// nothing is paid in, the prize stays open, and its claim button claims it again.
TEST_F(MoneyRoadsE2eTest, ARefusedCompensationClaimShowsItsBoxAndThePrizeStaysToBeClaimedAgain) {
  StartStandin({"--scenario", "compensation", "--status",
                "/IAccountService/GetPayment_Operator=INVALID_PARAM"});
  ExpectFaultLine("[error] Payment_Operator Error PayIdx: 4",
                  "the server refuses the compensation's claim, each time it is tapped");
  const ClientRun run = Walk({"--answer", "error_popup_title=ok", "--tap", "Button_Prize_Claim",
                              "--tap", "Button_Prize_Claim"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_EQ(ArgsOf("/IAccountService/GetPayment_Operator"), (std::vector<std::string>{"4", "4"}));
  // The refusal's box, answered before the second claim.
  const auto boxes = Boxes(run.log);
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const std::string& box) {
    return box.rfind("\"error_popup_title\"", 0) == 0;
  })) << Joined(boxes);
  const auto picture = EndPicture(run.log);
  const auto prize = Lines(WindowSection(picture, "Popup_UI_Common_Prize"));
  ASSERT_FALSE(prize.empty()) << Joined(picture);
  EXPECT_TRUE(Shows(prize, "\"Sorry for the outage\"")) << Joined(prize);
  EXPECT_TRUE(Shows(prize, "[Button_Prize_Claim]")) << Joined(prize);
  // Nothing was paid in: the top bar's gems are not the 300 of the prize.
  const auto gems = std::find_if(picture.begin(), picture.end(), [](const std::string& line) {
    return line.find("[Button_Gem]") != std::string::npos;
  });
  ASSERT_NE(gems, picture.end()) << Joined(picture);
  EXPECT_EQ(gems->find("\"300\""), std::string::npos) << *gems;
}

// The league game won: the leaderboard its end opens offers room R7's prize, whose collect the
// server refuses. The error box shows, the collect is sent once, and nothing is counted: the
// stored league collect count is not raised (the next collects need no advert yet).
TEST_F(MoneyRoadsE2eTest, ARefusedLeaderboardCollectShowsItsBoxAndCountsNothing) {
  StartStandin(
      {"--scenario", "league-game-prize", "--status", "/ILobbyService/Collect_V2=INVALID_PARAM"});
  const ClientRun run = Walk({"--answer", "error_popup_title=ok", "--tap", "List_UI_Lobby_League_3",
                              "--tap", "Button_Enter_Cash", "--tap", "Button_Rozed_Result_OK",
                              "--tap", "Popup_UI_Leaderboard/Collect"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  EXPECT_NE(run.log.find("client: tap Popup_UI_Leaderboard/Collect\n"), std::string::npos)
      << Tail(run.log);
  const auto collects = ArgsOf("/ILobbyService/Collect_V2");
  ASSERT_EQ(collects.size(), 1u);
  EXPECT_NE(collects[0].find("\"R7\""), std::string::npos) << collects[0];
  const auto boxes = Boxes(run.log);
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const std::string& box) {
    return box.rfind("\"error_popup_title\"", 0) == 0;
  })) << Joined(boxes);
  // The league collect count the client keeps (the fifth collect on asks for an advert) is not
  // raised by a collect the server refused.
  std::ifstream stored(Data() / "stored_settings.txt", std::ios::binary);
  const std::string settings((std::istreambuf_iterator<char>(stored)), {});
  ASSERT_FALSE(settings.empty());
  for (const std::string& line : Lines(settings)) {
    if (line.find(".LeagueCollectCount.") == std::string::npos) continue;
    EXPECT_EQ(line.substr(line.rfind('\t') + 1), "0") << line;
  }
  // The top bar's cash is not raised by the refused prize.
  const auto picture = EndPicture(run.log);
  const auto cash = std::find_if(picture.begin(), picture.end(), [](const std::string& line) {
    return line.find("[Button_Cash]") != std::string::npos;
  });
  if (cash != picture.end()) {
    EXPECT_EQ(cash->find("7.30"), std::string::npos) << *cash;
  }
}

}  // namespace
