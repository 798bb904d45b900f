// The promotion code road: the side menu's guest (invitation code "FRIEND42", no gems, 1.00
// bonus cash) redeems codes. "WELCOME500" is valid and grants 500 gems once used; "THANKS10" was
// used already; any other code does not exist, and a use without a valid check is refused too.
#include "apps/standin/scenarios.h"
#include "apps/standin/standin_scenarios.h"
#include "net/protocol/error_code.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace scenario_promo_code {

namespace Sh = Corvel::Shared;

std::vector<uint8_t> Refusal(Sh::ErrorCode code) {
  Sh::Reward_Promo promo;
  promo.errorCode = code;
  return RecordBytes(promo);
}

std::vector<uint8_t> Gems500() {
  Sh::Reward_Promo promo;
  promo.rewards = rt::NList<Sh::ItemTypeValue>{ScenarioReward(Sh::REWARD_TYPE::GEM, "500")};
  promo.changedCurrency = rt::New<Sh::Currency_Info>();
  promo.changedCurrency->gem = 500;
  promo.changedCurrency->cash_bonus = rt::Decimal::Parse("1.00");
  return RecordBytes(promo);
}

std::string With(const char* method, const std::string& arguments) {
  return std::string(method) + AnsweredWith + arguments;
}

}  // namespace scenario_promo_code

void PromoCode(AnswerSequences& sequences) {
  using namespace scenario_promo_code;
  sequences = SideMenuScenario(std::move(sequences));
  constexpr const char* kCheck = "/ILobbyService/CheckPromoCode";
  constexpr const char* kUse = "/ILobbyService/UsePromoCode";
  sequences[kCheck] = {Refusal(Sh::ErrorCode::PROMO_NOT_EXISTS)};
  sequences[kUse] = {Refusal(Sh::ErrorCode::PROMO_NOT_EXISTS)};
  sequences[With(kCheck, "\"THANKS10\"")] = {Refusal(Sh::ErrorCode::PROMO_ALREADY_USED)};
  // The check lists the rewards; the use grants them, once: a second use is refused.
  sequences[With(kCheck, "\"WELCOME500\"")] = {Gems500()};
  sequences[With(kUse, "[\"WELCOME500\", false]")] = {Gems500(),
                                                      Refusal(Sh::ErrorCode::PROMO_ALREADY_USED)};
}

}  // namespace standin
