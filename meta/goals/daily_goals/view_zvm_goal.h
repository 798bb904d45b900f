// One goal row: the goal's text, image, progress bar and XP reward with Play and Skip, a done
// panel that replaces the row when the goal is done, a check mark that pops, an overlay that
// dims the row, and a flip that swaps the row to another goal. The row reads its goal and
// never changes it. Colors_ZVM_Goal holds one colour per goal number.
//
// Callbacks handed to the flip and the done animation may destroy the row: nothing of it is
// touched after them. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "framework/core/kvx_event.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/goals/zvm_goal.h"

namespace eng {
class Button;
class CanvasGroup;
class Label;
class LayoutRect;
class RawImage;
class SpriteAsset;
class Texture2D;
}  // namespace eng

namespace KVX {
class KVXHorizontalFill;
}

namespace ZVM::Goals {

class Colors_ZVM_Goal {
 public:
  eng::Color goal1Color;
  eng::Color goal2Color;
  eng::Color goal3Color;
  eng::Color goal4Color;
};

class View_ZVM_Goal : public eng::Cloneable<View_ZVM_Goal> {
 public:
  using Callback = std::function<void()>;
  using TweenPtr = std::shared_ptr<KVX::KVXTweenerBase>;
  static constexpr float OVERLAY_FADE_DURATION = 0.33f;
  static constexpr float COMPLETE_FADE_DURATION = 0.33f;
  static constexpr float CHECKMARK_SCALE_DURATION = 0.16f;
  static constexpr float CHECKMARK_SCALE_DELAY = 0.33f;
  static constexpr float CHECKMARK_POP_SCALE = 1.5f;

  View_ZVM_Goal() = default;
  // The authored parts and values; listeners, tweens and the model stay behind.
  View_ZVM_Goal(const View_ZVM_Goal& other);

  // Play and Skip raise onPlayClicked and onSkipClicked with this row.
  void Start() override;
  void OnDestroy() override;

  const std::shared_ptr<ZVMGoal>& model() const { return _model; }
  int32_t goalIndex() const { return _goalIndex; }
  eng::Transform* coinIconTransform() const { return _coinIconTransform.Get(); }
  bool isMuted() const { return isMuted_; }
  void SetIsMuted(bool value) { isMuted_ = value; }

  void LoadModelImmediate(std::shared_ptr<ZVMGoal> argGoal);
  void ReloadViewFromModel();
  void SetViewChecked(bool isAchieved);
  void SetViewEnabled(bool enabled, bool animate);
  // Without a goal the row keeps its model (the muted tutorial row flips to itself).
  void AnimateModelToNew(std::shared_ptr<ZVMGoal> argNewGoal, Callback argCallback);
  void AnimateGoalCompletion(Callback argCallback);
  void CancelAnimateGoalCompletion(bool performCallback);
  void SetButtonsInteractable(bool interactable);
  void SetPlayButtonInteractable(bool interactable);
  void SetSkipButtonInteractable(bool interactable);
  void SetPlayButtonVisible(bool visible);
  void SetSkipButtonVisible(bool visible);
  void SetSpriteAssetForDescText(std::shared_ptr<eng::SpriteAsset> sprites);
  eng::LayoutRect* checkmarkRect() const;
  void CleanUpImageData();
  // The picture at the image's height with the texture's aspect ratio.
  static void ApplyTextureToImage(const std::shared_ptr<eng::Texture2D>& texture,
                                  eng::RawImage* image);

  // Authored parts (any may be missing).
  eng::ObjPtr<eng::SceneObject> parentIncomplete;
  eng::ObjPtr<eng::Label> textDescription;
  eng::ObjPtr<eng::RawImage> image;
  eng::ObjPtr<eng::SceneObject> parentProgress;
  eng::ObjPtr<eng::Label> textProgress;
  eng::ObjPtr<KVX::KVXHorizontalFill> sliderProgress;
  eng::ObjPtr<eng::Transform> _coinIconTransform;
  eng::ObjPtr<eng::Label> textRewardQty;
  eng::ObjPtr<eng::Button> buttonSkip;
  eng::ObjPtr<eng::Button> buttonPlay;
  eng::ObjPtr<eng::CanvasGroup> parentComplete;
  eng::ObjPtr<eng::Label> textDescriptionComplete;
  eng::ObjPtr<eng::RawImage> imageComplete;
  eng::ObjPtr<eng::Label> textRewardComplete;
  eng::ObjPtr<eng::Transform> parentCheckmarkScale;
  eng::ObjPtr<eng::Transform> flipRootTransform;
  float flipAnimationTime = 0.36f;
  int32_t _goalIndex = 0;
  eng::ObjPtr<eng::CanvasGroup> disableOverlay;

  KVX::KVXEvent<View_ZVM_Goal*> onSkipClicked;
  KVX::KVXEvent<View_ZVM_Goal*> onPlayClicked;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PlayHook(const Shell::Hook_ZVM_Audio_Ptr& hook);
  static void Stop(TweenPtr& tween, bool toEnd, bool withCompletion);

  std::shared_ptr<ZVMGoal> _model;
  TweenPtr completeFadeTweener;
  TweenPtr checkmarkScaleUpTweener;
  TweenPtr checkmarkScaleDownTweener;
  TweenPtr overlayTweener;
  TweenPtr flipTweener;
  // The running flip's end: gives Play and Skip back and runs its callback, once.
  Callback flipEnd_;
  std::shared_ptr<Callback> completionCallback_;
  bool isMuted_ = false;
};

}  // namespace ZVM::Goals
