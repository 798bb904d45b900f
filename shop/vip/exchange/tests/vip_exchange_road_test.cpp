// The VIP road through the screens the client ships (the lounge, exchange and effect templates)
// over the loopback game server: the lounge shows the tier and its benefits, its exchange button
// fetches the offer and opens the exchange popup, a tap on an amount shows the discounted price,
// and the confirm button sends that price once; only the answer changes the balances. A refused
// exchange keeps the popup and the balances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/localize_ports.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "shop/vip/exchange/exchange_templates.h"
#include "shop/vip/exchange/popup_uivip_exchange.h"
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"
#include "shop/vip/lounge/button_uivip_content.h"
#include "shop/vip/lounge/lounge_templates.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "shop/vip/vip_setting.h"
#include "testing/servers/message_pack_text.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/slider_ui_common.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace vip_exchange_road_test {

namespace S = Corvel::Shared;
namespace Lounge = Corvel::UI::VIP::Templates;
namespace Exchange = Corvel::UI::Popup::VIP::Templates;
using Corvel::Data::Manager_Client_Info;
using Corvel::UI::Popup::VIP::Popup_UIVIP_Exchange;
using Corvel::UIKit::Manager_UI_Popup;

// The first active object of that name at or below the object.
eng::SceneObject* Named(eng::SceneObject* object, const std::string& name) {
  // An inactive object ends the search for its whole subtree, so a result also proves that the
  // object shows. The walk is depth first with the parent ahead of its children; where a name
  // occurs twice, the first in child order wins.
  if (!object || !object->ActiveInHierarchy()) return nullptr;
  if (object->Name() == name) return object;
  for (eng::SceneObject* child : object->Children()) {
    if (eng::SceneObject* found = Named(child, name)) return found;
  }
  return nullptr;
}

// Starts each test with the lounge, exchange and effect templates registered, a gold VIP, 1000
// gems, 5 cash and an offer of three amounts waiting on the loopback server. Tests that need
// another VIP state copy the current record, change the copy and apply it.
class VipExchangeRoadTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
    Corvel::App::RegisterFoundationPorts();
    // The three keys tie the templates to the prefab paths set below, and the tests open the
    // lounge by "g-lounge" as well, so a key has to be changed in all of these places together.
    Template("g-lounge", Lounge::LoungeName, &Lounge::Lounge);
    Template("g-exchange", Exchange::ExchangePopupName, &Exchange::ExchangePopup);
    Template("g-effect", Exchange::ExchangeEffectName, &Exchange::ExchangeEffect);
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_VIP": {"UIVIPMainLounge": "g-lounge", "Popup_UIVIP_Exchange": "g-exchange",
                      "Popup_UIVIP_Exchange_Effect": "g-effect"}})");
    // Type 8 is the exchange count: its keys t8 and v8 lead to the two texts below, which the
    // first test reads back from the lounge's row.
    Settings<Corvel::VIP::VIPSetting>(R"({"Localize_Benefits": [
        {"type": 0, "TitleLocalizeKey": "t0", "ValueLocalizeKey": "v0"},
        {"type": 8, "TitleLocalizeKey": "t8", "ValueLocalizeKey": "v8"},
        {"type": 11, "TitleLocalizeKey": "t11", "ValueLocalizeKey": "v11"}], "Meta_Benefits": []})");
    tables_->texts["t8"] = "Exchanges a day";
    // The placeholder takes the tier's exchangeCount, so the 2 set below reads "2 a day".
    tables_->texts["v8"] = "{0} a day";
    tables_->texts["UNKNOWN"] = "Something went wrong";
    tables_->texts["EXCHANGE_EXHAUSTED"] = "No exchanges left today";
    Corvel::UI::Popup::VIP::RegisterVipExchangeEffectPorts();
    Ready();
    UIManager::Instance();
    // 1000 gems and 5 cash are the balances that a refused exchange has to leave as they are.
    SetCurrency(1000, rt::Decimal(5), 0);
    // A gold VIP with two exchanges a day, both left.
    auto benefits = rt::New<S::Benefits_Vip>();
    benefits->exchangeCount = 2;
    benefits->attendanceBookLv = 1;
    auto vip = rt::New<S::VipInfo>();
    // With 150 of 400 points the gauge test expects "150/400" and 250 points left.
    vip->VipTier = S::VIP_TIER::GOLD;
    vip->VipPoint = 150;
    vip->NextTierVipPoint = 400;
    vip->exchangePerDay = 2;
    vip->exchangeEnableCount = 2;
    // The dictionary has to be created with emplace before a tier can be set in it.
    vip->dicBenefits.emplace();
    vip->dicBenefits->Set(S::VIP_TIER::GOLD, benefits);
    Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
    S::Info_Exchange offer;
    offer.enableExchangeCount = 2;
    // The discount is a percentage off the gem price. The amount of 5 listed at 500 gems costs
    // 450, and the amount of 10 listed at 1000 costs 900.
    offer.exchangeDiscount = 10;
    offer.exchangeList = rt::NList<std::tuple<rt::Decimal, int32_t>>{
        {rt::Decimal(5), 500}, {rt::Decimal(10), 1000}, {rt::Decimal(20), 2000}};
    Reply("ILobbyService/GetInfo_Exchange", offer);
  }

  // Returns whether the condition came true within the limit, so an answer that never arrives
  // fails the caller's assertion instead of hanging the test.
  bool Until(const std::function<bool()>& condition) {
    return driver_.TickUntilWithin(condition, 20.0);
  }
  // A tap as the player makes it: pointer down, up and click on the named object.
  static bool Tap(eng::SceneObject* root, const std::string& name) {
    // A missing or hidden object makes the tap fail, so asserting on Tap also checks that the
    // player could see the target. True means that the target was found, not that a handler took
    // the events.
    eng::SceneObject* target = Named(root, name);
    if (!target) return false;
    eng::PointerEventData data;
    data.button = eng::PointerButton::Left;
    data.pointerPress = target;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerDownHandler>(
        target, [&](eng::IPointerDownHandler& h) { h.OnPointerDown(data); });
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerUpHandler>(
        target, [&](eng::IPointerUpHandler& h) { h.OnPointerUp(data); });
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    return true;
  }
  // The two placeholders tell failures apart: "(none)" means no active object of that name, "(no
  // text)" an object with neither a label nor a currency amount. A label is preferred when the
  // object has both.
  static std::string TextOf(eng::SceneObject* root, const std::string& name) {
    eng::SceneObject* object = Named(root, name);
    if (!object) return "(none)";
    if (auto* label = object->GetComponent<eng::Label>()) return label->Text();
    if (auto* amount = object->GetComponent<Corvel::UIKit::Amount_UI_Currency>())
      return amount->AmountText()->Text();
    return "(no text)";
  }
  // Renders the body of each exchange request received so far in the test, oldest first as the
  // expectations read it. The list keeps growing over the cases of a loop, so a caller that wants
  // its own requests compares with an earlier size.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& body : Received("ILobbyService/ExchangeReq"))
      sent.push_back(testing_support::RenderMessagePack(body));
    return sent;
  }
  // The lounge opened, then its exchange button tapped until the exchange popup is open.
  Popup_UIVIP_Exchange* OpenExchangeFromTheLounge(eng::SceneObject*& lounge) {
    // Returns null when the lounge can't be added, when its button isn't showing or when the popup
    // doesn't open in time. The lounge is handed out before the tap, so the caller can search it
    // afterwards.
    auto* main = UIManager::Instance()->Add<Corvel::UI::VIP::UIVIPMain>("g-lounge", eUILayer::BASE);
    if (!main) return nullptr;
    lounge = main->GetSceneObject();
    driver_.Tick(2);
    if (!Tap(lounge, Lounge::ExchangeButtonName)) return nullptr;
    // The result of the wait is dropped on purpose of the lookup that follows: after a timeout
    // that lookup gives null, which the callers assert on.
    Until([] {
      return UIManager::Instance()->GetUIBase<Popup_UIVIP_Exchange>(eUILayer::BASE) != nullptr;
    });
    return UIManager::Instance()->GetUIBase<Popup_UIVIP_Exchange>(eUILayer::BASE);
  }
};

// Follows one successful exchange by its numbers: 500 gems less 10 percent is 450, so 1000 gems
// become 550, and 5 cash plus the 5 bought become 10. The reply carries these new totals, not the
// differences.
TEST_F(VipExchangeRoadTest,
       TheLoungesExchangeSendsTheDiscountedPriceAndOnlyItsAnswerMovesTheBalances) {
  S::Info_Exchange exchanged;
  exchanged.enableExchangeCount = 1;
  exchanged.cahngedCurrency = rt::New<S::Currency_Info>();
  exchanged.cahngedCurrency->gem = 550;
  exchanged.cahngedCurrency->cash = rt::Decimal(10);
  Reply("ILobbyService/ExchangeReq", exchanged);
  eng::SceneObject* lounge = nullptr;
  Popup_UIVIP_Exchange* popup = OpenExchangeFromTheLounge(lounge);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Received("ILobbyService/GetInfo_Exchange").size(), 1u);
  // The row's object name is the prefix followed by the benefit's name, so "ExchangeCount" picks
  // the row of type 8.
  eng::SceneObject* row = Named(lounge, std::string(Lounge::BenefitRowPrefix) + "ExchangeCount");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row, "Title"), "Exchanges a day");
  EXPECT_EQ(TextOf(row, "Value"), "2 a day");

  eng::SceneObject* root = popup->GetSceneObject();
  EXPECT_EQ(TextOf(root, Exchange::GemsRequiredName), "0") << "nothing selected yet";
  ASSERT_TRUE(Tap(root, Exchange::AmountName(0)));
  driver_.Tick();
  EXPECT_EQ(TextOf(root, Exchange::GemsRequiredName), "450") << "500 gems at 10 % off";
  ASSERT_TRUE(Tap(root, Exchange::ConfirmButtonName));
  ASSERT_TRUE(Tap(root, Exchange::ConfirmButtonName)) << "a second tap while the request is out";
  // The driver isn't ticked between the taps and this check, so a balance lowered by the tap
  // itself would show here.
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 1000)
      << "nothing applied before the answer";
  ASSERT_TRUE(
      Until([] { return Manager_Client_Info::Instance().Info_User_Currency().Gem() == 550; }));
  // Comparing the whole list checks two things at once: the two taps led to a single request, and
  // it carries the discounted 450 instead of the listed 500. The amount travels as text, the gem
  // price as a number.
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(["5",450])"});
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(10));
  // No further tick is made after the wait for the balance, so the popup has to be gone by the
  // time that wait ends.
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UIVIP_Exchange>(eUILayer::BASE), nullptr)
      << "a success closes it";
}

// The shipped lounge's rank card below the next tier: the VIP point gauge shows the points
// against the next tier's, the purchase gauge the share of the purchase points reached, with
// what is left of each; moving the purchase gauge shows what is left at its new place.
TEST_F(VipExchangeRoadTest, TheShippedLoungesGaugesShowThePointsAndPurchasesLeftToTheNextTier) {
  // Works on a copy, so the change reaches the client's data through Apply and not by editing the
  // held record.
  auto vip = rt::New<S::VipInfo>(*Manager_Client_Info::Instance().Info_User_Vip().Get());
  const auto next = static_cast<S::VIP_TIER>(static_cast<int32_t>(S::VIP_TIER::GOLD) + 1);
  // The lounge counts a tier as the next one when the benefits have an entry for it. Without this
  // entry gold would be the top tier, as the rank card test below shows.
  vip->dicBenefits->Set(next, rt::New<S::Benefits_Vip>());
  vip->PurchasePoint = rt::Decimal(30);
  vip->NextTierPurchasePoint = rt::Decimal(90);
  Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
  auto* main = UIManager::Instance()->Add<Corvel::UI::VIP::UIVIPMain>("g-lounge", eUILayer::BASE);
  ASSERT_NE(main, nullptr);
  driver_.Tick(2);
  eng::SceneObject* lounge = main->GetSceneObject();
  const auto gauge = [lounge](const char* name) {
    eng::SceneObject* object = Named(lounge, name);
    return object ? object->GetComponent<::UI::Component::Slider_UI_Common>() : nullptr;
  };
  ::UI::Component::Slider_UI_Common* points = gauge(Lounge::PointGaugeName);
  ::UI::Component::Slider_UI_Common* purchase = gauge(Lounge::PurchaseGaugeName);
  ASSERT_NE(points, nullptr);
  ASSERT_NE(purchase, nullptr);
  // The point gauge shows the raw numbers, while the text beside it shows the rest: 400 - 150 =
  // 250.
  EXPECT_EQ(points->_SliderText->Text(), "150/400");
  EXPECT_FLOAT_EQ(points->Slider()->Value(), 150.0f / 400.0f);
  EXPECT_EQ(TextOf(lounge, Lounge::PointTextName), "250");
  // 30 of 90 purchase points is 0.333, shown as "33%", and 90 - 30 leaves $60.
  EXPECT_EQ(purchase->_SliderText->Text(), "33%");
  EXPECT_FLOAT_EQ(purchase->Slider()->Value(), 30.0f / 90.0f);
  EXPECT_EQ(TextOf(lounge, Lounge::PurchaseTextName), "$60");
  // At half of 90 points $45 are left. No tick follows the move, so the text has to be updated by
  // the slider's change itself.
  purchase->Slider()->SetValue(0.5f);
  EXPECT_EQ(TextOf(lounge, Lounge::PurchaseTextName), "$45");
}

// Runs the second amount against two refusals. The first code has a text of its own among the
// tables; the second has none, so the box falls back to the text of "UNKNOWN".
TEST_F(VipExchangeRoadTest, ARefusedExchangeShowsItsBoxAndKeepsThePopupAndTheBalances) {
  struct Case {
    S::ErrorCode code;
    const char* message;
  };
  for (const Case& c : {Case{S::ErrorCode::EXCHANGE_EXHAUSTED, "No exchanges left today"},
                        Case{S::ErrorCode::EXCHANGE_NOT_EONUGHT_GEM, "Something went wrong"}}) {
    SCOPED_TRACE(rt::ToString(c.code));
    S::Info_Exchange refused;
    refused.errorCode = c.code;
    // The refused reply carries a currency record too, with gem and cash left unset. A client that
    // applied it in spite of the error code would fail the balance checks at the end.
    refused.cahngedCurrency = rt::New<S::Currency_Info>();
    Reply("ILobbyService/ExchangeReq", refused);
    // Requests of the preceding case are still in the list, so the count is taken as a difference.
    const std::size_t before = Sent().size();
    eng::SceneObject* lounge = nullptr;
    Popup_UIVIP_Exchange* popup = OpenExchangeFromTheLounge(lounge);
    ASSERT_NE(popup, nullptr);
    eng::SceneObject* root = popup->GetSceneObject();
    ASSERT_TRUE(Tap(root, Exchange::AmountName(1)));
    ASSERT_TRUE(Tap(root, Exchange::ConfirmButtonName));
    ASSERT_TRUE(Until([] { return !Manager_UI_Popup::OpenBoxes().empty(); }));
    EXPECT_EQ(Manager_UI_Popup::OpenBoxes().front()->MessageText(), c.message);
    Manager_UI_Popup::OpenBoxes().front()->PressOk();
    driver_.Tick(2);
    EXPECT_EQ(Sent().size() - before, 1u);
    // 1000 gems less 10 percent is 900, and the amount is 10.
    EXPECT_EQ(Sent().back(), R"(["10",900])");
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Gem(), 1000);
    EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Currency().Cash(), rt::Decimal(5));
    // Both screens have to go before the next case. A popup left open would satisfy the wait in
    // OpenExchangeFromTheLounge at once, and the case would run on the old popup.
    popup->Remove();
    UIManager::Instance()->GetUIBase<Corvel::UI::VIP::UIVIPMain>(eUILayer::BASE)->Remove();
    driver_.Tick(3);
  }
}

// The shipped lounge's rank card: the tier's icon beside its name, the next tier's icon and the
// VIP points a dollar of cash entry fees earns; at the top tier the next tier's icon stays on the
// tier itself.
TEST_F(VipExchangeRoadTest, TheShippedRankCardShowsTheTiersIconsAndThePointsAnEntryFeeEarns) {
  // The placeholder is filled from vippoint_per_entrycash, which each case sets to 3.
  tables_->texts["vip_main_rank_point_desc"] =
      "Earn {0} VIP points for every $1 of cash entry fees.";
  struct Case {
    const char* name;
    bool nextTier;
    const char* shownNext;
  };
  for (const Case& c :
       {Case{"below the top", true, "Rank_4"}, Case{"at the top", false, "Rank_3"}}) {
    SCOPED_TRACE(c.name);
    auto vip = rt::New<S::VipInfo>(*Manager_Client_Info::Instance().Info_User_Vip().Get());
    vip->vippoint_per_entrycash = 3;
    // A fresh dictionary drops the platinum entry that the copied record still has from the first
    // case. The second case needs gold to be the last tier.
    vip->dicBenefits.emplace();
    vip->dicBenefits->Set(S::VIP_TIER::GOLD, rt::New<S::Benefits_Vip>());
    if (c.nextTier) vip->dicBenefits->Set(S::VIP_TIER::PLATINUM, rt::New<S::Benefits_Vip>());
    Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
    auto* main = UIManager::Instance()->Add<Corvel::UI::VIP::UIVIPMain>("g-lounge", eUILayer::BASE);
    ASSERT_NE(main, nullptr);
    driver_.Tick(2);
    eng::SceneObject* lounge = main->GetSceneObject();
    eng::SceneObject* tier = Named(lounge, Lounge::TierIconName);
    ASSERT_NE(tier, nullptr);
    // The search passes over hidden objects, so finding "Rank_3" means that this mark is switched
    // on.
    EXPECT_NE(Named(tier, "Rank_3"), nullptr);
    EXPECT_EQ(TextOf(tier, "Text_Tier"), "Tier 3") << "only the tier's own mark shows";
    eng::SceneObject* next = Named(lounge, Lounge::NextTierIconName);
    ASSERT_NE(next, nullptr);
    // Below the top, the platinum entry moves this icon to rank 4; at the top it repeats rank 3.
    EXPECT_NE(Named(next, c.shownNext), nullptr);
    EXPECT_EQ(TextOf(next, "Text_Tier"), std::string("Tier ") + (c.nextTier ? "4" : "3"));
    EXPECT_EQ(TextOf(lounge, Lounge::EntryFeePerPointTextName),
              "Earn 3 VIP points for every $1 of cash entry fees.");
    main->Remove();
    driver_.Tick(3);
  }
}

// The shipped lounge's content buttons that wait: a used-up exchange, a running bounce-back and a
// VIP offer bought up to its limit each show their countdown, which counts with the clock, and
// when it ends the lounge asks the server for the VIP record again.
TEST_F(VipExchangeRoadTest, AWaitingContentButtonCountsDownAndItsEndRefreshesTheLounge) {
  using Corvel::UI::VIP::Component::Button_UIVIP_Content;
  struct Case {
    const char* name;
    const char* button;
    // Puts one button into its waiting state. It runs on the copied record before that is applied;
    // the bounce-back case leaves the record alone and fills its own client data instead.
    std::function<void(S::VipInfo&)> arrange;
  };
  // The offer's end is a point in time on the server's clock, while the other two cases give the
  // seconds that remain. Reading the clock when the case is arranged makes all three start at 90
  // seconds.
  const auto now = [] { return Corvel::Util::FoundationPorts::CurrentServerTime(); };
  const Case cases[] = {
      {"a used-up exchange", Lounge::ExchangeButtonName,
       [](S::VipInfo& vip) {
         // No exchange left and 90 seconds until the count is renewed.
         vip.exchangeEnableCount = 0;
         vip.exchangeRemainInitSec = 90;
       }},
      {"a running bounce-back", Lounge::BounceBackButtonName,
       [](S::VipInfo&) {
         auto bounce = rt::New<S::Info_Res_Vip_Cash_Bounce_Back>();
         bounce->isActive = true;
         bounce->isAvailableVipTier = true;
         bounce->remainSec = 90;
         Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back().Apply(bounce);
       }},
      {"a VIP offer bought up", Lounge::VipOfferButtonName,
       [now](S::VipInfo& vip) {
         vip.VipOffer = rt::New<S::dashboard_product>();
         // One purchase against a limit of one uses the offer up.
         vip.VipOffer->purchase_count = 1;
         vip.VipOffer->purchase_limit_count = 1;
         vip.VipOffer->event_end_time = now().AddSeconds(90);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto vip = rt::New<S::VipInfo>(*Manager_Client_Info::Instance().Info_User_Vip().Get());
    // Gives gold an exchange count, a special offer and a bounce-back rate, so the tier has the
    // benefit behind each of the three buttons tested.
    auto benefits = rt::New<S::Benefits_Vip>();
    benefits->attendanceBookLv = 1;
    benefits->exchangeCount = 2;
    benefits->specialOffer = 1;
    benefits->vipBounceBackRate = rt::Decimal(10);
    vip->dicBenefits.emplace();
    vip->dicBenefits->Set(S::VIP_TIER::GOLD, benefits);
    // The copy comes from the record the preceding case applied, so its waiting state is cleared
    // here first. Otherwise the used-up exchange would still be counting down in the later cases.
    vip->exchangeEnableCount = 2;
    vip->exchangeRemainInitSec = 0;
    vip->VipOffer = nullptr;
    Manager_Client_Info::Instance().Info_Vip_Cash_Bounce_Back().Apply(
        rt::New<S::Info_Res_Vip_Cash_Bounce_Back>());
    // Has to come after the resets, which would wipe it out, and before Apply, which hands the
    // record to the lounge.
    c.arrange(*vip);
    Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
    // The lounge's refresh gets this same record back.
    Reply("ILobbyService/VipInfo", *vip);
    auto* main = UIManager::Instance()->Add<Corvel::UI::VIP::UIVIPMain>("g-lounge", eUILayer::BASE);
    ASSERT_NE(main, nullptr);
    driver_.Tick(2);
    eng::SceneObject* object = Named(main->GetSceneObject(), c.button);
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<Button_UIVIP_Content>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->_TimeObj && button->_Timer);
    EXPECT_TRUE(button->_TimeObj->ActiveSelf()) << "the countdown shows";
    EXPECT_TRUE(button->_Timer->IsRunning());
    const std::string first = button->_Timer->_RemainTime->Text();
    // 90 seconds read "00:01:30"; the second value allows for the ticks already run since the case
    // was arranged. The reading after 30 more seconds has the same leeway.
    EXPECT_TRUE(first == "00:01:30" || first == "00:01:29") << first;
    driver_.TickFor(30.0);
    const std::string later = button->_Timer->_RemainTime->Text();
    EXPECT_TRUE(later == "00:01:00" || later == "00:00:59") << later;
    // Counted before the countdown ends, so requests made earlier, by this case or a preceding
    // one, don't matter.
    const std::size_t asked = Received("ILobbyService/VipInfo").size();
    // At most 60 seconds remain here, so 61 carries the clock past the end.
    driver_.TickWith(61.0);
    EXPECT_TRUE(Until([&] { return Received("ILobbyService/VipInfo").size() == asked + 1; }))
        << "the countdown's end asks for the record again";
    main->Remove();
    driver_.Tick(3);
  }
}

}  // namespace vip_exchange_road_test
