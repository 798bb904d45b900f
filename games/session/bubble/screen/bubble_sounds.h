// The sound codes of the bubble shooter's screens, played through the UI kit's sound manager,
// and the pop haptic.
#pragma once

#include <string_view>

namespace Game::Bubble {

struct BubbleSounds {
  static constexpr std::string_view Shot = "S_BUBBLE_BUBBLESHOT";
  static constexpr std::string_view Reflect = "S_BUBBLE_REFLECT_1";
  static constexpr std::string_view Hit = "S_BUBBLE_BUBBLEHIT";
  static constexpr std::string_view Splice = "S_BUBBLE_SPLICE";
  static constexpr std::string_view Regen = "S_BUBBLE_BUBBLEREGEN";

  static void Play(std::string_view code);
  // The heavy-impact haptic preset.
  static void HeavyImpact();
};

}  // namespace Game::Bubble
