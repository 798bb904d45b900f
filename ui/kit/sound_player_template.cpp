/*
 * Assembles the template at run time: each call creates a new scene object and gives its audio
 * source the header's constants, with play-on-awake switched off.
 */
#include "ui/kit/sound_player_template.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

namespace Corvel::UI::Templates {

eng::SceneObject* SoundPlayer() {
  eng::SceneObject* root = eng::SceneObject::Create(SoundPlayerName);
  auto* source = root->AddComponent<eng::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetPriority(SoundPlayerPriority);
  source->SetSpatialBlend(SoundPlayerSpatialBlend);
  source->SetOutputGroup(SoundPlayerOutputGroup);
  return root;
}

}  // namespace Corvel::UI::Templates
