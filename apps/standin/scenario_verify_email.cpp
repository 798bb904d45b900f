// The e-mail verification road: a member signed in on this device with an e-mail login
// ("ada@example.com") whose address was never verified. A code asked for is "mailed" and valid
// for three minutes; any code verifies, and the verification answers the account with the
// address verified, as the later sign-ins do.
#include <string>
#include <vector>

#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"

namespace standin {

namespace scenario_verify_email {

namespace Sh = Corvel::Shared;

constexpr const char* kEmail = "ada@example.com";

// The member's account: the guest key kept, the e-mail login's key, and the verified address
// once there is one.
rt::Ref<Sh::Info_Account> MemberAccount(bool verified) {
  auto account = rt::New<Sh::Info_Account>();
  std::vector<rt::NStr> status(6, rt::NStr(""));
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::GUEST)] = rt::NStr("K");
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::EMAIL)] = rt::NStr(kEmail);
  account->loginStatus = rt::NList<rt::NStr>(status);
  if (verified) account->VerifyEmail = rt::NStr(kEmail);
  account->accountUlid = rt::NStr("A");
  return account;
}

}  // namespace scenario_verify_email

AnswerSequences VerifyEmailScenario(AnswerSequences sequences) {
  using namespace scenario_verify_email;
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  login.accountInfo = MemberAccount(false);
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};
  // Once verified, the address stays verified at the next sign-in.
  login.accountInfo = MemberAccount(true);
  // The key built in place: GCC 12 at -O1 misreads a chained concatenation's temporaries as an
  // out-of-bounds copy.
  std::string afterVerify("/IAccountService/SigninLastDevice");
  afterVerify += AnsweredAfter;
  afterVerify += "/IAccountService/Verify_Email";
  sequences[afterVerify] = {RecordBytes(login)};

  std::vector<std::vector<uint8_t>> entries;
  for (const auto& bytes : sequences["/ILobbyService/LobbyEnter"]) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(bytes);
    lobby.userInfo = rt::New<Sh::UserInfo>();
    lobby.userInfo->accountUlid = rt::NStr("A");
    lobby.userInfo->isMember = true;
    entries.push_back(RecordBytes(lobby));
  }
  sequences["/ILobbyService/LobbyEnter"] = std::move(entries);

  Sh::Request_Auth_Code code;
  code.remainSecond = 180;
  for (const char* method :
       {"/IAccountService/Request_Auth_Code", "/IAccountService/Request_Auth_CodeForAuth"}) {
    sequences[method] = {RecordBytes(code)};
  }
  Sh::Verify_Email verified;
  verified.verifyId = rt::NStr("V1");
  verified.accountInfo = MemberAccount(true);
  sequences["/IAccountService/Verify_Email"] = {RecordBytes(verified)};
  return sequences;
}

}  // namespace standin
