// The account operations against the recording loopback game server: each operation's call
// and arguments as the call table sends them, the client data after a success and after a
// failure, the ban boxes (a banned sign-in ends false and incomplete), the per-code reactions
// after the error box has closed, and the start-up sign-in's answers.
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "account/login/process/manage_account.h"
#include "account/login/process/process_login.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/runtime/static_reset.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_ui_popup.h"

namespace account_operations_test {

namespace A = Corvel::Account;
namespace K = Corvel::UIKit;
namespace S = Corvel::Shared;
using P = S::LOGIN_PLATFORM_TYPE;
using S::ErrorCode;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// What the operations asked of the application, in order.
struct Moves final : A::ILoginAppStateInputs, A::ILoginOutgamePort {
  std::vector<std::string>* log;
  explicit Moves(std::vector<std::string>* out) : log(out) {}
  void Logout() override { log->push_back("logout"); }
  void Restart() override { log->push_back("restart"); }
  void ApplicationQuit() override { log->push_back("quit"); }
  void ReloadLobby() override { log->push_back("reload lobby"); }
  void OpenHelpCS() override { log->push_back("help"); }
};

struct Texts final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    static const std::map<std::string, std::string, std::less<>> formats = {
        {"loginban_popup_date", "Until {0}"}, {"responsible_gaming_login_popup_date", "From {0} to {1}"}};
    auto it = formats.find(key);
    return it != formats.end() ? it->second : "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

// The top-level values of a request body, each as text.
std::vector<std::string> Args(const RpcRequest& request) {
  auto handle = msgpack::unpack(reinterpret_cast<const char*>(request.body.data()), request.body.size());
  const msgpack::object& o = handle.get();
  std::vector<std::string> args;
  if (o.type != msgpack::type::ARRAY) return {calls_testing::Render(request.body)};
  for (uint32_t i = 0; i < o.via.array.size; ++i) {
    std::ostringstream out;
    calls_testing::RenderTo(out, o.via.array.ptr[i]);
    args.push_back(out.str());
  }
  return args;
}

rt::Ref<S::Info_Account> Account(const std::string& emailKey = "") {
  auto account = rt::New<S::Info_Account>();
  account->loginStatus = rt::NList<rt::NStr>{rt::NStr("guest-key"), rt::NStr(""), rt::NStr(emailKey), rt::NStr(""),
                                             rt::NStr(""), rt::NStr("")};
  return account;
}

S::Response_Login SignedIn(int blockType = 0) {
  S::Response_Login login;
  login.sessionKey = rt::NStr("session-9");
  login.accountInfo = Account();
  if (blockType != 0) {
    login.blockInfo = rt::New<S::BlockInfo>();
    login.blockInfo->blockType = blockType;
    login.blockInfo->startDate = rt::DateTime(2026, 3, 4, 5, 6, 7);
    login.blockInfo->endDate = rt::DateTime(2027, 11, 12, 13, 14, 15);
  }
  return login;
}

template <class T>
RpcReply Reply(const T& record) {
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}

template <class T = S::Base_Response>
RpcReply Code(ErrorCode code) {
  T record;
  record.errorCode = code;
  return Reply(record);
}

class AccountOperationsTest : public wrapper_testing::WrapperFixture {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    auto moves = std::make_shared<Moves>(&moves_);
    A::LoginPorts::SetAppState(moves);
    A::LoginPorts::SetOutgame(moves);
    auto sdk = std::make_shared<eng::sdk::SignInSdk>();
    sdk->SetSupported(true);
    google_ = sdk;
    Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(P::GOOGLE,
                                                                  std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
    Connected();
  }
  void TearDown() override { K::Manager_UI_Popup::CloseAll(); }

  void Answer(const std::string& path, RpcReply reply) {
    server.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
  }
  // Runs until the task completes (the boxes it opens are answered by `press`).
  template <class T>
  void Run(T& task, double seconds = 10) {
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, seconds));
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const RpcRequest& request : server.Requests()) paths.push_back(request.method);
    return paths;
  }
  std::optional<RpcRequest> Last(const std::string& path) const {
    std::optional<RpcRequest> found;
    for (const RpcRequest& request : server.Requests()) {
      if (request.method == "/" + path) found = request;
    }
    return found;
  }
  // The open boxes, each as its title key.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> titles;
    for (const auto& box : K::Manager_UI_Popup::OpenBoxes()) titles.push_back(box->TitleKey());
    return titles;
  }
  // Presses OK on the open error box once it is up.
  void CloseErrorBox() {
    ASSERT_TRUE(driver.TickUntilWithin([] { return !K::Manager_UI_Popup::OpenBoxes().empty(); }, 10));
    auto box = K::Manager_UI_Popup::OpenBoxes().front();
    moves_.push_back("box " + box->TitleKey() + ": " + box->MessageText());
    box->PressOk();
  }
  static void SignInAsGuest() {
    auto login = rt::New<S::Response_Login>(SignedIn());
    Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::GUEST);
  }
  static bool HeldSession() { return A::Process_Login::IsSignIn(); }

  testing_support::TempDataFolder folder_;
  std::vector<std::string> moves_;
  std::shared_ptr<eng::sdk::SignInSdk> google_;
  A::ManageAccount manage_;
};

// Parameter objects as the screens fill them.
struct SignInParam final : A::IIn_Account_Sign {
  P type = P::EMAIL;
  std::string p1 = "me@x.io", p2 = "pw-secret";
  bool reload = false;
  std::vector<std::string>* log = nullptr;
  P LoginPlatformType() const override { return type; }
  std::string Param1() const override { return p1; }
  std::string Param2() const override { return p2; }
  bool ReloadLobby() const override { return reload; }
  ErrorCallback OnError() const override {
    auto* out = log;
    return [out](P t, ErrorCode code) {
      if (out) out->push_back("OnError " + rt::ToString(t) + " " + rt::ToString(code));
    };
  }
};

struct SignUpParam final : A::IAccountSignUp {
  P type = P::GOOGLE;
  std::vector<std::string>* log = nullptr;
  P LoginPlatformType() const override { return type; }
  std::string Param1() const override { return "g-user"; }
  std::string Param2() const override { return ""; }
  std::string AuthCode() const override { return "1234"; }
  std::function<void(P)> OnExistLoginKeyError() const override {
    auto* out = log;
    return [out](P t) { out->push_back("OnExistLoginKeyError " + rt::ToString(t)); };
  }
  rt::DateTime Birthday() const override { return rt::DateTime(2000, 1, 2); }
};

struct RegisterParam final : A::IAccountRegister {
  std::vector<std::string>* log = nullptr;
  std::string Nickname() const override { return "Newbie"; }
  Corvel::Item::ProfileData ProfileData() const override {
    return Corvel::Item::ProfileData::Create(7, 0, 0, 3, 0, nullptr, "");
  }
  std::function<void()> OnExistGuestError() const override {
    auto* out = log;
    return [out] { out->push_back("OnExistGuestError"); };
  }
};

struct PasswordParam final : A::IAccountChangePassword {
  std::vector<std::string>* log = nullptr;
  std::string Email() const override { return "new@x.io"; }
  std::string VerifyId() const override { return "verify-1"; }
  std::string OldPassword() const override { return "old-pw"; }
  std::string NewPassword() const override { return "new-pw"; }
  std::function<void()> OnPasswordError() const override {
    auto* out = log;
    return [out] { out->push_back("OnPasswordError"); };
  }
  std::function<void()> OnNewPasswordError() const override {
    auto* out = log;
    return [out] { out->push_back("OnNewPasswordError"); };
  }
};

struct AuthCodeParam final : A::IAccountAuthCode {
  A::Request_Auth_CodeType kind = A::Request_Auth_CodeType::Default;
  A::Request_Auth_CodeType RequestType() const override { return kind; }
  P LoginPlatformType() const override { return P::EMAIL; }
  std::string Param() const override { return "me@x.io"; }
};

struct VerifyParam final : A::IAccountVerifyEmail {
  A::Verify_EmailType kind = A::Verify_EmailType::VerifyOnly;
  std::string Email() const override { return "me@x.io"; }
  std::string AuthCode() const override { return "9876"; }
  A::Verify_EmailType VerifyType() const override { return kind; }
};

TEST_F(AccountOperationsTest, EachOperationSendsItsCallWithItsArguments) {
  Answer("IAccountService/CancelAccount_Unreg", Reply(SignedIn()));
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::SUCCESS));
  for (const char* path : {"IAccountService/Request_Auth_CodeForAuth", "IAccountService/Request_Auth_CodeForSignup",
                           "IAccountService/Request_Auth_Code"}) {
    Answer(path, Code<S::Request_Auth_Code>(ErrorCode::SUCCESS));
  }
  for (const char* path :
       {"IAccountService/Verify_EmailSignup", "IAccountService/Verify_EmailForPassword", "IAccountService/Verify_Email"}) {
    Answer(path, Code<S::Verify_Email>(ErrorCode::SUCCESS));
  }
  Answer("IAccountService/Platform_AddCheckEmail", Code(ErrorCode::SUCCESS));
  Answer("IAccountService/CheckEmail", Code(ErrorCode::SUCCESS));

  struct Case {
    const char* name;
    std::function<eng::task::Task<void>()> run;
    const char* path;
    std::vector<std::string> args;
  };
  auto code = [](A::Request_Auth_CodeType kind) {
    auto param = std::make_shared<AuthCodeParam>();
    param->kind = kind;
    return param;
  };
  auto verify = [](A::Verify_EmailType kind) {
    auto param = std::make_shared<VerifyParam>();
    param->kind = kind;
    return param;
  };
  auto drop = [](auto task) -> eng::task::Task<void> { co_await std::move(task); };
  const Case cases[] = {
      {"UnregistCancel", [&] { return drop(manage_.UnregistCancel(P::GUEST, "ulid-5")); },
       "IAccountService/CancelAccount_Unreg", {R"("device-0001")", R"("ulid-5")"}},
      {"ChangePassword", [&] { return drop(manage_.ChangePassword(std::make_shared<PasswordParam>())); },
       "IAccountService/EmailPasswordChange",
       {R"("device-0001")", R"("new@x.io")", R"("verify-1")", R"("old-pw")", R"("new-pw")"}},
      {"RequestAuthCode Auth", [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::Auth))); },
       "IAccountService/Request_Auth_CodeForAuth", {R"("device-0001")", "2", R"("me@x.io")"}},
      {"RequestAuthCode SignUp", [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::SignUp))); },
       "IAccountService/Request_Auth_CodeForSignup", {R"("device-0001")", "2", R"("me@x.io")"}},
      {"RequestAuthCode Default", [&] { return drop(manage_.RequestAuthCode(code(A::Request_Auth_CodeType::Default))); },
       "IAccountService/Request_Auth_Code", {R"("device-0001")", "2", R"("me@x.io")"}},
      {"VerifyEmail SignUp", [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::SignUp))); },
       "IAccountService/Verify_EmailSignup", {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"VerifyEmail Password", [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::Password))); },
       "IAccountService/Verify_EmailForPassword", {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"VerifyEmail VerifyOnly", [&] { return drop(manage_.VerifyEmail(verify(A::Verify_EmailType::VerifyOnly))); },
       "IAccountService/Verify_Email", {R"("device-0001")", R"("me@x.io")", R"("9876")"}},
      {"CheckEmail signed in", [&] { return drop(manage_.CheckEmail("me@x.io")); },
       "IAccountService/Platform_AddCheckEmail", {R"("me@x.io")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = c.run();
    Run(task);
    auto request = Last(c.path);
    ASSERT_TRUE(request.has_value());
    const std::vector<std::string> args = Args(*request);
    ASSERT_GE(args.size(), c.args.size());
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + c.args.size()), c.args);
  }
  // The cancel signed the player in; the password change moved the e-mail everywhere.
  EXPECT_TRUE(HeldSession());
  EXPECT_TRUE(manage_.IsSignInComplete());
  auto& info = Corvel::Data::Manager_Client_Info::Instance();
  EXPECT_EQ(info.Info_User_Login_Account().GetLogin_PlatformKey(P::EMAIL), "new@x.io");
  EXPECT_EQ(info.Able_User_Withdraw().InformEmail, "new@x.io");

  // Signed out, the e-mail check asks the other call.
  info.Info_User_Local().SignOut();
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  auto check = manage_.CheckEmail("me@x.io");
  Run(check);
  EXPECT_TRUE(Last("IAccountService/CheckEmail").has_value());
}

TEST_F(AccountOperationsTest, AFailedOperationAnswersFalseAndLeavesTheClientDataAsItWas) {
  SignInAsGuest();
  auto member = rt::New<S::MemberInfo>();
  member->FirstName = rt::NStr("Ada");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Apply(member);
  Answer("IAccountService/SetMemberInfo", Code(ErrorCode::NOT_FOUND_ACCOUNT));
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::INVALID_PASSWORD));
  auto sent = rt::New<S::MemberInfo>();
  sent->FirstName = rt::NStr("Grace");
  auto set = manage_.SetMemberInfo(sent);
  CloseErrorBox();
  Run(set);
  EXPECT_FALSE(set.GetResult());
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Get()->FirstName.Value(), "Ada");

  auto param = std::make_shared<PasswordParam>();
  param->log = &moves_;
  auto change = manage_.ChangePassword(param);
  CloseErrorBox();
  Run(change);
  EXPECT_FALSE(change.GetResult());
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().GetLogin_PlatformKey(P::EMAIL), "");
  EXPECT_EQ(moves_.back(), "OnPasswordError");

  // A success applies the record that was sent, not the answer.
  Answer("IAccountService/SetMemberInfo", Code(ErrorCode::SUCCESS));
  auto ok = manage_.SetMemberInfo(sent);
  Run(ok);
  EXPECT_TRUE(ok.GetResult());
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Member().Get(), sent);
}

TEST_F(AccountOperationsTest, AnEmptyAddressIsNotChecked) {
  auto check = manage_.CheckEmail("");
  Run(check);
  EXPECT_FALSE(check.GetResult());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AccountOperationsTest, ALostSignInAnswerIsNotSentAgain) {
  Answer("IAccountService/Signin", RpcReply{14, "unavailable", {}});
  auto param = std::make_shared<SignInParam>();
  auto signIn = manage_.SignIn(param);
  Run(signIn, 30);
  EXPECT_FALSE(signIn.GetResult());
  EXPECT_EQ(Paths(), std::vector<std::string>{"/IAccountService/Signin"});
  EXPECT_FALSE(HeldSession());
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());  // the wrapper told the player
}

TEST_F(AccountOperationsTest, ABanShowsItsBoxAndEndsTheSignInFalseAndIncomplete) {
  struct Case {
    int blockType;
    bool banned;
    const char* title;
    std::string message;
  };
  const Case cases[] = {
      {1, true, "loginban_popup_title", "<loginban_popup_text>\n\nUntil 11-12-2027 13:14:15"},
      {4, true, "responsible_gaming_login_popup_title",
       "<responsible_gaming_login_popup_text>\n\nFrom 03-04-2026 to 11-12-2027"},
      {2, false, "", ""},
      {3, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType);
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    moves_.clear();
    Answer("IAccountService/SigninLastDevice", Reply(SignedIn(c.blockType)));
    Answer("IAccountService/Signin", Reply(SignedIn(c.blockType)));
    auto autoSignIn = manage_.AutoSignIn(P::GUEST, "");
    Run(autoSignIn);
    EXPECT_EQ(autoSignIn.GetResult(), !c.banned);
    EXPECT_EQ(manage_.IsSignInComplete(), !c.banned);
    EXPECT_EQ(HeldSession(), !c.banned);
    auto param = std::make_shared<SignInParam>();
    param->reload = true;
    const std::size_t before = server.RequestCount();
    auto signIn = manage_.SignIn(param);
    if (!c.banned) {
      // The terms step runs before the lobby reloads.
      Answer("IAccountService/GetTOUNPP", Code<S::Response_TOU_And_PP>(ErrorCode::SUCCESS));
    }
    Run(signIn);
    EXPECT_EQ(signIn.GetResult(), !c.banned);
    if (!c.banned) {
      EXPECT_EQ(moves_, std::vector<std::string>{"reload lobby"});
      EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());
      continue;
    }
    EXPECT_EQ(server.RequestCount(), before + 1);  // no terms step
    EXPECT_TRUE(moves_.empty());                   // no reload
    auto boxes = K::Manager_UI_Popup::OpenBoxes();
    ASSERT_FALSE(boxes.empty());
    auto box = boxes.front();
    EXPECT_EQ(box->TitleKey(), c.title);
    EXPECT_EQ(box->MessageText(), c.message);
    EXPECT_FALSE(box->UseClose());
    if (c.blockType == 4) {
      EXPECT_EQ(box->OkKey(), "responsible_gaming_login_popup_button");
      EXPECT_EQ(box->NoKey(), "responsible_gaming_login_popup_help");
      box->PressNo();  // help: the box stays
      EXPECT_TRUE(box->IsOpen());
      EXPECT_EQ(moves_, std::vector<std::string>{"help"});
    }
    box->PressOk();
    EXPECT_EQ(moves_.back(), "quit");
    K::Manager_UI_Popup::CloseAll();
  }
}

TEST_F(AccountOperationsTest, TheSilentSignInAnswersEachCode) {
  struct Case {
    ErrorCode code;
    std::vector<std::string> moves;
    bool boxFirst;
  };
  const Case cases[] = {
      {ErrorCode::NOT_FOUND_ACCOUNT, {"box error_popup_title: <NOT_FOUND_ACCOUNT>", "logout"}, true},
      {ErrorCode::SERVER_MAINTENANCE, {"box error_popup_title: <SERVER_MAINTENANCE>", "restart"}, true},
      {ErrorCode::UNREG_ACCOUNT, {"logout"}, false},  // no cancel window: the account stays closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::ToString(c.code));
    moves_.clear();
    Answer("IAccountService/SigninLastDevice", Code<S::Response_Login>(c.code));
    auto task = manage_.AutoSignIn(P::GUEST, "");
    if (c.boxFirst) {
      driver.Tick(5);
      EXPECT_TRUE(moves_.empty());  // nothing moves while the box is up
      CloseErrorBox();
    }
    Run(task);
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(moves_, c.moves);
    EXPECT_FALSE(HeldSession());
  }
  // Welcome back: the welcome-back query runs and the sign-in answers false.
  moves_.clear();
  Answer("IAccountService/SigninLastDevice", Code<S::Response_Login>(ErrorCode::WELCOME_BACK));
  S::Back_Welcome welcome;
  welcome.errorCode = ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = P::GUEST;
  welcome.lastLoginKey = rt::NStr("guest-77");
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  auto back = manage_.AutoSignIn(P::GUEST, "");
  Run(back);
  EXPECT_FALSE(back.GetResult());
  EXPECT_TRUE(Last("IAccountService/CheckBack_Welcome").has_value());
}

TEST_F(AccountOperationsTest, AWelcomeBackGuestSignsInSilentlyAndAnotherCodeRestarts) {
  S::Back_Welcome welcome;
  welcome.errorCode = ErrorCode::WELCOME_BACK;
  welcome.lastLoginType = P::GUEST;
  welcome.lastLoginKey = rt::NStr("guest-77");
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  Answer("IAccountService/SigninLastDevice", Reply(SignedIn()));
  auto task = manage_.Back_Welcome(true);
  Run(task);
  ASSERT_TRUE(driver.TickUntilWithin([&] { return manage_.IsSignInComplete(); }, 10));
  auto request = Last("IAccountService/SigninLastDevice");
  ASSERT_TRUE(request.has_value());
  const auto args = Args(*request);
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 3),
            (std::vector<std::string>{R"("device-0001")", "0", R"("guest-77")"}));
  EXPECT_TRUE(K::Manager_UI_Popup::OpenBoxes().empty());

  moves_.clear();
  welcome.errorCode = ErrorCode::SUCCESS;
  Answer("IAccountService/CheckBack_Welcome", Reply(welcome));
  auto other = manage_.Back_Welcome(true);
  CloseErrorBox();
  Run(other);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "restart");
}

TEST_F(AccountOperationsTest, PerCodeReactionsRunAfterTheErrorBoxHasClosed) {
  // Sign-up with a provider user that exists: provider logout, box, then the callback.
  google_->SetSignedInUser("g-user");
  Answer("IAccountService/GetRandomNickName", Reply(rt::NStr("Rnd")));
  Answer("IAccountService/Signup", Code<S::Response_Login>(ErrorCode::EXIST_PLATFORM_USER));
  auto signUp = std::make_shared<SignUpParam>();
  signUp->log = &moves_;
  auto up = manage_.SignUp(signUp);
  ASSERT_TRUE(driver.TickUntilWithin([] { return !K::Manager_UI_Popup::OpenBoxes().empty(); }, 10));
  EXPECT_FALSE(google_->IsLoggedIn());
  EXPECT_TRUE(moves_.empty());
  CloseErrorBox();
  Run(up);
  EXPECT_FALSE(up.GetResult());
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnExistLoginKeyError GOOGLE");

  // The same password: only the new-password callback.
  moves_.clear();
  Answer("IAccountService/EmailPasswordChange", Code(ErrorCode::SAME_PASSWORD));
  auto password = std::make_shared<PasswordParam>();
  password->log = &moves_;
  auto change = manage_.ChangePassword(password);
  CloseErrorBox();
  Run(change);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnNewPasswordError");

  // A guest account on the device already: the guest callback, and nothing signed in.
  moves_.clear();
  Answer("IAccountService/Signup", Code<S::Response_Login>(ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT));
  auto reg = std::make_shared<RegisterParam>();
  reg->log = &moves_;
  auto registering = manage_.Register(reg);
  CloseErrorBox();
  Run(registering);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(moves_[1], "OnExistGuestError");
  EXPECT_FALSE(HeldSession());
  EXPECT_FALSE(manage_.IsFirstLaunch());
}

TEST_F(AccountOperationsTest, AnOperationOutlivesTheObjectThatStartedIt) {
  Answer("IAccountService/SigninLastDevice", RpcReply{0, "", eng::MessagePackSerializer::Serialize(SignedIn()), 300});
  auto owner = std::make_unique<A::ManageAccount>();
  auto task = owner->AutoSignIn(P::GUEST, "");
  owner.reset();
  Run(task);
  EXPECT_TRUE(task.GetResult());
  EXPECT_TRUE(HeldSession());
}

}  // namespace account_operations_test
