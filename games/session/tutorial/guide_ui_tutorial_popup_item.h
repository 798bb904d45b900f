// The Rozed item guide: a tutorial popup that explains one item. Its opening parameter names
// the item and the slot it came in; the item picks the pictures shown and the texts, and the
// slot picks the window's open and close animations ("Guide_PopUp_Open_01" for the first slot),
// which the window's animator plays when it has them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/session/tutorial/base_ui_tutorial.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace Corvel::Data {

class Guide_UI_Tutorial_Popup_Item : public Base_UI_Tutorial_Popup {
 public:
  using RozedItemType = GameLogic::Rozed::ItemType;

  static constexpr const char* OpenAnimName = "Guide_PopUp_Open_{0}";
  static constexpr const char* CloseAnimName = "Guide_PopUp_Close_{0}";
  static constexpr const char* OpenDataKey = "OpenData";

  // The opening parameter under "OpenData". Delay is for the opener; the popup does not read it.
  struct OpenData {
    RozedItemType ItemType = RozedItemType::None;
    int32_t SlotIndex = 0;
    float Delay = 0;
  };

  // The view objects that belong to one item.
  struct Setting_Guilde {
    RozedItemType ItemType = RozedItemType::None;
    std::vector<eng::ObjPtr<eng::SceneObject>> Transforms;
  };

  std::vector<Setting_Guilde> SettingList;
  eng::ObjPtr<eng::Label> Desc, Tip;

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;
  void OnExit() override;

  void Init(RozedItemType itemType, int32_t slotIndex);
  RozedItemType ItemType() const { return _itemType; }
  const std::string& OpenAnimation() const { return _openAnimation; }
  const std::string& CloseAnimation() const { return _closeAnimation; }

  // The description and tip keys of an item; empty for an item without a guide.
  static const char* DescKey(RozedItemType itemType);
  static const char* TipKey(RozedItemType itemType);
  // A name pattern filled with the slot's number (slot + 1) in two digits.
  static std::string AnimationName(const char* pattern, int32_t slotIndex);

 private:
  RozedItemType _itemType = RozedItemType::None;
};

}  // namespace Corvel::Data
