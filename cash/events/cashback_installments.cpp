/*
 * Works without any state between calls: the choice rows are built from the schedule alone, and
 * the ready rows reuse them and add state and waiting time relative to the round now due. Round
 * numbers count from 1, vector positions from 0.
 */
#include "cash/events/cashback_installments.h"

#include <algorithm>

#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Cash {

std::string CashbackRoundLabel(int32_t round, int32_t rounds) {
  if (round == rounds) {
    return Util::FoundationPorts::GetString(
        "personal_Cashback_choose_bonus_installments_info_final_round");
  }
  return Util::FoundationPorts::GetStringFormat(
      "personal_Cashback_choose_bonus_installments_info_round",
      Util::Extension::GetOrdinalNumberString(round));
}

std::vector<Cashback_Round_Row> CashbackChoiceRows(const Cashback_Installments& rounds) {
  std::vector<Cashback_Round_Row> rows;
  const auto count = static_cast<int32_t>(rounds.size());
  for (int32_t i = 0; i < count; ++i) {
    Cashback_Round_Row row;
    row.round = i + 1;
    row.final = i == count - 1;
    row.day = std::get<0>(rounds[i]);
    row.amount = std::get<1>(rounds[i]);
    rows.push_back(row);
  }
  return rows;
}

std::vector<Cashback_Round_Row> CashbackReadyRows(const Cashback_Installments& rounds,
                                                  int32_t next) {
  std::vector<Cashback_Round_Row> rows = CashbackChoiceRows(rounds);
  const auto count = static_cast<int32_t>(rounds.size());
  // A next outside 1..count gives day 0, which also keeps the index in range. With days 0, 7, 14
  // and next 2 the reference is 7, so round 3 has 7 days left.
  const int32_t currentDay = next >= 1 && next <= count ? std::get<0>(rounds[next - 1]) : 0;
  for (Cashback_Round_Row& row : rows) {
    if (row.round < next) {
      row.state = BonusState::Recived;
    } else if (row.round == next) {
      row.state = BonusState::Current;
    } else {
      row.state = BonusState::NotReceived;
      row.remainingDays = std::max(row.day - currentDay, 0);
    }
  }
  return rows;
}

bool CashbackIndicatorShown(int32_t index, int32_t indicatorCount, int32_t next, int32_t rounds) {
  const bool finalRound = next == rounds;
  // With 3 indicators and 5 rounds, next 2 shows index 1, and next 5, the final round, shows index
  // 2.
  return index + 1 == (finalRound ? indicatorCount : next);
}

}  // namespace Corvel::Cash
