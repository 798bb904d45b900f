/*
 * Fills the item guide popup from its opening parameter. OnEnter reads the item and slot and hands
 * them to Init, which sets the animation names, the visible pictures and the two texts. Only then
 * does the base class run the opener's callback, so the opener sees a popup that is already
 * filled.
 */
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"

#include <cstdio>

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"

namespace Corvel::Data {

namespace guide_ui_tutorial_popup_item {
std::string Localized(const char* key) {
  // A missing or empty key gives empty text without a lookup, which is how an item without a guide
  // ends up with blank labels.
  if (!key || !*key) return {};
  return Manager_Localize::Instance().GetString(key);
}
}  // namespace guide_ui_tutorial_popup_item

// The key numbers do not follow the order of the cases: Choice is 02 and FreeDaub is 04. TipKey
// uses the same numbers, so change the two together.
const char* Guide_UI_Tutorial_Popup_Item::DescKey(RozedItemType itemType) {
  switch (itemType) {
    case RozedItemType::BonusScore:
      return "Tutorial_boost_01_text";
    case RozedItemType::FreeDaub:
      return "Tutorial_boost_04_text";
    case RozedItemType::Choice:
      return "Tutorial_boost_02_text";
    case RozedItemType::BonusTime:
      return "Tutorial_boost_03_text";
    default:
      return "";
  }
}

const char* Guide_UI_Tutorial_Popup_Item::TipKey(RozedItemType itemType) {
  switch (itemType) {
    case RozedItemType::BonusScore:
      return "Tutorial_boost_01_tip";
    case RozedItemType::FreeDaub:
      return "Tutorial_boost_04_tip";
    case RozedItemType::Choice:
      return "Tutorial_boost_02_tip";
    case RozedItemType::BonusTime:
      return "Tutorial_boost_03_tip";
    default:
      return "";
  }
}

std::string Guide_UI_Tutorial_Popup_Item::AnimationName(const char* pattern, int32_t slotIndex) {
  // Two digits at least, as "00" formats; a sign is kept for a negative number.
  const long long number = static_cast<long long>(slotIndex) + 1;
  char digits[32];
  // Slot 0 gives "01", slot 11 gives "12" and slot -3 gives "-02".
  std::snprintf(digits, sizeof digits, number < 0 ? "-%02lld" : "%02lld",
                number < 0 ? -number : number);
  std::string name(pattern);
  const std::string::size_type at = name.find("{0}");
  // Only the first placeholder is filled; a pattern without one comes back unchanged.
  if (at != std::string::npos) name.replace(at, 3, digits);
  return name;
}

void Guide_UI_Tutorial_Popup_Item::Init(RozedItemType itemType, int32_t slotIndex) {
  _openAnimation = AnimationName(OpenAnimName, slotIndex);
  _closeAnimation = AnimationName(CloseAnimName, slotIndex);
  _itemType = itemType;
  for (const Setting_Guilde& setting : SettingList) {
    for (const auto& object : setting.Transforms) {
      // Sets both states, so a second Init with another item hides the earlier pictures. An object
      // listed under several settings follows the last one.
      if (eng::SceneObject* shown = object.Get()) shown->SetActive(setting.ItemType == itemType);
    }
  }
  if (eng::Label* desc = Desc.Get())
    desc->SetText(guide_ui_tutorial_popup_item::Localized(DescKey(itemType)));
  if (eng::Label* tip = Tip.Get())
    tip->SetText(guide_ui_tutorial_popup_item::Localized(TipKey(itemType)));
}

void Guide_UI_Tutorial_Popup_Item::OnEnter() {
  const OpenData data = GetParam<OpenData>(OpenDataKey);
  Init(data.ItemType, data.SlotIndex);
  Base_UI_Tutorial_Popup::OnEnter();  // last: its callback may close or destroy the popup
}

void Guide_UI_Tutorial_Popup_Item::OnExit() {
  Base_UI_Tutorial_Popup::OnExit();  // last: its callback may destroy the popup
}

}  // namespace Corvel::Data
