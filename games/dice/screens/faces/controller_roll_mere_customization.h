// The face customisation screen of the plus game: the sides of the player's die as a row of
// face buttons before and after the incoming face is placed, a slider that carries the
// incoming face along the row, and a submit button that writes the face into the chosen side
// of the player's die. Two incoming faces (a keep-both) run two steps, the rows sliding across
// between them; the last submit stamps the check mark, flies a dummy die to the action button
// and dismisses the screen, whose owner then refreshes the dice and lets the match go on.
//
// The hints: a side suggested by the match, shown by highlighting submit (the suggestion is
// selected already) or by a translucent ghost slider gliding towards it; they come from the
// hint button or, with automatic hints on, 10 s after the last change of side.
//
// A submit names a side of the largest die's row; a side the player's die does not have is
// logged and ignored.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/face_yacht_die.h"
#include "games/dice/screens/flow/controller_checkpoint.h"

namespace eng {
class Animation;
class AnimationClip;
class Button;
class CanvasGroup;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class Slider;
class SpriteRenderer;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXCountdownTimer;
class KVXTweenerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace Rollmere {

class Banner_Roll_Mere_Modular_Hint;

class Button_Roll_Mere_Die_Face;
class Definitions_Roll_Mere_Face;

// Raises pointerDown and pointerUp when the player touches and releases the slider.
class Handler_Roll_Mere_Slider_Snap : public eng::Cloneable<Handler_Roll_Mere_Slider_Snap> {
 public:
  void PointerDown() {
    auto action = pointerDown;
    if (action) action();
  }
  void PointerUp() {
    auto action = pointerUp;
    if (action) action();
  }
  std::function<void()> pointerDown;
  std::function<void()> pointerUp;
};

class Elements_Roll_Mere_Customization
    : public eng::Cloneable<Elements_Roll_Mere_Customization, KVX::KVXMultiLayoutElementBase> {
 public:
  using Anchors = Elements_Checkpoint::Anchors;
  using FaceRow = std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>>;
  static const eng::Color headerDiceButtonDimmerColor;

  void Init();
  void PrepareToShow();
  void PrepareToCancel() { selectedFaceIndexes.clear(); }
  void ShowInitialSetup();
  void SetupFaceButtonList(const FaceRow& list, int32_t faceCount);
  void InitSlider(int32_t faceCount);
  void SetInitialSliderValue(int32_t value);
  void AddSelectedFaceIndex(int32_t side);
  void SetFirstReplacementComplete(bool complete, bool secondReplacementPending);
  void SetHeaderText(bool plural);
  void SetIncomingFace(const Face_Yacht_Die& face, int32_t sliderIndex);
  void SetAllIncomingFaces(const std::vector<Face_Yacht_Die>& faces);
  void SetOriginalDieFaces(const std::vector<Face_Yacht_Die>& faces) { originalDieFaces = faces; }
  void SetFaceButtons(const std::vector<Face_Yacht_Die>& faces, int32_t replacementNumber);
  void CopyFaceButtons(const FaceRow& from, const FaceRow& to);
  void SetReplacementNumber(int32_t value) { replacementNumber = value; }
  void SetFaceSelection(int32_t side);
  void OnSliderValueChanged(int32_t side);
  void RefreshIncomingFaceOnSlider();
  void SetOnSliderChangedAction(std::function<void(int32_t)> action) {
    onSliderChanged_ = std::move(action);
  }
  void SetHasShown(bool shown) { viewHasShown = shown; }
  void SetSubmitButtonHintActive(bool active);
  void SetGhostSliderActive(bool active, int32_t targetIndex);
  // Animated, on the modular banner: a show fades in and stays, a hide fades out after its
  // delay; otherwise a text is set when given and the banner shown or hidden at once.
  void SetHintBannerVisible(bool visible, bool animate, const std::string& text);
  // The view covers the rectangle (the board's): its size plus popupSizeDeltaOffset, centred.
  void SetPopupRect(const eng::Rect& rect);
  void HandleOnFaceButtonClicked(int32_t side);
  void SnapSliderToNearestValue();
  void CancelAnimations();
  void CancelSequences();
  // The pointing hand: after timeUntilHandShowsWithoutInteraction without a touch it plays its
  // clip once (the reverse clip when the selected side lies past half the row), then waits
  // again; any interaction hides it and restarts the wait.
  void SetupHandAnimations();
  void ResetTimerUntilHandShows();
  void ResetTimersAndAnimations();
  void ShowHandAnimation();
  void HideHand();
  void OnSubmitButtonClicked();
  // The rows of a step; none (logged) for a replacement number other than 1 or 2.
  const FaceRow* GetLeftSideFaceButtons(int32_t r) const;
  const FaceRow* GetRightSideFaceButtons(int32_t r) const;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  // The rows slide across to the second step; refreshSlider runs once the old row has gone.
  void TransitionToSecondReplacement(std::function<void()> refreshSlider);
  void PlayFinalCheckboxTween();
  // The dummy die dressed with the new faces flies to the action button after the clip.
  void ScheduleCustomizationCompleteDiceTween();
  void PopulateCustomizationCompleteDummy();

  std::shared_ptr<KVX::KVXPresentationParams> singleFacePresentationParams;
  std::shared_ptr<KVX::KVXPresentationParams> twoFacePresentationParams;
  eng::ObjPtr<eng::Label> headerText;
  eng::ObjPtr<eng::Button> submitButton;
  eng::ObjPtr<eng::Image> submitButtonHighlight;
  eng::ObjPtr<eng::Button> helpButton;
  eng::ObjPtr<eng::Button> scorecardButton;
  FaceRow originalFaceButtons;
  FaceRow firstReplacementFaceButtons;
  FaceRow secondReplacementFaceButtons;
  Anchors offScreenLeftAnchorOffsets{{-1.0f, 0.0f}, {-1.0f, 0.0f}};
  Anchors leftAnchors{{0.0f, 0.0f}, {0.5f, 1.0f}};
  Anchors rightAnchors{{0.5f, 0.0f}, {1.0f, 1.0f}};
  Anchors offScreenRightAnchorOffsets{{1.0f, 0.0f}, {1.0f, 0.0f}};
  eng::ObjPtr<eng::LayoutRect> originalFaceButtonsRectTransform;
  eng::ObjPtr<eng::LayoutRect> firstReplacementFaceButtonsRectTransform;
  eng::ObjPtr<eng::LayoutRect> secondReplacementFaceButtonsRectTransform;
  eng::ObjPtr<eng::CanvasGroup> originalFaceButtonsCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> firstReplacementFaceButtonsCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> secondReplacementFaceButtonsCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> sliderCanvasGroup;
  float snapAnimDuration = 0.15f;
  std::shared_ptr<eng::Sprite> defaultFaceButtonSprite;
  std::shared_ptr<eng::Sprite> selectedFaceButtonSprite;
  std::shared_ptr<eng::Sprite> hintFaceButtonSprite;
  std::shared_ptr<eng::Sprite> defaultSliderHandleSprite;
  std::shared_ptr<eng::Sprite> specialSliderHandleSprite;
  eng::ObjPtr<eng::Slider> slider;
  eng::ObjPtr<Handler_Roll_Mere_Slider_Snap> sliderSnapHandler;
  eng::ObjPtr<eng::Image> sliderArrow;
  eng::ObjPtr<eng::Image> sliderHandleFrameImage;
  eng::ObjPtr<eng::Image> sliderDiceImage;
  eng::ObjPtr<eng::Image> sliderWildDiceImageOverlay;
  eng::ObjPtr<eng::CanvasGroup> ghostSliderCanvasGroup;
  eng::ObjPtr<eng::Slider> ghostSlider;
  eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> hintBanner;
  eng::Vector2 popupSizeDeltaOffset{0.0f, 0.0f};
  eng::ObjPtr<Button_Roll_Mere_Die_Face> firstFaceButton;
  eng::ObjPtr<Button_Roll_Mere_Die_Face> secondFaceButton;
  eng::ObjPtr<eng::SceneObject> secondFaceButtonObject;
  eng::ObjPtr<eng::Transform> firstFaceCheckboxTransform;
  eng::ObjPtr<eng::Transform> secondFaceCheckboxTransform;
  // The completion animation.
  float customizationCompleteDiceStartScaleMultiplier = 2.0f;
  float customizationCompleteDiceEndScaleMultiplier = 0.5f;
  eng::Vector3 customizationCompleteStartRotationEuler{0.0f, 0.0f, 0.0f};
  eng::Vector3 customizationCompleteEndRotationEuler{1000.0f, 0.0f, 0.0f};
  eng::Vector3 customizationCompleteTwoFaceStartRotationEuler{0.0f, 45.0f, 0.0f};
  eng::Vector3 customizationCompleteTwoFaceEndRotationEuler{1000.0f, 0.0f, 0.0f};
  eng::ObjPtr<eng::Animation> customizationCompleteAnimation;
  std::shared_ptr<eng::AnimationClip> singleFaceReplacementClip;
  std::shared_ptr<eng::AnimationClip> twoFaceReplacementClip;
  eng::ObjPtr<eng::SceneObject> customizationCompleteFinalDummyObject;
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> customizedFaceSpriteRenderers;
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> newFaceSpriteRenderers;
  std::vector<eng::ObjPtr<eng::SpriteRenderer>> oldFaceSpriteRenderers;
  std::vector<eng::ObjPtr<eng::SceneObject>> customizationCompleteOptionalWildEffects;
  FaceRow dummyCurrentFaceButtons;
  FaceRow dummyNewFaceButtons;

  bool handEnabled = false;
  eng::ObjPtr<eng::Image> handAnimationImage;
  eng::ObjPtr<eng::Animation> handAnimation;
  std::shared_ptr<eng::AnimationClip> handAnimationClipForward;
  std::shared_ptr<eng::AnimationClip> handAnimationClipReverse;
  float timeUntilHandShowsWithoutInteraction = 3.0f;

  std::function<void()> onHelpButtonClicked;
  std::function<void()> onDiceFacePreviewButtonClicked;
  std::function<void()> onScorecardButtonClicked;
  std::function<void(int32_t)> onCustomizationSubmitted;
  int32_t selectedFaceIndex = 0;
  std::vector<int32_t> selectedFaceIndexes;
  int32_t replacementNumber = 1;
  std::vector<Face_Yacht_Die> originalDieFaces;
  std::vector<Face_Yacht_Die> allIncomingFaces;
  std::optional<Face_Yacht_Die> incomingFace;
  std::shared_ptr<const Definitions_Roll_Mere_Face> faceDefinitions;
  bool viewHasShown = false;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetRow(eng::LayoutRect* rect, eng::CanvasGroup* group, bool shown, const Anchors& at,
              float alpha);
  void Raise(std::function<void()> Elements_Roll_Mere_Customization::*callback);
  void SetSliderValue(float value);

  std::function<void(int32_t)> onSliderChanged_;
  std::shared_ptr<KVX::KVXTweenerBase> snapTween_;
  std::shared_ptr<KVX::KVXTweenerBase> ghostSliderTween_;
  std::shared_ptr<KVX::KVXTweenerBase> finalCheckboxTween_;
  std::shared_ptr<KVX::KVXTweenSequencer> secondCustomizationSequence_;
  std::shared_ptr<KVX::KVXCountdownTimer> timerUntilHandShows_;
  bool handPlaying_ = false;
  bool wired_ = false;
  bool settingSlider_ = false;
};

class Controller_Roll_Mere_Customization
    : public eng::Cloneable<Controller_Roll_Mere_Customization,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Customization>>,
      public KVX::KVXIPresentableUIView {
 public:
  static constexpr float AUTO_HINT_DELAY = 10.0f;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void SetIncomingFaces(const std::vector<Face_Yacht_Die>& dieFaces);
  void SetOriginalDieFaces(const std::vector<Face_Yacht_Die>& dieFaces);
  void SetOnDismissed(std::function<void()> action) { onDismissed = std::move(action); }
  void HandleHintButtonPressed();
  // A new game while the screen is up: the submitted sides are forgotten and it goes.
  void ForceDismiss();

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  std::vector<Face_Yacht_Die> originalIncomingFaces;
  std::function<void()> onDismissed;
  int32_t currentSliderIndex = 0;
  int32_t suggestedIndex = 0;
  bool isShowingHint = false;
  bool isShowingGhostSlider = false;
  bool suggestionActive = false;
  bool hasFinishedShowing = false;

 protected:
  void OnDestroy() override;

 private:
  const std::vector<Face_Yacht_Die>* currentIncomingFaces() const;
  bool TryGetReplacementNumber(int32_t& r) const;
  void RefreshIncomingFaces();
  void OnSubmitButtonPressed(int32_t side);
  void OnSliderValueChanged(int32_t side);
  void DismissAllHints();
  void AttemptScheduleAutoHint();
  void CancelAutoHint();
  void DismissScreen();

  std::shared_ptr<KVX::KVXCountdownTimer> autoHintTimer_;
};

}  // namespace Rollmere
