// The badge of an achievement ceremony: the item picture of the badge item, which can play
// its "Show" state when the drawn object has an animator.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Corvel::Item::UI {
class UIItemBase;
}

namespace Corvel::Account {

class Icon_UI_Achievement : public eng::Cloneable<Icon_UI_Achievement> {
 public:
  static constexpr const char* ShowState = "Show";

  void SetAchieve(int32_t itemId, bool isShow);
  // The id set last (0 before any).
  int32_t AchieveIdx() const { return _achieveIdx; }

  eng::ObjPtr<Item::UI::UIItemBase> _itemBase;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  int32_t _achieveIdx = 0;
};

}  // namespace Corvel::Account
