// The sound player as the client ships it: the object every voice of the sound manager is
// copied from, named in the system-resource catalogue (AudioSourcePrefab). Its audio source
// sets the mixer's settings every platform sound plays with.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Templates {

// The resource name (below "UI/Prefabs/") the client registers the template under.
inline constexpr const char* SoundPlayerName = "AudioSourcePrefab";
// The mixer's settings of the shipped player: plain stereo (interface and effect sounds are not
// placed in space), above the default priority, through the effects' group.
inline constexpr int SoundPlayerPriority = 64;
inline constexpr float SoundPlayerSpatialBlend = 0.0f;
inline constexpr const char* SoundPlayerOutputGroup = "SFX";

// The player: one object with its audio source, which never starts by itself.
eng::SceneObject* SoundPlayer();

}  // namespace Corvel::UI::Templates
