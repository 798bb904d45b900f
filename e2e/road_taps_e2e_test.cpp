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

  // The text picture printed at the end of the run, its "| " taken off each line.
  static std::vector<std::string> EndPicture(const std::string& log) {
    std::vector<std::string> picture;
    bool inEnd = false;
    for (const std::string& line : Lines(log)) {
      if (line.rfind("screen: ", 0) == 0) {
        inEnd = line == "screen: end of run";
        picture.clear();
      } else if (inEnd && line.rfind("| ", 0) == 0) {
        picture.push_back(line.substr(2));
      }
    }
    return picture;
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
  // The client ships no coin fly-in window yet: the collect popup lands the amounts on the top
  // bar without it and says so; anything else is an error.
  ExpectNoError(run.log, {"[error] [Collect_UI_Currency] prefabGuid is empty : Gem",
                          "[error] [Collect_UI_Currency] prefabGuid is empty : Cash"});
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

}  // namespace
