#include "tournaments/results/prizes_ranking_popup_templates.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"

namespace Corvel::UI::Popup::Templates {

namespace prizes_ranking_popup_templates_detail {

eng::SceneObject* Sized(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                        eng::Vector2 size) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                     size);
  return object;
}

eng::Label* Text(const std::string& name, eng::SceneObject* parent, eng::Vector2 at) {
  return Sized(name, parent, at, {700, 60})->AddComponent<eng::Label>();
}

eng::SceneObject* Picture(const std::string& name, eng::SceneObject* parent, eng::Vector2 at,
                          eng::Vector2 size) {
  eng::SceneObject* object = Sized(name, parent, at, size);
  object->AddComponent<eng::Image>();
  return object;
}

}  // namespace prizes_ranking_popup_templates_detail

eng::SceneObject* PrizesRankingEntryPopup() {
  namespace detail = prizes_ranking_popup_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(PrizesRankingEntryPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Entry>();
  popup->GemBgImage = detail::Picture("Bg_Gem", root, {0, 0}, {900, 1200});
  popup->CashBgImage = detail::Picture("Bg_Cash", root, {0, 0}, {900, 1200});
  popup->GemIcon = detail::Picture("Icon_Gem", root, {0, 420}, {160, 160});
  popup->CashIcon = detail::Picture("Icon_Cash", root, {0, 420}, {160, 160});
  popup->TitleText = detail::Text("Text_PrizesRanking_Title", root, {0, 260});
  popup->DescText = detail::Text("Text_PrizesRanking_Desc", root, {0, 120});
  popup->RemainTimeRoot = detail::Sized("RemainTimeRoot", root, {0, -80}, {600, 60});
  popup->RemainTimeText = detail::Text("RemainTime", popup->RemainTimeRoot.Get(), {0, 0});
  eng::SceneObject* close =
      detail::Picture(PrizesRankingCloseButtonName, root, {400, 560}, {110, 110});
  const eng::ObjPtr<Popup_UI_Prizes_Ranking_Entry> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup_UI_Prizes_Ranking_Entry* live = held.Get()) live->OnBackButton();
  });
  return root;
}

eng::SceneObject* PrizesRankingLastRankingPopup() {
  namespace detail = prizes_ranking_popup_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create(PrizesRankingLastRankingPopupName);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();
  auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Last_Ranking>();
  popup->GemBg = detail::Picture("Bg_Gem", root, {0, 0}, {900, 1200});
  popup->CashBg = detail::Picture("Bg_Cash", root, {0, 0}, {900, 1200});
  popup->GemTitle = detail::Picture("Title_Gem", root, {0, 420}, {600, 120});
  popup->CashTitle = detail::Picture("Title_Cash", root, {0, 420}, {600, 120});
  popup->GemIcon = detail::Picture("Icon_Gem", root, {0, 240}, {160, 160});
  popup->CashIcon = detail::Picture("Icon_Cash", root, {0, 240}, {160, 160});
  popup->RankText = detail::Text("Text_PrizesRanking_Rank", root, {0, 60});
  eng::SceneObject* collect =
      detail::Picture(PrizesRankingCollectButtonName, root, {0, -300}, {420, 110});
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
