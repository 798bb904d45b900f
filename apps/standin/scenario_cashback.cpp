// The personal cashback roads. "cashback": the lobby's entry carries offer 32, whose 12.00 is
// ready to be paid now or in three installments of 4.80 (20 % more), and offer 31 running for a day
// and a half more with 3.00 of mileage gathered at up to 10 %; taking 32 now pays its 12.00 into
// the wallet. "cashback-offer": offer 31 alone, whose popup the lobby opens.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/event_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"

namespace standin {

namespace scenario_cashback {

namespace Sh = Corvel::Shared;

// The offers end a day and a half after the stand-in's clock starts (its --clock, when given).
rt::DateTime InADayAndAHalf() {
  return rt::DateTime::UtcNow().AddHours(36);
}

Sh::Payback_User Running() {
  Sh::Payback_User offer;
  offer.paybackId = 31;
  offer.paybackStep = 2;  // gathering mileage
  offer.mileage = rt::Decimal::Parse("3.00");
  offer.mileageLimit = rt::Decimal::Parse("50.00");
  offer.runTimeMin = 2880;
  offer.rateMax = rt::Decimal(10);
  offer.rateFix = rt::Decimal(10);
  offer.mileageRate = rt::Decimal(10);
  offer.installmentBonusRate = rt::Decimal(20);
  offer.endDisplayTime = InADayAndAHalf();
  offer.endDatetime = InADayAndAHalf();
  return offer;
}

Sh::Payback_User Ready() {
  Sh::Payback_User offer;
  offer.paybackId = 32;
  offer.paybackStep = 3;  // paid out, the way still to choose
  offer.mileage = rt::Decimal::Parse("12.00");
  offer.installmentBonusRate = rt::Decimal(20);
  offer.installmentBonusMileage = rt::Decimal::Parse("14.40");
  offer.installmentInfo =
      rt::NList<std::tuple<int32_t, rt::Decimal>>{{1, rt::Decimal::Parse("4.80")},
                                                  {2, rt::Decimal::Parse("4.80")},
                                                  {3, rt::Decimal::Parse("4.80")}};
  offer.endDisplayTime = InADayAndAHalf();
  offer.endDatetime = InADayAndAHalf();
  return offer;
}

}  // namespace scenario_cashback

AnswerSequences CashbackScenario(AnswerSequences sequences) {
  using namespace scenario_cashback;
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      sequences["/ILobbyService/LobbyEnter"].front());
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  // The ready one first: the lobby hands out one payout a start.
  lobby.lobbyEvent->personalPayback = rt::NList<Sh::Payback_User>{Ready(), Running()};
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};

  // Taking offer 32 now: it is done, and its 12.00 is in the wallet.
  Sh::Payback_Personal paid;
  Sh::Payback_User done = Ready();
  done.paybackStep = 0;
  paid.paybackedInfo = rt::New<Sh::Payback_User>(done);
  paid.infoCurrency = rt::New<Sh::Currency_Info>();
  paid.infoCurrency->prev_cash = rt::Decimal::Parse("0.00");
  paid.infoCurrency->cash = rt::Decimal::Parse("12.00");
  paid.infoCurrency->cash_bonus = rt::Decimal::Parse("12.00");
  sequences["/ILobbyService/Payback_PersonalReq"] = {RecordBytes(paid)};
  return sequences;
}

AnswerSequences CashbackOfferScenario(AnswerSequences sequences) {
  using namespace scenario_cashback;
  auto lobby = eng::MessagePackSerializer::Deserialize<Sh::LobbyInfo>(
      sequences["/ILobbyService/LobbyEnter"].front());
  lobby.lobbyEvent = rt::New<Sh::LobbyEvent>();
  lobby.lobbyEvent->personalPayback = rt::NList<Sh::Payback_User>{Running()};
  sequences["/ILobbyService/LobbyEnter"] = {RecordBytes(lobby)};
  return sequences;
}

}  // namespace standin
