#include "app/root/matching_screen_ports.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "games/session/widgets/game_widgets.h"
#include "lobby/lobby_templates.h"
#include "lobby/matching_windows.h"

namespace Corvel::App {

void RegisterMatchingScreenPort() {
  Lobby::Matching_UI_Common::SetFxTimerStarter([](eng::Behaviour& fxTimer) {
    if (auto* ring = dynamic_cast<Timer_Matching_UI_Common*>(&fxTimer)) ring->StartTimer();
  });
}

eng::SceneObject* ShippedMatchingScreen() {
  eng::SceneObject* screen =
      Lobby::Templates::MatchingScreen({2, 3, 4, 5}, [](eng::SceneObject& ring) -> eng::Behaviour* {
        auto* timer = ring.AddComponent<Timer_Matching_UI_Common>();
        timer->ProgressBar = ring.AddComponent<eng::Image>();
        // The hand that turns once round the ring with each count.
        eng::SceneObject* hand = eng::UiBuilder::Node(&ring, "Hand", {0, 0}, {8, 60});
        hand->AddComponent<eng::Image>()->SetRaycastTarget(false);
        timer->RotationTarget = hand->GetTransform();
        return timer;
      });
  // Shown for the whole countdown, up to its closing sound.
  screen->GetComponent<Lobby::Matching_UI_Common>()->Delay = 4.0f;
  return screen;
}

}  // namespace Corvel::App
