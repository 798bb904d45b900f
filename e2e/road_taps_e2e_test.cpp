// The roads a player walks from the lobby's top bar, in the running client as a user walks them:
// the stand-in with the road's scenario, the headless client tapping (and typing) its way through
// the road's screens, then the calls the stand-in received with their arguments and the text
// picture the client shows at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace {

using e2e::ClientRun;
using e2e::Lines;

class RoadTapsE2eTest : public e2e::ClientRunTest {
 protected:
  // The client run to its frame limit (the road's last answer lands after its last tap), showing
  // the screen at the end.
  ClientRun Walk(const std::vector<std::string>& steps, const std::string& frames = "2400") {
    std::vector<std::string> extra{"--frames", frames, "--show"};
    extra.insert(extra.end(), steps.begin(), steps.end());
    return RunClient(extra, "");
  }

  // The arguments of every call of the method the stand-in answered, in order.
  std::vector<std::string> ArgsOf(const std::string& method) const {
    std::vector<std::string> args;
    for (const std::string& call : Calls()) {
      if (Method(call) != method) continue;
      const std::size_t at = call.find(" args=");
      const std::size_t end = call.find(" -> ", at);
      args.push_back(at == std::string::npos ? std::string() : call.substr(at + 6, end - at - 6));
    }
    return args;
  }

  // The line of the picture holding a tappable's name, "" when none does.
  static std::string LineOf(const std::vector<std::string>& picture, const std::string& text) {
    for (const std::string& line : picture) {
      if (line.find(text) != std::string::npos) return line;
    }
    return {};
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
  static std::string Tail(const std::string& log) { return log.substr(log.size() > 6000 ? log.size() - 6000 : 0); }
  // No error line but the given ones.
  static void ExpectNoError(const std::string& log, const std::vector<std::string>& known = {}) {
    for (const std::string& line : Lines(log)) {
      if (std::find(known.begin(), known.end(), line) != known.end()) continue;
      EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
    }
  }
};

// The VIP road: the top bar's VIP strip opens the lounge, its exchange button the exchange popup,
// where the first amount (5.00 cash for 500 gems) is asked at the gold tier's 10 % off and sent
// on the confirmation; the stand-in takes 450 gems, and the top bar shows what it answered.
TEST_F(RoadTapsE2eTest, TheVipLoungesExchangeIsSentAtTheDiscountedPriceAndTheTopBarShowsTheNewAmounts) {
  StartStandin({"--scenario", "vip"});
  const ClientRun run = Walk({"--tap", "Top_Common_Menu/VIP", "--tap", "Button_VIP_Exchange", "--tap",
                              "Amount_VIP_Exchange_0", "--tap", "Button_VIP_Exchange_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The gems fly out of the top bar and the cash into it through the exchange's fly windows.
  ExpectNoError(run.log);
  EXPECT_NE(run.log.find("[Effect_UI_Currency(Clone)] OnOpen"), std::string::npos) << "a fly window opened";
  for (const char* tap : {"Top_Common_Menu/VIP", "Button_VIP_Exchange", "Amount_VIP_Exchange_0", "Button_VIP_Exchange_Confirm"}) {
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

// The withdrawal road: the top bar's cash button opens the wizard on its amount step, where 20.00
// typed shows the withdrawal fee (0.50) and the 19.50 to receive before anything is sent; the
// personal information read from the server goes on, the payout account typed on the method step
// and the confirmation box's OK send the withdrawal, and the complete step shows its reference with the wallet lowered to 7.00.
TEST_F(RoadTapsE2eTest, TheWithdrawalWizardShowsTheFeeSendsTheWithdrawalAndLowersTheWallet) {
  StartStandin({"--scenario", "cash-out"});
  const ClientRun run = Walk({"--answer", "account_withdraw_apply_popup_title=ok", "--tap", "Top_Common_Menu/Button_Cash",
                              "--type", "Input_Withdraw_Amount=20", "--tap", "Input_Withdraw_Amount", "--tap",
                              "Button_Withdraw_Confirm", "--tap",
                              "Button_Withdraw_Confirm", "--type", "Input_Withdraw_Account=ada@example.com", "--tap",
                              "Button_Withdraw_Confirm"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  // The stand-in's player has no interstitial to show before the wizard: the client says so.
  ExpectNoError(run.log, {"[error] 播放插屏广告失败"});
  // What is typed is not logged, only its length.
  EXPECT_NE(run.log.find("client: type Input_Withdraw_Amount (2 bytes)\n"), std::string::npos);
  EXPECT_NE(run.log.find("client: type Input_Withdraw_Account (15 bytes)\n"), std::string::npos);

  // The fee and the amount received stood on the amount step before the withdrawal was asked for
  // (pictured after the field's second tap, a frame after it took the typed amount).
  const std::size_t feeShown = run.log.find("[Input_Withdraw_Amount] \"20\"");
  ASSERT_NE(feeShown, std::string::npos) << Tail(run.log);
  const std::size_t asked = run.log.find("client: box \"account_withdraw_apply_popup_title\"");
  ASSERT_NE(asked, std::string::npos) << Tail(run.log);
  const std::string amountStep = run.log.substr(feeShown, run.log.find("screen: ", feeShown) - feeShown);
  EXPECT_LT(feeShown, asked);
  EXPECT_NE(amountStep.find("\"-$0.50\""), std::string::npos) << amountStep;
  EXPECT_NE(amountStep.find("\"$19.50\""), std::string::npos) << amountStep;

  // One withdrawal, of the reference the server readied, to the typed account.
  const auto sent = ArgsOf("/ICashService/WithdrawalProcess");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("[9001, ", 0), 0u) << sent[0];
  EXPECT_NE(sent[0].find("\"ada@example.com\""), std::string::npos) << sent[0];
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Withdrawal").size(), 1u);

  // The complete step with the amount received, and the top bar's cash lowered to what the server said.
  const auto picture = EndPicture(run.log);
  EXPECT_NE(LineOf(picture, "\"Withdrawal Requested\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "\"19.50\""), "") << Joined(picture);
  EXPECT_NE(LineOf(picture, "[Button_Cash]").find("\"$7\""), std::string::npos) << Joined(picture);
}

}  // namespace
