// The face wheel of the plus game. Its segments carry die faces; a spin stops the wheel with
// the top pointer on the spoke between two segments: the one before it is the player's prize,
// the one after it the opponent's. The player keeps one (each takes their own segment's face)
// or keeps both (each takes both faces: free on a game's first spin, else for a rewarded video).
// The won faces then go to the customisation screen, or, on the first spin of the player's
// first plus game, onto side 0 of the player's die with a short animation.
//
// Geometry with n segments and a = 360 / n: segment i rests at -a*i degrees; the wheel's angle
// for result k is a/2 + a*k; every spin starts at a/2 and turns wheelSpinRevolutions more.
//
// The dice UI manager makes the page once and shows it at each spin point; the game logic's
// wheel (currentWheelFaces) is drawn by RefreshWheelVisuals. Callbacks that destroy the page
// (a claim's follow-ups, the video's answer arriving late) end its work there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "engine/ui/image.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/face_yacht_die.h"

namespace eng {
class Animation;
class AnimationClip;
class Button;
class CanvasGroup;
class Label;
class SceneObject;
class Transform;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace Rollmere {

class Banner_Roll_Mere_Modular_Hint;

class Button_Roll_Mere_Die_Face;
class Segment_Roll_Mere_Wheel;

class Elements_Roll_Mere_Wheel_Page
    : public eng::Cloneable<Elements_Roll_Mere_Wheel_Page, KVX::KVXMultiLayoutElementBase> {
 public:
  // The collect hint hidden, the claim buttons usable, spin mode with the video icon, the
  // opponent avatar's alpha for the deal.
  void Init();
  // Init, the auto-replace container hidden, the wheel at its starting angle, no dimmers.
  void PrepareToShow();

  // ---- the wheel ----
  // One segment per face, from the settings' segment template, under the pivot (a special
  // face's segment first, drawn beneath the others).
  void SetUpWheel(const std::vector<Face_Yacht_Die>& faces);
  void SetToStartingAngle();
  // Spins from the starting angle to result index; onComplete runs when the wheel rests.
  void SpinToIndex(int32_t index, std::function<void()> onComplete);
  // The claim layout at once, the wheel resting on index.
  void SkipToPostSpin(int32_t index, bool isFreeKeepBoth);
  void UpdateSegmentDimmers(bool showDimmer, int32_t index, bool isSinglePlayer);
  void SetSegmentDimmer(Segment_Roll_Mere_Wheel* segment, bool dimmed);
  // The left faces on the keep-one items, the right ones on the keep-both items.
  void SetFaces(const std::vector<Face_Yacht_Die>& leftFaces,
                const std::vector<Face_Yacht_Die>& rightFaces);
  // The pivot's angle in degrees as last set (also written into the pivot's rotation).
  float WheelAngle() const { return wheelAngle_; }
  void SetWheelAngle(float degrees);

  // ---- button layouts ----
  void SetToClaimFaces(bool readyToClaim, bool isFreeKeepBoth, bool fadeIn);
  void SetKeepOneOnly(bool fadeIn);
  void SetToFTUEDicePreview();
  std::shared_ptr<KVX::KVXTweenerBase> GetButtonsFadeInTween();
  void SetButtonsAlpha(float alpha);
  void SetKeepOneButtonInteractable(bool on);
  void SetKeepBothButtonInteractable(bool on);
  void SetKeepOneButtonAction(std::function<void()> action);
  void SetKeepBothButtonAction(std::function<void()> action);
  void SetScorecardButtonAction(std::function<void()> action);
  void SetDieFacePreviewButtonAction(std::function<void()> action);
  // On the modular banner: an animated show fades in and stays until hidden, an animated hide
  // fades out after its delay; otherwise the text is set and the banner shown or hidden at once.
  void SetFirstCollectHintActive(bool active, bool animate, const std::string& text);
  // The spin button's highlight pulses on the board's hint tracker.
  void ShowSpinButtonHintHighlight();
  void SetAvatars(eng::SpritePtr playerSprite, eng::SpritePtr opponentSprite);
  void RefreshOpponentAvatarVisuals();
  void SetNextUnlockTextVisible(bool visible);
  void SetNextUnlockText(const std::string& text);

  // ---- animations ----
  // Faces at scale zero; avatars and the wheel transparent.
  void SetupForAnimationIn();
  std::shared_ptr<KVX::KVXTweenerBase> GetAnimateInWheelTween();
  std::shared_ptr<KVX::KVXTweenerBase> GetAnimateInDiceFacesTween();
  std::shared_ptr<KVX::KVXTweenerBase> GetAvatarsEnterInTween(bool isSinglePlayerGame);
  // The auto-replace clip and, after its length, a copy of the dummy die flying to the roll
  // button; onComplete when both are done. Not started.
  std::shared_ptr<KVX::KVXTweenerBase> GetAutoReplaceTween(std::function<void()> onComplete);
  void AnimateInEarnedDiceValues(bool ftueButtonLayout);

  // Buttons.
  eng::ObjPtr<eng::Button> keepOneButton;
  eng::ObjPtr<eng::Button> keepBothButton;
  eng::ObjPtr<eng::Button> ftueKeepOneButton;
  eng::ObjPtr<eng::Button> dieFacePreviewButton;
  eng::ObjPtr<eng::Button> scorecardButton;
  eng::ObjPtr<eng::Button> FTUEDieFacePreviewButton;
  eng::ObjPtr<eng::Button> FTUEScorecardButton;
  eng::ObjPtr<eng::Image> keepBothRVIcon;
  eng::ObjPtr<eng::Image> spinButtonHighlight;
  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> keepOneItems;
  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> keepBothItems;
  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> ftueKeepOneItems;
  eng::ObjPtr<eng::SceneObject> FTUEParent;
  eng::ObjPtr<eng::SceneObject> nextUnlockTransform;
  eng::ObjPtr<eng::Label> nextUnlockText;
  // The wheel.
  eng::ObjPtr<eng::Transform> wheelPivot;
  std::vector<eng::ObjPtr<Segment_Roll_Mere_Wheel>> wheelSegments;
  float startAngle = 0.0f;
  // Layouts.
  std::vector<eng::ObjPtr<eng::SceneObject>> wheelSpinModeTransforms;
  std::vector<eng::ObjPtr<eng::SceneObject>> diceFaceClaimTransforms;
  std::vector<eng::ObjPtr<eng::SceneObject>> ftueButtonTransforms;
  std::vector<eng::ObjPtr<eng::CanvasGroup>> fadeInButtons;
  eng::ObjPtr<eng::CanvasGroup> wheelContainerCanvasGroup;
  eng::ObjPtr<eng::Image> wheelCenter;
  eng::ObjPtr<eng::CanvasGroup> playerAvatarCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> opponentAvatarCanvasGroup;
  eng::ObjPtr<eng::Image> playerAvatar;
  eng::ObjPtr<eng::Image> opponentAvatar;
  eng::ObjPtr<eng::Image> playerPointer;
  eng::ObjPtr<eng::Image> opponentPointer;
  // The collect hint.
  eng::ObjPtr<Banner_Roll_Mere_Modular_Hint> hintBanner;
  // Auto-replace.
  eng::ObjPtr<eng::SceneObject> autoReplaceAnimationContainer;
  eng::ObjPtr<eng::Animation> autoReplaceAnimation;
  std::shared_ptr<eng::AnimationClip> autoReplaceAnimationClip;
  eng::ObjPtr<eng::SceneObject> autoReplaceAnimationDiceObject;
  float autoReplaceStartDiceScale = 1.0f;
  float autoReplaceEndDiceScale = 2.0f;
  eng::Vector3 autoReplaceStartRotationEuler{0.0f, 0.0f, 0.0f};
  eng::Vector3 autoReplaceEndRotationEuler{1000.0f, 0.0f, 0.0f};

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::function<void()> keepOneAction_;
  std::function<void()> keepBothAction_;
  std::function<void()> scorecardAction_;
  std::function<void()> previewAction_;
  bool wired_ = false;
  float wheelAngle_ = 0.0f;
  std::shared_ptr<KVX::KVXTweenerBase> spinTween_;
  std::shared_ptr<KVX::KVXTweenerBase> fadeInTween_;
  std::shared_ptr<KVX::KVXTweenSequencer> revealGroup_;
  rt::LifeToken life_;
};

class Controller_Roll_Mere_Wheel_Page
    : public eng::Cloneable<Controller_Roll_Mere_Wheel_Page,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Wheel_Page>>,
      public KVX::KVXIPresentableUIView {
 public:
  static constexpr int32_t FTUE_SPIN_COUNT = 3;

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  // Every layout rebuilds its segments from the logic's wheel.
  void RefreshWheelVisuals();
  // The page as after a spin to wheelIndex (a resumed game with a result pending).
  void SkipToPostSpin(int32_t wheelIndex);
  void PlayPlusGameStartAnimation(std::function<void()> onCompleted);

  // Button handlers.
  void OnSpinButtonClicked();
  void OnCollectButtonClicked();
  void OnCollectAndShareButtonClicked();
  void OnScorecardButtonClicked();
  void OnDieFacePreviewButtonClicked();

  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  std::vector<Face_Yacht_Die> playerFaces;
  std::vector<Face_Yacht_Die> opponentFaces;
  bool isShowingFTUEDicePreviewDice = false;

 protected:
  void OnDestroy() override;

 private:
  void UpdateNextUnlockText();
  void SetFaces(int32_t wheelIndex);
  void OnSpinComplete();
  void ShowFTUEDicePreview();
  void SetRewardActionButtonsInteractable(bool on);
  void GrantKeepBoth();
  void OnRewardedVideoAnswered(int32_t outcome);
  void ProceedToNextScreen();
  void PlayAutoReplaceAnimation();
  void OnAutoReplaceAnimationComplete();
  bool TryCancelAutoReplaceAnimation();
  void TrySetupWheelIntroAnimation();
  void UpdateAvatars();
  void DismissPage();

  std::shared_ptr<KVX::KVXTweenSequencer> animateInWheelPage_;
  std::shared_ptr<KVX::KVXTweenerBase> autoReplaceTween_;
  rt::LifeToken life_;
};

}  // namespace Rollmere
