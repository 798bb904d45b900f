// The out-game flows' road into the shop and the tutorial as the composition root fills it:
// the waiting-advert popup of the shop's adverts over the window stack, and the tutorial's
// state as the secret-pack offer after a level sees it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/root/shop_flow_port_fill.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/tests/tutorial_window_bundle.h"
#include "net/protocol/shop_products.h"
#include "outgame/shop_flow_port.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "shop/ads/popup_ui_waiting_advertisement.h"
#include "shop/payment/popup_ui_shop_payment.h"

namespace shop_flow_port_fill_test {

using namespace outgame_flow_fixture;
using Corvel::Outgame::ShopFlowPort;
using Corvel::UI::Popup::Popup_UI_Waiting_Advertisement;

// Fixture for flows that wait on a shop popup. It puts the popup templates into the out-game flow
// fixture and fills the shop ports the way the application does.
class WaitingAdFlowTest : public OutgameFlowTest {
 protected:
  // Runs for each test, so ports that one test empties are filled again before the next one
  // starts.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Corvel::App::RegisterShopFlowPort();
  }
  // The template's GUID and the GUID in the JSON path table must agree. The flow looks the popup
  // up by class name and opens whatever GUID stands there.
  void StartWithWaitingPopup() {
    PopupTemplate("g-wait", "Popup_UI_Waiting_Advertisement");
    Start(R"({"Popup_UI_Waiting_Advertisement": "g-wait"})");
  }
};

TEST_F(WaitingAdFlowTest, TheWaitingAdvertPopupTurnsItsResultIntoOneCallback) {
  StartWithWaitingPopup();
  struct Case {
    const char* name;
    bool watched;
    bool callbacks;
  };
  // The last two rows pass empty std::function objects. Calling an empty one throws, so the flow
  // has to check each callback before it runs it and still complete.
  const Case cases[] = {{"watched", true, true},
                        {"closed", false, true},
                        {"watched, no callbacks", true, false},
                        {"closed, no callbacks", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> called;
    std::function<void()> onSuccess, onFailed;
    if (c.callbacks) {
      onSuccess = [&called] { called.push_back("success"); };
      onFailed = [&called] { called.push_back("failed"); };
    }
    // The list of opened popups grows over the four cases, so each case compares against its own
    // starting count.
    const std::size_t before = popups_.Opened().size();
    auto task = Outgame().ShowWaitingAdPopup(14, onSuccess, onFailed);
    Frame();
    ASSERT_EQ(popups_.Opened().size(), before + 1);
    const auto& opened = popups_.Opened().back();
    EXPECT_EQ(opened.className, "Popup_UI_Waiting_Advertisement");
    EXPECT_EQ(opened.guid, "g-wait");
    EXPECT_EQ(opened.layer, eUILayer::BASE);
    EXPECT_EQ(opened.params, std::vector<std::string>{"PLACEMENT=14"});
    // The flow must still be waiting here: the popup is open but has given no answer yet.
    EXPECT_FALSE(task.IsCompleted());
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Waiting_Advertisement>(eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    if (c.watched) {
      popup->OnWatched();
    } else {
      popup->OnClickClose();
    }
    ASSERT_TRUE(Run(task));
    if (c.callbacks) {
      // Comparing the whole list catches a second call as well as the wrong one: a watched video
      // must leave exactly "success", a closed popup exactly "failed".
      EXPECT_EQ(called, std::vector<std::string>{c.watched ? "success" : "failed"});
    }
  }
}

TEST_F(WaitingAdFlowTest, AWaitingAdvertPopupThatCannotOpenFailsAtOnce) {
  Start();  // no template for the popup
  bool failed = false;
  auto task = Outgame().ShowWaitingAdPopup(
      3, [] { FAIL() << "no video was shown"; }, [&failed] { failed = true; });
  // No frame runs before this check, so the failure has to be reported inside the call itself.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(failed);
}

// The waiting popup torn down from inside what its close runs.
TEST_F(WaitingAdFlowTest, AWaitingAdvertPopupDestroyedFromItsCallbacksEndsTheFlow) {
  StartWithWaitingPopup();
  struct Case {
    const char* name;
    bool watched;
    bool destroyBeforeResult;
  };
  // Both callbacks are the same function, so the test counts answers without telling success from
  // failure. In the last row the destroy branch is taken first and `watched` plays no part.
  const Case cases[] = {{"success clears the stack", true, false},
                        {"failure clears the stack", false, false},
                        {"destroyed before its result", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    auto clear = [&calls] {
      ++calls;
      // Clears the stack while the popup's own closing code is still running, so the code after
      // the callback cannot count on the popup being there.
      UIManager::Instance()->Clear(true);
    };
    auto task = Outgame().ShowWaitingAdPopup(7, clear, clear);
    Frame();
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Waiting_Advertisement>(eUILayer::BASE);
    ASSERT_NE(popup, nullptr);
    if (c.destroyBeforeResult) {
      eng::Destroy(popup->GetSceneObject());
    } else if (c.watched) {
      popup->OnWatched();
    } else {
      popup->OnClickClose();
    }
    ASSERT_TRUE(Run(task, 5.0));
    // Exactly one answer even when the popup was destroyed without giving a result; the flow must
    // neither hang nor answer twice.
    EXPECT_EQ(calls, 1);
  }
}

// The start-up's ports replaced (here: emptied) while their popup is open: the flow that asked
// still ends on the popup's answer, through the port it began with.
TEST_F(WaitingAdFlowTest, PortsEmptiedWhileTheirPopupIsOpenStillEndTheFlowThatAsked) {
  PopupTemplate("g-pay", "Popup_UI_Shop_Payment");
  PopupTemplate("g-wait", "Popup_UI_Waiting_Advertisement");
  Start(R"({"Popup_UI_Waiting_Advertisement": "g-wait", "Popup_UI_Shop_Payment": "g-pay"})");
  std::vector<std::string> called;
  auto waiting = Outgame().ShowWaitingAdPopup(
      2, [&called] { called.push_back("success"); }, [&called] { called.push_back("failed"); });
  Frame();
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Waiting_Advertisement>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // The popup is already open, so the answer below has to arrive without looking the port up
  // again.
  Corvel::Outgame::WaitingAdPort::Set(nullptr);
  popup->OnWatched();
  ASSERT_TRUE(Run(waiting));
  EXPECT_EQ(called, std::vector<std::string>{"success"});

  // Fills the ports again so that the payment half starts from a working state.
  Corvel::App::RegisterShopFlowPort();
  auto product = std::make_shared<S::dashboard_product>();
  product->product_id = 8;
  auto payment = ShopFlowPort::OpenCardPayment(product, 1, false, {});
  Frame();
  auto* card =
      UIManager::Instance()->GetUIBase<Corvel::Shop::Popup_UI_Shop_Payment>(eUILayer::BASE);
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(payment.IsCompleted());
  ShopFlowPort::Set(nullptr);
  // Closes the popup without paying. The result is still true, because it tells whether the popup
  // opened and not whether a payment was made.
  card->Remove();
  ASSERT_TRUE(Run(payment));
  EXPECT_TRUE(payment.GetResult()) << "the popup opened";
}

// The secret-pack offer after a game level holds back while a tutorial of the table runs: the
// filled port answers the tutorial manager's own state, before, during and after a skip.
TEST_F(WaitingAdFlowTest, TheTutorialAnswerFollowsATutorialOfTheTableFromStartToSkip) {
  Start();
  EXPECT_FALSE(ShopFlowPort::IsTutorialProgressing());
  tutorial_fixture::WriteTutorialWindowBundle(
      CacheFolder(), {}, [this](const std::string& name, const tutorial_fixture::Bytes& bytes) {
        return BundlePipelineTest::Record(name, bytes);
      });
  // A single step that waits 3600 seconds keeps the tutorial running through the few frames of the
  // test, so only the skip can end it.
  tutorial_fixture::LoadTutorialTable(
      PackageFolder(), R"([{"Index":5,"Command":"WaitForSeconds","CommandValue":"3600"}])");
  Corvel::Data::Manager_Tutorial* tutorial = Corvel::Data::Manager_Tutorial::Instance();
  std::vector<bool> ends;
  ASSERT_TRUE(tutorial->StartTutorial(5, [&](bool isSkip) { ends.push_back(isSkip); }));
  // Asked before the first frame and again after it: the state must hold from the start call
  // itself and outlast a frame.
  EXPECT_TRUE(ShopFlowPort::IsTutorialProgressing());
  Frame();
  EXPECT_TRUE(ShopFlowPort::IsTutorialProgressing());
  tutorial->OnSkip();
  // The end callback runs once, with true for a skip.
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_FALSE(ShopFlowPort::IsTutorialProgressing());
}

}  // namespace shop_flow_port_fill_test
