// The league tab's multi-round event gauge: the area keeps one gauge per event made from the
// event's template and shows the one it is handed; spent gauges go at the next showing; the
// shown gauge's expiry, taps and record changes; the gauge's background, collect call-out and
// prize; the event area choosing the event, hiding the area for a cash-banned player, and
// following record changes while the league tab is selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_corvel_tour_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/container_ui_lobby_event_gauge.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "lobby/tests/event_gauge_templates.h"
#include "net/protocol/account_records.h"
#include "net/protocol/tour_records.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_corvel.h"

namespace event_gauge_area_test {

using event_gauge_templates::GaugeTemplate;
using event_gauge_templates::Rect;

namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace UI = Corvel::UI;
namespace LE = Corvel::Outgame::LobbyEvent;
using LE::Manager_Lobby_Event;
using UI::Container_UI_Lobby_Event_Gauge;
using UI::Gauge_UI_Lobby_Event;
using Lobby = S::LOBBY_CLASSIFICATION_TYPE;
using Parent = Corvel::UIKit::EventGaugeParentType;

// The moment at which SetUp puts Manager_Time. Time moves on from here as the driver ticks, so
// kNow is the start of a test and not its present.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Reads Manager_Time instead of a fixed moment, so that ticking the driver also lets events run
// out by the server's clock.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override {
    return ::Game::Manager_Time::Instance().GetCurrentTime();
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime().AddHours(-8); }
};

// An event in round 1 of 3, started an hour before kNow. A negative endInSeconds gives one that
// has already ended. Tests turn it into a collected grand prize by setting the current round to 3
// and isReceived to true.
S::Mission_Event Multi(int32_t index, const char* resource, int32_t order, int32_t current,
                       int32_t target = 10, double endInSeconds = 3600, Lobby lobby = Lobby::ALL) {
  S::Mission_Event mission;
  mission.eventIndex = index;
  mission.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
  mission.classification = lobby;
  mission.order = order;
  mission.resourceName = rt::NStr(resource);
  mission.eventStartTime = kNow.AddHours(-1);
  // The end is counted from the present time and not from kNow, so a short span is right even
  // after the driver has ticked.
  mission.eventEndTime = ::Game::Manager_Time::Instance().GetCurrentTime().AddSeconds(endInSeconds);
  mission.currentValue = current;
  mission.targetValue = target;
  mission.multiRoundCurrent = 1;
  mission.multiRoundMax = 3;
  return mission;
}

// Notes what the area reports, in order, and can then run a step of the test from within the call.
struct AreaListener final : Gauge_UI_Lobby_Event::IListener {
  std::vector<std::string> heard;
  // Runs after the call has been noted, so that the entry is there even when this step destroys
  // the area.
  std::function<void()> inside;
  void OnClickOpenEventPopup(const S::Mission_Event& mission) override {
    heard.push_back("click " + std::to_string(mission.eventIndex));
    if (inside) inside();
  }
  void OnRefresh(bool useCachedInfo) override {
    heard.push_back(useCachedInfo ? "refresh cached" : "refresh server");
    if (inside) inside();
  }
};

class EventGaugeAreaTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Template("g-area", "Container_UI_Lobby_Event_Gauge", event_gauge_templates::AreaTemplate);
    // A gauge's template is found by the event's resource. Candy and Berry have one, and any other
    // resource, such as Plum, has none.
    Template("g-gauge-candy", "UI_LobbyEvent_MultiEvent_Gauge_Candy", GaugeTemplate);
    Template("g-gauge-berry", "UI_LobbyEvent_MultiEvent_Gauge_Berry", GaugeTemplate);
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Container_UI_Lobby_Event_Gauge": "g-area"})");
    const std::string bundle = "Assets/Bundles/Common/Prefab_Bundle/Event_Bundle/";
    for (const auto& [guid, name] : std::vector<std::pair<std::string, std::string>>{
             {"g-multi-popup", "UI_MultiEvent_Popup_Candy"},
             {"g-mission-popup", "UI_Event_Mission_Popup_Candy"},
             {"g-piggy-popup", "UI_Special_Product_Popup_PiggyBank"},
             {"g-cashback-popup", "UI_Special_Product_Popup_AmazingCashback"},
             {"g-entry-popup", "UI_Event_PrizesRanking_Entry_Popup"},
             {"g-lb-popup", "UI_Event_PrizesRanking_LB_PopUp"}}) {
      // These popups get a guid and a path but no prefab. That is enough for looking up a key, as
      // the opener set by the tests of the whole event area notes the guid and opens nothing.
      map_.AddModify(guid, ::AssetDataMP{bundle + name, "", "", false});
    }
    // The bar and the plain popup do need an object behind them, because tests open them through
    // the UIManager.
    Template("g-bar", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::Lobby::Bottom_Common_Menu>();
      return root;
    });
    Template("g-popup", "Plain_Popup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Plain_Popup");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    // The hook runs when the templates are listed but Start has not been called, for a test that
    // asks for a key too early.
    BeforeStart();
    Start();
    ::Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
  }
  // The manager outlives each test, so its views are released while the window stack still stands.
  void TearDown() override {
    Manager_Lobby_Event::Instance().ReleaseEventUi();
    WindowStackTest::TearDown();
  }
  virtual void BeforeStart() {}

  // A free-standing area from its template.
  Container_UI_Lobby_Event_Gauge* MakeArea(AreaListener* listener) {
    // The area is not known to Manager_Lobby_Event, so ReleaseEventUi does not reach it, and the
    // test that asks for it destroys it.
    auto* area = ResourcesLoader::Instance()->Instantiate<Container_UI_Lobby_Event_Gauge>("g-area");
    area->Init(listener);
    return area;
  }

  // Gives the event index and the progress text of the current gauge, with a mark when the gauge
  // itself is hidden. Without a gauge, or with one that holds no event, it gives "none".
  static std::string Shown(Container_UI_Lobby_Event_Gauge* area) {
    Gauge_UI_Lobby_Event* gauge = area->EventGauge();
    if (!gauge || !gauge->Mission()) return "none";
    return std::to_string(gauge->Mission()->eventIndex) + " " + gauge->ProgressText->Text() +
           (gauge->GetSceneObject()->ActiveSelf() ? "" : " hidden");
  }

  // Lists the gauges in child order, hidden ones included. Each child of the root is taken to be a
  // gauge that has already been given its event.
  static std::vector<std::string> Gauges(Container_UI_Lobby_Event_Gauge* area) {
    std::vector<std::string> lines;
    for (eng::SceneObject* child : area->EventGaugeRoot->Children()) {
      auto* gauge = child->GetComponent<Gauge_UI_Lobby_Event>();
      lines.push_back(std::to_string(gauge->Mission()->eventIndex) +
                      (child->ActiveSelf() ? " shown" : " hidden"));
    }
    return lines;
  }

  static void Missions(const std::vector<S::Mission_Event>& missions) {
    auto& container = D::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
    // Cleared first, so that an event left out of the new list is gone and does not linger from
    // the call before.
    container->Clear();
    const rt::NList<S::Mission_Event> list(missions);
    container->Apply(&list);
  }
};

TEST_F(EventGaugeAreaTest, AnEventsGaugeIsMadeFromItsTemplateKeptPerEventAndHiddenForAnother) {
  AreaListener listener;
  auto* area = MakeArea(&listener);
  const S::Mission_Event candy = Multi(5, "Candy", 1, 4);
  // The area keeps no pointer to the listener's data here: it is handed the event, makes the gauge
  // and starts ticking.
  area->Refresh(&candy);
  EXPECT_TRUE(area->CanUpdate());
  EXPECT_NE(Shown(area).find("5 "), std::string::npos) << Shown(area);
  EXPECT_EQ(area->EventGauge()->ShownPoint(), 4) << "first sight: the current value";

  const S::Mission_Event berry = Multi(6, "Berry", 1, 2);
  area->Refresh(&berry);
  // The first gauge is hidden and not destroyed, and the children stay in the order in which they
  // were made.
  EXPECT_EQ(Gauges(area), (std::vector<std::string>{"5 hidden", "6 shown"}));
  Gauge_UI_Lobby_Event* berryGauge = area->EventGauge();
  area->Refresh(&candy);
  EXPECT_EQ(Gauges(area), (std::vector<std::string>{"5 shown", "6 hidden"})) << "reused, none made";
  area->Refresh(&berry);
  // The same object comes back, so the gauge was kept for its event and not built again.
  EXPECT_EQ(area->EventGauge(), berryGauge);

  // No template for the resource: nothing shown, nothing reported.
  const S::Mission_Event plum = Multi(7, "Plum", 1, 2);
  // A resource without a template leaves the area as it was: the count stays at 2 and the current
  // gauge is still the one for event 6.
  area->Refresh(&plum);
  EXPECT_EQ(area->EventGauge(), berryGauge) << "the gauge shown stays the current one";
  EXPECT_EQ(area->GaugeCount(), 2);
  // A null event adds no gauge and drops none.
  area->Refresh(nullptr);
  EXPECT_EQ(area->GaugeCount(), 2);
  EXPECT_TRUE(listener.heard.empty());
  eng::DestroyImmediate(area->GetSceneObject());
}

TEST_F(EventGaugeAreaTest, SpentGaugesGoAtTheNextShowing) {
  AreaListener listener;
  auto* area = MakeArea(&listener);
  struct Case {
    const char* name;
    std::function<void(S::Mission_Event&)> spend;
  };
  // The two ways for an event to be spent: its end lies behind the clock, or the prize of its last
  // round is collected.
  const std::vector<Case> cases{
      {"ended", [](S::Mission_Event& m) { m.eventEndTime = kNow.AddSeconds(-1); }},
      {"grand prize collected",
       [](S::Mission_Event& m) {
         // Round 3 equals multiRoundMax. Both fields are needed, as isReceived in an earlier round
         // is not the grand prize.
         m.multiRoundCurrent = 3;
         m.isReceived = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with Init, because the front child picked below has to be the gauge of
    // event 5 and not the one left over from the case before.
    area->Init(&listener);
    S::Mission_Event candy = Multi(5, "Candy", 1, 4);
    area->Refresh(&candy);
    const S::Mission_Event berry = Multi(6, "Berry", 1, 2);
    // Showing event 6 hides the gauge of event 5 but keeps it, which gives the hidden gauge the
    // test is about.
    area->Refresh(&berry);
    // The hidden gauge's event is spent as its own record says.
    c.spend(candy);
    // The record goes straight to the hidden gauge, past the area, so nothing is dropped yet.
    area->EventGaugeRoot->Children().front()->GetComponent<Gauge_UI_Lobby_Event>()->Refresh(candy,
                                                                                            4);
    // The same event is shown again; this showing looks through the kept gauges and drops the
    // spent one.
    area->Refresh(&berry);
    EXPECT_EQ(Gauges(area), (std::vector<std::string>{"6 shown"}));
  }
  eng::DestroyImmediate(area->GetSceneObject());
}

TEST_F(EventGaugeAreaTest, AChangedRecordRedrawsTheShownGaugeAndACollectedGrandPrizeHidesTheArea) {
  AreaListener listener;
  auto* area = MakeArea(&listener);
  const S::Mission_Event candy = Multi(5, "Candy", 1, 4);
  area->Refresh(&candy);
  const std::string before = Shown(area);
  S::Mission_Event other = Multi(6, "Berry", 1, 9);
  // The area compares the event index with that of its current gauge, so a record for event 6
  // leaves the gauge of event 5 alone, and a null record does nothing.
  area->OnChangedEventInfo(&other);
  EXPECT_EQ(Shown(area), before) << "another event's record";
  area->OnChangedEventInfo(nullptr);

  // The record moved on: the last value remembered for the event is 4.
  S::Mission_Event moved = candy;
  // The gauge starts at 4 and has 8 to move towards. Its record already holds the new value, so
  // the shown point and the record may differ for a while.
  moved.prevValue = 4;
  moved.currentValue = 8;
  area->OnChangedEventInfo(&moved);
  EXPECT_EQ(area->EventGauge()->ShownPoint(), 4)
      << "the gauge starts from the value the player saw";
  EXPECT_EQ(area->EventGauge()->Mission()->currentValue, 8);
  EXPECT_TRUE(area->GetSceneObject()->ActiveSelf());

  // The last round collected leaves nothing to show, so the whole area is hidden and not just its
  // gauge.
  moved.multiRoundCurrent = 3;
  moved.isReceived = true;
  area->OnChangedEventInfo(&moved);
  EXPECT_FALSE(area->GetSceneObject()->ActiveSelf());
  eng::DestroyImmediate(area->GetSceneObject());
}

TEST_F(EventGaugeAreaTest, AForcedRemovalDropsTheEventsGaugesOnlyWhenItsTemplateChanged) {
  AreaListener listener;
  auto* area = MakeArea(&listener);
  const S::Mission_Event candy = Multi(5, "Candy", 1, 4);
  area->Refresh(&candy);
  // Event 9 has no gauge, and the next call names the resource the gauge was made from. Neither is
  // a reason to drop anything.
  area->ForceRemoveGauge(9, "Berry");
  area->ForceRemoveGauge(5, "Candy");
  EXPECT_EQ(area->GaugeCount(), 1) << "unknown event, or the same template";
  EXPECT_TRUE(area->CanUpdate());
  // The resource now differs from the one the gauge was made with, so the gauge goes. It was the
  // current one, so the area also forgets it and stops ticking.
  area->ForceRemoveGauge(5, "Berry");
  EXPECT_EQ(area->GaugeCount(), 0);
  EXPECT_EQ(area->EventGauge(), nullptr);
  EXPECT_FALSE(area->CanUpdate());
  eng::DestroyImmediate(area->GetSceneObject());
}

TEST_F(EventGaugeAreaTest,
       TheShownGaugesExpiryIsCheckedEveryHalfSecondAndAsksOnceForAServerRefresh) {
  AreaListener listener;
  auto* area = MakeArea(&listener);
  // The event ends 0.3 seconds from now by Manager_Time. The seconds passed to OnUpdate below move
  // the area's own count and not that clock.
  const S::Mission_Event candy = Multi(5, "Candy", 1, 4, 10, 0.3);
  area->Refresh(&candy);
  // 0.6 is past the half second, so the check takes place, but the clock has not moved and the
  // event still has 0.3 seconds left.
  area->OnUpdate(0.6f);
  EXPECT_TRUE(listener.heard.empty()) << "still running";
  // The clock moves to 0.4 seconds, which is 0.1 past the end. The area finds out at its next
  // check and not at once.
  driver_.TickFor(0.4);
  // The check above set the count back to zero. Two steps of 0.2 make 0.4, still short of the half
  // second, and the third makes 0.6.
  area->OnUpdate(0.2f);
  area->OnUpdate(0.2f);
  EXPECT_TRUE(listener.heard.empty()) << "0.4 s gathered";
  area->OnUpdate(0.2f);
  // The refresh asks for server data and not the cached records, as the end of an event is what
  // the cached ones may not reflect.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"refresh server"}));
  // Each of these steps is long enough for a check of its own, so asking again would show up as
  // more entries.
  for (int i = 0; i < 4; ++i) area->OnUpdate(0.6f);
  EXPECT_EQ(listener.heard.size(), 1u) << "an expired gauge waits to be replaced";
  // A tap is still passed on after the expiry; it is just the request for a refresh that is not
  // repeated.
  area->EventGauge()->OnClick();
  EXPECT_EQ(listener.heard.back(), "click 5");

  // A stopped area does not tick.
  listener.heard.clear();
  // This event ended a second ago, so the first check that takes place must report it. Silence
  // after OnReleaseTab then means that no check ran.
  const S::Mission_Event berry = Multi(6, "Berry", 1, 2, 10, -1);
  area->Refresh(&berry);
  area->OnReleaseTab();
  area->OnUpdate(0.6f);
  EXPECT_TRUE(listener.heard.empty());
  // The expiry was put off and not lost: once the area ticks again, the next check reports it.
  area->ResumeUpdate();
  area->OnUpdate(0.6f);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"refresh server"}));
  eng::DestroyImmediate(area->GetSceneObject());
}

// The area destroyed by its listener from inside a gauge's expiry call or tap.
TEST_F(EventGaugeAreaTest, AnAreaDestroyedFromInsideItsGaugesCallsStopsThere) {
  for (const char* where : {"expiry", "tap"}) {
    SCOPED_TRACE(where);
    AreaListener listener;
    auto* area = MakeArea(&listener);
    // The watching pointer turns false when the area is destroyed, so it can be asked afterwards,
    // where the plain pointer may no longer be used.
    eng::ObjPtr<Container_UI_Lobby_Event_Gauge> watched(area);
    const S::Mission_Event candy = Multi(5, "Candy", 1, 4, 10, -1);
    area->Refresh(&candy);
    // The listener destroys the area while OnUpdate or OnClick of its gauge is still on the call
    // stack. After the listener returns, neither may touch the area or the gauge again.
    listener.inside = [&] { eng::DestroyImmediate(area->GetSceneObject()); };
    if (std::string(where) == "expiry") {
      // The event has already ended, so a single step past the half second is enough to reach the
      // listener.
      area->OnUpdate(0.6f);
    } else {
      area->EventGauge()->OnClick();
    }
    EXPECT_FALSE(watched);
    EXPECT_EQ(listener.heard.size(), 1u);
    // Ticks on for a while, so that work put off until a later frame would run against the
    // destroyed area here.
    driver_.TickFor(0.2);
  }
}

TEST_F(EventGaugeAreaTest, TheGaugeShowsItsParentsBackgroundTheCollectCallOutAndThePrize) {
  struct Case {
    Parent parent;
    const char* background;
    bool defaultTarget;
  };
  // Each place has one background of its own. The lobby tab's gauge is the one whose currency
  // target is not the default target.
  for (const Case& c :
       {Case{Parent::LobbyTab, "LobbyBg", false}, Case{Parent::Leaderboard, "LeaderboardBg", true},
        Case{Parent::ResultTab, "ResultBg", true}}) {
    SCOPED_TRACE(c.background);
    auto* gauge = ResourcesLoader::Instance()->Instantiate<Gauge_UI_Lobby_Event>("g-gauge-candy");
    // The gauge is used without an area, so it gets no listener; nothing in this test taps it or
    // lets it expire.
    gauge->Init(nullptr, c.parent);
    // The names of the active backgrounds are gathered, which also catches a second one left on.
    std::vector<std::string> shown;
    for (const auto* bg : {gauge->LobbyTabBgRoot.Get(), gauge->LeaderboardBgRoot.Get(),
                           gauge->ResultTabBgRoot.Get()}) {
      if (bg->ActiveSelf()) shown.push_back(bg->Name());
    }
    EXPECT_EQ(shown, std::vector<std::string>{c.background});
    EXPECT_EQ(gauge->CurrencyTarget()->GetIsDefault(), c.defaultTarget);

    // Collected by hand, the value past the target: the notice in the lobby tab only.
    S::Mission_Event mission = Multi(5, "Candy", 1, 12);
    // With manualCollect the prize waits for the player's tap, and a value of 12 against a target
    // of 10 makes it ready.
    mission.manualCollect = 1;
    S::ItemTypeValue prize;
    prize.type = S::REWARD_TYPE::GEM;
    prize.value = rt::Decimal(250);
    mission.multiRoundRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{prize});
    gauge->Refresh(mission, 12);
    const std::string expected = c.parent == Parent::LobbyTab ? "Notice" : "Default";
    EXPECT_EQ(gauge->CollectAnim->GetCurrentAnimatorStateInfo(0).name, expected);
    EXPECT_EQ(gauge->CanCollect(), c.parent == Parent::LobbyTab);
    // 12 of 10 would be 1.2, so the slider is held at its full 1 and the shown point at the
    // target, 10.
    EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 1.0f);
    EXPECT_EQ(gauge->ShownPoint(), 10);
    // 3 is below the target, so the call-out is taken back. The record itself still holds 12; the
    // point being shown decides.
    gauge->UpdateEventPoint(rt::Decimal(3));
    EXPECT_EQ(gauge->CollectAnim->GetCurrentAnimatorStateInfo(0).name, "Default");
    EXPECT_FALSE(gauge->CanCollect());
    // The effect follows the type of the prize, here gems, and the other one stays off.
    EXPECT_TRUE(gauge->GemPrizeFx->ActiveSelf());
    EXPECT_FALSE(gauge->CashPrizeFx->ActiveSelf());
    EXPECT_FALSE(gauge->PrizeCurrencyAmount->AmountText()->Text().empty());
    eng::DestroyImmediate(gauge->GetSceneObject());
  }
}

// Drives the area through Manager_Lobby_Event, as the league tab does, instead of holding an area
// of its own. Popups are not opened but noted as text, so a tap can be checked by the key and
// index it leads to.
class EventAreaGaugeTest : public EventGaugeAreaTest {
 protected:
  void SetUp() override {
    EventGaugeAreaTest::SetUp();
    tab_ = Rect(nullptr, "LeagueNode");
    // Makes the gauge area under the tab, hidden until a refresh finds an event for it.
    Manager_Lobby_Event::Instance().Init(tab_, nullptr);
    // Notes the popup's key and the EventIndex from its parameters, with "entry" in front for the
    // entry popup of a tour.
    LE::LobbyEventPopupPorts::SetPopupOpener([this](LE::LobbyEventPopupClass popupClass,
                                                    const std::string& guid,
                                                    const UIParams& param) {
      opened_.push_back(
          std::string(popupClass == LE::LobbyEventPopupClass::TourEntry ? "entry " : "") + guid +
          " " + std::to_string(param.Get("EventIndex").Get<int32_t>()));
    });
    LE::LobbyEventPopupPorts::SetRouletteOpener(
        [this](int32_t index) { opened_.push_back("roulette " + std::to_string(index)); });
    LE::LobbyEventPopupPorts::SetCashMineOpener(
        [this](int32_t index) { opened_.push_back("mine " + std::to_string(index)); });
  }
  // The views are released before their parent node is destroyed. The base TearDown releases once
  // more, so ReleaseEventUi has to bear being called twice.
  void TearDown() override {
    Manager_Lobby_Event::Instance().ReleaseEventUi();
    eng::DestroyImmediate(tab_->GetSceneObject());
    EventGaugeAreaTest::TearDown();
  }
  static Container_UI_Lobby_Event_Gauge* Area() {
    return Manager_Lobby_Event::Instance().EventGaugeContainer();
  }
  // Sets or lifts the cash ban. A null record means the player is not blocked.
  static void Ban(bool banned) {
    std::shared_ptr<S::BlockInfo> block;
    if (banned) {
      block = std::make_shared<S::BlockInfo>();
      block->blockType = 3;
    }
    D::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  }

  // The node the area hangs under. It has no parent, so the fixture destroys it itself.
  eng::LayoutRect* tab_ = nullptr;
  std::vector<std::string> opened_;
};

TEST_F(EventAreaGaugeTest, TheAreaShowsTheHighestRunningEventUntilItsGrandPrizeIsCollected) {
  ASSERT_NE(Area(), nullptr);
  EXPECT_FALSE(Area()->GetSceneObject()->ActiveSelf()) << "made hidden";
  EXPECT_EQ(Area()->GetSceneObject()->Parent(), tab_->GetSceneObject());
  auto& events = Manager_Lobby_Event::Instance();
  // The client data holds no multi-round event yet, so the refresh leaves the area hidden.
  events.RefreshEventUi();
  EXPECT_FALSE(Area()->GetSceneObject()->ActiveSelf()) << "no multi-round event";

  S::Mission_Event low = Multi(5, "Candy", 1, 4);
  S::Mission_Event high = Multi(6, "Berry", 9, 2);
  // The order decides and not the place in the list: event 6 has 9 and event 5 has 1, so event 6
  // is shown.
  Missions({low, high});
  events.RefreshEventUi();
  EXPECT_TRUE(Area()->GetSceneObject()->ActiveSelf());
  ASSERT_NE(events.GetGauge_UI_Lobby_Event(), nullptr);
  EXPECT_EQ(events.GetGauge_UI_Lobby_Event()->Mission()->eventIndex, 6);

  high.multiRoundCurrent = 3;
  high.isReceived = true;
  Missions({low, high});
  // Event 6 still has the higher order, but its last round is collected, so the choice falls to
  // event 5.
  events.RefreshEventUi();
  EXPECT_EQ(events.GetGauge_UI_Lobby_Event()->Mission()->eventIndex, 5);

  // Another lobby's event is not shown in this one.
  events.SetLeagueType(D::LeagueType::Gem);
  // The one event left belongs to the cash lobby while the league type is gem.
  Missions({Multi(8, "Candy", 1, 4, 10, 3600, Lobby::CASH)});
  events.RefreshEventUi();
  EXPECT_FALSE(Area()->GetSceneObject()->ActiveSelf());

  // A cash-banned player: hidden and emptied.
  Missions({low});
  events.RefreshEventUi();
  // Event 6 was collected in the client data, but its gauge was last given a record from before
  // that, so it does not count as spent. With the gauge of event 5 that makes two.
  EXPECT_EQ(Area()->GaugeCount(), 2)
      << "the collected event's gauge stays until its own record says so";
  // The event stays in the data, so the area is emptied by the ban alone. Kept gauges go too,
  // unlike when another event is shown.
  Ban(true);
  events.RefreshEventUi();
  EXPECT_FALSE(Area()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Area()->GaugeCount(), 0);
  EXPECT_TRUE(Area()->EventGaugeRoot->Children().empty());
  // The block lives in the shared client data and would otherwise outlast this test.
  Ban(false);
}

TEST_F(EventAreaGaugeTest,
       WhileTheTabIsSelectedAChangedRecordRedrawsTheGaugeAndATapOpensTheEventsPopup) {
  auto& events = Manager_Lobby_Event::Instance();
  S::Mission_Event candy = Multi(5, "Candy", 1, 4);
  Missions({candy});
  events.RefreshEventUi();
  // From here the area hears of changed records directly, with no call to RefreshEventUi.
  events.OnSelected();
  auto& container = D::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info();
  candy.multiRoundCurrent = 3;
  candy.isReceived = true;
  // Applies one record to the container, which tells its listeners; the area then takes the path
  // tested above for a collected grand prize.
  container->Apply(candy);
  EXPECT_FALSE(Area()->GetSceneObject()->ActiveSelf()) << "the grand prize collected";

  // Shown again by hand, as the change above has hidden it.
  Area()->GetSceneObject()->SetActive(true);
  events.OnReleased();
  EXPECT_FALSE(Area()->CanUpdate());
  candy.multiRoundCurrent = 2;
  candy.isReceived = false;
  candy.currentValue = 9;
  // The container has the new value of 9 now, but the released area is not told and its gauge
  // keeps the old record.
  container->Apply(candy);
  EXPECT_NE(events.GetGauge_UI_Lobby_Event()->Mission()->currentValue, 9)
      << "not heard once released";

  // A cash-banned player's changes are ignored.
  events.OnSelected();
  Ban(true);
  // The area listens again, but the ban is looked at when a change arrives, so this one is
  // dropped.
  container->Apply(candy);
  EXPECT_NE(events.GetGauge_UI_Lobby_Event()->Mission()->currentValue, 9);
  Ban(false);
  // The container already holds this very record. Applying it once more still tells the listeners,
  // which brings the gauge to 9.
  container->Apply(candy);
  EXPECT_EQ(events.GetGauge_UI_Lobby_Event()->Mission()->currentValue, 9);
  events.OnReleased();

  // The tap goes from the gauge through the area to the manager, which looks up the popup of the
  // event's resource. It works with the tab released, too.
  events.GetGauge_UI_Lobby_Event()->OnClick();
  EXPECT_EQ(opened_, std::vector<std::string>{"g-multi-popup 5"});
}

// Asked before the loader exists: the key is missing then, and stays so until the caches are
// cleared.
class MissingGaugeKeyTest : public EventGaugeAreaTest {
 protected:
  void BeforeStart() override {
    first_ = Manager_Lobby_Event::Instance().GetLobbyEventGaugeGuid("Candy");
  }
  // Starts as a text no lookup returns, so an empty string in the test proves that BeforeStart has
  // asked.
  std::string first_ = "unasked";
};

TEST_F(MissingGaugeKeyTest, AMissingGaugeTemplateStaysMissingUntilTheCachesAreCleared) {
  auto& events = Manager_Lobby_Event::Instance();
  EXPECT_EQ(first_, "");
  // The template is listed and the loader runs by now, yet the answer is still empty, because the
  // failed lookup was remembered.
  EXPECT_EQ(events.GetLobbyEventGaugeGuid("Candy"), "") << "kept as missing";
  const S::Mission_Event candy = Multi(5, "Candy", 1, 4);
  AreaListener listener;
  auto* area = MakeArea(&listener);
  // The area asks for the same remembered key, so it has nothing to build a gauge from.
  area->Refresh(&candy);
  EXPECT_EQ(area->EventGauge(), nullptr);
  // Drops the remembered keys, failed ones included, so the next call looks the template up again.
  events.ClearCachedInfo();
  EXPECT_EQ(events.GetLobbyEventGaugeGuid("Candy"), "g-gauge-candy");
  // The area had not noted the failure itself, so the same area can make the gauge now.
  area->Refresh(&candy);
  EXPECT_NE(area->EventGauge(), nullptr);
  eng::DestroyImmediate(area->GetSceneObject());
}

TEST_F(EventAreaGaugeTest, TheDeveloperOptionsPutTheShownGaugeAtAValueAndDropAChangedTemplate) {
  auto& events = Manager_Lobby_Event::Instance();
  Missions({Multi(5, "Candy", 1, 4)});
  // Refreshes the area from the client data and puts the gauge at 7, although the record says 4.
  // No RefreshEventUi is needed before it.
  events.ForceRefreshDevTest(7);
  ASSERT_NE(events.GetGauge_UI_Lobby_Event(), nullptr);
  EXPECT_EQ(events.GetGauge_UI_Lobby_Event()->ShownPoint(), 7);
  // Berry differs from the resource the gauge was made with, so the manager's area drops it.
  events.ForceRemoveGauge(5, "Berry");
  EXPECT_EQ(events.GetGauge_UI_Lobby_Event(), nullptr);
  EXPECT_EQ(Area()->GaugeCount(), 0);
}

// A banner record of any kind, as the strip hands it over.
class BannerRecord final : public D::ILobbyEventBannerInfo {
 public:
  // Type, index and resource are what a tap is decided by; the other answers are fixed to a banner
  // that is running and not complete.
  BannerRecord(D::LobbyEventBannerType type, int32_t index, std::string resource)
      : type_(type), index_(index), resource_(std::move(resource)) {}
  int32_t Index() const override { return index_; }
  Lobby LobbyClassificationType() const override { return Lobby::ALL; }
  int32_t Order() const override { return 0; }
  rt::DateTime StartTime() const override { return kNow; }
  rt::DateTime EndTime() const override { return kNow.AddDays(1); }
  D::LobbyEventBannerType EventBannerType() const override { return type_; }
  std::string ResourceName() const override { return resource_; }
  bool IsComplete() const override { return false; }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return false; }

 private:
  D::LobbyEventBannerType type_;
  int32_t index_;
  std::string resource_;
};

// A negative startInHours gives a tour that is already running. A rank of 0 stands for a player
// who has no place in it yet.
S::dashboard_corvel_tour Tour(int32_t id, int32_t rank, double startInHours) {
  S::dashboard_corvel_tour tour;
  tour.corvel_tour_id = id;
  tour.type = S::ENTRY_FEE_TYPE::GEM;
  tour.rank = rank;
  tour.start_datetime = kNow.AddHours(startInHours);
  tour.end_datetime = kNow.AddDays(1);
  return tour;
}

TEST_F(EventAreaGaugeTest, ABannerTapOpensWhatItsKindOpens) {
  using T = D::LobbyEventBannerType;
  auto& client = D::Manager_Client_Info::Instance();
  // One tour for each outcome: 7 runs and the player is unranked, 8 runs and the player is third,
  // 9 starts in two hours.
  const rt::NList<S::dashboard_corvel_tour> tours(
      std::vector<S::dashboard_corvel_tour>{Tour(7, 0, -1), Tour(8, 3, -1), Tour(9, 0, 2)});
  client.Container_Corvel_Tour_Info()->Apply(&tours);
  S::Mission_Event mission = Multi(21, "Candy", 1, 0);
  // A mission of type PLAY opens the mission popup, where the multi-round type would open the
  // other one for the same resource.
  mission.eventType = S::EVENT_GOAL_TYPE::PLAY;
  auto missionBanner = std::make_shared<D::Info_Lobby_Event_Mission>(mission);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // Handling is stopped so that raised events stay in the queue, where the end of the test can
  // read them.
  events->StopHandleEvent();
  events->SetCanRaiseEvent(true);
  // This event waits in the queue first, so the leaderboard must be put ahead of it to come out at
  // the head.
  events->RaiseEvent(std::make_shared<Corvel::Outgame::Event::Popup_Lobby_Mini_Game>());

  struct Case {
    std::shared_ptr<D::ILobbyEventBannerInfo> banner;
    std::vector<std::string> opened;
  };
  // The tours show the choice: 7 opens the entry popup, 8 queues its leaderboard instead, and 9
  // and the unknown 99 open nothing. The plain record of type Mission_Event opens nothing either,
  // as it carries no mission, unlike missionBanner.
  const std::vector<Case> cases{
      {std::make_shared<BannerRecord>(T::Rakeback, 41, "PiggyBank"), {"g-piggy-popup 41"}},
      {std::make_shared<BannerRecord>(T::Back_Personal_Cash, 42, "AmazingCashback"),
       {"g-cashback-popup 42"}},
      {std::make_shared<BannerRecord>(T::CorvelTour, 7, "GemPrizesRanking"),
       {"entry g-entry-popup 7"}},
      {std::make_shared<BannerRecord>(T::CorvelTour, 8, "GemPrizesRanking"), {}},
      {std::make_shared<BannerRecord>(T::CorvelTour, 9, "GemPrizesRanking"), {}},
      {std::make_shared<BannerRecord>(T::CorvelTour, 99, "GemPrizesRanking"), {}},
      {std::make_shared<BannerRecord>(T::EventRoulette, 51, "Wheel"), {"roulette 51"}},
      {std::make_shared<BannerRecord>(T::CashMine, 3, "CashMine"), {"mine 3"}},
      {missionBanner, {"g-mission-popup 21"}},
      {std::make_shared<BannerRecord>(T::Mission_Event, 22, "Candy"), {}},
      {nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner ? std::string(rt::ToString(c.banner->EventBannerType())) + " " +
                                std::to_string(c.banner->Index())
                          : "none");
    // Emptied for each case, so that an entry belongs to the tap just made.
    opened_.clear();
    LE::Manager_Lobby_Event_Popup::Instance().OpenBannerPopup(c.banner);
    EXPECT_EQ(opened_, c.opened);
  }
  // The ranked tour's leaderboard went to the head of the queue, once.
  std::vector<std::string> queued;
  // Reads the queue from its head. The leaderboard entry must carry the tour's id and the key of
  // its popup.
  for (const auto& event : events->Stored()) {
    if (auto* board = dynamic_cast<Corvel::Outgame::Event::Popup_Reserve_Corvel_Tour_Leaderboard*>(
            event.get())) {
      queued.push_back("leaderboard " + std::to_string(board->EventIndex) + " " + board->Guid);
    } else {
      queued.push_back("other");
    }
  }
  EXPECT_EQ(queued, (std::vector<std::string>{"leaderboard 8 g-lb-popup", "other"}));
  // The queue is shared, so nothing may be left in it for the next test.
  events->CancelAll();
}

TEST_F(EventAreaGaugeTest, AnInternalOpeningOpensOneOfItsClassAndNothingForAnEmptyKey) {
  using Popups = LE::Manager_Lobby_Event_Popup;
  UIParams param = Popups::MakeBaseEventPopupParam(4);
  // An empty key, which is what a failed lookup gives, opens nothing.
  EXPECT_EQ(Popups::OpenPopupInternal<Corvel::UIKit::UICorvelPopup>("", param), nullptr);
  auto* first = Popups::OpenPopupInternal<Corvel::UIKit::UICorvelPopup>("g-popup", param);
  ASSERT_NE(first, nullptr);
  // The second opening is refused and does not return the first popup, so a caller has to be ready
  // for null.
  EXPECT_EQ(Popups::OpenPopupInternal<Corvel::UIKit::UICorvelPopup>("g-popup", param), nullptr)
      << "one is open";
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 1);
  // Takes the popup off the stack again before the fixture is torn down.
  UIManager::Instance()->Remove(first, true);
}

// The list popup as the event area sees it: what it was asked to show, and its close.
class FakeBannerList final : public LE::ILobbyEventBannerList {
 public:
  // The callbacks are the list's way back to the manager: a tap on a banner and the closing both
  // go through them.
  explicit FakeBannerList(LE::LobbyEventPopupPorts::BannerListCallbacks callbacks)
      : callbacks_(std::move(callbacks)) {}
  bool IsActive() const override { return open_; }
  // Notes the number of banners and the type and index of the one to point out.
  void Refresh(std::vector<InfoRef>& banners, D::LobbyEventBannerType type,
               int32_t index) override {
    calls.push_back("refresh " + std::to_string(banners.size()) + " " +
                    std::string(rt::ToString(type)) + " " + std::to_string(index));
  }
  void Close() override {
    calls.push_back("close");
    // The list counts as closed before onClose runs, so whoever asks IsActive from within that
    // callback already gets false.
    open_ = false;
    if (callbacks_.onClose) callbacks_.onClose();
  }
  void Tap(const InfoRef& info) { callbacks_.onClick(info); }
  std::vector<std::string> calls;

 private:
  LE::LobbyEventPopupPorts::BannerListCallbacks callbacks_;
  bool open_ = true;
};

struct ListListener final : LE::ILobbyEventBannerListPopupListener {
  std::vector<std::string> heard;
  // Runs inside the opening call, which lets a test close the list before it has been filled.
  std::function<void()> onOpen;
  void OnOpenBannerListPopup() override {
    heard.push_back("open");
    if (onOpen) onOpen();
  }
  void OnCloseBannerListPopup() override { heard.push_back("close"); }
};

TEST_F(EventAreaGaugeTest,
       TheBannerListOpensWithTheTappedBannerFollowsTheAreaAndTellsItsListeners) {
  auto& events = Manager_Lobby_Event::Instance();
  // The test shares ownership of the list, so its calls can still be read after the manager has
  // let it go.
  std::shared_ptr<FakeBannerList> list;
  // While this is false the opener returns null, as when the popup cannot be opened.
  bool canOpen = false;
  LE::LobbyEventPopupPorts::SetBannerListOpener(
      [&](LE::LobbyEventPopupPorts::BannerListCallbacks callbacks)
          -> std::shared_ptr<LE::ILobbyEventBannerList> {
        if (!canOpen) return nullptr;
        list = std::make_shared<FakeBannerList>(std::move(callbacks));
        return list;
      });
  ListListener listener;
  events.AddBannerListPopupListener(&listener);
  S::Mission_Event mission = Multi(21, "Candy", 1, 0);
  mission.eventType = S::EVENT_GOAL_TYPE::PLAY;
  Missions({mission, Multi(5, "Candy", 1, 4)});
  const auto banner = std::make_shared<D::Info_Lobby_Event_Mission>(mission);

  events.OnClickOpenBannerListPopup(nullptr);
  // The first call has no banner and the second gets no list. The listeners are told once a list
  // exists, so neither is heard.
  events.OnClickOpenBannerListPopup(banner);
  EXPECT_TRUE(listener.heard.empty()) << "nothing opened";
  canOpen = true;
  events.OnClickOpenBannerListPopup(banner);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(listener.heard, std::vector<std::string>{"open"});
  // Of the two events in the data, 21 is a PLAY mission and gets a banner; event 5 shows in the
  // gauge. The tapped banner's type and index go along.
  EXPECT_EQ(list->calls, std::vector<std::string>{"refresh 1 Mission_Event 21"})
      << "the multi-round master has no banner";
  // A refresh of the area also refills the open list, this time with type None and index 0, as no
  // banner was tapped.
  events.RefreshEventUi();
  EXPECT_EQ(list->calls.back(), "refresh 1 None 0");
  // The tap returns through onClick and takes the same way as a tap on a banner in the strip, down
  // to the popup's key.
  list->Tap(banner);
  EXPECT_EQ(opened_, std::vector<std::string>{"g-mission-popup 21"});
  // The close comes back through onClose, which tells the listeners and clears the manager's list.
  events.RemoveBannerListPopup();
  EXPECT_EQ(list->calls.back(), "close");
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"open", "close"}));
  EXPECT_EQ(events.BannerListPopup(), nullptr);
  events.RefreshEventUi();
  EXPECT_EQ(list->calls.back(), "close") << "a closed list is not rebuilt";

  // A listener closing the list as it opens: the list is not filled after.
  listener.heard.clear();
  // The listeners hear of the opening before the list is filled. When one of them closes it there,
  // the manager must notice on return and leave out the refresh.
  listener.onOpen = [&] { events.RemoveBannerListPopup(); };
  events.OnClickOpenBannerListPopup(banner);
  // The opener has made a new list, so its record starts empty and holds nothing but the close.
  EXPECT_EQ(list->calls, std::vector<std::string>{"close"});
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"open", "close"}));
  // The manager was given a plain pointer to a local object, so it has to be removed before the
  // test returns.
  events.RemoveBannerListPopupListener(&listener);
}

// The open bottom bar's tab change closes the list; once the area's views are let go, or the
// bar is gone, a tab change reaches nothing.
TEST_F(EventAreaGaugeTest, ATabChangeOfTheOpenBottomBarClosesTheBannerList) {
  auto& events = Manager_Lobby_Event::Instance();
  std::shared_ptr<FakeBannerList> list;
  LE::LobbyEventPopupPorts::SetBannerListOpener(
      [&](LE::LobbyEventPopupPorts::BannerListCallbacks callbacks)
          -> std::shared_ptr<LE::ILobbyEventBannerList> {
        list = std::make_shared<FakeBannerList>(std::move(callbacks));
        return list;
      });
  auto* bar = UIManager::Instance()->Add<Corvel::Lobby::Bottom_Common_Menu>("g-bar");
  ASSERT_NE(bar, nullptr);
  // Called twice on purpose: joining again must not make one tab change close the list twice.
  events.AddTabChangedListener();
  events.AddTabChangedListener();
  const auto banner =
      std::make_shared<BannerRecord>(D::LobbyEventBannerType::Rakeback, 41, "PiggyBank");
  events.OnClickOpenBannerListPopup(banner);
  ASSERT_NE(list, nullptr);
  // The bar tells the manager, which closes the list and lets it go.
  bar->MoveToTab(Corvel::Lobby::eLobbyTabType::Quest);
  EXPECT_EQ(list->calls.back(), "close");
  EXPECT_EQ(std::count(list->calls.begin(), list->calls.end(), "close"), 1) << "joined once";
  EXPECT_EQ(events.BannerListPopup(), nullptr);

  // Opens a new list, so that the next tab change would have something to close.
  events.OnClickOpenBannerListPopup(banner);
  // Releasing the views also leaves the bar. The bar itself stays open and goes on changing tabs.
  events.ReleaseEventUi();
  bar->MoveToTab(Corvel::Lobby::eLobbyTabType::League);
  EXPECT_NE(list->calls.back(), "close") << "let go with the area's views";
  // Joins the bar once more and then removes it, so the release below has to leave a bar that no
  // longer exists.
  events.AddTabChangedListener();
  UIManager::Instance()->Remove(bar, true);
  events.ReleaseEventUi();
}

}  // namespace event_gauge_area_test
