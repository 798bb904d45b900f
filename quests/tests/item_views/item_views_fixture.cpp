/*
 * Gives item view tests a small world in which art comes from a real bundle file and item rows
 * from the version data manager. SetUp writes the bundle and its manifests, starts the bundle and
 * resource managers, saves the item table, registers the view ports and creates the screen object.
 * After that the Make methods assemble views, slots and cells by hand under a parent the test
 * picks, and Own puts items in the user's inventory. The managers are singletons, so what is
 * applied to them is seen by every view in the test.
 */
#include "item_views_fixture.h"

#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/tables/manager_version_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "quests/reddot/item_badge_ports.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/countdown_timers.h"

namespace item_views_fixture {

using namespace bundle_pipeline_fixture;
using Corvel::Shared::INVENTORY;

namespace {

// Asset paths are one of these prefixes, a folder named after the inventory slot, and an item id,
// "Default" or "Empty".
constexpr const char* kPrefab = "Assets/Bundles/Common/Prefab_Bundle/Item/";
constexpr const char* kTexture = "Assets/Bundles/Common/Texture_Bundle/Item/";

// A row without a get_loc, so these items carry no unlock condition. The id is also the display
// order.
Corvel::Shared::Base_Metadata_Item Row(int id, INVENTORY slot, bool isDefault) {
  Corvel::Shared::Base_Metadata_Item item;
  item.item_id = id;
  item.inventory_slot = slot;
  item.default_item = isDefault ? 1 : 0;
  item.is_active = 1;
  item.display_order = id;
  return item;
}

}  // namespace

void ItemViewsTest::SetUp() {
  BundlePipelineTest::SetUp();
  // Template entries in the bundle hold this name as their bytes, so the two strings have to stay
  // the same.
  eng::TemplateRegistry::Register("ItemDisplayObject",
                                  [] { return eng::SceneObject::Create("DisplayObject"); });
  // One small picture serves all the texture entries; the tests can tell that a picture was
  // loaded, but not which one by its pixels.
  const Bytes png = eng::Texture2D(4, 4).EncodeToPNG();
  struct Asset {
    std::string guid, path, type;
  };
  // The mix covers different ways of finding art: avatar 1001 has a template and 1002 only a
  // picture, while the default and empty entries are templates for avatars and pictures for
  // borders.
  const std::vector<Asset> assets = {
      {"g-avatar-1001", std::string(kPrefab) + "AVATAR_Bundle/1001", "Template"},
      {"g-avatar-1002-pic", std::string(kTexture) + "AVATAR_Bundle/1002", "Texture"},
      {"g-avatar-default", std::string(kPrefab) + "AVATAR_Bundle/Default", "Template"},
      {"g-avatar-empty", std::string(kPrefab) + "AVATAR_Bundle/Empty", "Template"},
      {"g-border-2001", std::string(kPrefab) + "BORDER_Bundle/2001", "Template"},
      {"g-border-default-pic", std::string(kTexture) + "BORDER_Bundle/Default", "Texture"},
      {"g-border-empty-pic", std::string(kTexture) + "BORDER_Bundle/Empty", "Texture"},
  };
  AssetGUIDToPathMP map;
  AssetBundleMPManifest manifest;
  std::vector<eng::BundleSource> entries;
  for (const Asset& asset : assets) {
    // The bundle name given here has to equal the file name in the cache folder and the key in the
    // manifest's Datas, since it ties an asset to its file.
    map.AddModify(asset.guid, AssetDataMP{asset.path, "", "items.bundle", false});
    entries.push_back(
        {asset.guid, asset.type, asset.type == "Template" ? BytesOf("ItemDisplayObject") : png});
  }
  for (const auto& [guid, data] : map.GUIDToPaths) manifest.BundleGUIDToPath.AddModify(guid, data);
  const Bytes bundle = eng::BundleFormat::Write("items.bundle", {}, entries);
  WriteFile(CacheFolder() / "items.bundle", bundle);
  // The record is made from the very bytes written to disk, so manifest and file agree. A change
  // to the entries has to happen before the bundle is written.
  manifest.Datas.Add("items.bundle", Record("items.bundle", bundle));
  auto& store = Save_Message_Pack_LocalManager::Instance();
  // The same manifest is stored under both names, so the two copies do not differ in any bundle.
  store.Save("assetbundledata-mp.data", manifest, true, false);
  store.Save("AssetCacheData_MP.bytes", manifest, true, false);
  eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
  // The managers start only once the bundle file, both manifests and the build version are in
  // place.
  AssetBundleManager::Instance()->Initialized();
  ResourcesLoader::Instance()->Initialized();

  auto& versions = Corvel::Data::Manager_Version_Data::Instance();
  versions.Container_Item_Data()->Save(1, rt::NList<Corvel::Shared::Base_Metadata_Item>(
                                              {Row(kDefaultAvatar, INVENTORY::AVATAR, true),
                                               Row(kObjectAvatar, INVENTORY::AVATAR, false),
                                               Row(kPictureAvatar, INVENTORY::AVATAR, false),
                                               Row(kBareAvatar, INVENTORY::AVATAR, false),
                                               Row(kDefaultBorder, INVENTORY::BORDER, true),
                                               Row(kObjectBorder, INVENTORY::BORDER, false)}));
  versions.Reload();
  Corvel::Data::Manager_Client_Info::Instance();

  Corvel::RedDot::RegisterItemBadgePorts();
  Corvel::UIKit::RegisterItemViewPorts();
  screen_ = eng::SceneObject::Create("Screen");
}

// The icon and the object root are siblings under the item, one for a picture and one for a
// created object, so a test can look at either alone.
ItemView ItemViewsTest::MakeView(eng::SceneObject* parent) {
  ItemView v;
  v.object = eng::SceneObject::Create("Item", parent);
  v.view = v.object->AddComponent<Corvel::Item::UI::UIItemBase>();
  v.icon = eng::SceneObject::Create("Icon", v.object)->AddComponent<eng::Image>();
  v.objectRoot = eng::SceneObject::Create("ItemObjectRoot", v.object);
  v.view->ItemIcon = v.icon;
  v.view->ItemObjectRoot = v.objectRoot;
  return v;
}

// The slot goes on the same object as the view, so the view must come from MakeView first. The
// slot is only wired here; no item is set.
Corvel::Item::UI::UIItemSlot* ItemViewsTest::MakeSlot(INVENTORY slot, bool useDefault,
                                                      ItemView& view) {
  auto* itemSlot = view.object->AddComponent<Corvel::Item::UI::UIItemSlot>();
  itemSlot->Item = view.view;
  itemSlot->inventory = slot;
  itemSlot->UseDefault = useDefault;
  return itemSlot;
}

// Cells are always avatar cells. The returned struct keeps pointers to the same nodes the slot was
// given, so a test reads their active state directly without asking the slot.
Cell ItemViewsTest::MakeCell(eng::SceneObject* parent, bool decoration) {
  Cell c;
  c.object = eng::SceneObject::Create("Cell", parent);
  // Both branches have to fit one pointer type, which compiles only while one of the two slot
  // classes derives from the other.
  c.slot = decoration ? c.object->AddComponent<Corvel::Item::UI::Slot_UI_Decoration>()
                      : c.object->AddComponent<Corvel::Item::UI::Slot_UI_Inventory_Item>();
  c.item = MakeView(c.object);
  c.slot->Item = c.item.view;
  c.slot->inventory = INVENTORY::AVATAR;
  // Two lock marks, so a slot that switches only the first one is caught.
  for (const char* name : {"Lock", "LockIcon"}) {
    c.locks.push_back(eng::SceneObject::Create(name, c.object));
    c.slot->LockObjects.push_back(c.locks.back());
  }
  c.timerRoot = eng::SceneObject::Create("RemainTimeRoot", c.object);
  c.slot->RemainTimeRoot = c.timerRoot;
  // The timer sits below the root that is shown and hidden, so RemainTimeRoot has to be created
  // first.
  c.slot->RemainTime =
      eng::SceneObject::Create("Timer", c.timerRoot)->AddComponent<Component_Corvel_Timer>();
  c.slot->RedDot =
      eng::SceneObject::Create("RedDot", c.object)->AddComponent<Corvel::RedDot::UIRedDot>();
  c.selected = eng::SceneObject::Create("Selected", c.object);
  c.slot->SelectedRoot = c.selected;
  c.equipped = eng::SceneObject::Create("Equipped", c.object);
  c.slot->EquippedRoot = c.equipped;
  return c;
}

// Each id becomes one owned item with a count of 1 and a unique id made from it: 1004 gives
// "ulid-1004". An empty list applies an empty inventory.
void ItemViewsTest::Own(const std::vector<int>& itemIds) {
  std::vector<Corvel::Shared::UserItem> items;
  for (int id : itemIds) items.emplace_back(rt::NStr("ulid-" + std::to_string(id)), id, 1);
  const rt::NList<Corvel::Shared::UserItem> list(std::move(items));
  // The list is local and passed by address, so it is valid only for the duration of this call.
  Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&list);
}

}  // namespace item_views_fixture
