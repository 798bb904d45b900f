#include "tournaments/results/prizes_ranking_popup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

eng::SceneObject* PrizesRankingEntryPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PrizesRankingEntryPopupName);
  auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Entry>();
  popup->GemBgImage =
      UiBuilder::Child<eng::Image>(root, "Bg_Gem", {0, 0}, {900, 1200})->GetSceneObject();
  popup->CashBgImage =
      UiBuilder::Child<eng::Image>(root, "Bg_Cash", {0, 0}, {900, 1200})->GetSceneObject();
  popup->GemIcon =
      UiBuilder::Child<eng::Image>(root, "Icon_Gem", {0, 420}, {160, 160})->GetSceneObject();
  popup->CashIcon =
      UiBuilder::Child<eng::Image>(root, "Icon_Cash", {0, 420}, {160, 160})->GetSceneObject();
  popup->TitleText = UiBuilder::Text(root, "Text_PrizesRanking_Title", {0, 260}, {700, 60});
  popup->DescText = UiBuilder::Text(root, "Text_PrizesRanking_Desc", {0, 120}, {700, 60});
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, -80}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {700, 60});
  eng::SceneObject* close =
      UiBuilder::Child<eng::Image>(root, PrizesRankingCloseButtonName, {400, 560}, {110, 110})
          ->GetSceneObject();
  const eng::ObjPtr<Popup_UI_Prizes_Ranking_Entry> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Prizes_Ranking_Entry* live = held.Get()) live->OnBackButton();
  });
  return root;
}

eng::SceneObject* PrizesRankingLastRankingPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PrizesRankingLastRankingPopupName);
  auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Last_Ranking>();
  popup->GemBg =
      UiBuilder::Child<eng::Image>(root, "Bg_Gem", {0, 0}, {900, 1200})->GetSceneObject();
  popup->CashBg =
      UiBuilder::Child<eng::Image>(root, "Bg_Cash", {0, 0}, {900, 1200})->GetSceneObject();
  popup->GemTitle =
      UiBuilder::Child<eng::Image>(root, "Title_Gem", {0, 420}, {600, 120})->GetSceneObject();
  popup->CashTitle =
      UiBuilder::Child<eng::Image>(root, "Title_Cash", {0, 420}, {600, 120})->GetSceneObject();
  popup->GemIcon =
      UiBuilder::Child<eng::Image>(root, "Icon_Gem", {0, 240}, {160, 160})->GetSceneObject();
  popup->CashIcon =
      UiBuilder::Child<eng::Image>(root, "Icon_Cash", {0, 240}, {160, 160})->GetSceneObject();
  popup->RankText = UiBuilder::Text(root, "Text_PrizesRanking_Rank", {0, 60}, {700, 60});
  eng::SceneObject* collect =
      UiBuilder::Child<eng::Image>(root, PrizesRankingCollectButtonName, {0, -300}, {420, 110})
          ->GetSceneObject();
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
