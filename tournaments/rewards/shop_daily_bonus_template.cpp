/*
 * Adds the daily-bonus row to a shop page that is already built, using the free-bonus row both as
 * the test that the page fits and as the anchor for the position.
 */
#include "tournaments/rewards/shop_daily_bonus_template.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/rewards/reward_bonus_popups.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

Reward_UI_Shop_Bonus_DailyBonus* AddShopDailyBonus(eng::SceneObject* shopPage) {
  eng::SceneObject* bonusRow = shopPage ? shopPage->Find("Scroll/Content/Bonus_UI_Shop") : nullptr;
  if (!bonusRow || !bonusRow->Parent()) return nullptr;
  eng::SceneObject* root =
      eng::UiBuilder::Node(bonusRow->Parent(), ShopDailyBonusName, {0, 0}, {900, 160});
  // The new row is moved to follow its anchor: with the free-bonus row at index 2 it takes index
  // 3.
  root->SetSiblingIndex(bonusRow->SiblingIndex() + 1);
  auto* row = root->AddComponent<Reward_UI_Shop_Bonus_DailyBonus>();
  CaptionedButton(root, ShopDailyBonusButtonName, {0, 0}, {600, 140}, "Daily bonus calendar", row,
                  &Reward_UI_Shop_Bonus_DailyBonus::OnClicked_Attendance);
  return row;
}

}  // namespace Corvel::UI::Templates
