#include "tournaments/results/results_list_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/results/component_ui_tournaments_result.h"
#include "tournaments/results/list_ui_tournaments_result.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace Corvel::UI::Results::Templates {

void ResultRowParts(Component_UI_Base_Result* row, eng::SceneObject* cell) {
  const auto part = [cell](const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, cell);
    object->AddComponent<eng::LayoutRect>();
    return object;
  };
  row->PlayerBgFxRoot = part("MyRowFx");
  row->RankingBadgeImage = part("RankBadge")->AddComponent<eng::Image>();
  if (!row->RankingText) row->RankingText = part("Rank")->AddComponent<eng::Label>();
  row->TieRoot = part("Tie");
  row->WinnerIconFx = part("WinnerFx");
  row->RankingPrizeRibbon = part("PrizeRibbon");
  for (const auto& [type, name] :
       {std::pair{PrizeType::Gem, "PrizeGem"}, std::pair{PrizeType::Cash, "PrizeCash"}}) {
    Info_UI_Result_Prize prize;
    prize.PrizeType = type;
    prize.Root = part(name);
    eng::Label* amount =
        eng::SceneObject::Create("Amount", prize.Root.Get())->AddComponent<eng::Label>();
    (type == PrizeType::Gem ? prize.PrizeGem : prize.PrizeCash) = amount;
    row->ResultPrizeInfos.push_back(prize);
  }
}

void RegisterResultsListCells() {
  eng::TemplateRegistry::Register(RoomRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(RoomRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({ViewWidth, RowHeight});
    auto* row = cell->AddComponent<Component_UI_Tournaments_Result>();
    row->Reward_CollectButton =
        eng::SceneObject::Create("Collect", cell)->AddComponent<eng::Button>();
    row->AdRefundButton = eng::SceneObject::Create("AdRefund", cell)->AddComponent<eng::Button>();
    // The row's way to the room's leaderboard.
    row->OpenLeaderboardButton =
        eng::SceneObject::Create("OpenLeaderboard", cell)->AddComponent<eng::Button>();
    // What a user reads on the row: the player's rank and the room's outcome.
    row->RankingText = eng::SceneObject::Create("Rank", cell)->AddComponent<eng::Label>();
    row->ResultDescText = eng::SceneObject::Create("Desc", cell)->AddComponent<eng::Label>();
    ResultRowParts(row, cell);
    return cell;
  });
  for (const char* name : {CurrentTitleName, CompletedTitleName}) {
    eng::TemplateRegistry::Register(name, [name] {
      eng::SceneObject* cell = eng::SceneObject::Create(name);
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({ViewWidth, TitleHeight});
      auto* title = cell->AddComponent<Title_UI_Tournaments_Result>();
      title->TitleText = eng::SceneObject::Create("Text", cell)->AddComponent<eng::Label>();
      return cell;
    });
  }
}

eng::SceneObject* ResultsList() {
  eng::SceneObject* root = eng::SceneObject::Create(ResultsListName);
  root->AddComponent<eng::LayoutRect>();
  auto* list = root->AddComponent<List_UI_Tournaments_Result>();
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({ViewWidth, ViewHeight});
  scroll->AddComponent<eng::ScrollView>();
  // Sideways drags on the list page the lobby's tabs.
  list->ScManager = scroll->AddComponent<UIKit::Manager_UI_Scroll_Conflict>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  for (const char* name : {RoomRowName, CurrentTitleName, CompletedTitleName}) {
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + name + ".prefab", name));
  }
  auto* controller = scroll->AddComponent<Controller_UI_Results_Infinity_Scroll_View>();
  for (auto* indicator : {&controller->_refreshIndicator, &controller->_appendIndicator}) {
    auto* rect = eng::SceneObject::Create("Indicator", root)->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({ViewWidth, IndicatorHeight});
    *indicator = rect;
  }
  list->ResultsScroll = controller;
  return root;
}

}  // namespace Corvel::UI::Results::Templates
