// A timeline audio track that carries the sound code whose volume the timeline controller
// gives it.
#pragma once

#include <string>

#include "engine/anim/timeline.h"

class Track_Custom_Audio_Track : public eng::AudioTrack {
 public:
  using eng::AudioTrack::AudioTrack;
  std::string _SoundCode;
};
