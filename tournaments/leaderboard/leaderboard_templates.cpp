/*
 * Builds the room leaderboard's row and popup in code and registers them for creation by name or
 * path. The popup is mainly wiring: each part is created under the right parent and stored in the
 * field the popup component reads, while many parts simply share one default place and size. Its
 * list spawns rows by RankingRowName, and its pinned banner loads its row through an asset id.
 * Both names lead to the same row builder, so all templates must be registered before a popup is
 * opened.
 */
#include "tournaments/leaderboard/leaderboard_templates.h"

#include <memory>
#include <string>

#include "account/profile/message_ui_ceremony.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "tournaments/results/results_list_templates.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/player_ui_sound.h"

namespace Corvel::UI::Leaderboard::Templates {

using eng::UiBuilder;

namespace leaderboard_templates_detail {

// The popup with the pinned row the loader knows when it is built.
eng::SceneObject* PopupOfPaths() {
  // The id is looked up when a popup is built and not at registration, so the loader need not
  // exist that early. Without a loader the popup is still built, with an empty id.
  ResourcesLoader* loader = ResourcesLoader::Instance();
  return Popup(loader ? loader->GetPathToGUID(BannerRowPath) : std::string());
}

}  // namespace leaderboard_templates_detail

// Positions are relative to the middle of the 400 x 100 cell, so its edges lie at x -200 and 200.
// The avatar covers -160 to -80 and the name starts where it ends, at -80.
eng::SceneObject* RankingRow() {
  eng::SceneObject* cell = eng::SceneObject::Create(RankingRowName);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
  auto* row = cell->AddComponent<Results::Component_UI_Leaderboard_Ranking>();
  row->BgImage = cell->AddComponent<eng::Image>();
  // Fills the fields this row has in common with the other result rows; the lines below add only
  // what is particular to the leaderboard.
  Results::Templates::ResultRowParts(row, cell);
  row->PrizeBgImage = UiBuilder::Child<eng::Image>(cell, "PrizeBg", {140, 0}, {100, 80});
  row->Avatar = UI::Templates::ProfileAvatar(cell, "Avatar", {-120, 0}, {80, 80});
  row->NameRoot = UiBuilder::Node(cell, "NameRoot", {0, 20}, {160, 40});
  row->NameText = UiBuilder::Child<eng::Label>(row->NameRoot.Get(), "Name", {0, 0}, {160, 40});
  row->ScoreRoot = UiBuilder::Node(cell, "ScoreRoot", {0, -20}, {160, 40});
  row->ScoreText = UiBuilder::Child<eng::Label>(row->ScoreRoot.Get(), "Score", {0, 0}, {160, 40});
  // Takes the same place as ScoreRoot, so a row is meant to show either its score or a
  // description. The two descriptions inside overlap each other as well.
  row->DescTextRoot = UiBuilder::Node(cell, "DescRoot", {0, -20}, {160, 40});
  row->PlayingDescText =
      UiBuilder::Child<eng::Label>(row->DescTextRoot.Get(), "PlayingDesc", {0, 0}, {160, 40});
  row->NotPlayingDescText =
      UiBuilder::Child<eng::Label>(row->DescTextRoot.Get(), "NotPlayingDesc", {0, 0}, {160, 40});
  // The description is 160 wide, so its left edge is at -80; a 40 wide icon at -100 ends exactly
  // there. Both icons use this spot.
  row->SearchIconRoot = UiBuilder::Node(row->DescTextRoot.Get(), "SearchIcon", {-100, 0}, {40, 40});
  row->FailedToFindIconRoot =
      UiBuilder::Node(row->DescTextRoot.Get(), "FailedToFindIcon", {-100, 0}, {40, 40});
  // Shown instead of the rank while the room is not complete.
  eng::Label* none = UiBuilder::Child<eng::Label>(cell, "NullRank", {-170, 0}, {40, 40});
  none->SetText("-");
  // The field holds the scene object and not the label, so the dash can be switched on and off as
  // a whole.
  row->NullText = none->GetSceneObject();
  row->ShowReplayButton = UiBuilder::Child<eng::Button>(cell, "ShowReplay", {170, 0}, {60, 60});
  return cell;
}

// The id is only stored in the banner; no row is loaded while the popup is being built.
eng::SceneObject* Popup(const std::string& bannerRowGuid) {
  using Corvel::UI::Popup::Banner_UI_Leaderboard_My_Ranking;
  using Corvel::UI::Popup::Popup_UI_Leaderboard;
  eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Leaderboard");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({1080, 1920});
  auto* p = root->AddComponent<Popup_UI_Leaderboard>();
  // The popup's root rectangle is the one on its own object, so it must be added before this line
  // reads it.
  p->PopupRoot = root->GetComponent<eng::LayoutRect>();
  p->RewardFxRoot = UiBuilder::Node(root, "RewardFx", {0, 0}, {200, 80});
  p->TitleText = UiBuilder::Child<eng::Label>(root, "Title", {0, 0}, {200, 80});
  p->_DescriptionText = UiBuilder::Child<eng::Label>(root, "Description", {0, 0}, {200, 80});
  p->InvalidGameBottomDesc = UiBuilder::Node(root, "InvalidNote", {0, 0}, {200, 80});
  p->InfoPopupButton = UiBuilder::Child<eng::Button>(root, "Info", {0, 0}, {200, 80});
  p->OkButton = UiBuilder::Child<eng::Button>(root, OkButtonName, {0, 0}, {200, 80});
  p->OkButtonText =
      UiBuilder::Child<eng::Label>(p->OkButton->GetSceneObject(), "OkText", {0, 0}, {200, 80});
  // The sound player sits on the button's own object, which therefore has to exist first. The
  // caption above is a child of it for the same reason.
  p->OkButtonPlayer_Sound = p->OkButton->GetSceneObject()->AddComponent<UIKit::Player_UI_Sound>();
  // The field keeps the node itself, so the button is added to it separately, unlike the buttons
  // made with Child, whose fields hold the button.
  p->CloseWindowButton = UiBuilder::Node(root, "CloseMark", {0, 0}, {200, 80});
  p->CloseWindowButton->AddComponent<eng::Button>();
  p->CollectButton = UiBuilder::Child<eng::Button>(root, "Collect", {0, 0}, {200, 80});
  p->AdIcon = UiBuilder::Node(p->CollectButton->GetSceneObject(), "AdIcon", {0, 0}, {200, 80});
  p->RefundButton = UiBuilder::Child<eng::Button>(root, "Refund", {0, 0}, {200, 80});
  // Both marks and the count below are children of the refund button, so they disappear with it.
  p->RefundAdsObjs = {
      UiBuilder::Node(p->RefundButton->GetSceneObject(), "AdMark1", {0, 0}, {200, 80}),
      UiBuilder::Node(p->RefundButton->GetSceneObject(), "AdMark2", {0, 0}, {200, 80})};
  p->AdRefundCountText = UiBuilder::Child<eng::Label>(p->RefundButton->GetSceneObject(),
                                                      "AdRefundCount", {0, 0}, {200, 80});
  p->CloseButton = UiBuilder::Child<eng::Button>(root, CloseButtonName, {0, 0}, {200, 80});
  p->PlayAgainButton = UiBuilder::Child<eng::Button>(root, "PlayAgain", {0, 0}, {200, 80});
  p->PlayAgainPendingButton =
      UiBuilder::Child<eng::Button>(root, "PlayAgainPending", {0, 0}, {200, 80});
  p->VipBenefitRoot = UiBuilder::Node(root, "Vip", {0, 0}, {200, 80});
  p->FreeEntryPlayAgainButton = UiBuilder::Child<eng::Button>(root, "FreeEntry", {0, 0}, {200, 80});
  p->FreeEntryCoolTimerText =
      UiBuilder::Child<Component_Corvel_Timer>(root, "FreeEntryTimer", {0, 0}, {200, 80});
  p->FreeEntryAdPlayRoot = UiBuilder::Node(root, "FreeEntryAd", {0, 0}, {200, 80});
  p->FreeEntryPlayAgainTextRoot = UiBuilder::Node(root, "FreeEntryText", {0, 0}, {200, 80});
  // Must be set before the freeRoll helper is called, because the helper reads it as the parent of
  // each button.
  p->FreeRollButtonRoot = UiBuilder::Node(root, "FreeRoll", {0, 0}, {200, 80});
  // A free-roll league's play again, one button per entry kind: its caption while plays are
  // left, else the countdown to the league's settlement.
  auto freeRoll = [&](const char* name, eng::ObjPtr<eng::Button>& button,
                      eng::ObjPtr<eng::Label>& text, eng::ObjPtr<Component_Corvel_Timer>& timer) {
    // The fields are passed by reference, so each call fills three members of the popup: button,
    // caption and timer. Caption and timer lie on top of each other and both start active, so one
    // has to be hidden when the button is set up.
    button = UiBuilder::Child<eng::Button>(p->FreeRollButtonRoot.Get(), name, {0, 0}, {200, 80});
    eng::SceneObject* object = button->GetSceneObject();
    text = UiBuilder::Child<eng::Label>(object, "PlayText", {0, 0}, {200, 80});
    text->SetText("Play again");
    timer = UiBuilder::Child<Component_Corvel_Timer>(object, "Timer", {0, 0}, {200, 80});
    // The label goes on the timer's own object and is handed to it, giving the countdown a text to
    // write to.
    timer->_RemainTime = timer->GetSceneObject()->AddComponent<eng::Label>();
  };
  freeRoll("FreeRollFree", p->FreeRollFreeButton, p->FreeRollFreePlayText, p->FreeRollFreeTimer);
  freeRoll("FreeRollGem", p->FreeRollGemButton, p->FreeRollGemPlayText, p->FreeRollGemTimer);
  freeRoll("FreeRollCash", p->FreeRollCashButton, p->FreeRollCashPlayText, p->FreeRollCashTimer);
  // Parent of the four parts that follow, so switching this one node switches the whole group.
  p->SpinGoBtn = UiBuilder::Node(root, "SpinGo", {0, 0}, {200, 80});
  p->SpinGoWatchAd = UiBuilder::Node(p->SpinGoBtn.Get(), "SpinGoWatchAd", {0, 0}, {200, 80});
  p->SpinGoCashButton =
      UiBuilder::Child<eng::Button>(p->SpinGoBtn.Get(), "SpinGoCash", {0, 0}, {200, 80});
  p->CashTimer =
      UiBuilder::Child<Component_Corvel_Timer>(p->SpinGoBtn.Get(), "CashTimer", {0, 0}, {200, 80});
  p->SpinGoCashTimer = UiBuilder::Child<Component_Corvel_Timer>(
      p->SpinGoBtn.Get(), "SpinGoCashTimer", {0, 0}, {200, 80});
  p->RoomIdText = UiBuilder::Child<eng::Label>(root, "RoomId", {0, 0}, {200, 80});
  p->EventGaugeRoot = UiBuilder::Node(root, "EventGaugeRoot", {0, 0}, {200, 80});
  // The winner's ceremony line: the message, and the special entry's text with its badge or
  // the emoji.
  p->_ceremonyMessage =
      ::Corvel::UI::Templates::CeremonyLine(root, "Ceremony", {0, 0}, std::string());
  // The ceremony opens with its own animation; the idle state holds it once open.
  p->CeremonyAnim = p->_ceremonyMessage->GetSceneObject()->AddComponent<eng::Animator>();
  auto ceremony = std::make_shared<eng::AnimatorController>("Ceremony");
  for (const char* state : {CeremonyIdleAnimKey, CeremonyOpenAnimKey}) {
    auto clip = std::make_shared<eng::AnimationClip>(state);
    // The opening clip scales x from 0.8 to 1 over 0.25 seconds, so it stands at 0.9 halfway. The
    // idle clip keeps it at 1, which is where the opening ends, so the change between them does
    // not jump.
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                   state == std::string(CeremonyOpenAnimKey)
                       ? eng::AnimationCurve::Linear(0, 0.8f, 0.25f, 1)
                       : eng::AnimationCurve::Linear(0, 1, 1, 1));
    ceremony->AddState(state, clip, state != std::string(CeremonyOpenAnimKey));
  }
  p->CeremonyAnim->SetRuntimeAnimatorController(ceremony);
  // The popup starts the opening by this key, so it must equal the state name added above.
  p->CeremonyOpenAnimKey = CeremonyOpenAnimKey;
  // Hidden only after everything is wired; the line stays out of sight until it is activated.
  p->_ceremonyMessage->GetSceneObject()->SetActive(false);

  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 800});
  // The scroll view, the recycling view and the controller all sit on this one object. The banner
  // later goes from the controller to the recycling view and on to the scroll view to subscribe to
  // scrolling.
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // One template serves all rows, since AddChild uses only the first one and adds nothing when the
  // list is empty.
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RankingRowName + ".prefab", RankingRowName)};
  auto* list = scroll->AddComponent<Controller_UI_Leaderboard_Infinity_Scroll_View>();
  list->_refreshIndicator =
      UiBuilder::Child<eng::LayoutRect>(root, "RefreshIndicator", {0, 0}, {200, 80});
  list->_appendIndicator =
      UiBuilder::Child<eng::LayoutRect>(root, "AppendIndicator", {0, 0}, {200, 80});
  list->_refreshIndicator->SetSizeDelta({400, 60});
  // The height counts: BeginAppending moves this indicator into the content and places it at minus
  // its height, here -60. The width is replaced there by the content's.
  list->_appendIndicator->SetSizeDelta({400, 60});
  p->LeaderboardScrollViewController = list;

  eng::SceneObject* bannerObject = UiBuilder::Node(root, "MyRankingBanner", {0, 0}, {200, 80});
  // The list's bottom edge is raised by this height, 120, and not by the 100 of the row inside.
  // The 100 is used only when deciding whether the own row lies below.
  bannerObject->GetComponent<eng::LayoutRect>()->SetSizeDelta({400, 120});
  auto* banner = bannerObject->AddComponent<Banner_UI_Leaderboard_My_Ranking>();
  // The banner places its row from this size: a 200 x 80 root gives (100, -40).
  banner->RankingBannerRoot =
      UiBuilder::Child<eng::LayoutRect>(bannerObject, "BannerRoot", {0, 0}, {200, 80});
  banner->LeaderRankingComponentPrefab = bannerRowGuid;
  p->MyRankingBanner = banner;
  return root;
}

void RegisterLeaderboardTemplates() {
  eng::TemplateRegistry::Register(RankingRowName, &RankingRow);
  // The same builder under a second key, so the pinned row has the same parts as the rows in the
  // list.
  eng::TemplateRegistry::Register(BannerRowPath, &RankingRow);
  // The wrapper is registered because Popup needs an id as its argument, and the wrapper supplies
  // it when the popup is built.
  eng::TemplateRegistry::Register(PopupPath, &leaderboard_templates_detail::PopupOfPaths);
}

}  // namespace Corvel::UI::Leaderboard::Templates
