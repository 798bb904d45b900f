// The league framework's manager. A game derives its own manager from it and supplies the
// framework manager's life-cycle operations; its shared instance may be missing, and callers
// then fall back on their own defaults. So far it answers the score-category sets of the
// configuration, the active league players and the bot parameters of a new game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace ZVM::Leagues {

class Manager_ZVM_Leagues : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Leagues> {
 public:
  // The first score-type set of the configuration with that league id; none when there is
  // no configuration or no such set.
  std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes> TargetLeagueIDSCoreTypes(
      int32_t leagueID) const;

  // The active league players that are not the human, in their stored order.
  std::vector<Data_ZVM_Leagues_Participant> GetActiveOpponentParticipants() const;

  // Bot parameters for the opponents of a new league game (players per game - 1 entries):
  // the tier selected by the platform game's bot seed has its assets shuffled (seeded from
  // the clock) and the first entries are taken, cycling when there are fewer assets than
  // needed. A seed past the last tier, or a negative one, is replaced by 0 in the game record
  // and tier 0 is used. Empty without a configuration or tiers.
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> GetBotsForNewGame();

  // The platform game's bot seed (the game record's "yacht_bot_seed").
  int32_t platformGameBotSeed() const { return platformGameBotSeed_; }
  void SetPlatformGameBotSeed(int32_t seed) { platformGameBotSeed_ = seed; }

  std::shared_ptr<Configuration_ZVM_Leagues> leaguesConfiguration;
  // The players of the current league game, the human included.
  std::vector<Data_ZVM_Leagues_Participant> activeLeaguesPlayers;

 protected:
  Manager_ZVM_Leagues() = default;

 private:
  int32_t platformGameBotSeed_ = 0;
};

}  // namespace ZVM::Leagues
