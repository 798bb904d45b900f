// A sign-in through the account operations keeps its session key and its login platform in
// the protected store only: a fresh reader of the client data finds them there, and neither
// they nor the typed address or password reach the plain settings file, nor the protected
// file in clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/info_user_local.h"
#include "engine/platform/application.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "foundation/core/util.h"

namespace sign_in_protected_store_test {

using namespace account_server_fixture;
using SignInProtectedStoreTest = AccountServerTest;

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

TEST_F(SignInProtectedStoreTest, TheSessionAndLoginPlatformStayInTheProtectedStoreOnly) {
  auto login = SignedIn();
  login.accountInfo = Account("me@x.io");
  Answer("IAccountService/Signin", Reply(login));
  Answer("IAccountService/GetTOUNPP", Code<S::Response_TOU_And_PP>(ErrorCode::SUCCESS));
  auto param = std::make_shared<SignInParam>();
  auto signIn = manage_.SignIn(param);
  Run(signIn);
  ASSERT_TRUE(signIn.GetResult());

  Corvel::Data::Info_User_Local local;
  const std::string prefix =
      eng::Application::identifier() + "." + ::Util::Runtime::Util::GetBuildType();
  auto& store = eng::ProtectedStore::Shared();
  EXPECT_EQ(store.GetString(prefix + ".SessionKeyV2"), "session-9");
  EXPECT_EQ(store.GetString(prefix + ".LoginPlatform"), "EMAIL|guest-key||me@x.io|||");
  EXPECT_TRUE(local.HasSignedIn());

  eng::StoredSettings::SaveShared();
  const std::string plain = Slurp(folder_.Path() / eng::StoredSettings::kFileName);
  for (const char* secret :
       {"session-9", "SessionKeyV2", "LoginPlatform", "me@x.io", "pw-secret"}) {
    EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
  }
  const std::string protectedFile = Slurp(store.FilePath());
  EXPECT_FALSE(protectedFile.empty());
  for (const char* secret : {"session-9", "me@x.io"}) {
    EXPECT_EQ(protectedFile.find(secret), std::string::npos) << secret;
  }
}

}  // namespace sign_in_protected_store_test
