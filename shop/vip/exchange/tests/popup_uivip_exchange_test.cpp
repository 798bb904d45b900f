// The VIP exchange popup over the loopback game server: the discounted prices and the rate
// line it shows, the selection, the request it sends (once, and only when the player has the
// gems), the balances applied only after a success, the boxes of the refusals and the
// exchange effect with its sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "shop/vip/exchange/popup_uivip_exchange.h"
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace popup_uivip_exchange_test {

namespace S = Corvel::Shared;
namespace VIP = Corvel::UI::Popup::VIP;
using Corvel::Data::Manager_Client_Info;
using Corvel::UIKit::Amount_UI_Currency;
using Corvel::UIKit::Manager_UI_Popup;

Amount_UI_Currency* AmountView(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* view = object->AddComponent<Amount_UI_Currency>();
  view->Text = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  return view;
}

eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

// Builds both popups in code, with the fields a template would carry wired by hand, and serves the
// exchange request from a loopback handler. Usually a test opens the popup through UIManager with
// an offer, picks an amount by its toggle, and then advances frames with driver_, on which the
// request and the closing depend. Every test begins with 500 gems and 10 cash.
class ExchangePopupTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    // The texts come from the test's localisation table.
    Corvel::App::RegisterFoundationPorts();
    Template("g-exchange", "Popup_UIVIP_Exchange", [] {
      eng::SceneObject* root = Stretched("Popup_UIVIP_Exchange");
      auto* popup = root->AddComponent<VIP::Popup_UIVIP_Exchange>();
      auto* group = eng::SceneObject::Create("Amounts", root)->AddComponent<eng::ToggleGroup>();
      // A group that insisted on one toggle being on could not show the popup's start, with
      // nothing selected, nor be emptied on exit.
      group->SetAllowSwitchOff(true);
      popup->_toggleGroup = group;
      for (int i = 0; i < 3; ++i) {
        eng::SceneObject* cell =
            eng::SceneObject::Create("Amount" + std::to_string(i), group->GetSceneObject());
        cell->AddComponent<eng::LayoutRect>();
        auto* toggle = cell->AddComponent<eng::Toggle>();
        toggle->SetGroup(group);
        auto* amount = cell->AddComponent<VIP::Amount_UIVIP_Exchange>();
        amount->_toggle = toggle;
        amount->_currencyAmount = AmountView(cell, "Cash");
        // The position in this list is the index Select takes and decides which offer the amount
        // receives.
        popup->_amounts.emplace_back(amount);
      }
      popup->requireWarning = eng::SceneObject::Create("Warning", root);
      popup->_GemsRequired = AmountView(root, "GemsRequired");
      popup->_GemsRequiredDisable = Text(root, "GemsRequiredDisable");
      eng::SceneObject* rate = eng::SceneObject::Create("Rate", root);
      popup->_Rate = rate->AddComponent<eng::LayoutRect>();
      popup->_RatePrevAmount = AmountView(rate, "Prev");
      popup->_RateAfterAmount = AmountView(rate, "After");
      popup->_CurrentGemAmount = AmountView(root, "CurrentGem");
      popup->_CurrentCashAmount = AmountView(root, "CurrentCash");
      popup->_NextGemAmount = AmountView(root, "NextGem");
      popup->_NextCashAmount = AmountView(root, "NextCash");
      popup->_GemDown = eng::SceneObject::Create("GemDown", root);
      popup->_CashUp = eng::SceneObject::Create("CashUp", root);
      popup->_NextGemAmountEmpty = Text(root, "NextGemEmpty");
      popup->_NextCashAmountEmpty = Text(root, "NextCashEmpty");
      eng::SceneObject* button = eng::SceneObject::Create("Exchange", root);
      button->AddComponent<eng::LayoutRect>();
      popup->_ExchangeBtn = button->AddComponent<eng::Button>();
      return root;
    });
    Template("g-effect", "Popup_UIVIP_Exchange_Effect", [] {
      eng::SceneObject* root = Stretched("Popup_UIVIP_Exchange_Effect");
      root->AddComponent<VIP::Popup_UIVIP_Exchange_Effect>();
      return root;
    });
    // The effect's guid here must match the one given to Template, because no test passes it to
    // UIManager itself.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_VIP": {"Popup_UIVIP_Exchange": "g-exchange", "Popup_UIVIP_Exchange_Effect": "g-effect"}})");
    tables_->texts["EXCHANGE_EXHAUSTED"] = "No exchanges left today";
    tables_->texts["UNKNOWN"] = "Something went wrong";
    // Gives the kit the port by which a success opens the effect popup; the success test looks for
    // that popup.
    VIP::RegisterVipExchangeEffectPorts();
    Ready();
    UIManager::Instance();
    // The starting balances from which the tests' figures follow, such as 410 gems left after
    // paying 90.
    SetCurrency(500, rt::Decimal(10), 0);
  }

  // Exchanges of (cash, gems) at the discount.
  static rt::Ref<S::Info_Exchange> Offer(std::vector<std::tuple<rt::Decimal, int32_t>> list,
                                         int32_t discount) {
    auto info = rt::New<S::Info_Exchange>();
    info->exchangeList = rt::NList<std::tuple<rt::Decimal, int32_t>>(std::move(list));
    info->exchangeDiscount = discount;
    info->enableExchangeCount = 2;
    return info;
  }
  VIP::Popup_UIVIP_Exchange* Open(const rt::Ref<S::Info_Exchange>& info) {
    UIParams params;
    // The record goes in under the key and as the Ref type that OnEnter asks for; otherwise Init
    // would not run.
    params.Set(VIP::Popup_UIVIP_Exchange::ParamKey, rt::Box(info));
    return UIManager::Instance()->Add<VIP::Popup_UIVIP_Exchange>("g-exchange", eUILayer::BASE,
                                                                 &params);
  }
  static void Select(VIP::Popup_UIVIP_Exchange* popup, int index) {
    // Goes through the toggle, so the group's switch-off of the old amount and both reports run as
    // they do for a press.
    popup->_amounts[static_cast<std::size_t>(index)]->Toggle()->SetIsOn(true);
  }
  static std::string Shown(const eng::ObjPtr<Amount_UI_Currency>& view) {
    return view->AmountText()->Text();
  }
  static bool Visible(const eng::Component* component) {
    return component->GetSceneObject()->ActiveSelf();
  }
  // The exchange's answer: a success with the balances after it, or a refusal.
  void Answer(S::ErrorCode code, int delayMs = 0) {
    S::Info_Exchange answer;
    answer.errorCode = code;
    if (code == S::ErrorCode::SUCCESS) {
      // Balances after buying 3 cash listed at 100 gems with 10 percent off: 500 - 90 = 410 gems
      // and 10 + 3 = 13 cash.
      answer.cahngedCurrency = rt::New<S::Currency_Info>();
      answer.cahngedCurrency->gem = 410;
      answer.cahngedCurrency->cash = rt::Decimal(13);
      answer.enableExchangeCount = 1;
    }
    // The body is serialised now, so each reply carries the same bytes until Answer is called
    // again. A delay holds the reply back, which gives a test time to press again or destroy the
    // popup.
    rpc_.Handle("/ILobbyService/ExchangeReq", [body = eng::MessagePackSerializer::Serialize(answer),
                                               delayMs](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{0, "", body, delayMs};
    });
  }
  // Each request body as readable text, in the order received; one for 3 cash at 90 gems reads
  // ["3",90], with the cash as a string.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& body : Received("ILobbyService/ExchangeReq"))
      sent.push_back(testing_support::RenderMessagePack(body));
    return sent;
  }
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }
};

// Fractions of a gem are rounded up: 250 at 3 percent is 242.5 and costs 243, leaving 257 of 500;
// 99 at 1 percent is 98.01 and still costs 99. A negative discount counts as none, and a balance
// equal to the price is enough.
TEST_F(ExchangePopupTest, TheSelectionShowsTheDiscountedPriceAndTheBalancesAfterOrTheShortfall) {
  struct Case {
    const char* name;
    int32_t price, discount;
    int64_t gems;
    const char* required;
    bool isShort;
    const char* gemsAfter;
  };
  const Case cases[] = {
      {"ThreePercentOff250", 250, 3, 500, "243", false, "257"},
      {"OnePercentOff99KeepsIt", 99, 1, 500, "99", false, "401"},
      {"NoDiscount", 120, 0, 500, "120", false, "380"},
      {"NegativeDiscount", 120, -4, 500, "120", false, "380"},
      {"GemsEqualToThePrice", 243, 0, 243, "243", false, "0"},
      {"PriceZeroIsNeverShort", 0, 10, 0, "0", false, "0"},
      {"Short", 250, 3, 200, "243", true, ""},
  };
  // Each exchange sent is refused, and the refusal is answered before the next case: an answer
  // still on its way would otherwise land in the next case's balances.
  Answer(S::ErrorCode::EXCHANGE_EXHAUSTED);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCurrency(c.gems, rt::Decimal(10), 0);
    auto* popup = Open(Offer({{rt::Decimal(3), c.price}, {rt::Decimal(5), 400}}, c.discount));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_ExchangeBtn->Interactable()) << "nothing selected yet";
    EXPECT_EQ(Shown(popup->_GemsRequired), "0");
    EXPECT_TRUE(Visible(popup->_NextGemAmountEmpty.Get()));
    Select(popup, 0);
    EXPECT_EQ(popup->Required(), std::stoi(c.required));
    EXPECT_EQ(popup->_ExchangeBtn->Interactable(), !c.isShort);
    EXPECT_EQ(popup->requireWarning->ActiveSelf(), c.isShort);
    EXPECT_EQ(Visible(popup->_GemsRequired.Get()), !c.isShort);
    EXPECT_EQ(Visible(popup->_GemsRequiredDisable.Get()), c.isShort);
    // The greyed label is filled in every case, even while hidden, so its text is checked whether
    // or not the player is short.
    EXPECT_EQ(popup->_GemsRequiredDisable->Text(), c.required);
    EXPECT_EQ(Visible(popup->_NextGemAmountEmpty.Get()), c.isShort);
    EXPECT_EQ(popup->_GemDown->ActiveSelf(), !c.isShort);
    if (!c.isShort) {
      EXPECT_EQ(Shown(popup->_NextGemAmount), c.gemsAfter);
      EXPECT_EQ(Shown(popup->_NextCashAmount), "$13");
    }
    // Requests pile up over the cases, so only the growth since this point is counted.
    const std::size_t sentBefore = Sent().size();
    popup->OnExchange();
    // A short case has nothing to wait for and passes at once; the ticks that follow give a
    // request sent by mistake time to arrive.
    ASSERT_TRUE(Until([&] { return c.isShort || Sent().size() > sentBefore; }));
    driver_.Tick(3);
    EXPECT_EQ(Sent().size() - sentBefore, c.isShort ? 0u : 1u) << "a short player cannot send";
    if (!c.isShort) {
      ASSERT_TRUE(Until([] { return !Manager_UI_Popup::OpenBoxes().empty(); }));
      Manager_UI_Popup::OpenBoxes().front()->PressOk();
    }
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(ExchangePopupTest, TheRateLineShowsTheDiscountedPriceOfOneCashAndHidesWithoutCash) {
  // The two offers differ in rate, so the figure shows that the first is used: the second would
  // give 300 / 10 = 30, then 27.
  auto* popup = Open(Offer({{rt::Decimal(3), 100}, {rt::Decimal(10), 300}}, 10));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_Rate->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown(popup->_RatePrevAmount), "30") << "100 / 3 truncated to 33, 10% off rounded up";
  EXPECT_EQ(Shown(popup->_RateAfterAmount), "$1");
  EXPECT_EQ(Shown(popup->_amounts[0]->_currencyAmount), "$3");
  EXPECT_EQ(Shown(popup->_CurrentGemAmount), "500");
  EXPECT_EQ(Shown(popup->_CurrentCashAmount), "$10");
  popup->Remove();
  driver_.Tick(2);
  // A first exchange without cash would divide by zero: the rate line is hidden instead.
  popup = Open(Offer({{rt::Decimal(0), 100}, {rt::Decimal(10), 300}}, 10));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_Rate->GetSceneObject()->ActiveSelf());
  // The hidden rate line does not block the offers: the second one can be picked and costs 300
  // less 10 percent, 270.
  Select(popup, 1);
  EXPECT_EQ(popup->Required(), 270);
}

TEST_F(ExchangePopupTest, PressingTheSelectedAmountAgainPlaysNothingAndAnotherAmountTakesOver) {
  eng::LogCapture log;
  auto* popup = Open(Offer({{rt::Decimal(3), 100}, {rt::Decimal(10), 300}}, 0));
  ASSERT_NE(popup, nullptr);
  Select(popup, 0);
  EXPECT_FALSE(popup->_amounts[0]->Toggle()->Interactable())
      << "the selected amount cannot be pressed";
  // Calls the popup directly, as the locked toggle cannot be pressed, to show that a repeated
  // report of the selection returns before the sound.
  popup->OnValueChange(popup->_amounts[0].Get());
  EXPECT_EQ(SoundsAsked(log), std::vector<std::string>{"UI_BUTTON_POSITIVE"});
  // The group switches the first toggle off. The popup ignores that report, and the amount then
  // unlocks its own toggle, so just one more sound is asked.
  Select(popup, 1);
  EXPECT_EQ(popup->CurrentExchangeAmount(), popup->_amounts[1].Get());
  EXPECT_FALSE(popup->_amounts[0]->Toggle()->IsOn());
  EXPECT_TRUE(popup->_amounts[0]->Toggle()->Interactable())
      << "the old selection can be pressed again";
  EXPECT_EQ(popup->Required(), 300);
  EXPECT_EQ(SoundsAsked(log),
            (std::vector<std::string>{"UI_BUTTON_POSITIVE", "UI_BUTTON_POSITIVE"}));
  // Closing clears the selection, so that the reused popup starts with nothing selected.
  popup->Remove();
  driver_.Tick(2);
  // The same guid again: what was left selected or locked by the first opening would show up here.
  popup = Open(Offer({{rt::Decimal(3), 100}, {rt::Decimal(10), 300}}, 0));
  EXPECT_EQ(popup->CurrentExchangeAmount(), nullptr);
  EXPECT_FALSE(popup->_ExchangeBtn->Interactable());
  for (const auto& amount : popup->_amounts) {
    EXPECT_FALSE(amount->Toggle()->IsOn());
    EXPECT_TRUE(amount->Toggle()->Interactable());
  }
}

TEST_F(ExchangePopupTest,
       ASuccessSendsTheDiscountedPriceOnceAppliesTheBalancesClosesAndPlaysTheEffect) {
  eng::LogCapture log;
  // The 300 ms delay keeps the request out while the button is pressed two more times, once in the
  // same frame and once after two ticks.
  Answer(S::ErrorCode::SUCCESS, 300);
  auto* popup = Open(Offer({{rt::Decimal(3), 100}, {rt::Decimal(10), 300}}, 10));
  ASSERT_NE(popup, nullptr);
  Select(popup, 0);
  popup->OnExchange();
  // A second press while the exchange is out sends nothing.
  popup->OnExchange();
  driver_.Tick(2);
  popup->OnExchange();
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 500)
      << "nothing applied before the answer";
  ASSERT_TRUE(Until([&] { return !popup->IsOpened(); }));
  // One request for three presses, and with the discounted 90, not the listed 100.
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(["3",90])"});
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 410);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(13));
  auto* effect = UIManager::Instance()->GetUIBase<VIP::Popup_UIVIP_Exchange_Effect>(eUILayer::BASE);
  ASSERT_NE(effect, nullptr) << "the exchange effect starts";
  const auto asked = SoundsAsked(log);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "S_VIP_EXCHANGE"), asked.end());
  // Closed by hand in place of the collect popup, because it is the effect's exit that asks for
  // the closing sound.
  effect->Remove();
  driver_.Tick(2);
  const auto after = SoundsAsked(log);
  EXPECT_EQ(after.back(), "S_VIP_EXCHANGE_FIN");
  EXPECT_TRUE(Manager_UI_Popup::OpenBoxes().empty());
}

// Pairs OK with back for the two exchange codes. Back runs the handler given to the box, and only
// the incorrect rate supplies one that closes the popup; its message is nevertheless the UNKNOWN
// text, as for a code with no case of its own.
TEST_F(ExchangePopupTest, ARefusalShowsItsBoxAppliesNothingAndOnly1215ClosedByBackClosesThePopup) {
  struct Case {
    const char* name;
    S::ErrorCode code;
    bool pressBack;
    const char* message;
    bool popupCloses;
  };
  const Case cases[] = {
      {"ExhaustedOk", S::ErrorCode::EXCHANGE_EXHAUSTED, false, "No exchanges left today", false},
      {"ExhaustedBack", S::ErrorCode::EXCHANGE_EXHAUSTED, true, "No exchanges left today", false},
      {"IncorrectRateOk", S::ErrorCode::EXCHANGE_INCORRECT_RATE, false, "Something went wrong",
       false},
      {"IncorrectRateBack", S::ErrorCode::EXCHANGE_INCORRECT_RATE, true, "Something went wrong",
       true},
      {"OtherCode", S::ErrorCode::INVALID_PARAM, false, "Something went wrong", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.code);
    auto* popup = Open(Offer({{rt::Decimal(3), 100}}, 0));
    ASSERT_NE(popup, nullptr);
    Select(popup, 0);
    popup->OnExchange();
    ASSERT_TRUE(Until([] { return !Manager_UI_Popup::OpenBoxes().empty(); }));
    auto* box = Manager_UI_Popup::OpenBoxes().front();
    EXPECT_EQ(box->Layer, eUILayer::SYSTEM);
    EXPECT_EQ(box->MessageText(), c.message);
    EXPECT_TRUE(box->UseClose());
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 500);
    if (c.pressBack) {
      EXPECT_TRUE(box->PressBack());
    } else {
      box->PressOk();
    }
    // The ticks let a close that was asked for finish before IsOpened is read.
    driver_.Tick(3);
    EXPECT_EQ(popup->IsOpened(), !c.popupCloses);
    EXPECT_EQ(UIManager::Instance()->GetUIBase<VIP::Popup_UIVIP_Exchange_Effect>(eUILayer::BASE),
              nullptr);
    // A popup still open is closed here, which empties its selection; otherwise Select in the next
    // case would find the toggle already on and report nothing.
    if (popup->IsOpened()) {
      popup->Remove();
      driver_.Tick(2);
    }
  }
}

TEST_F(ExchangePopupTest, APopupDestroyedWhileTheExchangeIsOutStillTakesTheServersBalances) {
  Answer(S::ErrorCode::SUCCESS, 200);
  auto* popup = Open(Offer({{rt::Decimal(3), 100}}, 10));
  ASSERT_NE(popup, nullptr);
  Select(popup, 0);
  popup->OnExchange();
  // One tick gets the request under way; the 200 ms delay keeps the answer from arriving before
  // the popup is destroyed.
  driver_.Tick(1);
  eng::DestroyImmediate(popup->GetSceneObject());
  // SendExchange holds a handle and not the popup itself, so it runs on and applies the server's
  // 410 gems.
  ASSERT_TRUE(
      Until([] { return Manager_Client_Info::Instance().Info_User_Currency().Gem() == 410; }));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ExchangePopupTest, ALostExchangeChangesNothingAndTheAmountsCanBePickedAgain) {
  // Replies with a non-zero status and no body, where Answer replies with 0 and a record; the
  // popup then gets no response and stops without a box of its own.
  rpc_.Handle("/ILobbyService/ExchangeReq", [](const testing_support::RpcRequest&) {
    return testing_support::RpcReply{13, "lost", {}};
  });
  auto* popup = Open(Offer({{rt::Decimal(3), 100}}, 0));
  ASSERT_NE(popup, nullptr);
  Select(popup, 0);
  popup->OnExchange();
  ASSERT_TRUE(Until([&] { return !Sent().empty(); }));
  // Leaves time for a second send, which the count below would show.
  driver_.Tick(30);
  for (auto* box : Manager_UI_Popup::OpenBoxes()) box->PressOk();
  driver_.Tick(5);
  EXPECT_EQ(Sent().size(), 1u) << "an exchange is never sent again";
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 500);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(UIManager::Instance()->GetUIBase<VIP::Popup_UIVIP_Exchange_Effect>(eUILayer::BASE),
            nullptr);
}

// A listener that destroys the amount it hears from, from inside the toggle's report.
class DestroyingListener final : public VIP::IVipExchangeToggleListener {
 public:
  int heard = 0;
  void OnValueChange(VIP::Amount_UIVIP_Exchange* amount) override {
    ++heard;
    // Destroys the cell with its toggle and amount while the calls of both are still running.
    eng::DestroyImmediate(amount->GetSceneObject());
  }
};

TEST_F(ExchangePopupTest, AnAmountDestroyedByItsListenerInsideItsReportTouchesNothingAfterwards) {
  eng::SceneObject* cell = eng::SceneObject::Create("Amount");
  cell->AddComponent<eng::LayoutRect>();
  auto* toggle = cell->AddComponent<eng::Toggle>();
  auto* amount = cell->AddComponent<VIP::Amount_UIVIP_Exchange>();
  amount->_toggle = toggle;
  amount->_currencyAmount = AmountView(cell, "Cash");
  DestroyingListener listener;
  // The listener stands in for the popup, so only the amount's own handling after the report is
  // tested.
  amount->Set({rt::Decimal(3), 100}, &listener);
  // The raw toggle pointer dangles once the cell is destroyed; the handle can still be asked
  // whether the object lives.
  eng::ObjPtr<eng::Toggle> held(toggle);
  toggle->SetIsOn(true);
  EXPECT_EQ(listener.heard, 1);
  EXPECT_FALSE(held.IsAlive());
  driver_.Tick(2);
}

}  // namespace popup_uivip_exchange_test
