/*
 * Builds the object trees of the three prizes ranking popups and of a ranking row, and stores the
 * created parts in the public fields through which the popup and row code reaches them. No tour
 * data is read here; texts, colours and the choice between gem and cash are applied later by those
 * components. Gem and cash variants are therefore both built, on the same spot. The leaderboard
 * refers to its rows by template name and key instead of building them, so those templates must be
 * registered before the list or the banner makes a row.
 */
#include "tournaments/results/prizes_ranking_popup_templates.h"

#include <memory>
#include <string>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/fx/shine_effect.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "tournaments/results/popup_ui_prizes_ranking_leaderboard.h"
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"
#include "tournaments/results/prizes_ranking_list.h"
#include "ui/kit/player_ui_sound.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

// Both looks are created in full and overlap until SetLayout switches one object of each pair off.
// A new part that differs by kind needs the same pairing, and its switch in SetLayout.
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
  // The time text is a child of this node, so switching the node off takes the text with it.
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, -80}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {700, 60});
  eng::SceneObject* close =
      UiBuilder::Child<eng::Image>(root, PrizesRankingCloseButtonName, {400, 560}, {110, 110})
          ->GetSceneObject();
  // The listener belongs to the button and could be called when the popup component is gone. The
  // handle then gives null and the press does nothing, where a captured raw pointer would dangle.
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
  // No listener is added here, unlike on the announcement's close button: the popup does its own
  // binding, and a second one would handle a press twice.
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  return root;
}

eng::SceneObject* PrizesRankingRankRow() {
  // Positions count from the middle of the cell, which spans -450 to 450. The badge at -390 with
  // width 80 thus covers -430 to -350, and the prize ribbon at 330 with width 200 covers 230 to
  // 430. A change of this width needs the offsets below checked again.
  constexpr float kWidth = 900.0f;
  eng::SceneObject* cell = eng::SceneObject::Create(PrizesRankingRankRowName);
  // The cell, its background and the leaderboard's banner share one height constant, so a pinned
  // row built from this tree fits its frame.
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({kWidth, PrizesRankingRowHeight});
  auto* row = cell->AddComponent<Results::Component_UI_Prizes_Ranking_Rank>();
  // SetBg picks between these two for each entry, so a cell reused for another player gets its
  // colour set again.
  row->MyRankingBgColor = eng::Color(1.0f, 0.86f, 0.42f, 1.0f);
  row->NormalRankingBgColor = eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
  row->BgImage = UiBuilder::Child<eng::Image>(cell, "Bg", {0, 0}, {kWidth, PrizesRankingRowHeight});
  row->PlayerBgFxRoot =
      UiBuilder::Node(cell, "PlayerBgFx", {0, 0}, {kWidth, PrizesRankingRowHeight});
  row->RankingBadgeImage = UiBuilder::Child<eng::Image>(cell, "RankBadge", {-390, 0}, {80, 80});
  // Rank text and badge image share a centre; the tie mark sits 34 below it.
  row->RankingText = UiBuilder::Text(cell, "Rank", {-390, 0}, {80, 60});
  row->TieRoot = UiBuilder::Node(cell, "Tie", {-390, -34}, {60, 24});
  row->WinnerIconFx = UiBuilder::Node(cell, "WinnerFx", {-390, 0}, {100, 100});
  // A child of the effect node, so the shine cannot show while that node is off.
  row->WinnerIconShiny =
      UiBuilder::Child<eng::ShineEffect>(row->WinnerIconFx.Get(), "Shiny", {0, 0}, {100, 100});
  row->Avatar = UI::Templates::ProfileAvatar(cell, "Avatar", {-280, 0}, {80, 80});
  row->NameText = UiBuilder::Text(cell, "Name", {-80, 0}, {300, 60});
  // The icons and the text hang under this node because SetScore hides only the node when there
  // are no points and leaves its children as they were.
  row->ScoreRoot = UiBuilder::Node(cell, "Score", {130, 0}, {160, 60});
  row->ScoreGemIcon =
      UiBuilder::Child<eng::Image>(row->ScoreRoot.Get(), "Icon_Gem", {-60, 0}, {40, 40})
          ->GetSceneObject();
  row->ScoreCashIcon =
      UiBuilder::Child<eng::Image>(row->ScoreRoot.Get(), "Icon_Cash", {-60, 0}, {40, 40})
          ->GetSceneObject();
  row->ScoreText = UiBuilder::Text(row->ScoreRoot.Get(), "ScoreText", {20, 0}, {120, 60});
  row->RankingPrizeRibbon = UiBuilder::Node(cell, "PrizeRibbon", {330, 0}, {200, 80});
  // Placed under the ribbon, so that the amounts disappear together with it for ranks without a
  // prize.
  row->PrizeRoot = UiBuilder::Node(row->RankingPrizeRibbon.Get(), "Prize", {0, 0}, {200, 80});
  // Gives the row one entry per prize kind, gem first. Both stand on the same spot, each with its
  // own root so that they can be switched separately.
  for (const Results::PrizeType kind : {Results::PrizeType::Gem, Results::PrizeType::Cash}) {
    const bool gem = kind == Results::PrizeType::Gem;
    Results::Info_UI_Result_Prize prize;
    prize.PrizeType = kind;
    prize.Root =
        UiBuilder::Node(row->PrizeRoot.Get(), gem ? "PrizeGem" : "PrizeCash", {0, 0}, {200, 80});
    (gem ? prize.PrizeGem : prize.PrizeCash) =
        UiBuilder::Text(prize.Root.Get(), "Amount", {20, 0}, {160, 60});
    // The entry is copied into the list, so its root and label have to be set before this line.
    // Only the label of its own kind is filled; the other handle stays empty.
    row->ResultPrizeInfos.push_back(prize);
  }
  return cell;
}

eng::SceneObject* PrizesRankingLeaderboardPopup(const std::string& bannerRowKey) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, PrizesRankingLeaderboardPopupName);
  auto* popup = root->AddComponent<Popup_UI_Prizes_Ranking_Leaderboard>();
  popup->TitleText = UiBuilder::Text(root, "Text_PrizesRanking_LB_Title", {0, 820}, {700, 70});
  popup->TitleGemIcon =
      UiBuilder::Child<eng::Image>(root, "Title_Icon_Gem", {-400, 820}, {90, 90})->GetSceneObject();
  popup->TitleCashIcon =
      UiBuilder::Child<eng::Image>(root, "Title_Icon_Cash", {-400, 820}, {90, 90})
          ->GetSceneObject();
  popup->TournamentIdText =
      UiBuilder::Text(root, "Text_PrizesRanking_LB_TourId", {0, 750}, {500, 40});
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 690}, {600, 50});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 50});
  // The time left idles, and alarms in its last ten minutes.
  {
    auto controller = std::make_shared<eng::AnimatorController>("TimeLimit");
    // The state names are what an animator is asked for, so a rename here has to be matched
    // wherever the states are played.
    controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"));
    controller->AddState("Alarm", std::make_shared<eng::AnimationClip>("Alarm"));
    auto* alarm = popup->RemainTimeRoot->AddComponent<eng::Animator>();
    alarm->SetRuntimeAnimatorController(controller);
    popup->TimeLimitAlarmAnim = alarm;
    popup->UseTimeLimitAlarmAnimation = true;
  }
  popup->InfoPopupButton =
      UiBuilder::Button(root, "Button_PrizesRanking_Info", {420, 820}, {90, 90});
  popup->TermsLinkText = UiBuilder::Text(root, "Text_PrizesRanking_LB_Terms", {0, -880}, {800, 40});
  popup->ProgressingRoot = UiBuilder::Node(root, "ProgressingRoot", {0, 590}, {900, 120});
  popup->ProgressDescText = UiBuilder::Text(popup->ProgressingRoot.Get(),
                                            "Text_PrizesRanking_LB_Progress", {0, 0}, {860, 100});
  // Lies exactly over ProgressingRoot, so only one of the two can be shown at a time without their
  // texts overlapping.
  popup->ResultRoot = UiBuilder::Node(root, "ResultRoot", {0, 590}, {900, 120});
  popup->RankText =
      UiBuilder::Text(popup->ResultRoot.Get(), "Text_PrizesRanking_LB_Rank", {-220, 0}, {300, 80});
  popup->RewardText =
      UiBuilder::Text(popup->ResultRoot.Get(), "Text_PrizesRanking_LB_Reward", {200, 0}, {400, 80});
  // Centred on the reward text but 40 higher, so the effect reaches 20 beyond it above and below.
  popup->RewardFxRoot = UiBuilder::Node(popup->ResultRoot.Get(), "RewardFx", {200, 0}, {400, 120});

  constexpr float kListWidth = 900.0f, kListHeight = 1000.0f;
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({kListWidth, kListHeight});
  // The scroll view, the infinite view and the list controller stand on one object, and no field
  // set here links them, so they should stay together.
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // AddChild uses the first prefab and adds no rows when the list is empty, so this entry is
  // required. The key comes out as "Assets/UI/PrizesRankingRankRow.prefab".
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + PrizesRankingRankRowName + ".prefab", PrizesRankingRankRowName)};
  auto* list = scroll->AddComponent<Results::Controller_UI_Prizes_Ranking_Infinity_Scroll_View>();
  // MoveCenter adds this rect's height to the refresh stop point, so the size set below also moves
  // the resting place of the content.
  list->_refreshIndicator =
      eng::SceneObject::Create("RefreshIndicator", root)->AddComponent<eng::LayoutRect>();
  list->_refreshIndicator->SetSizeDelta({kListWidth, PrizesRankingIndicatorHeight});
  popup->ScrollViewController = list;

  // The list is 1000 high and gets no offset, so it ends at y = -500. The banner covers -550 to
  // -650 and leaves the rows free.
  eng::SceneObject* banner =
      UiBuilder::Node(root, "MyRankingBanner", {0, -600}, {kListWidth, PrizesRankingRowHeight});
  auto* pinned = banner->AddComponent<Results::Banner_UI_Prizes_Ranking_My_Ranking>();
  // A child separate from the component's own object: Clear destroys everything under it and
  // hiding switches it off, while the component itself stays active.
  pinned->RankingBannerRoot = UiBuilder::Child<eng::LayoutRect>(
      banner, "BannerRoot", {0, 0}, {kListWidth, PrizesRankingRowHeight});
  // Only stored here. The row is made in SetMyRankingBanner, and if the key yields no row
  // component there, no banner appears.
  pinned->RankingComponentPrefab = bannerRowKey;
  popup->MyRankingBanner = pinned;

  eng::Button* claim = UiBuilder::Button(root, PrizesRankingClaimButtonName, {0, -780}, {420, 110});
  // The popup binds its press when it opens; the click sound follows its layout.
  popup->Reward_CollectButton = claim;
  // Made a child of the button, so the caption moves and hides with it.
  popup->ClaimButtonText = UiBuilder::Text(claim->GetSceneObject(), "Text", {0, 0}, {400, 80});
  popup->ClaimButtonPlayer_Sound = claim->GetSceneObject()->AddComponent<UIKit::Player_UI_Sound>();
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
