/*
 * Works out an item's display name and, for bundles, its members and count limit. A bundle stores
 * only ids: GetItemInfos looks them up in the installed definitions on each call, and
 * GetMaximumCount takes the lowest limit among the records found, descending into nested bundles.
 */
#include "meta/progression/inventory/base_zvm_inventory_item_info.h"

#include <algorithm>
#include <limits>
#include <string>

#include "framework/core/base/kvx_logger.h"
#include "meta/progression/inventory/definitions_zvm_inventory_item.h"

namespace ZVM::Progression::Inventory {

std::string Base_ZVM_Inventory_Item_Info::GetEnglishDisplayName() const {
  // The loc string's validity decides, not the text it yields.
  if (itemNameLocString.IsValid()) return englishItemName();
  if (!itemNameForIapAnalytics.empty()) return itemNameForIapAnalytics;
  if (!itemNameForRemoteConfig.empty()) return itemNameForRemoteConfig;
  return std::to_string(itemID);
}

std::string Base_ZVM_Inventory_Item_Info::itemName() const {
  return KVX::Localization::LocStringExtentions::Get(itemNameLocString);
}

std::string Base_ZVM_Inventory_Item_Info::englishItemName() const {
  return KVX::Localization::LocStringExtentions::GetEnglish(itemNameLocString);
}

int32_t Info_ZVM_Multiple_Items_Item::GetMaximumCount() const {
  return GetMaximumCount(0);
}

int32_t Info_ZVM_Multiple_Items_Item::GetMaximumCount(int depth) const {
  int32_t smallest = std::numeric_limits<int32_t>::max();
  // The outermost bundle is depth 0, so depths 0 to 8 are worked out and 9 is refused. Int max
  // never lowers the caller's minimum.
  if (depth > MAX_BUNDLE_DEPTH) {
    KVX::KVXLogger::LogErrorFormat(
        "For virtual multiple-item item {0}, the bundles nest deeper than {1}.", itemID,
        MAX_BUNDLE_DEPTH);
    return smallest;
  }
  for (const auto& member : GetItemInfos()) {
    // Nested bundles must go through the private overload: the public one restarts at depth 0, so
    // a cycle would never reach the limit.
    const auto* bundle = dynamic_cast<const Info_ZVM_Multiple_Items_Item*>(member.get());
    smallest =
        std::min(smallest, bundle ? bundle->GetMaximumCount(depth + 1) : member->GetMaximumCount());
  }
  return smallest;
}

std::vector<std::shared_ptr<const Base_ZVM_Inventory_Item_Info>>
Info_ZVM_Multiple_Items_Item::GetItemInfos() const {
  std::vector<std::shared_ptr<const Base_ZVM_Inventory_Item_Info>> infos;
  const auto& definitions = Definitions_ZVM_Inventory_Item::instance();
  for (const int32_t member : itemIDs) {
    // With no definitions installed every member is logged and skipped, giving an empty list.
    auto info = definitions ? definitions->GetItemInfoForID(member) : nullptr;
    if (info == nullptr) {
      KVX::KVXLogger::LogErrorFormat(
          "For virtual multiple-item item {0}, There is no such item ID as {1}.", itemID, member);
      continue;
    }
    infos.push_back(std::move(info));
  }
  return infos;
}

}  // namespace ZVM::Progression::Inventory
