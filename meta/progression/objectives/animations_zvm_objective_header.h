// The objective strip's two sequences, with their authored timings:
// - the intro: the strip flies in from off screen on the left to the middle of the safe area
//   (over a dimmed background), shines, rises back into the header, shines and pulses;
// - the completion: the bar pulses, the strip slides to the middle, the completed banner slides
//   in from the left, it shines, pulses again and bursts particles, and a tail holds the end.
// The strip keeps a copy of the authored settings bound to its own elements (SetElements) and
// builds each sequence from it; the sequences are returned unstarted. A tap on the dimmer
// plays the rest at fastForwardTimeScale. Sounds are the shell's hooks.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace eng {
class LayoutRect;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::Objectives {

class Animations_ZVM_Objective_Header {
 public:
  using Curve = KVX::KVXITweener::AnimationCurve;
  using PlayStyle = KVX::KVXITweener::PlayStyle;
  using Tweener = std::shared_ptr<KVX::KVXTweenerBase>;
  using Sequence = std::shared_ptr<KVX::KVXTweenSequencer>;

  // A reduce factor outside (0, 1] is logged and read as 1.
  static float CheckReduceFactor(float reduceAnimByPercentage);

  // Binds the copy to the strip: remembers the strip's parent and anchored position (depth
  // 0) and the banner's, and hides the banner.
  void SetElements(eng::LayoutRect* container, eng::LayoutRect* headerBar, eng::LayoutRect* gleam,
                   eng::LayoutRect* completed, eng::ParticleSystem* particles);
  // Strip and banner back to their places at scale 1, banner and shine hidden, shine at (0, 0).
  void ResetObjectiveContainerState();
  // The strip at the safe area's middle height, one canvas width left of its own place, at
  // scale 1; the banner back and hidden.
  void PrepareForObjectiveIntroAnimation();
  // Fly-in, shine, rise, undim, shine, pulse; the reduce factor (checked) scales the fly-in's
  // and the rise's timings only.
  Sequence BuildIntroSequence(KVX::KVXBackgroundDimmer* dimmer, float reduceAnimByPercentage);
  // Pulse, slide, banner, shine, pulse, burst and tail; the banner starts one canvas width left.
  Sequence BuildCompleteSequence(KVX::KVXBackgroundDimmer* dimmer);
  // A new shine that starts after the offset.
  Tweener Shine(float offset);
  // A new pulse of the header bar that starts after the offset.
  Tweener Pulse(float offset);
  // The middle of the safe area in world space, at the depth of the strip's parent.
  eng::Vector3 SafeAreaCentre() const;
  // That point as an anchored position of the strip.
  eng::Vector2 CentreAsAnchoredPosition() const;

  // Authored.
  float objectiveTransitionInDuration = 1.5f;
  float objectiveTransitionInDelay = 0.05f;
  Curve objectiveTransitionInCurve;
  float objectiveRiseAnimDuration = 1.0f;
  float objectiveRiseAnimDelay = 2.5f;
  Curve objectiveRiseAnimCurve;
  float objectiveCompleteAnimDuration = 1.5f;
  float objectiveCompleteAnimDelay = 0.05f;
  Curve objectiveCompleteAnimCurve;
  float completedMessageDuration = 0.5f;
  float completedMessageDelay = 0.0f;
  Curve completedMessageCurve;
  float gleamAnimationDuration = 0.5f;
  float gleamAnimationDelay = 0.1f;
  Curve gleamAnimationCurve;
  eng::Vector2 objectiveContainerScaleUp{1.1f, 1.1f};
  float objectiveContainerScaleUpDuration = 0.25f;
  float objectiveContainerScaleUpDelay = 0.0f;
  Curve objectiveContainerScaleUpCurve;
  PlayStyle scaleUpPlayStyle = PlayStyle::PingPongOnce;
  float extraDelayAtEnd = 1.0f;
  float fastForwardTimeScale = 4.0f;

  // Bound by SetElements.
  eng::ObjPtr<eng::LayoutRect> objectiveContainer;
  eng::ObjPtr<eng::Transform> objectiveContainerParent;
  eng::ObjPtr<eng::LayoutRect> objectiveHeaderBar;
  eng::ObjPtr<eng::LayoutRect> objectiveGleamContainer;
  eng::ObjPtr<eng::LayoutRect> objectiveCompletedContainer;
  eng::ObjPtr<eng::ParticleSystem> objectiveCompleteParticles;
  eng::Vector3 objectiveContainerStartingAnchoredPosition;
  eng::Vector2 startingPositionObjectiveCompleteContainer;
};

}  // namespace ZVM::Objectives
