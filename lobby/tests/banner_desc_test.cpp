// The bodies of the lobby's event banners filled from the client data: the button by where the
// banner sits and its caption, the cash mine's taps and their logs, level-up missions by their
// sub-event, personal cashback by its step, the rakeback pig and gauge (also with no maximum),
// multi-round missions, and the special products' prize rows, sale tags and cashback ribbon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/container_personal_cashback_info.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/scene_object.h"
#include "engine/net/net_activity.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/desc_ui_lobby_event_banners.h"
#include "lobby/lobby_banner_desc_templates.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/tests/deposit_extra_template.h"
#include "net/protocol/shop_products.h"
#include "net/protocol/vip_records.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "testing/servers/loopback_http_server.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

namespace banner_desc_test {

namespace UI = Corvel::UI;
namespace D = Corvel::Data;
namespace S = Corvel::Shared;
using D::LobbyEventBannerType;
using Parent = UI::BannerParentType;

// Feeds hand-made client records to the lobby's banner bodies and checks which parts show, what
// they say and where their taps go. Most tests apply a record to a container of the shared client
// instance, build a bare body with the parts the case needs, Init it with a key whose index equals
// the record's id, then read the parts back. Two tests near the end build the shipped trees
// instead. Records must be applied and parts assigned before Init. Clock, popup ports and log are
// reached through static accessors, so time is pinned to this instant and log counts are compared
// with one taken beforehand.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Both readings come from kNow, so time stands still during a test and "due" or "ended" depends on
// the record's dates alone. The PST reading is a fixed eight hours behind: 04:00 on the same day.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow.AddHours(-8); }
};

// The smallest banner record a body can be given: type and index vary, the rest is constant. The
// index is the link to the client data, so it has to match the mineIdx, eventIndex, paybackId,
// product_id or bundle_id that the test has applied.
class Key final : public D::ILobbyEventBannerInfo {
 public:
  Key(LobbyEventBannerType type, int32_t index) : type_(type), index_(index) {}
  int32_t Index() const override { return index_; }
  S::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return S::LOBBY_CLASSIFICATION_TYPE::ALL;
  }
  int32_t Order() const override { return 0; }
  rt::DateTime StartTime() const override { return kNow; }
  // A day past the pinned clock, so the banner itself is running in these tests; cases about an
  // ended offer move the dates of the client record instead.
  rt::DateTime EndTime() const override { return kNow.AddDays(1); }
  LobbyEventBannerType EventBannerType() const override { return type_; }
  std::string ResourceName() const override { return "X"; }
  bool IsComplete() const override { return false; }
  bool ShowBannerAfterExpired() const override { return false; }
  bool HideBannerAfterComplete() const override { return false; }

 private:
  LobbyEventBannerType type_;
  int32_t index_;
};

// Call sites pass the result straight into Init and keep no copy, so the key lives on after the
// call only as long as something else shares it.
std::shared_ptr<D::ILobbyEventBannerInfo> Banner(LobbyEventBannerType type, int32_t index) {
  return std::make_shared<Key>(type, index);
}

// Stands where the banner would and writes down the taps that a body passes on, in order. Entries
// pile up over a test's cases unless the test clears them.
struct Taps final : UI::Desc_UI_Lobby_Event_Banner::IListener {
  std::vector<std::string> calls;
  // Runs inside the callback, while the body is still in the middle of its tap; this is how a test
  // destroys a body from within its own click.
  std::function<void()> onCall;
  void OnClickImage() override { Log("image"); }
  void OnClickBannerButton() override { Log("button"); }
  void Log(std::string call) {
    // Recorded before the hook runs, so the entry is there whatever the hook destroys. The
    // recorder belongs to the fixture and not to the tree, so it outlives such a body.
    calls.push_back(std::move(call));
    if (onCall) onCall();
  }
};

// Body passes a null parent to get a tree's root. The layout rect is added here because Body
// fetches it as Root and the ribbon test fetches it as the buy button's rect.
eng::SceneObject* Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}
// The label gets an object of its own, so Shows on a label reads that object's flag and not the
// parent's.
eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<eng::Label>();
}

// Wires just the fields common to the bodies: root, button, caption and debug part. Parts of one
// kind stay unset until a test assigns them, which must happen before Init. Tests leave out what
// they do not look at, so Init has to cope with unset parts; the web log test, for example, gives
// the cash mine body neither mine roots nor a gauge.
template <class T>
T* Body(const std::string& name) {
  eng::SceneObject* root = Part(nullptr, name);
  auto* body = root->AddComponent<T>();
  body->Root = root->GetComponent<eng::LayoutRect>();
  eng::SceneObject* button = Part(root, "Button");
  button->AddComponent<eng::Button>();
  body->BannerButton = button->GetComponent<eng::Button>();
  body->BannerButtonText = Text(button, "Caption");
  body->DebugRoot = Part(root, "Debug");
  return body;
}

// An unset or destroyed handle counts as not shown, so a false result does not tell a hidden part
// from one that was never assigned.
bool Shows(const eng::ObjPtr<eng::SceneObject>& object) {
  return object && object->ActiveSelf();
}
// A component has no flag of its own here; the object that carries it is asked.
template <class T>
bool Shows(const eng::ObjPtr<T>& component) {
  return component && component->GetSceneObject()->ActiveSelf();
}

class BannerDescTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The base fixture is set up first, then the clock, the currency exchange and the deposit-extra
  // template with its prefab path are registered, and Start comes last. The ribbon test depends on
  // that template, because it reads the instance a body attaches to its buy button.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Template(deposit_extra_template::kGuid, deposit_extra_template::kName,
             deposit_extra_template::Build);
    Settings<Corvel::App::Path_Outgame_Prefab>(deposit_extra_template::kPaths);
    Start();
  }
  void TearDown() override {
    // The curve is set through a static function and would outlast the rakeback test, which halves
    // the gauge's ratio. Clearing it here keeps later tests on the default.
    UI::Desc_UI_Lobby_Rakeback_Banner::SetProgressCurve(nullptr);
    WindowStackTest::TearDown();
  }

  // One instance is shared by the bodies and the tests, so a case applies its own record before
  // Init and does not count on what an earlier case left.
  static D::Manager_Client_Info& Client() { return D::Manager_Client_Info::Instance(); }

  // Applies a single cashback record with a fixed rate. Its dates lie a day ahead of the pinned
  // clock, so the offer has not ended and no instalment is due; a test that needs them past builds
  // its own record. With three arguments it gives an offer without instalments or mileage, which
  // is how the product tests set the rate: 5 on a deposit of 10 is expected as $0.50.
  static void Cashback(int32_t id, int32_t step, int rate, int32_t nextInstallment = 0,
                       std::vector<std::tuple<int32_t, rt::Decimal>> installments = {},
                       int mileage = 0) {
    S::Payback_User record;
    record.paybackId = id;
    record.paybackStep = step;
    record.endDatetime = kNow.AddDays(1);
    record.endDisplayTime = kNow.AddDays(1);
    record.nextInstallmentDateTime = kNow.AddDays(1);
    record.nextInstallmentCount = nextInstallment;
    record.installmentInfo = installments;
    record.mileage = rt::Decimal(mileage);
    record.rateMethod = 0;
    record.rateFix = rt::Decimal(rate);
    Client().Container_Personal_Cashback_Info()->Apply(
        rt::NList<S::Payback_User>(std::vector<S::Payback_User>{record}));
  }

  // Bodies receive its address in Init, so it has to live as long as they can be tapped. The test
  // framework makes a new fixture for each test, so the list starts empty.
  Taps taps_;
};

// --- the common body ---

TEST_F(BannerDescTest, TheButtonShowsOnlyInTheStripWithItsCaptionByKind) {
  struct Case {
    LobbyEventBannerType type;
    Parent parent;
    bool shown;
    std::string caption;
  };
  // The parent alone decides whether the button shows, and the type alone decides the caption. The
  // list popup rows still expect a caption, so the text is filled in even while the button is
  // hidden. Special products and bundle offers share the deposit caption.
  const std::vector<Case> cases = {
      {LobbyEventBannerType::Mission_Event, Parent::Container, true, "@mission_banner_button_text"},
      {LobbyEventBannerType::Mission_Event, Parent::ListPopup, false,
       "@mission_banner_button_text"},
      {LobbyEventBannerType::SpecialProduct, Parent::Container, true, "@shop_item_deposit_text"},
      {LobbyEventBannerType::BundleOffer, Parent::ListPopup, false, "@shop_item_deposit_text"},
  };
  for (const Case& c : cases) {
    // A new body for each row, so no flag or text from the previous Init can satisfy the next
    // check.
    auto* body = Body<UI::Desc_UI_Lobby_Event_Banner>("Body");
    body->Init(&taps_, c.parent, Banner(c.type, 1));
    EXPECT_EQ(Shows(body->BannerButton), c.shown);
    EXPECT_EQ(body->BannerButtonText->Text(), c.caption);
    EXPECT_FALSE(Shows(body->DebugRoot));
  }
  auto* body = Body<UI::Desc_UI_Lobby_Event_Banner>("Body");
  // Init has to accept a missing record. The caption stays empty, but the click handler is still
  // attached, as the taps below show.
  body->Init(&taps_, Parent::Container, nullptr);
  EXPECT_EQ(body->BannerButtonText->Text(), "") << "no record, no caption";
  // Goes through the button's own click event, which proves that Init connected it; calling the
  // body's method directly would pass without that connection.
  body->BannerButton->OnClick().Invoke();
  body->OnClickImage();
  EXPECT_EQ(taps_.calls, (std::vector<std::string>{"button", "image"}));
}

// --- cash mine ---

TEST_F(BannerDescTest, ACashMineTapIsLoggedAndAPictureTapOnlyInTheListPopup) {
  // Both counts are measured from the same starting point, so the second includes the first: in
  // the list popup the button tap makes 1 and the picture tap brings it to 2, while in the strip
  // the picture adds nothing and it stays 1.
  struct Case {
    int32_t pickaxes;
    Parent parent;
    std::size_t logsAfterButton;
    std::size_t logsAfterImage;
  };
  auto* log = Corvel::Client::Network::Wrapper_Web_Request::Instance();
  ASSERT_NE(log, nullptr);
  for (const Case& c : {Case{0, Parent::Container, 1, 1}, Case{3, Parent::Container, 1, 1},
                        Case{3, Parent::ListPopup, 1, 2}}) {
    S::Info_Cash_Mine mine;
    mine.mineIdx = 3;
    mine.myPickax = c.pickaxes;
    // The mine keeps index 3 in every case, so the new pickaxe count has to replace the one
    // applied before.
    Client().Container_Cash_Mine_Info()->Apply(mine);
    auto* body = Body<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner>("Mine");
    body->AvailableMineRoot = Part(body->GetSceneObject(), "Available");
    body->UnAvailableMineRoot = Part(body->GetSceneObject(), "Unavailable");
    body->Init(&taps_, c.parent, Banner(LobbyEventBannerType::CashMine, 3));
    EXPECT_EQ(Shows(body->AvailableMineRoot), c.pickaxes > 0);
    EXPECT_EQ(Shows(body->UnAvailableMineRoot), c.pickaxes == 0);
    // Taken after Init, so anything queued while the body was being filled is not counted as a
    // tap.
    const std::size_t before = log->QueuedEventLogs();
    body->OnClickButton();
    EXPECT_EQ(log->QueuedEventLogs() - before, c.logsAfterButton);
    body->OnClickImage();
    EXPECT_EQ(log->QueuedEventLogs() - before, c.logsAfterImage);
  }
  // The recorder is not cleared between cases: three cases with a button and a picture tap each
  // make six, including the strip's picture taps that are not logged.
  EXPECT_EQ(taps_.calls.size(), 6u) << "every tap still reaches the banner";
}

// What a cash mine banner's button tap sends to the web log: "normal" without pickaxes, else
// "mining" with the pickaxe count.
TEST_F(BannerDescTest, ACashMineButtonTapSendsItsMiningStateToTheWebLog) {
  namespace N = Corvel::Client::Network;
  // Declared before the handlers and lambdas that use it, so it is the last of them to be
  // destroyed when the test ends.
  testing_support::LoopbackHttpServer http;
  // The log has to be opened first: the test waits for a log key before it taps anything. The
  // key's text does not matter, only that it is no longer empty.
  http.Handle("POST", "/init", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = R"({"log_key":"K1"})";
    return reply;
  });
  http.Handle("POST", "/event", [](const testing_support::HttpServerRequest&) {
    testing_support::HttpServerReply reply;
    reply.content_type = "application/json";
    reply.body = "{}";
    return reply;
  });
  auto settings = N::Settings_Network::Instance();
  ASSERT_NE(settings, nullptr);
  // The settings object is shared, so both addresses are kept to be put back at the end.
  const std::string initUrl = settings->_initLogDataUrl;
  const std::string eventUrl = settings->_eventLogDataUrl;
  // Both addresses are switched before the log is opened, so the opening request and the events go
  // to the loopback server and not to the configured addresses.
  settings->_initLogDataUrl = http.BaseUrl() + "/init";
  settings->_eventLogDataUrl = http.BaseUrl() + "/event";
  auto* log = N::Wrapper_Web_Request::Instance();
  ASSERT_NE(log, nullptr);
  log->RequestInitLog_Insert();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !log->LogKey().empty(); }));
  // Reads the server's request list afresh at each call, which lets the wait below poll it.
  // Filtering by path keeps the opening request out of the count.
  const auto sentEvents = [&http] {
    std::vector<std::string> bodies;
    for (const auto& request : http.Requests()) {
      if (request.path == "/event") bodies.push_back(request.body);
    }
    return bodies;
  };
  struct Case {
    int32_t pickaxes;
    const char* sent;
  };
  // The expected text is a piece of the sent JSON, compared character by character, so field order
  // and types count too: without pickaxes the second value is a bare null, with three it is the
  // quoted string "3" and not a number.
  for (const Case& c :
       {Case{0,
             R"("event_key":"cashmine_banner_click","event_value":"normal","event_value2":null)"},
        Case{3,
             R"("event_key":"cashmine_banner_click","event_value":"mining","event_value2":"3")"}}) {
    SCOPED_TRACE(c.pickaxes);
    S::Info_Cash_Mine mine;
    mine.mineIdx = 3;
    mine.myPickax = c.pickaxes;
    Client().Container_Cash_Mine_Info()->Apply(mine);
    auto* body = Body<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner>("Mine");
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::CashMine, 3));
    // The second pass starts from the events the first one left, so the wait is for one more than
    // this count and not for a total of one.
    const std::size_t before = sentEvents().size();
    body->OnClickButton();
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return sentEvents().size() == before + 1; }));
    // The newest body is the one this tap caused, since the wait above ended on exactly one new
    // event.
    EXPECT_NE(sentEvents().back().find(c.sent), std::string::npos) << sentEvents().back();
  }
  // Answers still on their way arrive, then the log's kept-alive connections close before the
  // server stops.
  EXPECT_TRUE(driver_.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
  eng::DestroyImmediate(log->GetSceneObject());
  driver_.Tick(2);
  // Put back after the log object is gone, so nothing of this test sends to the configured
  // addresses and later tests find them unchanged.
  settings->_initLogDataUrl = initUrl;
  settings->_eventLogDataUrl = eventUrl;
}

// --- level-up missions ---

TEST_F(BannerDescTest, ALevelUpMissionShowsItsSubEventAndHidesPastTheLast) {
  struct Case {
    int32_t currentValue;
    bool withSubEvents;
    bool shown;
    std::string text;
  };
  // The current value picks the sub-event by position: 0 takes the first with goal 10, 1 the
  // second with goal 20, and 2 is past the last of the two, so the text and reward are hidden.
  // Without sub-events the master's own goal of 99 shows, whatever the current value is.
  const std::vector<Case> cases = {
      {0, true, true, "@mission_levelup_banner_desc,10,"},
      {1, true, true, "@mission_levelup_banner_desc,20,"},
      {2, true, false, ""},
      {5, false, true, "@mission_levelup_banner_desc,99,"},
  };
  for (const Case& c : cases) {
    std::vector<S::Mission_Event> events;
    S::Mission_Event master;
    master.eventIndex = 40;
    master.goalValue = rt::NStr("99");
    master.currentValue = c.currentValue;
    events.push_back(master);
    if (c.withSubEvents) {
      for (int i = 0; i < 2; ++i) {
        S::Mission_Event sub;
        // The sub-events get indexes 41 and 42 and point back to the master through masterEvent;
        // the banner's key names just the master, 40.
        sub.eventIndex = 41 + i;
        sub.masterEvent = 40;
        // Goals of 10 and 20 differ from each other and from the master's 99, so the text tells
        // which event was chosen.
        sub.goalValue = rt::NStr(std::to_string(10 * (i + 1)));
        events.push_back(sub);
      }
    }
    // Without this the last case, which adds no sub-events, could still find 41 and 42 from the
    // case before and be taken as past the last.
    Client().Container_Lobby_Event_Mission_Info()->Clear();
    // This Apply takes the list by address, so the list needs a name and has to live through the
    // call.
    const rt::NList<S::Mission_Event> list(events);
    Client().Container_Lobby_Event_Mission_Info()->Apply(&list);
    auto* body = Body<UI::Desc_UI_Lobby_Level_Up_Event_Banner>("LevelUp");
    body->DescText = Text(body->GetSceneObject(), "Desc");
    body->RewardAmount =
        Part(body->GetSceneObject(), "Reward")->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::Mission_Event, 40));
    EXPECT_EQ(Shows(body->DescText), c.shown) << c.currentValue;
    EXPECT_EQ(Shows(body->RewardAmount), c.shown) << c.currentValue;
    // For the hidden case the expected text is empty: the label is new in each case and nothing is
    // written to it.
    EXPECT_EQ(body->DescText->Text(), c.text) << c.currentValue;
  }
}

// --- personal cashback ---

TEST_F(BannerDescTest, PersonalCashbackShowsItsStep) {
  struct Case {
    std::string name;
    int32_t step;
    int32_t next;
    std::string desc;
    std::string amount;
    bool installments;
    bool mileage;
    bool zero;
  };
  // Each entry pairs an instalment's number with its amount. The amounts differ from their numbers
  // and from the mileage of 12, so a mixed-up field would show in the text.
  const std::vector<std::tuple<int32_t, rt::Decimal>> three = {
      {1, rt::Decimal(2)}, {2, rt::Decimal(3)}, {3, rt::Decimal(4)}};
  // Step 3 shows the instalments, step 2 the mileage and step 1 the zero state. Within step 3 the
  // next count picks the entry: 2 gives "2nd." and $3, and 3 is the last of three, so the caption
  // says final with $4. A count of 0 falls back to the first entry, "1st." and $2.
  const std::vector<Case> cases = {
      {"first instalment", 3, 0, "@personal_Cashback_banner_desc_installments,1st.,", "$2", true,
       false, false},
      {"second", 3, 2, "@personal_Cashback_banner_desc_installments,2nd.,", "$3", true, false,
       false},
      {"last", 3, 3,
       "@personal_Cashback_banner_desc_installments,@personal_Cashback_banner_desc_final,", "$4",
       true, false, false},
      {"mileage", 2, 0, "", "", false, true, false},
      {"not joined", 1, 0, "", "", false, false, true},
  };
  for (const Case& c : cases) {
    // Every row carries the same instalments and mileage, so what shows depends on the step and
    // the next count and not on which data happens to be present.
    Cashback(9, c.step, 5, c.next, three, 12);
    auto* body = Body<UI::Desc_UI_Lobby_Personal_Cashback_Banner>("Cashback");
    eng::SceneObject* root = body->GetSceneObject();
    body->CurrentMileageZero = Part(root, "Zero");
    body->CurrentMileageRoot = Part(root, "Mileage");
    body->CurrentMileageText = Text(body->CurrentMileageRoot.Get(), "MileageText");
    body->InstallmentsRoot = Part(root, "Installments");
    body->InstallmentsDescText = Text(body->InstallmentsRoot.Get(), "Desc");
    body->InstallmentsMileageText = Text(body->InstallmentsRoot.Get(), "Amount");
    body->BeforePurchase = Part(root, "Before");
    body->AfterPurchase = Part(root, "After");
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::Back_Personal_Cash, 9));
    EXPECT_EQ(Shows(body->InstallmentsRoot), c.installments) << c.name;
    EXPECT_EQ(Shows(body->CurrentMileageRoot), c.mileage) << c.name;
    EXPECT_EQ(Shows(body->CurrentMileageZero), c.zero) << c.name;
    // The two roots are opposites: the one for before the purchase shows in the step not yet
    // joined, the other in every other row.
    EXPECT_EQ(Shows(body->AfterPurchase), !c.zero) << c.name;
    EXPECT_EQ(Shows(body->BeforePurchase), c.zero) << c.name;
    if (c.installments) {
      EXPECT_EQ(body->InstallmentsDescText->Text(), c.desc) << c.name;
      EXPECT_EQ(body->InstallmentsMileageText->Text(), c.amount) << c.name;
    }
    if (c.mileage) {
      EXPECT_EQ(body->CurrentMileageText->Text(), "$12");
    }
    // Paying out, the button stands for the choice of bonus (nothing left to pay) or a due
    // instalment; these instalments are not due yet.
    EXPECT_EQ(Shows(body->BannerButton), c.step != 3 || c.next < 1) << c.name;
  }
  // The same record is tried in both parents. In the list popup the parent already hides the
  // button; in the strip below, it is the instalment a day away that does.
  Cashback(9, 3, 5, 2, three, 12);
  auto* listed = Body<UI::Desc_UI_Lobby_Personal_Cashback_Banner>("Listed");
  listed->Init(&taps_, Parent::ListPopup, Banner(LobbyEventBannerType::Back_Personal_Cash, 9));
  EXPECT_FALSE(Shows(listed->BannerButton)) << "never in the banner list popup";
  Cashback(9, 3, 5, 2, three, 12);
  auto* waiting = Body<UI::Desc_UI_Lobby_Personal_Cashback_Banner>("Waiting");
  waiting->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::Back_Personal_Cash, 9));
  EXPECT_FALSE(Shows(waiting->BannerButton)) << "paying out, next instalment not yet due";
}

// Taps on a cash-back banner by step: the reward popups where the offer has one, else the tap
// goes on to the banner; a picture tap opens popups only in the banner list popup.
TEST_F(BannerDescTest, ACashbackTapOpensTheChoiceOrTheDueInstalmentOrGoesOnToTheBanner) {
  std::vector<std::string> popups;
  // Stands in for the code that opens the reward popups and notes which one was asked for and for
  // which offer, as "choose 9" or "receive 9".
  Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::SetCashbackOpener(
      [&](bool choose, int32_t id) {
        popups.push_back(std::string(choose ? "choose " : "receive ") + std::to_string(id));
      });
  struct Case {
    const char* name;
    int32_t step;
    int32_t next;
    bool ended;  // the offer's end and the next instalment's time have passed
    Parent parent;
    std::string afterButton;
    std::string afterImage;
  };
  // The choice opens when the mileage offer has ended or when paying has nothing left; a due
  // instalment opens the receive popup. An instalment not yet due swallows the button tap, and a
  // finished offer swallows both taps. In the strip the picture goes to the banner even where the
  // button opens a popup; in the list popup it does what the button does.
  const std::vector<Case> cases{
      {"collecting", 1, 0, false, Parent::Container, "button", "image"},
      {"mileage, running", 2, 0, false, Parent::Container, "button", "image"},
      {"mileage, ended", 2, 0, true, Parent::Container, "choose 9", "image"},
      {"mileage, ended, listed", 2, 0, true, Parent::ListPopup, "choose 9", "choose 9"},
      {"paying, nothing left", 3, 0, false, Parent::Container, "choose 9", "image"},
      {"paying, nothing left, listed", 3, 0, false, Parent::ListPopup, "choose 9", "choose 9"},
      {"paying, instalment due", 3, 2, true, Parent::Container, "receive 9", "image"},
      {"paying, instalment not due", 3, 2, false, Parent::Container, "", "image"},
      {"finished", 0, 0, false, Parent::Container, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built by hand because the Cashback helper puts its dates in the future, and the ended rows
    // need them in the past.
    S::Payback_User record;
    record.paybackId = 9;
    record.paybackStep = c.step;
    record.mileage = rt::Decimal(12);
    // One flag moves the offer's end and the next instalment a day back or ahead. The display time
    // stays ahead in every row, so it is not what makes an offer count as ended here.
    record.endDatetime = c.ended ? kNow.AddDays(-1) : kNow.AddDays(1);
    record.endDisplayTime = kNow.AddDays(1);
    record.nextInstallmentDateTime = c.ended ? kNow.AddDays(-1) : kNow.AddDays(1);
    record.nextInstallmentCount = c.next;
    Client().Container_Personal_Cashback_Info()->Apply(
        rt::NList<S::Payback_User>(std::vector<S::Payback_User>{record}));
    auto* body = Body<UI::Desc_UI_Lobby_Personal_Cashback_Banner>("Cashback");
    body->Init(&taps_, c.parent, Banner(LobbyEventBannerType::Back_Personal_Cash, 9));
    // Cleared before each tap, so the last entry read afterwards can only come from that tap.
    popups.clear();
    taps_.calls.clear();
    body->OnClickButton();
    // A popup is reported first, then a tap passed on to the banner; an empty string means the tap
    // led to neither.
    const std::string button =
        !popups.empty() ? popups.back() : (!taps_.calls.empty() ? taps_.calls.back() : "");
    EXPECT_EQ(button, c.afterButton);
    popups.clear();
    taps_.calls.clear();
    body->OnClickImage();
    const std::string image =
        !popups.empty() ? popups.back() : (!taps_.calls.empty() ? taps_.calls.back() : "");
    EXPECT_EQ(image, c.afterImage);
    eng::DestroyImmediate(body->GetSceneObject());
  }
}

TEST_F(BannerDescTest, ACashMineBannerFillsTheMiningGaugeWithItsPointsAndPrize) {
  std::vector<std::string> gauges;
  // Replaces the gauge and turns what it was handed into one line, such as "40/160 parts prize
  // 50.00". The word "parts" needs the slider, the text and the prize display all to be set; a
  // null prize becomes "no prize".
  Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::SetCashMineGauge(
      [&](const Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::CashMineGaugeParts& parts,
          int32_t current, int32_t max, const S::ItemTypeValue* prize) {
        gauges.push_back(std::to_string(current) + "/" + std::to_string(max) +
                         (parts.slider && parts.text && parts.prize ? " parts" : " bare") +
                         (prize ? " prize " + prize->value.ToString() : " no prize"));
      });
  S::Info_Cash_Mine mine;
  mine.mineIdx = 3;
  mine.currentMiningGauge = 40;
  mine.maxMiningGauge = 160;
  // Cash stands before gems, so the recorded value tells which entry was taken: 50.00 for the
  // first, 500 for the second.
  mine.totalRewards = rt::NList<S::ItemTypeValue>{
      S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal::Parse("50.00")),
      S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(500), 500)};
  Client().Container_Cash_Mine_Info()->Apply(mine);
  S::Info_Cash_Mine empty;
  empty.mineIdx = 5;
  empty.currentMiningGauge = 1;
  empty.maxMiningGauge = 10;
  // An empty pool has no first entry to point to, so the gauge is expected to get a null prize
  // while its numbers still arrive.
  empty.totalRewards = rt::NList<S::ItemTypeValue>::Empty();
  Client().Container_Cash_Mine_Info()->Apply(empty);
  auto* body = Body<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner>("Mine");
  body->ProgressGaugeSlider = Part(body->GetSceneObject(), "Slider")->AddComponent<eng::Slider>();
  body->ProgressGaugeText = Text(body->GetSceneObject(), "Percent");
  body->ProgressGaugePrize =
      Part(body->GetSceneObject(), "Prize")->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::CashMine, 3));
  // Index 4 has no record in this test. The body is set up again with it between two known mines,
  // and the gauge must not be called, so three Inits leave two lines.
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::CashMine, 4));
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::CashMine, 5));
  EXPECT_EQ(gauges, (std::vector<std::string>{"40/160 parts prize 50.00", "1/10 parts no prize"}))
      << "the pool's first entry is the prize; an unknown mine fills nothing";
  eng::DestroyImmediate(body->GetSceneObject());
}

// --- rakeback ---

TEST_F(BannerDescTest, TheRakebackPigFillsByRatioAndAMissingMaximumCountsAsFull) {
  struct Case {
    int current;
    int maximum;
    const char* pig;
    bool hammer;
    std::string progress;
    float gauge;
  };
  // The pig follows current over maximum: 4 of 10 is 0.4 and still empty, 8 of 10 is 0.8 and half,
  // and 1.0 is full, with the hammer and a caption without an amount. The rows do not fix where
  // empty turns to half, only that it lies above 0.4 and no higher than 0.8. With 0 of 0 the ratio
  // is taken as 1.0, so there is no division by zero.
  const std::vector<Case> cases = {
      {4, 10, "Empty", false, "@offer_rakeback_progressive_01,$4,", 0.4f},
      {8, 10, "Half", false, "@offer_rakeback_progressive_01,$8,", 0.8f},
      {10, 10, "Full", true, "@offer_rakeback_progressive_03", 1.0f},
      {0, 0, "Full", true, "@offer_rakeback_progressive_03", 1.0f},
  };
  // Halving makes the curved value differ from the plain ratio, so the slider check shows that the
  // curve was applied: 0.8 has to arrive as 0.4.
  UI::Desc_UI_Lobby_Rakeback_Banner::SetProgressCurve([](float ratio) { return ratio * 0.5f; });
  for (const Case& c : cases) {
    auto record = std::make_shared<S::rakeback_product>();
    record->accum_cur = rt::Decimal(c.current);
    record->accum_max = rt::Decimal(c.maximum);
    record->deposit = rt::Decimal(20);
    Client().Info_User_Rakeback()->Set(record);
    auto* body = Body<UI::Desc_UI_Lobby_Rakeback_Banner>("Rakeback");
    eng::SceneObject* root = body->GetSceneObject();
    // The three object names equal the strings in the cases, because the check below looks the
    // expected pig up by name.
    body->PigEmptyRoot = Part(root, "Empty");
    body->PigHalfRoot = Part(root, "Half");
    body->PigFullRoot = Part(root, "Full");
    body->HammerRoot = Part(root, "Hammer");
    body->ProgressText = Text(root, "Progress");
    body->DepositDescText = Text(root, "Deposit");
    body->MaxAccumDescText = Text(root, "Max");
    eng::SceneObject* gauge = Part(root, "Gauge");
    body->ProgressGauge = gauge->AddComponent<eng::Slider>();
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::Rakeback, 1));
    const std::string at = std::to_string(c.current) + " of " + std::to_string(c.maximum);
    EXPECT_TRUE(root->FindChild(c.pig)->ActiveSelf()) << at;
    // The flags add up as 0 or 1, so a sum of one means that exactly one pig shows; together with
    // the line above it is the expected one.
    EXPECT_EQ(Shows(body->PigEmptyRoot) + Shows(body->PigHalfRoot) + Shows(body->PigFullRoot), 1)
        << at;
    EXPECT_EQ(Shows(body->HammerRoot), c.hammer) << at;
    EXPECT_EQ(body->ProgressText->Text(), c.progress) << at;
    // Dividing 0 by 0 in floating point would give NaN; checked apart from the value, so the
    // failure names the cause.
    EXPECT_FALSE(std::isnan(body->ProgressGauge->Value())) << at;
    EXPECT_FLOAT_EQ(body->ProgressGauge->Value(), c.gauge * 0.5f) << at;
    EXPECT_EQ(body->DepositDescText->Text(), "@offer_rakeback_button_01,$20,") << at;
    EXPECT_EQ(body->BannerButtonText->Text(), "@offer_rakeback_text_05");
  }
}

// --- multi-round missions ---

TEST_F(BannerDescTest, AMultiRoundMissionCountsRoundsDoneAndTheTotalTwiceOnceCollected) {
  struct Case {
    int32_t round;
    bool received;
    std::string text;
  };
  // The current round is the one being played, so the rounds done are one fewer: round 1 gives 0
  // of 3 and round 3 gives 2 of 3. Once the reward is received the last round counts as well, and
  // the text says 3 of 3.
  for (const Case& c : {Case{1, false, "@mission_repeat_popup_collected_01,0,3,"},
                        Case{3, false, "@mission_repeat_popup_collected_01,2,3,"},
                        Case{3, true, "@mission_repeat_popup_collected_01,3,3,"}}) {
    S::Mission_Event mission;
    mission.eventIndex = 70;
    mission.multiRoundCurrent = c.round;
    mission.multiRoundMax = 3;
    mission.isReceived = c.received;
    // Uses the Apply for a single mission, without clearing first, so each pass has to replace the
    // state that event 70 had before.
    Client().Container_Lobby_Event_Mission_Info()->Apply(mission);
    auto* body = Body<UI::Desc_UI_Lobby_Repeat_Event_Banner>("Repeat");
    body->DescText = Text(body->GetSceneObject(), "Desc");
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::Mission_Event, 70));
    EXPECT_EQ(body->DescText->Text(), c.text);
  }
}

// --- special products ---

TEST_F(BannerDescTest, TheSaleTagShowsBonusShareAndCashbackRateFlooredAndHidesAtZero) {
  struct Case {
    std::string name;
    int bonus;
    int deposit;
    int rate;
    bool tag;
    std::string text;
  };
  // The tag adds the bonus as a share of the deposit to the cashback rate: 25 of 100 gives 25%,
  // and 1 of 3 is 33.33, which with a rate of 2 makes 35.33 and shows as 35%. With no deposit
  // there is nothing to divide by, so the rate of 5 stands alone. A sum of zero hides the tag.
  const std::vector<Case> cases = {
      {"a quarter bonus", 25, 100, 0, true, "25%"},
      {"no deposit: the rate", 25, 0, 5, true, "5%"},
      {"a third and the rate", 1, 3, 2, true, "35%"},
      {"nothing", 0, 100, 0, false, ""},
  };
  for (const Case& c : cases) {
    // The rate comes from the player's cashback record and not from the product, so it has to be
    // applied for each case before Init.
    Cashback(1, 2, c.rate);
    S::dashboard_product product;
    product.product_id = 5;
    product.bonus_cash = rt::Decimal(c.bonus);
    product.deposit = rt::Decimal(c.deposit);
    Client().Container_Special_Product_Info()->Apply(
        rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{product}));
    auto* body = Body<UI::Desc_UI_Lobby_Special_Product_Banner>("Special");
    // The tag is an option of the banner; it is switched on before Init so that the sum alone
    // decides whether it shows.
    body->ShowSaleTag = true;
    body->SaleTagRoot = Part(body->GetSceneObject(), "Tag");
    body->SaleValueText = Text(body->SaleTagRoot.Get(), "Value");
    body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::SpecialProduct, 5));
    EXPECT_EQ(Shows(body->SaleTagRoot), c.tag) << c.name;
    if (c.tag) {
      EXPECT_EQ(body->SaleValueText->Text(), c.text) << c.name;
    }
  }

  // A rate of 0 and a product without a bonus give a sum of zero, the very case in which the plain
  // product banner hides its tag.
  Cashback(1, 2, 0);
  S::dashboard_product zero;
  zero.product_id = 6;
  zero.deposit = rt::Decimal(10);
  Client().Container_Special_Bundle_Product_Info()->Apply(
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{zero}));
  // The offer and its products live in separate containers: the bundle is found by its id, 80, and
  // its element names product 6, which was applied above.
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = 80;
  bundle.bundle_type = S::PRODUCT_BUNDLE_TYPE::PICKONE;
  S::bundle_element element;
  element.product_id = 6;
  element.sequential_status = S::PURCHASE_STATUS::PURCHASABLE;
  bundle.bundleElement = std::vector<S::bundle_element>{element};
  Client().Container_Special_Bundle_Offer_Info()->Apply(
      rt::NList<S::dashboard_product_bundle>(std::vector<S::dashboard_product_bundle>{bundle}));
  auto* pick = Body<UI::Desc_UI_Lobby_Special_Pickone_Product_Banner>("Pick");
  pick->ShowSaleTag = true;
  UI::Desc_UI_Lobby_Special_Pickone_Product_Banner::Product_UI_Banner_Desc_Pickone entry;
  entry.SaleTagRoot = Part(pick->GetSceneObject(), "Tag");
  entry.SaleValueText = Text(entry.SaleTagRoot.Get(), "Value");
  // The list takes a copy of the entry, but both hold handles to the same objects, so the checks
  // can go on reading the local one after Init.
  pick->PrizeList = {entry};
  pick->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::BundleOffer, 80));
  EXPECT_TRUE(entry.SaleTagRoot->ActiveSelf()) << "a pick-one tag shows at zero";
  EXPECT_EQ(entry.SaleValueText->Text(), "0%");
}

// With a rate of 5 a deposit of 10 earns $0.50 and the buy button moves up by 30, from 77 to 107,
// with its x unchanged. Set up again at a rate of zero, the same body has to drop the ribbon and
// return to 77.
TEST_F(BannerDescTest, TheBuyButtonCarriesTheRibbonHigherWhileThereIsCashback) {
  Cashback(1, 2, 5);
  S::dashboard_product product;
  product.product_id = 5;
  product.deposit = rt::Decimal(10);
  Client().Container_Special_Product_Info()->Apply(
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{product}));
  auto* body = Body<UI::Desc_UI_Lobby_Special_Product_Banner>("Special");
  eng::SceneObject* button = Part(body->GetSceneObject(), "BuyButton");
  // A separate object from the button that Body makes: this rect is what is moved and what the
  // ribbon hangs from.
  body->BannerButtonRect = button->GetComponent<eng::LayoutRect>();
  // A starting place other than zero shows that the lift is added to the button's own position and
  // does not replace it.
  body->BannerButtonRect->SetAnchoredPosition({40, 77});
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::SpecialProduct, 5));
  ASSERT_NE(body->DepositExtra(), nullptr);
  EXPECT_EQ(body->DepositExtra()->GetSceneObject()->GetTransform()->Parent(),
            button->GetTransform());
  EXPECT_EQ(body->DepositExtra()->CashbackValueText->Text(), "$0.50");
  EXPECT_FLOAT_EQ(body->BannerButtonRect->AnchoredPosition().y, 107.0f);
  EXPECT_FLOAT_EQ(body->BannerButtonRect->AnchoredPosition().x, 40.0f);

  // The body is kept on purpose. The resting height has to be remembered from the first Init;
  // reading it anew from the lifted button would leave it at 107.
  Cashback(1, 2, 0);
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::SpecialProduct, 5));
  // One frame passes before the children are counted, so a removal that completes at the end of a
  // frame has taken effect.
  driver_.Tick();
  EXPECT_EQ(body->DepositExtra(), nullptr);
  EXPECT_EQ(button->ChildCount(), 0) << "the ribbon is taken off";
  EXPECT_FLOAT_EQ(body->BannerButtonRect->AnchoredPosition().y, 77.0f);
}

// A prize row of `entries` entries under parent, each an amount with its plus sign.
Corvel::UI::Popup::Prize_UI_Special_Product_Common* PrizeRow(eng::SceneObject* parent,
                                                             int entries) {
  // Plus signs and amounts are siblings under the row and share their names, so they have to be
  // reached through the entries and not by name.
  auto* row =
      Part(parent, "Prize")->AddComponent<Corvel::UI::Popup::Prize_UI_Special_Product_Common>();
  for (int i = 0; i < entries; ++i) {
    Corvel::UI::Popup::Currency_UI_Special_Product_Comon_Prize entry;
    entry.PlusRoot = Part(row->GetSceneObject(), "Plus");
    auto* amount =
        Part(row->GetSceneObject(), "Amount")->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
    // The amount writes into a label on a child object, which Granted later reads back through
    // AmountText.
    amount->Text = Text(amount->GetSceneObject(), "Text");
    entry.CurrencyAmount = amount;
    row->PrizeCurrencyList.push_back(entry);
  }
  return row;
}

// The shown entries of a row, "+" in front where the plus sign shows.
std::vector<std::string> Granted(const Corvel::UI::Popup::Prize_UI_Special_Product_Common& row) {
  std::vector<std::string> shown;
  for (const auto& entry : row.PrizeCurrencyList) {
    // A row may have more entries than a product grants; unused ones are expected to be hidden and
    // are left out, so the result's length is the number of grants shown.
    if (!Shows(entry.CurrencyAmount)) continue;
    shown.push_back((entry.PlusRoot->ActiveSelf() ? "+" : "") +
                    entry.CurrencyAmount->AmountText()->Text());
  }
  return shown;
}

// Expected texts come from the client's own formatter, so the offer tests check which amounts and
// reward types appear and in what order, not how a currency is written.
std::string Amount(int value, S::REWARD_TYPE type) {
  return Corvel::Util::Extension::ToText_Currency(rt::Decimal(value), type, true, false);
}

// The first product grants a deposit of 10 and 50 gems, so in a row of three the first entry shows
// without a plus, the second with one, and the third is hidden.
TEST_F(BannerDescTest, TheOfferBannersShowWhatTheirProductsGrant) {
  Cashback(1, 2, 0);
  S::dashboard_product product;
  product.product_id = 5;
  product.deposit = rt::Decimal(10);
  product.bonus_reward_gem = 50;
  Client().Container_Special_Product_Info()->Apply(
      rt::NList<S::dashboard_product>(std::vector<S::dashboard_product>{product}));
  auto* body = Body<UI::Desc_UI_Lobby_Special_Product_Banner>("Special");
  body->Prize = PrizeRow(body->GetSceneObject(), 3);
  body->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::SpecialProduct, 5));
  EXPECT_EQ(Granted(*body->Prize),
            (std::vector<std::string>{Amount(10, S::REWARD_TYPE::REAL_CASH),
                                      "+" + Amount(50, S::REWARD_TYPE::GEM)}));

  std::vector<S::dashboard_product> choices;
  for (int32_t id : {6, 7}) {
    S::dashboard_product choice;
    choice.product_id = id;
    // The bonus equals the product's id, so the amount shown tells which product was used; product
    // 7 also grants 2 tickets, which gives its row a second entry.
    choice.bonus_cash = rt::Decimal(id);
    choice.bonus_reward_ticket = id == 7 ? 2 : 0;
    choices.push_back(choice);
  }
  Client().Container_Special_Bundle_Product_Info()->Apply(rt::NList<S::dashboard_product>(choices));
  S::dashboard_product_bundle bundle;
  bundle.bundle_id = 80;
  // Product 6 comes first but is already purchased, so a banner for the next purchase has to pass
  // over it and show 7. The pick-one banner below reads the same bundle and shows both.
  std::vector<S::bundle_element> elements(2);
  elements[0].product_id = 6;
  elements[0].sequential_status = S::PURCHASE_STATUS::PURCHASED;
  elements[1].product_id = 7;
  elements[1].sequential_status = S::PURCHASE_STATUS::PURCHASABLE;
  bundle.bundleElement = elements;
  Client().Container_Special_Bundle_Offer_Info()->Apply(
      rt::NList<S::dashboard_product_bundle>(std::vector<S::dashboard_product_bundle>{bundle}));
  auto* sequential = Body<UI::Desc_UI_Lobby_Special_Product_Banner>("Bundle");
  sequential->Prize = PrizeRow(sequential->GetSceneObject(), 3);
  sequential->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::BundleOffer, 80));
  EXPECT_EQ(Granted(*sequential->Prize),
            (std::vector<std::string>{Amount(7, S::REWARD_TYPE::CASH),
                                      "+" + Amount(2, S::REWARD_TYPE::TICKET)}))
      << "a bundle shows its first purchasable product";

  auto* pick = Body<UI::Desc_UI_Lobby_Special_Pickone_Product_Banner>("Pick");
  // Two entries for the bundle's two elements, matched by position: the first shows product 6
  // although it is purchased, the second product 7.
  pick->PrizeList.resize(2);
  // Taken by reference, since the row has to be stored in the list's own entry.
  for (auto& entry : pick->PrizeList) entry.Prize = PrizeRow(pick->GetSceneObject(), 2);
  pick->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::BundleOffer, 80));
  EXPECT_EQ(Granted(*pick->PrizeList[0].Prize),
            std::vector<std::string>{Amount(6, S::REWARD_TYPE::CASH)});
  EXPECT_EQ(Granted(*pick->PrizeList[1].Prize),
            (std::vector<std::string>{Amount(7, S::REWARD_TYPE::CASH),
                                      "+" + Amount(2, S::REWARD_TYPE::TICKET)}))
      << "each choice shows its own product";
}

// --- bodies destroyed from inside their taps ---

TEST_F(BannerDescTest, ABodyDestroyedByItsOwnTapStopsThereAndStillLogs) {
  struct Case {
    const char* name;
    Parent parent;
    std::function<void(UI::Desc_UI_Lobby_Cash_Mine_Event_Banner*)> tap;
    std::size_t logs;
  };
  // The log count must be the same as for a body that survives: one for the button, one for the
  // picture in the list popup, none for the picture in the strip. The first case goes through the
  // button's event, so the button being clicked is itself part of the destroyed tree.
  const std::vector<Case> cases = {
      {"button", Parent::Container,
       [](UI::Desc_UI_Lobby_Cash_Mine_Event_Banner* b) { b->BannerButton->OnClick().Invoke(); }, 1},
      {"picture in the list popup", Parent::ListPopup,
       [](UI::Desc_UI_Lobby_Cash_Mine_Event_Banner* b) { b->OnClickImage(); }, 1},
      {"picture in the strip", Parent::Container,
       [](UI::Desc_UI_Lobby_Cash_Mine_Event_Banner* b) { b->OnClickImage(); }, 0},
  };
  auto* log = Corvel::Client::Network::Wrapper_Web_Request::Instance();
  S::Info_Cash_Mine mine;
  mine.mineIdx = 3;
  mine.myPickax = 2;
  Client().Container_Cash_Mine_Info()->Apply(mine);
  for (const Case& c : cases) {
    auto* body = Body<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner>("Mine");
    body->Init(&taps_, c.parent, Banner(LobbyEventBannerType::CashMine, 3));
    // After the tap the plain pointer may no longer be used; this handle turns false once the body
    // is gone and can still be asked.
    const eng::ObjPtr<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner> live(body);
    eng::SceneObject* object = body->GetSceneObject();
    // Destroys the whole tree while the body is still inside its call to the listener. Whatever
    // the tap does after that must not touch the body's members, yet the log entry still has to be
    // queued. The object is captured by value, so the hook does not reach through the body.
    taps_.onCall = [object] { eng::DestroyImmediate(object); };
    const std::size_t before = log->QueuedEventLogs();
    c.tap(body);
    // The hook holds a pointer to an object that no longer exists, so it is removed before
    // anything else can tap.
    taps_.onCall = nullptr;
    EXPECT_FALSE(live) << c.name;
    EXPECT_EQ(log->QueuedEventLogs() - before, c.logs) << c.name;
  }
}

// --- the shipped banners ---

// Every banner the client ships with a description: the banner holds its description, whose
// button is the banner's and whose every part is built; each under its resource's name.
TEST_F(BannerDescTest, EveryShippedBannerHoldsItsDescriptionWithEveryPart) {
  using T = Corvel::Lobby::Templates::BannerDescTemplate;
  std::vector<std::string> names;
  for (const T& entry : Corvel::Lobby::Templates::BannerDescTemplates()) {
    SCOPED_TRACE(entry.name);
    names.push_back(entry.name);
    // Init is not called on these trees, so a part counts as present only if the builder itself
    // created and assigned it.
    eng::SceneObject* root = entry.build();
    auto* banner = root->GetComponent<UI::Banner_UI_Lobby_Event>();
    ASSERT_NE(banner, nullptr);
    UI::Desc_UI_Lobby_Event_Banner* desc = banner->BannerDesc.Get();
    ASSERT_NE(desc, nullptr);
    EXPECT_NE(desc->Root.Get(), nullptr);
    EXPECT_NE(desc->DebugRoot.Get(), nullptr);
    EXPECT_NE(desc->BannerButton.Get(), nullptr);
    EXPECT_NE(desc->BannerButtonText.Get(), nullptr);
    std::vector<bool> parts;
    // The concrete type decides which parts to look for. A type that matches no branch leaves the
    // list empty, which would pass the count below, so the last branch reports the failure itself.
    if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner*>(desc)) {
      parts = {bool(d->ProgressGaugeSlider), bool(d->ProgressGaugeText),
               bool(d->ProgressGaugePrize),  bool(d->AvailableMineRoot),
               bool(d->UnAvailableMineRoot), bool(d->DebugIdText)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Level_Up_Event_Banner*>(desc)) {
      parts = {bool(d->DescText), bool(d->RewardAmount)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Personal_Cashback_Banner*>(desc)) {
      parts = {bool(d->CurrentMileageZero),
               bool(d->CurrentMileageRoot),
               bool(d->CurrentMileageText),
               bool(d->InstallmentsRoot),
               bool(d->BeforePurchase),
               bool(d->AfterPurchase),
               bool(d->InstallmentsDescText),
               bool(d->InstallmentsMileageText),
               bool(d->DebugText)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Prizes_Ranking_Event_Banner*>(desc)) {
      parts = {bool(d->CashTitle), bool(d->GemTitle),          bool(d->CashBg),
               bool(d->GemBg),     bool(d->DebugTourIdText),   bool(d->ParticipateRoot),
               bool(d->GemIcon),   bool(d->CashIcon),          bool(d->ScoreText),
               bool(d->RankText),  bool(d->NotParticipateRoot)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Rakeback_Banner*>(desc)) {
      parts = {bool(d->ProgressGauge),    bool(d->ProgressText), bool(d->PigEmptyRoot),
               bool(d->PigHalfRoot),      bool(d->PigFullRoot),  bool(d->DepositDescText),
               bool(d->MaxAccumDescText), bool(d->HammerRoot)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Repeat_Event_Banner*>(desc)) {
      parts = {bool(d->DescText), bool(d->GrandPrizeAmount)};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Special_Product_Banner*>(desc)) {
      // Besides being present, the prize row must have exactly three entries; it is tested for
      // null first, so a missing row fails as a part and does not crash the test.
      parts = {bool(d->SaleTagRoot), bool(d->SaleValueText), bool(d->Prize),
               bool(d->BannerButtonRect), d->Prize && d->Prize->PrizeCount() == 3};
    } else if (auto* d = dynamic_cast<UI::Desc_UI_Lobby_Special_Pickone_Product_Banner*>(desc)) {
      // Exactly three choices are expected, each adding one flag that holds only if its tag, tag
      // text and prize row are all set.
      parts = {bool(d->BannerButtonRect), d->PrizeList.size() == 3};
      for (const auto& choice : d->PrizeList)
        parts.push_back(choice.SaleTagRoot && choice.SaleValueText && choice.Prize);
    } else {
      ADD_FAILURE() << "a banner without a kind's description";
    }
    EXPECT_EQ(std::count(parts.begin(), parts.end(), false), 0);
    eng::DestroyImmediate(root);
  }
  // These names have to be among the built ones, for example "UI_Lobby_Event_Banner_CashMine". The
  // list of templates may hold others too.
  for (const char* resource :
       {"CashMine", "GemPrizesRanking", "CashPrizesRanking", "PiggyBank", "AmazingCashback"}) {
    EXPECT_NE(
        std::find(names.begin(), names.end(), std::string("UI_Lobby_Event_Banner_") + resource),
        names.end())
        << resource << ": the banner its records name";
  }
}

// The shipped cash mine banner hands its gauge parts and the mine's prize (the pool's first
// entry) to the gauge, which shows the prize on the banner.
TEST_F(BannerDescTest, TheShippedCashMineBannerShowsTheMinesPrizeOnItsGauge) {
  // Replaces the gauge with one that writes the prize into the display it was handed, so the text
  // on the banner proves that both the part and the prize arrived.
  Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::SetCashMineGauge(
      [](const Corvel::Outgame::LobbyEvent::LobbyEventPopupPorts::CashMineGaugeParts& parts,
         int32_t, int32_t, const S::ItemTypeValue* prize) {
        if (parts.prize && prize) parts.prize->Set(prize->type, prize->value);
      });
  S::Info_Cash_Mine mine;
  mine.mineIdx = 7;
  mine.currentMiningGauge = 300;
  mine.maxMiningGauge = 1000;
  mine.myPickax = 12;
  // Cash comes before gems, so "$50" on the banner can only be the first entry; the gem entry
  // would show 500.
  mine.totalRewards =
      rt::NList<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(50)),
                                  S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(500), 500)};
  Client().Container_Cash_Mine_Info()->Apply(mine);
  eng::SceneObject* root = Corvel::Lobby::Templates::CashMineBanner();
  // The body is reached through the banner's own reference, as the shipped tree wires it, and cast
  // to the cash mine kind; null would mean that the builder attached another kind.
  auto* desc = dynamic_cast<UI::Desc_UI_Lobby_Cash_Mine_Event_Banner*>(
      root->GetComponent<UI::Banner_UI_Lobby_Event>()->BannerDesc.Get());
  ASSERT_NE(desc, nullptr);
  desc->Init(&taps_, Parent::Container, Banner(LobbyEventBannerType::CashMine, 7));
  EXPECT_EQ(desc->ProgressGaugePrize->AmountText()->Text(), "$50");
  EXPECT_TRUE(Shows(desc->AvailableMineRoot)) << "the player holds pickaxes";
  EXPECT_FALSE(Shows(desc->UnAvailableMineRoot));
  eng::DestroyImmediate(root);
}

}  // namespace banner_desc_test
