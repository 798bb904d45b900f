// The e-mail verification form against the recording loopback server: the calls each owner's
// configuration sends, the countdown on the send button, the refusals (a duplicate address, a
// refused address check, a failed verification during and after the countdown), the locked
// verified address, the code field's clearing, one call per tap, and a form destroyed from
// inside its events or while its calls are out.
#include "account/ui/email_common_verify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ui/tests/account_form_fixture.h"
#include "data/client/info_user_login.h"
#include "ui/kit/manager_ui_popup.h"

namespace email_common_verify_test {

using namespace account_form_fixture;
using Corvel::UI::Email_Common_Verify;
using Complete = Email_Common_Verify::CompleteType;
using Req = A::Request_Auth_CodeType;
using Ver = A::Verify_EmailType;
using R = Corvel::UI::Component::InputValidationResult;

// Drives one hand-built form through its public calls and records the events it raises. Send and
// RunVerify each run one full round trip, while tests that expect an error box call the form
// directly. A test replaces a prepared reply by calling Answer again before it acts.
class EmailCommonVerifyTest : public AccountFormTest {
 public:
  void SetUp() override {
    AccountFormTest::SetUp();
    BuildForm();
    for (const char* path :
         {"IAccountService/Request_Auth_CodeForAuth", "IAccountService/Request_Auth_CodeForSignup",
          "IAccountService/Request_Auth_Code"}) {
      // All three code requests succeed with 180 seconds left, the span that the countdown tests
      // count on.
      Answer(path, Remain(180));
    }
    S::Verify_Email verified;
    verified.verifyId = rt::NStr("verify-7");
    for (const char* path :
         {"IAccountService/Verify_EmailSignup", "IAccountService/Verify_EmailForPassword",
          "IAccountService/Verify_Email"}) {
      Answer(path, Reply(verified));
    }
    // Both address checks answer success by default, for a visitor and for a signed-in account, so
    // only a test about refusals has to change them.
    Answer("IAccountService/CheckEmail", Code(ErrorCode::SUCCESS));
    Answer("IAccountService/Platform_AddCheckEmail", Code(ErrorCode::SUCCESS));
  }
  // Builds a complete form and points root_ and form_ at it. The destruction test calls it again
  // after each case, so it must not depend on an earlier form. The entry part and the completed
  // part are separate roots under the form, which lets a test see which of the two is shown.
  void BuildForm() {
    root_ = eng::SceneObject::Create("Form");
    root_->AddComponent<eng::LayoutRect>();
    form_ = root_->AddComponent<Email_Common_Verify>();
    form_->VerifyRoot = eng::SceneObject::Create("Verify", root_);
    form_->EmailInput = AddField("Email", form_->VerifyRoot.Get());
    form_->AuthCodeSendButton = AddButton("Send", form_->VerifyRoot.Get());
    form_->SendButtonLocalizeKey = "send";
    form_->ResendButtonLocalizeKey = "resend";
    form_->ResendDelayLocalizeKey = "delay";
    form_->EmailDescriptionRoot = eng::SceneObject::Create("Description", form_->VerifyRoot.Get());
    form_->AuthCodeRoot = eng::SceneObject::Create("Code", form_->VerifyRoot.Get());
    // Four characters, the same as the code length constant of the base fixture; reaching the
    // limit is what makes the field full.
    form_->AuthCodeInput = AddField("CodeInput", form_->AuthCodeRoot.Get(), 4);
    form_->CompleteRoot = eng::SceneObject::Create("Complete", root_);
    form_->CompleteFromUIText = eng::SceneObject::Create("FromUI", form_->CompleteRoot.Get());
    form_->CompleteFromWithdrawText =
        eng::SceneObject::Create("FromWithdraw", form_->CompleteRoot.Get());
    form_->CompleteEmailChangedText =
        eng::SceneObject::Create("Changed", form_->CompleteRoot.Get());
    form_->CompleteOldEmailText.SetComponent(AddLabel("Old", form_->CompleteRoot.Get()));
    form_->CompleteNewEmailText.SetComponent(AddLabel("New", form_->CompleteRoot.Get()));
    // A frame passes before the listeners are added, so events from the form's own start do not
    // end up in the recorded lists.
    driver.Tick();
    form_->OnVerificationChanged.AddListener(
        [this](bool valid, const std::string&, const std::string& code) {
          // Stores the code followed by its verdict, such as "1234 valid". An emptied field gives
          // " invalid" with a leading space.
          changes_.push_back(code + (valid ? " valid" : " invalid"));
        });
    form_->OnVerifySuccess.AddListener([this](const std::string& id, const std::string& email,
                                              const std::string& code, Complete type) {
      successes_.push_back(id + " " + email + " " + code + " " +
                           rt::ToString(static_cast<int>(type)));
    });
  }
  static RpcReply Remain(int seconds, ErrorCode code = ErrorCode::SUCCESS) {
    S::Request_Auth_Code record;
    record.errorCode = code;
    record.remainSecond = seconds;
    return Reply(record);
  }
  // Sets the text with its change event, as typing does; without the event the form would not
  // learn of the new text.
  void Type(Field* field, const std::string& text) { field->SetTextWithChangedEvent(text); }
  // Taps send and waits until the request has been answered.
  void Send() {
    // The count is taken before the tap. Waiting for the pending flag alone could succeed at once,
    // before the request had even reached the server.
    const std::size_t before = server.RequestCount();
    form_->OnClickSend();
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and its own
    // checks report as well.
    ASSERT_TRUE(driver.TickUntilWithin(
        [&] { return server.RequestCount() > before && !form_->IsRequestPending(); }, 10));
  }
  void RunVerify() {
    form_->Verify();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsVerifyPending(); }, 10));
  }
  bool Shown(const eng::ObjPtr<eng::SceneObject>& object) const { return object->ActiveSelf(); }
  bool Clickable() const { return form_->AuthCodeSendButton->IsInteractable(); }
  std::string Label() const { return form_->AuthCodeSendButton->Text(); }

  eng::SceneObject* root_ = nullptr;
  Email_Common_Verify* form_ = nullptr;
  std::vector<std::string> changes_;
  std::vector<std::string> successes_;
};

TEST_F(EmailCommonVerifyTest, EachOwnerSendsItsCodeRequestAndItsVerification) {
  struct Case {
    const char* name;
    bool signedIn;
    Req request;
    Ver verify;
    std::vector<std::string> paths;
  };
  // The first two cases differ only in the sign-in: SignUp checks the address through CheckEmail
  // for a visitor and through Platform_AddCheckEmail for an account. The other request types send
  // no address check at all.
  const Case cases[] = {
      {"sign-up",
       false,
       Req::SignUp,
       Ver::SignUp,
       {"/IAccountService/CheckEmail", "/IAccountService/Request_Auth_CodeForSignup",
        "/IAccountService/Verify_EmailSignup"}},
      {"sign-up while signed in",
       true,
       Req::SignUp,
       Ver::SignUp,
       {"/IAccountService/Platform_AddCheckEmail", "/IAccountService/Request_Auth_CodeForSignup",
        "/IAccountService/Verify_EmailSignup"}},
      {"platform add",
       true,
       Req::Default,
       Ver::SignUp,
       {"/IAccountService/Request_Auth_Code", "/IAccountService/Verify_EmailSignup"}},
      {"password find",
       false,
       Req::Auth,
       Ver::Password,
       {"/IAccountService/Request_Auth_CodeForAuth", "/IAccountService/Verify_EmailForPassword"}},
      {"side menu",
       true,
       Req::Default,
       Ver::VerifyOnly,
       {"/IAccountService/Request_Auth_Code", "/IAccountService/Verify_Email"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sees its own requests only, because the mark moves forward before the form is used
    // again.
    Mark();
    successes_.clear();
    // Removes the account of the previous case; otherwise the cases that are not signed in would
    // inherit it.
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    if (c.signedIn) SignInAsGuest();
    // The same form serves all the cases, so Init also has to clear the address, code and
    // countdown left over from the one before.
    form_->Init(Complete::None, c.request, c.verify);
    Type(form_->EmailInput.Get(), "me@x.io");
    Send();
    EXPECT_TRUE(Shown(form_->AuthCodeRoot));
    Type(form_->AuthCodeInput.Get(), "1234");
    RunVerify();
    EXPECT_EQ(Sent(), c.paths);
    // The recorded paths start with a slash but ArgsOf expects none, so substr(1) drops it. The
    // last path is the verification.
    EXPECT_EQ(ArgsOf(c.paths.back().substr(1)), R"("device-0001" "me@x.io" "1234")");
    EXPECT_EQ(successes_, std::vector<std::string>{"verify-7 me@x.io 1234 0"});
  }
  // What the player typed never reaches the log.
  EXPECT_FALSE(Logged("me@x.io"));
  // The code is searched for on its own, since a log line could leak it without the address.
  EXPECT_FALSE(Logged("1234"));
}

TEST_F(EmailCommonVerifyTest, TheSendButtonCountsDownOncePerSecondThenOffersResend) {
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  EXPECT_EQ(Label(), "Send");
  EXPECT_TRUE(Clickable());
  Send();
  // Begins with the label right after the send, so the first entry is "wait 180".
  std::vector<std::string> labels{Label()};
  EXPECT_FALSE(Clickable());
  // The limit of 200 steps lies above the 182 labels expected and ends the loop if "Resend" never
  // appears.
  for (int step = 0; step < 200 && labels.back() != "Resend"; ++step) {
    driver.TickFor(1.0);
    if (Label() != labels.back()) labels.push_back(Label());
  }
  // The labels from 180 down to 0 are 181 entries, and "Resend" makes 182. A skipped or repeated
  // second would change the count or the entry at index 180.
  ASSERT_EQ(labels.size(), 182u);
  EXPECT_EQ(labels.front(), "wait 180");
  EXPECT_EQ(labels[1], "wait 179");
  EXPECT_EQ(labels[180], "wait 0");
  EXPECT_EQ(labels.back(), "Resend");
  EXPECT_TRUE(Clickable());
  EXPECT_TRUE(Shown(form_->AuthCodeRoot));
}

TEST_F(EmailCommonVerifyTest,
       ADuplicateAddressIsMarkedAndReportedAndARefusedCheckClearsTheAddress) {
  // The refusal arrives as the answer to the code request itself, with no seconds left, so no
  // countdown may start from it.
  Answer("IAccountService/Request_Auth_Code", Remain(0, ErrorCode::MAIL_ADDR_DUPLICATE));
  form_->EmailInput->RegisterValidationCheckLocalizeKey(R::Duplicated, "duplicated_text");
  SignInAsGuest();
  form_->Init(Complete::None, Req::Default, Ver::SignUp);
  Type(form_->EmailInput.Get(), "taken@x.io");
  Send();
  EXPECT_EQ(form_->EmailInput->m_ValidationCheckText.GetText(), "@duplicated_text");
  EXPECT_TRUE(form_->EmailInput->m_ValidationCheckInvalidTransform->ActiveSelf());
  EXPECT_FALSE(Shown(form_->AuthCodeRoot));
  // The button still offers a first send, not a resend, because no code went out.
  EXPECT_EQ(Label(), "Send");
  auto boxes = K::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front()->MessageText(),
            K::Manager_UI_Popup::GetErrorMessage(ErrorCode::MAIL_ADDR_DUPLICATE));
  // Closes this box so that the second half starts without one and CloseErrorBox meets the new
  // box.
  boxes.front()->PressOk();

  // A refused address check (sign-up) clears the address and asks for no code.
  Answer("IAccountService/Platform_AddCheckEmail", Code(ErrorCode::MAIL_ADDR_DUPLICATE));
  // SignUp checks the address before it asks for a code; the account is signed in, so the check
  // goes to Platform_AddCheckEmail.
  form_->Init(Complete::None, Req::SignUp, Ver::SignUp);
  Type(form_->EmailInput.Get(), "taken@x.io");
  Mark();
  form_->OnClickSend();
  CloseErrorBox();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsRequestPending(); }, 10));
  // One path in the list shows that the refused check ended the send before the code request.
  EXPECT_EQ(Sent(), std::vector<std::string>{"/IAccountService/Platform_AddCheckEmail"});
  EXPECT_EQ(form_->EmailInput->text(), "");
  // With the address cleared there is nothing to send to, so the button is off until a new one is
  // typed.
  EXPECT_FALSE(Clickable());
}

TEST_F(EmailCommonVerifyTest, ADifferentAddressAfterASendDropsTheCodeEntry) {
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  Send();
  // Three seconds bring the countdown well under way, so the change of address interrupts a
  // running one.
  driver.TickFor(3.0);
  ASSERT_NE(Label(), "Send");
  // The code belonged to the first address. Typing another one hides its entry and makes the
  // button offer a first send again.
  Type(form_->EmailInput.Get(), "other@x.io");
  EXPECT_FALSE(Shown(form_->AuthCodeRoot));
  EXPECT_EQ(Label(), "Send");
  EXPECT_TRUE(Clickable());
  driver.TickFor(3.0);  // the countdown has stopped
  // A countdown that was still running would have written "wait" over the label by now.
  EXPECT_EQ(Label(), "Send");
}

// A verified address may finish an achievement: a verification asks the out-game driver for
// the achievement check (the driver queues it once, while the server counts one finished), and
// nothing before it does.
TEST_F(EmailCommonVerifyTest, AVerifiedAddressAsksForTheAchievementCheck) {
  LoginAccount("old@x.io", "");

  EXPECT_EQ(outgame_->CallsOf("Complete_Achieve"), 0);
  form_->Init(Complete::FromSideMenu, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "new@x.io");
  Send();
  // Asking for a code proves nothing about the address, so the check must not have been requested
  // at this point.
  EXPECT_EQ(outgame_->CallsOf("Complete_Achieve"), 0);
  Type(form_->AuthCodeInput.Get(), "4322");
  RunVerify();
  ASSERT_EQ(successes_.size(), 1u);
  // Compares the whole call list, which shows one request for the check and no other call to the
  // driver.
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"Complete_Achieve"});
}

TEST_F(EmailCommonVerifyTest, AVerifiedAddressIsLockedAndAChangedOneReportsEmailChanged) {
  LoginAccount("old@x.io", "old@x.io");
  form_->Init(Complete::FromSideMenu, Req::Default, Ver::VerifyOnly);
  EXPECT_EQ(form_->EmailInput->text(), "old@x.io");
  // A verified address is filled in and cannot be edited, yet the send button stays available
  // because the address is already complete.
  EXPECT_FALSE(form_->EmailInput->IsInteractable());
  EXPECT_FALSE(Shown(form_->EmailDescriptionRoot));
  EXPECT_TRUE(Clickable());

  // Known but unverified: the hint shows and a new address counts as a change.
  LoginAccount("old@x.io", "");
  form_->Init(Complete::FromSideMenu, Req::Default, Ver::VerifyOnly);
  EXPECT_TRUE(form_->EmailInput->IsInteractable());
  EXPECT_TRUE(Shown(form_->EmailDescriptionRoot));
  Type(form_->EmailInput.Get(), "new@x.io");
  Send();
  Type(form_->AuthCodeInput.Get(), "4321");
  RunVerify();
  // Init asked for FromSideMenu, but the event ends in 3, the EmailChanged type: the form switched
  // because the new address differs from the known one.
  ASSERT_EQ(successes_, std::vector<std::string>{"verify-7 new@x.io 4321 3"});
  // The form does not change to its completed part by itself on success; until this call the entry
  // part is what shows.
  form_->SetComplete();
  EXPECT_TRUE(Shown(form_->CompleteRoot));
  EXPECT_FALSE(Shown(form_->VerifyRoot));
  EXPECT_TRUE(Shown(form_->CompleteEmailChangedText));
  EXPECT_FALSE(Shown(form_->CompleteFromUIText));
  // The old address comes from the account and the new one from the field, so both must still be
  // at hand after the verification.
  EXPECT_EQ(form_->CompleteOldEmailText.GetText(), "old@x.io");
  EXPECT_EQ(form_->CompleteNewEmailText.GetText(), "new@x.io");

  struct Key {
    Complete type;
    const char* key;
  };
  // The key depends on the type alone, so it is asked without a form; None has no button text and
  // gives an empty key.
  for (const Key k :
       {Key{Complete::EmailChanged, "verify_email_complete_03_button"},
        Key{Complete::FromSideMenu, "verify_email_complete_01_button"},
        Key{Complete::FromWithdraw, "verify_email_complete_02_button"}, Key{Complete::None, ""}}) {
    EXPECT_EQ(Email_Common_Verify::GetConfirmButtonLocalizeKey(k.type), k.key);
  }
}

TEST_F(EmailCommonVerifyTest, TappingIntoAFullCodeFieldClearsIt) {
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  Send();
  // Takes the focus away first, so that the next select counts as the player tapping into the
  // field anew.
  form_->AuthCodeInput->ManualDeselect();
  Type(form_->AuthCodeInput.Get(), "12");
  form_->AuthCodeInput->ManualSelect();
  EXPECT_EQ(form_->AuthCodeInput->text(), "12");  // not full: kept
  form_->AuthCodeInput->ManualDeselect();
  // Forgets the events of the partial code, so the list below holds only the full code and its
  // clearing.
  changes_.clear();
  Type(form_->AuthCodeInput.Get(), "1234");
  form_->AuthCodeInput->ManualSelect();
  EXPECT_EQ(form_->AuthCodeInput->text(), "");
  // Clearing must also raise the change event. Otherwise an owner would go on believing that 1234
  // is entered and valid.
  EXPECT_EQ(changes_, (std::vector<std::string>{"1234 valid", " invalid"}));
  // The caret stays at the end.
  Type(form_->AuthCodeInput.Get(), "98");
  // Asks for the caret after the first of two characters; the field moves it back to position 2,
  // the end of "98".
  form_->AuthCodeInput->SetSelection(1, 1);
  EXPECT_EQ(form_->AuthCodeInput->stringPosition(), 2);
}

TEST_F(EmailCommonVerifyTest, AFailedVerificationRetriesDuringTheCountdownAndNeedsANewCodeAfterIt) {
  Answer("IAccountService/Verify_Email", Code<S::Verify_Email>(ErrorCode::NOT_FOUND_AUTHKEY));
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  Send();
  Type(form_->AuthCodeInput.Get(), "1111");
  form_->AuthCodeInput->ManualDeselect();
  // RunVerify is not used here: the refusal opens an error box, which the test closes before it
  // waits for the verification to end.
  form_->Verify();
  CloseErrorBox();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsVerifyPending(); }, 10));
  EXPECT_TRUE(Shown(form_->AuthCodeRoot));
  EXPECT_EQ(form_->AuthCodeInput->text(), "");
  // The focus was taken away above, so the form itself has put it back for the next try.
  EXPECT_TRUE(form_->AuthCodeInput->isFocused());

  // Five seconds beyond the 180 of the code, which leaves room for the last step of the countdown.
  driver.TickFor(185.0);
  ASSERT_EQ(Label(), "Resend");
  Type(form_->AuthCodeInput.Get(), "2222");
  form_->Verify();
  CloseErrorBox();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsVerifyPending(); }, 10));
  // After the countdown a refused code cannot be tried again, so the entry closes and the button
  // stays on "Resend".
  EXPECT_FALSE(Shown(form_->AuthCodeRoot));
  EXPECT_EQ(Label(), "Resend");
  EXPECT_TRUE(successes_.empty());
}

TEST_F(EmailCommonVerifyTest, OneTapSendsOneCall) {
  // The half-second delay keeps the first request out while the second tap arrives; an immediate
  // answer could hide a missing guard.
  Delayed("IAccountService/Request_Auth_Code", Remain(180));
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  form_->OnClickSend();
  EXPECT_FALSE(Clickable());
  // Calls the handler directly, past the disabled button, so it is the form's own pending check
  // that has to stop it.
  form_->OnClickSend();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsRequestPending(); }, 10));
  Type(form_->AuthCodeInput.Get(), "1234");
  form_->Verify();
  // The same rule for the verification: the second call finds the first still pending and sends
  // nothing.
  form_->Verify();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsVerifyPending(); }, 10));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"/IAccountService/Request_Auth_Code",
                                              "/IAccountService/Verify_Email"}));
}

TEST_F(EmailCommonVerifyTest, AFormDestroyedFromInsideItsEventsOrWhileItsCallsAreOutIsLeftAlone) {
  struct Case {
    const char* name;
    // Arms the destruction; answers whether the form is to be destroyed by the test itself.
    std::function<void(EmailCommonVerifyTest&, eng::ObjPtr<eng::SceneObject>)> arm;
    // Tells when to arm the case: true arms it after the code request has been answered, false
    // before the send.
    bool verify;
  };
  const Case cases[] = {
      {"verify success listener",
       [](EmailCommonVerifyTest& t, eng::ObjPtr<eng::SceneObject> root) {
         // The listener holds the root as an ObjPtr by value, so it owns no reference to the
         // test's locals and sees when the object is gone.
         t.form_->OnVerifySuccess.AddListener(
             [root](const std::string&, const std::string&, const std::string&, Complete) {
               eng::DestroyImmediate(root.Get());
             });
       },
       true},
      {"code change listener on the code entry",
       [](EmailCommonVerifyTest& t, eng::ObjPtr<eng::SceneObject> root) {
         // Armed after the address was typed, so the next change event, raised when the code entry
         // opens, is the one that destroys the form.
         t.form_->OnVerificationChanged.AddListener(
             [root](bool, const std::string&, const std::string&) {
               eng::DestroyImmediate(root.Get());
             });
       },
       false},
      {"while the code request is out",
       [](EmailCommonVerifyTest& t, eng::ObjPtr<eng::SceneObject> root) {
         t.Delayed("IAccountService/Request_Auth_Code", Remain(180));
         (void)root;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ObjPtr<eng::SceneObject> root(root_);
    form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
    Type(form_->EmailInput.Get(), "me@x.io");
    if (!c.verify) c.arm(*this, root);
    form_->OnClickSend();
    // Only the last case is destroyed from outside. In the other two the listener does it, from
    // inside the form's own call.
    if (root.IsAlive() && std::string(c.name) == "while the code request is out")
      eng::DestroyImmediate(root.Get());
    if (c.verify) {
      ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsRequestPending(); }, 10));
      c.arm(*this, root);
      Type(form_->AuthCodeInput.Get(), "1234");
      form_->Verify();
    }
    // Late answers must be delivered before the check, since a continuation that still used the
    // destroyed form would run only then.
    EXPECT_TRUE(Settle()) << "the answers on their way arrived";
    EXPECT_FALSE(root.IsAlive());
    // Puts the immediate reply back, because the delayed one set by the last case would otherwise
    // stay in force.
    Answer("IAccountService/Request_Auth_Code", Remain(180));
    // The members root_ and form_ point to destroyed objects at this stage; a new form has to
    // exist before they are used again.
    BuildForm();
  }
  // A verification out when the form goes.
  Delayed("IAccountService/Verify_Email", Code<S::Verify_Email>(ErrorCode::NOT_FOUND_AUTHKEY));
  form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
  Type(form_->EmailInput.Get(), "me@x.io");
  Send();
  form_->Verify();
  eng::DestroyImmediate(root_);
  EXPECT_TRUE(Settle()) << "the answers on their way arrived";
  // With the form gone there is nobody to show an error to, so no box may have been opened.
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
}

// A code the server refuses, wrong or expired: each try shows the refusal's box and sends one
// verification; while the code is still valid the player types again (three wrong tries are
// three boxes and three calls, the code entry still open), after it has run out a new code must
// be asked for; no try is reported verified and the account keeps no verified address, even
// when the refusal carries one.
TEST_F(EmailCommonVerifyTest, WrongOrExpiredCodesShowTheirBoxEachTryAndNothingIsStoredAsVerified) {
  struct Case {
    const char* name;
    int tries;
    bool expired;  // typed after the code's three minutes
  };
  const Case cases[] = {
      {"a wrong code", 1, false}, {"three wrong codes", 3, false}, {"an expired code", 1, true}};
  S::Verify_Email refused;
  // The refusal carries an id and a verified address next to its error code. A client that stored
  // the payload without looking at the code would fail the last check.
  refused.errorCode = ErrorCode::NOT_FOUND_AUTHKEY;
  refused.verifyId = rt::NStr("not-this");
  refused.accountInfo = Account("me@x.io");
  refused.accountInfo->VerifyEmail = rt::NStr("me@x.io");
  Answer("IAccountService/Verify_Email", Reply(refused));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting over also ends the countdown of the case before; otherwise the send button would
    // still be waiting and no new code could be requested.
    form_->Init(Complete::None, Req::Default, Ver::VerifyOnly);
    Type(form_->EmailInput.Get(), "me@x.io");
    Send();
    if (c.expired) driver.TickFor(185.0);
    // Marked after the send, so Sent counts the verifications alone.
    Mark();
    for (int i = 0; i < c.tries; ++i) {
      // Gives 1111, 2222 and 3333: a different full code on each try, typed into a field that the
      // previous refusal has emptied.
      Type(form_->AuthCodeInput.Get(), std::to_string(1111 * (i + 1)));
      form_->Verify();
      CloseErrorBox();
      ASSERT_TRUE(driver.TickUntilWithin([&] { return !form_->IsVerifyPending(); }, 10));
      EXPECT_EQ(Boxes(), std::vector<std::string>{}) << "each box is closed before the next try";
    }
    // Three tries must give the same path three times: none swallowed and none repeated by the
    // form itself.
    EXPECT_EQ(Sent(), std::vector<std::string>(static_cast<std::size_t>(c.tries),
                                               "/IAccountService/Verify_Email"));
    EXPECT_EQ(Shown(form_->AuthCodeRoot), !c.expired);
    if (c.expired) {
      EXPECT_EQ(Label(), "Resend");
    }
    EXPECT_TRUE(successes_.empty());
    EXPECT_FALSE(
        Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().IsEmailVerified());
  }
}

}  // namespace email_common_verify_test
