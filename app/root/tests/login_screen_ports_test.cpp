// The login screens open the account popups the out-game asset paths name, and the popups'
// answers come back to the sign-in requests: the deletion warning's confirmation, the address
// typed for the deletion, the cancel box's buttons; clearing the sign-in screens closes them,
// and a popup destroyed from inside its own events ends its request.
#include "app/root/login_screen_ports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/login/screens/login_screens_port.h"
#include "account/login/screens/process_login_screens.h"
#include "account/ui/account_popup_templates.h"
#include "account/ui/account_screen_templates.h"
#include "account/ui/password_popups.h"
#include "account/ui/popup_ui_common_guest_login.h"
#include "account/ui/popup_ui_common_sign_in.h"
#include "account/ui/popup_ui_common_sign_up.h"
#include "account/ui/terms_popups.h"
#include "account/ui/unregister_popups.h"
#include "engine/core/scene_object.h"
#include "engine/sdk/sign_in_sdk.h"
#include "engine/tasks/task.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace login_screen_ports_test {

namespace A = Corvel::Account;
using Corvel::UI::Password_UI_Common_Find;
using Corvel::UI::Popup_UI_Common_Guest_Login;
using Corvel::UI::Popup_UI_Common_Sign_In;
using Corvel::UI::Popup_UI_Common_Sign_Up;
using Corvel::UI::Up_UI_Common_Unregist_Complete_Pop;
using Corvel::UI::Up_UI_Common_Unregist_Pop;
using Corvel::UI::Up_UI_Common_Unregist_Warning_Pop;
using Corvel::UI::Up_UI_Common_Welcome_Back_Pop;
using Field = Corvel::UI::Component::E_Advanced_Input_Field_P_2;

// Builds a child object under the parent, gives it a LayoutRect and then the Label, and returns
// the label component so the caller can bind it to a popup's text slot.
eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// The button gets a child label bound to m_Text, so a popup that writes a caption on its button
// finds a text component behind the slot.
Corvel::UI::UIButton* AddButton(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* button = object->AddComponent<Corvel::UI::UIButton>();
  button->m_Text.SetComponent(AddLabel("Label", object));
  return button;
}

// Builds an input field with its validation switched on and with both places for the result filled
// in: the object for the invalid state and the label for the message. Type() relies on this,
// because it runs the check by hand after setting the text.
Field* AddField(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field>();
  field->SetTextComponent(AddLabel("Text", object));
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform = eng::SceneObject::Create("Invalid", object);
  field->m_ValidationCheckText.SetComponent(AddLabel("Message", object));
  return field;
}

// Looks the popup up by its type on the BASE layer and gives null when none is there, which some
// tests expect. The tests tick the driver after making a request and before calling this.
template <class T>
T* Top() {
  return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
}

// Registers a small template for each popup under a short id and then hands the same ids to
// Process_Login_Screens as its paths. An Open request in a test thus builds its popup from these
// templates, and a new popup needs both a Template entry and a path.
class LoginScreenPortsTest : public window_stack_fixture::WindowStackTest {
 public:
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-welcome", "Up_UI_Common_Welcome_Back_Pop", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Up_UI_Common_Welcome_Back_Pop");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Up_UI_Common_Welcome_Back_Pop>();
      return root;
    });
    // The tree holds just the members the popup and the tests work with: the balance text, the
    // check box that has to be ticked, and the confirm button.
    Template("g-warning", "Up_UI_Common_Unregist_Warning_Pop", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Up_UI_Common_Unregist_Warning_Pop");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Up_UI_Common_Unregist_Warning_Pop>();
      popup->_textTotalBalance.SetComponent(AddLabel("Total", root));
      popup->_checkBox = eng::SceneObject::Create("Check", root)->AddComponent<eng::Toggle>();
      popup->_buttonConfirm = AddButton("Confirm", root);
      return root;
    });
    // The e-mail slot must hold a component made by AddField, since Type() casts it to Field and
    // uses the result without a null check.
    Template("g-email", "Up_UI_Common_Unregist_Pop", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Up_UI_Common_Unregist_Pop");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Up_UI_Common_Unregist_Pop>();
      popup->_inputEmail.SetComponent(AddField("Email", root));
      popup->_confirmButton = AddButton("Confirm", root);
      return root;
    });
    Template("g-cancel", "Up_UI_Common_Unregist_Complete_Pop", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Up_UI_Common_Unregist_Complete_Pop");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Up_UI_Common_Unregist_Complete_Pop>();
      popup->_textRemainTime.SetComponent(AddLabel("Time", root));
      return root;
    });
    Template("g-signup", "Popup_UI_Common_Sign_Up", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Sign_Up");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Popup_UI_Common_Sign_Up>()->TitleText.SetComponent(
          AddLabel("Title", root));
      return root;
    });
    Template("g-find", "Password_UI_Common_Find", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Password_UI_Common_Find");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Password_UI_Common_Find>();
      return root;
    });
    // The sign-in and guest-login popups as the client ships them.
    Template("g-signin", Corvel::UI::Templates::SignInPopupName,
             &Corvel::UI::Templates::SignInPopup);
    Template("g-guest", Corvel::UI::Templates::GuestLoginName,
             &Corvel::UI::Templates::GuestLoginPopup);
    // The consent notice as the client ships it.
    Template("g-terms-agree", "Popup_UI_Common_Terms_Agree",
             &Corvel::UI::Templates::TermsAgreePopup);
    // The root carries a plain UICorvelPopup and no class of its own, so a test can't find this
    // popup by type and has to recognise it by its object name.
    Template("g-verify", "Email_UI_Common_Verify", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Email_UI_Common_Verify");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return root;
    });
    Start();
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    A::Process_Login_Screens::Paths paths;
    paths.WelcomeBack = "g-welcome";
    paths.SignUp = "g-signup";
    paths.FindPassword = "g-find";
    paths.VerifyEmail = "g-verify";
    paths.SignIn = "g-signin";
    paths.GuestLogin = "g-guest";
    paths.UnregistWarning = "g-warning";
    paths.Unregist = "g-email";
    // The cancel and completion paths share one id, so both requests open an
    // Up_UI_Common_Unregist_Complete_Pop. A test that looks for that type has to know which of the
    // two requests it made.
    paths.UnregistCancel = "g-cancel";
    paths.UnregistComplete = "g-cancel";
    paths.TermsAgree = "g-terms-agree";
    A::Process_Login_Screens::SetPaths(paths);
    Corvel::App::RegisterLoginScreenPorts();
  }

  // Ticks until the request completes or the limit of 200 is reached, then gives its answer. A
  // request that never ends yields T{}, which for a bool is false and so the same as a refusal;
  // the EXPECT_TRUE is what tells the two apart in the test log.
  template <class T>
  T Finish(eng::task::Task<T>& task) {
    EXPECT_TRUE(driver_.TickUntil([&] { return task.IsCompleted(); }, 200));
    return task.IsCompleted() ? task.GetResult() : T{};
  }

  // Puts the address in as if typed. SetTextWithoutNotify raises no change event, so the
  // validation has to be forced, and it comes last so that it judges the new text. The field's
  // validation listeners run inside this call.
  static void Type(Up_UI_Common_Unregist_Pop* popup, const std::string& text) {
    auto* field = dynamic_cast<Field*>(popup->_inputEmail.GetComponent());
    field->SetTextWithoutNotify(text);
    field->ForceValidationCheck();
  }

  // Moves the frames on by hand, so nothing that waits for a frame happens between two calls in a
  // test unless the test ticks.
  testing_support::FrameDriver driver_;
};

// The consent notice opens with what it is asked to tell, and answers true only for its agree
// button; left with its later button, or destroyed, it answers false.
TEST_F(LoginScreenPortsTest, TheConsentNoticeAnswersTrueOnlyForTheAgreement) {
  // One way of leaving the notice and the answer it must give. The act takes the popup as a plain
  // pointer and is called while the request is still pending.
  struct Case {
    const char* name;
    std::function<void(Corvel::UI::Popup_UI_Common_Terms_Agree*)> act;
    bool answer;
  };
  const Case cases[] = {
      {"agreed", [](auto* p) { p->OnClicked_Agree(); }, true},
      {"later",
       [](auto* p) {
         // The press goes through the button object found by name in the shipped template, so the
         // template's wiring to the popup is covered as well as the handler. The template keyword
         // is needed because p is an auto parameter, which makes the call a dependent one.
         p->GetSceneObject()
             ->FindChild("Button_Terms_Later")
             ->template GetComponent<eng::Button>()
             ->Press();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto asked = A::Process_Login_Screens::OpenTermsAgree(true, true, false);
    driver_.Tick();
    auto* popup = Top<Corvel::UI::Popup_UI_Common_Terms_Agree>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->TermsOfUse->ActiveSelf());
    EXPECT_FALSE(popup->PrivacyPolicy->ActiveSelf());
    // The request must still be waiting here, so that the answer checked below can come from
    // nothing but the act.
    EXPECT_FALSE(asked.IsCompleted());
    c.act(popup);
    EXPECT_EQ(Finish(asked), c.answer);
  }
}

TEST_F(LoginScreenPortsTest, TheDeletionRequestsOpenTheAccountPopupsAndTheirAnswersComeBack) {
  // Confirming counts only with the check box ticked. A confirm without the tick still ends the
  // request, but with false, just as the back key does.
  struct WarningCase {
    const char* name;
    std::function<void(Up_UI_Common_Unregist_Warning_Pop*)> act;
    bool answer;
  };
  const WarningCase warnings[] = {
      {"ticked and confirmed", [](auto* p) { p->_checkBox->SetIsOn(true), p->OnClicked_Confirm(); },
       true},
      {"confirmed unticked", [](auto* p) { p->OnClicked_Confirm(); }, false},
      {"backed out", [](auto* p) { p->OnBackButton(); }, false},
  };
  // Finish() waits for the round's request to end, so the next round starts with a new request and
  // looks up a new popup.
  for (const WarningCase& c : warnings) {
    SCOPED_TRACE(c.name);
    auto warned = A::Process_Login_Screens::OpenUnregistWarning();
    driver_.Tick();
    auto* popup = Top<Up_UI_Common_Unregist_Warning_Pop>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(warned.IsCompleted());
    c.act(popup);
    EXPECT_EQ(Finish(warned), c.answer);
  }

  struct AddressCase {
    const char* name;
    std::function<void(Up_UI_Common_Unregist_Pop*)> act;
    const char* answer;
  };
  const AddressCase addresses[] = {
      {"typed and confirmed", [](auto* p) { Type(p, "me@x.io"), p->OnClicked_Confirm(); },
       "me@x.io"},
      {"an invalid address confirmed", [](auto* p) { Type(p, "me@x"), p->OnClicked_Confirm(); },
       ""},
      {"backed out after typing", [](auto* p) { Type(p, "me@x.io"), p->OnBackButton(); }, ""},
  };
  for (const AddressCase& c : addresses) {
    SCOPED_TRACE(c.name);
    auto typed = A::Process_Login_Screens::OpenUnregist();
    driver_.Tick();
    auto* popup = Top<Up_UI_Common_Unregist_Pop>();
    ASSERT_NE(popup, nullptr);
    c.act(popup);
    EXPECT_EQ(Finish(typed), c.answer);
  }

  // The two results are checked apart: cancelled is what the request answers, asked is how often
  // the action given to it ran. OK gives true and one run; No and the back key give false and must
  // not run the action at all.
  struct CancelCase {
    const char* name;
    std::function<void(Up_UI_Common_Unregist_Complete_Pop*)> act;
    bool cancelled;
    int asked;
  };
  const CancelCase cancels[] = {
      {"OK", [](auto* p) { p->OnClicked_Ok(); }, true, 1},
      {"No", [](auto* p) { p->OnClicked_No(); }, false, 0},
      {"back key", [](auto* p) { p->OnBackButton(); }, false, 0},
  };
  for (const CancelCase& c : cancels) {
    SCOPED_TRACE(c.name);
    // The counter is shared because the action holds its own copy of the pointer, so it stays
    // valid for as long as the popup or the request keeps the action.
    auto asked = std::make_shared<int>(0);
    auto cancelled = A::Process_Login_Screens::OpenUnregistCancel(
        rt::DateTime(2025, 3, 1, 15, 4, 5, rt::DateTimeKind::Utc), [asked] {
          ++*asked;
          // The action's task is complete from the start, so the request has no further wait of
          // its own to go through after OK is pressed.
          return eng::task::FromResult(true);
        });
    driver_.Tick();
    auto* popup = Top<Up_UI_Common_Unregist_Complete_Pop>();
    ASSERT_NE(popup, nullptr);
    c.act(popup);
    EXPECT_EQ(Finish(cancelled), c.cancelled);
    EXPECT_EQ(*asked, c.asked);
  }
}

// Runs the whole flow of Process_Login in place of single requests: the warning comes first, and
// its answer decides whether the address popup follows.
TEST_F(LoginScreenPortsTest, TheDeletionFlowGoesOnFromTheWarningToTheAddressOnlyWhenConfirmed) {
  A::Process_Login process;
  struct Case {
    const char* name;
    bool confirm;
  };
  for (const Case& c : {Case{"confirmed", true}, Case{"backed out", false}}) {
    SCOPED_TRACE(c.name);
    // The flow runs on across frames while the test plays the user, so its task is kept and
    // checked at the end of the round.
    auto flow = process.OpenUnregist();
    driver_.Tick();
    auto* warning = Top<Up_UI_Common_Unregist_Warning_Pop>();
    ASSERT_NE(warning, nullptr);
    if (c.confirm) {
      warning->_checkBox->SetIsOn(true);
      warning->OnClicked_Confirm();
    } else {
      warning->OnBackButton();
    }
    // Gives the flow time to close the warning and open what follows. The time matters most for
    // the backed-out case, where the address popup's absence would prove little after a single
    // frame.
    driver_.TickFor(1.0);
    auto* address = Top<Up_UI_Common_Unregist_Pop>();
    // One comparison serves both rounds: the address popup must be there after a confirmation and
    // must be missing after backing out.
    EXPECT_EQ(address != nullptr, c.confirm);
    // Backing out of the address popup sends nothing and ends the flow.
    if (address) address->OnBackButton();
    EXPECT_TRUE(driver_.TickUntil([&] { return flow.IsCompleted(); }, 200));
    EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());
  }
}

// The same over the loopback game server.
class LoginScreenPortsServerTest : public LoginScreenPortsTest {
 public:
  // The server already listens when this runs, as it is a member, so its port can be copied into
  // the environment. The environment and the network ports have to be in place before Connect, the
  // last step, because the connection is made from them.
  void SetUp() override {
    LoginScreenPortsTest::SetUp();
    namespace N = Corvel::Client::Network;
    namespace W = wrapper_testing;
    environment_->port = server_.Port();
    N::NetworkPorts::SetClientData(std::make_shared<W::FakeClientData>());
    N::NetworkPorts::SetAppState(std::make_shared<W::FakeAppState>());
    N::NetworkPorts::SetUiKit(std::make_shared<W::FakeUiKit>());
    N::NetworkPorts::SetPlugins(std::make_shared<W::FakePlugins>());
    N::Settings_Network::SetEnvironment(environment_);
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();
    N::Wrapper_Magic_Onion_Service::Instance()->Connect();
  }
  // Message boxes are reached through static calls and are not part of the fixture, so a box a
  // test leaves open is closed here to keep it away from the next test.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  testing_support::LoopbackRpcServer server_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_ =
      std::make_shared<wrapper_testing::LoopbackEnvironment>();
};

TEST_F(LoginScreenPortsServerTest,
       TheConfirmedAddressIsSentForDeletionAndTheCompletionPopupShowsItsTime) {
  Corvel::Shared::Account_Unreg unreg;
  // The parts of the date all differ, so a mix-up of fields shows in the text: month 2, day 3,
  // year 2027 and 04:05:06 must read "02-03-2027 04:05:06", month first.
  unreg.unregDate = rt::DateTime(2027, 2, 3, 4, 5, 6, rt::DateTimeKind::Utc);
  server_.Handle("/ILobbyService/Account_Unreg", [unreg](const testing_support::RpcRequest&) {
    return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(unreg)};
  });
  A::Process_Login process;
  auto flow = process.OpenUnregist();
  driver_.Tick();
  auto* warning = Top<Up_UI_Common_Unregist_Warning_Pop>();
  ASSERT_NE(warning, nullptr);
  warning->_checkBox->SetIsOn(true);
  warning->OnClicked_Confirm();
  driver_.TickFor(1.0);
  auto* address = Top<Up_UI_Common_Unregist_Pop>();
  ASSERT_NE(address, nullptr);
  Type(address, "me@x.io");
  address->OnClicked_Confirm();
  // The wait's condition also stores the popup it finds, so the pointer is set once the wait
  // succeeds. The wait is needed because the reply comes back over the loopback connection and not
  // within a known number of frames.
  Up_UI_Common_Unregist_Complete_Pop* complete = nullptr;
  ASSERT_TRUE(driver_.TickUntilWithin(
      [&] { return (complete = Top<Up_UI_Common_Unregist_Complete_Pop>()) != nullptr; }, 10));
  const std::vector<testing_support::RpcRequest> requests = server_.Requests();
  // Exactly one call is expected: opening the popups and typing send nothing, and the confirmation
  // sends one request. This is an ASSERT because the next lines index the list.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "/ILobbyService/Account_Unreg");
  const std::string body(requests[0].body.begin(), requests[0].body.end());
  // MessagePack stores a string as its plain bytes, so the address can be searched for in the body
  // without decoding the request.
  EXPECT_NE(body.find("me@x.io"), std::string::npos);
  // rfind with position 0 matches only at the start, which makes this a test for a prefix. The
  // text after the opening bracket is left out of the comparison and is printed if the check
  // fails.
  EXPECT_EQ(complete->_textRemainTime.GetText().rfind("02-03-2027 04:05:06 (", 0), 0u)
      << complete->_textRemainTime.GetText();
  // The flow has ended although the completion popup is still open, so it doesn't wait for the
  // user to close it.
  EXPECT_TRUE(flow.IsCompleted());
}

// Welcome back signs in the way the account last did: with a provider it can reach at once,
// else through the sign-in screen, which offers no sign-up there; a failed sign-in keeps it.
TEST_F(LoginScreenPortsServerTest, WelcomeBackSignsInTheWayTheAccountLastDid) {
  using P = Corvel::Shared::LOGIN_PLATFORM_TYPE;
  using Outcome = eng::sdk::SignInSdk::Outcome;
  // A scripted SDK behind the real login plugin lets the test decide how the provider's own
  // sign-in ends. Marking it supported is what makes the provider one that can be reached at once.
  auto google = std::make_shared<eng::sdk::SignInSdk>();
  google->SetSupported(true);
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::GOOGLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(google));
  // The last type chooses the way and the server's answer decides whether it works. A provider
  // sends a sign-in, and the popup closes only on SUCCESS; with NOT_FOUND_ACCOUNT it stays. An
  // e-mail login sends nothing from here and opens the sign-in screen over the popup, which also
  // stays.
  struct Case {
    const char* name;
    P last;
    Corvel::Shared::ErrorCode answer;
    bool signInSent;
    bool screenOpens;
    bool closes;
  };
  const Case cases[] = {
      {"a reachable provider", P::GOOGLE, Corvel::Shared::ErrorCode::SUCCESS, true, false, true},
      {"a refused provider sign-in", P::GOOGLE, Corvel::Shared::ErrorCode::NOT_FOUND_ACCOUNT, true,
       false, false},
      {"an e-mail login", P::EMAIL, Corvel::Shared::ErrorCode::SUCCESS, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corvel::Shared::Response_Login login;
    login.errorCode = c.answer;
    login.sessionKey = rt::NStr("session-1");
    login.accountInfo = rt::New<Corvel::Shared::Info_Account>();
    login.accountInfo->loginStatus =
        rt::NList<rt::NStr>{rt::NStr("guest-key"), rt::NStr(""), rt::NStr(""),
                            rt::NStr("g-user"),    rt::NStr(""), rt::NStr("")};
    // Set anew in each round, with its own copy of the login, so the server answers with that
    // round's error code.
    server_.Handle("/IAccountService/Signin", [login](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{0, "", eng::MessagePackSerializer::Serialize(login)};
    });
    // The server keeps the requests of all rounds, so this marks where the round's own begin. The
    // first two rounds send one each, so the e-mail round starts at 2 and, with nothing added,
    // finds an empty list.
    const std::size_t before = server_.RequestCount();
    // The provider's side succeeds in the refused case too; the refusal there comes from the game
    // server's answer.
    google->ScriptLogin(Outcome::Succeed, "g-user");
    auto welcome = rt::New<Corvel::Shared::Back_Welcome>();
    welcome->nickname = rt::NStr("Ada");
    welcome->lastLoginType = c.last;
    auto greeted = A::Process_Login_Screens::OpenWelcomeback(welcome);
    driver_.Tick();
    auto* popup = Top<Up_UI_Common_Welcome_Back_Pop>();
    ASSERT_NE(popup, nullptr);
    // The popup may be destroyed when it closes, so the raw pointer can't be asked about that
    // later. The ObjPtr tells whether the object still exists and is checked before IsOpened.
    eng::ObjPtr<Up_UI_Common_Welcome_Back_Pop> alive(popup);
    popup->OnClicked_SignIn();
    popup->OnClicked_SignIn();  // one sign-in at a time
    // A refused sign-in puts up a message box, which is waited for and confirmed first, so that
    // the checks below see the popup as it is after the user has read the error.
    if (c.answer != Corvel::Shared::ErrorCode::SUCCESS) {
      ASSERT_TRUE(driver_.TickUntilWithin(
          [] { return !Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); }, 10));
      Corvel::UIKit::Manager_UI_Popup::OpenBoxes().front()->PressOk();
    }
    // Stops as soon as the popup has closed. Where it must stay open the whole limit is spent
    // waiting, so that limit is the short one. The result is not used here, as the state is
    // checked further down.
    driver_.TickUntilWithin([&] { return !(alive.IsAlive() && alive->IsOpened()); },
                            c.closes ? 10 : 1);
    const std::vector<testing_support::RpcRequest> requests = server_.Requests();
    std::vector<std::string> sent;
    for (std::size_t i = before; i < requests.size(); ++i) sent.push_back(requests[i].method);
    // Comparing the whole list catches a missing sign-in, a call to another method and a second
    // sign-in from the repeated press.
    EXPECT_EQ(sent, c.signInSent ? std::vector<std::string>{"/IAccountService/Signin"}
                                 : std::vector<std::string>{});
    if (c.signInSent && !sent.empty()) {
      const std::string body(requests[before].body.begin(), requests[before].body.end());
      EXPECT_NE(body.find("g-user"), std::string::npos) << "the provider's user is the login key";
    }
    auto* screen = Top<Popup_UI_Common_Sign_In>();
    EXPECT_EQ(screen != nullptr, c.screenOpens);
    if (screen) {
      // Reached from welcome back's own sign-in button, the screen offers closing and no sign-up,
      // the reverse of what it offers after the popup has been left.
      EXPECT_FALSE(screen->GetParam<bool>("UseSignUp"));
      EXPECT_TRUE(screen->GetParam<bool>("UseClose"));
    }
    EXPECT_EQ(!(alive.IsAlive() && alive->IsOpened()), c.closes);
    // The request ends together with the popup, so a failed sign-in leaves it pending and the user
    // can try again.
    EXPECT_EQ(greeted.IsCompleted(), c.closes);
    // Rounds that don't close the popup leave it, and maybe the sign-in screen, open. They are
    // cleared and given time to go, or the next round's lookups could find them.
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    UIManager::Instance()->Clear(true);
    driver_.TickFor(1.0);
  }
  // The provider table is a singleton that outlives the test, so the scripted plugin is taken out
  // again.
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE, nullptr);
}

// Sign-up and close leave welcome back for the sign-in screen, which then offers sign-up.
TEST_F(LoginScreenPortsTest, WelcomeBacksSignUpAndCloseOpenTheSignInWithSignUp) {
  // Both handlers have the same signature, so one body can run them through a member pointer and
  // hold them to the same result.
  for (auto press : {&Up_UI_Common_Welcome_Back_Pop::OnClicked_SignUp,
                     &Up_UI_Common_Welcome_Back_Pop::OnClicked_Close}) {
    auto welcome = rt::New<Corvel::Shared::Back_Welcome>();
    auto greeted = A::Process_Login_Screens::OpenWelcomeback(welcome);
    driver_.Tick();
    auto* popup = Top<Up_UI_Common_Welcome_Back_Pop>();
    ASSERT_NE(popup, nullptr);
    (popup->*press)();
    EXPECT_TRUE(driver_.TickUntil([&] { return greeted.IsCompleted(); }, 200));
    // By the time the request completes the change of screens is done: welcome back is gone and
    // the sign-in screen is there.
    EXPECT_EQ(Top<Up_UI_Common_Welcome_Back_Pop>(), nullptr);
    auto* signIn = Top<Popup_UI_Common_Sign_In>();
    ASSERT_NE(signIn, nullptr);
    EXPECT_TRUE(signIn->GetParam<bool>("UseSignUp"));
    EXPECT_FALSE(signIn->GetParam<bool>("UseClose"));
    UIManager::Instance()->Clear(true);
    driver_.TickFor(1.0);
  }
}

// The back key leaves by the same way as the close button. This test also follows the record,
// which the popup must hold as its data and the sign-in screen must receive as a parameter.
TEST_F(LoginScreenPortsTest, TheWelcomeBackPopupLeadsToTheSignInWithItsRecordAndCloses) {
  auto welcome = rt::New<Corvel::Shared::Back_Welcome>();
  welcome->nickname = rt::NStr("Ada");
  auto greeted = A::Process_Login_Screens::OpenWelcomeback(welcome);
  driver_.Tick();
  auto* popup = Top<Up_UI_Common_Welcome_Back_Pop>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Data(), welcome);
  popup->OnBackButton();
  EXPECT_TRUE(driver_.TickUntil([&] { return greeted.IsCompleted(); }, 200));
  EXPECT_EQ(Top<Up_UI_Common_Welcome_Back_Pop>(), nullptr);
  auto* signIn = Top<Popup_UI_Common_Sign_In>();
  ASSERT_NE(signIn, nullptr);
  EXPECT_TRUE(signIn->GetParam<bool>("UseSignUp"));
  EXPECT_FALSE(signIn->GetParam<bool>("UseClose"));
  EXPECT_EQ(signIn->GetParam<rt::Ref<Corvel::Shared::Back_Welcome>>("Back_WelcomeData"), welcome);
  signIn->Remove();
  driver_.TickFor(1.0);
}

// The popups are added directly, with no request waiting on them, so only the closing is tested.
// The expected order is not simply last opened first: that would put SignIn after SignUp, while
// here it comes fourth, before UnregisterComplete.
TEST_F(LoginScreenPortsTest, ClearingTheSignInScreensClosesTheAccountPopupsInTheirOrder) {
  // Opened in another order than they close.
  for (const char* guid : {"g-find", "g-email", "g-signin", "g-signup", "g-warning", "g-cancel",
                           "g-guest", "g-terms-agree", "g-welcome"}) {
    ASSERT_NE(UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>(guid), nullptr) << guid;
  }
  driver_.Tick();
  // The result lists the screens that were really closed, in order. The popup behind "g-cancel" is
  // reported as UnregisterComplete, and the second call finds nothing open and returns an empty
  // list.
  EXPECT_EQ(A::Process_Login_Screens::ClearUI(),
            (std::vector<A::eLoginScreen>{
                A::eLoginScreen::WelcomeBack, A::eLoginScreen::Terms, A::eLoginScreen::GuestLogin,
                A::eLoginScreen::SignIn, A::eLoginScreen::UnregisterComplete,
                A::eLoginScreen::UnregisterWarning, A::eLoginScreen::Unregister,
                A::eLoginScreen::SignUp, A::eLoginScreen::FindPassword}));
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());
  EXPECT_EQ(A::Process_Login_Screens::ClearUI(), std::vector<A::eLoginScreen>{});
}

TEST_F(LoginScreenPortsTest,
       TheSaveAccountAndPasswordFindRequestsOpenTheirPopupsAndEndWhenTheyClose) {
  for (const bool emailOnly : {true, false}) {
    SCOPED_TRACE(emailOnly);
    auto saved = A::Process_Login_Screens::OpenSaveAccount(emailOnly, false);
    driver_.Tick();
    auto* popup = Top<Popup_UI_Common_Sign_Up>();
    ASSERT_NE(popup, nullptr);
    // The popup type travels as an int32_t parameter, so it is read as that and the enum is cast
    // to match. It is Platform_Add in both rounds; only EmailOnly follows the argument.
    EXPECT_EQ(popup->GetParam<int32_t>("PopupType"),
              static_cast<int32_t>(Popup_UI_Common_Sign_Up::PopupType::Platform_Add));
    EXPECT_EQ(popup->GetParam<bool>("EmailOnly"), emailOnly);
    EXPECT_FALSE(saved.IsCompleted());
    popup->OnClicked_Close();
    // Only the end of the request is checked here, not an answer.
    EXPECT_TRUE(driver_.TickUntil([&] { return saved.IsCompleted(); }, 200));
    EXPECT_EQ(Top<Popup_UI_Common_Sign_Up>(), nullptr);
  }

  auto found = A::Process_Login_Screens::OpenFindPassword();
  driver_.Tick();
  auto* find = Top<Password_UI_Common_Find>();
  ASSERT_NE(find, nullptr);
  EXPECT_FALSE(found.IsCompleted());
  find->OnClicked_Close();
  EXPECT_EQ(Finish(found), "");
}

TEST_F(LoginScreenPortsTest, TheEmailVerificationOpensOverItsOwnersOnlyWhenThereAreAny) {
  // Any open popup can serve as the owner; this one is added straight from its template, with no
  // request behind it.
  UIBase* owner = UIManager::Instance()->Add<Corvel::UIKit::UICorvelPopup>("g-welcome");
  ASSERT_NE(owner, nullptr);
  driver_.Tick();
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    auto verified = A::Process_Login_Screens::OpenVerifyEmail(owned ? std::vector<UIBase*>{owner}
                                                                    : std::vector<UIBase*>{});
    driver_.Tick();
    // The owner is a UICorvelPopup as well, so a lookup by type could return it. The last popup on
    // the layer is taken instead, and its name is checked as a prefix so that a suffix on the
    // instance's name does no harm.
    auto* popup =
        dynamic_cast<Corvel::UIKit::UICorvel*>(UIManager::Instance()->GetLast(eUILayer::BASE));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetSceneObject()->Name().rfind("Email_UI_Common_Verify", 0), 0u);
    const auto owners = popup->GetOwners();
    // Opening without owners leaves the optional empty; it does not hold an empty list.
    EXPECT_EQ(owners.has_value(), owned);
    if (owners) {
      ASSERT_EQ(owners->size(), 1u);
      EXPECT_EQ(static_cast<UIBase*>((*owners)[0].Get()), owner);
    }
    EXPECT_FALSE(verified.IsCompleted());
    popup->Remove();
    EXPECT_TRUE(driver_.TickUntil([&] { return verified.IsCompleted(); }, 200));
  }
}

TEST_F(LoginScreenPortsTest, APopupDestroyedFromInsideItsOwnEventsEndsItsRequest) {
  // Each case destroys its popup while one of the popup's own calls is still on the stack. The
  // work is split in two: run sets the destruction off, and the function it returns ticks the
  // request to its end and gives the answer as text.
  struct Case {
    const char* name;
    // Opens the popup through its request and destroys it from inside one of its events; the
    // request's answer as text.
    std::function<std::function<std::string()>(LoginScreenPortsTest&)> run;
    const char* answer;
  };
  const Case cases[] = {
      {"the warning's check box",
       [](LoginScreenPortsTest& t) -> std::function<std::string()> {
         // The task is shared because the returned function outlives this lambda and needs the
         // task later. A std::function also has to be copyable, and a shared pointer can be copied
         // with it.
         auto warned = std::make_shared<eng::task::Task<bool>>(
             A::Process_Login_Screens::OpenUnregistWarning());
         t.driver_.Tick();
         auto* popup = Top<Up_UI_Common_Unregist_Warning_Pop>();
         // Taken before the destruction, as the popup pointer can't be used after it. The listener
         // holds its own copy of the handle, and the same handle shows afterwards that the object
         // is gone.
         eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
         popup->_checkBox->OnValueChanged().AddListener(
             [owner](bool) { eng::DestroyImmediate(owner.Get()); });
         // The tick sets off the listener, which destroys the popup inside this call. Nothing has
         // been confirmed, so the request must answer false even though the box was ticked.
         popup->_checkBox->SetIsOn(true);
         EXPECT_FALSE(owner.IsAlive());
         return [&t, warned] { return t.Finish(*warned) ? "true" : "false"; };
       },
       "false"},
      {"the warning's check box clearing every sign-in screen",
       [](LoginScreenPortsTest& t) -> std::function<std::string()> {
         auto warned = std::make_shared<eng::task::Task<bool>>(
             A::Process_Login_Screens::OpenUnregistWarning());
         t.driver_.Tick();
         auto* popup = Top<Up_UI_Common_Unregist_Warning_Pop>();
         // Here the popup goes through ClearUI, the login screens' own way of closing, and not by
         // a direct destroy. It must be gone from the layer when SetIsOn returns.
         popup->_checkBox->OnValueChanged().AddListener(
             [](bool) { A::Process_Login_Screens::ClearUI(); });
         popup->_checkBox->SetIsOn(true);
         EXPECT_EQ(Top<Up_UI_Common_Unregist_Warning_Pop>(), nullptr);
         return [&t, warned] { return t.Finish(*warned) ? "true" : "false"; };
       },
       "false"},
      {"the address field's validation",
       [](LoginScreenPortsTest& t) -> std::function<std::string()> {
         auto typed = std::make_shared<eng::task::Task<std::string>>(
             A::Process_Login_Screens::OpenUnregist());
         t.driver_.Tick();
         auto* popup = Top<Up_UI_Common_Unregist_Pop>();
         eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
         auto* field = dynamic_cast<Field*>(popup->_inputEmail.GetComponent());
         // The listener runs within Type(), whose last statement is the forced check, so Type()
         // doesn't touch the popup once it is destroyed. The address is a good one but was never
         // confirmed, so it must not come back.
         field->OnValidationCheck().AddListener(
             [owner](const std::string&, bool, Corvel::UI::Component::InputValidationResult) {
               eng::DestroyImmediate(owner.Get());
             });
         Type(popup, "me@x.io");
         EXPECT_FALSE(owner.IsAlive());
         return [&t, typed] { return t.Finish(*typed); };
       },
       ""},
      {"the cancel box's OK action",
       [](LoginScreenPortsTest& t) -> std::function<std::string()> {
         auto asked = std::make_shared<int>(0);
         auto cancelled =
             std::make_shared<eng::task::Task<bool>>(A::Process_Login_Screens::OpenUnregistCancel(
                 rt::DateTime(2025, 3, 1, 15, 4, 5, rt::DateTimeKind::Utc), [asked] {
                   ++*asked;
                   return eng::task::FromResult(true);
                 }));
         t.driver_.Tick();
         auto* popup = Top<Up_UI_Common_Unregist_Complete_Pop>();
         eng::ObjPtr<eng::SceneObject> owner(popup->GetSceneObject());
         // The popup's OK hook destroys it in the middle of OnClicked_Ok. Unlike in the other
         // cases the user has already decided, so the request's action must still run, once, and
         // the request must answer true.
         popup->SetOnOk([owner] { eng::DestroyImmediate(owner.Get()); });
         popup->OnClicked_Ok();
         EXPECT_FALSE(owner.IsAlive());
         return [&t, cancelled, asked] {
           // The request is finished before the counter is read, so the count is the final one. A
           // true answer and one run give "true asked 1".
           const std::string answer = t.Finish(*cancelled) ? "true" : "false";
           return answer + " asked " + std::to_string(*asked);
         };
       },
       "true asked 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup is already destroyed when run returns; calling answer() then ticks until the
    // request has ended, and a request left hanging fails inside Finish().
    auto answer = c.run(*this);
    EXPECT_EQ(answer(), c.answer);
    driver_.TickFor(1.0);
  }
}

}  // namespace login_screen_ports_test
