/*
 * Fills and plays the popup that shows an opened attendance box. SetData reads the reward bundle
 * and box level from the popup's parameters, picks the box pictures, pairs reward entries with
 * amount slots, then starts the animation that also removes the popup. A bundle without entries is
 * logged and the popup is removed on the next frame.
 */
#include "tournaments/rewards/attendance_box_reward.h"

#include <cstddef>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/reward_data.h"

namespace Corvel::UI {

void Popup_UI_Attendance_Special_Box_Reward::SetData() {
  for (const auto& amount : CurrencyAmounts) {
    if (amount) amount->GetSceneObject()->SetActive(false);
  }
  UIKit::RewardData reward;
  TryGetParam("Reward", reward);
  int32_t boxLevel = 0;
  TryGetParam("BoxLevel", boxLevel);
  const std::vector<UIKit::CurrencyInfo>& infos = reward.SortedCurrencyInfos();
  if (infos.empty()) {
    eng::Log::Error(kInvalidParam);
    StartRemoveNextFrame();
    return;
  }
  SetBoxImage(boxLevel);
  // Entry i belongs to slot i. An entry without a setting is skipped and its slot stays hidden, so
  // later entries do not move up. Entries past the last slot still reach SetReward, with a null
  // amount.
  for (std::size_t i = 0; i < infos.size(); ++i) {
    Shared::ItemTypeValue item;
    item.type = infos[i].RewardType;
    item.value = infos[i].AddValue;
    const Setting* setting = FindSetting(&item);
    if (!setting) continue;
    UIKit::Amount_UI_Currency* amount =
        i < CurrencyAmounts.size() ? CurrencyAmounts[i].Get() : nullptr;
    SetReward(item, *setting, amount);
    if (amount) amount->GetSceneObject()->SetActive(true);
  }
  StartPlayAnimationAndRemove("S_BONUSHIT_SPECIALBONUS");
}

void Popup_UI_Attendance_Special_Box_Reward::SetBoxImage(int32_t boxLevel) {
  if (!ResourcesLoader::Instance() || boxLevel < 0) return;
  const auto level = static_cast<std::size_t>(boxLevel);
  // A level beyond the pictures (a special reward the template has no box for) keeps them.
  if (_BoxImg && level < _BoxImages.size() && !_BoxImages[level].empty()) {
    _BoxImg->SetSprite(LoadSprite(_BoxImages[level]));
  }
  if (_BoxTopImg && level < _BoxTopImages.size() && !_BoxTopImages[level].empty()) {
    _BoxTopImg->SetSprite(LoadSprite(_BoxTopImages[level]));
  }
}

}  // namespace Corvel::UI
