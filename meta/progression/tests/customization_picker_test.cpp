// The customisation picker over a real UI manager: tabs for two or more categories and the
// other header for one, options in sort order, tab changes (the same tab, out of range),
// a pick that selects and tells the host without applying, and the back key consumed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/customization/controller_zvm_customize_picker.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/frame_driver.h"

namespace customization_picker_test {

using namespace ZVM::Customization;
using namespace ZVM::Customization::UI;

// Adds nothing to its base. Category() fills in the id and sort number directly, and the tests
// read the id back through uniqueId().
class Option : public Option_ZVM_Customization {};

class Host : public Port_ZVM_Customize_Host {
 public:
  uint32_t ShowLoadingIndicator() override { return 0; }
  void DismissLoadingIndicator(uint32_t) override {}
  void PlayButtonTapSound() override { ++taps; }
  // Each call makes a new badge object and raises the count, so a caller that asks twice for the
  // same tab shows up as badgesMade == 2. The KVXBadge component is what the badge test looks for
  // among a tab's children.
  eng::SceneObject* CreateStandardBadge(eng::SceneObject* parent) override {
    ++badgesMade;
    eng::SceneObject* object = eng::SceneObject::Create("Badge", parent);
    object->AddComponent<KVX::KVXBadge>();
    return object;
  }
  int taps = 0;
  int badgesMade = 0;
};

// The 100 x 50 size matters to the selector test, which works out its frame from it. A null parent
// makes a root object.
eng::SceneObject* Rect(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 50});
  return object;
}

// The label is a child object and must be assigned by hand, because the tabs test reads the tab
// names from it.
eng::ObjPtr<KVX::KVXToggle> Toggle(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = Rect(name, parent);
  object->AddComponent<eng::Image>();
  auto* toggle = object->AddComponent<KVX::KVXToggle>();
  toggle->label = Rect("Label", object)->AddComponent<eng::Label>();
  return eng::ObjPtr<KVX::KVXToggle>(toggle);
}

// An item view that is a button.
Item_ZVM_Customize* MakeItem() {
  // Category() hands this function over as the factory for item views. The button is stored in
  // targetButton so that a test can click an item through it.
  eng::SceneObject* object = Rect("Item", nullptr);
  auto* item = object->AddComponent<Item_ZVM_Customize>();
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  item->targetButton = eng::ObjPtr<KVX::KVXButton>(button);
  return item;
}

class PickerTest : public ::testing::Test {
 protected:
  // The port keeps the address of a fixture member, so TearDown uninstalls the host before the
  // scene and the fixture go away.
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    Port_ZVM_Customize_Host::Install(&host);
  }
  void TearDown() override {
    Port_ZVM_Customize_Host::Uninstall(&host);
    scene.reset();
  }
  // Appends a category whose options carry the given sort numbers in the given order. Its active
  // option is the first one given, whatever its sort number. With {5, 1, 3} that is the option
  // with sort number 5, which is shown last.
  CategoryPtr Category(const char* key, std::vector<int> sortNumbers,
                       Params_ZVM_Customize_Picker_Layout params = {}) {
    std::vector<OptionPtr> options;
    // Ids start at 100 times the number of categories so far: the first category has 1, 2, 3 and
    // the second 101, 102. An id therefore tells which category an item came from.
    int id = static_cast<int>(categories.size()) * 100;
    for (int sort : sortNumbers) {
      auto option = std::make_shared<Option>();
      option->_uniqueId = ++id;
      option->_sortNumber = sort;
      options.push_back(option);
    }
    // The apply callback only counts, which lets a test prove that nothing was applied. The getter
    // captures its own copy of the option list, because the local vector is gone by the time the
    // picker asks.
    auto category = std::make_shared<Category_ZVM_Customization>(
        KVX::Localization::LocKeyFromName(key), options,
        std::vector<Params_ZVM_Customize_Picker_Layout>{params}, &MakeItem,
        [this](const OptionPtr&) { ++applied; }, [options] { return options.front(); });
    categories.push_back(category);
    return category;
  }
  // Opens the picker and lets its layout pass run (three engine frames) unless told not to.
  Controller_ZVM_Customize_Picker* Open(bool runLayoutPass = true) {
    eng::SceneObject* root = Rect("Picker", nullptr);
    // The tree built under root is just a template. InstantiateMultiLayoutUI returns the picker
    // that the tests use, and root is destroyed straight after.
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Customize_Picker>();
    eng::SceneObject* layout = Rect("Layout", root);
    auto* e = layout->AddComponent<Elements_ZVM_Customize_Picker>();
    eng::SceneObject* tabs = Rect("Tabs", layout);
    e->tabView = eng::ObjPtr<KVX::KVXToggleGroup>(tabs->AddComponent<KVX::KVXToggleGroup>());
    // There are three toggles in the template, yet the number of tabs in use follows the
    // categories: two categories leave two active toggles.
    e->tabView->leftEndToggle = Toggle("Left", tabs);
    e->tabView->middleToggle = Toggle("Middle", tabs);
    e->tabView->rightEndToggle = Toggle("Right", tabs);
    e->noTabView = eng::ObjPtr<eng::SceneObject>(Rect("Header", layout));
    eng::SceneObject* grid = Rect("Grid", layout);
    e->optionsLayout = eng::ObjPtr<eng::SceneObject>(grid);
    // Set withScroll before calling Open. Without it scrollRect is never assigned, and Content()
    // must not be used.
    if (withScroll) {
      // A 300 x 200 view over a grid of 100-unit cells, 3 across, pinned to its top.
      eng::SceneObject* view = Rect("Scroll", layout);
      view->GetComponent<eng::LayoutRect>()->SetSizeDelta({300, 200});
      grid->SetParent(view, false);
      auto* content = grid->GetComponent<eng::LayoutRect>();
      // The content is as wide as the view and 500 tall with its top edge as pivot, so the scroll
      // offset runs from 0 to 500 - 200 = 300.
      content->SetLayout({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 500});
      grid->AddComponent<eng::GridLayoutGroup>();
      auto* scroll = view->AddComponent<eng::ScrollView>();
      scroll->SetContent(content);
      scroll->SetViewport(view->GetComponent<eng::LayoutRect>());
      scroll->SetVertical(true);
      scroll->SetHorizontal(false);
      e->scrollRect = eng::ObjPtr<eng::ScrollView>(scroll);
    }
    eng::SceneObject* selector = Rect("Selector", layout);
    e->selector =
        eng::ObjPtr<Selector_ZVM_Customize>(selector->AddComponent<Selector_ZVM_Customize>());
    templ->layoutPrefabs.emplace_back(e);
    picker = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(root);
    // The first category is the one selected at the start. At least one Category() call has to
    // come before Open, since front() on an empty list is undefined.
    picker->Configure(categories, categories.front());
    scene->ui->ShowView(picker);
    scene->Settle();
    // Without these ticks the layout pass stays pending, which is the state the framing, scroll
    // and destruction tests start from.
    if (runLayoutPass) scene->driver.Tick(3);
    return picker;
  }
  eng::LayoutRect* Content() { return E()->scrollRect->Content(); }
  // Tween frames of the given seconds.
  void Glide(float seconds) {
    // Steps of 0.05 s, so Glide(0.5f) is about ten frames. It goes through scene->Frame and not
    // driver.Tick, and the scroll test relies on that difference: gliding alone does not finish
    // the layout pass.
    for (float t = 0; t < seconds; t += 0.05f) scene->Frame(0.05f);
  }
  bool withScroll = false;
  Elements_ZVM_Customize_Picker* E() { return picker->currentlyDisplayedElement(); }
  // Ids in the order of activeItemViews, which is the display order the tests compare.
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& item : E()->activeItemViews) ids.push_back(item->option->uniqueId());
    return ids;
  }

  std::unique_ptr<view_test::Scene> scene;
  Host host;
  std::vector<CategoryPtr> categories;
  // Raised by the apply callback of every category made here. It has to stay at 0 after a pick.
  int applied = 0;
  // A plain pointer that Open overwrites and that dangles once the picker is destroyed. Tests that
  // destroy the picker watch it through an ObjPtr instead.
  Controller_ZVM_Customize_Picker* picker = nullptr;
};

TEST_F(PickerTest, OneCategoryShowsTheOtherHeaderAndItsOptionsInSortOrder) {
  Category("ZVM_DONE", {5, 1, 3});
  Open();
  EXPECT_FALSE(E()->tabView->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(E()->noTabView->ActiveSelf());
  EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3, 1}));  // sort numbers 1, 3, 5
  // Option 1 is the first given but the third shown, so the selection follows the category's
  // active option and not the position on screen.
  ASSERT_TRUE(E()->selectedItemView);
  EXPECT_EQ(E()->selectedItemView->option->uniqueId(), 1);  // the active option
  EXPECT_TRUE(E()->selector->GetSceneObject()->ActiveSelf());
}

TEST_F(PickerTest, TwoCategoriesGiveTabsInListOrder) {
  Category("ZVM_DONE", {1});
  Category("ZVM_CANCEL", {1, 2});
  Open();
  EXPECT_TRUE(E()->tabView->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(E()->noTabView->ActiveSelf());
  ASSERT_EQ(E()->tabView->GetActiveToggleSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(E()->tabView->GetToggleAtIndex(i)->label->Text(),
              KVX::Localization::KVXLocalization::GetTranslatedValue(
                  categories[static_cast<std::size_t>(i)]->nameKey));
  }
}

TEST_F(PickerTest, TabChangesReloadOnlyForAnotherTabInRange) {
  Category("ZVM_DONE", {1});
  Category("ZVM_CANCEL", {1, 2});
  Open();
  // This handle turns false when the item view is destroyed, which makes it the witness for a
  // reload: still true after the same tab is chosen, false after a real change.
  eng::ObjPtr<Item_ZVM_Customize> first = E()->activeItemViews.front();
  picker->OnTabChanged(0);  // the selected tab again
  EXPECT_TRUE(first);
  EXPECT_EQ(host.taps, 0);
  // With two categories the valid indices are 0 and 1, so these are the nearest values outside on
  // either side. The selected category must survive both.
  for (int index : {-1, 2}) {
    eng::LogCapture log;
    picker->OnTabChanged(index);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "Unable to change customization category - index " +
                                               std::to_string(index) + " is not in range [0, 2]."));
    EXPECT_EQ(picker->selectedCategory, categories[0]);
  }
  picker->OnTabChanged(1);
  EXPECT_EQ(picker->selectedCategory, categories[1]);
  EXPECT_EQ(ShownIds(), (std::vector<int>{101, 102}));
  EXPECT_FALSE(first);
  // One tap sound in all: the repeated tab and the two refused indices made none.
  EXPECT_EQ(host.taps, 1);
}

TEST_F(PickerTest, APickSelectsAndTellsTheHostWithoutApplying) {
  Category("ZVM_DONE", {1, 2, 3});
  Open();
  std::vector<int> picked;
  picker->SetSelectionCB([&picked](const CategoryPtr&, const OptionPtr& option) {
    picked.push_back(option->uniqueId());
  });
  // Sort order and id order agree here, so position 2 holds option 3.
  eng::ObjPtr<Item_ZVM_Customize> third = E()->activeItemViews[2];
  third->targetButton->OnClick().Invoke();
  EXPECT_EQ(picked, (std::vector<int>{3}));
  EXPECT_EQ(E()->selectedItemView.Get(), third.Get());
  // The pick moved the selection and reached the callback, but the category's apply callback did
  // not run.
  EXPECT_EQ(applied, 0);
  // Back without a cancel callback is consumed and changes nothing.
  EXPECT_TRUE(picker->HandleBackButtonPressed());
  EXPECT_TRUE(scene->ui->IsViewDisplayed(picker));
}

TEST_F(PickerTest, AHostThatDestroysThePickerOnAPickStopsIt) {
  Category("ZVM_DONE", {1, 2});
  Open();
  eng::ObjPtr<Controller_ZVM_Customize_Picker> alive(picker);
  picker->SetSelectionCB([this](const CategoryPtr&, const OptionPtr&) {
    eng::DestroyImmediate(picker->GetSceneObject());
  });
  // Taken before the click, because E() goes through the picker, which no longer exists
  // afterwards. The button itself is destroyed while its own click is being handled, so nothing
  // after the selection callback may touch the picker or the item.
  eng::ObjPtr<KVX::KVXButton> button = E()->activeItemViews[1]->targetButton;
  button->OnClick().Invoke();
  EXPECT_FALSE(alive);
  EXPECT_FALSE(button);
}

}  // namespace customization_picker_test

namespace customization_picker_test {

// A cell of 100 with a vertical gap of 6 gives a row pitch of 106. Zero columns asks for a
// flexible grid instead of a fixed count.
Params_ZVM_Customize_Picker_Layout GridParams(int columns) {
  Params_ZVM_Customize_Picker_Layout params;
  params.gridCellSize = eng::Vector2(100, 100);
  params.gridCellSpacing = eng::Vector2(4, 6);
  params.columnCount = columns;
  return params;
}

TEST_F(PickerTest, TheGridTakesTheLayoutsCellSizeSpacingAndColumnsOrFitsAsManyAsItCan) {
  struct Case {
    const char* name;
    int columns;
    eng::GridLayoutGroup::Constraint constraint;
    int count;
  };
  for (const Case& c :
       {Case{"three columns", 3, eng::GridLayoutGroup::Constraint::FixedColumnCount, 3},
        Case{"as many as fit", 0, eng::GridLayoutGroup::Constraint::Flexible, 0}}) {
    SCOPED_TRACE(c.name);
    // Starting from an empty list makes the ids begin at 1 again and makes Open select this case's
    // category rather than the previous one.
    categories.clear();
    withScroll = true;
    Category("ZVM_DONE", {1, 2, 3}, GridParams(c.columns));
    Open();
    auto* grid = E()->optionsLayout->GetComponent<eng::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellSize(), eng::Vector2(100, 100));
    EXPECT_EQ(grid->Spacing(), eng::Vector2(4, 6));
    EXPECT_EQ(grid->GetConstraint(), c.constraint);
    // A flexible grid has no column count to check.
    if (c.count > 0) {
      EXPECT_EQ(grid->ConstraintCount(), c.count);
    }
    // The next round overwrites picker, so the one on screen is dismissed first.
    scene->ui->DismissViewImmediately(picker);
    scene->Settle();
  }
}

TEST_F(PickerTest, TheActiveItemIsFramedOnlyOnceTheLayoutPassHasRun) {
  withScroll = true;
  Category("ZVM_DONE", {1, 2, 3}, GridParams(3));
  Open(false);
  EXPECT_FALSE(E()->selector->GetSceneObject()->ActiveSelf()) << "not before the grid has settled";
  // Movement is clamped while the pass is pending and becomes elastic once it has run. The two
  // checks of the movement type pin down both halves of that switch.
  EXPECT_EQ(E()->scrollRect->GetMovementType(), eng::ScrollView::MovementType::Clamped);
  EXPECT_TRUE(E()->IsLayoutPending());
  scene->driver.Tick(3);
  EXPECT_FALSE(E()->IsLayoutPending());
  EXPECT_TRUE(E()->selector->GetSceneObject()->ActiveSelf());
  // The frame can be placed correctly only after the grid has positioned its cells, which is why
  // the selector stays hidden until then.
  EXPECT_EQ(E()->selector->GetTransform()->Position(),
            E()->selectedItemView->GetTransform()->Position());
  EXPECT_EQ(E()->scrollRect->GetMovementType(), eng::ScrollView::MovementType::Elastic);
}

TEST_F(PickerTest, AnAnimatedScrollRightAfterALoadWaitsForTheLayoutPassThenGlidesToTheItem) {
  withScroll = true;
  // Fifteen options, five rows of 106: the content (500 tall) scrolls at most 300.
  Category("ZVM_DONE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, GridParams(3));
  // The pass is left pending so that the scroll request arrives before the items have their final
  // positions.
  Open(false);
  picker->AnimateScrollToItemWithId(999);  // no such option: nothing
  picker->AnimateScrollToItemWithId(15);   // the last row
  const float startY = Content()->AnchoredPosition().y;

  // Half a second is longer than the quarter-second delay, so a delay counted from the request
  // rather than from the end of the pass would already show movement here.
  Glide(0.5f);
  EXPECT_FLOAT_EQ(Content()->AnchoredPosition().y, startY) << "waits for the layout pass";
  scene->driver.Tick(3);
  Glide(0.2f);
  EXPECT_FLOAT_EQ(Content()->AnchoredPosition().y, startY) << "a quarter-second delay first";
  // Now about 0.7 s after the pass, or 0.45 s into the glide: under way but not finished.
  Glide(0.5f);
  const float midway = Content()->AnchoredPosition().y;
  EXPECT_GT(midway, startY);
  EXPECT_LT(midway, 300.0f);
  Glide(1.5f);
  // Option 15 is in the fifth row, whose top lies at 4 * 106 = 424. That is beyond the largest
  // offset of 500 - 200 = 300, so the glide ends at 300.
  EXPECT_NEAR(Content()->AnchoredPosition().y, 300.0f, 0.5f) << "no further than the content's end";
}

TEST_F(PickerTest, DraggingTheGridKeepsTheFrameRateUpWhileOtherScrollsDoNot) {
  withScroll = true;
  eng::SceneObject* appObject = eng::SceneObject::Create("App");
  appObject->AddComponent<KVX::KVXStorageManager>();
  auto* app = appObject->AddComponent<progression_test_support::TestAppManager>();
  // The app manager gets three frames to start before its limiter is asked for.
  scene->driver.Tick(3);
  KVX::KVXFrameRateLimiter* limiter = app->frameRateLimiter();
  ASSERT_NE(limiter, nullptr);
  Category("ZVM_DONE", {1, 2, 3, 4, 5, 6, 7, 8, 9}, GridParams(3));
  Open();
  // Zeroed so that a later positive value can come only from the scrolling below.
  limiter->timerCount = 0.0f;
  E()->scrollRect->SetVerticalNormalizedPosition(0.5f);  // moved by code, not by a finger
  scene->driver.Tick(1);
  EXPECT_FLOAT_EQ(limiter->timerCount, 0.0f);
  eng::PointerEventData press;
  press.position = eng::Vector2(540, 960);
  // The limiter reacts to movement during a drag, so the drag has to begin before the position
  // changes and still be open when the frame runs.
  E()->scrollRect->OnBeginDrag(press);
  ASSERT_TRUE(E()->scrollRect->IsDragging());
  press.position = eng::Vector2(540, 1000);
  E()->scrollRect->OnDrag(press);
  scene->driver.Tick(1);  // the scroll view reports its new position late in the frame
  EXPECT_GT(limiter->timerCount, 0.0f);
  // The hold is short, at most 0.1 with a little room for rounding, so it lasts through a long
  // drag only if continued movement renews it.
  EXPECT_LE(limiter->timerCount, 0.1f + 1e-4f);
  EXPECT_TRUE(limiter->IsBlocked());
  E()->scrollRect->OnEndDrag(press);
}

TEST_F(PickerTest, APickerDestroyedDuringItsLayoutPassOrItsScrollLeavesNothingRunning) {
  struct Case {
    const char* name;
    bool afterThePass;  // destroyed while the scroll glides, else while the pass is pending
  };
  withScroll = true;
  // The category is made once and shared by both rounds; a new picker is opened on it each time.
  Category("ZVM_DONE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, GridParams(3));
  for (const Case& c : {Case{"during the layout pass", false}, Case{"during the scroll", true}}) {
    SCOPED_TRACE(c.name);
    Open(false);
    picker->AnimateScrollToItemWithId(15);
    if (c.afterThePass) {
      // Half a second after the pass is past the quarter-second delay and before the end of the
      // glide, so the picker is destroyed in mid-scroll. In the other case both the pass and the
      // requested scroll are still waiting.
      scene->driver.Tick(3);
      Glide(0.5f);
    }
    eng::ObjPtr<Controller_ZVM_Customize_Picker> alive(picker);
    // The host takes the picker away from inside its selection callback.
    picker->SetSelectionCB([&alive](const CategoryPtr&, const OptionPtr&) {
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    ASSERT_FALSE(E()->activeItemViews.empty());
    E()->activeItemViews.front()->targetButton->OnClick().Invoke();
    EXPECT_FALSE(alive);
    // Enough frames for a pass and enough time for a whole scroll. A callback left behind by the
    // destroyed picker would run here.
    scene->driver.Tick(3);
    Glide(2.0f);
    scene->Settle();
  }
}

TEST_F(PickerTest, ATabBadgeIsTheShellsBadgeShownOnceAndTakenAway) {
  Category("ZVM_DONE", {1});
  Category("ZVM_CANCEL", {1, 2});
  Open();
  // Counts the badge components among the direct children of one tab, so a second badge on the
  // same tab would be noticed.
  auto badges = [this](int index) {
    int count = 0;
    for (eng::SceneObject* child :
         E()->tabView->GetToggleAtIndex(index)->GetSceneObject()->Children())
      count += child->GetComponent<KVX::KVXBadge>() != nullptr ? 1 : 0;
    return count;
  };
  E()->SetTabBadgeEnabled(1, true);
  E()->SetTabBadgeEnabled(1, true);
  EXPECT_EQ(badges(1), 1) << "one badge however often it is asked for";
  EXPECT_EQ(host.badgesMade, 1);
  EXPECT_EQ(badges(0), 0);
  E()->SetTabBadgeEnabled(1, false);
  EXPECT_EQ(badges(1), 0);
  // An index past the last tab must be ignored before the host is asked, so the count of badges
  // made stays at 1.
  E()->SetTabBadgeEnabled(7, true);  // no such tab
  EXPECT_EQ(host.badgesMade, 1);
}

TEST(SelectorTest, ARowFrameSpansFromTheFirstItemToTheLastBetweenThem) {
  testing_support::FrameDriver driver;
  eng::SceneObject* root = Rect("Root", nullptr);
  auto rect = [root](const char* name, eng::Vector3 at) {
    eng::SceneObject* object = Rect(name, root);  // 100 x 50 about its centre
    object->GetTransform()->SetPosition(at);
    return object->GetComponent<eng::LayoutRect>();
  };
  eng::LayoutRect* first = rect("First", {0, 0, 0});
  // The z of 2 differs from the first item's 0 so that the test can tell which depth the frame
  // takes.
  eng::LayoutRect* last = rect("Last", {300, 0, 2});
  eng::SceneObject* frame = Rect("Selector", root);
  auto* selector = frame->AddComponent<Selector_ZVM_Customize>();
  eng::SceneObject* border = Rect("Border", frame);
  selector->border = eng::ObjPtr<eng::Image>(border->AddComponent<eng::Image>());
  selector->selectorSizeIncrease = eng::Vector2(10, 8);
  selector->TargetSelectionRow(first, last);
  EXPECT_TRUE(frame->ActiveSelf());
  // The items span -50 to 50 and 250 to 350, so the row is 350 - (-50) = 400 wide and 50 high. The
  // size increase is added once to each axis, giving 410 x 58.
  EXPECT_EQ(border->GetComponent<eng::LayoutRect>()->SizeDelta(), eng::Vector2(400 + 10, 50 + 8));
  // x is the middle of the span, (-50 + 350) / 2 = 150. z is 2, as on the last item, and not the
  // average of 1.
  EXPECT_EQ(frame->GetTransform()->Position(), eng::Vector3(150, 0, 2));
  // A row needs both ends; with one missing the frame is hidden.
  selector->TargetSelectionRow(first, nullptr);
  EXPECT_FALSE(frame->ActiveSelf());
  eng::DestroyImmediate(root);
}

}  // namespace customization_picker_test
