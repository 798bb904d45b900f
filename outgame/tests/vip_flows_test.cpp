// The VIP flows against the loopback game server: the unlock check, opening the lounge, the
// unlock and rank-up popups after experience, and the point gauges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "net/protocol/error_code.h"
#include "net/protocol/vip_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace vip_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;

// Plays the VIP flows against scripted server answers and checks the results, the requests sent,
// the queued lobby events and the popups opened. Most tests first put a tier, a red dot or a
// changed record into the shared client info, since the flows decide from that state whether to
// ask the server or show anything. The flows are tasks, so a test pumps them with Run or RunUntil
// before it reads a result. Requests and opened popups add up within a test, which is why later
// steps compare running totals.
constexpr const char* kVip = "ILobbyService/VipInfo";
constexpr const char* kTierDown = "ILobbyService/VipTierDownWarning";

// The defaults give 0 of 100 points, enough for tests that look at the tier alone.
S::VipInfo Vip(S::VIP_TIER tier, int32_t point = 0, int32_t next = 100) {
  S::VipInfo info;
  info.VipTier = tier;
  info.VipPoint = point;
  info.NextTierVipPoint = next;
  return info;
}

// A count of 0 is applied as a record too, so it turns off a dot that an earlier step set.
void UnlockRedDot(int32_t count) {
  S::RedDotInfo dot;
  dot.reddotType = S::RedDotType::VIP_UNLOCK;
  dot.reddot = count;
  Manager_Client_Info::Instance().Container_Red_Dot_Info()->Apply(std::vector<S::RedDotInfo>{dot});
}

// Writes the stored tier directly, without a server record, so that a test can start from a tier
// the server has not confirmed.
void Tier(S::VIP_TIER tier) {
  Manager_Client_Info::Instance().Info_User_Vip().Tier = tier;
}

class VipFlowsTest : public OutgameFlowTest {
 protected:
  // The currency collect popup needs a template as well, because the gauge test fills its bar
  // through it.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    PopupTemplate("g-unlock", "Popup_UIVIP_Unlock");
    PopupTemplate("g-rank", "Up_UIVIP_Rank");
    Template("g-collect", "Collect_UI_Currency", currency_collect_fixture::CollectPopupTemplate);
    Start(R"({"m_VIP": {"Popup_UIVIP_Unlock": "g-unlock", "Up_UIVIP_RankPopup": "g-rank"},
              "m_Currency": {"Collect_UI_Currency": "g-collect"}})");
    // Every popup the player sees is closed again.
    popups_.SetScript("UICorvelPopup", [](UIBase& window) { window.Remove(); });
  }
};

// Two conditions gate the request: a locked tier and a lit red dot. The result is true just for
// the check that finds the unlock, so a caller can celebrate it once.
TEST_F(VipFlowsTest, ALockedPlayerWithTheUnlockRedDotAsksTheServer) {
  Tier(S::VIP_TIER::LOCK);
  UnlockRedDot(0);
  auto off = Outgame().CheckVipUnlocked();
  ASSERT_TRUE(Run(off));
  EXPECT_FALSE(off.GetResult());
  EXPECT_TRUE(script_->Calls().empty());

  UnlockRedDot(1);
  // The server may still say locked although the dot is lit; the check then answers false and
  // leaves the tier locked, so the next check asks again.
  script_->Answer(kVip, Vip(S::VIP_TIER::LOCK));
  auto stillLocked = Outgame().CheckVipUnlocked();
  ASSERT_TRUE(Run(stillLocked));
  EXPECT_FALSE(stillLocked.GetResult());
  script_->Answer(kVip, Vip(S::VIP_TIER::BRONZE));
  auto unlocked = Outgame().CheckVipUnlocked();
  ASSERT_TRUE(Run(unlocked));
  EXPECT_TRUE(unlocked.GetResult());
  // Two requests for three checks so far: the one with the dot at 0 sent nothing.
  EXPECT_EQ(script_->Calls(), (std::vector<std::string>{"VipInfo()", "VipInfo()"}));
  // Once unlocked nothing is asked any more.
  auto again = Outgame().CheckVipUnlocked();
  ASSERT_TRUE(Run(again));
  EXPECT_FALSE(again.GetResult());
  EXPECT_EQ(script_->Calls().size(), 2u);
}

TEST_F(VipFlowsTest, TheLoungeOpensWhenEitherFetchCameAndTheProgrammeIsUnlocked) {
  Tier(S::VIP_TIER::SILVER);
  // The VIP fetch brings no record while the tier-down fetch does. One of the two is enough, and
  // the stored SILVER tier then counts as unlocked.
  script_->None(kVip);
  script_->Answer(kTierDown, S::Info_Vip_Tier_Down{});
  UIParams params;
  params.Set("Tab", rt::Box(std::string("benefits")));
  auto open = Outgame().OpenVIP(params, {});
  ASSERT_TRUE(Run(open));
  ASSERT_EQ(Queued(), std::vector<std::string>{"Main_Open_Vip"});
  // A second ask while the lounge waits its turn adds none.
  auto again = Outgame().OpenVIP({}, {});
  ASSERT_TRUE(Run(again));
  EXPECT_EQ(Queued(), std::vector<std::string>{"Main_Open_Vip"});

  // The queue has to be emptied first: a lounge event still waiting would make the last check fail
  // whatever the locked answer did.
  Ev::Manager_Event::Instance()->CancelAll();
  // The fresh answer outweighs the stored tier: SILVER was set above, yet a LOCK record keeps the
  // lounge shut.
  script_->Answer(kVip, Vip(S::VIP_TIER::LOCK));
  auto locked = Outgame().OpenVIP({}, {});
  ASSERT_TRUE(Run(locked));
  EXPECT_TRUE(Queued().empty());
}

TEST_F(VipFlowsTest, TheVipStepShowsTheUnlockPopupAndAnswersTrueButARankUpAnswersFalse) {
  Tier(S::VIP_TIER::LOCK);
  UnlockRedDot(1);
  script_->Answer(kVip, Vip(S::VIP_TIER::BRONZE));
  auto unlock = Outgame().IncreaseVip();
  ASSERT_TRUE(Run(unlock));
  EXPECT_TRUE(unlock.GetResult());
  ASSERT_EQ(popups_.Opened().size(), 1u);
  EXPECT_EQ(popups_.Opened()[0].guid, "g-unlock");

  // A tier change from a later answer: the rank-up popup with the record, and false.
  UnlockRedDot(0);
  // With the dot out, this record alone drives the second step. Its changedTier mark asks for the
  // rank-up popup, and the flow takes the new tier from it.
  auto changed = rt::New<S::VipInfo>(Vip(S::VIP_TIER::SILVER, 120, 300));
  changed->changedTier = true;
  Manager_Client_Info::Instance().Info_User_Vip().LastChangedVipInfo = changed;
  auto rank = Outgame().IncreaseVip();
  ASSERT_TRUE(Run(rank));
  EXPECT_FALSE(rank.GetResult());
  ASSERT_EQ(popups_.Opened().size(), 2u);
  EXPECT_EQ(popups_.Opened()[1].guid, "g-rank");
  EXPECT_EQ(popups_.Opened()[1].params, std::vector<std::string>{"VipInfo=<value>"});
  // The record is used up by showing it; if it stayed, the next call would open the same rank-up
  // again.
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Vip().LastChangedVipInfo, nullptr);
  EXPECT_EQ(Manager_Client_Info::Instance().Info_User_Vip().Tier, S::VIP_TIER::SILVER);

  // Nothing changed: nothing shown.
  auto nothing = Outgame().IncreaseVip();
  ASSERT_TRUE(Run(nothing));
  EXPECT_FALSE(nothing.GetResult());
  EXPECT_EQ(popups_.Opened().size(), 2u);
}

// The lounge's purchase-point gauge on screen: the points a purchase brought fill it through
// the collect popup, emptying it once per tier passed, before the rank-up popup opens.
TEST_F(VipFlowsTest, PurchasePointsFillTheGaugeThroughEachTierPassedBeforeTheRankUp) {
  using Gauge = Corvel::UIKit::Point_UI_Currency_Target_Purchase;
  // Declared outside the setup callback, which fills them by reference, because the polling below
  // reads the bar and the text long after the callback has returned.
  eng::ObjPtr<eng::Slider> bar;
  eng::ObjPtr<eng::Label> percent;
  currency_collect_fixture::PlaceCounter<Gauge>(
      Corvel::UIKit::CurrencyEffectType::VipPurchasePoint, "Purchase", true, [&](Gauge& gauge) {
        bar = eng::SceneObject::Create("Bar", gauge.GetSceneObject())->AddComponent<eng::Slider>();
        percent =
            eng::SceneObject::Create("Percent", gauge.GetSceneObject())->AddComponent<eng::Label>();
        gauge.ProgressBar = bar.Get();
        gauge.ProgressText = percent.Get();
        // Short times keep the run brief while still leaving frames in which the polling can see
        // the bar move.
        gauge.IncreaseDuration = Corvel::Util::Range<float>(0.1f, 0.2f);
        gauge.RankUpDelay = 0.05f;
      });
  // Every tier needs 100 points here, so points read directly as percent: 40 gives "40%" and 25
  // gives a bar value of 0.25.
  auto purchase = [](S::VIP_TIER tier, int32_t point) {
    auto info = rt::New<S::VipInfo>(Vip(tier));
    info->PurchasePoint = point;
    info->NextTierPurchasePoint = 100;
    return info;
  };
  Tier(S::VIP_TIER::SILVER);
  // The state before the purchase must be stored first, as the fill starts from it. The later
  // record goes into LastChangedVipInfo instead, so both ends of the animation are known: SILVER
  // at 40 and PLATINUM at 25.
  Manager_Client_Info::Instance().Info_User_Vip().Set(purchase(S::VIP_TIER::SILVER, 40));
  auto changed = purchase(S::VIP_TIER::PLATINUM, 25);
  changed->changedTier = true;
  auto& vip = Manager_Client_Info::Instance().Info_User_Vip();
  vip.LastChangedVipInfo = changed;
  vip.ShowPurchasePointIncrease = true;
  auto task = Outgame().IncreaseVip();
  std::vector<std::string> shown;
  int drops = 0;
  float last = bar->Value();
  bool rankUpDuringFill = false;
  // The condition doubles as a probe: it samples the text, the bar and the popups on each poll
  // until the flow completes.
  ASSERT_TRUE(RunUntil([&] {
    if (shown.empty() || shown.back() != percent->Text()) shown.push_back(percent->Text());
    // A fall of more than half the bar counts as an emptying. From 1.0 to 0.0 counts, since 0.5 is
    // below 1.0; a small step back or any rise does not.
    if (bar->Value() + 0.5f < last) ++drops;
    last = bar->Value();
    // Opened() also keeps popups that have closed, so once the rank-up is listed the bar must rest
    // at its final 0.25 on each later poll.
    for (const auto& popup : popups_.Opened())
      rankUpDuringFill |= popup.guid == "g-rank" && bar->Value() != 0.25f;
    return task.IsCompleted();
  }));
  // Put back before the assertions that follow, since a failing ASSERT leaves the test at once and
  // the flag lives in the shared client info.
  vip.ShowPurchasePointIncrease = false;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "40%") << "the fill starts from the points before the purchase";
  // The bar runs from 40% to full and empties, fills and empties again, then stops at 25%: two
  // falls on the way from SILVER to PLATINUM.
  EXPECT_EQ(drops, 2) << "emptied once per tier passed";
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  EXPECT_EQ(percent->Text(), "25%");
  std::vector<std::string> opened;
  // The collect popup aside.
  for (const auto& popup : popups_.Opened()) {
    // The collect popup is listed with an empty GUID, which tells it apart from the popups opened
    // by GUID.
    if (!popup.guid.empty()) opened.push_back(popup.guid);
  }
  EXPECT_EQ(opened, std::vector<std::string>{"g-rank"});
  EXPECT_FALSE(rankUpDuringFill) << "the rank-up waits for the gauge";
  EXPECT_EQ(vip.Tier, S::VIP_TIER::PLATINUM);
}

// The exchange request keeps nothing of the terms and opens no popup; a refusal shows its box,
// and the flow ends without waiting for the player to close it.
TEST_F(VipFlowsTest, TheExchangeRequestKeepsNothingAndShowsARefusalsBoxWithoutWaitingForIt) {
  constexpr const char* kExchange = "ILobbyService/GetInfo_Exchange";
  const auto& held = Manager_Client_Info::Instance().Info_User_Exchange();
  // Cleared first, so that a null afterwards shows the flow stored nothing and not that older
  // terms were lost.
  held->Set(nullptr);
  S::Info_Exchange terms;
  terms.enableExchangeCount = 3;
  script_->Answer(kExchange, terms);
  auto granted = Outgame().OpenExchangePopup({}, {});
  ASSERT_TRUE(Run(granted));
  EXPECT_EQ(script_->Calls(), std::vector<std::string>{"GetInfo_Exchange()"});
  EXPECT_EQ(held->Get(), nullptr) << "the terms are not kept";
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(popups_.Opened().empty());

  // From here the fixture leaves boxes unanswered. A flow that waited for the player would never
  // complete, and the wait below would fail.
  answerBoxes_ = false;
  script_->Code<S::Info_Exchange>(kExchange, S::ErrorCode::SERVER_MAINTENANCE);
  auto refused = Outgame().OpenExchangePopup({}, {});
  // Both conditions are needed, because the box may appear before or after the flow ends.
  ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted() && !boxes_.empty(); }));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].titleKey, "error_popup_title");
  EXPECT_EQ(boxes_[0].layer, eUILayer::SYSTEM);
  EXPECT_FALSE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty())
      << "the box is still open when the flow has ended";
  EXPECT_EQ(held->Get(), nullptr);
}

}  // namespace vip_flows_test
