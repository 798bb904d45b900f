// The compensation road: a guest whose sign-in carries one operator payment (index 4, 300 gems,
// with the operators' message), which the lobby opens as the compensation prize; its claim is
// granted with the gems paid in, unless a run refuses GetPayment_Operator with --status.
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/account_records.h"
#include "net/protocol/shared_values.h"

namespace standin {

namespace scenario_compensation {

namespace Sh = Corvel::Shared;

constexpr int32_t kPayment = 4;

}  // namespace scenario_compensation

AnswerSequences CompensationScenario(AnswerSequences sequences) {
  using namespace scenario_compensation;
  Sh::Response_Login login = eng::MessagePackSerializer::Deserialize<Sh::Response_Login>(
      sequences["/IAccountService/SigninLastDevice"].front());
  Sh::Payment_Operator payment;
  payment.payIdx = kPayment;
  payment.msg = rt::NStr("Sorry for the outage");
  payment.rewards =
      rt::NList<Sh::ItemTypeValue>{Sh::ItemTypeValue(Sh::REWARD_TYPE::GEM, rt::Decimal(300), 300)};
  login.operatorPayments = rt::NList<Sh::Payment_Operator>{payment};
  sequences["/IAccountService/SigninLastDevice"] = {RecordBytes(login)};

  Sh::Receive_Operator_Payment paid;
  paid.rewards = payment.rewards;
  paid.changedCurrency = rt::New<Sh::Currency_Info>();
  paid.changedCurrency->gem = 300;
  sequences["/IAccountService/GetPayment_Operator"] = {RecordBytes(paid)};
  return sequences;
}

}  // namespace standin
