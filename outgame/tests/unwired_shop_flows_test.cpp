// The product flows with the shop left unwired (nothing filled the shop flows' port): each
// road says why in the log and ends without a popup, a payment page or a callback, rather than
// reporting a purchase that nobody could make.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shop_products.h"
#include "outgame/shop_flow_port.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace unwired_shop_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using Corvel::Outgame::ShopFlowPort;

// Runs the product flow and the raw port questions while ShopFlowPort holds nothing, and checks
// what is logged, sent and opened. The fixture's server script answers the prepare request, so the
// flow gets as far as a prepared purchase before it needs the shop. From there the checks are
// mostly negative: no later request, no popup, no answer to the callback. The error log is what
// tells the two card roads apart.
constexpr const char* kReady = "ICashService/Ready_Purchase";

class UnwiredShopFlowsTest : public OutgameFlowTest {
 protected:
  // Both payment popups have templates and GUIDs here, so an empty popup list later means that the
  // flow stopped, not that a template was lacking.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-pay", "Popup_UI_Shop_Payment");
    PopupTemplate("g-bind", "Popup_UI_Shop_Binding");
    Start(R"({"Popup_UI_Shop_Payment": "g-pay", "Popup_UI_Shop_Binding": "g-bind"})");
    Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
    Ban(false);
  }
};

TEST_F(UnwiredShopFlowsTest, APreparedPurchaseOpensNoPaymentPopupAndSaysWhy) {
  struct Case {
    const char* name;
    const char* token;
    const char* logged;
  };
  // The token in the server's answer picks the road: an empty one leads to card entry, "tok_9" to
  // the saved card. Each road logs its own line.
  const Case cases[] = {{"card entry", "", "the card payment popup is not opened"},
                        {"saved card", "tok_9", "the saved card popup is not opened"}};
  ASSERT_EQ(ShopFlowPort::Get(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    eng::LogCapture log;
    S::Ready_Purchase ready;
    ready.errorCode = S::ErrorCode::SUCCESS;
    ready.product_id = rt::NStr(std::string("42"));
    ready.token = rt::NStr(std::string(c.token));
    script_->Answer(kReady, ready);
    auto product = std::make_shared<S::dashboard_product>();
    product->product_id = 42;
    Outgame().OpenSpecialProductPaymentPopup(product, 3, true, Record());
    // Unwired, the payment setting reads as the card road: the purchase is prepared first.
    ASSERT_TRUE(RunUntil([this] { return !script_->CallsOf("Ready_Purchase").empty(); }));
    // The request has been seen, but the flow may still be running; settling gives a late popup,
    // request or callback time to appear before the checks for absence.
    Settle();
    EXPECT_TRUE(script_->CallsOf("Ready_Paypal_Purchase").empty());
    EXPECT_TRUE(script_->CallsOf("CardPurchase").empty());
    EXPECT_TRUE(popups_.Opened().empty());
    EXPECT_TRUE(answers_.empty()) << "nothing was bought, so nothing is reported";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "[ShopFlowPort] No shop flows"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the payment setting is unknown"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
  }
}

TEST_F(UnwiredShopFlowsTest, TheRawAnswersAreFalseOrEmptyAndEachIsLogged) {
  eng::LogCapture log;
  EXPECT_FALSE(ShopFlowPort::IsWebViewPayment());
  EXPECT_EQ(ShopFlowPort::PaymentUrl(), "");
  EXPECT_FALSE(ShopFlowPort::IsTutorialProgressing());
  // Three questions and three errors in total: a repeated or a silent answer would change the
  // count.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 3u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the payment page is unknown"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no tutorial is known to run"));
}

}  // namespace unwired_shop_flows_test
