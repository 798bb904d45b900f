// The avatar and nickname manager: the chosen picture with its fall-backs, the selector's
// start, the nickname dialog typed into through the UI driver and tapped, the league's human
// name, and the checks of the authored avatar list.
#include "games/dice/app/manager_roll_mere_avatar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/tests/dice_test_support.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace {

using Rollmere::Definition_ZVM_Avatar;
using Rollmere::Manager_Roll_Mere_Avatar;
using ZVM::Shell::Controller_ZVM_Message_Box;

// The ids 10, 20 and 30 differ from the list positions 0, 1 and 2 on purpose of the checks: code
// that mixes up an id and an index gives a visibly wrong answer.
class AvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    avatar = eng::SceneObject::Create("Avatar")->AddComponent<Manager_Roll_Mere_Avatar>();
    avatar->playerAvatars = {{10, "avatars/cat"}, {20, "avatars/dog"}, {30, "avatars/owl"}};
    avatar->usersDefaultAvatarId = 20;
  }
  Manager_Roll_Mere_Avatar* avatar = nullptr;
};

TEST_F(AvatarTest, TheChosenAvatarFallsBackToTheDefaultThenToNone) {
  struct Case {
    const char* name;
    int32_t chosen;
    int32_t fallback;
    std::string picture;
    int32_t selectorStart;
  };
  // The picture and the selector fall back differently. For the unknown id 99 the picture comes
  // from default id 20, yet the selector starts at index 0, not at the default's index 1. When the
  // default is unknown too, the picture is an empty string.
  const Case cases[] = {
      {"a listed avatar", 30, 20, "avatars/owl", 2},
      {"a stored id that no longer exists", 99, 20, "avatars/dog", 0},
      {"neither exists", 99, 98, "", 0},
      {"the first avatar", 10, 98, "avatars/cat", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    avatar->usersDefaultAvatarId = c.fallback;
    avatar->SetUsersCurrAvatarId(c.chosen);
    EXPECT_EQ(avatar->GetUsersCurrAvatar(), c.picture);
    EXPECT_EQ(avatar->GetSelectorStartIndex(), c.selectorStart);
  }
}

TEST_F(AvatarTest, ALoadWithoutKeysTakesTheDefaultsAndASaveComesBack) {
  KVX::KVXDictionaryStorage empty;
  avatar->LoadMyData(&empty);
  EXPECT_EQ(avatar->GetUsersCurrAvatarId(), 20);
  EXPECT_EQ(avatar->GetUsersCurrentName(), "YOU");
  avatar->SetUsersCurrAvatarId(30);
  avatar->SetUsersCurrentName("Bo 2");
  // A second, fresh storage, so the values read below can only have been written by SaveMyData.
  KVX::KVXDictionaryStorage store;
  avatar->SaveMyData(&store);
  // The key spellings are part of the saved data: renaming one would make existing saves load as
  // if the value had never been stored.
  EXPECT_EQ(store.GetInt("UsersCurrAvatarID"), 30);
  EXPECT_EQ(store.GetString("UsersCurrentName").Value(), "Bo 2");
}

TEST_F(AvatarTest, ANewNicknameRenamesTheLeaguesHumanAndABlankOneIsIgnored) {
  auto* leagues = dice_test_support::ConfigureLeague({dice_test_support::T::Ones}, 13);
  // The league needs a participant 0 before the first rename, since the loop looks that player up
  // after each submit.
  leagues->SetActivePlayers({ZVM::Leagues::Data_ZVM_Leagues_Participant(true, 0, "YOU", 1, "")});
  struct Case {
    const char* sent;
    bool taken;
    const char* name;
  };
  // The rows build on each other. Outer spaces are trimmed, so the first gives "Ada"; the two
  // blank ones return false and must leave that "Ada" in place; "B 1" shows that a space inside a
  // name stays.
  const Case cases[] = {
      {"  Ada  ", true, "Ada"}, {"   ", false, "Ada"}, {"", false, "Ada"}, {"B 1", true, "B 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    EXPECT_EQ(avatar->SubmitNickname(c.sent), c.taken);
    EXPECT_EQ(avatar->GetUsersCurrentName(), c.name);
    ASSERT_NE(leagues->GetActiveLeaguesPlayer(0), nullptr);
    EXPECT_EQ(leagues->GetActiveLeaguesPlayer(0)->name, c.name);
  }
}

TEST_F(AvatarTest, ValidatingTheAvatarListLogsEachFaultAndGoesOn) {
  struct Case {
    const char* name;
    std::vector<Definition_ZVM_Avatar> avatars;
    int32_t fallback;
    std::vector<std::string> logged;
  };
  // An empty list logs just its own message, although default 1 cannot be found in it either. In
  // the third row the second entry has two faults, and both are logged, the duplicate first;
  // default 3 exists, so nothing more follows.
  const Case cases[] = {
      {"empty", {}, 1, {"Player avatars array is empty."}},
      {"sound", {{1, "a"}, {2, "b"}}, 2, {}},
      {"duplicate and missing picture",
       {{1, "a"}, {1, ""}, {3, "c"}},
       3,
       {"Duplicate avatar ID 1. All avatar ID's must be unique.",
        "Avatar with ID 1 is missing a sprite."}},
      {"unknown default",
       {{1, "a"}},
       7,
       {"Default avatar ID 7 does not match any of the avatar definitions."}},
  };
  std::vector<std::string> logged;
  KVX::KVXLogger::onErrorLogged() +=
      rt::Delegate<void(const std::string&)>([&logged](const std::string& text) {
        const std::string level = "[VQError] ";  // the logger's level tag
        // The tag is cut only where it starts the text, so the expected messages can be written
        // without it and other text is kept whole.
        logged.push_back(text.rfind(level, 0) == 0 ? text.substr(level.size()) : text);
      });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    avatar->playerAvatars = c.avatars;
    avatar->usersDefaultAvatarId = c.fallback;
    avatar->ValidatePlayerAvatarDefinitions();
    EXPECT_EQ(logged, c.logged);
  }
}

// The layout of the nickname box on screen.
ZVM::Shell::Elements_ZVM_Message_Box* NicknameBoxLayout(Controller_ZVM_Message_Box* box) {
  return box->currentlyDisplayedElement();
}

// Builds a real event system, canvas and UI manager, so that boxes can be worked by typing and
// tapping on named controls. Submitted texts are collected in one list that a test clears itself
// between its rows.
class NicknameDialogTest : public ::testing::Test {
 protected:
  // Also called again in the middle of a test, after the UI manager was destroyed, so it has to
  // replace canvas and ui with new objects each time.
  void SetUp() override {
    eng::ScreenSize::Set(1080, 1920);
    ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
    ui = eng::SceneObject::Create("UI")->AddComponent<ZVM::Shell::Manager_ZVM_Standard_UI>();
  }

  // Gives null when no box was shown, so callers check the result before using it.
  Controller_ZVM_Message_Box* Open() {
    Controller_ZVM_Message_Box* box = Manager_Roll_Mere_Avatar::ShowNicknameInputMessageBox(
        "Edit name", "Pick a name", "YOU",
        [this](const std::string& text) { submitted.push_back(text); });
    // The box is moved under the test's canvas and given one frame there before a test types into
    // it or taps it.
    if (box != nullptr) box->GetSceneObject()->SetParent(canvas->GetSceneObject(), false);
    frames.Tick();
    return box;
  }

  testing_support::FrameDriver frames;
  // Built from frames, so it has to stay declared after it: members are initialised in the order
  // of their declaration.
  testing_support::UiDriver driver{frames};
  eng::Canvas* canvas = nullptr;
  ZVM::Shell::Manager_ZVM_Standard_UI* ui = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(NicknameDialogTest, TypingFiltersLimitsAndEnablesOkOnlyForAName) {
  Controller_ZVM_Message_Box* box = Open();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetInputFieldText(), "YOU");
  ASSERT_NE(NicknameBoxLayout(box), nullptr);
  // A single space, not an empty string, stands for "no error"; the loop below compares with the
  // same value.
  EXPECT_EQ(NicknameBoxLayout(box)->inputErrorText->Text(), " ");
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
    bool okEnabled;
  };
  // Filtering and enabling are separate rules. "Zoë-Ann!" loses the accented letter, the hyphen
  // and the exclamation mark and leaves "ZoAnn". Four spaces are all permitted characters and stay
  // in the field, but they make no name, so OK is off. Of seventeen letters the last is refused
  // and the first sixteen remain.
  const Case cases[] = {
      {"letters digits and spaces", "Ada 42", "Ada 42", true},
      {"punctuation and accents are dropped", "Zoë-Ann!", "ZoAnn", true},
      {"spaces only", "    ", "    ", false},
      {"sixteen characters", "abcdefghijklmnop", "abcdefghijklmnop", true},
      {"a seventeenth cannot be entered", "abcdefghijklmnopq", "abcdefghijklmnop", true},
      {"nothing", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Typing replaces what the field held, so no row carries over text from the one before, and
    // typing nothing empties it.
    ASSERT_TRUE(driver.TypeText("InputField", c.typed));
    EXPECT_EQ(box->GetInputFieldText(), c.kept);
    EXPECT_EQ(NicknameBoxLayout(box)->button2->IsInteractable(), c.okEnabled);
    // The error text and the button must agree: the text is blank exactly when OK can be pressed.
    EXPECT_EQ(NicknameBoxLayout(box)->inputErrorText->Text() == " ", c.okEnabled);
  }
}

TEST_F(NicknameDialogTest, OkSendsTheTextAndCancelSendsNothingBothCloseTheBox) {
  struct Case {
    const char* button;
    std::vector<std::string> sent;
  };
  for (const Case& c : {Case{"Button2", {"Kai"}}, Case{"Button1", {}}}) {
    SCOPED_TRACE(c.button);
    submitted.clear();
    // Held through a handle because the tap destroys the box, and the handle can still be asked
    // afterwards whether it is alive.
    eng::ObjPtr<Controller_ZVM_Message_Box> box(Open());
    ASSERT_TRUE(box);
    ASSERT_TRUE(driver.TypeText("InputField", "Kai"));
    ASSERT_TRUE(driver.Tap(c.button));
    frames.Tick();
    EXPECT_EQ(submitted, c.sent);
    EXPECT_FALSE(box.IsAlive());
  }
}

TEST_F(NicknameDialogTest, AButtonActionMayDestroyTheBoxOrTheUiManager) {
  struct Case {
    const char* name;
    bool destroyManager;
  };
  for (const Case c : {Case{"the box", false}, Case{"the UI manager and the box", true}}) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<Controller_ZVM_Message_Box> box;
    // Open is not used here because the action needs a handle to the box itself. The lambda
    // captures that handle by reference while it is still empty; it is filled after the call
    // returns and read only when the button fires.
    Controller_ZVM_Message_Box* raw = Manager_Roll_Mere_Avatar::ShowNicknameInputMessageBox(
        "t", "m", "Name", [this, c, &box](const std::string& text) {
          submitted.push_back(text);
          if (c.destroyManager) eng::DestroyImmediate(ui->GetSceneObject());
          eng::DestroyImmediate(box->GetSceneObject());
        });
    ASSERT_NE(raw, nullptr);
    box = raw;
    // The click is invoked directly, as this box was never placed under the canvas. When the
    // action returns, control goes back into button code whose box, and in the second row also the
    // UI manager, no longer exists.
    NicknameBoxLayout(raw)->button2->OnClick().Invoke();
    EXPECT_FALSE(box.IsAlive());
    EXPECT_EQ(submitted.back(), "Name");
    if (c.destroyManager) SetUp();
  }
}

class AvatarSelectorTest : public NicknameDialogTest {
 protected:
  void SetUp() override {
    NicknameDialogTest::SetUp();
    avatar = eng::SceneObject::Create("Avatar")->AddComponent<Manager_Roll_Mere_Avatar>();
    avatar->playerAvatars = {{10, "avatars/cat"}, {20, "avatars/dog"}, {30, "avatars/owl"}};
    avatar->usersDefaultAvatarId = 20;
  }

  // Either callback may be null; tests that do not watch the outcome pass nullptr for both.
  ZVM::Shell::Controller_ZVM_Avatar_Selector* OpenSelector(std::function<void()> onNew,
                                                           std::function<void()> onDismissed) {
    auto* selector = avatar->ShowAvatarSelectorView(std::move(onNew), std::move(onDismissed));
    selector->GetSceneObject()->SetParent(canvas->GetSceneObject(), false);
    frames.Tick();
    return selector;
  }

  Manager_Roll_Mere_Avatar* avatar = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AvatarSelectorTest, TheSelectorStartsAtTheChosenAvatarOrAtTheFirst) {
  struct Case {
    int32_t chosen;
    int32_t start;
  };
  // Id 99 is not in the list and starts at 0, even though the default avatar 20 sits at index 1.
  for (const Case c : {Case{30, 2}, Case{20, 1}, Case{99, 0}}) {
    SCOPED_TRACE(c.chosen);
    avatar->SetUsersCurrAvatarId(c.chosen);
    auto* selector = OpenSelector(nullptr, nullptr);
    EXPECT_EQ(selector->selectedIndex(), c.start);
    EXPECT_EQ(selector->editNameText(), "YOU");
    // Nothing was tapped to close this selector, so it is removed by hand before the next row
    // opens another one.
    eng::DestroyImmediate(selector->GetSceneObject());
  }
}

TEST_F(AvatarSelectorTest, TheSettingsMenusAvatarLinkOpensTheSelector) {
  avatar->SetUsersCurrAvatarId(20);
  const auto entries = Rollmere::Settings_Roll_Mere_User::GetSettingsMenuEntries();
  // Looked up by its ID, so the link may move within the menu without breaking the test.
  const auto link =
      std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e->ID == "Avatar"; });
  ASSERT_NE(link, entries.end());
  auto* row = dynamic_cast<ZVM::Shell::Link_ZVM_List_View_Entry_Model*>(link->get());
  ASSERT_TRUE(row != nullptr && row->onSelected);
  row->onSelected();
  // The menu row opens the selector itself and returns no pointer to it, so it has to be found by
  // its object name.
  eng::SceneObject* opened = eng::SceneObject::FindInWorld("AvatarSelector");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetComponent<ZVM::Shell::Controller_ZVM_Avatar_Selector>()->selectedIndex(), 1);
}

TEST_F(AvatarSelectorTest, DoneTakesTheTappedAvatarBackKeepsTheOldOneBothClose) {
  struct Case {
    const char* button;
    int32_t id;
    std::vector<std::string> calls;
  };
  // Index 2 is selected in both rows and stands for id 30. Done stores it and reports "new" before
  // "dismissed"; Back reports only "dismissed" and leaves id 10.
  const Case cases[] = {{"Done", 30, {"new", "dismissed"}}, {"Back", 10, {"dismissed"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The Done row leaves 30 behind. Without this reset the Back row would begin with 30, and a
    // kept avatar could not be told from a taken one.
    avatar->SetUsersCurrAvatarId(10);
    calls.clear();
    eng::ObjPtr<ZVM::Shell::Controller_ZVM_Avatar_Selector> selector(
        OpenSelector([this] { calls.push_back("new"); }, [this] { calls.push_back("dismissed"); }));
    selector->Select(2);
    ASSERT_TRUE(driver.Tap(std::string("AvatarSelector/Layout/") + c.button));
    frames.Tick();
    EXPECT_EQ(avatar->GetUsersCurrAvatarId(), c.id);
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(selector.IsAlive());
  }
}

TEST_F(AvatarSelectorTest, EditingTheNameShowsItOnTheSelectorAndABlankNameIsIgnored) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // One selector stays open for both rows, so the blank name in the second is checked against the
  // "Zed 9" that the first one set.
  auto* selector = OpenSelector(nullptr, nullptr);
  for (const Case c : {Case{"Zed 9", "Zed 9"}, Case{"   ", "Zed 9"}}) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(driver.Tap("AvatarSelector/Layout/EditName/EditNameButton"));
    // The box the view stack shows.
    auto* box = dynamic_cast<Controller_ZVM_Message_Box*>(ui->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    // This box was opened by the selector and not by Open, so it needs the same move and frame
    // before it can be typed into.
    box->GetSceneObject()->SetParent(canvas->GetSceneObject(), false);
    frames.Tick();
    ASSERT_TRUE(driver.TypeText("InputField", c.typed));
    // OK is disabled for a blank name; a send forced through is still ignored.
    NicknameBoxLayout(box)->button2->OnClick().Invoke();
    frames.Tick();
    EXPECT_EQ(avatar->GetUsersCurrentName(), c.name);
    EXPECT_EQ(selector->editNameText(), c.name);
  }
}

TEST_F(AvatarSelectorTest, ADoneActionMayDestroyTheSelectorOrTheManager) {
  struct Case {
    const char* name;
    bool destroySelector;
    bool destroyManager;
  };
  const Case cases[] = {
      {"the selector", true, false}, {"the manager", false, true}, {"both", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    eng::ObjPtr<ZVM::Shell::Controller_ZVM_Avatar_Selector> selector;
    // The avatar member is a raw pointer and cannot tell that the manager was destroyed; this
    // handle can.
    eng::ObjPtr<Manager_Roll_Mere_Avatar> manager(avatar);
    selector = OpenSelector(
        [this, c, &selector, &manager] {
          calls.push_back("new");
          // The selector handle is captured by reference and gets its value only when OpenSelector
          // returns, well before the tap runs this action.
          if (c.destroySelector && selector) eng::DestroyImmediate(selector->GetSceneObject());
          if (c.destroyManager && manager) eng::DestroyImmediate(manager->GetSceneObject());
        },
        [this] { calls.push_back("dismissed"); });
    ASSERT_TRUE(driver.Tap("AvatarSelector/Layout/Done"));
    frames.Tick();
    // The dismissed action still has to run after the first one has destroyed the selector, the
    // manager or both, so neither object can be relied on between the two calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "dismissed"}));
    EXPECT_FALSE(selector.IsAlive());
    EXPECT_EQ(manager.IsAlive(), !c.destroyManager);
    // The second row destroys the manager, and the third needs a live one to open its selector. A
    // single avatar is enough, as these rows select nothing.
    if (!manager) {
      avatar = eng::SceneObject::Create("Avatar")->AddComponent<Manager_Roll_Mere_Avatar>();
      avatar->playerAvatars = {{10, "avatars/cat"}};
    }
  }
}

}  // namespace
