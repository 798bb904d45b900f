// The avatar selection popup for a profile still being composed: preset avatars over a live
// preview. It never calls the server; its confirm button hands the composed profile data to
// the opener's listener ("Listener") and closes; the back key closes without telling it.
// Parameters: "ProfileData" (the opener's current data) and "Listener" (told the result).
// Once the popup has opened, a list holding a gallery cell points at it with the hint
// "image_popup_text"; the hint goes at its timer, at a drag of the list, or with the popup.
#pragma once

#include <functional>

#include "data/items/profile_data.h"
#include "data/items/slot_ui_inventory_item.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class DragEventRelay;
class PointerEventData;
class ScrollView;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
}
namespace Corvel::UI::Decoration {
class Decoration_UIScrollViewController;
}

namespace Corvel::UI {

class Popup_UI_Tool_Tip;

class Popup_UI_Common_Avatar_Select : public UIKit::UICorvelPopup, public Item::UI::IInventory {
 public:
  RT_NESTED_ENUM(Param, int32_t, (ProfileData, 0)(Listener, 1))
  // What the opener is told on confirm.
  using Listener = std::function<void(const Item::ProfileData&)>;

  void OnEnter() override;
  void OnOpen() override;
  void OnExit() override;
  // Also closes the gallery hint.
  void ReleaseTooltips() override;
  void OnClicked_Confirm();
  bool OnBackButton() override;

  void OnSelect(Shared::INVENTORY slot, int32_t itemId) override;
  void OnDeselect(Shared::INVENTORY slot, int32_t itemId) override;
  bool IsSelected(int32_t itemId) override;
  void OnClickGallery() override;
  bool IsGallerySelected() override;

  // Set on the template.
  eng::ObjPtr<::Corvel::Account::UIAvatar> Preview;
  eng::ObjPtr<eng::ScrollView> Scroll;
  eng::ObjPtr<Decoration::Decoration_UIScrollViewController> ScrollViewController;
  // Beside the list's scroll view: tells of the list's drags.
  eng::ObjPtr<eng::DragEventRelay> ScrollHandler;

  // The gallery hint while it is shown.
  Popup_UI_Tool_Tip* LoadGalleryTooltip() const { return _loadGalleryTooltip.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Refresh();
  void ShowLoadGalleryTooltip();
  void CloseLoadGalleryTooltip();
  // Stops hearing of the hint without closing it.
  void ForgetLoadGalleryTooltip();
  void OnBeginDragScroll(eng::PointerEventData& data);

  Listener _listener;
  Item::ProfileData _originalProfileData;
  eng::ObjPtr<Popup_UI_Tool_Tip> _loadGalleryTooltip;
};

}  // namespace Corvel::UI
