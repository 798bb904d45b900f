// The unlock popup of newly gained profile items. Parameters "ADD_ITEMS" (the gained items, a
// list of shared ChangeItem records, of which the first is shown and the others counted) and
// "SKIP_SHORTCUT" (true: the claim only closes). A decoration (avatar, border, background) is
// previewed on an avatar wearing only it; a ceremony or special ceremony element in a ceremony
// message beside the player's own avatar. The claim closes the popup and then follows the
// shortcut "LINK_<kind>" of the shortcut table, clearing the pending event queue first; a key
// without an entry only closes. The back key closes without a shortcut.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/task.h"
#include "foundation/ui/ui_base.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {

class Message_UI_Ceremony;
class UIAvatar;

class Popup_UI_Achievement_Unlock : public UIKit::UICorvelPopupT<bool> {
 public:
  RT_NESTED_ENUM(eParamType, int32_t, (ADD_ITEMS, 0)(SKIP_SHORTCUT, 1))
  static constexpr const char* ADD_ITEMS = "ADD_ITEMS";
  static constexpr const char* SKIP_SHORTCUT = "SKIP_SHORTCUT";
  static constexpr const char* ShortcutFormat = "LINK_{0}";
  static constexpr const char* MoreItemsKey = "unlock_item_popup_unlock_cnt_text";
  using ItemList = std::vector<std::shared_ptr<Shared::ChangeItem>>;

  // Opens the popup (the achievement group's unlock asset of the out-game paths) with the
  // items on the layer; none for an empty list or a template that cannot be opened.
  static Popup_UI_Achievement_Unlock* Open(ItemList items, bool skipShortcut, eUILayer layer);
  // The items the client data has gathered as newly gained since the last showing: the
  // gathered list is emptied and the popup shown on the base layer with its shortcut. Ends
  // once the popup has closed; at once, showing nothing, without new items.
  static eng::task::Task<void> ShowAddedItems();

  void OnEnter() override;
  // Closes, then follows the shortcut unless it is skipped.
  void OnClicked_ClaimButton();
  // The close button and the back key: closes without a shortcut.
  void OnClickClose() { Remove(); }
  bool OnBackButton() override;

  const ItemList& Items() const { return _items; }
  bool SkipShortcut() const { return _skipShortCutLink; }
  // The shortcut key the claim follows; empty when none.
  const std::string& ShortcutLink() const { return _shortcutLink; }

  // Set on the template.
  eng::ObjPtr<eng::SceneObject> _decoObject, _ceremonyObject;
  eng::ObjPtr<UIAvatar> _avatar;
  eng::ObjPtr<eng::Label> _decotext, _decoother;
  eng::ObjPtr<eng::LayoutRect> _decoTextLayout;
  eng::ObjPtr<Message_UI_Ceremony> _ceremonyMessage;
  eng::ObjPtr<UIAvatar> _ceremonyAvata;
  eng::ObjPtr<eng::Label> _ceremonytext, _ceremonyother;
  eng::ObjPtr<eng::LayoutRect> _ceremonyTextLayout;
  eng::ObjPtr<eng::Button> _ClaimBtn;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void FillTexts(const eng::ObjPtr<eng::Label>& unlockText, const eng::ObjPtr<eng::Label>& moreText,
                 const eng::ObjPtr<eng::LayoutRect>& layout) const;

  ItemList _items;
  std::string _shortcutLink;
  bool _skipShortCutLink = false;
  int _claimSubscription = 0;
};

}  // namespace Corvel::Account
