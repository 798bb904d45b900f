// The emoji of a ceremony: the item picture of one emoji item.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Corvel::Item::UI {
class UIItemBase;
}

namespace Corvel::Account {

class UIEmoji : public eng::Cloneable<UIEmoji> {
 public:
  // Nothing without the item view.
  void SetEmoji(int32_t itemId);

  eng::ObjPtr<Item::UI::UIItemBase> _itemBase;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::Account
