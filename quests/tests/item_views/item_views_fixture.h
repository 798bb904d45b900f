// A scene with the item catalogue of the item view tests, their display objects and pictures
// in a real asset bundle read by the resources loader, the badge and timer ports filled by
// the real badge service and UI kit, and helpers to build views and cells.
//
// Catalogue: avatars 1000 (default), 1001 (display object), 1002 (picture only), 1003
// (neither), borders 2000 (default) and 2001 (display object). The AVATAR slot has "Default"
// and "Empty" display objects; the BORDER slot has pictures for them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/slot_ui_inventory_item.h"
#include "data/items/ui_item_base.h"
#include "data/items/ui_item_slot.h"
#include "foundation/tests/bundle_pipeline_fixture.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace item_views_fixture {

inline constexpr int kDefaultAvatar = 1000;
inline constexpr int kObjectAvatar = 1001;
inline constexpr int kPictureAvatar = 1002;
inline constexpr int kBareAvatar = 1003;
inline constexpr int kDefaultBorder = 2000;
inline constexpr int kObjectBorder = 2001;

struct ItemView {
  eng::SceneObject* object = nullptr;
  Corvel::Item::UI::UIItemBase* view = nullptr;
  eng::Image* icon = nullptr;
  eng::SceneObject* objectRoot = nullptr;
};

struct Cell {
  eng::SceneObject* object = nullptr;
  Corvel::Item::UI::Slot_UI_Inventory_Item* slot = nullptr;
  ItemView item;
  std::vector<eng::SceneObject*> locks;
  eng::SceneObject* timerRoot = nullptr;
  eng::SceneObject* selected = nullptr;
  eng::SceneObject* equipped = nullptr;
};

class ItemViewsTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  void SetUp() override;

  // A view with an icon and an object root, under parent.
  static ItemView MakeView(eng::SceneObject* parent = nullptr);
  static Corvel::Item::UI::UIItemSlot* MakeSlot(Corvel::Shared::INVENTORY slot, bool useDefault,
                                                ItemView& view);
  // A cell with two lock marks, a timer, a badge view and its marks; a decoration cell when
  // asked.
  static Cell MakeCell(eng::SceneObject* parent, bool decoration = false);
  // The user owns one copy of each item.
  static void Own(const std::vector<int>& itemIds);

  eng::SceneObject* screen_ = nullptr;
};

}  // namespace item_views_fixture
