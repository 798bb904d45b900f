// Picks the display of a tier's reward: a template per item id, and chest displays for
// rewards of several items (entry 0 is the default). Templates are asset paths of reward
// type views. GetRewardString gives the count text of a one-item reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/progression/inventory/data_zvm_reward_item.h"

namespace ZVM::Progression::SeasonPass {

using ZVM::Progression::Inventory::Data_ZVM_Reward_Item;

class Repository_ZVM_Season_Pass_Reward_Type_Display {
 public:
  // The asset the shell installed for the screens (none until then).
  static const std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display>& instance();
  static void SetInstance(
      std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display> repository);

  struct Mapping_Reward_Display {
    int32_t rewardId = -1;
    std::string displayTemplatePath;
  };

  // None for no list or an empty one; one item: its template; more: the chest display.
  const std::string* GetRewardTypeView(const std::vector<Data_ZVM_Reward_Item>* rewardItems,
                                       int32_t chestID) const;
  // None when the item's record does not resolve; the timed id's template for minutes.
  const std::string* GetDisplayTemplate(const Data_ZVM_Reward_Item* rewardItem) const;
  // No mapping: none without chest displays, else chest display 0 with an error.
  const std::string* GetDisplayTemplate(int32_t rewardId) const;
  const std::string* GetChestDisplayTemplate(int32_t chestId) const;
  // Only for exactly one item: minutes as the shop timer text, else prefix (none for coins)
  // and count.
  std::optional<std::string> GetRewardString(
      const std::vector<Data_ZVM_Reward_Item>* rewardItems) const;

  std::string multiplesPrefix = "<b>\xC3\x97</b>";
  std::vector<Mapping_Reward_Display> mappings;
  std::vector<std::string> chestDisplayTemplates;
};

}  // namespace ZVM::Progression::SeasonPass
