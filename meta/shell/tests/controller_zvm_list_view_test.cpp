// The shell's list view on its own template: rows made per model, the keyword search, the
// first-scroll notice, collapsible sections, the row kinds' taps and sounds, the dimmer, and
// owners destroyed from inside their callbacks.
#include "meta/shell/ui/controller_zvm_list_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace list_view_test {

using namespace ZVM::Shell;
using KVX::KVXLayout;
using Strings = std::vector<std::string>;

// The shell's audio manager with a bank holding the setting-changed sound.
class TestAudio : public eng::Cloneable<TestAudio, Manager_ZVM_Audio> {
 public:
  // The rows under test play their sound through these hooks, so a test can recognise it by
  // comparing hook pointers.
  const Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  Hooks_ZVM_Audio hooks;
  // Counts requests for one hook, both those already active and those still waiting to be added.
  // That way a test can check right after a tap without running a frame, and requests from earlier
  // taps add up.
  int RequestsOf(const KVX::Audio::KVXAudioHookPtr& hook) const {
    int count = 0;
    for (const auto* list : {&activeRequests(), &requestsToAdd()}) {
      for (const auto& request : *list) count += request->requestedHook == hook ? 1 : 0;
    }
    return count;
  }
};

// The default action is a lambda that does nothing, not an empty function. An empty one, passed as
// nullptr, makes a row without an arrow that can't be tapped.
std::shared_ptr<Link_ZVM_List_View_Entry_Model> Link(
    std::string id, std::string name, std::function<void()> action = [] {}) {
  return std::make_shared<Link_ZVM_List_View_Entry_Model>(std::move(id), std::move(name),
                                                          std::move(action));
}
// The status callback stays null here; a test that wants it sets collapsibleStatusChanged on the
// model afterwards.
std::shared_ptr<Header_ZVM_List_View_Entry_Model> Header(std::string id, std::string text,
                                                         bool collapsed = false) {
  return std::make_shared<Header_ZVM_List_View_Entry_Model>(std::move(id), std::move(text),
                                                            collapsed, nullptr);
}

// Fixture with a view scene, one list template that every list is cloned from, and an audio
// manager whose bank holds a single known sound. The static helpers read the layout on display, so
// after a layout change they look at other rows.
class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    templ = Controller_ZVM_List_View::CreateDefaultTemplate();
    audio = eng::SceneObject::Create("Audio")->AddComponent<TestAudio>();
    audio->hooks.defaultSettingChangedSound = std::make_shared<KVX::Audio::KVXAudioHook>(
        std::make_shared<eng::AudioClip>("changed", 500, 1, 1000), false);
  }

  // A list made by the UI manager (a phone in portrait), or initialised for a tablet; active,
  // as the view stack makes it when it shows it.
  Controller_ZVM_List_View* MakeList(bool tablet = false) {
    Controller_ZVM_List_View* list = nullptr;
    if (!tablet) {
      // The UI manager picks the layout from the screen, which is a phone here. A tablet list
      // therefore can't come this way and is cloned and initialised by hand below.
      list = scene.ui->InstantiateMultiLayoutUI(templ);
    } else {
      list = eng::InstantiateComponent(templ, scene.canvas, false);
      const KVXLayout layout(KVXLayout::LayoutDevices::Tablet,
                             KVXLayout::LayoutOrientations::Portrait,
                             KVXLayout::LayoutAspectRatios::Any);
      list->Init(layout, layout);
    }
    // Needed before any check of visible rows: Visible tests activity through the whole hierarchy,
    // so under an inactive list every row would count as hidden.
    list->GetSceneObject()->SetActive(true);
    return list;
  }
  static Elements_ZVM_List_View* Shown(Controller_ZVM_List_View* list) {
    return list->currentlyDisplayedElement();
  }
  // The result keeps one slot per model, with a null where no row could be made, so an index here
  // matches the order in which the models were added. Callers have to test for null.
  static std::vector<Base_ZVM_List_View_Entry*> Rows(Controller_ZVM_List_View* list) {
    std::vector<Base_ZVM_List_View_Entry*> rows;
    for (const auto& row : Shown(list)->entryViews()) rows.push_back(row.Get());
    return rows;
  }
  // The ids of the rows that show, in order.
  static Strings Visible(Controller_ZVM_List_View* list) {
    // A row hidden through its parent is left out too. A collapsed section is a different matter:
    // it shrinks and fades through its canvas group and layout element.
    Strings ids;
    for (Base_ZVM_List_View_Entry* row : Rows(list)) {
      if (row != nullptr && row->GetSceneObject()->ActiveInHierarchy())
        ids.push_back(row->dataModel()->ID);
    }
    return ids;
  }
  // Finds a row by its model's id. It returns null when the id is absent and also when the row is
  // of another kind than T, so a wrong T looks like a missing row.
  template <class T>
  static T* Row(Controller_ZVM_List_View* list, const std::string& id) {
    for (Base_ZVM_List_View_Entry* row : Rows(list)) {
      if (row != nullptr && row->dataModel()->ID == id) return dynamic_cast<T*>(row);
    }
    return nullptr;
  }
  // Sizes and world positions are only up to date after a layout pass. Tests call this after
  // changing rows or offsets and before they measure, instead of running a frame.
  void Layout() { eng::LayoutRebuilder::ForceRebuildLayoutImmediate(); }
  // Highest world y of the object's four corners, so the result doesn't depend on its pivot. World
  // y grows upwards: a row that moves up the screen gets a larger value.
  static float WorldTop(eng::SceneObject* object) {
    float top = -1e9f;
    for (const auto& corner : eng::LayoutRect::Of(object)->WorldCorners())
      top = std::max(top, corner.y);
    return top;
  }

  view_test::Scene scene;
  Controller_ZVM_List_View* templ = nullptr;
  TestAudio* audio = nullptr;
};

// The input is split at each single space, and every piece is escaped and wrapped in a look-ahead.
// Look-aheads consume no text, which is why the words may occur in any order. Two spaces in a row
// give an empty piece, so "a  b" has a middle look-ahead that matches anything, and a lone space
// gives two of those. Empty input gives an empty pattern, not one that matches any text.
TEST(ListViewSearchPattern, EveryWordBecomesAnEscapedLookAheadThenAnyText) {
  struct Case {
    const char* input;
    const char* pattern;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"sound", "(?=.*sound).*"}, Case{"sound fx", "(?=.*sound)(?=.*fx).*"},
        Case{"a.b (c", "(?=.*a\\.b)(?=.*\\(c).*"}, Case{"a  b", "(?=.*a)(?=.*)(?=.*b).*"},
        Case{" ", "(?=.*)(?=.*).*"}}) {
    EXPECT_EQ(Controller_ZVM_List_View::ConstructSearchRegex(c.input), c.pattern)
        << '"' << c.input << '"';
  }
}

TEST_F(ListViewTest,
       TheSearchKeepsRowsHoldingEveryWordInAnyOrderAndAMatchingHeaderKeepsItsSection) {
  Controller_ZVM_List_View* list = MakeList();
  ASSERT_NE(list, nullptr);
  auto sounds = Link("sounds", "Sound Effects");
  sounds->description = "Clicks and chimes";
  // The first two rows come before any header and so belong to no section. The others belong to
  // the header before them: sounds and music to audio, hints and effects to game.
  list->AddEntries({Link("search", "Search"), Link("about", "About"),
                    Header("audio", "Audio Settings"), sounds, Link("music", "Music volume"),
                    Header("game", "Game"), Link("hints", "Show hints"),
                    Link("effects", "Board effects")});
  const Strings all{"search", "about", "audio", "sounds", "music", "game", "hints", "effects"};
  struct Case {
    const char* input;
    Strings shown;
  };
  // The cases run on one list, so each filter must also bring back rows that the one before it
  // hid. With "effects", a row matches in both sections: both headers stay, while music and hints
  // go.
  for (const Case& c : {
           Case{"", all},
           // Both words, either order, any case; the section's header comes back with its row.
           Case{"EFFECTS sound", {"search", "about", "audio", "sounds"}},
           Case{"effects", {"search", "about", "audio", "sounds", "game", "effects"}},
           // The description counts when the name fails.
           Case{"chimes", {"search", "about", "audio", "sounds"}},
           // A matching header shows all its rows.
           Case{"settings", {"search", "about", "audio", "sounds", "music"}},
           // The search row and the always-shown row stay.
           Case{"nothing here", {"search", "about"}},
       }) {
    // After the typed text come the id of the search row, its new name and description, and the
    // ids that stay whatever is typed.
    list->FilterEntriesByKeywords(c.input, "search", "Search: " + std::string(c.input), "typed",
                                  {"about"});
    EXPECT_EQ(Visible(list), c.shown) << '"' << c.input << '"';
  }
  // The search row shows what was typed.
  auto* searchRow = Row<Link_ZVM_List_View_Entry_View>(list, "search");
  EXPECT_EQ(searchRow->nameLabel->Text(), "Search: nothing here");
  EXPECT_EQ(searchRow->descriptionLabel->Text(), "typed");
}

TEST_F(ListViewTest, AModelWithoutATemplateLeavesAGapAndALoggedError) {
  Controller_ZVM_List_View* list = MakeList();
  // A second template of a kind already present is refused.
  Elements_ZVM_List_View* layout = Shown(list);
  // Repeats the first template, the header row's, on the layout that is already displayed. It has
  // to happen before AddEntries, which is where the duplicate is reported.
  layout->viewElementPrefabs.push_back(layout->viewElementPrefabs.front());
  // A model whose viewType names a row kind that no template provides.
  struct Unknown : Base_ZVM_List_View_Entry_Model {
    Unknown() : Base_ZVM_List_View_Entry_Model("odd") {}
    std::string_view viewType() const override { return "Odd_View"; }
  };
  // Capture has to start before the entries are added, as both errors are logged during that call.
  eng::LogCapture log;
  list->AddEntries({Link("first", "First"), std::make_shared<Unknown>(), Link("last", "Last")});
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Could not find prefab that matches type Odd_View."));
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Error,
      "Prefab of type Header_ZVM_List_View_Entry_View already exists. Only one prefab of each "
      "type should be in the list of view element prefabs."));
  const auto rows = Rows(list);
  // The failed model keeps its place as a null, so "last" is still found at index 2. The size is
  // asserted because the next lines index into the vector.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], nullptr);
  EXPECT_EQ(rows[2]->dataModel()->ID, "last");
  // Every later walk skips the gap.
  list->Refresh();
  list->FilterEntriesByKeywords("last", "", "", "", {});
  EXPECT_EQ(Visible(list), Strings{"last"});
  list->ClearEntries();
  EXPECT_TRUE(Rows(list).empty());
}

TEST_F(ListViewTest, TheFirstScrollNoticeFiresOnceAfterTheViewShowsAndAgainAfterItWasDismissed) {
  Controller_ZVM_List_View* list = MakeList();
  std::vector<std::shared_ptr<Base_ZVM_List_View_Entry_Model>> rows;
  // Thirty rows make the content taller than the viewport; the CanScroll check below confirms it
  // before the test relies on scrolling.
  for (int i = 0; i < 30; ++i) rows.push_back(Link("row" + std::to_string(i), "Row"));
  list->AddEntries(rows);
  int notices = 0;
  list->delOnFirstScrolled = [&] { ++notices; };
  Layout();
  eng::ScrollView* scroll = Shown(list)->scrollRect();
  ASSERT_TRUE(Shown(list)->CanScroll());
  scroll->OnValueChanged().Invoke({0, 0.5f});  // not shown yet
  EXPECT_EQ(notices, 0);
  scene.ui->ShowView(list);
  scene.Settle();
  // Five changes while the view is shown, among them a return to the top at 1.0, give a single
  // notice. Going back to the top doesn't arm it again.
  for (float y : {1.0f, 0.9f, 0.4f, 1.0f, 0.2f}) scroll->OnValueChanged().Invoke({0, y});
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(list->viewWasScrolled);
  scene.ui->DismissView(list);
  scene.Settle();
  // Dismissing the view clears the flag, and that is what lets the next showing report its first
  // scroll once more.
  EXPECT_FALSE(list->viewWasScrolled);
  scene.ui->ShowView(list);
  scene.Settle();
  scroll->OnValueChanged().Invoke({0, 0.5f});
  EXPECT_EQ(notices, 2);
}

// Follows one section through a full collapse and expansion. The model flips at once on the tap,
// while the fade, the height and the arrow take 0.3 s. Until the tween ends, further taps on the
// header are dropped.
TEST_F(ListViewTest, CollapsingFadesTurnsTheArrowAndShrinksTheSectionInItsTweenTime) {
  Controller_ZVM_List_View* list = MakeList();
  int reported = 0;
  auto header = Header("audio", "Audio");
  header->collapsibleStatusChanged = [&](bool) { ++reported; };
  list->AddEntries({header, Link("sounds", "Sounds"), Link("music", "Music"),
                    Header("game", "Game"), Link("hints", "Hints")});
  Layout();
  auto* row = Row<Header_ZVM_List_View_Entry_View>(list, "audio");
  Container_ZVM_List_View_Collapsible* section = row->collapsibleContainer.Get();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->GetSceneObject()->Name(), "Audio_Collapsible_Container");
  EXPECT_EQ(section->GetSceneObject()->ChildCount(), 2);
  // Two rows of 150 each. The collapse has to bring this height down to 0, and the next header has
  // to move up by the same amount.
  EXPECT_FLOAT_EQ(section->ContainerHeight(), 300.0f);
  auto* game = Row<Header_ZVM_List_View_Entry_View>(list, "game");
  // Taken before the tap, so that the end position can be compared with it.
  const float gameTop = WorldTop(game->GetSceneObject());

  row->button->Press();
  // The model already reads as collapsed although the animation has only begun, so code that needs
  // the end of the movement must look at isTweenInProgress instead.
  EXPECT_TRUE(header->isCollapsed);
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(section->isTweenInProgress);
  row->button->Press();  // ignored while it animates
  EXPECT_EQ(reported, 1);
  scene.Frames(4);  // the start, then 0.15 s: halfway, eased in and out
  // The expected values use the tweener's own curve at half time. Alpha and height follow the same
  // eased progress: if the curve gave 0.5, alpha would be 0.5 and the height 150.
  const float half = KVX::KVXTweenerBase::IOSEaseInOut(0.5f);
  EXPECT_NEAR(section->canvasGroup->Alpha(), 1.0f - half, 1e-4f);
  EXPECT_NEAR(section->layoutElement->MinHeight(), 300.0f * (1.0f - half), 1e-2f);
  scene.Frames(4);
  EXPECT_FALSE(section->isTweenInProgress);
  EXPECT_FLOAT_EQ(section->canvasGroup->Alpha(), 0.0f);
  // Alpha alone would leave invisible rows that can still be tapped, so interaction has to be
  // switched off as well.
  EXPECT_FALSE(section->canvasGroup->Interactable());
  EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), 0.0f);
  EXPECT_NEAR(std::fabs(row->arrow->LocalEulerAngles().z - 180.0f), 0.0f, 1e-3f);
  // The section's new minimum height moves the rows below it only once the layout has been
  // rebuilt.
  Layout();
  EXPECT_NEAR(WorldTop(game->GetSceneObject()), gameTop + 300.0f, 1e-2f)
      << "the next section moves up";

  // Populating again reuses the section; expanding brings it back.
  row->Refresh();
  // The header keeps the section it made the first time. A new one on each refresh would leave the
  // rows' old parent behind.
  EXPECT_EQ(row->collapsibleContainer.Get(), section);
  list->ExpandAllHeaders();
  // One frame to start and six of 0.05 s make up the 0.3 s of the tween.
  scene.Frames(7);
  EXPECT_FALSE(header->isCollapsed);
  EXPECT_FLOAT_EQ(section->canvasGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), 300.0f);
  EXPECT_NEAR(row->arrow->LocalEulerAngles().z, 0.0f, 1e-3f);
  // Once the animation is over the content must hang from its top centre, or later changes of
  // height would shift the rows at the top.
  EXPECT_EQ(Shown(list)->scrollRect()->Content()->Pivot(), (eng::Vector2{0.5f, 1.0f}));
}

TEST_F(ListViewTest, CollapsingALowerSectionOfAScrolledListKeepsTheRowsAboveInPlace) {
  Controller_ZVM_List_View* list = MakeList();
  std::vector<std::shared_ptr<Base_ZVM_List_View_Entry_Model>> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(Link("top" + std::to_string(i), "Top"));
  rows.push_back(Header("lower", "Lower"));
  for (int i = 0; i < 6; ++i) rows.push_back(Link("low" + std::to_string(i), "Low"));
  list->AddEntries(rows);
  Layout();
  eng::LayoutRect* content = Shown(list)->scrollRect()->Content();
  // At 150 a row, 900 is the height of six rows.
  content->SetAnchoredPosition({0, 900});  // scrolled down
  Layout();
  // The eleventh row sits just above the section that changes, so any jump of the content shows in
  // its position.
  eng::SceneObject* above = Row<Link_ZVM_List_View_Entry_View>(list, "top10")->GetSceneObject();
  const float before = WorldTop(above);
  // The second argument is the state wanted, not a flip: true collapses and false expands. The row
  // above has to hold still in both directions.
  list->ToggleHeaderCollapseState("lower", true);
  scene.Frames(7);
  Layout();
  EXPECT_NEAR(WorldTop(above), before, 1e-2f);
  list->ToggleHeaderCollapseState("lower", false);
  scene.Frames(7);
  Layout();
  EXPECT_NEAR(WorldTop(above), before, 1e-2f);
}

// Runs once per device because the indent differs: rows in a section get 50 more on a phone and 25
// more on a tablet. Added to the line's own 20, that makes 70 and 45.
TEST_F(ListViewTest, ASectionIsMadeOnceAndIndentsItsRowsByDevice) {
  for (bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    Controller_ZVM_List_View* list = MakeList(tablet);
    ASSERT_NE(Shown(list), nullptr);
    EXPECT_EQ(Shown(list)->layoutType().device,
              tablet ? KVXLayout::LayoutDevices::Tablet : KVXLayout::LayoutDevices::Phone);
    auto header = Header("h", "Section");
    list->AddEntries({header, Link("a", "A")});
    auto* link = Row<Link_ZVM_List_View_Entry_View>(list, "a");
    const auto* line =
        link->GetSceneObject()->GetChild(0)->GetComponent<eng::HorizontalLayoutGroup>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Padding().left, 20 + (tablet ? 25 : 50));
    auto* row = Row<Header_ZVM_List_View_Entry_View>(list, "h");
    // The indent is added to the existing padding, so it must happen only once. If each refresh
    // added it again, a phone row would end at 70 + 3 * 50 = 220.
    for (int i = 0; i < 3; ++i) row->Refresh();
    EXPECT_EQ(line->Padding().left, 20 + (tablet ? 25 : 50)) << "indented once";
    // Counts section containers directly under the scroll content, where a second one made by a
    // refresh would turn up.
    int sections = 0;
    for (eng::SceneObject* child :
         Shown(list)->scrollRect()->Content()->GetSceneObject()->Children()) {
      sections += child->GetComponent<Container_ZVM_List_View_Collapsible>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(sections, 1);
    // Only a tablet layout lets a dimmer tap dismiss the list.
    EXPECT_EQ(list->clickingDimmerDismissesView(), tablet);
    EXPECT_TRUE(list->onlyDimTablet());
    eng::Destroy(list->GetSceneObject());
  }
}

TEST_F(ListViewTest, AHeaderThatIsNotCollapsibleShowsNoArrowAndIgnoresTaps) {
  Controller_ZVM_List_View* list = MakeList();
  auto header = Header("h", "Fixed");
  // Must be set before AddEntries, since the row reads it when it is filled.
  header->isCollapsible = false;
  list->AddEntries({header, Link("a", "A")});
  auto* row = Row<Header_ZVM_List_View_Entry_View>(list, "h");
  EXPECT_FALSE(row->arrow->GetSceneObject()->ActiveSelf());
  row->button->Press();
  // The flag blocks the call by id as well as the tap. The header still has a container for its
  // rows; it just doesn't collapse.
  list->ToggleHeaderCollapseState("h", true);
  EXPECT_FALSE(header->isCollapsed);
  EXPECT_FALSE(row->collapsibleContainer->isCollapsed);
}

TEST_F(ListViewTest, ALinkWithoutAnActionHasNoArrowOrTapAndANegativeIconHidesTheIcon) {
  Controller_ZVM_List_View* list = MakeList();
  int taps = 0;
  // An explicit nullptr replaces the helper's default action, so this is a link that leads
  // nowhere.
  auto plain = Link("plain", "Plain", nullptr);
  auto withIcon = Link("icon", "Icon", [&] { ++taps; });
  auto bank = std::make_shared<KVX::KVXHotSwapImageBank>();
  const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  // Two different sprites cut from one texture. The row asks for index 1, so a row that ignored
  // the index and showed the first sprite would fail.
  bank->items = {eng::Sprite::Create(texture, {0, 0, 4, 4}),
                 eng::Sprite::Create(texture, {4, 4, 4, 4})};
  withIcon->iconImageBank = bank;
  withIcon->iconImageIndex = 1;
  list->AddEntries({plain, withIcon});
  auto* plainRow = Row<Link_ZVM_List_View_Entry_View>(list, "plain");
  EXPECT_FALSE(plainRow->arrow->ActiveSelf());
  EXPECT_FALSE(plainRow->button->IsInteractable());
  // It is the icon's parent object that is switched off, so the whole slot goes and not just the
  // image.
  EXPECT_FALSE(plainRow->icon->GetSceneObject()->Parent()->ActiveSelf());
  auto* iconRow = Row<Link_ZVM_List_View_Entry_View>(list, "icon");
  EXPECT_TRUE(iconRow->arrow->ActiveSelf());
  EXPECT_TRUE(iconRow->icon->GetSceneObject()->Parent()->ActiveSelf());
  EXPECT_EQ(iconRow->icon->targetImage->GetSprite(), bank->items[1]);
  plainRow->button->Press();
  iconRow->button->Press();
  // Both rows were pressed, but the plain one isn't interactable, so only the icon row's action
  // counts.
  EXPECT_EQ(taps, 1);
  // Giving the plain link an action later makes it tappable.
  list->UpdateEntrySettingLinkSelectedCallback("plain", [&] { taps += 10; });
  EXPECT_TRUE(plainRow->arrow->ActiveSelf());
  plainRow->button->Press();
  // The new action adds 10, so 11 means one tap from before plus one run of the replacement. A
  // count of 12 would mean that the icon row's action ran again instead.
  EXPECT_EQ(taps, 11);
  list->UpdateEntrySettingName("plain", "Renamed");
  EXPECT_EQ(plainRow->nameLabel->Text(), "Renamed");
}

TEST_F(ListViewTest, ATapOnAToggleRowFlipsTheSettingWithOneSettingChangedSound) {
  Controller_ZVM_List_View* list = MakeList();
  bool sounds = false;
  bool radio = true;
  int radioWrites = 0;
  // The row reads and writes the setting only through these two functions and keeps no value of
  // its own that the test could confuse with it.
  auto check = std::make_shared<Toggle_ZVM_List_View_Entry_Model>(
      "sounds", "Sounds", "", [&] { return sounds; }, [&](bool v) { sounds = v; });
  // This setter only counts and leaves the value true, so the row has to show what the getter says
  // and not what was tapped.
  auto option = std::make_shared<Toggle_ZVM_List_View_Entry_Model>(
      "radio", "Radio", "", [&] { return radio; }, [&](bool) { ++radioWrites; });
  option->displayAsRadioButton = true;
  list->AddEntries({check, option});
  const auto& hook = audio->hooks.defaultSettingChangedSound;
  auto* checkRow = Row<Toggle_ZVM_List_View_Entry_View>(list, "sounds");
  EXPECT_TRUE(checkRow->checkBox->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(checkRow->radioCheckBox->GetSceneObject()->ActiveSelf());
  checkRow->button->Press();
  EXPECT_TRUE(sounds);
  EXPECT_TRUE(checkRow->checkBox->IsOn());
  // One sound per tap is the rule. Tapping the row also changes the check box, and a sound from
  // each of them would give 2 here.
  EXPECT_EQ(audio->RequestsOf(hook), 1);
  checkRow->button->Press();
  EXPECT_FALSE(sounds);
  EXPECT_EQ(audio->RequestsOf(hook), 2);
  // A tap on the check box itself does the same.
  eng::PointerEventData click;
  checkRow->checkBox->OnPointerClick(click);
  EXPECT_TRUE(sounds);
  EXPECT_EQ(audio->RequestsOf(hook), 3);

  // A radio row that is on stays shown on.
  auto* radioRow = Row<Toggle_ZVM_List_View_Entry_View>(list, "radio");
  EXPECT_TRUE(radioRow->radioCheckBox->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(radioRow->radioCheckBox->IsOn());
  radioRow->button->Press();
  EXPECT_TRUE(radioRow->radioCheckBox->IsOn());
  // The tap reached the setter once, yet the radio box stayed on, since the getter still returns
  // true.
  EXPECT_EQ(radioWrites, 1);
}

TEST_F(ListViewTest, ReChoosingTheSelectedGroupOptionCallsNothingAndANewOneSetsItWithOneSound) {
  Controller_ZVM_List_View* list = MakeList();
  int selection = 1;
  std::vector<int> writes;
  // Unlike the other kinds this model is filled field by field. Options, getter and setter must
  // all be in place before AddEntries.
  auto group = std::make_shared<Group_ZVM_List_View_Entry_Model_Toggle>();
  group->ID = "speed";
  group->multiSelectionOptions = {"Slow", "Normal", "Fast"};
  group->getSelection = [&] { return selection; };
  group->setSelection = [&](int value) {
    selection = value;
    writes.push_back(value);
  };
  list->AddEntries({group});
  auto* row = Row<Group_ZVM_List_View_Entry_View_Toggle>(list, "speed");
  // Asserted first because the toggles reached by index below exist only once the group has been
  // set up.
  ASSERT_TRUE(row->toggleGroup->IsInitialized());
  EXPECT_TRUE(row->toggleGroup->GetToggleAtIndex(1)->IsOn());
  EXPECT_EQ(row->toggleGroup->GetToggleAtIndex(2)->label->Text(), "Fast");
  const auto& hook = audio->hooks.defaultSettingChangedSound;
  // Choosing the current option is tried twice, on the toggle and straight through the handler.
  // Neither may write the setting or play a sound.
  row->toggleGroup->GetToggleAtIndex(1)->SetIsOn(true);
  row->OnMultiSelectionValueChanged(1);
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(audio->RequestsOf(hook), 0);
  row->toggleGroup->GetToggleAtIndex(2)->SetIsOn(true);
  EXPECT_EQ(writes, std::vector<int>{2});
  EXPECT_EQ(audio->RequestsOf(hook), 1);
  // A refresh shows the model's choice without writing it.
  selection = 0;
  list->Refresh();
  EXPECT_TRUE(row->toggleGroup->GetToggleAtIndex(0)->IsOn());
  // Showing option 0 switches a toggle on, which looks like a choice by the player. The refresh
  // must not pass that on to the setter, or each refresh would write the setting back.
  EXPECT_EQ(writes, std::vector<int>{2});
}

TEST_F(ListViewTest, EntriesByIdAreShownHiddenAndVisitedOncePerModel) {
  Controller_ZVM_List_View* list = MakeList();
  // A stat row asks for its text through a function that takes the culture, so the value is
  // formatted when the row is filled.
  auto stat = std::make_shared<Stat_ZVM_List_View_Entry_Model>(
      "wins", "Wins", [](const rt::Culture&) { return std::string("42"); });
  list->AddEntries({Header("h", "Stats"), stat, Link("a", "A")});
  EXPECT_EQ(Row<Stat_ZVM_List_View_Entry_View>(list, "wins")->statLabel->Text(), "42");
  list->ToggleEntrySetting("wins", false);
  EXPECT_EQ(Visible(list), (Strings{"h", "a"}));
  auto* section = Row<Header_ZVM_List_View_Entry_View>(list, "h")->collapsibleContainer.Get();
  // Hiding one of two rows takes the section from 300 to 150 without an animation. If the height
  // stayed, a gap would remain where the row was.
  EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), 150.0f) << "the section follows its rows";
  list->ToggleEntrySetting("wins", true);
  EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), 300.0f);
  Strings seen;
  // Models come in the order they were added, headers among them, and each one once.
  list->ForEachEntryModel(
      [&](Base_ZVM_List_View_Entry_Model* model) { seen.push_back(model->ID); });
  EXPECT_EQ(seen, (Strings{"h", "wins", "a"}));
  EXPECT_EQ(list->GetAllListViewEntriesForID("a").size(), 1u);
}

TEST_F(ListViewTest, DoneBackAndATabletDimmerTapRunTheDoneActionAndATabletFadesItsRoot) {
  // A tablet list, because only there does a tap on the dimmer dismiss the list.
  Controller_ZVM_List_View* list = MakeList(true);
  int done = 0;
  list->delOnDoneButtonPressed = [&] { ++done; };
  Shown(list)->doneButton->Press();
  EXPECT_TRUE(list->HandleBackButtonPressed());
  list->ViewDismissedByClickingDimmer();
  // The button, the back key and the dimmer tap all run the same action, once each.
  EXPECT_EQ(done, 3);
  list->SetLabelStrings("Settings", "Close");
  EXPECT_EQ(Shown(list)->titleLabel->Text(), "Settings");
  EXPECT_EQ(Shown(list)->doneButtonLabel->Text(), "Close");
  int resets = 0;
  list->ConfigureResetButton("Reset", [&] { ++resets; });
  // The test sets nothing else, so configuring the button is also what makes it visible.
  ASSERT_TRUE(Shown(list)->resetButton->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Shown(list)->resetButtonLabel->Text(), "Reset");
  Shown(list)->resetButton->Press();
  EXPECT_EQ(resets, 1);
  // Configured again, the button runs the new action once, not both.
  int otherResets = 0;
  list->ConfigureResetButton("Clear", [&] { ++otherResets; });
  Shown(list)->resetButton->Press();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(otherResets, 1);
  EXPECT_EQ(Shown(list)->resetButtonLabel->Text(), "Clear");
  scene.ui->ShowView(list);
  // The root starts transparent within the ShowView call itself, so the list can't flash up at
  // full alpha before the fade's first frame.
  EXPECT_FLOAT_EQ(list->rootGroup->Alpha(), 0.0f);
  scene.Frames(6);
  EXPECT_FLOAT_EQ(list->rootGroup->Alpha(), 1.0f);
  int willDismiss = 0;
  list->delOnViewWillBeDismissed = [&] { ++willDismiss; };
  // Has to be set before the dismissal it applies to.
  list->destroyOnDismiss = true;
  const eng::ObjPtr<Controller_ZVM_List_View> alive(list);
  scene.ui->DismissView(list);
  // The notice comes during DismissView, before any frame has run. The second check, after the
  // fade, makes sure it isn't repeated.
  EXPECT_EQ(willDismiss, 1);
  scene.Frames(8);
  scene.driver.Tick(1);
  EXPECT_EQ(willDismiss, 1);
  EXPECT_FALSE(alive) << "destroyed once dismissed";
}

TEST_F(ListViewTest, FocusingARowScrollsOnlyAsFarAsItNeedsAndLeavesAVisibleRowAlone) {
  Controller_ZVM_List_View* list = MakeList();
  std::vector<std::shared_ptr<Base_ZVM_List_View_Entry_Model>> rows;
  for (int i = 0; i < 30; ++i) rows.push_back(Link("row" + std::to_string(i), "Row"));
  list->AddEntries(rows);
  Layout();
  Elements_ZVM_List_View* layout = Shown(list);
  eng::LayoutRect* content = layout->scrollRect()->Content();
  const eng::LayoutRect* viewport = layout->scrollRect()->Viewport();
  // Counterpart of WorldTop: the lowest corner, used to compare a row's lower edge with the
  // viewport's.
  auto bottomOf = [](const eng::LayoutRect* rect) {
    float bottom = 1e9f;
    for (const auto& corner : rect->WorldCorners()) bottom = std::min(bottom, corner.y);
    return bottom;
  };
  layout->ResetScrollRect();
  Layout();
  const eng::Vector2 start = content->AnchoredPosition();
  // Checks the starting point: the first row's top isn't above the viewport's. Otherwise the
  // "already in view" check below would mean little.
  ASSERT_GE(WorldTop(viewport->GetSceneObject()),
            WorldTop(Row<Link_ZVM_List_View_Entry_View>(list, "row0")->GetSceneObject()) - 1e-2f);
  layout->FocusOnEntry(Row<Link_ZVM_List_View_Entry_View>(list, "row1"), 0.2f, false);
  // Six frames of 0.05 s, the first of which only starts the tween, cover the 0.2 s of the scroll.
  scene.Frames(6);
  EXPECT_EQ(content->AnchoredPosition(), start) << "already in view";
  // A row below the viewport: its bottom comes to the viewport's bottom, or its top to the top.
  auto* far = Row<Link_ZVM_List_View_Entry_View>(list, "row20");
  layout->FocusOnEntry(far, 0.2f, false);
  scene.Frames(6);
  Layout();
  // Coming from above, the scroll stops as soon as the row's lower edge is in view and doesn't
  // carry it to the top.
  EXPECT_NEAR(bottomOf(eng::LayoutRect::Of(far->GetSceneObject())), bottomOf(viewport), 1e-2f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, start.x);
  // This call names the row by its model instead of its view. With true as the last argument the
  // row goes to the top of the viewport, although it lies below and bringing its lower edge in
  // would have been the shorter way.
  layout->FocusOnEntry(rows[25].get(), 0.2f, true);
  scene.Frames(6);
  Layout();
  EXPECT_NEAR(WorldTop(Row<Link_ZVM_List_View_Entry_View>(list, "row25")->GetSceneObject()),
              WorldTop(viewport->GetSceneObject()), 1e-2f);
  // A row above: its top comes to the viewport's top.
  layout->FocusOnEntry(Row<Link_ZVM_List_View_Entry_View>(list, "row2"), 0.2f, false);
  scene.Frames(6);
  Layout();
  EXPECT_NEAR(WorldTop(Row<Link_ZVM_List_View_Entry_View>(list, "row2")->GetSceneObject()),
              WorldTop(viewport->GetSceneObject()), 1e-2f);
}

TEST_F(ListViewTest, ABannerAdMovesTheScrollAreaBelowTheHeaderOnlyOnACoveringLayout) {
  Controller_ZVM_List_View* list = MakeList();
  Elements_ZVM_List_View* layout = Shown(list);
  EXPECT_FALSE(list->ShouldShowBannerAd());
  layout->_areBannerAdsSupported = true;
  EXPECT_TRUE(list->ShouldShowBannerAd());
  layout->headerArea->SetSizeDelta({0, 300});
  // A left offset other than zero shows whether the notices rewrite only the top edge.
  layout->scrollArea->SetOffsetMin({12, 0});
  layout->_isCovering = false;
  layout->OnBannerAdShown();
  // A layout that doesn't cover keeps its own offset of -220, although the header is now 300 tall.
  EXPECT_FLOAT_EQ(layout->scrollArea->OffsetMax().y, -220.0f);
  layout->_isCovering = true;
  // Both notices must measure the header again. It is 300 tall for the first and 260 for the
  // second, so a handler that kept the old value would fail on the second pass.
  for (auto notice :
       {&Elements_ZVM_List_View::OnBannerAdShown, &Elements_ZVM_List_View::OnBannerAdHidden}) {
    layout->headerArea->SetSizeDelta(
        {0, notice == &Elements_ZVM_List_View::OnBannerAdShown ? 300.0f : 260.0f});
    (layout->*notice)();
    EXPECT_FLOAT_EQ(layout->scrollArea->OffsetMax().y, -layout->headerArea->Size().y);
    EXPECT_FLOAT_EQ(layout->scrollArea->OffsetMin().x, 12.0f) << "the left offset is kept";
  }
  EXPECT_TRUE(list->IsCovering());
}

// Both layouts are built and filled from the start, and a change only switches which one is
// active. Whatever position the hidden one was left in must therefore be reset when it is shown.
TEST_F(ListViewTest, ALayoutChangeShowsTheOtherLayoutAtTheTopWithItsTargetInPlace) {
  auto* list = eng::InstantiateComponent(templ, scene.canvas, false);
  const KVXLayout phone(KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Portrait,
                        KVXLayout::LayoutAspectRatios::Any);
  const KVXLayout tablet(KVXLayout::LayoutDevices::Tablet, KVXLayout::LayoutOrientations::Portrait,
                         KVXLayout::LayoutAspectRatios::Any);
  list->Init(phone, KVXLayout());
  list->GetSceneObject()->SetActive(true);
  ASSERT_EQ(list->GetInstancedLayouts().size(), 2u);
  std::vector<std::shared_ptr<Base_ZVM_List_View_Entry_Model>> rows;
  for (int i = 0; i < 30; ++i) rows.push_back(Link("row" + std::to_string(i), "Row"));
  list->AddEntries(rows);
  Layout();
  Elements_ZVM_List_View* before = Shown(list);
  EXPECT_EQ(before->layoutType().device, KVXLayout::LayoutDevices::Phone);
  Elements_ZVM_List_View* other = list->GetMatchingLayout(tablet);
  ASSERT_NE(other, before);
  EXPECT_EQ(other->entryViews().size(), 30u) << "every layout holds its own rows";
  // Puts the hidden layout out of place on purpose, in its scroll position and in its presentation
  // target. Without this the checks after the change would pass even if nothing were reset.
  other->scrollRect()->Content()->SetAnchoredPosition({0, 700});
  other->GetPresentationTarget()->SetLocalPosition({40, 50, 0});
  list->HandleLayoutChanged(tablet);
  Layout();
  ASSERT_EQ(Shown(list), other);
  EXPECT_EQ(other->GetPresentationTarget()->LocalPosition(), (eng::Vector3{0, 0, 0}));
  EXPECT_NEAR(WorldTop(Row<Link_ZVM_List_View_Entry_View>(list, "row0")->GetSceneObject()),
              WorldTop(other->scrollRect()->Viewport()->GetSceneObject()), 1e-2f)
      << "the new layout starts at the top";
  // The old layout stays in existence but inactive, so two copies of the rows are never on screen
  // together.
  EXPECT_FALSE(before->GetSceneObject()->ActiveSelf());
}

// Owners destroyed from inside their own callbacks.
TEST_F(ListViewTest, AListDestroyedFromInsideItsOwnCallbacksStopsThere) {
  // Each case says how to plant the destroying action and how to trigger it. Both get the list as
  // an argument, so a new list can be made for every case.
  struct Case {
    const char* name;
    std::function<void(Controller_ZVM_List_View*, std::function<void()>)> arm;
    std::function<void(Controller_ZVM_List_View*)> fire;
  };
  const std::vector<Case> cases = {
      {"done button",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         // The action is held by the list itself and destroys that list when it runs. Code that
         // calls it must not read a member afterwards.
         l->delOnDoneButtonPressed = kill;
       },
       [](Controller_ZVM_List_View* l) { l->currentlyDisplayedElement()->doneButton->Press(); }},
      {"link row",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         l->AddEntries({Link("x", "X", kill)});
       },
       [](Controller_ZVM_List_View* l) {
         // The first entry is the only one this case adds, so index 0 is the link row and the cast
         // can't give null.
         dynamic_cast<Link_ZVM_List_View_Entry_View*>(
             l->currentlyDisplayedElement()->entryViews()[0].Get())
             ->button->Press();
       }},
      {"toggle row",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         // The setter destroys the list in the middle of a tap, before the row could update its
         // box or play the sound.
         l->AddEntries({std::make_shared<Toggle_ZVM_List_View_Entry_Model>(
             "t", "T", "", [] { return false; }, [kill](bool) { kill(); })});
       },
       [](Controller_ZVM_List_View* l) {
         dynamic_cast<Toggle_ZVM_List_View_Entry_View*>(
             l->currentlyDisplayedElement()->entryViews()[0].Get())
             ->button->Press();
       }},
      {"group option",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         auto group = std::make_shared<Group_ZVM_List_View_Entry_Model_Toggle>();
         group->ID = "g";
         group->multiSelectionOptions = {"A", "B"};
         // Option 0 is the current one, so switching on option 1 counts as a change and reaches
         // the setter.
         group->getSelection = [] { return 0; };
         group->setSelection = [kill](int) { kill(); };
         l->AddEntries({group});
       },
       [](Controller_ZVM_List_View* l) {
         dynamic_cast<Group_ZVM_List_View_Entry_View_Toggle*>(
             l->currentlyDisplayedElement()->entryViews()[0].Get())
             ->toggleGroup->GetToggleAtIndex(1)
             ->SetIsOn(true);
       }},
      {"header status",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         // Here the status callback is passed to the constructor. It destroys the list just as a
         // collapse begins, with a section and a tween in play.
         l->AddEntries({std::make_shared<Header_ZVM_List_View_Entry_Model>(
                            "h", "H", false, [kill](bool) { kill(); }),
                        Link("x", "X")});
       },
       [](Controller_ZVM_List_View* l) { l->ToggleHeaderCollapseState("h", true); }},
      {"first scroll",
       [](Controller_ZVM_List_View* l, std::function<void()> kill) {
         l->delOnFirstScrolled = kill;
         // Set by hand since the notice is held back until the view has been shown, and this case
         // doesn't go through the view stack.
         l->viewWasShown = true;
       },
       [](Controller_ZVM_List_View* l) {
         // Calls the handler directly, so the case needs no rows and no content that can really
         // scroll.
         l->OnScrollRectValueChanged({0, 0.5f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controller_ZVM_List_View* list = MakeList();
    const eng::ObjPtr<Controller_ZVM_List_View> alive(list);
    int calls = 0;
    // Holds the list by a weak handle, so a second call would be counted without destroying the
    // object twice.
    c.arm(list, [&calls, alive] {
      ++calls;
      if (alive) eng::DestroyImmediate(alive->GetSceneObject());
    });
    c.fire(list);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alive);
    // Eight frames outlast the 0.3 s collapse, so a tween or timer left over from the destroyed
    // list would run here and touch it.
    scene.Frames(8);
  }
}

}  // namespace list_view_test
