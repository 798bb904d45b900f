#include "tournaments/leaderboard/leaderboard_templates.h"

#include <memory>
#include <string>

#include "account/profile/message_ui_ceremony.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/player_ui_sound.h"

namespace Corvel::UI::Leaderboard::Templates {

namespace leaderboard_templates_detail {

// The popup with the pinned row the loader knows when it is built.
eng::SceneObject* PopupOfPaths() {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return Popup(loader ? loader->GetPathToGUID(BannerRowPath) : std::string());
}

}  // namespace leaderboard_templates_detail

eng::SceneObject* Node(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 80});
  return object;
}

eng::SceneObject* RankingRow() {
  eng::SceneObject* cell = eng::SceneObject::Create(RankingRowName);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
  cell->AddComponent<Results::Component_UI_Leaderboard_Ranking>();
  return cell;
}

eng::SceneObject* Popup(const std::string& bannerRowGuid) {
  using Corvel::UI::Popup::Banner_UI_Leaderboard_My_Ranking;
  using Corvel::UI::Popup::Popup_UI_Leaderboard;
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Leaderboard");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
  auto* p = root->AddComponent<Popup_UI_Leaderboard>();
  p->PopupRoot = root->GetComponent<eng::LayoutRect>();
  p->RewardFxRoot = Node(root, "RewardFx");
  p->TitleText = Child<eng::Label>(root, "Title");
  p->_DescriptionText = Child<eng::Label>(root, "Description");
  p->InvalidGameBottomDesc = Node(root, "InvalidNote");
  p->InfoPopupButton = Child<eng::Button>(root, "Info");
  p->OkButton = Child<eng::Button>(root, OkButtonName);
  p->OkButtonText = Child<eng::Label>(p->OkButton->GetSceneObject(), "OkText");
  p->OkButtonPlayer_Sound = p->OkButton->GetSceneObject()->AddComponent<UIKit::Player_UI_Sound>();
  p->CloseWindowButton = Node(root, "CloseMark");
  p->CloseWindowButton->AddComponent<eng::Button>();
  p->CollectButton = Child<eng::Button>(root, "Collect");
  p->AdIcon = Node(p->CollectButton->GetSceneObject(), "AdIcon");
  p->RefundButton = Child<eng::Button>(root, "Refund");
  p->RefundAdsObjs = {Node(p->RefundButton->GetSceneObject(), "AdMark1"),
                      Node(p->RefundButton->GetSceneObject(), "AdMark2")};
  p->AdRefundCountText = Child<eng::Label>(p->RefundButton->GetSceneObject(), "AdRefundCount");
  p->CloseButton = Child<eng::Button>(root, CloseButtonName);
  p->PlayAgainButton = Child<eng::Button>(root, "PlayAgain");
  p->PlayAgainPendingButton = Child<eng::Button>(root, "PlayAgainPending");
  p->VipBenefitRoot = Node(root, "Vip");
  p->FreeEntryPlayAgainButton = Child<eng::Button>(root, "FreeEntry");
  p->FreeEntryCoolTimerText = Child<Component_Corvel_Timer>(root, "FreeEntryTimer");
  p->FreeEntryAdPlayRoot = Node(root, "FreeEntryAd");
  p->FreeEntryPlayAgainTextRoot = Node(root, "FreeEntryText");
  p->FreeRollButtonRoot = Node(root, "FreeRoll");
  p->SpinGoBtn = Node(root, "SpinGo");
  p->SpinGoWatchAd = Node(p->SpinGoBtn.Get(), "SpinGoWatchAd");
  p->SpinGoCashButton = Child<eng::Button>(p->SpinGoBtn.Get(), "SpinGoCash");
  p->CashTimer = Child<Component_Corvel_Timer>(p->SpinGoBtn.Get(), "CashTimer");
  p->SpinGoCashTimer = Child<Component_Corvel_Timer>(p->SpinGoBtn.Get(), "SpinGoCashTimer");
  p->RoomIdText = Child<eng::Label>(root, "RoomId");
  p->EventGaugeRoot = Node(root, "EventGaugeRoot");
  p->_ceremonyMessage = Child<Account::Message_UI_Ceremony>(root, "Ceremony");
  p->_ceremonyMessage->_ceremonyText =
      Child<eng::Label>(p->_ceremonyMessage->GetSceneObject(), "CeremonyText");
  p->_ceremonyMessage->GetSceneObject()->SetActive(false);

  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RankingRowName + ".prefab", RankingRowName)};
  auto* list = scroll->AddComponent<Controller_UI_Leaderboard_Infinity_Scroll_View>();
  list->_refreshIndicator = Child<eng::LayoutRect>(root, "RefreshIndicator");
  list->_appendIndicator = Child<eng::LayoutRect>(root, "AppendIndicator");
  list->_refreshIndicator->SetSizeDelta({400, 60});
  list->_appendIndicator->SetSizeDelta({400, 60});
  p->LeaderboardScrollViewController = list;

  eng::SceneObject* bannerObject = Node(root, "MyRankingBanner");
  bannerObject->GetComponent<eng::LayoutRect>()->SetSizeDelta({400, 120});
  auto* banner = bannerObject->AddComponent<Banner_UI_Leaderboard_My_Ranking>();
  banner->RankingBannerRoot = Child<eng::LayoutRect>(bannerObject, "BannerRoot");
  banner->LeaderRankingComponentPrefab = bannerRowGuid;
  p->MyRankingBanner = banner;
  return root;
}

void RegisterLeaderboardTemplates() {
  eng::TemplateRegistry::Register(RankingRowName, &RankingRow);
  eng::TemplateRegistry::Register(BannerRowPath, &RankingRow);
  eng::TemplateRegistry::Register(PopupPath, &leaderboard_templates_detail::PopupOfPaths);
}

}  // namespace Corvel::UI::Leaderboard::Templates
