// The avatar selection popup's gallery hint on the window stack: none over a list of item
// cells only (how the popup lists its presets), and over a list that leads with the gallery
// cell, shown at the cell's anchor once the popup has opened and closed by a drag of the list,
// by its timer or with the popup; the list's drag stops being heard once the popup has exited.
#include "account/profile/editors/popup_ui_common_avatar_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/editors/decoration_uiscroll_view_controller.h"
#include "account/profile/editors/profile_select_templates.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "account/profile/tests/profile_fixture.h"
#include "account/profile/ui_avatar.h"
#include "data/tables/item_version_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/ui/drag_event_relay.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace popup_ui_common_avatar_select_test {

using Corvel::UI::Popup_UI_Common_Avatar_Select;
using Corvel::UI::Popup_UI_Tool_Tip;
using Corvel::UI::Decoration::Cell_UI_Decoration;
using Corvel::UI::Decoration::Cell_UI_Load_Gallery;
using Corvel::UI::Decoration::Decoration_UIScrollViewController;
using Corvel::UI::Decoration::InventoryRef;
using namespace profile_fixture;

// Test bed for the avatar selection popup, in two forms: one assembled by hand so that a test can
// reach its cells and anchors, and the shipped one under its own key. A test opens a popup, drives
// it through ticks and events, and reads the hint back as text.
class AvatarSelectTest : public popup_server_fixture::PopupServerTest {
 protected:
  // The base set-up runs first. The port doubles, strings and templates are then in place before
  // Start and Connect, and so before a test can open a popup that looks them up.
  void SetUp() override {
    PopupServerTest::SetUp();
    // The screens reach the out-game driver through its port, as at start-up.
    outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
    // The text that Hint must return while the gallery hint is up. The other tests compare against
    // this literal, so the two must change together.
    strings_->texts = {{"image_popup_text", "Pick your own photo"}};
    Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);
    TooltipTemplate();
    // The lambda runs for each instance and builds a fresh row. At 100 high in a list 1000 high
    // there is room for ten rows, so short lists fit without scrolling.
    eng::TemplateRegistry::Register("AvatarCell", [] {
      eng::SceneObject* row = eng::SceneObject::Create("AvatarCell");
      row->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
      auto* cell = row->AddComponent<Cell_UI_Decoration>();
      cell->ItemSlot = eng::SceneObject::Create("Slot", row)
                           ->AddComponent<Corvel::Item::UI::Slot_UI_Inventory_Item>();
      return row;
    });
    eng::TemplateRegistry::Register("GalleryCell", [] {
      eng::SceneObject* row = eng::SceneObject::Create("GalleryCell");
      row->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
      auto* cell = row->AddComponent<Cell_UI_Load_Gallery>();
      cell->SelectedRoot = eng::SceneObject::Create("Selected", row);
      // The anchor is a child with a rectangle of its own, so the position check can compare the
      // hint with the anchor itself and not with the whole cell.
      cell->TooltipRoot = eng::SceneObject::Create("TooltipAnchor", row);
      cell->TooltipRoot->AddComponent<eng::LayoutRect>()->SetSizeDelta({40, 40});
      return row;
    });
    Template("g-avatar", "Popup_UI_Common_Avatar_Select", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Avatar_Select");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Common_Avatar_Select>();
      popup->Preview =
          eng::SceneObject::Create("Preview", root)->AddComponent<Corvel::Account::UIAvatar>();
      eng::SceneObject* list = eng::SceneObject::Create("List", root);
      list->AddComponent<eng::LayoutRect>()->SetSizeDelta({1000, 1000});
      // The scroll view and the drag relay share the list's object. BeginDrag depends on that: it
      // addresses the scroll view's object and expects the relay to hear the event there.
      popup->Scroll = list->AddComponent<eng::ScrollView>();
      popup->ScrollHandler = list->AddComponent<eng::DragEventRelay>();
      auto* view = list->AddComponent<InfinityScrollView>();
      view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
      // The view is offered both kinds of row, the item cell at index 0 and the gallery cell at
      // index 1.
      view->m_Prefabs.push_back(
          std::make_shared<eng::ObjectTemplate>("Assets/UI/AvatarCell.prefab", "AvatarCell"));
      view->m_Prefabs.push_back(
          std::make_shared<eng::ObjectTemplate>("Assets/UI/GalleryCell.prefab", "GalleryCell"));
      popup->ScrollViewController = list->AddComponent<Decoration_UIScrollViewController>();
      return root;
    });
    // The popup the client ships.
    Corvel::UI::Templates::RegisterDecorationCell();
    Template("g-shipped-avatar", "Shipped_Popup_UI_Common_Avatar_Select",
             &Corvel::UI::Templates::AvatarSelectPopup);
    Start();
    Connect();
  }
  // Tests may end with a popup or bubble still open. The manager is reached through a static call,
  // so whatever is open is closed here to keep it out of the next test.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // Opens the hand-built popup without parameters, so with neither a listener nor a start profile,
  // and ticks once to let the opening proceed. The pointer is raw: a test that removes the popup
  // has to watch it through an ObjPtr.
  Popup_UI_Common_Avatar_Select* Open() {
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Avatar_Select>(
        "g-avatar", eUILayer::BASE, nullptr);
    driver_.Tick();
    return popup;
  }
  // Lists the gallery cell first, then reaches the end of the open clip again.
  static void OpenOverAGalleryCell(Popup_UI_Common_Avatar_Select& popup) {
    popup.ScrollViewController->Set(
        {}, InventoryRef{eng::ObjPtr<Popup_UI_Common_Avatar_Select>(&popup), &popup}, true);
    popup.ScrollViewController->ReLoadData(true);
    ASSERT_NE(popup.ScrollViewController->GetGalleryCell(), nullptr);
    popup.OnOpen();
  }
  // What the event system sends the list's object when a finger starts dragging it.
  static void BeginDrag(Popup_UI_Common_Avatar_Select& popup) {
    eng::PointerEventData data;
    eng::ExecuteEvents::Execute<eng::IBeginDragHandler>(
        popup.Scroll->GetSceneObject(), [&](eng::IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // Reads the SYSTEM layer, while the popup itself is on BASE, so the popup cannot be mistaken for
  // the hint. With no bubble up the result is "(none)".
  static std::string Hint() { return TipText(eUILayer::SYSTEM); }

  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
  // Records the calls made to the driver, which lets a test prove that the hint did not open the
  // gallery.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
};

TEST_F(AvatarSelectTest, AListOfItemCellsOnlyShowsNoHint) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ScrollViewController->GetGalleryCell(), nullptr);
  EXPECT_EQ(Hint(), "(none)");
  // The popup's own reference must be empty as well, not just the screen.
  EXPECT_EQ(popup->LoadGalleryTooltip(), nullptr);
}

TEST_F(AvatarSelectTest, TheHintPointsAtTheGalleryCellAndADragOfTheListClosesIt) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  OpenOverAGalleryCell(*popup);
  EXPECT_EQ(Hint(), "Pick your own photo");
  Popup_UI_Tool_Tip* tip = popup->LoadGalleryTooltip();
  ASSERT_NE(tip, nullptr);
  auto* gallery =
      dynamic_cast<Cell_UI_Load_Gallery*>(popup->ScrollViewController->GetGalleryCell());
  ASSERT_NE(gallery, nullptr);
  // Only the horizontal position is compared; the check leaves the vertical one open.
  EXPECT_FLOAT_EQ(tip->GetTransform()->Position().x,
                  gallery->TooltipRoot->GetTransform()->Position().x);

  // The drag must take away the bubble and clear the popup's reference to it, yet leave the popup
  // itself open.
  BeginDrag(*popup);
  EXPECT_EQ(Hint(), "(none)");
  EXPECT_EQ(popup->LoadGalleryTooltip(), nullptr);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(outgame_->calls.empty()) << "the hint opens no gallery";
}

TEST_F(AvatarSelectTest, TheHintGoesAtItsTimerAndWithThePopup) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  OpenOverAGalleryCell(*popup);
  Popup_UI_Tool_Tip* tip = popup->LoadGalleryTooltip();
  ASSERT_NE(tip, nullptr);
  // The wait is built from the tip's own times plus half a second of slack, so it still holds if
  // those times are changed.
  driver_.TickFor(tip->TimerTime + tip->duration + 0.5f);
  EXPECT_EQ(Hint(), "(none)");
  EXPECT_EQ(popup->LoadGalleryTooltip(), nullptr);

  // The same popup shows the hint a second time, which also proves that the timed closing left
  // nothing behind to block it.
  OpenOverAGalleryCell(*popup);
  EXPECT_EQ(Hint(), "Pick your own photo");
  // Removal may destroy the popup, after which the raw pointer must not be used. The wait accepts
  // either end: object gone, or still there but no longer open.
  const eng::ObjPtr<Popup_UI_Common_Avatar_Select> held(popup);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  EXPECT_EQ(Hint(), "(none)");
}

TEST_F(AvatarSelectTest, AnotherBubbleInTheHintsPlaceOutlivesTheExitedPopup) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  OpenOverAGalleryCell(*popup);
  // Taken before the removal, because the relay sits on the popup's list and may go with it.
  const eng::ObjPtr<eng::DragEventRelay> relay(popup->ScrollHandler.Get());
  const eng::ObjPtr<Popup_UI_Common_Avatar_Select> held(popup);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
  // A bubble of someone else's (possibly the hint's pooled window, reused).
  Popup_UI_Tool_Tip::UITooltip(nullptr, "Someone else's");
  ASSERT_EQ(Hint(), "Someone else's");
  // If the list's object survived the exit, a drag is sent straight to its relay. A popup still
  // listening would close whatever bubble now stands in the hint's place, and the last check would
  // read "(none)".
  if (relay) {
    eng::PointerEventData data;
    relay->OnBeginDrag(data);
  }
  EXPECT_EQ(Hint(), "Someone else's");
}

// The shipped popup, opened as the guest login opens it: a preset avatar tapped in its list is
// previewed, and the confirm button hands the opener the picked avatar and closes; the close
// button leaves the opener untold.
TEST_F(AvatarSelectTest, TheShippedPopupHandsTheOpenerThePickedPreset) {
  constexpr int32_t kFirst = 10100001, kSecond = 10100002, kNotPreset = 10100003;
  Corvel::Data::Manager_Version_Data::Instance().Reload();
  Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
      1,
      rt::NList<Corvel::Shared::Base_Metadata_Item>(std::vector<Corvel::Shared::Base_Metadata_Item>{
          // The third argument separates the presets from the rest: the two items with true are
          // expected in the list, and the one with false must be missing from it.
          Item(kFirst, INVENTORY::AVATAR, true), Item(kSecond, INVENTORY::AVATAR, true),
          Item(kNotPreset, INVENTORY::AVATAR, false)}));
  // Each round opens a new popup and picks the same avatar; only the button that ends it differs.
  // The listener writes to a vector of that round, so the popup has to be closed before the round
  // ends.
  for (const char* button :
       {Corvel::UI::Templates::AvatarConfirmName, Corvel::UI::Templates::SelectCloseName}) {
    SCOPED_TRACE(button);
    std::vector<int32_t> told;
    Corvel::Item::ProfileData start;
    start.ItemContainer = std::make_shared<Corvel::Item::ProfileData::Slots>();
    (*start.ItemContainer)[INVENTORY::AVATAR] = kFirst;
    UIParams params;
    params.Set("ProfileData", rt::Box(start));
    params.Set("Listener", rt::Box(Popup_UI_Common_Avatar_Select::Listener(
                               [&told](const Corvel::Item::ProfileData& profile) {
                                 told.push_back(profile.GetAvatar());
                               })));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Avatar_Select>(
        "g-shipped-avatar", eUILayer::BASE, &params);
    ASSERT_NE(popup, nullptr);
    driver_.Tick();
    eng::ObjPtr<Popup_UI_Common_Avatar_Select> held(popup);
    std::vector<int32_t> listed;
    eng::SceneObject* row = nullptr;
    for (auto* slot : popup->GetSceneObject()
                          ->Find(Corvel::UI::Templates::SelectListName)
                          ->GetComponentsInChildren<Corvel::Item::UI::Slot_UI_Inventory_Item>()) {
      listed.push_back(slot->ItemId());
      if (slot->ItemId() == kSecond) row = slot->GetSceneObject();
    }
    // Sorted because the order of the child objects is not what is being checked, only which items
    // are there.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int32_t>{kFirst, kSecond}));
    ASSERT_NE(row, nullptr);
    eng::PointerEventData data;
    eng::ExecuteEvents::Execute<eng::IPointerClickHandler>(
        row, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
    EXPECT_EQ(popup->Preview->ShownProfile().GetAvatar(), kSecond);
    popup->GetSceneObject()->FindChild(button)->GetComponent<eng::Button>()->OnClick().Invoke();
    ASSERT_TRUE(TickUntil([&] { return !held || !held->IsOpened(); }));
    if (std::string(button) == Corvel::UI::Templates::AvatarConfirmName) {
      // One entry exactly: the listener must hear of the pick at confirmation and not already at
      // the tap on the row.
      EXPECT_EQ(told, (std::vector<int32_t>{kSecond}));
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
}

}  // namespace popup_ui_common_avatar_select_test
