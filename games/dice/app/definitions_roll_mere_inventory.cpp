/*
 * Turns the authored inventory asset and the app's avatars into one definitions object.
 * AuthoredItem holds the fields shared by bundles and frames, DescribeItem lists them for JSON,
 * and each derived record adds its own. Load registers the asset type under its key, loads the
 * asset, copies each record into a new runtime info with FillInto, and then adds one item for each
 * avatar. Without the asset the bundle and frame lists stay empty, but the avatars still come
 * through.
 */
#include "games/dice/app/definitions_roll_mere_inventory.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/json_record.h"
#include "framework/services/localization/loc_string.h"
#include "meta/progression/inventory/base_zvm_inventory_item_info.h"
#include "meta/shell/profile/manager_zvm_profile.h"

namespace Rollmere {

namespace definitions_roll_mere_inventory {

using ZVM::Progression::Inventory::INVALID_ITEM_ID;

// The fields every authored item has; its name by key name ("" for none).
struct AuthoredItem {
  int32_t itemID = 0;
  std::string itemName;
  std::string itemNameForIapAnalytics;
  std::string itemNameForRemoteConfig;
  int32_t remoteConfigTimedItemID = INVALID_ITEM_ID;
  bool canBeTimeBased = false;
  int32_t timeBasedDuration = 0;

  // Writes the shared fields into a runtime info of either kind; Load then sets what belongs to a
  // bundle or a frame alone.
  void FillInto(ZVM::Progression::Inventory::Base_ZVM_Inventory_Item_Info& info) const {
    info.itemID = itemID;
    if (!itemName.empty()) {
      // OnAfterDeserialize is called by hand because this string is built in code, not read by a
      // deserializer. With an empty name the info keeps the string it was constructed with.
      info.itemNameLocString =
          KVX::Localization::LocString(KVX::Localization::LocKeyFromName(itemName));
      info.itemNameLocString.OnAfterDeserialize();
    }
    info.itemNameForIapAnalytics = itemNameForIapAnalytics;
    info.itemNameForRemoteConfig = itemNameForRemoteConfig;
    info.remoteConfigTimedItemID = remoteConfigTimedItemID;
    info.canBeTimeBased = canBeTimeBased;
    info.timeBasedDuration = timeBasedDuration;
  }
};

// Takes the concrete record as T, so each derived record lists the inherited fields inside its own
// description. A field added to AuthoredItem must be listed here to be read, and copied in
// FillInto to reach the runtime info.
template <class T, class V>
void DescribeItem(V& v) {
  v.Member(rt::Field("itemID", &T::itemID));
  v.Member(rt::Field("itemName", &T::itemName));
  v.Member(rt::Field("itemNameForIapAnalytics", &T::itemNameForIapAnalytics));
  v.Member(rt::Field("itemNameForRemoteConfig", &T::itemNameForRemoteConfig));
  v.Member(rt::Field("remoteConfigTimedItemID", &T::remoteConfigTimedItemID));
  v.Member(rt::Field("canBeTimeBased", &T::canBeTimeBased));
  v.Member(rt::Field("timeBasedDuration", &T::timeBasedDuration));
}

// A bundle: its member ids in grant order.
struct AuthoredBundle : AuthoredItem {
  std::vector<int32_t> itemIDs;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AuthoredBundle"));
    DescribeItem<AuthoredBundle>(v);
    v.Member(rt::Field("itemIDs", &AuthoredBundle::itemIDs));
  }
};
RT_JSON_DECLARE(AuthoredBundle)
RT_JSON_DEFINE(AuthoredBundle)

// A frame: its picture's asset path and whether a reward must unlock it.
struct AuthoredFrame : AuthoredItem {
  std::string frame;
  bool lockable = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AuthoredFrame"));
    DescribeItem<AuthoredFrame>(v);
    v.Member(rt::Field("frame", &AuthoredFrame::frame));
    v.Member(rt::Field("lockable", &AuthoredFrame::lockable));
  }
};
RT_JSON_DECLARE(AuthoredFrame)
RT_JSON_DEFINE(AuthoredFrame)

struct AuthoredItems {
  std::vector<AuthoredBundle> multiItemInfos;
  std::vector<AuthoredFrame> frameInfos;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("AuthoredInventoryItems"));
    v.Member(rt::Field("multiItemInfos", &AuthoredItems::multiItemInfos));
    v.Member(rt::Field("frameInfos", &AuthoredItems::frameInfos));
  }
};
RT_JSON_DECLARE(AuthoredItems)
RT_JSON_DEFINE(AuthoredItems)

}  // namespace definitions_roll_mere_inventory

std::shared_ptr<ZVM::Progression::Inventory::Definitions_ZVM_Inventory_Item>
Definitions_Roll_Mere_Inventory::Load(
    const std::vector<ZVM::Shell::Definition_ZVM_Avatar>& avatars) {
  using definitions_roll_mere_inventory::AuthoredItems;
  using ZVM::Shell::Definition_ZVM_Avatar_Frame;
  auto definitions =
      std::make_shared<ZVM::Progression::Inventory::Definitions_ZVM_Inventory_Item>();
  const std::string key(SETTINGS_PATH);
  // Registered before the load, which asks for the asset as this type.
  eng::RegisterSettingsAsset<AuthoredItems>(key);
  if (const auto authored = eng::AssetRegistry::LoadBuiltIn<AuthoredItems>(key)) {
    for (const auto& entry : authored->multiItemInfos) {
      auto bundle = std::make_shared<ZVM::Progression::Inventory::Info_ZVM_Multiple_Items_Item>();
      entry.FillInto(*bundle);
      // Copied, not moved: the loaded asset is const here and keeps its own list.
      bundle->itemIDs = entry.itemIDs;
      definitions->multiItemInfos.push_back(std::move(bundle));
    }
    for (const auto& entry : authored->frameInfos) {
      auto frame = std::make_shared<Definition_ZVM_Avatar_Frame>();
      entry.FillInto(*frame);
      frame->lockable = entry.lockable;
      // A path the registry does not hold leaves the sprite as constructed, and the frame is still
      // added to the list.
      if (!entry.frame.empty() && eng::AssetRegistry::Contains<eng::Sprite>(entry.frame))
        frame->inventoryItemSprite = eng::AssetRegistry::LoadBuiltIn<eng::Sprite>(entry.frame);
      definitions->frameInfos.push_back(std::move(frame));
    }
  }
  // An avatar supplies just its id and picture; the other fields keep the defaults of
  // Definition_ZVM_Avatar_Frame. The input order is kept.
  for (const ZVM::Shell::Definition_ZVM_Avatar& avatar : avatars) {
    auto info = std::make_shared<Definition_ZVM_Avatar_Frame>();
    info->itemID = avatar.uniqueId;
    info->inventoryItemSprite = avatar.sprite;
    definitions->avatarInfos.push_back(std::move(info));
  }
  return definitions;
}

}  // namespace Rollmere
