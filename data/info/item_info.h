// The items the user owns, keyed by item id, each with its count. The full list comes with
// the lobby information and the user-item answer; rewards, purchases, mini-games and
// collections carry item changes, which the container applies one by one, telling observers
// (the badge tree, item screens) of each change and remembering the gains so that a reward
// popup can show them later.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/info/container_base_info.h"
#include "data/info/info_base.h"
#include "data/tables/item_version_data.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

// One owned item: the server's record joined with the item's catalogue row. Without a row
// (unknown item, or no catalogue when it was applied) the row-based properties are EQUIPMENT,
// MAX, not stackable, not default and order 0.
class ItemInfo final : public InfoBase<int32_t, Shared::UserItem, ItemInfo>, public IItemData {
 public:
  int32_t Key() const override { return Value()->itemId; }

  int32_t Id() const override { return Value()->itemId; }
  Shared::ITEM_TYPE Type() const override;
  Shared::INVENTORY Slot() const override;
  bool Stackable() const override;
  bool IsDefault() const override;
  int32_t Order() const override;

  int32_t Count() const { return Value()->itemCount; }
  const rt::NStr& Ulid() const { return Value()->itemUlid; }

  // The catalogue row; none when the catalogue has no row for the item.
  const std::shared_ptr<Corvel::Data::ItemData>& ItemData() const { return _itemData; }
  void SetItemData(std::shared_ptr<Corvel::Data::ItemData> row) { _itemData = std::move(row); }

  // Adds the change to the count, which never goes below 0.
  void Update(int32_t change);
  bool IsEmpty() const { return Count() < 1; }

 private:
  std::shared_ptr<Corvel::Data::ItemData> _itemData;
};

using ItemInfoRef = std::shared_ptr<ItemInfo>;

extern template class Container_Base_Data<int32_t, ItemInfo>;
extern template class Container_Base_Info<int32_t, ItemInfo>;

// Observers hear an ItemInfoRef for every item applied or changed, and a Shared::ChangeItem
// for every change of an owned item. A container let go by an observer during an
// announcement stops applying there.
class Container_Item_Info : public Container_Base_Info<int32_t, ItemInfo> {
 public:
  using Container_Base_Info::Apply;

  // Each record replaces the item of its id; items missing from the list stay.
  void Apply(const rt::NList<Shared::UserItem>* userItems);
  // The changes in list order; none or an absent list does nothing. A loss or zero change of
  // an item the user does not own is refused (logged with the item id) and the rest of the
  // list still applies.
  void Apply(const rt::Ref<Shared::InfoItem>& changes);
  void Apply(const Shared::InfoItem* changes);
  // The item rewards of the list as changes (other rewards are dropped).
  void Apply(const rt::NList<Shared::ItemTypeValue>* rewards);

  // One change; none does nothing. False when the container was let go meanwhile.
  bool OnChangeItem(const Shared::ChangeItem* change);

  // The gains since the list was last emptied, one entry per item id; the entries are shared.
  std::vector<std::shared_ptr<Shared::ChangeItem>> GetCachedAddItems() const { return _addItems; }
  void ClearCachedAddItems() { _addItems.clear(); }

  // Completes the item from the catalogue, when the version data exists.
  static void SetAdditionalInfo(const ItemInfoRef& item);

 protected:
  void OnChanged(const int32_t& key, const Info& previous, const Info& current) override;

 private:
  void RecordGain(const Shared::ChangeItem& change);

  std::vector<std::shared_ptr<Shared::ChangeItem>> _addItems;
};

}  // namespace Corvel::Data
