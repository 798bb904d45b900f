// The phone verification form against the recording loopback server: the full number sent
// for a typed number (leading zeros dropped), numbers refused without a request (including a
// number that leaves no national part), the starting country, the code's change reports, the
// code entry dropped by an edited number, and a form destroyed from inside its event or while
// its request is out.
#include "account/ui/phone_common_verify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ui/tests/account_form_fixture.h"
#include "data/client/info_user_login.h"
#include "ui/kit/manager_ui_popup.h"

namespace phone_common_verify_test {

using namespace account_form_fixture;
using Corvel::UI::Code_UI_Country;
using Corvel::UI::Phone_Common_Verify;
using Req = A::Request_Auth_CodeType;

class PhoneCommonVerifyTest : public AccountFormTest {
 public:
  void SetUp() override {
    AccountFormTest::SetUp();
    AddCountry("GB", "44", 9);
    AddCountry("US", "1", 5);
    AddCountry("FR", "33", -1);
    Constant("Outgame_Default_Country", "US");
    S::Request_Auth_Code sent;
    sent.remainSecond = 180;
    for (const char* path :
         {"IAccountService/Request_Auth_CodeForSignup", "IAccountService/Request_Auth_Code",
          "IAccountService/Request_Auth_CodeForAuth"}) {
      Answer(path, Reply(sent));
    }
    BuildForm();
  }
  void BuildForm() {
    root_ = eng::SceneObject::Create("Phone");
    root_->AddComponent<eng::LayoutRect>();
    form_ = root_->AddComponent<Phone_Common_Verify>();
    form_->CountryCode =
        eng::SceneObject::Create("Country", root_)->AddComponent<Code_UI_Country>();
    form_->PhoneNumberInput = AddField("Number", root_);
    form_->AuthCodeSendButton = AddButton("Send", root_);
    form_->SendButtonLocalizeKey = "send";
    form_->ResendButtonLocalizeKey = "resend";
    form_->ResendDelayLocalizeKey = "delay";
    form_->AuthCodeRoot = eng::SceneObject::Create("Code", root_);
    form_->AuthCodeWarningRoot = eng::SceneObject::Create("Notice", root_);
    form_->AuthCodeInput = AddField("CodeInput", form_->AuthCodeRoot.Get(), 4);
    driver.Tick();
    form_->OnVerificationChanged.AddListener(
        [this](bool valid, const std::string& number, const std::string& code) {
          changes_.push_back(number + " " + code + (valid ? " valid" : " invalid"));
        });
  }
  void Geo(const char* country) {
    auto geo = rt::New<S::Info_User_GEO>();
    geo->country = rt::NStr(country);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Geo().Apply(geo);
  }
  void Send() {
    const std::size_t before = server.RequestCount();
    form_->OnClickSend();
    driver.TickUntilWithin(
        [&] { return server.RequestCount() > before && !form_->IsRequestPending(); }, 5);
  }
  std::string Country() const { return form_->CountryCode->GetData_Country()->Code; }

  eng::SceneObject* root_ = nullptr;
  Phone_Common_Verify* form_ = nullptr;
  std::vector<std::string> changes_;
};

TEST_F(PhoneCommonVerifyTest,
       ATypedNumberIsSentWithoutItsLeadingZerosAndAnUnusableOneIsRefusedWithoutARequest) {
  Geo("GB");
  struct Case {
    const char* typed;
    const char* sent;  // "" when refused
  };
  const Case cases[] = {
      {"07700", "+447700"},
      {"5", ""},  // a digit, but no national part of two: was a request for "+44"
      {"0", ""},  // no digit 1 to 9
      // Sixteen digits with the dialling code: more than a phone number has.
      {"07700900123456", "+447700900123456"},
      {"077009001234567", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    form_->Init(Req::SignUp, nullptr);
    Mark();
    form_->PhoneNumberInput->SetTextWithChangedEvent(c.typed);
    if (std::string(c.sent).empty()) {
      form_->OnClickSend();
      driver.Tick();
      EXPECT_TRUE(Sent().empty());
      auto boxes = K::Manager_UI_Popup::OpenBoxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes.front()->MessageText().find("error_popup_phone_mandatory_text"),
                std::string::npos);
      boxes.front()->PressOk();
      driver.Tick();
      EXPECT_FALSE(form_->AuthCodeRoot->ActiveSelf());
    } else {
      Send();
      EXPECT_EQ(Sent(), std::vector<std::string>{"/IAccountService/Request_Auth_CodeForSignup"});
      EXPECT_EQ(ArgsOf("IAccountService/Request_Auth_CodeForSignup"),
                std::string(R"("device-0001" 1 ")") + c.sent + "\"");
      EXPECT_TRUE(form_->AuthCodeRoot->ActiveSelf());
      EXPECT_FALSE(form_->AuthCodeWarningRoot->ActiveSelf());
    }
  }
  EXPECT_FALSE(Logged("7700"));
}

// The dialling code is the country table's: one that is no dialling code (signs of a query,
// a new line, letters, more digits than any code has, none at all) asks for no number, shows
// the mandatory-number box, and reaches neither the request nor the log.
TEST_F(PhoneCommonVerifyTest, ACountryWhoseDiallingCodeIsNoDiallingCodeAsksForNoNumber) {
  struct Case {
    const char* country;
    const char* dial;
  };
  const Case cases[] = {{"XA", "44&x=1"}, {"XB", "4\n4"}, {"XC", "4a"},
                        {"XD", "12345"},  {"XE", ""},     {"XF", "+44"}};
  for (const Case& c : cases) AddCountry(c.country, c.dial, 20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Geo(c.country);
    form_->Init(Req::SignUp, nullptr);
    ASSERT_EQ(Country(), c.country);
    Mark();
    form_->PhoneNumberInput->SetTextWithChangedEvent("07700");
    form_->OnClickSend();
    driver.Tick(3);
    EXPECT_TRUE(Sent().empty());
    auto boxes = K::Manager_UI_Popup::OpenBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front()->MessageText().find("error_popup_phone_mandatory_text"),
              std::string::npos);
    boxes.front()->PressOk();
    driver.Tick();
    EXPECT_FALSE(form_->AuthCodeRoot->ActiveSelf());
  }
  EXPECT_FALSE(Logged("7700"));
}

TEST_F(PhoneCommonVerifyTest,
       TheFormStartsInTheLocatedCountryWhenItTakesSmsElseInTheFirstSmsCountry) {
  struct Case {
    const char* located;
    const char* shown;
  };
  for (const Case c : {Case{"US", "US"}, Case{"FR", "GB"}, Case{"", "US"}}) {
    SCOPED_TRACE(c.located);
    Geo(c.located);
    form_->Init(Req::Default, nullptr);
    EXPECT_EQ(Country(), c.shown);
  }
}

TEST_F(PhoneCommonVerifyTest, EachCodeCharacterIsReportedAndOnlyAFullCodeIsValid) {
  Geo("GB");
  form_->Init(Req::Auth, nullptr);
  form_->PhoneNumberInput->SetTextWithChangedEvent("7700900123");
  Send();
  ASSERT_TRUE(form_->AuthCodeRoot->ActiveSelf());
  changes_.clear();
  for (const char* typed : {"1", "12", "123", "1234"})
    form_->AuthCodeInput->ReceiveText(typed);  // the keyboard's text
  EXPECT_EQ(changes_,
            (std::vector<std::string>{"+447700900123 1 invalid", "+447700900123 12 invalid",
                                      "+447700900123 123 invalid", "+447700900123 1234 valid"}));
  // Tapping into the full field clears it and says so.
  form_->AuthCodeInput->ManualDeselect();
  form_->AuthCodeInput->ManualSelect();
  EXPECT_EQ(changes_.back(), "+447700900123  invalid");
}

TEST_F(PhoneCommonVerifyTest, EditingTheNumberWhileACodeIsPendingDropsTheCodeEntry) {
  Geo("GB");
  form_->Init(Req::Default, nullptr);
  form_->PhoneNumberInput->SetTextWithChangedEvent("7700900123");
  Send();
  driver.TickFor(2.0);
  ASSERT_EQ(form_->AuthCodeSendButton->Text(), "wait 178");
  form_->PhoneNumberInput->ReceiveText("4");
  EXPECT_FALSE(form_->AuthCodeRoot->ActiveSelf());
  EXPECT_TRUE(form_->AuthCodeWarningRoot->ActiveSelf());
  EXPECT_EQ(form_->AuthCodeSendButton->Text(), "Send");
  EXPECT_TRUE(form_->AuthCodeSendButton->IsInteractable());
}

TEST_F(PhoneCommonVerifyTest, AFormDestroyedFromInsideItsEventOrWhileItsRequestIsOutIsLeftAlone) {
  Geo("GB");
  for (bool whileOut : {false, true}) {
    SCOPED_TRACE(whileOut);
    eng::ObjPtr<eng::SceneObject> root(root_);
    form_->Init(Req::Default, nullptr);
    form_->PhoneNumberInput->SetTextWithChangedEvent("7700900123");
    if (whileOut) {
      S::Request_Auth_Code sent;
      sent.remainSecond = 180;
      Delayed("IAccountService/Request_Auth_Code", Reply(sent));
      form_->OnClickSend();
      eng::DestroyImmediate(root.Get());
    } else {
      Send();
      form_->OnVerificationChanged.AddListener(
          [root](bool, const std::string&, const std::string&) {
            eng::DestroyImmediate(root.Get());
          });
      form_->AuthCodeInput->ReceiveText("1");
    }
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    EXPECT_FALSE(root.IsAlive());
    BuildForm();
  }
}

}  // namespace phone_common_verify_test
