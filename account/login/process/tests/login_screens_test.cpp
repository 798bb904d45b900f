// The login process's popup openers and the account flows that open screens, through the
// window stack over the loopback game server: refusals that open nothing, the parameters each
// screen gets, the unregistration cancel answered by OK, No or the back key, the welcome-back
// answers that open the registration or the sign-in, and the lobby entry after a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/login/screens/process_login_screens.h"
#include "account/login/screens/tests/login_screen_window.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/runtime/exception.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace login_screens_test {

namespace A = Corvel::Account;
namespace S = Corvel::Shared;
namespace W = wrapper_testing;
using P = S::LOGIN_PLATFORM_TYPE;
using S::ErrorCode;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// Serves both login ports with one log, so moves made through either keep their order. Unlike the
// shared account fixture's version it owns its log and records the reservation of lobby event
// popups with its type.
struct Moves final : A::ILoginAppStateInputs, A::ILoginOutgamePort {
  std::vector<std::string> log;
  void Logout() override { log.push_back("logout"); }
  void Restart() override { log.push_back("restart"); }
  void ApplicationQuit() override { log.push_back("quit"); }
  void OpenHelpCS() override {}
  void ReserveLobbyEventPopups(int32_t type) override {
    log.push_back("lobby events " + std::to_string(type));
  }
};

// Fixed times keep the lobby test independent of the real date; the second reading is eight hours
// behind the first, 04:00 against 12:00.
class Clock final : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2026, 6, 1, 12, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2026, 6, 1, 4, 0, 0); }
};

template <class T>
RpcReply Reply(const T& record) {
  // Status 0 marks a call that went through, so a refusal has to be set as the record's errorCode.
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}

// Only the first login slot is filled, as for a guest with no other platform connected.
S::Response_Login SignedIn() {
  S::Response_Login login;
  login.sessionKey = rt::NStr("session-1");
  login.accountInfo = rt::New<S::Info_Account>();
  login.accountInfo->loginStatus = rt::NList<rt::NStr>{rt::NStr("g"), rt::NStr(""), rt::NStr(""),
                                                       rt::NStr(""),  rt::NStr(""), rt::NStr("")};
  return login;
}

// Runs Process_Login against real windows and a loopback server. Screens come from templates
// registered under short GUIDs, and a test plays the player by finding the open window and
// answering or removing it.
class LoginScreensTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // Three GUIDs share the Terms kind, so OpenScreen cannot tell those windows apart; tests that
    // open them compare object names instead.
    const std::pair<const char*, A::eLoginScreen> screens[] = {
        {"g-signup", A::eLoginScreen::SignUp},
        {"g-signin", A::eLoginScreen::SignIn},
        {"g-guest", A::eLoginScreen::GuestLogin},
        {"g-welcome", A::eLoginScreen::WelcomeBack},
        {"g-cancel", A::eLoginScreen::UnregisterComplete},
        {"g-password", A::eLoginScreen::FindPassword},
        {"g-warning", A::eLoginScreen::UnregisterWarning},
        {"g-unregist", A::eLoginScreen::Unregister},
        {"g-connected", A::eLoginScreen::Terms},
        {"g-personal", A::eLoginScreen::Terms},
        {"g-my", A::eLoginScreen::Terms},
    };
    for (const auto& [guid, screen] : screens) {
      // Before C++20 a lambda cannot capture a structured binding, so the kind is copied into a
      // plain variable and the name into an init-capture. Both are copies because the template's
      // factory runs after this loop.
      const A::eLoginScreen kind = screen;
      Template(guid, guid, [kind, name = std::string(guid)] {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        root->AddComponent<eng::LayoutRect>();
        root->AddComponent<A::Login_Screen_Window>()->Screen = kind;
        return root;
      });
    }
    Start();
    // The plain screens stand for the account popups, which live in a library above.
    A::UsePlainLoginScreens();
    // The list is positional. "g-cancel" stands twice, so the deletion notice and the
    // unregistration cancel open the same template, and an empty string leaves a screen without
    // one.
    A::Process_Login_Screens::SetPaths({"g-signup", "", "", "g-welcome", "g-guest", "g-signin",
                                        "g-cancel", "g-cancel", "g-password", "g-warning",
                                        "g-unregist", "g-connected", "g-personal", "g-my",
                                        "g-password", ""});
    // The connected wrapper over the loopback server.
    environment_->port = server_.Port();
    namespace N = Corvel::Client::Network;
    N::NetworkPorts::SetClientData(std::make_shared<W::FakeClientData>());
    N::NetworkPorts::SetAppState(std::make_shared<W::FakeAppState>());
    N::NetworkPorts::SetUiKit(std::make_shared<W::FakeUiKit>());
    N::NetworkPorts::SetPlugins(std::make_shared<W::FakePlugins>());
    N::Settings_Network::SetEnvironment(environment_);
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();
    // Connecting comes after the client data, ports, environment and reachability are in place, as
    // the wrapper is built on them.
    N::Wrapper_Magic_Onion_Service::Instance()->Connect();
    A::LoginPorts::SetAppState(moves_);
    A::LoginPorts::SetOutgame(moves_);
  }
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  void Answer(const std::string& path, RpcReply reply) {
    server_.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
  }
  // Gives the first open popup of that kind, or null when there is none. The pointer is borrowed
  // from the window stack: look it up again after a screen has been removed or answered.
  static A::Login_Screen_Window* OpenScreen(A::eLoginScreen kind) {
    for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
      // Popups of other classes, such as message boxes, fail the cast and are skipped.
      auto* screen = dynamic_cast<A::Login_Screen_Window*>(window);
      if (screen && screen->Screen == kind) return screen;
    }
    return nullptr;
  }
  bool TickUntil(const std::function<bool()>& done, double seconds = 10) {
    return driver_.TickUntilWithin(done, seconds);
  }
  // Puts a session straight into the client data, without a request, so tests can still expect a
  // request count of zero afterwards.
  static void SignIn(bool member) {
    auto& info = Corvel::Data::Manager_Client_Info::Instance();
    info.Apply(rt::New<S::Response_Login>(SignedIn()), P::GUEST);
    // Set after Apply, because the account object it changes is the one that holds the applied
    // login.
    info.Info_User_Account()->isMember = member;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const RpcRequest& request : server_.Requests()) paths.push_back(request.method);
    return paths;
  }

  testing_support::LoopbackRpcServer server_;
  std::shared_ptr<W::LoopbackEnvironment> environment_ = std::make_shared<W::LoopbackEnvironment>();
  std::shared_ptr<Moves> moves_ = std::make_shared<Moves>();
  // The settings source returns null, so these tests run without a Settings_Login.
  A::Process_Login process_{[] { return std::shared_ptr<Corvel::Settings_Login>(); }};
};

TEST_F(LoginScreensTest, OpenersThatMakeNoSenseRefuseAndOpenNothing) {
  SignIn(true);
  // The returned task is dropped here, so the refusal has to be thrown by the call itself; an
  // exception kept inside the task would go unseen.
  EXPECT_THROW(process_.OpenSignUp(), rt::InvalidOperationException);
  EXPECT_THROW(process_.OpenSaveAccount(false), rt::InvalidOperationException);
  EXPECT_THROW(process_.OpenChangePassword({}),
               rt::InvalidOperationException);  // no e-mail connected
  // Two frames give a window that was wrongly queued the chance to appear before the stack is
  // checked.
  driver_.Tick(2);
  EXPECT_TRUE(UIManager::Instance()->GetOpenedPopup().empty());
}

TEST_F(LoginScreensTest, EachOpenerPassesItsScreensParameters) {
  SignIn(false);
  // In order, the flags are ReloadLobby, UseSignUp and UseClose; the values true, false, true let
  // the checks below catch a swap with the middle one. The null is the welcome-back data.
  auto signIn = process_.OpenSignIn(true, false, true, nullptr);
  driver_.Tick();
  A::Login_Screen_Window* screen = OpenScreen(A::eLoginScreen::SignIn);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->Params.has_value());
  // Find returns a pointer to the entry, so it is non-null even though the entry's value is empty.
  EXPECT_NE(screen->Params->Find("Back_WelcomeData"), nullptr);  // present, empty
  EXPECT_TRUE(screen->GetParam<bool>("ReloadLobby"));
  EXPECT_FALSE(screen->GetParam<bool>("UseSignUp"));
  EXPECT_TRUE(screen->GetParam<bool>("UseClose"));
  // Closing without an answer still ends the opener, whose result then depends on whether a
  // session is held.
  screen->Remove();
  ASSERT_TRUE(TickUntil([&] { return signIn.IsCompleted(); }));
  EXPECT_TRUE(signIn.GetResult());  // signed in as a guest

  auto save = process_.OpenSaveAccount(true);
  driver_.Tick();
  screen = OpenScreen(A::eLoginScreen::SignUp);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetParam<int32_t>("PopupType"), 1);
  EXPECT_TRUE(screen->GetParam<bool>("EmailOnly"));
  screen->Remove();
  ASSERT_TRUE(TickUntil([&] { return save.IsCompleted(); }));
}

// The paths asset may load after the openers are set up: a source is asked at each opening, so
// a screen opens at the GUID it gives then, and with no source the paths last set stay.
TEST_F(LoginScreensTest, APathsSourceIsAskedAtEachOpening) {
  SignIn(false);
  // Clears the GUIDs the fixture set, so a screen can open only at one the source gives.
  A::Process_Login_Screens::SetPaths({});
  std::string signIn;  // nothing loaded yet
  // The source reads the local string by reference, so changing the string later changes what the
  // next opening gets. It must be taken off before this test returns, which the call with nullptr
  // below does.
  A::Process_Login_Screens::SetPathsSource([&signIn] {
    A::Process_Login_Screens::Paths paths;
    paths.SignIn = signIn;
    return paths;
  });
  // The path is still empty, so no window comes up; the check is on the window and this task is
  // not waited for.
  auto none = process_.OpenSignIn(false, true, false, nullptr);
  driver_.Tick();
  EXPECT_EQ(OpenScreen(A::eLoginScreen::SignIn), nullptr);
  signIn = "g-signin";  // the asset has loaded
  auto opened = process_.OpenSignIn(false, true, false, nullptr);
  driver_.Tick();
  A::Login_Screen_Window* screen = OpenScreen(A::eLoginScreen::SignIn);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetParam<bool>("UseSignUp"));
  screen->Remove();
  ASSERT_TRUE(TickUntil([&] { return opened.IsCompleted(); }));

  // From here on no source refreshes the paths, so this opening relies on the GUID stored by the
  // previous one.
  A::Process_Login_Screens::SetPathsSource(nullptr);
  auto kept = process_.OpenSignIn(false, true, false, nullptr);
  driver_.Tick();
  screen = OpenScreen(A::eLoginScreen::SignIn);
  ASSERT_NE(screen, nullptr) << "the paths the source gave last stay";
  screen->Remove();
  ASSERT_TRUE(TickUntil([&] { return kept.IsCompleted(); }));
}

TEST_F(LoginScreensTest,
       TheOwnedScreensOpenOverTheirOwnersAndTheAccountScreenAfterTheMemberRecord) {
  SignIn(false);
  auto member = rt::New<S::MemberInfo>();
  // An empty member record is enough: the account screen needs an answer before it opens, not
  // particular values.
  Answer("IAccountService/GetMemberInfo", Reply(*member));
  UIBase* owner = UIManager::Instance()->Add<A::Login_Screen_Window>("g-signin");
  driver_.Tick();
  struct Case {
    const char* name;
    // Opening is deferred in a function so that each screen appears only in its own turn of the
    // loop.
    std::function<eng::task::Task<void>()> open;
    const char* guid;
  };
  const Case cases[] = {
      {"connected accounts", [&] { return process_.OpenConnectedAccounts({owner}); },
       "g-connected"},
      {"personal information", [&] { return process_.OpenPersonalInfo({owner}); }, "g-personal"},
      {"account setting", [&] { return process_.OpenAccountSetting({owner}); }, "g-my"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = c.open();
    UIBase* shown = nullptr;
    // The account setting opens after a server round trip, so the window is waited for rather than
    // expected on the next frame.
    ASSERT_TRUE(TickUntil([&] {
      for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
        // An instance's name can carry a suffix starting with "(" after the GUID, so only the
        // beginning is compared.
        if (window->GetSceneObject()->Name().rfind(c.guid, 0) == 0) shown = window;
      }
      return shown != nullptr;
    }));
    EXPECT_TRUE(shown->Params && shown->Params->Find("PARAM_OWNERS"));
    // The opener's task ends when its window has gone, so it has to be removed before waiting for
    // the task.
    shown->Remove();
    ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  }
  // Three openings, one request: the first two screens ask the server for nothing.
  EXPECT_EQ(Paths(), std::vector<std::string>{
                         "/IAccountService/GetMemberInfo"});  // before the account screen

  auto find = process_.OpenFindPassword();
  driver_.Tick();
  // The text given on the screen becomes the opener's result.
  OpenScreen(A::eLoginScreen::FindPassword)->AnswerText("me@x.io");
  ASSERT_TRUE(TickUntil([&] { return find.IsCompleted(); }));
  EXPECT_EQ(find.GetResult(), "me@x.io");
}

// The process opens the rest of the screens it names: the welcome back with the server's record,
// the deletion time, the e-mail verification (no owners given) and the profile change; each
// opener ends when its screen has gone, and ClearUI takes the sign-in screens off.
TEST_F(LoginScreensTest, TheProcessOpensWelcomeBackDeletionVerificationAndProfileScreens) {
  SignIn(false);
  // The second and third slots, blank in the fixture, now hold "g-connected" and "g-my", and the
  // slots that normally hold these two are blanked. A window with either name can therefore come
  // only from the verification or the profile opener.
  A::Process_Login_Screens::SetPaths({"g-signup", "g-connected", "g-my", "g-welcome", "g-guest",
                                      "g-signin", "g-cancel", "g-cancel", "g-password", "g-warning",
                                      "g-unregist", "", "", "", "g-password", ""});
  auto record = rt::New<S::Back_Welcome>();
  record->nickname = rt::NStr("Ada");
  const rt::DateTime deletion(2026, 6, 8, 12, 0, 0);
  // All four are started before a frame runs, so their windows are open together and none waits
  // for another.
  auto welcomed = process_.OpenWelcomeback(record);
  auto deleted = process_.OpenUnregistComplete(deletion);
  auto verified = process_.OpenVerifyEmail({});
  auto profiled = process_.OpenChangeProfile();
  driver_.Tick();
  A::Login_Screen_Window* welcome = OpenScreen(A::eLoginScreen::WelcomeBack);
  ASSERT_NE(welcome, nullptr);
  EXPECT_EQ(welcome->GetParam<rt::Ref<S::Back_Welcome>>("Back_Welcome"), record);
  A::Login_Screen_Window* complete = OpenScreen(A::eLoginScreen::UnregisterComplete);
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(complete->GetParam<rt::DateTime>("EndTime"), deletion);
  std::vector<std::string> opened;
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) {
    const std::string& name = window->GetSceneObject()->Name();
    // Cuts the name at "(" to get back the GUID; without a "(" find returns npos and substr keeps
    // the whole name.
    opened.push_back(name.substr(0, name.find('(')));
    if (name.rfind("g-connected", 0) == 0) {
      ASSERT_TRUE(window->Params.has_value());
      // With no owners given the entry is absent altogether, not present with an empty value.
      EXPECT_EQ(window->Params->Find(std::string(Corvel::UIKit::UICorvel::PARAM_OWNERS)), nullptr);
    }
  }
  // Sorted because the test is about which windows opened, not about their order in the stack.
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{"g-cancel", "g-connected", "g-my", "g-welcome"}));
  EXPECT_FALSE(welcomed.IsCompleted() || deleted.IsCompleted() || verified.IsCompleted() ||
               profiled.IsCompleted());
  process_.ClearUI();
  EXPECT_EQ(OpenScreen(A::eLoginScreen::WelcomeBack), nullptr);
  EXPECT_EQ(OpenScreen(A::eLoginScreen::UnregisterComplete), nullptr);
  // ClearUI is checked only for the two sign-in screens above; whatever is still open is removed
  // here so that all four tasks can end.
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) window->Remove();
  ASSERT_TRUE(TickUntil([&] {
    return welcomed.IsCompleted() && deleted.IsCompleted() && verified.IsCompleted() &&
           profiled.IsCompleted();
  }));
}

TEST_F(LoginScreensTest, AHeldMemberRecordAnswersWithoutACall) {
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(rt::New<S::MemberInfo>());
  auto member = process_.GetMemberInfo();
  // Checked without running a frame: a held record must complete the task at once.
  ASSERT_TRUE(member.IsCompleted());
  EXPECT_TRUE(member.GetResult());
  EXPECT_EQ(server_.RequestCount(), 0u);
}

// Runs the three ways of closing the screen. The last one, OK, is what signs the player in, so it
// has to stay last for the check after the loop to describe its outcome.
TEST_F(LoginScreensTest, TheUnregistrationCancelAnswersByHowItClosed) {
  Answer("IAccountService/CancelAccount_Unreg", Reply(SignedIn()));
  struct Case {
    const char* name;
    std::function<void(A::Login_Screen_Window&)> close;
    bool result;
    std::size_t calls;
  };
  const Case cases[] = {
      {"back key", [](A::Login_Screen_Window& w) { w.Remove(); }, false, 0},
      {"No", [](A::Login_Screen_Window& w) { w.Answer(A::eLoginScreenAnswer::No); }, false, 0},
      {"OK", [](A::Login_Screen_Window& w) { w.Answer(A::eLoginScreenAnswer::Ok); }, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server keeps counting over the cases, so each case compares the growth: 0 for the back
    // key and No, 1 for OK.
    const std::size_t before = server_.RequestCount();
    auto cancel = process_.OpenUnregistCancel(P::GUEST, rt::DateTime(2027, 1, 2), "ulid-1");
    driver_.Tick();
    A::Login_Screen_Window* screen = OpenScreen(A::eLoginScreen::UnregisterComplete);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetParam<rt::DateTime>("EndTime"), rt::DateTime(2027, 1, 2));
    c.close(*screen);
    ASSERT_TRUE(TickUntil([&] { return cancel.IsCompleted(); }));
    EXPECT_EQ(cancel.GetResult(), c.result);
    EXPECT_EQ(server_.RequestCount() - before, c.calls);
  }
  EXPECT_TRUE(process_.IsLoginComplete());
}

TEST_F(LoginScreensTest, AScreenDestroyedByItsOwnAnswerStillAnswers) {
  Answer("IAccountService/CancelAccount_Unreg", Reply(SignedIn()));
  struct Case {
    A::eLoginScreenAnswer answer;
    bool result;
  };
  for (const Case& c :
       {Case{A::eLoginScreenAnswer::Ok, true}, Case{A::eLoginScreenAnswer::No, false}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    auto cancel = process_.OpenUnregistCancel(P::GUEST, rt::DateTime(2027, 1, 2), "ulid-1");
    driver_.Tick();
    A::Login_Screen_Window* screen = OpenScreen(A::eLoginScreen::UnregisterComplete);
    ASSERT_NE(screen, nullptr);
    // A listener told of the answer destroys the screen before it closes itself.
    auto told = screen->OnAnswer;
    // A handle that notices the object's destruction, which lets the test ask afterwards whether
    // the screen is gone; the raw screen pointer could not tell.
    eng::ObjPtr<eng::SceneObject> object(screen->GetSceneObject());
    // The opener's own listener was copied first and is called before the destruction, so the
    // answer is delivered while the screen still exists.
    screen->OnAnswer = [told, object](A::eLoginScreenAnswer given) {
      told(given);
      // Happens inside screen->Answer, so that function returns into a window that has already
      // been destroyed.
      eng::DestroyImmediate(object);
    };
    // After this call screen is a dangling pointer; only object may be consulted.
    screen->Answer(c.answer);
    EXPECT_FALSE(object.IsAlive());
    ASSERT_TRUE(TickUntil([&] { return cancel.IsCompleted(); }));
    // The result has to follow the answer given. Treating the vanished window as a back key would
    // make the OK case false.
    EXPECT_EQ(cancel.GetResult(), c.result);
  }
}

// Walks the two questions, the warning and then the address. Stopping at either sends nothing, and
// only a typed address leads to the one request.
TEST_F(LoginScreensTest, TheUnregistrationAsksTwiceBeforeItSendsTheAddress) {
  S::Account_Unreg unreg;
  unreg.unregDate = rt::DateTime(2027, 2, 3);
  Answer("ILobbyService/Account_Unreg", Reply(unreg));
  struct Case {
    const char* name;
    bool warningOk;
    std::string typed;  // "" closes the address screen without OK
    std::size_t calls;
  };
  for (const Case& c :
       {Case{"warning declined", false, "", 0}, Case{"address not given", true, "", 0},
        Case{"confirmed", true, "me@x.io", 1}}) {
    SCOPED_TRACE(c.name);
    const std::size_t before = server_.RequestCount();
    auto flow = process_.OpenUnregist();
    driver_.Tick();
    A::Login_Screen_Window* warning = OpenScreen(A::eLoginScreen::UnregisterWarning);
    ASSERT_NE(warning, nullptr);
    // Declining ends the flow here, so the address screen is looked for only after an OK.
    warning->Answer(c.warningOk ? A::eLoginScreenAnswer::Ok : A::eLoginScreenAnswer::No);
    if (c.warningOk) {
      ASSERT_TRUE(TickUntil([&] { return OpenScreen(A::eLoginScreen::Unregister) != nullptr; }));
      A::Login_Screen_Window* address = OpenScreen(A::eLoginScreen::Unregister);
      if (c.typed.empty()) {
        address->Remove();
      } else {
        address->AnswerText(c.typed);
      }
    }
    ASSERT_TRUE(TickUntil([&] { return flow.IsCompleted(); }));
    // The deletion notice and the logout come after the flow's own task has completed, so each
    // needs its own wait. The logout is recorded once the notice has been closed.
    if (c.calls) {
      ASSERT_TRUE(
          TickUntil([&] { return OpenScreen(A::eLoginScreen::UnregisterComplete) != nullptr; }));
      EXPECT_EQ(OpenScreen(A::eLoginScreen::UnregisterComplete)->GetParam<rt::DateTime>("EndTime"),
                unreg.unregDate);
      OpenScreen(A::eLoginScreen::UnregisterComplete)->Remove();
      ASSERT_TRUE(TickUntil([&] { return !moves_->log.empty(); }));
      EXPECT_EQ(moves_->log, std::vector<std::string>{"logout"});
    }
    // For the two cases that must send nothing, the extra 0.3 seconds gives a late request time to
    // show up in the count.
    driver_.TickFor(0.3);
    EXPECT_EQ(server_.RequestCount() - before, c.calls);
  }
}

TEST_F(LoginScreensTest, AnAccountAwaitingDeletionOffersTheCancelAndADeclineLogsOut) {
  S::Response_Login unreg;
  // The refusal carries the deletion date and the account's ulid along with the error code, which
  // is what the cancel offer is opened from.
  unreg.errorCode = ErrorCode::UNREG_ACCOUNT;
  unreg.UnregDate = rt::DateTime(2027, 5, 6);
  unreg.Account_UnregUlid = rt::NStr("ulid-9");
  Answer("IAccountService/SigninLastDevice", Reply(unreg));
  auto signIn = process_.Account().AutoSignIn(P::GUEST, "");
  // The sign-in stays unfinished while the cancel screen waits for its answer, so the window is
  // awaited here and the task only after No.
  ASSERT_TRUE(
      TickUntil([&] { return OpenScreen(A::eLoginScreen::UnregisterComplete) != nullptr; }));
  OpenScreen(A::eLoginScreen::UnregisterComplete)->Answer(A::eLoginScreenAnswer::No);
  ASSERT_TRUE(TickUntil([&] { return signIn.IsCompleted(); }));
  EXPECT_FALSE(signIn.GetResult());
  // One logout entry and nothing more shows that declining does not restart or quit the
  // application.
  EXPECT_EQ(moves_->log, std::vector<std::string>{"logout"});
}

TEST_F(LoginScreensTest, TheWelcomeBackAnswersOpenTheirScreens) {
  // The random nickname is asked for on the way to a registration screen, and the check after the
  // loop finds it in the profile.
  Answer("IAccountService/GetRandomNickName", Reply(rt::NStr("Rnd")));
  struct Case {
    ErrorCode code;
    P lastLogin;
    A::eLoginScreen screen;
  };
  // An account not found leads to the guest registration, an existing guest account to the
  // sign-in, and a plain welcome back to its own screen with the server's record.
  for (const Case& c :
       {Case{ErrorCode::WELCOME_BACK_NOT_FOUND_ACCOUNT, P::GUEST, A::eLoginScreen::GuestLogin},
        Case{ErrorCode::WELCOME_BACK_HAVE_GUEST_ACCOUNT, P::GUEST, A::eLoginScreen::SignIn},
        Case{ErrorCode::WELCOME_BACK, P::EMAIL, A::eLoginScreen::WelcomeBack}}) {
    SCOPED_TRACE(rt::ToString(c.code));
    S::Back_Welcome welcome;
    welcome.errorCode = c.code;
    welcome.lastLoginType = c.lastLogin;
    Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
    auto back = process_.Account().Back_Welcome(true);
    // The test waits for the window, not for the task, which may still be waiting on that window.
    ASSERT_TRUE(TickUntil([&] { return OpenScreen(c.screen) != nullptr; }));
    A::Login_Screen_Window* screen = OpenScreen(c.screen);
    if (c.screen == A::eLoginScreen::WelcomeBack) {
      EXPECT_NE(screen->GetParam<rt::Ref<S::Back_Welcome>>("Back_Welcome"), nullptr);
    }
    screen->Remove();
    // Lets the closed screen and its flow settle before the next case replaces the server's
    // answer.
    driver_.TickFor(0.5);
  }
  EXPECT_EQ(
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->nickname.Value(),
      "Rnd");
}

// Runs the guest first, while the server has seen no request, so a total of zero is enough to show
// that a guest does not enter the lobby.
TEST_F(LoginScreensTest, AfterASaveAMemberEntersTheLobbyAgainAndAGuestDoesNot) {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
  S::LobbyInfo lobby;
  Answer("ILobbyService/LobbyEnter", Reply(lobby));
  SignIn(false);
  auto guest = process_.AfterSaveAccountProcess();
  ASSERT_TRUE(TickUntil([&] { return guest.IsCompleted(); }));
  EXPECT_EQ(server_.RequestCount(), 0u);

  SignIn(true);
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().SetLobbyClassificationType(
      S::LOBBY_CLASSIFICATION_TYPE::CASH);
  auto member = process_.AfterSaveAccountProcess();
  ASSERT_TRUE(TickUntil([&] { return member.IsCompleted(); }));
  // GetResult throws what the task ended with, so this tells a successful lobby entry from one
  // that merely finished.
  EXPECT_NO_THROW(member.GetResult());
  ASSERT_EQ(Paths(), std::vector<std::string>{"/ILobbyService/LobbyEnter"});
  // After CASH is stored, the request body and the reserved event popups must carry the same
  // number, 2.
  EXPECT_EQ(calls_testing::Render(server_.Requests()[0].body), "2");
  EXPECT_EQ(moves_->log, std::vector<std::string>{"lobby events 2"});
}

TEST_F(LoginScreensTest, ACancelledProviderSignInSendsNothing) {
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(true);
  // The scripted Fail stands for a player's cancel: the sign-in ends with false, not with an
  // exception.
  sdk->ScriptLogin(eng::sdk::SignInSdk::Outcome::Fail);
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::FACEBOOK, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
  struct Facebook final : A::IIn_Account_Sign {
    P LoginPlatformType() const override { return P::FACEBOOK; }
    std::string Param1() const override { return ""; }
    std::string Param2() const override { return ""; }
    bool ReloadLobby() const override { return false; }
    ErrorCallback OnError() const override { return {}; }
  };
  auto signIn = process_.SignIn(std::make_shared<Facebook>());
  ASSERT_TRUE(TickUntil([&] { return signIn.IsCompleted(); }));
  EXPECT_FALSE(signIn.GetResult());
  EXPECT_EQ(server_.RequestCount(), 0u);
  // Exactly one provider login: a cancel causes neither a retry nor a logout at the provider.
  EXPECT_EQ(sdk->Calls(), std::vector<eng::sdk::SignInSdk::Call>{eng::sdk::SignInSdk::Call::Login});
}

// A provider sign-in that the player cancels ends false, one whose provider fails (its SDK
// throws) ends with the provider's exception; neither sends anything, and the guest session is
// left as it was: still signed in with the same session key, still a guest.
TEST_F(LoginScreensTest, AFailedOrCancelledProviderSignInLeavesTheGuestSessionWorking) {
  struct Case {
    const char* name;
    P platform;
    eng::sdk::SignInSdk::Outcome outcome;
  };
  const Case cases[] = {
      {"Facebook cancelled", P::FACEBOOK, eng::sdk::SignInSdk::Outcome::Fail},
      {"Facebook failing", P::FACEBOOK, eng::sdk::SignInSdk::Outcome::Throw},
      {"Google cancelled", P::GOOGLE, eng::sdk::SignInSdk::Outcome::Fail},
      {"Google failing", P::GOOGLE, eng::sdk::SignInSdk::Outcome::Throw},
  };
  auto guest = rt::New<S::Response_Login>();
  // A key of its own lets the end of each case prove that this very session survived, not merely
  // that some session is held.
  guest->sessionKey = rt::NStr("guest-session");
  guest->accountInfo = rt::New<S::Info_Account>();
  guest->accountInfo->accountUlid = rt::NStr("GUEST1");
  // Applied once, before the loop, so damage done by one case would also show in the cases after
  // it.
  Corvel::Data::Manager_Client_Info::Instance().Apply(guest, P::GUEST);
  ASSERT_TRUE(A::Process_Login::IsSignIn());
  struct Provider final : A::IIn_Account_Sign {
    P platform = P::FACEBOOK;
    P LoginPlatformType() const override { return platform; }
    std::string Param1() const override { return ""; }
    std::string Param2() const override { return ""; }
    bool ReloadLobby() const override { return false; }
    ErrorCallback OnError() const override { return {}; }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new SDK for each case keeps one scripted outcome from carrying over to the next.
    auto sdk = std::make_shared<eng::sdk::SignInSdk>();
    sdk->SetSupported(true);
    sdk->ScriptLogin(c.outcome);
    Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
        c.platform, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
    auto provider = std::make_shared<Provider>();
    provider->platform = c.platform;
    const std::size_t before = server_.RequestCount();
    auto signIn = process_.SignIn(provider);
    // A failed task counts as completed too, so both outcomes pass here and are told apart by
    // GetResult below.
    ASSERT_TRUE(TickUntil([&] { return signIn.IsCompleted(); }));
    if (c.outcome == eng::sdk::SignInSdk::Outcome::Throw) {
      EXPECT_ANY_THROW(signIn.GetResult());
    } else {
      EXPECT_FALSE(signIn.GetResult());
    }
    // The provider is asked before the game server, so a sign-in that ends there leaves the
    // request count unchanged.
    EXPECT_EQ(server_.RequestCount(), before);
    // Read again in each case, since a sign-in could have replaced the account object.
    const auto& account = Corvel::Data::Manager_Client_Info::Instance().Info_User_Account();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->GetSessionKey(), "guest-session");
    EXPECT_FALSE(account->IsMember());
  }
}

}  // namespace login_screens_test
