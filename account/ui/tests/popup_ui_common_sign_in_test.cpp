// The sign-in and guest-login popups through the window stack and the loopback game server:
// the welcome-back e-mail record, the sign-up link's refusal for a full device, the e-mail
// sign-in as sent (the password never logged), the fields cleared per refusal, an unoffered
// provider, bad nicknames refused before anything is sent, the guest registration as sent,
// and popups destroyed while their call is out.
#include "account/ui/popup_ui_common_sign_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/login/process/settings_login.h"
#include "account/login/process/tests/account_server_fixture.h"
#include "account/login/screens/process_login_screens.h"
#include "account/profile/editors/ceremony_edit_template.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "account/profile/ui_avatar.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/popup_ui_common_guest_login.h"
#include "account/ui/tests/account_form_fixture.h"
#include "appcore/scenes/scriptable_settings.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/tables/item_version_data.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

namespace popup_ui_common_sign_in_test {

using account_form_fixture::AddField;
using account_form_fixture::Constant;
using Corvel::UI::Phone_Common_Verify;
using Corvel::UI::Popup_UI_Common_Guest_Login;
using Corvel::UI::Popup_UI_Common_Sign_In;
using Corvel::UI::Component::eTextLinkType;
namespace S = Corvel::Shared;
using P = S::LOGIN_PLATFORM_TYPE;
using Status = Popup_UI_Common_Sign_In::Status;

// Fixture for the sign-in, guest-login and ceremony-editor popups over the loopback game server.
// SetUp registers the three templates, starts the server and connects; a case then scripts replies
// with Answer, opens a popup and ticks driver_ until the effect shows. The base fixture supplies
// boxes_, which holds the text of the message boxes shown, and Requests, which returns the
// arguments sent to a path. Popup pointers are raw, so a case that ticks past a possible close
// keeps an eng::ObjPtr as well.
class SignInTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    // The screens reach the out-game driver through its port, as at start-up.
    outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
    // A hand-built sign-in popup with just the parts the cases read. Its fields are wired one by
    // one, so a new member used by the popup has to be wired here too before a case can rely on
    // it.
    Template("g-signin", "Popup_UI_Common_Sign_In", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Sign_In");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Common_Sign_In>();
      popup->TabRoot = eng::SceneObject::Create("Tabs", root);
      popup->SignUpObject = eng::SceneObject::Create("SignUp", root);
      popup->CloseButtonRoot = eng::SceneObject::Create("Close", root);
      popup->EmailRootObject = eng::SceneObject::Create("EmailRoot", root);
      popup->PhoneRootObject = eng::SceneObject::Create("PhoneRoot", root);
      popup->EmailInput = AddField("Email", popup->EmailRootObject.Get());
      popup->PasswordInput = AddField("Password", popup->EmailRootObject.Get());
      auto* phone = popup->PhoneRootObject->AddComponent<Phone_Common_Verify>();
      phone->PhoneNumberInput = AddField("Number", popup->PhoneRootObject.Get());
      // The 4 given to the code field agrees with Outgame_AuthCode_Length, set to 4 below; change
      // the two together.
      phone->AuthCodeInput = AddField("Code", popup->PhoneRootObject.Get(), 4);
      popup->VerifyPhone = phone;
      eng::SceneObject* confirm = eng::SceneObject::Create("Confirm", root);
      confirm->AddComponent<eng::LayoutRect>();
      popup->ConfirmButton = confirm->AddComponent<eng::Button>();
      // The authored tab is the phone one on purpose: a case that finds EmailTab open then knows
      // that the welcome-back record or a tab click chose it, not the template.
      popup->InitialStatus = Status::PhoneTab;
      return root;
    });
    // The guest login as the client ships it.
    Template("g-guest", "Popup_UI_Common_Guest_Login", &Corvel::UI::Templates::GuestLoginPopup);
    // The ceremony editor as the client ships it, with its rows.
    Template("g-ceremony", "Popup_UI_Ceremony_Edit",
             &Corvel::Account::Templates::CeremonyEditPopup);
    Corvel::Account::Templates::RegisterCeremonyEditCells();
    Corvel::App::RegisterScriptableSettings<Corvel::Settings_Login>();
    // GOOGLE is left out of the offered platforms. The unoffered-provider case depends on that
    // gap, so adding it here would take away the box that case waits for.
    Settings<Corvel::Settings_Login>(
        R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},)"
        R"( {"Type": "PHONE", "IsSupported": true}]})");
    Start();
    Connect();
    // The limits decide which typed values pass: "pw-secret-9" has 11 characters and fits 6 to 16,
    // "Rookie7" has 7 and fits 3 to 12, while "ab" with 2 falls short.
    Constant("Outgame_Password_Length_Min", "6");
    Constant("Outgame_Password_Length_Max", "16");
    Constant("Outgame_AuthCode_Length", "4");
    Constant("Outgame_Nickname_Length_Min", "3");
    Constant("Outgame_Nickname_Length_Max", "12");
  }
  // The box manager is reached through static calls and outlives the fixture, so boxes left open
  // by one case are closed before the next one starts.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // The record is put into the parameters just when one is given, so without it the key is absent
  // rather than present and null. UseSignUp is set for every sign-in popup opened here, which
  // leaves the record as the one thing that can turn sign-up off.
  Popup_UI_Common_Sign_In* OpenSignIn(rt::Ref<S::Back_Welcome> welcome = nullptr) {
    UIParams params;
    params.Set("UseSignUp", rt::Box(true));
    if (welcome) params.Set("Back_WelcomeData", rt::Box(welcome));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Common_Sign_In>("g-signin", eUILayer::BASE, &params);
    // One frame runs before the popup is handed back, so the cases look at it after its opening
    // work and not in the middle of it.
    driver_.Tick();
    return popup;
  }
  // Opened without parameters, the popup is in registration mode, not change-profile mode; the
  // case that needs the other mode passes IsChangeProfile itself.
  Popup_UI_Common_Guest_Login* OpenGuest() {
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Common_Guest_Login>("g-guest", eUILayer::BASE, nullptr);
    driver_.Tick();
    return popup;
  }
  static void Type(Corvel::UI::Component::E_Advanced_Input_Field_P_2* field,
                   const std::string& text) {
    // The silent set raises no change event, so the field would keep its old validity and the
    // confirm button its old state. The forced check right after it makes both follow the new
    // text.
    field->SetTextWithoutNotify(text);
    field->ForceValidationCheck();
  }
  // Built with the fixture, before SetUp runs, so a search through its entries covers the opening
  // of the popup as well as the steps of the case.
  eng::LogCapture log_;
  // What the screens asked of the out-game driver.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
};

TEST_F(SignInTest, AWelcomeBackAddressIsFilledValidatedAndThePasswordFocused) {
  auto welcome = rt::New<S::Back_Welcome>();
  welcome->lastLoginType = P::EMAIL;
  welcome->lastLoginKey = rt::NStr("me@x.io");
  // Zero is the value that closes sign-up for this device: CanSignUp turns false below and the
  // sign-up link answers with a box. The case without a record gets true.
  welcome->deviceConnectAccountCount = 0;
  auto* popup = OpenSignIn(welcome);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentStatus(), Status::EmailTab);
  EXPECT_TRUE(popup->EmailRootObject->ActiveSelf());
  EXPECT_FALSE(popup->PhoneRootObject->ActiveSelf());
  EXPECT_EQ(popup->EmailInput->text(), "me@x.io");
  EXPECT_TRUE(popup->EmailInput->IsValid());
  EXPECT_TRUE(popup->PasswordInput->isFocused());
  // The address is valid but the password is still empty, and the button needs both, so a
  // filled-in address alone must not enable it.
  EXPECT_FALSE(popup->ConfirmButton->Interactable());
  // A device without room for another account refuses the sign-up link with a box.
  EXPECT_FALSE(popup->CanSignUp());
  // The refusal is shown over the following frames, hence the wait. Comparing the whole list
  // afterwards also proves that a single box came up.
  popup->OnTextLink(eTextLinkType::OpenSignUp);
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(boxes_, std::vector<std::string>{"<error_popup_create_account_max_text>"});
}

TEST_F(SignInTest, WithoutARecordTheAuthoredTabOpensAndSignUpIsOffered) {
  auto* popup = OpenSignIn();
  ASSERT_NE(popup, nullptr);
  // Nothing overrides the template's InitialStatus here, so PhoneTab is the authored value coming
  // through unchanged.
  EXPECT_EQ(popup->CurrentStatus(), Status::PhoneTab);
  EXPECT_TRUE(popup->TabRoot->ActiveSelf());
  EXPECT_TRUE(popup->SignUpObject->ActiveSelf());
  EXPECT_FALSE(popup->CloseButtonRoot->ActiveSelf());
  EXPECT_TRUE(popup->CanSignUp());
}

TEST_F(SignInTest, AnEmailSignInIsSentOnceAndItsPasswordNeverLogged) {
  S::Response_Login refused;
  refused.errorCode = S::ErrorCode::NOT_FOUND_ACCOUNT;
  // The reply is registered before the tap, so the server has it ready whenever the request
  // arrives.
  Answer("IAccountService/Signin", refused);
  auto* popup = OpenSignIn();
  ASSERT_NE(popup, nullptr);
  // The popup opens on the phone tab, so the e-mail tab has to be chosen before its fields decide
  // whether the confirm button can be pressed.
  popup->OnClicked_EmailTab();
  Type(popup->EmailInput.Get(), "me@x.io");
  Type(popup->PasswordInput.Get(), "pw-secret-9");
  EXPECT_TRUE(popup->EmailInput->IsValid());
  EXPECT_TRUE(popup->PasswordInput->IsValid());
  ASSERT_TRUE(popup->ConfirmButton->Interactable());
  popup->OnClicked_ConfirmButton();
  // No frame runs between the two taps, so the first one must mark the call as pending at once,
  // inside its own handler. Were the mark set a frame later, two requests would go out and the
  // count below would be 2.
  popup->OnClicked_ConfirmButton();  // a second tap while the call is out
  // The wait runs many frames, in which the popup could be closed. The object pointer notices
  // that, where the raw one would dangle.
  eng::ObjPtr<Popup_UI_Common_Sign_In> held(popup);
  // The wait is for the end of the call, not for the request to arrive, because the fields are
  // cleared by the handling of the reply.
  ASSERT_TRUE(TickUntil([&] { return !held->IsSignInPending(); }));
  const auto sent = Requests("IAccountService/Signin");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("\"me@x.io\""), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("2,"), std::string::npos) << "the e-mail type: " << sent[0];
  // 101: both fields cleared and the e-mail focused.
  EXPECT_EQ(held->EmailInput->text(), "");
  EXPECT_EQ(held->PasswordInput->text(), "");
  EXPECT_TRUE(held->EmailInput->isFocused());
  EXPECT_FALSE(held->ConfirmButton->Interactable());
  // Each captured entry is searched, whatever its level or source, so a log line added anywhere on
  // this path that carries the password fails the case.
  for (const auto& entry : log_.Entries())
    EXPECT_EQ(entry.message.find("pw-secret-9"), std::string::npos) << entry.message;
}

TEST_F(SignInTest, OtherRefusalsClearOnlyThePassword) {
  auto* popup = OpenSignIn();
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_EmailTab();
  Type(popup->EmailInput.Get(), "me@x.io");
  Type(popup->PasswordInput.Get(), "pw-secret-9");
  // The error handler is called directly, without a server, so the cases differ in nothing but the
  // platform and the code. UNKNOWN keeps the address, since it does not say that the address was
  // wrong.
  popup->OnSignInError(P::EMAIL, S::ErrorCode::UNKNOWN);
  EXPECT_EQ(popup->EmailInput->text(), "me@x.io");
  EXPECT_EQ(popup->PasswordInput->text(), "");
  EXPECT_TRUE(popup->PasswordInput->isFocused());
  // A provider's refusal leaves the fields alone.
  Type(popup->PasswordInput.Get(), "pw-secret-9");
  // NOT_FOUND_ACCOUNT clears both fields when it comes from the e-mail sign-in. With GOOGLE as the
  // platform it must touch neither, which shows that the platform is looked at as well as the
  // code.
  popup->OnSignInError(P::GOOGLE, S::ErrorCode::NOT_FOUND_ACCOUNT);
  EXPECT_EQ(popup->PasswordInput->text(), "pw-secret-9");
  // An address that is already in use is cleared too, like one with no account, so the player
  // starts again from the address.
  popup->OnSignInError(P::EMAIL, S::ErrorCode::EXIST_PLATFORM_USER);
  EXPECT_EQ(popup->EmailInput->text(), "");
}

TEST_F(SignInTest, AnUnofferedProviderShowsItsBoxAndSendsNothing) {
  auto* popup = OpenSignIn();
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_Platform("GOOGLE");
  ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
  EXPECT_EQ(boxes_, std::vector<std::string>{"<Not Supported Login Type>"});
  // A name that matches no platform is dropped without a box. The list still holds the GOOGLE box,
  // so a count that stays at 1 means that nothing was added.
  popup->OnClicked_Platform("NOT_A_TYPE");
  // Nothing is expected to happen, so there is no condition to wait for; the frames give a late
  // box or request time to appear before the two checks.
  driver_.TickFor(0.3);
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(Requests("IAccountService/Signin").empty());
}

TEST_F(SignInTest, APopupDestroyedWhileItsSignInIsOutEndsCleanly) {
  S::Response_Login refused;
  refused.errorCode = S::ErrorCode::NOT_FOUND_ACCOUNT;
  Answer("IAccountService/Signin", refused);
  auto* popup = OpenSignIn();
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_EmailTab();
  Type(popup->EmailInput.Get(), "me@x.io");
  Type(popup->PasswordInput.Get(), "pw-secret-9");
  popup->OnClicked_ConfirmButton();
  // Destroyed in the same frame as the tap, so the reply is bound to find its popup gone. From
  // here on the raw pointer must not be used.
  eng::DestroyImmediate(popup->GetSceneObject());
  // Waiting for both the request and the box proves that the call ran to its end and that the
  // refusal is still shown, although the popup that asked no longer exists.
  ASSERT_TRUE(
      TickUntil([&] { return !Requests("IAccountService/Signin").empty() && !boxes_.empty(); }));
  // Further frames run anything still queued for the dead popup. There is no expectation after
  // them: the case passes by getting through without a crash.
  driver_.TickFor(0.5);
}

TEST_F(SignInTest, BadNicknamesAreRefusedBeforeAnythingIsSent) {
  struct Case {
    std::string nickname;
    std::string box;
  };
  // The word table forbids nicknames holding "darn".
  const std::filesystem::path words = PackageFolder() / "Assets/TableData/Data_Bundle";
  std::filesystem::create_directories(words);
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before Load reads it.
  std::ofstream(words / "WordData.json") << R"({"NicknameFilter":["*darn*"]})";
  auto& table = Corvel::Data::Manager_Table_Data::Instance().Container_Word_Data();
  // Unloading first makes Load read the file just written instead of keeping what the table
  // already held.
  table->Unload();
  table->Load();
  // Without the filter row "BigDarnFan" would be an acceptable name and its case would fail for a
  // misleading reason, so the row is checked up front.
  ASSERT_NE(table->GetData("NicknameFilter"), nullptr);
  const std::string filtered = "<error_popup_bad_nickname_text>";
  // Each name breaks one rule. "a_b" has 3 characters, just enough, so its underscore is to blame;
  // "" and "ab" are below the minimum of 3; "BigDarnFan" has 10 plain letters, so what stops it is
  // the filter, which therefore has to match without regard to case.
  const std::vector<Case> cases = {
      {"a_b",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_CHAR)},
      {"", Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_LENGTH)},
      {"ab",
       Corvel::UIKit::Manager_UI_Popup::GetErrorMessage(S::ErrorCode::INVALID_NICKNAME_LENGTH)},
      {"BigDarnFan", filtered}};
  auto* popup = OpenGuest();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nickname);
    // Emptied per name, as the wait below would otherwise end at once on the box of the name
    // before.
    boxes_.clear();
    popup->UserNameInput.SetText(c.nickname);
    popup->ConfirmButton->OnClick().Invoke();
    ASSERT_TRUE(TickUntil([&] { return !boxes_.empty(); }));
    EXPECT_EQ(boxes_, std::vector<std::string>{c.box});
  }
  // Checked once after the loop, which covers all four names: a request from any of them would
  // still be in the list.
  EXPECT_TRUE(Requests("IAccountService/Signup").empty());
}

TEST_F(SignInTest, TheGuestRegistrationSendsTheNicknameAndAvatarOnce) {
  S::Response_Login refused;
  refused.errorCode = S::ErrorCode::UNKNOWN;
  Answer("IAccountService/Signup", refused);
  auto* popup = OpenGuest();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsChangeProfileMode());
  // The first and fourth numbers are the ones that come back in the request: 10100002 as the
  // avatar after the nickname, 10400001 as the ceremony at the end.
  popup->Avatar->Set(Corvel::Item::ProfileData::Create(10100002, 0, 0, 10400001, 0, nullptr, ""));
  popup->UserNameInput.SetText("Rookie7");
  popup->ConfirmButton->OnClick().Invoke();
  popup->ConfirmButton->OnClick().Invoke();  // a second tap while the call is out
  eng::ObjPtr<Popup_UI_Common_Guest_Login> held(popup);
  ASSERT_TRUE(TickUntil([&] { return !held->IsCallPending(); }));
  const auto sent = Requests("IAccountService/Signup");
  ASSERT_EQ(sent.size(), 1u);
  // The guest type, no address, password or code, the nickname, the avatar without a picture
  // and the ceremony.
  EXPECT_NE(sent[0].find(",0,\"\",\"\",\"\",\"Rookie7\",10100002,nil,"), std::string::npos)
      << sent[0];
  EXPECT_NE(sent[0].find(",10400001]"), std::string::npos) << sent[0];
  // A refused registration leaves the popup open, so the player can try again with the name still
  // at hand.
  EXPECT_TRUE(held->IsOpened());
}

TEST_F(SignInTest, AnExistingGuestOnTheDeviceEndsOnTheSignInPopupWithSignUpAndNoClose) {
  Corvel::Account::Process_Login_Screens::Paths paths;
  paths.SignIn = "g-signin";
  // The login screens open the sign-in popup by path; pointing the path at this fixture's template
  // lets the popup they open be found below.
  Corvel::Account::Process_Login_Screens::SetPaths(paths);
  S::Response_Login exists;
  exists.errorCode = S::ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT;
  Answer("IAccountService/Signup", exists);
  auto* guest = OpenGuest();
  eng::ObjPtr<Popup_UI_Common_Guest_Login> held(guest);
  guest->UserNameInput.SetText("Rookie7");
  guest->ConfirmButton->OnClick().Invoke();
  Popup_UI_Common_Sign_In* signIn = nullptr;
  // The lookup is repeated each frame and its result kept for the checks after the wait. The guest
  // popup counts as gone whether it was destroyed or merely closed, so the case does not depend on
  // which of the two happens.
  ASSERT_TRUE(TickUntil([&] {
    signIn = UIManager::Instance()->GetUIBase<Popup_UI_Common_Sign_In>(eUILayer::BASE);
    return signIn && signIn->IsOpened() && (!held || !held->IsOpened());
  }));
  EXPECT_TRUE(signIn->SignUpObject->ActiveSelf());
  EXPECT_FALSE(signIn->CloseButtonRoot->ActiveSelf());
}

TEST_F(SignInTest, ARefreshedNameIsReportedAndShown) {
  outgame_->randomName = "Lucky Otter";
  auto* guest = OpenGuest();
  // Opening the popup must not ask for a name by itself, or the exact list compared after the
  // refresh would hold two calls.
  EXPECT_TRUE(outgame_->calls.empty());
  guest->OnClicked_RefreshName();
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"GetRandomName"});
  // The request to the driver is made inside the click, but the name reaches the field over later
  // frames, so the text is waited for.
  ASSERT_TRUE(TickUntil([&] { return guest->UserNameInput.GetText() == "Lucky Otter"; }));
  bool reported = false;
  for (const auto& entry : log_.Entries())
    reported = reported || entry.message.find("Edit_Random_nickname") != std::string::npos;
  EXPECT_TRUE(reported);
}

namespace ceremony_choice {

using Edit = Corvel::Account::Popup_UI_Ceremony_Edit;
// The starting and the chosen ceremony differ, so a request ending in 10400001 reveals that the
// choice was lost. The special one has an id of its own kind and goes in the second place of the
// saved pair.
constexpr int32_t kRandom = 10400001, kChosen = 10400002, kSpecial = 10500011;

// Two messages and a special element in the tables, all three owned.
void SeedCeremonies() {
  using Corvel::Data::eCeremonyType;
  using S::INVENTORY;
  // The same three ids go into the item data, the player's owned items and the ceremony table. The
  // editor works from them together, so an id added to one belongs in the others too.
  std::vector<S::Base_Metadata_Item> items;
  for (const auto& [id, slot] :
       {std::pair{kRandom, INVENTORY::CEREMONY}, std::pair{kChosen, INVENTORY::CEREMONY},
        std::pair{kSpecial, INVENTORY::CEREMONY_SPECIAL}}) {
    S::Base_Metadata_Item item;
    item.item_id = id;
    item.inventory_slot = slot;
    // Taken from the end of the id to give distinct places: 10400001 gives 1, 10400002 gives 2 and
    // 10500011 gives 11.
    item.display_order = id % 1000;
    item.is_active = 1;
    items.push_back(item);
  }
  Corvel::Data::Manager_Version_Data::Instance().Reload();
  Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
      1, rt::NList<S::Base_Metadata_Item>(items));
  auto owned = rt::NList<S::UserItem>::Empty();
  for (int32_t id : {kRandom, kChosen, kSpecial})
    owned.Add(S::UserItem(rt::NStr("u" + std::to_string(id)), id, 1));
  Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&owned);
  auto& table = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  for (const auto& [id, type] :
       {std::pair{kRandom, eCeremonyType::Ceremony}, std::pair{kChosen, eCeremonyType::Ceremony},
        std::pair{kSpecial, eCeremonyType::Special}}) {
    auto entry = std::make_shared<Corvel::Data::Data_Ceremony>();
    // The index is the key the cases use later with GetData, so it has to equal the item id.
    entry->Index = id;
    entry->Type = type;
    entry->LocalizeKey = "ceremony_" + std::to_string(id);
    table.AddData(entry);
  }
}

}  // namespace ceremony_choice

// A new guest's ceremony: the pair chosen in the shipped ceremony editor, with no account signed
// in yet, goes with the registration: its basic ceremony in the registration itself, its
// special element (which the registration cannot carry) saved with the pair right after it.
TEST_F(SignInTest, AGuestsCeremonyChosenInTheEditorGoesWithTheRegistration) {
  using namespace ceremony_choice;
  SeedCeremonies();
  Answer("IAccountService/Signup", account_server_fixture::SignedIn());
  Answer("IAccountService/ChangeCeremony", S::Base_Response());
  // A precondition worth asserting: with an account signed in the editor would save the pair
  // itself, and the check that nothing is saved early would test something else.
  ASSERT_FALSE(Corvel::Account::Process_Login::IsSignIn());

  auto* guest = OpenGuest();
  ASSERT_NE(guest, nullptr);
  eng::ObjPtr<Popup_UI_Common_Guest_Login> held(guest);
  // The random ceremony the registration starts with.
  guest->Avatar->Set(Corvel::Item::ProfileData::Create(10100002, 0, 0, kRandom, 0, nullptr, ""));
  // The editor as the guest's ceremony line opens it: this popup told of the choice.
  UIParams params;
  // The listener leads back to the guest popup, which is how a choice made in the editor reaches
  // the registration.
  params.Set(Edit::SELECTED_LISTENER, rt::Box(Edit::SelectedListener::Of(guest)));
  // The editor gets a copy of the shown profile, so what it does with its own record cannot alter
  // the avatar before the choice is confirmed.
  params.Set(Edit::PROFILE_DATA, rt::Box(guest->Avatar->ShownProfile().Copy()));
  auto* edit = UIManager::Instance()->Add<Edit>("g-ceremony", eUILayer::BASE, &params);
  ASSERT_NE(edit, nullptr);
  eng::ObjPtr<Edit> editing(edit);
  driver_.Tick();
  const auto& entries = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  // One basic and one special ceremony: the second choice joins the first instead of replacing it,
  // as the pair sent at the end shows.
  edit->OnSelect(entries.GetData(kChosen));
  edit->OnSelect(entries.GetData(kSpecial));
  ASSERT_TRUE(edit->_ApplyBtn->Interactable());
  edit->OnOk();
  ASSERT_TRUE(TickUntil([&] { return !editing || !editing->IsOpened(); }));
  EXPECT_TRUE(Requests("IAccountService/ChangeCeremony").empty())
      << "nothing is saved before the account exists";

  guest->UserNameInput.SetText("Rookie7");
  guest->ConfirmButton->OnClick().Invoke();
  // Both conditions are needed. The pair is saved after the registration succeeds, so looking at
  // the closed popup alone could read the requests too soon.
  ASSERT_TRUE(TickUntil([&] {
    return (!held || !held->IsOpened()) && !Requests("IAccountService/ChangeCeremony").empty();
  }));
  const auto registered = Requests("IAccountService/Signup");
  ASSERT_EQ(registered.size(), 1u);
  // The nickname, the avatar without a picture, and the chosen ceremony last.
  EXPECT_NE(registered[0].find(",\"Rookie7\",10100002,nil,"), std::string::npos) << registered[0];
  // The text from the last comma on is the final argument with its closing bracket, so this
  // compares the ceremony alone, whatever stands before it.
  EXPECT_EQ(registered[0].substr(registered[0].rfind(',')), ",10400002]") << registered[0];
  EXPECT_EQ(Requests("IAccountService/ChangeCeremony"),
            std::vector<std::string>{"[10400002,10500011]"});
  // The client's own profile must show the pair as well, so the screens that follow need no fresh
  // load to display it.
  const auto profile = Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->ceremoneyIndex, kChosen);
  EXPECT_EQ(profile->ceremoneySpecial, kSpecial);
}

// Right after a sign-up (change-profile mode, signed in), the editor saves the chosen pair
// itself; the profile change that follows sends the same ceremony, not the one the screen opened
// with, so it does not undo the save.
TEST_F(SignInTest, ACeremonySavedBeforeTheFirstProfileChangeIsKeptByIt) {
  using namespace ceremony_choice;
  SeedCeremonies();
  Answer("IAccountService/ChangeCeremony", S::Base_Response());
  Answer("IAccountService/ChangeProfile", S::Base_Response());
  // Signed in by applying a login record straight to the client data: a session key and an account
  // are enough for IsSignIn, and no sign-in request is sent.
  auto login = rt::New<S::Response_Login>();
  login->sessionKey = rt::NStr("session-9");
  login->accountInfo = rt::New<S::Info_Account>();
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::EMAIL);
  ASSERT_TRUE(Corvel::Account::Process_Login::IsSignIn());
  UIParams mode;
  mode.Set("IsChangeProfile", rt::Box(true));
  auto* guest =
      UIManager::Instance()->Add<Popup_UI_Common_Guest_Login>("g-guest", eUILayer::BASE, &mode);
  driver_.Tick();
  ASSERT_NE(guest, nullptr);
  ASSERT_TRUE(guest->IsChangeProfileMode());
  eng::ObjPtr<Popup_UI_Common_Guest_Login> held(guest);
  // The screen opens with 10400001 while the editor saves 10400002. The gap between the two is
  // what lets the last argument of the profile change show which one was used.
  guest->Avatar->Set(Corvel::Item::ProfileData::Create(10100002, 0, 0, kRandom, 0, nullptr, ""));
  UIParams params;
  params.Set(Edit::SELECTED_LISTENER, rt::Box(Edit::SelectedListener::Of(guest)));
  params.Set(Edit::PROFILE_DATA, rt::Box(guest->Avatar->ShownProfile().Copy()));
  auto* edit = UIManager::Instance()->Add<Edit>("g-ceremony", eUILayer::BASE, &params);
  ASSERT_NE(edit, nullptr);
  eng::ObjPtr<Edit> editing(edit);
  driver_.Tick();
  edit->OnSelect(
      Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data()->GetData(kChosen));
  edit->OnOk();
  ASSERT_TRUE(TickUntil([&] { return !editing || !editing->IsOpened(); }));
  // Being signed in, the editor has already sent its save by the time it closes, before the
  // profile change starts.
  ASSERT_EQ(Requests("IAccountService/ChangeCeremony").size(), 1u);

  guest->UserNameInput.SetText("Rookie7");
  guest->ConfirmButton->OnClick().Invoke();
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  const auto changed = Requests("IAccountService/ChangeProfile");
  ASSERT_EQ(changed.size(), 1u);
  // Ending in 10400001 here would mean that the screen sent the ceremony it opened with and so
  // undid the save made a moment earlier.
  EXPECT_EQ(changed[0].substr(changed[0].rfind(',')), ",10400002]") << changed[0];
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->ceremoneyIndex,
            kChosen);
}

}  // namespace popup_ui_common_sign_in_test
