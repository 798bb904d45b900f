// The tutorial steps that stage one move inside a game started in tutorial mode: Solitaire's
// card, stock, pile and button steps, Rozed's ball, cell, bingo and board steps, and the bubble
// shooter's outlines and waits. They reach the games' screens through the ports of
// in_game_ports.h.
#pragma once

namespace Corvel::Data {
class Manager_Tutorial;
}

namespace Corvel::Data::Tutorial {

// The tutorial-area outline the Solitaire steps lay over the pieces they copy.
inline constexpr const char* TutorialAreaPath =
    "Assets/Bundles/Solitaire/Ingame_Bundle/Prefab/UI_Tutorial_Area";

void RegisterSolitaireCommands(Manager_Tutorial& manager);
void RegisterRozedCommands(Manager_Tutorial& manager);
void RegisterBubbleCommands(Manager_Tutorial& manager);

}  // namespace Corvel::Data::Tutorial
