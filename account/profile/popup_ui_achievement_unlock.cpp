/*
 * Turns a batch of newly gained items into one popup that previews the first item and counts the
 * rest. ShowAddedItems drains the client's cached list and hands it to Open, which boxes the list
 * and the skip flag as parameters. OnEnter reads both back, picks the decoration or the ceremony
 * part by the first item's slot and derives the shortcut key. That key stays a plain string until
 * the claim, which copies it into the removal callback, and the shortcut table is searched there.
 */
#include "account/profile/popup_ui_achievement_unlock.h"

#include <utility>

#include "account/profile/event_queue_port.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/ui_avatar.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/item_helper.h"
#include "data/tables/content_tables.h"
#include "data/tables/item_version_data.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Account {

namespace achievement_unlock {

using Shared::INVENTORY;

template <class T>
void SetShown(const eng::ObjPtr<T>& part, bool shown) {
  // A part that the template leaves out is skipped here, so callers pass their references
  // unchecked.
  if (part) part->GetSceneObject()->SetActive(shown);
}

// Edits the text in place and replaces the first match alone; without a match the text stays as it
// was.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Null when the table is not loaded. Callers pass the result straight on to SetMessage, which
// takes null as "no entry".
std::shared_ptr<const Data::Data_Ceremony> CeremonyEntry(int32_t index) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
  return table ? table->GetData(index) : nullptr;
}

// Follows a shortcut after the popup has gone; values only, nothing of the popup.
void FollowShortcut(const std::string& link) {
  const auto& table = Data::Manager_Table_Data::Instance().Container_Shortcut_Data();
  const auto entry = table && !link.empty() ? table->GetData(link) : nullptr;
  // Returning before CancelAll matters: an empty or unknown key leaves the pending events
  // untouched.
  if (!entry) return;
  // Cancelled before the activity runs, so that events the activity itself may queue are not
  // dropped with the old ones.
  EventQueuePort::CancelAll();
  App::Manager_Activity::Instance()->Run(entry->ActivityType, entry->ActivityValue);
}

}  // namespace achievement_unlock

Popup_UI_Achievement_Unlock* Popup_UI_Achievement_Unlock::Open(ItemList items, bool skipShortcut,
                                                               eUILayer layer) {
  // OnEnter and FillTexts show the first item and count the others, so a popup without items has
  // nothing to show and is refused here.
  if (items.empty()) return nullptr;
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  // Moved only after the checks above have passed; items is empty from here on.
  params.Set(ADD_ITEMS, rt::Box(std::move(items)));
  params.Set(SKIP_SHORTCUT, rt::Box(skipShortcut));
  return ui->Add<Popup_UI_Achievement_Unlock>(prefabs->Achievement(), layer, &params);
}

eng::task::Task<void> Popup_UI_Achievement_Unlock::ShowAddedItems() {
  if (!Data::Manager_Client_Info::IsValidInstance()) co_return;
  const auto& container = Data::Manager_Client_Info::Instance().Container_Item_Info();
  if (!container) co_return;
  // The list is held by value, so emptying the cache below does not empty the list that is about
  // to be shown.
  ItemList items = container->GetCachedAddItems();
  if (items.empty()) co_return;
  container->ClearCachedAddItems();
  auto* popup = Open(std::move(items), false, eUILayer::BASE);
  if (!popup) co_return;
  co_await popup->Await();
}

void Popup_UI_Achievement_Unlock::OnEnter() {
  using achievement_unlock::SetShown;
  using Shared::INVENTORY;
  _items = GetParam<ItemList>(ADD_ITEMS);
  _skipShortCutLink = GetParam<bool>(SKIP_SHORTCUT);
  // Cleared on entry because the key is set further down only when item data is found; a key from
  // an earlier entry would otherwise still be followed.
  _shortcutLink.clear();

  // An empty list and a null first record both end in a null item.
  const std::shared_ptr<Shared::ChangeItem> first = _items.empty() ? nullptr : _items.front();
  const Item::ItemHelper::ItemDataRef item =
      first ? Item::ItemHelper::GetItemData(first->itemId) : nullptr;
  // Without item data neither part is switched, so both keep the state they had, and the key stays
  // empty, which makes the claim close and do nothing more.
  if (item) {
    const INVENTORY slot = item->Slot();
    const int32_t id = item->Id();
    switch (slot) {
      case INVENTORY::AVATAR:
      case INVENTORY::BACKGROUND:
      case INVENTORY::BORDER:
        SetShown(_avatar, true);
        if (_avatar) {
          // The ids go in the order avatar, border, background, which differs from the order of
          // the case labels. A border with id 7 gives Set(0, 7, 0, ...), so the other two stay at
          // 0.
          _avatar->Set(slot == INVENTORY::AVATAR ? id : 0, slot == INVENTORY::BORDER ? id : 0,
                       slot == INVENTORY::BACKGROUND ? id : 0, 0, 0, nullptr, std::string());
        }
        if (_ceremonyObject) _ceremonyObject->SetActive(false);
        if (_decoObject) _decoObject->SetActive(true);
        // Filled after the part has been activated, so the forced layout rebuild in FillTexts
        // works on active objects.
        FillTexts(_decotext, _decoother, _decoTextLayout);
        break;
      case INVENTORY::CEREMONY:
      case INVENTORY::CEREMONY_SPECIAL: {
        const auto profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
        if (_ceremonyAvata) _ceremonyAvata->Set(profile);
        if (_ceremonyMessage) {
          if (slot == INVENTORY::CEREMONY) {
            _ceremonyMessage->SetMessage(achievement_unlock::CeremonyEntry(id), nullptr, false);
          } else {
            // A special element is previewed beside the basic line the player has now. Without a
            // profile, index 0 is looked up, and if that finds no entry the basic text is emptied.
            const int32_t basic = profile ? profile->ceremoneyIndex : 0;
            _ceremonyMessage->SetMessage(achievement_unlock::CeremonyEntry(basic),
                                         achievement_unlock::CeremonyEntry(id), false);
          }
        }
        if (_decoObject) _decoObject->SetActive(false);
        if (_ceremonyObject) _ceremonyObject->SetActive(true);
        FillTexts(_ceremonytext, _ceremonyother, _ceremonyTextLayout);
        break;
      }
      // Other slots switch neither part and fill no text, but the shortcut key below is still
      // built for them.
      default:
        break;
    }
    std::string link = ShortcutFormat;
    // A slot printed as CEREMONY turns "LINK_{0}" into "LINK_CEREMONY".
    achievement_unlock::ReplaceFirst(link, "{0}", rt::ToString(slot));
    _shortcutLink = std::move(link);
  }

  if (_ClaimBtn) {
    // Removed before it is added, so that entering again does not leave two listeners and run the
    // claim twice for one tap. This relies on two bindings of the same object and method comparing
    // equal.
    _ClaimBtn->OnClick().RemoveListener(
        rt::Bind(this, &Popup_UI_Achievement_Unlock::OnClicked_ClaimButton));
    _ClaimBtn->OnClick().AddListener(
        rt::Bind(this, &Popup_UI_Achievement_Unlock::OnClicked_ClaimButton));
  }
  UICorvelPopupT<bool>::OnEnter();
}

// Called from OnEnter only after item data was found, so _items has a first record and that record
// is not null. Any of the three parts may be missing.
void Popup_UI_Achievement_Unlock::FillTexts(const eng::ObjPtr<eng::Label>& unlockText,
                                            const eng::ObjPtr<eng::Label>& moreText,
                                            const eng::ObjPtr<eng::LayoutRect>& layout) const {
  if (unlockText)
    unlockText->SetText(Item::ItemHelper::GetUnlockConditionDescription(_items.front()->itemId));
  if (moreText) {
    moreText->GetSceneObject()->SetActive(_items.size() > 1);
    // The size check also keeps the subtraction below from reaching zero: three items give "2",
    // while a single item hides the label.
    if (_items.size() > 1) {
      std::string text = Util::FoundationPorts::GetString(MoreItemsKey);
      achievement_unlock::ReplaceFirst(text, "{0}", std::to_string(_items.size() - 1));
      moreText->SetText(std::move(text));
    }
  }
  // Comes last, since the new texts and the label's visibility can both change the layout.
  if (layout) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layout.Get());
}

void Popup_UI_Achievement_Unlock::OnClicked_ClaimButton() {
  SetResult(true);
  // A local copy, because the callback may run when the popup and its fields no longer exist. A
  // skipped shortcut becomes an empty key, which FollowShortcut ignores.
  const std::string link = _skipShortCutLink ? std::string() : _shortcutLink;
  Remove([link] { achievement_unlock::FollowShortcut(link); });
}

// Unlike the claim, this sets no result before removing the popup.
bool Popup_UI_Achievement_Unlock::OnBackButton() {
  Remove();
  return true;
}

// Every object reference set on the template is listed here, after those of the base. A new
// reference field needs its own line, or a copy of the popup would keep pointing at the original's
// part.
void Popup_UI_Achievement_Unlock::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopupT<bool>::RemapReferences(remap);
  remap.Remap(_decoObject);
  remap.Remap(_ceremonyObject);
  remap.Remap(_avatar);
  remap.Remap(_decotext);
  remap.Remap(_decoother);
  remap.Remap(_decoTextLayout);
  remap.Remap(_ceremonyMessage);
  remap.Remap(_ceremonyAvata);
  remap.Remap(_ceremonytext);
  remap.Remap(_ceremonyother);
  remap.Remap(_ceremonyTextLayout);
  remap.Remap(_ClaimBtn);
}

}  // namespace Corvel::Account
