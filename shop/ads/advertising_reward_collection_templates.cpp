/*
 * Builds the reward claim popup as a tree of scene objects and stores pointers to its parts in the
 * fields of the component on the root. That component is added before any button, because the
 * button helper looks it up on the root to bind a press. The doubled amounts and factor marks hang
 * under the doubled button, the normal amounts and claim marks under the normal one, so they move
 * and hide with their button. No reward data is written here.
 */
#include "shop/ads/advertising_reward_collection_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

namespace reward_claim_templates_detail {

// Sets the length of the block, icon and amount lists alike. Those lists must cover the merged
// reward, so this template serves at most three merged entries.
constexpr int kRewardBlocks = 3;

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {200, 60});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

// A press runs the popup's claim only while the popup lives: its opener removes it on the
// choice.
eng::SceneObject* ClaimButton(const std::string& name, eng::SceneObject* root, eng::Vector2 at,
                              void (AdvertisingRewardCollection::*claim)()) {
  // Taken once, while the button is built, so the root must already carry its
  // AdvertisingRewardCollection.
  const eng::ObjPtr<AdvertisingRewardCollection> popup(
      root->GetComponent<AdvertisingRewardCollection>());
  return UiBuilder::Button(root, name, at, {420, 110},
                           [popup, claim] {
                             if (AdvertisingRewardCollection* live = popup.Get()) (live->*claim)();
                           })
      ->GetSceneObject();
}

}  // namespace reward_claim_templates_detail

eng::SceneObject* RewardClaimPopup() {
  namespace detail = reward_claim_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, RewardClaimPopupName);
  auto* popup = root->AddComponent<AdvertisingRewardCollection>();
  for (int i = 0; i < detail::kRewardBlocks; ++i) {
    // Centres the row: i = 0, 1, 2 gives x = -240, 0, 240. Blocks are 220 wide, which leaves gaps
    // of 20 around x = -120 and 120, where the two plus signs go.
    const float x = static_cast<float>((i - 1) * 240);
    eng::SceneObject* block =
        UiBuilder::Node(root, "Reward" + std::to_string(i + 1), {x, 240}, {220, 220});
    popup->rewardGameObjs.emplace_back(block);
    popup->rewardIcons.emplace_back(
        UiBuilder::Node(block, "Icon", {0, 40}, {120, 120})->AddComponent<eng::Image>());
    popup->normalNumText.emplace_back(detail::Amount("Amount", block, {0, -70}));
  }
  popup->addText = UiBuilder::Node(root, "Plus", {-120, 240}, {40, 40});
  popup->addText_2 = UiBuilder::Node(root, "Plus2", {120, 240}, {40, 40});
  eng::SceneObject* more = detail::ClaimButton("Button_More", root, {0, -20},
                                               &AdvertisingRewardCollection::DoubleOnClickClaim);
  popup->moreButton = more;
  eng::SceneObject* normal = detail::ClaimButton("Button_Claim", root, {0, -160},
                                                 &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->normalButton = normal;
  // This button and the attendance one share the normal button's place and handler, so a press on
  // any of the three takes the same claim.
  popup->leagueBaseButton = detail::ClaimButton("Button_League", root, {0, -160},
                                                &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->attendanceButton = detail::ClaimButton("Button_Attendance", root, {0, -160},
                                                &AdvertisingRewardCollection::NormalOnClickClaim);
  // Runs after both buttons exist because they are the parents. Index i here belongs to the same
  // reward entry as block i above.
  for (int i = 0; i < detail::kRewardBlocks; ++i) {
    const float x = static_cast<float>((i - 1) * 130);
    popup->doubleNumButtonTexts.emplace_back(
        detail::Amount("Doubled" + std::to_string(i + 1), more, {x, 0}));
    popup->normalNumButtonTexts.emplace_back(
        detail::Amount("Normal" + std::to_string(i + 1), normal, {x, 0}));
  }
  // The three marks lie on one spot of the doubled button, so they are alternatives: two shown
  // together would overlap.
  popup->doubleMultipleText = UiBuilder::Node(more, "Times2", {180, 0}, {60, 60});
  popup->otherMultipleText = UiBuilder::Node(more, "TimesN", {180, 0}, {60, 60});
  popup->adsExtraRewardObj = UiBuilder::Node(more, "Extra", {180, 0}, {60, 60});
  popup->NormalClaimedX1 = UiBuilder::Node(normal, "Times1", {180, 0}, {60, 60});
  eng::Label* claimText = UiBuilder::Text(normal, "ClaimText", {180, 0}, {120, 60});
  claimText->SetText("Claim");
  popup->NormalClaimedText = claimText->GetSceneObject();
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
