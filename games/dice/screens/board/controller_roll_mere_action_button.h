// The cluster of large buttons at the bottom of the dice screen that drives a turn: roll,
// score, free roll and spin. Only the buttons that fit the match's state are on screen; they
// slide between on- and off-screen anchors. Three pips show the rolls left, a text the free
// rolls used; the first spin ever dims the rest of the screen.
//
// The visual state is not stored: RefreshRollCounter reads the match and moves every button,
// finishing at once whatever transition still runs. Every anchor move and dimmer fade is
// registered with the controller's tracker; the tweens hold the rectangles by handle, so a
// view destroyed meanwhile is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "games/dice/screens/board/anchors_roll_mere_handed.h"

namespace KVX {
class KVXTweenTracker;
class KVXTweenerBase;
}  // namespace KVX

namespace Rollmere {

class Banner_Roll_Mere_Modular_Hint;
class Parameters_Roll_Mere_Animations;

class Elements_Roll_Mere_Action_Button
    : public eng::Cloneable<Elements_Roll_Mere_Action_Button, KVX::KVXMultiLayoutElementBase> {
 public:
  using Tracker = std::shared_ptr<KVX::KVXTweenTracker>;
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  struct Anchors {
    eng::Vector2 anchorMin;
    eng::Vector2 anchorMax;
  };

  Elements_Roll_Mere_Action_Button() = default;
  Elements_Roll_Mere_Action_Button(const Elements_Roll_Mere_Action_Button& other) = default;

  // Hides the hint container; the first-spin dimmer counts as hidden.
  void Init();
  void SetRollButtonOnClick(const std::function<void()>& action);
  void SetScoreButtonOnClick(const std::function<void()>& action);
  void SetSpinButtonOnClick(const std::function<void()>& action);
  void SetFreeRollButtonOnClick(const std::function<void()>& action);
  // Pips for the rolls left, empty marks for the rolls used.
  void SetRollCounter(int32_t rollsLeft);
  // "Roll (used/max)".
  void SetFreeRollCounter(int32_t freeRolls, int32_t freeRollMax);
  void SetRollButtonInteractable(bool interactable);
  // The look only: the score buttons stay clickable.
  void SetScoreButtonInteractable(bool interactable);
  void SetSpinButtonInteractable(bool interactable);

  void TransitionToNoButtons(bool animate, const Tracker& tracker);
  void TransitionToOnlyRollButton(bool animate, const Tracker& tracker);
  void TransitionToBothButtons(bool animate, const Tracker& tracker);
  void TransitionToOnlyScoreButton(bool animate, const Tracker& tracker);
  void TransitionToFreeRollButton(bool animate, const Tracker& tracker);
  void TransitionToSpinButton(bool animate, const Tracker& tracker, bool showHint);
  void TransitionSpinButtonDimmer(bool show, bool animate, bool showHint, const Tracker& tracker);
  // Animated: each update covers the curve's share of the distance still left, landing on
  // the target at the end; otherwise the anchors are set at once (the delay ignored).
  void ButtonAnchorTransition(eng::LayoutRect* rect, const Anchors& target, const Tracker& tracker,
                              bool animate, float delay);

  // Scales roll image 3 from the minimum to the maximum pulse multiplier and back to 1.
  void PulseRollButton();
  void ShowRollButtonHintHighlight();
  void ShowScoreButtonHintHighlight();
  void ShowButtonHintHighlight(eng::Image* image);
  Tween GetRollButtonHighlight();
  Tween GetScoreButtonHighlight();
  eng::Button* GetActiveRollButtonForGameState() const;
  eng::Button* GetActiveScoreButtonForGameState() const;
  eng::Transform* GetDestinationTransformForCustomizationComplete() const;
  // The handed anchors of the cluster, then the off-screen anchors of roll, score and spin to
  // the right (portrait, right-handed or tablet) or the left; the free roll keeps its side.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);
  static void AdjustOffscreenXAnchors(Anchors& anchors, bool shouldHorizontalBePositive);

  std::shared_ptr<const Parameters_Roll_Mere_Animations> Parameters() const;

  eng::ObjPtr<eng::Button> rollButtonSmall;
  eng::ObjPtr<eng::Button> rollButtonLarge;
  std::vector<eng::ObjPtr<eng::Image>> rollButtonImages;
  std::vector<eng::ObjPtr<eng::Label>> rollButtonTexts;
  eng::ObjPtr<eng::Image> rollEmpty1, rollEmpty2, rollEmpty3;
  eng::ObjPtr<eng::Image> rollCounterImage1, rollCounterImage2, rollCounterImage3;
  eng::ObjPtr<eng::Image> rollButtonHintHighlight;
  eng::ObjPtr<eng::Image> freeRollButtonHintHighlight;
  Anchors rollButtonAnchorsSmall, rollButtonAnchorsLarge, rollButtonAnchorsOffscreen;
  eng::ObjPtr<eng::LayoutRect> rollButtonVisualsRectTransform;

  eng::ObjPtr<eng::Button> scoreButtonSmall;
  eng::ObjPtr<eng::Button> scoreButtonLarge;
  std::vector<eng::ObjPtr<eng::Image>> scoreButtonImages;
  std::vector<eng::ObjPtr<eng::Label>> scoreButtonTexts;
  eng::ObjPtr<eng::Image> scoreButtonHintHighlight;
  Anchors scoreButtonAnchorsSmall, scoreButtonAnchorsLarge, scoreButtonAnchorsOffscreen;
  eng::ObjPtr<eng::LayoutRect> scoreButtonVisualsRectTransform;

  eng::ObjPtr<eng::Button> spinButton;
  eng::ObjPtr<eng::LayoutRect> spinButtonVisualRectTransform;
  eng::ObjPtr<eng::Image> spinButtonImage;
  Anchors spinButtonAnchorOnScreen, spinButtonAnchorOffScreen;

  eng::ObjPtr<eng::SceneObject> hintContainer;
  eng::ObjPtr<eng::Image> hintDimmer;
  // The line that tells of the first spin ever while the screen is dimmed (may be absent).
  eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> hintBanner;

  eng::ObjPtr<eng::Button> freeRollButton;
  Anchors freeRollButtonAnchors, freeRollButtonAnchorsOffscreen;
  eng::ObjPtr<eng::LayoutRect> freeRollButtonVisualsRectTransform;
  eng::ObjPtr<eng::Label> freeRollCounter;

  bool isHintBannerActive = false;
  bool isFreeRollButtonActive = false;
  Anchors_Roll_Mere_Handed handedAnchors;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // The four moves in the order roll, score, spin, free roll, then the buttons shown.
  void Transition(const Anchors& roll, float rollDelay, const Anchors& score, float scoreDelay,
                  const Anchors& spin, float spinDelay, const Anchors& freeRoll, bool animate,
                  const Tracker& tracker, const std::array<bool, 6>& shown);
};

class Controller_Roll_Mere_Action_Button
    : public eng::Cloneable<Controller_Roll_Mere_Action_Button,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Action_Button>> {
 public:
  using Tween = Elements_Roll_Mere_Action_Button::Tween;

  // What the buttons show comes from the match driver.
  struct GameState {
    int32_t rollsRemaining = 0;
    bool inProgress = false;
    bool playerTurn = false;
    bool waitingForWheelSpin = false;
    bool firstSpinEver = false;
    bool freeRollAvailable = false;
    int32_t freeRollsUsed = 0;
    int32_t freeRollMax = 3;
    int32_t maxRolls = 3;
  };
  // The match driver's state (nothing in progress without one).
  static GameState ReadGameState();

  Controller_Roll_Mere_Action_Button();
  // A copy has its own tracker.
  Controller_Roll_Mere_Action_Button(const Controller_Roll_Mere_Action_Button& other);

  // Base set-up, each layout's Init and clicks to the match driver, the state shown at once,
  // and outside a game a disabled-looking score button.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void RefreshRollCounter(bool animate);
  void ShowSpinButton(bool animate);
  void SetRollButtonInteractable(bool interactable);
  void SetScoreButtonInteractable(bool interactable);
  void SetSpinButtonInteractable(bool interactable);
  void ShowRollButtonHint();
  void ShowScoreButtonHint();
  void IsFreeRoll(bool value);
  void PulseRollButton();
  Tween GetRollButtonHighlight();
  Tween GetScoreButtonHighlight();
  eng::Button* GetActiveRollButtonForGameState() const;
  eng::Button* GetActiveScoreButtonForGameState() const;
  eng::Transform* GetDestinationTransformForCustomizationComplete() const;
  // Every tracked move and fade jumps to its end, without any completion.
  void CancelAnimations();
  // Landscape phones only.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  std::shared_ptr<KVX::KVXTweenTracker> actionButtonTweenTracker;
  // Replaces the match driver as the source of the state shown; empty: the driver.
  std::function<GameState()> gameStateSource;
};

}  // namespace Rollmere
