// The input field's edit hooks: a processing filter over each edit, a decoration of what is
// shown with its caret mapping, and the per-character validate hook that may rewrite the text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "testing/frame_driver.h"

namespace input_field_hooks_test {

// Upper-cases every edit and puts the caret at its start.
class Shout : public eng::IInputProcessingFilter {
 public:
  // Gets the state the edit would lead to and the one before it; the state returned is what the
  // field takes on. The edit is const, so the filter changes a copy.
  eng::InputEditState ProcessTextEditUpdate(const eng::InputEditState& next,
                                            const eng::InputEditState& previous) override {
    seen.push_back(previous.text);
    eng::InputEditState state = next;
    for (char16_t& c : state.text) {
      // Only a to z are shifted, and other characters pass unchanged. The arithmetic is done in
      // int, hence the cast back.
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    }
    // Both ends are set, as a start different from the end would leave a selection.
    state.selectionStart = state.selectionEnd = 0;
    return state;
  }
  std::vector<std::u16string> seen;
};

// Shows the text in brackets: the caret moves one on.
class Brackets : public eng::IInputDecorationFilter {
 public:
  std::u16string ProcessText(const std::u16string& text, int) override {
    return u"[" + text + u"]";
  }
  // This and DetermineCaret must undo each other, or the caret would drift between text and
  // display: caret 2 in "abc" is 3 in "[abc]", and 3 leads back to 2.
  int DetermineProcessedCaret(const std::u16string&, int caret, const std::u16string&) override {
    return caret + 1;
  }
  int DetermineCaret(const std::u16string&, const std::u16string&, int shown) override {
    return shown - 1;
  }
};

// The field stands on a bare scene object without canvas or event system, since the hooks are
// reached through calls on the field alone.
class InputFieldHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneObject* object = eng::SceneObject::Create("Field");
    field = object->AddComponent<eng::InputField>();
    label = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    field->SetTextComponent(label);
  }
  // Static engine state outlives a test's fixture, so it is reset here for the next one.
  void TearDown() override { rt::StaticReset::ResetAll(); }

  testing_support::FrameDriver frames;
  eng::InputField* field = nullptr;
  eng::Label* label = nullptr;
};

TEST_F(InputFieldHooksTest, ProcessingFilterRewritesEachEditAndPlacesTheCaret) {
  auto filter = std::make_shared<Shout>();
  field->SetProcessingFilter(filter);
  std::vector<std::string> changes;
  field->OnValueChanged().AddListener([&](const std::string& text) { changes.push_back(text); });
  field->Append("ab");
  // The filter left the caret at 0, so "c" goes in before "AB"; the filter then turns "cAB" into
  // "CAB". The change event carries the filtered text.
  field->Append("c");
  EXPECT_EQ(field->text(), "CAB");
  EXPECT_EQ(field->stringPosition(), 0);
  EXPECT_EQ(changes, (std::vector<std::string>{"AB", "CAB"}));
  EXPECT_EQ(filter->seen, (std::vector<std::u16string>{u"", u"AB"}));
}

TEST_F(InputFieldHooksTest, DecorationChangesOnlyWhatIsShown) {
  field->SetText("abc");
  field->SetDecorationFilter(std::make_shared<Brackets>());
  EXPECT_EQ(field->text(), "abc");
  // Setting the decoration redraws the label at once, though the text was set before it.
  EXPECT_EQ(label->Text(), "[abc]");
  field->SetSelection(2, 2);
  EXPECT_EQ(field->DisplayedCaret(), 3);
  field->SetDisplayedCaret(2);
  EXPECT_EQ(field->stringPosition(), 1);
}

TEST_F(InputFieldHooksTest, CharacterValidatorRewritesTheTextBeforeTheCharacterIsAppended) {
  // A separator after every second character; x is refused.
  field->SetCharacterValidator([](std::u16string& text, int& caret, char16_t c) -> char16_t {
    if (c == u'x') return 0;
    if (text.size() % 3 == 2) text.push_back(u'.');
    caret = static_cast<int>(text.size()) + 1;
    return c;
  });
  // Separators count towards the limit. At "12.34" the "5" brings a separator with it, 5 + 2 = 7
  // characters; "6", "7" and "8" then find the field full.
  field->SetCharacterLimit(7);
  for (char c : std::string("12x345678")) field->Append(std::string(1, c));
  EXPECT_EQ(field->text(), "12.34.5");
  EXPECT_EQ(field->stringPosition(), 7);
}

TEST_F(InputFieldHooksTest, AListenerMayDestroyTheFieldAfterAFilteredEdit) {
  field->SetProcessingFilter(std::make_shared<Shout>());
  eng::ObjPtr<eng::InputField> alive(field);
  field->OnValueChanged().AddListener(
      [this](const std::string&) { eng::DestroyImmediate(field->GetSceneObject()); });
  // The listener destroys the field while Append is still running, after the filter has done its
  // work; the tick below then runs a frame without the field.
  field->Append("a");
  EXPECT_FALSE(alive.IsAlive());
  frames.Tick();
}

}  // namespace input_field_hooks_test
