// The account tests' set-up: the recording loopback game server behind a connected wrapper,
// the real client data on a fresh data folder, the application's moves recorded in order,
// Google's sign-in stand-in installed as its plug-in, and the screens' parameter objects.
#pragma once

#include <gtest/gtest.h>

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
#include "netclient/calls/tests/calls_fixture.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "services/plugins/sign_in_login_plugin.h"
#include "services/plugins_provider.h"
#include "testing/servers/message_pack_text.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_ui_popup.h"

namespace account_server_fixture {

namespace A = Corvel::Account;
namespace K = Corvel::UIKit;
namespace S = Corvel::Shared;
using P = S::LOGIN_PLATFORM_TYPE;
using S::ErrorCode;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// What the operations asked of the application, in order.
struct Moves final : A::ILoginAppStateInputs, A::ILoginOutgamePort {
  // Borrowed, not owned: the vector must outlive every call made through this object.
  std::vector<std::string>* log;
  explicit Moves(std::vector<std::string>* out) : log(out) {}
  void Logout() override;
  void Restart() override;
  void ApplicationQuit() override;
  void ReloadLobby() override;
  void OpenHelpCS() override;
};

struct Texts final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

// The top-level values of a request body, each as text.
std::vector<std::string> Args(const RpcRequest& request);

rt::Ref<S::Info_Account> Account(const std::string& emailKey = "");

// The default of 0 means an answer without a block record.
S::Response_Login SignedIn(int blockType = 0);

// Status 0 says the call itself went through. A refusal by the game still travels this way, as an
// errorCode inside the body, whereas a transport failure is a reply with a non-zero status, such
// as {14, "unavailable", {}}.
template <class T>
RpcReply Reply(const T& record) {
  return RpcReply{0, "", eng::MessagePackSerializer::Serialize(record)};
}

// T has to be the record the call under test reads, for example S::Response_Login for a sign-in,
// because the body is that record serialized with its other fields at their defaults.
template <class T = S::Base_Response>
RpcReply Code(ErrorCode code) {
  T record;
  record.errorCode = code;
  return Reply(record);
}

// A fixture derived from this one that overrides SetUp or TearDown has to call these versions too:
// SetUp first, before it relies on the ports or the connection, and TearDown to close popups left
// on screen.
class AccountServerTest : public wrapper_testing::WrapperFixture {
 protected:
  AccountServerTest();
  ~AccountServerTest() override;
  void SetUp() override;
  void TearDown() override;

  void Answer(const std::string& path, RpcReply reply);
  // Runs until the task completes (the boxes it opens are answered by `press`).
  template <class T>
  void Run(T& task, double seconds = 10) {
    // A failed ASSERT leaves this function but not the calling test, which carries on with an
    // unfinished task. The task is taken by reference and so must be a named variable.
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, seconds));
  }
  // The paths come back with their leading slash, "/IAccountService/Signin", while Answer and Last
  // take them without it.
  std::vector<std::string> Paths() const;
  std::optional<RpcRequest> Last(const std::string& path) const;
  // The open boxes, each as its title key.
  static std::vector<std::string> Boxes();
  // Presses OK on the open error box once it is up.
  void CloseErrorBox();
  static void SignInAsGuest();
  // Asks static state, so the answer does not depend on which ManageAccount did the signing in.
  static bool HeldSession() { return A::Process_Login::IsSignIn(); }

  testing_support::TempDataFolder folder_;
  // Filled through raw pointers held by Moves and by the parameter objects a test points here;
  // clear it in place between cases.
  std::vector<std::string> moves_;
  std::shared_ptr<eng::sdk::SignInSdk> google_;
  A::ManageAccount manage_;
};

// Parameter objects as the screens fill them.
struct SignInParam final : A::IIn_Account_Sign {
  P type = P::EMAIL;
  std::string p1 = "me@x.io", p2 = "pw-secret";
  bool reload = false;
  // May stay null, since OnError's callback checks it before writing.
  std::vector<std::string>* log = nullptr;
  P LoginPlatformType() const override { return type; }
  std::string Param1() const override { return p1; }
  std::string Param2() const override { return p2; }
  bool ReloadLobby() const override { return reload; }
  ErrorCallback OnError() const override;
};

struct SignUpParam final : A::IAccountSignUp {
  P type = P::GOOGLE;
  // Must be set before the callback for a key in use can run, as that callback writes without a
  // check.
  std::vector<std::string>* log = nullptr;
  P LoginPlatformType() const override { return type; }
  std::string Param1() const override { return "g-user"; }
  std::string Param2() const override { return ""; }
  std::string AuthCode() const override { return "1234"; }
  std::function<void(P)> OnExistLoginKeyError() const override;
  rt::DateTime Birthday() const override { return rt::DateTime(2000, 1, 2); }
};

struct RegisterParam final : A::IAccountRegister {
  // A registration that succeeds can leave this null; one expected to meet an existing guest needs
  // it set.
  std::vector<std::string>* log = nullptr;
  std::string Nickname() const override { return "Newbie"; }
  Corvel::Item::ProfileData ProfileData() const override;
  std::function<void()> OnExistGuestError() const override;
};

struct PasswordParam final : A::IAccountChangePassword {
  // Both callbacks write here under different names, so a test can tell which of the two passwords
  // was refused. Set it before either can run.
  std::vector<std::string>* log = nullptr;
  std::string Email() const override { return "new@x.io"; }
  std::string VerifyId() const override { return "verify-1"; }
  std::string OldPassword() const override { return "old-pw"; }
  std::string NewPassword() const override { return "new-pw"; }
  std::function<void()> OnPasswordError() const override;
  std::function<void()> OnNewPasswordError() const override;
};

struct AuthCodeParam final : A::IAccountAuthCode {
  // Set this before handing the object over to choose which kind of code is requested.
  A::Request_Auth_CodeType kind = A::Request_Auth_CodeType::Default;
  A::Request_Auth_CodeType RequestType() const override { return kind; }
  P LoginPlatformType() const override { return P::EMAIL; }
  std::string Param() const override { return "me@x.io"; }
};

struct VerifyParam final : A::IAccountVerifyEmail {
  // Change this to take the other verification routes; the address and code stay the same.
  A::Verify_EmailType kind = A::Verify_EmailType::VerifyOnly;
  std::string Email() const override { return "me@x.io"; }
  std::string AuthCode() const override { return "9876"; }
  A::Verify_EmailType VerifyType() const override { return kind; }
};

}  // namespace account_server_fixture
