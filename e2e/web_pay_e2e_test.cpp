// A web-payment build's deposit from a place that allows cash, in the running client: the shop's
// deposit prepares the purchase with the game server and opens the payment page's popup (its
// template named by the shipped Setting_Web_View), whose web view fetches the provider's page
// from the stand-in. What the player then does on the page (its script's message) is given to the
// run: a paid page completes the purchase with the game server, a cancelled one says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace web_pay_e2e_test {

using e2e::ClientRun;
using e2e::Tail;
using e2e::WindowSection;

class WebPayE2eTest : public e2e::ClientRunTest {
 protected:
  // The deposit of the $10 product from the shop, the page answering with pageMessage (none:
  // the player stays on the page), run until goal.
  ClientRun Deposit(const std::string& pageMessage, std::vector<std::string> goal) {
    StartStandin({"--scenario", "web-pay"});
    page_ = http_ + "/pay/start";
    std::vector<std::string> args{"--show", "--web-pay", page_};
    if (!pageMessage.empty()) args.insert(args.end(), {"--web-page", pageMessage});
    for (const char* tap :
         {"Button_Notice_Close", "Button_PrizesRanking_Close", "Button_Cash_Mine_Close",
          "Button_Event_Close", "Button_Close", "Btn_Shop", "Product_UI_Shop_102/Button_Deposit"})
      args.insert(args.end(), {"--tap", tap});
    args.insert(args.end(), goal.begin(), goal.end());
    return RunClient(args, "");
  }
  void ExpectPreparedOnce() {
    // The $10 product prepared once by the PayPal road.
    EXPECT_EQ(ArgsOf("/ICashService/Ready_Paypal_Purchase"),
              std::vector<std::string>{"[3, 102, 0]"});
    for (const char* other : {"/ICashService/PaymentPurchase", "/ICashService/CardPurchase"})
      EXPECT_FALSE(Received(other)) << other;
  }
  std::string page_;
};

TEST_F(WebPayE2eTest, AnAllowedWebDepositPreparesThePurchaseAndOpensItsPage) {
  const ClientRun run = Deposit("", {"--until-window", "View_UI_Common_Web(Clone)"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(run.log.find("the payment page cannot be opened"), std::string::npos);
  // The page's popup stands open with its way out.
  const std::string page = WindowSection(EndPicture(run.log), "View_UI_Common_Web");
  EXPECT_NE(page.find("[Button_Web_View_Close]"), std::string::npos) << Tail(run.log);
  ExpectPreparedOnce();
  EXPECT_FALSE(Received("/ICashService/PayPalPurchase")) << "nothing is paid until the page says";
}

TEST_F(WebPayE2eTest, APagePaidCompletesThePurchaseOnceAndTheWalletShowsIt) {
  const ClientRun run = Deposit("success", {"--settle"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  // The provider's page was fetched by the popup's web view.
  EXPECT_NE(e2e::ReadText(StandinLog()).find("standin: payment page\n"), std::string::npos);
  ExpectPreparedOnce();
  EXPECT_EQ(ArgsOf("/ICashService/PayPalPurchase"), std::vector<std::string>{"[3, 4242]"});
  const std::vector<std::string> picture = EndPicture(run.log);
  std::string shown;
  for (const std::string& line : picture) shown += line + "\n";
  EXPECT_EQ(shown.find("window View_UI_Common_Web"), std::string::npos) << "the page is closed";
  EXPECT_NE(shown.find("[Button_Gem] \"300\"\n    [Button_Cash] \"$22\"\n"), std::string::npos)
      << shown;
}

TEST_F(WebPayE2eTest, APageCancelledClosesAndSaysThePaymentDidNotGoThrough) {
  const ClientRun run = Deposit("cancel", {"--until-window", "Box_UI_MessageOk2(Clone)"});
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  ExpectPreparedOnce();
  EXPECT_FALSE(Received("/ICashService/PayPalPurchase"));
  const std::string box = WindowSection(EndPicture(run.log), "Box_UI_MessageOk2");
  EXPECT_NE(box.find(ShippedText("error_popup_paypal_false_text")), std::string::npos) << box;
  EXPECT_EQ(WindowSection(EndPicture(run.log), "View_UI_Common_Web"), "");
}

}  // namespace web_pay_e2e_test
