/*
 * Forwards sound codes to the shared sound manager with a fixed 1.0 and the pop haptic to the
 * shared haptic manager, keeping no state.
 */
#include "games/session/bubble/screen/bubble_sounds.h"

#include "appcore/services/haptic_patterns.h"
#include "appcore/services/manager_haptic.h"
#include "ui/kit/manager_sound.h"

namespace Game::Bubble {

void BubbleSounds::Play(std::string_view code) {
  Corvel::UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}

void BubbleSounds::HeavyImpact() {
  ::Game::Manager_Haptic::Instance().PlayPreset(::Game::HapticPatterns::PresetType::HeavyImpact);
}

}  // namespace Game::Bubble
