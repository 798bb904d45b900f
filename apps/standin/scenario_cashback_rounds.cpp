// The personal cashback's installment roads. "cashback-installments": the lobby's entry carries
// offer 32, whose 12.00 is ready to be paid now or as 14.40 in three rounds of 4.80 (today, in 7
// and in 14 days); taking the rounds pays the first 4.80 at once and sets the second a week
// ahead. "cashback-round": offer 33, paid in the same three rounds, whose first was taken and
// whose second has come due; collecting it pays its 4.80 and sets the last a week ahead.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_cashback_rounds {

namespace Sh = Corvel::Shared;

// An offer whose period is over, to be paid in three rounds of 4.80 on days 0, 7 and 14.
Sh::Payback_User InRounds(int32_t id) {
  Sh::Payback_User offer;
  offer.paybackId = id;
  offer.paybackStep = 3;  // paid out in installments
  offer.mileage = rt::Decimal::Parse("12.00");
  offer.installmentBonusRate = rt::Decimal(20);
  offer.installmentBonusMileage = rt::Decimal::Parse("14.40");
  offer.installmentInfo =
      rt::NList<std::tuple<int32_t, rt::Decimal>>{{0, rt::Decimal::Parse("4.80")},
                                                  {7, rt::Decimal::Parse("4.80")},
                                                  {14, rt::Decimal::Parse("4.80")}};
  offer.endDisplayTime = rt::DateTime::UtcNow().AddHours(24 * 14);
  offer.endDatetime = rt::DateTime::UtcNow().AddHours(-1);
  return offer;
}

// The offer once `paid` rounds are paid, the next one due `hours` from now.
Sh::Payback_User AfterRound(int32_t id, int32_t paid, double hours) {
  Sh::Payback_User offer = InRounds(id);
  offer.currentInstallmentCount = paid;
  offer.nextInstallmentCount = paid + 1;
  offer.nextInstallmentDateTime = rt::DateTime::UtcNow().AddHours(hours);
  return offer;
}

// The answer of a draw that paid one round of 4.80 into an empty wallet.
std::vector<uint8_t> RoundPaid(const Sh::Payback_User& after) {
  Sh::Payback_Personal paid;
  paid.paybackedInfo = rt::New<Sh::Payback_User>(after);
  paid.infoCurrency = rt::New<Sh::Currency_Info>();
  paid.infoCurrency->prev_cash = rt::Decimal::Parse("0.00");
  paid.infoCurrency->cash = rt::Decimal::Parse("4.80");
  paid.infoCurrency->cash_bonus = rt::Decimal::Parse("4.80");
  return RecordBytes(paid);
}

AnswerSequences WithOffer(AnswerSequences sequences, const Sh::Payback_User& offer) {
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      sequences["/ILobbyService/LobbyEnter"].front());
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  lobby.lobbyEvent->personalPayback = rt::NList<Sh::Payback_User>{offer};
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  return sequences;
}

}  // namespace scenario_cashback_rounds

AnswerSequences CashbackInstallmentsScenario(AnswerSequences sequences) {
  using namespace scenario_cashback_rounds;
  sequences = WithOffer(std::move(sequences), InRounds(32));
  sequences["/ILobbyService/Payback_PersonalReq"] = {RoundPaid(AfterRound(32, 1, 24 * 7))};
  return sequences;
}

AnswerSequences CashbackRoundScenario(AnswerSequences sequences) {
  using namespace scenario_cashback_rounds;
  sequences = WithOffer(std::move(sequences), AfterRound(33, 1, -1));
  sequences["/ILobbyService/Payback_PersonalReq"] = {RoundPaid(AfterRound(33, 2, 24 * 7))};
  return sequences;
}

}  // namespace standin
