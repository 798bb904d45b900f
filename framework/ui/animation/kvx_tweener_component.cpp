/*
 * Turns a list of configured animation steps into running tweens. The component initialises its
 * steps, asks each for a tweener, collects those in a sequence and starts a sequence tweener,
 * whose handle it keeps so that a later play can finish the previous run first. Each step reads
 * its start and end values while its tweener is being generated, so end values supplied from code
 * must be set before Play. Resetting and jumping to the end bypass tweening: they write through
 * the same step settings straight to the target components, in list order for a reset and in
 * finishing order for the end.
 */
#include "framework/ui/animation/kvx_tweener_component.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/quaternion.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/animation_extensions.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"

namespace KVX {
namespace kvx_tweener_component_detail {

using Type = KVXSerializedTweener::Type;

// The factor is not clamped, so an overshooting easing carries the value past its end: from 2 to
// 10, a factor of 0.25 gives 4 and a factor of 1.1 gives 10.8.
template <class T>
T Lerp(const T& a, const T& b, float v) {
  return a + (b - a) * v;
}

// The engine's approximate equality of two floats.
bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude: around 100 it is 0.0001, so 100 and 100.00005
  // count as equal. The tiny fixed floor is needed near zero, since with a relative tolerance
  // alone two zeros would fail the strict comparison.
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::min() * 8.0f);
}

// Shared by the direct writes of WriteValues and the Bezier path in GenerateTweener, so both put a
// position in place by the same route as the position tweener. Types without a vector value are
// ignored.
void WriteVector(eng::Transform& transform, Type type, eng::Space space,
                 const eng::Vector3& value) {
  const bool world = space == eng::Space::World;
  switch (type) {
    case Type::Position:
      Animations::KVXPositionTweener::WritePosition(transform, world, value);
      return;
    case Type::Rotation:
      if (world) {
        transform.SetEulerAngles(value);
      } else {
        transform.SetLocalEulerAngles(value);
      }
      return;
    case Type::Scale:
      transform.SetLocalScale(value);
      return;
    default:
      return;
  }
}

// A generic action tweener writing to a live component of type T only.
template <class T, class Write>
std::shared_ptr<KVXTweenerBase> OnComponent(T* target, Write write, float duration, float delay,
                                            KVXTweenerBase::TweenEasing easing) {
  // The target is resolved from the handle on every step instead of being held as a raw pointer.
  // If the component goes away midway, the write is skipped while the tweener itself runs on to
  // its completion callbacks.
  const eng::ObjPtr<T> handle(target);
  return std::make_shared<Animations::KVXGenericTweener>(
      [handle, write](float v) {
        if (T* live = handle.Get()) write(*live, v);
      },
      duration, delay, easing);
}

}  // namespace kvx_tweener_component_detail

using namespace kvx_tweener_component_detail;

KVXSerializedTweener::KVXSerializedTweener(Type argType, eng::Component* argTarget,
                                           float argDuration, float argDelay, eng::Space argSpace)
    : animationType_(argType),
      animationTarget_(argTarget),
      animationTransformSpace_(argSpace),
      duration_(argDuration),
      delay_(argDelay) {}

// Gives the zero vector for a null component, one without a transform, or a type that has no
// vector value. The last case lets WriteValues' callers fetch vector, number and colour for every
// step without first checking which one the type uses.
eng::Vector3 KVXSerializedTweener::GetVector3ValueFromComponentForAnimationType(
    const eng::Component* argTargetComponent, Type argTweenerType, eng::Space argSpaceMode) {
  if (argTargetComponent == nullptr || argTargetComponent->GetTransform() == nullptr)
    return eng::Vector3();
  const eng::Transform& transform = *argTargetComponent->GetTransform();
  const bool world = argSpaceMode == eng::Space::World;
  switch (argTweenerType) {
    case Type::Position:
      return world ? transform.Position() : transform.LocalPosition();
    case Type::Rotation:
      return world ? transform.EulerAngles() : transform.LocalEulerAngles();
    case Type::Scale:
      return world ? transform.LossyScale() : transform.LocalScale();
    default:
      return eng::Vector3();
  }
}

// The type chooses which property is read and the component must match it: a null component or one
// of another class fails the cast and reads as 0, as does a type without a float value.
float KVXSerializedTweener::GetFloatValueFromComponentForAnimationType(
    const eng::Component* argTargetComponent, Type argTweenerType) {
  switch (argTweenerType) {
    case Type::CanvasRendererAlpha:
      // An element's renderer colour is its graphic's tint.
      if (auto* graphic = dynamic_cast<const eng::Graphic*>(argTargetComponent))
        return graphic->TintColor().a;
      return 0.0f;
    case Type::GraphicAlpha:
      if (auto* graphic = dynamic_cast<const eng::Graphic*>(argTargetComponent))
        return graphic->GetColor().a;
      return 0.0f;
    case Type::SpriteAlpha:
      if (auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(argTargetComponent))
        return sprite->GetColor().a;
      return 0.0f;
    case Type::ImageFillAmount:
      if (auto* image = dynamic_cast<const eng::Image*>(argTargetComponent))
        return image->FillAmount();
      return 0.0f;
    default:
      return 0.0f;
  }
}

// Only the two full-colour types are read here. The alpha types, a null component and a component
// of the wrong class all give the clear colour; alpha steps take their number from the float
// getter instead.
eng::Color KVXSerializedTweener::GetColorValueFromComponentForAnimationType(
    const eng::Component* argTargetComponent, Type argTweenerType) {
  if (argTweenerType == Type::GraphicColor) {
    if (auto* graphic = dynamic_cast<const eng::Graphic*>(argTargetComponent))
      return graphic->GetColor();
  } else if (argTweenerType == Type::SpriteColor) {
    if (auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(argTargetComponent))
      return sprite->GetColor();
  }
  return eng::Color::Clear();
}

// Value and Original share the stored field: for Original, Init has overwritten it with the value
// read from the target. Target and Current are read live on each call, so two calls can differ if
// the component moved in between. A reference is read in this step's space, so a Self step takes
// the reference's local numbers as they stand.
eng::Vector3 KVXSerializedTweener::GetStartValueVector3() const {
  switch (startValueMode) {
    case StartValueMode::Value:
    case StartValueMode::Original:
      return startValueVector3;
    case StartValueMode::Target:
      return GetVector3ValueFromComponentForAnimationType(startValueReferenceTarget.Get(),
                                                          animationType_, animationTransformSpace_);
    case StartValueMode::Current:
      return GetVector3ValueFromComponentForAnimationType(animationTarget(), animationType_,
                                                          animationTransformSpace_);
  }
  return eng::Vector3();
}

float KVXSerializedTweener::GetStartValueFloat() const {
  switch (startValueMode) {
    case StartValueMode::Value:
    case StartValueMode::Original:
      return startValueFloat;
    case StartValueMode::Target:
      return GetFloatValueFromComponentForAnimationType(startValueReferenceTarget.Get(),
                                                        animationType_);
    case StartValueMode::Current:
      return GetFloatValueFromComponentForAnimationType(animationTarget(), animationType_);
  }
  return 0.0f;
}

eng::Color KVXSerializedTweener::GetStartValueColor() const {
  switch (startValueMode) {
    case StartValueMode::Value:
    case StartValueMode::Original:
      return startValueColor;
    case StartValueMode::Target:
      return GetColorValueFromComponentForAnimationType(startValueReferenceTarget.Get(),
                                                        animationType_);
    case StartValueMode::Current:
      return GetColorValueFromComponentForAnimationType(animationTarget(), animationType_);
  }
  return eng::Color::Clear();
}

// A Target end is read from the reference at the moment of the call. GenerateTweener calls this
// once and passes the result on, so a reference that moves after generation does not change a
// tween already built.
eng::Vector3 KVXSerializedTweener::GetEndValueVector3() const {
  if (endValueMode == EndValueMode::Value) return endValueVector3;
  if (endValueMode == EndValueMode::Target) {
    return GetVector3ValueFromComponentForAnimationType(endValueReferenceTarget.Get(),
                                                        animationType_, animationTransformSpace_);
  }
  return eng::Vector3();
}

float KVXSerializedTweener::GetEndValueFloat() const {
  if (endValueMode == EndValueMode::Value) return endValueFloat;
  if (endValueMode == EndValueMode::Target) {
    return GetFloatValueFromComponentForAnimationType(endValueReferenceTarget.Get(),
                                                      animationType_);
  }
  return 0.0f;
}

eng::Color KVXSerializedTweener::GetEndValueColor() const {
  if (endValueMode == EndValueMode::Value) return endValueColor;
  if (endValueMode == EndValueMode::Target) {
    return GetColorValueFromComponentForAnimationType(endValueReferenceTarget.Get(),
                                                      animationType_);
  }
  return eng::Color::Clear();
}

// Runs once per step, so an Original start keeps the value found the first time. Repeating the
// capture on a later play would take wherever the previous run left the target as the new start.
void KVXSerializedTweener::Init() {
  if (isInitialized_) return;
  isInitialized_ = true;
  if (startValueMode == StartValueMode::Original) CacheCurrentValuesAsStartValues();
}

// Overwrites the stored start value of the one kind that the animation type uses. Types that are
// neither float, vector nor colour have nothing to store and leave all three fields alone.
void KVXSerializedTweener::CacheCurrentValuesAsStartValues() {
  if (IsFloatType(animationType_)) {
    startValueFloat = GetFloatValueFromComponentForAnimationType(animationTarget(), animationType_);
  } else if (IsVectorType(animationType_)) {
    startValueVector3 = GetVector3ValueFromComponentForAnimationType(
        animationTarget(), animationType_, animationTransformSpace_);
  } else if (IsColorType(animationType_)) {
    startValueColor = GetColorValueFromComponentForAnimationType(animationTarget(), animationType_);
  }
}

// The caller passes all three kinds of value and the animation type picks the one that is used;
// the other two are ignored. A missing target, or a component of the wrong class, makes this do
// nothing. The toEnd flag matters only for a nested tweener component, which must be told which of
// its own two states to apply.
void KVXSerializedTweener::WriteValues(const eng::Vector3& vector, float number,
                                       const eng::Color& color, bool toEnd) {
  eng::Component* target = animationTarget();
  if (target == nullptr) return;
  switch (animationType_) {
    case Type::Position:
    case Type::Rotation:
    case Type::Scale:
      if (eng::Transform* transform = target->GetTransform()) {
        WriteVector(*transform, animationType_, animationTransformSpace_, vector);
      }
      return;
    case Type::CanvasRendererAlpha:
      // A fade of zero duration is used to set the alpha directly; the graphic's own colour,
      // handled by the cases below, is not changed through SetColor here.
      if (auto* graphic = dynamic_cast<eng::Graphic*>(target))
        graphic->CrossFadeAlpha(number, 0.0f, true);
      return;
    case Type::GraphicAlpha:
    case Type::GraphicColor:
      if (auto* graphic = dynamic_cast<eng::Graphic*>(target)) {
        eng::Color next = color;
        // An alpha step starts from the graphic's live colour and replaces only the alpha, so red,
        // green and blue stay as they are and the color argument is dropped. The sprite case works
        // the same way.
        if (animationType_ == Type::GraphicAlpha) (next = graphic->GetColor()).a = number;
        graphic->SetColor(next);
      }
      return;
    case Type::SpriteAlpha:
    case Type::SpriteColor:
      if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(target)) {
        eng::Color next = color;
        if (animationType_ == Type::SpriteAlpha) (next = sprite->GetColor()).a = number;
        sprite->SetColor(next);
      }
      return;
    case Type::ImageFillAmount:
      if (auto* image = dynamic_cast<eng::Image*>(target)) image->SetFillAmount(number);
      return;
    case Type::AnimationComponent:
      // The end pose as the reset's: the clip at its start.
      if (auto* animation = dynamic_cast<eng::Animation*>(target);
          animation != nullptr && animationClipValue) {
        UnityAnimationExtensions::SampleNormalizedTime(animation, animationClipValue, 0.0f, false);
      }
      return;
    case Type::OtherTweenerComponent:
      if (auto* other = dynamic_cast<KVXTweenerComponent*>(target)) {
        if (toEnd) {
          other->SetToEndValues();
        } else {
          other->ResetToStartValues();
        }
      }
      return;
    default:
      return;
  }
}

// Clears the mark of a supplied end value, so after a reset CheckIfAllDynamicEndValuesAreAssigned
// reports false for a step that requires one until it is set again. With the Current start mode
// the target's own value is read and written back, which leaves it where it is.
void KVXSerializedTweener::ResetToStartValues() {
  isDynamicEndValueAssigned = false;
  WriteValues(GetStartValueVector3(), GetStartValueFloat(), GetStartValueColor(), false);
}

// The activation flags are applied after the value and in the order of a real run, activate first
// and deactivate last. A step with both flags therefore ends with its object inactive.
void KVXSerializedTweener::SetToEndValues() {
  WriteValues(GetEndValueVector3(), GetEndValueFloat(), GetEndValueColor(), true);
  if (activateObjectOnStart && animationTarget() != nullptr)
    animationTarget()->GetSceneObject()->SetActive(true);
  if (deactivateObjectOnComplete && animationTarget() != nullptr) {
    animationTarget()->GetSceneObject()->SetActive(false);
  }
}

// Builds the step's tweener without starting it; null means there is nothing to animate, and the
// component then leaves the step out of its sequence. Start and end values are fixed here, before
// any step of the sequence has run. A second step on the same target with a Current start thus
// begins from the value before the sequence, not from where the first step will leave it.
std::shared_ptr<KVXTweenerBase> KVXSerializedTweener::GenerateTweener() {
  eng::Component* target = animationTarget();
  if (target == nullptr) return nullptr;
  if (animationType_ == Type::OtherTweenerComponent) {
    auto* other = dynamic_cast<KVXTweenerComponent*>(target);
    // The nested component builds a whole sequence of its own. This step's delay is handed over
    // and added to that sequence's start delay, while the durations and easings come from the
    // nested steps.
    return other == nullptr ? nullptr : other->GenerateTweener(delay_);
  }
  using Animations::KVXGenericTweener;
  const bool world = animationTransformSpace_ == eng::Space::World;
  std::shared_ptr<KVXTweenerBase> tweener;
  switch (animationType_) {
    case Type::Position:
      if (pathCurveMode == PathCurveMode::Bezier) {
        // The curve is computed once and shared with the callback, which samples it at the eased
        // progress. The easing therefore shapes the speed along the path, not the path itself.
        const std::shared_ptr<KVXBezierCurve> curve =
            CalculatePathCurve(GetStartValueVector3(), GetEndValueVector3(), pathCurvatureFactor);
        tweener = OnComponent(
            target->GetTransform(),
            [curve, world](eng::Transform& transform, float v) {
              WriteVector(transform, Type::Position, world ? eng::Space::World : eng::Space::Self,
                          (*curve)[v]);
            },
            duration_, delay_, easingType);
      } else {
        tweener = std::make_shared<Animations::KVXPositionTweener>(
            GetStartValueVector3(), GetEndValueVector3(), target->GetTransform(), world, duration_,
            delay_, easingType);
      }
      break;
    case Type::Rotation:
      tweener = std::make_shared<Animations::KVXRotationTweener>(
          GetStartValueVector3(), GetEndValueVector3(), target->GetTransform(), world, duration_,
          delay_, easingType);
      break;
    case Type::Scale:
      tweener = std::make_shared<Animations::KVXScaleTweener>(
          GetStartValueVector3(), GetEndValueVector3(), target->GetTransform(), world, duration_,
          delay_, easingType);
      break;
    case Type::CanvasRendererAlpha:
      if (auto* graphic = dynamic_cast<eng::Graphic*>(target)) {
        const float from = GetStartValueFloat(), to = GetEndValueFloat();
        tweener = OnComponent(
            graphic,
            [from, to](eng::Graphic& g, float v) {
              g.CrossFadeAlpha(Lerp(from, to, v), 0.0f, true);
            },
            duration_, delay_, easingType);
      }
      break;
    case Type::GraphicAlpha:
    case Type::GraphicColor:
      if (auto* graphic = dynamic_cast<eng::Graphic*>(target)) {
        eng::Color from = GetStartValueColor(), to = GetEndValueColor();
        if (animationType_ == Type::GraphicAlpha) {
          // Both ends take the graphic's present colour and differ only in alpha, so the
          // interpolation leaves red, green and blue constant. They are captured here, so a colour
          // set by other code while the tween runs is overwritten by the next step.
          from = to = graphic->GetColor();
          from.a = GetStartValueFloat();
          to.a = GetEndValueFloat();
        }
        tweener = OnComponent(
            graphic, [from, to](eng::Graphic& g, float v) { g.SetColor(Lerp(from, to, v)); },
            duration_, delay_, easingType);
      }
      break;
    case Type::SpriteAlpha:
    case Type::SpriteColor:
      if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(target)) {
        eng::Color from = GetStartValueColor(), to = GetEndValueColor();
        if (animationType_ == Type::SpriteAlpha) {
          from = to = sprite->GetColor();
          from.a = GetStartValueFloat();
          to.a = GetEndValueFloat();
        }
        tweener = OnComponent(
            sprite, [from, to](eng::SpriteRenderer& s, float v) { s.SetColor(Lerp(from, to, v)); },
            duration_, delay_, easingType);
      }
      break;
    case Type::ImageFillAmount:
      if (auto* image = dynamic_cast<eng::Image*>(target)) {
        const float from = GetStartValueFloat(), to = GetEndValueFloat();
        tweener = OnComponent(
            image, [from, to](eng::Image& i, float v) { i.SetFillAmount(Lerp(from, to, v)); },
            duration_, delay_, easingType);
      }
      break;
    case Type::AnimationComponent:
      if (auto* animation = dynamic_cast<eng::Animation*>(target)) {
        if (animationTweenPlayMode == AnimationTweenPlayMode::PlayOneShot) {
          // The callback holds the animation through a handle that may come back null, but shares
          // ownership of the clip, which must still exist when the delay has passed. The tweener
          // only triggers playback; the clip then runs in the animation component.
          const eng::ObjPtr<eng::Animation> handle(animation);
          std::shared_ptr<eng::AnimationClip> clip = animationClipValue;
          tweener = std::make_shared<KVXGenericTweener>(delay_, [handle, clip] {
            if (eng::Animation* live = handle.Get()) {
              live->SetClip(clip);
              live->Play();
            }
          });
        } else {
          auto clipTweener = std::make_shared<Animations::KVXTesselAnimationTweener>();
          clipTweener->Init(animation, animationClipValue, -1.0f, delay_, easingType);
          tweener = clipTweener;
        }
      }
      break;
    case Type::ToggleObjectDelay:
      // The action is empty because this type changes no value: the tweener supplies the delay,
      // and the began and completed callbacks attached below do the switching.
      tweener = std::make_shared<KVXGenericTweener>(delay_, [] {});
      break;
    default:
      break;
  }
  // Also reached when the target is of a class the type cannot animate: the cast failed and no
  // tweener was made.
  if (!tweener) return nullptr;
  if (easingMode == EasingMode::AnimationCurve) {
    // A tweener applies its easing first and its curve to the result. The easing is set to linear
    // so that the curve alone shapes the motion; otherwise the progress would be bent twice.
    tweener->SetEasing(KVXTweenerBase::TweenEasing::Linear);
    tweener->SetAnimationCurve(easingCurve);
  }
  // The callbacks can outlive the target, so they keep this handle and look the component up when
  // they run.
  const eng::ObjPtr<eng::Component> handle(target);
  if (activateObjectOnStart) {
    tweener->AddOnTweenBegan([handle] {
      if (eng::Component* live = handle.Get()) live->GetSceneObject()->SetActive(true);
    });
  }
  if (deactivateObjectOnComplete) {
    tweener->AddOnTweenCompleted([handle] {
      if (eng::Component* live = handle.Get()) live->GetSceneObject()->SetActive(false);
    });
  }
  return tweener;
}

void KVXSerializedTweener::MarkDynamicEndValue() {
  isDynamicEndValueAssigned = true;
}

// Stores the reference and not its position, so the end is read when the tweener is generated and
// movement up to then counts. The mode must switch to Target, or the getters would go on returning
// the stored value. A null transform still marks the end as assigned and reads as the zero vector.
void KVXSerializedTweener::SetEndTargetTransform(eng::Transform* argEndTarget) {
  endValueReferenceTarget = argEndTarget;
  endValueMode = EndValueMode::Target;
  MarkDynamicEndValue();
}
// Switching the mode to Value is what makes the stored number count: a step configured with a
// reference target would otherwise ignore it. The colour and float setters follow the same
// pattern.
void KVXSerializedTweener::SetEndValueVector3(const eng::Vector3& argEndValue) {
  endValueVector3 = argEndValue;
  endValueMode = EndValueMode::Value;
  MarkDynamicEndValue();
}
void KVXSerializedTweener::SetEndValueColor(const eng::Color& argEndValue) {
  endValueColor = argEndValue;
  endValueMode = EndValueMode::Value;
  MarkDynamicEndValue();
}
void KVXSerializedTweener::SetEndValueFloat(float argEndValue) {
  endValueFloat = argEndValue;
  endValueMode = EndValueMode::Value;
  MarkDynamicEndValue();
}

// Bends the path towards the lower corner of the box spanned by start and end. From (0, 0, 0) to
// (10, 4, 0) the middle is (5, 2, 0) and the corner (10, 0, 0); a factor of 0.5 gives (7.5, 1, 0),
// and lowering y by a tenth of the height difference gives the control point (7.5, 0.6, 0). Factor
// 0 keeps only that lowering.
std::shared_ptr<KVXBezierCurve> KVXSerializedTweener::CalculatePathCurve(
    const eng::Vector3& argStartPos, const eng::Vector3& argEndPos, float argCurvatureFactor) {
  const eng::Vector3 middle = (argStartPos + argEndPos) * 0.5f;
  eng::Vector3 control = middle;
  // When the points share an x or a y there is no corner to bend towards. The control point stays
  // in the middle, the path is straight and the curvature factor has no effect.
  if (!Approximately(argStartPos.x, argEndPos.x) && !Approximately(argStartPos.y, argEndPos.y)) {
    const eng::Vector3 corner = argEndPos.y >= argStartPos.y
                                    ? eng::Vector3(argEndPos.x, argStartPos.y, argStartPos.z)
                                    : eng::Vector3(argStartPos.x, argEndPos.y, argEndPos.z);
    control = middle + (corner - middle) * argCurvatureFactor;
    control.y -= 0.1f * std::fabs(argEndPos.y - argStartPos.y);
  }
  return std::make_shared<KVXBezierCurve>(argStartPos, control, argEndPos);
}

// Copies the settings and steps but not the tweener handle. The copy has no claim on the source's
// running tween, so playing or cancelling one component does not end the tween of the other.
KVXTweenerComponent::KVXTweenerComponent(const KVXTweenerComponent& other)
    : Cloneable(other),
      playOnEnable(other.playOnEnable),
      sequenceStartDelay(other.sequenceStartDelay),
      tweenerConfigs_(other.tweenerConfigs_) {}

// Every step not initialised yet, so steps added after the component was created (by code)
// are initialised too.
void KVXTweenerComponent::TryInit() {
  isInitialized_ = true;
  for (KVXSerializedTweener& step : tweenerConfigs_) step.Init();
}

// Steps that yield no tweener are skipped, so one missing target does not stop the rest. The
// delays add up: with a start delay of 0.2 and an argument of 0.5, 0.7 is added to what the
// sequence tweener already has. The result is recorded as this component's current tweener even
// when another component asked for it as a nested step.
std::shared_ptr<KVXTweenerBase> KVXTweenerComponent::GenerateTweener(float argDelay) {
  TryInit();
  std::shared_ptr<KVXTweenSequencer> sequence = KVXTweenSequencer::Create();
  for (KVXSerializedTweener& step : tweenerConfigs_) {
    if (std::shared_ptr<KVXTweenerBase> tweener = step.GenerateTweener())
      sequence->AddTweener(tweener);
  }
  auto tweener = std::make_shared<KVXSequenceTweener>(sequence, 0.0f);
  tweener->SetDelay(tweener->delay() + sequenceStartDelay + argDelay);
  tweenerInstance_ = tweener;
  return tweener;
}

std::shared_ptr<KVXTweenerBase> KVXTweenerComponent::Play() {
  // Must come before generating: GenerateTweener overwrites the stored handle, which would leave
  // the old run going with no way to cancel it. It also puts the old run at its end before Current
  // start values are read.
  CancelCurrentTweener();
  std::shared_ptr<KVXTweenerBase> tweener = GenerateTweener(0.0f);
  // Neither the component nor the tweener is held by the callback.
  const eng::ObjPtr<KVXTweenerComponent> self(this);
  // Used only for comparison and never dereferenced. It keeps the completion of an earlier tweener
  // from clearing the handle of a newer one. Capturing the shared handle instead would make the
  // tweener own itself through its callback list.
  const KVXTweenerBase* identity = tweener.get();
  tweener->AddOnTweenCompleted([self, identity] {
    KVXTweenerComponent* component = self.Get();
    if (component != nullptr && component->tweenerInstance_.get() == identity)
      component->tweenerInstance_ = nullptr;
  });
  tweener->Start();
  return tweener;
}

void KVXTweenerComponent::CancelCurrentTweener() {
  // The handle is taken out of the member before Remove, which sends the tweener to its end and
  // runs its completion callbacks. A callback that looks at this component or plays it again then
  // finds no current tweener, and the local handle keeps the old one alive until the call returns.
  const std::shared_ptr<KVXTweenerBase> running = std::move(tweenerInstance_);
  tweenerInstance_ = nullptr;
  if (running && running->tweenRunning()) running->Remove(true, true);
}

void KVXTweenerComponent::ResetToStartValues() {
  for (KVXSerializedTweener& step : tweenerConfigs_) step.ResetToStartValues();
}

void KVXTweenerComponent::SetToEndValues() {
  std::vector<KVXSerializedTweener*> ordered;
  ordered.reserve(tweenerConfigs_.size());
  for (KVXSerializedTweener& step : tweenerConfigs_) ordered.push_back(&step);
  // Steps are applied in order of finishing time, so that where several write the same property
  // the one that ends last wins, as in playback. A step with delay 0 and duration 2 ends at 2 and
  // is written after one with delay 1 and duration 0.5, which ends at 1.5. The stable sort keeps
  // list order for ties, and sorting pointers leaves the configured order untouched.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const KVXSerializedTweener* a, const KVXSerializedTweener* b) {
                     return a->delay() + a->duration() < b->delay() + b->duration();
                   });
  for (KVXSerializedTweener* step : ordered) step->SetToEndValues();
}

// Steps that do not require a supplied end value are ignored, so the answer is true for an empty
// list or one without such steps.
bool KVXTweenerComponent::CheckIfAllDynamicEndValuesAreAssigned() const {
  return std::none_of(tweenerConfigs_.begin(), tweenerConfigs_.end(),
                      [](const KVXSerializedTweener& step) {
                        return step.requireDynamicEndValue() && !step.isDynamicEndValueAssigned;
                      });
}

// The common filter of the end-value setters: only steps that both require a supplied end value
// and animate one of the given types are changed, so a fixed end configured on another step of the
// same type survives. Initialising first captures Original start values before the caller goes on
// to play.
template <class F>
void KVXTweenerComponent::ForDynamicSteps(std::initializer_list<KVXSerializedTweener::Type> types,
                                          F&& apply) {
  TryInit();
  for (KVXSerializedTweener& step : tweenerConfigs_) {
    if (!step.requireDynamicEndValue()) continue;
    if (std::find(types.begin(), types.end(), step.animationType()) != types.end()) apply(step);
  }
}

// Each step stores the position in its own space. With a parent at (10, 0, 0), unrotated and
// unscaled, a world position of (12, 0, 0) becomes (2, 0, 0) for a Self step. Without a parent the
// value is kept as given, since local and world then coincide. The parent's placement is taken at
// the time of this call; later movement is not followed.
void KVXTweenerComponent::SetEndPosition(const eng::Vector3& argEndPosition, eng::Space argSpace) {
  ForDynamicSteps({Type::Position}, [&](KVXSerializedTweener& step) {
    eng::Vector3 position = argEndPosition;
    eng::Transform* parent =
        step.animationTarget() != nullptr && step.animationTarget()->GetTransform() != nullptr
            ? step.animationTarget()->GetTransform()->Parent()
            : nullptr;
    // Converted through the parent, the frame local values are given in.
    if (argSpace != step.animationTransformSpace() && parent != nullptr) {
      position = argSpace == eng::Space::World ? parent->InverseTransformPoint(position)
                                               : parent->TransformPoint(position);
    }
    step.SetEndValueVector3(position);
  });
}

void KVXTweenerComponent::SetEndRotation(const eng::Vector3& argEndRotation, eng::Space argSpace) {
  ForDynamicSteps({Type::Rotation}, [&](KVXSerializedTweener& step) {
    eng::Vector3 angles = argEndRotation;
    eng::Transform* parent =
        step.animationTarget() != nullptr && step.animationTarget()->GetTransform() != nullptr
            ? step.animationTarget()->GetTransform()->Parent()
            : nullptr;
    if (argSpace != step.animationTransformSpace() && parent != nullptr) {
      // World to local multiplies by the inverse of the parent's rotation on the left: under a
      // parent turned 90 degrees about y, a world turn of 120 about y becomes 30. Passing through
      // a quaternion loses whole turns, so a converted end of 360 equals 0; angles already in the
      // step's space are stored unchanged.
      const eng::Quaternion given = eng::Quaternion::Euler(angles);
      angles = (argSpace == eng::Space::World ? eng::Quaternion::Inverse(parent->Rotation()) * given
                                              : parent->Rotation() * given)
                   .EulerAngles();
    }
    step.SetEndValueVector3(angles);
  });
}

void KVXTweenerComponent::SetEndPosition(eng::Transform* argEndTarget) {
  ForDynamicSteps({Type::Position},
                  [&](KVXSerializedTweener& step) { step.SetEndTargetTransform(argEndTarget); });
}
void KVXTweenerComponent::SetEndRotation(eng::Transform* argEndTarget) {
  ForDynamicSteps({Type::Rotation},
                  [&](KVXSerializedTweener& step) { step.SetEndTargetTransform(argEndTarget); });
}
void KVXTweenerComponent::SetEndScale(const eng::Vector3& argEndScale) {
  ForDynamicSteps({Type::Scale},
                  [&](KVXSerializedTweener& step) { step.SetEndValueVector3(argEndScale); });
}
void KVXTweenerComponent::SetEndScale(eng::Transform* argEndTarget) {
  ForDynamicSteps({Type::Scale},
                  [&](KVXSerializedTweener& step) { step.SetEndTargetTransform(argEndTarget); });
}
// Reaches the full-colour steps only; steps that animate alpha alone are served by SetEndAlpha,
// and neither setter touches the other's steps.
void KVXTweenerComponent::SetEndColor(const eng::Color& argEndColor) {
  ForDynamicSteps({Type::GraphicColor, Type::SpriteColor},
                  [&](KVXSerializedTweener& step) { step.SetEndValueColor(argEndColor); });
}
void KVXTweenerComponent::SetEndAlpha(float argEndAlpha) {
  ForDynamicSteps({Type::CanvasRendererAlpha, Type::GraphicAlpha, Type::SpriteAlpha},
                  [&](KVXSerializedTweener& step) { step.SetEndValueFloat(argEndAlpha); });
}

}  // namespace KVX
