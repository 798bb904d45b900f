#include "events/popups/multi_event_popup_templates.h"

#include <memory>
#include <string>
#include <vector>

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

}  // namespace multi_event_popup_templates_detail

eng::SceneObject* MultiEventCompleteRoundPopup() {
  namespace detail = multi_event_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, "UI_MultiEvent_Popup_Complete_Round");
  auto* popup = root->AddComponent<Popup_UI_Multi_Event_Complete_Round>();
  popup->UseSingleAnimation = false;
  std::vector<std::string> states;
  for (int round = 1; round <= MultiEventRounds; ++round)
    states.push_back(CompleteRoundAnimPrefix + std::to_string(round));
  eng::SceneObject* stage = UiBuilder::Node(root, "CompleteRound", {0, 0}, {900, 900});
  // Each round's celebration lasts two seconds before the popup closes itself.
  popup->CompleteRoundAnim = detail::StatesAnimator(stage, "CompleteRound", states, 2.0f);
  UiBuilder::Text(stage, "Title", {0, 300}, {800, 80});
  for (int round = 1; round <= MultiEventRounds; ++round) {
    Popup_UI_Multi_Event_Complete_Round::Info_Complete_Round_Anim entry;
    entry.Round = round;
    entry.CompleteRoundAnimKey = states[static_cast<std::size_t>(round - 1)];
    entry.RewardAmount = detail::Amount(stage, "Reward_" + std::to_string(round), {0, 0});
    entry.RoundSound = CompleteRoundSound;
    popup->CompleteRoundAnimList.push_back(entry);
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
  eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({900, 1100});
  popup->Scroll = scroll->AddComponent<eng::ScrollView>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", scroll);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  contentRect->SetSizeDelta({900, 0});
  popup->Scroll->SetContent(contentRect);
  popup->Scroll->SetVertical(true);
  popup->Scroll->SetHorizontal(false);
  popup->GaugeRoot =
      UiBuilder::Node(content, "GaugeRoot", {-400, 0}, {24, 0})->GetComponent<eng::LayoutRect>();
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

}  // namespace Corvel::UI::Popup::Templates
