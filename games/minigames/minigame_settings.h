// The settings assets the mini-games share: the bee board's touch ripple and the roulette
// wheels (with the random choice of a spin curve). Each is read through its shared instance
// (Object_Singleton_Scriptable<T>::Instance) after Register made it known to the loader.
#pragma once

#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/tween/ease.h"

namespace Corvel::MiniGame {

struct Setting_Bumblebee : Corvel::Object_Singleton_Scriptable<Setting_Bumblebee> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  // Seconds a touch ripple lasts; the ripple's normalised time is the time since the touch
  // over this.
  float TouchedWavyLen = 1.0f;
  // Alpha of the ripple over normalised time.
  eng::AnimationCurve TouchedFade = eng::AnimationCurve::Linear(0, 1, 1, 0);
  // Factor on the wave speed over normalised time.
  eng::AnimationCurve TouchedSpeedCurve = eng::AnimationCurve::Constant(0, 1, 1);
  // Wave speed of a touched cell (doubled for a picked one).
  float TouchedSpeed = 1.0f;
  float TouchedStrength = 0.15f;

  static void Register();

  template <class V>
  static void Describe(V& v) {
    using P = Setting_Bumblebee;
    v.Type(rt::RecordType("Corvel.Setting_Bumblebee"));
    v.Member(rt::Field("TouchedWavyLen", &P::TouchedWavyLen));
    v.Member(rt::Field("TouchedFade", &P::TouchedFade));
    v.Member(rt::Field("TouchedSpeedCurve", &P::TouchedSpeedCurve));
    v.Member(rt::Field("TouchedSpeed", &P::TouchedSpeed));
    v.Member(rt::Field("TouchedStrength", &P::TouchedStrength));
  }
};
RT_JSON_DECLARE(Setting_Bumblebee)

struct Setting_Roulette_Game : Corvel::Object_Singleton_Scriptable<Setting_Roulette_Game> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  // Seconds a spin lasts.
  float Time = 0;
  // The wheels turn the other way: negative spin, prize positions mirrored.
  bool Reverse = false;
  std::vector<eng::AnimationCurve> AnimationCurves;
  // Whole turns of a spin: MinSpin included, MaxSpin excluded.
  int32_t MinSpin = 0;
  int32_t MaxSpin = 0;
  // The arc the machines stand on: radius, angle of machine 0 and the step between machines
  // (degrees).
  float Rad = 0;
  float StartAngle = 0;
  float Angle = 0;
  // Seconds the change of the selected machine takes, and its easing.
  float SwipeTime = 0;
  eng::AnimationCurve SwipeCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  float WinDelay = 0;
  float SpinDelay = 0;
  // The gem-to-cash wheels' swap: the old wheel shrinks to MachineScaleTo, the new one grows
  // back to MachineScaleFrom.
  eng::Vector3 MachineScaleFrom{1, 1, 1};
  float MachineScaleFromDuration = 0;
  eng::Vector3 MachineScaleTo{1, 1, 1};
  float MachineScaleToDuration = 0;

  // Draws a spin curve with the engine's random range and gives its index. Without curves
  // (a faulty asset) the index is 0 and the curve linear from 0 to 1, with an error logged.
  int32_t GetRandomCurve(eng::AnimationCurve& curve) const;

  static void Register();

  template <class V>
  static void Describe(V& v) {
    using P = Setting_Roulette_Game;
    v.Type(rt::RecordType("Corvel.Setting_Roulette_Game"));
    v.Member(rt::Field("Time", &P::Time));
    v.Member(rt::Field("Reverse", &P::Reverse));
    v.Member(rt::Field("AnimationCurves", &P::AnimationCurves));
    v.Member(rt::Field("MinSpin", &P::MinSpin));
    v.Member(rt::Field("MaxSpin", &P::MaxSpin));
    v.Member(rt::Field("Rad", &P::Rad));
    v.Member(rt::Field("StartAngle", &P::StartAngle));
    v.Member(rt::Field("Angle", &P::Angle));
    v.Member(rt::Field("SwipeTime", &P::SwipeTime));
    v.Member(rt::Field("SwipeCurve", &P::SwipeCurve));
    v.Member(rt::Field("WinDelay", &P::WinDelay));
    v.Member(rt::Field("SpinDelay", &P::SpinDelay));
    v.Member(rt::Field("MachineScaleFrom", &P::MachineScaleFrom));
    v.Member(rt::Field("MachineScaleFromDuration", &P::MachineScaleFromDuration));
    v.Member(rt::Field("MachineScaleTo", &P::MachineScaleTo));
    v.Member(rt::Field("MachineScaleToDuration", &P::MachineScaleToDuration));
  }
};
RT_JSON_DECLARE(Setting_Roulette_Game)

}  // namespace Corvel::MiniGame
