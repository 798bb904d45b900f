// The bot manager: makes the opponent and the fallback opponent of each dealt or resumed match
// from the leagues' opponents and bot parameters. It keeps no saved data.
#pragma once

#include <memory>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "games/dice/bots/base_roll_mere_bot.h"
#include "games/dice/bots/definition_roll_mere_bot_rules.h"

namespace Rollmere {

class Manager_Roll_Mere_Bot : public KVX::KVXSingletonManagerBehaviour<Manager_Roll_Mere_Bot> {
 public:
  static constexpr int32_t OPPONENT_BOT_UNIQUE_ID = 5001;

  void HandleNewGameStarted() { RefreshOpponentBot(); }
  void HandleResumedGame() { RefreshOpponentBot(); }
  // Replaces both bots with new ones: the fallback bot has the first opponent participant's id
  // and name and the first-game parameters; the opponent is built the same way in a first
  // game, else it has id 5001, the localized name ZVM_LEAGUES_PARTICIPANT_NAME_083 and the
  // first of the leagues' new-game bot parameters. Without a leagues manager, an opponent
  // participant or (outside a first game) new-game parameters, the error is logged and the
  // bots it needs are left unset.
  void RefreshOpponentBot();

  const std::shared_ptr<Definition_Roll_Mere_Bot_Parameters>& hintBotParamsDefintion() const {
    return _hintBotParamsDefinition;
  }

  void DoFirstUpdate() override {}
  void DoUpdate(KVX::KVXTimeVals) override {}
  void SaveMyData(KVX::KVXIStorageWriter*) override {}
  void LoadMyData(KVX::KVXIStorageReader*) override {}

  std::shared_ptr<Definition_Roll_Mere_Bot_Parameters> ftueBotParamsDefinition;
  std::shared_ptr<Definition_Roll_Mere_Bot_Parameters> _hintBotParamsDefinition;
  std::shared_ptr<Base_Roll_Mere_Bot> currOpponentBot;
  std::shared_ptr<Base_Roll_Mere_Bot> currFallbackOpponentBot;

 private:
  // The match driver's first-game deal flag; no deal is a first game until the driver exists.
  static bool IsFTUEDeal() { return false; }
};

}  // namespace Rollmere
