// Animations described as data. A KVXSerializedTweener is one step: what to animate (a
// position, rotation, scale, alpha, colour or image fill, an animation clip, another
// component's whole animation, or a timed show/hide), on which component, between which start
// and end values, with which delay, duration and easing. A KVXTweenerComponent holds a list of
// steps; Play turns every step into a tweener, gathers them into one sequence and starts the
// sequence tweener, so the steps run together, each placed in time by its own delay.
//
//   auto* intro = panel->AddComponent<KVXTweenerComponent>();
//   intro->tweenerConfigs()[0] = slideInStep;
//   intro->SetEndPosition(destination, eng::Space::World);
//   intro->Play();
//
// A canvas-renderer alpha step targets a UI graphic and drives the alpha of its renderer
// colour (the graphic's tint), leaving the graphic's own colour alone.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "framework/core/base/kvx_bezier_curve.h"
#include "framework/ui/animation/kvx_tweener_base.h"

namespace KVX {

class KVXSerializedTweener {
 public:
  enum class KVXSerializedTweenerType : int32_t {
    NONE = -1,
    Position = 0,
    Rotation = 1,
    Scale = 2,
    CanvasRendererAlpha = 6,
    GraphicAlpha = 7,
    GraphicColor = 8,
    SpriteAlpha = 9,
    SpriteColor = 10,
    ImageFillAmount = 11,
    AnimationComponent = 50,
    OtherTweenerComponent = 100,
    ToggleObjectDelay = 101,
  };
  enum class EasingMode : int32_t { EasingType = 0, AnimationCurve = 1 };
  enum class StartValueMode : int32_t { Value = 0, Target = 1, Current = 2, Original = 3 };
  enum class EndValueMode : int32_t { Value = 0, Target = 1 };
  enum class PathCurveMode : int32_t { Linear = 0, Bezier = 1 };
  enum class AnimationTweenPlayMode : int32_t { PlayAsTween = 0, PlayOneShot = 1 };
  using Type = KVXSerializedTweenerType;

  KVXSerializedTweener() = default;
  // The settings an author gives a step.
  KVXSerializedTweener(Type argType, eng::Component* argTarget, float argDuration = 1.0f,
                       float argDelay = 0.0f, eng::Space argSpace = eng::Space::Self);

  Type animationType() const { return animationType_; }
  eng::Component* animationTarget() const { return animationTarget_.Get(); }
  eng::Component* GetAnimatedComponentObject() const { return animationTarget(); }
  eng::Space animationTransformSpace() const { return animationTransformSpace_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  bool requireDynamicEndValue() const { return requireDynamicEndValue_; }
  void SetRequireDynamicEndValue(bool value) { requireDynamicEndValue_ = value; }
  bool isDynamicEndValueAssigned = false;

  // Once per step: caches the Original start value.
  void Init();
  void CacheCurrentValuesAsStartValues();
  void ResetToStartValues();
  void SetToEndValues();
  // The step's tweener, with start and end values read now; null without a (live) target.
  std::shared_ptr<KVXTweenerBase> GenerateTweener();

  eng::Vector3 GetStartValueVector3() const;
  float GetStartValueFloat() const;
  eng::Color GetStartValueColor() const;
  eng::Vector3 GetEndValueVector3() const;
  float GetEndValueFloat() const;
  eng::Color GetEndValueColor() const;

  static eng::Vector3 GetVector3ValueFromComponentForAnimationType(
      const eng::Component* argTargetComponent, Type argTweenerType, eng::Space argSpaceMode);
  static float GetFloatValueFromComponentForAnimationType(const eng::Component* argTargetComponent,
                                                          Type argTweenerType);
  static eng::Color GetColorValueFromComponentForAnimationType(
      const eng::Component* argTargetComponent, Type argTweenerType);

  void SetEndTargetTransform(eng::Transform* argEndTarget);
  void SetEndValueVector3(const eng::Vector3& argEndValue);
  void SetEndValueColor(const eng::Color& argEndValue);
  void SetEndValueFloat(float argEndValue);

  // A quadratic curve from start to end, bowed toward the corner of the move by the factor
  // when the points differ in both x and y; straight otherwise.
  static std::shared_ptr<KVXBezierCurve> CalculatePathCurve(const eng::Vector3& argStartPos,
                                                            const eng::Vector3& argEndPos,
                                                            float argCurvatureFactor);

  EasingMode easingMode = EasingMode::EasingType;
  KVXTweenerBase::TweenEasing easingType = KVXTweenerBase::TweenEasing::Linear;
  std::shared_ptr<const eng::AnimationCurve> easingCurve =
      std::make_shared<const eng::AnimationCurve>(eng::AnimationCurve::Linear(0, 0, 1, 1));
  StartValueMode startValueMode = StartValueMode::Current;
  eng::ObjPtr<eng::Component> startValueReferenceTarget;
  float startValueFloat = 0.0f;
  eng::Vector3 startValueVector3;
  eng::Color startValueColor = eng::Color::White();
  EndValueMode endValueMode = EndValueMode::Value;
  eng::ObjPtr<eng::Component> endValueReferenceTarget;
  float endValueFloat = 0.0f;
  eng::Vector3 endValueVector3;
  eng::Color endValueColor = eng::Color::White();
  std::shared_ptr<eng::AnimationClip> animationClipValue;
  PathCurveMode pathCurveMode = PathCurveMode::Linear;
  float pathCurvatureFactor = 1.0f;
  AnimationTweenPlayMode animationTweenPlayMode = AnimationTweenPlayMode::PlayAsTween;
  bool activateObjectOnStart = false;
  bool deactivateObjectOnComplete = false;

 private:
  static bool IsVectorType(Type type) {
    return type == Type::Position || type == Type::Rotation || type == Type::Scale;
  }
  static bool IsFloatType(Type type) {
    return type == Type::CanvasRendererAlpha || type == Type::GraphicAlpha ||
           type == Type::SpriteAlpha || type == Type::ImageFillAmount;
  }
  static bool IsColorType(Type type) {
    return type == Type::GraphicColor || type == Type::SpriteColor;
  }
  // Writes a value of the step's kind to its target without animating.
  void WriteValues(const eng::Vector3& vector, float number, const eng::Color& color, bool toEnd);
  void MarkDynamicEndValue();

  Type animationType_ = Type::NONE;
  eng::ObjPtr<eng::Component> animationTarget_;
  eng::Space animationTransformSpace_ = eng::Space::Self;
  float duration_ = 1.0f;
  float delay_ = 0.0f;
  bool requireDynamicEndValue_ = false;
  bool isInitialized_ = false;
};

class KVXTweenerComponent : public eng::Cloneable<KVXTweenerComponent> {
 public:
  // A new component starts with one default step.
  KVXTweenerComponent() : tweenerConfigs_(1) {}
  // A copy takes the settings and steps, not the running animation.
  KVXTweenerComponent(const KVXTweenerComponent& other);
  KVXTweenerComponent& operator=(const KVXTweenerComponent&) = delete;

  bool playOnEnable = false;
  float sequenceStartDelay = 0.0f;
  std::vector<KVXSerializedTweener>& tweenerConfigs() { return tweenerConfigs_; }
  const std::shared_ptr<KVXTweenerBase>& tweenerInstance() const { return tweenerInstance_; }

  // Cancels the previous run, generates a new animation and starts it.
  std::shared_ptr<KVXTweenerBase> Play();
  // Ends a running animation where it stands, its completions raised.
  void CancelCurrentTweener();
  void ResetToStartValues();
  // Every step's end values, the step that ends last written last.
  void SetToEndValues();
  // The sequence tweener of every step's tweener, delayed by sequenceStartDelay + argDelay;
  // not started.
  std::shared_ptr<KVXTweenerBase> GenerateTweener(float argDelay);
  void TryInit();
  bool CheckIfAllDynamicEndValuesAreAssigned() const;

  void SetEndPosition(const eng::Vector3& argEndPosition, eng::Space argSpace);
  void SetEndPosition(eng::Transform* argEndTarget);
  void SetEndRotation(const eng::Vector3& argEndRotation, eng::Space argSpace);
  void SetEndRotation(eng::Transform* argEndTarget);
  void SetEndScale(const eng::Vector3& argEndScale);
  void SetEndScale(eng::Transform* argEndTarget);
  void SetEndColor(const eng::Color& argEndColor);
  void SetEndAlpha(float argEndAlpha);

 protected:
  void OnCreate() override { TryInit(); }
  void OnEnable() override {
    if (playOnEnable) Play();
  }

 private:
  template <class F>
  void ForDynamicSteps(std::initializer_list<KVXSerializedTweener::Type> types, F&& apply);

  std::vector<KVXSerializedTweener> tweenerConfigs_;
  bool isInitialized_ = false;
  std::shared_ptr<KVXTweenerBase> tweenerInstance_;
};

}  // namespace KVX
