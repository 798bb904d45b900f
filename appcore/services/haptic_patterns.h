// The preset, constant and pattern calls of a haptics library, kept for the code written
// against it and routed to the haptic manager: presets and constants as they are, every
// pattern as the medium impact preset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class HapticPatterns {
 public:
  HapticPatterns() = delete;

  // Also the index into the haptic manager's per-preset tables.
  enum class PresetType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
  };
  // The member's name, or its number when the value names no member.
  static std::string PresetName(PresetType preset);

  // Times and amplitudes of a pattern; a missing array is none.
  struct Pattern {
    Pattern(std::optional<std::vector<float>> times, std::optional<std::vector<float>> amplitudes)
        : times(std::move(times)), amplitudes(std::move(amplitudes)) {}
    std::optional<std::vector<float>> times;
    std::optional<std::vector<float>> amplitudes;
  };

  static void PlayPreset(PresetType preset);
  static void PlayConstant(float amplitude, float frequency, float duration);
  // Both forms play the medium impact preset; the pattern's values are not used. A null
  // pattern plays nothing.
  static void PlayPattern(const std::vector<float>& times, const std::vector<int32_t>& amplitudes);
  static void PlayPattern(const Pattern* pattern);

  // "time:amplitude" per index, joined by ","; each number in its general form. The empty
  // text when an array is missing or the lengths differ.
  static std::string ToClip(const Pattern& pattern);
};

}  // namespace Game
