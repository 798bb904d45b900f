// The lobby's event banner strip, its banners and its page indicators, built from templates
// through the resource loader: remaining-time texts and the closing alarm, what a banner does
// when its event ends or completes, banners reused across rebuilds, the automatic roll, the
// page kept over rebuilds, taps while dragging, the banner list popup, the dot row and the line,
// and strips destroyed from inside their own calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/info/lobby_event_banner.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_page_view.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/container_ui_lobby_event_banner.h"
#include "lobby/indicator_ui_lobby_event_banner.h"
#include "lobby/lobby_templates.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace banner_strip_test {

namespace UI = Corvel::UI;
namespace L = Corvel::Lobby;
namespace D = Corvel::Data;
namespace S = Corvel::Shared;
using Corvel::Lobby::eLobbyTabType;
using D::LobbyEventBannerType;
using State = UI::EventBannerState;
using DotType = UI::Component_UI_Lobby_Event_Banner_Dot_Indicator::Indicator_DotType;

// The fixed moment from which the records' start and end times are reckoned. The tests set the
// game clock to it, so a remaining time is simply the end minus kNow.
const rt::DateTime kNow(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);

// Timer texts show their key and the filled value.
struct Texts final : Corvel::Util::ILocalizedStrings {
  // Timer keys get a placeholder, so a text shows both which key was chosen and the number put in:
  // two days read lobby_banner_timer_days_text(2). Other keys come back with @ in front. The rfind
  // call with position 0 is a test for the prefix.
  std::string GetString(std::string_view key) override {
    const std::string k(key);
    return k.rfind("lobby_banner_timer", 0) == 0 ? k + "({0})" : "@" + k;
  }
  // A fixed culture, so formatted values do not depend on the machine running the tests.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Record with open fields that a test can set before handing it over. Left alone it is a running
// event: started a day ago, three days to go, not complete.
class BannerRecord final : public D::ILobbyEventBannerInfo {
 public:
  int32_t index = 1;
  int32_t order = 0;
  rt::DateTime start = kNow.AddDays(-1);
  rt::DateTime end = kNow.AddDays(3);
  LobbyEventBannerType type = LobbyEventBannerType::Mission_Event;
  std::string resource = "Mission";
  bool complete = false;
  bool showAfterExpired = false;
  bool hideAfterComplete = false;

  int32_t Index() const override { return index; }
  S::LOBBY_CLASSIFICATION_TYPE LobbyClassificationType() const override {
    return S::LOBBY_CLASSIFICATION_TYPE::ALL;
  }
  int32_t Order() const override { return order; }
  rt::DateTime StartTime() const override { return start; }
  rt::DateTime EndTime() const override { return end; }
  LobbyEventBannerType EventBannerType() const override { return type; }
  std::string ResourceName() const override { return resource; }
  bool IsComplete() const override { return complete; }
  bool ShowBannerAfterExpired() const override { return showAfterExpired; }
  bool HideBannerAfterComplete() const override { return hideAfterComplete; }
};

// Index says which event it is, order where it stands in the strip, higher first. Records made
// with the same order and start tie in the sort, so tests that check positions give distinct
// orders.
std::shared_ptr<BannerRecord> Rec(int32_t index, int32_t order = 0) {
  auto record = std::make_shared<BannerRecord>();
  record->index = index;
  record->order = order;
  return record;
}

using Records = std::vector<std::shared_ptr<D::ILobbyEventBannerInfo>>;

// Turns a banner's callbacks into short texts, so one comparison checks which calls came, for
// which record and in which order.
struct BannerCalls final : UI::Banner_UI_Lobby_Event::IListener {
  using InfoRef = UI::Banner_UI_Lobby_Event::InfoRef;
  std::vector<std::string> calls;
  std::function<void()> onCall;
  void OnRefresh(bool cached) override { Log(cached ? "refresh cached" : "refresh server"); }
  void OnClickButton(const InfoRef& info) override {
    Log("button " + std::to_string(info->Index()));
  }
  void OnClickImage(const InfoRef& info) override { Log("image " + std::to_string(info->Index())); }
  // The call is written down before onCall runs, so it is counted even when onCall destroys the
  // caller.
  void Log(std::string call) {
    calls.push_back(std::move(call));
    if (onCall) onCall();
  }
};

// The strip's counterpart of BannerCalls. It belongs to the fixture and not to the scene, so the
// log can still be read after a test has destroyed the strip.
struct StripCalls final : UI::Container_UI_Lobby_Event_Banner::IListener {
  using InfoRef = UI::Container_UI_Lobby_Event_Banner::InfoRef;
  std::vector<std::string> calls;
  std::function<void()> onCall;
  void OnClickOpenEventPopup(const InfoRef& info) override {
    Log("popup " + std::to_string(info->Index()));
  }
  void OnClickOpenBannerListPopup(const InfoRef& info, eLobbyTabType tab) override {
    // The tab is logged as its number; Strip() passes League, which the drag test expects back as
    // tab 2.
    Log("list " + std::to_string(info->Index()) + " tab " + std::to_string(static_cast<int>(tab)));
  }
  void OnRefresh(bool cached) override { Log(cached ? "refresh cached" : "refresh server"); }
  void Log(std::string call) {
    calls.push_back(std::move(call));
    if (onCall) onCall();
  }
};

// Places the object at the middle of its parent.
eng::LayoutRect* Rect(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

// Like Rect, but held at the parent's left edge. The indicator tests read x as the distance from
// that edge, which a centred rect would not give.
eng::LayoutRect* Left(eng::SceneObject* parent, const std::string& name, eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, size);
  return rect;
}

// Members are public because the last test's lambdas call Run through a BannerStripTest reference,
// and a derived test class has no access to protected members through its base type.
class BannerStripTest : public window_stack_fixture::WindowStackTest {
 public:
  // Strings, templates and indicator settings are put in place first, then Start runs, and the
  // clock is set last.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    for (const char* name : {"Mission", "Tour"}) {
      Template(std::string("g-banner-") + name, std::string("UI_Lobby_Event_Banner_") + name,
               [] { return L::Templates::EventBanner(); });
    }
    // A banner the map names whose template the client does not ship, and one whose template
    // holds no banner.
    map_.AddModify(
        "g-banner-Gone",
        AssetDataMP{"assets/resources/ui/prefabs/ui_lobby_event_banner_gone", "", "", false});
    // Loads without trouble but carries no banner component, so it fails one step later than the
    // missing template does.
    Template("g-banner-Plain", "UI_Lobby_Event_Banner_Plain",
             [] { return eng::SceneObject::Create("Plain"); });
    // A dot holds two marks of equal size. Which one is active tells whether the dot is selected,
    // and its scale tells how far the dot has shrunk.
    Template("g-dot", "Dot", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Dot");
      root->AddComponent<eng::LayoutRect>();
      auto* dot = root->AddComponent<UI::Component_UI_Lobby_Event_Banner_Dot_Indicator>();
      dot->Selected = Rect(root, "Selected", {20, 20})->GetSceneObject();
      dot->Normal = Rect(root, "Normal", {20, 20})->GetSceneObject();
      return dot->GetSceneObject();
    });
    // The viewport is 500 wide, the cells 20 and the gaps 10. The expected dot positions further
    // down are worked out from these three numbers, so a change here changes them too.
    Template("g-dots", "Dots", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Dots");
      root->AddComponent<eng::LayoutRect>();
      auto* dots = root->AddComponent<UI::Indicator_UI_Lobby_Event_Banner_Dot>();
      dots->ViewportRect = Rect(root, "Viewport", {500, 40});
      eng::LayoutRect* row = Left(dots->ViewportRect->GetSceneObject(), "Row", {500, 40});
      dots->IndicatorRoot = row;
      auto* grid = row->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
      grid->SetCellSize({20, 20});
      grid->SetSpacing({10, 0});
      dots->Grid = grid;
      // A resource key, not an object: it has to match the key of the dot template registered just
      // above.
      dots->DotComponentPrefab = "g-dot";
      return root;
    });
    // The bar's 30 is the base width and the track's 300 is ten of them; the line test's figures
    // rest on both.
    Template("g-line", "Line", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Line");
      root->AddComponent<eng::LayoutRect>();
      auto* line = root->AddComponent<UI::Indicator_UI_Lobby_Event_Banner_Line>();
      line->IndicatorTrack = Left(root, "Track", {300, 6});
      line->IndicatorLine = Left(line->IndicatorTrack->GetSceneObject(), "Bar", {30, 6});
      return root;
    });
    // Names the template for each kind of indicator, which is how a strip gets from its
    // IndicatorType to an object.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Indicator_UI_Lobby_Event_Banner_Dot": "g-dots", "Indicator_UI_Lobby_Event_Banner_Line": "g-line"})");
    Start();
    // The clock runs on as the driver ticks, so tests that loop over cases set it back to kNow for
    // each one.
    Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
  }

  // A banner of the list popup (no strip), for one record.
  UI::Banner_UI_Lobby_Event* Banner(const std::shared_ptr<BannerRecord>& record,
                                    UI::BannerParentType parent = UI::BannerParentType::ListPopup) {
    auto* banner =
        ResourcesLoader::Instance()->Instantiate<UI::Banner_UI_Lobby_Event>("g-banner-Mission");
    // Init already brings the banner into its state: the tests read texts, marks and the alarm
    // straight after it, with no frame in between.
    banner->Init(&bannerCalls_, record, parent);
    return banner;
  }

  static std::string TimeText(UI::Banner_UI_Lobby_Event* banner) {
    return banner->RemainTimeText->Text();
  }
  // A missing object counts as not shown, so the check works on optional parts without a null
  // test.
  static bool Shows(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }

  // The strip as the lobby lays it out: a paged scroll area inside a vertical lobby list.
  UI::Container_UI_Lobby_Event_Banner* Strip(
      UI::Indicator_UI_Lobby_Event_Banner::IndicatorType indicator =
          UI::Indicator_UI_Lobby_Event_Banner::IndicatorType::Dot) {
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    // Kept so that the last test can destroy the whole tree, lobby list included. This and
    // lobbyScroll_ refer to the most recent strip; an earlier one stays in the scene.
    canvas_ = canvas;
    canvas->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0},
                                                       {1080, 1920});
    eng::LayoutRect* lobby = Rect(canvas, "LobbyList", {1080, 1920});
    lobbyScroll_ = lobby->GetSceneObject()->AddComponent<eng::ScrollView>();
    // The outer list moves only vertically, while the strip inside it pages through banners. This
    // nesting is what the scroll conflict manager is there for.
    lobbyScroll_->SetHorizontal(false);
    eng::SceneObject* root = L::Templates::EventBannerStrip();
    root->SetParent(lobby->GetSceneObject(), false);
    auto* strip = root->GetComponent<UI::Container_UI_Lobby_Event_Banner>();
    // Set ahead of Init, so the choice of indicator is in place before the strip starts its
    // set-up.
    strip->IndicatorType = indicator;
    strip->Init(&stripCalls_, lobbyScroll_, eLobbyTabType::League);
    return strip;
  }

  static eng::SnapPageView* Snap(UI::Container_UI_Lobby_Event_Banner* strip) {
    return strip->BannerScrollSnap.Get();
  }
  // The scroll view sits on the same object as the snap view, so it is fetched from there.
  static eng::ScrollView* Area(UI::Container_UI_Lobby_Event_Banner* strip) {
    return strip->BannerScrollSnap->GetSceneObject()->GetComponent<eng::ScrollView>();
  }
  // The records' indices in the order the banners stand in the strip.
  static std::vector<int32_t> Shown(UI::Container_UI_Lobby_Event_Banner* strip) {
    std::vector<int32_t> indices;
    for (int i = 0; i < strip->BannerCount(); ++i)
      indices.push_back(strip->GetEventBannerByListIndex(i)->Info()->Index());
    return indices;
  }
  // Frames of the lobby's update, the strip ticked with each.
  void Run(UI::Container_UI_Lobby_Event_Banner* strip, double seconds) {
    // An OnUpdate can end in a callback that destroys the strip. The reference then reads as
    // empty, and the remaining frames tick the driver alone.
    const eng::ObjPtr<UI::Container_UI_Lobby_Event_Banner> live(strip);
    // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 59.9999 would be cut
    // to 59 and the run would fall a frame short.
    const int frames = static_cast<int>(seconds / driver_.Step() + 0.5);
    for (int i = 0; i < frames; ++i) {
      if (live) live->OnUpdate(static_cast<float>(driver_.Step()));
      driver_.Tick();
    }
  }

  BannerCalls bannerCalls_;
  StripCalls stripCalls_;
  eng::ScrollView* lobbyScroll_ = nullptr;
  eng::SceneObject* canvas_ = nullptr;
};

// --- one banner ---

TEST_F(BannerStripTest, TheRemainingTimeShowsDaysOneDayOrAClock) {
  struct Case {
    rt::TimeSpan remain;
    std::string text;
  };
  // Only whole days are shown: 2 days 5 hours reads 2, and 1 day 23 hours still reads 1, with the
  // singular key. Under a day the text turns into a clock with two digits per part.
  const std::vector<Case> cases = {
      {rt::TimeSpan(2, 5, 0, 0), "lobby_banner_timer_days_text(2)"},
      {rt::TimeSpan(1, 23, 0, 0), "lobby_banner_timer_day_text(1)"},
      {rt::TimeSpan(0, 3, 4, 5), "03:04:05"},
  };
  for (const Case& c : cases) {
    Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    auto record = Rec(1);
    record->end = kNow + c.remain;
    UI::Banner_UI_Lobby_Event* banner = Banner(record);
    EXPECT_EQ(TimeText(banner), c.text);
    EXPECT_TRUE(Shows(banner->RemainTimeRoot));
    EXPECT_FALSE(Shows(banner->CompleteRoot));
  }
  // A running event has nothing to ask for, so none of the three banners may have called its
  // listener.
  EXPECT_TRUE(bannerCalls_.calls.empty());
}

// The limit of 600 seconds is exclusive: 600 left stays Idle and 599 plays Alarm. An hour left is
// the plain case well away from the limit.
TEST_F(BannerStripTest, TheAlarmPlaysBelowTenMinutesAndIdlesAtExactlyTen) {
  struct Case {
    int seconds;
    const char* state;
  };
  for (const Case& c : {Case{600, "Idle"}, Case{599, "Alarm"}, Case{3600, "Idle"}}) {
    Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    auto record = Rec(1);
    record->end = kNow.AddSeconds(c.seconds);
    UI::Banner_UI_Lobby_Event* banner = Banner(record);
    EXPECT_TRUE(banner->TimeLimitAlarmAnim->GetCurrentAnimatorStateInfo(0).IsName(c.state))
        << c.seconds;
  }
}

// An event whose end has come takes one of two ways. With showAfterExpired it stays, marked
// finished, and asks for nothing; without it the banner asks for fresh data from the server, once,
// however often it is updated.
TEST_F(BannerStripTest, AnEventEndingNowShowsFinishedWhenItStaysElseAsksOneServerRefresh) {
  auto staying = Rec(1);
  // An end equal to the current time leaves nothing and already counts as over.
  staying->end = kNow;
  staying->showAfterExpired = true;
  UI::Banner_UI_Lobby_Event* finished = Banner(staying);
  EXPECT_EQ(finished->PrevBannerState(), State::Finished);
  EXPECT_EQ(TimeText(finished), "@zq_tour_icon_finished");
  EXPECT_TRUE(Shows(finished->RemainTimeRoot));
  EXPECT_TRUE(bannerCalls_.calls.empty());

  auto leaving = Rec(2);
  leaving->end = kNow.AddSeconds(1);
  UI::Banner_UI_Lobby_Event* expired = Banner(leaving);
  const std::string running = TimeText(expired);
  EXPECT_EQ(running, "00:00:01");
  // Passes the one second that was left. The five updates that follow all find the event expired,
  // yet a single request is logged.
  driver_.TickFor(1.5);
  for (int i = 0; i < 4; ++i) expired->OnUpdate(false);
  expired->OnUpdate(true);
  EXPECT_EQ(bannerCalls_.calls, std::vector<std::string>{"refresh server"});
  EXPECT_EQ(TimeText(expired), running) << "an expired banner keeps its last display";
}

// Completion either swaps the remaining time for the complete mark or, with hideAfterComplete,
// asks for a refresh. That refresh is the cached one, where an expired event asks the server.
TEST_F(BannerStripTest, ACompletedEventShowsItsMarkOrAsksOneCachedRefreshWhenItHides) {
  auto kept = Rec(1);
  kept->complete = true;
  UI::Banner_UI_Lobby_Event* complete = Banner(kept);
  EXPECT_TRUE(Shows(complete->CompleteRoot));
  EXPECT_FALSE(Shows(complete->RemainTimeRoot));

  auto hidden = Rec(2);
  hidden->complete = true;
  hidden->hideAfterComplete = true;
  UI::Banner_UI_Lobby_Event* hide = Banner(hidden);
  for (int i = 0; i < 3; ++i) hide->OnUpdate(false);
  EXPECT_EQ(bannerCalls_.calls, std::vector<std::string>{"refresh cached"});
}

// The parent type decides about the button: a banner in the list popup ignores it, one in the
// strip passes it on. Banner 4 gets both taps and reports the picture alone, so the log reads
// image 4, button 5.
TEST_F(BannerStripTest, InTheListPopupTheButtonIsIgnoredAndThePictureHandedOn) {
  UI::Banner_UI_Lobby_Event* listed = Banner(Rec(4));
  listed->OnClickBannerButton();
  listed->OnClickImage();
  UI::Banner_UI_Lobby_Event* contained = Banner(Rec(5), UI::BannerParentType::Container);
  contained->OnClickBannerButton();
  EXPECT_EQ(bannerCalls_.calls, (std::vector<std::string>{"image 4", "button 5"}));
}

// --- the strip ---

TEST_F(BannerStripTest, ARebuildReusesBannersByKindAndIndexAndSortsByOrderThenStart) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  EXPECT_NE(
      Area(strip)->GetSceneObject()->GetComponent<Corvel::UIKit::Manager_UI_Scroll_Conflict>(),
      nullptr);
  // The inner scroll area has to know the very list it sits in, since a drag along the other axis
  // belongs to that list.
  EXPECT_EQ(Area(strip)
                ->GetSceneObject()
                ->GetComponent<Corvel::UIKit::Manager_UI_Scroll_Conflict>()
                ->ParentScrollRect(),
            lobbyScroll_);

  // Sorting goes by order from high to low, then by the earlier start. Order 9 puts index 3 first;
  // the two with order 5 follow as 1 and 2, because the second starts an hour later; the tour with
  // order 0 ends the row. The result is 3, 1, 2, 1.
  auto early = Rec(1, 5);
  auto late = Rec(2, 5);
  late->start = early->start.AddHours(1);
  auto first = Rec(3, 9);
  auto unknown = Rec(4, 1);
  // No template goes by this name, so the record gets neither a banner nor a panel: five records
  // give four panels.
  unknown->resource = "NoSuchBanner";
  // Shares index 1 with another record but differs in kind. Reuse by index alone would mix the two
  // banners up.
  auto tour = Rec(1, 0);
  tour->type = LobbyEventBannerType::CorvelTour;
  tour->resource = "Tour";
  // Turned on beforehand, so that the check below proves the rebuild takes the icon away.
  strip->ShowRefreshIcon(true);
  Records records = {late, early, first, unknown, tour};
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_EQ(Shown(strip), (std::vector<int32_t>{3, 1, 2, 1}));
  EXPECT_EQ(Snap(strip)->PanelCount(), 4) << "no banner without a template";
  EXPECT_FALSE(Shows(strip->RefreshRoot));
  EXPECT_TRUE(Shows(strip->BannerRoot));
  // These references turn empty when their banner is destroyed, which lets the test tell a reused
  // banner from one rebuilt in the same place.
  const eng::ObjPtr<UI::Banner_UI_Lobby_Event> kept(strip->GetEventBannerByListIndex(0));
  const eng::ObjPtr<UI::Banner_UI_Lobby_Event> gone(strip->GetEventBannerByListIndex(2));

  // A new record object for the same kind and index. The banner must take it over, or it would go
  // on showing the old, incomplete state.
  auto again = Rec(3, 9);
  again->complete = true;
  Records next = {again, early, tour};
  strip->Refresh(&next, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  driver_.Tick();
  EXPECT_EQ(Shown(strip), (std::vector<int32_t>{3, 1, 1}));
  EXPECT_EQ(strip->GetEventBannerByListIndex(0), kept.Get())
      << "the same banner takes the new record";
  EXPECT_EQ(kept->Info(), again);
  EXPECT_FALSE(gone) << "the banner of the vanished event is destroyed";
  EXPECT_EQ(Snap(strip)->PanelCount(), 3);

  Records none;
  // Also passes a different classification, so an empty list is shown to change nothing even then.
  strip->Refresh(&none, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  EXPECT_EQ(Shown(strip), (std::vector<int32_t>{3, 1, 1})) << "an empty list leaves the banners";
}

// A banner whose template is missing, or holds no banner, costs that banner only: the error is
// logged, and the strip (with the lobby building it) goes on with the others.
TEST_F(BannerStripTest, ABannerWithoutItsTemplateIsLeftOutWithAnErrorAndTheOthersShown) {
  for (const char* resource : {"Gone", "Plain"}) {
    SCOPED_TRACE(resource);
    eng::LogCapture log;
    UI::Container_UI_Lobby_Event_Banner* strip = Strip();
    // Order 5 puts the broken record between 9 and 1. A leftover panel would stand in the middle
    // and the roll would stop on it.
    auto broken = Rec(2, 5);
    broken->resource = resource;
    Records records = {Rec(1, 9), broken, Rec(3, 1)};
    strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
    EXPECT_EQ(Shown(strip), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Snap(strip)->PanelCount(), 2) << "no panel left behind for the broken banner";
    EXPECT_TRUE(strip->CanUpdate()) << "the rebuild ran to its end";
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, std::string("g-banner-") + resource + " left out"));
    // Long enough for one turn at four seconds and for the movement to settle, but not for a
    // second turn.
    Run(strip, 5.0);
    EXPECT_EQ(Snap(strip)->CenteredPanel(), 1) << "the two banners roll";
  }
}

TEST_F(BannerStripTest, TwoOrMoreBannersRollOnePanelEveryFourSecondsAndWrap) {
  UI::Container_UI_Lobby_Event_Banner* single = Strip();
  Records one = {Rec(1)};
  single->Refresh(&one, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  // Two turns would fit into nine seconds, so a lone banner that rolled would be noticed.
  Run(single, 9.0);
  EXPECT_EQ(Snap(single)->CenteredPanel(), 0);

  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  Records two = {Rec(1, 2), Rec(2, 1)};
  strip->Refresh(&two, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  Run(strip, 3.8);
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 0) << "not before four seconds";
  // Goes on frame by frame to catch the moment the turn begins, since IsRolling is to be read
  // while the page is still moving. The cap of 60 frames ends the loop if no turn comes, and the
  // assert after it then fails.
  for (int i = 0; i < 60 && !Snap(strip)->IsSnapping(); ++i) Run(strip, driver_.Step());
  ASSERT_TRUE(Snap(strip)->IsSnapping());
  EXPECT_TRUE(Snap(strip)->IsRolling()) << "the strip's own turn, not a page the player sent";
  Run(strip, 1.0);
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 1);
  // Event index and position are different things: the second banner has index 2 in its record and
  // stands at position 1, which is what the indicator counts.
  EXPECT_EQ(strip->LastBannerEventIndex(), 2);
  EXPECT_EQ(strip->BannerIndicator()->BannerIndex(), 1);
  // With the second just run this makes 5.1 seconds since the turn began, enough for the next one
  // to start and finish.
  Run(strip, 4.1);
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 0) << "from the last banner back to the first";
}

// The strip remembers the event last paged to and looks it up again after a rebuild. It returns
// there for the same classification and for ALL, and starts at the first banner for another
// classification or when the event is no longer listed.
TEST_F(BannerStripTest, ARebuildKeepsTheBannerLastPagedToUnlessTheClassificationChanged) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  Records records = {Rec(10, 3), Rec(20, 2), Rec(30, 1)};
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  Snap(strip)->GoToPanel(2);
  // Gives the page time to arrive; the remembered event is the record's index, 30, and not the
  // panel number 2.
  driver_.TickFor(0.5);
  ASSERT_EQ(strip->LastBannerEventIndex(), 30);

  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::GEM);
  driver_.Tick();
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 2) << "the same classification";
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  driver_.Tick();
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 2) << "all";
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::CASH);
  driver_.Tick();
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 0) << "another classification";
  Records without = {Rec(10, 3), Rec(20, 2)};
  strip->Refresh(&without, S::LOBBY_CLASSIFICATION_TYPE::CASH);
  driver_.Tick();
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 0) << "the banner last paged to is gone";
}

// While a drag is under way a tap on a banner is taken as part of it and dropped. A refresh is
// still passed on, but it also switches the scroll area off, so the drag does not go on over
// banners about to be rebuilt.
TEST_F(BannerStripTest, TapsDuringADragAreIgnoredAndRefreshesStopTheScroll) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  Records records = {Rec(7, 2), Rec(8, 1)};
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  UI::Banner_UI_Lobby_Event* banner = strip->GetEventBannerByListIndex(0);
  Snap(strip)->OnBeginDragEvent().Invoke();
  banner->OnClickBannerButton();
  banner->OnClickImage();
  EXPECT_TRUE(stripCalls_.calls.empty());
  strip->OnRefresh(true);
  EXPECT_FALSE(Area(strip)->Enabled()) << "a refresh asked during a drag stops the scroll area";
  // With the drag over, the same two taps get through. In the strip the button opens the event and
  // the picture opens the banner list.
  Snap(strip)->OnEndDragEvent().Invoke();
  banner->OnClickBannerButton();
  banner->OnClickImage();
  EXPECT_EQ(stripCalls_.calls,
            (std::vector<std::string>{"refresh cached", "popup 7", "list 7 tab 2"}));
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_TRUE(Area(strip)->Enabled()) << "the next rebuild enables it again";
}

TEST_F(BannerStripTest, TheBannerListPopupHoldsTheStripAndClosingItRestoresItsScroll) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  Records records = {Rec(1, 2), Rec(2, 1)};
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  eng::ScrollView* area = Area(strip);
  // Three values that differ from those expected after closing, so the checks cannot pass on
  // settings that were there before. Closing applies fixed values and does not bring these back.
  area->SetElasticity(0.1f);
  area->SetInertia(false);
  area->SetDecelerationRate(0.135f);
  strip->OnOpenBannerListPopup();
  EXPECT_FALSE(area->Enabled());
  // Covers two turns, so a roll timer still running behind the popup would show.
  Run(strip, 9.0);
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 0) << "no roll while the list is open";
  strip->OnCloseBannerListPopup();
  EXPECT_TRUE(area->Enabled());
  EXPECT_FLOAT_EQ(area->Elasticity(), 2.0f);
  EXPECT_TRUE(area->Inertia());
  EXPECT_FLOAT_EQ(area->DecelerationRate(), 1.0f);
  Run(strip, 5.0);
  EXPECT_EQ(Snap(strip)->CenteredPanel(), 1);
}

TEST_F(BannerStripTest, StateChecksRunEveryHalfSecondAndAnExpiredBannerAsksOnce) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  auto ending = Rec(1, 2);
  ending->end = kNow.AddSeconds(2);
  Records records = {ending, Rec(2, 1)};
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  UI::Banner_UI_Lobby_Event* banner = strip->GetEventBannerByListIndex(0);
  // Building the strip may update the banner too, so the count is compared with this starting
  // value.
  const int before = banner->Updates();
  // One second holds one or two half-second checks, depending on where in the interval it starts,
  // so the test takes a range. The event still has a second to go and asks for nothing.
  Run(strip, 1.0);
  EXPECT_GE(banner->Updates() - before, 1);
  EXPECT_LE(banner->Updates() - before, 2);
  EXPECT_TRUE(stripCalls_.calls.empty());
  // The clock now stands at 3.5 seconds, well past the end at 2. Several checks have found the
  // event expired, but one request is all that may be logged.
  Run(strip, 2.5);
  EXPECT_EQ(stripCalls_.calls, std::vector<std::string>{"refresh server"});
}

// --- indicators ---

TEST_F(BannerStripTest, UpToTenDotsAreCentredAndNeverMove) {
  UI::Container_UI_Lobby_Event_Banner* strip = Strip();
  Records records;
  // Orders run from 10 down to 6, so the banners stand in the sequence in which they were made.
  for (int i = 0; i < 5; ++i) records.push_back(Rec(i + 1, 10 - i));
  strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  auto* dots = dynamic_cast<UI::Indicator_UI_Lobby_Event_Banner_Dot*>(strip->BannerIndicator());
  ASSERT_NE(dots, nullptr);
  EXPECT_TRUE(dots->GetSceneObject()->ActiveSelf());
  ASSERT_EQ(dots->Dots().size(), 5u);
  // (500 - (10 × 4 + 20 × 5)) / 2
  EXPECT_FLOAT_EQ(dots->IndicatorRoot->AnchoredPosition().x, 180.0f);
  // Selecting the last of five must change only the marks. The row fits in the viewport, so its
  // centred position has to stay as it was.
  dots->SetIndicator(4, 5);
  driver_.TickFor(0.3);
  EXPECT_FLOAT_EQ(dots->IndicatorRoot->AnchoredPosition().x, 180.0f);
  EXPECT_TRUE(dots->Dots()[4]->Selected->ActiveSelf());
  EXPECT_FALSE(dots->Dots()[0]->Selected->ActiveSelf());
}

// Drives the dot row without a strip: Init, then the number of banners, then a selection. Ten dots
// are in view; where more lie beyond an edge, the outermost visible dot is small and the one next
// to it medium.
TEST_F(BannerStripTest, FifteenDotsShrinkAtTheEdgesAndSlideOneCellAtATime) {
  auto* dots =
      ResourcesLoader::Instance()->Instantiate<UI::Indicator_UI_Lobby_Event_Banner_Dot>("g-dots");
  dots->Init();
  dots->ResetIndicator(15);
  struct Step {
    int banner;
    float x;
    std::vector<int> medium;
    std::vector<int> small;
  };
  // The shift is the width of the dots moved out: n cells of 20 and the n - 1 gaps of 10 between
  // them. Banner 8 moves one out, giving -20, so dots 1 to 10 are in view with 1 and 10 small, 2
  // and 9 medium. Banner 14 moves five out, giving -140, and the right edge is full size because
  // nothing follows it. The last row checks the way back.
  const std::vector<Step> steps = {
      {0, 0.0f, {8}, {9, 10, 11, 12, 13, 14}},
      {8, -20.0f, {2, 9}, {0, 1, 10, 11, 12, 13, 14}},
      {14, -(10.0f * 4 + 20.0f * 5), {6}, {0, 1, 2, 3, 4, 5}},
      {0, 0.0f, {8}, {9, 10, 11, 12, 13, 14}},
  };
  for (const Step& step : steps) {
    dots->SetIndicator(step.banner, 15);
    // The row slides to its place, so the position and the scales are read after the movement has
    // ended.
    driver_.TickFor(0.3);
    EXPECT_FLOAT_EQ(dots->IndicatorRoot->AnchoredPosition().x, step.x) << "banner " << step.banner;
    for (int i = 0; i < 15; ++i) {
      const auto* dot = dots->Dots()[static_cast<std::size_t>(i)].Get();
      const bool medium = std::find(step.medium.begin(), step.medium.end(), i) != step.medium.end();
      const bool small = std::find(step.small.begin(), step.small.end(), i) != step.small.end();
      // Selection comes first, then the two lists; a dot in neither list has full size.
      const float expected = i == step.banner ? 1.0f : medium ? 0.75f : small ? 0.5f : 1.0f;
      EXPECT_EQ(dot->Selected->ActiveSelf(), i == step.banner)
          << "banner " << step.banner << " dot " << i;
      // Only the active mark is measured, because the hidden one is not seen and its scale is not
      // part of the rule.
      const eng::SceneObject* shown = i == step.banner ? dot->Selected.Get() : dot->Normal.Get();
      EXPECT_FLOAT_EQ(shown->GetTransform()->LocalScale().x, expected)
          << "banner " << step.banner << " dot " << i;
    }
  }
}

// The track is the base width of 30 times the count, up to ten. The bar is the track divided by
// the count: 12 banners give 300 / 12 = 25, 10 give 30, and 4 give a track of 120 with a bar of
// 30.
TEST_F(BannerStripTest, TheLineIsAPartOfATrackTenBaseWidthsLong) {
  struct Case {
    int count;
    float track;
    float line;
  };
  for (const Case& c : {Case{12, 300.0f, 25.0f}, Case{10, 300.0f, 30.0f}, Case{4, 120.0f, 30.0f}}) {
    auto* line = ResourcesLoader::Instance()->Instantiate<UI::Indicator_UI_Lobby_Event_Banner_Line>(
        "g-line");
    line->Init();
    line->ResetIndicator(c.count);
    EXPECT_FLOAT_EQ(line->IndicatorTrack->Size().x, c.track) << c.count;
    EXPECT_FLOAT_EQ(line->IndicatorLine->Size().x, c.line) << c.count;
    // Position 3 exists for all three counts. The bar starts at that share of the track: 75 for 12
    // banners, 90 for 10 and 90 for 4.
    line->SetIndicator(3, c.count);
    driver_.TickFor(0.2);
    EXPECT_FLOAT_EQ(line->IndicatorLine->AnchoredPosition().x,
                    3.0f / static_cast<float>(c.count) * c.track);
  }
  UI::Container_UI_Lobby_Event_Banner* strip =
      Strip(UI::Indicator_UI_Lobby_Event_Banner::IndicatorType::Line);
  Records one = {Rec(1)};
  strip->Refresh(&one, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_FALSE(strip->BannerIndicator()->GetSceneObject()->ActiveSelf())
      << "one banner hides the line";
  Records two = {Rec(1), Rec(2)};
  strip->Refresh(&two, S::LOBBY_CLASSIFICATION_TYPE::ALL);
  EXPECT_TRUE(strip->BannerIndicator()->GetSceneObject()->ActiveSelf());
}

// --- owners destroyed from inside their calls ---

TEST_F(BannerStripTest, AStripDestroyedFromInsideItsCallsStopsThere) {
  // Each case makes the strip call its listener by another route, and the listener destroys the
  // canvas with the strip in it. On return the strip must not touch its own state or call out
  // again.
  struct Case {
    const char* name;
    std::function<void(BannerStripTest&, UI::Container_UI_Lobby_Event_Banner*)> trigger;
  };
  const std::vector<Case> cases = {
      {"expiry refresh during the state check",
       [](BannerStripTest& t, UI::Container_UI_Lobby_Event_Banner* strip) { t.Run(strip, 3.0); }},
      {"button",
       [](BannerStripTest&, UI::Container_UI_Lobby_Event_Banner* strip) {
         strip->GetEventBannerByListIndex(0)->OnClickBannerButton();
       }},
      {"picture",
       [](BannerStripTest&, UI::Container_UI_Lobby_Event_Banner* strip) {
         strip->GetEventBannerByListIndex(0)->OnClickImage();
       }},
      {"hidden after completion",
       [](BannerStripTest&, UI::Container_UI_Lobby_Event_Banner* strip) {
         // Same kind and index as the first banner, so the strip hands it the new record. The
         // request is expected from the update that follows, as the strip is still read from after
         // OnChangedEventInfo.
         auto done = Rec(1, 3);
         done->complete = true;
         done->hideAfterComplete = true;
         strip->OnChangedEventInfo(done);
         strip->GetEventBannerByListIndex(0)->OnUpdate(false);
       }},
  };
  for (const Case& c : cases) {
    stripCalls_.calls.clear();
    // The first case runs the clock forward by three seconds; without the reset the next strip's
    // first event would already be over.
    Game::Manager_Time::Instance().SetTimeStamp(kNow, kNow.AddHours(-8));
    UI::Container_UI_Lobby_Event_Banner* strip = Strip();
    auto ending = Rec(1, 3);
    // Ends within the first case's three seconds, which sets off its refresh. The other cases act
    // at once, before the event can expire.
    ending->end = kNow.AddSeconds(1);
    Records records = {ending, Rec(2, 2), Rec(3, 1)};
    strip->Refresh(&records, S::LOBBY_CLASSIFICATION_TYPE::ALL);
    const eng::ObjPtr<UI::Container_UI_Lobby_Event_Banner> live(strip);
    // A local copy for the lambda, so it names this case's canvas and does not read the fixture
    // member later.
    eng::SceneObject* canvas = canvas_;
    stripCalls_.onCall = [canvas] { eng::DestroyImmediate(canvas); };
    c.trigger(*this, strip);
    // Taken out before anything else can call the listener, since the canvas it would destroy is
    // already gone.
    stripCalls_.onCall = nullptr;
    EXPECT_FALSE(live) << c.name;
    // Exactly one call shows that the route reached the listener and that nothing was sent after
    // the strip was destroyed. In the first case Run goes on ticking through the rest of its three
    // seconds.
    EXPECT_EQ(stripCalls_.calls.size(), 1u) << c.name;
    // One more frame, so that anything still registered for the destroyed strip would be run here.
    driver_.Tick();
  }
}

}  // namespace banner_strip_test
