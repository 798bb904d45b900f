// The web payment road: the lobby tour for a web-payment build, whose shop's deposit prepares
// purchase 4242 with the game server before its payment page opens; the purchase completed on
// the page is the $10 product paid.
#include "apps/standin/lobby_tour_scenario.h"
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/cash_records.h"

namespace standin {

AnswerSequences WebPayScenario(AnswerSequences defaults) {
  AnswerSequences sequences = LobbyTourAnswers(std::move(defaults));
  Corvel::Shared::Ready_Paypal ready;
  ready.purchaseId = rt::NStr("4242");
  sequences["/ICashService/Ready_Paypal_Purchase"] = {RecordBytes(ready)};
  sequences["/ICashService/PayPalPurchase"] = {RecordBytes(LobbyTourPaidPurchase())};
  return sequences;
}

}  // namespace standin
