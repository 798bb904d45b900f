// The audio library's bundle entry types: "AudioClip" entries (WAV files, see
// engine/assets/FORMAT.md) load as eng::AudioClip. Call RegisterAudioAssets() at start-up,
// and again after rt::StaticReset (which returns the decoders to the engine's own).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace eng {

// What a WAV file's header says about its sound.
struct WavInfo {
  int32_t channels = 0;
  int32_t frequency = 0;
  int32_t bits_per_sample = 0;
  int64_t samples = 0;  // sample frames
};

// Reads a RIFF/WAVE file's "fmt " and "data" chunks (PCM or IEEE float); nullopt for bytes
// that are no such file or whose data chunk does not fit inside them.
std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes);

void RegisterAudioAssets();

}  // namespace eng
