// The help centre's contact form on the window stack: the checks in order with the account
// screens' e-mail pattern, the send button greyed while an input is empty, the subtitle from
// the category given, and the submit callback that may close the form from inside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/ui/input_validation_rules.h"
#include "data/tables/help_question_tables.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"
#include "tournaments/help/popup_ui_help_cs.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace help_contact_test {

using Corvel::UI::Popup_UI_Help_CS;

struct AccountEmailCheck final : Corvel::Util::IEmailValidation {
  bool IsValidEmail(std::string_view email) override {
    return Corvel::UI::Component::InputField::Check_Email_Validation::IsValidEmail(
        std::string(email));
  }
};
// Returns the key as the text, so the tests can compare errors and labels by key, whatever the
// wording.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Makes a child object with a layout rectangle and then the wanted component, and returns that
// component so it can be wired into the form at once.
template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<T>();
}

class HelpContactTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The two ports are set before the form's template is built or opened, since its errors and
  // subtitle are made from what they return.
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetEmailValidation(std::make_shared<AccountEmailCheck>());
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    // A bare form built by hand: just the subtitle, two inputs and the send button, each tied to
    // its field. A test that touches another field of the form has to add it here.
    Template("g-cs", "Popup_UI_Help_CS", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Help_CS");
      root->AddComponent<eng::LayoutRect>();
      auto* p = root->AddComponent<Popup_UI_Help_CS>();
      p->_textSubTitle = Child<eng::Label>(root, "SubTitle");
      p->_inputEmail.SetComponent(Child<eng::InputField>(root, "Email"));
      p->_inputUserText.SetComponent(Child<eng::InputField>(root, "Text"));
      p->_buttonSend = Child<eng::Button>(root, "Send");
      return root;
    });
    Start();
    driver_.SetStep(0.1);
  }
  Popup_UI_Help_CS* Open(UIParams params = {}) {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Help_CS>("g-cs", eUILayer::BASE, &params);
    driver_.Tick(2);
    return popup;
  }
};

TEST_F(HelpContactTest, TheChecksRunInOrderAndTheSendButtonWaitsForBothInputs) {
  auto* form = Open();
  ASSERT_NE(form, nullptr);
  // Both inputs start empty, so the button must be greyed from the opening on, before any text is
  // changed.
  EXPECT_FALSE(form->_buttonSend->Interactable());
  // One pair of inputs with the error key and button state they should give; an empty error means
  // the form passes.
  struct Case {
    const char* email;
    const char* text;
    const char* error;
    bool send;
  };
  // The checks run as address missing, address invalid, details missing, and the first to fail is
  // reported: "not-an-address" with no text gives the invalid address, not the missing details.
  // The button looks only at emptiness, so the same address with "help me" enables it while the
  // error remains.
  for (const Case& c : {Case{"", "", "error_popup_cs_email_mandatory", false},
                        Case{"", "help me", "error_popup_cs_email_mandatory", false},
                        Case{"not-an-address", "", "error_popup_cs_email_invalid", false},
                        Case{"ana@example.com", "", "error_popup_cs_detail_mandatory", false},
                        Case{"not-an-address", "help me", "error_popup_cs_email_invalid", true},
                        Case{"ana@example.com", "help me", "", true}}) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.text);
    form->_inputEmail.SetText(c.email);
    form->_inputUserText.SetText(c.text);
    // The button state is refreshed by hand after both texts are set, so each row is judged on its
    // final pair of inputs.
    form->UpdateSendButtonInteractable();
    EXPECT_EQ(form->GetValidationError(), c.error);
    EXPECT_EQ(form->_buttonSend->Interactable(), c.send);
  }
}

TEST_F(HelpContactTest, TheCategoryNamesTheSubtitleAndTheSubmitCallbackMayCloseTheForm) {
  // The category goes to the form as a boxed object and is in no table, so the form has to read
  // the key and the title from the object itself.
  auto category = std::make_shared<Corvel::Data::Data_FAQ_Category>();
  category->Key = "billing";
  category->LocalizeKey = "faq_category_billing";
  UIParams params;
  params.Set("Category", rt::Box(category));
  int submits = 0;
  std::string seenEmail;
  params.Set("SubmitCallback",
             rt::Box(Popup_UI_Help_CS::SubmitCallback([&](Corvel::UIKit::UICorvelPopup* popup) {
               ++submits;
               // The address is read first, because the next line destroys the form and its inputs
               // with it.
               seenEmail = dynamic_cast<Popup_UI_Help_CS*>(popup)->Email();
               eng::DestroyImmediate(popup->GetSceneObject());
             })));
  auto* form = Open(params);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->_textSubTitle->Text(), "faq_category_billing");
  // Category gives the Key, while the subtitle shows the LocalizeKey; the two differ here so they
  // cannot be mixed up.
  EXPECT_EQ(form->Category(), "billing");
  form->_inputEmail.SetText("ana@example.com");
  // The raw pointer is dead once the callback has run. This handle turns false when the form is
  // destroyed, so it is the one used afterwards.
  eng::ObjPtr<Popup_UI_Help_CS> handle(form);
  // The details are left empty and the callback is still expected once. The form is destroyed
  // while this call is running, so nothing after the callback may touch its members.
  form->OnClicked_Submit();
  driver_.Tick(2);
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(seenEmail, "ana@example.com");
  EXPECT_FALSE(handle);
}

}  // namespace help_contact_test
