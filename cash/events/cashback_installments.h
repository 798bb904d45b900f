// The cashback installment schedule as the payout choice and the round popups show it: each
// round's label (the final one under its own key), its day and amount, and on the round
// popup its state (received, current, not yet, with the days left) and the round indicator.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/decimal.h"

namespace Corvel::Cash {

enum class BonusState : int32_t { None = 0, Recived = 1, Current = 2, NotReceived = 3 };

// Rounds in order, round 1 first: (day from the first round, amount).
using Cashback_Installments = std::vector<std::tuple<int32_t, rt::Decimal>>;

struct Cashback_Round_Row {
  int32_t round = 0;
  bool final = false;
  int32_t day = 0;
  rt::Decimal amount;
  BonusState state = BonusState::None;
  // Days until a round not yet received.
  int32_t remainingDays = 0;
};

// The localized label of round k of n.
std::string CashbackRoundLabel(int32_t round, int32_t rounds);
// The choice popup's rows: one per round, no state.
std::vector<Cashback_Round_Row> CashbackChoiceRows(const Cashback_Installments& rounds);
// The round popup's rows with next the round now due.
std::vector<Cashback_Round_Row> CashbackReadyRows(const Cashback_Installments& rounds,
                                                  int32_t next);
// Whether indicator i (from 0) of indicatorCount shows for the round now due.
bool CashbackIndicatorShown(int32_t index, int32_t indicatorCount, int32_t next, int32_t rounds);

}  // namespace Corvel::Cash
