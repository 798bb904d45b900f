// The decoration selection popup: the signed-in player's avatar, border and background in
// three tabs over a live preview, with the unlock texts of the item under the cursor and a
// warning on each tab whose chosen item is locked. Apply is enabled for a changed, fully owned
// combination and saves it with ChangeProfile_v2 (the picture as a quality-75 JPEG only when
// it changed); a success applies it to the stored profile and closes, a refusal shows the
// error box for its code and keeps the popup with its preview, a lost answer keeps it too.
// One save at a time. A kind's new-item badges are cleared once its tab is left, or at the
// exit. Parameter "InitialInventory" (an INVENTORY) picks the first tab for one opening.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/items/slot_ui_inventory_item.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Decoration {

class Decoration_UIScrollViewController;

class Popup_UI_Common_Decoration_Select : public UIKit::UICorvelPopup, public Item::UI::IInventory {
 public:
  RT_NESTED_ENUM(Param, int32_t, (InitialInventory, 0))
  static constexpr const char* InitialInventoryKey = "InitialInventory";

  struct TabButton {
    Shared::INVENTORY Inventory = Shared::INVENTORY::AVATAR;
    eng::ObjPtr<eng::Toggle> Toggle;
    eng::ObjPtr<eng::SceneObject> WarningRoot;
  };

  // Whether the kind's fixed rule lists the item id.
  static bool IsListed(Shared::INVENTORY kind, int32_t itemId);

  void OnEnter() override;
  void OnExit() override;

  void OnTabValueChanged(Shared::INVENTORY kind);
  void OnValueChanged_Avatar(bool) { OnTabValueChanged(Shared::INVENTORY::AVATAR); }
  void OnValueChanged_Border(bool) { OnTabValueChanged(Shared::INVENTORY::BORDER); }
  void OnValueChanged_Background(bool) { OnTabValueChanged(Shared::INVENTORY::BACKGROUND); }
  void ChangeInventory(Shared::INVENTORY kind);
  void OnClicked_Apply();

  void OnSelect(Shared::INVENTORY slot, int32_t itemId) override;
  void OnDeselect(Shared::INVENTORY slot, int32_t itemId) override;
  bool IsSelected(int32_t itemId) override;
  void OnClickGallery() override;
  bool IsGallerySelected() override;

  Shared::INVENTORY LastInventory() const { return _lastInventory; }
  bool IsSaving() const { return _saving; }
  // The save call has ended (whatever its answer).
  void OnSaveEnded();

  // Set on the template.
  eng::ObjPtr<::Corvel::Account::UIAvatar> Preview;
  eng::ObjPtr<eng::Label> ItemTitle, ItemDescription;
  std::vector<TabButton> TabButtons;
  eng::ObjPtr<eng::ToggleGroup> TabToggleGroup;
  eng::ObjPtr<eng::Button> ApplyButton;
  eng::ObjPtr<Decoration_UIScrollViewController> ScrollViewController;
  Shared::INVENTORY DefaultInventory = Shared::INVENTORY::AVATAR;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowItemTexts(int32_t itemId);
  void ShowPhotoTexts();
  void UpdateSelectionStatus();
  void Visit(Shared::INVENTORY kind);
  TabButton* TabOf(Shared::INVENTORY kind);
  void RefreshList();

  Shared::INVENTORY _lastInventory = Shared::INVENTORY::MAX;
  bool _isTabInitializeFinished = false;
  bool _saving = false;
};

}  // namespace Corvel::UI::Decoration
