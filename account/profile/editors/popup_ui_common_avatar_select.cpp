/*
 * Runs an avatar choice that lives entirely in the preview until it is confirmed. OnEnter reads
 * the opener's parameters and fills the list with the popup itself as its IInventory, whose
 * select, deselect and gallery calls change the preview and then refresh the list. Selection
 * queries and the confirmed data are both read back from the preview, so no second record of the
 * choice has to be kept in step. The opener's data stays untouched in _originalProfileData as the
 * state to which a deselect returns.
 */
#include "account/profile/editors/popup_ui_common_avatar_select.h"

#include <utility>

#include "account/profile/editors/decoration_uiscroll_view_controller.h"
#include "account/profile/ui_avatar.h"
#include "data/items/item_helper.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/drag_event_relay.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/foundation_ports.h"
#include "services/plugins_provider.h"
#include "ui/kit/outgame_driver_port.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI {

void Popup_UI_Common_Avatar_Select::OnEnter() {
  UICorvelPopup::OnEnter();
  Plugins::PluginsProvider::Instance()->AddEvent("Edit_image", "", "");
  if (Scroll) {
    // Vertical scrolling stays off while the popup is entering; OnOpen turns it back on.
    Scroll->SetVerticalNormalizedPosition(0.0f);
    Scroll->SetVertical(false);
  }
  _listener = GetParam<Listener>("Listener");
  _originalProfileData = GetParam<Item::ProfileData>("ProfileData");
  if (ScrollHandler) {
    // A reused popup enters again without its exit having run on a destroyed handler.
    const auto onBeginDrag = rt::Bind(this, &Popup_UI_Common_Avatar_Select::OnBeginDragScroll);
    // Removal is given a freshly built delegate, here and in OnExit, so it relies on two binds of
    // the same object and method comparing equal. Removing first leaves one registration however
    // often the popup enters.
    ScrollHandler->OnBeginDragEvent().RemoveListener(onBeginDrag);
    ScrollHandler->OnBeginDragEvent().AddListener(onBeginDrag);
  }
  if (ScrollViewController) {
    const eng::ObjPtr<Popup_UI_Common_Avatar_Select> self(this);
    ScrollViewController->Set(Item::ItemHelper::GetDefaultItems(Shared::INVENTORY::AVATAR),
                              Decoration::InventoryRef{self, this}, false);
    ScrollViewController->ReLoadData(true);
    // If the popup did not survive the reload, no member may be touched any more.
    if (!self) return;
  }
  if (Preview) {
    Preview->Set(_originalProfileData);
    Preview->SetListener(nullptr);
  }
}

void Popup_UI_Common_Avatar_Select::OnOpen() {
  UICorvelPopup::OnOpen();
  if (Scroll) Scroll->SetVertical(true);
  ShowLoadGalleryTooltip();
}

void Popup_UI_Common_Avatar_Select::OnExit() {
  if (ScrollHandler) {
    ScrollHandler->OnBeginDragEvent().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Avatar_Select::OnBeginDragScroll));
  }
  UICorvelPopup::OnExit();
}

void Popup_UI_Common_Avatar_Select::ReleaseTooltips() {
  UICorvelPopup::ReleaseTooltips();
  CloseLoadGalleryTooltip();
}

void Popup_UI_Common_Avatar_Select::ShowLoadGalleryTooltip() {
  CloseLoadGalleryTooltip();
  auto* cell =
      ScrollViewController
          ? dynamic_cast<Decoration::Cell_UI_Load_Gallery*>(ScrollViewController->GetGalleryCell())
          : nullptr;
  if (!cell) return;
  // The hint is anchored to TooltipRoot, or to the cell's own rectangle when that root is unset or
  // has no LayoutRect.
  eng::LayoutRect* anchor =
      cell->TooltipRoot ? eng::LayoutRect::Of(cell->TooltipRoot.Get()) : nullptr;
  if (!anchor) anchor = eng::LayoutRect::Of(cell->GetSceneObject());
  Popup_UI_Tool_Tip* tip =
      Popup_UI_Tool_Tip::GetUITooltip(anchor, Util::FoundationPorts::GetString("image_popup_text"),
                                      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center);
  if (!tip) return;
  _loadGalleryTooltip = tip;
  tip->OnTimerComplete().AddListener(
      rt::Bind(this, &Popup_UI_Common_Avatar_Select::CloseLoadGalleryTooltip));
  // Pooled bubbles are reused: once removed, this one may be someone else's.
  tip->OnRemove().AddListener(
      rt::Bind(this, &Popup_UI_Common_Avatar_Select::ForgetLoadGalleryTooltip));
}

void Popup_UI_Common_Avatar_Select::ForgetLoadGalleryTooltip() {
  if (Popup_UI_Tool_Tip* tip = _loadGalleryTooltip.Get()) {
    tip->OnTimerComplete().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Avatar_Select::CloseLoadGalleryTooltip));
    tip->OnRemove().RemoveListener(
        rt::Bind(this, &Popup_UI_Common_Avatar_Select::ForgetLoadGalleryTooltip));
  }
  _loadGalleryTooltip = nullptr;
}

void Popup_UI_Common_Avatar_Select::CloseLoadGalleryTooltip() {
  // The pointer is taken before ForgetLoadGalleryTooltip clears the field. Forgetting comes before
  // Remove so that the removal does not call back into this popup.
  Popup_UI_Tool_Tip* tip = _loadGalleryTooltip.Get();
  ForgetLoadGalleryTooltip();
  if (tip && tip->IsOpen()) tip->Remove();
}

void Popup_UI_Common_Avatar_Select::OnBeginDragScroll(eng::PointerEventData& /*data*/) {
  CloseLoadGalleryTooltip();
}

void Popup_UI_Common_Avatar_Select::Refresh() {
  if (ScrollViewController) ScrollViewController->Refresh();
}

void Popup_UI_Common_Avatar_Select::OnSelect(Shared::INVENTORY slot, int32_t itemId) {
  // IsSelected answers from the preview, so the preview has to change before the list is
  // refreshed.
  if (Preview) Preview->Change(slot, itemId);
  Refresh();
}

void Popup_UI_Common_Avatar_Select::OnDeselect(Shared::INVENTORY slot, int32_t /*itemId*/) {
  if (Preview) {
    // Going back to the opener's avatar follows a fixed precedence: its custom texture, then its
    // image URL, then its avatar item. With a URL and an avatar id both set, the URL is shown.
    if (slot != Shared::INVENTORY::AVATAR) {
      Preview->Change(slot, _originalProfileData.GetItem(slot));
    } else if (_originalProfileData.CustomTexture()) {
      Preview->Change(_originalProfileData.CustomTexture());
    } else if (!_originalProfileData.ImageUrl().empty()) {
      Preview->Change(_originalProfileData.ImageUrl());
    } else {
      Preview->Change(Shared::INVENTORY::AVATAR, _originalProfileData.GetAvatar());
    }
  }
  Refresh();
}

bool Popup_UI_Common_Avatar_Select::IsSelected(int32_t itemId) {
  return Preview && Preview->ShownProfile().HasItem(itemId);
}

void Popup_UI_Common_Avatar_Select::OnClickGallery() {
  const eng::ObjPtr<Popup_UI_Common_Avatar_Select> self(this);
  // The callback holds an ObjPtr rather than a bare this, because the popup may be gone when the
  // picture arrives. A null picture leaves the current choice as it is.
  UIKit::OutgameDriverPort::Get().LoadGallery([self](std::shared_ptr<eng::Texture2D> picture) {
    if (!self || !self->Preview || !picture) return;
    self->Preview->Change(std::move(picture));
    self->Refresh();
  });
}

bool Popup_UI_Common_Avatar_Select::IsGallerySelected() {
  return Preview && Preview->ShownProfile().HasCustomAvatar();
}

void Popup_UI_Common_Avatar_Select::OnClicked_Confirm() {
  const eng::ObjPtr<Popup_UI_Common_Avatar_Select> self(this);
  // The listener is copied to a local because it may destroy the popup, and _listener with it,
  // while it is still running.
  const Listener listener = _listener;
  // The opener receives a copy of the shown profile, or a default ProfileData when there is no
  // preview.
  if (listener) listener(Preview ? Preview->ShownProfile().Copy() : Item::ProfileData());
  // The listener may have closed or destroyed the popup.
  if (self) Remove();
}

bool Popup_UI_Common_Avatar_Select::OnBackButton() {
  Remove();
  return true;
}

// Covers the references set on the template. The tooltip pointer is filled in at run time and is
// left out.
void Popup_UI_Common_Avatar_Select::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(Preview);
  remap.Remap(Scroll);
  remap.Remap(ScrollViewController);
  remap.Remap(ScrollHandler);
}

}  // namespace Corvel::UI
