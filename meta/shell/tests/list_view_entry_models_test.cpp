/*
 * Checks the models behind list rows without any views. Each model names its row view as a string,
 * and the setting rows also say whether they take taps. Toggles and groups hold no value of their
 * own: they read through a getter callback and call the setter only when the new value differs.
 * The last test lets each kind of action destroy the list that owns its row, so a model must not
 * use its own members once its callback has run.
 */
#include "meta/shell/listview/list_view_entry_models.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace list_view_entry_models_test {

using namespace ZVM::Shell;

TEST(ListViewEntryModelsTest, EachKindNamesItsRowViewAndWhetherItTakesTaps) {
  struct Case {
    std::unique_ptr<Base_ZVM_List_View_Entry_Model> model;
    std::string_view view;
    int interactable;  // -1: not a setting row
  };
  // Filled with push_back because the cases own their models through unique_ptr, and an
  // initializer list could only copy them.
  std::vector<Case> cases;
  cases.push_back({std::make_unique<Header_ZVM_List_View_Entry_Model>(),
                   "Header_ZVM_List_View_Entry_View", -1});
  cases.push_back({std::make_unique<Spacer_KVX_List_View_Entry_Model>(),
                   "Spacer_ZVM_List_View_Entry_View", -1});
  cases.push_back(
      {std::make_unique<Link_ZVM_List_View_Entry_Model>(), "Link_ZVM_List_View_Entry_View", 1});
  cases.push_back(
      {std::make_unique<Toggle_ZVM_List_View_Entry_Model>(), "Toggle_ZVM_List_View_Entry_View", 1});
  cases.push_back(
      {std::make_unique<Stat_ZVM_List_View_Entry_Model>(), "Stat_ZVM_List_View_Entry_View", 0});
  cases.push_back({std::make_unique<Group_ZVM_List_View_Entry_Model_Toggle>(),
                   "Group_ZVM_List_View_Entry_View_Toggle", 0});
  for (const Case& c : cases) {
    EXPECT_EQ(c.model->viewType(), c.view);
    // The cast tells setting rows from the rest. Header and spacer rows must fail it, which is
    // what -1 stands for.
    auto* setting = dynamic_cast<Base_ZVM_List_View_Entry_Model_Setting*>(c.model.get());
    // An ASSERT, so that a row of the wrong kind ends the test before its flag is compared.
    ASSERT_EQ(setting != nullptr, c.interactable >= 0) << c.view;
    if (setting != nullptr) {
      EXPECT_EQ(setting->interactable(), c.interactable == 1) << c.view;
    }
  }
}

TEST(ListViewEntryModelsTest, ALinkWithoutAnActionShowsNoArrowAndATapDoesNothing) {
  Link_ZVM_List_View_Entry_Model plain("About", "About", nullptr);
  EXPECT_FALSE(plain.ShowsArrow());
  EXPECT_EQ(plain.iconImageIndex, -1);
  plain.Select();  // no action: nothing to run
  int taps = 0;
  Link_ZVM_List_View_Entry_Model link("Legal", "Legal", [&] { ++taps; });
  EXPECT_TRUE(link.ShowsArrow());
  link.Select();
  link.LongPress();  // no long-press action
  // The long press does not fall back to the tap action, so only Select is counted.
  EXPECT_EQ(taps, 1);
}

TEST(ListViewEntryModelsTest, TogglesAndGroupsWriteOnlyAChangedValue) {
  bool setting = false;
  int writes = 0;
  // The getter and setter share the local variable, so the test sees both what the toggle reads
  // and each write it makes.
  Toggle_ZVM_List_View_Entry_Model toggle(
      "Sounds", "Sounds", "", [&] { return setting; },
      [&](bool v) {
        setting = v;
        ++writes;
      });
  struct Step {
    bool shown;
    bool ran;
    bool after;
    int writes;
  };
  // The steps build on one another, so their order matters. The setting starts false: showing
  // false writes nothing, true writes once, true again is skipped, and false makes the second
  // write.
  for (const Step& s : {Step{false, false, false, 0}, Step{true, true, true, 1},
                        Step{true, false, true, 1}, Step{false, true, false, 2}}) {
    EXPECT_EQ(toggle.SetCheckBoxValue(s.shown), s.ran);
    EXPECT_EQ(setting, s.after);
    EXPECT_EQ(writes, s.writes);
  }
  // Tap flips the current value. The last step left the setting false, so this writes true.
  EXPECT_TRUE(toggle.Tap());
  EXPECT_TRUE(setting);

  int choice = 1;
  std::vector<int> written;
  Group_ZVM_List_View_Entry_Model_Toggle group;
  group.multiSelectionOptions = {"Left", "Right", "Auto"};
  group.getSelection = [&] { return choice; };
  group.setSelection = [&](int v) {
    choice = v;
    written.push_back(v);
  };
  // The getter already answers 1, so choosing 1 is no change. Choosing 2 is written, and choosing
  // it again is not, because the setter has updated the value the getter reads.
  EXPECT_FALSE(group.SetSelection(1));
  EXPECT_TRUE(group.SetSelection(2));
  EXPECT_FALSE(group.SetSelection(2));
  EXPECT_EQ(written, std::vector<int>{2});
}

TEST(ListViewEntryModelsTest, OnlyACollapsibleHeaderTogglesAndReportsItsState) {
  std::vector<bool> reported;
  Header_ZVM_List_View_Entry_Model header("Header_Info", "Info", false,
                                          [&](bool v) { reported.push_back(v); });
  // The header starts expanded, so two toggles report true and then false.
  header.ToggleCollapsed();
  header.ToggleCollapsed();
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  // Without the collapsible flag the call neither changes the state nor reports, so the count
  // stays at 2.
  header.isCollapsible = false;
  header.ToggleCollapsed();
  EXPECT_FALSE(header.isCollapsed);
  EXPECT_EQ(reported.size(), 2u);
}

// Every action may close the menu that owns its row; the row must not be touched afterwards.
TEST(ListViewEntryModelsTest, AnActionMayDestroyTheListThatHoldsItsRow) {
  struct Case {
    const char* name;
    // Builds a row whose action calls destroy. The function is taken by value and captured by
    // copy, so it is stored inside the row it will destroy.
    std::function<std::unique_ptr<Base_ZVM_List_View_Entry_Model>(std::function<void()> destroy)>
        make;
    // Triggers that action. The static_cast is valid because each case pairs it with the kind its
    // own make returns.
    std::function<void(Base_ZVM_List_View_Entry_Model&)> fire;
  };
  const std::vector<Case> cases = {
      {"link",
       [](std::function<void()> destroy) {
         return std::make_unique<Link_ZVM_List_View_Entry_Model>("L", "L",
                                                                 [destroy] { destroy(); });
       },
       [](Base_ZVM_List_View_Entry_Model& m) {
         static_cast<Link_ZVM_List_View_Entry_Model&>(m).Select();
       }},
      {"long press",
       [](std::function<void()> destroy) {
         auto link = std::make_unique<Link_ZVM_List_View_Entry_Model>("L", "L", nullptr);
         link->onLongPressed = [destroy] { destroy(); };
         return link;
       },
       [](Base_ZVM_List_View_Entry_Model& m) {
         static_cast<Link_ZVM_List_View_Entry_Model&>(m).LongPress();
       }},
      {"toggle",
       [](std::function<void()> destroy) {
         // The getter stays false, so a tap has a changed value to write and the setter is certain
         // to run.
         return std::make_unique<Toggle_ZVM_List_View_Entry_Model>(
             "T", "T", "", [] { return false; }, [destroy](bool) { destroy(); });
       },
       [](Base_ZVM_List_View_Entry_Model& m) {
         static_cast<Toggle_ZVM_List_View_Entry_Model&>(m).Tap();
       }},
      {"group",
       [](std::function<void()> destroy) {
         auto group = std::make_unique<Group_ZVM_List_View_Entry_Model_Toggle>();
         // The current choice is 0 and fire selects 1. With equal values the setter would be
         // skipped and nothing would be destroyed.
         group->getSelection = [] { return 0; };
         group->setSelection = [destroy](int) { destroy(); };
         return group;
       },
       [](Base_ZVM_List_View_Entry_Model& m) {
         static_cast<Group_ZVM_List_View_Entry_Model_Toggle&>(m).SetSelection(1);
       }},
      {"header",
       [](std::function<void()> destroy) {
         return std::make_unique<Header_ZVM_List_View_Entry_Model>("H", "H", false,
                                                                   [destroy](bool) { destroy(); });
       },
       [](Base_ZVM_List_View_Entry_Model& m) {
         static_cast<Header_ZVM_List_View_Entry_Model&>(m).ToggleCollapsed();
       }},
  };
  for (const Case& c : cases) {
    // Held by pointer so that the action can destroy the whole list, rows included, and leave a
    // null pointer to check.
    auto list = std::make_unique<ListViewEntries>();
    bool destroyed = false;
    list->push_back(c.make([&] {
      // Frees the row and the callbacks stored in it while one of them is still running. The next
      // statement still uses this lambda's captures, so the model has to run a callable that
      // outlives the row.
      list.reset();
      destroyed = true;
    }));
    // The reference to the row is dangling when this returns, so the checks below look only at the
    // local variables.
    c.fire(*list->front());
    EXPECT_TRUE(destroyed) << c.name;
    EXPECT_EQ(list, nullptr) << c.name;
  }
}

}  // namespace list_view_entry_models_test
