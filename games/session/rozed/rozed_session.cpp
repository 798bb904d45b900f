/*
 * Connects the Rozed rules and game instance to the session layer by installing callbacks.
 * InstallRozedSession only stores them; drivers, matches and lookups are made when a callback
 * runs. It has to run before an instance needs its driver.
 */
#include "games/session/rozed/rozed_session.h"

#include "cash/missions/manager_cash_mission.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_ports.h"
#include "games/rules/rozed/rozed_settings.h"
#include "games/session/common/context_game.h"
#include "games/session/game_impl/game_impl.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/replay_game.h"
#include "games/session/rozed/rozed_game_setting.h"

namespace Corvel::Game::Rozed {

std::shared_ptr<GameBase> CreateDriver(RozedInstance& instance) {
  std::shared_ptr<GameBase> driver;
  // The replay flag is read once per driver, so changing it later does not switch a driver already
  // made.
  if (Context_Game::Instance().IsReplay()) {
    driver = std::make_shared<ReplayGame>();
  } else {
    driver = std::make_shared<MatchGame>();
  }
  // The driver is tied to the instance's event router and a new listener before anyone receives
  // it.
  driver->Create(instance.RozedEventRouter, std::make_shared<InstanceListener>());
  return driver;
}

void InstallRozedSession() {
  RozedInstance::SetDriverMaker([](RozedInstance& instance) { return CreateDriver(instance); });
  App::RozedGameImpl::SetNewMatchMaker([]() -> std::shared_ptr<GameLogic::Rozed::GameData> {
    // This MatchGame is temporary and released when the callback returns; only the data made from
    // its game is handed out, or null if no game was created.
    auto match = std::make_shared<MatchGame>();
    auto game = match->CreateMatch(nullptr, nullptr);
    if (!game) return nullptr;
    return std::make_shared<GameLogic::Rozed::GameData>(GameLogic::Rozed::GameData::Create(*game));
  });
  // The rules' bingo letters count towards the cash missions.
  GameLogic::Rozed::RozedRulesPorts::SetLetterReached([](int32_t letter) {
    // Looked up at each letter, so a letter reached while there is no mission manager is simply
    // not counted.
    if (Manager_CashMission* missions = Manager_CashMission::Instance())
      missions->LevelCanRozed(letter);
  });
#ifndef CORVEL_LIVE_ENVIRONMENT
  // The daub's test switch is the presentation settings' (the debug options panel turns it).
  GameLogic::Rozed::RozedRulesSettings::SetIsTestSource(
      [] { return ::Game::Rozed::GameData::RozedGameSetting::InstanceOrDefaults()->ReadIsTest(); });
#endif
}

}  // namespace Corvel::Game::Rozed
