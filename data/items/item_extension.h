// Reward lists turned into item change records.
#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/nullable.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Item {

class Extension {
 public:
  Extension() = delete;
  // None unless the reward is an ITEM reward: then a change of the item the reward's value
  // names, by the reward's amount.
  static std::optional<Shared::ChangeItem> ToChangeItem(const Shared::ItemTypeValue& reward);
  // None for none; otherwise the item changes of the rewards, in list order.
  static rt::Ref<Shared::InfoItem> ToInfoItem(const rt::NList<Shared::ItemTypeValue>* rewards);
  // As ToChangeItem, but also none for an amount below 1.
  static std::optional<Shared::ChangeItem> ToAddItem(const Shared::ItemTypeValue& reward);
  static std::vector<Shared::ChangeItem> ToAddItems(
      const rt::NList<Shared::ItemTypeValue>& rewards);
  // The gains of the record, in order; empty for none.
  static std::vector<Shared::ChangeItem> ToAddItems(const rt::Ref<Shared::InfoItem>& items);
};

}  // namespace Corvel::Item
