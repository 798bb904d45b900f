// Puts the Rozed game on the scene's RozedInstance: the driver for the context's mode (a
// replay or a match), the listener that takes it back to the lobby or reloads the scene, and
// the match builder through which a starting room gets its first local save.
#pragma once

#include <memory>

#include "games/session/rozed/game_base.h"

namespace Corvel::Game::Rozed {

// The scene instance as the drivers' listener.
class InstanceListener final : public GameBase::IListener {
 public:
  void OnBackToFront() override { RozedInstance::OnBackToFront(); }
  void OnBackToLobby() override { RozedInstance::OnBackToLobby(); }
};

// Installs the driver maker and the new-match builder, and fills the rules' slots: the bingo
// letters a game reaches go to the cash missions, and the daub's test switch is read from the
// Rozed presentation settings (development builds). The application calls it at start-up.
void InstallRozedSession();
// The driver for the context's mode, created on the instance.
std::shared_ptr<GameBase> CreateDriver(RozedInstance& instance);

}  // namespace Corvel::Game::Rozed
