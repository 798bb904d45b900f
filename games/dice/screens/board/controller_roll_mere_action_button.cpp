/*
 * Arranges and animates the roll, score, spin and free-roll buttons of the board. The controller
 * reads a snapshot of the game state, picks one arrangement from it and applies that to the
 * elements of each layout; presses go the other way, straight to the game logic. The elements
 * slide the button visuals between anchor sets, while the buttons themselves are switched on or
 * off at once. The tweens of an arrangement are handed to one tracker owned by the controller, and
 * a refresh stops them before it starts new ones.
 */
#include "games/dice/screens/board/controller_roll_mere_action_button.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/rules_roll_mere_game.h"
#include "games/dice/screens/flow/controller_roll_mere_simple_popup.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace action_button_cpp {

using KVX::Animations::KVXGenericTweener;
using Easing = KVX::KVXITweener::TweenEasing;
using Style = KVX::KVXITweener::PlayStyle;

// Only builds the tween, so that callers can add their callbacks before they call Start. The
// easing is linear because the steps that need a curve evaluate it themselves.
std::shared_ptr<KVXGenericTweener> ButtonTween(KVXGenericTweener::PerformTweenFunction step,
                                               float duration, float delay) {
  return std::make_shared<KVXGenericTweener>(std::move(step), duration, delay, Easing::Linear,
                                             nullptr, Style::Once, nullptr,
                                             KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Switches the whole scene object, not just the component, so whatever else sits on that object
// goes with it.
void SetShown(const eng::Component* component, bool shown) {
  if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

// Takes a pointer to a member so that a caller can name a hook before it is known whether the
// audio manager and its hooks exist. When the manager, the hook set or the hook is missing,
// nothing is played.
void PlayHook(const HookPtr Hooks_Roll_Mere_Audio::*field, float delay) {
  Manager_Roll_Mere_Audio* audio = Manager_Roll_Mere_Audio::gameInstance();
  if (audio == nullptr || !audio->audioHooks()) return;
  const HookPtr& hook = (*audio->audioHooks()).*field;
  if (hook) audio->PlayAudioHook(hook, nullptr, delay, 1);
}

void Recolour(const std::vector<eng::ObjPtr<eng::Image>>& images,
              const std::vector<eng::ObjPtr<eng::Label>>& texts, const eng::Color& colour) {
  for (const auto& image : images) {
    if (image) image->SetColor(colour);
  }
  for (const auto& text : texts) {
    if (text) text->SetColor(colour);
  }
}

}  // namespace action_button_cpp
using namespace action_button_cpp;

// ---- elements ----

void Elements_Roll_Mere_Action_Button::RemapReferences(const eng::ObjectRemap& remap) {
  // A reference that is left out here keeps pointing at what it named before the remap, so a new
  // reference field needs an entry below.
  KVXMultiLayoutElementBase::RemapReferences(remap);
  // The list holds pointers to the fields, so the loop changes the fields themselves. The fields
  // in one list must share a type, hence the separate loops.
  for (auto* button : {&rollButtonSmall, &rollButtonLarge, &scoreButtonSmall, &scoreButtonLarge,
                       &spinButton, &freeRollButton}) {
    remap.Remap(*button);
  }
  for (auto& image : rollButtonImages) remap.Remap(image);
  for (auto& image : scoreButtonImages) remap.Remap(image);
  for (auto& text : rollButtonTexts) remap.Remap(text);
  for (auto& text : scoreButtonTexts) remap.Remap(text);
  for (auto* image : {&rollEmpty1, &rollEmpty2, &rollEmpty3, &rollCounterImage1, &rollCounterImage2,
                      &rollCounterImage3, &rollButtonHintHighlight, &freeRollButtonHintHighlight,
                      &scoreButtonHintHighlight, &spinButtonImage, &hintDimmer}) {
    remap.Remap(*image);
  }
  for (auto* rect : {&rollButtonVisualsRectTransform, &scoreButtonVisualsRectTransform,
                     &spinButtonVisualRectTransform, &freeRollButtonVisualsRectTransform}) {
    remap.Remap(*rect);
  }
  remap.Remap(hintContainer);
  remap.Remap(hintBanner);
  remap.Remap(freeRollCounter);
}

// Looked up on each call, so parameters that the UI manager receives later are used from the next
// transition on. The result is never null, and callers use it without a check.
std::shared_ptr<const Parameters_Roll_Mere_Animations>
Elements_Roll_Mere_Action_Button::Parameters() const {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return ui->animationsParameters;
  // Built once, on the first call that finds no parameters, and shared from then on.
  static const auto defaults = std::make_shared<const Parameters_Roll_Mere_Animations>();
  return defaults;
}

void Elements_Roll_Mere_Action_Button::Init() {
  if (eng::SceneObject* container = hintContainer.Get()) container->SetActive(false);
  // Has to agree with the hidden container: TransitionSpinButtonDimmer returns early when this
  // flag already has the wanted value, so a stale true would keep the hint from appearing.
  isHintBannerActive = false;
}

// Adds a listener and removes none, so calling this twice would make one press run the action
// twice. Each listener keeps its own copy of the action.
void Elements_Roll_Mere_Action_Button::SetRollButtonOnClick(const std::function<void()>& action) {
  for (eng::Button* button : {rollButtonSmall.Get(), rollButtonLarge.Get()}) {
    if (button != nullptr) button->OnClick().AddListener([action] { action(); });
  }
}

// Both sizes run the same action, so it does not matter which one the arrangement shows.
void Elements_Roll_Mere_Action_Button::SetScoreButtonOnClick(const std::function<void()>& action) {
  for (eng::Button* button : {scoreButtonSmall.Get(), scoreButtonLarge.Get()}) {
    if (button != nullptr) button->OnClick().AddListener([action] { action(); });
  }
}

void Elements_Roll_Mere_Action_Button::SetSpinButtonOnClick(const std::function<void()>& action) {
  if (eng::Button* button = spinButton.Get()) button->OnClick().AddListener([action] { action(); });
}

void Elements_Roll_Mere_Action_Button::SetFreeRollButtonOnClick(
    const std::function<void()>& action) {
  if (eng::Button* button = freeRollButton.Get())
    button->OnClick().AddListener([action] { action(); });
}

// Each counter image has an empty counterpart, and one of the two is shown. With 2 rolls left,
// images 1 and 2 and empty 3 are on. More than 3 looks like 3, and a negative count looks like 0.
void Elements_Roll_Mere_Action_Button::SetRollCounter(int32_t rollsLeft) {
  SetShown(rollCounterImage1.Get(), rollsLeft > 0);
  SetShown(rollCounterImage2.Get(), rollsLeft > 1);
  SetShown(rollCounterImage3.Get(), rollsLeft > 2);
  SetShown(rollEmpty1.Get(), rollsLeft < 1);
  SetShown(rollEmpty2.Get(), rollsLeft < 2);
  SetShown(rollEmpty3.Get(), rollsLeft < 3);
}

// The first number counts up: RefreshRollCounter passes the free rolls used, not those left. One
// used of three reads "Roll (1/3)".
void Elements_Roll_Mere_Action_Button::SetFreeRollCounter(int32_t freeRolls, int32_t freeRollMax) {
  if (eng::Label* counter = freeRollCounter.Get()) {
    counter->SetText("Roll (" + std::to_string(freeRolls) + "/" + std::to_string(freeRollMax) +
                     ")");
  }
}

void Elements_Roll_Mere_Action_Button::SetRollButtonInteractable(bool interactable) {
  for (eng::Button* button : {rollButtonSmall.Get(), rollButtonLarge.Get()}) {
    if (button != nullptr) button->SetInteractable(interactable);
  }
  // The images and texts are tinted by hand, with the small button's colours standing for both
  // sizes. Without a small button they keep their last colour, though the large button's state has
  // been set.
  if (eng::Button* small = rollButtonSmall.Get()) {
    Recolour(rollButtonImages, rollButtonTexts,
             interactable ? small->Colors().normalColor : small->Colors().disabledColor);
  }
}

void Elements_Roll_Mere_Action_Button::SetScoreButtonInteractable(bool interactable) {
  if (eng::Button* small = scoreButtonSmall.Get()) {
    Recolour(scoreButtonImages, scoreButtonTexts,
             interactable ? small->Colors().normalColor : small->Colors().disabledColor);
  }
}

// The tint of the image comes from the button's own colours, so without the button the image is
// left alone too.
void Elements_Roll_Mere_Action_Button::SetSpinButtonInteractable(bool interactable) {
  eng::Button* button = spinButton.Get();
  if (button == nullptr) return;
  button->SetInteractable(interactable);
  if (eng::Image* image = spinButtonImage.Get()) {
    image->SetColor(interactable ? button->Colors().normalColor : button->Colors().disabledColor);
  }
}

void Elements_Roll_Mere_Action_Button::ButtonAnchorTransition(eng::LayoutRect* rect,
                                                              const Anchors& target,
                                                              const Tracker& tracker, bool animate,
                                                              float delay) {
  if (rect == nullptr) return;
  // The delay counts only for the animated case; here the anchors jump at once and the tracker is
  // not used.
  if (!animate) {
    rect->SetAnchorMin(target.anchorMin);
    rect->SetAnchorMax(target.anchorMax);
    return;
  }
  const auto parameters = Parameters();
  // The step holds a handle instead of the raw pointer, so it does nothing once the rectangle is
  // gone. The parameters are shared with it as well, which keeps the curve alive while the tween
  // runs.
  const eng::ObjPtr<eng::LayoutRect> handle(rect);
  auto tween = ButtonTween(
      [handle, target, parameters](float t, bool) {
        eng::LayoutRect* moved = handle.Get();
        if (moved == nullptr) return;
        const float c = eng::Mathf::Clamp01(parameters->buttonStateTransitionCurve.Evaluate(t));
        // Each step starts from where the rectangle is now, not from a stored start, and covers
        // the share c of the way that is left. From 0 to 1, two steps with c at 0.5 reach 0.5 and
        // then 0.75. The target is reached when c is 1, so the curve has to end at 1 or above.
        const eng::Vector2 min = moved->AnchorMin();
        const eng::Vector2 max = moved->AnchorMax();
        moved->SetAnchorMin(min + (target.anchorMin - min) * c);
        moved->SetAnchorMax(max + (target.anchorMax - max) * c);
      },
      parameters->buttonStateTransitionDuration, delay);
  tween->Start();
  // Without a tracker the tween still runs, but CancelAnimations cannot stop it.
  if (tracker) tracker->TrackTweener(tween);
}

// The shown flags follow the order of the buttons array: small roll, large roll, small score,
// large score, free roll, spin. Free roll comes before spin there, while the anchor arguments have
// spin first.
void Elements_Roll_Mere_Action_Button::Transition(const Anchors& roll, float rollDelay,
                                                  const Anchors& score, float scoreDelay,
                                                  const Anchors& spin, float spinDelay,
                                                  const Anchors& freeRoll, bool animate,
                                                  const Tracker& tracker,
                                                  const std::array<bool, 6>& shown) {
  ButtonAnchorTransition(rollButtonVisualsRectTransform.Get(), roll, tracker, animate, rollDelay);
  ButtonAnchorTransition(scoreButtonVisualsRectTransform.Get(), score, tracker, animate,
                         scoreDelay);
  ButtonAnchorTransition(spinButtonVisualRectTransform.Get(), spin, tracker, animate, spinDelay);
  ButtonAnchorTransition(freeRollButtonVisualsRectTransform.Get(), freeRoll, tracker, animate,
                         0.0f);
  const std::array<eng::Button*, 6> buttons{rollButtonSmall.Get(),  rollButtonLarge.Get(),
                                            scoreButtonSmall.Get(), scoreButtonLarge.Get(),
                                            freeRollButton.Get(),   spinButton.Get()};
  // Happens at once, even when the visuals are still sliding or waiting for their delay, so a
  // button that leaves the arrangement is off before its picture is gone.
  for (size_t i = 0; i < buttons.size(); ++i) SetShown(buttons[i], shown[i]);
}

void Elements_Roll_Mere_Action_Button::TransitionToNoButtons(bool animate, const Tracker& tracker) {
  Transition(rollButtonAnchorsOffscreen, 0.0f, scoreButtonAnchorsOffscreen, 0.0f,
             spinButtonAnchorOffScreen, 0.0f, freeRollButtonAnchorsOffscreen, animate, tracker,
             {false, false, false, false, false, false});
  // The spin hint is dropped without a fade even when the buttons are animated. If it was not up,
  // the call changes nothing.
  TransitionSpinButtonDimmer(false, false, false, tracker);
}

void Elements_Roll_Mere_Action_Button::TransitionToOnlyRollButton(bool animate,
                                                                  const Tracker& tracker) {
  // Holds back the roll and score visuals only; the large roll button itself is switched on
  // immediately.
  const float delay = Parameters()->scoredButtonStateDelay;
  // Sends the next roll hint to the ordinary roll button again; TransitionToFreeRollButton sets
  // the flag.
  isFreeRollButtonActive = false;
  Transition(rollButtonAnchorsLarge, delay, scoreButtonAnchorsOffscreen, delay,
             spinButtonAnchorOffScreen, 0.0f, freeRollButtonAnchorsOffscreen, animate, tracker,
             {false, true, false, false, false, false});
  TransitionSpinButtonDimmer(false, false, false, tracker);
}

void Elements_Roll_Mere_Action_Button::TransitionToBothButtons(bool animate,
                                                               const Tracker& tracker) {
  // Anchor size and button size have to match in each arrangement: the small anchors go with the
  // small buttons at flag positions 0 and 2.
  Transition(rollButtonAnchorsSmall, 0.0f, scoreButtonAnchorsSmall, 0.0f, spinButtonAnchorOffScreen,
             0.0f, freeRollButtonAnchorsOffscreen, animate, tracker,
             {true, false, true, false, false, false});
  TransitionSpinButtonDimmer(false, false, false, tracker);
}

void Elements_Roll_Mere_Action_Button::TransitionToOnlyScoreButton(bool animate,
                                                                   const Tracker& tracker) {
  // Position 3 is the large score button, matching the large score anchors.
  Transition(rollButtonAnchorsOffscreen, 0.0f, scoreButtonAnchorsLarge, 0.0f,
             spinButtonAnchorOffScreen, 0.0f, freeRollButtonAnchorsOffscreen, animate, tracker,
             {false, false, false, true, false, false});
  TransitionSpinButtonDimmer(false, false, false, tracker);
}

void Elements_Roll_Mere_Action_Button::TransitionToFreeRollButton(bool animate,
                                                                  const Tracker& tracker) {
  // From here on ShowRollButtonHintHighlight lights the free-roll button instead of the roll
  // button.
  isFreeRollButtonActive = true;
  // The small score button stays on beside the free-roll button, so the hand can be scored without
  // taking the free roll.
  Transition(rollButtonAnchorsOffscreen, 0.0f, scoreButtonAnchorsSmall, 0.0f,
             spinButtonAnchorOffScreen, 0.0f, freeRollButtonAnchors, animate, tracker,
             {false, false, true, false, true, false});
  TransitionSpinButtonDimmer(false, false, false, tracker);
}

// Does not go through Transition: it switches the spin button on and leaves the active state of
// the other five buttons as it was, while their visuals move off screen.
void Elements_Roll_Mere_Action_Button::TransitionToSpinButton(bool animate, const Tracker& tracker,
                                                              bool showHint) {
  const float delay = Parameters()->spinButtonStateDelay;
  ButtonAnchorTransition(rollButtonVisualsRectTransform.Get(), rollButtonAnchorsOffscreen, tracker,
                         animate, 0.0f);
  ButtonAnchorTransition(scoreButtonVisualsRectTransform.Get(), scoreButtonAnchorsOffscreen,
                         tracker, animate, 0.0f);
  ButtonAnchorTransition(spinButtonVisualRectTransform.Get(), spinButtonAnchorOnScreen, tracker,
                         animate, delay);
  ButtonAnchorTransition(freeRollButtonVisualsRectTransform.Get(), freeRollButtonAnchorsOffscreen,
                         tracker, animate, 0.0f);
  SetShown(spinButton.Get(), true);
  // Uses the same delay as the spin button's slide, so the sound and the movement belong together.
  // It is left out when the hint is not wanted or nothing is animated.
  if (animate && showHint) PlayHook(&Hooks_Roll_Mere_Audio::wheelSpinButtonAppears, delay);
  TransitionSpinButtonDimmer(true, animate, showHint, tracker);
}

// show brings up the container with its dimmer, and showHint decides only about the line of text.
// With show true and showHint false the hint area comes up without a banner.
void Elements_Roll_Mere_Action_Button::TransitionSpinButtonDimmer(bool show, bool animate,
                                                                  bool showHint,
                                                                  const Tracker& tracker) {
  const auto parameters = Parameters();
  const float start = show ? 0.0f : parameters->firstSpinButtonHintDimmerAlpha;
  const float end = show ? parameters->firstSpinButtonHintDimmerAlpha : 0.0f;
  // Acts only on a change of state, so repeated refreshes while the wheel waits do not restart the
  // fade or the sound.
  if (show == isHintBannerActive) return;
  // Records the wanted state, not the end of the fade, so a call for the opposite state still gets
  // through while a fade is running.
  isHintBannerActive = show;
  const eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> banner = hintBanner;
  // The first-spin line stays until the dimmer goes: no fade-out of its own.
  const float bannerFadeIn = parameters->firstSpinButtonHintBannerDuration;
  // Cancels the banner first in either case, so an earlier line does not stay up when showHint is
  // false.
  auto showBanner = [banner, bannerFadeIn, showHint] {
    Banner_Roll_Mere_Modular_Hint* line = banner.Get();
    if (line == nullptr) return;
    line->CancelHintUI();
    if (showHint) line->ShowBanner(bannerFadeIn, -1.0f, -1.0f, nullptr);
  };
  if (!animate) {
    if (eng::SceneObject* container = hintContainer.Get()) container->SetActive(show);
    if (show) {
      showBanner();
    } else if (Banner_Roll_Mere_Modular_Hint* line = banner.Get()) {
      line->CancelHintUI();
    }
    // The animated path gets its sound from TransitionToSpinButton, so the tooltip sound belongs
    // to this branch alone.
    if (show && showHint) PlayHook(&Hooks_Roll_Mere_Audio::tooltipShowSound, 0.0f);
    return;
  }
  // The callbacks keep copies of these handles and do not capture this object, so they skip
  // whatever has been destroyed by the time they run.
  const eng::ObjPtr<eng::Image> dimmer = hintDimmer;
  const eng::ObjPtr<eng::SceneObject> container = hintContainer;
  auto tween = ButtonTween(
      [dimmer, start, end](float t, bool) {
        if (eng::Image* image = dimmer.Get())
          image->SetAlpha(start + (end - start) * eng::Mathf::Clamp01(t));
      },
      parameters->firstSpinButtonHintDuration, show ? parameters->firstSpinButtonHintDelay : 0.0f);
  // The container goes on when the fade-in begins, but goes off only when the fade-out has
  // completed; switching it off earlier would cut the fade short.
  if (show) {
    tween->AddOnTweenBegan([container, showBanner] {
      if (eng::SceneObject* shown = container.Get()) shown->SetActive(true);
      showBanner();
    });
  } else {
    const float dismiss = parameters->firstSpinButtonHintDismissDuration;
    tween->AddOnTweenBegan([banner, dismiss] {
      if (Banner_Roll_Mere_Modular_Hint* line = banner.Get())
        line->HideBanner(dismiss, 0.0f, nullptr);
    });
    tween->AddOnTweenCompleted([container] {
      if (eng::SceneObject* shown = container.Get()) shown->SetActive(false);
    });
  }
  tween->Start();
  if (tracker) tracker->TrackTweener(tween);
}

void Elements_Roll_Mere_Action_Button::PulseRollButton() {
  const auto parameters = Parameters();
  // The pulsed image is the fourth in the authored list, so reordering the list changes which one
  // pulses. With fewer than four images the handle stays empty and the steps do nothing.
  const eng::ObjPtr<eng::Image> image =
      rollButtonImages.size() > 3 ? rollButtonImages[3] : eng::ObjPtr<eng::Image>();
  const float low = parameters->rollButtonPulseMinScaleMultiplier;
  const float high = parameters->rollButtonPulseMaxScaleMultiplier;
  auto tween = ButtonTween(
      [image, parameters, low, high](float t, bool) {
        eng::Image* pulsed = image.Get();
        if (pulsed == nullptr) return;
        const float c = eng::Mathf::Clamp01(parameters->rollButtonPulseScaleCurve.Evaluate(t));
        // With low 1.0 and high 1.2, a curve value of 0.5 gives a scale of 1.1. The clamp above
        // keeps the scale between the two limits even if the curve overshoots.
        const float scale = low + (high - low) * c;
        pulsed->GetTransform()->SetLocalScale(eng::Vector3(scale, scale, scale));
      },
      parameters->rollButtonPulseDuration, 0.0f);
  // Used at both ends: at the beginning to drop a scale left by an earlier pulse, and on
  // completion because the curve need not end at scale 1.
  auto reset = [image] {
    if (eng::Image* pulsed = image.Get())
      pulsed->GetTransform()->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  };
  tween->AddOnTweenBegan(reset);
  tween->AddOnTweenCompleted(reset);
  tween->Start();
}

// The free-roll button takes over the roll hint while its flag is set.
void Elements_Roll_Mere_Action_Button::ShowRollButtonHintHighlight() {
  ShowButtonHintHighlight(isFreeRollButtonActive ? freeRollButtonHintHighlight.Get()
                                                 : rollButtonHintHighlight.Get());
}

void Elements_Roll_Mere_Action_Button::ShowScoreButtonHintHighlight() {
  ShowButtonHintHighlight(scoreButtonHintHighlight.Get());
}

void Elements_Roll_Mere_Action_Button::ShowButtonHintHighlight(eng::Image* image) {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  // The highlight runs in the UI manager's game container, so without a manager the request is
  // dropped.
  if (!ui || image == nullptr) return;
  const auto parameters = Parameters();
  ui->gameContainer().StartTrackedHintTweenForImage(image, parameters->hintHighlightTweenDuration,
                                                    parameters->hintHighlightColor,
                                                    parameters->hintHighlightCurve);
}

// Hands the tween to the caller, where ShowButtonHintHighlight asks the container to start a
// tracked one. Null without a UI manager.
Elements_Roll_Mere_Action_Button::Tween Elements_Roll_Mere_Action_Button::GetRollButtonHighlight() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return nullptr;
  const auto parameters = Parameters();
  return ui->gameContainer().GetHintTweenForImage(
      rollButtonHintHighlight.Get(), parameters->hintHighlightTweenDuration,
      parameters->hintHighlightColor, parameters->hintHighlightCurve);
}

Elements_Roll_Mere_Action_Button::Tween
Elements_Roll_Mere_Action_Button::GetScoreButtonHighlight() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  if (!ui) return nullptr;
  const auto parameters = Parameters();
  return ui->gameContainer().GetHintTweenForImage(
      scoreButtonHintHighlight.Get(), parameters->hintHighlightTweenDuration,
      parameters->hintHighlightColor, parameters->hintHighlightCurve);
}

// The small button counts only while its own object is switched on. In all other cases the large
// one is returned, even if it is hidden as well, so a result does not prove that the button can be
// seen.
eng::Button* Elements_Roll_Mere_Action_Button::GetActiveRollButtonForGameState() const {
  eng::Button* small = rollButtonSmall.Get();
  return small != nullptr && small->GetSceneObject()->ActiveSelf() ? small : rollButtonLarge.Get();
}

// Same rule as for the roll button: the large one is the fallback, not a sign that it is shown.
eng::Button* Elements_Roll_Mere_Action_Button::GetActiveScoreButtonForGameState() const {
  eng::Button* small = scoreButtonSmall.Get();
  return small != nullptr && small->GetSceneObject()->ActiveSelf() ? small : scoreButtonLarge.Get();
}

// The target is the large roll button whichever size is shown at the moment; null when the view
// has none.
eng::Transform* Elements_Roll_Mere_Action_Button::GetDestinationTransformForCustomizationComplete()
    const {
  return rollButtonLarge ? rollButtonLarge->GetTransform() : nullptr;
}

// Forces the sign instead of flipping it, so repeated calls are harmless: -1.2 becomes 1.2 when
// positive is asked for, and stays 1.2 the next time.
void Elements_Roll_Mere_Action_Button::AdjustOffscreenXAnchors(Anchors& anchors,
                                                               bool shouldHorizontalBePositive) {
  const float sign = shouldHorizontalBePositive ? 1.0f : -1.0f;
  anchors.anchorMin.x = sign * std::fabs(anchors.anchorMin.x);
  anchors.anchorMax.x = sign * std::fabs(anchors.anchorMax.x);
}

void Elements_Roll_Mere_Action_Button::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  eng::Transform* target = presentationTarget.Get();
  // A missing target is passed on as null, which Apply ignores without capturing any anchors.
  handedAnchors.Apply(
      target != nullptr ? target->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr,
      handedness);
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  // The off-screen side is negative only when all three tests fail: not portrait, not right-handed
  // and not a tablet.
  const bool positive = layout.orientation == KVX::KVXLayout::LayoutOrientations::Portrait ||
                        handedness == KVX::KVXHandedness::Right ||
                        layout.device == KVX::KVXLayout::LayoutDevices::Tablet;
  AdjustOffscreenXAnchors(rollButtonAnchorsOffscreen, positive);
  AdjustOffscreenXAnchors(scoreButtonAnchorsOffscreen, positive);
  AdjustOffscreenXAnchors(spinButtonAnchorOffScreen, positive);
}

// ---- controller ----

Controller_Roll_Mere_Action_Button::Controller_Roll_Mere_Action_Button()
    : actionButtonTweenTracker(KVX::KVXTweenTracker::Create()) {}

// The copy gets a tracker of its own. With a shared one, CancelAnimations on one controller would
// stop the tweens of the other.
Controller_Roll_Mere_Action_Button::Controller_Roll_Mere_Action_Button(
    const Controller_Roll_Mere_Action_Button& other)
    : eng::Cloneable<Controller_Roll_Mere_Action_Button,
                     KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Action_Button>>(other),
      actionButtonTweenTracker(KVX::KVXTweenTracker::Create()),
      gameStateSource(other.gameStateSource) {}

// Copies the answers of the logic into a plain value, so one refresh decides for all layouts from
// the same numbers.
Controller_Roll_Mere_Action_Button::GameState Controller_Roll_Mere_Action_Button::ReadGameState() {
  GameState state;
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  // Without a game logic the defaults of GameState stand.
  if (logic == nullptr) return state;
  state.rollsRemaining = logic->GetPlayerRollsRemaining();
  state.inProgress = logic->IsGameInProgress();
  state.playerTurn = logic->IsPlayerTurn();
  state.waitingForWheelSpin = logic->IsWaitingForWheelSpin();
  state.firstSpinEver = logic->HasNeverSeenSpinButtonBefore();
  state.freeRollAvailable = logic->HasFreeRoll();
  state.freeRollsUsed = logic->GetFreeRollCount();
  // The rules may be missing while the logic exists; the two limits then keep their defaults.
  if (auto rules = logic->yachtGameRules()) {
    state.freeRollMax = rules->maxFreeRolls();
    state.maxRolls = rules->maxRolls();
  }
  return state;
}

void Controller_Roll_Mere_Action_Button::Init(const KVX::KVXLayout& currentLayout,
                                              const KVX::KVXLayout& supportedLayouts) {
  // This handle turns empty if the controller is destroyed while other code runs. It is tested
  // after the steps below, before members are used again.
  const eng::ObjPtr<Controller_Roll_Mere_Action_Button> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Makes a click action from a member function of the logic. The logic is looked up at the press,
  // not now, so a logic that is created or replaced later receives it, and without one the press
  // does nothing.
  auto toLogic = [](void (Logic_Roll_Mere_Game::*press)()) {
    return [press] {
      if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) (logic->*press)();
    };
  };
  ForEachLayout([&](Elements_Roll_Mere_Action_Button* view) {
    view->Init();
    view->SetRollButtonOnClick(toLogic(&Logic_Roll_Mere_Game::OnRollButtonPressed));
    view->SetScoreButtonOnClick(toLogic(&Logic_Roll_Mere_Game::OnScoreButtonPressed));
    view->SetSpinButtonOnClick(toLogic(&Logic_Roll_Mere_Game::OnSpinButtonClicked));
    view->SetFreeRollButtonOnClick(toLogic(&Logic_Roll_Mere_Game::OnAdRollButtonPressed));
  });
  if (!self) return;
  // Not animated, so the buttons start out in their arrangement instead of sliding into it.
  RefreshRollCounter(false);
  if (!self) return;
  // The refresh above sets the roll button's state but not the score button's, so outside a
  // running game the score button is greyed here.
  if (!(gameStateSource ? gameStateSource() : ReadGameState()).inProgress)
    SetScoreButtonInteractable(false);
}

void Controller_Roll_Mere_Action_Button::RefreshRollCounter(bool animate) {
  const GameState state = gameStateSource ? gameStateSource() : ReadGameState();
  // Rolls left are not enough: on the opponent's turn or after the game the button stays visible
  // or hidden by the arrangement below, but cannot be pressed.
  const bool rollInteractable = state.rollsRemaining > 0 && state.playerTurn && state.inProgress;
  // Has to come before the new transitions: a leftover tween would go on pulling its rectangle
  // towards the old target, against the new one.
  CancelAnimations();
  const auto tracker = actionButtonTweenTracker;
  ForEachLayout([&](Elements_Roll_Mere_Action_Button* view) {
    view->SetRollCounter(state.rollsRemaining);
    view->SetFreeRollCounter(state.freeRollsUsed, state.freeRollMax);
    view->SetRollButtonInteractable(rollInteractable);
    // The order of the tests matters. The end of the game beats everything, a waiting wheel spin
    // beats the roll counts, and the free roll is tried before the plain case of no rolls left.
    // With maxRolls 3 and no spin waiting, 3 rolls left show only the roll button, 2 or 1 show
    // both, and 0 shows the free roll if there is one, else only the score button.
    if (!state.inProgress) {
      view->TransitionToNoButtons(animate, tracker);
    } else if (state.waitingForWheelSpin) {
      view->TransitionToSpinButton(animate, tracker, state.firstSpinEver);
      // This is the controller's own method, so it goes through all layouts on each pass; the
      // repeats set the same state.
      SetSpinButtonInteractable(true);
    } else if (state.freeRollAvailable && state.rollsRemaining == 0) {
      view->TransitionToFreeRollButton(animate, tracker);
    } else if (state.rollsRemaining == 0) {
      view->TransitionToOnlyScoreButton(animate, tracker);
    } else if (state.rollsRemaining == state.maxRolls) {
      view->TransitionToOnlyRollButton(animate, tracker);
    } else {
      view->TransitionToBothButtons(animate, tracker);
    }
  });
}

// Trusts the caller that a spin is due: unlike RefreshRollCounter it does not test
// waitingForWheelSpin, stop running tweens or update the counters.
void Controller_Roll_Mere_Action_Button::ShowSpinButton(bool animate) {
  const bool firstSpinEver = (gameStateSource ? gameStateSource() : ReadGameState()).firstSpinEver;
  const auto tracker = actionButtonTweenTracker;
  ForEachLayout([&](Elements_Roll_Mere_Action_Button* view) {
    view->TransitionToSpinButton(animate, tracker, firstSpinEver);
  });
}

// Goes to each layout, not just the displayed one, so a layout that comes up later already has the
// right state.
void Controller_Roll_Mere_Action_Button::SetRollButtonInteractable(bool interactable) {
  ForEachLayout([interactable](Elements_Roll_Mere_Action_Button* view) {
    view->SetRollButtonInteractable(interactable);
  });
}

void Controller_Roll_Mere_Action_Button::SetScoreButtonInteractable(bool interactable) {
  ForEachLayout([interactable](Elements_Roll_Mere_Action_Button* view) {
    view->SetScoreButtonInteractable(interactable);
  });
}

void Controller_Roll_Mere_Action_Button::SetSpinButtonInteractable(bool interactable) {
  ForEachLayout([interactable](Elements_Roll_Mere_Action_Button* view) {
    view->SetSpinButtonInteractable(interactable);
  });
}

void Controller_Roll_Mere_Action_Button::ShowRollButtonHint() {
  ForEachLayout(
      [](Elements_Roll_Mere_Action_Button* view) { view->ShowRollButtonHintHighlight(); });
}

void Controller_Roll_Mere_Action_Button::ShowScoreButtonHint() {
  ForEachLayout(
      [](Elements_Roll_Mere_Action_Button* view) { view->ShowScoreButtonHintHighlight(); });
}

// A setter, not a query. The flag has to be written first, because the highlight that follows is
// chosen from it.
void Controller_Roll_Mere_Action_Button::IsFreeRoll(bool value) {
  ForEachLayout([value](Elements_Roll_Mere_Action_Button* view) {
    view->isFreeRollButtonActive = value;
    view->ShowRollButtonHintHighlight();
  });
}

// Only the displayed layout pulses. The tween is not given to the tracker, so CancelAnimations
// leaves it running.
void Controller_Roll_Mere_Action_Button::PulseRollButton() {
  if (Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement()) view->PulseRollButton();
}

// Null when no layout is displayed, and also when the view finds no UI manager, so callers have to
// check.
Controller_Roll_Mere_Action_Button::Tween
Controller_Roll_Mere_Action_Button::GetRollButtonHighlight() {
  Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetRollButtonHighlight() : nullptr;
}

Controller_Roll_Mere_Action_Button::Tween
Controller_Roll_Mere_Action_Button::GetScoreButtonHighlight() {
  Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetScoreButtonHighlight() : nullptr;
}

// Null when no layout is displayed or when the view has neither size of the button.
eng::Button* Controller_Roll_Mere_Action_Button::GetActiveRollButtonForGameState() const {
  Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetActiveRollButtonForGameState() : nullptr;
}

eng::Button* Controller_Roll_Mere_Action_Button::GetActiveScoreButtonForGameState() const {
  Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetActiveScoreButtonForGameState() : nullptr;
}

eng::Transform*
Controller_Roll_Mere_Action_Button::GetDestinationTransformForCustomizationComplete() const {
  Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement();
  return view != nullptr ? view->GetDestinationTransformForCustomizationComplete() : nullptr;
}

// The tracker itself is kept, so the next arrangement can register its tweens with it.
void Controller_Roll_Mere_Action_Button::CancelAnimations() {
  if (actionButtonTweenTracker) actionButtonTweenTracker->StopAllTweens(false, true, false);
}

void Controller_Roll_Mere_Action_Button::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  const KVX::KVXLayout& layout = KVX::KVXUIManager::currentLayout;
  // Only landscape layouts on devices other than tablets react to handedness; elsewhere the
  // anchors stay as they are.
  if (layout.orientation != KVX::KVXLayout::LayoutOrientations::Landscape ||
      layout.device == KVX::KVXLayout::LayoutDevices::Tablet) {
    return;
  }
  if (Elements_Roll_Mere_Action_Button* view = currentlyDisplayedElement())
    view->HandleHandednessChanged(handedness);
  // The handedness change above only rewrites the stored off-screen anchors. This refresh moves
  // the button visuals to them, at once and without a slide across the screen.
  RefreshRollCounter(false);
}

}  // namespace Rollmere
