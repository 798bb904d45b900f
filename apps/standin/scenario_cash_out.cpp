// The cash-out road: a member with an e-mail login and 25.00 withdrawable cash (2.00 bonus cash besides), the wallet's
// history, and the withdrawal wizard's calls up to a processed request of reference 9001.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_cash_out {

namespace Sh = Corvel::Shared;

constexpr const char* kEmail = "player@example.com";

}  // namespace scenario_cash_out

AnswerSequences CashOutScenario(AnswerSequences sequences) {
  using namespace scenario_cash_out;
  // The player signs in with a verified e-mail login: the wizard's account gate lets them on.
  Sh::Response_Login login;
  login.sessionKey = rt::NStr(kIssuedSessionKey);
  login.currentTutorialStep = Sh::TutorialStep::MISSION_TAB_TUTORIAL;
  auto account = rt::New<Sh::Info_Account>();
  std::vector<rt::NStr> status(6);
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::GUEST)] = rt::NStr("K");
  status[static_cast<std::size_t>(Sh::LOGIN_PLATFORM_TYPE::EMAIL)] = rt::NStr(kEmail);
  account->loginStatus = rt::NList<rt::NStr>(status);
  account->VerifyEmail = rt::NStr(kEmail);
  account->accountUlid = rt::NStr("A");
  login.accountInfo = account;
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};

  Sh::MyWallet wallet;
  wallet.level = 1;
  wallet.gem = 100;
  wallet.realCash = rt::Decimal::Parse("25.00");
  wallet.bonusCash = rt::Decimal::Parse("2.00");
  sequences["/ILobbyService/GetMyWallet"] = {RecordBytes(wallet)};

  Sh::Info_Withdrawal info;
  info.cash = rt::Decimal::Parse("27.00");
  info.realCash = rt::Decimal::Parse("25.00");
  // Half of what was bought with money and not yet paid out bears the fee.
  info.payed_remain = rt::Decimal(10);
  info.payed_denominator = rt::Decimal(100);
  info.currentWithdrawalData = rt::New<Sh::Data_Current_Withdrawal>();
  sequences["/ICashService/GetInfo_Withdrawal"] = {RecordBytes(info)};

  Sh::History_Transaction history;
  Sh::Transaction win;
  win.type = Sh::TRANSACTION_TYPE::WIN;
  win.value = rt::Decimal::Parse("1.80");
  win.reg_date = rt::NStr("2027-01-01 10:00:00");
  Sh::Transaction deposit;
  deposit.type = Sh::TRANSACTION_TYPE::DEPOSIT;
  deposit.value = rt::Decimal::Parse("23.20");
  deposit.reg_date = rt::NStr("2026-12-31 18:30:00");
  history.transations = rt::NList<Sh::Transaction>{win, deposit};
  history.page = 1;
  sequences["/ICashService/GetHistory_Transaction"] = {RecordBytes(history)};

  Sh::MemberInfo member;
  member.FirstName = rt::NStr("Ada");
  member.LastName = rt::NStr("Player");
  member.Address1 = rt::NStr("1 Main Street");
  member.City = rt::NStr("Springfield");
  member.State = rt::NStr("IL");
  member.ZipCode = rt::NStr("62701");
  member.CountryCode = rt::NStr("US");
  sequences["/IAccountService/GetMemberInfo"] = {RecordBytes(member)};

  Sh::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9001;
  sequences["/ICashService/Ready_Withdrawal"] = {RecordBytes(ready)};

  Sh::Result_Withdrawal processed;
  processed.infoCurrency = rt::New<Sh::Currency_Info>();
  processed.infoCurrency->cash = rt::Decimal::Parse("7.00");
  processed.infoCurrency->cash_real = rt::Decimal::Parse("5.00");
  processed.infoCurrency->cash_bonus = rt::Decimal::Parse("2.00");
  processed.infoCurrency->gem = 100;
  processed.currentWithdrawalData = rt::New<Sh::Data_Current_Withdrawal>();
  processed.currentWithdrawalData->id = 9001;
  processed.currentWithdrawalData->status = Sh::WITHDRAWAL_STATUS::PROCESSING;
  // The request's answer carries the lowered balance (20.00 of 25.00 paid out).
  sequences["/ICashService/WithdrawalProcess"] = {RecordBytes(processed)};
  return sequences;
}

}  // namespace standin
