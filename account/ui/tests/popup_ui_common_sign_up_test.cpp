// The sign-up popup through the window stack: the first page and the rows shown by what is
// offered and asked, the titles, the birth date's default, validity and text, the records each
// road submits, the way back from the password page, the give-up question, and a popup
// destroyed from inside its fields' and forms' events.
#include "account/ui/popup_ui_common_sign_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/login/process/settings_login.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/tests/account_form_fixture.h"
#include "engine/runtime/time_zone_provider.h"
#include "app/scenes/scriptable_settings.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_common_sign_up_test {

using namespace Corvel::UI;
using Status = Popup_UI_Common_Sign_Up::Status;
using P = Corvel::Shared::LOGIN_PLATFORM_TYPE;
using account_form_fixture::AddButton;
using account_form_fixture::AddField;
using account_form_fixture::AddLabel;
using account_form_fixture::Constant;

eng::SceneObject* Build() {
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Sign_Up");
  root->AddComponent<eng::LayoutRect>();
  auto* popup = root->AddComponent<Popup_UI_Common_Sign_Up>();
  popup->TitleText.SetComponent(AddLabel("Title", root));
  popup->InfoText.SetComponent(AddLabel("Info", root));
  popup->PrevButton = AddButton("Prev", root);
  popup->NextButton = AddButton("Next", root);
  popup->TabRoot = eng::SceneObject::Create("Tabs", root);
  popup->Login_PlatformObject = eng::SceneObject::Create("Providers", root);
  popup->VerifyEmailObject = eng::SceneObject::Create("EmailPage", root);
  popup->EmailPasswordObject = eng::SceneObject::Create("PasswordPage", root);
  popup->PhoneInputObject = eng::SceneObject::Create("PhonePage", root);
  popup->BirthdayObject = eng::SceneObject::Create("BirthdayPage", root);
  auto* email = popup->VerifyEmailObject->AddComponent<Email_Common_Verify>();
  email->EmailInput = AddField("Email", popup->VerifyEmailObject.Get());
  email->AuthCodeInput = AddField("EmailCode", popup->VerifyEmailObject.Get(), 4);
  popup->VerifyEmail = email;
  popup->PasswordInput = AddField("Password", popup->EmailPasswordObject.Get());
  popup->ConfirmPasswordInput = AddField("Confirm", popup->EmailPasswordObject.Get());
  auto* phone = popup->PhoneInputObject->AddComponent<Phone_Common_Verify>();
  phone->PhoneNumberInput = AddField("Number", popup->PhoneInputObject.Get());
  phone->AuthCodeInput = AddField("PhoneCode", popup->PhoneInputObject.Get(), 4);
  popup->VerifyPhone = phone;
  popup->BirthdayInput = AddField("Birthday", popup->BirthdayObject.Get());
  popup->InitialStatus = Status::PhoneInput;
  popup->PageInfos = {{Status::VerifyEmail, Status::EmailPassword, "info_email", false, "next"},
                      {Status::EmailPassword, Status::Birthday, "info_password", true, "next"},
                      {Status::PhoneInput, Status::Birthday, "info_phone", false, "next"},
                      {Status::Birthday, Status::None, "info_birthday", true, "done"}};
  return root;
}

class PopupUiCommonSignUpTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-signup", "Popup_UI_Common_Sign_Up", [] { return Build(); });
    Corvel::App::RegisterScriptableSettings<Corvel::Settings_Login>();
    Settings<Corvel::Settings_Login>(R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},)"
                                     R"( {"Type": "PHONE", "IsSupported": true}]})");
    Start();
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 6, 15, 12, 0, 0, rt::DateTimeKind::Utc));
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    Constant("Outgame_Age_Min", "18");
    Constant("Outgame_Password_Length_Min", "6");
    Constant("Outgame_Password_Length_Max", "16");
    Constant("Outgame_AuthCode_Length", "4");
  }
  void TearDown() override {
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    rt::DateTime::SetFixedNow(rt::DateTime());
  }
  Popup_UI_Common_Sign_Up* Open(int32_t type = 0, bool emailOnly = false) {
    UIParams params;
    params.Set("PopupType", type);
    if (emailOnly) params.Set("EmailOnly", true);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  static bool Next(const Popup_UI_Common_Sign_Up* popup) { return popup->NextButton->IsInteractable(); }

  testing_support::FrameDriver driver_;
};

TEST_F(PopupUiCommonSignUpTest, TheFirstPageAndRowsFollowWhatIsOfferedAndAsked) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentStatus(), Status::PhoneInput);  // both offered: the authored first page
  EXPECT_TRUE(popup->TabRoot->ActiveSelf());
  EXPECT_TRUE(popup->PhoneInputObject->ActiveSelf());
  EXPECT_FALSE(popup->VerifyEmailObject->ActiveSelf());
  EXPECT_EQ(popup->TitleText.GetText(), "@signup_popup_title");
  popup->Remove();
  driver_.TickFor(1.0);

  auto* emailOnly = Open(1, true);
  ASSERT_NE(emailOnly, nullptr);
  EXPECT_EQ(emailOnly->CurrentStatus(), Status::VerifyEmail);
  EXPECT_FALSE(emailOnly->TabRoot->ActiveSelf());
  EXPECT_FALSE(emailOnly->Login_PlatformObject->ActiveSelf());
  EXPECT_EQ(emailOnly->TitleText.GetText(), "@regist_popup_title");
}

TEST_F(PopupUiCommonSignUpTest, TheBirthDateDefaultsToTheYoungestValidDateAndShowsAsMonthDayYear) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->BirthDate(), rt::DateTime(2008, 6, 14));
  popup->UpdateStatus(Status::Birthday);
  EXPECT_TRUE(Next(popup));
  popup->SetBirthDate(rt::DateTime(2008, 6, 15));  // 18 today: not yet old enough
  EXPECT_FALSE(Next(popup));
  popup->SetBirthDate(rt::DateTime(2001, 3, 5));
  EXPECT_EQ(popup->BirthdayInput->text(), "March 5, 2001");
  EXPECT_TRUE(Next(popup));
}

TEST_F(PopupUiCommonSignUpTest, EachRoadSubmitsItsRecord) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Phone road: the form reported a valid code for the full number.
  popup->VerifyPhone->OnVerificationChanged.Invoke(true, "+447700", "1234");
  auto phone = popup->MakeSubmitRecord();
  EXPECT_EQ(phone->LoginPlatformType(), P::PHONE);
  EXPECT_EQ(phone->Param1(), "+447700");
  EXPECT_EQ(phone->Param2(), "");
  EXPECT_EQ(phone->AuthCode(), "1234");
  EXPECT_EQ(phone->Birthday(), popup->BirthDate());

  // E-mail road: address and code from the form, the confirmation as the second value.
  popup->OnClicked_EmailTab();
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "9876");
  EXPECT_TRUE(Next(popup));
  popup->ConfirmPasswordInput->SetTextWithoutNotify("secret-1");
  auto email = popup->MakeSubmitRecord();
  EXPECT_EQ(email->LoginPlatformType(), P::EMAIL);
  EXPECT_EQ(email->Param1(), "me@x.io");
  EXPECT_EQ(email->Param2(), "secret-1");
  EXPECT_EQ(email->AuthCode(), "9876");
  popup->VerifyEmail->OnVerificationChanged.Invoke(false, "me@x.io", "98");
  EXPECT_EQ(popup->MakeSubmitRecord()->Param1(), "");
  EXPECT_FALSE(Next(popup));
}

TEST_F(PopupUiCommonSignUpTest, BackFromThePasswordPageNeedsANewCode) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_EmailTab();
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "9876");
  popup->VerifyEmail->SetCompleteImmediately();  // the form verified the code
  ASSERT_EQ(popup->CurrentStatus(), Status::EmailPassword);
  EXPECT_TRUE(popup->PrevButton->GetSceneObject()->ActiveSelf());
  popup->OnClicked_PrevButton();
  EXPECT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  EXPECT_FALSE(Next(popup));
  EXPECT_EQ(popup->MakeSubmitRecord()->Param1(), "");
}

TEST_F(PopupUiCommonSignUpTest, ClosingAsksFirstOnlyWhereTypedDataWouldBeLost) {
  struct Case {
    const char* name;
    Status page;
    const char* password;
    bool asks;
  };
  const Case cases[] = {
      {"phone page", Status::PhoneInput, "", false},
      {"e-mail page, empty passwords", Status::VerifyEmail, "", false},
      {"e-mail page, a typed password", Status::VerifyEmail, "secret-1", true},
      {"birth-date page", Status::Birthday, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<Popup_UI_Common_Sign_Up> alive(popup);
    popup->UpdateStatus(c.page);
    popup->PasswordInput->SetTextWithoutNotify(c.password);
    popup->OnClicked_Close();
    driver_.Tick();
    auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    ASSERT_EQ(boxes.size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(boxes.front()->TitleKey(), "regist_giveup_popup_title");
      boxes.front()->PressNo();
      driver_.TickFor(1.0);
      EXPECT_TRUE(alive.IsAlive() && alive->IsOpened());
      popup->OnClicked_Close();
      driver_.Tick();
      Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front()->PressOk();
    }
    driver_.TickFor(1.0);
    EXPECT_FALSE(alive.IsAlive() && alive->IsOpened());
  }
}

TEST_F(PopupUiCommonSignUpTest, APopupDestroyedFromInsideItsFormsEventsIsLeftAlone) {
  struct Case {
    const char* name;
    void (*run)(Popup_UI_Common_Sign_Up*);
  };
  const Case cases[] = {
      {"e-mail form's completion",
       [](Popup_UI_Common_Sign_Up* p) {
         p->OnClicked_EmailTab();
         p->VerifyEmail->SetCompleteImmediately();
       }},
      {"phone form's report", [](Popup_UI_Common_Sign_Up* p) { p->VerifyPhone->OnVerificationChanged.Invoke(true, "+1", "1"); }},
      {"password result", [](Popup_UI_Common_Sign_Up* p) {
         p->PasswordInput->SetTextWithoutNotify("secret-1");
         p->PasswordInput->ForceValidationCheck();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
    auto destroy = [owner] { eng::DestroyImmediate(owner.Get()); };
    popup->VerifyEmail->OnComplete.AddListener(destroy);
    popup->VerifyPhone->OnVerificationChanged.AddListener([destroy](bool, const std::string&, const std::string&) { destroy(); });
    popup->PasswordInput->OnValidationCheck().AddListener(
        [destroy](const std::string&, bool, Corvel::UI::Component::InputValidationResult) { destroy(); });
    c.run(popup);
    EXPECT_FALSE(owner.IsAlive());
    driver_.TickFor(1.0);
  }
}

}  // namespace popup_ui_common_sign_up_test
