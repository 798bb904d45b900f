/*
 * Builds the object trees of the three event mission popups and of one mission row, handing back
 * an unparented root each time. The popup's component goes on the root first, and then its fields
 * are pointed at the nodes made for them, so a popup finds its parts through those handles and not
 * by node name. The two repeat popups share one builder, while the level-up popup has a layout of
 * its own and fills parallel lists with one entry per step. Animation keys are plain strings that
 * have to match the state names given to the animators here.
 */
#include "quests/missions/event_mission_popup_templates.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "quests/missions/popup_ui_level_up_event_mission.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup::Templates {

using eng::UiBuilder;

namespace event_mission_popup_templates_detail {

// The label sits on the amount's own node and the icon on a child, so moving or hiding the
// returned object's node takes both with it. The parent may be a popup root or a node inside a
// step.
UIKit::Amount_UI_Currency* Amount(const std::string& name, eng::SceneObject* parent,
                                  eng::Vector2 at) {
  eng::SceneObject* object = UiBuilder::Node(parent, name, at, {240, 80});
  auto* amount = object->AddComponent<UIKit::Amount_UI_Currency>();
  amount->Icon = UiBuilder::Node(object, "Icon", {-90, 0}, {60, 60})->AddComponent<eng::Image>();
  amount->Text = object->AddComponent<eng::Label>();
  return amount;
}

// An animator whose states each play a one-second clip of that name.
eng::Animator* StatesAnimator(eng::SceneObject* object, const std::string& controllerName,
                              std::initializer_list<const char*> states) {
  // The states differ in name only. Each call makes a new controller, so animators built here
  // share no states even when, as with the level-up steps, the state names are the same.
  auto controller = std::make_shared<eng::AnimatorController>(controllerName);
  for (const char* state : states) {
    // State and clip get the same name because the level-up popup uses a single key both to play
    // the animation and to ask for its length.
    auto clip = std::make_shared<eng::AnimationClip>(state);
    // The curve holds the scale at 1 from time 0 to time 1, so nothing visibly moves. It is there
    // to give the clip its length, which the level-up popup reads to decide how long its sequence
    // waits.
    clip->SetCurve("", eng::AnimatedProperty::LocalScaleX, eng::AnimationCurve::Linear(0, 1, 1, 1));
    controller->AddState(state, clip);
  }
  auto* animator = object->AddComponent<eng::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

// The close button in the top corner: the popup's back handling, while the popup lives.
template <class Popup>
void CloseButton(eng::SceneObject* root, Popup* popup) {
  eng::SceneObject* close = UiBuilder::Node(root, "Button_Event_Close", {420, 620}, {110, 110});
  close->AddComponent<eng::Image>();
  // The listener captures a handle instead of the raw pointer, because a press that arrives after
  // the popup is destroyed has to find null and not a stale address.
  const eng::ObjPtr<Popup> held(popup);
  close->AddComponent<eng::Button>()->OnClick().AddListener([held] {
    if (Popup* live = held.Get()) live->OnBackButton();
  });
}

// The time left, the terms link and the collect button every event popup shows.
void EventFrame(eng::SceneObject* root, Popup_UI_Base_Event& popup) {
  // Takes the popup by its base type, so the same frame fits the repeat and the level-up popups.
  // The popup's component must already be on the root when this runs.
  popup.RemainTimeRoot = UiBuilder::Node(root, "RemainTimeRoot", {0, 560}, {600, 60});
  popup.RemainTimeText =
      UiBuilder::Text(popup.RemainTimeRoot.Get(), "RemainTime", {0, 0}, {600, 60});
  popup.TermsLinkText = UiBuilder::Text(root, "Terms", {0, -620}, {800, 40});
  // The time left idles, and alarms in its last ten minutes.
  {
    // Built by hand instead of through StatesAnimator: these two clips carry no curve, so they are
    // named placeholders for the two states.
    auto controller = std::make_shared<eng::AnimatorController>("TimeLimit");
    controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"));
    controller->AddState("Alarm", std::make_shared<eng::AnimationClip>("Alarm"));
    // The animator goes on the node holding the time text, so that node has to be created before
    // this block.
    auto* alarm = popup.RemainTimeRoot->AddComponent<eng::Animator>();
    alarm->SetRuntimeAnimatorController(controller);
    popup.TimeLimitAlarmAnim = alarm;
    popup.UseTimeLimitAlarmAnimation = true;
  }
}

// The repeat event popups' round display, prizes and collect button.
template <class Popup>
eng::SceneObject* RepeatPopup(const char* name) {
  // Popup has to derive from Popup_UI_Base_Event, which the frame needs, and must declare the
  // prize, gauge and animation fields assigned below. The root has no parent, so the caller
  // decides where it goes.
  eng::SceneObject* root = UiBuilder::Panel(nullptr, name);
  auto* popup = root->AddComponent<Popup>();
  EventFrame(root, *popup);
  popup->GrandPrize = Amount("GrandPrize", root, {0, 400});
  // The text is a child of the prize's node, so its place is relative to the prize: 50 below it,
  // wherever the prize is moved.
  popup->GrandPrizeText =
      UiBuilder::Text(popup->GrandPrize->GetSceneObject(), "GrandPrizeText", {0, -50}, {240, 40});
  popup->GrandPrizeCompleteAniamtor =
      StatesAnimator(UiBuilder::Node(root, "GrandPrizeAnim", {0, 400}, {300, 120}), "GrandPrize",
                     {"GrandPrize_Complete", "GrandPrize_Progress"});
  // Both keys repeat the state names listed just above. Renaming a state means changing its key as
  // well, or the popup would ask its animator for a state that does not exist.
  popup->GrandPrizeCompleteAnimationKey = "GrandPrize_Complete";
  popup->GrandPrizeProgressAnimationKey = "GrandPrize_Progress";
  popup->GiftCollectedText = UiBuilder::Text(root, "GiftsCollected", {0, 300}, {600, 60});
  eng::SceneObject* gauge = UiBuilder::Node(root, "Gauge", {0, 160}, {600, 50});
  popup->ProgressGaugeSlider = gauge->AddComponent<eng::Slider>();
  // The slider serves as a progress bar; left interactable, a drag by the player could change the
  // value shown.
  popup->ProgressGaugeSlider->SetInteractable(false);
  popup->ProgressGaugeFx = UiBuilder::Node(gauge, "GaugeFx", {0, 0}, {600, 50});
  popup->ProgressText = UiBuilder::Text(gauge, "Progress", {0, 0}, {600, 60});
  popup->CurrentStepPrize = Amount("StepPrize", root, {0, 40});
  eng::SceneObject* collect = UiBuilder::Node(root, "Button_Event_Collect", {0, -460}, {420, 110});
  collect->AddComponent<eng::Image>();
  // The popup binds its collect press when it opens.
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  popup->CollectButtonText = UiBuilder::Text(collect, "Text", {0, 0}, {600, 60});
  CloseButton(root, popup);
  return root;
}

}  // namespace event_mission_popup_templates_detail

eng::SceneObject* EventMissionPopup() {
  return event_mission_popup_templates_detail::RepeatPopup<
      Popup_UI_Repeat_Event_League_Play_Mission>(EventMissionPopupName);
}

// The row is 800 wide like the mission scroll it appears in, and 100 high, so about three rows fit
// the scroll's height of 300.
eng::SceneObject* RepeatEventMissionRow() {
  eng::SceneObject* cell = eng::SceneObject::Create(RepeatEventMissionRowName);
  cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({800, 100});
  auto* row = cell->AddComponent<Item_UI_Repeat_Event_Mission_List>();
  row->DescText = UiBuilder::Text(cell, "Desc", {-100, 0}, {560, 80});
  row->PrizeEventItemImage = UiBuilder::Child<eng::Image>(cell, "PrizeIcon", {260, 0}, {60, 60});
  row->PrizeEventItemCountText = UiBuilder::Text(cell, "PrizeCount", {340, 0}, {100, 60});
  return cell;
}

eng::SceneObject* RepeatEventMissionPopup() {
  namespace detail = event_mission_popup_templates_detail;
  // The shared builder returns the root alone, so the popup is fetched back from it to add the
  // parts that the plain mission popup lacks.
  eng::SceneObject* root =
      detail::RepeatPopup<Popup_UI_Repeat_Event_Mission>(RepeatEventMissionPopupName);
  auto* popup = root->GetComponent<Popup_UI_Repeat_Event_Mission>();
  // Hangs the marker on the current step's prize, which the shared builder has already created, so
  // the marker follows that prize.
  popup->NextPrizeRoot =
      UiBuilder::Node(popup->CurrentStepPrize->GetSceneObject(), "NextPrize", {0, 50}, {200, 40});
  popup->InfoPopupButton = UiBuilder::Button(root, "Button_Event_Info", {-420, 620}, {90, 90});
  eng::SceneObject* scroll = eng::SceneObject::Create("MissionScroll", root);
  scroll->AddComponent<eng::LayoutRect>()->SetSizeDelta({800, 300});
  scroll->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({0, -200});
  scroll->AddComponent<eng::ScrollView>();
  auto* view = scroll->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  // The path becomes "Assets/UI/RepeatEventMissionRow.prefab". It is derived from the row's name
  // constant, so the row has to be registered under that same name for the scroll to get its
  // cells.
  view->m_Prefabs = {std::make_shared<eng::ObjectTemplate>(
      std::string("Assets/UI/") + RepeatEventMissionRowName + ".prefab",
      RepeatEventMissionRowName)};
  popup->MissionScroll =
      scroll->AddComponent<Controller_UI_Repeat_Event_Mission_Infinity_Scroll_View>();
  return root;
}

eng::SceneObject* LevelUpEventMissionPopup() {
  namespace detail = event_mission_popup_templates_detail;
  eng::SceneObject* root = UiBuilder::Panel(nullptr, LevelUpEventMissionPopupName);
  auto* popup = root->AddComponent<Popup_UI_Level_Up_Event_Mission>();
  detail::EventFrame(root, *popup);
  // The gauge across the three steps, a mark at the end of each.
  constexpr float kGaugeWidth = 900.0f;
  // The gauge is centred on the root, so it runs from -450 to 450 in the root's coordinates, while
  // its marks are measured from 0 to 900. The step positions below convert between the two.
  eng::SceneObject* gaugeObject = UiBuilder::Node(root, "Gauge", {0, 300}, {kGaugeWidth, 40});
  auto* gauge = gaugeObject->AddComponent<Gauge_UI_Level_Up_Event_Mission>();
  gauge->Type = Gauge_UI_Level_Up_Event_Mission::UIEventProgressGaugeType::Horizontal;
  // The background is kept as a layout rect because the gauge's Init divides each mark's position
  // by this rect's size to get fill fractions.
  gauge->Bg = UiBuilder::Child<eng::Image>(gaugeObject, "Bg", {0, 0}, {kGaugeWidth, 40})
                  ->GetSceneObject()
                  ->GetComponent<eng::LayoutRect>();
  gauge->Slider = UiBuilder::Child<eng::Slider>(gaugeObject, "Bar", {0, 0}, {kGaugeWidth, 40});
  gauge->Slider->SetInteractable(false);
  popup->MissionProgressGauge = gauge;
  for (int i = 0; i < LevelUpSteps; ++i) {
    const std::string n = std::to_string(i);
    // The marks land at 300, 600 and 900, which the gauge turns into fills of one third, two
    // thirds and 1. The last mark has to sit at the full width for the last step to fill the bar.
    const float x = kGaugeWidth * static_cast<float>(i + 1) / LevelUpSteps;
    // A mark's place is read from the gauge's left end.
    eng::SceneObject* line = eng::SceneObject::Create("Line_" + n, gaugeObject);
    auto* rect = line->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({4, 40});
    rect->SetAnchoredPosition({x, 0});
    gauge->Lines.emplace_back(rect);

    // Centres a step's view under its own third of the gauge: 900 / 6 = 150 is half a third, so
    // mark 300 gives 300 - 450 - 150 = -300, and the next two give 0 and 300. A view 280 wide
    // leaves a gap of 20 to its neighbour.
    const float stepX = x - kGaugeWidth * 0.5f - kGaugeWidth / (2.0f * LevelUpSteps);
    eng::SceneObject* stepObject = UiBuilder::Node(root, "Step_" + n, {stepX, 60}, {280, 360});
    auto* step = stepObject->AddComponent<Step_UI_Level_Up_Event_Mission>();
    step->GoalLevel = UiBuilder::Text(stepObject, "GoalLevel", {0, 140}, {260, 60});
    eng::SceneObject* reward = UiBuilder::Node(stepObject, "RewardRoot", {0, 20}, {240, 100});
    // Kept separately from the amount inside it, because the step rebuilds this rect's layout
    // after a prize has been set.
    step->RewardRoot = reward->GetComponent<eng::LayoutRect>();
    step->MissionReward = detail::Amount("MissionReward", reward, {0, 0});
    step->CompleteStamp =
        UiBuilder::Child<eng::Image>(stepObject, "CompleteStamp", {0, 20}, {200, 200})
            ->GetSceneObject();
    step->GoalFxList.emplace_back(
        UiBuilder::Child<eng::ParticleSystem>(stepObject, "GoalFx", {0, 20}, {260, 260}));
    step->CompleteStepAnimator =
        detail::StatesAnimator(UiBuilder::Node(stepObject, "CompleteAnim", {0, 20}, {200, 200}),
                               "Step_" + n, {"Step_Complete"});
    // Must equal the state name passed just above. The clip lasts one second, so the popup's gauge
    // sequence pauses one second on a step completed but not yet received.
    step->CompleteStepAnimation = "Step_Complete";
    step->CompleteStepSoundCode = "S_POPUP_BLAST_STEP";
    // The popup matches views, offers, claim buttons and masks to the event's steps by index, so
    // each pass of this loop has to add exactly one entry to each of the four lists.
    popup->MissionStepUiList.emplace_back(step);

    // A reached step's claim: the advert offer holding the claim button.
    eng::SceneObject* offer = UiBuilder::Node(stepObject, "WatchAd", {0, -120}, {260, 90});
    popup->WatchAdBtns.emplace_back(offer);
    // The claim button is a child of the offer, so the popup shows or hides the button by
    // switching the offer alone. The step number completes its name, as in
    // "Button_LevelUp_Claim_0".
    popup->CollectButtons.emplace_back(
        UiBuilder::Button(offer, LevelUpClaimButtonPrefix + n, {0, 0}, {260, 90}));
    // The mask starts out shown and the offer hidden because the popup leaves both untouched for a
    // step that is not yet reached; this starting layout is what the player sees then.
    popup->RewardMasks.emplace_back(
        UiBuilder::Child<eng::Image>(stepObject, "RewardMask", {0, 20}, {240, 100})
            ->GetSceneObject());
    // Laid out for a step not yet reached: its reward masked, no advert offered.
    offer->SetActive(false);
  }
  // This animator belongs to the whole popup, apart from the ones in the steps, and plays when no
  // further step view follows a completed one.
  popup->CompleteAnimator = detail::StatesAnimator(
      UiBuilder::Node(root, "CompleteAnim", {0, 60}, {900, 400}), "LevelUp", {"All_Complete"});
  popup->CompleteAnimation = "All_Complete";
  popup->CompleteSoundCode = "S_POPUP_BLAST_COMPLETE";
  eng::SceneObject* collect = UiBuilder::Node(root, "Button_Event_Collect", {0, -460}, {420, 110});
  collect->AddComponent<eng::Image>();
  // The base's collect press (bound when the popup opens) closes it.
  popup->Reward_CollectButton = collect->AddComponent<eng::Button>();
  detail::CloseButton(root, popup);
  return root;
}

}  // namespace Corvel::UI::Popup::Templates
