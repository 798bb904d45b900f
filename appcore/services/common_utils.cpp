/*
 * Folds a reward list into one total per kind in a single pass, then writes out the positive
 * totals in display order. Single-valued kinds add up in local variables, while items go through a
 * small vector searched by id. The list passed in is only read, and nothing is kept between calls.
 */
#include "appcore/services/common_utils.h"

#include <vector>

namespace Corvel::Utils {

namespace common_utils_detail {

using Shared::ItemTypeValue;
using Shared::REWARD_TYPE;

// Cash sums start from 0.00 so that a merged amount always shows its cents.
const rt::Decimal kCashZero(0, 0, 0, false, 2);

struct ItemSum {
  int32_t id;
  int32_t amount;
};

// The vector keeps the order in which ids first appear: ids 7, 3, 7 with amounts 1, 2, 4 give 7
// with 5, then 3 with 2.
void AddItem(std::vector<ItemSum>& items, int32_t id, int32_t amount) {
  for (ItemSum& item : items) {
    if (item.id == id) {
      item.amount += amount;
      return;
    }
  }
  items.push_back({id, amount});
}

}  // namespace common_utils_detail

rt::NList<Shared::ItemTypeValue> CommonUtils::RewardMerge(
    const rt::NList<Shared::ItemTypeValue>& rewards) {
  using namespace common_utils_detail;
  if (rewards.IsNull() || rewards.empty()) return nullptr;

  int32_t gem = 0, exp = 0, expPercent = 0, ticket = 0;
  rt::Decimal cash = kCashZero, realCash = kCashZero;
  std::vector<ItemSum> items;
  for (const ItemTypeValue& reward : rewards) {
    switch (reward.type) {
      case REWARD_TYPE::GEM:
        // Each value is truncated before it is added, so two gem rewards of 1.5 give 2, not 3.
        gem += rt::Decimal::ToInt32(reward.value);
        break;
      case REWARD_TYPE::EXP:
        exp += rt::Decimal::ToInt32(reward.value);
        break;
      case REWARD_TYPE::EXP_PER:
        expPercent += rt::Decimal::ToInt32(reward.value);
        break;
      case REWARD_TYPE::TICKET:
        ticket += rt::Decimal::ToInt32(reward.value);
        break;
      case REWARD_TYPE::CASH:
        cash = cash + reward.value;
        break;
      case REWARD_TYPE::REAL_CASH:
        realCash = realCash + reward.value;
        break;
      case REWARD_TYPE::ITEM:
        // For an item, value carries the id and amount the count. Counts below 1 are dropped here
        // because the output loop below writes each item without a test of its own.
        if (reward.amount >= 1) AddItem(items, rt::Decimal::ToInt32(reward.value), reward.amount);
        break;
      default:
        break;
    }
  }

  std::vector<ItemTypeValue> merged;
  if (realCash > rt::Decimal::Zero) merged.emplace_back(REWARD_TYPE::REAL_CASH, realCash);
  if (cash > rt::Decimal::Zero) merged.emplace_back(REWARD_TYPE::CASH, cash);
  if (gem > 0) merged.emplace_back(REWARD_TYPE::GEM, rt::Decimal(gem));
  if (exp > 0) merged.emplace_back(REWARD_TYPE::EXP, rt::Decimal(exp));
  if (expPercent > 0) merged.emplace_back(REWARD_TYPE::EXP_PER, rt::Decimal(expPercent));
  if (ticket > 0) merged.emplace_back(REWARD_TYPE::TICKET, rt::Decimal(ticket));
  for (const ItemSum& item : items)
    merged.emplace_back(REWARD_TYPE::ITEM, rt::Decimal(item.id), item.amount);
  return merged;
}

}  // namespace Corvel::Utils
