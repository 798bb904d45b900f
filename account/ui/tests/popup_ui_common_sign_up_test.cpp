// The sign-up popup through the window stack: the first page and the rows shown by what is
// offered and asked, the titles, the birth date's default, validity and text, the records each
// road submits, the way back from the password page, the give-up question, and a popup
// destroyed from inside its fields' and forms' events.
#include "account/ui/popup_ui_common_sign_up.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/login/process/settings_login.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "account/ui/account_popup_templates.h"
#include "account/ui/phone_common_verify.h"
#include "account/ui/tests/account_form_fixture.h"
#include "account/ui/tests/shipped_login_texts.h"
#include "appcore/scenes/scriptable_settings.h"
#include "data/tables/localize_ports.h"
#include "engine/runtime/time_zone_provider.h"
#include "engine/sdk/sign_in_sdk.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_common_sign_up_test {

using namespace Corvel::UI;
using Status = Popup_UI_Common_Sign_Up::Status;
using P = Corvel::Shared::LOGIN_PLATFORM_TYPE;
using account_form_fixture::AddButton;
using account_form_fixture::AddCountry;
using account_form_fixture::AddField;
using account_form_fixture::AddLabel;
using account_form_fixture::Constant;

// Builds a bare popup with one object per page, each holding the fields or form of that page. The
// pages stay separate objects because the popup shows and hides them as a whole, which is what the
// cases read through ActiveSelf.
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
  // The 4 matches Outgame_AuthCode_Length in SetUp, here and on the phone form.
  email->AuthCodeInput = AddField("EmailCode", popup->VerifyEmailObject.Get(), 4);
  popup->VerifyEmail = email;
  popup->PasswordInput = AddField("Password", popup->EmailPasswordObject.Get());
  popup->ConfirmPasswordInput = AddField("Confirm", popup->EmailPasswordObject.Get());
  auto* phone = popup->PhoneInputObject->AddComponent<Phone_Common_Verify>();
  phone->PhoneNumberInput = AddField("Number", popup->PhoneInputObject.Get());
  phone->AuthCodeInput = AddField("PhoneCode", popup->PhoneInputObject.Get(), 4);
  popup->VerifyPhone = phone;
  popup->BirthdayInput = AddField("Birthday", popup->BirthdayObject.Get());
  // The phone page is the authored first page. With EmailOnly the popup has to override it, so a
  // case that finds VerifyEmail knows that the parameter did it.
  popup->InitialStatus = Status::PhoneInput;
  // Each row starts with a page and the page that Next leads to. The e-mail road is VerifyEmail,
  // EmailPassword, Birthday; the phone road goes from PhoneInput straight to Birthday, as it has
  // no password. None after Birthday marks the end, where Next submits instead of turning a page.
  popup->PageInfos = {{Status::VerifyEmail, Status::EmailPassword, "info_email", false, "next"},
                      {Status::EmailPassword, Status::Birthday, "info_password", true, "next"},
                      {Status::PhoneInput, Status::Birthday, "info_phone", false, "next"},
                      {Status::Birthday, Status::None, "info_birthday", true, "done"}};
  return root;
}

// Fixture for the popup without a server: the cases invoke the forms' events by hand and read
// pages, rows and records directly. It registers a hand-built popup and the shipped one under
// separate paths, and fixes the clock, since the birth-date rules are counted from today.
class PopupUiCommonSignUpTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-signup", "Popup_UI_Common_Sign_Up", [] { return Build(); });
    // The one the client ships, under a path of its own.
    Template("g-signup-shipped", "Popup_UI_Common_Sign_Up_Shipped",
             &Corvel::UI::Templates::SignUpPopup);
    Corvel::App::RegisterScriptableSettings<Corvel::Settings_Login>();
    // GOOGLE is offered here along with e-mail and phone, since one of the server cases signs up
    // through that provider.
    Settings<Corvel::Settings_Login>(
        R"({"PlatformSettings": [{"Type": "EMAIL", "IsSupported": true},)"
        R"( {"Type": "PHONE", "IsSupported": true},)"
        R"( {"Type": "GOOGLE", "IsSupported": true}]})");
    Start();
    // With today fixed at June 15, 2026 and a minimum age of 18, the limit falls on June 15, 2008;
    // the expected dates in the cases are worked out from this.
    rt::DateTime::SetFixedNow(rt::DateTime(2026, 6, 15, 12, 0, 0, rt::DateTimeKind::Utc));
    // Local time is set to UTC so that the machine's own zone cannot move today to the day before
    // or after and shift the age limit with it.
    rt::TimeZoneProvider::SetLocal(rt::TimeZoneInfo::Utc());
    Constant("Outgame_Age_Min", "18");
    Constant("Outgame_Password_Length_Min", "6");
    Constant("Outgame_Password_Length_Max", "16");
    Constant("Outgame_AuthCode_Length", "4");
  }
  // The clock is static, so a date fixed by one case would otherwise be seen by the tests that run
  // later in the same process.
  void TearDown() override {
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    rt::DateTime::SetFixedNow(rt::DateTime());
  }
  // Type 0 is the plain sign-up; type 1 adds a first login to an existing guest and changes the
  // title as well as the request sent. EmailOnly is put into the parameters just when asked for,
  // so its absence is tested too.
  Popup_UI_Common_Sign_Up* Open(int32_t type = 0, bool emailOnly = false) {
    UIParams params;
    params.Set("PopupType", type);
    if (emailOnly) params.Set("EmailOnly", true);
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  // Reads the button itself, not the popup's own idea of its state, so the cases check what the
  // player can press. The answer belongs to the current page: the same data can give another
  // result after the page changes.
  static bool Next(const Popup_UI_Common_Sign_Up* popup) {
    return popup->NextButton->IsInteractable();
  }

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
  // Removed and given time to close before the second popup opens from the same template, so the
  // two never stand in the stack together.
  popup->Remove();
  driver_.TickFor(1.0);

  auto* emailOnly = Open(1, true);
  ASSERT_NE(emailOnly, nullptr);
  // The template says PhoneInput, so this page comes from EmailOnly. The tabs and the provider row
  // go with it, as they would lead to ways the caller ruled out.
  EXPECT_EQ(emailOnly->CurrentStatus(), Status::VerifyEmail);
  EXPECT_FALSE(emailOnly->TabRoot->ActiveSelf());
  EXPECT_FALSE(emailOnly->Login_PlatformObject->ActiveSelf());
  EXPECT_EQ(emailOnly->TitleText.GetText(), "@regist_popup_title");
}

TEST_F(PopupUiCommonSignUpTest, TheBirthDateDefaultsToTheYoungestValidDateAndShowsAsMonthDayYear) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Eighteen years before June 15, 2026 is June 15, 2008, and the default is one day earlier. The
  // rule wants the age to be passed, not just reached, as the next dates show.
  EXPECT_EQ(popup->BirthDate(), rt::DateTime(2008, 6, 14));
  // Whether Next can be pressed is decided per page, so the popup is taken to the birth-date page
  // before the dates are tried.
  popup->UpdateStatus(Status::Birthday);
  EXPECT_TRUE(Next(popup));
  popup->SetBirthDate(rt::DateTime(2008, 6, 15));  // 18 today: not yet old enough
  EXPECT_FALSE(Next(popup));
  popup->SetBirthDate(rt::DateTime(2001, 3, 5));
  // A date set from code must also reach the field, written as month name, day without a leading
  // zero, and year.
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
  // The second value carries a password, which the phone road has none of, so it must be empty and
  // not left over from another road.
  EXPECT_EQ(phone->Param2(), "");
  EXPECT_EQ(phone->AuthCode(), "1234");
  EXPECT_EQ(phone->Birthday(), popup->BirthDate());

  // E-mail road: address and code from the form, the confirmation as the second value.
  popup->OnClicked_EmailTab();
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "9876");
  EXPECT_TRUE(Next(popup));
  // Set silently and on the confirmation field alone, so the record must read that field at the
  // moment it is built and cannot depend on a change event.
  popup->ConfirmPasswordInput->SetTextWithoutNotify("secret-1");
  auto email = popup->MakeSubmitRecord();
  EXPECT_EQ(email->LoginPlatformType(), P::EMAIL);
  EXPECT_EQ(email->Param1(), "me@x.io");
  EXPECT_EQ(email->Param2(), "secret-1");
  EXPECT_EQ(email->AuthCode(), "9876");
  // A later report of an invalid code has to wipe the earlier address too. Were the address kept,
  // a record could go out with an address whose code no longer holds.
  popup->VerifyEmail->OnVerificationChanged.Invoke(false, "me@x.io", "98");
  EXPECT_EQ(popup->MakeSubmitRecord()->Param1(), "");
  EXPECT_FALSE(Next(popup));
}

TEST_F(PopupUiCommonSignUpTest, BackFromThePasswordPageNeedsANewCode) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_EmailTab();
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "9876");
  // Completion moves the popup to the password page by itself; no tap on Next is involved.
  popup->VerifyEmail->SetCompleteImmediately();  // the form verified the code
  ASSERT_EQ(popup->CurrentStatus(), Status::EmailPassword);
  EXPECT_TRUE(popup->PrevButton->GetSceneObject()->ActiveSelf());
  popup->OnClicked_PrevButton();
  EXPECT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  // Going back drops the verified address, so Next stays off and the record is empty until the
  // form reports a new code. Keeping it would let the player pass the page again on a code already
  // used.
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
  // The question depends on two things: a typed password asks on whichever page is open, and the
  // birth-date page asks even with empty passwords, since reaching it means that earlier pages
  // were filled in. The first two rows have nothing to lose and close at once.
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
    // Typed silently after the page is set, so the answer must come from the field's content when
    // Close is pressed.
    popup->PasswordInput->SetTextWithoutNotify(c.password);
    popup->OnClicked_Close();
    driver_.Tick();
    auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    // A closing popup without a question shows no box at all, so zero is as much a result here as
    // one.
    ASSERT_EQ(boxes.size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(boxes.front()->TitleKey(), "regist_giveup_popup_title");
      // "No" must leave the popup open and usable. Close is then pressed a second time to show
      // that the question comes again and that its other answer does close the popup.
      boxes.front()->PressNo();
      driver_.TickFor(1.0);
      EXPECT_TRUE(alive.IsAlive() && alive->IsOpened());
      popup->OnClicked_Close();
      driver_.Tick();
      Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front()->PressOk();
    }
    driver_.TickFor(1.0);
    // A popup that was destroyed and one that is still there but closed both count as closed.
    EXPECT_FALSE(alive.IsAlive() && alive->IsOpened());
  }
}

TEST_F(PopupUiCommonSignUpTest, APopupDestroyedFromInsideItsFormsEventsIsLeftAlone) {
  // A plain function pointer is enough, as the lambdas in the table capture nothing and get the
  // popup as their argument.
  struct Case {
    const char* name;
    void (*run)(Popup_UI_Common_Sign_Up*);
  };
  const Case cases[] = {
      {"e-mail form's completion",
       [](Popup_UI_Common_Sign_Up* p) {
         // The e-mail page is opened first, so the form completes in the state a player would have
         // it in, with the popup due to turn the page.
         p->OnClicked_EmailTab();
         p->VerifyEmail->SetCompleteImmediately();
       }},
      {"phone form's report",
       [](Popup_UI_Common_Sign_Up* p) {
         p->VerifyPhone->OnVerificationChanged.Invoke(true, "+1", "1");
       }},
      {"password result",
       [](Popup_UI_Common_Sign_Up* p) {
         p->PasswordInput->SetTextWithoutNotify("secret-1");
         p->PasswordInput->ForceValidationCheck();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The check needs something that can tell that the object is gone. The raw popup pointer
    // cannot, so the owner object is held through an object pointer.
    eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
    auto destroy = [owner] { eng::DestroyImmediate(owner.Get()); };
    // The listeners join after Open, when the popup has already hooked itself to its forms. An
    // event can therefore destroy the popup while the popup's own work on the same event is under
    // way or about to start.
    popup->VerifyEmail->OnComplete.AddListener(destroy);
    popup->VerifyPhone->OnVerificationChanged.AddListener(
        [destroy](bool, const std::string&, const std::string&) { destroy(); });
    popup->PasswordInput->OnValidationCheck().AddListener(
        [destroy](const std::string&, bool, Corvel::UI::Component::InputValidationResult) {
          destroy();
        });
    // Returns with the popup already destroyed, so nothing below may touch the raw pointer.
    c.run(popup);
    // Shows that the event really fired and destroyed the popup; without it a case whose event
    // never came would pass unnoticed.
    EXPECT_FALSE(owner.IsAlive());
    driver_.TickFor(1.0);
  }
}

// The same popup over the loopback game server: what each road sends once its last page is
// confirmed, and what the player is left with.
class SignUpServerTest : public PopupUiCommonSignUpTest {
 public:
  // Members are public because the cases' road lambdas reach Until and google_ through a reference
  // to this class, which protected access would not allow. The base goes first, as it starts the
  // window stack and registers the templates.
  void SetUp() override {
    PopupUiCommonSignUpTest::SetUp();
    // The screens reach the out-game driver through its port, as at start-up.
    outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
    namespace N = Corvel::Client::Network;
    namespace W = wrapper_testing;
    // The port is taken from the running server and the environment handed over before Connect,
    // which would otherwise have no address to reach.
    environment_->port = server_.Port();
    N::NetworkPorts::SetClientData(std::make_shared<W::FakeClientData>());
    N::NetworkPorts::SetAppState(std::make_shared<W::FakeAppState>());
    N::NetworkPorts::SetUiKit(std::make_shared<W::FakeUiKit>());
    N::NetworkPorts::SetPlugins(std::make_shared<W::FakePlugins>());
    N::Settings_Network::SetEnvironment(environment_);
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The generated clients are registered before the connection is made, and the four ports
    // before both, since the network code gets its data, state, UI and plugins through them.
    GeneratedClientInitializer::Register();
    N::Wrapper_Magic_Onion_Service::Instance()->Connect();
    google_->SetSupported(true);
    // The plugin wraps the same google_ object that the cases script, so a scripted login outcome
    // is what the popup receives when the provider is tapped.
    Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
        P::GOOGLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(google_));
    // Replies shared by the roads. The submit calls are left out, because their outcome is what a
    // case is about. "Rnd" is the nickname the cases later expect inside the sign-up request.
    Answer("IAccountService/GetRandomNickName", account_server_fixture::Reply(rt::NStr("Rnd")));
    Answer("IAccountService/UpdateBirthDay",
           account_server_fixture::Code(Corvel::Shared::ErrorCode::SUCCESS));
    Answer("IAccountService/CheckAuthCode",
           account_server_fixture::Code(Corvel::Shared::ErrorCode::SUCCESS));
    Answer("IAccountService/CheckPlatform",
           account_server_fixture::Code(Corvel::Shared::ErrorCode::SUCCESS));
  }
  // What the screens asked of the out-game driver.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
  // The provider is a singleton, so the plugin is taken out again before the base cleans up;
  // otherwise later tests would still find a Google login.
  void TearDown() override {
    Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE, nullptr);
    PopupUiCommonSignUpTest::TearDown();
  }
  // The reply is captured by value and returned for each request to the path, so one call serves a
  // whole loop of cases.
  void Answer(const std::string& path, testing_support::RpcReply reply) {
    server_.Handle("/" + path, [reply](const testing_support::RpcRequest&) { return reply; });
  }
  // The paths sent since the start of the case, without their leading slash.
  std::vector<std::string> Sent() const {
    std::vector<std::string> paths;
    const auto requests = server_.Requests();
    // Requests from earlier cases stay in the server's list, so reading starts at from_ instead of
    // clearing anything.
    for (std::size_t i = from_; i < requests.size(); ++i)
      paths.push_back(requests[i].method.substr(1));
    return paths;
  }
  // Gives the arguments of the first matching request since from_. If the path was not called the
  // result is empty, so callers assert the size before they index into it.
  std::vector<std::string> ArgsOf(const std::string& path) const {
    const auto requests = server_.Requests();
    for (std::size_t i = from_; i < requests.size(); ++i) {
      if (requests[i].method == "/" + path) return account_server_fixture::Args(requests[i]);
    }
    return {};
  }
  // Runs frames until the condition holds, with real time for the server's answers.
  bool Until(const std::function<bool()>& condition) {
    // Gives up after 10 and returns false, so a missing answer fails the case instead of hanging
    // it.
    return driver_.TickUntilWithin(condition, 10);
  }
  // Null when no box is open, which lets a wait use the result directly as its condition.
  static Corvel::UIKit::Box_UI_Message2Core* TopBox() {
    auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    return boxes.empty() ? nullptr : boxes.front();
  }

  testing_support::LoopbackRpcServer server_;
  // Number of requests the server had received when the case began. A case sets it from
  // RequestCount right before opening its popup, so that requests made earlier do not count as its
  // own.
  std::size_t from_ = 0;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_ =
      std::make_shared<wrapper_testing::LoopbackEnvironment>();
  std::shared_ptr<eng::sdk::SignInSdk> google_ = std::make_shared<eng::sdk::SignInSdk>();
};

// Request arguments come back as text with strings in quotes, so expected strings are wrapped the
// same way. Nothing is escaped, so it fits plain values without quotes or backslashes.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}
// The platform travels as a number, so the expected value is the enum's number written as text.
std::string TypeArg(P type) {
  return std::to_string(static_cast<int>(type));
}

// Drives the e-mail road to the birth-date page: a verified address and code, then a password.
void EmailRoad(Popup_UI_Common_Sign_Up* popup) {
  // Ends on the password page with both fields filled; callers press Next themselves to reach the
  // birth date. The completion is reported by hand, so the server is not asked to check the code
  // on this road.
  popup->OnClicked_EmailTab();
  popup->VerifyEmail->OnVerificationChanged.Invoke(true, "me@x.io", "9876");
  popup->VerifyEmail->SetCompleteImmediately();
  // The password goes first, so that by the time the confirmation is checked there is a password
  // to compare it with. "secret-12" has 9 characters, inside the 6 to 16 allowed.
  for (auto* field : {popup->PasswordInput.Get(), popup->ConfirmPasswordInput.Get()}) {
    field->SetTextWithoutNotify("secret-12");
    field->ForceValidationCheck();
  }
}

TEST_F(SignUpServerTest, EachRoadSendsItsChecksThenOneSignUpAndTheBirthDateAndCloses) {
  struct Case {
    const char* name;
    int32_t popupType;
    // Brings the popup from its first page to the birth-date page.
    std::function<void(SignUpServerTest&, Popup_UI_Common_Sign_Up*)> road;
    // The complete list in order, not a selection, so an extra or repeated request fails the case
    // just as a missing one does.
    std::vector<std::string> sent;
    std::string submitPath;
    // The submit's login type and values, as sent.
    std::vector<std::string> submitted;
  };
  const std::string birthday = "IAccountService/UpdateBirthDay";
  const Case cases[] = {
      {"e-mail",
       0,
       [](SignUpServerTest&, Popup_UI_Common_Sign_Up* p) {
         EmailRoad(p);
         ASSERT_TRUE(Next(p));
         p->OnClicked_NextButton();
       },
       {"IAccountService/GetRandomNickName", "IAccountService/Signup", birthday},
       "IAccountService/Signup",
       {TypeArg(P::EMAIL), Quoted("me@x.io"), Quoted("secret-12"), Quoted("9876"), Quoted("Rnd")}},
      {"phone",
       0,
       [](SignUpServerTest& t, Popup_UI_Common_Sign_Up* p) {
         // Next on the phone page has the server check the code, so the birth-date page appears
         // after an answer, and the road waits for it. The e-mail road turns its pages without a
         // request here.
         p->VerifyPhone->OnVerificationChanged.Invoke(true, "+447700", "1234");
         ASSERT_TRUE(Next(p));
         p->OnClicked_NextButton();
         ASSERT_TRUE(t.Until([p] { return p->CurrentStatus() == Status::Birthday; }));
       },
       {"IAccountService/CheckAuthCode", "IAccountService/GetRandomNickName",
        "IAccountService/Signup", birthday},
       "IAccountService/Signup",
       {TypeArg(P::PHONE), Quoted("+447700"), Quoted(""), Quoted("1234"), Quoted("Rnd")}},
      {"sign-in provider",
       0,
       [](SignUpServerTest& t, Popup_UI_Common_Sign_Up* p) {
         // The outcome is scripted before the tap, because the tap starts the provider's login at
         // once. The user id it gives, "g-user", takes the place of the address, with password and
         // code left empty.
         t.google_->ScriptLogin(eng::sdk::SignInSdk::Outcome::Succeed, "g-user");
         p->OnClicked_Platform("GOOGLE");
         ASSERT_TRUE(t.Until([p] { return p->CurrentStatus() == Status::Birthday; }));
       },
       {"IAccountService/CheckPlatform", "IAccountService/GetRandomNickName",
        "IAccountService/Signup", birthday},
       "IAccountService/Signup",
       {TypeArg(P::GOOGLE), Quoted("g-user"), Quoted(""), Quoted(""), Quoted("Rnd")}},
      {"first login added to the guest",
       1,
       [](SignUpServerTest&, Popup_UI_Common_Sign_Up* p) {
         // Adding a login to an existing guest goes to Platform_Add and asks for no random
         // nickname: the guest already has one, so the request ends with the code.
         EmailRoad(p);
         p->OnClicked_NextButton();
       },
       {"IAccountService/Platform_Add", birthday},
       "IAccountService/Platform_Add",
       {TypeArg(P::EMAIL), Quoted("me@x.io"), Quoted("secret-12"), Quoted("9876")}},
  };
  // Both submit replies are set once for the loop; each case uses the one that its popup type
  // leads to.
  Corvel::Shared::Platform_Add added;
  added.accountInfo = account_server_fixture::Account();
  Answer("IAccountService/Platform_Add", account_server_fixture::Reply(added));
  Answer("IAccountService/Signup",
         account_server_fixture::Reply(account_server_fixture::SignedIn()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moved forward for each case, so Sent and ArgsOf see the requests of this popup alone.
    from_ = server_.RequestCount();
    auto* popup = Open(c.popupType);
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<Popup_UI_Common_Sign_Up> alive(popup);
    c.road(*this, popup);
    // An ASSERT that fails inside a road leaves just its lambda and not the test. Checking the
    // page here stops a road that did not arrive.
    ASSERT_EQ(popup->CurrentStatus(), Status::Birthday);
    ASSERT_TRUE(Next(popup));
    popup->OnClicked_NextButton();
    popup->OnClicked_NextButton();  // a second tap while the request is out sends nothing more
    Corvel::UIKit::Box_UI_Message2Core* done = nullptr;
    // The assignment inside the condition keeps the box found, so the lines below work on the one
    // that ended the wait.
    ASSERT_TRUE(Until([&] { return (done = TopBox()) != nullptr; }));
    EXPECT_EQ(done->TitleKey(), "regist_complete_popup_title");
    done->PressOk();
    ASSERT_TRUE(Until([&] { return !(alive.IsAlive() && alive->IsOpened()); }));
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_TRUE(outgame_->calls.empty()) << "a sign-up asks nothing of the out-game driver";
    const std::vector<std::string> args = ArgsOf(c.submitPath);
    // One more than the expected values, for the device id in front; this also keeps the range
    // taken below within the list.
    ASSERT_GE(args.size(), c.submitted.size() + 1);
    // The device id comes first; the nickname follows the code on a sign-up.
    EXPECT_EQ(std::vector<std::string>(args.begin() + 1, args.begin() + 1 + c.submitted.size()),
              c.submitted);
    // The default birth date lies in 2008 under the fixed clock, so that year in an argument would
    // give it away. The date belongs to the UpdateBirthDay call that follows the submit.
    for (const std::string& arg : args)
      EXPECT_EQ(arg.find("2008"), std::string::npos) << "birth date sent with the sign-up";
    // Boxes are closed between cases, or the next wait for a box would end at once on an old one.
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    driver_.TickFor(1.0);
  }
}

TEST_F(SignUpServerTest, ALoginKeyInUseShowsTheErrorAndStartsTheRoadAgainWithNothingMoreSent) {
  Answer("IAccountService/Signup", account_server_fixture::Code<Corvel::Shared::Response_Login>(
                                       Corvel::Shared::ErrorCode::EXIST_PLATFORM_USER));
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Common_Sign_Up> alive(popup);
  EmailRoad(popup);
  popup->OnClicked_NextButton();
  // Still on the last page before the submit, so the return to the first page seen further down is
  // the work of the error and not of an earlier step.
  ASSERT_EQ(popup->CurrentStatus(), Status::Birthday);
  popup->OnClicked_NextButton();
  Corvel::UIKit::Box_UI_Message2Core* error = nullptr;
  ASSERT_TRUE(Until([&] { return (error = TopBox()) != nullptr; }));
  EXPECT_EQ(error->TitleKey(), "error_popup_title");
  error->PressOk();
  // The popup must still be alive when the page is read, so that is tested first. The first page
  // is asked of the popup rather than written out, and the fixed value is compared further down.
  ASSERT_TRUE(Until(
      [&] { return alive.IsAlive() && popup->CurrentStatus() == popup->InitialStatusToUse(); }));
  // Extra frames make sure that nothing follows the return to the first page: no closing and no
  // further request.
  driver_.TickFor(1.0);
  EXPECT_TRUE(alive.IsAlive() && alive->IsOpened());
  EXPECT_EQ(popup->CurrentStatus(), Status::PhoneInput);
  // The list stops at the refused sign-up. The birth date goes out after a success, so without an
  // account there is nothing to save it to.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"IAccountService/GetRandomNickName",
                                              "IAccountService/Signup"}));
  // The road starts again: the popup offers its first page's Next only once a code is in.
  EXPECT_FALSE(Next(popup));
}

// The popup the client ships, driven as a player drives it: the typed address gets its code
// from the server, the typed code is verified there, the typed password pair goes with the
// account save, the birth date follows, and the completion box closes the popup. The password
// fields show asterisks only.
TEST_F(SignUpServerTest, TheShippedPopupSavesTheGuestsAccountFromWhatIsTypedAndTapped) {
  namespace T = Corvel::UI::Templates;
  // Each call on this road is given its reply before the popup opens: the code request, the check
  // of the code and the account save.
  Corvel::Shared::Request_Auth_Code mailed;
  mailed.remainSecond = 180;
  Answer("IAccountService/Request_Auth_Code", account_server_fixture::Reply(mailed));
  Corvel::Shared::Verify_Email verified;
  verified.verifyId = rt::NStr("V1");
  verified.accountInfo = account_server_fixture::Account();
  Answer("IAccountService/Verify_EmailSignup", account_server_fixture::Reply(verified));
  Corvel::Shared::Platform_Add added;
  added.accountInfo = account_server_fixture::Account();
  Answer("IAccountService/Platform_Add", account_server_fixture::Reply(added));
  from_ = server_.RequestCount();
  UIParams params;
  params.Set("PopupType", 1);
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup-shipped",
                                                                    eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Common_Sign_Up> alive(popup);
  driver_.Tick();
  testing_support::UiDriver ui(driver_);
  // The shipped popup starts on the e-mail page, unlike the hand-built one with its phone page, so
  // no tab has to be tapped first.
  ASSERT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  EXPECT_EQ(popup->TitleText.GetText(), "@regist_popup_title");

  ASSERT_TRUE(ui.TypeText(T::SignUpEmailInputName, "ada@example.com"));
  ASSERT_TRUE(ui.Tap(T::SignUpSendCodeButtonName));
  // The code field is not on screen until the server has answered the request for a code, so it is
  // waited for and not expected right after the tap.
  ASSERT_TRUE(Until([&] { return ui.Find(T::SignUpCodeInputName) != nullptr; })) << ui.Dump();
  EXPECT_FALSE(Next(popup)) << "no code typed yet";
  ASSERT_TRUE(ui.TypeText(T::SignUpCodeInputName, "4821"));
  ASSERT_TRUE(Next(popup));
  ASSERT_TRUE(ui.Tap(T::SignUpNextButtonName));
  // This Next sends the typed code to the server and turns the page on its answer, hence the wait.
  ASSERT_TRUE(Until([&] { return popup->CurrentStatus() == Status::EmailPassword; }));

  // A confirmation that differs keeps Next off.
  ASSERT_TRUE(ui.TypeText(T::SignUpPasswordInputName, "secret-12"));
  ASSERT_TRUE(ui.TypeText(T::SignUpConfirmInputName, "secret-13"));
  EXPECT_FALSE(Next(popup));
  // Correcting the confirmation alone is enough to bring Next back, so the pair is compared again
  // with each change and not just once.
  ASSERT_TRUE(ui.TypeText(T::SignUpConfirmInputName, "secret-12"));
  ASSERT_TRUE(Next(popup));
  // The dump lists what is shown on screen. It must not hold the password, while the nine
  // asterisks, one for each character of "secret-12", prove that the fields are listed at all and
  // that their text is masked.
  EXPECT_EQ(ui.Dump().find("secret-12"), std::string::npos) << ui.Dump();
  EXPECT_NE(ui.Dump().find("text=\"*********\""), std::string::npos) << ui.Dump();
  ASSERT_TRUE(ui.Tap(T::SignUpNextButtonName));
  // No wait here: the password page needs nothing from the server, so the tap itself turns the
  // page.
  ASSERT_EQ(popup->CurrentStatus(), Status::Birthday);
  ASSERT_TRUE(ui.Tap(T::SignUpNextButtonName));
  Corvel::UIKit::Box_UI_Message2Core* done = nullptr;
  ASSERT_TRUE(Until([&] { return (done = TopBox()) != nullptr; }));
  EXPECT_EQ(done->TitleKey(), "regist_complete_popup_title");
  done->PressOk();
  ASSERT_TRUE(Until([&] { return !(alive.IsAlive() && alive->IsOpened()); }));

  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "IAccountService/Request_Auth_Code", "IAccountService/Verify_EmailSignup",
                        "IAccountService/Platform_Add", "IAccountService/UpdateBirthDay"}));
  const std::vector<std::string> sentCode = ArgsOf("IAccountService/Verify_EmailSignup");
  // Three arguments: the first is skipped by the checks, then come the address and the code as
  // typed.
  ASSERT_EQ(sentCode.size(), 3u);
  EXPECT_EQ(sentCode[1], Quoted("ada@example.com"));
  EXPECT_EQ(sentCode[2], Quoted("4821"));
  const std::vector<std::string> saved = ArgsOf("IAccountService/Platform_Add");
  // Five arguments, of which the last four are compared: platform, address, password and the same
  // code that was verified earlier, as the save carries it again.
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 1, saved.end()),
            (std::vector<std::string>{TypeArg(P::EMAIL), Quoted("ada@example.com"),
                                      Quoted("secret-12"), Quoted("4821")}));
}

// The shipped popup's platform row stands on the two first pages only: on the password and
// birth-date pages its e-mail line (which would restart the e-mail page and drop the verified
// address) cannot be reached, and with "EmailOnly" it never shows.
TEST_F(PopupUiCommonSignUpTest, TheShippedPopupsPlatformRowStandsOnItsFirstPagesOnly) {
  namespace T = Corvel::UI::Templates;
  // Opens the shipped popup for an existing guest and runs one frame. The hand-built popup would
  // not do, as the row in question belongs to the shipped template.
  const auto open = [&](bool emailOnly) {
    UIParams params;
    params.Set("PopupType", 1);
    if (emailOnly) params.Set("EmailOnly", true);
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup-shipped",
                                                                      eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  };
  testing_support::UiDriver ui(driver_);
  auto* popup = open(false);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  EXPECT_NE(ui.Find("Button_SignUp_Email"), nullptr) << ui.Dump();
  // The phone line opens the phone page, which keeps the row; the e-mail line leads back.
  ASSERT_TRUE(ui.Tap("Button_SignUp_Phone")) << ui.Dump();
  EXPECT_EQ(popup->CurrentStatus(), Status::PhoneInput);
  EXPECT_NE(ui.Find("Input_SignUp_Phone"), nullptr) << ui.Dump();
  // A page that is not shown must hide its fields from the player, so finding no e-mail input
  // confirms that the pages were swapped and not stacked.
  EXPECT_EQ(ui.Find(T::SignUpEmailInputName), nullptr) << ui.Dump();
  ASSERT_TRUE(ui.Tap("Button_SignUp_Email")) << ui.Dump();
  EXPECT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  for (Status page : {Status::EmailPassword, Status::Birthday}) {
    SCOPED_TRACE(Popup_UI_Common_Sign_Up::StatusName(page));
    // The page is set directly, which skips the typing and the server calls; what is tested is the
    // row, not the way to the page.
    popup->UpdateStatus(page);
    for (const char* line : {"Button_SignUp_Email", "Button_SignUp_Phone", "Button_SignUp_Google"})
      EXPECT_EQ(ui.Find(line), nullptr) << line << "\n" << ui.Dump();
    // A tap that finds nothing to press returns false, and the page must not have moved. Both are
    // checked, as a hidden line that still reacted would lose the player's verified address.
    EXPECT_FALSE(ui.Tap("Button_SignUp_Email"));
    EXPECT_EQ(popup->CurrentStatus(), page);
  }
  // The first popup is gone before the second opens, since its e-mail and phone lines could
  // otherwise be found by name and spoil the checks below.
  popup->Remove();
  driver_.TickFor(1.0);

  auto* emailOnly = open(true);
  ASSERT_NE(emailOnly, nullptr);
  ASSERT_EQ(emailOnly->CurrentStatus(), Status::VerifyEmail);
  // The e-mail page itself must still be there, so that the missing lines below mean a hidden row
  // and not an empty popup.
  EXPECT_NE(ui.Find(T::SignUpEmailInputName), nullptr) << ui.Dump();
  for (const char* line : {"Button_SignUp_Email", "Button_SignUp_Phone", "Button_SignUp_Google"})
    EXPECT_EQ(ui.Find(line), nullptr) << line << "\n" << ui.Dump();
}

// The shipped popup's phone road, driven as a player drives it: the phone line opens the phone
// page, the typed number gets its code by SMS (the country's dialling code before it, the
// leading zero dropped), the typed code is checked by the server, the birth date follows, and
// the number and code go with the account save.
TEST_F(SignUpServerTest, TheShippedPopupsPhoneRoadSavesTheTypedNumberWithItsCode) {
  // Country and default are set before the popup opens, so the phone form finds a dialling code
  // from the start.
  AddCountry("GB", "44", 9);
  Constant("Outgame_Default_Country", "GB");
  Corvel::Shared::Request_Auth_Code texted;
  texted.remainSecond = 180;
  Answer("IAccountService/Request_Auth_Code", account_server_fixture::Reply(texted));
  Corvel::Shared::Platform_Add added;
  added.accountInfo = account_server_fixture::Account();
  Answer("IAccountService/Platform_Add", account_server_fixture::Reply(added));
  from_ = server_.RequestCount();
  UIParams params;
  params.Set("PopupType", 1);
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup-shipped",
                                                                    eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Common_Sign_Up> alive(popup);
  driver_.Tick();
  testing_support::UiDriver ui(driver_);
  ASSERT_TRUE(ui.Tap("Button_SignUp_Phone")) << ui.Dump();
  ASSERT_EQ(popup->CurrentStatus(), Status::PhoneInput);
  EXPECT_FALSE(Next(popup));
  // Typed the way it is written within the country. Without the leading zero 07700900123 becomes
  // 7700900123, and with 44 in front it is sent as +447700900123.
  ASSERT_TRUE(ui.TypeText("Input_SignUp_Phone", "07700900123"));
  ASSERT_TRUE(ui.Tap("Button_SignUp_Send_Sms")) << ui.Dump();
  // As on the e-mail page, the code field shows up after the server has accepted the request, so
  // Next has to stay off until then and until a code is typed.
  ASSERT_TRUE(Until([&] { return ui.Find("Input_SignUp_Sms_Code") != nullptr; })) << ui.Dump();
  EXPECT_FALSE(Next(popup)) << "no code typed yet";
  ASSERT_TRUE(ui.TypeText("Input_SignUp_Sms_Code", "4821"));
  ASSERT_TRUE(Next(popup));
  ASSERT_TRUE(ui.Tap(Corvel::UI::Templates::SignUpNextButtonName));
  // The code is checked by the server before the page turns. The next tap then submits directly,
  // as the phone road has no password page in between.
  ASSERT_TRUE(Until([&] { return popup->CurrentStatus() == Status::Birthday; }));
  ASSERT_TRUE(ui.Tap(Corvel::UI::Templates::SignUpNextButtonName));
  Corvel::UIKit::Box_UI_Message2Core* done = nullptr;
  ASSERT_TRUE(Until([&] { return (done = TopBox()) != nullptr; }));
  EXPECT_EQ(done->TitleKey(), "regist_complete_popup_title");
  done->PressOk();
  ASSERT_TRUE(Until([&] { return !(alive.IsAlive() && alive->IsOpened()); }));

  // The phone code goes through CheckAuthCode, where the e-mail road uses Verify_EmailSignup; the
  // save and the birth date after it are the same on both.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "IAccountService/Request_Auth_Code", "IAccountService/CheckAuthCode",
                        "IAccountService/Platform_Add", "IAccountService/UpdateBirthDay"}));
  const std::vector<std::string> asked = ArgsOf("IAccountService/Request_Auth_Code");
  ASSERT_EQ(asked.size(), 3u);
  // The code request names the platform next to the number, which is how the one call serves both
  // e-mail and SMS.
  EXPECT_EQ(asked[1], TypeArg(P::PHONE));
  EXPECT_EQ(asked[2], Quoted("+447700900123"));
  const std::vector<std::string> saved = ArgsOf("IAccountService/Platform_Add");
  ASSERT_EQ(saved.size(), 5u);
  // The full number is saved, not the typed one, so it equals the number the code was sent to. The
  // password place is empty and the code is sent a second time.
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 1, saved.end()),
            (std::vector<std::string>{TypeArg(P::PHONE), Quoted("+447700900123"), Quoted(""),
                                      Quoted("4821")}));
}

// The customer-service help as the popup asks the out-game flows for it.
struct HelpCalls final : Corvel::Account::ILoginOutgamePort {
  // Counts the calls instead of keeping a flag, so a tap that asked twice would be noticed.
  int help = 0;
  void OpenHelpCS() override { ++help; }
};

// The shipped popup's support line, tapped on its link while the popup is open, asks for the
// customer-service help once; the popup stays on its page.
TEST_F(PopupUiCommonSignUpTest, TheShippedPopupsSupportLinkAsksForTheHelp) {
  namespace T = Corvel::UI::Templates;
  // Text tables and out-game port are both static, so the current ones are kept here and put back
  // on the last two lines for the tests that follow.
  const auto before = Corvel::LocalizePorts::Tables();
  // The support line is a link inside a localized text, so the shipped texts have to be in place
  // before the popup opens for there to be a link to tap.
  Corvel::LocalizePorts::SetTables(shipped_login_texts::ShippedLoginTexts());
  const auto outgame = Corvel::Account::LoginPorts::Outgame();
  auto calls = std::make_shared<HelpCalls>();
  Corvel::Account::LoginPorts::SetOutgame(calls);
  UIParams params;
  params.Set("PopupType", 1);
  auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Sign_Up>("g-signup-shipped",
                                                                    eUILayer::BASE, &params);
  ASSERT_NE(popup, nullptr);
  driver_.Tick();
  testing_support::UiDriver ui(driver_);
  ASSERT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  // The tap goes to the link's own place in the text, found by its id, and so passes through the
  // same hit test as a player's finger.
  ASSERT_TRUE(shipped_login_texts::TapLink(ui, T::SignUpSupportTextName, "OpenSupport"))
      << ui.Dump();
  EXPECT_EQ(calls->help, 1);
  EXPECT_EQ(popup->CurrentStatus(), Status::VerifyEmail);
  Corvel::Account::LoginPorts::SetOutgame(outgame);
  Corvel::LocalizePorts::SetTables(before);
}

}  // namespace popup_ui_common_sign_up_test
