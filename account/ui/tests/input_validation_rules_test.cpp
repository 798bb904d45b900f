// The account forms' validators over the constant and word tables, and the two input fields.
#include "account/ui/input_validation_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/ui/account_input_fields.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace input_validation_rules_test {

using namespace Corvel::UI::Component::InputField;
using Corvel::UI::Component::E_Advanced_Input_Field_P_2;
using Corvel::UI::Component::Field_UI_Auth_Code_Input;
using Corvel::UI::Component::Field_UI_Password_Input;
using R = Corvel::UI::Component::InputValidationResult;

// Checks the account forms' validators and the code and password fields against limits held in the
// shared constant table. Constant adds such a limit, stored as text, and the validators look it up
// when they check, so a value added later affects validators that already exist. The fixture sets
// the usual limits and pins the clock, and LoadWords supplies the nickname filter from a temporary
// package. The plain TEST cases do without the fixture because they need some constants to be
// absent.
void Constant(const std::string& key, int value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(std::to_string(value));
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

class InputValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The case table is built around these limits: nicknames of 4 to 12 characters, passwords of 6
    // to 16, an age of 18 and a texted code of 4 digits. Changing one means changing the boundary
    // cases too.
    Constant("Outgame_Nickname_Length_Min", 4);
    Constant("Outgame_Nickname_Length_Max", 12);
    Constant("Outgame_Password_Length_Min", 6);
    Constant("Outgame_Password_Length_Max", 16);
    Constant("Outgame_Age_Min", 18);
    Constant("Outgame_AuthCode_Length", 4);
    // With the clock pinned, the birthday cases give the same result on any day the tests run.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 6, 15, 12, 0, 0, rt::DateTimeKind::Utc));
  }
  // The word table from the package's table folder.
  void LoadWords(const std::string& json) {
    const std::filesystem::path content = folder_.Path() / "package";
    std::filesystem::create_directories(content / "Assets/TableData/Data_Bundle");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(content / "Assets/TableData/Data_Bundle/WordData.json") << json;
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = content.string();
    // Must come before Load, which finds the table folder below the configured content folder.
    eng::Application::Configure(config);
    auto& words = Corvel::Data::Manager_Table_Data::Instance().Container_Word_Data();
    // Unloading first makes Load read the new file even if an earlier table is present.
    words->Unload();
    words->Load();
  }
  E_Advanced_Input_Field_P_2* Field(const std::string& text) {
    auto* object = eng::SceneObject::Create("Password");
    object->AddComponent<eng::LayoutRect>();
    auto* field = object->AddComponent<E_Advanced_Input_Field_P_2>();
    // The text is set without notifying, so preparing a field triggers no listeners.
    field->SetTextWithoutNotify(text);
    return field;
  }
  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

// GetResult and IsValid are checked separately because they can disagree: an address that differs
// from the expected one gives NotEquals and yet counts as valid for display.
TEST_F(InputValidationTest, EachValidatorGivesItsResult) {
  // The stars stand for any text, so the word is caught in the middle of a name and in any case:
  // "TheDARNone" is refused.
  LoadWords(R"({"NicknameFilter":["*Darn*"]})");
  auto nickname = std::make_shared<Check_Nickname_Validation>();
  auto email = std::make_shared<Check_Email_Validation>();
  auto verify = std::make_shared<Check_Verify_Email_Validation>("me@home.net");
  auto* first = Field("secret1");
  // The confirming check holds the first field and compares with the text in it. Equality is not
  // enough: "abc" matches its first field but is shorter than 6. With no first field, even an
  // empty text passes.
  auto confirm = std::make_shared<Check_Confirm_Password_Validation>(first);
  auto shortFirst = Field("abc");
  auto confirmShort = std::make_shared<Check_Confirm_Password_Validation>(shortFirst);
  auto noFirst = std::make_shared<Check_Confirm_Password_Validation>(nullptr);
  auto password = std::make_shared<Check_Passsword_Validation>();
  auto phone = std::make_shared<Check_Phone_Number_Validation>();
  auto code = std::make_shared<Check_Auth_Code_Validation>();
  auto personal = std::make_shared<Check_Personal_Info_Validation>();
  // A birth date exactly 18 years before today is not old enough; a day earlier is.
  const rt::DateTime today = rt::DateTime::Today();
  // The nine hours show that the time of day does not matter, just the date. The birthday check
  // judges the date in its formatter and not the text it is given, which is why the cases pass
  // "ignored" and "".
  auto exactly = std::make_shared<Check_Birthday_Validation>(
      std::make_shared<Corvel::UI::Formatter_Date>(today.AddYears(-18).AddHours(9)));
  auto dayEarlier = std::make_shared<Check_Birthday_Validation>(
      std::make_shared<Corvel::UI::Formatter_Date>(today.AddYears(-18).AddDays(-1)));

  struct Case {
    std::shared_ptr<Check_Input_Validation> check;
    std::string text;
    R result;
    bool shownValid;
  };
  // Lengths sit just outside the limits: 3 and 13 characters for nicknames, 5 and 17 for
  // passwords. Forbidden characters are reported before length, so "a b" gives InvalidChar
  // although it is also too short. One e-mail literal is split in two because a hex escape takes
  // in all hex digits that follow, and the "c" of "cole" would become part of it.
  const Case cases[] = {
      {nickname, "ab_c", R::InvalidChar, false},
      {nickname, "a b", R::InvalidChar, false},  // too short as well
      {nickname, "ab1", R::TooShort, false},
      {nickname, "", R::TooShort, false},
      {nickname, "abcdefghijklm", R::TooLong, false},
      {nickname, "TheDARNone", R::InvalidFormat, false},
      {nickname, "Player42", R::Valid, true},
      {nickname, "Jos\xC3\xA9", R::InvalidChar, false},
      {email, "", R::Empty, false},
      {email, "a@b.c", R::InvalidFormat, false},
      {email, "x@y.abcde", R::Valid, true},  // a top-level domain of any length
      {email, "a.b-c@d.e.co", R::Valid, true},
      {email,
       "\xC3\xA9l\xC3\xA8ve@\xC3\xA9"
       "cole.fr",
       R::Valid, true},  // \w of any script
      {email, "a b@c.de", R::InvalidFormat, false},
      {verify, "you@home.net", R::NotEquals, true},
      {verify, "me@home.net", R::Valid, true},
      {verify, "me@home", R::InvalidFormat, false},
      {password, "", R::InvalidLength, false},
      {password, "abcde", R::InvalidLength, false},
      {password, "abcdefghijklmnopq", R::InvalidLength, false},
      {password, "abcdef", R::Valid, true},
      {confirm, "secret1", R::Valid, true},
      {confirm, "secret2", R::InvalidFormat, false},
      {confirmShort, "abc", R::InvalidLength, false},  // equal to the first but short
      {noFirst, "", R::Valid, true},
      {exactly, "ignored", R::TooShort, false},
      {dayEarlier, "", R::Valid, true},
      {phone, "", R::Empty, false},
      {phone, "000", R::InvalidFormat, false},
      {phone, "ab1", R::Valid, true},
      {code, "123", R::InvalidFormat, false},
      {code, "1234", R::Valid, true},
      {code, "abcd", R::InvalidFormat, false},
      {code, "12a4", R::InvalidFormat, false},
      {code, "12 4", R::InvalidFormat, false},
      {code, "\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4", R::InvalidFormat, false},  // Arabic-Indic digits
      {code, "", R::InvalidFormat, false},
      {personal, "", R::Empty, false},
      {personal, " ", R::Valid, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.check->GetResult(c.text), c.result) << c.text;
    EXPECT_EQ(c.check->IsValid(c.text), c.shownValid) << c.text;
  }
  EXPECT_TRUE(Check_Email_Validation::IsValidEmail("a.b-c@d.e.co"));
  EXPECT_FALSE(Check_Email_Validation::IsValidEmail("a@b.c"));
}

// Without the code's length in the table no texted code is one: the empty code least of all.
TEST(AuthCodeValidationTest, WithoutTheCodesLengthInTheTableNoCodeIsValid) {
  Check_Auth_Code_Validation code;
  // The empty text matters most here: its length is 0, so a missing limit read as zero would let
  // it through.
  for (const char* text : {"", "1234", "0"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(code.GetResult(text), R::InvalidFormat);
    EXPECT_FALSE(code.IsValid(text));
  }
  // The same validator now accepts six digits, which shows that the length is looked up at each
  // check and not kept from construction.
  Constant("Outgame_AuthCode_Length", 6);
  EXPECT_EQ(code.GetResult("123456"), R::Valid);
}

// The part after the last dot must be two or more letters: "info" passes, while "c", "12" and
// "c0m" do not. The remaining refusals cover a missing name or domain label, a space, a trailing
// dot and a doubled @.
TEST_F(InputValidationTest, AnyTopLevelDomainOfTwoOrMoreLettersIsAnAddress) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"pat@mail.info", true},    {"pat@corvel.games", true}, {"pat@art.museum", true},
      {"pat@x.technology", true}, {"pat@mail.co.uk", true},   {"pat@b.c", false},
      {"pat@mail", false},        {"pat@mail.12", false},     {"pat@mail.c0m", false},
      {"@mail.com", false},       {"pat@.com", false},        {"pat mail@x.com", false},
      {"pat@mail.com.", false},   {"pat@@mail.com", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Check_Email_Validation::IsValidEmail(c.text), c.valid) << c.text;
}

TEST_F(InputValidationTest, TheWordFilterIsBuiltByTheFirstNicknameCheckThatFindsTheList) {
  // Capturing starts before the first check, as the warning about the missing list is written
  // during it. The test needs a state in which no filter has been built yet, because the filter is
  // shared by all nickname checks.
  eng::LogCapture log;
  Check_Nickname_Validation before;  // no word list yet: nothing is forbidden, and that is told
  // "darnit" has 6 characters, within 4 to 12, so its length cannot affect the result and the word
  // list alone decides.
  EXPECT_EQ(before.GetResult("darnit"), R::Valid);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no \"NicknameFilter\" word list is loaded"));
  LoadWords(R"({"NicknameFilter":["darn*"]})");
  Check_Nickname_Validation after;
  EXPECT_EQ(after.GetResult("darnit"), R::InvalidFormat);
  EXPECT_EQ(before.GetResult("darnit"), R::InvalidFormat);  // one filter for all
}

// The minima are set to 1 so that no text here can be too short, which leaves the absent maxima as
// the cause. Passwords report either length fault as InvalidLength, while nicknames tell TooLong
// apart.
TEST(InputValidationConstantsTest, MissingMaximaMakeEveryPasswordAndNicknameTooLong) {
  Constant("Outgame_Password_Length_Min", 1);
  Constant("Outgame_Nickname_Length_Min", 1);
  EXPECT_EQ(Check_Passsword_Validation().GetResult("abcdef"), R::InvalidLength);
  EXPECT_EQ(Check_Nickname_Validation().GetResult("abc"), R::TooLong);
  // There is no fixture here, so the test itself clears the static tables; otherwise the minimum
  // of 1 would stay for later tests.
  rt::StaticReset::ResetAll();
}

TEST_F(InputValidationTest, TheCodeFieldLightsOneIndicatorPerCharacter) {
  auto* object = eng::SceneObject::Create("Code");
  // Kept inactive while its label and indicators are attached, so the field finds them all in
  // place when it is activated.
  object->SetActive(false);
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field_UI_Auth_Code_Input>();
  field->SetTextComponent(eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>());
  for (int i = 0; i < 4; ++i) {
    field->m_IndicatorToggles.push_back(
        eng::SceneObject::Create("Dot", object)->AddComponent<eng::Toggle>());
  }
  object->SetActive(true);
  driver_.Tick();
  // Reads the toggles afresh at each call, in list order, so the vectors below compare position by
  // position.
  auto states = [&] {
    std::vector<bool> on;
    for (auto& toggle : field->m_IndicatorToggles) on.push_back(toggle->IsOn());
    return on;
  };
  // Two characters light the first two of four indicators.
  field->ReceiveText("12");
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  field->Reset("", true);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
  // Five characters meet four indicators: all light up, and the update must stop at the end of the
  // list. The earlier Reset passes true and this one false, so the indicators must follow the text
  // with either flag.
  field->Reset("12345", false);  // more characters than indicators
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(InputValidationTest, ACodeFieldDestroyedByItsValidationListenerIsLeftAlone) {
  auto* object = eng::SceneObject::Create("Code");
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field_UI_Auth_Code_Input>();
  field->m_UseValidationCheck = true;
  Check_Auth_Code_Validation check;
  // The field is given a pointer to this local, so the check must outlive the field's use of it;
  // here the field is gone before the test returns.
  field->SetValidationCheck(&check);
  // The indicator is created outside the field's object, so it survives when the listener destroys
  // that object.
  field->m_IndicatorToggles.push_back(eng::SceneObject::Create("Dot")->AddComponent<eng::Toggle>());
  driver_.Tick();
  field->OnValidationCheck().AddListener(
      [object](const std::string&, bool, R) { eng::DestroyImmediate(object); });
  // The raw field pointer dangles once the listener has run, so the outcome is read through this
  // watching pointer.
  const eng::ObjPtr<Field_UI_Auth_Code_Input> watched(field);
  // The listener destroys the field while this call is still running, so nothing after the event
  // may touch the field's members.
  field->ReceiveText("1");
  EXPECT_FALSE(watched.IsAlive());
}

TEST_F(InputValidationTest, ThePasswordFieldStartsHiddenAndItsToggleHidesWhileOn) {
  auto* object = eng::SceneObject::Create("Password");
  object->SetActive(false);
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field_UI_Password_Input>();
  auto* label = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
  field->SetTextComponent(label);
  auto* toggle = eng::SceneObject::Create("Eye", object)->AddComponent<eng::Toggle>();
  // Starts off on purpose: the field must switch it on itself when it starts, which the first
  // expectation checks.
  toggle->SetIsOn(false);
  field->m_Toggle = toggle;
  object->SetActive(true);
  driver_.Tick();
  EXPECT_TRUE(toggle->IsOn());
  field->ReceiveText("s3cret");
  // One star for each character, six for "s3cret".
  EXPECT_EQ(label->Text(), "******");
  toggle->SetIsOn(false);
  EXPECT_EQ(label->Text(), "s3cret");
  toggle->SetIsOn(true);
  EXPECT_EQ(label->Text(), "******");
  // ShowText and HideText change the label directly; the toggle was left on above, so the plain
  // text here comes from the call and not from the toggle.
  field->ShowText();
  EXPECT_EQ(label->Text(), "s3cret");
  field->HideText();
  EXPECT_EQ(label->Text(), "******");
  // Once the field is gone its toggle changes nothing.
  eng::DestroyImmediate(object->GetComponent<Field_UI_Password_Input>());
  // Just the field component was destroyed; the object, its label and the toggle remain. This
  // change must not call back into the destroyed field.
  toggle->SetIsOn(false);
}

}  // namespace input_validation_rules_test
