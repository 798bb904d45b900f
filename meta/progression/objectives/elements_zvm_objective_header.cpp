/*
 * Drives the strip from a goal to a visible display and from a play request to a finished tween
 * sequence. A goal's settings asset picks one of the collected displays, and later progress and
 * achieved calls go to that active one. Both play methods cancel what is running, reset the strip,
 * build a sequence from the bound settings, attach callbacks, arm the dimmer's tap and start last.
 * Many of these calls can run foreign code that destroys the strip, so methods hold a tracked
 * pointer to themselves and test it before touching members again.
 */
#include "meta/progression/objectives/elements_zvm_objective_header.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/fx/particle_system.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "meta/progression/objectives/goal_zvm_objective.h"
#include "meta/progression/objectives/zvm_objective_header_display.h"

namespace ZVM::Objectives {

namespace {

// The sprite goes in before the object is switched, so enable hooks already see the new picture. A
// null sprite clears the image and hides its object; a null image is skipped.
void ShowDecoration(eng::Image* image, const eng::SpritePtr& sprite) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->GetSceneObject()->SetActive(sprite != nullptr);
}

}  // namespace

void Elements_ZVM_Objective_Header::CollectObjectiveHeaders() {
  // Set before any display is hidden, so a hook that comes back through SetObjectiveHeaderType
  // does not start a second collection.
  collected_ = true;
  objectiveHeaders.clear();
  const std::vector<eng::Component*> all = GetSceneObject()->CollectComponents(
      [](const eng::Component* c) {
        // The display interface is reached by a cast across from the component, so the list holds
        // components and is cast again at each use.
        return dynamic_cast<const ZVMIObjectiveHeaderDisplay*>(c) != nullptr;
      },
      eng::Component::Scope::Children, true);
  objectiveHeaders.assign(all.begin(), all.end());
  // The loop walks a local copy because a disable hook may destroy the strip, and the member list
  // with it, or collect again while the loop runs.
  const std::vector<eng::ObjPtr<eng::Component>> found = objectiveHeaders;
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  for (const auto& component : found) {
    if (!component) continue;
    dynamic_cast<ZVMIObjectiveHeaderDisplay*>(component.Get())->SetActive(false);
    // Hiding a display runs its disable hooks, which may take this strip away.
    if (!self) return;
  }
}

// The result tells whether the goal was accepted, not whether a display was found for it. A null
// goal returns false before anything is collected or logged.
bool Elements_ZVM_Objective_Header::SetObjectiveHeaderType(const Goal_ZVM_Objective* goal) {
  if (goal == nullptr) return false;
  if (!collected_) CollectObjectiveHeaders();
  SO_ZVM_Objective_Header_Display_Base* asset = goal->objectiveHeaderDisplaySO.get();
  if (asset == nullptr) {
    KVX::KVXLogger::LogError("Objective goal: " + goal->name +
                             " requires an ObjectiveHeaderDisplayBaseSo");
    KVX::KVXLogger::LogError(
        "Add a type of ObjectiveHeaderDisplayBaseSo to display this Objective goal: " + goal->name);
    return false;
  }
  // Assets are compared by address, so two assets with equal contents count as different.
  // Returning here avoids a hide and show, with their hooks, when the kind of objective has not
  // changed.
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay();
      active != nullptr && active->GetHeaderDisplaySO() == asset) {
    return true;
  }
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay()) {
    active->SetActive(false);
    // The strip is gone, so no member may be read. The caller holds its own tracked pointer and
    // finds out the same way.
    if (!self) return true;
  }
  for (const auto& component : objectiveHeaders) {
    auto* display = dynamic_cast<ZVMIObjectiveHeaderDisplay*>(component.Get());
    if (display == nullptr || display->GetHeaderDisplaySO() != asset) continue;
    // Recorded before the display is shown, so enable hooks that ask for the active display get
    // this one. Nothing reads the strip or the list after SetActive, which may have destroyed
    // both.
    activeObjectiveHeader = component;
    display->SetActive(true);
    return true;
  }
  KVX::KVXLogger::LogErrorFormat("Objective header: {0} not found for {1}", asset->name,
                                 goal->name);
  return true;
}

void Elements_ZVM_Objective_Header::ConfigureObjectiveDisplay(const Goal_ZVM_Objective* goal,
                                                              bool argIsAchieved) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  // A refused goal leaves the display already active as it was.
  if (!SetObjectiveHeaderType(goal)) return;
  // The order of the test matters: activeDisplay() reads a member, so it may run only once the
  // strip is known to exist. The display is looked up afresh for each call because the one before
  // may have removed it.
  if (!self || activeDisplay() == nullptr) return;
  activeDisplay()->ConfigureObjectiveDisplay(goal);
  if (!self || activeDisplay() == nullptr) return;
  activeDisplay()->SetObjectiveDisplayAchievedState(argIsAchieved);
}

// Gives null both when no display was chosen and when the chosen one has since been destroyed.
ZVMIObjectiveHeaderDisplay* Elements_ZVM_Objective_Header::activeDisplay() const {
  return dynamic_cast<ZVMIObjectiveHeaderDisplay*>(activeObjectiveHeader.Get());
}

void Elements_ZVM_Objective_Header::UpdateObjectiveProgressDisplay(const Goal_ZVM_Objective* goal) {
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay())
    active->UpdateObjectiveProgressDisplay(goal);
}

void Elements_ZVM_Objective_Header::SetObjectiveDisplayAchievedState(bool argIsAchieved) {
  if (ZVMIObjectiveHeaderDisplay* active = activeDisplay())
    active->SetObjectiveDisplayAchievedState(argIsAchieved);
}

void Elements_ZVM_Objective_Header::SetObjectiveDecorationImages(const eng::SpritePtr& left,
                                                                 const eng::SpritePtr& right) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  ShowDecoration(objectiveLeftDecoration.Get(), left);
  // Showing an object runs its enable hooks, which may take this strip away.
  if (!self) return;
  ShowDecoration(objectiveRightDecoration.Get(), right);
}

void Elements_ZVM_Objective_Header::SetObjectiveDecorationColors(const eng::Color& left,
                                                                 const eng::Color& right) {
  if (eng::Image* image = objectiveLeftDecoration.Get()) image->SetColor(left);
  if (eng::Image* image = objectiveRightDecoration.Get()) image->SetColor(right);
}

void Elements_ZVM_Objective_Header::SetObjectiveContainerVisibility(bool argIsVisible) {
  eng::LayoutRect* container = objectiveContainer.Get();
  (container != nullptr ? container->GetSceneObject() : GetSceneObject())->SetActive(argIsVisible);
}

// The shared authored settings are copied before binding, so the elements and remembered positions
// land in this strip's own copy. SetElements records the current places as the resting ones, so
// the first call must come while strip and banner are at rest. Later changes to the authored
// settings are not picked up while bound_ stays true.
Animations_ZVM_Objective_Header& Elements_ZVM_Objective_Header::animations() {
  if (!bound_) {
    bound_ = true;
    if (objectiveHeaderAnimations) _objectiveHeaderAnimations = *objectiveHeaderAnimations;
    _objectiveHeaderAnimations.SetElements(
        objectiveContainer.Get(), objectiveHeaderBarContainer.Get(), objectiveGleamContainer.Get(),
        objectiveCompleteContainer.Get(), achievedObjectiveParticles.Get());
  }
  return _objectiveHeaderAnimations;
}

void Elements_ZVM_Objective_Header::ResetObjectiveContainerState() {
  animations().ResetObjectiveContainerState();
}

bool Elements_ZVM_Objective_Header::IsTweenSequencePlaying() const {
  return tweenSequence && tweenSequence->isPlaying();
}

void Elements_ZVM_Objective_Header::CancelPlaying() {
  if (IsTweenSequencePlaying()) {
    // The local share keeps the sequence alive through its own callbacks, which may replace or
    // clear tweenSequence.
    const auto playing = tweenSequence;
    playing->CancelSequence(false, false);
  }
}

void Elements_ZVM_Objective_Header::PrepareForObjectiveIntroAnimation() {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  CancelPlaying();
  if (!self) return;
  ResetObjectiveContainerState();
  animations().PrepareForObjectiveIntroAnimation();
}

void Elements_ZVM_Objective_Header::ArmFastForward(KVX::KVXBackgroundDimmer* dimmer) {
  // Held weakly, so an armed tap does not keep a finished sequence alive. It is set even without a
  // dimmer, which drops the previous target.
  fastForwardTarget_ = tweenSequence;
  if (dimmer == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  dimmer->onClicked = [self](KVX::KVXBackgroundDimmer*) {
    if (!self) return;
    // Taking the target out makes the tap work once; a second tap finds nothing. With the initial
    // scale of 4, two seconds left play in about half a second.
    const std::shared_ptr<KVX::KVXTweenSequencer> sequence =
        std::exchange(self->fastForwardTarget_, {}).lock();
    if (sequence && sequence->isPlaying())
      sequence->SetSpeedMultiplier(self->animations().fastForwardTimeScale);
  };
}

void Elements_ZVM_Objective_Header::PlayObjectiveIntroAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                                                float reduceAnimByPercentage) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  PrepareForObjectiveIntroAnimation();
  if (!self) return;
  const eng::ObjPtr<KVX::KVXBackgroundDimmer> dim(dimmer);
  tweenSequence = animations().BuildIntroSequence(dimmer, reduceAnimByPercentage);
  tweenSequence->onSequenceStarted += rt::Delegate<void()>([dim] {
    if (KVX::KVXBackgroundDimmer* d = dim.Get()) d->Dim(false, nullptr);
  });
  // The dimmer is cleared before the strip is tested, so the background is released even when the
  // strip no longer exists.
  tweenSequence->onSequenceCleanup +=
      KVX::KVXTweenSequencer::SequenceCompleteCallback([self, dim](bool, bool) {
        if (KVX::KVXBackgroundDimmer* d = dim.Get()) d->Clear(true, nullptr);
        if (self) self->ResetObjectiveContainerState();
      });
  ArmFastForward(dimmer);
  // Callbacks are attached and the tap armed before this point, since starting may already fire
  // them. The local share outlives any change they make to tweenSequence.
  const auto sequence = tweenSequence;
  sequence->StartSequence();
}

void Elements_ZVM_Objective_Header::PlayObjectiveCompleteAnimation(KVX::KVXBackgroundDimmer* dimmer,
                                                                   Action argOnComplete) {
  const eng::ObjPtr<Elements_ZVM_Objective_Header> self(this);
  CancelPlaying();
  if (!self) {
    if (argOnComplete) argOnComplete();
    return;
  }
  ResetObjectiveContainerState();
  // Stored only after the cancel, so callbacks of the cancelled sequence cannot pick up the new
  // action.
  onObjectiveCompletedAnimationFinished = std::move(argOnComplete);
  const eng::ObjPtr<KVX::KVXBackgroundDimmer> dim(dimmer);
  tweenSequence = animations().BuildCompleteSequence(dimmer);
  tweenSequence->onSequenceCompleted +=
      KVX::KVXTweenSequencer::SequenceCompleteCallback([self, dim](bool, bool) {
        if (KVX::KVXBackgroundDimmer* d = dim.Get()) d->Clear(true, nullptr);
        if (!self) return;
        // The strip is reset before the action runs, because the action may destroy it or start
        // another sequence whose placement a later reset would undo.
        self->ResetObjectiveContainerState();
        self->OnOutroSequenceCompleted();
      });
  ArmFastForward(dimmer);
  const auto sequence = tweenSequence;
  sequence->StartSequence();
}

// The member is left empty, so a second call does nothing.
void Elements_ZVM_Objective_Header::OnOutroSequenceCompleted() {
  // Taken out first: the action may destroy this strip or start another sequence.
  const Action action = std::exchange(onObjectiveCompletedAnimationFinished, nullptr);
  if (action) action();
}

void Elements_ZVM_Objective_Header::CleanUpObjectiveAnimationSequence(bool isUndoCancel,
                                                                      bool callOnComplete) {
  if (!IsTweenSequencePlaying()) return;
  const auto playing = tweenSequence;
  playing->CancelSequence(isUndoCancel, callOnComplete);
}

void Elements_ZVM_Objective_Header::EndTweeners(bool toEnd, bool callOnComplete, bool isCancelled,
                                                bool isUndo) {
  if (!IsTweenSequencePlaying()) return;
  const auto playing = tweenSequence;
  playing->EndTweeners(toEnd, callOnComplete, isCancelled, isUndo);
}

float Elements_ZVM_Objective_Header::GetHeight() const {
  const eng::LayoutRect* bar = objectiveHeaderBarContainer.Get();
  return bar != nullptr ? bar->GetRect().height : 0.0f;
}

void Elements_ZVM_Objective_Header::HandleScreenSizeChanged(const KVX::KVXLayout& layout,
                                                            Action onChanged) {
  (void)layout;
  if (IsTweenSequencePlaying()) {
    // Jumps to the end values with completions on, marked as cancelled and not as an undo. No
    // reset follows here, as the strip may be gone by now.
    EndTweeners(true, true, true, false);
  } else {
    ResetObjectiveContainerState();
  }
  // The caller's action runs even when the ended sequence's own action took the strip away.
  if (onChanged) onChanged();
}

void Elements_ZVM_Objective_Header::OnDestroy() {
  // Sequence and action are both taken off the strip before the cleanup, so callbacks fired by it
  // find no action to run.
  const std::shared_ptr<KVX::KVXTweenSequencer> sequence = std::exchange(tweenSequence, nullptr);
  onObjectiveCompletedAnimationFinished = nullptr;
  if (sequence && sequence->isPlaying()) sequence->ForceCleanupSequence(true, false);
}

void Elements_ZVM_Objective_Header::RemapReferences(const eng::ObjectRemap& remap) {
  // A copy binds its own settings to its own elements and plays nothing of the original's.
  bound_ = false;
  // Drops only the copy's share; the original's sequence plays on.
  tweenSequence = nullptr;
  onObjectiveCompletedAnimationFinished = nullptr;
  fastForwardTarget_.reset();
  remap.Remap(objectiveContainer);
  remap.Remap(objectiveHeaderBarContainer);
  remap.Remap(objectiveLeftDecoration);
  remap.Remap(objectiveRightDecoration);
  remap.Remap(achievedObjectiveParticles);
  remap.Remap(objectiveGleamContainer);
  remap.Remap(objectiveCompleteContainer);
  // The list is remapped rather than collected again, so collected_ keeps its value.
  for (auto& display : objectiveHeaders) remap.Remap(display);
  remap.Remap(activeObjectiveHeader);
}

}  // namespace ZVM::Objectives
