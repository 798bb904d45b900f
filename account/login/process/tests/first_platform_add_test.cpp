// The first platform add's provider adapter sent through the account operations against the
// recording loopback game server: the provider's user id as the login key with the other keys
// empty, the wrapped screen's birthday and type, and the wrapped screen's reaction to a login
// key already in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/login/process/tests/account_server_fixture.h"

namespace first_platform_add_test {

using namespace account_server_fixture;
using FirstPlatformAddTest = AccountServerTest;
using Adapter = A::Login_Platform::First_Account_Add_Platform;

// What the screen typed; its reaction to a key in use is written to the log.
struct Screen final : A::IFirst_Account_Add_Platform {
  std::vector<std::string>* log = nullptr;
  P LoginPlatformType() const override { return P::GOOGLE; }
  std::string Param1() const override { return "typed"; }
  std::string Param2() const override { return "typed2"; }
  std::string AuthCode() const override { return "4321"; }
  std::function<void(P)> OnExistLoginKeyError() const override {
    auto* out = log;
    return [out](P type) { out->push_back("OnExistLoginKeyError " + rt::ToString(type)); };
  }
  rt::DateTime Birthday() const override { return rt::DateTime(2001, 2, 3); }
};

TEST_F(FirstPlatformAddTest, TheProviderUserIsTheKeyAndTheScreensBirthdayTypeAndReactionGoThrough) {
  SignInAsGuest();
  // The birthday as the update sends it on its own.
  Answer("IAccountService/UpdateBirthDay", Code(ErrorCode::SUCCESS));
  auto reference = manage_.UpdateBirthday(rt::DateTime(2001, 2, 3));
  Run(reference);
  const std::vector<std::string> birthday = Args(*Last("IAccountService/UpdateBirthDay"));

  struct Case {
    const char* name;
    std::string user;
    RpcReply reply;
    bool result;
    std::vector<std::string> moves;
  };
  S::Platform_Add added;
  added.accountInfo = Account();
  const Case cases[] = {
      {"a provider user",
       "g-55",
       Reply(added),
       true,
       {"box regist_complete_popup_title: <regist_complete_popup_text>"}},
      {"no user",
       "",
       Reply(added),
       true,
       {"box regist_complete_popup_title: <regist_complete_popup_text>"}},
      {"the key in use",
       "g-55",
       Code<S::Platform_Add>(ErrorCode::EXIST_PLATFORM_USER),
       false,
       {"box error_popup_title: <EXIST_PLATFORM_USER>", "OnExistLoginKeyError GOOGLE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moves_.clear();
    const std::size_t before = server.RequestCount();
    Answer("IAccountService/Platform_Add", c.reply);
    auto screen = std::make_shared<Screen>();
    screen->log = &moves_;
    const auto adapter = std::make_shared<Adapter>(screen, c.user);
    EXPECT_EQ(adapter->Birthday(), rt::DateTime(2001, 2, 3));
    auto add = manage_.Platform_AddFirst(adapter);
    CloseErrorBox();
    Run(add);
    EXPECT_EQ(add.GetResult(), c.result);
    EXPECT_EQ(moves_, c.moves);
    EXPECT_EQ(Args(*Last("IAccountService/Platform_Add")),
              (std::vector<std::string>{R"("device-0001")", "4", "\"" + c.user + "\"", R"("")",
                                        R"("")"}));
    const std::vector<std::string> paths = Paths();
    ASSERT_GE(paths.size(), before);
    const std::vector<std::string> sent(paths.begin() + static_cast<std::ptrdiff_t>(before),
                                        paths.end());
    if (c.result) {
      EXPECT_EQ(sent, (std::vector<std::string>{"/IAccountService/Platform_Add",
                                                "/IAccountService/UpdateBirthDay"}));
      EXPECT_EQ(Args(*Last("IAccountService/UpdateBirthDay")), birthday);
    } else {
      EXPECT_EQ(sent, std::vector<std::string>{"/IAccountService/Platform_Add"});
    }
  }
}

}  // namespace first_platform_add_test
