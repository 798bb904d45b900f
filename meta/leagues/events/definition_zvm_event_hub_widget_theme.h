// Plain data shared by the kinds of timed event: the colours and background settings with
// which an event dresses its card in the events hub, and one track of an event's music.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace ZVM::Events {

class Settings_Background_Image {
 public:
  eng::Image::Type backgroundImageType = eng::Image::Type::Simple;
  bool preserveAspectRatio = false;
  float pixelsPerUnitMultiplier = 1.0f;
};

class Definition_ZVM_Event_Hub_Widget_Theme {
 public:
  eng::Color headerColor{0, 0, 0, 1};
  eng::Color footerColor{0, 0, 0, 1};
  Settings_Background_Image backgroundImageSettings;
};

class MusicTrack {
 public:
  MusicTrack() = default;
  MusicTrack(std::shared_ptr<eng::AudioClip> argAudioClip, float argVolume)
      : volume(argVolume), audioClip(std::move(argAudioClip)) {}

  float volume = 1.0f;
  std::shared_ptr<eng::AudioClip> audioClip;
};

}  // namespace ZVM::Events
