#include "shop/ads/advertising_reward_collection_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

namespace reward_claim_templates_detail {

constexpr int kRewardBlocks = 3;

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* object = Sized(name, parent, at, {200, 60});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

// A press runs the popup's claim only while the popup lives: its opener removes it on the
// choice.
eng::SceneObject* ClaimButton(const std::string& name, eng::SceneObject* root, eng::Vector2 at,
                              void (AdvertisingRewardCollection::*claim)()) {
  eng::SceneObject* object = Sized(name, root, at, {420, 110});
  object->AddComponent<eng::Image>();
  const eng::ObjPtr<AdvertisingRewardCollection> popup(
      root->GetComponent<AdvertisingRewardCollection>());
  object->AddComponent<eng::Button>()->OnClick().AddListener([popup, claim] {
    if (AdvertisingRewardCollection* live = popup.Get()) (live->*claim)();
  });
  return object;
}

}  // namespace reward_claim_templates_detail

eng::SceneObject* RewardClaimPopup() {
  namespace detail = reward_claim_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(RewardClaimPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<AdvertisingRewardCollection>();
  for (int i = 0; i < detail::kRewardBlocks; ++i) {
    const float x = static_cast<float>((i - 1) * 240);
    eng::SceneObject* block =
        detail::Sized("Reward" + std::to_string(i + 1), root, {x, 240}, {220, 220});
    popup->rewardGameObjs.emplace_back(block);
    popup->rewardIcons.emplace_back(
        detail::Sized("Icon", block, {0, 40}, {120, 120})->AddComponent<eng::Image>());
    popup->normalNumText.emplace_back(detail::Amount("Amount", block, {0, -70}));
  }
  popup->addText = detail::Sized("Plus", root, {-120, 240}, {40, 40});
  popup->addText_2 = detail::Sized("Plus2", root, {120, 240}, {40, 40});
  eng::SceneObject* more = detail::ClaimButton("Button_More", root, {0, -20},
                                               &AdvertisingRewardCollection::DoubleOnClickClaim);
  popup->moreButton = more;
  eng::SceneObject* normal = detail::ClaimButton("Button_Claim", root, {0, -160},
                                                 &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->normalButton = normal;
  popup->leagueBaseButton = detail::ClaimButton("Button_League", root, {0, -160},
                                                &AdvertisingRewardCollection::NormalOnClickClaim);
  popup->attendanceButton = detail::ClaimButton("Button_Attendance", root, {0, -160},
                                                &AdvertisingRewardCollection::NormalOnClickClaim);
  for (int i = 0; i < detail::kRewardBlocks; ++i) {
    const float x = static_cast<float>((i - 1) * 130);
    popup->doubleNumButtonTexts.emplace_back(
        detail::Amount("Doubled" + std::to_string(i + 1), more, {x, 0}));
    popup->normalNumButtonTexts.emplace_back(
        detail::Amount("Normal" + std::to_string(i + 1), normal, {x, 0}));
  }
  popup->doubleMultipleText = detail::Sized("Times2", more, {180, 0}, {60, 60});
  popup->otherMultipleText = detail::Sized("TimesN", more, {180, 0}, {60, 60});
  popup->NormalClaimedX1 = detail::Sized("Times1", normal, {180, 0}, {60, 60});
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
