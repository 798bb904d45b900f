/*
 * Drives an input field the way a player and the game's code do, and compares its text, its label
 * and its events. Text comes in through the UI driver, through direct calls, or through the soft
 * keyboard, which holds typed text until a focused field takes it on a frame. A tap moves the
 * focus, ending the edit of the field left before the next one begins. Several tests destroy a
 * field from inside one of its own events, or from another field's, and check what still runs.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/soft_keyboard.h"
#include "engine/text/label.h"
#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"
#include "testing/ui_driver.h"

namespace {

using eng::InputField;

// The advanced package's kind of field.
struct AdvancedField : eng::Cloneable<AdvancedField, InputField> {
  // Passes the kind down to the input field's constructor; the two kinds differ below in their
  // selection events and in colouring the processed label.
  AdvancedField() : Cloneable(InputField::Kind::Advanced) {}
};

// Sets up one plain field, "Name", in the middle of the screen, with its label and a log of its
// change events. Tests that destroy the field call SetUp again, which replaces `field` and `label`
// but keeps the log.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 2000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* rect =
        ui_test_tree::Centered(canvas->GetSceneObject(), "Name", {0, 0}, {400, 80});
    field = rect->GetSceneObject()->AddComponent<InputField>();
    eng::LayoutRect* textRect = ui_test_tree::Stretched(rect->GetSceneObject(), "Text");
    label = textRect->GetSceneObject()->AddComponent<eng::Label>();
    field->SetTextComponent(label);
    // Added before any listener of a test, so it sees a change even when a later listener destroys
    // the field.
    field->OnValueChanged().AddListener(
        [this](const std::string& text) { changes.push_back(text); });
  }

  testing_support::FrameDriver frames;
  testing_support::UiDriver ui{frames};
  InputField* field = nullptr;
  eng::Label* label = nullptr;
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TypedTextPassesTheContentTypeOrTheValidatorThenTheLimit) {
  // Returns the character to keep it or 0 to drop it; the text and the caret play no part in the
  // choice.
  const auto lettersAndSpace = [](const std::u16string&, int, char16_t c) -> char16_t {
    return (c >= u'a' && c <= u'z') || c == u' ' ? c : 0;
  };
  struct Case {
    const char* name;
    InputField::ContentType type;
    bool withValidator;
    int limit;
    std::string typed;
    std::string shown;
  };
  // In "-1-2x3" the first minus leads the number and stays, the second is dropped with the "x",
  // leaving "-123". With the validator, "ab c1D" keeps the space that Alphanumeric would drop and
  // loses the "1" and "D" that it would keep. The limit counts after filtering: "a!!b!!c!!d"
  // reaches three characters at "c".
  const Case cases[] = {
      {"standard keeps everything", InputField::ContentType::Standard, false, 0, "a-b é!",
       "a-b é!"},
      {"alphanumeric drops the rest", InputField::ContentType::Alphanumeric, false, 0, "Ab 1-é!",
       "Ab1"},
      {"integer takes a leading minus only", InputField::ContentType::IntegerNumber, false, 0,
       "-1-2x3", "-123"},
      {"a validator replaces the content check", InputField::ContentType::Alphanumeric, true, 0,
       "ab c1D", "ab c"},
      {"the limit stops typing", InputField::ContentType::Standard, false, 4, "abcdef", "abcd"},
      {"dropped characters do not count", InputField::ContentType::Alphanumeric, false, 3,
       "a!!b!!c!!d", "abc"},
      {"empty", InputField::ContentType::Standard, false, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One field serves all cases, so the text, type, validator and limit are each set again, or
    // the last case's would still apply.
    field->SetTextWithoutNotify("");
    field->SetContentType(c.type);
    // An empty validator gives the decision back to the content type.
    field->SetValidator(c.withValidator ? InputField::Validator(lettersAndSpace)
                                        : InputField::Validator());
    field->SetCharacterLimit(c.limit);
    ASSERT_TRUE(ui.TypeText("Name", c.typed));
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(label->Text(), c.shown);
  }
}

TEST_F(InputFieldTest, ChangeEventsFollowRealChangesAndSettingMaySkipThem) {
  ASSERT_TRUE(ui.TypeText("Name", "abc"));
  // Typing through the driver replaces the text and does not add to it, so the field ends where it
  // was and raises nothing.
  ASSERT_TRUE(ui.TypeText("Name", "abc"));  // the same text: no change
  field->SetTextWithoutNotify("quiet");
  field->SetCharacterLimit(3);
  // The limit also cuts text set from code: "loud" becomes "lou", and the event carries the cut
  // text. "quiet" is missing from the log because it was set without notice.
  field->SetText("loud");
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "lou"}));
  EXPECT_EQ(label->Text(), "lou");
  field->SetInteractable(false);
  // The driver still returns true for a field that is not interactable, so only the unchanged text
  // shows that the typing was refused.
  ASSERT_TRUE(ui.TypeText("Name", "xyz"));
  EXPECT_EQ(field->text(), "lou");
}

TEST_F(InputFieldTest, AListenerMayDestroyTheFieldItListensTo) {
  struct Case {
    const char* name;
    bool bySubmit;
  };
  for (const Case c : {Case{"on change", false}, Case{"on submit", true}}) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<eng::SceneObject> owner(field->GetSceneObject());
    std::vector<std::string> seen;
    // Keeps the object through an ObjPtr copy and notes the text before destroying, so each call
    // leaves a trace.
    auto destroy = [owner, &seen](const std::string& text) {
      seen.push_back(text);
      eng::DestroyImmediate(owner.Get());
    };
    if (c.bySubmit) {
      field->OnEndEdit().AddListener(destroy);
      field->SetTextWithoutNotify("done");
      field->SubmitText();
    } else {
      field->OnValueChanged().AddListener(destroy);
      // Added after the destroying listener and still expected to run: the event goes on through
      // its listeners with the text intact after its field is gone, which gives "gone" and then
      // "gone!".
      field->OnValueChanged().AddListener(
          [&seen](const std::string& text) { seen.push_back(text + "!"); });
      field->ReceiveText("gone");
    }
    EXPECT_FALSE(owner.IsAlive());
    const std::vector<std::string> expected =
        c.bySubmit ? std::vector<std::string>{"done"} : std::vector<std::string>{"gone", "gone!"};
    EXPECT_EQ(seen, expected);
    // Makes a new field for the next case, as `field` points at the destroyed one.
    SetUp();
  }
}

TEST_F(InputFieldTest, ActivateAndDeactivateAskForTheKeyboardOnlyWhenTold) {
  struct Step {
    const char* name;
    bool activate;
    // The flag asks for the keyboard when activating and hides it when deactivating; false leaves
    // the request as it is.
    bool keyboardFlag;
    bool focused;
    bool keyboardRequested;
  };
  // The steps build on each other. The third ends the edit but leaves the request standing, so the
  // keyboard need not close and open again between two fields; only the fifth withdraws it.
  const Step steps[] = {
      {"activate without the keyboard", true, false, true, false},
      {"activate again with it: still one edit, now with the keyboard", true, true, true, true},
      {"deactivate keeping the keyboard for the next field", false, false, false, true},
      {"activate with the keyboard", true, true, true, true},
      {"deactivate hiding it", false, true, false, false},
  };
  std::vector<std::string> edits;
  field->OnBeginEdit().AddListener([&edits] { edits.push_back("begin"); });
  field->OnEndEdit().AddListener([&edits](const std::string&) { edits.push_back("end"); });
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.activate) {
      field->Activate(step.keyboardFlag);
    } else {
      field->Deactivate(step.keyboardFlag);
    }
    EXPECT_EQ(field->isFocused(), step.focused);
    EXPECT_EQ(field->IsKeyboardRequested(), step.keyboardRequested);
  }
  // Five steps make only two edits, because activating a focused field joins the edit already
  // running.
  EXPECT_EQ(edits, (std::vector<std::string>{"begin", "end", "begin", "end"}));
  // Disabling the field withdraws its request.
  field->Activate();
  // Disabling also ends the edit, so the field is no longer focused.
  field->SetEnabled(false);
  EXPECT_FALSE(field->IsKeyboardRequested());
  EXPECT_FALSE(field->isFocused());
}

// What the soft keyboard types reaches the field a tap focused, on its next update, and only that
// field: a second field focused later takes what is typed after; with no field focused the text
// waits for the next one focused. The done key ends the edit with the typed text.
TEST_F(InputFieldTest, TheSoftKeyboardsTextAndDoneKeyReachTheFieldATapFocused) {
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Second canvas");
  // The centres lie 300 apart and each field is 80 high, so the two do not overlap and a tap
  // reaches just the one named.
  eng::LayoutRect* rect =
      ui_test_tree::Centered(canvas->GetSceneObject(), "Code", {0, 300}, {400, 80});
  auto* code = rect->GetSceneObject()->AddComponent<InputField>();
  code->SetTextComponent(ui_test_tree::Stretched(rect->GetSceneObject(), "Text")
                             ->GetSceneObject()
                             ->AddComponent<eng::Label>());
  std::vector<std::string> ended;
  field->OnEndEdit().AddListener(
      [&ended](const std::string& text) { ended.push_back("Name:" + text); });
  code->OnEndEdit().AddListener(
      [&ended](const std::string& text) { ended.push_back("Code:" + text); });

  // Nothing focused: the text waits on the keyboard.
  eng::SoftKeyboard::Type("early");
  // Frames alone do not use up the text: without a focused field it stays on the keyboard.
  frames.Tick(2);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(eng::SoftKeyboard::HasTyping());

  struct Step {
    // The last two members are the texts expected in both fields after the step, so each step also
    // shows that the other field was left alone.
    const char* tap;
    const char* typed;
    bool done;
    const char* name;
    const char* code;
  };
  // The third step taps the field that is already being edited, and what is typed next replaces
  // "123456" as it would after a change of field.
  const Step steps[] = {
      {"Name", "player@example.com", true, "player@example.com", ""},
      {"Code", "123456", false, "player@example.com", "123456"},
      {"Code", "654321", true, "player@example.com", "654321"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tap);
    ASSERT_TRUE(ui.Tap(step.tap));
    // Typing comes after the tap so that the tapped field is the focused one when the tick hands
    // the text over. Text and done key wait together and are both used up in that one tick.
    eng::SoftKeyboard::Type(step.typed);
    if (step.done) eng::SoftKeyboard::Submit();
    frames.Tick();
    EXPECT_FALSE(eng::SoftKeyboard::HasTyping());
    EXPECT_EQ(field->text(), step.name);
    EXPECT_EQ(code->text(), step.code);
  }
  EXPECT_EQ(label->Text(), "player@example.com");
  // The early text went to the first field focused and the text typed there replaced it, not
  // added to it; each done key ended its edit.
  EXPECT_EQ(changes, (std::vector<std::string>{"early", "player@example.com"}));
  // "Name" ended with its done key, so tapping "Code" adds no second end for it. Tapping "Code"
  // again did not end its edit either, or "Code:123456" would be listed.
  EXPECT_EQ(ended, (std::vector<std::string>{"Name:player@example.com", "Code:654321"}));
}

// The player moves between fields with taps, without the done key, and comes back: the field
// tapped again takes what is typed next, whichever field had the typing before; the field
// left ends its edit (an advanced field as a deselection).
TEST_F(InputFieldTest, AFieldThePlayerLeftTakesTheTypingAgainAtATap) {
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Second canvas");
  // Puts a field on the second canvas at its own height, 300 apart from its neighbours, and
  // returns it as the base type so that both kinds go through the same steps.
  auto addField = [canvas](const char* name, float y, bool advanced) -> InputField* {
    eng::LayoutRect* rect =
        ui_test_tree::Centered(canvas->GetSceneObject(), name, {0, y}, {400, 80});
    InputField* added =
        advanced ? static_cast<InputField*>(rect->GetSceneObject()->AddComponent<AdvancedField>())
                 : rect->GetSceneObject()->AddComponent<InputField>();
    added->SetTextComponent(ui_test_tree::Stretched(rect->GetSceneObject(), "Text")
                                ->GetSceneObject()
                                ->AddComponent<eng::Label>());
    return added;
  };
  InputField* code = addField("Code", 300, false);
  InputField* mail = addField("Mail", 600, true);
  std::vector<std::string> events;
  for (auto [name, input] :
       {std::pair{"Name", field}, std::pair{"Code", code}, std::pair{"Mail", mail}}) {
    // The name is copied into a string of the lambda's own, since a structured binding cannot be
    // captured by plain name before C++20.
    input->OnEndEdit().AddListener([&events, name = std::string(name)](const std::string& text) {
      events.push_back(name + " end " + text);
    });
  }
  mail->OnSelectionChanged().AddListener(
      [&events](bool on) { events.push_back(on ? "Mail selected" : "Mail deselected"); });

  struct Step {
    const char* tap;
    const char* typed;
    bool done;
    const char* name;
    const char* code;
    const char* mail;
  };
  // Each field is left and tapped again at least once. Most are left by a tap on another field,
  // without the done key; "Mail" is once left each way, so both ends of an advanced edit are
  // covered.
  const Step steps[] = {
      {"Name", "4111", false, "4111", "", ""},
      {"Code", "0327", false, "4111", "0327", ""},
      {"Mail", "a@b.c", false, "4111", "0327", "a@b.c"},
      {"Name", "4112", false, "4112", "0327", "a@b.c"},
      {"Mail", "x@y.z", true, "4112", "0327", "x@y.z"},
      {"Code", "0428", false, "4112", "0428", "x@y.z"},
      {"Name", "4113", true, "4113", "0428", "x@y.z"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.tap) + " " + step.typed);
    ASSERT_TRUE(ui.Tap(step.tap));
    eng::SoftKeyboard::Type(step.typed);
    if (step.done) eng::SoftKeyboard::Submit();
    frames.Tick();
    EXPECT_FALSE(eng::SoftKeyboard::HasTyping());
    EXPECT_EQ(field->text(), step.name);
    EXPECT_EQ(code->text(), step.code);
    EXPECT_EQ(mail->text(), step.mail);
  }
  EXPECT_EQ(label->Text(), "4113");
  EXPECT_FALSE(field->isFocused()) << "the done key ended the last edit";
  EXPECT_EQ(events, (std::vector<std::string>{"Name end 4111", "Code end 0327", "Mail selected",
                                              "Mail deselected", "Mail end a@b.c", "Name end 4112",
                                              "Mail selected", "Mail deselected", "Mail end x@y.z",
                                              "Code end 0428", "Name end 4113"}));
}

// A listener of the field left may destroy the field that takes the typing: nothing more of it
// runs.
TEST_F(InputFieldTest, TheFieldLeftMayDestroyTheFieldThatTakesTheTyping) {
  eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Second canvas");
  eng::LayoutRect* rect =
      ui_test_tree::Centered(canvas->GetSceneObject(), "Code", {0, 300}, {400, 80});
  auto* code = rect->GetSceneObject()->AddComponent<AdvancedField>();
  code->SetTextComponent(ui_test_tree::Stretched(rect->GetSceneObject(), "Text")
                             ->GetSceneObject()
                             ->AddComponent<eng::Label>());
  eng::ObjPtr<eng::SceneObject> owner(code->GetSceneObject());
  int selected = 0;
  // Counts selections only, so a deselection raised during the destruction would not disturb the
  // check for 0.
  code->OnSelectionChanged().AddListener([&selected](bool on) { selected += on ? 1 : 0; });
  // Tapping "Code" ends the edit of "Name" first, and this listener then destroys "Code" before
  // its own selection begins.
  field->OnEndEdit().AddListener(
      [owner](const std::string&) { eng::DestroyImmediate(owner.Get()); });
  ASSERT_TRUE(ui.Tap("Name"));
  // The driver's result is left unchecked, as the object it taps does not outlive the call.
  ui.Tap("Code");  // the tapped field is gone before the tap ends
  EXPECT_FALSE(owner.IsAlive());
  EXPECT_EQ(selected, 0);
  // "Name" has still finished its own edit, although the field meant to take over never did.
  EXPECT_FALSE(field->isFocused());
  frames.Tick();
}

// A field whose change listener destroys it while the keyboard's done key waits for it: the
// destroyed field takes nothing more and the next frame runs.
TEST_F(InputFieldTest, AFieldDestroyedByWhatTheKeyboardTypedTakesNothingMore) {
  // Taken before the tick, because `field` must not be used once the listener has run.
  eng::ObjPtr<eng::SceneObject> owner(field->GetSceneObject());
  std::vector<std::string> ended;
  field->OnValueChanged().AddListener(
      [owner](const std::string&) { eng::DestroyImmediate(owner.Get()); });
  field->OnEndEdit().AddListener([&ended](const std::string& text) { ended.push_back(text); });
  ASSERT_TRUE(ui.Tap("Name"));
  eng::SoftKeyboard::Type("bye");
  // Both text and done key are waiting when the tick starts. Handing over "bye" raises the change
  // event, which destroys the field, so the done key finds no field to end and `ended` stays
  // empty.
  eng::SoftKeyboard::Submit();
  frames.Tick();
  EXPECT_FALSE(owner.IsAlive());
  // The fixture's listener was added before the destroying one and logs the text while the field
  // is still there.
  EXPECT_EQ(changes, std::vector<std::string>{"bye"});
  EXPECT_TRUE(ended.empty());
  frames.Tick();
}

TEST_F(InputFieldTest, TheTextColourIsTheLabelsAndReachesALabelAttachedLater) {
  // With a label attached the field has no colour of its own to show: it reports the one the label
  // already had.
  EXPECT_EQ(field->textColor(), label->GetColor());
  const eng::Color red(1, 0, 0, 1);
  field->SetTextColor(red);
  EXPECT_EQ(label->GetColor(), red);
  EXPECT_EQ(field->textColor(), red);
  // Without a label the colour is kept, and a new label takes it.
  field->SetTextComponent(nullptr);
  const eng::Color blue(0, 0, 1, 1);
  field->SetTextColor(blue);
  EXPECT_EQ(field->textColor(), blue);
  eng::Label* later = ui_test_tree::Stretched(field->GetSceneObject(), "Later")
                          ->GetSceneObject()
                          ->AddComponent<eng::Label>();
  field->SetTextComponent(later);
  EXPECT_EQ(later->GetColor(), blue);
  EXPECT_EQ(label->GetColor(), red) << "the old label is no longer the field's";
  // The plain field leaves a processed-text label alone; only the advanced kind colours it.
  eng::Label* processed = ui_test_tree::Stretched(field->GetSceneObject(), "Shown")
                              ->GetSceneObject()
                              ->AddComponent<eng::Label>();
  // White differs from the red set below, so a wrong recolouring by the plain field would show.
  processed->SetColor(eng::Color::White());
  field->SetProcessedTextComponent(processed);
  field->SetTextColor(red);
  EXPECT_EQ(processed->GetColor(), eng::Color::White());
  auto* advanced = ui_test_tree::Stretched(field->GetSceneObject(), "Advanced")
                       ->GetSceneObject()
                       ->AddComponent<AdvancedField>();
  // The same label is now given to an advanced field, so the only difference from the check above
  // is the field's kind. This field has no text label of its own, and its colour still reaches the
  // processed one.
  advanced->SetProcessedTextComponent(processed);
  advanced->SetTextColor(red);
  EXPECT_EQ(processed->GetColor(), red);
}

}  // namespace
