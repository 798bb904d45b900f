/*
 * Lets the player try decorations on a preview and saves the combination to the account. The
 * preview holds the pending choice and Manager_Client_Info the saved one; UpdateSelectionStatus
 * compares the two after a change to set the tab warnings and the apply button. Apply copies the
 * pending choice into a detached coroutine, which can outlive the popup and reports back through
 * OnSaveEnded. _lastInventory remembers the kind whose badges are still to be cleared, with MAX
 * standing for none.
 */
#include "account/profile/editors/popup_ui_common_decoration_select.h"

#include <utility>

#include "account/profile/editors/decoration_uiscroll_view_controller.h"
#include "account/profile/ui_avatar.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/items/item_helper.h"
#include "data/tables/item_version_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "quests/reddot/helper_red_dot.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/outgame_driver_port.h"

namespace Corvel::UI::Decoration {

namespace decoration_select {

using Shared::INVENTORY;
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;

const Item::ProfileData& Saved() {
  return Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData();
}

// Compares the texture handles, not the pixels: two profiles without a custom texture are equal,
// while two separate textures with the same content differ.
bool SamePicture(const Item::ProfileData& a, const Item::ProfileData& b) {
  return a.CustomTexture() == b.CustomTexture();
}

// The save of one combination; nothing of the popup is touched once it is gone.
eng::task::Task<void> Save(eng::ObjPtr<Popup_UI_Common_Decoration_Select> popup,
                           std::string nickname, Item::ProfileData profile,
                           Shared::IAccountService::Bytes photo) {
  // Nickname, profile and photo are taken by value, since the coroutine may still be running after
  // OnClicked_Apply has returned.
  auto response = co_await Wrapper::Instance()->ChangeProfile_v2(
      rt::NStr(nickname), profile.GetAvatar(), std::move(photo), profile.GetBackground(),
      profile.GetBorder());
  // The stored profile is updated even if the popup has gone meanwhile. An empty response matches
  // neither branch, so it shows no error box and only ends the save.
  if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
    Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(nickname, profile);
    if (popup) popup->Remove();
  } else if (response) {
    co_await UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode);
  }
  // Checked again because the popup can disappear during the awaits or through Remove. After a
  // refusal this runs once the awaited error box has finished, so until then _saving keeps apply
  // disabled.
  if (popup) popup->OnSaveEnded();
}

}  // namespace decoration_select

// The bounds are exclusive. For avatars 10100998 is listed and 10100999 is not; for borders
// 10300001 is listed, 10301999 is not, 10302000 is, and 10302011 is left out again. Kinds without
// a case are listed in full.
bool Popup_UI_Common_Decoration_Select::IsListed(Shared::INVENTORY kind, int32_t itemId) {
  switch (kind) {
    case Shared::INVENTORY::AVATAR:
      return itemId < 10100999;
    case Shared::INVENTORY::BACKGROUND:
      return itemId != 10202006;
    case Shared::INVENTORY::BORDER:
      return itemId == 10300001 || (itemId > 10301999 && itemId != 10302011);
    default:
      return true;
  }
}

Popup_UI_Common_Decoration_Select::TabButton* Popup_UI_Common_Decoration_Select::TabOf(
    Shared::INVENTORY kind) {
  for (TabButton& button : TabButtons) {
    if (button.Inventory == kind) return &button;
  }
  return nullptr;
}

void Popup_UI_Common_Decoration_Select::Visit(Shared::INVENTORY kind) {
  // MAX means that no tab is waiting to be visited, so callers can pass _lastInventory without
  // checking it.
  if (kind != Shared::INVENTORY::MAX) Item::ItemHelper::VisitInventory(kind);
}

void Popup_UI_Common_Decoration_Select::OnEnter() {
  using Shared::INVENTORY;
  UICorvelPopup::OnEnter();
  // OnExit resets the field to MAX, so this does something only when a kind was left pending from
  // before.
  Visit(_lastInventory);
  _lastInventory = INVENTORY::MAX;
  _saving = false;
  if (ApplyButton) ApplyButton->SetInteractable(true);
  if (Preview) Preview->SetUser();

  // While this is false OnTabValueChanged returns at once, so toggle events raised during the
  // setup cannot load a list or clear badges.
  _isTabInitializeFinished = false;
  for (TabButton& button : TabButtons) {
    if (button.Toggle) button.Toggle->SetGroup(TabToggleGroup.Get());
    if (button.WarningRoot) button.WarningRoot->SetActive(false);
  }
  INVENTORY start = DefaultInventory;
  // The parameter wins. Without it, the first entry in TabButtons order with a red dot count above
  // zero is taken, and DefaultInventory if there is none. With counts of 0, 2 and 5 the second tab
  // opens.
  if (!TryGetParam(InitialInventoryKey, start)) {
    start = DefaultInventory;
    for (const TabButton& button : TabButtons) {
      if (RedDot::Helper_Red_Dot::IsValidInstance() &&
          RedDot::Helper_Red_Dot::Instance()->GetInventoryRedDotCount(button.Inventory) > 0) {
        start = button.Inventory;
        break;
      }
    }
  }
  for (TabButton& button : TabButtons) {
    // The toggle is switched silently because the explicit OnTabValueChanged below does the
    // loading. That call must come after the toggle is on, or it would return early.
    if (button.Inventory == start && button.Toggle) button.Toggle->SetIsOnWithoutNotify(true);
  }
  _isTabInitializeFinished = true;
  OnTabValueChanged(start);
  UpdateSelectionStatus();
}

void Popup_UI_Common_Decoration_Select::OnExit() {
  UICorvelPopup::OnExit();
  // Clears the badges of the tab shown last, which no further tab change will do. The reset to MAX
  // keeps the next OnEnter from visiting it again.
  Visit(_lastInventory);
  _lastInventory = Shared::INVENTORY::MAX;
  _isTabInitializeFinished = false;
  for (TabButton& button : TabButtons) {
    if (!button.Toggle) continue;
    // The toggles leave their group first, so the group has no say when they are all switched off.
    button.Toggle->SetGroup(nullptr);
    button.Toggle->SetIsOnWithoutNotify(false);
  }
  // A later opening starts without this opening's parameters.
  Params.reset();
}

void Popup_UI_Common_Decoration_Select::OnTabValueChanged(Shared::INVENTORY kind) {
  if (!_isTabInitializeFinished) return;
  const TabButton* button = TabOf(kind);
  // The bool of the toggle events is dropped by the header's handlers, so the toggle itself is
  // asked here, and the event of a tab being switched off ends at this line. A kind without a
  // button or toggle goes on.
  if (button && button->Toggle && !button->Toggle->IsOn()) return;
  eng::Log::Info("[Popup_UI_Common_Decoration_Select] OnTabValueChanged : " + rt::ToString(kind));
  std::vector<ItemRef> items;
  for (const auto& item : Item::ItemHelper::GetInventoryItems(kind)) {
    if (item && IsListed(kind, item->Id())) items.push_back(item);
  }
  // With nothing to list, the previous list and texts stay, and _lastInventory keeps its kind, so
  // that kind's badges are not cleared yet.
  if (items.empty()) return;
  if (ScrollViewController) {
    const eng::ObjPtr<Popup_UI_Common_Decoration_Select> self(this);
    ScrollViewController->Set(std::move(items), InventoryRef{self, this}, false);
    ScrollViewController->ReLoadData(true);
    if (!self) return;
  }
  if (Preview) {
    // A custom avatar has no item texts to look up, so the avatar tab shows the photo texts for
    // it. The other tabs describe their own item even while a photo is shown.
    if (kind != Shared::INVENTORY::AVATAR || !Preview->ShownProfile().HasCustomAvatar()) {
      ShowItemTexts(Preview->ShownProfile().GetItem(kind));
    } else {
      ShowPhotoTexts();
    }
  }
  // Visits the kind being left, not the one just shown. Going from AVATAR to BORDER clears AVATAR
  // and leaves BORDER pending until the next change or the exit.
  Visit(_lastInventory);
  _lastInventory = kind;
}

void Popup_UI_Common_Decoration_Select::ChangeInventory(Shared::INVENTORY kind) {
  Visit(_lastInventory);
  _lastInventory = kind;
}

void Popup_UI_Common_Decoration_Select::ShowItemTexts(int32_t itemId) {
  // Ids below 1 stand for no item and are not looked up; both labels are emptied, so no text of an
  // earlier item remains.
  const std::string title =
      itemId < 1 ? std::string() : Item::ItemHelper::GetUnlockConditionTitle(itemId);
  const std::string description =
      itemId < 1 ? std::string() : Item::ItemHelper::GetUnlockConditionDescription(itemId);
  if (ItemTitle) ItemTitle->SetText(title);
  if (ItemDescription) ItemDescription->SetText(description);
}

void Popup_UI_Common_Decoration_Select::ShowPhotoTexts() {
  if (ItemTitle) ItemTitle->SetText(Util::FoundationPorts::GetString("item_loc_photo"));
  if (ItemDescription)
    ItemDescription->SetText(Util::FoundationPorts::GetString("item_loc_photo_text"));
}

void Popup_UI_Common_Decoration_Select::RefreshList() {
  if (ScrollViewController) ScrollViewController->Refresh();
}

void Popup_UI_Common_Decoration_Select::OnSelect(Shared::INVENTORY slot, int32_t itemId) {
  // The preview changes first because the refreshed list and UpdateSelectionStatus both depend on
  // what it shows.
  if (Preview) Preview->Change(slot, itemId);
  ShowItemTexts(itemId);
  RefreshList();
  UpdateSelectionStatus();
}

void Popup_UI_Common_Decoration_Select::OnDeselect(Shared::INVENTORY slot, int32_t /*itemId*/) {
  // Deselecting returns to the saved profile, not to the previous choice. For the avatar, a custom
  // texture comes before an image URL and a URL before the avatar item; the texts follow the same
  // branch as the picture.
  const Item::ProfileData saved = Item::ItemHelper::GetProfile_UserData();
  if (slot != Shared::INVENTORY::AVATAR) {
    if (Preview) Preview->Change(slot, saved.GetItem(slot));
    ShowItemTexts(saved.GetItem(slot));
  } else if (saved.CustomTexture()) {
    if (Preview) Preview->Change(saved.CustomTexture());
    ShowPhotoTexts();
  } else if (!saved.ImageUrl().empty()) {
    if (Preview) Preview->Change(saved.ImageUrl());
    ShowPhotoTexts();
  } else {
    if (Preview) Preview->Change(Shared::INVENTORY::AVATAR, saved.GetAvatar());
    ShowItemTexts(saved.GetAvatar());
  }
  RefreshList();
  UpdateSelectionStatus();
}

bool Popup_UI_Common_Decoration_Select::IsSelected(int32_t itemId) {
  return Preview && Preview->ShownProfile().HasItem(itemId);
}

void Popup_UI_Common_Decoration_Select::OnClickGallery() {
  const eng::ObjPtr<Popup_UI_Common_Decoration_Select> self(this);
  UIKit::OutgameDriverPort::Get().LoadGallery([self](std::shared_ptr<eng::Texture2D> picture) {
    // The popup or its preview may be gone by the time the picture arrives, and a null picture
    // changes nothing.
    if (!self || !self->Preview || !picture) return;
    self->Preview->Change(std::move(picture));
    self->ShowPhotoTexts();
    self->RefreshList();
    self->UpdateSelectionStatus();
  });
}

bool Popup_UI_Common_Decoration_Select::IsGallerySelected() {
  return Preview && Preview->ShownProfile().HasCustomAvatar();
}

void Popup_UI_Common_Decoration_Select::UpdateSelectionStatus() {
  if (!Preview) return;
  const Item::ProfileData& saved = decoration_select::Saved();
  const Item::ProfileData& shown = Preview->ShownProfile();
  bool anyLocked = false;
  bool allUnchanged = true;
  for (TabButton& button : TabButtons) {
    bool locked = false;
    const int32_t id = shown.GetItem(button.Inventory);
    // Slots without an item count as neither locked nor changed. One locked item is enough to
    // disable apply: with a new owned avatar and a locked border, only the border tab warns, yet
    // nothing can be saved.
    if (id > 0) {
      locked = Item::ItemHelper::IsLocked(id);
      if (!saved.HasItem(id)) allUnchanged = false;
    }
    if (button.WarningRoot) button.WarningRoot->SetActive(locked);
    anyLocked = anyLocked || locked;
  }
  // The loop compares item ids only, so a new gallery picture is noticed through this comparison.
  // Including _saving keeps a selection made during a save from enabling the button again.
  const bool unchanged = allUnchanged && decoration_select::SamePicture(shown, saved);
  if (ApplyButton) ApplyButton->SetInteractable(!anyLocked && !unchanged && !_saving);
}

void Popup_UI_Common_Decoration_Select::OnClicked_Apply() {
  if (!Preview || _saving) return;
  const auto profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  const std::string nickname = profile ? profile->nickname.Value() : std::string();
  // A copy, so that choices made while the save is running alter neither what is sent nor what is
  // stored on success.
  const Item::ProfileData shown = Preview->ShownProfile().Copy();
  Shared::IAccountService::Bytes photo;
  // The photo stays at its default value when the picture is unchanged or its encoding comes back
  // empty.
  if (!decoration_select::SamePicture(shown, decoration_select::Saved())) {
    std::vector<uint8_t> jpeg = shown.GetEncodedCustomTexture();
    if (!jpeg.empty()) photo = Shared::IAccountService::Bytes(std::move(jpeg));
  }
  // Set before the task starts, so that a save ending at once has its flag cleared by OnSaveEnded
  // and not set again afterwards.
  _saving = true;
  if (ApplyButton) ApplyButton->SetInteractable(false);
  eng::task::Forget(decoration_select::Save(eng::ObjPtr<Popup_UI_Common_Decoration_Select>(this),
                                            nickname, shown, std::move(photo)));
}

void Popup_UI_Common_Decoration_Select::OnSaveEnded() {
  _saving = false;
  // The flag is cleared even for a closed popup, but the button and warnings are refreshed only
  // while it is open.
  if (IsOpened()) UpdateSelectionStatus();
}

void Popup_UI_Common_Decoration_Select::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(Preview);
  remap.Remap(ItemTitle);
  remap.Remap(ItemDescription);
  // The references inside each TabButton need remapping one by one, as they sit in a vector of
  // plain structs.
  for (TabButton& button : TabButtons) {
    remap.Remap(button.Toggle);
    remap.Remap(button.WarningRoot);
  }
  remap.Remap(TabToggleGroup);
  remap.Remap(ApplyButton);
  remap.Remap(ScrollViewController);
}

}  // namespace Corvel::UI::Decoration
