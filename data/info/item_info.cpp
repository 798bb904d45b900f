/*
 * Turns server records and item changes into owned items and tells observers about them. Full
 * records replace items by id, while every form of change list ends in OnChangeItem, which records
 * the gain, adjusts or creates the item, announces it and drops it once its count is used up. An
 * item being stored passes through OnChanged, which joins the catalogue row. Observers may let the
 * container go during an announcement, so the change loop checks for that after each change.
 */
#include "data/info/item_info.h"

#include <algorithm>

#include "data/items/item_extension.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"

namespace Corvel::Data {

Shared::ITEM_TYPE ItemInfo::Type() const {
  return _itemData ? _itemData->Type() : Shared::ITEM_TYPE::EQUIPMENT;
}
Shared::INVENTORY ItemInfo::Slot() const {
  return _itemData ? _itemData->Slot() : Shared::INVENTORY::MAX;
}
bool ItemInfo::Stackable() const {
  return _itemData && _itemData->Stackable();
}
bool ItemInfo::IsDefault() const {
  return _itemData && _itemData->IsDefault();
}
int32_t ItemInfo::Order() const {
  return _itemData ? _itemData->Order() : 0;
}

// Writes into the shared record and announces nothing; that is left to the caller. A count of 3
// with a change of -5 becomes 0, and INT32_MAX with +1 stays INT32_MAX.
void ItemInfo::Update(int32_t change) {
  Shared::UserItem& record = *Value();
  // Computed wide: a count near the int limits must neither wrap nor go below 0.
  const int64_t next = std::max<int64_t>(0, int64_t{record.itemCount} + change);
  record.itemCount = static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
}

void Container_Item_Info::SetAdditionalInfo(const ItemInfoRef& item) {
  if (!item) return;
  // Without version data the item keeps the row it has; with version data but no catalogue the row
  // is cleared.
  if (!Manager_Version_Data::IsValidInstance()) return;
  const auto& catalogue = Manager_Version_Data::Instance().Container_Item_Data();
  item->SetItemData(catalogue ? catalogue->GetData(item->Id()) : nullptr);
}

void Container_Item_Info::OnChanged(const int32_t& /*key*/, const Info& /*previous*/,
                                    const Info& current) {
  // The row is joined before the announcement so that observers already see the item's type, slot
  // and order.
  SetAdditionalInfo(current);
  AnnounceToObservers(current);
}

void Container_Item_Info::Apply(const rt::NList<Shared::UserItem>* userItems) {
  if (!userItems) return;
  // Each record is copied because an info shares its record: a later Update would otherwise change
  // the server's answer too.
  ApplyList(&userItems->Items(), [](const Shared::UserItem& record) {
    return ItemInfo::Create(std::make_shared<Shared::UserItem>(record));
  });
}

void Container_Item_Info::Apply(const rt::Ref<Shared::InfoItem>& changes) {
  Apply(changes.get());
}

void Container_Item_Info::Apply(const Shared::InfoItem* changes) {
  if (!changes || changes->changeItems.IsNull()) return;
  // A copy: an observer may change the record the list came in.
  const std::vector<Shared::ChangeItem> list = changes->changeItems.Items();
  for (const Shared::ChangeItem& change : list) {
    if (!OnChangeItem(&change)) return;
  }
}

void Container_Item_Info::Apply(const rt::NList<Shared::ItemTypeValue>* rewards) {
  Apply(Corvel::Item::Extension::ToInfoItem(rewards));
}

// Gains of 5 and 3 for one item become a single entry of 8. The entry is changed in place, so a
// list handed out earlier by GetCachedAddItems shows the 8 as well.
void Container_Item_Info::RecordGain(const Shared::ChangeItem& change) {
  if (change.changeValue <= 0) return;
  for (const auto& entry : _addItems) {
    if (entry->itemId == change.itemId) {
      entry->changeValue += change.changeValue;
      return;
    }
  }
  _addItems.push_back(std::make_shared<Shared::ChangeItem>(change));
}

bool Container_Item_Info::OnChangeItem(const Shared::ChangeItem* change) {
  if (!change) return true;
  const std::shared_ptr<bool> alive = AliveToken();
  // The change is read before any call-out: it may sit in a record an observer replaces.
  const Shared::ChangeItem value = *change;
  if (const Info owned = GetData(value.itemId)) {
    // Recorded before the announcements, so an observer that reads the cached gains finds this one
    // included.
    RecordGain(value);
    owned->Update(value.changeValue);
    if (!AnnounceToObservers(value)) return false;
    if (!AnnounceToObservers(owned)) return false;
  } else {
    if (value.changeValue < 1) {
      // Only this change is refused: the rest of the list (and of the answer) still applies.
      eng::Log::Error(
          rt::Format("Container_Item_Info: item {0} is not owned, its change {1} is refused",
                     value.itemId, value.changeValue));
      // True means the container still exists, not that the change was applied.
      return true;
    }
    RecordGain(value);
    // Starts at 0 and lets Update add the gain, so a first gain of 4 gives a count of 4 under the
    // same limits as an owned item.
    const Info added =
        ItemInfo::Create(std::make_shared<Shared::UserItem>(rt::NStr(""), value.itemId, 0));
    added->Update(value.changeValue);
    Container_Base_Info::Apply(added);
    if (!*alive) return false;
    if (!AnnounceToObservers(value)) return false;
  }
  // Looked up again because an observer may have replaced or removed the item. Removal comes last,
  // so a change of -2 on a count of 2 is announced with the item at 0 before it goes.
  const Info now = GetData(value.itemId);
  if (now && now->IsEmpty()) Remove(value.itemId);
  return true;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, ItemInfo>;
template class Container_Base_Info<int32_t, ItemInfo>;

}  // namespace Corvel::Data
