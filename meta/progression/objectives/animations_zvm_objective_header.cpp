/*
 * Builds the tween sequences that move the objective strip: an intro that flies it to the middle
 * of the safe area and lifts it to its home place, and a completion that brings it back to the
 * middle with a banner, gleam and particles. SetElements must come first, because it records the
 * home places the other methods return to. Each step gets a delay counted from the start of the
 * sequence, so a changed duration has to be carried into the later sums. Positions are largely
 * read while a sequence is being built, so the elements must already stand where it is to begin.
 * Callbacks test their targets again when they run.
 */
#include "meta/progression/objectives/animations_zvm_objective_header.h"

#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace ZVM::Objectives {

namespace animations_zvm_objective_header {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using Completion = KVX::KVXTweenerBase::OnTweenCompletedCallback;
using Began = KVX::KVXTweenerBase::OnTweenBeganCallback;
using Hook = Shell::Hook_ZVM_Audio_Ptr Shell::Hooks_ZVM_Audio::*;

// The argument is a pointer to a member of the hooks object, so a caller names the sound and the
// hook is looked up when it is played. A missing manager, hooks object or hook means silence, not
// an error.
void Play(Hook entry) {
  Shell::Manager_ZVM_Audio* audio = Shell::Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr || audio->zvmAudioHooks() == nullptr) return;
  if (const auto& hook = audio->zvmAudioHooks()->*entry)
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// A timer step of the sequence: it does nothing itself and ends after its delay.
std::shared_ptr<KVX::KVXTweenerBase> Wait(float delay, Completion onComplete) {
  return std::make_shared<KVX::Animations::KVXGenericTweener>(delay, std::move(onComplete));
}

// Used as the distance that takes the strip, banner or gleam a full canvas width aside.
float CanvasWidth() {
  return KVX::KVXUIManager::CanvasSizeOrScreen().x;
}

// Null is accepted, so callbacks can pass the result of a handle's Get without testing it.
void Show(eng::LayoutRect* rect, bool visible) {
  if (rect != nullptr) rect->GetSceneObject()->SetActive(visible);
}

}  // namespace animations_zvm_objective_header

namespace aoh = animations_zvm_objective_header;

// The factor multiplies delays and durations, so smaller means faster: 0.5 turns 0.8 seconds into
// 0.4. It is a fraction, so 50 is out of range and gives 1, as do zero, negative values and NaN,
// which fails both comparisons.
float Animations_ZVM_Objective_Header::CheckReduceFactor(float reduceAnimByPercentage) {
  if (reduceAnimByPercentage > 0.0f && reduceAnimByPercentage <= 1.0f)
    return reduceAnimByPercentage;
  KVX::KVXLogger::LogError(
      rt::Format("Error: Attempting to reduce animation speed by out of bounds value: {0}! ",
                 reduceAnimByPercentage) +
      "Value must be greater than 0 and less then or equal to 1. Defaulting value to original "
      "speed of 1");
  return 1.0f;
}

// Call this while the strip and the banner stand in their resting layout, since their present
// places are recorded as home. A call during an animation would record a place in passing. Any
// element may be null; a null strip or banner leaves its earlier recorded home unchanged.
void Animations_ZVM_Objective_Header::SetElements(eng::LayoutRect* container,
                                                  eng::LayoutRect* headerBar,
                                                  eng::LayoutRect* gleam,
                                                  eng::LayoutRect* completed,
                                                  eng::ParticleSystem* particles) {
  objectiveContainer = container;
  objectiveHeaderBar = headerBar;
  objectiveGleamContainer = gleam;
  objectiveCompletedContainer = completed;
  objectiveCompleteParticles = particles;
  if (container != nullptr) {
    eng::Transform* t = container->GetTransform();
    // The parent is needed later to turn world points into the strip's local space and to supply
    // the depth.
    objectiveContainerParent = t->Parent();
    eng::Vector3 local = t->LocalPosition();
    local.z = 0.0f;
    t->SetLocalPosition(local);
    const eng::Vector2 anchored = container->AnchoredPosition();
    objectiveContainerStartingAnchoredPosition = eng::Vector3(anchored.x, anchored.y, 0.0f);
  }
  if (completed != nullptr) {
    // The banner's home is read before it is hidden; the completion slides it back to this place.
    startingPositionObjectiveCompleteContainer = completed->AnchoredPosition();
    aoh::Show(completed, false);
  }
}

// Undoes what the sequences leave behind: the strip's place and scale, the bar's scale and the
// visible banner and gleam. It stops no tweener, so one that is still running would move the
// elements again.
void Animations_ZVM_Objective_Header::ResetObjectiveContainerState() {
  if (eng::LayoutRect* container = objectiveContainer.Get()) {
    container->SetAnchoredPosition(eng::Vector2(objectiveContainerStartingAnchoredPosition.x,
                                                objectiveContainerStartingAnchoredPosition.y));
    eng::Transform* t = container->GetTransform();
    eng::Vector3 local = t->LocalPosition();
    local.z = 0.0f;
    t->SetLocalPosition(local);
    t->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  }
  if (eng::LayoutRect* bar = objectiveHeaderBar.Get())
    bar->GetTransform()->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  if (eng::LayoutRect* banner = objectiveCompletedContainer.Get()) {
    banner->SetAnchoredPosition(startingPositionObjectiveCompleteContainer);
    aoh::Show(banner, false);
  }
  if (eng::LayoutRect* gleam = objectiveGleamContainer.Get()) {
    gleam->SetAnchoredPosition(eng::Vector2(0.0f, 0.0f));
    aoh::Show(gleam, false);
  }
}

// Returns a world position, whose depth is taken from the strip's parent so that the strip moves
// within its own plane.
eng::Vector3 Animations_ZVM_Objective_Header::SafeAreaCentre() const {
  eng::Transform* parent = objectiveContainerParent.Get();
  const float depth = parent != nullptr ? parent->Position().z : 0.0f;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::LayoutRect* root = ui != nullptr ? ui->uiRoot() : nullptr;
  if (root == nullptr) {
    // Without the UI root the strip's parent stands for the screen.
    const eng::Vector3 centre = parent != nullptr ? parent->Position() : eng::Vector3();
    return eng::Vector3(centre.x, centre.y, depth);
  }
  const eng::Rect safe = ui->GetSafeAreaInUISpace();
  const eng::Rect local = root->GetRect();
  // The safe area is measured from the root's corner, while TransformPoint expects a point
  // relative to the pivot; adding the rect's corner converts between them. In a root 1000 wide
  // with a central pivot, local.x is -500. A safe area from 100 to 1000 has its centre at 550,
  // giving a local x of 50.
  const eng::Vector3 world = root->GetTransform()->TransformPoint(
      eng::Vector3(local.x + safe.Center().x, local.y + safe.Center().y, 0.0f));
  return eng::Vector3(world.x, world.y, depth);
}

// Gives the place of the safe area's centre as an anchored position for the strip. Without the
// strip or its parent it returns home, so a move to it covers no distance.
eng::Vector2 Animations_ZVM_Objective_Header::CentreAsAnchoredPosition() const {
  const eng::Vector2 start(objectiveContainerStartingAnchoredPosition.x,
                           objectiveContainerStartingAnchoredPosition.y);
  eng::LayoutRect* container = objectiveContainer.Get();
  eng::Transform* parent = objectiveContainerParent.Get();
  if (container == nullptr || parent == nullptr) return start;
  // The anchored position moves with the local position; the offset is read from where the
  // strip stands now against its remembered place.
  const eng::Vector3 centre = parent->InverseTransformPoint(SafeAreaCentre());
  const eng::Vector3 here = container->GetTransform()->LocalPosition();
  const eng::Vector2 anchored = container->AnchoredPosition();
  // With an anchored y of -100, a local y of 700 and the centre at local y 0, the result is -100 +
  // 0 - 700 = -800. The strip has to move by the same 700 in either measure.
  return eng::Vector2(anchored.x + centre.x - here.x, anchored.y + centre.y - here.y);
}

// Call this before BuildIntroSequence, which takes the strip's present position as the start of
// the fly-in. The height is already that of the safe area's centre, so the flight is level.
void Animations_ZVM_Objective_Header::PrepareForObjectiveIntroAnimation() {
  if (eng::LayoutRect* container = objectiveContainer.Get()) {
    eng::Transform* t = container->GetTransform();
    const eng::Vector3 centre = SafeAreaCentre();
    // The offset is taken in the strip's own space, so it starts from where the strip stands and
    // follows its scale. From world x 0 at unit scale, a canvas 1000 wide gives -1000; a second
    // call without a reset would give -2000.
    const float offScreenX = t->TransformPoint(eng::Vector3(-aoh::CanvasWidth(), 0.0f, 0.0f)).x;
    t->SetPosition(eng::Vector3(offScreenX, centre.y, centre.z));
    t->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  }
  if (eng::LayoutRect* banner = objectiveCompletedContainer.Get()) {
    banner->SetAnchoredPosition(startingPositionObjectiveCompleteContainer);
    aoh::Show(banner, false);
  }
}

// Sends the gleam across the strip from one canvas width left to one right. The offset is the time
// at which the preceding step ends, and the gleam's own delay is added to it. Without a gleam a
// wait of the same total stands in: offset 1, delay 0.2 and duration 0.5 end at 1.7 either way.
Animations_ZVM_Objective_Header::Tweener Animations_ZVM_Objective_Header::Shine(float offset) {
  eng::LayoutRect* gleam = objectiveGleamContainer.Get();
  if (gleam == nullptr)
    return aoh::Wait(gleamAnimationDelay + offset + gleamAnimationDuration, nullptr);
  // Hidden until the tween begins, so that it does not sit on the strip during the delay. Nothing
  // here hides it after the pass; it stays a canvas width to the right until the next Shine or a
  // reset.
  aoh::Show(gleam, false);
  gleam->SetAnchoredPosition(eng::Vector2(0.0f, 0.0f));
  const float width = aoh::CanvasWidth();
  auto shine = KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      eng::Vector2(-width, 0.0f), eng::Vector2(width, 0.0f), gleam, gleamAnimationDuration,
      gleamAnimationDelay + offset, aoh::Easing::Linear, nullptr, PlayStyle::Once,
      gleamAnimationCurve);
  const eng::ObjPtr<eng::LayoutRect> target(gleam);
  shine->AddOnTweenBegan(aoh::Began([target] { aoh::Show(target.Get(), true); }));
  return shine;
}

// Scales the header bar from its present size to the scale-up size. The starting scale is read
// here and not when the tween begins, so the bar should be at rest when a sequence is built.
// Without a bar a wait of the same length takes its place.
Animations_ZVM_Objective_Header::Tweener Animations_ZVM_Objective_Header::Pulse(float offset) {
  eng::LayoutRect* bar = objectiveHeaderBar.Get();
  if (bar == nullptr)
    return aoh::Wait(objectiveContainerScaleUpDelay + offset + objectiveContainerScaleUpDuration,
                     nullptr);
  eng::Transform* t = bar->GetTransform();
  return KVX::Animations::KVXScaleTweener::GetPooledTween(
      t->LocalScale(), eng::Vector3(objectiveContainerScaleUp.x, objectiveContainerScaleUp.y, 0.0f),
      t, false, objectiveContainerScaleUpDuration, objectiveContainerScaleUpDelay + offset,
      aoh::Easing::Linear, nullptr, scaleUpPlayStyle, objectiveContainerScaleUpCurve);
}

// Order of the intro: fly-in, gleam, rise to the home place, clearing of the dimmer, second gleam,
// pulse. The dimmer may be null, and without a strip the moves are left out while the other steps
// keep their times.
Animations_ZVM_Objective_Header::Sequence Animations_ZVM_Objective_Header::BuildIntroSequence(
    KVX::KVXBackgroundDimmer* dimmer, float reduceAnimByPercentage) {
  using namespace KVX::Animations;
  const float reduce = CheckReduceFactor(reduceAnimByPercentage);
  auto sequence = KVX::KVXTweenSequencer::Create();
  eng::LayoutRect* container = objectiveContainer.Get();
  const eng::ObjPtr<KVX::KVXBackgroundDimmer> dim(dimmer);
  // The factor shortens the fly-in and the rise only; the gleam, the pulse and the half second
  // before the dimmer clears keep their full length. The rise delay counts from the start of the
  // sequence, so it must be long enough to cover the fly-in's delay and duration.
  const float flyDelay = objectiveTransitionInDelay * reduce;
  const float flyDuration = objectiveTransitionInDuration * reduce;
  const float riseDelay = objectiveRiseAnimDelay * reduce;
  const float riseDuration = objectiveRiseAnimDuration * reduce;
  if (container != nullptr) {
    eng::Transform* t = container->GetTransform();
    auto flyIn = KVXPositionTweener::GetPooledTween(
        t->Position(), SafeAreaCentre(), t, true, flyDuration, flyDelay, aoh::Easing::Linear,
        nullptr, PlayStyle::Once, objectiveTransitionInCurve);
    flyIn->AddOnTweenBegan(
        aoh::Began([] { aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventObjectiveHeaderIntroIn); }));
    sequence->AddTweener(flyIn);
  }
  // The gleam's delay starts to count when the fly-in ends.
  sequence->AddTweener(Shine(flyDelay + flyDuration));
  if (container != nullptr) {
    // The fly-in has left the strip at the middle: the rise starts from there.
    const eng::Vector2 centre = [&] {
      eng::Transform* t = container->GetTransform();
      // The strip is still at the fly-in's start while this is built. It is set to its home place
      // for the measurement and then put back, so that building the rise does not move it.
      const eng::Vector3 was = t->Position();
      const eng::Vector2 anchoredWas = container->AnchoredPosition();
      container->SetAnchoredPosition(eng::Vector2(objectiveContainerStartingAnchoredPosition.x,
                                                  objectiveContainerStartingAnchoredPosition.y));
      const eng::Vector2 value = CentreAsAnchoredPosition();
      container->SetAnchoredPosition(anchoredWas);
      t->SetPosition(was);
      return value;
    }();
    auto rise = KVXAnchoredPositionTweener::GetPooledTween(
        centre,
        eng::Vector2(objectiveContainerStartingAnchoredPosition.x,
                     objectiveContainerStartingAnchoredPosition.y),
        container, riseDuration, riseDelay, aoh::Easing::Linear, nullptr, PlayStyle::Once,
        objectiveRiseAnimCurve);
    rise->AddOnTweenBegan(
        aoh::Began([] { aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventObjectiveHeaderIntroUp); }));
    sequence->AddTweener(rise);
  }
  // The dimmer clears half a second after the rise ends: a rise with delay 1.5 and duration 0.5
  // clears it at 2.5. The handle is tested then, as the dimmer may be gone.
  sequence->AddTweener(aoh::Wait(riseDelay + riseDuration + 0.5f, aoh::Completion([dim] {
                                   if (KVX::KVXBackgroundDimmer* d = dim.Get())
                                     d->Clear(false, nullptr);
                                 })));
  const float shine2 = riseDelay + riseDuration;
  sequence->AddTweener(Shine(shine2));
  // The pulse waits for the second gleam to finish. If the rise ends at 2 and the gleam has delay
  // 0.1 and duration 0.6, the offset is 2.7, to which Pulse adds its own delay.
  sequence->AddTweener(Pulse(shine2 + gleamAnimationDelay + gleamAnimationDuration));
  return sequence;
}

// Order of the completion: pulse, slide to the middle with the dimmer darkening, banner, gleam,
// then a second pulse with the particle burst. Building it already moves the banner aside and
// hides it, so the sequence should be built when it is about to run.
Animations_ZVM_Objective_Header::Sequence Animations_ZVM_Objective_Header::BuildCompleteSequence(
    KVX::KVXBackgroundDimmer* dimmer) {
  using namespace KVX::Animations;
  auto sequence = KVX::KVXTweenSequencer::Create();
  const eng::ObjPtr<KVX::KVXBackgroundDimmer> dim(dimmer);
  const float width = aoh::CanvasWidth();
  const eng::Vector2 bannerHome = startingPositionObjectiveCompleteContainer;
  const eng::Vector2 bannerOff(bannerHome.x - width, bannerHome.y);
  eng::LayoutRect* banner = objectiveCompletedContainer.Get();
  if (banner != nullptr) {
    banner->SetAnchoredPosition(bannerOff);
    aoh::Show(banner, false);
  }
  auto pulse1 = Pulse(0.0f);
  pulse1->AddOnTweenBegan(
      aoh::Began([] { aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventWonObjectivePulse); }));
  sequence->AddTweener(pulse1);
  const float pulseSpan = objectiveContainerScaleUpDuration;
  // Each time builds on the one before. Take a pulse delay of 0.1 and duration of 0.4, a slide
  // delay of 0.2 and a slide of 0.6: the slide runs from 0.7 to 1.3. One pass of the pulse is
  // counted, whatever its play style.
  const float slideDelay = objectiveContainerScaleUpDelay + pulseSpan + objectiveCompleteAnimDelay;
  const float slideEnd = slideDelay + objectiveCompleteAnimDuration;
  if (eng::LayoutRect* container = objectiveContainer.Get()) {
    const eng::Vector2 home(objectiveContainerStartingAnchoredPosition.x,
                            objectiveContainerStartingAnchoredPosition.y);
    // The slide starts from the recorded home, but its target is worked out now from the strip's
    // present place and the current safe area.
    auto slide = KVXAnchoredPositionTweener::GetPooledTween(
        home, CentreAsAnchoredPosition(), container, objectiveCompleteAnimDuration, slideDelay,
        aoh::Easing::Linear,
        aoh::Completion([] { aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventWonObjectiveLand); }),
        PlayStyle::Once, objectiveCompleteAnimCurve);
    // The darkening is tied to this slide, so without a strip the dimmer is not darkened, though
    // the later steps keep their times.
    slide->AddOnTweenBegan(aoh::Began([dim] {
      aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventWonObjectiveSlide);
      if (KVX::KVXBackgroundDimmer* d = dim.Get()) d->Dim(false, nullptr);
    }));
    sequence->AddTweener(slide);
  }
  // Continuing with a message delay of 0.3 and a duration of 0.5, the banner slides from 1.6 to
  // 2.1.
  const float bannerDelay = completedMessageDelay + slideEnd;
  const float bannerEnd = bannerDelay + completedMessageDuration;
  if (banner != nullptr) {
    auto slideIn = KVXAnchoredPositionTweener::GetPooledTween(
        bannerOff, bannerHome, banner, completedMessageDuration, bannerDelay, aoh::Easing::Linear,
        nullptr, PlayStyle::Once, completedMessageCurve);
    const eng::ObjPtr<eng::LayoutRect> target(banner);
    slideIn->AddOnTweenBegan(aoh::Began([target] {
      aoh::Show(target.Get(), true);
      aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventWonCongratsSlide);
    }));
    sequence->AddTweener(slideIn);
  } else {
    sequence->AddTweener(aoh::Wait(bannerEnd, nullptr));
  }
  sequence->AddTweener(Shine(bannerEnd));
  // With a gleam delay of 0.1 and duration of 0.6 this is 2.8, the moment of the burst; the second
  // pulse adds its own delay to it.
  const float shineEnd = bannerEnd + gleamAnimationDelay + gleamAnimationDuration;
  sequence->AddTweener(Pulse(shineEnd));
  const eng::ObjPtr<eng::ParticleSystem> particles(objectiveCompleteParticles.Get());
  // A tween of no length and with no work of its own, present only so that its begin callback
  // fires the particles and their sound at shineEnd.
  auto burst = std::make_shared<KVXGenericTweener>(
      KVXGenericTweener::PerformTweenFunction(), 0.0f, shineEnd, aoh::Easing::Linear, nullptr,
      PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  burst->AddOnTweenBegan(aoh::Began([particles] {
    if (eng::ParticleSystem* p = particles.Get()) p->Play();
    aoh::Play(&Shell::Hooks_ZVM_Audio::weeklyEventWonStarBurst);
  }));
  sequence->AddTweener(burst);
  // Keeps the sequence from ending before the last pulse has played out. In the example the pulse
  // ends at 2.8 + 0.1 + 0.4 = 3.3, and extraDelayAtEnd then holds the finished picture a little
  // longer.
  sequence->AddTweener(
      aoh::Wait(shineEnd + objectiveContainerScaleUpDelay + pulseSpan + extraDelayAtEnd, nullptr));
  return sequence;
}

}  // namespace ZVM::Objectives
