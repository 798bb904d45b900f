// The league framework's manager: the league state of the one human player (the tier, its
// participants with their points and ranks, the next game's players, the bots already met and
// the days of the bots' simulated progress), saved and loaded through the framework's storage
// and repaired while loading. A game derives its own manager from it and supplies the game
// hooks; its shared instance may be missing, and callers then fall back on their own defaults.
// A finished game's placement points change the tier's ranking; bots that reach the tier's
// threshold leave it and the tier is refilled; the player climbs when its points reach the
// threshold and never falls back. Once a day, at load, the bots play simulated games for the
// league games the player finished; the top tier's last bot is exchanged once a week. Dynamic
// difficulty lowers the tier the games are played at after losing streaks. A launch link
// ("lrst" tier, "lrsth" check) lifts the player to a tier when its check is the MD5 of the
// tier text and a salt that is a setting of the app: unset, every restore is a mismatch.
//
// Calls out to the UI and to the audio manager may destroy this manager; nothing of it is
// touched after such a call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"

#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/leagues/leagues/audio_zvm_leagues.h"
#include "meta/leagues/leagues/configuration_zvm_leagues.h"
#include "meta/leagues/leagues/controller_zvm_leagues_dynamic_difficulty.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace ZVM::Leagues {

class Manager_ZVM_Leagues : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Leagues> {
 public:
  static constexpr int32_t IDEAL_RANK_ABOVE_MIN = -5;
  static constexpr int32_t IDEAL_RANK_ABOVE_MAX = -3;
  static constexpr int32_t IDEAL_RANK_BELOW_MIN = 1;
  static constexpr int32_t IDEAL_RANK_BELOW_MAX = 5;
  static constexpr float POINTS_VARIANCE_RATIO = 0.5f;
  static constexpr const char* RESTORE_TIER_PARAM = "lrst";
  static constexpr const char* RESTORE_HASH_PARAM = "lrsth";

  // Framework life cycle: the UI is created on wake; the first update initializes it and
  // carries out a restore link that came before; the per-frame update does nothing.
  void OnCreate() override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  // The salt of the restore check (14 hexadecimal characters in the links' producer's
  // configuration); none until the app sets it.
  static const std::optional<std::string>& restoreMd5Salt();
  static void SetRestoreMd5Salt(std::optional<std::string> salt);

  // The first score-type set of the configuration with that league id; none when there is
  // no configuration or no such set.
  std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes> TargetLeagueIDSCoreTypes(
      int32_t leagueID) const;

  // The active league players that are not the human, in their stored order.
  std::vector<Data_ZVM_Leagues_Participant> GetActiveOpponentParticipants() const;

  // Bot parameters for the opponents of a new league game (players per game - 1 entries):
  // the tier selected by the platform game's bot seed has its assets shuffled (seeded from
  // the match seed, else from the clock) and the first entries are taken, cycling when there are
  // fewer assets than needed. A seed past the last tier, or a negative one, is replaced by 0 in the
  // game record and tier 0 is used. Empty without a configuration or tiers.
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> GetBotsForNewGame();
  // Parameters for num opponents from the tier the platform game's bot seed selects (see
  // above); empty without a configuration or tiers.
  virtual std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> GetRandomBotParameters(
      int32_t num);

  static bool IsLeaguesEnabled();
  bool IsTierMaxLeague(int32_t tier) const;
  // 20 in the top tier, 10 in the others.
  int32_t GetNumParticipantsInLeagueTier(int32_t tier) const {
    return IsTierMaxLeague(tier) ? 20 : 10;
  }
  // The player's tier: its size, and the promoted bots a new tier takes back (8 in the top
  // tier, 4 in the others).
  int32_t NUM_PARTICIPANTS_IN_LEAGUE_TIER() const {
    return GetNumParticipantsInLeagueTier(humanPlayerCurrentLeagueTier);
  }
  int32_t NUM_PROMOTED_BOTS_ADDED() const { return IsAtMaxLeagueTier() ? 8 : 4; }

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
  virtual void AssignLeaguesPlayers(
      const std::vector<Data_ZVM_Leagues_Participant>* newPlayers,
      const std::vector<std::vector<Data_ZVM_Leagues_Participant>>* prioritizedPlayerLists,
      const std::vector<bool>* shuffleFlags,
      std::vector<Data_ZVM_Leagues_Participant>* invalidatedPlayers);
  virtual void PromoteLeaguesTier();
  virtual void ShowAvatarSelectorView() {}
  virtual std::string GetUsersCurrentName() { return std::string(); }
  virtual std::string GetUsersCurrAvatar() { return std::string(); }
  virtual std::string GetAvatarForUniqueBotId(int32_t) { return std::string(); }
  virtual void LogPromoteLeaguesTier() {}
  // Analytics hooks of the leagues screens (the league sends nothing by itself).
  virtual void LogLeaguesHubUIShown() {}
  virtual void LogLeaguesFTUEShown() {}
  virtual void LogLeaguesPromoted() {}
  virtual void LogDismissLeaguesPromotedPopup() {}
  // The game's cash display after a league deal started from the hub.
  virtual void RefreshCashBubble() {}

  // The participant at that 1-based rank of the tier; none outside the tier.
  const Data_ZVM_Leagues_Participant* GetActiveParticipant(int32_t rank) const;
  // In the top tier the final-tier text, else the required-points text with the tier's
  // threshold ("N0": grouped thousands, no decimals).
  std::string GetProgressForNextTierFormattedText() const;
  // The tier below while the human is flagged as promoting, else the current tier.
  const Definition_ZVM_Leagues_Tier* GetLastSeenLeagueTier() const;
  const Definitions_ZVM_Leagues_Prefab* GetLeaguesPrefabDefs() const {
    return leaguesPrefabDefs.get();
  }

  // The participant definition with that id: the shared pool first, then each tier's special
  // bots in tier order; none when absent.
  std::shared_ptr<const Definition_ZVM_Leagues_Participant> FindParticipantDefinitionFromConfig(
      int32_t uniqueId) const;
  // Player i of the next game; none for an index outside the list.
  const Data_ZVM_Leagues_Participant* GetActiveLeaguesPlayer(int32_t i) const;
  const std::vector<Data_ZVM_Leagues_Participant>& GetActiveParticipants() const {
    return activeLeaguesPlayers;
  }
  // Whether a participant of the tier holds exactly that definition object.
  bool IsParticipantDefinitionInCurrentActiveTier(
      const std::shared_ptr<const Definition_ZVM_Leagues_Participant>& definition) const;
  // The sounds; logs when the league has none.
  const Hooks_ZVM_Leagues_Audio* GetAudioHooks() const;
  int32_t GetPlayerCurrentPoints() const;
  // The human's record in the tier (the name may be set through it); none before the league
  // is loaded.
  Data_ZVM_Leagues_Participant* humanPlayerParticipantData();
  const Data_ZVM_Leagues_Participant* humanPlayerParticipantData() const;
  const Data_ZVM_Leagues_Participant* GetHumanPlayerParticipantData() const {
    return humanPlayerParticipantData();
  }
  // Sets the human's name wherever its record is held (the tier and the next game).
  void SetHumanPlayerName(const std::string& name);
  // The player's tier index, lowered by dynamic difficulty when asked for and enabled, within
  // the configured tiers.
  int32_t GetHumanPlayerCurrentLeagueTier(bool considerDynamicDifficulty) const;
  // The adjusted index when asked for and enabled, else the stored one.
  int32_t GetCurrentLeagueTierId(bool considerDynamicDifficulty) const;
  // The tier at GetHumanPlayerCurrentLeagueTier; none without tiers.
  const Definition_ZVM_Leagues_Tier* GetCurrentLeagueTier(
      bool considerDynamicDifficulty = false) const;
  std::string GetCurrentLeagueTierName(bool considerDynamicDifficulty) const;
  // The title of the first tier that is the top tier or whose threshold lies above the highest
  // points ever held; empty (and logged) with no tiers.
  std::string GetPlayerHighestEarnedTierName() const;
  // 0 for tiers below 1, else the threshold of the tier below (a tier past the last logs and
  // is taken as the last).
  int32_t GetPointsRequiredToReachTier(int32_t tier) const;
  int32_t GetPreviousPointsToCompleteTier() const;
  int32_t GetRequiredProgressForNextTier() const;
  float GetPercentageProgressForNextTier() const;
  bool IsAtMinLeagueTier() const { return humanPlayerCurrentLeagueTier == 0; }
  bool IsAtMaxLeagueTier() const { return IsTierMaxLeague(humanPlayerCurrentLeagueTier); }
  int32_t GetPlayersHighestEarnedRating() const { return humanPlayerHighestRatingEarned; }
  void UpdateHumanPlayerHighestRatingIfNeeded();
  void ResetPlayersHighestEarnedRating() { humanPlayerHighestRatingEarned = 0; }
  // False once after a restore link, otherwise true.
  bool ShouldShowAdForDeal();

  // A launch link: restores the tier it names when its check holds (now when the first
  // update has run, else at the first update).
  void AttemptRestoreFromUrl(const std::string& url);

  // The next game's players: the human, then bots ranked three to five places above or one
  // to five below it (every bot above tier 3), then the others, each list shuffled.
  std::vector<Data_ZVM_Leagues_Participant> GetNewActiveLeaguesPlayers();
  void SetActivePlayers(std::vector<Data_ZVM_Leagues_Participant> players) {
    activeLeaguesPlayers = std::move(players);
  }

  // Promotion: the player climbs while it qualifies, the new tier is built; bots that qualify
  // leave, the tier is filled and the next players chosen.
  void UpdateLeaguesPromotionParticipantLogic();
  // That flow, then the promotion popup and its sound.
  void UpdateLeaguesPromotionDataAndDisplayPopup();
  // Runs the promotion flow when the human qualifies and no league game is in progress.
  void CheckForMissedPromotionFlow();
  // A fresh tier around the player's (already raised) tier index.
  void GenerateNewActiveParticipantsForTierPromotion();
  // Starting points of a new tier's places, spread over its range.
  std::vector<int32_t> GetPointDistributionForCurrentTier() const;
  void RefreshIsPromoting();
  void UpdatePreviousPoints();
  void UpdatePreviousRanks();

  // Shows the info popup while it is still to be shown automatically.
  void ShowLeaguesInfoPopupIfNeeded();
  void OnLeaguesInfoPopupShown() { autoShowLeaguesInfoPopup = false; }
  // The hub in its end-of-game form, then the next-button sound.
  void OnEndGameFlowFinishedForLeaguesDeal();

  void PlayAudio(LeaguesAudioType type);
  void PlayAudioIndex(LeaguesAudioType type, int32_t index, bool repeatLastElement);

  // Daily bot progress (at load): games the player finished since the last update, times the
  // tier's modifier (truncated, at least 1, at most the tier's maximum), are simulated once a
  // calendar day; in the top tier only while the player ranks in the top three.
  void UpdateDailyBotProgressIfNeeded();
  void MarkBotUpdateAsHavingHappenedToday() {
    lastDailyBotProgressDateTime = rt::DateTime::Now().Date();
  }
  // In the top tier, on or after the scheduled day, the last-ranked bot is exchanged.
  void CheckForWeeklyGrandMasterTierBotReplacement();
  // The coming Sunday (a week ahead on a Sunday), when nothing is scheduled.
  void ScheduleWeeklyGrandMasterBotReplacement();

  // A finished game: players[j] is the game's player for activeLeaguesPlayers[j]. Previous
  // points and ranks are refreshed, the finishing order's placement points are applied to
  // the tier's participants (never below 0) and the tier is ranked again.
  void UpdateLeaguesPointsForGameResult(const std::vector<const ZVMILeaguesPlayer*>& players);
  // The next game's players in finishing order of the game (the human wins ties).
  virtual std::vector<Data_ZVM_Leagues_Participant> GetRankedLeaguesPlayersByTotalScores(
      const std::vector<const ZVMILeaguesPlayer*>& players) const;
  // The participant's 0-based place in a finishing order (matched by id and humanity); -1
  // when it is not there.
  virtual int32_t GetPlacementByPlayerFromRankedLeaguesPlayers(
      const Data_ZVM_Leagues_Participant& participant,
      const std::vector<Data_ZVM_Leagues_Participant>& ranked) const;
  // The first index holding that player; -1 when none (null entries never match).
  static int32_t GetPlayerIndex(const ZVMILeaguesPlayer* player,
                                const std::vector<const ZVMILeaguesPlayer*>& players);
  // Placement points; a placement outside the list logs and gives 0.
  int32_t GetPointsForGameResultPlacement(int32_t placement) const;
  // The points the player earns in that game, without applying them: players[j] is the game's
  // player for next-game player j; the placement is where that next-game player finishes
  // (the human wins ties, among bots the earlier next-game place; the lowest total first when
  // the league says so). 0 for a player not listed or without a next-game place.
  int32_t GetPointsForPlayer(const ZVMILeaguesPlayer* player,
                             const std::vector<const ZVMILeaguesPlayer*>& players) const;
  // The tier below the current one, the first tier at the bottom; none without tiers.
  const Definition_ZVM_Leagues_Tier* GetPreviousLeagueTier() const;
  // Closes a league game (see the file comment); counts one more game since the daily bot
  // progression.
  void OnLeaguesGameCompleted();
  // With dynamic difficulty enabled, the controller counts the win or the loss.
  void OnLeaguesGameWon();
  void OnLeaguesGameLost();
  void UpdateRanking();
  void RefreshPointsAndRanks();

  int32_t humanPlayerCurrentLeagueTier = 0;
  rt::DateTime lastDailyBotProgressDateTime;
  rt::DateTime scheduledWeeklyGrandMasterBotReplacementDateTime;
  int32_t numGamesPlayedSinceLastDailyBotProgression = 0;
  int32_t humanPlayerHighestRatingEarned = 0;
  bool shouldAutoShowLeaguesInfoPopup = true;
  bool autoShowLeaguesInfoPopup = true;
  bool hasBeenInitialized = false;
  bool willDisableNextAdDueToRestore = false;
  // A restore link received before the first update.
  static inline std::string leaguesRestoreCode;
  static inline std::string leaguesRestoreHash;
  Controller_ZVM_Leagues_Dynamic_Difficulty dynamicDifficultyController;
  std::shared_ptr<Manager_ZVM_Leagues_UI> uiManager;
  std::shared_ptr<const Hooks_ZVM_Leagues_Audio> leaguesAudioHooks;
  std::shared_ptr<const Definitions_ZVM_Leagues_Prefab> leaguesPrefabDefs;
  // The tier in ranking order, the human included.
  std::vector<Data_ZVM_Leagues_Participant> sortedParticipantsInTier;
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> botsSeenByPlayer;
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> botsPromotedSeenByPlayer;

  // The platform game's bot seed (the game record's "yacht_bot_seed").
  int32_t platformGameBotSeed() const { return platformGameBotSeed_; }
  void SetPlatformGameBotSeed(int32_t seed) { platformGameBotSeed_ = seed; }
  // The seed of the match being dealt: the new game's bots are shuffled from it (none: from the
  // clock), so that a match replays with its seed.
  void SetMatchSeed(std::optional<int32_t> seed) { matchSeed_ = seed; }

  std::shared_ptr<Configuration_ZVM_Leagues> leaguesConfiguration;
  // The players of the current league game, the human included.
  std::vector<Data_ZVM_Leagues_Participant> activeLeaguesPlayers;

 protected:
  Manager_ZVM_Leagues() = default;

 public:
  bool ShouldPromoteParticipant(const Data_ZVM_Leagues_Participant& participant) const;
  void UpdateShouldPromoteBots();
  void AddBotsToLeaguesParticipantsUntilFull();
  // Bots that reached the threshold leave the tier, which is then filled again.
  void PromoteBots();

 private:
  int32_t TierSize() const;
  int32_t TierCount() const;
  void AttemptLeaguesRestore(const std::string& tierText, const std::string& hashText);
  void ReadSavedLeague(KVX::KVXIStorageReader* reader);
  void RepairLoadedLeague();
  void SimulateDailyBotProgressGame();
  bool IsIdealPlayerForNextGame(const Data_ZVM_Leagues_Participant& bot, int32_t humanRank) const;
  Data_ZVM_Leagues_Participant GenerateHumanParticipant();
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> GetUnseenBots() const;
  std::vector<Data_ZVM_Leagues_Participant> GetNewOrderedLeaguesParticipants(
      std::vector<Data_ZVM_Leagues_Participant> unseenBotsData,
      std::vector<Data_ZVM_Leagues_Participant> specialBotsData,
      std::vector<Data_ZVM_Leagues_Participant> shouldPromoteBotsData,
      std::vector<Data_ZVM_Leagues_Participant> promotedBotsData,
      std::vector<Data_ZVM_Leagues_Participant> seenBotsData,
      const Data_ZVM_Leagues_Participant& human);
  // Runs a call-out to the UI with the UI object kept alive; false when it destroyed this
  // manager.
  template <class Call>
  bool CallUI(Call call);

  int32_t platformGameBotSeed_ = 0;
  std::optional<int32_t> matchSeed_;
};

}  // namespace ZVM::Leagues
