/*
 * Forwards the UI kit's questions about the current game, and its requests to start a replay or
 * the tutorial, to the one game context.
 */
#include "app/root/game_session_port_fill.h"

#include <memory>
#include <utility>

#include "games/rules/common/corvel_module.h"
#include "games/session/common/context_game.h"
#include "ui/kit/game_session_port.h"

namespace Corvel::App {

namespace game_session_port_fill {

using Game::Context_Game;

class GameSession final : public UIKit::IGameSessionPort {
 public:
  // Before any game was started there is no context, and so no tutorial: none is made to say so.
  bool IsTutorial() override {
    // The validity test has to stay on the left: && stops there when it is false, so Instance() is
    // not reached without a context.
    return Context_Game::IsValidInstance() && Context_Game::Instance().IsTutorial();
  }
  bool IsTutorialLeague() override {
    return Context_Game::IsValidInstance() && Context_Game::Instance().IsTutorialLeague();
  }
  std::optional<int32_t> ModuleVersion() override {
    const auto module = Context_Game::Instance().GetModule();
    // A context without a module gives an empty optional, which callers can tell apart from a
    // version of 0.
    if (!module) return std::nullopt;
    return module->GetVersion();
  }
  bool StartReplay(const Shared::GameData& data, const std::string& roomId,
                   std::shared_ptr<Shared::Detail_Game_Room_Result> resultDetail) override {
    return Context_Game::Instance().StartReplay(data, roomId, std::move(resultDetail));
  }
  void StartTutorial(bool enterByGameGuide) override {
    Context_Game::Instance().StartTutorial(enterByGameGuide);
  }
};

}  // namespace game_session_port_fill

// The adapter keeps no state and looks the context up on each call, so it can be registered before
// any game exists.
void RegisterGameSessionPort() {
  UIKit::GameSessionPort::Set(std::make_shared<game_session_port_fill::GameSession>());
}

}  // namespace Corvel::App
