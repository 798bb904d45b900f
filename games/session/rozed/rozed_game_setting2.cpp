/*
 * Evaluates the called balls' motions from stored curve keys. An Evaluate call turns elapsed time
 * into a fraction of the duration, shapes it with the curve and blends Start to End by the result.
 * The curve is built from the keys on first use and cached, so later evaluations reuse it until
 * OnChangedCurve drops it.
 */
#include "games/session/rozed/rozed_game_setting2.h"

#include <algorithm>

#include "appcore/scenes/settings_json.h"
#include "engine/runtime/json_record.h"

namespace Game::Rozed::GameData {

RT_JSON_DEFINE(Frame_Obs_Key)
RT_JSON_DEFINE(Curve_Obs_Animation)
RT_JSON_DEFINE(Float_Obs_Animation_Define)
RT_JSON_DEFINE(ObsAnimDefineVector3)
RT_JSON_DEFINE(RozedGameSetting2)

Frame_Obs_Key::Frame_Obs_Key(const eng::Keyframe& key)
    : time(key.time), value(key.value), inTangent(key.inTangent), outTangent(key.outTangent) {}

eng::Keyframe Frame_Obs_Key::ToKeyframe() const {
  return eng::Keyframe{time, value, inTangent, outTangent};
}

void Curve_Obs_Animation::OnChangedCurve() {
  std::vector<Frame_Obs_Key> keys;
  for (const eng::Keyframe& key : Curve.Keys()) keys.emplace_back(key);
  Frame_Obs_Keys = std::move(keys);
  // Without this reset GetCurve would go on returning the shape built from the previous keys.
  _cached.reset();
}

std::vector<eng::Keyframe> Curve_Obs_Animation::GetKeyframes() const {
  std::vector<eng::Keyframe> keys;
  if (!Frame_Obs_Keys) return keys;
  for (const Frame_Obs_Key& key : *Frame_Obs_Keys) keys.push_back(key.ToKeyframe());
  return keys;
}

const eng::AnimationCurve& Curve_Obs_Animation::GetCurve() {
  // Keys written straight into Frame_Obs_Keys after this first build have no effect, since only
  // OnChangedCurve clears the cache.
  if (!_cached) _cached = eng::AnimationCurve(GetKeyframes());
  return *_cached;
}

namespace {

// The curve's value at the elapsed fraction; a curve without keys runs linearly.
float Progress(Curve_Obs_Animation& curve, float elapsed, float duration) {
  // The zero-duration case avoids a division by zero and counts as finished. Only the input is
  // clamped, so a curve that goes above 1 can still carry the value past End.
  const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
  const eng::AnimationCurve& shape = curve.GetCurve();
  return shape.Length() == 0 ? t : shape.Evaluate(t);
}

}  // namespace

float Float_Obs_Animation_Define::Evaluate(float elapsed) {
  // With Start 10, End 20, Duration 2 and no keys, an elapsed 0.5 gives a fraction of 0.25 and a
  // value of 12.5.
  return Start + (End - Start) * Progress(ObsCurve, elapsed, Duration);
}

eng::Vector3 ObsAnimDefineVector3::Evaluate(float elapsed) {
  // One progress value serves all three axes, so the path is a straight line whatever the curve.
  const float p = Progress(ObsCurve, elapsed, Duration);
  return {Start.x + (End.x - Start.x) * p, Start.y + (End.y - Start.y) * p,
          Start.z + (End.z - Start.z) * p};
}

std::shared_ptr<RozedGameSetting2> RozedGameSetting2::InstanceOrDefaults() {
  if (auto settings = Instance()) return settings;
  return std::make_shared<RozedGameSetting2>();
}

}  // namespace Game::Rozed::GameData
