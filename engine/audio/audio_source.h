// A sound source on a scene object. Headless there is no audio device: a source keeps what
// playback code sets (its volume so far), so fades and mixers have something to drive and
// tests something to read.
#pragma once

#include "engine/core/component.h"

namespace eng {

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;

  // 0 (silent) to 1 (full); values outside are clamped, as a device's mixer does.
  float Volume() const { return volume_; }
  void SetVolume(float value);

 private:
  float volume_ = 1.0f;
};

}  // namespace eng
