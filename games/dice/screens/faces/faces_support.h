// What the face screens share: the dice animation settings of the dice UI manager (their
// defaults while it has none), the plus game's face art and a text by its key name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/parameters_roll_mere_animations.h"

namespace Rollmere {

class Definitions_Roll_Mere_Face;

namespace faces_support {

const Parameters_Roll_Mere_Animations& Parameters();
// The plus game type's face definitions (none while the settings carry none).
std::shared_ptr<const Definitions_Roll_Mere_Face> PlusDefinitions();
// The localised text of a key given by name; empty for an unknown name.
std::string Text(std::string_view keyName);
// A hook of the dice sound bank, when there is a bank and the hook is set.
void PlaySound(HookPtr Hooks_Roll_Mere_Audio::*hook);
// The same after a delay in seconds.
void PlaySoundAfter(HookPtr Hooks_Roll_Mere_Audio::*hook, float delay);
// Seconds of the hook's clip; 0 without a bank, a hook or a clip.
float SoundLength(HookPtr Hooks_Roll_Mere_Audio::*hook);
// The bank's settings, when there is a bank.
const Hooks_Roll_Mere_Audio* SoundBank();
// A mild vibration when a vibration manager exists.
void VibrateMild();

}  // namespace faces_support
}  // namespace Rollmere
