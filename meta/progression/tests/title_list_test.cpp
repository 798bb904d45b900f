// The title list of the progression bar over the progression manager and the shipped texts:
// the entries at a level (selected, unlocked, one masked teaser), masking, the gender tabs
// re-wording the unlocked entries, and picking a cell through a real recycling scroller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "engine/ui/scroll_view.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/tests/progression_test_support.h"

namespace title_list_test {

using KVX::KVXGender;
using ZVM::Progression::Data_ZVM_Progression_Title;
using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::UI::Cell_ZVM_Title_Scroll_List;
using ZVM::Progression::UI::List_ZVM_Title_Scroll;
using State = Cell_ZVM_Title_Scroll_List::TitleState;

// Looks up the shipped text for a key, so the expected values follow the wording when it changes.
std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// The player is at level 7 and wears title 1. The four titles open at levels 1, 5, 10 and 20, so
// two are reached, the third is the teaser and the fourth lies beyond it.
class TitleListTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = progression_test_support::Levels({0, 100});
    progression->titles = std::make_shared<Data_ZVM_Progression_Title>();
    progression->titles->AddNewTitle(1, 1, "ZVM_TITLE_ROOKIE_FEMALE", "ZVM_TITLE_ROOKIE_MALE");
    progression->titles->AddNewTitle(2, 5, "ZVM_TITLE_ROLLER_FEMALE", "ZVM_TITLE_ROLLER_MALE");
    progression->titles->AddNewTitle(3, 10, "ZVM_TITLE_SHAKER_FEMALE", "ZVM_TITLE_SHAKER_MALE");
    progression->titles->AddNewTitle(4, 20, "ZVM_TITLE_STRATEGIST_FEMALE",
                                     "ZVM_TITLE_STRATEGIST_MALE");
    progression->SetPlayerLevel(7);
    progression->titleId = 1;
    BuildList();
  }

  // Every object gets a layout rectangle with a set size, since the scroller needs real sizes to
  // work out which cells are in view. A null parent makes a root object.
  eng::SceneObject* Rect(const char* name, eng::SceneObject* parent, float width, float height) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({width, height});
    return object;
  }
  KVX::KVXToggle* Toggle(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* object = Rect(name, parent, 100, 50);
    object->AddComponent<eng::Image>();
    auto* toggle = object->AddComponent<KVX::KVXToggle>();
    toggle->label = Rect("Label", object, 100, 50)->AddComponent<eng::Label>();
    return toggle;
  }
  // Builds and wires the list but doesn't call Init; tests that use the tabs or the cells do that
  // after setting their callbacks. It is also called again by the test whose callbacks destroy the
  // list.
  void BuildList() {
    eng::SceneObject* root = Rect("Titles", nullptr, 400, 600);
    list = root->AddComponent<List_ZVM_Title_Scroll>();
    eng::SceneObject* tabs = Rect("Tabs", root, 400, 50);
    list->tabAreaParent = tabs->GetComponent<eng::LayoutRect>();
    list->toggleGender = tabs->AddComponent<KVX::KVXToggleGroup>();
    list->toggleGender->leftEndToggle = Toggle("Left", tabs);
    list->toggleGender->rightEndToggle = Toggle("Right", tabs);
    // The area is 300 high and a cell 100, so the three entries at level 7 are all in view and
    // each has a live cell.
    eng::SceneObject* area = Rect("Scroll", root, 400, 300);
    list->scrollAreaParent = area->GetComponent<eng::LayoutRect>();
    auto* scroller = area->AddComponent<eng::RecyclingScroller>();
    scroller->scrollDirection = eng::RecyclingScroller::Direction::Vertical;
    list->scroller = scroller;
    eng::SceneObject* cellObject = Rect("Cell", root, 400, 100);
    auto* cell = cellObject->AddComponent<Cell_ZVM_Title_Scroll_List>();
    cell->titleName = Rect("Name", cellObject, 400, 50)->AddComponent<eng::Label>();
    cell->titleLvl = Rect("Level", cellObject, 400, 50)->AddComponent<eng::Label>();
    cell->buttonCell = cellObject->AddComponent<KVX::KVXButton>();
    cell->buttonCell->SetTargetGraphic(cellObject->AddComponent<eng::Image>());
    // The template is itself an object under the list. Switched off, it can't show as an extra
    // cell.
    cellObject->SetActive(false);
    list->cellTemplate = cell;
  }
  // Copies the states out, so a test can compare them after the list has rebuilt its entries.
  std::vector<State> States() const {
    std::vector<State> states;
    for (const auto& entry : list->listData()) states.push_back(entry.cellStatus);
    return states;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : list->listData()) names.push_back(entry.titleName);
    return names;
  }

  Manager_ZVM_Progression* progression = nullptr;
  List_ZVM_Title_Scroll* list = nullptr;
};

TEST_F(TitleListTest, AtLevelSevenTheListEndsWithTheFirstTitleNotReachedMasked) {
  progression->newTitleIds = {2};
  list->GenerateListData();
  // Levels 1 and 5 are within 7, level 10 is the first one above it and comes last as a locked
  // entry, and level 20 is left out.
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Unlocked, State::Locked}));
  const std::string shaker = Text("ZVM_TITLE_SHAKER_MALE");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{Text("ZVM_TITLE_ROOKIE_MALE"), Text("ZVM_TITLE_ROLLER_MALE"),
                                      List_ZVM_Title_Scroll::ObfuscateLockedTitleName(
                                          shaker, Text("ZVM_PROGRESSION_LOCKED_TITLE_CHAR"))}));
  // The teaser hides the name but still tells the level that opens it, here 10.
  EXPECT_EQ(list->listData()[2].lvlUnlock,
            KVX::Localization::LocStringExtentions::Format(
                KVX::Localization::LocKeyFromName("ZVM_PROGRESSION_BAR_LEVEL"), 10));
  // Makes sure that the real name can't be read anywhere in the masked one.
  EXPECT_EQ(list->listData()[2].titleName.find(shaker), std::string::npos);
  // This is a position in the list, not a title id: title 1 stands at position 0.
  EXPECT_EQ(list->selectedCellIndex(), std::optional<std::size_t>(0));
  EXPECT_TRUE(list->listData()[1].isNew);
  EXPECT_FALSE(list->listData()[0].isNew);
  // Past the last title's level every title is available and none is locked.
  progression->SetPlayerLevel(25);
  list->GenerateListData();
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Unlocked, State::Unlocked,
                                          State::Unlocked}));
}

// A new player has stored no title and wears the table's first, as the bar shows it: the list
// marks that one.
TEST_F(TitleListTest, APlayerWhoNeverPickedATitleHasTheFirstOneMarked) {
  // 0 matches none of the ids 1 to 4, so the mark can come only from the fallback to the first
  // title.
  progression->titleId = 0;
  list->GenerateListData();
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Unlocked, State::Locked}));
  EXPECT_EQ(list->selectedCellIndex(), std::optional<std::size_t>(0));
  EXPECT_EQ(Names().front(), Text("ZVM_TITLE_ROOKIE_MALE"));
}

TEST(TitleMaskTest, EachCharacterBecomesOneMaskAndWhiteSpaceOneSpace) {
  struct Case {
    std::string name, masked;
  };
  // Masking counts characters, not bytes: the accented letter takes two bytes in UTF-8 and the
  // emoji four, yet each becomes one mask. A tab turns into a plain space, and an empty name stays
  // empty.
  for (const Case& c :
       {Case{"Dice Duke", "???? ????"}, Case{"Ace", "???"}, Case{"Roll\tOn", "???? ??"},
        Case{"Caf\xC3\xA9", "????"}, Case{"Top \xF0\x9F\x8E\xB2", "??? ?"}, Case{"", ""}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(List_ZVM_Title_Scroll::ObfuscateLockedTitleName(c.name, "?"), c.masked);
  }
  // The mask may itself take several bytes. Two letters give two whole bullets of three bytes
  // each.
  EXPECT_EQ(List_ZVM_Title_Scroll::ObfuscateLockedTitleName("Ab", "\xE2\x80\xA2"),
            "\xE2\x80\xA2\xE2\x80\xA2");
}

TEST_F(TitleListTest, TheOtherGenderTabRewordsUnlockedAndSelectedEntriesOnly) {
  progression->SetTitleGender(KVXGender::Male);
  std::vector<KVXGender> reported;
  // Records each report and also stores the choice in the progression manager, which the list
  // works over.
  list->genderSelected = [this, &reported](KVXGender gender) {
    reported.push_back(gender);
    progression->SetTitleGender(gender);
  };
  list->Init();
  list->ReloadListData();
  EXPECT_EQ(list->currentGender(), KVXGender::Male);
  const std::vector<std::string> male = Names();
  // Choosing the tab that is already current must neither report a gender nor change an entry.
  list->HandleGenderToggleChanged(List_ZVM_Title_Scroll::GetToggleIndexForGender(KVXGender::Male));
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(Names(), male);
  // Index 0 is the female tab. The two reached titles change to their female wording, while the
  // teaser keeps the mask made earlier, which is why it is compared with male[2].
  list->HandleGenderToggleChanged(0);
  EXPECT_EQ(reported, (std::vector<KVXGender>{KVXGender::Female}));
  EXPECT_EQ(Names(), (std::vector<std::string>{Text("ZVM_TITLE_ROOKIE_FEMALE"),
                                               Text("ZVM_TITLE_ROLLER_FEMALE"), male[2]}));
  // A tab change while the tabs are hidden is ignored.
  list->tabAreaParent->GetSceneObject()->SetActive(false);
  // Index 1 would be a real change from female to male, so it is the hidden tab area alone that
  // keeps the report count at 1.
  list->HandleGenderToggleChanged(1);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(List_ZVM_Title_Scroll::GetGenderForToggleIndex(1), KVXGender::Male);
  // The mapping gives 0 for an unknown gender, yet the next test finds tab 1 on for such a player,
  // so the fallback gender doesn't come from this mapping.
  EXPECT_EQ(List_ZVM_Title_Scroll::GetToggleIndexForGender(KVXGender::Unknown), 0);
}

TEST_F(TitleListTest, APlayerWithoutAGenderSeesTheFallbacksTabAndReloadingPicksNothing) {
  std::vector<KVXGender> reported;
  list->genderSelected = [&reported](KVXGender gender) { reported.push_back(gender); };
  list->Init();
  list->ReloadListData();
  // Init and ReloadListData switch a tab on by themselves. That must not count as a choice, or a
  // gender would be stored that the player never picked.
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(progression->titleGender, KVXGender::Unknown);
  EXPECT_TRUE(list->toggleGender->GetToggleAtIndex(1)->IsOn());
  EXPECT_FALSE(list->toggleGender->GetToggleAtIndex(0)->IsOn());
}

TEST_F(TitleListTest, PickingAnUnlockedCellSelectsItAndALockedCellCannotBePicked) {
  progression->newTitleIds = {2};
  std::vector<int32_t> picked;
  list->titleSelected = [&picked](const ZVM::Progression::Data_ZVM_Title& title) {
    picked.push_back(title.titleId);
  };
  list->Init();
  list->ReloadListData();
  std::vector<Cell_ZVM_Title_Scroll_List*> cells;
  for (auto* active : list->scroller->ActiveCells())
    cells.push_back(dynamic_cast<Cell_ZVM_Title_Scroll_List*>(active));
  // Asserted because the lines below index up to cells[2].
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_FALSE(cells[2]->buttonCell->Interactable());
  EXPECT_TRUE(cells[2]->titleLvl->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(cells[1]->titleLvl->GetSceneObject()->ActiveSelf());
  // Picking title 2 reports its id, moves the selection to it, sets the former one back to
  // unlocked and clears its new mark.
  cells[1]->buttonCell->OnClick().Invoke();
  EXPECT_EQ(picked, (std::vector<int32_t>{2}));
  EXPECT_EQ(States(), (std::vector<State>{State::Unlocked, State::Selected, State::Locked}));
  EXPECT_FALSE(list->listData()[1].isNew);
  // Calls the handler directly, past the button that can't be pressed, so the handler's own
  // refusal of a locked entry is tested too.
  cells[2]->OnCellClicked();
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(TitleListTest, ACallbackThatDestroysTheListFromInsideIsSafe) {
  struct Case {
    std::string name;
    bool gender;
  };
  for (const Case& c : {Case{"a picked title", false}, Case{"a picked gender", true}}) {
    SCOPED_TRACE(c.name);
    // The first case uses the list from SetUp. Its callback sets the member to null, so the second
    // case has to build a new one.
    if (list == nullptr) BuildList();
    eng::SceneObject* holder = list->GetSceneObject();
    auto end = [this, holder] {
      eng::DestroyImmediate(holder);
      list = nullptr;
    };
    list->titleSelected = [end](const ZVM::Progression::Data_ZVM_Title&) { end(); };
    list->genderSelected = [end](KVXGender) { end(); };
    list->Init();
    list->ReloadListData();
    if (c.gender) {
      // The player has no gender, so the fallback tab at index 1 is on and index 0 is a real
      // change that fires the callback.
      list->HandleGenderToggleChanged(0);
    } else {
      // Cell 1 is title 2, unlocked but not selected, so clicking it counts as a pick.
      list->scroller->ActiveCells()[1]
          ->GetSceneObject()
          ->GetComponent<KVX::KVXButton>()
          ->OnClick()
          .Invoke();
    }
    // Only the callback sets this to null, so the check also proves that the callback ran.
    EXPECT_EQ(list, nullptr);
  }
}

}  // namespace title_list_test
