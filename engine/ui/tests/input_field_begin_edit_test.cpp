// The input field's edit-start and caret events: raised once when editing starts (by a tap or
// from code) and for each real caret move, and safe for a listener that destroys the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace input_field_begin_edit_test {

// Builds one field named "Code" on an overlay canvas and writes its edit-start and caret events
// into one list, so that tests can check their order as well as their number. SetUp can be called
// again within a test to get a new field.
class InputFieldBeginEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* rect =
        ui_test_tree::Centered(canvas->GetSceneObject(), "Code", {0, 0}, {400, 80});
    field = rect->GetSceneObject()->AddComponent<eng::InputField>();
    field->SetTextComponent(ui_test_tree::Stretched(rect->GetSceneObject(), "Text")
                                ->GetSceneObject()
                                ->AddComponent<eng::Label>());
    field->OnBeginEdit().AddListener([this] { seen.push_back("begin"); });
    field->OnCaretMoved().AddListener(
        [this](int caret) { seen.push_back("caret " + std::to_string(caret)); });
  }

  testing_support::FrameDriver frames;
  testing_support::UiDriver ui{frames};
  eng::InputField* field = nullptr;
  std::vector<std::string> seen;
};

TEST_F(InputFieldBeginEditTest, EditingStartsOnceAndTheCaretReportsOnlyRealMoves) {
  field->SetTextWithoutNotify("1234");
  frames.Tick();
  ASSERT_TRUE(ui.Tap("Code"));
  field->ActivateInputField();  // already editing: nothing more
  // The second argument is the caret that gets reported: (1, 1) logs "caret 1", the same call
  // again logs nothing, and (1, 3) logs "caret 3".
  field->SetSelection(1, 1);
  field->SetSelection(1, 1);
  field->SetSelection(1, 3);
  EXPECT_EQ(seen.front(), "begin");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "begin"), 1);
  // Only the last two entries are compared, which leaves open whether the tap itself logged a
  // caret move before them.
  EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()),
            (std::vector<std::string>{"caret 1", "caret 3"}));
  field->DeactivateInputField();
  seen.clear();
  // Selecting from code starts a new edit after the last one ended, and here reports no caret move
  // with it.
  field->ManualSelect();
  EXPECT_EQ(seen, std::vector<std::string>{"begin"});
}

TEST_F(InputFieldBeginEditTest, AListenerMayDestroyTheFieldWhenEditingStarts) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each gets the
    // field and the driver as arguments.
    void (*start)(eng::InputField&, testing_support::UiDriver&);
  };
  const Case cases[] = {
      {"tap", [](eng::InputField&, testing_support::UiDriver& ui) { ui.Tap("Code"); }},
      {"activate", [](eng::InputField& f, testing_support::UiDriver&) { f.ActivateInputField(); }},
      {"caret", [](eng::InputField& f, testing_support::UiDriver&) { f.SetSelection(0, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetTextWithoutNotify("1234");
    frames.Tick();
    // The object is held through an ObjPtr because it is asked whether it still lives after its
    // destruction, which a raw pointer could not answer.
    eng::ObjPtr<eng::SceneObject> owner(field->GetSceneObject());
    auto destroy = [owner] { eng::DestroyImmediate(owner.Get()); };
    // Both events get the destroying listener, so whichever one the case raises first ends the
    // field while the field's own call is still running.
    field->OnBeginEdit().AddListener(destroy);
    field->OnCaretMoved().AddListener([destroy](int) { destroy(); });
    c.start(*field, ui);
    EXPECT_FALSE(owner.IsAlive());
    seen.clear();
    // The old field is gone and `field` dangles until this call, which builds a new canvas and
    // field for the next case. The log is emptied first so no entries carry over.
    SetUp();
  }
}

TEST_F(InputFieldBeginEditTest, AClonedFieldKeepsItsColoursAndHint) {
  field->SetCaretColor(eng::Color(0, 0, 0, 0));
  field->SetSelectionColor(eng::Color(0, 0, 0, 0));
  field->SetAutofillHint("oneTimeCode");
  // Instantiate copies the whole scene object, so the values read below come from the copy's own
  // component and must have been carried over by its cloning.
  auto* copy = eng::Instantiate(field->GetSceneObject())->GetComponent<eng::InputField>();
  EXPECT_EQ(copy->caretColor(), eng::Color(0, 0, 0, 0));
  EXPECT_EQ(copy->selectionColor(), eng::Color(0, 0, 0, 0));
  EXPECT_EQ(copy->autofillHint(), "oneTimeCode");
}

}  // namespace input_field_begin_edit_test
