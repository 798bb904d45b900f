// The motions of the called balls: for each, where it starts and ends (a height, a scale or a
// relative move), how long it takes and its easing curve. A settings-asset singleton.
//
// A curve is read from its stored keys (Frame_Obs_Keys), the only form kept at run time; the
// rebuilt curve is cached until the keys are copied again from the edited curve.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/tween/ease.h"

namespace Game::Rozed::GameData {

// One key of a curve, with the eight values an edited key has. The engine's curves use the
// time, value and tangents; the weights and modes are kept for the asset.
struct Frame_Obs_Key {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 0;
  float outWeight = 0;
  int32_t weightedMode = 0;
  int32_t tangentMode = 0;

  Frame_Obs_Key() = default;
  explicit Frame_Obs_Key(const eng::Keyframe& key);
  eng::Keyframe ToKeyframe() const;

  template <class V>
  static void Describe(V& v) {
    using K = Frame_Obs_Key;
    v.Type(rt::RecordType("Game.Rozed.GameData.Frame_Obs_Key"));
    v.Member(rt::Field("time", &K::time));
    v.Member(rt::Field("value", &K::value));
    v.Member(rt::Field("inTangent", &K::inTangent));
    v.Member(rt::Field("outTangent", &K::outTangent));
    v.Member(rt::Field("inWeight", &K::inWeight));
    v.Member(rt::Field("outWeight", &K::outWeight));
    v.Member(rt::Field("weightedMode", &K::weightedMode));
    v.Member(rt::Field("tangentMode", &K::tangentMode));
  }
};

struct Curve_Obs_Animation {
  // The curve as edited; not read at run time.
  eng::AnimationCurve Curve;
  // The stored keys; absent in an asset that never copied them.
  std::optional<std::vector<Frame_Obs_Key>> Frame_Obs_Keys;

  // Copies the edited curve's keys into Frame_Obs_Keys and drops the cached curve.
  void OnChangedCurve();
  // The stored keys as curve keys; none without stored keys.
  std::vector<eng::Keyframe> GetKeyframes() const;
  // The curve of the stored keys, built on first use and kept.
  const eng::AnimationCurve& GetCurve();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Game.Rozed.GameData.Curve_Obs_Animation"));
    v.Member(rt::Field("Frame_Obs_Keys", &Curve_Obs_Animation::Frame_Obs_Keys));
  }

 private:
  std::optional<eng::AnimationCurve> _cached;
};

struct Float_Obs_Animation_Define {
  float Start = 0;
  float End = 0;
  float Duration = 0;
  Curve_Obs_Animation ObsCurve;

  // The value at an elapsed time: Start to End along the curve at elapsed / Duration (held at
  // the end once the duration has passed; End at once for a duration of 0).
  float Evaluate(float elapsed);

  template <class V>
  static void Describe(V& v) {
    using D = Float_Obs_Animation_Define;
    v.Type(rt::RecordType("Game.Rozed.GameData.Float_Obs_Animation_Define"));
    v.Member(rt::Field("Start", &D::Start));
    v.Member(rt::Field("End", &D::End));
    v.Member(rt::Field("Duration", &D::Duration));
    v.Member(rt::Field("ObsCurve", &D::ObsCurve));
  }
};

struct ObsAnimDefineVector3 {
  eng::Vector3 Start;
  eng::Vector3 End;
  float Duration = 0;
  Curve_Obs_Animation ObsCurve;

  eng::Vector3 Evaluate(float elapsed);

  template <class V>
  static void Describe(V& v) {
    using D = ObsAnimDefineVector3;
    v.Type(rt::RecordType("Game.Rozed.GameData.ObsAnimDefineVector3"));
    v.Member(rt::Field("Start", &D::Start));
    v.Member(rt::Field("End", &D::End));
    v.Member(rt::Field("Duration", &D::Duration));
    v.Member(rt::Field("ObsCurve", &D::ObsCurve));
  }
};

struct RozedGameSetting2 : Corvel::Object_Singleton_Scriptable<RozedGameSetting2> {
  static constexpr Corvel::CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  Float_Obs_Animation_Define BallAppear;
  Float_Obs_Animation_Define BallAppearScale;
  ObsAnimDefineVector3 BallFirstMove;
  Float_Obs_Animation_Define BallFirstScale;
  ObsAnimDefineVector3 BallMove;
  ObsAnimDefineVector3 BallMoveDisappear;
  Float_Obs_Animation_Define BallMoveDisappearScale;

  // The asset, or the start values without one. Never null.
  static std::shared_ptr<RozedGameSetting2> InstanceOrDefaults();

  template <class V>
  static void Describe(V& v) {
    using S = RozedGameSetting2;
    v.Type(rt::RecordType("Game.Rozed.GameData.RozedGameSetting2"));
    v.Member(rt::Field("BallAppear", &S::BallAppear));
    v.Member(rt::Field("BallAppearScale", &S::BallAppearScale));
    v.Member(rt::Field("BallFirstMove", &S::BallFirstMove));
    v.Member(rt::Field("BallFirstScale", &S::BallFirstScale));
    v.Member(rt::Field("BallMove", &S::BallMove));
    v.Member(rt::Field("BallMoveDisappear", &S::BallMoveDisappear));
    v.Member(rt::Field("BallMoveDisappearScale", &S::BallMoveDisappearScale));
  }
};
RT_JSON_DECLARE(Frame_Obs_Key)
RT_JSON_DECLARE(Curve_Obs_Animation)
RT_JSON_DECLARE(Float_Obs_Animation_Define)
RT_JSON_DECLARE(ObsAnimDefineVector3)
RT_JSON_DECLARE(RozedGameSetting2)

}  // namespace Game::Rozed::GameData
