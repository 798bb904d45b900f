/*
 * Turns a tier's reward list into a template path and a count text. The list's size picks the
 * route: a single item goes through its inventory record to the id mappings, several go to the
 * chest displays, and an unmapped id falls back to the chest displays too. Paths are returned as
 * pointers into this object's own vectors, so they hold only while the repository lives and those
 * vectors stay unchanged.
 */
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"

#include <utility>

#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"

namespace ZVM::Progression::SeasonPass {

namespace repository_zvm_season_pass_reward_type_display {

int32_t CoinItemID() {
  // The inventory is asked on each call, so a changed coin id is picked up; with no inventory
  // manager, item id 1 counts as the coin.
  if (auto* inventory = Inventory::Manager_ZVM_Inventory::instance().Get())
    return inventory->coinItemID();
  return 1;
}

std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display>& Slot() {
  static std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display> slot;
  static const bool registered = rt::StaticReset::Register([] { slot.reset(); });
  (void)registered;
  return slot;
}

}  // namespace repository_zvm_season_pass_reward_type_display

const std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display>&
Repository_ZVM_Season_Pass_Reward_Type_Display::instance() {
  return repository_zvm_season_pass_reward_type_display::Slot();
}

void Repository_ZVM_Season_Pass_Reward_Type_Display::SetInstance(
    std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display> repository) {
  repository_zvm_season_pass_reward_type_display::Slot() = std::move(repository);
}

const std::string* Repository_ZVM_Season_Pass_Reward_Type_Display::GetRewardTypeView(
    const std::vector<Data_ZVM_Reward_Item>* rewardItems, int32_t chestID) const {
  if (rewardItems == nullptr || rewardItems->empty()) return nullptr;
  if (rewardItems->size() == 1) return GetDisplayTemplate(&rewardItems->front());
  return GetChestDisplayTemplate(chestID);
}

const std::string* Repository_ZVM_Season_Pass_Reward_Type_Display::GetDisplayTemplate(
    const Data_ZVM_Reward_Item* rewardItem) const {
  if (rewardItem == nullptr) return nullptr;
  const auto info = rewardItem->itemInfo();
  if (!info) return nullptr;
  // The same item can show one template for an amount and another for a duration, because minutes
  // are looked up under a separate id.
  return GetDisplayTemplate(rewardItem->countIsTimeMinutes ? info->remoteConfigTimedItemID
                                                           : info->itemID);
}

const std::string* Repository_ZVM_Season_Pass_Reward_Type_Display::GetDisplayTemplate(
    int32_t rewardId) const {
  // The first match wins, so a second mapping for the same id has no effect.
  for (const Mapping_Reward_Display& mapping : mappings) {
    if (mapping.rewardId == rewardId) return &mapping.displayTemplatePath;
  }
  // Tested before the fallback below, since front() on an empty vector is undefined.
  if (chestDisplayTemplates.empty()) return nullptr;
  KVX::KVXLogger::LogError("No reward display mapping for reward id " + std::to_string(rewardId) +
                           ", using the default chest display");
  return &chestDisplayTemplates.front();
}

const std::string* Repository_ZVM_Season_Pass_Reward_Type_Display::GetChestDisplayTemplate(
    int32_t chestId) const {
  if (chestDisplayTemplates.empty()) {
    KVX::KVXLogger::LogError(
        "Repository_ZVM_Season_Pass_Reward_Type_Display has no chest displays; it needs at least a "
        "default one");
    return nullptr;
  }
  // Ids outside the list, negative ones included, fall through to entry 0: with three displays, 2
  // picks the last, while 3 and -1 pick the first.
  if (chestId >= 0 && chestId < static_cast<int32_t>(chestDisplayTemplates.size())) {
    return &chestDisplayTemplates[static_cast<std::size_t>(chestId)];
  }
  return &chestDisplayTemplates.front();
}

std::optional<std::string> Repository_ZVM_Season_Pass_Reward_Type_Display::GetRewardString(
    const std::vector<Data_ZVM_Reward_Item>* rewardItems) const {
  if (rewardItems == nullptr || rewardItems->size() != 1) return std::nullopt;
  const Data_ZVM_Reward_Item& item = rewardItems->front();
  if (item.countIsTimeMinutes) {
    return KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_PURCHASING_SHOP_TIMER_FORMAT_MINUTES"), item.count);
  }
  const bool coin = item.itemID == repository_zvm_season_pass_reward_type_display::CoinItemID();
  // A count of 50 reads "50" for coins and the prefix followed by 50 for another item.
  return (coin ? std::string() : multiplesPrefix) + std::to_string(item.count);
}

}  // namespace ZVM::Progression::SeasonPass
