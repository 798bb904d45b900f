#include "engine/audio/audio_source.h"

#include "engine/math/mathf.h"

namespace eng {

void AudioSource::SetVolume(float value) { volume_ = Mathf::Clamp01(value); }

}  // namespace eng
