// The offer port the start-up installs for the charge popup: an offer's tap opens the lobby
// banner's own event popup through the lobby's event popup manager and answers, once that
// popup closes, whether a product was bought there.
#include "app/root/charge_offer_port.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/product_offer_containers.h"
#include "engine/ui/layout_rect.h"
#include "events/popups/offer_popup_port.h"
#include "lobby/lobby_event_popup_ports.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace charge_offer_port_test {

namespace S = Corvel::Shared;
using Corvel::Outgame::LobbyEvent::LobbyEventPopupClass;
using Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts;
using Corvel::Outgame::MoneyShortage::OfferPopupPort;
using Corvel::UI::Popup::Popup_UI_Base_Event;

class ChargeOfferPortTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Registers a bare event popup and replaces the lobby's opener with one that records each
  // request, so the test sees what the offer port asked for without the real event screens.
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-event", "Event", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Event");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Popup_UI_Base_Event>();
      return root;
    });
    Start();
    // The lobby's popup port as the event screens fill it: the event popup of the class opens.
    LobbyEventPopupPorts::SetPopupOpener(
        [this](LobbyEventPopupClass popupClass, const std::string&, const UIParams& param) {
          opened_.push_back(popupClass == LobbyEventPopupClass::BaseEvent ? "event" : "other");
          rt::Box index;
          // The box is inspected only if the key was found. A missing index, or one of another
          // type, is recorded as -1, so product 8 gives "event 8" and a lost index "event -1".
          const bool has = param.TryGetValue("EventIndex", index) && index.Is<int32_t>();
          opened_.back() += " " + std::to_string(has ? index.Get<int32_t>() : -1);
          UIManager::Instance()->Add<Popup_UI_Base_Event>("g-event");
        });
  }
  // Both ports outlive a single test. The opener captures this fixture and must be cleared before
  // it goes, and the test's first assertion expects the offer port to be empty.
  void TearDown() override {
    OfferPopupPort::Install(nullptr);
    LobbyEventPopupPorts::SetPopupOpener(nullptr);
    WindowStackTest::TearDown();
  }
  std::vector<std::string> opened_;
};

TEST_F(ChargeOfferPortTest, AnOfferTapOpensItsBannersEventPopupAndAnswersByItsPurchase) {
  ASSERT_EQ(OfferPopupPort::Get(), nullptr);
  Corvel::App::InstallChargeOfferPort();
  auto* port = OfferPopupPort::Get();
  ASSERT_NE(port, nullptr) << "installed at start-up";
  // Both rounds use the same installed port, so the second also shows that a purchase in the first
  // does not leak into the next answer.
  for (const bool buys : {true, false}) {
    SCOPED_TRACE(buys ? "bought" : "closed");
    opened_.clear();
    auto banner = std::make_shared<Corvel::Data::Info_Special_Product>();
    banner->product_id = 8;
    banner->image_name = rt::NStr(std::string("Holiday"));
    // The task is kept, not awaited, so the test can act on the popup while the port is still
    // waiting.
    auto waiting = port->OpenAndAwaitPurchase(banner);
    driver_.Tick(2);
    EXPECT_EQ(opened_, std::vector<std::string>{"event 8"}) << "the special product's own popup";
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Base_Event>(eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(waiting.IsCompleted()) << "waits for the banner's popup";
    // Set before the popup is removed, because the port answers from the purchase once the popup
    // has closed.
    if (buys) popup->PurchasedProduct = banner;
    popup->Remove();
    // The result may be read only from a completed task, so a wait that runs out stops the test
    // here.
    ASSERT_TRUE(driver_.TickUntil([&] { return waiting.IsCompleted(); }, 30));
    const auto outcome = waiting.GetResult();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->purchased, buys);
    // A missing product counts as 0: the bought round expects 8, the closed round 0.
    EXPECT_EQ(outcome->product ? outcome->product->ProductID() : 0, buys ? 8 : 0);
  }
}

}  // namespace charge_offer_port_test
