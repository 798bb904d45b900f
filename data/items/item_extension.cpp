/*
 * Turns rewards into item change records. ToChangeItem does the conversion for a single reward,
 * and the list functions skip whatever it refuses. The ToAdd functions also keep only positive
 * amounts.
 */
#include "data/items/item_extension.h"

#include "engine/runtime/exception.h"

namespace Corvel::Item {

std::optional<Shared::ChangeItem> Extension::ToChangeItem(const Shared::ItemTypeValue& reward) {
  if (reward.type != Shared::REWARD_TYPE::ITEM) return std::nullopt;
  Shared::ChangeItem change;
  try {
    // The reward's value holds the item id as a decimal, so it must fit 32 bits; the amount is
    // carried separately.
    change.itemId = rt::Decimal::ToInt32(reward.value);
  } catch (const rt::OverflowException&) {
    // No item id is that large: the reward names no item.
    return std::nullopt;
  }
  change.changeValue = reward.amount;
  return change;
}

rt::Ref<Shared::InfoItem> Extension::ToInfoItem(const rt::NList<Shared::ItemTypeValue>* rewards) {
  if (!rewards || rewards->IsNull()) return nullptr;
  // A list without item rewards still gives a record, only with no changes; null is kept for a
  // missing list.
  auto record = std::make_shared<Shared::InfoItem>();
  std::vector<Shared::ChangeItem>& changes = record->changeItems.Mutable();
  for (const Shared::ItemTypeValue& reward : *rewards) {
    // Amounts are not checked here, so a reward of 0 stays in the record, while ToAddItem would
    // drop it.
    if (auto change = ToChangeItem(reward)) changes.push_back(*change);
  }
  return record;
}

std::optional<Shared::ChangeItem> Extension::ToAddItem(const Shared::ItemTypeValue& reward) {
  if (reward.amount < 1) return std::nullopt;
  return ToChangeItem(reward);
}

std::vector<Shared::ChangeItem> Extension::ToAddItems(
    const rt::NList<Shared::ItemTypeValue>& rewards) {
  std::vector<Shared::ChangeItem> gains;
  for (const Shared::ItemTypeValue& reward : rewards) {
    if (auto change = ToAddItem(reward)) gains.push_back(*change);
  }
  return gains;
}

std::vector<Shared::ChangeItem> Extension::ToAddItems(const rt::Ref<Shared::InfoItem>& items) {
  std::vector<Shared::ChangeItem> gains;
  if (!items) return gains;
  for (const Shared::ChangeItem& change : items->changeItems) {
    if (change.changeValue > 0) gains.push_back(change);
  }
  return gains;
}

}  // namespace Corvel::Item
