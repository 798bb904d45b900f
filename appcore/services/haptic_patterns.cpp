/*
 * Forwards haptic calls to the shared haptic manager and holds no state. Both pattern forms end in
 * PlayPreset, and the manager decides whether anything vibrates. PresetName and ToClip only build
 * text and play nothing.
 */
#include "appcore/services/haptic_patterns.h"

#include "appcore/services/manager_haptic.h"
#include "engine/runtime/number_format.h"

namespace Game {

std::string HapticPatterns::PresetName(PresetType preset) {
  switch (preset) {
    case PresetType::Selection:
      return "Selection";
    case PresetType::Success:
      return "Success";
    case PresetType::Warning:
      return "Warning";
    case PresetType::Failure:
      return "Failure";
    case PresetType::LightImpact:
      return "LightImpact";
    case PresetType::MediumImpact:
      return "MediumImpact";
    case PresetType::HeavyImpact:
      return "HeavyImpact";
    case PresetType::RigidImpact:
      return "RigidImpact";
    case PresetType::SoftImpact:
      return "SoftImpact";
  }
  // Reached when a number outside the enum was cast to it: 12 gives "12".
  return std::to_string(static_cast<int32_t>(preset));
}

void HapticPatterns::PlayPreset(PresetType preset) {
  Manager_Haptic::Instance().PlayPreset(preset);
}

void HapticPatterns::PlayConstant(float amplitude, float frequency, float duration) {
  Manager_Haptic::Instance().PlayConstant(amplitude, frequency, duration);
}

void HapticPatterns::PlayPattern(const std::vector<float>& /*times*/,
                                 const std::vector<int32_t>& /*amplitudes*/) {
  PlayPreset(PresetType::MediumImpact);
}

void HapticPatterns::PlayPattern(const Pattern* pattern) {
  if (pattern == nullptr) return;
  PlayPreset(PresetType::MediumImpact);
}

std::string HapticPatterns::ToClip(const Pattern& pattern) {
  // The lengths must match because the loop below reads both arrays with one index. Two empty
  // arrays pass this test and give the empty text too.
  if (!pattern.times || !pattern.amplitudes || pattern.times->size() != pattern.amplitudes->size())
    return {};
  std::string clip;
  for (size_t i = 0; i < pattern.times->size(); ++i) {
    // Times 0 and 2 with amplitudes 1 and 3 give "0:1,2:3".
    if (i > 0) clip += ',';
    clip += rt::ToString((*pattern.times)[i]);
    clip += ':';
    clip += rt::ToString((*pattern.amplitudes)[i]);
  }
  return clip;
}

}  // namespace Game
