// The one account a stand-in run plays, as a real server keeps it: its balances as the last
// answer that named them left them. A claim, purchase, exchange or prize answers the balances
// after it (the currency record its answer carries); a wallet answer the scenario scripts for the
// call names the balances it holds; and a wallet answer that only repeats the scenario's last (a
// call beyond the answers it scripted) answers the balances as they stand. So what one call
// granted, the later wallet answers carry:
//
//   AccountLedger account;
//   reply.body = account.Answer(request.method, std::move(scripted), repeated);
//
// A refused call changes nothing and goes past the ledger.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/shared_values.h"

namespace standin {

// The wallet method, whose answers carry the balances.
inline constexpr const char* kWalletMethod = "/ILobbyService/GetMyWallet";

class AccountLedger {
 public:
  // The answer of a call answered with success: the scripted one, whose balances the account now
  // holds, or, for a wallet answer repeated (the scenario scripted none of its own for this call),
  // the scripted one with the balances the account holds. Safe from any thread.
  std::vector<uint8_t> Answer(const std::string& method, std::vector<uint8_t> scripted,
                              bool repeated);

 private:
  std::mutex mutex_;
  std::optional<Corvel::Shared::Currency_Info> balances_;
};

}  // namespace standin
