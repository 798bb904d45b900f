// The lobby's popup and refresh events on the real queue: which popups open (the flows the
// out-game driver is asked for, the windows on the stack), which are skipped by their opened
// checks, what is logged, and handlers whose owners go while they wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event_handlers/lobby/lobby_popup_handlers.h"
#include "app/event_handlers/tests/handler_fixture.h"
#include "appcore/location/tests/location_script.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/log.h"
#include "engine/platform/device_location.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/event_records.h"
#include "shop/payment/setting_payments.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/ui_corvel.h"

namespace lobby_popup_handlers_test {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;
using Corvel::Data::LobbyEventPopupType;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event;
using Corvel::Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
using handler_fixture::HandlerTest;

// A popup the tests open from templates.
class Plain_Popup : public Corvel::UIKit::UICorvelPopup {};

// Fixture for events whose popups are stood in by Plain_Popup, which adds nothing of its own: a
// test sees a handler at work by the popup opening, by the parameters it was given and by the
// event completing after Remove(). Offer() builds offer events, Mission() puts multi-round
// missions into the client's container, and OpenOffer() finds the popup on the stack. Tests
// prepare missions, templates and server answers first, then start the queue and raise events.
class LobbyPopupHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Offer() gives its events this same key, so a handler that opens an offer finds this
    // template.
    Template("offer-guid", "Offer_Popup", [] {
      eng::SceneObject* popup = Stretched("Offer_Popup");
      popup->AddComponent<Plain_Popup>();
      return popup;
    });
  }
  // The special offer's popup on the stack, or none.
  static Plain_Popup* OpenOffer() {
    for (Plain_Popup* popup : eng::FindObjectsByType<Plain_Popup>()) {
      // Other tests here also open a Plain_Popup under another name, so the object's name tells an
      // offer apart. The prefix match allows for a suffix on an opened copy.
      if (popup->IsOpened() && popup->GetSceneObject()->Name().starts_with("Offer_Popup"))
        return popup;
    }
    return nullptr;
  }
  // A collected grand prize means round 3 of 3 and received; otherwise the mission stands at round
  // 1 of 3 with its prize still to come.
  static void Mission(int32_t index, S::EVENT_GOAL_TYPE type, int32_t current, bool grandCollected,
                      const std::string& resource = "round-art") {
    S::Mission_Event mission;
    mission.eventIndex = index;
    mission.eventType = type;
    mission.currentValue = current;
    mission.multiRoundMax = 3;
    mission.multiRoundCurrent = grandCollected ? 3 : 1;
    mission.isReceived = grandCollected;
    mission.resourceName = rt::NStr(resource);
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        mission);
  }
  // A cool time of 0 is the strictest setting, not the loosest: once recorded, the offer stays
  // blocked. The ignore flag opens the popup in spite of the record.
  static std::shared_ptr<Ev::Popup_Reserve_Special_Product> Offer(int32_t id, int32_t coolTime,
                                                                  bool ignore = false) {
    auto offer = std::make_shared<Ev::Popup_Reserve_Special_Product>();
    offer->ProductId = id;
    offer->Guid = "offer-guid";
    offer->CoolTime = coolTime;
    offer->IgnoreOpenedCheck = ignore;
    return offer;
  }
};

// The record is made at minute 0 and the clock then moves on. With a cool time of 5, minute 4 is
// still blocked and minute 6 opens. A cool time of 1 opens even at minute 0, so it is a case of
// its own and not a wait of one minute.
TEST_F(LobbyPopupHandlersTest, AnOfferPopupOpensUnlessItsEarlierRecordStillBlocksIt) {
  struct Case {
    const char* name;
    int32_t productId;
    bool recordedBefore;
    double minutesSince;
    int32_t coolTime;
    bool ignore;
    bool opens;
  };
  const Case cases[] = {
      {"NoProduct", 0, false, 0, 0, false, false},
      {"NeverOpened", 7, false, 0, 0, false, true},
      {"CoolTimeZeroBlocksForEver", 7, true, 600, 0, false, false},
      {"WithinItsCoolTime", 7, true, 4, 5, false, false},
      {"AfterItsCoolTime", 7, true, 6, 5, false, true},
      {"CoolTimeOneNeverBlocks", 7, true, 0, 1, false, true},
      {"IgnoringTheRecord", 7, true, 0, 0, true, true},
  };
  StartQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share product 7, and an offer opened in one case would otherwise block the next
    // through its record.
    Manager_Lobby_Event_Popup::Instance().ClearCachedInfo();
    // The clock goes back to 0 before the record is made, so that minutesSince is exactly the age
    // of the record when the offer is raised.
    Corvel::App::Manager_Time::Instance().offerTime = 0;
    if (c.recordedBefore)
      Manager_Lobby_Event_Popup::Instance().SetOpenedPopup(LobbyEventPopupType::SpecialProduct, 7);
    Corvel::App::Manager_Time::Instance().offerTime = c.minutesSince;
    auto offer = Offer(c.productId, c.coolTime, c.ignore);
    ASSERT_TRUE(Events().RaiseEvent(offer));
    // A blocked offer completes and an allowed one opens its popup; waiting for either lets both
    // kinds of case share the same steps.
    ASSERT_TRUE(
        driver_.TickUntil([&] { return offer->IsComplete() || OpenOffer() != nullptr; }, 30));
    Plain_Popup* popup = OpenOffer();
    EXPECT_EQ(popup != nullptr, c.opens);
    if (popup) {
      // The product id travels to the popup under the parameter name EventIndex.
      EXPECT_EQ(popup->GetParam<int32_t>("EventIndex"), 7);
      popup->Remove();
    }
    ASSERT_TRUE(Completes(offer));
    if (c.productId == 0) {
      // Asked with a cool time of 0, a record would block for good, so false here means that the
      // offer without a product left no record.
      EXPECT_FALSE(Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
          LobbyEventPopupType::SpecialProduct, 0, 0));
    }
  }
}

TEST_F(LobbyPopupHandlersTest, AnOfferPopupHoldsTheQueueUntilItCloses) {
  StartQueue();
  auto offer = Offer(9, 0);
  auto next = std::make_shared<Ev::Popup_Reserve_Corvel_Tour_Leaderboard>();
  next->EventIndex = 3;
  // Both events are raised together, so the tour has to wait behind the offer; its completion
  // after Remove() shows that closing the popup let the queue move on.
  Events().RaiseEvents({offer, next});
  driver_.Tick(10);
  EXPECT_FALSE(offer->IsComplete());
  Plain_Popup* popup = OpenOffer();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetParam<int32_t>("EventIndex"), 9);
  popup->Remove();
  ASSERT_TRUE(Completes(next)) << "a tour without its popup's template ends at once";
}

TEST_F(LobbyPopupHandlersTest, ASecondRouletteOfOneEventCompletesAtOnce) {
  StartQueue();
  // One capture spans both rounds, so the count of 1 below is the total for the two events.
  eng::LogCapture logs;
  for (int round = 0; round < 2; ++round) {
    auto roulette = std::make_shared<Ev::Popup_Reserve_Event_Roulette>();
    roulette->Eventindex = 12;
    Events().RaiseEvent(roulette);
    ASSERT_TRUE(Completes(roulette));
  }
  // The first asked for the roulette (which has no window here); the second did not.
  std::size_t asked = 0;
  for (const auto& entry : logs.Entries())
    asked += entry.message == "[Roulette_UI_Gemto_Cash] no popup to open";
  EXPECT_EQ(asked, 1u);
  // The record is kept although no window opened. That is why the second roulette was not asked
  // for.
  EXPECT_TRUE(Manager_Lobby_Event_Popup::Instance().IsOpenedPopup(
      LobbyEventPopupType::EventRoulette, 12, 0));
}

TEST_F(LobbyPopupHandlersTest, ALeaderboardCollectionReloadsTheRoomResultsOnlyWhenItSucceeded) {
  StartQueue();
  Ev::Handler_Popup_Reserve_Leaderboard::OnCollect(false);
  // A few frames pass first, so that a request started by the failed collection would have had
  // time to go out.
  driver_.Tick(3);
  EXPECT_TRUE(Received("ILobbyService/Result_Game_Room").empty());
  Ev::Handler_Popup_Reserve_Leaderboard::OnCollect(true);
  EXPECT_TRUE(driver_.TickUntilWithin([&] {
    return Received("ILobbyService/Result_Game_Room").size() == 1u;
  })) << "the room results are asked for again";
  // Neither a room nor a result: nothing opens and nothing is asked.
  auto empty = std::make_shared<Ev::Popup_Reserve_Leaderboard>();
  Events().RaiseEvent(empty);
  ASSERT_TRUE(Completes(empty));
  EXPECT_TRUE(Received("ILobbyService/Detail_Game_Room_Result").empty());
}

// Mission 40 is running at round 1 of 3 with 5 points, 41 has another kind of goal, and 43 has its
// grand prize collected. Index 99 has no mission at all, and index 0 stands for an event that
// names none.
TEST_F(LobbyPopupHandlersTest, MultiRoundStepsFollowTheMissionTheyName) {
  Mission(40, S::EVENT_GOAL_TYPE::MULTI_EVENT, 5, false, "round-art");
  Mission(41, S::EVENT_GOAL_TYPE::LEVELUP, 5, false);
  Mission(42, S::EVENT_GOAL_TYPE::MULTI_EVENT, 0, false);
  Mission(43, S::EVENT_GOAL_TYPE::MULTI_EVENT, 5, true);
  StartQueue();
  struct Case {
    const char* name;
    std::shared_ptr<Ev::IEvent> event;
    std::vector<std::string> flows;
  };
  auto round = [](int32_t index) {
    auto e = std::make_shared<Ev::Popup_Reserve_Multi_Event_Complete_Round>();
    e->EventIndex = index;
    return e;
  };
  auto points = [](int32_t index) {
    auto e = std::make_shared<Ev::Point_Reserve_Collect_Multi_Event>();
    e->EventIndex = index;
    return e;
  };
  auto complete = [](int32_t index) {
    auto e = std::make_shared<Ev::Complete_Lobby_Multi_Event>();
    e->EventIndex = index;
    return e;
  };
  // The round completions the server received, as their arguments.
  auto completions = [this] {
    // Renders each received body as text, so a request can be compared as a plain argument list
    // such as [40,false,0].
    std::vector<std::string> sent;
    for (const auto& body : Received("ILobbyService/Complete_Lobby_Event_V2")) {
      sent.push_back(testing_support::RpcScript::Render(body));
    }
    return sent;
  };
  const Case cases[] = {
      // The round popup's template is not packed here: nothing opens and nothing is sent.
      {"RoundOfAMultiRoundEvent", round(40), {}},
      {"RoundOfAnotherGoal", round(41), {}},
      {"RoundOfNoMission", round(99), {}},
      // The points fly in; the round is completed once they have arrived in the collect
      // popup, which is not packed here, so nothing is sent yet.
      {"PointsCollected", points(40), {}},
      {"GrandPrizeAlreadyCollected", points(43), {}},
      {"RoundCompletion", complete(40), {"[40,false,0]"}},
      {"RoundCompletionWithoutIndex", complete(0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server's list grows over the whole test. For RoundCompletion it goes from 0 to 1 entry,
    // and for the case after it the part from position 1 on is empty, as expected.
    const std::size_t before = completions().size();
    Events().RaiseEvent(c.event);
    // A round completion waits for a real server answer, so the limit here is in wall time and not
    // in frames.
    ASSERT_TRUE(CompletesWithin(c.event));
    const auto sent = completions();
    EXPECT_EQ(
        std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
        c.flows);
  }
}

TEST_F(LobbyPopupHandlersTest, AGaugeOfACollectedEventRefreshesTheLobbyOnlyAfterAFetchedList) {
  Mission(43, S::EVENT_GOAL_TYPE::MULTI_EVENT, 5, true);
  Mission(40, S::EVENT_GOAL_TYPE::MULTI_EVENT, 5, false);
  StartQueue();
  // The failed answer comes first and the good one replaces it, so the same collected event is
  // seen without and then with a fetched list.
  for (const bool fetched : {false, true}) {
    SCOPED_TRACE(fetched ? "Fetched" : "Failed");
    if (fetched) {
      Reply("ILobbyService/GetEventList", S::UserEvents{});
    } else {
      rpc_.Handle("/ILobbyService/GetEventList", [](const testing_support::RpcRequest&) {
        return testing_support::RpcReply{13, "no answer", {}};
      });
    }
    // The refresh counter keeps counting between the two passes, so each pass compares it with its
    // own starting value.
    const int32_t before = Manager_Lobby_Event::Instance().RefreshCount();
    auto gauge = std::make_shared<Ev::Gauge_Increase_Lobby_Tab_Event>();
    gauge->EventIndex = 43;
    Events().RaiseEvent(gauge);
    // The list request goes to the server: its answer is waited for in real time.
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return gauge->IsComplete(); }, 10.0));
    EXPECT_EQ(Manager_Lobby_Event::Instance().RefreshCount() - before, fetched ? 1 : 0);
  }
  // A running event's gauge is followed at once by its round completion.
  auto older = std::make_shared<Ev::Popup_Reserve_Corvel_Tour_Leaderboard>();
  older->EventIndex = 5;
  auto gauge = std::make_shared<Ev::Gauge_Increase_Lobby_Tab_Event>();
  gauge->EventIndex = 40;
  // The tour is already waiting behind the gauge when the gauge's handler raises the round
  // completion. Finding the completion at the front shows that it was put ahead of the older
  // event.
  Events().RaiseEvents({gauge, older});
  ASSERT_TRUE(Completes(gauge));
  ASSERT_FALSE(Events().Stored().empty());
  auto* completion = dynamic_cast<Ev::Complete_Lobby_Multi_Event*>(Events().Stored().front().get());
  ASSERT_NE(completion, nullptr);
  EXPECT_EQ(completion->EventIndex, 40);
}

TEST_F(LobbyPopupHandlersTest, ARunningEventsGaugeFillsTheLobbyDisplayBeforeItsRoundCompletion) {
  StartQueue();
  // Each case: the lobby's event point display, and whether its gauge goes while it fills.
  for (const bool destroyedWhileFilling : {false, true}) {
    SCOPED_TRACE(destroyedWhileFilling ? "GaugeDestroyedWhileFilling" : "GaugeKept");
    // The mission has 5 of 10 points and the display starts at 0, so a filled gauge must end at 5
    // points and a slider value of 5 / 10 = 0.5.
    S::Mission_Event mission;
    mission.eventIndex = 44;
    mission.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    mission.targetValue = 10;
    mission.currentValue = 5;
    mission.multiRoundMax = 3;
    mission.multiRoundCurrent = 1;
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        mission);
    eng::SceneObject* root = eng::SceneObject::Create("Lobby_Event_Point");
    auto* gauge = eng::SceneObject::Create("Gauge", root)
                      ->AddComponent<Corvel::Outgame::LobbyEvent::Gauge_UI_Lobby_Event>();
    gauge->GaugeSlider = eng::SceneObject::Create("Slider", root)->AddComponent<eng::Slider>();
    S::Mission_Event shown = mission;
    // A changed copy is shown first; the client's container keeps the mission with its 5 points,
    // which is the value the gauge has to climb to.
    shown.currentValue = 0;
    gauge->Refresh(shown, 0);
    auto* display = root->AddComponent<Corvel::UIKit::Event_UI_Currency_Target>();
    display->Type = Corvel::UIKit::CurrencyEffectType::EventPoint;
    display->EventGuage = gauge;
    // Registered again under its type, as a display set up in its template is.
    display->SetEnabled(false);
    display->SetEnabled(true);
    auto event = std::make_shared<Ev::Gauge_Increase_Lobby_Tab_Event>();
    event->EventIndex = 44;
    ASSERT_TRUE(Events().RaiseEvent(event));
    if (destroyedWhileFilling) {
      // The gauge is destroyed once its event is the current one, so that it disappears under a
      // running handler and not before the handler starts.
      ASSERT_TRUE(driver_.TickUntil(
          [&] { return Events().CurrentEvent(Ev::EventType::Default) == event; }, 30));
      // Only the gauge's own object goes. The display stays registered with a reference to it, and
      // the handler has to cope with that.
      eng::DestroyImmediate(gauge->GetSceneObject());
    }
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return event->IsComplete(); }, 20.0));
    if (!destroyedWhileFilling) {
      EXPECT_EQ(gauge->ShownPoint(), 5);
      EXPECT_FLOAT_EQ(gauge->GaugeSlider->Value(), 0.5f);
    }
    // The round completion must follow in both passes: losing the display may not cost the player
    // the round.
    ASSERT_FALSE(Events().Stored().empty());
    auto* completion =
        dynamic_cast<Ev::Complete_Lobby_Multi_Event*>(Events().Stored().front().get());
    ASSERT_NE(completion, nullptr);
    EXPECT_EQ(completion->EventIndex, 44);
    // The stored completion is dropped and the display destroyed, so that the second pass starts
    // with an empty queue and registers its own gauge.
    Events().CancelAll();
    eng::DestroyImmediate(root);
  }
}

TEST_F(LobbyPopupHandlersTest, AnOfferPaymentGoesThroughTheWebViewWhenThePaymentsSaySo) {
  // Neither start is answered here, so each road ends after its first call.
  for (const char* method : {"/ICashService/Ready_Paypal_Purchase", "/ICashService/CardPurchase"}) {
    // Both purchase calls answer with an error status, so no purchase is carried further and the
    // number of calls alone shows which road was taken.
    rpc_.Handle(method, [](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{13, "no answer", {}};
    });
  }
  StartQueue();
  // A phone at a place that allows the web-view deposit.
  location_testing::ScriptAllowedDevice();
  for (const bool webView : {true, false}) {
    SCOPED_TRACE(webView ? "WebView" : "Store");
    Corvel::Shop::Setting_Payments::SetWebView(webView);
    // Counts from before the event is raised, because the second pass also sees the requests of
    // the first.
    const std::size_t pages = Received("ICashService/Ready_Paypal_Purchase").size();
    const std::size_t cards = Received("ICashService/CardPurchase").size();
    auto payment = std::make_shared<Ev::Popup_Reserve_Special_Product_Payment>();
    payment->BundleId = 21;
    payment->ProductInfo = std::make_shared<Corvel::Data::Info_Special_Product>();
    payment->ProductInfo->product_id = 7;
    payment->ProductInfo->is_free = 1;
    Events().RaiseEvent(payment);
    ASSERT_TRUE(CompletesWithin(payment));
    EXPECT_EQ(Received("ICashService/Ready_Paypal_Purchase").size() - pages, webView ? 1u : 0u);
    // The store road claims the free offer with one card purchase.
    EXPECT_EQ(Received("ICashService/CardPurchase").size() - cards, webView ? 0u : 1u);
  }
  // An offer that is not held buys nothing.
  auto missing = std::make_shared<Ev::Popup_Reserve_Special_Product_Payment>();
  Events().RaiseEvent(missing);
  ASSERT_TRUE(Completes(missing));
  // The payment setting and the location provider are static and outlive the test, so both are put
  // back for the tests that follow.
  Corvel::Shop::Setting_Payments::SetWebView(false);
  eng::DeviceLocation::SetProvider(nullptr);
}

TEST_F(LobbyPopupHandlersTest, ACreatedPopupHoldsItsEventUntilItClosesAndNoPopupCompletesIt) {
  Template("g-plain", "Plain_Popup", [] {
    eng::SceneObject* popup = Stretched("Plain_Popup");
    popup->AddComponent<Plain_Popup>();
    return popup;
  });
  StartQueue();
  // Filled in by the creator when the handler calls it, so it stays null until the queue has
  // reached the event.
  Corvel::UIKit::UICorvelPopup* opened = nullptr;
  auto open = std::make_shared<Ev::Event_Open_Popup>();
  open->Creator = [&opened] {
    opened = UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-plain");
    return eng::ObjPtr<Corvel::UIKit::UICorvelPopup>(opened);
  };
  Events().RaiseEvent(open);
  driver_.Tick(5);
  ASSERT_NE(opened, nullptr);
  // The popup is open by now, and its event must stay incomplete for as long as it is.
  EXPECT_FALSE(open->IsComplete());
  opened->Remove();
  ASSERT_TRUE(Completes(open));

  eng::LogCapture logs;
  // Two ways to end up without a popup: no creator at all, and a creator that returns a null
  // pointer. They log different warnings. The second event stands behind the first, so its
  // completion shows that neither blocks the queue.
  auto none = std::make_shared<Ev::Event_Open_Popup>();
  auto empty = std::make_shared<Ev::Event_Open_Popup>();
  empty->Creator = [] { return eng::ObjPtr<Corvel::UIKit::UICorvelPopup>(); };
  Events().RaiseEvents({none, empty});
  ASSERT_TRUE(Completes(empty));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning, "[Handler_Event_Open_Popup] no creator"));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Warning,
                            "[Handler_Event_Open_Popup] the creator opened no popup"));
}

TEST_F(LobbyPopupHandlersTest, ANoticePopupOpensFromItsPathOrLogsWhyNot) {
  Template("g-notice", "Plain_Popup", [] {
    eng::SceneObject* popup = Stretched("Plain_Popup");
    popup->AddComponent<Plain_Popup>();
    return popup;
  });
  // The notice's key has a template and the mini game's key has none, so one test covers an
  // opening that works and one that fails.
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"Popup_UI_Notice": "g-notice", "Popup_UI_MiniGamePopup": "g-missing"})");
  StartQueue();
  auto notice = std::make_shared<Ev::Popup_Lobby_Notice>();
  // This path is no template key, and the popup still opens, through the key in the settings.
  notice->PrefabPath = "notice-path";
  notice->Param.Set("Title", rt::Box(std::string("Hello")));
  Events().RaiseEvent(notice);
  driver_.Tick(5);
  auto* shown = UIManager::Instance()->GetUIBase<Plain_Popup>(eUILayer::BASE);
  ASSERT_NE(shown, nullptr);
  // The event's parameters reach the popup by name.
  EXPECT_EQ(shown->GetParam<std::string>("Title"), "Hello");
  EXPECT_FALSE(notice->IsComplete());
  shown->Remove();
  ASSERT_TRUE(Completes(notice));

  eng::LogCapture logs;
  auto game = std::make_shared<Ev::Popup_Lobby_Mini_Game>();
  game->PrefabPath = "mini-game-path";
  Events().RaiseEvent(game);
  // A popup that cannot be opened must not hold the queue: the event completes, and the error
  // names the path the event carried, not the key from the settings.
  ASSERT_TRUE(Completes(game));
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "[LobbyOpenEventPopupHandler] OpenFail = mini-game-path"));
}

TEST_F(LobbyPopupHandlersTest, ANoticeWithoutAPathCompletesAtOnce) {
  Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Notice": ""})");
  StartQueue();
  eng::LogCapture logs;
  auto notice = std::make_shared<Ev::Popup_Lobby_Notice>();
  Events().RaiseEvent(notice);
  // Exactly one frame is given, so a handler that waited here, even briefly, would fail the test.
  // Unlike an opening that fails, an event without a path logs no error.
  driver_.Tick(1);
  EXPECT_TRUE(notice->IsComplete());
  EXPECT_EQ(logs.Count(eng::LogLevel::Error), 0u);
}

// Owners torn down while a handler waits for its popup: the manager that keeps the handler,
// or the queue cancelled under it. The wait ends cleanly and nothing else starts.
struct TeardownCase {
  // Used as the suffix of the test's name, so it has to be unique among the cases and consist of
  // letters and digits.
  const char* name;
  // True destroys the manager's scene object; false keeps the manager and cancels its queue.
  bool destroyManager;
};

// Takes over the offer template and the helpers, and runs its test once for each way the owner can
// go.
class LobbyHandlerTeardownTest : public LobbyPopupHandlersTest,
                                 public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(LobbyHandlerTeardownTest, AnOwnerGoneWhileTheOfferPopupIsOpenEndsCleanly) {
  StartQueue();
  auto offer = Offer(5, 0);
  // The test holds its own pointers to both events, so their state can still be read after the
  // manager is gone.
  auto later = std::make_shared<Ev::Popup_Reserve_Corvel_Tour_Leaderboard>();
  later->EventIndex = 8;
  Events().RaiseEvents({offer, later});
  // Two frames are enough for the offer to open its popup, so the handler is waiting for it when
  // the owner goes.
  driver_.Tick(2);
  if (GetParam().destroyManager) {
    eng::DestroyImmediate(Ev::Manager_Event::Instance()->GetSceneObject());
  } else {
    Events().CancelAll();
    // Cancelling completes the current event at once, although its popup is still on the screen.
    EXPECT_TRUE(offer->IsComplete());
  }
  Plain_Popup* popup = OpenOffer();
  ASSERT_NE(popup, nullptr) << "the offer's popup was open while its owner went";
  // Closing the popup is what the handler was waiting for, so it may resume only now, with its
  // owner already gone. The frames after it give a faulty continuation time to show itself.
  popup->Remove();
  driver_.Tick(5);
  EXPECT_TRUE(offer->IsComplete());
  // The event behind the offer was dropped and not handled: closing the popup must not start the
  // rest of the queue.
  EXPECT_FALSE(later->IsComplete());
  EXPECT_EQ(OpenOffer(), nullptr);
}

// The generated names end in ManagerDestroyed and QueueCancelled, so a failure tells which owner
// went.
INSTANTIATE_TEST_SUITE_P(Owners, LobbyHandlerTeardownTest,
                         ::testing::Values(TeardownCase{"ManagerDestroyed", true},
                                           TeardownCase{"QueueCancelled", false}),
                         [](const ::testing::TestParamInfo<TeardownCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace lobby_popup_handlers_test
