#include "app/root/matching_screen_ports.h"

#include "games/session/widgets/game_widgets.h"
#include "lobby/matching_windows.h"

namespace Corvel::App {

void RegisterMatchingScreenPort() {
  Lobby::Matching_UI_Common::SetFxTimerStarter([](eng::Behaviour& fxTimer) {
    if (auto* ring = dynamic_cast<Timer_Matching_UI_Common*>(&fxTimer)) ring->StartTimer();
  });
}

}  // namespace Corvel::App
