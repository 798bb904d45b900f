/*
 * Answers item questions by joining the version-data catalogue, the signed-in user's item records,
 * and the badge and quest ports. An id is first resolved to a shared catalogue record; lock state
 * then comes from that record's default flag and the user's own records, and both the countdown
 * and the inventory order build on it. The unlock texts turn an item's first condition into a
 * localization key. No item state is kept here: managers and ports are looked up again when a
 * question needs them, so two calls can differ if their content changed in between.
 */
#include "data/items/item_helper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <random>

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/item_extension.h"
#include "data/items/item_ports.h"
#include "data/tables/manager_version_data.h"
#include "data/vip/vip_benefits.h"
#include "engine/runtime/format.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Item {

using Data::ItemData;
using Data::ItemUnlockType;
using Shared::INVENTORY;
using Util::FoundationPorts;

namespace {

// The validity check has to come before Instance(), because items may be asked for while no
// version data exists. Callers turn the null result into none or an empty list.
std::shared_ptr<Data::Container_Item_Data> Catalogue() {
  if (!Data::Manager_Version_Data::IsValidInstance()) return nullptr;
  return Data::Manager_Version_Data::Instance().Container_Item_Data();
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, so each byte passes through unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string SlotWord(INVENTORY slot) {
  return Lower(rt::ToString(slot));
}

std::string RankWord(VIP::VIPRankType rank) {
  using R = VIP::VIPRankType;
  switch (rank) {
    case R::Lock:
      return "lock";
    case R::Normal:
      return "normal";
    case R::Bronze:
      return "bronze";
    case R::Silver:
      return "silver";
    case R::Gold:
      return "gold";
    case R::Platinum:
      return "platinum";
    case R::Diamond:
      return "diamond";
    case R::White_Diamond:
      return "white_diamond";
    case R::Yellow_Diamond:
      return "yellow_diamond";
    case R::Pink_Diamond:
      return "pink_diamond";
    case R::Rainbow:
      return "rainbow";
  }
  // Reached by a rank value outside the cases above; the description then uses the key
  // vip_rank_normal.
  return "normal";
}

// The pointer reaches into the item's condition list, so callers must hold the item while they use
// it. Later conditions play no part in the countdown or the unlock texts.
const ItemData::UnlockCondition* FirstCondition(const ItemData& item) {
  const auto& conditions = item.UnlockConditions();
  return conditions.empty() ? nullptr : &conditions.front();
}

// The end of the seasonal quest whose title is the item's first unlock condition.
std::optional<rt::DateTime> SeasonalQuestEndTime(const ItemData& item) {
  const auto* condition = FirstCondition(item);
  // A quest title is expected only in a SEASONAL condition; an item whose first condition is of
  // another kind, or has an empty value, gets no end time and so no countdown.
  if (!condition || condition->first != ItemUnlockType::SEASONAL || condition->second.empty())
    return std::nullopt;
  const auto quests = ItemPorts::Quests();
  return quests ? quests->SeasonalQuestEndTime(condition->second.Value()) : std::nullopt;
}

// The achievement sub-goal an unlock condition's value names; a value that is no integer
// names none.
std::optional<ItemAchieveGoal> AchieveSubGoal(const rt::NStr& value) {
  const std::string& text = value.Value();
  int32_t index = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, index);
  // The whole text must be one int32_t: "12" gives 12, while "12a" stops before the end, " 12"
  // does not start with a digit, and "99999999999" is out of range, so these three name no goal.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  const auto quests = ItemPorts::Quests();
  return quests ? quests->AchieveSubGoal(index) : std::nullopt;
}

// The tier a VIP condition names (by name or number), or none.
std::optional<Shared::VIP_TIER> VipTier(const rt::NStr& value) {
  if (value.empty()) return std::nullopt;
  Shared::VIP_TIER tier{};
  // A number can parse without matching a member of the enum, so IsDefined turns such a tier away
  // before it reaches the rank conversion.
  if (!rt::TryParse(value.Value(), tier, false) || !rt::IsDefined(tier)) return std::nullopt;
  return tier;
}

}  // namespace

ItemHelper::ItemDataRef ItemHelper::GetItemData(int32_t itemId) {
  const auto catalogue = Catalogue();
  return catalogue ? catalogue->GetData(itemId) : nullptr;
}

ItemHelper::ItemDataRef ItemHelper::GetDefaultItem(INVENTORY slot) {
  const auto catalogue = Catalogue();
  return catalogue ? catalogue->GetDefaultItem(slot) : nullptr;
}

std::vector<ItemHelper::ItemDataRef> ItemHelper::GetAllItems(INVENTORY slot) {
  std::vector<ItemDataRef> items;
  const auto catalogue = Catalogue();
  if (!catalogue) return items;
  // The raw pointer reaches into the catalogue, which the local shared_ptr keeps alive during the
  // loop.
  if (const auto* active = catalogue->GetInventory(slot)) {
    for (const auto& [id, item] : *active) items.push_back(item);
  }
  return items;
}

std::vector<ItemHelper::ItemDataRef> ItemHelper::GetDefaultItems(INVENTORY slot) {
  std::vector<ItemDataRef> items = GetAllItems(slot);
  // Empty references are dropped as well, which lets GetDefaultRandomAvatar call Id() on any
  // entry.
  std::erase_if(items, [](const ItemDataRef& item) { return !item || !item->IsDefault(); });
  return items;
}

namespace {

// What the inventory order compares, read once per item: the clock and the badge service
// are not asked again while a list is sorted, so the order stays consistent.
struct SortKey {
  bool locked = false;
  // Filled for locked items only, as collect is for unlocked ones; Compare reads each of the two
  // only between items of the matching lock state.
  int32_t remain = 0;
  rt::DateTime collect;
  int32_t order = 0;
  int32_t id = 0;
};

// Needs a non-null item: IsLocked would accept none, but Order() and Id() are read directly.
SortKey KeyOf(const ItemHelper::ItemDataRef& item) {
  SortKey key;
  key.locked = ItemHelper::IsLocked(item);
  key.remain = key.locked ? ItemHelper::GetUnlockRemainTime(item) : 0;
  if (!key.locked) key.collect = ItemHelper::GetCollectTime(item);
  key.order = item->Order();
  key.id = item->Id();
  return key;
}

// Unlocked items come first, the latest collect time leading. Locked items with a running
// countdown follow, the shortest leading, and then the other locked ones: remains of 50, 0 and 20
// come out as 20, 50, 0. Where collect times are equal, or neither locked item has a countdown,
// the lower order and then the lower id decides.
int Compare(const SortKey& x, const SortKey& y) {
  if (x.locked != y.locked) return x.locked ? 1 : -1;
  if (x.locked) {
    if (x.remain > 0 || y.remain > 0) {
      if (x.remain > 0 && y.remain > 0)
        return x.remain < y.remain ? -1 : (x.remain > y.remain ? 1 : 0);
      return x.remain > 0 ? -1 : 1;
    }
  } else if (x.collect != y.collect) {
    return x.collect > y.collect ? -1 : 1;
  }
  if (x.order != y.order) return x.order < y.order ? -1 : 1;
  if (x.id != y.id) return x.id < y.id ? -1 : 1;
  return 0;
}

}  // namespace

std::vector<ItemHelper::ItemDataRef> ItemHelper::GetInventoryItems(INVENTORY slot) {
  std::vector<std::pair<SortKey, ItemDataRef>> keyed;
  for (ItemDataRef& item : GetAllItems(slot)) {
    // std::move is only a cast here: the key is complete before emplace_back moves the reference
    // into the pair, so KeyOf still sees a full item. Empty entries are skipped because KeyOf
    // cannot take them.
    if (item) keyed.emplace_back(KeyOf(item), std::move(item));
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& x, const auto& y) { return Compare(x.first, y.first) < 0; });
  std::vector<ItemDataRef> items;
  items.reserve(keyed.size());
  for (auto& [key, item] : keyed) items.push_back(std::move(item));
  return items;
}

std::shared_ptr<Data::ItemInfo> ItemHelper::GetUserItemInfo(int32_t itemId) {
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  const auto& container = Data::Manager_Client_Info::Instance().Container_Item_Info();
  return container ? container->GetData(itemId) : nullptr;
}

bool ItemHelper::ExistItem(int32_t itemId) {
  return GetUserItemInfo(itemId) != nullptr;
}
bool ItemHelper::HasItem(int32_t itemId) {
  return ExistItem(itemId);
}

bool ItemHelper::IsEquippedItem(int32_t itemId) {
  if (!Data::Manager_Client_Info::IsValidInstance()) return false;
  return Data::Manager_Client_Info::Instance().Info_User_Profile().HasItem(itemId);
}

ProfileData ItemHelper::GetProfile_UserData() {
  if (!Data::Manager_Client_Info::IsValidInstance()) {
    return ProfileData::Create(std::make_shared<ProfileData::Slots>(), nullptr, "");
  }
  return Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData();
}

bool ItemHelper::IsLocked(const ItemDataRef& item) {
  if (!item) return false;
  // Without the client info manager ExistItem is false, so every non-default item then counts as
  // locked.
  return !item->IsDefault() && !ExistItem(item->Id());
}

bool ItemHelper::IsLocked(int32_t itemId) {
  return IsLocked(GetItemData(itemId));
}

int32_t ItemHelper::GetUnlockRemainTime(const ItemDataRef& item) {
  // IsLocked is false for none, so past this check the item can be dereferenced.
  if (!IsLocked(item)) return 0;
  const std::optional<rt::DateTime> end = SeasonalQuestEndTime(*item);
  if (!end) return 0;
  return Util::Extension::GetTimerRemainSeconds(*end, true);
}

rt::DateTime ItemHelper::GetCollectTime(const ItemDataRef& item) {
  const auto badges = ItemPorts::Badges();
  // The minimum date makes such an item sort behind unlocked items that have a later collect time.
  if (!item || !badges) return rt::DateTime::MinValue();
  return badges->GetItemRedDotTime(*item);
}

INVENTORY ItemHelper::GetInventory(int32_t itemId) {
  const ItemDataRef item = GetItemData(itemId);
  return item ? item->Slot() : INVENTORY::MAX;
}

INVENTORY ItemHelper::GetItemInventoryType(const Shared::ItemTypeValue* reward) {
  // MAX also comes back from GetInventory for an unknown id, so a caller cannot tell a non-item
  // reward from an item the catalogue lacks.
  if (!reward || reward->type != Shared::REWARD_TYPE::ITEM) return INVENTORY::MAX;
  const auto change = Extension::ToChangeItem(*reward);
  return change ? GetInventory(change->itemId) : INVENTORY::MAX;
}

int32_t ItemHelper::GetDefaultRandomAvatar() {
  const std::vector<ItemDataRef> avatars = GetDefaultItems(INVENTORY::AVATAR);
  if (avatars.empty()) return 0;
  // Each thread seeds its own generator once and keeps it between calls, so no lock is needed.
  static thread_local std::mt19937 random{std::random_device{}()};
  // Both bounds are inclusive, hence size() - 1; the empty check above keeps that subtraction from
  // wrapping round.
  std::uniform_int_distribution<std::size_t> pick(0, avatars.size() - 1);
  return avatars[pick(random)]->Id();
}

// The key is "item_loc_" plus the condition type in small letters, extended where one type has
// several texts. A missing or unresolvable condition gives the unknown text, while a missing item
// gives an empty string.
std::string ItemHelper::GetUnlockConditionTitle(int32_t itemId) {
  const ItemDataRef item = GetItemData(itemId);
  if (!item || !FoundationPorts::HasLocalizedStrings()) return {};
  const auto* condition = FirstCondition(*item);
  if (!condition) return FoundationPorts::GetString("item_loc_unknown");
  const std::string type = Lower(rt::ToString(condition->first));
  switch (condition->first) {
    case ItemUnlockType::Default:
    case ItemUnlockType::VIP:
      return FoundationPorts::GetString("item_loc_" + type);
    case ItemUnlockType::ACHIEVE: {
      // The goal's type, not its index, ends up in the key, so sub-goals of the same type share
      // one title.
      const auto goal = AchieveSubGoal(condition->second);
      if (!goal) return FoundationPorts::GetString("item_loc_unknown");
      return FoundationPorts::GetString("item_loc_" + type + "_" + Lower(goal->goalTypeName));
    }
    case ItemUnlockType::SEASONAL:
      // Seasonal texts belong to single items: id 1203 leads to item_loc_seasonal_1203, and to
      // item_loc_seasonal_1203_text for the description.
      if (item->Id() < 1) return FoundationPorts::GetString("item_loc_unknown");
      return FoundationPorts::GetString(rt::Format("item_loc_{0}_{1}", type, item->Id()));
  }
  return FoundationPorts::GetString("item_loc_unknown");
}

// Picks its key by condition type as GetUnlockConditionTitle does, but adds "_text" and passes the
// slot's name or the VIP rank's name as an argument. An achievement builds no key, because its
// sub-goal brings a description that is already localized.
std::string ItemHelper::GetUnlockConditionDescription(int32_t itemId) {
  const ItemDataRef item = GetItemData(itemId);
  if (!item || !FoundationPorts::HasLocalizedStrings()) return {};
  const auto* condition = FirstCondition(*item);
  if (!condition) return FoundationPorts::GetString("item_loc_unknown_text");
  const std::string type = Lower(rt::ToString(condition->first));
  switch (condition->first) {
    case ItemUnlockType::Default:
      return FoundationPorts::GetStringFormat("item_loc_" + type + "_text",
                                              GetItemInventoryTypeText(item->Slot()));
    case ItemUnlockType::VIP: {
      const auto tier = VipTier(condition->second);
      if (!tier) return FoundationPorts::GetString("item_loc_unknown");
      // MAX is handled before the conversion and shown as the Normal rank.
      const VIP::VIPRankType rank = *tier == Shared::VIP_TIER::MAX
                                        ? VIP::VIPRankType::Normal
                                        : VIP::Extension::ToVIPRankType(*tier);
      return FoundationPorts::GetStringFormat(
          "item_loc_" + type + "_text", FoundationPorts::GetString("vip_rank_" + RankWord(rank)));
    }
    case ItemUnlockType::ACHIEVE: {
      const auto goal = AchieveSubGoal(condition->second);
      return goal ? goal->descText : FoundationPorts::GetString("item_loc_unknown");
    }
    case ItemUnlockType::SEASONAL:
      if (item->Id() < 1) return FoundationPorts::GetString("item_loc_unknown");
      return FoundationPorts::GetString(rt::Format("item_loc_{0}_{1}_text", type, item->Id()));
  }
  return FoundationPorts::GetString("item_loc_unknown_text");
}

std::string ItemHelper::GetItemInventoryTypeText(INVENTORY slot) {
  return FoundationPorts::GetString("item_type_" + SlotWord(slot));
}

void ItemHelper::VisitInventory(INVENTORY slot) {
  const auto badges = ItemPorts::Badges();
  if (!badges) return;
  // Clearing also forgets the saved badge times that GetCollectTime reads, so unlocked items may
  // take another order when the tab is next sorted.
  if (badges->GetInventoryRedDotCount(slot) > 0) badges->SetInventoryClear(slot);
}

int ItemHelper::SortInventoryComparison(const ItemDataRef& x, const ItemDataRef& y) {
  if (!x || !y) return 0;
  // Both keys are built anew on every call, with fresh questions to the clock and the badge port;
  // to order a whole list, GetInventoryItems reads each item once instead.
  return Compare(KeyOf(x), KeyOf(y));
}

}  // namespace Corvel::Item
