/*
 * Drives item views, slots and cells over the fixture's catalogue and checks what they end up
 * showing: a pooled display object, a picture or nothing. A test builds a view or a cell, calls
 * Set with an item id, then reads the object root, the icon and the marks. Views borrow display
 * objects from the shared ItemObjectPool and give them back, so idle counts and pointer identity
 * carry the checks on reuse. Cells report clicks to a screen through IInventory, and one of the
 * two screens here is an engine component so that it can die in the middle of a click. The last
 * test reads order and collect time out of the saved badge data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/items/item_helper.h"
#include "data/items/item_object_pool.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "item_views_fixture.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/ui_red_dot.h"

namespace {

using Corvel::Item::ItemHelper;
using Corvel::Item::ItemObjectPool;
using Corvel::Item::UI::IInventory;
using Corvel::Item::UI::Slot_UI_Decoration;
using Corvel::Item::UI::UIItemSlot;
using Corvel::Shared::INVENTORY;
using namespace item_views_fixture;

// A pooled object is named after its slot and id, as in "AVATAR_1001", so the name of the first
// child tells which asset the view took. An empty root gives "".
std::string ObjectName(const ItemView& v) {
  eng::SceneObject* shown = v.objectRoot->ChildCount() > 0 ? v.objectRoot->GetChild(0) : nullptr;
  return shown ? shown->Name() : "";
}

TEST_F(ItemViewsTest, AssetPathsNameTheSlotAndTheItem) {
  const auto avatar = ItemHelper::GetItemData(kObjectAvatar);
  EXPECT_EQ(ItemHelper::GetItemObjectResourcePath(avatar),
            "Assets/Bundles/Common/Prefab_Bundle/Item/AVATAR_Bundle/1001");
  EXPECT_EQ(ItemHelper::GetItemSpriteResourcePath(avatar),
            "Assets/Bundles/Common/Texture_Bundle/Item/AVATAR_Bundle/1001");
  // The default and empty looks need only the slot, not an item record: a fixed word takes the
  // place of the id at the end of the path.
  EXPECT_EQ(ItemHelper::GetDefaultItemObjectResourcePath(INVENTORY::CEREMONY_SPECIAL),
            "Assets/Bundles/Common/Prefab_Bundle/Item/CEREMONY_SPECIAL_Bundle/Default");
  EXPECT_EQ(ItemHelper::GetEmptyItemSpriteResourcePath(INVENTORY::BORDER),
            "Assets/Bundles/Common/Texture_Bundle/Item/BORDER_Bundle/Empty");
  // A null record gives an empty path instead of a crash.
  EXPECT_EQ(ItemHelper::GetItemObjectResourcePath(nullptr), "");
}

TEST_F(ItemViewsTest, AnItemShowsItsDisplayObjectElseItsPictureElseNothing) {
  struct Case {
    const char* name;
    int itemId;
    const char* object;  // the pool name of the object shown, "" for none
    bool rootShown;
    bool iconShown;
  };
  // The display object wins over the picture, and the root and the icon are never both shown. Item
  // 1002 has no display object, so its root is hidden and its icon comes on; 1003 and the unknown
  // 9999 leave both off.
  const Case cases[] = {
      {"a display object", kObjectAvatar, "AVATAR_1001", true, false},
      {"a picture only", kPictureAvatar, "", false, true},
      {"neither", kBareAvatar, "", false, false},
      {"an unknown item", 9999, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemView v = MakeView(screen_);
    v.view->Set(c.itemId);
    EXPECT_EQ(ObjectName(v), c.object);
    EXPECT_EQ(v.objectRoot->ActiveSelf(), c.rootShown);
    EXPECT_EQ(v.icon->Enabled(), c.iconShown);
    // The sprite must agree with the enabled flag: where no picture shows, the icon holds none.
    EXPECT_EQ(v.icon->GetSprite() != nullptr, c.iconShown);
  }
}

TEST_F(ItemViewsTest, SettingAViewAgainTakesBackTheObjectItGaveBack) {
  ItemView v = MakeView(screen_);
  v.view->Set(kObjectAvatar);
  eng::SceneObject* first = v.view->ItemInstantiateObject();
  ASSERT_NE(first, nullptr);
  // The view has to give its object back before it asks the pool for one. Asking first would find
  // the pool empty and make a second copy, which the pointer and the child count below would
  // reveal.
  v.view->Set(kObjectAvatar);
  EXPECT_EQ(v.view->ItemInstantiateObject(), first);
  EXPECT_EQ(first->Parent(), v.objectRoot);
  EXPECT_EQ(v.objectRoot->ChildCount(), 1);

  // Another item: the first waits, hidden, in its pool and the next view of 1001 reuses it.
  v.view->Set(kPictureAvatar);
  ItemObjectPool* pool = ItemObjectPool::Instance();
  // The pool counts idle objects by name, slot and id together, so objects of different items are
  // never mixed up.
  EXPECT_EQ(pool->IdleCount("AVATAR_1001"), 1);
  EXPECT_EQ(first->Parent(), pool->Root());
  // ActiveInHierarchy also takes hidden parents into account, so this holds whether the object
  // itself or the pool's root is switched off.
  EXPECT_FALSE(first->ActiveInHierarchy());
  EXPECT_EQ(pool->GetSceneObject()->Name(), "Corvel.Item.ItemHelper (SceneSingleton)");
  ItemView other = MakeView(screen_);
  other.view->Set(kObjectAvatar);
  EXPECT_EQ(other.view->ItemInstantiateObject(), first);
  EXPECT_TRUE(first->ActiveInHierarchy());
}

TEST_F(ItemViewsTest, ReleasingGivesObjectsBackOnceAndNoneIsLogged) {
  // The capture has to exist before the call, or the error would be logged unseen.
  eng::LogCapture logs;
  ItemHelper::ReleaseItemObject(nullptr);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "ReleaseItemObject obj is null"));

  // A destroyed view gives its object back; a view destroyed with its tree lets it go.
  ItemView alone = MakeView(screen_);
  alone.view->Set(kObjectAvatar);
  // An ObjPtr reads as false once its object is destroyed, where a raw pointer would dangle. That
  // makes it fit to ask whether the object outlived its view.
  eng::ObjPtr<eng::SceneObject> pooled(alone.view->ItemInstantiateObject());
  // This destroys the view component alone. Its scene object stays, so the display object can
  // still be moved to the pool, where it is counted as idle.
  eng::DestroyImmediate(alone.view);
  ASSERT_TRUE(pooled);
  EXPECT_EQ(ItemObjectPool::Instance()->IdleCount("AVATAR_1001"), 1);

  ItemView tree = MakeView(screen_);
  tree.view->Set(kObjectAvatar);
  eng::ObjPtr<eng::SceneObject> gone(tree.view->ItemInstantiateObject());
  // The second view got the very object the first gave back, so the destruction below acts on a
  // pooled object and not on a new copy.
  EXPECT_EQ(gone.Get(), pooled.Get());
  // Here the whole tree goes, and the display object is a child of it, so it dies too. The pool
  // must not count it as idle afterwards, or a later view would be handed a dead object.
  eng::DestroyImmediate(tree.object);
  EXPECT_FALSE(gone);
  EXPECT_EQ(ItemObjectPool::Instance()->IdleCount("AVATAR_1001"), 0);
  ItemView fresh = MakeView(screen_);
  fresh.view->Set(kObjectAvatar);  // a new copy from the asset
  EXPECT_EQ(ObjectName(fresh), "AVATAR_1001");
}

TEST_F(ItemViewsTest, ASlotWithoutItemShowsTheDefaultOrTheEmptyLook) {
  struct Case {
    const char* name;
    INVENTORY slot;
    bool useDefault;
    int itemId;
    // The id the slot reports after Set. With the empty look an unknown id falls to 0; with the
    // default look it is kept, so 9999 stays 9999.
    int keptId;
    const char* object;
    bool iconShown;
  };
  // The look follows the assets the slot has. AVATAR has display objects for "Default" and
  // "Empty", so the icon stays off; BORDER has only pictures for them, so the object name is ""
  // and the icon is on.
  const Case cases[] = {
      {"unknown id, empty look", INVENTORY::AVATAR, false, 9999, 0, "AVATAR_Empty", false},
      {"unknown id, default look", INVENTORY::AVATAR, true, 9999, 9999, "AVATAR_Default", false},
      {"a border slot's default picture", INVENTORY::BORDER, true, 0, 0, "", true},
      {"a border slot's empty picture", INVENTORY::BORDER, false, 9999, 0, "", true},
      {"a known item", INVENTORY::AVATAR, false, kObjectAvatar, kObjectAvatar, "AVATAR_1001",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemView v = MakeView(screen_);
    UIItemSlot* slot = MakeSlot(c.slot, c.useDefault, v);
    slot->Set(c.itemId);
    EXPECT_EQ(slot->ItemId(), c.keptId);
    EXPECT_EQ(ObjectName(v), c.object);
    EXPECT_EQ(v.icon->Enabled(), c.iconShown);
    if (c.keptId == 0) {
      EXPECT_EQ(slot->ItemData(), nullptr);
    }
  }
}

// A screen that counts what the cells tell it, selects one item at a time, and may act from
// inside OnSelect.
class Screen final : public IInventory {
 public:
  // The current item is set before the callback runs, so a cell that asks IsSelected from inside
  // it already gets true. The callback comes last because it may destroy the screen, after which
  // no member may be read.
  void OnSelect(INVENTORY slot, int32_t itemId) override {
    selected.push_back({slot, itemId});
    current = itemId;
    if (onSelect) onSelect();
  }
  // The current item is left as it is, so IsSelected still answers true after a deselect. A cell
  // therefore has to put out its own mark without relying on that answer.
  void OnDeselect(INVENTORY, int32_t itemId) override { deselected.push_back(itemId); }
  bool IsSelected(int32_t itemId) override { return current == itemId; }
  void OnClickGallery() override {}
  bool IsGallerySelected() override { return false; }

  std::vector<std::pair<INVENTORY, int32_t>> selected;
  std::vector<int32_t> deselected;
  // -1 matches no catalogue id, so a new screen has nothing selected.
  int32_t current = -1;
  std::function<void()> onSelect;
};

// The same screen as an engine component, so that it can be destroyed from inside its own
// OnSelect.
class ScreenComponent final : public eng::Behaviour, public IInventory {
 public:
  void OnSelect(INVENTORY slot, int32_t itemId) override { screen.OnSelect(slot, itemId); }
  void OnDeselect(INVENTORY slot, int32_t itemId) override { screen.OnDeselect(slot, itemId); }
  bool IsSelected(int32_t itemId) override { return screen.IsSelected(itemId); }
  void OnClickGallery() override {}
  bool IsGallerySelected() override { return false; }
  Screen screen;
};

TEST_F(ItemViewsTest, CellMarksFollowLockEquippedAndSelection) {
  // The marks draw on three sources: ownership decides the locks, the profile's avatar the
  // equipped mark, and the screen's current item the selected mark. Item 1002 is set up in all
  // three.
  Own({kPictureAvatar});
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(
      "player", Corvel::Item::ProfileData::Create(kPictureAvatar, 0, 0, 0, 0, nullptr, ""));
  Screen screen;
  screen.current = kPictureAvatar;
  struct Case {
    const char* name;
    int itemId;
    bool locked;
    bool equipped;
    bool selected;
  };
  const Case cases[] = {
      {"a locked item", kObjectAvatar, true, false, false},
      {"a default item is never locked", kDefaultAvatar, false, false, false},
      {"an owned, worn and selected item", kPictureAvatar, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cell cell = MakeCell(screen_);
    // With the screen attached before Set, the selected mark can light up from IsSelected alone;
    // no click happens in this test.
    cell.slot->SetInventory(&screen);
    cell.slot->Set(c.itemId);
    for (eng::SceneObject* lock : cell.locks) EXPECT_EQ(lock->ActiveSelf(), c.locked);
    EXPECT_FALSE(cell.timerRoot->ActiveSelf());  // no seasonal unlock is running
    EXPECT_EQ(cell.equipped->ActiveSelf(), c.equipped);
    EXPECT_EQ(cell.selected->ActiveSelf(), c.selected);
    auto* badge = static_cast<Corvel::RedDot::UIRedDot*>(cell.slot->RedDot.Get());
    // The badge path ends in the slot and the item id and is set for locked and default items too,
    // for example ".../AVATAR/1001".
    EXPECT_EQ(badge->CurrentPath(), "REDDOTROOT/ITEM/NEW/DECO/AVATAR/" + std::to_string(c.itemId));
  }
}

TEST_F(ItemViewsTest, AClickSelectsOnceAndNotASelectedCell) {
  Screen screen;
  Cell cell = MakeCell(screen_);
  cell.slot->SetInventory(&screen);
  cell.slot->Set(kObjectAvatar);
  eng::PointerEventData click;
  cell.slot->OnPointerClick(click);
  // After the first click IsSelected answers true for this item, so the second one must not reach
  // the screen and the list stays at one entry.
  cell.slot->OnPointerClick(click);
  ASSERT_EQ(screen.selected.size(), 1u);
  EXPECT_EQ(screen.selected[0], std::make_pair(INVENTORY::AVATAR, kObjectAvatar));
  EXPECT_TRUE(cell.selected->ActiveSelf());
  cell.slot->Deselect();
  EXPECT_FALSE(cell.selected->ActiveSelf());
  EXPECT_EQ(screen.deselected, std::vector<int32_t>{kObjectAvatar});

  Cell unknown = MakeCell(screen_);
  unknown.slot->SetInventory(&screen);
  unknown.slot->Select();  // without a record the slot is MAX
  EXPECT_EQ(screen.selected.back().first, INVENTORY::MAX);

  Cell detached = MakeCell(screen_);
  detached.slot->Set(kObjectAvatar);
  detached.slot->OnPointerClick(click);  // no screen: nothing to tell, nothing selected
  EXPECT_FALSE(detached.selected->ActiveSelf());
}

TEST_F(ItemViewsTest, TheScreenMayDestroyTheCellOrItselfWhileHearingOfTheClick) {
  struct Case {
    const char* name;
    bool destroyScreen;  // else the cell
    bool immediate;
  };
  const Case cases[] = {
      {"the cell at once", false, true},
      {"the cell at the end of the frame", false, false},
      {"the screen at once", true, true},
      {"the screen at the end of the frame", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* screenObject = eng::SceneObject::Create("InventoryScreen");
    auto* screen = screenObject->AddComponent<ScreenComponent>();
    // The cell sits under the screen's object, so destroying the screen takes the cell along. That
    // is why the cell is expected to be gone in all four cases.
    Cell cell = MakeCell(screenObject);
    cell.slot->SetInventory(screen);
    cell.slot->Set(kObjectAvatar);
    // The raw pointers may dangle after the click, so survival is asked of these weak handles.
    eng::ObjPtr<eng::SceneObject> cellAlive(cell.object);
    eng::ObjPtr<ScreenComponent> screenAlive(screen);
    int heard = 0;
    screen->screen.onSelect = [&] {
      ++heard;
      eng::Object* target = c.destroyScreen ? static_cast<eng::Object*>(screenObject) : cell.object;
      if (c.immediate) {
        eng::DestroyImmediate(target);
      } else {
        eng::Destroy(target);
      }
    };
    eng::PointerEventData click;
    // In the immediate cases the cell is already destroyed when OnSelect returns to the click
    // handler, so the handler may not use the cell or the screen after that call without checking
    // that they still exist.
    cell.slot->OnPointerClick(click);
    // A deferred Destroy takes effect only at the end of the frame, so one tick has to pass before
    // the handles are read.
    driver_.Tick();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(cellAlive);
    EXPECT_EQ(static_cast<bool>(screenAlive), !c.destroyScreen);
  }
}

TEST_F(ItemViewsTest, ACellForgetsAScreenThatIsGone) {
  eng::SceneObject* screenObject = eng::SceneObject::Create("InventoryScreen");
  auto* screen = screenObject->AddComponent<ScreenComponent>();
  // The cell hangs under the fixture's screen and not under screenObject, so it outlives the
  // screen it reports to.
  Cell cell = MakeCell(screen_);
  cell.slot->SetInventory(screen);
  cell.slot->Set(kObjectAvatar);
  eng::DestroyImmediate(screenObject);
  // The cell must notice that the component behind the interface pointer has died; a plain stored
  // pointer would still be non-null here.
  EXPECT_EQ(cell.slot->Inventory(), nullptr);
  eng::PointerEventData click;
  cell.slot->OnPointerClick(click);
  cell.slot->Refresh();
  EXPECT_FALSE(cell.selected->ActiveSelf());
}

TEST_F(ItemViewsTest, ADecorationCellPreviewsOnlyTheEntriesOfTheItemsSlot) {
  Cell cell = MakeCell(screen_, true);
  auto* decoration = static_cast<Slot_UI_Decoration*>(cell.slot);
  std::vector<ItemView> previews;
  // Two BORDER entries show that every entry of the matching slot is filled, not just the first
  // one found.
  for (INVENTORY slot : {INVENTORY::AVATAR, INVENTORY::BORDER, INVENTORY::BORDER}) {
    previews.push_back(MakeView(cell.object));
    decoration->ItemSlots.push_back(MakeSlot(slot, false, previews.back()));
  }
  decoration->ItemSlots.push_back(nullptr);  // an unset entry is skipped
  cell.slot->Set(kObjectBorder);
  EXPECT_EQ(cell.object->Name(), "Item_BORDER_2001");
  EXPECT_FALSE(previews[0].object->ActiveSelf());
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(previews[i].object->ActiveSelf());
    EXPECT_EQ(ObjectName(previews[i]), "BORDER_2001");
  }
  cell.slot->Set(9999);  // no record: every entry hides, the name stays
  EXPECT_EQ(cell.object->Name(), "Item_BORDER_2001");
  for (const ItemView& preview : previews) EXPECT_FALSE(preview.object->ActiveSelf());
}

TEST_F(ItemViewsTest, InventoryOrderAndVisitsReadTheSavedBadges) {
  Own({kObjectAvatar, kPictureAvatar, kBareAvatar});
  auto& helper = *Corvel::RedDot::Helper_Red_Dot::Instance();
  const rt::DateTime older(2026, 12, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  const rt::DateTime newer(2026, 12, 2, 0, 0, 0, rt::DateTimeKind::Utc);
  // The time saved with the badge serves as the item's collect time. The newer date goes to the
  // higher id, 1003.
  helper.SaveData().UpdateData(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kBareAvatar),
                               Corvel::RedDot::eRedDotType::COUNT, 1, newer);
  helper.SaveData().UpdateData(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kPictureAvatar),
                               Corvel::RedDot::eRedDotType::COUNT, 1, older);
  std::vector<int> order;
  for (const auto& item : ItemHelper::GetInventoryItems(INVENTORY::AVATAR))
    order.push_back(item->Id());
  // The newest badge comes first: 1003, then 1002, then the two without a saved badge, 1000 before
  // 1001. Owning 1001 does not lift it, since no badge was saved for it.
  EXPECT_EQ(order, (std::vector<int>{kBareAvatar, kPictureAvatar, kDefaultAvatar, kObjectAvatar}));

  // Gives the badge a count, so that the visit has something to clear.
  helper.SetCount(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kBareAvatar), 1, false);
  ItemHelper::VisitInventory(INVENTORY::AVATAR);
  EXPECT_EQ(helper.GetInventoryRedDotCount(INVENTORY::AVATAR), 0);
  // The visit clears the saved time along with the count, so the item falls back to the default
  // time.
  EXPECT_EQ(ItemHelper::GetCollectTime(ItemHelper::GetItemData(kBareAvatar)),
            Corvel::RedDot::Helper_Red_Dot::DefaultTime);
}

}  // namespace
