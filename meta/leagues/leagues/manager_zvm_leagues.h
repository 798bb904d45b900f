// The league framework's manager. A game derives its own manager from it and supplies the
// framework manager's life-cycle operations and the game hooks; its shared instance may be
// missing, and callers then fall back on their own defaults. It answers the score-category
// sets of the configuration, the active league players and the bot parameters of a new game,
// applies a finished game's league points and ranking, closes a league game (bots that reached
// the tier's threshold leave, the tier is refilled from unseen bots, the next game's players
// are chosen) and finds participant definitions in the configuration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"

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

  static bool IsLeaguesEnabled();

  // Game hooks (the defaults of a game that plays no league games).
  virtual bool IsDynamicDifficultyEnabled() { return false; }
  virtual bool IsLeaguesAvailable() { return true; }
  virtual bool CanForfeitLeaguesGame() { return false; }
  virtual void ForfeitLeaguesGame() {}
  virtual void DealNextLeaguesGame() {}
  virtual void ResumeGame() {}
  virtual bool IsLeaguesGameActive() { return false; }
  virtual bool IsCurrentDealLeaguesGame() { return false; }
  // Chooses the next game's players: the human first, then bots of the tier that are not
  // among the invalidated players (by unique id), the prioritized ones first, then those
  // ranked nearest to the human. Places the tier cannot fill (it logs that it ran out of
  // players) keep the last game's players: its human, then its opponents.
  virtual void AssignLeaguesPlayers(const std::vector<Data_ZVM_Leagues_Participant>* newPlayers,
                                    const std::vector<std::vector<Data_ZVM_Leagues_Participant>>* prioritizedPlayerLists,
                                    const std::vector<bool>* shuffleFlags,
                                    std::vector<Data_ZVM_Leagues_Participant>* invalidatedPlayers);
  virtual void ShowAvatarSelectorView() {}
  virtual std::string GetUsersCurrentName() { return std::string(); }
  virtual std::string GetUsersCurrAvatar() { return std::string(); }
  virtual std::string GetAvatarForUniqueBotId(int32_t) { return std::string(); }

  // The participant definition with that id: the shared pool first, then each tier's special
  // bots in tier order; none when absent.
  std::shared_ptr<const Definition_ZVM_Leagues_Participant> FindParticipantDefinitionFromConfig(int32_t uniqueId) const;
  // Player i of the next game; none for an index outside the list.
  const Data_ZVM_Leagues_Participant* GetActiveLeaguesPlayer(int32_t i) const;
  int32_t GetPlayerCurrentPoints() const;
  // The tier at the player's index; none without one.
  const Definition_ZVM_Leagues_Tier* GetCurrentLeagueTier() const;

  // A finished game: players[j] is the game's player for activeLeaguesPlayers[j]. Previous
  // points and ranks are refreshed, the finishing order's placement points are applied to
  // the tier's participants (never below 0) and the tier is ranked again.
  void UpdateLeaguesPointsForGameResult(const std::vector<const ZVMILeaguesPlayer*>& players);
  // The next game's players in finishing order of the game (the human wins ties).
  std::vector<Data_ZVM_Leagues_Participant> GetRankedLeaguesPlayersByTotalScores(
      const std::vector<const ZVMILeaguesPlayer*>& players) const;
  // Placement points; a placement outside the list logs and gives 0.
  int32_t GetPointsForGameResultPlacement(int32_t placement) const;
  // Closes a league game (see the file comment); counts one more game since the daily bot
  // progression.
  void OnLeaguesGameCompleted();
  void OnLeaguesGameWon() {}
  void OnLeaguesGameLost() {}
  void UpdateRanking();
  void RefreshPointsAndRanks();

  int32_t humanPlayerCurrentLeagueTier = 0;
  rt::DateTime lastDailyBotProgressDateTime;
  int32_t numGamesPlayedSinceLastDailyBotProgression = 0;
  int32_t humanPlayerHighestRatingEarned = 0;
  // The tier in ranking order, the human included.
  std::vector<Data_ZVM_Leagues_Participant> sortedParticipantsInTier;
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> botsSeenByPlayer;
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> botsPromotedSeenByPlayer;

  // The platform game's bot seed (the game record's "yacht_bot_seed").
  int32_t platformGameBotSeed() const { return platformGameBotSeed_; }
  void SetPlatformGameBotSeed(int32_t seed) { platformGameBotSeed_ = seed; }

  std::shared_ptr<Configuration_ZVM_Leagues> leaguesConfiguration;
  // The players of the current league game, the human included.
  std::vector<Data_ZVM_Leagues_Participant> activeLeaguesPlayers;

 protected:
  Manager_ZVM_Leagues() = default;

 private:
  bool ShouldPromoteParticipant(const Data_ZVM_Leagues_Participant& participant) const;
  int32_t TierSize() const;
  void UpdateShouldPromoteBots();
  void AddBotsToLeaguesParticipantsUntilFull();

  int32_t platformGameBotSeed_ = 0;
};

}  // namespace ZVM::Leagues
