// The hand-held first game: one step at a time, a guide slides in with a tooltip (and a sound),
// part of the score card may be dimmed, and the buttons the step waits for get a pointing hand
// and a shake or a highlight. A full-board button over the board catches every tap: a tap on
// a button the step waits for presses it, a tap on a category icon or the settings button
// still works, every other tap is swallowed. The step goes on once all of its buttons were
// pressed (a tooltip step at the next touch anywhere); the last step's press ends the tutorial,
// which destroys the screen. The step index lives in the match driver, so a resumed game goes
// on at its step.
//
// A press may end the tutorial and so destroy the screen: nothing of the screen is touched
// after a call-out that may have done so.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/screens/steps_roll_mere_handheld_ftue.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
class KVXTweenTracker;
}  // namespace KVX

namespace Rollmere {

class Parameters_Roll_Mere_Animations;

// The pointing hand: fades in after the hand delay, bobs between two local positions while it
// shows, fades out and goes when its button was pressed.
class Container_Roll_Mere_FTUE_Hand : public eng::Cloneable<Container_Roll_Mere_FTUE_Hand> {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  // Transparent for the hand delay, then to opaque over the transition; started.
  Tween DoTransitionIn();
  // Down to transparent over the transition (never brighter than it is), then the hand
  // destroys itself; started.
  Tween DoTransitionOut();
  // The image bobs from the upper to the lower local position, looping; started.
  Tween BeginIdlePointingTween();
  void SetAlpha(float alpha);
  float GetAlpha() const;
  void SetSprite(eng::SpritePtr sprite);

  eng::ObjPtr<eng::CanvasGroup> canvasGroup;
  eng::ObjPtr<eng::Transform> handTransform;
  eng::Vector3 localPosHandMax;
  eng::Vector3 localPosHandMin;
  eng::ObjPtr<eng::Image> handImage;
  Tween pointingTween;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  Tween transitionTween_;
};

class Elements_Roll_Mere_Handheld_FTUE
    : public eng::Cloneable<Elements_Roll_Mere_Handheld_FTUE, KVX::KVXMultiLayoutElementBase> {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  // The guide in (active) or out, with the tooltip text; the sound only when asked. With the
  // same active flag and anchors as before, an active guide only replays its tooltip (after
  // the delay when animating) and an inactive one hides with its tooltip.
  void ShowFTUEQueen(bool active, const std::string& text, int32_t soundIndex, bool playSound,
                     bool animate, float delay);
  // Nothing when the tooltip shows this text already; an empty text only hides it.
  void PlayTooltipAnimationAndSound(const std::string& text, bool playSound, int32_t soundIndex);
  void HideTooltip();
  void SetQueenSprite(eng::SpritePtr sprite);
  // A new hand over the button (transparent at first), pointing down (turned 180 degrees)
  // or up; listed among the active hands.
  Container_Roll_Mere_FTUE_Hand* PointHandAtButton(eng::Button* button, bool downward);
  void AddActiveHand(Container_Roll_Mere_FTUE_Hand* hand);
  // Only drops the hand from the list.
  void RemoveActiveHand(Container_Roll_Mere_FTUE_Hand* hand);
  // Destroys every active hand.
  void RemoveAllHands();
  void UpdateTooltipAnchor(bool useLeft);
  // The guide shown again, at once, at the anchors of the new handedness.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);
  // The left anchors are used: they exist and the player plays left-handed.
  bool UsesLeftAnchors() const;

  eng::ObjPtr<eng::Image> queenImage;
  eng::ObjPtr<eng::Transform> queenTransform;
  eng::ObjPtr<eng::Transform> queenOutTransform;
  eng::ObjPtr<eng::Transform> queenInTransform;
  eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> handTemplate;
  std::vector<eng::ObjPtr<Container_Roll_Mere_FTUE_Hand>> activeHands;
  eng::ObjPtr<eng::Transform> handsParent;
  bool couldBeDownwardPointer = true;
  bool queenActive = false;
  eng::SpritePtr downwardHandSprite;
  eng::SpritePtr upwardHandSprite;
  // The tooltip bubble and its text.
  eng::ObjPtr<eng::SceneObject> tooltip;
  eng::ObjPtr<eng::Label> tooltipText;
  eng::ObjPtr<eng::Transform> tooltipContainer;
  bool hasAlternateLeftHandAnchors = false;
  eng::ObjPtr<eng::Transform> queenOutTransformLeft;
  eng::ObjPtr<eng::Transform> queenInTransformLeft;
  eng::Vector3 tooltipContainerTransformPositionDefault;
  eng::Vector3 tooltipContainerTransformPositionLeft;
  std::string lastTooltipText;
  bool lastQueenActive = false;
  bool lastUsedAlternate = false;
  Tween queenTween;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void EnterEnded(const std::string& text, bool playSound, int32_t soundIndex,
                  eng::Transform* target);
};

class Controller_Roll_Mere_Handheld_FTUE
    : public eng::Cloneable<Controller_Roll_Mere_Handheld_FTUE,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Handheld_FTUE>> {
 public:
  using FTUEStep = Steps_Roll_Mere_Handheld_FTUE::FTUEStep;
  using HintType = Steps_Roll_Mere_Handheld_FTUE::HintType;
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  // One button the step waits for.
  struct Click_Button_To {
    eng::ObjPtr<eng::Button> button;
    bool hasBeenClicked = false;
    eng::ObjPtr<Container_Roll_Mere_FTUE_Hand> pointingHand;
    std::vector<std::function<void()>> onClickAction;
  };

  Controller_Roll_Mere_Handheld_FTUE();
  ~Controller_Roll_Mere_Handheld_FTUE() override;

  // The step at the match driver's index; touches heard; the full-board button moved over
  // the board; the category icons and the settings button kept working; the step set up
  // without animation, with its sound.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetupCurrentStep(bool argAnimate, bool argPlaySound);
  // The dimmers go, the driver records the tutorial as completed, the shakes and highlights
  // stop, the full-board button comes back and the screen is destroyed.
  void EndHandheldFTUE();
  // The step rebuilt without animation or sound, then the framework's switch.
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  void GetAvailableButtonActions();
  void TouchStarted(eng::Vector2 point);
  // A tap on the full-board button at the last touch.
  void PopupClicked();
  void SetupStepButtons();
  std::vector<Click_Button_To> GetStepButtons();
  void UpdateHintedButtons();
  void FetchButtonsToShakeAndHint(std::vector<eng::Transform*>& dice,
                                  std::vector<eng::Transform*>& slots);
  void TutorialButtonClicked();
  void IncrementStep();
  void TooltipButtonClickedInFTUE();
  void SetQueenExpression(Steps_Roll_Mere_Handheld_FTUE::QueenExpressions expression,
                          const std::string& text, int32_t soundIndex, bool playSound,
                          bool animate);
  eng::SpritePtr GetSpriteForExpression(
      Steps_Roll_Mere_Handheld_FTUE::QueenExpressions expression) const;
  void SetupDimmerImage();
  void SetDiceShaking(eng::Transform* holder);
  void SetScoreSlotShaking(eng::Transform* slot);
  // Not started: over the shake duration after the delay, the rotation from -magnitude to
  // +magnitude about the axis; back to none at its end.
  Tween GetShakeTween(eng::Transform* transform, const eng::Vector3& axis, float delay);
  void CancelAllShakingButtons();
  void CancelAllButtonHighlights();
  void CancelAllHands();
  Click_Button_To CreateNewClick_Button_To(eng::Button* button, bool downward);

  const std::optional<FTUEStep>& currentStep() const { return currentStep_; }
  const std::vector<Click_Button_To>& stepsOfButtonsInFTUE() const { return stepsOfButtonsInFTUE_; }

  eng::SpritePtr happyQueenSprite;
  eng::SpritePtr thinkingQueenSprite;
  eng::SpritePtr determinedQueenSprite;
  eng::ObjPtr<eng::Button> raycastBlockButton;
  eng::Vector2 lastTouchPosition;
  std::vector<std::pair<eng::ObjPtr<eng::Button>, std::function<void()>>> availableButtonActions;
  std::shared_ptr<KVX::KVXTweenTracker> shakingButtonsTracker;
  std::shared_ptr<KVX::KVXTweenTracker> highlightedButtonsTracker;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void OnStepButtonPressed(std::size_t entry);
  void Unsubscribe();

  std::optional<FTUEStep> currentStep_;
  std::vector<Click_Button_To> stepsOfButtonsInFTUE_;
  eng::ObjPtr<eng::SceneObject> blockHome_;
  // Replaced whenever the shakes are cancelled: a die's next round starts only in its own.
  std::shared_ptr<const char> shakeRound_ = std::make_shared<const char>('\0');
  bool subscribed_ = false;
  bool ended_ = false;
};

}  // namespace Rollmere
