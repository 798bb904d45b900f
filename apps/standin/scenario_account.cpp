// The account road: a guest who saves the account with an e-mail login, signs in with it again
// after a log-out, edits the profile, changes the password and asks for the account's deletion.
// The phone road: a member whose phone login the device last used, who signs in with the
// number and the code texted to it. A device whose guest registration is refused because it
// already holds a guest account, and one the welcome-back answer says holds a guest account.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_account {

namespace Sh = Corvel::Shared;

constexpr const char* kEmail = "player@example.com";

// The account once the e-mail login is added: the guest key kept, the e-mail login's key and
// the verified address.
rt::Ref<Sh::Info_Account> EmailAccount() {
  auto account = rt::New<Sh::Info_Account>();
  std::vector<rt::NStr> status(6);
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::GUEST)] = rt::NStr("K");
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::EMAIL)] = rt::NStr(kEmail);
  account->loginStatus = rt::NList<rt::NStr>(status);
  account->VerifyEmail = rt::NStr(kEmail);
  account->accountUlid = rt::NStr("A");
  return account;
}

// The member of the phone road: the guest key kept and the phone login's key.
rt::Ref<Sh::Info_Account> PhoneAccount(const char* number) {
  auto account = rt::New<Sh::Info_Account>();
  std::vector<rt::NStr> status(6);
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::GUEST)] = rt::NStr("K");
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::PHONE)] = rt::NStr(number);
  account->loginStatus = rt::NList<rt::NStr>(status);
  account->accountUlid = rt::NStr("A");
  return account;
}

}  // namespace scenario_account

AnswerSequences AccountScenario(AnswerSequences sequences) {
  using namespace scenario_account;
  // The code the stand-in "mails": it is valid for three minutes.
  Sh::Request_Auth_Code code;
  code.remainSecond = 180;
  for (const char* method :
       {"/IAccountService/Request_Auth_CodeForSignup", "/IAccountService/Request_Auth_Code",
        "/IAccountService/Request_Auth_CodeForAuth"}) {
    sequences[method] = {RecordBytes(code)};
  }
  Sh::Verify_Email verified;
  verified.verifyId = rt::NStr("V1");
  verified.accountInfo = EmailAccount();
  for (const char* method : {"/IAccountService/Verify_EmailSignup", "/IAccountService/Verify_Email",
                             "/IAccountService/Verify_EmailForPassword"}) {
    sequences[method] = {RecordBytes(verified)};
  }
  Sh::Platform_Add added;
  added.accountInfo = EmailAccount();
  sequences["/IAccountService/Platform_Add"] = {RecordBytes(added)};

  // The device is first the guest's; after the log-out it names the e-mail login saved on it,
  // which the client offers to sign in with.
  Sh::Back_Welcome guest;
  guest.errorCode = Sh::ErrorCode::WELCOME_BACK;
  guest.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
  guest.lastLoginKey = rt::NStr("K");
  Sh::Back_Welcome returning;
  returning.errorCode = Sh::ErrorCode::WELCOME_BACK;
  returning.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::EMAIL;
  returning.lastLoginKey = rt::NStr(kEmail);
  returning.deviceConnectAccountCount = 1;
  returning.nickname = rt::NStr("Ada");
  sequences["/IAccountService/CheckBack_Welcome"] = {RecordBytes(guest), RecordBytes(returning)};

  // Signing in again with the e-mail login, and a sign-up, give the same member.
  Sh::Response_Login login;
  login.sessionKey = rt::NStr(kIssuedSessionKey);
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.accountInfo = EmailAccount();
  sequences["/IAccountService/Signin"] = {RecordBytes(login)};
  sequences["/IAccountService/Signup"] = {RecordBytes(login)};

  // The guest has won a little cash, so the side menu's login asks to save the account first.
  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.bonusCash = rt::Decimal::Parse("1.00");
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  // The lobby's own summary says guest at first; every later entry (after the save, after the
  // sign-in) says member.
  const auto lobbyAs = [&](bool isMember) {
    auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
        sequences["/ILobbyService/LobbyEnter"].front());
    lobby.userInfo = rt::New<Sh::UserInfo>();
    lobby.userInfo->accountUlid = rt::NStr("A");
    lobby.userInfo->isMember = isMember;
    return RecordBytes(lobby);
  };
  sequences["/ILobbyService/LobbyEnter"] = {lobbyAs(false), lobbyAs(true)};

  // Saving the account reloads the lobby, which reads the finished rooms' results: none yet.
  sequences["/ILobbyService/Result_Game_Room"] = {RecordBytes(Sh::List_Game_Room_Result_Info{})};

  Sh::MemberInfo member;
  member.FirstName = rt::NStr("Ada");
  member.LastName = rt::NStr("Player");
  sequences["/IAccountService/GetMemberInfo"] = {RecordBytes(member)};
  // A deletion asked for is done a week after the day the road runs on.
  Sh::Account_Unreg unreg;
  unreg.unregDate = rt::DateTime(2027, 1, 9, 12, 0, 0, rt::DateTimeKind::Utc);
  sequences["/ILobbyService/Account_Unreg"] = {RecordBytes(unreg)};
  // CheckEmail, CheckAuthCode, ChangeProfile(_v2), ChangeCeremony and SetMemberInfo answer the
  // default success; their refusals come from --status.
  return sequences;
}

AnswerSequences PhoneSignInScenario(AnswerSequences sequences) {
  using namespace scenario_account;
  constexpr const char* kPhone = "+12025550123";
  // The code the stand-in "texts": any code of the right length signs in, for three minutes.
  Sh::Request_Auth_Code code;
  code.remainSecond = 180;
  sequences["/IAccountService/Request_Auth_CodeForAuth"] = {RecordBytes(code)};
  // The device names the member's phone login, which the client offers to sign in with.
  Sh::Back_Welcome returning;
  returning.errorCode = Sh::ErrorCode::WELCOME_BACK;
  returning.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::PHONE;
  returning.lastLoginKey = rt::NStr(kPhone);
  returning.deviceConnectAccountCount = 1;
  returning.nickname = rt::NStr("Ada");
  sequences["/IAccountService/CheckBack_Welcome"] = {RecordBytes(returning)};
  Sh::Response_Login login;
  login.sessionKey = rt::NStr(kIssuedSessionKey);
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  login.accountInfo = PhoneAccount(kPhone);
  sequences["/IAccountService/Signin"] = {RecordBytes(login)};
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      sequences["/ILobbyService/LobbyEnter"].front());
  lobby.userInfo = rt::New<Sh::UserInfo>();
  lobby.userInfo->accountUlid = rt::NStr("A");
  lobby.userInfo->nickname = rt::NStr("Ada");
  lobby.userInfo->isMember = true;
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  return sequences;
}

AnswerSequences GuestOnDeviceScenario(AnswerSequences sequences) {
  using namespace scenario_account;
  // The server knows no account of this device: the client offers the guest registration.
  Sh::Back_Welcome unknown;
  unknown.errorCode = Sh::ErrorCode::WELCOME_BACK_NOT_FOUND_ACCOUNT;
  sequences["/IAccountService/CheckBack_Welcome"] = {RecordBytes(unknown)};
  sequences["/IAccountService/GetRandomNickName"] = {RecordBytes(rt::NStr("Guest1234"))};
  // The registration is refused: the device already holds a guest account.
  Sh::Response_Login refused;
  refused.errorCode = Sh::ErrorCode::EXIST_DEVICE_GUEST_ACCOUNT;
  sequences["/IAccountService/Signup"] = {RecordBytes(refused)};
  return sequences;
}

AnswerSequences WelcomeBackGuestScenario(AnswerSequences sequences) {
  using namespace scenario_account;
  // The device holds a guest account, and one member account is linked to it.
  Sh::Back_Welcome guest;
  guest.errorCode = Sh::ErrorCode::WELCOME_BACK_HAVE_GUEST_ACCOUNT;
  guest.lastLoginType = Sh::LOGIN_PLATFORM_TYPE::GUEST;
  guest.lastLoginKey = rt::NStr("K");
  guest.deviceConnectAccountCount = 1;
  sequences["/IAccountService/CheckBack_Welcome"] = {RecordBytes(guest)};
  return sequences;
}

}  // namespace standin
