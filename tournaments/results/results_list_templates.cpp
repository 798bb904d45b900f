/*
 * Builds the scene trees of the results list in code, each as a root object with child objects and
 * components, and wires the created parts into the fields of the row, title and list components.
 * RegisterResultsListCells hands the template registry one builder per cell, and the row builder
 * finishes through ResultRowParts. ResultsList builds the scroll view around them and refers to
 * the cells by the same name constants, so the registered names and the names in its prefab list
 * have to stay equal. The trees are returned with their fields set but without any result data.
 */
#include "tournaments/results/results_list_templates.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/shine_effect.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/results/component_ui_tournaments_result.h"
#include "tournaments/results/list_ui_tournaments_result.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_ui_scroll_conflict.h"

namespace Corvel::UI::Results::Templates {

// Fills the shared base fields of a row that already sits on `cell`. Both pointers are
// dereferenced without a check, so neither may be null. Call it once per row: a second call would
// append two more prize entries and create every part again except the rank label.
void ResultRowParts(Component_UI_Base_Result* row, eng::SceneObject* cell) {
  const auto part = [cell](const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, cell);
    object->AddComponent<eng::LayoutRect>();
    return object;
  };
  row->PlayerBgFxRoot = part("MyRowFx");
  row->RankingBadgeImage = part("RankBadge")->AddComponent<eng::Image>();
  // The room row sets its own rank label before it calls this function, so that label stays and no
  // second "Rank" child is made. A row that arrives without one gets it here.
  if (!row->RankingText) row->RankingText = part("Rank")->AddComponent<eng::Label>();
  row->TieRoot = part("Tie");
  row->WinnerIconFx = part("WinnerFx");
  row->RankingPrizeRibbon = part("PrizeRibbon");
  row->WinnerIconShiny = part("WinnerShine")->AddComponent<eng::ShineEffect>();
  eng::SceneObject* prizes = part("Prize");
  row->PrizeRoot = prizes;
  // The order of this list is the order of the entries in ResultPrizeInfos: gem first, then cash.
  for (const auto& [type, name] :
       {std::pair{PrizeType::Gem, "GemPrize"}, std::pair{PrizeType::Cash, "CashPrize"}}) {
    Info_UI_Result_Prize prize;
    prize.PrizeType = type;
    prize.Root = eng::SceneObject::Create(name, prizes);
    prize.Root->AddComponent<eng::LayoutRect>();
    // Each prize entry gets both a gem and a cash label, whatever its type. The gem entry
    // therefore holds "GemPrize" with the children "Gem" and "Cash", and the cash entry has the
    // same shape.
    prize.PrizeGem = eng::SceneObject::Create("Gem", prize.Root.Get())->AddComponent<eng::Label>();
    prize.PrizeCash =
        eng::SceneObject::Create("Cash", prize.Root.Get())->AddComponent<eng::Label>();
    row->ResultPrizeInfos.push_back(prize);
  }
}

void RegisterResultsListCells() {
  eng::TemplateRegistry::Register(RoomRowName, [] {
    eng::SceneObject* cell = eng::SceneObject::Create(RoomRowName);
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({ViewWidth, RowHeight});
    auto* row = cell->AddComponent<Component_UI_Tournaments_Result>();
    // Gives the child its layout rect at creation, which is why later lines can fetch the rect
    // with GetComponent instead of adding one.
    const auto node = [](eng::SceneObject* parent, const char* name) {
      eng::SceneObject* object = eng::SceneObject::Create(name, parent);
      object->AddComponent<eng::LayoutRect>();
      return object;
    };
    // Captures `node` by reference, which holds because the helper is used only while this builder
    // runs.
    const auto text = [&node](eng::SceneObject* parent, const char* name) {
      return node(parent, name)->AddComponent<eng::Label>();
    };
    const auto button = [&node](eng::SceneObject* parent, const char* name) {
      return node(parent, name)->AddComponent<eng::Button>();
    };
    row->ResultRoot = cell->GetComponent<eng::LayoutRect>();
    row->TournamentsDateText = text(cell, "Date");
    row->TournamentsMemberCountText = text(cell, "Members");
    row->Reward_CollectButton = button(cell, "Collect");
    // The advert mark on the collect button.
    row->AdIcon = node(row->Reward_CollectButton->GetSceneObject(), "AdIcon");
    row->RefundButton = button(cell, "Refund");
    row->AdRefundContainer = node(cell, "AdRefundContainer");
    // Parented to the refund container rather than to the cell, so the container has to be created
    // first.
    row->AdRefundButton = button(row->AdRefundContainer.Get(), "AdRefund");
    row->AdRefundText = text(row->AdRefundContainer.Get(), "AdRefundText");
    row->CollectBgRoot = node(cell, "CollectBg");
    row->ReceivedBgRoot = node(cell, "ReceivedBg");
    row->PendingProgressGauge = node(cell, "PendingGauge");
    row->_IconEntryFee = node(cell, "EntryFeeIcon")->GetComponent<eng::LayoutRect>();
    row->EntryFeeDescText = text(cell, "EntryFeeDesc");
    eng::SceneObject* fee = node(cell, "EntryFee");
    row->EntryFeeInfo.Root = fee->GetComponent<eng::LayoutRect>();
    row->EntryFeeInfo.EntryFeeGem = text(fee, "EntryFeeGem");
    row->EntryFeeInfo.EntryFeeCash = text(fee, "EntryFeeCash");
    row->EntryFeeInfo.EntryFeeGemIcon = node(fee, "EntryFeeGemIcon");
    row->EntryFeeInfo.EntryFeeCashIcon = node(fee, "EntryFeeCashIcon");
    row->EntryFeeInfo.EntryFeePlusIcon = node(fee, "EntryFeePlusIcon");
    row->FriendsInviteButton = button(cell, "FriendsInvite");
    eng::SceneObject* inviteReward =
        node(row->FriendsInviteButton->GetSceneObject(), "FriendsInviteReward");
    // The amount component needs its text and icon set before the row takes it as the invite
    // reward.
    auto* amount = inviteReward->AddComponent<UIKit::Amount_UI_Currency>();
    amount->Text = text(inviteReward, "Text");
    amount->Icon = node(inviteReward, "Icon")->AddComponent<eng::Image>();
    row->FriendsInviteRewardAmount = amount;
    // The row's way to the room's leaderboard.
    row->OpenLeaderboardButton = button(cell, "OpenLeaderboard");
    row->CorvelTourPointRoot = node(cell, "TourPoint");
    row->CorvelTourPointText = text(row->CorvelTourPointRoot.Get(), "TourPointText");
    // What a user reads on the row: the player's rank and the room's outcome.
    row->RankingText = text(cell, "Rank");
    row->ResultDescText = text(cell, "Desc");
    // Has to follow the rank label's assignment above. Called earlier, it would create its own
    // "Rank" child and the row would end up with two.
    ResultRowParts(row, cell);
    return cell;
  });
  for (const char* name : {CurrentTitleName, CompletedTitleName}) {
    // `name` is captured by value because the builder can run after the loop has ended. The copied
    // pointer stays valid, as it points to a string constant.
    eng::TemplateRegistry::Register(name, [name] {
      eng::SceneObject* cell = eng::SceneObject::Create(name);
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({ViewWidth, TitleHeight});
      auto* title = cell->AddComponent<Title_UI_Tournaments_Result>();
      title->TitleText = eng::SceneObject::Create("Text", cell)->AddComponent<eng::Label>();
      return cell;
    });
  }
}

// Returns the root that carries the list component. The scroll object below it carries the scroll
// view, the conflict manager, the paging view and its controller together.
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
    // Joins path and name, so the room row becomes "Assets/UI/ResultRow.prefab" with the template
    // name "ResultRow".
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + name + ".prefab", name));
  }
  auto* controller = scroll->AddComponent<Controller_UI_Results_Infinity_Scroll_View>();
  // Loops over the addresses of the two controller fields, so the assignment at the end of the
  // body writes into the controller itself. The indicators are children of the root, beside the
  // scroll object and not inside it.
  for (auto* indicator : {&controller->_refreshIndicator, &controller->_appendIndicator}) {
    auto* rect = eng::SceneObject::Create("Indicator", root)->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({ViewWidth, IndicatorHeight});
    *indicator = rect;
  }
  list->ResultsScroll = controller;
  return root;
}

}  // namespace Corvel::UI::Results::Templates
