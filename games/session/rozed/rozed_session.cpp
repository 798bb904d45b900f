#include "games/session/rozed/rozed_session.h"

#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/replay_game.h"

namespace Corvel::Game::Rozed {

std::shared_ptr<GameBase> CreateDriver(RozedInstance& instance) {
  std::shared_ptr<GameBase> driver;
  if (Context_Game::Instance().IsReplay()) {
    driver = std::make_shared<ReplayGame>();
  } else {
    driver = std::make_shared<MatchGame>();
  }
  driver->Create(instance.RozedEventRouter, std::make_shared<InstanceListener>());
  return driver;
}

void InstallRozedSession() {
  RozedInstance::SetDriverMaker([](RozedInstance& instance) { return CreateDriver(instance); });
  App::RozedGameImpl::SetNewMatchMaker([]() -> std::shared_ptr<GameLogic::Rozed::GameData> {
    auto match = std::make_shared<MatchGame>();
    auto game = match->CreateMatch(nullptr, nullptr);
    if (!game) return nullptr;
    return std::make_shared<GameLogic::Rozed::GameData>(GameLogic::Rozed::GameData::Create(*game));
  });
}

}  // namespace Corvel::Game::Rozed
