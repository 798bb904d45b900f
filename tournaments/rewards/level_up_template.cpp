/*
 * Builds the level-up popup's object tree and connects its pictures, texts, reward slots and claim
 * buttons to the popup component. Two of the buttons run the plain claim and one runs the double
 * claim. The popup's own code fills in the level, amounts and pictures later.
 */
#include "tournaments/rewards/level_up_template.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/rewards/up_ui_common_level.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::UI::Templates {

using eng::UiBuilder;

eng::SceneObject* LevelUpPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LevelUpPopupName);
  auto* popup = root->AddComponent<Up_UI_Common_Level>();
  popup->BackImage = UiBuilder::Child<eng::Image>(root, "Image_Back", {0, 200}, {700, 500});
  popup->FrontImage = UiBuilder::Child<eng::Image>(root, "Image_Front", {0, 200}, {500, 400});
  FixedText(root, "Text_Title", {0, 560}, {700, 100}, "Level up!");
  popup->LevelText = UiBuilder::Text(root, "Text_Level", {0, 420}, {300, 120});
  // Slots stand at x = -280, 0 and 280 and are added from left to right. A further slot would need
  // other offsets, since i - 1 centres exactly three.
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* object =
        UiBuilder::Node(root, "Reward" + std::to_string(i + 1), {(i - 1) * 280.0f, 150}, {260, 90});
    auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Icon = UiBuilder::Child<eng::Image>(object, "Icon", {-90, 0}, {70, 70});
    amount->Text = UiBuilder::Text(object, "Text", {30, 0}, {180, 90});
    popup->RewardAmounts.emplace_back(amount);
  }
  popup->ExtraRewardsText = UiBuilder::Text(root, "Text_Extra_Rewards", {0, 40}, {600, 70});
  popup->BtnClaimLv2 = CaptionedButton(root, "Button_Level_Claim", {0, -200}, {500, 120}, "Claim",
                                       popup, &Up_UI_Common_Level::OnClicked_Claim)
                           ->GetSceneObject();
  // It takes the same place and size as the single claim button, so the popup has to show one of
  // the two at a time.
  eng::Button* doubled =
      CaptionedButton(root, "Button_Level_Claim_Double", {0, -200}, {500, 120},
                      "Watch ad: claim x2", popup, &Up_UI_Common_Level::OnClicked_ClaimDouble);
  popup->BtnClaimDouble = doubled->GetSceneObject();
  // The amount text is a child of its button, so it appears and disappears with it. The button
  // must therefore be built first.
  popup->AdsExtraRewardText =
      UiBuilder::Text(popup->BtnClaimDouble.Get(), "Text_Amount", {0, -80}, {400, 60});
  eng::Button* normal = CaptionedButton(root, "Button_Level_Claim_Normal", {0, -400}, {400, 100},
                                        "Claim", popup, &Up_UI_Common_Level::OnClicked_Claim);
  popup->BtnClaimNormal = normal->GetSceneObject();
  popup->OnlyClaimRewardText =
      UiBuilder::Text(popup->BtnClaimNormal.Get(), "Text_Amount", {0, -70}, {400, 50});
  // The plain claim starts hidden and stays so until the popup activates it.
  popup->BtnClaimNormal->SetActive(false);
  return root;
}

}  // namespace Corvel::UI::Templates
