/*
 * Rebuilds the pair of opponent bots in one pass, dropping the old ones before anything is
 * checked. Each early return therefore leaves null pointers instead of bots from a previous match,
 * and users of the two bot fields must expect null.
 */
#include "games/dice/bots/manager_roll_mere_bot.h"

#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "games/dice/bots/smartest_roll_mere_bot.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace Rollmere {

void Manager_Roll_Mere_Bot::RefreshOpponentBot() {
  currOpponentBot.reset();
  currFallbackOpponentBot.reset();
  const auto& leagues = ZVM::Leagues::Manager_ZVM_Leagues::instance();
  if (!leagues) {
    KVX::KVXLogger::LogError("Manager_Roll_Mere_Bot.RefreshOpponentBot: no leagues manager");
    return;
  }
  const auto opponents = leagues->GetActiveOpponentParticipants();
  const auto newGameBots = leagues->GetBotsForNewGame();
  if (opponents.empty() || !ftueBotParamsDefinition) {
    KVX::KVXLogger::LogError(
        "Manager_Roll_Mere_Bot.RefreshOpponentBot: no opponent participant or first-game "
        "parameters");
    return;
  }
  const auto& first = opponents.front();
  // Made before the new-game parameters are checked, so a failure there still leaves a fallback
  // bot.
  currFallbackOpponentBot = std::make_shared<Smartest_Roll_Mere_Bot>(
      first.uniqueId, first.name, ftueBotParamsDefinition->GetBotParameters());
  if (IsFTUEDeal()) {
    currOpponentBot = std::make_shared<Smartest_Roll_Mere_Bot>(
        first.uniqueId, first.name, ftueBotParamsDefinition->GetBotParameters());
    return;
  }
  // The empty test must come first, since front() on an empty vector is undefined; a null first
  // entry is treated the same way.
  if (newGameBots.empty() || !newGameBots.front()) {
    KVX::KVXLogger::LogError(
        "Manager_Roll_Mere_Bot.RefreshOpponentBot: no bot parameters for a new game");
    return;
  }
  currOpponentBot = std::make_shared<Smartest_Roll_Mere_Bot>(
      OPPONENT_BOT_UNIQUE_ID,
      KVX::Localization::LocStringExtentions::Get(
          KVX::Localization::LocKeyFromName("ZVM_LEAGUES_PARTICIPANT_NAME_083")),
      newGameBots.front());
}

}  // namespace Rollmere
