// The diagnostic log view over a real view stack: rows newest first and reused, short rows at
// their own height and long ones toggled from 500, the search, clearing, the mail export
// through the link opener, and a done action that destroys the view.
#include "meta/shell/ui/controller_zvm_log_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/uri.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "services/open_url.h"

namespace controller_zvm_log_view_test {

using ZVM::Shell::Controller_ZVM_Log_View;
using ZVM::Shell::Elements_ZVM_Log_View;

// The three pairs at one half and the zero offset are the same for every rect, so only the size
// differs between callers. The rect is returned rather than its object because some elements
// fields store the rect itself.
eng::LayoutRect* Child(eng::SceneObject* parent, const char* name, eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

eng::Button* MakeButton(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name, {200, 100})->GetSceneObject();
  object->AddComponent<eng::Image>();
  return object->AddComponent<eng::Button>();
}

// Builds an inactive view by hand and wires the fields of its elements component, which the
// controller finds through layoutPrefabs. The caller owns the result and destroys it once a view
// has been instantiated from it.
Controller_ZVM_Log_View* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("LogView");
  // Switched off before the controller is added, so nothing in this tree is active while the
  // element references are still unset.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Log_View>();
  eng::SceneObject* layout = Child(root, "Layout", {1000, 1800})->GetSceneObject();
  auto* e = layout->AddComponent<Elements_ZVM_Log_View>();
  e->doneButton = MakeButton(layout, "Done");
  e->clearButton = MakeButton(layout, "Clear");
  e->emailButton = MakeButton(layout, "Email");
  e->searchButton = MakeButton(layout, "Search");
  eng::SceneObject* field = Child(layout, "SearchField", {600, 100})->GetSceneObject();
  auto* input = field->AddComponent<eng::InputField>();
  input->SetTextComponent(
      Child(field, "Text", {600, 100})->GetSceneObject()->AddComponent<eng::Label>());
  e->searchInputField = input;
  eng::LayoutRect* scroll = Child(layout, "Scroll", {900, 1400});
  e->logViewScroll = scroll->GetSceneObject()->AddComponent<eng::ScrollView>();
  eng::LayoutRect* rows = Child(scroll->GetSceneObject(), "Rows", {900, 1400});
  auto* group = rows->GetSceneObject()->AddComponent<eng::VerticalLayoutGroup>();
  // The group sets each row's height from its layout values, and without forced expansion spare
  // room is not shared out among the rows. Stretched rows would break the exact height checks,
  // such as a short row measuring just its preferred height.
  group->SetChildControlHeight(true);
  group->SetChildForceExpandHeight(false);
  // The list grows with its rows, as a scrolled list does.
  rows->GetSceneObject()->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  e->logViewLayout = rows;
  e->logViewScroll->SetContent(rows);
  // The one row that serves as the pattern for the list. It has to carry everything the tests use
  // on a created row: a label for text and preferred height, and a button for the toggle.
  eng::LayoutRect* row = Child(rows->GetSceneObject(), "Row", {900, 100});
  auto* label = row->GetSceneObject()->AddComponent<eng::Label>();
  label->SetFontSize(36);
  row->GetSceneObject()->AddComponent<eng::Button>()->SetTargetGraphic(
      row->GetSceneObject()->AddComponent<eng::Image>());
  row->GetSceneObject()->AddComponent<eng::LayoutElement>();
  e->logViewTemplate = label;
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

// Numbers rise with age reversed: statement 0 is the oldest and the last index is the newest, so a
// list of five should be shown starting from statement 4.
std::vector<std::string> Statements(int count, const std::string& prefix = "statement ") {
  std::vector<std::string> statements;
  for (int i = 0; i < count; ++i) statements.push_back(prefix + std::to_string(i));
  return statements;
}

class LogViewTest : public ::testing::Test {
 public:
  void SetUp() override {
    Controller_ZVM_Log_View* templ = BuildTemplate();
    view = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
    // The template can go at once because the tests work only with the instance; view keeps
    // pointing to that one.
    eng::DestroyImmediate(templ->GetSceneObject());
    scene.ui->ShowView(view.Get());
    scene.Settle();
    // The opener's delay is set to zero and the recorded links are cleared, since both are static
    // state that outlives a single test. Without the clearing, MailedBody could read a draft left
    // by an earlier test.
    Corvel::Plugins::OpenUrl::SetDelay(0);
    eng::Application::ClearOpenedURLs();
  }
  Elements_ZVM_Log_View* E() const { return view->currentlyDisplayedElement(); }
  // Sets the controller's list and fills the rows directly, without going through the logger. Both
  // are needed: clearing and mailing are checked against logStatements, while the rows come from
  // LoadEntries.
  void Load(const std::vector<std::string>& statements) {
    view->logStatements = statements;
    E()->LoadEntries(statements);
  }
  // Reads rows in createdViews order and skips the inactive ones, because rows beyond the current
  // list stay in createdViews hidden, still holding an object.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> rows;
    for (const auto& row : E()->createdViews) {
      if (row && row->GetSceneObject()->ActiveSelf()) rows.push_back(row->Text());
    }
    return rows;
  }
  // Engine frames and view-stack frames for the given time.
  void Run(float seconds) {
    // Adding one half rounds to the nearest frame: 0.1 s gives 6 frames and 0.15 s gives 9. Plain
    // truncation could lose a frame to float error.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      scene.driver.Tick();
      scene.Frame(1.0f / 60.0f);
    }
  }
  float RowHeight(int index) const {
    // Forces the layout now, so the height read reflects the latest toggle step and not the
    // previous layout pass.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(E()->logViewLayout.Get());
    return eng::LayoutRect::Of(E()->createdViews[static_cast<size_t>(index)]->GetSceneObject())
        ->Size()
        .y;
  }
  // The mail body the opener was given.
  std::string MailedBody() const {
    const auto& opened = eng::Application::openedURLs();
    if (opened.empty()) return "(nothing opened)";
    const std::string prefix = "mailto:?subject=&body=";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The bracketed return texts make a failed comparison say which step went wrong.
    if (opened.back().rfind(prefix, 0) != 0) return "(not a mail draft)";
    return rt::Uri::UnescapeDataString(opened.back().substr(prefix.size()));
  }

  view_test::Scene scene;
  eng::ObjPtr<Controller_ZVM_Log_View> view;
};

TEST_F(LogViewTest, RowsShowTheNewestFirstAndRowsPastTheListHide) {
  Load(Statements(5));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"statement 4", "statement 3", "statement 2",
                                                   "statement 1", "statement 0"}));
  Load(Statements(3, "again "));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"again 2", "again 1", "again 0"}));
  EXPECT_EQ(E()->createdViews.size(), 5u) << "the rows are reused";
  EXPECT_FALSE(E()->logViewTemplate->GetSceneObject()->ActiveSelf()) << "the template stays hidden";
}

TEST_F(LogViewTest, ShortRowsTakeTheirHeightAndLongOnesToggleFrom500) {
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "line " + std::to_string(i) + "\n";
  // The long text is loaded first and is therefore the older entry, which puts it at index 1 and
  // the short one at index 0.
  Load({longText, "short"});
  eng::Label* shortRow = E()->createdViews[0].Get();
  eng::Label* longRow = E()->createdViews[1].Get();
  const float full = longRow->PreferredHeight();
  // These two checks keep the test meaningful: the long row must exceed the 500 limit and the
  // short one must stay under it, whatever the font measures.
  ASSERT_GT(full, 500.0f);
  ASSERT_LT(shortRow->PreferredHeight(), 500.0f);
  EXPECT_FLOAT_EQ(RowHeight(0), shortRow->PreferredHeight());
  EXPECT_FLOAT_EQ(RowHeight(1), 500.0f);
  longRow->GetSceneObject()->GetComponent<eng::Button>()->OnClick().Invoke();
  // Six frames land inside the 0.2 s opening, so the height must lie strictly between shut and
  // full. The next nine bring the total to 0.25 s, past the end.
  Run(0.1f);
  const float halfway = RowHeight(1);
  EXPECT_GT(halfway, 500.0f);
  EXPECT_LT(halfway, full);
  Run(0.15f);
  EXPECT_NEAR(RowHeight(1), full, 0.01f) << "open after 0.2 s";
  longRow->GetSceneObject()->GetComponent<eng::Button>()->OnClick().Invoke();
  Run(0.25f);
  EXPECT_NEAR(RowHeight(1), 500.0f, 0.01f) << "shut again";
  shortRow->GetSceneObject()->GetComponent<eng::Button>()->OnClick().Invoke();
  Run(0.25f);
  EXPECT_FLOAT_EQ(RowHeight(0), shortRow->PreferredHeight()) << "a short row does not toggle";
}

TEST_F(LogViewTest, TheSearchShowsTheRowsContainingItInAnyCase) {
  Load({"Loaded the table", "ERROR: no connection", "an error again"});
  E()->searchInputField->SetText("error");
  E()->searchButton->OnClick().Invoke();
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"an error again", "ERROR: no connection"}));
  // Called directly instead of through the button; the row that the search had hidden returns
  // without another Load.
  E()->InputSearch("");
  EXPECT_EQ(ShownRows().size(), 3u);
}

TEST_F(LogViewTest, ShowingListsTheLoggersLinesNewestFirstAndClearingForgetsThem) {
  // The view from SetUp was shown before these lines were logged, so a second one is built to pick
  // them up. The exact comparison below needs a logger history that holds nothing else at that
  // point.
  KVX::KVXLogger::Log("dealt a game");
  KVX::KVXLogger::LogWarning("slow frame");
  KVX::KVXLogger::LogError("save failed");
  Controller_ZVM_Log_View* templ = BuildTemplate();
  eng::ObjPtr<Controller_ZVM_Log_View> shown =
      scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
  eng::DestroyImmediate(templ->GetSceneObject());
  scene.ui->ShowView(shown.Get());
  scene.Settle();
  ASSERT_TRUE(shown);
  // E() and ShownRows() go through view, so it must be switched to the new instance before the
  // checks.
  view = shown;
  EXPECT_EQ(view->logStatements,
            (std::vector<std::string>{"dealt a game", "slow frame", "save failed"}));
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"save failed", "slow frame", "dealt a game"}));
  E()->clearButton->OnClick().Invoke();
  EXPECT_TRUE(ShownRows().empty());
  std::vector<std::string> history;
  // Clearing has to reach the logger too, or the next view shown would list the old lines again.
  KVX::KVXLogger::FillListWithHistory(KVX::KVXLogger::LogType::All, history,
                                      KVX::KVXLogger::HISTORY_COUNT);
  EXPECT_TRUE(history.empty());
}

TEST_F(LogViewTest, ClearingEmptiesTheList) {
  Load(Statements(4));
  E()->clearButton->OnClick().Invoke();
  EXPECT_TRUE(view->logStatements.empty());
  EXPECT_TRUE(ShownRows().empty());
}

TEST_F(LogViewTest, TheMailListsTheStatementsAndShortensLongTreasureDataEvents) {
  // The prefix is 20 characters, so this entry has exactly 100 and must pass unshortened, while
  // the next has 140 and is cut to 100 plus the dots.
  const std::string exact = "Treasure Data event " + std::string(80, 'x');  // 100 characters
  const std::string longEvent = "Treasure Data event " + std::string(120, 'y');
  // A session event keeps its tail from the bracket on. Here the tail is 24 characters, so 72 from
  // the front, 4 for the dots and space, and the tail make 100 before the closing dots.
  const std::string session =
      "Treasure Data event " + std::string(90, 'z') + "(td_session_event start)";
  // The tail alone is 98 characters, which with the 4 joining ones already passes 100, so nothing
  // of the front is kept.
  const std::string bigSession =
      "Treasure Data event " + std::string(90, 'w') + "(td_session_event " + std::string(80, 'v');
  view->logStatements = {"plain", exact, longEvent, session, bigSession};
  E()->emailButton->OnClick().Invoke();
  const std::string expected = "(Sorted by newest first):\n\nplain\n\n" + exact + "\n\n" +
                               longEvent.substr(0, 100) + "...\n\n" + session.substr(0, 95 - 23) +
                               "... (td_session_event start)...\n\n" + "... (td_session_event " +
                               std::string(80, 'v') + "...\n\n";
  EXPECT_EQ(MailedBody(), expected);
}

TEST_F(LogViewTest, TheMailBodyIsCutAt32760CharactersBeforeEscaping) {
  // The heading with its two line breaks takes 27 characters, leaving 32733 of the 40000 letters.
  // Escaping turns each line break into three characters, so a cut made afterwards would give a
  // shorter body once unescaped.
  view->logStatements = {std::string(40000, 'a')};
  view->OnEmailButtonPressed();
  const std::string body = MailedBody();
  EXPECT_EQ(body.size(), 32760u);
  EXPECT_EQ(body.rfind("(Sorted by newest first):\n\naaa", 0), 0u);
}

TEST_F(LogViewTest, ADoneActionThatDestroysTheViewEndsThePress) {
  // Tracks the object without keeping it alive, so it tests false after the destruction. The
  // captured locals outlive the press, but E() must not be used after it, since view is gone.
  eng::ObjPtr<eng::SceneObject> object(view->GetSceneObject());
  int calls = 0;
  view->delOnDoneButtonPressed = [&] {
    ++calls;
    eng::DestroyImmediate(object.Get());
  };
  E()->doneButton->OnClick().Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(object);
  // ShortenForEmail is static and can still be called with the view destroyed; text this short
  // comes back unchanged.
  EXPECT_TRUE(Controller_ZVM_Log_View::ShortenForEmail("short") == "short");
}

}  // namespace controller_zvm_log_view_test
