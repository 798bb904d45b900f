// A sign-in that succeeds restarts the red-dot observers through the out-game port, after
// the lobby's per-session data is dropped and before the new account is applied (so the
// observers start on the new account); a banned sign-in and a failed one restart nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/info_user_login.h"

namespace sign_in_red_dots_test {

using namespace account_server_fixture;
using SignInRedDotsTest = AccountServerTest;

// Records each restart with the account the client data held at that moment.
struct RedDots final : A::ILoginOutgamePort {
  std::vector<std::string> restarts;
  void OpenHelpCS() override {}
  void RestartRedDots() override {
    const bool held =
        Corvel::Data::Manager_Client_Info::Instance().Info_User_Login_Account().Get() != nullptr;
    restarts.push_back(held ? "restart with an account held" : "restart before the account");
  }
};

TEST_F(SignInRedDotsTest, ASuccessfulSignInRestartsTheRedDotsBeforeTheAccountIsApplied) {
  struct Case {
    const char* name;
    RpcReply reply;
    std::vector<std::string> restarts;
  };
  const Case cases[] = {
      {"success", Reply(SignedIn()), {"restart before the account"}},
      {"ban", Reply(SignedIn(1)), {}},
      {"refused", Code<S::Response_Login>(ErrorCode::NOT_FOUND_ACCOUNT), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Corvel::Data::Manager_Client_Info::Instance().Reset();
    auto dots = std::make_shared<RedDots>();
    A::LoginPorts::SetOutgame(dots);
    Answer("IAccountService/Signin", c.reply);
    Answer("IAccountService/GetTOUNPP", Code<S::Response_TOU_And_PP>(ErrorCode::SUCCESS));
    auto signIn = manage_.SignIn(std::make_shared<SignInParam>());
    if (std::string(c.name) == "refused") CloseErrorBox();
    Run(signIn);
    EXPECT_EQ(dots->restarts, c.restarts);
    K::Manager_UI_Popup::CloseAll();
  }
}

}  // namespace sign_in_red_dots_test
