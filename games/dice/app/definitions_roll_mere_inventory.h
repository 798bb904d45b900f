// The dice game's inventory item definitions, handed to the inventory manager by the composed
// app. Bundles and frames are authored in Settings/Dice/InventoryItems
// (content/Settings/Dice/InventoryItems.json); the avatars are the app's player avatars
// (Settings/Dice/Avatars, as the avatar manager holds them), each the avatar item of its unique
// id with its picture, in the selector's order. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/progression/inventory/definitions_zvm_inventory_item.h"
#include "meta/shell/ui/definition_zvm_avatar.h"

namespace Rollmere {

class Definitions_Roll_Mere_Inventory {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/InventoryItems";

  // The authored bundles and frames (none when the asset cannot be read) and the given avatars.
  // A frame's picture is its asset path's sprite when the registry holds one.
  static std::shared_ptr<ZVM::Progression::Inventory::Definitions_ZVM_Inventory_Item> Load(
      const std::vector<ZVM::Shell::Definition_ZVM_Avatar>& avatars);
};

}  // namespace Rollmere
