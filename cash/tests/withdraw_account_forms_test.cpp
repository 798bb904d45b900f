// The withdrawal steps' form adapters over the account side's real forms and the recording
// loopback server: the e-mail form set up from the withdrawal sends the verify-only or the
// sign-up verification and hands its answer to the step's listener; the personal form saves
// once per tap and reports the end whatever the answer; a form or an adapter ended from
// inside a listener is not touched again.
#include "cash/withdraw/withdraw_account_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/ui/email_common_verify.h"
#include "account/ui/info_common_personal.h"
#include "account/ui/tests/account_form_fixture.h"
#include "cash/withdraw/step_ui_withdraw_personal_info.h"
#include "cash/withdraw/step_ui_withdraw_verify_email.h"
#include "data/client/info_user_login.h"
#include "engine/ui/selectable.h"

namespace withdraw_account_forms_test {

using namespace account_form_fixture;
using Corvel::UI::Code_UI_Country;
using Corvel::UI::Code_UI_State;
using Corvel::UI::Email_Common_Verify;
using Corvel::UI::Info_Common_Personal;
using ::UI::Popup::Withdraw::IVerifyEmailForm;
using ::UI::Popup::Withdraw::Personal_Info_Form_Adapter;
using ::UI::Popup::Withdraw::Verify_Email_Form_Adapter;

// The forms are held as raw pointers that the next Build call overwrites without destroying the
// earlier tree, so a test that loops destroys the root itself before it builds again.
class WithdrawAccountFormsTest : public AccountFormTest {
 public:
  // The replies, the country row and the default-country constant are in place before a test
  // builds a form, so whatever a form asks for during its own set-up finds an answer.
  void SetUp() override {
    AccountFormTest::SetUp();
    // Both ways of sending a code get the same successful record, so EnterCode works whichever of
    // the two the form picks for its login kind.
    for (const char* path :
         {"IAccountService/Request_Auth_Code", "IAccountService/Request_Auth_CodeForSignup"}) {
      S::Request_Auth_Code record;
      record.errorCode = ErrorCode::SUCCESS;
      record.remainSecond = 180;
      Answer(path, Reply(record));
    }
    S::Verify_Email verified;
    verified.verifyId = rt::NStr("verify-7");
    for (const char* path :
         {"IAccountService/Verify_EmailSignup", "IAccountService/Verify_Email"}) {
      Answer(path, Reply(verified));
    }
    auto country = std::make_shared<Corvel::Data::Data_Country>();
    // The same code stands in the default-country constant and in Stored(); change the three
    // together, or the personal form is given a country that the table does not hold.
    country->Code = "GB";
    Corvel::Data::Manager_Table_Data::Instance().Container_Country_Data()->AddData(country);
    Constant("Outgame_Default_Country", "GB");
    SignInAsGuest();
  }

  // Without a parent the form stands alone in the scene; with a step's object as parent it becomes
  // part of that step's layout, which is how the last test lets a step find it.
  void BuildVerify(eng::SceneObject* parent = nullptr) {
    verifyRoot_ = eng::SceneObject::Create("Form", parent);
    verifyRoot_->AddComponent<eng::LayoutRect>();
    verify_ = verifyRoot_->AddComponent<Email_Common_Verify>();
    verify_->VerifyRoot = eng::SceneObject::Create("Verify", verifyRoot_);
    verify_->EmailInput = AddField("Email", verify_->VerifyRoot.Get());
    verify_->AuthCodeSendButton = AddButton("Send", verify_->VerifyRoot.Get());
    verify_->AuthCodeRoot = eng::SceneObject::Create("Code", verify_->VerifyRoot.Get());
    verify_->AuthCodeInput = AddField("CodeInput", verify_->AuthCodeRoot.Get(), 4);
    verify_->CompleteRoot = eng::SceneObject::Create("Complete", verifyRoot_);
    // One frame runs after the fields are assigned and before a test touches the form.
    driver.Tick();
  }
  // Address, send, code: the form is ready for Verify.
  void EnterCode() {
    verify_->EmailInput->SetTextWithChangedEvent("me@x.io");
    // The count is taken before the click so that the wait can tell this send from earlier
    // requests. The wait also needs the pending flag to drop, because a request that has reached
    // the server has not yet been answered in the form.
    const std::size_t before = server.RequestCount();
    verify_->OnClickSend();
    // A failed ASSERT returns from this helper alone: the code is then not typed, but the calling
    // test runs on.
    ASSERT_TRUE(driver.TickUntilWithin(
        [&] { return server.RequestCount() > before && !verify_->IsRequestPending(); }, 10));
    verify_->AuthCodeInput->SetTextWithChangedEvent("1234");
  }
  void WaitVerified() {
    // The null check helps a test that has cleared verify_ itself; destroying the form does not
    // reset this raw pointer.
    ASSERT_TRUE(
        driver.TickUntilWithin([&] { return !verify_ || !verify_->IsVerifyPending(); }, 10));
  }

  void BuildPersonal(eng::SceneObject* parent = nullptr) {
    personalRoot_ = eng::SceneObject::Create("Personal", parent);
    personalRoot_->AddComponent<eng::LayoutRect>();
    personal_ = personalRoot_->AddComponent<Info_Common_Personal>();
    personal_->UseEmail = true;
    personal_->EmailRoot = eng::SceneObject::Create("EmailRoot", personalRoot_);
    personal_->EmailInput = AddField("Email", personal_->EmailRoot.Get());
    personal_->EmailInputBgRoot = eng::SceneObject::Create("EmailBg", personal_->EmailRoot.Get());
    int i = 0;
    // Each of the seven sets gets its own field, title and update mark, named in list order:
    // Field0 is the first name, Field6 the zip code.
    for (Info_Common_Personal::InputFieldSet* set :
         {&personal_->FirstNameInput, &personal_->LastNameInput, &personal_->AddressInput,
          &personal_->OptionalAddressInput, &personal_->CityInput, &personal_->StateInput,
          &personal_->ZipCodeInput}) {
      const std::string name = "Field" + std::to_string(i++);
      set->InputField = AddField(name.c_str(), personalRoot_);
      set->TitleRoot = eng::SceneObject::Create("Title", set->InputField->GetSceneObject());
      set->UpdateTag = eng::SceneObject::Create("Updated", set->InputField->GetSceneObject());
    }
    personal_->CountryCode =
        eng::SceneObject::Create("Country", personalRoot_)->AddComponent<Code_UI_Country>();
    personal_->StateCode =
        eng::SceneObject::Create("State", personalRoot_)->AddComponent<Code_UI_State>();
    personal_->StateCodeButton =
        eng::SceneObject::Create("StateButton", personalRoot_)->AddComponent<eng::Button>();
    driver.Tick();
  }
  // A stored member that the form accepts as it stands, with no second address line and no e-mail
  // address, so an address the adapter reports later must have come from Init.
  static RpcReply Stored() {
    S::MemberInfo member;
    member.FirstName = rt::NStr("Ada");
    member.LastName = rt::NStr("King");
    member.Address1 = rt::NStr("1 Road");
    member.City = rt::NStr("London");
    member.State = rt::NStr("Greater London");
    member.ZipCode = rt::NStr("N1");
    member.CountryCode = rt::NStr("GB");
    return Reply(member);
  }
  // The reply is registered before Init so that the load cannot run ahead of it, and Settle lets
  // the answers arrive before the test reads the fields.
  void LoadPersonal(Personal_Info_Form_Adapter& adapter, const std::string& email) {
    Answer("IAccountService/GetMemberInfo", Stored());
    adapter.Init(email);
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
  }

  eng::SceneObject* verifyRoot_ = nullptr;
  Email_Common_Verify* verify_ = nullptr;
  eng::SceneObject* personalRoot_ = nullptr;
  Info_Common_Personal* personal_ = nullptr;
};

TEST_F(WithdrawAccountFormsTest,
       TheEmailFormFromTheWithdrawalVerifiesByLoginKindAndReportsToTheStep) {
  // Each row ties the argument of Init to the one path that may be called: true must end at
  // Verify_Email, false at Verify_EmailSignup.
  struct Case {
    const char* name;
    bool verifyOnly;
    const char* verifyPath;
  };
  for (const Case c : {Case{"e-mail connected", true, "/IAccountService/Verify_Email"},
                       Case{"no e-mail login", false, "/IAccountService/Verify_EmailSignup"}}) {
    SCOPED_TRACE(c.name);
    BuildVerify();
    auto adapter =
        std::make_shared<Verify_Email_Form_Adapter>(eng::ObjPtr<Email_Common_Verify>(verify_));
    std::vector<std::string> seen;
    adapter->SetListeners(
        [&seen](const IVerifyEmailForm::Success& s) {
          seen.push_back(s.verifyId + " " + s.email + " " + s.authCode + " " +
                         std::to_string(s.completeType));
        },
        [&seen](bool valid) { seen.push_back(valid ? "valid" : "invalid"); },
        [&seen] { seen.push_back("complete"); });
    adapter->Init(c.verifyOnly);
    EnterCode();
    // Marked after the code was sent, so that Sent() below lists the verification alone and not
    // the request for the code.
    Mark();
    adapter->Verify();
    WaitVerified();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.verifyPath});
    // The success carries the withdrawal's completion kind (2).
    ASSERT_FALSE(seen.empty());
    // Searched for rather than compared with the whole list, because the validity reports land in
    // the same vector. The text is built from verify id, address, code and completion kind, in
    // that order.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "verify-7 me@x.io 1234 2"), seen.end());
    seen.clear();
    adapter->SetCompleteImmediately();
    EXPECT_EQ(seen, std::vector<std::string>{"complete"});
    // Null listeners stop listening.
    adapter->SetListeners(nullptr, nullptr, nullptr);
    seen.clear();
    // Called on the form and not through the adapter: this shows that the adapter stopped passing
    // on the form's own events.
    verify_->SetCompleteImmediately();
    EXPECT_TRUE(seen.empty());
    adapter.reset();
    eng::DestroyImmediate(verifyRoot_);
  }
  // Neither the address nor the code typed above may appear in the log.
  EXPECT_FALSE(Logged("me@x.io"));
  EXPECT_FALSE(Logged("1234"));
}

TEST_F(WithdrawAccountFormsTest, AnEmailFormOrItsAdapterEndedFromInsideAListenerIsNotTouchedAgain) {
  struct Case {
    const char* name;
    bool dropAdapter;
    bool destroyForm;
    bool onComplete;
  };
  for (const Case c : {Case{"success drops the adapter", true, false, false},
                       Case{"success destroys the form", false, true, false},
                       Case{"success ends both", true, true, false},
                       Case{"complete ends both", true, true, true}}) {
    SCOPED_TRACE(c.name);
    BuildVerify();
    // This handle can be asked whether the object still lives, which the raw verifyRoot_ cannot
    // tell once a listener has destroyed it.
    eng::ObjPtr<eng::SceneObject> root(verifyRoot_);
    auto adapter =
        std::make_shared<Verify_Email_Form_Adapter>(eng::ObjPtr<Email_Common_Verify>(verify_));
    int calls = 0;
    // Stands in for a step that closes itself while it handles an event. When both parts end, the
    // adapter goes first and the form second, still inside the callback.
    auto end = [&, root] {
      ++calls;
      if (c.dropAdapter) adapter.reset();
      if (c.destroyForm && root) eng::DestroyImmediate(root.Get());
    };
    // Completion can be raised directly and needs no server; success has to go through address,
    // code and verification first.
    if (c.onComplete) {
      adapter->SetListeners(nullptr, nullptr, end);
      adapter->SetCompleteImmediately();
    } else {
      adapter->SetListeners([end](const IVerifyEmailForm::Success&) { end(); }, nullptr, nullptr);
      adapter->Init(true);
      EnterCode();
      adapter->Verify();
      // The listener will destroy the form during the wait below, so the raw pointer is cleared
      // before it can dangle.
      if (c.destroyForm) verify_ = nullptr;
      EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root.IsAlive(), !c.destroyForm);
    // What is left still answers without reaching the ended parts.
    if (adapter) {
      // Runs where the adapter outlived its form: both calls must cope with a form that is gone.
      adapter->Verify();
      adapter->SetCompleteImmediately();
    }
    if (root) {
      // Runs where the form outlived its adapter: its completion event must not reach the listener
      // of the dropped adapter.
      root->GetComponent<Email_Common_Verify>()->SetCompleteImmediately();
      eng::DestroyImmediate(root.Get());
    }
    EXPECT_EQ(calls, 1);
    adapter.reset();
  }
}

TEST_F(WithdrawAccountFormsTest, ThePersonalFormSavesOncePerTapAndReportsItsEndToTheStep) {
  {
    const ErrorCode answer = ErrorCode::SUCCESS;
    // The member record sits in a process-wide instance, so it is reset first; otherwise what an
    // earlier test stored could fill the form.
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(nullptr);
    BuildPersonal();
    Personal_Info_Form_Adapter adapter{eng::ObjPtr<Info_Common_Personal>(personal_)};
    std::vector<bool> validity;
    // Set before the load so that the reports made while the answer fills the fields are
    // collected; the last of them has to be true.
    adapter.SetValidationListener([&validity](bool valid) { validity.push_back(valid); });
    LoadPersonal(adapter, "pay@x.io");
    EXPECT_TRUE(adapter.IsValid());
    ASSERT_FALSE(validity.empty());
    EXPECT_TRUE(validity.back());
    EXPECT_FALSE(adapter.IsChangedFromNotEmpty());
    // Replaces the loaded "London", so a value that was not empty has changed; before this edit
    // the same question was answered with false.
    personal_->CityInput.SetText("Leeds");
    EXPECT_TRUE(adapter.IsChangedFromNotEmpty());
    EXPECT_EQ(adapter.GetReceiveByAnotherEmail(), "pay@x.io");

    Answer("IAccountService/SetMemberInfo", Code(answer));
    Mark();
    int ends = 0;
    // Both taps pass a callback, yet the count ends at 1: the second call is dropped along with
    // its callback, not queued behind the first.
    adapter.Save([&ends] { ++ends; });
    adapter.Save([&ends] { ++ends; });  // a second tap while the save is out
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"/IAccountService/SetMemberInfo"});
    // Without the listener the form's checks reach no one.
    adapter.SetValidationListener(nullptr);
    validity.clear();
    personal_->CityInput.SetText("York");
    EXPECT_TRUE(validity.empty());
    eng::DestroyImmediate(personalRoot_);
    // A form gone: the save reports its end at once and sends nothing.
    Mark();
    // No wait follows, so the callback must run inside the call itself and take the count from 1
    // to 2; a step waiting for this end would otherwise hang.
    adapter.Save([&ends] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(adapter.IsValid());
  }
  EXPECT_FALSE(Logged("Leeds"));
}

TEST_F(WithdrawAccountFormsTest,
       APersonalFormOrItsAdapterEndedFromInsideItsCallbacksIsNotTouchedAgain) {
  struct Case {
    const char* name;
    // Chooses the callback under test: the end of a save, or a validity report caused by an edit.
    bool inSave;
    bool dropAdapter;
    bool destroyForm;
  };
  for (const Case c : {Case{"validity drops the adapter", false, true, false},
                       Case{"validity destroys the form", false, false, true},
                       Case{"save end drops the adapter", true, true, false},
                       Case{"save end ends both", true, true, true}}) {
    SCOPED_TRACE(c.name);
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(nullptr);
    BuildPersonal();
    eng::ObjPtr<eng::SceneObject> root(personalRoot_);
    auto adapter =
        std::make_shared<Personal_Info_Form_Adapter>(eng::ObjPtr<Info_Common_Personal>(personal_));
    int calls = 0;
    auto end = [&, root] {
      ++calls;
      if (c.dropAdapter) adapter.reset();
      if (c.destroyForm && root) eng::DestroyImmediate(root.Get());
    };
    // Loaded before the listener is set, so the reports made during loading do not count and one
    // edit gives exactly one call.
    LoadPersonal(*adapter, "pay@x.io");
    if (c.inSave) {
      Answer("IAccountService/SetMemberInfo", Code(ErrorCode::SUCCESS));
      adapter->Save(end);
      EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    } else {
      adapter->SetValidationListener([end](bool) { end(); });
      personal_->CityInput.SetText("Leeds");
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(root.IsAlive(), !c.destroyForm);
    if (root) {
      // In the two cases that get here the adapter is already gone, so a further edit must not
      // raise the count.
      root->GetComponent<Info_Common_Personal>()->CityInput.SetText("York");
      eng::DestroyImmediate(root.Get());
    }
    EXPECT_EQ(calls, 1);
    adapter.reset();
  }
}

TEST_F(WithdrawAccountFormsTest, AStepEnteredWithoutAFormRunsOnTheAccountFormInItsOwnLayout) {
  Answer("IAccountService/GetMemberInfo", Stored());
  eng::SceneObject* personalStep = eng::SceneObject::Create("PersonalStep");
  personalStep->AddComponent<eng::LayoutRect>();
  auto* personal =
      personalStep->AddComponent<::UI::Popup::Withdraw::Step_UI_Withdraw_Personal_Info>();
  BuildPersonal(personalStep);
  // The form is inactive when the step is entered, so the step has to find it among inactive
  // children too.
  personalRoot_->SetActive(false);
  personal->Enter();
  EXPECT_TRUE(Settle()) << "the answers on their way arrived";
  ASSERT_NE(personal->PersonalInfo, nullptr);
  // The name comes from Stored(), which proves that the step loaded into this very form.
  EXPECT_EQ(personal_->FirstNameInput.Text(), "Ada");

  eng::SceneObject* verifyStep = eng::SceneObject::Create("VerifyStep");
  verifyStep->AddComponent<eng::LayoutRect>();
  auto* verify = verifyStep->AddComponent<::UI::Popup::Withdraw::Step_UI_Withdraw_Verify_Email>();
  BuildVerify(verifyStep);
  verify->Enter();
  ASSERT_NE(verify->VerifyEmail, nullptr);
  EXPECT_EQ(verify_->GetCompleteType(), Email_Common_Verify::CompleteType::FromWithdraw);
  eng::DestroyImmediate(verifyStep);
  eng::DestroyImmediate(personalStep);
}

}  // namespace withdraw_account_forms_test
