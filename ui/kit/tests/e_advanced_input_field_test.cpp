// The platform's advanced input field: limit and its tool tip, limit key, clear button,
// keyboard repositioning, validation markers and messages, action bar and caret.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_localize.h"
#include "data/tables/localize_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/input/soft_keyboard.h"
#include "engine/text/label.h"
#include "engine/ui/input_field_action_bar.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/e_action_bar_localizer_p_2.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace e_advanced_input_field_test {

using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UI::Component::E_Advanced_Input_Field_P_2;
using Corvel::UI::Component::InputValidationResult;

// Valid for texts with an "@", InvalidFormat otherwise, Empty for "".
class MailCheck : public Corvel::UI::Component::InputField::ITextCheck_Input_Validation {
 public:
  InputValidationResult GetResult(const std::string& value) override {
    // Emptiness is tested first, because "" also lacks an "@" and would otherwise come out as
    // InvalidFormat.
    if (value.empty()) return InputValidationResult::Empty;
    return value.find('@') == std::string::npos ? InputValidationResult::InvalidFormat
                                                : InputValidationResult::Valid;
  }
  // The text overload goes through GetResult, so the two forms of the question cannot disagree.
  bool IsValid(const std::string& value) override { return IsValid(GetResult(value)); }
  bool IsValid(InputValidationResult result) override {
    return result == InputValidationResult::Valid;
  }
};

// Adds a row to the shared table of constants. A field reads its limit in the first frame, so this
// has to be called before MakeField.
void Constant(const std::string& key, const std::string& value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

// Builds what a field needs around it: a tool tip template, localised texts and a form whose
// coordinates match the screen, so that positions can be checked as plain numbers.
class AdvancedFieldTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The guid here and the one in the settings below must match, because the tool tip is found
    // through the settings entry.
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    tables_->texts = {{"error_tooltip_maxtype_text", "Too long"},
                      {"mail_invalid", "Not an address"},
                      {"InputField_Cut", "Cut"},
                      {"InputField_Copy", "Copy"},
                      {"InputField_Paste", "Paste"},
                      {"InputField_SelectAll", "All"}};
    Corvel::LocalizePorts::SetTables(tables_);
    Corvel::App::RegisterFoundationPorts();
    // A form filling the 1080 x 1920 screen from its lower-left corner: its local space is the
    // screen's.
    form_ = eng::SceneObject::Create("Form");
    auto* form_rect = form_->AddComponent<eng::LayoutRect>();
    form_rect->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920});
  }

  // A field with its lower edge at y = bottom of the form.
  E_Advanced_Input_Field_P_2* MakeField(
      float bottom, const std::function<void(E_Advanced_Input_Field_P_2*)>& configure = {}) {
    auto* object = eng::SceneObject::Create("Mail", form_);
    // The object stays inactive while it is put together, so the text component and the settings
    // made by configure are in place before the field wakes up.
    object->SetActive(false);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {0, 0}, {0, 0}, {100, bottom},
                                                       {600, 80});
    auto* field = object->AddComponent<E_Advanced_Input_Field_P_2>();
    field->SetTextComponent(eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>());
    if (configure) configure(field);
    object->SetActive(true);
    driver_.Tick();  // the first frame's set-up
    return field;
  }

  // Null when no tip is open. The tip is looked up in the SYSTEM layer, so one opened in another
  // layer would not be found.
  static Popup_UI_Tool_Tip* ShownTip() {
    return UIManager::Instance()->GetUIBase<Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  }

  std::shared_ptr<editable_localize_tables::Tables> tables_;
  eng::SceneObject* form_ = nullptr;
};

TEST_F(AdvancedFieldTest, TheTenthCharacterReachesTheLimitAndOpensTheWarningTip) {
  auto* field = MakeField(600, [](E_Advanced_Input_Field_P_2* f) {
    f->m_UseCharacterLimit = true;
    f->m_CharacterLimitValue = 10;
    f->m_UseTextLimitWarningTooltip = true;
  });
  std::vector<std::string> reached;
  field->OnReachedCharacterLimit().AddListener(
      [&](const std::string& text) { reached.push_back(text); });
  // Nine characters are one short of the limit, so neither the event nor the tip may appear yet.
  field->ReceiveText("abcdefghi");
  EXPECT_TRUE(reached.empty());
  EXPECT_EQ(ShownTip(), nullptr);
  field->ReceiveText("abcdefghij");
  EXPECT_EQ(reached, (std::vector<std::string>{"abcdefghij"}));
  ASSERT_NE(ShownTip(), nullptr);
  EXPECT_EQ(ShownTip()->Desc->Text(), "Too long");
  EXPECT_EQ(field->TextLimitTooltip(), ShownTip());

  // The handler is called directly with 13 characters, past the usual input path. It cuts the text
  // to 10 before it tells the listeners, so they do not see the longer one.
  field->OnTextValueChanged("abcdefghijklm");  // a longer text reaching the handler
  EXPECT_EQ(reached.back(), "abcdefghij");
  EXPECT_EQ(field->text(), "abcdefghij");

  // The tip is closed through the field that opened it, and the field must drop its own pointer as
  // well.
  field->ReleaseTooltips();
  driver_.Tick();
  EXPECT_EQ(ShownTip(), nullptr);
  EXPECT_EQ(field->TextLimitTooltip(), nullptr);
}

TEST_F(AdvancedFieldTest, TheConstantKeyGivesTheLimitAtTheFirstFrameUntilSetLimitCount) {
  Constant("Outgame_Nickname_Length_Max", "12");
  auto* field = MakeField(600, [](E_Advanced_Input_Field_P_2* f) {
    f->m_UseCharacterLimit = true;
    f->m_UseCharacterLimitConstantKey = true;
    f->m_CharacterLimitConstantKey = "Outgame_Nickname_Length_Max";
  });
  // The text "12" from the table becomes the number 12 in both the field's setting and the limit
  // in force, already after the one frame that MakeField runs.
  EXPECT_EQ(field->m_CharacterLimitValue, 12);
  EXPECT_EQ(field->characterLimit(), 12);
  field->SetLimitCount(8);
  EXPECT_EQ(field->characterLimit(), 8);
  // Switching the object off and on gives the field a chance to read the key again, which would
  // bring back 12 and undo the 8 set by the caller.
  field->GetSceneObject()->SetActive(false);
  field->GetSceneObject()->SetActive(true);
  driver_.Tick();
  EXPECT_EQ(field->characterLimit(), 8);  // the key is not used again
  field->ReceiveText("abcdefghijk");
  EXPECT_EQ(field->text(), "abcdefgh");
}

TEST_F(AdvancedFieldTest, TheClearButtonShowsWithTextAndClearingKeepsTheKeyboardUp) {
  // Filled in by the lambda, which runs inside MakeField, so it points to the button by the time
  // the field is returned.
  eng::Button* clear = nullptr;
  auto* field = MakeField(600, [&](E_Advanced_Input_Field_P_2* f) {
    f->m_UseClearText = true;
    clear = eng::SceneObject::Create("Clear", f->GetSceneObject())->AddComponent<eng::Button>();
    f->m_ClearTextButton = clear;
  });
  EXPECT_FALSE(clear->GetSceneObject()->ActiveSelf());
  field->ReceiveText("ada@corvel");
  EXPECT_TRUE(clear->GetSceneObject()->ActiveSelf());
  // Receiving text does not select the field, so the focus seen after the press can only come from
  // the clear button.
  EXPECT_FALSE(field->isFocused());
  clear->Press();
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(clear->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(field->isFocused());  // selected again for new text
  field->SetInteractable(false);
  // The text is not empty, so without the lock the button would show; this separates the two
  // conditions.
  field->SetTextWithChangedEvent("x");
  EXPECT_FALSE(clear->GetSceneObject()->ActiveSelf());  // not while the field is locked
}

TEST_F(AdvancedFieldTest, AFieldUnderTheKeyboardRaisesItsTargetByTheOverlapAndComesBack) {
  // The keyboard's top at 800; the field's lower edge at 700: 100 below it.
  auto* field =
      MakeField(700, [](E_Advanced_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  auto* rect = eng::LayoutRect::Of(field->GetSceneObject());
  // The field is selected before the keyboard appears, since the keyboard moves only a field that
  // is being edited.
  field->ManualSelect();
  eng::SoftKeyboard::Show(800);
  driver_.Tick();
  // The overlap is 800 - 700 = 100, and 700 + 100 = 800 puts the lower edge on top of the
  // keyboard. The horizontal position stays at 100.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 800.0f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100.0f);
  EXPECT_EQ(E_Advanced_Input_Field_P_2::LastKeyboardHeight(), 800);
  eng::SoftKeyboard::Hide();
  driver_.Tick();
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 700.0f);
}

TEST_F(AdvancedFieldTest, AFieldSelectedWhileTheKeyboardIsUpPlacesItselfAtOnce) {
  // At 1500 this field lies well above the keyboard. It is here to be selected when the keyboard
  // opens, so that the height of 800 gets recorded for fields selected later.
  auto* first =
      MakeField(1500, [](E_Advanced_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  first->ManualSelect();
  eng::SoftKeyboard::Show(800);
  driver_.Tick();
  auto* second =
      MakeField(600, [](E_Advanced_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  second->ManualSelect();  // no keyboard event comes: the shared height places it
  // The lift is 800 - 600 = 200 and is there without a frame in between.
  EXPECT_FLOAT_EQ(eng::LayoutRect::Of(second->GetSceneObject())->AnchoredPosition().y, 800.0f);
}

TEST_F(AdvancedFieldTest, DeselectingResetsThePositionAfterATenthOfASecondOfRealTime) {
  auto* field =
      MakeField(700, [](E_Advanced_Input_Field_P_2* f) { f->m_UseRepositionByKeyboard = true; });
  auto* rect = eng::LayoutRect::Of(field->GetSceneObject());
  field->ManualSelect();
  eng::SoftKeyboard::Show(800);
  driver_.Tick();
  ASSERT_FLOAT_EQ(rect->AnchoredPosition().y, 800.0f);
  // With the time scale at 0, a delay counted in game time would not run out, and the field would
  // stay raised.
  eng::Time::SetTimeScale(0);  // real time, whatever the game's time scale
  driver_.SetStep(0.02);
  field->ManualDeselect();
  // The shared height is cleared at once, while the position follows only after the delay.
  EXPECT_EQ(E_Advanced_Input_Field_P_2::LastKeyboardHeight(), 0);
  // Three frames of 0.02 s make 0.06 s, still inside the delay of 0.1 s. Four more make 0.14 s,
  // which is past it.
  driver_.Tick(3);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 800.0f);
  driver_.Tick(4);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 700.0f);
}

// Adds both markers, a message label and a record of the results reported, so that what the field
// shows can be compared with what it tells its listeners.
class ValidationFieldTest : public AdvancedFieldTest {
 protected:
  E_Advanced_Input_Field_P_2* MakeValidated(bool withValidator) {
    auto* field = MakeField(600, [this](E_Advanced_Input_Field_P_2* f) {
      f->m_UseValidationCheck = true;
      valid_ = eng::SceneObject::Create("Valid", f->GetSceneObject());
      invalid_ = eng::SceneObject::Create("Invalid", f->GetSceneObject());
      message_ =
          eng::SceneObject::Create("Message", f->GetSceneObject())->AddComponent<eng::Label>();
      f->m_ValidationCheckValidTransform = valid_;
      f->m_ValidationCheckInvalidTransform = invalid_;
      f->m_ValidationCheckText.SetComponent(message_);
      // Only one result has a key, which leaves the others to show what happens when no message is
      // known.
      f->m_SerializedValidationCheckLocalizeKeys = {
          {InputValidationResult::InvalidFormat, "mail_invalid"}};
    });
    // Set once the field is awake. The field is given a pointer to the fixture's own check_, which
    // has to outlive the field's use of it.
    if (withValidator) field->SetValidationCheck(&check_);
    // Added after the validator is set, so seen_ does not pick up anything reported during that
    // step.
    field->OnValidationCheck().AddListener(
        [this](const std::string&, bool valid, InputValidationResult result) {
          seen_.emplace_back(valid, result);
        });
    return field;
  }
  // Checks the three objects together: one marker is on and the other off, and the message goes
  // with the invalid marker. Before the first check both markers are off, so neither answer holds
  // then.
  bool Shows(bool valid) const {
    return valid_->ActiveSelf() == valid && invalid_->ActiveSelf() == !valid &&
           message_->GetSceneObject()->ActiveSelf() == !valid;
  }

  MailCheck check_;
  eng::SceneObject* valid_ = nullptr;
  eng::SceneObject* invalid_ = nullptr;
  eng::Label* message_ = nullptr;
  std::vector<std::pair<bool, InputValidationResult>> seen_;
};

TEST_F(ValidationFieldTest, AnInvalidTextShowsItsMessageAndAValidOneTheValidMarker) {
  auto* field = MakeValidated(true);
  EXPECT_FALSE(valid_->ActiveSelf());  // cleared when the validator was set
  EXPECT_FALSE(invalid_->ActiveSelf());
  field->ReceiveText("ada");
  EXPECT_TRUE(Shows(false));
  EXPECT_EQ(message_->Text(), "Not an address");
  field->ReceiveText("ada@corvel.example");
  EXPECT_TRUE(Shows(true));
  // A result from outside, such as a name already taken, changes the markers, the message and the
  // event. The field's own answers below still come from its text, which has an "@" and stays
  // valid.
  field->ForceValidationCheck(InputValidationResult::Duplicated);
  EXPECT_TRUE(Shows(false));
  EXPECT_EQ(message_->Text(), "");  // no key for that result
  EXPECT_EQ(seen_.back(), std::make_pair(false, InputValidationResult::Duplicated));
  EXPECT_TRUE(field->IsValid());
  EXPECT_EQ(field->ValidationResult(), InputValidationResult::Valid);
  EXPECT_EQ(field->GetValidationCheckLocalizeKey(InputValidationResult::InvalidFormat),
            "mail_invalid");
}

TEST_F(ValidationFieldTest, WithoutAValidatorOnlyValidResultsCountAsValid) {
  auto* field = MakeValidated(false);
  field->ReceiveText("anything");
  EXPECT_TRUE(Shows(true));  // the field's own check: Valid
  EXPECT_EQ(seen_.back(), std::make_pair(true, InputValidationResult::Valid));
  field->ForceValidationCheck(InputValidationResult::Duplicated);
  EXPECT_TRUE(Shows(false));
  // The public answers are as they were.
  EXPECT_TRUE(field->IsValid());
  // Without a validator the overload that takes a result answers false even for Valid, while the
  // one without arguments answers true. Callers cannot swap one for the other.
  EXPECT_FALSE(field->IsValid(InputValidationResult::Valid));
  EXPECT_EQ(field->ValidationResult(), InputValidationResult::Valid);
}

TEST_F(AdvancedFieldTest, TheInputModeOffersTheFourActionsButNoCutOrCopyOnAPassword) {
  struct Case {
    eng::InputField::ContentType type;
    bool cut, copy;
  };
  const Case cases[] = {{eng::InputField::ContentType::Standard, true, true},
                        {eng::InputField::ContentType::Password, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The content type is set before the field wakes up, because the action bar is arranged from
    // it during set-up.
    auto* field = MakeField(600, [&](E_Advanced_Input_Field_P_2* f) { f->SetContentType(c.type); });
    const auto& bar = field->GetActionBar();
    EXPECT_TRUE(bar.enabled);
    EXPECT_EQ(bar.cut, c.cut);
    EXPECT_EQ(bar.copy, c.copy);
    // Paste and select all stay available for a password, since they do not reveal the hidden
    // text; cut and copy would put it on the clipboard.
    EXPECT_TRUE(bar.paste);
    EXPECT_TRUE(bar.selectAll);
    EXPECT_EQ(field->caretWidth(), 5);
  }
}

TEST_F(AdvancedFieldTest, TheActionBarReadsItsLocalisedTexts) {
  auto* object = eng::SceneObject::Create("ActionBar");
  // Kept inactive until both components are there, so the localizer finds the action bar when it
  // wakes up.
  object->SetActive(false);
  auto* bar = object->AddComponent<eng::InputFieldActionBar>();
  object->AddComponent<Corvel::UI::Component::E_Action_Bar_Localizer_P_2>();
  object->SetActive(true);
  const auto& texts = bar->ButtonTexts();
  // The inner parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(std::vector<std::string>({texts.cut, texts.copy, texts.paste, texts.selectAll}),
            std::vector<std::string>({"Cut", "Copy", "Paste", "All"}));
}

// A listener can close the form the field belongs to. After raising an event the field therefore
// has to check that it still exists before it goes on to its own members.
TEST_F(ValidationFieldTest, AListenerMayDestroyTheFieldFromEachOfItsEvents) {
  struct Case {
    const char* name;
    std::function<void(E_Advanced_Input_Field_P_2*, eng::SceneObject*)> listen;
    std::function<void(E_Advanced_Input_Field_P_2*)> act;
  };
  const Case cases[] = {
      {"validation",
       [](E_Advanced_Input_Field_P_2* f, eng::SceneObject* o) {
         // The scene object is captured by value, so the lambda does not depend on the parameters
         // of listen, which are gone by the time the event comes.
         f->OnValidationCheck().AddListener(
             [o](const std::string&, bool, InputValidationResult) { eng::DestroyImmediate(o); });
       },
       [](E_Advanced_Input_Field_P_2* f) { f->ReceiveText("ada"); }},
      {"selection",
       [](E_Advanced_Input_Field_P_2* f, eng::SceneObject* o) {
         f->OnSelectionChanged().AddListener([o](bool) { eng::DestroyImmediate(o); });
       },
       [](E_Advanced_Input_Field_P_2* f) { f->ManualSelect(); }},
      {"value changed",
       [](E_Advanced_Input_Field_P_2* f, eng::SceneObject* o) {
         f->OnValueChanged().AddPersistentListener(
             [o](const std::string&) { eng::DestroyImmediate(o); });
       },
       [](E_Advanced_Input_Field_P_2* f) { f->ReceiveText("x@y"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* field = MakeValidated(true);
    // The raw pointer dangles once the listener has run, so only this handle may be asked
    // afterwards.
    eng::ObjPtr<E_Advanced_Input_Field_P_2> alive(field);
    c.listen(field, field->GetSceneObject());
    c.act(field);
    // One more frame is run after the destruction, so that work the field had put off would show
    // up if it still reached for the field.
    driver_.Tick();
    EXPECT_FALSE(alive.IsAlive());
  }
}

TEST_F(AdvancedFieldTest, ALimitListenerMayDestroyTheField) {
  auto* field = MakeField(600, [](E_Advanced_Input_Field_P_2* f) {
    f->m_UseCharacterLimit = true;
    f->m_CharacterLimitValue = 3;
    // Validation is switched on as well, so there is work left after the limit event that has to
    // be given up when the listener destroys the field.
    f->m_UseValidationCheck = true;
  });
  eng::ObjPtr<E_Advanced_Input_Field_P_2> alive(field);
  eng::SceneObject* object = field->GetSceneObject();
  field->OnReachedCharacterLimit().AddListener(
      [object](const std::string&) { eng::DestroyImmediate(object); });
  // Four characters pass the limit of 3, which raises the event inside this call. The field is
  // expected to be gone on return, without waiting for a frame.
  field->ReceiveText("abcd");
  EXPECT_FALSE(alive.IsAlive());
}

}  // namespace e_advanced_input_field_test
