/*
 * Keeps a track's curves by property name, replaces a curve that is set again, and hands back the
 * caller's fallback where none exists.
 */
#include "engine/anim/timeline.h"

namespace eng {

void TrackCurves::SetCurve(std::string_view property, AnimationCurve curve) {
  curves_.insert_or_assign(std::string(property), std::move(curve));
}

const AnimationCurve* TrackCurves::Curve(std::string_view property) const {
  // The map's std::less<> lets it search by string_view without building a string.
  auto found = curves_.find(property);
  return found == curves_.end() ? nullptr : &found->second;
}

float TrackCurves::Evaluate(std::string_view property, float time, float fallback) const {
  const AnimationCurve* curve = Curve(property);
  return curve ? curve->Evaluate(time) : fallback;
}

void TrackAsset::CreateCurves(std::string clipName) {
  if (!curves_) curves_ = std::make_shared<TrackCurves>(std::move(clipName));
}

}  // namespace eng
