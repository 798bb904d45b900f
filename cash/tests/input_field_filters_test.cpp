// The cash forms' character rules, typed and pasted into real input fields: the e-mail and
// digit filters, the amount decoration with its caret mapping, and the plain field's digit,
// card-number, expiry and amount validators.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cash/withdraw/input_field_filters.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "testing/frame_driver.h"

namespace input_field_filters_test {

using namespace Corvel;

// Builds an input field with its own label. The field's text is what the form reads and the
// label's is what the player sees; a processing filter or validator changes both, a decoration
// filter the label alone.
class InputFieldFiltersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneObject* object = eng::SceneObject::Create("Field");
    field = object->AddComponent<eng::InputField>();
    label = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
    field->SetTextComponent(label);
  }
  void TearDown() override { rt::StaticReset::ResetAll(); }

  // Types each character as the keyboard would, one at a time.
  void Type(const std::string& characters) {
    // Each character is a separate edit, so a validator meets the text and caret left by the one
    // before. Characters are split by byte, so the typed strings must be ASCII.
    for (char c : characters) field->Append(std::string(1, c));
  }

  testing_support::FrameDriver frames;
  eng::InputField* field = nullptr;
  eng::Label* label = nullptr;
};

// The accented letter and the space are dropped and nine characters remain, so the caret ends at
// 9, counted in the filtered text and not in the pasted one.
TEST_F(InputFieldFiltersTest, EmailFilterKeepsTheAddressCharactersOfAPaste) {
  field->SetProcessingFilter(std::make_shared<Filter_UI_Input_Field_Email>());
  field->Append("é a.b-c_d@x");
  EXPECT_EQ(field->text(), "a.b-c_d@x");
  EXPECT_EQ(label->Text(), "a.b-c_d@x");
  EXPECT_EQ(field->stringPosition(), 9);
}

TEST_F(InputFieldFiltersTest, DigitFilterCutsToItsLimitAndLowersTheSelection) {
  auto filter = std::make_shared<Filter_UI_Input_Field_Digit>(6);
  field->SetProcessingFilter(filter);
  // The letter goes first and the limit is applied to what is left: 1234567 is cut to its first
  // six digits.
  field->Append("12a34567");
  EXPECT_EQ(field->text(), "123456");
  EXPECT_EQ(field->stringPosition(), 6);
  EXPECT_EQ(field->selectPosition(), 6);

  // Called directly with the new state and then the previous one. The selection at 8 lies past the
  // end of the shortened text and is lowered to 6.
  const eng::InputEditState lowered =
      filter->ProcessTextEditUpdate({u"12a34567", 8, 8}, {u"", 0, 0});
  EXPECT_EQ(lowered.text, u"123456");
  EXPECT_EQ(lowered.selectionStart, 6);
  EXPECT_EQ(lowered.selectionEnd, 6);
  // An edit that leaves the text as it was is answered as it came.
  const eng::InputEditState same = filter->ProcessTextEditUpdate({u"12x", 3, 3}, {u"12x", 1, 1});
  EXPECT_EQ(same.text, u"12x");
  EXPECT_EQ(same.selectionEnd, 3);
}

// The dollar sign exists only in the label, so caret places differ by one: place 2 in 1200 is
// place 3 in $1200. The start is the exception, with 0 mapping to 0 in both directions.
TEST_F(InputFieldFiltersTest, AmountDecorationShowsDollarsAndMapsTheCaret) {
  field->SetDecorationFilter(std::make_shared<Filter_UI_Input_Field_USD>());
  EXPECT_EQ(label->Text(), "");
  field->SetText("1200");
  EXPECT_EQ(field->text(), "1200");
  EXPECT_EQ(label->Text(), "$1200");

  field->SetSelection(2, 2);
  EXPECT_EQ(field->DisplayedCaret(), 3);
  field->SetDisplayedCaret(3);
  EXPECT_EQ(field->stringPosition(), 2);
  field->SetDisplayedCaret(5);  // the end of what is shown is the end of the text
  EXPECT_EQ(field->stringPosition(), 4);
  field->SetDisplayedCaret(0);
  EXPECT_EQ(field->stringPosition(), 0);

  Filter_UI_Input_Field_USD usd;
  // The letter is dropped while the Arabic-Indic digit three is kept, so the test for a digit goes
  // beyond 0 to 9.
  EXPECT_EQ(usd.ProcessText(u"a1\u0663", 0), u"$1\u0663");  // digits of any script
  EXPECT_EQ(usd.ProcessText(u"", 0), u"");
  EXPECT_EQ(usd.DetermineProcessedCaret(u"1200", 0, u"$1200"), 0);
  EXPECT_EQ(usd.DetermineProcessedCaret(u"1200", 4, u"$1200"), 5);
  // With no text there is no dollar sign to step over, so a caret past the end comes back as 0 and
  // not as 3.
  EXPECT_EQ(usd.DetermineProcessedCaret(u"", 2, u""), 0);
  EXPECT_EQ(usd.DetermineCaret(u"1200", u"", 3), 0);
}

TEST_F(InputFieldFiltersTest, ValidatorsFormatWhatIsTyped) {
  struct Case {
    const char* name;
    std::shared_ptr<Validator_UI_Input_Field_Base> validator;
    std::string typed;
    std::string shown;
  };
  // A limit of 0 means no limit, so all 24 digits are kept. The full card number is 16 digits and
  // three dashes, and the seventeenth digit is refused.
  const Case cases[] = {
      {"digits with a limit", std::make_shared<Validator_UI_Input_Field_Digit>(4), "12a345",
       "1234"},
      {"digits without a limit", std::make_shared<Validator_UI_Input_Field_Digit>(0),
       "123456789012345678901234", "123456789012345678901234"},
      {"a card number in groups", std::make_shared<Validator_UI_Input_Field_Card_Number>(), "12345",
       "1234-5"},
      {"a full card number takes nothing more",
       std::make_shared<Validator_UI_Input_Field_Card_Number>(), "12345678901234567",
       "1234-5678-9012-3456"},
      {"an expiry date takes four digits", std::make_shared<Validator_UI_Input_Field_Exp_Date>(),
       "12345", "12/34"},
      {"an expiry date drops letters", std::make_shared<Validator_UI_Input_Field_Exp_Date>(), "1x2",
       "12"},
      {"a dollar amount", std::make_shared<Validator_UI_Input_Field_USD>(), "2a50", "$250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One field serves all the cases, so its text and caret are cleared before the next validator
    // is bound.
    field->SetTextWithoutNotify("");
    field->SetSelection(0, 0);
    field->SetCharacterValidator(c.validator->Bind());
    // A fresh capture in each round keeps the traces of one validator apart from those of the
    // next.
    eng::LogCapture log;
    Type(c.typed);
    EXPECT_EQ(field->text(), c.shown);
    EXPECT_EQ(label->Text(), c.shown);
    // Card numbers, dates and personal numbers typed never reach the log; the amount field
    // traces each keystroke with the text before it, the caret and the character.
    const bool amount = std::string(c.name) == "a dollar amount";
    std::vector<std::string> traced;
    for (const eng::LogEntry& entry : log.Entries()) {
      if (entry.message.rfind("Text = ", 0) == 0) traced.push_back(entry.message);
      if (!amount) {
        EXPECT_EQ(entry.message.find(c.shown), std::string::npos) << entry.message;
      }
    }
    if (amount) {
      // Each line is written before its character is applied. The refused letter leaves $2 and
      // caret 2 as they were, so the lines for a and 5 show the same state.
      EXPECT_EQ(traced, (std::vector<std::string>{
                            "Text = ; pos = 0; chr = 2", "Text = $2; pos = 2; chr = a",
                            "Text = $2; pos = 2; chr = 5", "Text = $25; pos = 3; chr = 0"}));
    } else {
      EXPECT_TRUE(traced.empty());
    }
  }
}

// Validate returns the character to insert, or 0 to refuse it, and edits the text and caret it is
// given. The text afterwards holds an added separator but not the typed character: 12 with a 3
// typed becomes 12/ and the answer is 3. The caret there moves from 2 to 4, past the slash and the
// digit. A refusal changes neither text nor caret.
TEST(InputFieldValidatorsTest, TextAndCaretAsEachValidatorLeavesThem) {
  struct Case {
    const char* name;
    std::shared_ptr<Validator_UI_Input_Field_Base> validator;
    std::u16string text;
    int pos;
    char16_t typed;
    char16_t answer;
    std::u16string textAfter;
    int posAfter;
  };
  const Case cases[] = {
      {"card: a group completes", std::make_shared<Validator_UI_Input_Field_Card_Number>(), u"1234",
       4, u'5', u'5', u"1234-", 5},
      {"card: the caret skips the dash", std::make_shared<Validator_UI_Input_Field_Card_Number>(),
       u"123", 3, u'4', u'4', u"123", 5},
      {"card: 19 characters take nothing", std::make_shared<Validator_UI_Input_Field_Card_Number>(),
       u"1234-5678-9012-3456", 19, u'7', 0, u"1234-5678-9012-3456", 19},
      {"card: a letter", std::make_shared<Validator_UI_Input_Field_Card_Number>(), u"12", 2, u'x',
       0, u"12", 2},
      {"expiry: the slash", std::make_shared<Validator_UI_Input_Field_Exp_Date>(), u"12", 2, u'3',
       u'3', u"12/", 4},
      {"expiry: a fifth digit", std::make_shared<Validator_UI_Input_Field_Exp_Date>(), u"12/34", 5,
       u'5', 0, u"12/34", 5},
      {"amount: the first digit", std::make_shared<Validator_UI_Input_Field_USD>(), u"", 0, u'2',
       u'2', u"$", 2},
      {"digit: at the limit", std::make_shared<Validator_UI_Input_Field_Digit>(2), u"12", 2, u'3',
       0, u"12", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Text and caret are copied because Validate changes them in place and the cases are constant.
    std::u16string text = c.text;
    int pos = c.pos;
    EXPECT_EQ(c.validator->Validate(text, pos, c.typed), c.answer);
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(pos, c.posAfter);
  }
  EXPECT_EQ(Validator_UI_Input_Field_Base::GetNumbers(u"1a-2/3"), (std::vector<int>{1, 2, 3}));
}

}  // namespace input_field_filters_test
