// The input field's editing state, selection, caret, password display, scrolling and the
// keyboard-height event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/soft_keyboard.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace input_field_editing_test {

using eng::InputField;

// A field of the advanced kind, as a package's subclass makes it.
class AdvancedField : public eng::Cloneable<AdvancedField, InputField> {
 public:
  // The kind is handed to the base at construction, so a subclass chooses it here and not through
  // a setter.
  AdvancedField() : Cloneable(InputField::Kind::Advanced) {}
};

// Starts with an empty canvas; each test makes the fields it needs through MakeField. All of them
// write to one log with their name in front, so the order of events can be checked with an exact
// match.
class InputFieldEditingTest : public ::testing::Test {
 protected:
  template <class T = InputField>
  T* MakeField(const std::string& name) {
    eng::LayoutRect* rect =
        ui_test_tree::Centered(canvas->GetSceneObject(), name, {0, 0}, {400, 80});
    T* made = rect->GetSceneObject()->template AddComponent<T>();
    eng::LayoutRect* text_rect = ui_test_tree::Stretched(rect->GetSceneObject(), "Text");
    made->SetTextComponent(text_rect->GetSceneObject()->template AddComponent<eng::Label>());
    // The name is captured by value because the listener runs long after MakeField has returned.
    made->OnEndEdit().AddListener(
        [this, name](const std::string& text) { log.push_back(name + " end " + text); });
    made->OnSelectionChanged().AddListener([this, name](bool selected) {
      log.push_back(name + (selected ? " selected" : " deselected"));
    });
    return made;
  }

  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    canvas = ui_test_tree::OverlayCanvas("Canvas");
  }

  testing_support::FrameDriver frames;
  eng::Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputFieldEditingTest, TheKindIsTheEnginesUnlessASubclassSaysOtherwise) {
  EXPECT_EQ(MakeField("Plain")->kind(), InputField::Kind::Engine);
  EXPECT_EQ(MakeField<AdvancedField>("Advanced")->kind(), InputField::Kind::Advanced);
}

TEST_F(InputFieldEditingTest, DeactivatingEndsEditingKeepingTheText) {
  InputField* field = MakeField("Name");
  field->ActivateInputField();
  field->ReceiveText("Ada");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(InputField::LastSelected(), field);
  field->DeactivateInputField();
  field->DeactivateInputField();  // not editing any more: no second end
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "Ada");
  // MakeField listens for selection changes too, so this exact match also shows that a field of
  // the engine's kind raises none when it is activated and deactivated.
  EXPECT_EQ(log, (std::vector<std::string>{"Name end Ada"}));
}

TEST_F(InputFieldEditingTest, ProgrammaticSelectionRaisesTheSelectionEvent) {
  auto* field = MakeField<AdvancedField>("Mail");
  field->SetTextWithoutNotify("a@b.c");
  field->ManualSelect();
  EXPECT_EQ(field->stringPosition(), 5);  // caret at the end
  field->ManualDeselect();
  field->ManualDeselect();
  // Deselecting an advanced field raises two events, the deselection first and then the end of the
  // edit with its text. The second ManualDeselect finds nothing selected and adds no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"Mail selected", "Mail deselected", "Mail end a@b.c"}));
}

TEST_F(InputFieldEditingTest, APasswordShowsMasked) {
  auto* field = MakeField<AdvancedField>("Password");
  // A second label beside the text component, which has to show the same masked text.
  auto* processed =
      eng::SceneObject::Create("Processed", field->GetSceneObject())->AddComponent<eng::Label>();
  field->SetProcessedTextComponent(processed);
  field->SetContentType(InputField::ContentType::Password);
  field->ReceiveText("s3cret");
  EXPECT_EQ(field->text(), "s3cret");
  // One asterisk stands for each character, six for "s3cret"; only the text shown is masked, while
  // text() still returns what was typed.
  EXPECT_EQ(field->ProcessedText(), "******");
  EXPECT_EQ(field->TextComponent()->Text(), "******");
  EXPECT_EQ(processed->Text(), "******");
}

TEST_F(InputFieldEditingTest, AVisiblePasswordShowsItsTextUntilHiddenAgain) {
  auto* field = MakeField<AdvancedField>("Password");
  field->SetContentType(InputField::ContentType::Password);
  field->ReceiveText("s3cret");
  EXPECT_FALSE(field->IsPasswordVisible());
  field->SetPasswordVisible(true);
  // Changing the flag refreshes the label at once: no frame is ticked between the call and the
  // check.
  EXPECT_EQ(field->TextComponent()->Text(), "s3cret");
  field->SetPasswordVisible(false);
  EXPECT_EQ(field->TextComponent()->Text(), "******");
  // The flag masks only passwords.
  field->SetContentType(InputField::ContentType::Standard);
  // The flag is still set to hidden here, so the plain text comes from the content type alone, and
  // changing the type refreshes the label too.
  EXPECT_EQ(field->TextComponent()->Text(), "s3cret");
}

TEST_F(InputFieldEditingTest, AppendInsertsAtTheCaretOverTheSelectionWithinTheLimit) {
  struct Case {
    const char* name;
    // Equal select and caret positions mean a bare caret, different ones a selection to be
    // replaced. A limit of 0 means none: the first case grows from four to six characters under
    // it.
    int select, caret, limit;
    std::string appended, text;
    int caret_after;
  };
  // In the second case "bc" lies between 1 and 3, so "Z" replaces it and the caret ends behind it
  // at 2. In the third, four characters under a limit of 5 leave room for one, so only the "X" of
  // "XYZ" goes in.
  const Case cases[] = {
      {"at the caret", 2, 2, 0, "XY", "abXYcd", 4},
      {"over a selection", 1, 3, 0, "Z", "aZd", 2},
      {"cut at the limit", 4, 4, 5, "XYZ", "abcdX", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputField* field = MakeField(c.name);
    field->SetTextWithoutNotify("abcd");
    field->SetCharacterLimit(c.limit);
    field->SetSelection(c.select, c.caret);
    field->Append(c.appended);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->stringPosition(), c.caret_after);
  }
}

TEST_F(InputFieldEditingTest, TheSelectedTextLiesBetweenCaretAndSelectPosition) {
  InputField* field = MakeField("Name");
  field->SetTextWithoutNotify("hello world");
  field->SetSelection(6, 11);
  EXPECT_EQ(field->SelectedText(), "world");
  // The caret lies before the select position here; the selected text is the same stretch
  // whichever end comes first.
  field->SetSelection(5, 0);
  EXPECT_EQ(field->SelectedText(), "hello");
  field->SetSelection(3, 3);
  EXPECT_EQ(field->SelectedText(), "");
}

TEST_F(InputFieldEditingTest, ACharactersOriginAndAscenderComeFromItsCell) {
  InputField* field = MakeField("Name");
  field->SetTextWithoutNotify("ab");
  const eng::TextInfo& info = field->TextComponent()->GetTextInfo();
  eng::Vector2 point;
  // The point joins the left edge of the character's cell with its top. Index 1 is the "b"; index
  // 2 is one past the last character, so the call below returns false.
  ASSERT_TRUE(field->CharacterOriginAndAscender(1, point));
  EXPECT_FLOAT_EQ(point.x, info.characters[1].cell.XMin());
  EXPECT_FLOAT_EQ(point.y, info.characters[1].cell.YMax());
  EXPECT_FALSE(field->CharacterOriginAndAscender(2, point));
  EXPECT_EQ(field->GetCaretPositionFromStringIndex(1), 1);
  EXPECT_EQ(field->GetCaretPositionFromStringIndex(9), 2);  // past the end: the count
}

TEST_F(InputFieldEditingTest, WhileSelectedAKeyboardChangeRaisesItsHeight) {
  auto* field = MakeField<AdvancedField>("Mail");
  std::vector<int> heights;
  field->OnKeyboardHeightChanged().AddListener([&](int h) { heights.push_back(h); });
  // This height comes while the field is not selected, so it is neither reported now nor made up
  // for once the field is selected.
  eng::SoftKeyboard::Show(300);
  frames.Tick();
  EXPECT_TRUE(heights.empty());  // not selected
  field->ManualSelect();
  eng::SoftKeyboard::Show(820);
  // Two frames pass at the same height but only one 820 is logged: the event follows changes, not
  // frames. Hiding the keyboard counts as a change to 0.
  frames.Tick(2);
  eng::SoftKeyboard::Hide();
  frames.Tick();
  EXPECT_EQ(heights, (std::vector<int>{820, 0}));
}

TEST_F(InputFieldEditingTest, AListenerMayDestroyTheField) {
  struct Case {
    const char* name;
    std::function<void(InputField*)> act;
  };
  const Case cases[] = {
      {"on deselect",
       [](InputField* f) {
         f->ManualSelect();
         f->ManualDeselect();
       }},
      {"on end edit",
       [](InputField* f) {
         f->ActivateInputField();
         f->DeactivateInputField();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* field = MakeField<AdvancedField>(c.name);
    // Watches the field from outside, since the pointer itself says nothing once a listener has
    // destroyed the object.
    eng::ObjPtr<InputField> alive(field);
    eng::SceneObject* object = field->GetSceneObject();
    // ManualSelect raises this event with true first; acting only on false lets the field live
    // until it is deselected.
    field->OnSelectionChanged().AddListener([object](bool s) {
      if (!s) eng::DestroyImmediate(object);
    });
    field->OnEndEdit().AddListener([object](const std::string&) {
      if (object->IsAlive()) eng::DestroyImmediate(object);
    });
    c.act(field);
    EXPECT_FALSE(alive.IsAlive());
  }
}

TEST_F(InputFieldEditingTest, AMultiLineTextTallerThanItsViewportScrollsWithinItsSize) {
  InputField* field = MakeField("Notes");
  // The line breaks in the text below need a multi-line field to make it taller than the viewport.
  field->SetLineType(InputField::LineType::MultiLineNewline);
  field->SetTextWithoutNotify("one\ntwo\nthree\nfour\nfive");
  EXPECT_LT(field->VisibleFraction(), 1.0f);
  // Scroll adds to the offset and clamps the sum: 0 + 30 stays 30, 30 - 100 becomes 0, and 10000
  // stops at the overflow.
  field->Scroll(30);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 30.0f);
  field->Scroll(-100);
  EXPECT_FLOAT_EQ(field->ScrollOffset(), 0.0f);
  field->Scroll(10000);
  // The furthest offset is the part of the text's height that does not fit, which brings the last
  // line to the viewport's bottom edge.
  const float overflow =
      field->TextComponent()->PreferredHeight() - field->TextViewport()->Size().y;
  EXPECT_FLOAT_EQ(field->ScrollOffset(), overflow);
}

}  // namespace input_field_editing_test
