// The reward collection over a real view shown by the hub manager: the pages of years with
// earned rewards and their arrows, rows cut by rewardsInGroup in the page's order, unearned
// records left out, the badge view's date by culture, closing (back) clearing the
// newly-earned marks before the screen goes, the masks over the safe-area insets of each
// layout, hidden layouts resting where their presentation ends, and the frame-rate hold while
// the rows scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/controller_zvm_events_reward_collection.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/tests/event_test_kind.h"

namespace event_reward_collection_test {

using ZVM::Events::Data_ZVM_Events_Reward_Collection;
using ZVM::Events::Port_ZVM_Events_Shell;
using ZVM::Events::UI::Controller_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Elements_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Group_ZVM_Events_Reward_Collection;
using ZVM::Events::UI::Reward_ZVM_Events_Reward_Collection_Badge;
using ZVM::Events::UI::Widget_ZVM_Event_Hub_Badge;

// Replaces the hub's own gathering of rewards with a list the test fills before showing the
// screen. The list is handed out by value, but the records reach their status through a pointer,
// so marks cleared by the screen can be read back from records.
class Hub : public eng::Cloneable<Hub, ZVM::Events::Manager_ZVM_Events_Hub> {
 public:
  std::vector<Data_ZVM_Events_Reward_Collection> GetEventsRewardCollectionData() override {
    return records;
  }
  std::vector<Data_ZVM_Events_Reward_Collection> records;
};

// Answers a path for the reward collection and null for the other kinds. The rest are neutral
// stubs: no toolbar, no badge template, no background canvas.
class Shell : public Port_ZVM_Events_Shell {
 public:
  float GetToolbarTop() override { return 0; }
  float GetToolbarTopPositionForLayout(const KVX::KVXLayout&) override { return 0; }
  bool IsToolbarShowing() override { return false; }
  bool IsRightHandedMode() override { return false; }
  const KVX::KVXBadge* GetBadgeTemplate() override { return nullptr; }
  eng::Transform* GetUIBackgroundCanvas() override { return nullptr; }
  void AddCrossPromoTrayToggledListener(const TrayToggled&) override {}
  void RemoveCrossPromoTrayToggledListener(const TrayToggled&) override {}
  const KVX::KVXStringBackedAsset* GetLazyPath(LazyPath which) override {
    return which == LazyPath::RewardCollection ? &path : nullptr;
  }
  // Corresponds to the key "UI/Events/Rewards" that Fixture registers: the part after "Resources/"
  // without ".prefab".
  KVX::KVXStringBackedAsset path{"Assets/Game/Resources/UI/Events/Rewards.prefab"};
};

// A badge definition that answers fixed artwork.
class Badge : public ZVM::Events::ZVMIEventBadgeRewardDefinition {
 public:
  std::shared_ptr<eng::Sprite> GetBadgeSprite(DefinitionPtr, StatusPtr) override { return sprite; }
  std::shared_ptr<eng::Sprite> GetBadgeBorderSprite(DefinitionPtr, StatusPtr) override {
    // No border artwork, so the badge widget has to accept a null border sprite.
    return nullptr;
  }
  eng::Color GetBadgeColor(DefinitionPtr, StatusPtr) override { return eng::Color(1, 0, 0, 1); }
  eng::Color GetBadgeBorderColor(DefinitionPtr, StatusPtr) override { return eng::Color::White(); }
  eng::AspectMode GetBadgeIconAspectRatioMode() override { return eng::AspectMode::None; }
  float GetBadgeIconAspectRatioScale() override { return 1.0f; }
  eng::Vector3 GetBadgeBorderRectTransformScale() override { return {1, 1, 1}; }
  // Made once per badge and returned on each request, so a test can compare the sprite shown by
  // identity.
  std::shared_ptr<eng::Sprite> sprite = event_test_kind::MakeSprite();
};
// Rewards that do have a badge. Put on a definition's eventRewards, they make the runs of that
// definition show up as badge views. The same Badge object is returned on each call.
class BadgeRewards : public event_test_kind::Rewards {
 public:
  bool hasBadgeReward() override { return true; }
  std::shared_ptr<ZVM::Events::ZVMIEventBadgeRewardDefinition> badgeReward() override {
    return badge;
  }
  std::shared_ptr<Badge> badge = std::make_shared<Badge>();
};

// Makes a named object with a LayoutRect and returns the rect. A null parent gives a root object,
// as used for the screen and the badge templates.
eng::LayoutRect* Rect(const char* name, eng::SceneObject* parent) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
}

// One layout's elements, with masks at the top and bottom edges, a vertical scroller and a
// panel that the presentation tween moves.
Elements_ZVM_Events_Reward_Collection* MakeElements(eng::SceneObject* holder, const char* name,
                                                    KVX::KVXLayout layout) {
  eng::LayoutRect* rect = Rect(name, holder);
  // Stretched over the whole parent, so the masks anchored inside it sit on the edges of the
  // screen.
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  eng::SceneObject* object = rect->GetSceneObject();
  auto* element = object->AddComponent<Elements_ZVM_Events_Reward_Collection>();
  element->_layoutType = layout;
  element->rewardScreenEmptyContainer = Rect("Empty", object)->GetSceneObject();
  element->rewardPageLeftArrowButton =
      Rect("Left", object)->GetSceneObject()->AddComponent<KVX::KVXButton>();
  element->rewardPageRightArrowButton =
      Rect("Right", object)->GetSceneObject()->AddComponent<KVX::KVXButton>();
  element->rewardScreenYearText =
      Rect("Year", object)->GetSceneObject()->AddComponent<eng::Label>();
  element->buttonClose = Rect("Close", object)->GetSceneObject()->AddComponent<KVX::KVXTMPButton>();
  eng::LayoutRect* top = Rect("TopMask", object);
  // Spans the full width at the top edge and starts 10 high. No test expects 10, so a height of
  // 120 or 0 later on proves that the screen sized the mask.
  top->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
  element->topMaskRect = top;
  eng::LayoutRect* bottom = Rect("BottomMask", object);
  // The mirror image at the bottom edge, with its pivot there, so it grows upwards.
  bottom->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10});
  element->bottomMaskRect = bottom;
  eng::LayoutRect* area = Rect("Scroll", object);
  // The fixed height of 600 is what the scrolling test counts with: at 120 a row, five rows fill
  // it.
  area->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
  auto* scroller = area->GetSceneObject()->AddComponent<eng::RecyclingScroller>();
  scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
  element->rewardScreenScroller = scroller;
  eng::LayoutRect* panel = Rect("Panel", object);
  // Centred, so its resting place is y = 0, the value the presentation tests expect at the end of
  // the tween. It is 900 high and must travel well down to leave the screen.
  panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 900});
  element->presentationTarget = panel;
  // Default parameters; the UI manager's tween is made from them, as the layout has no tweener of
  // its own.
  element->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
  return element;
}

// With two layouts, one for portrait and one for landscape; else one for any layout.
bool g_twoLayouts = false;

// Template factory for the whole screen. It reads g_twoLayouts when it is called, not when it is
// registered, so the flag has to hold its value until the screen is first shown.
eng::SceneObject* BuildScreen() {
  eng::SceneObject* root = Rect("Rewards screen", nullptr)->GetSceneObject();
  auto* screen = root->AddComponent<Controller_ZVM_Events_Reward_Collection>();
  eng::SceneObject* holder = Rect("Layouts", root)->GetSceneObject();
  // Layout and row templates sit under an inactive holder, so they are not shown beside the
  // instances made from them.
  holder->SetActive(false);
  using KVX::KVXLayout;
  const KVXLayout any;
  const KVXLayout portrait(KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Portrait,
                           KVXLayout::LayoutAspectRatios::Any);
  const KVXLayout landscape(KVXLayout::LayoutDevices::Any, KVXLayout::LayoutOrientations::Landscape,
                            KVXLayout::LayoutAspectRatios::Any);
  screen->layoutPrefabs.emplace_back(
      MakeElements(holder, "Elements", g_twoLayouts ? portrait : any));
  if (g_twoLayouts)
    screen->layoutPrefabs.emplace_back(MakeElements(holder, "Landscape", landscape));
  // One row template serves the layouts in use. It is built after them, so that the loop at the
  // end can hand it to each. rewardsInGroup is left at its default, and the tests below expect two
  // records to a row.
  eng::SceneObject* rowObject = Rect("Row", holder)->GetSceneObject();
  auto* row = rowObject->AddComponent<Group_ZVM_Events_Reward_Collection>();
  row->layoutElement = rowObject->AddComponent<eng::LayoutElement>();
  // The row height the scroller works with: seven rows take 840 of a 600 high view, so there is
  // something to scroll.
  row->layoutElement->SetMinHeight(120);
  row->rewardContainer = Rect("Container", rowObject);
  for (const auto& element : screen->layoutPrefabs) element->rewardsCollectionGroupPrefab = row;
  return root;
}

// Sets up what the hub needs to show the screen: a UI scene, the clock, the template, the shell
// and the hub itself. Tests fill hub->records and then call ShowEventsRewardCollection.
struct Fixture {
  // The scene is 1080 x 1920, so portrait is the layout shown first. A safe area may be passed for
  // the masks; without one the scene gets none.
  explicit Fixture(bool twoLayouts = false, std::optional<eng::Rect> safeArea = std::nullopt)
      : scene(1080, 1920, safeArea) {
    g_twoLayouts = twoLayouts;
    // The fixed date makes 2025 the current year, which is the page the screen opens on and the
    // last one the right arrow can reach.
    rt::DateTime::SetFixedNow(rt::DateTime(2025, 6, 1, 12, 0, 0, rt::DateTimeKind::Utc));
    eng::AssetRegistry::RegisterTemplate("UI/Events/Rewards", [] { return BuildScreen(); });
    Port_ZVM_Events_Shell::Install(&shell);
    hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  }
  // Runs before the members are destroyed, so the shell is still alive when it is uninstalled. The
  // layout flag and the clock are global and would otherwise leak into the next test.
  ~Fixture() {
    g_twoLayouts = false;
    Port_ZVM_Events_Shell::Uninstall(&shell);
    rt::DateTime::SetClock(nullptr);
  }
  // An archived-like record: a run of the year with an earned step when earned is set.
  Data_ZVM_Events_Reward_Collection Record(rt::DateTime start, bool earned,
                                           rt::DateTime earnedAt = rt::DateTime()) {
    auto run = std::make_shared<event_test_kind::Instance>(definition);
    run->SetEventStartTime(start);
    run->SetEventEndTime(start.AddDays(1));
    // The cast is unchecked and relies on the test kind's Instance creating its own RewardsStatus
    // type.
    auto status = std::static_pointer_cast<event_test_kind::RewardsStatus>(run->GetRewardsStatus());
    // One step counts as an earned reward and none as unearned. The earned time is separate: a
    // default DateTime means earned without a known time, which the page order treats differently.
    status->steps = earned ? 1 : 0;
    status->earned = earnedAt;
    // Keeps the run alive for the length of the test, independently of the record and of the
    // screen's copies.
    runs.push_back(run);
    return Data_ZVM_Events_Reward_Collection(ZVM::Events::ZVMIEventInstancePtr(run));
  }
  // Looks the element up afresh on each call, because a change of orientation puts another layout
  // in its place.
  Elements_ZVM_Events_Reward_Collection* Shown() const {
    return hub->eventsRewardCollectionController()->currentlyDisplayedElement();
  }
  // Declared first, so the scene is destroyed last, after the shell, the definition and the runs.
  view_test::Scene scene;
  Shell shell;
  Hub* hub = nullptr;
  std::shared_ptr<event_test_kind::Definition> definition =
      std::make_shared<event_test_kind::Definition>(1);
  std::vector<event_test_kind::InstancePtr> runs;
};

// Rewards were earned in 2022 and 2024, and now is 2025, so the pages run from 2022 to 2025. Years
// inside that range without a reward, 2023 and 2025, are still pages and show the empty container.
TEST(EventRewardCollectionTest, TheArrowsStepThroughTheYearsWithEarnedRewards) {
  Fixture f;
  f.hub->records = {f.Record(rt::DateTime(2022, 5, 1), true),
                    f.Record(rt::DateTime(2024, 5, 1), true),
                    f.Record(rt::DateTime(2019, 5, 1), false)};
  // A default date asks for no particular year, so the screen opens on the current one.
  ASSERT_NE(f.hub->ShowEventsRewardCollection(rt::DateTime()), nullptr);
  Elements_ZVM_Events_Reward_Collection* page = f.Shown();
  struct Step {
    const char* year;
    bool left, right, empty;
  };
  // The trace adds the year to a failure message, which tells the steps apart although they share
  // these lines.
  const auto expect = [&](const Step& s) {
    SCOPED_TRACE(s.year);
    EXPECT_EQ(page->rewardScreenYearText->Text(), s.year);
    EXPECT_EQ(page->rewardPageLeftArrowButton->Interactable(), s.left);
    EXPECT_EQ(page->rewardPageRightArrowButton->Interactable(), s.right);
    EXPECT_EQ(page->rewardScreenEmptyContainer->ActiveSelf(), s.empty);
  };
  // The newest page: left leads to 2024, right is off, and 2025 has no reward.
  expect({"2025", true, false, true});
  // Three presses to the left reach 2022, the oldest page, where the left arrow goes off.
  for (const Step& s : {Step{"2024", true, true, false}, Step{"2023", true, true, true},
                        Step{"2022", false, true, false}}) {
    page->rewardPageLeftArrowButton->OnClick().Invoke();
    expect(s);
  }
  // Turning back at the oldest page must switch the left arrow on again.
  page->rewardPageRightArrowButton->OnClick().Invoke();
  expect({"2023", true, true, true});
  EXPECT_EQ(page->oldestViewableYear.Year(), 2022)
      << "the unearned 2019 record does not widen the range";
}

// Five earned records make rows of 2, 2 and 1. Two records that both have an earned time are
// ordered by it, latest first; if one lacks it, the two are compared by their start.
TEST(EventRewardCollectionTest, RowsFollowThePageOrderAndTheRowSize) {
  Fixture f;
  const rt::DateTime none;
  // Listed out of page order on purpose. February starts before March but was earned later, on 9
  // March against 2 March, so sorting by start time alone would give a different result.
  f.hub->records = {f.Record(rt::DateTime(2025, 1, 1), true, rt::DateTime(2025, 1, 2)),
                    f.Record(rt::DateTime(2025, 2, 1), true, rt::DateTime(2025, 3, 9)),
                    f.Record(rt::DateTime(2025, 3, 1), true, rt::DateTime(2025, 3, 2)),
                    f.Record(rt::DateTime(2025, 4, 1), true, none),
                    f.Record(rt::DateTime(2025, 5, 1), false),
                    f.Record(rt::DateTime(2025, 1, 15), true, rt::DateTime(2025, 1, 20))};
  f.hub->ShowEventsRewardCollection(rt::DateTime());
  const auto& rows = f.Shown()->currentYearGroupsOfRewardData;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(rows[2].size(), 1u);
  std::vector<int> months;
  // Flattens the rows into one list, which checks the order across row ends as well as inside
  // rows.
  for (const auto& row : rows) {
    for (const auto& record : row)
      months.push_back(Elements_ZVM_Events_Reward_Collection::StartTimeOf(record).Month());
  }
  // The April one has no earned time: against the others it goes by start time.
  EXPECT_EQ(months.size(), 5u) << "the unearned May record is not shown";
  // April has no earned time, so it is compared by start, and 1 April is later than the starts of
  // the other four.
  EXPECT_EQ(months.front(), 4) << "latest start against a record without an earned time";
  // The rest go by earned time: 9 March, 2 March, 20 January, 2 January, which are the records
  // that start in February, March, January and January.
  const std::vector<int> earnedOrder(months.begin() + 1, months.end());
  EXPECT_EQ(earnedOrder, (std::vector<int>{2, 3, 1, 1})) << "then latest earned first";
}

// A badge view as the screen's template asset holds it: the widget, the name and the date.
Reward_ZVM_Events_Reward_Collection_Badge* BadgeView(const char* name) {
  eng::SceneObject* object = Rect(name, nullptr)->GetSceneObject();
  auto* view = object->AddComponent<Reward_ZVM_Events_Reward_Collection_Badge>();
  eng::SceneObject* widgetObject = Rect("Widget", object)->GetSceneObject();
  auto* widget = widgetObject->AddComponent<Widget_ZVM_Event_Hub_Badge>();
  widget->_icon = widgetObject->AddComponent<eng::Image>();
  // The indicator hangs under the view, beside the widget's object; the widget reaches it through
  // its field alone.
  widget->newlyEarnedIndicator = Rect("New", object)->GetSceneObject();
  view->badgeWidget = widget;
  view->dateText = Rect("Date", object)->GetSceneObject()->AddComponent<eng::Label>();
  return view;
}

// Goes through the three cases in turn: a badge reward without a prefab set, a badge reward with
// one, and a reward without a badge while the prefab is set.
TEST(EventRewardCollectionTest, TheHubHandsOutTheBadgeTemplateForRewardsWithABadge) {
  Fixture f;
  EXPECT_EQ(f.hub->GetRewardCollectionPrefabForRewardType(std::make_shared<BadgeRewards>()),
            nullptr)
      << "no template asset yet";
  auto prefabs = std::make_shared<ZVM::Events::UI::SO_ZVM_Events_Reward_Collection_Prefabs>();
  prefabs->badgeRewardPrefab = BadgeView("Badge");
  f.hub->eventsRewardCollectionPrefabs = prefabs;
  // The hub returns the template itself, not an instance of it, so the pointers must be equal.
  EXPECT_EQ(f.hub->GetRewardCollectionPrefabForRewardType(std::make_shared<BadgeRewards>()),
            prefabs->badgeRewardPrefab.Get());
  // The base rewards class has no badge here, so the badge prefab must not be handed out for it.
  EXPECT_EQ(f.hub->GetRewardCollectionPrefabForRewardType(
                std::make_shared<ZVM::Events::Rewards_ZVM_Event>()),
            nullptr);
}

// The rows as the player scrolls them: the recycling scroller shows the rows in sight, each
// with its records' badges in page order, moves views between rows and their pool as rows
// recycle, and paging through the years makes no new views once the pool is warm.
TEST(EventRewardCollectionTest, TheScrolledRowsShowTheirBadgesAndReuseTheirViews) {
  Fixture f;
  // The dates are compared as text, so the culture has to be fixed; the last line of the test
  // resets it.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  // The records made by Record share this definition, so setting its rewards once gives them all a
  // badge.
  f.definition->eventRewards = std::make_shared<BadgeRewards>();
  auto prefabs = std::make_shared<ZVM::Events::UI::SO_ZVM_Events_Reward_Collection_Prefabs>();
  prefabs->badgeRewardPrefab = BadgeView("Badge");
  // The template is switched off so that the final count of active views does not include it.
  prefabs->badgeRewardPrefab->GetSceneObject()->SetActive(false);
  f.hub->eventsRewardCollectionPrefabs = prefabs;
  // Thirteen badges of 2025, earned on the day after their start, latest first on the page:
  // seven rows of 120 in a view of 600, the last with one badge.
  for (int day = 1; day <= 13; ++day) {
    const rt::DateTime start(2025, 1, day);
    f.hub->records.push_back(f.Record(start, true, start.AddDays(1)));
  }
  // A second page with a single row, used below to make the views go back to the pool and come out
  // again.
  f.hub->records.push_back(f.Record(rt::DateTime(2024, 3, 5), true, rt::DateTime(2024, 3, 6)));
  ASSERT_NE(f.hub->ShowEventsRewardCollection(rt::DateTime()), nullptr);
  f.scene.Settle();
  Elements_ZVM_Events_Reward_Collection* page = f.Shown();
  eng::RecyclingScroller* scroller = page->rewardScreenScroller.Get();
  // Thirteen badges at two to a row: six full rows and one with a single badge.
  ASSERT_EQ(scroller->NumberOfCells(), 7);

  // The dates shown by a row, in its order.
  const auto datesOf = [](eng::RecyclingScrollerCell* cell) {
    std::vector<std::string> dates;
    // A cell of another type gives an empty list, which then fails the comparison instead of
    // crashing.
    auto* row = dynamic_cast<Group_ZVM_Events_Reward_Collection*>(cell);
    if (row == nullptr) return dates;
    eng::Transform* container = row->rewardContainer.Get();
    for (int i = 0; i < container->ChildCount(); ++i) {
      eng::SceneObject* child = container->GetChild(i)->GetSceneObject();
      // Inactive children are not on show, so they do not count as part of the row.
      if (!child->ActiveSelf()) continue;
      dates.push_back(
          child->GetComponent<Reward_ZVM_Events_Reward_Collection_Badge>()->dateText->Text());
    }
    return dates;
  };
  // The search includes inactive objects, so pooled views are counted with those in rows. The
  // number can grow only when the screen makes a new view.
  const auto viewsMade = [] {
    return eng::FindObjectsByType<Reward_ZVM_Events_Reward_Collection_Badge>(true).size() -
           1;  // less the template
  };
  // Five rows of 120 fill the 600 high view; a sixth is allowed for a row that just touches the
  // edge.
  const auto& atTop = scroller->ActiveCells();
  ASSERT_GE(atTop.size(), 5u);
  ASSERT_LE(atTop.size(), 6u);
  // Row i holds the days 13 - 2i and 12 - 2i: row 0 has the 13th and 12th, row 1 the 11th and
  // 10th. The date shown is the start, not the day it was earned.
  EXPECT_EQ(datesOf(atTop[0]), (std::vector<std::string>{"1/13/25", "1/12/25"}));
  EXPECT_EQ(datesOf(atTop[1]), (std::vector<std::string>{"1/11/25", "1/10/25"}));
  EXPECT_EQ(atTop[0]->dataIndex, 0);
  const std::size_t warm = viewsMade();
  // The rows in sight at the top are full ones, so two views each is the exact number.
  EXPECT_EQ(warm, 2 * atTop.size()) << "views only for the rows in sight";

  // At the end: the last row holds the oldest badge alone; recycled rows gave their views back.
  scroller->SetScrollPosition(10000.0f);
  // 10000 lies far beyond the 240 that can be scrolled (840 of rows in a view of 600), so this
  // position must come to rest at the end, on row 6.
  const auto& atEnd = scroller->ActiveCells();
  ASSERT_FALSE(atEnd.empty());
  EXPECT_EQ(atEnd.back()->dataIndex, 6);
  EXPECT_EQ(datesOf(atEnd.back()), (std::vector<std::string>{"1/1/25"}));
  // The allowance of 2 is one more row's worth of views, for a moment when one row more is in
  // sight than at the top.
  EXPECT_LE(viewsMade(), warm + 2) << "views move between the rows and their pool";
  const std::size_t afterScroll = viewsMade();
  scroller->SetScrollPosition(0.0f);
  EXPECT_EQ(datesOf(scroller->ActiveCells()[0]), (std::vector<std::string>{"1/13/25", "1/12/25"}));

  // A year with one badge, then back: no new views.
  page->rewardPageLeftArrowButton->OnClick().Invoke();
  ASSERT_EQ(page->rewardScreenYearText->Text(), "2024");
  ASSERT_EQ(scroller->ActiveCells().size(), 1u);
  EXPECT_EQ(datesOf(scroller->ActiveCells()[0]), (std::vector<std::string>{"3/5/24"}));
  page->rewardPageRightArrowButton->OnClick().Invoke();
  EXPECT_EQ(datesOf(scroller->ActiveCells()[0]), (std::vector<std::string>{"1/13/25", "1/12/25"}));
  // Seven rows went away for one and came back, and each view needed was found in the pool.
  EXPECT_EQ(viewsMade(), afterScroll) << "the pool is warm";
  // Counts the same thing from two sides: the views inside active rows, and the views active
  // anywhere in the scene. More of the latter would mean a pooled view was left switched on.
  std::size_t inRows = 0, shown = 0;
  for (eng::RecyclingScrollerCell* cell : scroller->ActiveCells()) inRows += datesOf(cell).size();
  for (auto* view : eng::FindObjectsByType<Reward_ZVM_Events_Reward_Collection_Badge>(true)) {
    if (view->GetSceneObject()->ActiveInHierarchy()) ++shown;
  }
  EXPECT_EQ(shown, inRows) << "the others wait, switched off, in the pool";
  rt::Culture::SetCurrent(nullptr);
}

// The same view is initialised twice with the same record under two cultures, so the date must be
// formatted anew at each Init with the culture current at that moment.
TEST(EventRewardCollectionTest, TheBadgeViewShowsTheStartDateByCulture) {
  Fixture f;
  auto rewards = std::make_shared<BadgeRewards>();
  f.definition->eventRewards = rewards;
  Reward_ZVM_Events_Reward_Collection_Badge* view = BadgeView("Badge view");
  Widget_ZVM_Event_Hub_Badge* widget = view->badgeWidget.Get();
  Data_ZVM_Events_Reward_Collection record = f.Record(rt::DateTime(2023, 12, 31), true);
  // Set before Init, which reads the mark to decide whether the indicator is shown.
  record.rewardsStatus->SetNewlyEarned(true);

  rt::Culture::SetCurrent(
      rt::Culture::Get("en-US"));  // the culture the framework reads without a language
  view->Init(record);
  // The en-US short form has a two-digit year here, while de-DE below writes it in full.
  EXPECT_EQ(view->dateText->Text(), "12/31/23");
  EXPECT_EQ(widget->icon()->GetSprite(), rewards->badge->sprite);
  EXPECT_TRUE(widget->newlyEarnedIndicator->ActiveSelf());
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  view->Init(record);
  EXPECT_EQ(view->dateText->Text(), "31.12.2023");
  rt::Culture::SetCurrent(nullptr);
}

// The marks are checked between the back press and the second Settle. This proves that they are
// cleared during the press itself and not by the end of the closing animation.
TEST(EventRewardCollectionTest, BackClearsTheNewlyEarnedMarksBeforeTheScreenGoes) {
  Fixture f;
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  f.hub->records[0].rewardsStatus->SetNewlyEarned(true);
  Controller_ZVM_Events_Reward_Collection* screen =
      f.hub->ShowEventsRewardCollection(rt::DateTime());
  f.scene.Settle();
  ASSERT_TRUE(f.scene.ui->IsViewDisplayed(screen));
  // The hub's own badge depends on the same marks, so it is on before the screen is closed.
  EXPECT_TRUE(f.hub->ShouldBadgeRewardCollection());
  EXPECT_TRUE(screen->HandleBackButtonPressed());
  EXPECT_FALSE(f.hub->records[0].rewardsStatus->IsNewlyEarned());
  f.scene.Settle();
  EXPECT_FALSE(f.scene.ui->IsViewDisplayed(screen));
}

// The masks take the safe area's insets in each layout, and a layout switch while shown sizes
// the newly shown layout's masks.
TEST(EventRewardCollectionTest, TheMasksCoverTheSafeAreaInsetsOfTheShownLayout) {
  // A notch of 120 and a home bar of 60 pixels on 1080 x 1920 (one unit a pixel).
  Fixture f(true, eng::Rect(0, 60, 1080, 1740));
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  Controller_ZVM_Events_Reward_Collection* screen =
      f.hub->ShowEventsRewardCollection(rt::DateTime());
  ASSERT_NE(screen, nullptr);
  Elements_ZVM_Events_Reward_Collection* portrait = f.Shown();
  // Instances carry the template's name with "(Clone)" added, which is how the test tells the
  // portrait layout from the landscape one.
  ASSERT_EQ(portrait->Name(), "Elements(Clone)");
  // The safe area starts at 60 and is 1740 high, so 1920 - 60 - 1740 = 120 remains at the top and
  // 60 at the bottom.
  EXPECT_NEAR(portrait->topMaskRect->GetRect().height, 120.0f, 1e-3f);
  EXPECT_NEAR(portrait->bottomMaskRect->GetRect().height, 60.0f, 1e-3f);

  // Landscape with a bar of 40 at the bottom only.
  eng::Screen::SetSafeArea(eng::Rect(0, 40, 1920, 1040));
  // Both screen values are changed before the update, so the screen sees the new size and the new
  // safe area together.
  eng::Screen::SetSize(1920, 1080);
  // The update is where the screen notices the new orientation and swaps its layout, so Shown()
  // has to be asked again afterwards.
  f.scene.screen->DoUpdate({});
  Elements_ZVM_Events_Reward_Collection* landscape = f.Shown();
  ASSERT_EQ(landscape->Name(), "Landscape(Clone)");
  const eng::Vector2 canvas = f.scene.ui->GetCanvasSize();
  // Mask heights are in UI units and insets in pixels, and in landscape the two differ. Dividing
  // the canvas height by the 1080 pixel rows gives the factor.
  const float unit = canvas.y / 1080.0f;  // UI units a pixel in landscape
  // 1080 - 40 - 1040 = 0, so the top mask must shrink to nothing, from whatever height it had.
  EXPECT_NEAR(landscape->topMaskRect->GetRect().height, 0.0f, 1e-3f);
  EXPECT_NEAR(landscape->bottomMaskRect->GetRect().height, 40.0f * unit, 1e-3f);
  // Guards the check above it: if the canvas height were 0, the expected value would be 0 as well
  // and a missing mask would pass.
  EXPECT_GT(landscape->bottomMaskRect->GetRect().height, 0.0f);
}

// Shown without a tweener of its own, the screen takes the UI manager's tween from its
// presentation parameters: it slides up from below to the centre, and back down when dismissed.
TEST(EventRewardCollectionTest, TheScreenSlidesInAndOutWithItsPresentationTween) {
  Fixture f;
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  Controller_ZVM_Events_Reward_Collection* screen =
      f.hub->ShowEventsRewardCollection(rt::DateTime());
  ASSERT_NE(screen, nullptr);
  eng::Transform* panel = f.Shown()->GetPresentationTarget();
  ASSERT_NE(panel, nullptr);
  // Checked before a frame has passed: the animation has to begin with the show call, or the
  // sampling below would collect nothing.
  EXPECT_TRUE(f.scene.ui->IsViewAnimating());
  // The panel's heights frame by frame while the UI manager animates the screen.
  const auto heights = [&] {
    std::vector<float> seen;
    // The limit of 40 frames of 0.05 s, 2 s in all, ends the loop even if the animation never
    // does.
    for (int i = 0; i < 40 && f.scene.ui->IsViewAnimating(); ++i) {
      f.scene.Frame(0.05f);
      seen.push_back(panel->LocalPosition().y);
    }
    return seen;
  };
  const std::vector<float> in = heights();
  ASSERT_FALSE(in.empty());
  // The lowest sample need not be the first, so the steady rise is checked from there on.
  const auto lowest = std::min_element(in.begin(), in.end());
  // The panel rests at 0, so a height below -500 means it really was moved away and not just
  // nudged.
  EXPECT_LT(*lowest, -500.0f) << "it comes from below the screen";
  EXPECT_TRUE(std::is_sorted(lowest, in.end())) << "and rises steadily";
  // 0.2 s at 0.05 s a frame is about four frames; asking for three leaves room for rounding at
  // either end.
  EXPECT_GE(in.end() - lowest, 3) << "over several frames of its 0.2 s";
  EXPECT_NEAR(panel->LocalPosition().y, 0.0f, 1e-3f);
  EXPECT_TRUE(f.scene.ui->IsViewDisplayed(screen));

  // The same sampling is used for the way out, this time started through the hub.
  f.hub->DismissEventsRewardCollection();
  const std::vector<float> out = heights();
  ASSERT_FALSE(out.empty());
  EXPECT_LT(*std::min_element(out.begin(), out.end()), -500.0f) << "it slides back down";
  f.scene.Settle();
  EXPECT_FALSE(f.scene.ui->IsViewDisplayed(screen));
}

TEST(EventRewardCollectionTest, TheHiddenLayoutRestsWhereItsPresentationEnds) {
  Fixture f(true);
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  // The screen is made once; a hidden layout pushed off before the screen shows again.
  Controller_ZVM_Events_Reward_Collection* screen =
      f.hub->ShowEventsRewardCollection(rt::DateTime());
  ASSERT_NE(screen, nullptr);
  f.scene.Settle();
  f.hub->DismissEventsRewardCollection();
  f.scene.Settle();
  Elements_ZVM_Events_Reward_Collection* hidden = nullptr;
  // With two layouts, the instance that is not the shown one is the hidden one. The screen has
  // been dismissed by now, but its instances remain.
  for (const auto& element : screen->GetInstancedLayouts()) {
    if (element && element.Get() != f.Shown()) hidden = element.Get();
  }
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
  // Puts the hidden panel where a slide-out would leave it. If showing the screen again did not
  // place it, a later switch to that layout would show it off the screen.
  hidden->GetPresentationTarget()->SetLocalPosition({0, -1500, 0});
  // The hub shows the same screen again, so the pointer to the hidden element is still good.
  f.hub->ShowEventsRewardCollection(rt::DateTime());
  EXPECT_NEAR(hidden->GetPresentationTarget()->LocalPosition().y, 0.0f, 1e-3f)
      << "sampled at the end of its presentation tween";
  EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf()) << "still hidden";
}

// The smallest app manager that can be created: it fills in the required overrides so that the
// test can get at the frame-rate limiter.
class TestApp : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

TEST(EventRewardCollectionTest, TheFrameRateIsHeldWhileTheRowsScrollAndLetGoWhenTheScreenGoes) {
  Fixture f;
  auto* app = eng::SceneObject::Create("App")->AddComponent<TestApp>();
  KVX::KVXFrameRateLimiter* limiter = app->frameRateLimiter();
  ASSERT_NE(limiter, nullptr);
  // The counts below are compared with this one, so blockers held by others do not matter.
  const int before = limiter->blockerCount();
  f.hub->records = {f.Record(rt::DateTime(2025, 2, 1), true)};
  Controller_ZVM_Events_Reward_Collection* screen =
      f.hub->ShowEventsRewardCollection(rt::DateTime());
  ASSERT_NE(screen, nullptr);
  f.scene.Settle();
  // Showing the screen registers one blocker, but a registered blocker has no effect until it is
  // enabled, which happens when the rows move.
  EXPECT_EQ(limiter->blockerCount(), before + 1);
  EXPECT_FALSE(limiter->AreFrameRateBlockersEnabled()) << "at rest";
  eng::RecyclingScroller* scroller = f.Shown()->rewardScreenScroller.Get();
  // Setting a velocity starts the scrolling without touch input, and the hold must follow at once,
  // with no frame in between.
  scroller->SetLinearVelocity(400.0f);
  EXPECT_TRUE(limiter->AreFrameRateBlockersEnabled()) << "scrolling";
  scroller->StopScrolling();
  EXPECT_FALSE(limiter->AreFrameRateBlockersEnabled());
  screen->HandleBackButtonPressed();
  f.scene.Settle();
  EXPECT_EQ(limiter->blockerCount(), before) << "dismissed";

  // Shown twice over: one blocker. Destroyed while shown: none left behind.
  f.hub->ShowEventsRewardCollection(rt::DateTime());
  f.scene.Settle();
  // A second call without a hide in between must not register a second blocker, or one would be
  // left over after the screen goes.
  screen->ViewWasShown();
  EXPECT_EQ(limiter->blockerCount(), before + 1);
  // Destroying the screen skips the dismissal, so the blocker must be released on destruction too.
  // From here on only the limiter, which belongs to the app, may be used.
  eng::DestroyImmediate(screen->GetSceneObject());
  EXPECT_EQ(limiter->blockerCount(), before);
  EXPECT_FALSE(limiter->AreFrameRateBlockersEnabled());
}

}  // namespace event_reward_collection_test
