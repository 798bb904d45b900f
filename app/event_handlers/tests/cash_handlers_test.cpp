// The cash and VIP handlers on the real queue over the loopback game server: the bounce-back
// pot's popups and claim, the personal cash-back draw, the cash-mine popups and requests, the
// VIP lounge and rolling text, and the VIP notice tooltips with their day-once preference.
#include <gtest/gtest.h>

#include <future>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/cash/cash_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_time.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info_user_account.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/event_records.h"
#include "events/queue/lobby_start_events.h"
#include "foundation/util/util.h"
#include "games/session/common/context_game.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "quests/reddot/helper_red_dot.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "testing/servers/rpc_script.h"
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/windows/top_common_menu.h"

namespace cash_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
namespace Shop = Corvel::UI::VIP;
using Corvel::Data::Manager_Client_Info;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UIKit::Manager_UI_Popup;
using handler_fixture::HandlerTest;

class ReplayMode : public Corvel::Game::IMode {
 public:
  Corvel::Game::eGameModeType Type() const override { return Corvel::Game::eGameModeType::Replay; }
  Corvel::Game::GameEndAnswer ReqGameEnd(Corvel::Game::GameEndData) override { return {}; }
};

// Searches the live objects of the type and returns the first that is open, or null. A closed
// popup that still exists is passed over, so null means "none open", not "none created". Tests
// call it again after each step because an event may open a new copy. It cannot tell apart two
// templates built on the same component class.
template <class T>
T* Opened() {
  for (T* popup : eng::FindObjectsByType<T>()) {
    if (popup->IsOpened()) return popup;
  }
  return nullptr;
}

class CashHandlersTest : public HandlerTest {
 protected:
  // The base fixture is set up first, then the templates, then the settings naming them. Each guid
  // in the settings must match a registered template: for example UIVIPCashBounceBackOfferPopup
  // leads to "g-offer", whose object carries the offer component. A renamed guid has to change in
  // both places.
  void SetUp() override {
    HandlerTest::SetUp();
    Popup<Shop::Popup_UI_Vip_Cash_Bounce_Back_Provision>("g-provision");
    Popup<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>("g-offer");
    Popup<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>("g-check");
    Popup<Corvel::Cash::Popup_UI_Cash_Mine_Event>("g-mine");
    Popup<Corvel::Cash::Popup_UI_Cash_Mine_Leaderboard>("g-mine-board");
    // The choice and the ready popup share one component class, so only their template names
    // distinguish them. That is why OpenCashBackPopup goes by name and not by type.
    Popup<Corvel::UIKit::UICorvelPopup>("g-choose");
    Popup<Corvel::UIKit::UICorvelPopup>("g-receive");
    Template("g-lounge", "Lounge", [] {
      eng::SceneObject* lounge = Stretched("Lounge");
      lounge->AddComponent<Corvel::UI::VIP::UIVIPMain>();
      return lounge;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_VIP": {"UIVIPMainLounge": "g-lounge", "UIVIPCashBounceBackOfferPopup": "g-offer",
            "UIVIPCashBounceBackCheckPopup": "g-check", "UIVIPCashBounceBackProvisionPopup": "g-provision"},
            "m_cashMine": {"Popup_UI_Cash_Mine_Event": "g-mine", "Popup_UI_Cash_Mine_Leaderboard": "g-mine-board"},
            "m_Cashback": {"Popup_UI_Cash_Back_Choose_Bonus": "g-choose", "Popup_UI_Cash_Back_Bonus_Ready": "g-receive"}})");
  }

  // Registers a template holding a single component. The guid doubles as the object's name, which
  // OpenCashBackPopup reads back, and the builder captures it by value so that it does not depend
  // on the caller's string.
  template <class T>
  void Popup(const std::string& guid) {
    Template(guid, guid, [guid] {
      eng::SceneObject* popup = Stretched(guid);
      popup->AddComponent<T>();
      return popup;
    });
  }

  // A pot whose deposit product is free, so that a deposit is one card purchase.
  static rt::Ref<S::Info_Res_Vip_Cash_Bounce_Back_Pot> Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE type) {
    // The date is the pot's recognisable mark: tests look for this text in the claim request to
    // prove that the right pot was sent.
    auto pot = rt::New<S::Info_Res_Vip_Cash_Bounce_Back_Pot>();
    pot->potClaimType = type;
    pot->potDate = rt::NStr("2026-12-30-pot");
    pot->potProduct = rt::New<S::dashboard_product>();
    pot->potProduct->product_id = 31;
    pot->potProduct->is_free = 1;
    return pot;
  }
  // Sets the reply to a card purchase. Call it before the payment click, since the request goes
  // out from there.
  void PurchaseAnswer(S::ErrorCode code) {
    S::Reward_Product answer;
    answer.errorCode = code;
    Reply("ICashService/CardPurchase", answer);
  }
  // The claim answer: a success with 12 cash and one gem reward, or a refusal.
  void ClaimAnswer(S::ErrorCode code) {
    // A refusal leaves currency and rewards unset, so a test can check that the cash stays at 0
    // and that no collect effects run.
    S::Pot_Res_Vip_Cash_Bounce_Back_Claim answer;
    answer.errorCode = code;
    if (code == S::ErrorCode::SUCCESS) {
      answer.changedCurrency = rt::New<S::Currency_Info>();
      answer.changedCurrency->cash = rt::Decimal(12);
      S::ItemTypeValue reward;
      reward.type = S::REWARD_TYPE::GEM;
      reward.amount = 3;
      answer.rewards = {reward};
    }
    Reply("ILobbyService/CashBounceBackClaim", answer);
  }
  // The cash-back popup the event opened (its template and "PaybackId"), closed again, or ""
  // when the event ended without one.
  std::string OpenCashBackPopup(const std::shared_ptr<Ev::IEvent>& event) {
    // Ticks until one of the two popups is found or the event completes. The result of the wait is
    // ignored, so running out of ticks also gives ""; callers therefore follow up with Completes
    // to prove that the event really ended. A found popup comes back as, for example, "g-choose
    // 8".
    std::string seen;
    driver_.TickUntil(
        [&] {
          // The open popups are searched before completion is tested, so a popup is still noticed
          // if the event is complete by the same tick.
          for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
            std::string name = window->GetSceneObject()->Name();
            // A name such as "g-choose(Clone)" is cut to "g-choose". Without a bracket, find gives
            // npos and substr keeps the whole name.
            name = name.substr(0, name.find('('));  // the copy's name carries its template's
            if (name != "g-choose" && name != "g-receive") continue;
            seen = name + " " + std::to_string(window->GetParam<int32_t>("PaybackId"));
            window->Remove();
            // Leaves the loop right after the removal, so the walk does not go on over popups that
            // have just changed.
            return true;
          }
          return event->IsComplete();
        },
        30);
    return seen;
  }
  // Number of draw requests already accounted for in the draw test. The script's call list grows
  // across its cases, so each case waits for one call more than this: the first for more than 0,
  // the second for more than 1.
  std::size_t asked_ = 0;
  std::vector<std::vector<uint8_t>> Claims() const {
    return Received("ILobbyService/CashBounceBackClaim");
  }
  // Looks for the text as a run of bytes inside the encoded request, which avoids decoding the
  // body.
  static bool Holds(const std::vector<uint8_t>& body, const std::string& text) {
    return std::search(body.begin(), body.end(), text.begin(), text.end()) != body.end();
  }
  // Waits for steps that depend on a server reply, with a more generous kind of limit than the 30
  // passed to TickUntil for popups.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }
};

// A free pot goes straight to the provision popup, without offer or check, and the player's click
// there sends the claim.
TEST_F(CashHandlersTest, AFreePotIsShownThenClaimedOnceWithItsDate) {
  ClaimAnswer(S::ErrorCode::SUCCESS);
  NewItemWaiting();
  StartQueue();
  auto bounce = std::make_shared<Ev::Event_Vip_Cash_Bounce_Back>();
  bounce->Info = Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE::FREE);
  Events().RaiseEvent(bounce);
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Provision>() != nullptr; }, 30));
  // The extra ticks give an unprompted claim time to arrive, so the empty list shows that opening
  // the popup does not claim by itself.
  driver_.Tick(5);
  EXPECT_TRUE(Claims().empty());
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Provision>()->OnClickClaim();
  ASSERT_TRUE(Until([&] { return bounce->IsComplete(); }));
  ASSERT_EQ(Claims().size(), 1u);
  EXPECT_TRUE(Holds(Claims().front(), "2026-12-30-pot"));
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(12));
  // The collected reward runs its chain, which ends in the new items' check.
  EXPECT_TRUE(NewItemChecked());
}

// Walks offer, check, offer and then pays. Payment is a way out of the loop that replaces the
// claim, so no claim reply is prepared.
TEST_F(CashHandlersTest, ADepositPotLoopsBetweenOfferAndCheckUntilThePlayerPays) {
  PurchaseAnswer(S::ErrorCode::SUCCESS);
  StartQueue();
  auto bounce = std::make_shared<Ev::Event_Vip_Cash_Bounce_Back>();
  bounce->Info = Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE::DEPOSIT);
  Events().RaiseEvent(bounce);
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>() != nullptr; }, 30));
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>()->OnClickClaim();  // false: to the check
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>() != nullptr; }, 30));
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>()->OnClickGoBack();  // false: the offer again
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>() != nullptr; }, 30));
  EXPECT_FALSE(bounce->IsComplete());
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>()
      ->OnClickPayment();  // the deposit goes through: no claim
  ASSERT_TRUE(Until([&] { return bounce->IsComplete(); }));
  // Once the event is complete, a few more ticks would let a late claim or a reopened check popup
  // show up before both are ruled out.
  driver_.Tick(5);
  EXPECT_EQ(Received("ICashService/CardPurchase").size(), 1u);
  EXPECT_TRUE(Claims().empty());
  EXPECT_EQ(Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>(), nullptr);
}

// Round 0 goes offer, check, back; round 1 goes offer, check, claim. That makes two of each popup
// but a single request.
TEST_F(CashHandlersTest, ClaimBackClaimClaimShowsOfferAndCheckTwiceAndClaimsThePotOnce) {
  ClaimAnswer(S::ErrorCode::SUCCESS);
  StartQueue();
  auto bounce = std::make_shared<Ev::Event_Vip_Cash_Bounce_Back>();
  bounce->Info = Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE::DEPOSIT);
  Events().RaiseEvent(bounce);
  int offers = 0, checks = 0;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(driver_.TickUntil(
        [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>() != nullptr; }, 30));
    ++offers;
    // The reopened offer must carry the event's own pot again, not an empty one left from the
    // first round.
    EXPECT_EQ(Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>()->BouncebackInfo(), bounce->Info);
    Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>()->OnClickClaim();
    ASSERT_TRUE(driver_.TickUntil(
        [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>() != nullptr; }, 30));
    ++checks;
    // Holds in both rounds: the offer's claim button only leads on to the check, and the request
    // is sent from the check's button.
    EXPECT_TRUE(Claims().empty());
    if (round == 0) {
      Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>()->OnClickGoBack();
    } else {
      Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>()->OnClickClaim();
    }
  }
  ASSERT_TRUE(Until([&] { return bounce->IsComplete(); }));
  EXPECT_EQ(offers, 2);
  EXPECT_EQ(checks, 2);
  ASSERT_EQ(Claims().size(), 1u);
  EXPECT_TRUE(Holds(Claims().front(), "2026-12-30-pot"));
}

// The payment fails first, then the claim goes through on the same event, so both replies are
// prepared up front.
TEST_F(CashHandlersTest, ARefusedDepositKeepsTheOfferOpenSoThatThePotCanStillBeClaimed) {
  PurchaseAnswer(S::ErrorCode::EXCEEDED_PURCHASE_LIMIT);
  ClaimAnswer(S::ErrorCode::SUCCESS);
  StartQueue();
  auto bounce = std::make_shared<Ev::Event_Vip_Cash_Bounce_Back>();
  bounce->Info = Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE::DEPOSIT);
  Events().RaiseEvent(bounce);
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>() != nullptr; }, 30));
  auto* offer = Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>();
  offer->OnClickPayment();
  // This only proves that the request reached the server. The ticks that follow let the refusal
  // come back and be handled before the offer's state is judged.
  ASSERT_TRUE(Until([&] { return Received("ICashService/CardPurchase").size() == 1; }));
  driver_.Tick(20);
  // Confirms whatever message boxes the refusal opened, so that they do not stand between the
  // player and the offer.
  for (auto* box : Manager_UI_Popup::OpenBoxes()) box->PressOk();
  driver_.Tick(5);
  EXPECT_TRUE(offer->IsOpened()) << "a refused deposit does not end the event";
  EXPECT_FALSE(bounce->IsComplete());
  // The pointer taken before the payment is used again on purpose: the event must still be waiting
  // on this same offer, not on a new copy.
  offer->OnClickClaim();
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>() != nullptr; }, 30));
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>()->OnClickClaim();
  ASSERT_TRUE(Until([&] { return bounce->IsComplete(); }));
  EXPECT_EQ(Claims().size(), 1u);
}

TEST_F(CashHandlersTest, ARefusedClaimShowsItsErrorBoxOnTheSystemLayerAndAppliesNothing) {
  ClaimAnswer(S::ErrorCode::INVALID_PARAM);
  // Puts a new item in waiting so that the last expectation means something: had the collect chain
  // run, its closing check would have been noticed, as it is in the free pot's test.
  NewItemWaiting();
  StartQueue();
  auto bounce = std::make_shared<Ev::Event_Vip_Cash_Bounce_Back>();
  bounce->Info = Pot(S::CASH_BOUNCE_BACK_CLAIM_TYPE::DEPOSIT);
  Events().RaiseEvent(bounce);
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>() != nullptr; }, 30));
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Offer>()->OnClickClaim();
  ASSERT_TRUE(driver_.TickUntil(
      [] { return Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>() != nullptr; }, 30));
  Opened<Shop::Popup_UI_Vip_Cash_Bounce_Back_Check>()->OnClickClaim();
  ASSERT_TRUE(Until([] { return !Manager_UI_Popup::OpenBoxes().empty(); }));
  ASSERT_EQ(Manager_UI_Popup::OpenBoxes().size(), 1u);
  EXPECT_EQ(Manager_UI_Popup::OpenBoxes().front()->Layer, eUILayer::SYSTEM);
  // The event stays open as long as the error box does; pressing OK is what lets it finish.
  EXPECT_FALSE(bounce->IsComplete());
  Manager_UI_Popup::OpenBoxes().front()->PressOk();
  ASSERT_TRUE(Completes(bounce));
  // Still one request after the box is closed, so a refusal is not retried.
  EXPECT_EQ(Claims().size(), 1u);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(0));
  EXPECT_FALSE(NewItemChecked()) << "no collect effects";
}

// The draw's reward event has to be seen while it is still queued. The order is therefore: request
// arrives, handling stops, answer is released, draw completes, the queue is read, handling starts
// again.
TEST_F(CashHandlersTest, ADrawThatWentThroughRaisesOneRewardEventAtTheFront) {
  struct Case {
    const char* name;
    bool drawn;
  };
  const Case cases[] = {{"Drawn", true}, {"NotDrawn", false}};
  testing_support::RpcScript script(rpc_);
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server holds its answer until the queue's handling is off; not drawn: the call is
    // lost (the network layer tells the player) and nothing comes back.
    std::promise<void> release;
    // A shared future can be copied into the scripted reply, which a plain one would not allow.
    std::shared_future<void> released = release.get_future().share();
    const std::vector<uint8_t> body = testing_support::RpcScript::Bytes(S::Payback_Personal{});
    script.Compute("ILobbyService/Payback_PersonalReq",
                   [released, body, drawn = c.drawn](const testing_support::RpcRequest&) {
                     released.wait();
                     return drawn ? testing_support::RpcReply{0, "", body}
                                  : testing_support::RpcReply{
                                        testing_support::RpcScript::kNoAnswerStatus, "lost", {}};
                   });
    auto draw = std::make_shared<Ev::Draw_Personal_Cash_Back>();
    draw->PayBackId = 41;
    draw->ReceiveInstallments = true;
    auto later = std::make_shared<Ev::Popup_Reserve_Recommend_Push>();
    // The second event is only a marker behind the draw. If the reward is really put at the front,
    // it comes before this one.
    Events().RaiseEvents({draw, later});
    const bool asked = driver_.TickUntilWithin(
        [&] { return script.CallsOf("Payback_PersonalReq").size() > asked_; }, 20.0);
    // Handling is switched off before the answer can arrive, otherwise the reward event might be
    // taken from the queue and handled before the test looks at it.
    Events().StopHandleEvent();
    // Released before the assertion, so that a failed one does not leave the test with the server
    // call still held.
    release.set_value();
    ASSERT_TRUE(asked);
    ++asked_;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return draw->IsComplete(); }, 20.0));
    // The contents are taken before handling resumes. When drawn they are the reward and then the
    // marker, 2 in all; when the call is lost only the marker is left, 1 in all.
    const auto stored = Events().Stored();
    Events().StartHandleEvent();
    ASSERT_FALSE(stored.empty());
    auto reward = std::dynamic_pointer_cast<Ev::Reward_Personal_Cash_Back>(stored.front());
    EXPECT_EQ(reward != nullptr, c.drawn);
    if (reward) {
      EXPECT_EQ(reward->payBackId, 41);
    }
    EXPECT_EQ(stored.size(), c.drawn ? 2u : 1u);
    // In both cases the last stored event is the marker, so waiting for it drains the queue before
    // the next case.
    ASSERT_TRUE(Completes(stored.back()));
  }
  // One request for each case, so the lost call was not sent again. The text holds the programme's
  // id and the instalments flag.
  EXPECT_EQ(script.CallsOf("Payback_PersonalReq"),
            (std::vector<std::string>{"41,true", "41,true"}));
}

TEST_F(CashHandlersTest,
       ACashBackRewardOpensTheBonusChoiceWithNoInstalmentLeftTheReceiveWithOneDue) {
  // Pins the clock, and the due dates are then computed from the time the manager itself reports,
  // so the cases do not depend on the real date.
  Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                     rt::DateTime(2026, 12, 31, 2, 0, 0));
  const auto now = Corvel::App::Manager_Time::Instance().GetCurrentTime();
  struct Case {
    const char* name;
    int32_t step;         // 3: paying out in instalments
    int32_t instalments;  // left to pay
    double dueInHours;
    const char* popup;  // "" for none
  };
  // Neighbouring cases differ in one condition. The second and third vary only the due time, one
  // hour past against five hours ahead, and the last repeats the first with step 2 instead of 3.
  const Case cases[] = {
      {"NoInstalmentLeft", 3, 0, -1, "g-choose 8"},
      {"OneDue", 3, 1, -1, "g-receive 8"},
      {"OneNotYetDue", 3, 1, 5, ""},
      {"StillRunning", 2, 0, -1, ""},
  };
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::Payback_User payback;
    payback.paybackId = 8;
    payback.paybackStep = c.step;
    payback.nextInstallmentCount = c.instalments;
    payback.nextInstallmentDateTime = now.AddHours(c.dueInHours);
    Manager_Client_Info::Instance().Container_Personal_Cashback_Info()->Apply(
        rt::New<S::Payback_User>(payback));
    auto reward = std::make_shared<Ev::Reward_Personal_Cash_Back>();
    reward->payBackId = 8;
    Events().RaiseEvent(reward);
    EXPECT_EQ(OpenCashBackPopup(reward), c.popup);
    ASSERT_TRUE(Completes(reward));
  }
  // An unknown programme opens nothing.
  auto unknown = std::make_shared<Ev::Reward_Personal_Cash_Back>();
  // No programme with this id was applied, so the lookup has nothing to find, and the event must
  // still complete so as not to block the queue.
  unknown->payBackId = 99;
  Events().RaiseEvent(unknown);
  EXPECT_EQ(OpenCashBackPopup(unknown), "");
  ASSERT_TRUE(Completes(unknown));
}

TEST_F(CashHandlersTest, TheMinePopupOpensOnlyWhileTheMineRunsAndItsResultOnlyOnceItEnded) {
  Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                     rt::DateTime(2026, 12, 31, 2, 0, 0));
  const auto now = Corvel::App::Manager_Time::Instance().GetCurrentTime();
  struct Case {
    const char* name;
    bool ended;
    bool eventOpens;
    bool resultOpens;
  };
  // Both events are raised in both cases and exactly one of them opens a popup; the other has to
  // complete silently.
  const Case cases[] = {{"Running", false, true, false}, {"Ended", true, false, true}};
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the cached and the stored record of today's popups are cleared. Left alone, the mark
    // set by the running case would carry into the ended case, where mine 6 must not count as
    // opened today.
    Manager_Lobby_Event_Popup::Instance().ClearCachedInfo();
    // The popups opened today are kept in the stored settings, which logout leaves alone.
    eng::StoredSettings::Shared().DeleteKey(Corvel::Util::Util::LocalSaveKey("TodayOpenedPopup"));
    S::Info_Cash_Mine mine;
    mine.mineIdx = 6;
    mine.eventEndDate = c.ended ? now.AddHours(-1) : now.AddHours(5);
    Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
    auto reserve = std::make_shared<Ev::Popup_Reserve_Cash_Mine_Event>();
    reserve->MineIndex = 6;
    auto result = std::make_shared<Ev::Popup_Reserve_Cash_Mine_Result>();
    result->MineIndex = 6;
    Events().RaiseEvents({reserve, result});
    driver_.Tick(5);
    auto* eventPopup = Opened<Corvel::Cash::Popup_UI_Cash_Mine_Event>();
    EXPECT_EQ(eventPopup != nullptr, c.eventOpens);
    // The day's mark is set only when the popup really opened, not merely because the event was
    // handled.
    EXPECT_EQ(Manager_Lobby_Event_Popup::Instance().IsTodayOpenedCashMinePopup(6), c.eventOpens);
    if (eventPopup) {
      EXPECT_EQ(eventPopup->MineIndex, 6);
      // The event lasts as long as its popup, so the result event behind it has to wait. Removing
      // the popup and ticking on gives that second event its turn.
      EXPECT_FALSE(reserve->IsComplete());
      eventPopup->Remove();
      driver_.Tick(5);
    }
    auto* board = Opened<Corvel::Cash::Popup_UI_Cash_Mine_Leaderboard>();
    EXPECT_EQ(board != nullptr, c.resultOpens);
    if (board) board->Remove();
    ASSERT_TRUE(Completes(result));
  }
  // An unknown mine opens nothing.
  auto unknown = std::make_shared<Ev::Popup_Reserve_Cash_Mine_Event>();
  unknown->MineIndex = 99;
  Events().RaiseEvent(unknown);
  ASSERT_TRUE(Completes(unknown));
  EXPECT_EQ(Opened<Corvel::Cash::Popup_UI_Cash_Mine_Event>(), nullptr);
}

// The index and group values all differ, so a swapped or mixed-up argument shows in the recorded
// calls. The pickaxe count 3 and the score 4 are set too, but are not among the arguments sent.
TEST_F(CashHandlersTest, MiningAndCollectPassTheirFieldsInOrder) {
  // The dig and the collect reach the server (what follows is the driver's, tested with it).
  testing_support::RpcScript script(rpc_);
  script.Answer("ILobbyService/CashMineMining", S::Members_Cash_Mine{});
  script.Answer("ILobbyService/Collect_Cash_Mine", S::Collect_Cash_Mine{});
  StartQueue();
  auto mining = std::make_shared<Ev::Mining_Request_Cash_Mine>();
  mining->MineIndex = 1;
  mining->GroupId = 2;
  mining->MyPickAxeCount = 3;
  mining->MyScore = 4;
  auto collect = std::make_shared<Ev::Collect_Request_Cash_Mine>();
  collect->MineIndex = 5;
  collect->GroupId = 6;
  Events().RaiseEvents({mining, collect});
  // Waiting for the second event is enough, since the queue reaches it after the first; the next
  // line confirms that the first was completed and not left behind.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return collect->IsComplete(); }, 20.0));
  EXPECT_TRUE(mining->IsComplete());
  EXPECT_EQ(script.Calls(),
            (std::vector<std::string>{"CashMineMining(1,2)", "Collect_Cash_Mine(5,6)"}));
}

TEST_F(CashHandlersTest, TheLoungeAndTheRollingTextCompleteWithinTheirHandling) {
  // Only registered here. The container is added further down, so the first rolling event meets a
  // lobby without tabs and the second one meets a League page.
  Template("g-tabs", "Tabs", [] {
    eng::SceneObject* tabs = Stretched("Tabs");
    tabs->AddComponent<Corvel::Lobby::Container_UI_Lobby_Tab>();
    Stretched("League")->SetParent(tabs);
    return tabs;
  });
  StartQueue();
  auto open = std::make_shared<Ev::Main_Open_Vip>();
  // The event's parameters must arrive at the lounge window, which is checked below through its
  // own "Tab" parameter.
  open->Params.Set("Tab", rt::Box(std::string("benefits")));
  auto rolling = std::make_shared<Ev::Start_Rolling>();
  Events().RaiseEvents({open, rolling});
  driver_.Tick(3);
  EXPECT_TRUE(open->IsComplete());
  EXPECT_TRUE(rolling->IsComplete());  // no tab container: nothing to start
  auto* lounge = UIManager::Instance()->GetUIBase<Corvel::UI::VIP::UIVIPMain>(eUILayer::BASE);
  ASSERT_NE(lounge, nullptr);
  EXPECT_EQ(lounge->GetParam<std::string>("Tab"), "benefits");

  auto* tabs = UIManager::Instance()->Add<Corvel::Lobby::Container_UI_Lobby_Tab>("g-tabs");
  ASSERT_NE(tabs, nullptr);
  // The page component is attached to the added copy and then registered under its tab type, since
  // the template brings only the bare League object.
  auto* league =
      tabs->GetSceneObject()->Find("League")->AddComponent<Corvel::Lobby::League_UI_Lobby_Tab>();
  tabs->SetTabPage(Corvel::Lobby::eLobbyTabType::League, league);
  auto again = std::make_shared<Ev::Start_Rolling>();
  Events().RaiseEvent(again);
  ASSERT_TRUE(Completes(again, 3));
  EXPECT_EQ(league->RollingStarts(), 1);
}

// The VIP notice: which tooltip shows, what it clears and stores, and when the event ends.
class VipNoticeTest : public CashHandlersTest {
 protected:
  // Adds the tooltip, top bar and menu to the cash templates. Account id, stored notice and clock
  // are all fixed here because the once-a-day preference depends on them.
  void SetUp() override {
    CashHandlersTest::SetUp();
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      // The label is wired by hand because TipText reads the shown text from it.
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Template("g-top", "Top", [] {
      eng::SceneObject* top = Stretched("Top");
      top->AddComponent<Corvel::UI::Top_Common_Menu>();
      Stretched("Vip")->SetParent(top);
      return top;
    });
    Template("g-menu", "Menu", [] {
      eng::SceneObject* menu = Stretched("Menu");
      menu->AddComponent<Corvel::Lobby::PopupMenu>();
      return menu;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Reply("ILobbyService/ClearReddot", S::Base_Response{});
    // The account id is the last part of the preference's key, so this must agree with the key
    // deleted next. Deleting it starts each test as if the notice had not been shown today.
    Manager_Client_Info::Instance().Info_User_Account()->accountUlid = "01HVIP";
    eng::StoredSettings::Shared().DeleteKey("VIP_Purchase_Notice_01HVIP");
    Corvel::App::Manager_Time::Instance().SetTimeStamp(rt::DateTime(2026, 12, 31, 10, 0, 0),
                                                       rt::DateTime(2026, 12, 31, 2, 0, 0));
  }
  void TearDown() override {
    // The mode is held by a shared instance and would outlive the test, making later tests look
    // like replays.
    Corvel::Game::Context_Game::Instance().SetMode(nullptr);
    CashHandlersTest::TearDown();
  }
  // Adds the top bar and points its _vipRolling at the Vip child, a link the template does not
  // make. The assertion inside leaves only this helper, not the calling test.
  void OpenTop() {
    auto* top = UIManager::Instance()->Add<Corvel::UI::Top_Common_Menu>("g-top");
    ASSERT_NE(top, nullptr);
    top->_vipRolling = top->GetSceneObject()->Find("Vip")->GetComponent<eng::LayoutRect>();
  }
  // A zero leaves that dot out of the list altogether, so RedDots(0, 0) applies an empty list and
  // not two dots with value 0.
  static void RedDots(int32_t unlock, int32_t decNotice) {
    std::vector<S::RedDotInfo> dots;
    if (unlock) dots.push_back({S::RedDotType::VIP_UNLOCK, unlock});
    if (decNotice) dots.push_back({S::RedDotType::VIP_DEC_NOTICE, decNotice});
    Manager_Client_Info::Instance().Apply(dots);
  }
  // Points are full when the first value reaches the second: 10 of 10 is full, 9 of 10 is not. The
  // tests keep the purchase side short, at 1 of 5.
  static void Vip(int32_t point, int32_t next, int32_t purchase, int32_t nextPurchase) {
    auto vip = rt::New<S::VipInfo>();
    vip->VipPoint = point;
    vip->NextTierVipPoint = next;
    vip->PurchasePoint = rt::Decimal(purchase);
    vip->NextTierPurchasePoint = rt::Decimal(nextPurchase);
    Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
  }
  static Popup_UI_Tool_Tip* Tip() {
    for (Popup_UI_Tool_Tip* tip : eng::FindObjectsByType<Popup_UI_Tool_Tip>()) {
      if (tip->IsOpen()) return tip;
    }
    return nullptr;
  }
  // Gives "" when no tooltip is open, so a case that expects none can be compared in the same way
  // as the others.
  static std::string TipText() { return Tip() ? Tip()->Desc->Text() : std::string(); }
  std::size_t Clears() const { return Received("ILobbyService/ClearReddot").size(); }
};

TEST_F(VipNoticeTest, DuringAReplayOrWithTheMenuOpenTheNoticeCompletesAtOnceAndTouchesNothing) {
  struct Case {
    const char* name;
    bool replay;
    bool menu;
  };
  const Case cases[] = {{"Replay", true, false}, {"MenuOpen", false, true}};
  StartQueue();
  OpenTop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets up everything that would otherwise bring a tooltip: an unlock, a lowered-points notice
    // and full points. The silence can then only come from the replay or the open menu.
    RedDots(1, 2);
    Vip(10, 10, 1, 5);
    Corvel::Game::Context_Game::Instance().SetMode(c.replay ? std::make_shared<ReplayMode>()
                                                            : nullptr);
    auto* menu = c.menu ? UIManager::Instance()->Add<Corvel::Lobby::PopupMenu>("g-menu") : nullptr;
    auto notice = std::make_shared<Ev::VIPNotice>();
    Events().RaiseEvent(notice);
    driver_.Tick(3);
    EXPECT_TRUE(notice->IsComplete());
    EXPECT_EQ(Tip(), nullptr);
    // The dot still has its value 2 and no date was stored, so a suppressed notice is not used up.
    EXPECT_EQ(Corvel::RedDot::Helper_Red_Dot::GetRedDot(S::RedDotType::VIP_DEC_NOTICE), 2);
    EXPECT_EQ(eng::StoredSettings::Shared().GetString("VIP_Purchase_Notice_01HVIP"), "");
    if (menu) menu->Remove();
    driver_.Tick(2);
  }
  EXPECT_EQ(Clears(), 0u);
}

// The cases build on each other and their order matters: PointsFull stores the day's date, which
// is the reason PointsFullOnceADay shows nothing with the same full points.
TEST_F(VipNoticeTest, TheFirstTooltipThatAppliesShowsUntilItIsRemoved) {
  struct Case {
    const char* name;
    int32_t unlock;
    int32_t decNotice;
    bool pointsFull;
    const char* text;
    std::size_t clears;
  };
  // Earlier rows outrank later ones. The unlock wins although a notice and full points are present
  // as well; notice 2 means points down, 1 means tier down, and 3 matches neither, so the
  // full-points text shows. Only the two "down" texts clear their dot.
  const Case cases[] = {
      {"LoungeOpened", 1, 2, true, "vip_tooltip_lounge_open_text", 0},
      {"PointsDown", 0, 2, true, "vip_tooltip_point_down_text", 1},
      {"TierDown", 0, 1, true, "vip_tooltip_tier_down_text", 1},
      {"PointsFull", 0, 3, true, "vip_point_full_tooltip", 0},
      {"PointsFullOnceADay", 0, 0, true, "", 0},
      {"Nothing", 0, 0, false, "", 0},
  };
  StartQueue();
  OpenTop();
  std::size_t clearsBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedDots(c.unlock, c.decNotice);
    Vip(c.pointsFull ? 10 : 9, 10, 1, 5);
    auto notice = std::make_shared<Ev::VIPNotice>();
    Events().RaiseEvent(notice);
    driver_.Tick(3);
    // The localised text of the key (the test's strings echo the key in angle brackets).
    EXPECT_EQ(TipText(),
              std::string(c.text).empty() ? std::string() : "<" + std::string(c.text) + ">");
    // With nothing to show the event completes at once; with a tooltip up it stays open until the
    // tooltip is removed.
    EXPECT_EQ(notice->IsComplete(), std::string(c.text).empty());
    // Clears reach the server with a delay, so the running total is awaited. At least the expected
    // number is enough here; the exact total of 2 is checked after the loop, with extra ticks for
    // stray requests.
    ASSERT_TRUE(Until([&] { return Clears() >= clearsBefore + c.clears; }));
    clearsBefore += c.clears;
    if (Tip()) {
      Tip()->Remove();
      ASSERT_TRUE(Completes(notice, 3));
      EXPECT_EQ(Tip(), nullptr);
    }
  }
  driver_.Tick(10);
  EXPECT_EQ(Clears(), 2u);
  // The stored value is the pinned day written as year, month and day, which is what a later
  // notice on the same day is compared with.
  EXPECT_EQ(eng::StoredSettings::Shared().GetString("VIP_Purchase_Notice_01HVIP"), "20261231");
}

TEST_F(VipNoticeTest, AHandlerLetGoWhileItsTooltipShowsIsNeverCalledBack) {
  StartQueue();
  OpenTop();
  RedDots(1, 0);
  auto notice = std::make_shared<Ev::VIPNotice>();
  Events().RaiseEvent(notice);
  driver_.Tick(3);
  ASSERT_NE(Tip(), nullptr);
  // Destroys the event manager's object at once while the tooltip is still up. Removing the
  // tooltip afterwards must not reach into the handler that went with it; the test passes by
  // getting through the removal and finding no tooltip open.
  eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  Tip()->Remove();
  driver_.Tick(3);
  EXPECT_EQ(Tip(), nullptr);
}

}  // namespace cash_handlers_test
