#include "app/root/minigame_ports.h"

#include "cash/missions/mini_game_popup_manager.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/slice_ui_fruit.h"

namespace Corvel::App {

void RegisterMiniGamePorts() {
  // The bee game for the undersea banner, the roulette for the turntable, the lucky cards for
  // the flip-card banner and the fruit slice for the cut-fruit one.
  Mini_Game_Popup::SetMiniGameOpener([](MiniGameType type) {
    switch (type) {
      case MiniGameType::Undersea: MiniGame::Bumblebee_UI::Open(); return;
      case MiniGameType::Turntable: MiniGame::Game_UI_Roulette::Open(); return;
      case MiniGameType::FlipCard: MiniGame::Game_UI_Lucky_Card::Open(); return;
      case MiniGameType::CutFruit: MiniGame::Slice_UI_Fruit::Open(); return;
      case MiniGameType::Attendance:
      case MiniGameType::League: return;
    }
  });
}

}  // namespace Corvel::App
