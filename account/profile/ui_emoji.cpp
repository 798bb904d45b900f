/*
 * Passes an item id to the linked item view, and remaps that link on request.
 */
#include "account/profile/ui_emoji.h"

#include "data/items/ui_item_base.h"

namespace Corvel::Account {

void UIEmoji::SetEmoji(int32_t itemId) {
  if (_itemBase) _itemBase->Set(itemId);
}

void UIEmoji::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_itemBase);
}

}  // namespace Corvel::Account
