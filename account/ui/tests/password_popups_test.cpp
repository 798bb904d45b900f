// The password popups through the window stack: the records the change and find roads send,
// the same-password refusal with no call, the fields cleared on leaving the new-password page
// and after the server's refusals, the find popup's result, its text-link object, both popups'
// text links tapped where they show, and popups destroyed from inside their forms' events.
#include "account/ui/password_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/tests/account_form_fixture.h"
#include "account/ui/tests/shipped_login_texts.h"
#include "data/tables/localize_ports.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace password_popups_test {

using namespace Corvel::UI;
using Change = Password_UI_Common_Change;
using Find = Password_UI_Common_Find;
using account_form_fixture::Constant;
using account_form_fixture::LoginAccount;

// Both popups are opened on the window stack from their shipped templates. The tests drive them
// either through their buttons or by invoking the verification form's events by hand, and no
// server answer is needed. What would be sent is read from MakeChangeRecord.
class PasswordPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The two popups as the client ships them.
    Template("g-change", "Password_UI_Common_Change", &Corvel::UI::Templates::PasswordChangePopup);
    Template("g-find", "Password_UI_Common_Find", &Corvel::UI::Templates::PasswordFindPopup);
    Start();
    // Every password typed below lies within 6 to 16 characters ("secret-1" has eight), and the
    // code "1234" has the four asked for, so a refusal in these tests does not come from a length.
    Constant("Outgame_Password_Length_Min", "6");
    Constant("Outgame_Password_Length_Max", "16");
    Constant("Outgame_AuthCode_Length", "4");
  }
  // The boxes are kept behind static calls, not in the fixture. One left open here could be
  // counted by a later test that expects OpenBoxes() to hold exactly one.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }
  // Adds the popup without parameters and runs one frame before handing it out. The pointer is a
  // plain one, so a test that closes or destroys the popup holds an ObjPtr beside it.
  template <class T>
  T* Open(const char* guid) {
    auto* popup = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, nullptr);
    driver_.Tick();
    return popup;
  }
  // The text is set without a change notice, so the field's check has to be run by hand. The tests
  // read the confirm button right afterwards and rely on that check having been made.
  static void Type(const eng::ObjPtr<Corvel::UI::Component::E_Advanced_Input_Field_P_2>& field,
                   const char* text) {
    field->SetTextWithoutNotify(text);
    field->ForceValidationCheck();
  }

  testing_support::FrameDriver driver_;
};

TEST_F(PasswordPopupsTest, TheSamePasswordIsRefusedWithItsBoxAndNoCallAndClearsTheNewFields) {
  LoginAccount("me@x.io", "me@x.io");
  auto* popup = Open<Change>("g-change");
  ASSERT_NE(popup, nullptr);
  Type(popup->OldPasswordInput, "secret-1");
  Type(popup->NewPasswordInput, "secret-1");
  EXPECT_FALSE(popup->ConfirmButton->IsInteractable());  // the confirmation is still empty
  Type(popup->ConfirmPasswordInput, "secret-1");
  EXPECT_TRUE(popup->ConfirmButton->IsInteractable());
  // Null means there is nothing to send: old and new are both "secret-1". The click that follows
  // must come to the same answer, leaving one box and no pending change.
  EXPECT_EQ(popup->MakeChangeRecord(), nullptr);
  popup->OnClicked_ConfirmButton();
  driver_.Tick();
  EXPECT_FALSE(popup->IsChangePending());  // nothing sent
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front()->MessageText(), Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(
                                              Corvel::Shared::ErrorCode::SAME_PASSWORD));
  // The clearing is read only after the box is answered and a second of frames has passed. Just
  // the two new fields are emptied; the old password stays, so only the new one has to be typed
  // again.
  boxes.front()->PressOk();
  driver_.TickFor(1.0);
  EXPECT_EQ(popup->NewPasswordInput->text(), "");
  EXPECT_EQ(popup->ConfirmPasswordInput->text(), "");
  EXPECT_EQ(popup->OldPasswordInput->text(), "secret-1");

  // A different new password: the login address, no verify id, old and new.
  Type(popup->NewPasswordInput, "secret-2");
  Type(popup->ConfirmPasswordInput, "secret-2");
  // Still on the old-password page, so the record proves the user by the old password: it is
  // filled in and the verify id is empty. The code road further down is the reverse.
  auto record = popup->MakeChangeRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Email(), "me@x.io");
  EXPECT_EQ(record->VerifyId(), "");
  EXPECT_EQ(record->OldPassword(), "secret-1");
  EXPECT_EQ(record->NewPassword(), "secret-2");
  // The first parentheses fetch the handler from the record, the second run it, standing in for
  // the server's refusal. The old field must be empty and focused as soon as it returns, with no
  // frame in between.
  record->OnPasswordError()();  // the server's 117, after its box
  EXPECT_EQ(popup->OldPasswordInput->text(), "");
  EXPECT_TRUE(popup->OldPasswordInput->isFocused());
}

// The done page after a change: its OK, switched off while the change was out, closes the popup.
TEST_F(PasswordPopupsTest, TheDonePagesOkClosesThePopup) {
  auto* popup = Open<Change>("g-change");
  ASSERT_NE(popup, nullptr);
  // The pages are set directly, so no request is made. Verify switches the confirm button off,
  // which gives the Complete page something to undo; without this step the check below could pass
  // on a button that was on from the start.
  popup->UpdateStatus(Change::Status::Verify);
  EXPECT_FALSE(popup->ConfirmButton->IsInteractable());
  popup->UpdateStatus(Change::Status::Complete);
  EXPECT_TRUE(popup->CompleteRoot->ActiveSelf());
  ASSERT_TRUE(popup->ConfirmButton->IsInteractable());
  // Closing may destroy the popup, after which the plain pointer must not be used. The last check
  // accepts either end, destroyed or merely closed, and asks IsOpened only if the object is still
  // alive.
  const eng::ObjPtr<Change> alive(popup);
  popup->ConfirmButton->Press();
  driver_.TickFor(1.0);
  EXPECT_FALSE(alive.IsAlive() && alive->IsOpened());
}

TEST_F(PasswordPopupsTest,
       TheCodeRoadSendsTheVerifiedAddressAndItsIdAndLeavingTheNewPageClearsAllThree) {
  auto* popup = Open<Change>("g-change");
  ASSERT_NE(popup, nullptr);
  // Typed so that the empty OldPassword in the record below means something: a field nobody
  // touched would give "" anyway.
  Type(popup->OldPasswordInput, "old-pass");
  popup->UpdateStatus(Change::Status::Verify);
  // Both events are invoked as the form would raise them, first the valid entry, then the success
  // with its id. The record's address and "verify-7" can only come from here, as this test sets no
  // login account.
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "1234");
  popup->VerifyEmail->OnVerifySuccess.Invoke("verify-7", "me@x.io", "1234",
                                             Email_Common_Verify::CompleteType::None);
  ASSERT_EQ(popup->CurrentStatus(), Change::Status::NewPassword);
  EXPECT_TRUE(popup->NewPasswordRoot->ActiveSelf());
  EXPECT_FALSE(popup->OldPasswordRoot->ActiveSelf());
  Type(popup->NewPasswordInput, "secret-3");
  Type(popup->ConfirmPasswordInput, "secret-3");
  auto record = popup->MakeChangeRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Email(), "me@x.io");
  EXPECT_EQ(record->VerifyId(), "verify-7");
  EXPECT_EQ(record->OldPassword(), "");
  EXPECT_EQ(record->NewPassword(), "secret-3");
  // Going back from the new-password page leads to the address page, not to the old-password page
  // where the popup opened. The old field is emptied too, although its page is hidden.
  popup->OnClicked_PreviousButton();  // the row's previous page: the address page
  EXPECT_EQ(popup->CurrentStatus(), Change::Status::Verify);
  for (auto* field : {popup->OldPasswordInput.Get(), popup->NewPasswordInput.Get(),
                      popup->ConfirmPasswordInput.Get()}) {
    EXPECT_EQ(field->text(), "");
  }
}

TEST_F(PasswordPopupsTest,
       TheFindPopupAnswersTheAddressOnlyAfterASuccessAndItsLinkShowsOnTheAddressPage) {
  auto* popup = Open<Find>("g-find");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->TextLinkObject->ActiveSelf());
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "1234");
  popup->VerifyEmail->OnVerifySuccess.Invoke("verify-9", "me@x.io", "1234",
                                             Email_Common_Verify::CompleteType::None);
  ASSERT_EQ(popup->CurrentStatus(), Find::Status::EmailPassword);
  EXPECT_FALSE(popup->TextLinkObject->ActiveSelf());
  Type(popup->PasswordInput, "secret-4");
  Type(popup->ConfirmPasswordInput, "secret-4");
  EXPECT_TRUE(popup->ConfirmButton->IsInteractable());
  auto record = popup->MakeChangeRecord();
  EXPECT_EQ(record->Email(), "me@x.io");
  EXPECT_EQ(record->VerifyId(), "verify-9");
  EXPECT_EQ(record->OldPassword(), "");
  EXPECT_EQ(record->NewPassword(), "secret-4");
  // This record carries no old password that the server could refuse, so its handler is left empty
  // and tests as false.
  EXPECT_FALSE(record->OnPasswordError());

  // Closed on the password page: asked first; OK answers "".
  auto result = popup->GetResultAsync();
  // The result is asked for before the close, while the popup is still there to give it. The title
  // key shows that the box is the question about giving up, not an error. The answer is ""
  // although the address was already verified, because no password was changed.
  popup->OnClicked_Close();
  driver_.Tick();
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front()->TitleKey(), "giveup_reset_password_title");
  boxes.front()->PressOk();
  ASSERT_TRUE(driver_.TickUntil([&] { return result.IsCompleted(); }, 200));
  EXPECT_EQ(result.GetResult(), "");
}

TEST_F(PasswordPopupsTest, PopupsDestroyedFromInsideTheirFormsEventsAreLeftAlone) {
  for (bool find : {false, true}) {
    SCOPED_TRACE(find);
    // The casts give both branches of the conditional the same type. The form is then fetched from
    // the concrete popup, since each class has its own VerifyEmail.
    Corvel::UIKit::UICorvelPopup* popup =
        find ? static_cast<Corvel::UIKit::UICorvelPopup*>(Open<Find>("g-find"))
             : static_cast<Corvel::UIKit::UICorvelPopup*>(Open<Change>("g-change"));
    ASSERT_NE(popup, nullptr);
    Email_Common_Verify* form = find ? static_cast<Find*>(popup)->VerifyEmail.Get()
                                     : static_cast<Change*>(popup)->VerifyEmail.Get();
    eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
    // The listener keeps its own ObjPtr copy, which stays usable while the object it names goes
    // away. Only OnVerifySuccess is invoked below, so OnComplete has to be raised within that call
    // for the owner to be dead when it returns.
    form->OnComplete.AddListener([owner] { eng::DestroyImmediate(owner.Get()); });
    form->OnVerifySuccess.Invoke("id", "me@x.io", "1234", Email_Common_Verify::CompleteType::None);
    EXPECT_FALSE(owner.IsAlive());
    // Gives work the popup may have left behind a second of frames in which to touch the destroyed
    // object.
    driver_.TickFor(1.0);
  }
}

// The customer-service help as the popups ask the out-game flows for it.
struct HelpCalls final : Corvel::Account::ILoginOutgamePort {
  // Stays 0 through the change popup's link and becomes 1 with the find popup's, which tells the
  // two links apart.
  int help = 0;
  void OpenHelpCS() override { ++help; }
};

// The shipped popups' text links, tapped where their texts show them: the change popup's
// forgotten-password line turns to the e-mail verification, the find popup's support line asks
// for the customer-service help.
TEST_F(PasswordPopupsTest, TheShippedPopupsTextLinksAreHeardWhileTheyAreOpen) {
  using shipped_login_texts::TapLink;
  namespace T = Corvel::UI::Templates;
  // The text tables and the out-game port are shared by the whole process, so the former ones are
  // kept here and put back in the last lines. The new ones are set before a popup opens.
  const auto before = Corvel::LocalizePorts::Tables();
  Corvel::LocalizePorts::SetTables(shipped_login_texts::ShippedLoginTexts());
  const auto outgame = Corvel::Account::LoginPorts::Outgame();
  auto calls = std::make_shared<HelpCalls>();
  Corvel::Account::LoginPorts::SetOutgame(calls);
  LoginAccount("me@x.io", "me@x.io");
  // Built over the fixture's own driver, so the taps and the popups run on the same frames.
  testing_support::UiDriver ui(driver_);
  auto* change = Open<Change>("g-change");
  ASSERT_NE(change, nullptr);
  ASSERT_EQ(change->CurrentStatus(), Change::Status::OldPassword);
  ASSERT_TRUE(TapLink(ui, T::PasswordForgotTextName, "OpenFindPassword")) << ui.Dump();
  EXPECT_EQ(change->CurrentStatus(), Change::Status::Verify);
  EXPECT_TRUE(change->VerifyRoot->ActiveSelf());
  EXPECT_FALSE(change->OldPasswordRoot->ActiveSelf());
  EXPECT_EQ(calls->help, 0);
  const eng::ObjPtr<Change> held(change);
  change->Remove();
  // The change popup must be gone before the find popup opens, so that the second tap meets only
  // the find popup. The popup may be destroyed or just closed, hence the test of the pointer
  // before IsOpened.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return !held || !held->IsOpened(); }, 10));
  auto* find = Open<Find>("g-find");
  ASSERT_NE(find, nullptr);
  ASSERT_TRUE(TapLink(ui, T::PasswordSupportTextName, "OpenSupport")) << ui.Dump();
  EXPECT_EQ(calls->help, 1);
  // Asking for help leaves the find popup on its address page, unlike the change popup's link,
  // which turns the page.
  EXPECT_EQ(find->CurrentStatus(), Find::Status::Verify_Email);
  Corvel::Account::LoginPorts::SetOutgame(outgame);
  Corvel::LocalizePorts::SetTables(before);
}

}  // namespace password_popups_test
