// The account screens through the window stack and the loopback game server: the menu's
// headline for a fully linked account, Previous by the page table, the password page emptied
// on each visit, the phone road's link request (once), an unoffered platform, and the
// my-account header (status, contact rows, nickname followed while open, the copy of the
// account id), its password-change and deletion links, and a screen destroyed while its link is
// out.
#include "account/ui/account_ui_common_connected.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/login/process/settings_login.h"
#include "account/login/screens/process_login_screens.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/email_common_verify.h"
#include "account/ui/email_ui_common_verify.h"
#include "account/ui/password_popups.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/tests/account_form_fixture.h"
#include "account/ui/tests/shipped_login_texts.h"
#include "account/ui/unregister_popups.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "data/tables/localize_ports.h"
#include "engine/input/clipboard.h"
#include "engine/sdk/sign_in_sdk.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/vip_records.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/ui_vip_rank.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace account_ui_common_connected_test {

using account_form_fixture::AddButton;
using account_form_fixture::AddCountry;
using account_form_fixture::AddField;
using account_form_fixture::AddLabel;
using account_form_fixture::Constant;
using Corvel::UI::Account_UI_Common_Connected;
using Corvel::UI::Account_UI_Common_My;
using shipped_login_texts::ShippedLoginTexts;
using shipped_login_texts::TapLink;
using Status = Account_UI_Common_Connected::Status;
namespace S = Corvel::Shared;

// The VIP records' rank texts as the account screens reach them through the kit's port: a name
// per tier number.
struct RankTexts final : Corvel::UIKit::IVipRankTexts {
  // Putting the tier number in the name lets a test read from the label which tier was looked up,
  // such as "rank 3" for GOLD.
  std::string RankName(int32_t tier) override { return "rank " + std::to_string(tier); }
  void ApplyNameFont(eng::Label*, int32_t, std::string_view) override {}
};
using P = S::LOGIN_PLATFORM_TYPE;

// One builder serves both account screens: it fills the members they have in common, and the
// my-account template adds its header parts to the returned root. Each page gets its own object
// under the root, so a test can tell from the active flags which page is shown.
template <class T>
eng::SceneObject* Build(const char* name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  auto* screen = root->AddComponent<T>();
  screen->MenuRoot = eng::SceneObject::Create("Menu", root);
  screen->EmailRoot = eng::SceneObject::Create("Email", root);
  screen->PhoneRoot = eng::SceneObject::Create("Phone", root);
  screen->PasswordRoot = eng::SceneObject::Create("PasswordPage", root);
  screen->PrevButtonRoot = eng::SceneObject::Create("Prev", root);
  screen->ConfirmButton = AddButton("Confirm", root);
  screen->InfoText.SetComponent(AddLabel("Info", root));
  screen->PasswordInput = AddField("Password", screen->PasswordRoot.Get());
  screen->ConfirmPasswordInput = AddField("Confirmation", screen->PasswordRoot.Get());
  // The word template is required here because the type of screen depends on T; without it the
  // compiler would read the angle bracket as a less-than sign.
  auto* phone = screen->PhoneRoot->template AddComponent<Corvel::UI::Phone_Common_Verify>();
  phone->PhoneNumberInput = AddField("Number", screen->PhoneRoot.Get());
  // The limit of 4 matches the Outgame_AuthCode_Length constant that SetUp adds, so a complete
  // code also fills the field.
  phone->AuthCodeInput = AddField("Code", screen->PhoneRoot.Get(), 4);
  screen->VerifyPhone = phone;
  screen->InitialStatus = Status::Menu;
  // In each row the second status is the page itself and the first is where Previous leads. From
  // Phone that is Menu; from Menu it is None, which closes the screen.
  screen->PageInfos = {{Status::None, Status::Menu, "ok", false, false, false},
                       {Status::Menu, Status::Phone, "link", true, false, true},
                       {Status::Menu, Status::VerifyEmail, "next", true, false, true},
                       {Status::VerifyEmail, Status::Password, "link", true, false, false}};
  return root;
}

// Runs the account screens through the real window stack. SetUp registers each screen under a
// short guid, SignIn puts an account into the client data, and Open adds the screen by its guid.
// SignIn comes before Open in these tests, because the first texts and rows depend on the account.
class AccountScreensTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-connected", "Account_UI_Common_Connected",
             [] { return Build<Account_UI_Common_Connected>("Connected"); });
    // Starts from the common build and adds what only the my-account screen shows: avatar, status,
    // contact rows, nickname, copy text and rank widget.
    Template("g-my", "Account_UI_Common_My", [] {
      eng::SceneObject* root = Build<Account_UI_Common_My>("My");
      auto* my = root->GetComponent<Account_UI_Common_My>();
      my->Avatar =
          eng::SceneObject::Create("Avatar", root)->AddComponent<Corvel::Account::UIAvatar>();
      my->StatusText.SetComponent(AddLabel("Status", root));
      my->EmailText.SetComponent(AddLabel("EmailText", root));
      my->EmailTextRoot = eng::SceneObject::Create("EmailRow", root);
      my->PhoneNumberTextRoot = eng::SceneObject::Create("PhoneRow", root);
      my->CopyUlidText.SetComponent(AddLabel("Copy", root));
      my->NicknameText.SetComponent(AddLabel("Nickname", root));
      my->ChangePasswordButtonRoot = eng::SceneObject::Create("ChangePassword", root);
      eng::SceneObject* rank = eng::SceneObject::Create("VipRank", root);
      my->VipRank = rank->AddComponent<Corvel::UI::VIP::Component::UIVIPRank>();
      my->VipRank->RankText = AddLabel("RankName", rank);
      my->VipRank->RankIcon = eng::SceneObject::Create("RankIcon", rank);
      return root;
    });
    // The shipped templates are registered beside the hand-built ones under guids of their own, so
    // a test picks by guid between a bare screen with known parts and the full layout.
    Template("g-connected-shipped", "Account_UI_Common_Connected_Shipped",
             &Corvel::UI::Templates::AccountConnectedScreen);
    Template("g-my-shipped", "Account_UI_Common_My_Shipped",
             &Corvel::UI::Templates::AccountMyScreen);
    // The popups the my-account screen's links open, as the client ships them.
    Template("g-change", "Password_UI_Common_Change_Shipped",
             &Corvel::UI::Templates::PasswordChangePopup);
    Template("g-unregist-warning", "Up_UI_Common_Unregist_Warning_Pop_Shipped",
             &Corvel::UI::Templates::UnregisterWarningPopup);
    // The verification popup as the client ships it.
    Template("g-verify", "Email_UI_Common_Verify", &Corvel::UI::Templates::EmailVerifyPopup);
    Corvel::App::RegisterScriptableSettings<Corvel::Settings_Login>();
    // Three platforms are listed as supported. GOOGLE is left out on purpose of the list, and the
    // unoffered-platform test depends on that.
    Settings<Corvel::Settings_Login>(
        R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},)"
        R"( {"Type": "PHONE", "IsSupported": true}, {"Type": "APPLE", "IsSupported": true}]})");
    Start();
    Connect();
    // The client data asks the login process which platforms this device offers.
    Corvel::Account::RegisterClientDataPorts();
    Constant("Outgame_Password_Length_Min", "6");
    Constant("Outgame_Password_Length_Max", "16");
    Constant("Outgame_AuthCode_Length", "4");
  }
  // Popups are held by a manager reached through static calls, not by the test object, so the ones
  // a test leaves open are closed here.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // Signs in without a server call by applying a login response directly. An empty string means
  // that contact is not linked, so SignIn("", "") gives a guest.
  static void SignIn(const std::string& email, const std::string& phone) {
    auto login = rt::New<S::Response_Login>();
    login->sessionKey = rt::NStr("session-9");
    login->accountInfo = rt::New<S::Info_Account>();
    login->accountInfo->accountUlid = rt::NStr("ULID-42");
    // The list is positional: the phone number sits in slot 1 and the e-mail address in slot 2.
    // Swapping the two would link the wrong contact without any error.
    login->accountInfo->loginStatus = rt::NList<rt::NStr>{
        rt::NStr("g"), rt::NStr(phone), rt::NStr(email), rt::NStr(""), rt::NStr(""), rt::NStr("")};
    // The platform follows the e-mail alone: with an empty address the login counts as GUEST, even
    // if a phone number is given.
    Corvel::Data::Manager_Client_Info::Instance().Apply(login, email.empty() ? P::GUEST : P::EMAIL);
  }
  template <class T>
  T* Open(const char* guid) {
    auto* screen = UIManager::Instance()->Add<T>(guid, eUILayer::BASE, nullptr);
    // One frame runs before the screen is handed back, so the caller looks at it after it has been
    // through an update.
    driver_.Tick();
    return screen;
  }
};

// Phone and e-mail are both filled while the remaining slots stay empty, so these two links are
// enough for the second headline.
TEST_F(AccountScreensTest, AFullyLinkedAccountGetsTheSecondHeadline) {
  SignIn("me@x.io", "+4477");
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->CurrentStatus(), Status::Menu);
  // Localized texts read back here as "@" plus their key, so the assertion checks which key the
  // screen chose and does not depend on wording.
  EXPECT_EQ(screen->InfoText.GetText(), "@connected_accounts_main_02_top_text");
}

TEST_F(AccountScreensTest, AnAccountWithALinkMissingGetsTheFirstHeadline) {
  SignIn("me@x.io", "");
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  EXPECT_EQ(screen->InfoText.GetText(), "@connected_accounts_main_01_top_text");
}

TEST_F(AccountScreensTest, PreviousFollowsThePageTable) {
  SignIn("", "");
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  // Closing can destroy the screen, after which the raw pointer would dangle. The ObjPtr turns
  // false instead, and the last wait relies on it.
  eng::ObjPtr<Account_UI_Common_Connected> held(screen);
  screen->OnClicked_Platform("EMAIL");
  screen->UpdateStatus(Status::Password);  // its row hides Previous: nothing happens
  screen->OnClicked_Prev();
  EXPECT_EQ(screen->CurrentStatus(), Status::Password);
  // The platform is chosen straight from the password page; the phone page must replace it without
  // a stop at the menu.
  screen->OnClicked_Platform("PHONE");
  EXPECT_TRUE(screen->PhoneRoot->ActiveSelf());
  EXPECT_FALSE(screen->MenuRoot->ActiveSelf());
  screen->OnClicked_Prev();
  EXPECT_EQ(screen->CurrentStatus(), Status::Menu);
  screen->OnClicked_Prev();  // the menu's Prev is None: closes
  // Closing may take several frames, and either outcome counts as closed: the object is gone, or
  // it still exists but is no longer open.
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
}

TEST_F(AccountScreensTest, ThePasswordPageComesBackEmpty) {
  SignIn("", "");
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  screen->UpdateStatus(Status::Password);
  // Filling both fields without change events leaves text behind that the form has not heard of,
  // so the later emptiness must come from entering the page again.
  screen->PasswordInput->SetTextWithoutNotify("secret-1");
  screen->ConfirmPasswordInput->SetTextWithoutNotify("secret-1");
  screen->UpdateStatus(Status::Menu);
  screen->UpdateStatus(Status::Password);
  EXPECT_EQ(screen->PasswordInput->text(), "");
  EXPECT_EQ(screen->ConfirmPasswordInput->text(), "");
  // With both fields emptied there is no password to confirm, so the confirm button has to be off
  // as well.
  EXPECT_FALSE(screen->ConfirmButton->IsInteractable());
}

TEST_F(AccountScreensTest, ThePhoneRoadSendsOneLinkAndAnUnofferedPlatformNone) {
  SignIn("", "");
  S::Platform_Add linked;
  Answer("IAccountService/Platform_Add", linked);
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  eng::ObjPtr<Account_UI_Common_Connected> held(screen);
  screen->OnClicked_Platform("GOOGLE");
  // The refusal arrives as a message box some frames later. Comparing the whole list also proves
  // that the tap raised one box and no more.
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(boxes_, std::vector<std::string>{"<Not Supported Login Type>"});
  screen->OnClicked_Platform("PHONE");
  // Raises the phone form's event by hand with its three values: valid, the number and the code.
  // The screen reacts as if the form had been filled in, and no SMS request is needed.
  screen->VerifyPhone->OnVerificationChanged.Invoke(true, "+447700", "1234");
  ASSERT_TRUE(screen->ConfirmButton->IsInteractable());
  screen->OnClicked_ConfirmButton();
  screen->OnClicked_ConfirmButton();  // a second tap while the link is out
  // Waiting for the pending flag to drop means the answer has been handled, so the count that
  // follows is final for both taps.
  ASSERT_TRUE(TickUntil([&] { return !held->IsLinkPending(); }));
  const auto sent = Requests("IAccountService/Platform_Add");
  ASSERT_EQ(sent.size(), 1u);
  // Looks for the number with its quotes, so a longer number that merely contains these digits
  // would not pass.
  EXPECT_NE(sent[0].find("\"+447700\""), std::string::npos) << sent[0];
  EXPECT_EQ(held->CurrentStatus(), Status::Menu);
}

// The screen the client ships: its phone line opens the phone page, where the typed number
// gets its code by SMS and the typed code links the number, once; the menu follows.
TEST_F(AccountScreensTest, TheShippedScreensPhoneLineLinksTheTypedNumberWithItsTextedCode) {
  SignIn("", "");
  // The country row supplies the dialling code and the default-country constant selects it: the
  // typed 2025550123 goes out as +12025550123.
  AddCountry("US", "1", 3);
  Constant("Outgame_Default_Country", "US");
  S::Request_Auth_Code texted;
  texted.remainSecond = 180;
  Answer("IAccountService/Request_Auth_Code", texted);
  S::Platform_Add linked;
  Answer("IAccountService/Platform_Add", linked);
  auto* screen = Open<Account_UI_Common_Connected>("g-connected-shipped");
  ASSERT_NE(screen, nullptr);
  eng::ObjPtr<Account_UI_Common_Connected> held(screen);
  testing_support::UiDriver ui(driver_);
  // Lookup by name finds nothing while the phone page is hidden, which makes a null result the
  // proof that the form is not on the menu.
  EXPECT_EQ(ui.Find("Input_Account_Phone"), nullptr) << "the phone form stays off the menu";
  ASSERT_TRUE(ui.Tap("Button_Account_Phone")) << ui.Dump();
  ASSERT_EQ(screen->CurrentStatus(), Status::Phone);
  ASSERT_TRUE(ui.TypeText("Input_Account_Phone", "2025550123"));
  ASSERT_TRUE(ui.Tap("Button_Account_Send_Sms")) << ui.Dump();
  // The code field turns up only after the SMS request has been answered, so the test has to run
  // frames before it can type into it.
  ASSERT_TRUE(TickUntil([&] { return ui.Find("Input_Account_Sms_Code") != nullptr; })) << ui.Dump();
  // The number alone must not enable the button; it becomes available once all four digits are in.
  EXPECT_FALSE(screen->ConfirmButton->IsInteractable());
  ASSERT_TRUE(ui.TypeText("Input_Account_Sms_Code", "4821"));
  ASSERT_TRUE(screen->ConfirmButton->IsInteractable());
  ASSERT_TRUE(ui.Tap(Corvel::UI::Templates::AccountConfirmButtonName)) << ui.Dump();
  ASSERT_TRUE(TickUntil([&] { return !held->IsLinkPending(); }));
  // Comparing with a list of one entry checks the arguments and also that a single SMS was asked
  // for.
  EXPECT_EQ(Requests("IAccountService/Request_Auth_Code"),
            std::vector<std::string>{"[\"device-0001\",1,\"+12025550123\"]"});
  const auto sent = Requests("IAccountService/Platform_Add");
  ASSERT_EQ(sent.size(), 1u);
  // The link must carry the number in its dialled form together with the code that was typed, here
  // 4821.
  EXPECT_NE(sent[0].find(",1,\"+12025550123\",\"\",\"4821\""), std::string::npos) << sent[0];
  EXPECT_EQ(held->CurrentStatus(), Status::Menu);
}

TEST_F(AccountScreensTest, ACancelledAppleSignInLinksNothingAndSendsNothing) {
  SignIn("", "");
  // The plugin and the test share this object, so the test can script the outcome and later read
  // which calls the plugin made.
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(true);
  sdk->ScriptLogin(eng::sdk::SignInSdk::Outcome::Fail);
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::APPLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
  // A successful answer stands ready, so a link sent by mistake would go through and show up in
  // the checks below.
  Answer("IAccountService/Platform_Add", S::Platform_Add());
  auto* screen = Open<Account_UI_Common_Connected>("g-connected");
  ASSERT_NE(screen, nullptr);
  eng::ObjPtr<Account_UI_Common_Connected> held(screen);
  screen->OnClicked_Platform("APPLE");
  // Both conditions are needed. The pending flag could be down before the sign-in has started, and
  // a recorded login call alone does not mean the screen has finished with its result.
  ASSERT_TRUE(TickUntil([&] { return !sdk->Calls().empty() && !held->IsLinkPending(); }));
  // Half a second more gives a late request time to reach the server before the list is checked
  // for being empty.
  driver_.TickFor(0.5);
  EXPECT_EQ(sdk->Calls(), std::vector<eng::sdk::SignInSdk::Call>{eng::sdk::SignInSdk::Call::Login});
  EXPECT_TRUE(Requests("IAccountService/Platform_Add").empty());
  EXPECT_EQ(held->CurrentStatus(), Status::Menu);
  // The account itself must be unchanged too: an empty platform key means Apple was not stored as
  // linked.
  EXPECT_TRUE(Corvel::Data::Manager_Client_Info::Instance()
                  .Info_User_Login_Account()
                  .GetLogin_PlatformKey(P::APPLE)
                  .empty());
}

TEST_F(AccountScreensTest, TheMyAccountHeaderFollowsTheAccountAndCopiesItsId) {
  SignIn("me@x.io", "");
  auto profile = rt::New<S::Profile_User>();
  profile->nickname = rt::NStr("Nick");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(profile);
  // Membership and the account id are set directly on the user account before the screen opens;
  // the status text and the copied id are checked against them.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->isMember = true;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->accountUlid = "ULID-42";
  auto* my = Open<Account_UI_Common_My>("g-my");
  ASSERT_NE(my, nullptr);
  EXPECT_EQ(my->StatusText.GetText(), "@myaccount_main_info_status");
  EXPECT_TRUE(my->EmailTextRoot->ActiveSelf());
  EXPECT_EQ(my->EmailText.GetText(), "me@x.io");
  // SignIn got an empty phone number, so this row is hidden, while the e-mail row and the password
  // button are shown.
  EXPECT_FALSE(my->PhoneNumberTextRoot->ActiveSelf());
  EXPECT_TRUE(my->ChangePasswordButtonRoot->ActiveSelf());
  EXPECT_EQ(my->NicknameText.GetText(), "Nick");
  EXPECT_EQ(my->CopyUlidText.GetText(), "@lobby_ulid_copy_before_text");
  EXPECT_EQ(eng::Clipboard::Text(), "") << "nothing copied before the button";
  my->OnClicked_CopyUlid();
  // A second tap must leave the same text on the clipboard and keep the "after" caption, not
  // switch back to the first one.
  my->OnClicked_CopyUlid();
  EXPECT_EQ(eng::Clipboard::Text(), "ULID-42");
  EXPECT_EQ(my->CopyUlidText.GetText(), "@lobby_ulid_copy_after_text");
  // A nickname change while open shows at once.
  auto renamed = rt::New<S::Profile_User>();
  // No frame runs between applying this profile and reading the label, so the screen has to update
  // from the change notice itself and not on its next tick.
  renamed->nickname = rt::NStr("Nova");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(renamed);
  EXPECT_EQ(my->NicknameText.GetText(), "Nova");
}

TEST_F(AccountScreensTest, TheRankWidgetFollowsTheVipTierWhileTheScreenIsOpen) {
  SignIn("me@x.io", "");
  // The port has to be filled before the screen opens, since the rank widget takes its name texts
  // from there.
  Corvel::UIKit::VipRankTextPort::Set(std::make_shared<RankTexts>());
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  auto& vip = Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip();
  auto gold = rt::New<S::VipInfo>();
  gold->VipTier = S::VIP_TIER::GOLD;
  vip.Apply(gold);
  auto* my = Open<Account_UI_Common_My>("g-my");
  ASSERT_NE(my, nullptr);
  // Copies the text now, because the same label is rewritten when the tier changes further down.
  const std::string goldName = my->VipRank->RankText->Text();
  EXPECT_EQ(my->VipRank->Tier(), S::VIP_TIER::GOLD);
  EXPECT_EQ(goldName, "rank 3");
  EXPECT_TRUE(my->VipRank->RankIcon->ActiveSelf());
  auto diamond = rt::New<S::VipInfo>();
  diamond->VipTier = S::VIP_TIER::DIAMOND;
  vip.Apply(diamond);
  EXPECT_EQ(my->VipRank->Tier(), S::VIP_TIER::DIAMOND);
  EXPECT_EQ(my->VipRank->RankText->Text(), "rank 5");
  // NONE is the lounge's lowest rank: its name and icon; a locked lounge shows no icon.
  vip.Apply(rt::New<S::VipInfo>());
  // A fresh VipInfo carries tier NONE, whose number is 0, so the label reads "rank 0" and differs
  // from the locked state at -1.
  EXPECT_EQ(my->VipRank->RankText->Text(), "rank 0");
  EXPECT_TRUE(my->VipRank->RankIcon->ActiveSelf());
  auto locked = rt::New<S::VipInfo>();
  locked->VipTier = S::VIP_TIER::LOCK;
  vip.Apply(locked);
  EXPECT_FALSE(my->VipRank->RankIcon->ActiveSelf());
  EXPECT_EQ(my->VipRank->RankText->Text(), "rank -1") << "the lock's text";
  // Closed: later changes reach nothing of it.
  my->Remove();
  driver_.TickFor(0.5);
  // Nothing is asserted after this change. The step passes if applying it does not touch the
  // widgets of the closed screen.
  vip.Apply(gold);
}

// The shipped my-account screen stays open, for whoever awaits it, until it is closed; the close
// runs the popup's exit once: its removal callback, and the wait ends.
TEST_F(AccountScreensTest, TheShippedMyAccountScreenIsAwaitedUntilItsCloseWhichRunsItsExitOnce) {
  SignIn("me@x.io", "");
  auto* my = Open<Account_UI_Common_My>("g-my-shipped");
  ASSERT_NE(my, nullptr);
  EXPECT_TRUE(my->IsOpened());
  // The flag is shared with the coroutine, so it stays valid for as long as either side still
  // holds it.
  auto closed = std::make_shared<bool>(false);
  // The lambda captures nothing and takes its values as parameters. Parameters are copied into the
  // coroutine's frame, while captures would live in the temporary lambda and be gone when the
  // coroutine resumes.
  eng::task::Forget(
      [](Account_UI_Common_My* screen, std::shared_ptr<bool> done) -> eng::task::Task<void> {
        co_await screen->Await();
        *done = true;
      }(my, closed));
  driver_.Tick(3);
  EXPECT_FALSE(*closed) << "the screen is still open";
  int removals = 0;
  // The callback refers to a local counter, so the test must outlast the close; the wait below
  // takes care of that.
  my->Remove([&removals] { ++removals; });
  ASSERT_TRUE(TickUntil([&] { return *closed; }));
  // Three further frames give a second exit the chance to run, and the counter would then show 2.
  driver_.Tick(3);
  EXPECT_EQ(removals, 1);
}

// The window of that class open on the base layer, if any.
template <class T>
T* Shown() {
  // Asks the window stack afresh on each call. The result may be null, and no pointer to a popup
  // is kept after it has closed.
  return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
}

// The shipped my-account screen's password-change and deletion lines are texts whose links the
// screen hears once open: each opens its popup over the screen, which stays open; the screen's
// close then runs the popup's exit once.
TEST_F(AccountScreensTest,
       TheShippedMyAccountScreensTextLinksAreHeardAfterItOpensAndItsCloseRunsItsExitOnce) {
  // Tables are process-wide, so the current ones are kept here and put back at the end; later
  // tests expect their own texts.
  const auto before = Corvel::LocalizePorts::Tables();
  Corvel::LocalizePorts::SetTables(ShippedLoginTexts());
  Corvel::Account::Process_Login_Screens::Paths paths;
  // The screen finds its popups through these paths, so they must name the guids under which SetUp
  // registered the shipped templates.
  paths.ChangePassword = "g-change";
  paths.UnregistWarning = "g-unregist-warning";
  Corvel::Account::Process_Login_Screens::SetPaths(paths);
  SignIn("me@x.io", "");
  auto* my = Open<Account_UI_Common_My>("g-my-shipped");
  ASSERT_NE(my, nullptr);
  eng::ObjPtr<Account_UI_Common_My> held(my);
  testing_support::UiDriver ui(driver_);
  namespace T = Corvel::UI::Templates;
  // The link id comes from the text itself, which is why the shipped texts must be in place before
  // the screen opens.
  ASSERT_TRUE(TapLink(ui, T::AccountChangePasswordLinkName, "OpenChangePassword")) << ui.Dump();
  using Change = Corvel::UI::Password_UI_Common_Change;
  ASSERT_TRUE(TickUntil([] { return Shown<Change>() != nullptr; })) << ui.Dump();
  Shown<Change>()->Remove();
  // The first popup has to be gone before the next link is tapped, otherwise it would still lie
  // over the screen.
  ASSERT_TRUE(TickUntil([] { return Shown<Change>() == nullptr; }));
  ASSERT_TRUE(held && held->IsOpened()) << "the screen stays open under its popups";
  ASSERT_TRUE(TapLink(ui, T::AccountUnregisterLinkName, "OpenDeleteAccount")) << ui.Dump();
  using Warning = Corvel::UI::Up_UI_Common_Unregist_Warning_Pop;
  ASSERT_TRUE(TickUntil([] { return Shown<Warning>() != nullptr; })) << ui.Dump();
  Shown<Warning>()->Remove();
  ASSERT_TRUE(TickUntil([] { return Shown<Warning>() == nullptr; }));
  ASSERT_TRUE(held && held->IsOpened());
  int removals = 0;
  held->Remove([&removals] { ++removals; });
  // The removal may destroy the screen, so the weak reference is tested before it is asked whether
  // the screen is open.
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  driver_.Tick(3);
  EXPECT_EQ(removals, 1);
  // Clears the popup paths, which are static like the tables, so that the guids of this test do
  // not reach the next one.
  Corvel::Account::Process_Login_Screens::SetPaths({});
  Corvel::LocalizePorts::SetTables(before);
}

TEST_F(AccountScreensTest, AGuestIsShownAsGuest) {
  SignIn("", "");
  auto* my = Open<Account_UI_Common_My>("g-my");
  EXPECT_EQ(my->StatusText.GetText(), "@myaccount_status_guest_text");
  // A guest has no e-mail login and therefore no password that could be changed.
  EXPECT_FALSE(my->ChangePasswordButtonRoot->ActiveSelf());
}

TEST_F(AccountScreensTest, AScreenDestroyedWhileItsLinkIsOutEndsCleanly) {
  SignIn("", "");
  Answer("IAccountService/Platform_Add", S::Platform_Add());
  auto* screen = Open<Account_UI_Common_My>("g-my");
  screen->OnClicked_Platform("PHONE");
  screen->VerifyPhone->OnVerificationChanged.Invoke(true, "+447700", "1234");
  screen->OnClicked_ConfirmButton();
  // Destroys the screen right after the confirm tap, before a frame has run. The screen pointer is
  // not used from here on.
  eng::DestroyImmediate(screen->GetSceneObject());
  // The link request still reaches the server, so its answer comes back when there is no screen
  // left to receive it.
  ASSERT_TRUE(TickUntil([&] { return !Requests("IAccountService/Platform_Add").empty(); }));
  // These frames deliver that answer; the coroutine or callback waiting for it must end without
  // using the destroyed screen.
  driver_.TickFor(0.5);
  // The observers went with the screen.
  auto renamed = rt::New<S::Profile_User>();
  renamed->nickname = rt::NStr("Nova");
  // Changing the profile would call a nickname observer that was left behind, so this line
  // exercises the clean-up of the subscriptions.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(renamed);
}

TEST_F(AccountScreensTest, TheVerificationPopupWithoutOwnersHidesHome) {
  SignIn("me@x.io", "");
  // Opened directly by guid, with no owner set, which is the case in which the popup has no home
  // to return to.
  auto* popup = Open<Corvel::UI::Email_UI_Common_Verify>("g-verify");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->HomeButton->GetSceneObject()->ActiveSelf());
  // Nothing has been verified yet, so there is nothing to confirm either.
  EXPECT_FALSE(popup->ConfirmButton->IsInteractable());
  EXPECT_FALSE(popup->IsVerified());
}

}  // namespace account_ui_common_connected_test
