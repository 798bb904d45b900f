#include "apps/standin/standin_account.h"

#include <exception>
#include <span>
#include <utility>

#include "apps/standin/standin_answers.h"
#include "engine/net/message_pack_serializer.h"
#include "net/protocol/reward_records.h"

namespace standin {

namespace {

namespace Sh = Corvel::Shared;

// The balances a wallet answer holds.
Sh::Currency_Info BalancesOf(const Sh::MyWallet& wallet) {
  Sh::Currency_Info balances;
  balances.cash_real = wallet.realCash;
  balances.cash_bonus = wallet.bonusCash;
  balances.cash = wallet.realCash + wallet.bonusCash;
  balances.gem = wallet.gem;
  balances.ticket = wallet.ticket;
  return balances;
}

// The real cash of balances a grant names: the cash beyond the bonus when the two parts it gives
// do not add up to the cash (a record that names the cash and the bonus alone).
rt::Decimal RealCashOf(const Sh::Currency_Info& balances) {
  if (balances.cash_real + balances.cash_bonus == balances.cash) return balances.cash_real;
  return balances.cash - balances.cash_bonus;
}

}  // namespace

std::vector<uint8_t> AccountLedger::Answer(const std::string& method, std::vector<uint8_t> scripted,
                                           bool repeated) {
  std::lock_guard lock(mutex_);
  if (method != kWalletMethod) {
    if (std::optional<Sh::Currency_Info> after = ReportedBalances(method, scripted))
      balances_ = *after;
    return scripted;
  }
  Sh::MyWallet wallet;
  try {
    wallet =
        eng::MessagePackSerializer::Deserialize<Sh::MyWallet>(std::span<const uint8_t>(scripted));
  } catch (const std::exception&) {
    return scripted;
  }
  if (!repeated || !balances_) {
    balances_ = BalancesOf(wallet);
    return scripted;
  }
  wallet.realCash = RealCashOf(*balances_);
  wallet.bonusCash = balances_->cash_bonus;
  wallet.gem = balances_->gem;
  wallet.ticket = balances_->ticket;
  return eng::MessagePackSerializer::Serialize(wallet);
}

}  // namespace standin
