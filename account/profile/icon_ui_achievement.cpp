/*
 * Draws the badge item through its item picture and remembers the id.
 */
#include "account/profile/icon_ui_achievement.h"

#include "data/items/ui_item_base.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"

namespace Corvel::Account {

void Icon_UI_Achievement::SetAchieve(int32_t itemId, bool isShow) {
  if (_itemBase) {
    _itemBase->Set(itemId);
    eng::SceneObject* drawn = _itemBase->ItemInstantiateObject();
    if (isShow && drawn) {
      if (auto* animator = drawn->GetComponent<eng::Animator>()) animator->Play(ShowState);
    }
  }
  // Stored even when there is no item picture, so AchieveIdx reports the last id asked for.
  _achieveIdx = itemId;
}

void Icon_UI_Achievement::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_itemBase);
}

}  // namespace Corvel::Account
