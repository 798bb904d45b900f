// A web-payment build's deposit from a place that allows cash, in the running client: the shop's
// deposit prepares the purchase with the game server and opens the payment page's popup (its
// template named by the shipped Setting_Web_View), which stands open for the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/child_process.h"
#include "e2e/testing/client_run_fixture.h"

namespace web_pay_e2e_test {

using e2e::ClientRun;
using e2e::Tail;
using e2e::WindowSection;

class WebPayE2eTest : public e2e::ClientRunTest {};

TEST_F(WebPayE2eTest, AnAllowedWebDepositPreparesThePurchaseAndOpensItsPage) {
  StartStandin({"--scenario", "web-pay"});
  std::vector<std::string> args{"--show", "--web-pay", "https://pay.example.test/start"};
  for (const char* tap :
       {"Button_Notice_Close", "Button_PrizesRanking_Close", "Button_Cash_Mine_Close",
        "Button_Event_Close", "Button_Close", "Btn_Shop", "Product_UI_Shop_102/Button_Deposit"})
    args.insert(args.end(), {"--tap", tap});
  args.insert(args.end(), {"--until-window", "View_UI_Common_Web(Clone)"});
  const ClientRun run = RunClient(args, "");
  ASSERT_EQ(run.code, 0) << Tail(run.log);
  e2e::ExpectNoError(run.log);
  EXPECT_EQ(run.log.find("the payment page cannot be opened"), std::string::npos);
  // The page's popup stands open with its way out.
  const std::string page = WindowSection(EndPicture(run.log), "View_UI_Common_Web");
  EXPECT_NE(page.find("[Button_Web_View_Close]"), std::string::npos) << Tail(run.log);
  // The $10 product prepared once by the PayPal road; nothing is paid until the page answers.
  EXPECT_EQ(ArgsOf("/ICashService/Ready_Paypal_Purchase"), std::vector<std::string>{"[3, 102, 0]"});
  for (const char* purchase : {"/ICashService/PayPalPurchase", "/ICashService/PaymentPurchase",
                               "/ICashService/CardPurchase"})
    EXPECT_FALSE(Received(purchase)) << purchase;
}

}  // namespace web_pay_e2e_test
