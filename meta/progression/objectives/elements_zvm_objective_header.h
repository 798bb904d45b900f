// The objective strip of the game's header: shows the deal's objective goal in a bar with a
// decoration at each end, and reports its height to the header. The strip holds one display
// component per kind of objective (ZVMIObjectiveHeaderDisplay, collected from under it, inactive
// ones included) and shows the one whose display settings asset is the objective's. It plays no
// sequences yet: an intro plays nothing and a completion reports at once, so that a caller
// waiting for it goes on.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_layout.h"

namespace KVX {
class KVXBackgroundDimmer;
}

namespace ZVM::Objectives {

class Goal_ZVM_Objective;
class ZVMIObjectiveHeaderDisplay;

class Elements_ZVM_Objective_Header : public eng::Cloneable<Elements_ZVM_Objective_Header> {
 public:
  using Action = std::function<void()>;

  // A game's strip derives from this one and replaces what it shows and plays.
  // Picks the display for the goal (SetObjectiveHeaderType), then configures it and sets its
  // achieved state; nothing shows without a display for it.
  virtual void ConfigureObjectiveDisplay(const Goal_ZVM_Objective* goal, bool argIsAchieved);
  virtual void UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* goal);
  virtual void SetObjectiveDisplayAchievedState(bool argIsAchieved);
  // Keeps the active display when it already shows the goal's settings asset; otherwise hides
  // it and shows the first display of that asset. A goal without an asset, or an asset no
  // display shows, is logged and changes nothing else (the previous display stays, hidden).
  void SetObjectiveHeaderType(const Goal_ZVM_Objective* goal);
  // Every display component under the strip, inactive ones included, each hidden.
  void CollectObjectiveHeaders();
  // Each decoration shows only with a sprite.
  virtual void SetObjectiveDecorationImages(const eng::SpritePtr& left, const eng::SpritePtr& right);
  virtual void SetObjectiveDecorationColors(const eng::Color& left, const eng::Color& right);
  // Shows or hides the strip (its container, else this view's object).
  virtual void SetObjectiveContainerVisibility(bool argIsVisible);
  virtual void ResetObjectiveContainerState() {}
  virtual void PrepareForObjectiveIntroAnimation() {}
  virtual void PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer, float reduceAnimByPercentage) {
    (void)dimmer;
    (void)reduceAnimByPercentage;
  }
  // No sequence plays: argOnComplete runs at once (it may destroy this strip).
  virtual void PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer, Action argOnComplete);
  virtual void CleanUpObjectiveAnimationSequence(bool isUndoCancel, bool callOnComplete) {
    (void)isUndoCancel;
    (void)callOnComplete;
  }
  virtual bool IsTweenSequencePlaying() const { return false; }
  // The header bar's height; 0 without a bar.
  virtual float GetHeight() const;
  // Nothing plays, so the strip only runs the action (when given).
  virtual void HandleScreenSizeChanged(const KVX::KVXLayout& layout, Action onChanged);

  eng::ObjPtr<eng::LayoutRect> objectiveContainer;
  eng::ObjPtr<eng::LayoutRect> objectiveHeaderBarContainer;
  eng::ObjPtr<eng::Image> objectiveLeftDecoration;
  eng::ObjPtr<eng::Image> objectiveRightDecoration;
  // Display components (each a ZVMIObjectiveHeaderDisplay); destroyed ones read as none.
  std::vector<eng::ObjPtr<eng::Component>> objectiveHeaders;
  eng::ObjPtr<eng::Component> activeObjectiveHeader;
  // The active display, or none.
  ZVMIObjectiveHeaderDisplay* activeDisplay() const;

 protected:
  void OnCreate() override { CollectObjectiveHeaders(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool collected_ = false;
};

}  // namespace ZVM::Objectives
