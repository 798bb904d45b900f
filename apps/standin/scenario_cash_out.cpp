// The cash-out road: a member with an e-mail login and 25.00 withdrawable cash (2.00 bonus cash
// besides), the wallet's history, and the withdrawal wizard's calls up to a processed request of
// reference 9001 (the 7.50 bought with a Visa card refunded to it first); a cash-out at a cash
// level, after which the wallet is 5.00 lower; and cash mine 7, running for a day with its gauge at
// 900 of 1,000 points and the player holding 12 pickaxes, whose dig fills it and shares out its
// pool of 50.00, 4.00 of it the player's, paid by its collect.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_cash_out {

namespace Sh = Corvel::Shared;

constexpr const char* kEmail = "player@example.com";
constexpr int32_t kMine = 7;
constexpr int32_t kGroup = 3;

Sh::ItemTypeValue Cash(const char* amount) {
  return Sh::ItemTypeValue(Sh::REWARD_TYPE::CASH, rt::Decimal::Parse(amount));
}

// The mine as the lobby first sees it: running, its pool of 50.00 not yet shared.
Sh::Info_Cash_Mine RunningMine() {
  Sh::Info_Cash_Mine mine;
  mine.entryFeeType = Sh::ENTRY_FEE_TYPE::CASH;
  mine.mineIdx = kMine;
  mine.groupId = kGroup;
  mine.currentMiningGauge = 900;
  mine.maxMiningGauge = 1000;
  mine.eventEndDate = rt::DateTime::UtcNow().AddDays(1);
  mine.myPickax = 12;
  mine.myScore = 40;
  mine.totalRewards = rt::NList<Sh::ItemTypeValue>{Cash("50.00")};
  mine.myRewards = rt::NList<Sh::ItemTypeValue>::Empty();
  return mine;
}

// After the player's dig of 12 pickaxes (60 points): the gauge full, the mine settled and the
// player's share 4.00.
Sh::Info_Cash_Mine SettledMine() {
  Sh::Info_Cash_Mine mine = RunningMine();
  mine.currentMiningGauge = 1000;
  mine.myPickax = 0;
  mine.myScore = 100;
  mine.myContributionPercentage = rt::Decimal(8);
  mine.isComplete = true;
  mine.myRewards = rt::NList<Sh::ItemTypeValue>{Cash("4.00")};
  return mine;
}

Sh::Member_Cash_Mine Member(const char* ulid, const char* nickname, int32_t rank, int32_t score,
                            const char* percent, const char* dividend) {
  Sh::Member_Cash_Mine member;
  member.userProfile = rt::New<Sh::Profile_User>();
  member.userProfile->accountUlid = rt::NStr(ulid);
  member.userProfile->nickname = rt::NStr(nickname);
  member.rank = rank;
  member.score = score;
  member.contributionPercentage = rt::Decimal::Parse(percent);
  member.dividendRewards = rt::NList<Sh::ItemTypeValue>{Cash(dividend)};
  return member;
}

Sh::Members_Cash_Mine SettledBoard() {
  Sh::Members_Cash_Mine board;
  board.infoMine = rt::New<Sh::Info_Cash_Mine>(SettledMine());
  board.members = rt::NList<Sh::Member_Cash_Mine>{Member("B", "Digger", 1, 600, "60", "30.00"),
                                                  Member("A", "Ada", 2, 100, "8", "4.00")};
  return board;
}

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

  // A cash-out at the 5.00 level is accepted: it starts the level's missions, and the wallet
  // the client reads next is 5.00 lower.
  Sh::Result_Withdrawal cashedOut;
  cashedOut.infoCurrency = rt::New<Sh::Currency_Info>();
  cashedOut.infoCurrency->cash = rt::Decimal::Parse("22.00");
  cashedOut.infoCurrency->cash_real = rt::Decimal::Parse("20.00");
  cashedOut.infoCurrency->cash_bonus = rt::Decimal::Parse("2.00");
  cashedOut.infoCurrency->gem = 100;
  sequences["/ICashService/Withdraw"] = {RecordBytes(cashedOut)};
  Sh::MyWallet lowered = wallet;
  lowered.realCash = rt::Decimal::Parse("20.00");
  sequences[std::string("/ILobbyService/GetMyWallet") + AnsweredAfter + "/ICashService/Withdraw"] =
      {RecordBytes(lowered)};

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

  // The server's own fee for the withdrawal, which the wallet's summary shows.
  Sh::Ready_Withdrawal ready;
  ready.withdrawalReferenceID = 9001;
  ready.fee = rt::Decimal::Parse("2.50");
  // The money bought with the Visa card ending 4242, in two purchases, goes back to it first.
  Sh::Info_Purchase card;
  card.payType = Sh::PURCHASE_TYPE::_NONE;
  card.cardType = Sh::CREDITCARD_TYPE::Visa;
  card.endNumber = rt::NStr("4242");
  card.amount = rt::Decimal::Parse("5.00");
  Sh::Info_Purchase again = card;
  again.amount = rt::Decimal::Parse("2.50");
  ready.purchaseInfos = rt::NList<Sh::Info_Purchase>{card, again};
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

  // The lobby entry carries the running mine, whose event popup the lobby opens.
  Sh::LobbyInfo lobby;
  lobby.listLeagues = rt::NList<Sh::League>::Empty();
  for (int32_t id : {2, 3}) {
    Sh::League league;
    league.Id = id;
    league.Category = Sh::LEAGUE_CATEGORY::BASIC;
    league.DisplayOrder = id;
    lobby.listLeagues.Add(league);
  }
  lobby.infoCashMine = rt::New<Sh::CashMine>();
  lobby.infoCashMine->infoMines = rt::NList<Sh::Info_Cash_Mine>{RunningMine()};
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  Sh::CashMine mines;
  mines.infoMines = rt::NList<Sh::Info_Cash_Mine>{RunningMine()};
  sequences["/ILobbyService/CashMineGetInfo"] = {RecordBytes(mines)};
  sequences["/ILobbyService/CashMineMining"] = {RecordBytes(SettledBoard())};
  sequences["/ILobbyService/CashMineGetLeaderBoard"] = {RecordBytes(SettledBoard())};
  Sh::Collect_Cash_Mine collected;
  Sh::Info_Cash_Mine received = SettledMine();
  received.isReceived = true;
  collected.infoMine = rt::New<Sh::Info_Cash_Mine>(received);
  collected.rewards = rt::NList<Sh::ItemTypeValue>{Cash("4.00")};
  collected.changedCurrency = rt::New<Sh::Currency_Info>();
  collected.changedCurrency->gem = 100;
  collected.changedCurrency->cash = rt::Decimal::Parse("31.00");
  collected.changedCurrency->cash_real = rt::Decimal::Parse("29.00");
  collected.changedCurrency->cash_bonus = rt::Decimal::Parse("2.00");
  collected.changedCurrency->prev_cash = rt::Decimal::Parse("27.00");
  collected.changedCurrency->prev_gem = 100;
  sequences["/ILobbyService/Collect_Cash_Mine"] = {RecordBytes(collected)};
  return sequences;
}

AnswerSequences CashOutProcessingScenario(AnswerSequences sequences) {
  using namespace scenario_cash_out;
  sequences = CashOutScenario(std::move(sequences));
  // Withdrawal 9001 of 20.00 is still being processed: 7.00 is left, nothing more withdrawable.
  Sh::Info_Withdrawal info;
  info.cash = rt::Decimal::Parse("7.00");
  info.realCash = rt::Decimal::Parse("5.00");
  info.payed_remain = rt::Decimal(10);
  info.payed_denominator = rt::Decimal(100);
  info.currentWithdrawalData = rt::New<Sh::Data_Current_Withdrawal>();
  info.currentWithdrawalData->id = 9001;
  info.currentWithdrawalData->status = Sh::WITHDRAWAL_STATUS::PROCESSING;
  sequences["/ICashService/GetInfo_Withdrawal"] = {RecordBytes(info)};
  // Its cancel gives the 20.00 back.
  Sh::Result_Withdrawal cancelled;
  cancelled.infoCurrency = rt::New<Sh::Currency_Info>();
  cancelled.infoCurrency->cash = rt::Decimal::Parse("27.00");
  cancelled.infoCurrency->cash_real = rt::Decimal::Parse("25.00");
  cancelled.infoCurrency->cash_bonus = rt::Decimal::Parse("2.00");
  cancelled.infoCurrency->gem = 100;
  sequences["/ICashService/WithdrawalCancel"] = {RecordBytes(cancelled)};
  return sequences;
}

}  // namespace standin
