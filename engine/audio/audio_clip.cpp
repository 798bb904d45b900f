/*
 * Keeps a clip's measurements and moves its load state between Unloaded, Loaded and Failed,
 * counting real loads and unloads only.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

namespace eng {

AudioClip::AudioClip(std::string name, int64_t samples, int32_t channels, int32_t frequency,
                     bool has_data)
    : name_(std::move(name)),
      samples_(samples < 0 ? 0 : samples),
      channels_(channels),
      frequency_(frequency),
      has_data_(has_data) {}

double AudioClip::Length() const {
  return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0.0;
}

bool AudioClip::LoadAudioData() {
  // Only Loaded returns early; a Failed clip goes through the check again.
  if (load_state_ == AudioDataLoadState::Loaded) return true;
  if (!has_data_) {
    load_state_ = AudioDataLoadState::Failed;
    return false;
  }
  load_state_ = AudioDataLoadState::Loaded;
  ++load_count_;
  return true;
}

void AudioClip::UnloadAudioData() {
  if (load_state_ == AudioDataLoadState::Unloaded) return;
  // Leaving Failed also resets the state to Unloaded, but no data was dropped, so it is not
  // counted.
  const bool was_loaded = load_state_ == AudioDataLoadState::Loaded;
  load_state_ = AudioDataLoadState::Unloaded;
  if (was_loaded) ++unload_count_;
}

}  // namespace eng
