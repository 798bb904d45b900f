/*
 * Keeps the inventory in five maps keyed by item id: count, earned, spent, end of unlimited use
 * and total minutes granted. Rewards are unpacked first, then AddCountForItemID sends each one
 * either to the unlimited-time maps or to SetCountForItemID, which clamps, books the difference
 * and calls the hook. Entries appear lazily, so even a read can add one. Each update resets ended
 * periods, and saving and loading both walk the ids the definitions list, so the definitions have
 * to be in place before a load.
 */
#include "meta/progression/inventory/manager_zvm_inventory.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Progression::Inventory {

namespace manager_zvm_inventory {

rt::NStr Key(std::string_view prefix, int32_t id) {
  return rt::NStr(std::string(prefix) + std::to_string(id));
}

// Looks the id up without adding it, so const callers can use it and a missing entry reads as 0.
int32_t ValueOr0(const std::map<int32_t, int32_t>& map, int32_t id) {
  const auto found = map.find(id);
  return found == map.end() ? 0 : found->second;
}

int32_t IdAt(const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& list, int32_t index) {
  // The index is tested for being negative before the cast, since -1 would turn into a huge
  // unsigned value. A null entry in the list gives 0 as well.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
      list[static_cast<std::size_t>(index)] == nullptr) {
    return 0;
  }
  return list[static_cast<std::size_t>(index)]->itemID;
}

// Null entries are skipped, and with duplicate ids the first in list order wins.
Definitions_ZVM_Inventory_Item::ItemInfo Find(
    const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& list, int32_t id) {
  for (const auto& info : list) {
    if (info != nullptr && info->itemID == id) return info;
  }
  return nullptr;
}

const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& NoItems() {
  // Static because callers return it by reference and it has to outlive the call.
  static const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo> none;
  return none;
}

}  // namespace manager_zvm_inventory

// The pointer is borrowed from the manager. Fetch it again rather than keep it, as
// SetEconomyParameters or the end of the manager can destroy the object behind it.
Parameters_ZVM_Economy* Parameters_ZVM_Economy::instance() {
  Manager_ZVM_Inventory* inventory = Manager_ZVM_Inventory::instance().Get();
  return inventory != nullptr ? &inventory->economyParameters() : nullptr;
}

// Both objects exist from the start and the setters replace null with a fresh default, which is
// why most methods here dereference them without a check.
Manager_ZVM_Inventory::Manager_ZVM_Inventory()
    : _inventoryItemDefinitions(std::make_shared<Definitions_ZVM_Inventory_Item>()),
      _economyParameters(std::make_shared<Parameters_ZVM_Economy>()) {}

Manager_ZVM_Inventory::~Manager_ZVM_Inventory() {
  // Reward records made after the manager is gone resolve nothing rather than its data.
  if (Definitions_ZVM_Inventory_Item::instance() == _inventoryItemDefinitions) {
    Definitions_ZVM_Inventory_Item::SetCachedInstance(nullptr);
  }
}

void Manager_ZVM_Inventory::OnCreate() {
  KVXSingletonManagerBehaviour::OnCreate();
  // Only the manager that instance() returns installs its definitions, so a second one does not
  // replace those already in use.
  if (instance().Get() == this)
    Definitions_ZVM_Inventory_Item::SetCachedInstance(_inventoryItemDefinitions);
}

void Manager_ZVM_Inventory::SetInventoryItemDefinitions(
    std::shared_ptr<Definitions_ZVM_Inventory_Item> definitions) {
  if (definitions == nullptr) definitions = std::make_shared<Definitions_ZVM_Inventory_Item>();
  // Has to be read before the member is replaced: it compares the process-wide definitions with
  // this manager's old ones, and after the move the answer would be lost.
  const bool installed = Definitions_ZVM_Inventory_Item::instance() == _inventoryItemDefinitions;
  _inventoryItemDefinitions = std::move(definitions);
  if (installed) Definitions_ZVM_Inventory_Item::SetCachedInstance(_inventoryItemDefinitions);
}

void Manager_ZVM_Inventory::SetEconomyParameters(
    std::shared_ptr<Parameters_ZVM_Economy> parameters) {
  _economyParameters =
      parameters != nullptr ? std::move(parameters) : std::make_shared<Parameters_ZVM_Economy>();
}

rt::DateTime Manager_ZVM_Inventory::currentDateTime() const {
  const KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->cachedDateTimeForFrame() : KVX::KVXDateTime::Now();
}

// A first read stores the default count under the id, so from then on the item counts as known to
// SetCountForItemID, to saving and to ClearOutExpiredInfiniteItems.
int32_t Manager_ZVM_Inventory::GetCountForItemID(int32_t id) {
  auto found = inventoryItemCountDict.find(id);
  if (found == inventoryItemCountDict.end())
    found = inventoryItemCountDict.emplace(id, GetDefaultCountForItemID(id)).first;
  return found->second;
}

void Manager_ZVM_Inventory::SetCountForItemID(int32_t id, int32_t value) {
  inventoryItemEarnedCountDict.try_emplace(id, 0);
  inventoryItemSpentCountDict.try_emplace(id, 0);
  // An id without a count starts from its default, which is booked as earned before the requested
  // value is applied: a default of 5 set to 8 books 5 and then 3, so earned is 8 and spent is 0.
  if (!inventoryItemCountDict.contains(id)) {
    const int32_t initial = GetDefaultCountForItemID(id);
    inventoryItemCountDict[id] = initial;
    inventoryItemEarnedCountDict[id] += initial;
    inventoryItemSpentCountDict[id] = 0;
  }
  const int32_t old = inventoryItemCountDict[id];
  const int32_t minimum = GetMinCountForItemID(id);
  const int32_t maximum = GetMaxCountForItemID(id);
  // With limits 0 to 10 and an old count of 7, a request for 15 stores 10, books 3 as earned and
  // passes 15 to the hook. The same request at 10 changes nothing and calls no hook.
  const int32_t stored = value < minimum ? minimum : std::min(value, maximum);
  inventoryItemCountDict[id] = stored;
  if (stored > old) {
    inventoryItemEarnedCountDict[id] += stored - old;
    // The hook comes last, after the count and the totals are written, because it may end the
    // manager and no member may be touched after it.
    OnCountForItemIDChanged(id, value);
  } else if (stored < old) {
    inventoryItemSpentCountDict[id] += old - stored;
    OnCountForItemIDChanged(id, value);
  }
}

void Manager_ZVM_Inventory::AddCountForItemID(int32_t id, int32_t value, bool countIsTime,
                                              bool forceDecrement) {
  // Minutes never touch the count, and forceDecrement has no effect on them.
  if (countIsTime) {
    SetLimitedTimeForInfiniteItem(id, value);
    return;
  }
  // During an unlimited period a change of -1 is dropped, so using the item costs nothing; a
  // positive change still adds to the count kept underneath.
  if (value > 0 || !IsItemInfinite(id) || forceDecrement)
    SetCountForItemID(id, GetCountForItemID(id) + value);
}

int32_t Manager_ZVM_Inventory::GetMinCountForItemID(int32_t id) {
  const auto info = _inventoryItemDefinitions->GetItemInfoForID(id);
  // An id without a record has a floor of 0, so its count cannot go negative.
  return info != nullptr ? info->GetMinimumCount() : 0;
}

int32_t Manager_ZVM_Inventory::GetMaxCountForItemID(int32_t id) {
  const auto info = _inventoryItemDefinitions->GetItemInfoForID(id);
  return info != nullptr ? info->GetMaximumCount() : std::numeric_limits<int32_t>::max();
}

int32_t Manager_ZVM_Inventory::GetDefaultCountForItemID(int32_t id) const {
  return id == coinItemID() ? defaultStartingCoinCount() : defaultItemCount();
}

std::vector<int32_t> Manager_ZVM_Inventory::GetAllItemIDs() {
  return _inventoryItemDefinitions->GetAllItemIDs();
}

// Adds the epoch for an id not seen before, which reads as a period long over. The reference
// points into the map and stays valid while other ids are added, but not past the clear in
// LoadMyData.
rt::DateTime& Manager_ZVM_Inventory::EndDate(int32_t id) {
  return inventoryItemLimitedTimeDateDict.try_emplace(id, rt::DateTime::UnixEpoch()).first->second;
}

void Manager_ZVM_Inventory::SetLimitedTimeForInfiniteItem(int32_t id, int32_t numMinutes) {
  // A copy of the end, so the map keeps its old value until the new end is worked out.
  rt::DateTime start = EndDate(id);
  int32_t total = manager_zvm_inventory::ValueOr0(inventoryItemLimitedTimeTotalDurationDict, id);
  const rt::DateTime now = currentDateTime();
  // A running period is extended from its end, an ended one restarts from now. Granting 30 minutes
  // and then 15 while they run gives one period of 45 minutes with a total of 45; after the end,
  // the 15 would start a new total.
  if (start < now) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Moves the start up to the next whole second: at 12:00:00.25 the remainder is 2,500,000
    // ticks, so 7,500,000 are added and the period starts at 12:00:01. A time already on a whole
    // second moves on by a full one.
    start = now.AddTicks(kTicksPerSecond - now.Ticks() % kTicksPerSecond);
    total = 0;
  }
  inventoryItemLimitedTimeDateDict[id] = start.AddMinutes(numMinutes);
  inventoryItemLimitedTimeTotalDurationDict[id] = total + numMinutes;
}

bool Manager_ZVM_Inventory::IsItemInfinite(int32_t id) {
  return currentDateTime() < EndDate(id);
}

rt::DateTime Manager_ZVM_Inventory::GetEndDateForLimitedTimeItem(int32_t id) {
  return EndDate(id);
}

rt::TimeSpan Manager_ZVM_Inventory::GetRemainingTimeForLimitedTimeItem(int32_t id) {
  // Not clamped: the result is negative once the period is over, and hugely so when the end is the
  // epoch. Test IsItemInfinite before showing it.
  return EndDate(id) - currentDateTime();
}

int32_t Manager_ZVM_Inventory::GetTotalMinutesDurationForUnlimitedItem(int32_t id) {
  // The total outlives its period, as ClearOutExpiredInfiniteItems resets only the end date, so a
  // value here does not mean the item is unlimited now.
  const auto found = inventoryItemLimitedTimeTotalDurationDict.find(id);
  if (found == inventoryItemLimitedTimeTotalDurationDict.end()) {
    KVX::KVXLogger::LogErrorFormat("There is no recorded total duration for unlimited item ID {0}",
                                   id);
    return -1;
  }
  return found->second;
}

void Manager_ZVM_Inventory::ClearOutExpiredInfiniteItems() {
  const rt::DateTime now = currentDateTime();
  const rt::DateTime epoch = rt::DateTime::UnixEpoch();
  for (const auto& [id, count] : inventoryItemCountDict) {
    // EndDate may insert, but into the date map and not the count map being walked, so the loop
    // stays valid. Ids without a count are not visited; their past end still reads as over because
    // IsItemInfinite compares with the current time.
    rt::DateTime& end = EndDate(id);
    if (end > epoch && end < now) end = epoch;
  }
}

void Manager_ZVM_Inventory::AddRewards(const std::vector<Data_ZVM_Reward_Item>* rewards) {
  // The unpacked list is a copy of its own, so a hook that changes the caller's list cannot
  // disturb the loop.
  const std::vector<Data_ZVM_Reward_Item> unpacked = GetUnpackedRewards(rewards);
  // A count hook may end the manager; the rest of the list is then dropped.
  const eng::ObjPtr<const eng::Object> self(this);
  for (const Data_ZVM_Reward_Item& reward : unpacked) {
    AddCountForItemID(reward.itemID, reward.count, reward.countIsTimeMinutes, false);
    if (!self.IsAlive()) return;
  }
}

std::vector<Data_ZVM_Reward_Item> Manager_ZVM_Inventory::GetUnpackedRewards(
    const std::vector<Data_ZVM_Reward_Item>* rewards) {
  std::vector<Data_ZVM_Reward_Item> unpacked;
  if (rewards == nullptr) {
    KVX::KVXLogger::LogError("Null rewards passed into GetUnpackedRewards");
    return unpacked;
  }
  for (const Data_ZVM_Reward_Item& reward : *rewards) {
    const auto info = _inventoryItemDefinitions->GetItemInfoForID(reward.itemID);
    // A bundle gives each member the full count rather than a share: members 4 and 7 with a count
    // of 2 become two rewards of 2. Only one level is opened, so a bundle inside a bundle stays as
    // it is. An id without a record fails the cast and is passed on as a copy.
    if (const auto* bundle = dynamic_cast<const Info_ZVM_Multiple_Items_Item*>(info.get())) {
      for (const int32_t member : bundle->itemIDs)
        unpacked.emplace_back(member, reward.count, reward.countIsTimeMinutes);
    } else {
      unpacked.push_back(reward.Clone());
    }
  }
  return unpacked;
}

bool Manager_ZVM_Inventory::TrySpendCoins(int32_t amount) {
  const int32_t balance = GetCurrentCoinCount();
  // Zero and negative amounts are refused first, since subtracting a negative one would add coins.
  if (amount <= 0 || balance < amount) return false;
  const eng::ObjPtr<const eng::Object> self(this);
  SetCountForItemID(coinItemID(), balance - amount);
  // The count hook inside SetCountForItemID may have ended the manager, so OnCoinsSpent is called
  // only while it lives. The spend has gone through by then, and the result is true either way.
  if (self.IsAlive()) OnCoinsSpent(amount);
  return true;
}

int32_t Manager_ZVM_Inventory::GetLifetimeCoinsEarned() const {
  return manager_zvm_inventory::ValueOr0(inventoryItemEarnedCountDict, coinItemID());
}
int32_t Manager_ZVM_Inventory::GetLifetimeCoinsSpent() const {
  return manager_zvm_inventory::ValueOr0(inventoryItemSpentCountDict, coinItemID());
}

int32_t Manager_ZVM_Inventory::GetNumAvatars() const {
  return static_cast<int32_t>(GetAvatars().size());
}
int32_t Manager_ZVM_Inventory::GetNumFrames() const {
  return static_cast<int32_t>(GetFrames().size());
}

const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& Manager_ZVM_Inventory::GetAvatars()
    const {
  return _inventoryItemDefinitions ? _inventoryItemDefinitions->GetAvatarInfos()
                                   : manager_zvm_inventory::NoItems();
}

const std::vector<Definitions_ZVM_Inventory_Item::ItemInfo>& Manager_ZVM_Inventory::GetFrames()
    const {
  return _inventoryItemDefinitions ? _inventoryItemDefinitions->GetFrameInfos()
                                   : manager_zvm_inventory::NoItems();
}

int32_t Manager_ZVM_Inventory::GetAvatarIdAtIndex(int32_t index) const {
  return manager_zvm_inventory::IdAt(GetAvatars(), index);
}
int32_t Manager_ZVM_Inventory::GetFrameIdAtIndex(int32_t index) const {
  return manager_zvm_inventory::IdAt(GetFrames(), index);
}

Definitions_ZVM_Inventory_Item::ItemInfo Manager_ZVM_Inventory::GetAvatarItemInfo(
    int32_t id) const {
  return manager_zvm_inventory::Find(GetAvatars(), id);
}

Definitions_ZVM_Inventory_Item::ItemInfo Manager_ZVM_Inventory::GetFrameItemInfo(int32_t id) const {
  return manager_zvm_inventory::Find(GetFrames(), id);
}

Definitions_ZVM_Inventory_Item::ItemInfo Manager_ZVM_Inventory::GetItemInformation(
    int32_t itemID) const {
  // Avatars and frames are searched before the item table, so an id present in several places
  // resolves to the avatar first, then the frame.
  if (auto avatar = GetAvatarItemInfo(itemID)) return avatar;
  if (auto frame = GetFrameItemInfo(itemID)) return frame;
  return _inventoryItemDefinitions->GetItemInfoForID(itemID);
}

void Manager_ZVM_Inventory::AddItemInformation(Definitions_ZVM_Inventory_Item::ItemInfo info) {
  _inventoryItemDefinitions->AddItemInfo(std::move(info));
}

void Manager_ZVM_Inventory::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  (void)argTimeVals;
  ClearOutExpiredInfiniteItems();
}

void Manager_ZVM_Inventory::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  for (const int32_t id : GetAllItemIDs()) {
    if (id < 0) continue;
    // Only entries that exist are written; an item never touched has no key and gets its default
    // on load. Keys join prefix and id, as in ITEM_COUNT_1 for item 1, so changing a prefix
    // orphans saved values.
    if (const auto found = inventoryItemCountDict.find(id); found != inventoryItemCountDict.end()) {
      argWriter->SetInt(manager_zvm_inventory::Key(KEY_COUNT, id), found->second);
    }
    if (const auto found = inventoryItemLimitedTimeDateDict.find(id);
        found != inventoryItemLimitedTimeDateDict.end()) {
      argWriter->SetDateTime(manager_zvm_inventory::Key(KEY_LIMITED_TIME_DATE, id), found->second);
    }
    if (const auto found = inventoryItemLimitedTimeTotalDurationDict.find(id);
        found != inventoryItemLimitedTimeTotalDurationDict.end()) {
      argWriter->SetInt(manager_zvm_inventory::Key(KEY_LIMITED_TIME_TOTAL_DURATION, id),
                        found->second);
    }
    if (const auto found = inventoryItemEarnedCountDict.find(id);
        found != inventoryItemEarnedCountDict.end()) {
      argWriter->SetInt(manager_zvm_inventory::Key(KEY_EARNED_COUNT, id), found->second);
    }
    if (const auto found = inventoryItemSpentCountDict.find(id);
        found != inventoryItemSpentCountDict.end()) {
      argWriter->SetInt(manager_zvm_inventory::Key(KEY_SPENT_COUNT, id), found->second);
    }
  }
}

void Manager_ZVM_Inventory::LoadMyData(KVX::KVXIStorageReader* argReader) {
  // Everything is dropped first, including ids the definitions do not list, which then start from
  // their defaults again. Values are stored directly, with no clamping, booking or hook call.
  inventoryItemCountDict.clear();
  inventoryItemLimitedTimeDateDict.clear();
  inventoryItemLimitedTimeTotalDurationDict.clear();
  inventoryItemEarnedCountDict.clear();
  inventoryItemSpentCountDict.clear();
  for (const int32_t id : GetAllItemIDs()) {
    if (id < 0) continue;
    inventoryItemCountDict[id] =
        argReader->GetInt(manager_zvm_inventory::Key(KEY_COUNT, id), GetDefaultCountForItemID(id));
    // A missing date loads as the zero date-time, which lies before the epoch and so reads as no
    // period.
    inventoryItemLimitedTimeDateDict[id] = argReader->GetDateTime(
        manager_zvm_inventory::Key(KEY_LIMITED_TIME_DATE, id), rt::DateTime());
    inventoryItemLimitedTimeTotalDurationDict[id] =
        argReader->GetInt(manager_zvm_inventory::Key(KEY_LIMITED_TIME_TOTAL_DURATION, id), 0);
    inventoryItemEarnedCountDict[id] =
        argReader->GetInt(manager_zvm_inventory::Key(KEY_EARNED_COUNT, id), 0);
    inventoryItemSpentCountDict[id] =
        argReader->GetInt(manager_zvm_inventory::Key(KEY_SPENT_COUNT, id), 0);
  }
}

}  // namespace ZVM::Progression::Inventory
