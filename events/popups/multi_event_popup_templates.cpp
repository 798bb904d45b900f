#include "events/popups/multi_event_popup_templates.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "events/popups/multi_event_theme_rounds.h"
#include "events/popups/multi_event_themes.h"
#include "events/popups/popup_ui_base_multi_event.h"
#include "events/popups/popup_ui_multi_event_complete_round.h"
#include "events/popups/scrolled_multi_event_popups.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

namespace multi_event_popup_templates_detail {

UIKit::Amount_UI_Currency* Amount(eng::SceneObject* parent, const std::string& name,
                                  eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {240, 80});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(object, "Icon", {-90, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

// An animator whose states each play a clip of that name lasting the given seconds.
eng::Animator* StatesAnimator(eng::SceneObject* object, const std::string& controllerName,
                              const std::vector<std::string>& states, float seconds) {
  auto controller = std::make_shared<eng::AnimatorController>(controllerName);
  for (const std::string& state : states) {
    auto clip = std::make_shared<eng::AnimationClip>(state);
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                   eng::AnimationCurve::Linear(0, 1, seconds, 1));
    controller->AddState(state, clip);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

// What every multi-event popup shows around its theme: the time left, the terms, the
// information and close buttons, the event point description and the collect button.
template <class Popup>
void MultiEventFrame(eng::SceneObject* root, Popup* popup) {
  popup->RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 820}, {600, 60});
  popup->RemainTimeText =
      UiBuilder::Text(popup->RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup->TermsLinkText = UiBuilder::Text(root, "Terms", {0, -900}, {800, 40});
  // The time left idles, and alarms in its last ten minutes.
  {
    auto controller = std::make_shared<eng::AnimatorController>("TimeLimit");
    controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"));
    controller->AddState("Alarm", std::make_shared<eng::AnimationClip>("Alarm"));
    eng::SceneObject* timeRoot = popup->RemainTimeRoot.Get();
    auto* alarm = timeRoot->AddComponent<eng::Animator>();
    alarm->SetRuntimeAnimatorController(controller);
    popup->TimeLimitAlarmAnim = alarm;
    popup->UseTimeLimitAlarmAnimation = true;
  }

  popup->InfoPopupButton = UiBuilder::Button(root, "Button_MultiEvent_Info", {-440, 860}, {90, 90});
  eng::SceneObject* desc = UiBuilder::Node(root, "EventPointDesc", {0, -560}, {900, 120});
  popup->PlayLeagueDescRoot = UiBuilder::Node(desc, "PlayLeagueDescRoot", {0, 0}, {900, 120});
  UiBuilder::Text(popup->PlayLeagueDescRoot.Get(), "Text", {0, 0}, {860, 100});
  popup->EventPointRatioDescRoot =
      UiBuilder::Node(desc, "EventPointRatioDescRoot", {0, 0}, {900, 120});
  popup->EventPointDescText = UiBuilder::Text(popup->EventPointRatioDescRoot.Get(),
                                              "EventPointDescText", {0, 30}, {860, 50});
  popup->CurrencyRatio = Amount(popup->EventPointRatioDescRoot.Get(), "CurrencyRatio", {-150, -30});
  popup->EventPointRatio = UiBuilder::Text(popup->EventPointRatioDescRoot.Get(), "EventPointRatio",
                                           {150, -30}, {240, 50});
  popup->BonusCashRewardDesc = UiBuilder::Node(root, "BonusCashRewardDesc", {0, -660}, {800, 50});
  UiBuilder::Text(popup->BonusCashRewardDesc.Get(), "Text", {0, 0}, {800, 50});
  eng::Button* collect =
      UiBuilder::Button(root, MultiEventCollectButtonName, {0, -780}, {420, 110});
  // The popup binds its collect press when it opens.
  popup->Reward_CollectButton = collect;
  popup->CollectButtonText = UiBuilder::Text(collect->GetSceneObject(), "Text", {0, 0}, {400, 80});
  popup->CollectButtonWatchAd =
      UiBuilder::Child<eng::Image>(collect->GetSceneObject(), "WatchAd", {-170, 0}, {60, 60})
          ->GetSceneObject();
  const eng::ObjPtr<Popup> held(popup);
  UiBuilder::Button(root, MultiEventCloseButtonName, {440, 860}, {110, 110}, [held] {
    if (Popup* live = held.Get()) live->OnBackButton();
  });
}

eng::SceneObject* Node(eng::SceneObject* parent, const std::string& name, eng::Vector2 at = {0, 0},
                       eng::Vector2 size = {200, 80}) {
  return UiBuilder::Node(parent, name, at, size);
}

eng::Slider* Gauge(eng::SceneObject* parent, const std::string& name, eng::Vector2 at) {
  auto* slider = UiBuilder::Child<eng::Slider>(parent, name, at, {600, 40});
  slider->SetInteractable(false);
  return slider;
}

// The one gauge of its round, its text, effect and the round's reward.
void SingleGauge(eng::SceneObject* root, Multi_Event_Single_Gauge& gauge) {
  gauge.ProgressGaugeSlider = Gauge(root, "ProgressGauge", {0, -380});
  gauge.ProgressGaugeFx = Node(gauge.ProgressGaugeSlider->GetSceneObject(), "ProgressGaugeFx");
  gauge.ProgressText = UiBuilder::Text(root, "ProgressText", {0, -380}, {300, 50});
  gauge.CurrentRewardAmount = Amount(root, "CurrentReward", {0, -450});
}

void TitleKeys(eng::SceneObject* root, Multi_Event_Title_Keys& title, bool play = true) {
  title.TitleDescText = UiBuilder::Text(root, "TitleDesc", {0, 740}, {860, 60});
  title.WinPrizeTitleDescKey = "score_cashoutelevator_popup_win_prize_title_desc_text";
  title.EntryFeeTitleDescKey = "score_cashoutelevator_popup_entry_fee_title_desc_text";
  if (play) title.PlayTitleDescKey = "mission_multi_event_point_desc_play_league_1";
}

// The two title lines of the sub-event's goal type.
void TitleSubs(eng::SceneObject* root, eng::ObjPtr<eng::SceneObject>& subRoot,
               eng::ObjPtr<eng::Label>& sub1, eng::ObjPtr<eng::Label>& sub2) {
  subRoot = Node(root, "TitleSubRoot", {0, 720}, {860, 120});
  sub1 = UiBuilder::Text(subRoot.Get(), "TitleSub1", {0, 30}, {860, 50});
  sub2 = UiBuilder::Text(subRoot.Get(), "TitleSub2", {0, -30}, {860, 50});
}

// The theme's round prizes, one per round of the layout in a row across the popup: each a prize
// display of its own kind with its reward, its layout rectangle and what fill adds.
template <class Prize, class Fill>
void RoundPrizes(eng::SceneObject* root, std::vector<List_UI_Round_Prize>& list,
                 const std::string& prefix, float y, Fill fill) {
  for (int round = 1; round <= MultiEventRounds; ++round) {
    const float x = -360.0f + 180.0f * static_cast<float>(round - 1);
    eng::SceneObject* object = Node(root, prefix + std::to_string(round), {x, y}, {170, 240});
    auto* prize = object->AddComponent<Prize>();
    eng::SceneObject* reward = Node(object, "RewardRect", {0, -60}, {170, 80});
    if constexpr (std::is_base_of_v<Prize_UI_Multi_Event_Theme_Round, Prize>)
      prize->RewardRect = reward->GetComponent<eng::LayoutRect>();
    prize->RewardCurrencyAmount = Amount(reward, "Reward", {0, 0});
    fill(*prize, object);
    List_UI_Round_Prize entry;
    entry.Round = round;
    entry.RoundPrize = prize;
    list.push_back(entry);
  }
}

// Per-round gauges with the player's avatar at the current one.
void RoundGauges(eng::SceneObject* root, std::vector<Gauge_UI_Round_Progress>& gauges) {
  for (int round = 1; round <= MultiEventRounds; ++round) {
    const float x = -360.0f + 180.0f * static_cast<float>(round - 1);
    eng::SceneObject* object =
        Node(root, "RoundGauge_" + std::to_string(round), {x, -300}, {170, 120});
    Gauge_UI_Round_Progress gauge;
    gauge.Round = round;
    gauge.ProgressGaugeSlider = UiBuilder::Child<eng::Slider>(object, "Gauge", {0, 0}, {160, 30});
    gauge.ProgressGaugeSlider->SetInteractable(false);
    gauge.ProgressGaugeFx = Node(object, "GaugeFx", {0, 0}, {160, 30});
    gauge.ProgressText = UiBuilder::Text(object, "ProgressText", {0, -40}, {160, 40});
    gauge.ProgressAvatar = Node(object, "ProgressAvatar", {0, 50}, {80, 80});
    gauge.UserAvatar =
        UI::Templates::ProfileAvatar(gauge.ProgressAvatar.Get(), "Avatar", {0, 0}, {80, 80});
    gauges.push_back(gauge);
  }
}

// The tower's vertical scroll and the gauge's root at its left edge; returns the scroll's
// content, where the rounds' pieces go.
template <class Popup>
eng::SceneObject* TowerScroll(eng::SceneObject* root, Popup& popup) {
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1100});
  popup.Scroll = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", scroll);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  contentRect->SetSizeDelta({900, 0});
  popup.Scroll->SetContent(contentRect);
  popup.Scroll->SetVertical(true);
  popup.Scroll->SetHorizontal(false);
  popup.GaugeRoot =
      UiBuilder::Node(content, "GaugeRoot", {-400, 0}, {24, 0})->GetComponent<eng::LayoutRect>();
  return content;
}

}  // namespace multi_event_popup_templates_detail

namespace multi_event_popup_templates_detail {

// The round-complete popup of the component: the stage's animator with a state per round (and
// the three-round states, when given), each round's prize and sound.
template <class Popup>
eng::SceneObject* CompleteRoundPopup(const std::string& name,
                                     std::vector<std::string> threeRoundStates) {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, name);
  auto* popup = root->AddComponent<Popup>();
  popup->UseSingleAnimation = false;
  std::vector<std::string> states;
  for (int round = 1; round <= MultiEventRounds; ++round)
    states.push_back(CompleteRoundAnimPrefix + std::to_string(round));
  std::vector<std::string> all = states;
  all.insert(all.end(), threeRoundStates.begin(), threeRoundStates.end());
  eng::SceneObject* stage = UiBuilder::Node(root, "CompleteRound", {0, 0}, {900, 900});
  // Each round's celebration lasts two seconds before the popup closes itself.
  popup->CompleteRoundAnim = StatesAnimator(stage, "CompleteRound", all, 2.0f);
  UiBuilder::Text(stage, "Title", {0, 300}, {800, 80});
  for (int round = 1; round <= MultiEventRounds; ++round) {
    Popup_UI_Multi_Event_Complete_Round::Info_Complete_Round_Anim entry;
    entry.Round = round;
    entry.CompleteRoundAnimKey = states[static_cast<std::size_t>(round - 1)];
    entry.RewardAmount = Amount(stage, "Reward_" + std::to_string(round), {0, 0});
    entry.RoundSound = CompleteRoundSound;
    popup->CompleteRoundAnimList.push_back(entry);
  }
  return root;
}

}  // namespace multi_event_popup_templates_detail

eng::SceneObject* MultiEventCompleteRoundPopup() {
  return multi_event_popup_templates_detail::CompleteRoundPopup<
      Popup_UI_Multi_Event_Complete_Round>("UI_MultiEvent_Popup_Complete_Round", {});
}

eng::SceneObject* CashoutFestivalCompleteRoundPopup() {
  using Festival = Popup_UI_Multi_Event_Cashout_Festival_Complete_Round;
  std::vector<std::string> threeRounds;
  for (int round = 1; round <= FestivalThreeRounds; ++round)
    threeRounds.push_back(FestivalThreeRoundAnimPrefix + std::to_string(round));
  eng::SceneObject* root = multi_event_popup_templates_detail::CompleteRoundPopup<Festival>(
      "UI_MultiEvent_Popup_CashoutFestival_Complete_Round", threeRounds);
  auto* popup = root->GetComponent<Festival>();
  // A three-round festival plays its own states over the same prizes, which the popup writes
  // into the entries of the usual list.
  for (int round = 1; round <= FestivalThreeRounds; ++round) {
    Popup_UI_Multi_Event_Complete_Round::Info_Complete_Round_Anim entry =
        popup->CompleteRoundAnimList[static_cast<std::size_t>(round - 1)];
    entry.CompleteRoundAnimKey = threeRounds[static_cast<std::size_t>(round - 1)];
    popup->Complete3RoundAnimList.push_back(entry);
  }
  return root;
}

eng::SceneObject* GoldenKeyTop() {
  eng::SceneObject* top = eng::SceneObject::Create(GoldenKeyTopName);
  top->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 240});
  UiBuilder::Child<eng::Image>(top, "Roof", {0, 0}, {900, 240});
  return top;
}

eng::SceneObject* GoldenKeyBottom() {
  eng::SceneObject* bottom = eng::SceneObject::Create(GoldenKeyBottomName);
  bottom->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 200});
  UiBuilder::Child<eng::Image>(bottom, "Ground", {0, 0}, {900, 200});
  return bottom;
}

eng::SceneObject* GoldenKeyRound() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* row = eng::SceneObject::Create(GoldenKeyRoundName);
  row->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 260});
  auto* unit = row->AddComponent<Event::RoundUnit>();
  unit->Text = UiBuilder::Text(row, "Round", {-340, 0}, {120, 60});
  eng::SceneObject* prizeObject = UiBuilder::Node(row, "KeyBox", {80, 0}, {300, 220});
  auto* prize = prizeObject->AddComponent<Prize_UI_Multi_Event_Popup_Golden_Keyr_Round>();
  prize->ImageBox = UiBuilder::Child<eng::Image>(prizeObject, "Box", {0, 20}, {200, 160});
  prize->OpenFx = UiBuilder::Node(prizeObject, "OpenFx", {0, 20}, {260, 200});
  prize->RewardCurrencyAmount = detail::Amount(prizeObject, "Reward", {0, -90});
  unit->uIRoundPrizeList.RoundPrize = prize;
  return row;
}

eng::SceneObject* GoldenKeyMultiEventPopup(const std::string& topKey, const std::string& roundKey,
                                           const std::string& bottomKey) {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, "UI_MultiEvent_Popup_GoldenKey");
  auto* popup = root->AddComponent<Key_UI_Multi_Event_Popup_Golden>();
  detail::MultiEventFrame(root, popup);
  popup->Title.TitleDescText = UiBuilder::Text(root, "TitleDesc", {0, 740}, {860, 60});
  popup->Title.WinPrizeTitleDescKey = "score_cashoutelevator_popup_win_prize_title_desc_text";
  popup->Title.EntryFeeTitleDescKey = "score_cashoutelevator_popup_entry_fee_title_desc_text";
  popup->Title.PlayTitleDescKey = "mission_multi_event_point_desc_play_league_1";

  eng::SceneObject* bg = UiBuilder::Node(root, "Bg", {0, 0}, {1080, 1920});
  for (int layer = 0; layer < 2; ++layer) {
    popup->BgArray.emplace_back(
        UiBuilder::Child<eng::Image>(bg, "BgLayer_" + std::to_string(layer), {0, 0},
                                     {1080, 2400.0f + 400.0f * static_cast<float>(layer)})
            ->GetSceneObject()
            ->GetComponent<eng::LayoutRect>());
  }
  eng::SceneObject* content = detail::TowerScroll(root, *popup);
  popup->GaugeMarker = UiBuilder::Child<eng::Image>(popup->GaugeRoot->GetSceneObject(),
                                                    "GaugeMarker", {0, 0}, {40, 40})
                           ->GetSceneObject()
                           ->GetComponent<eng::LayoutRect>();
  // The marker is the model each round boundary copies.
  popup->GaugeMarker->GetSceneObject()->SetActive(false);
  popup->CarpetRoot = UiBuilder::Child<eng::Image>(content, "Carpet", {-400, 0}, {90, 90})
                          ->GetSceneObject()
                          ->GetComponent<eng::LayoutRect>();
  popup->Top = topKey;
  popup->Mid = roundKey;
  popup->Bottom = bottomKey;

  eng::SceneObject* progress = UiBuilder::Node(root, "Progress", {0, -440}, {700, 60});
  popup->ProgressGaugeSlider = progress->AddComponent<eng::Slider>();
  popup->ProgressGaugeSlider->SetInteractable(false);
  popup->ProgressText = UiBuilder::Text(progress, "ProgressText", {0, 0}, {300, 60});
  popup->CurrentRewardAmount = detail::Amount(root, "CurrentReward", {0, -500});
  // A full round opens with the template's own open animation.
  popup->ProgressFullAnimationClipName = popup->GetOpenAnimationClipName();
  popup->ProgressFullAnimationStateName = popup->GetOpenAnimationStateName();
  eng::SceneObject* collect = popup->Reward_CollectButton->GetSceneObject();
  popup->PlayNow = UiBuilder::Node(collect, "PlayNow", {0, 0}, {400, 100});
  popup->Collect = UiBuilder::Node(collect, "Collect", {0, 0}, {400, 100});
  return root;
}

namespace multi_event_popup_templates_detail {

template <class Popup>
Popup* ThemeRoot(const char* name, eng::SceneObject*& root) {
  root = UiBuilder::Panel(nullptr, name);
  auto* popup = root->AddComponent<Popup>();
  MultiEventFrame(root, popup);
  return popup;
}

}  // namespace multi_event_popup_templates_detail

eng::SceneObject* CashoutFestivalMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Festival_UI_Multi_Event_Popup_Cashout>(
      "UI_MultiEvent_Popup_Festival", root);
  using Round = Prize_UI_Multi_Event_Popup_Cashout_Festival_Round;
  detail::RoundPrizes<Round>(
      root, popup->RoundPrizeList, "Round_", 300, [](Round& prize, eng::SceneObject* object) {
        prize.SelectedBg = detail::Node(object, "SelectedBg");
        prize.DisableBg = detail::Node(object, "DisableBg");
        prize.Anim = detail::StatesAnimator(object, "FestivalRound", {"Idle", "Progress"}, 1.0f);
        prize.IdleAnimKey = "Idle";
        prize.ProgressAnimKey = "Progress";
      });
  using Step = Step_UI_Multi_Event_Popup_Cashout_Festival_Round;
  detail::RoundPrizes<Step>(
      root, popup->RoundStepList, "Step_", 60, [](Step& step, eng::SceneObject* object) {
        step.TargetValueText = UiBuilder::Text(object, "TargetValue", {0, 60}, {160, 40});
        step.PuzzleBg = detail::Node(object, "PuzzleBg");
        step.EnableBg = detail::Node(object, "EnableBg");
        step.DisableBg = detail::Node(object, "DisableBg");
        step.CompletedRoot = detail::Node(object, "CompletedRoot");
        step.Anim = detail::StatesAnimator(object, "FestivalStep", {"Idle", "Progress"}, 1.0f);
        step.IdleAnimKey = "Idle";
        step.ProgressAnimKey = "Progress";
      });
  for (int round = 1; round <= MultiEventRounds; ++round) {
    const float x = -360.0f + 180.0f * static_cast<float>(round - 1);
    popup->Round5StepSettingInfoList.push_back({{x, 60, 0}, {170, 240}});
    if (round <= 3) {
      popup->Round3StepSettingInfoList.push_back(
          {{-300.0f + 300.0f * static_cast<float>(round - 1), 60, 0}, {260, 240}});
    }
  }
  detail::SingleGauge(root, popup->Gauge);
  detail::TitleKeys(root, popup->Title);
  return root;
}

eng::SceneObject* FireworksMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup =
      detail::ThemeRoot<Fireworks_UI_Multi_Event_Popup>("UI_MultiEvent_Popup_Fireworks", root);
  using Round = Prize_UI_Multi_Event_Popup_Fireworks_Round;
  detail::RoundPrizes<Round>(
      root, popup->RoundPrizeList, "Round_", 200, [](Round& prize, eng::SceneObject* object) {
        prize.TargetValueText = UiBuilder::Text(object, "TargetValue", {0, 60}, {160, 40});
        prize.EnableBg = detail::Node(object, "EnableBg");
        prize.DisableBg = detail::Node(object, "DisableBg");
        prize.CompletedImage = detail::Node(object, "CompletedImage");
        prize.FuseImage = detail::Node(object, "FuseImage");
      });
  detail::SingleGauge(root, popup->Gauge);
  popup->LevelText = UiBuilder::Text(root, "LevelText", {0, -320}, {400, 50});
  detail::TitleKeys(root, popup->Title, false);
  return root;
}

eng::SceneObject* MysteriousFlowerMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Flower_UI_Multi_Event_Popup_Mysterious>(
      "UI_MultiEvent_Popup_MysteriousFlower", root);
  for (int round = 1; round <= MultiEventRounds; ++round) {
    popup->FlowerRoundImageList.emplace_back(
        UiBuilder::Child<eng::Image>(root, "Flower_" + std::to_string(round), {0, 450}, {400, 300})
            ->GetSceneObject());
  }
  using Round = Prize_UI_Multi_Event_Popup_Mysterious_Flower_Round;
  detail::RoundPrizes<Round>(
      root, popup->RoundPrizeList, "Round_", 100, [](Round& prize, eng::SceneObject* object) {
        prize.TargetValueRoot = detail::Node(object, "TargetValueRoot");
        prize.TargetValueText =
            UiBuilder::Text(prize.TargetValueRoot.Get(), "TargetValue", {0, 60}, {160, 40});
        prize.EnableBg = detail::Node(object, "EnableBg");
        prize.DisableBg = detail::Node(object, "DisableBg");
        prize.EnableRewardBg = detail::Node(object, "EnableRewardBg");
        prize.DisableRewardBg = detail::Node(object, "DisableRewardBg");
        prize.RewardRoot = detail::Node(object, "RewardRoot");
        prize.CompletedRoot = detail::Node(object, "CompletedRoot");
      });
  detail::SingleGauge(root, popup->Gauge);
  detail::TitleKeys(root, popup->Title, false);
  return root;
}

eng::SceneObject* ShinyPearlMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup =
      detail::ThemeRoot<Pearl_UI_Multi_Event_Popup_Shiny>("UI_MultiEvent_Popup_ShinyPearl", root);
  using Round = Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round;
  detail::RoundPrizes<Round>(root, popup->RoundPrizeList, "Round_", 200,
                             [](Round& prize, eng::SceneObject* object) {
                               prize.LockRoot = detail::Node(object, "LockRoot");
                               prize.UnlockRoot = detail::Node(object, "UnlockRoot");
                               prize.CompletedRoot = detail::Node(object, "CompletedRoot");
                               prize.LockedRewardCurrencyAmount =
                                   detail::Amount(prize.LockRoot.Get(), "LockedReward", {0, 0});
                             });
  popup->RoundDescText = UiBuilder::Text(root, "RoundDesc", {0, 500}, {600, 50});
  detail::SingleGauge(root, popup->Gauge);
  return root;
}

eng::SceneObject* GoldmineRushMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Rush_UI_Multi_Event_Popup_Goldmine>(
      "UI_MultiEvent_Popup_GoldmineRush", root);
  using Round = Prize_UI_Multi_Event_Popup_Goldmine_Rush_Round;
  detail::RoundPrizes<Round>(root, popup->RoundPrizeList, "Round_", 200,
                             [](Round& prize, eng::SceneObject* object) {
                               prize.FxGlowRoot = detail::Node(object, "FxGlowRoot");
                               prize.CompletedRoot = detail::Node(object, "CompletedRoot");
                             });
  detail::TitleSubs(root, popup->TitleSubRoot, popup->TitleSub1, popup->TitleSub2);
  detail::RoundGauges(root, popup->ProgressGaugeList);
  return root;
}

eng::SceneObject* KingdomQuestMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Quest_UI_Multi_Event_Popup_Kingdom>(
      "UI_MultiEvent_Popup_KingdomQuest", root);
  using Round = Prize_UI_Multi_Event_Popup_Kingdom_Quest_Round;
  detail::RoundPrizes<Round>(root, popup->RoundPrizeList, "Round_", 200,
                             [](Round& prize, eng::SceneObject* object) {
                               prize.LockRoot = detail::Node(object, "LockRoot");
                               prize.CompletedRoot = detail::Node(object, "CompletedRoot");
                             });
  detail::TitleKeys(root, popup->Title);
  detail::RoundGauges(root, popup->ProgressGaugeList);
  return root;
}

eng::SceneObject* MagicHouseMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup =
      detail::ThemeRoot<House_UI_Multi_Event_Popup_Magic>("UI_MultiEvent_Popup_MagicHouse", root);
  std::vector<std::string> states;
  for (int round = 1; round <= MultiEventRounds; ++round)
    states.push_back("House_Round_" + std::to_string(round));
  popup->RoundAnimations = states;
  // The house's own animator plays the current round's state on its second layer.
  detail::StatesAnimator(root, "MagicHouse", states, 1.0f);
  using Book = Prize_UI_Multi_Event_Popup_Magic_House;
  int round = 0;
  detail::RoundPrizes<Book>(
      root, popup->RoundPrizeList, "Book_", 200, [&round](Book& book, eng::SceneObject* object) {
        book.Round = ++round;
        book._colors = {eng::Color(0.95f, 0.8f, 0.3f, 1.0f), eng::Color(0.6f, 0.85f, 1.0f, 1.0f),
                        eng::Color(0.7f, 1.0f, 0.6f, 1.0f), eng::Color(1.0f, 0.6f, 0.8f, 1.0f),
                        eng::Color(0.8f, 0.6f, 1.0f, 1.0f)};
        book._lockColor = eng::Color(0.5f, 0.5f, 0.5f, 1.0f);
        book.bookGauge = UiBuilder::Child<eng::Slider>(object, "BookGauge", {0, 20}, {150, 30});
        book.bookGauge->SetInteractable(false);
        book.bookGaugeFx = detail::Node(object, "BookGaugeFx");
        book._targetText = UiBuilder::Text(object, "Target", {0, 70}, {160, 40});
        book._completeImage = detail::Node(object, "CompleteImage");
      });
  detail::TitleKeys(root, popup->Title);
  return root;
}

eng::SceneObject* DivedadaCashoutMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Cashout_UI_Multi_Event_Popup_Divedada>(
      "UI_MultiEvent_Popup_DivedadaCashout", root);
  popup->ProgressGaugeSlider = detail::Gauge(root, "ProgressGauge", {0, -380});
  popup->ProgressText = UiBuilder::Text(root, "ProgressText", {0, -380}, {300, 50});
  popup->CurrentRewardAmount = detail::Amount(root, "CurrentReward", {0, 200});
  popup->GameSessions = UiBuilder::Text(root, "GameSessions", {0, 400}, {800, 60});
  // A full round opens with the template's own open animation.
  popup->ProgressFullAnimationClipName = popup->GetOpenAnimationClipName();
  popup->ProgressFullAnimationStateName = popup->GetOpenAnimationStateName();
  return root;
}

eng::SceneObject* WelcomeCashoutMultiEventPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Cashout_UI_Multi_Event_Popup_Welcome>(
      "UI_MultiEvent_Popup_WelcomeCashout", root);
  popup->EventDescText = UiBuilder::Text(root, "EventDesc", {0, 500}, {860, 80});
  popup->ProgressGaugeSlider = detail::Gauge(root, "ProgressGauge", {0, -380});
  popup->ProgressGaugeFx = detail::Node(popup->ProgressGaugeSlider->GetSceneObject(), "GaugeFx");
  popup->ProgressGaugeFxRange = Util::Range<float>(0.05f, 0.95f);
  popup->ProgressText = UiBuilder::Text(root, "ProgressText", {0, -380}, {300, 50});
  popup->CurrentRewardAmount = detail::Amount(root, "CurrentReward", {0, 200});
  popup->ProgressFullAnimationClipName = popup->GetOpenAnimationClipName();
  popup->ProgressFullAnimationStateName = popup->GetOpenAnimationStateName();
  return root;
}

eng::SceneObject* CashoutElevatorTop() {
  eng::SceneObject* top = eng::SceneObject::Create(CashoutElevatorTopName);
  top->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 260});
  auto* piece = top->AddComponent<Top_UI_Multi_Event_Popup_Cashout_Elevator>();
  piece->BuildingType1 = UiBuilder::Node(top, "BuildingType1", {0, 0}, {900, 260});
  piece->BuildingType2 = UiBuilder::Node(top, "BuildingType2", {0, 0}, {900, 260});
  piece->BuildingType3 = UiBuilder::Node(top, "BuildingType3", {0, 0}, {900, 260});
  return top;
}

eng::SceneObject* CashoutElevatorRound() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* row = eng::SceneObject::Create(CashoutElevatorRoundName);
  auto* rect = row->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta({900, 240});
  auto* unit = row->AddComponent<Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>();
  unit->RootRect = rect;
  unit->BuildingType1 = UiBuilder::Node(row, "BuildingType1", {0, 0}, {900, 240});
  unit->BuildingType2 = UiBuilder::Node(row, "BuildingType2", {0, 0}, {900, 240});
  unit->BuildingType3 = UiBuilder::Node(row, "BuildingType3", {0, 0}, {900, 240});
  unit->RoundText = UiBuilder::Text(row, "Round", {-340, 0}, {120, 60});
  eng::SceneObject* prizeObject = UiBuilder::Node(row, "Floor", {80, 0}, {400, 220});
  auto* prize = prizeObject->AddComponent<Prize_UI_Multi_Event_Popup_Cashout_Elevator>();
  prize->RewardCurrencyAmount = detail::Amount(prizeObject, "Reward", {0, -90});
  prize->RewardCurrencyAmount->GetSceneObject()->SetActive(false);
  const auto floor =
      [prizeObject](const std::string& name,
                    Prize_UI_Multi_Event_Popup_Cashout_Elevator::Prize_UI_Cashout_Elevator& set) {
        eng::SceneObject* floorRoot = UiBuilder::Node(prizeObject, name, {0, 0}, {400, 220});
        eng::SceneObject* rewardRect = UiBuilder::Node(floorRoot, "PrizeRect", {0, 0}, {240, 80});
        set.PrizeRect = rewardRect->GetComponent<eng::LayoutRect>();
        set.Prize = detail::Amount(rewardRect, "Prize", {0, 0});
        set.PrizeFxRoot = UiBuilder::Node(floorRoot, "PrizeFxRoot", {0, 0}, {300, 200});
        set.CompleteRoot = UiBuilder::Node(floorRoot, "CompleteRoot", {0, 0}, {300, 200});
        return floorRoot;
      };
  prize->NormalRoot = floor("NormalRoot", prize->NormalPrize);
  prize->TopFloorRoot = floor("TopFloorRoot", prize->TopFloorPrize);
  prize->Anim = detail::StatesAnimator(prizeObject, "ElevatorFloor", {"Idle", "Progress"}, 1.0f);
  prize->IdleAnimKey = "Idle";
  prize->ProgressAnimKey = "Progress";
  unit->RoundPrize = prize;
  return row;
}

eng::SceneObject* CashoutElevatorMultiEventPopup(const std::string& topKey,
                                                 const std::string& roundKey) {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = nullptr;
  auto* popup = detail::ThemeRoot<Elevator_UI_Multi_Event_Popup_Cashout>(
      "UI_MultiEvent_Popup_CashoutElevator", root);
  eng::SceneObject* bg = UiBuilder::Node(root, "Bg", {0, 0}, {1080, 1920});
  popup->BgArray.emplace_back(UiBuilder::Child<eng::Image>(bg, "BgLayer", {0, 0}, {1080, 2400})
                                  ->GetSceneObject()
                                  ->GetComponent<eng::LayoutRect>());
  detail::TowerScroll(root, *popup);
  popup->Top = topKey;
  popup->Mid = roundKey;
  popup->ProgressGaugeSlider = detail::Gauge(root, "ProgressGauge", {0, -380});
  popup->ProgressText = UiBuilder::Text(root, "ProgressText", {0, -380}, {300, 50});
  eng::SceneObject* ratio = popup->EventPointRatioDescRoot.Get();
  popup->EntryFeeLableImage = UiBuilder::Node(ratio, "EntryFeeLableImage", {-300, 0}, {80, 80});
  popup->WinPrizeLableImage = UiBuilder::Node(ratio, "WinPrizeLableImage", {-300, 0}, {80, 80});
  detail::TitleSubs(root, popup->TitleSubRoot, popup->TitleSub1, popup->TitleSub2);
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
