// The shell's audio manager for tests: a bank the test fills with named clips, and the names of
// the clips asked for since the last look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"

namespace recording_shell_audio {

class RecordingShellAudio : public ZVM::Shell::Manager_ZVM_Audio {
 public:
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }

  // The clip names of the requests made and not yet disposed, in order; then every sound stops.
  std::vector<std::string> TakePlayed() {
    std::vector<std::string> names;
    for (const auto* list : {&activeRequests(), &requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) names.push_back(request->requestedHook->clip()->Name());
      }
    }
    StopAllAudio(false);
    return names;
  }

  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

// A one-second hook of a clip with that name.
inline ZVM::Shell::Hook_ZVM_Audio_Ptr Sound(const char* name) {
  return std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
      std::make_shared<eng::AudioClip>(name, 100, 1, 1000), false);
}

}  // namespace recording_shell_audio
