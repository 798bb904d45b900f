/*
 * Builds the object trees of the two selection popups in code and connects their widgets to the
 * popup components. Both go through the same preview and list helpers and differ in what is put
 * around them. A list knows its row just by template name, so RegisterDecorationCell has to have
 * run before a list makes rows. Taps and tab changes flow from the widgets through small listeners
 * into the popup's own handlers, and each listener checks that the popup is still alive first.
 */
#include "account/profile/editors/profile_select_templates.h"

#include <memory>
#include <string>

#include "account/profile/editors/decoration_uiscroll_view_controller.h"
#include "account/profile/editors/popup_ui_common_avatar_select.h"
#include "account/profile/editors/popup_ui_common_decoration_select.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "data/items/slot_ui_inventory_item.h"
#include "data/items/ui_item_slot.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/drag_event_relay.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"

namespace Corvel::UI::Templates {

namespace profile_select_templates {

using Shared::INVENTORY;

using eng::UiBuilder;

// The preview: the avatar with one slot per kind it shows, in its item and photo looks.
::Corvel::Account::UIAvatar* SelectPreview(eng::SceneObject* root) {
  eng::SceneObject* node = UiBuilder::Node(root, "Preview", {0, 550}, {240, 240});
  node->AddComponent<eng::Image>();
  auto* preview = node->AddComponent<::Corvel::Account::UIAvatar>();
  ::Corvel::UI::Templates::AvatarLooks(preview);
  return preview;
}

// The item list: a vertical infinity list of decoration cells.
Decoration::Decoration_UIScrollViewController* SelectList(eng::SceneObject* root,
                                                          eng::ScrollView** scroll) {
  // The caller gets two things from this one object: the controller as the result and the
  // ScrollView through the out parameter. The parameter is written without a check, so it must
  // point to a real variable.
  eng::SceneObject* list = UiBuilder::Node(root, SelectListName, {0, -150}, {1000, 900});
  *scroll = list->AddComponent<eng::ScrollView>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // The second argument is the name RegisterDecorationCell registers under; if the two differed,
  // the list would have no row to build.
  view->m_Prefabs.push_back(std::make_shared<eng::ObjectTemplate>(
      std::string("ui/prefabs/") + DecorationCellName, DecorationCellName));
  return list->AddComponent<Decoration::Decoration_UIScrollViewController>();
}

}  // namespace profile_select_templates

using namespace profile_select_templates;

void RegisterDecorationCell() {
  eng::TemplateRegistry::Register(DecorationCellName, [] {
    eng::SceneObject* row = eng::SceneObject::Create(DecorationCellName);
    row->AddComponent<eng::LayoutRect>()->SetSizeDelta({160, 160});
    auto* cell = row->AddComponent<Decoration::Cell_UI_Decoration>();
    eng::SceneObject* slot = UiBuilder::Node(row, "Slot", {0, 0}, {150, 150});
    slot->AddComponent<eng::Image>();
    auto* item = slot->AddComponent<Item::UI::Slot_UI_Inventory_Item>();
    // The cell reaches its item view through this field, and the marks below are set on that same
    // item view, not on the cell.
    cell->ItemSlot = item;
    // The cell's marks, each off until the cell's item asks for it: the frame of the picked
    // item, the tick of the one worn and the padlock of one not owned.
    auto mark = [slot](const char* name, eng::Vector2 at, eng::Vector2 size) {
      // The marks lie over the slot, and the 160 by 160 frame covers the whole 150 by 150 slot.
      // With raycasts left on, a visible mark would take the tap meant for what is under it.
      eng::SceneObject* object = UiBuilder::Node(slot, name, at, size);
      object->AddComponent<eng::Image>()->SetRaycastTarget(false);
      object->SetActive(false);
      return object;
    };
    item->SelectedRoot = mark(DecorationSelectedName, {0, 0}, {160, 160});
    item->EquippedRoot = mark(DecorationEquippedName, {50, 50}, {40, 40});
    item->LockObjects.emplace_back(mark(DecorationLockName, {0, 0}, {60, 60}));
    return row;
  });
}

eng::SceneObject* DecorationSelectPopup() {
  using Decoration::Popup_UI_Common_Decoration_Select;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, DecorationSelectName);
  auto* popup = root->AddComponent<Popup_UI_Common_Decoration_Select>();
  popup->Preview = SelectPreview(root);
  popup->ItemTitle = UiBuilder::Text(root, "Text_Item_Title", {0, 380}, {800, 60});
  popup->ItemDescription = UiBuilder::Text(root, "Text_Item_Description", {0, 320}, {800, 60});
  popup->TabToggleGroup =
      UiBuilder::Node(root, "Tabs", {0, 240}, {900, 100})->AddComponent<eng::ToggleGroup>();
  // The listeners capture this handle instead of the raw pointer, because a widget event may come
  // after the popup is gone. Get() then gives null and the event is dropped.
  const eng::ObjPtr<Popup_UI_Common_Decoration_Select> held(popup);
  // Tab centres run -300, 0, 300. At 280 wide they leave gaps of 20 and span 880 of the 900 wide
  // group, so a fourth tab would not fit without new sizes.
  float x = -300;
  for (INVENTORY kind : {INVENTORY::AVATAR, INVENTORY::BORDER, INVENTORY::BACKGROUND}) {
    eng::SceneObject* tab = UiBuilder::Node(popup->TabToggleGroup->GetSceneObject(),
                                            "Tab_" + rt::ToString(kind), {x, 0}, {280, 100});
    x += 300;
    tab->AddComponent<eng::Image>();
    Popup_UI_Common_Decoration_Select::TabButton button;
    button.Inventory = kind;
    button.Toggle = tab->AddComponent<eng::Toggle>();
    button.WarningRoot = UiBuilder::Node(tab, "Warning", {120, 40}, {40, 40});
    button.WarningRoot->AddComponent<eng::Image>();
    // The toggle's new value is ignored, so the handler is called with this tab's kind whether the
    // tab went on or off.
    button.Toggle->OnValueChanged().AddListener([held, kind](bool) {
      if (Popup_UI_Common_Decoration_Select* live = held.Get()) live->OnTabValueChanged(kind);
    });
    // The vector stores a copy, so each field of the button has to be set before this line.
    popup->TabButtons.push_back(button);
  }
  eng::ScrollView* scroll = nullptr;
  popup->ScrollViewController = SelectList(root, &scroll);
  popup->ApplyButton = UiBuilder::Button(root, DecorationApplyName, {0, -700}, {400, 120});
  popup->ApplyButton->OnClick().AddListener([held] {
    if (Popup_UI_Common_Decoration_Select* live = held.Get()) live->OnClicked_Apply();
  });
  UiBuilder::Button(root, SelectCloseName, {400, 750}, {100, 100})->OnClick().AddListener([held] {
    if (Popup_UI_Common_Decoration_Select* live = held.Get()) live->Remove();
  });
  return root;
}

eng::SceneObject* AvatarSelectPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, AvatarSelectName);
  auto* popup = root->AddComponent<Popup_UI_Common_Avatar_Select>();
  popup->Preview = SelectPreview(root);
  eng::ScrollView* scroll = nullptr;
  popup->ScrollViewController = SelectList(root, &scroll);
  // This popup also keeps the ScrollView itself, which the decoration popup does not.
  popup->Scroll = scroll;
  // A drag of the list closes the gallery hint.
  popup->ScrollHandler = scroll->GetSceneObject()->AddComponent<eng::DragEventRelay>();
  const eng::ObjPtr<Popup_UI_Common_Avatar_Select> held(popup);
  UiBuilder::Button(root, AvatarConfirmName, {0, -700}, {400, 120})->OnClick().AddListener([held] {
    if (Popup_UI_Common_Avatar_Select* live = held.Get()) live->OnClicked_Confirm();
  });
  UiBuilder::Button(root, SelectCloseName, {400, 750}, {100, 100})->OnClick().AddListener([held] {
    if (Popup_UI_Common_Avatar_Select* live = held.Get()) live->Remove();
  });
  return root;
}

}  // namespace Corvel::UI::Templates
