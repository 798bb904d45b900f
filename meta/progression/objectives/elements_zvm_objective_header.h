// The objective strip of the game's header: shows the deal's objective goal in a bar with a
// decoration at each end, and reports its height to the header. The strip holds one display
// component per kind of objective (ZVMIObjectiveHeaderDisplay, collected from under it, inactive
// ones included) and shows the one whose display settings asset is the objective's. It plays the
// intro and completion sequences of its copy of the authored animation settings, one at a time:
// starting either cancels the one playing, a tap on the dimmer plays the rest faster, and a
// layout change ends a playing one at once. The completion's action runs once when the
// sequence ends, however it ends; it may destroy the strip.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/progression/objectives/animations_zvm_objective_header.h"

namespace eng {
class ParticleSystem;
}

namespace KVX {
class KVXBackgroundDimmer;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::Objectives {

class Goal_ZVM_Objective;
class ZVMIObjectiveHeaderDisplay;

class Elements_ZVM_Objective_Header : public eng::Cloneable<Elements_ZVM_Objective_Header> {
 public:
  using Action = std::function<void()>;

  // A game's strip derives from this one and replaces what it shows and plays.
  // Picks the display for the goal (SetObjectiveHeaderType), then configures it and sets its
  // achieved state; nothing shows without a display for it, and a refused goal configures
  // nothing.
  virtual void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* goal, bool argIsAchieved);
  virtual void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* goal);
  virtual void SetObjectiveDisplayAchievedState(bool argIsAchieved);
  // Keeps the active display when it already shows the goal's settings asset; otherwise hides
  // it and shows the first display of that asset. An asset no display shows is logged and
  // changes nothing else (the previous display stays the active one, hidden). A goal without
  // an asset (or no goal) is refused: logged, nothing changes, and the result is false.
  bool SetObjectiveHeaderType(const Goal_ZVM_Objective* goal);
  // Every display component under the strip, inactive ones included, each hidden.
  void CollectObjectiveHeaders();
  // Each decoration shows only with a sprite.
  virtual void SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                            const eng::SpritePtr& right);
  virtual void SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right);
  // Shows or hides the strip (its container, else this view's object).
  virtual void SetObjectiveContainerVisibility(bool argIsVisible);
  virtual void ResetObjectiveContainerState();
  // Cancels a playing sequence (no completions), resets and places the strip off screen.
  virtual void PrepareForObjectiveIntroAnimation();
  virtual void PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                           float reduceAnimByPercentage);
  // argOnComplete runs once the sequence has ended (it may destroy this strip).
  virtual void PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                              Action argOnComplete);
  virtual void CleanUpObjectiveAnimationSequence(bool isUndoCancel, bool callOnComplete);
  virtual void EndTweeners(bool toEnd, bool callOnComplete, bool isCancelled, bool isUndo);
  virtual bool IsTweenSequencePlaying() const;
  // The header bar's height; 0 without a bar.
  virtual float GetHeight() const;
  // A playing sequence ends at once at its end values (as cancelled); otherwise the strip is
  // reset. Then the action runs, when given.
  virtual void HandleScreenSizeChanged(const KVX::KVXLayout& layout, Action onChanged);
  // The strip's copy of the animation settings, bound to its elements on first use.
  Animations_ZVM_Objective_Header& animations();

  eng::ObjPtr<eng::LayoutRect> objectiveContainer;
  eng::ObjPtr<eng::LayoutRect> objectiveHeaderBarContainer;
  eng::ObjPtr<eng::Image> objectiveLeftDecoration;
  eng::ObjPtr<eng::Image> objectiveRightDecoration;
  eng::ObjPtr<eng::ParticleSystem> achievedObjectiveParticles;
  eng::ObjPtr<eng::LayoutRect> objectiveGleamContainer;
  eng::ObjPtr<eng::LayoutRect> objectiveCompleteContainer;
  // The authored settings; none: the initial ones.
  std::shared_ptr<const Animations_ZVM_Objective_Header> objectiveHeaderAnimations;
  // The sequence playing or last played.
  std::shared_ptr<KVX::KVXTweenSequencer> tweenSequence;
  Action onObjectiveCompletedAnimationFinished;
  // Display components (each a ZVMIObjectiveHeaderDisplay); destroyed ones read as none.
  std::vector<eng::ObjPtr<eng::Component>> objectiveHeaders;
  eng::ObjPtr<eng::Component> activeObjectiveHeader;
  // The active display, or none.
  ZVMIObjectiveHeaderDisplay* activeDisplay() const;

 protected:
  void OnCreate() override { CollectObjectiveHeaders(); }
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void CancelPlaying();
  // A tap on the dimmer plays the rest of the sequence at the fast-forward speed, once.
  void ArmFastForward(KVX::KVXBackgroundDimmer* dimmer);
  void OnOutroSequenceCompleted();

  bool collected_ = false;
  bool bound_ = false;
  Animations_ZVM_Objective_Header _objectiveHeaderAnimations;
  // The sequence the dimmer's tap speeds up; none once used.
  std::weak_ptr<KVX::KVXTweenSequencer> fastForwardTarget_;
};

}  // namespace ZVM::Objectives
