/*
 * Resolves item ids to records and packs loose rewards into bundles. Plain items, bundles and
 * timed ids each have an index built on first use; the timed one is derived from the other two and
 * is dropped when an item is added. The timed check, the maximum count and the names rest on one
 * lookup that goes through the indexes in a fixed order. The installed set sits in a single
 * process-wide slot that a static reset empties.
 */
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/static_reset.h"
#include "meta/progression/inventory/data_zvm_reward_item.h"

namespace ZVM::Progression::Inventory {

namespace definitions_zvm_inventory_item {

// The reset callback is registered once, on the first call. After it runs the slot is null, so
// users of instance() check before they dereference.
std::shared_ptr<Definitions_ZVM_Inventory_Item>& Installed() {
  static std::shared_ptr<Definitions_ZVM_Inventory_Item> installed;
  static const bool registered = rt::StaticReset::Register([] { installed.reset(); });
  (void)registered;
  return installed;
}

// Bundles inside bundles are followed this deep; a bundle that holds itself stops there.
constexpr int MAX_BUNDLE_DEPTH = Info_ZVM_Multiple_Items_Item::MAX_BUNDLE_DEPTH;

// Totals by id in first-insertion order.
class OrderedTotals {
 public:
  // Returns null instead of adding an entry, so that probing for a bundle member does not change
  // the insertion order.
  int32_t* Find(int32_t id) {
    for (auto& [key, total] : totals_) {
      if (key == id) return &total;
    }
    return nullptr;
  }
  // The reference is good only until the next insertion, which may move the vector's storage.
  int32_t& operator[](int32_t id) {
    if (int32_t* total = Find(id)) return *total;
    totals_.emplace_back(id, 0);
    return totals_.back().second;
  }
  const std::vector<std::pair<int32_t, int32_t>>& entries() const { return totals_; }

 private:
  std::vector<std::pair<int32_t, int32_t>> totals_;
};

// The smallest total among the ids; 0 when any has none.
int32_t SmallestTotal(OrderedTotals& totals, const std::vector<int32_t>& ids) {
  // A bundle without members thus never counts as complete in packing.
  if (ids.empty()) return 0;
  int32_t smallest = 0;
  bool first = true;
  for (const int32_t id : ids) {
    const int32_t* total = totals.Find(id);
    if (total == nullptr) return 0;
    // The first total seeds the minimum; starting from the initial 0 would make the result 0 for
    // positive totals.
    smallest = first ? *total : std::min(smallest, *total);
    first = false;
  }
  return smallest;
}

}  // namespace definitions_zvm_inventory_item

using definitions_zvm_inventory_item::Installed;

const std::shared_ptr<Definitions_ZVM_Inventory_Item>& Definitions_ZVM_Inventory_Item::instance() {
  return Installed();
}

// Records hold ids, not definitions, so existing ones resolve against the new set from here on.
// Null uninstalls the current one.
void Definitions_ZVM_Inventory_Item::SetCachedInstance(
    std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions) {
  Installed() = std::move(definitions);
}

const std::map<int32_t, Definitions_ZVM_Inventory_Item::ItemInfo>&
Definitions_ZVM_Inventory_Item::itemInfoTable() {
  if (!_itemInfoTable) InitializeItemInfoTable();
  // An override of InitializeItemInfoTable may leave the table unset; it then counts as empty and
  // the dereference below stays valid.
  if (!_itemInfoTable) _itemInfoTable.emplace();
  return *_itemInfoTable;
}

// Null entries are skipped. For duplicate ids the later bundle wins but takes the earlier one's
// place: ids 7, 8, 7 give the order 7 (the second record), 8. The tables are built once, so
// multiItemInfos must be filled before the first lookup.
void Definitions_ZVM_Inventory_Item::BuildMultiItemTable() {
  _multiItemInfoTable.emplace();
  _bundleOrder.clear();
  for (const auto& bundle : multiItemInfos) {
    if (bundle == nullptr) continue;
    auto [at, added] = _multiItemInfoTable->insert_or_assign(bundle->itemID, bundle);
    (void)at;
    if (added) {
      _bundleOrder.push_back(bundle);
    } else {
      for (auto& kept : _bundleOrder) {
        if (kept->itemID == bundle->itemID) kept = bundle;
      }
    }
  }
}

const std::map<int32_t, std::shared_ptr<const Info_ZVM_Multiple_Items_Item>>&
Definitions_ZVM_Inventory_Item::multiItemInfoTable() {
  if (!_multiItemInfoTable) BuildMultiItemTable();
  return *_multiItemInfoTable;
}

const std::vector<std::shared_ptr<const Info_ZVM_Multiple_Items_Item>>&
Definitions_ZVM_Inventory_Item::bundleOrder() {
  if (!_multiItemInfoTable) BuildMultiItemTable();
  return _bundleOrder;
}

const std::map<int32_t, Definitions_ZVM_Inventory_Item::ItemInfo>&
Definitions_ZVM_Inventory_Item::timeIDItemInfoTable() {
  if (!_timeIDItemInfoTable) {
    const auto& items = itemInfoTable();
    const auto& bundles = bundleOrder();
    std::map<int32_t, ItemInfo> timed;
    auto add = [&timed](const ItemInfo& info) {
      if (info->canBeTimeBased && info->remoteConfigTimedItemID != INVALID_ITEM_ID) {
        timed[info->remoteConfigTimedItemID] = info;
      }
    };
    for (const auto& [id, info] : items) add(info);
    // Bundles go in after plain items, so a bundle replaces a plain item that shares its timed id.
    for (const auto& bundle : bundles) add(bundle);
    _timeIDItemInfoTable = std::move(timed);
  }
  return *_timeIDItemInfoTable;
}

void Definitions_ZVM_Inventory_Item::AddItemInfo(ItemInfo info) {
  if (info == nullptr) return;
  // Runs the initializer before the insertion, so the new record lands on top of the initial items
  // and can replace one of them.
  itemInfoTable();
  (*_itemInfoTable)[info->itemID] = std::move(info);
  // The timed index may now lack the new item or point at a replaced record; it is rebuilt on the
  // next use.
  _timeIDItemInfoTable.reset();
}

// A base id hides an equal timed id, and both hide an equal bundle id. A timed id returns the same
// record as its base id, so callers that must tell them apart compare the id or ask IsItemIDTimed.
Definitions_ZVM_Inventory_Item::ItemInfo Definitions_ZVM_Inventory_Item::GetItemInfoForID(
    int32_t id) {
  const auto& items = itemInfoTable();
  if (const auto found = items.find(id); found != items.end()) return found->second;
  const auto& timed = timeIDItemInfoTable();
  if (const auto found = timed.find(id); found != timed.end()) return found->second;
  const auto& bundles = multiItemInfoTable();
  if (const auto found = bundles.find(id); found != bundles.end()) return found->second;
  return nullptr;
}

bool Definitions_ZVM_Inventory_Item::IsItemIDTimed(int32_t id) {
  return IsItemIDTimed(id, 0);
}

bool Definitions_ZVM_Inventory_Item::IsItemIDTimed(int32_t id, int depth) {
  const ItemInfo info = GetItemInfoForID(id);
  // The depth limit ends the recursion for a bundle that contains itself; the innermost call
  // answers false, which makes the members test fail on the way up.
  if (info == nullptr || depth > definitions_zvm_inventory_item::MAX_BUNDLE_DEPTH) return false;
  bool membersTimed = false;
  if (const auto* bundle = dynamic_cast<const Info_ZVM_Multiple_Items_Item*>(info.get())) {
    membersTimed =
        std::all_of(bundle->itemIDs.begin(), bundle->itemIDs.end(),
                    [this, depth](int32_t member) { return IsItemIDTimed(member, depth + 1); });
  }
  // This gate applies to bundles too: timed members do not make a bundle timed when its own record
  // cannot be time-based.
  if (!info->canBeTimeBased) return false;
  return id == info->remoteConfigTimedItemID || membersTimed;
}

std::string Definitions_ZVM_Inventory_Item::GetItemNameForItemID(int32_t id) {
  const ItemInfo info = GetItemInfoForID(id);
  return info != nullptr ? info->itemName() : std::string();
}

int32_t Definitions_ZVM_Inventory_Item::GetMaxCountForItemID(int32_t id) {
  const ItemInfo info = GetItemInfoForID(id);
  if (info == nullptr) return 99;
  // Must come before the record's own maximum, because a timed id resolves to the base record and
  // would otherwise get the limit meant for pieces.
  if (IsItemIDTimed(id)) return 999;
  return info->GetMaximumCount();
}

std::vector<int32_t> Definitions_ZVM_Inventory_Item::GetAllItemIDs() {
  std::vector<int32_t> ids;
  for (const auto& [id, info] : itemInfoTable()) ids.push_back(id);
  return ids;
}

// Totals are kept by id, with minutes under the timed id, so pieces and minutes of one item stay
// apart. Records map their ids through the installed set, while bundles and the timed check come
// from this one, so the two should be the same set.
std::vector<Data_ZVM_Reward_Item> Definitions_ZVM_Inventory_Item::GetPackedRewards(
    const std::vector<Data_ZVM_Reward_Item>& rewards) {
  using definitions_zvm_inventory_item::SmallestTotal;
  definitions_zvm_inventory_item::OrderedTotals totals;
  for (const Data_ZVM_Reward_Item& reward : rewards)
    totals[reward.GetItemIDForIsTimed()] += reward.count;
  // Bundles claim members in table order. One formed early can itself be a member of a later one,
  // since its total is added before the later one is tried.
  for (const auto& bundle : bundleOrder()) {
    // For bundle 100 of items 1, 2 and 3 with totals 2, 3 and 2, the smallest is 2: the members
    // drop to 0, 1 and 0, and bundle 100 gains 2.
    const int32_t plain = SmallestTotal(totals, bundle->itemIDs);
    if (plain > 0) {
      for (const int32_t member : bundle->itemIDs) totals[member] -= plain;
      totals[bundle->itemID] += plain;
    }
    if (bundle->remoteConfigTimedItemID >= 1) {
      std::vector<int32_t> timedMembers;
      for (const auto& member : bundle->GetItemInfos())
        timedMembers.push_back(member->remoteConfigTimedItemID);
      // The same step in minutes: members with 30 and 60 minutes give 30 minutes of the bundle and
      // leave 30 of the second member.
      const int32_t timed = SmallestTotal(totals, timedMembers);
      if (timed > 0) {
        for (const int32_t member : timedMembers) totals[member] -= timed;
        totals[bundle->remoteConfigTimedItemID] += timed;
      }
    }
  }
  std::vector<Data_ZVM_Reward_Item> packed;
  for (const auto& [id, total] : totals.entries()) {
    // Used-up members are dropped here. The constructor turns a timed id back into its base item
    // with the minutes flag.
    if (total > 0) packed.emplace_back(id, total, IsItemIDTimed(id));
  }
  return packed;
}

}  // namespace ZVM::Progression::Inventory
