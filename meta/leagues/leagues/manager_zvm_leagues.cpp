/*
 * Keeps the player's league: a tier of one human and many bots, the players of the next game, and
 * the pools of bots that refill the tier. A game result adds points and re-sorts the tier;
 * completing the game then replaces bots that climbed out and draws new opponents, unless the
 * human is due to climb, in which case the promotion path rebuilds the tier.
 * sortedParticipantsInTier is the central state, and activeLeaguesPlayers holds copies matched to
 * it by id. Loading restores and repairs both. UI calls may destroy the manager, so they go
 * through CallUI, whose result tells whether to go on.
 */
#include "meta/leagues/leagues/manager_zvm_leagues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/random.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/list_extensions.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_device.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/loc_string.h"

namespace ZVM::Leagues {

namespace {

using Definition = std::shared_ptr<const Definition_ZVM_Leagues_Participant>;

// No value means that no salt was configured, which differs from an empty one:
// AttemptLeaguesRestore refuses all links while it is unset.
std::optional<std::string> g_restore_salt;
// Registers a reset for the static state, so that neither the salt nor a restore link still
// waiting survives a static reset. OnCreate mentions this variable so that it counts as used.
const bool g_leagues_registered = rt::StaticReset::Register([] {
  g_restore_salt.reset();
  Manager_ZVM_Leagues::leaguesRestoreCode.clear();
  Manager_ZVM_Leagues::leaguesRestoreHash.clear();
});

// These strings name the saved values, so changing one orphans what players have already stored.
// Keys ending in an underscore are prefixes that Numbered completes with an index, such as
// CurrentTierParticipantData_0.
constexpr const char* KEY_TIER_INDEX = "CurrentTierIndex";
constexpr const char* KEY_PARTICIPANT = "CurrentTierParticipantData_";
constexpr const char* KEY_ACTIVE_PLAYER = "CurrentLeaguesGamePlayerIDs_";
constexpr const char* KEY_SEEN_COUNT = "BotsSeenByPlayerCount";
constexpr const char* KEY_SEEN = "BotsSeenByPlayerList_";
constexpr const char* KEY_PROMOTED_COUNT = "BotsPromotedAbovePlayerCount";
constexpr const char* KEY_PROMOTED = "BotsPromotedAbovePlayerList_";
constexpr const char* KEY_DAILY_DATE = "LeaguesDailyBotProgressDate";
constexpr const char* KEY_WEEKLY_DATE = "LeaguesWeeklyGrandMasterReplacementDate";
constexpr const char* KEY_GAMES_SINCE_DAILY = "LeaguesGamesPlayedSinceLastDailyUpdate";
constexpr const char* KEY_HIGHEST_RATING = "LeaguesPlayerHighestRatingEarned";
constexpr const char* KEY_AUTO_SHOW_INFO = "LeaguesAutoShowLeaguesInfoPopup";

std::string Numbered(const char* prefix, std::size_t i) {
  return prefix + std::to_string(i);
}

// Compares shared pointers, not ids. This works because the definitions in the pools come from the
// configuration's own objects, so one bot has one address.
bool HoldsDefinition(const std::vector<Definition>& list, const Definition& definition) {
  return std::find(list.begin(), list.end(), definition) != list.end();
}

}  // namespace

// ---- Participants ----

void Data_ZVM_Leagues_Participant::SetParticipantDefinition(Definition definition) {
  participantDefinition = std::move(definition);
  // A null definition clears the reference but leaves the id, name and avatar as they were.
  if (!participantDefinition) return;
  uniqueId = participantDefinition->uniqueId;
  // A definition without a valid name key is logged and the previous name stays; the avatar is
  // still taken over.
  if (!participantDefinition->GetName().IsValid()) {
    KVX::KVXLogger::LogErrorFormat("Leagues participant name was not set for participant ID: {0}",
                                   uniqueId);
  } else {
    name = KVX::Localization::LocStringExtentions::Get(participantDefinition->GetName());
  }
  avatar = participantDefinition->avatar;
}

void Data_ZVM_Leagues_Participant::NotifyHumanPointsSet() {
  // The manager looks the human up in its own tier list, so points set on a copy outside that list
  // do not raise the highest rating.
  if (Manager_ZVM_Leagues* manager = Manager_ZVM_Leagues::instance().Get())
    manager->UpdateHumanPlayerHighestRatingIfNeeded();
}

bool Data_ZVM_Leagues_Participant::ShouldPromote() const {
  const Manager_ZVM_Leagues* manager = Manager_ZVM_Leagues::instance().Get();
  return manager != nullptr && manager->ShouldPromoteParticipant(*this);
}

// Name, avatar and definition are not stored, because loading gets them from the user's profile or
// the configuration. The promoting flag and the points of the last game are not stored either. The
// keys are the same for all participants, so the manager saves each one under its own prefix.
void Data_ZVM_Leagues_Participant::SaveMyData(KVX::KVXIStorageWriter* writer) {
  writer->SetInt("ParticipantID", uniqueId);
  writer->SetBool("IsHumanPlayer", isHumanPlayer);
  writer->SetInt("PreviousRank", previousRankInTier);
  writer->SetInt("CurrentRank", currentRankInTier);
  writer->SetInt("PreviousPoints", previousPoints);
  writer->SetInt("CurrentPoints", currentPoints);
}

void Data_ZVM_Leagues_Participant::LoadMyData(KVX::KVXIStorageReader* reader) {
  uniqueId = reader->GetInt("ParticipantID", 0);
  isHumanPlayer = reader->GetBool("IsHumanPlayer", false);
  previousRankInTier = reader->GetInt("PreviousRank", 0);
  currentRankInTier = reader->GetInt("CurrentRank", 0);
  previousPoints = reader->GetInt("PreviousPoints", 0);
  currentPoints = reader->GetInt("CurrentPoints", 0);
  Manager_ZVM_Leagues* manager = Manager_ZVM_Leagues::instance().Get();
  // Without a manager only the stored numbers are filled in; name, avatar and definition stay
  // unset.
  if (manager == nullptr) return;
  if (isHumanPlayer) {
    name = manager->GetUsersCurrentName();
    avatar = manager->GetUsersCurrAvatar();
    return;
  }
  // If the configuration no longer has the bot, its definition stays null. ReadSavedLeague relies
  // on that to drop the entry.
  Definition definition = manager->FindParticipantDefinitionFromConfig(uniqueId);
  if (definition) {
    SetParticipantDefinition(std::move(definition));
  } else {
    KVX::KVXLogger::LogErrorFormat("Failed to load participant definition with ID of {0}",
                                   uniqueId);
  }
}

// The first definition with this league id wins. Null entries are skipped, and the result is null
// when nothing matches or no configuration is set.
std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes>
Manager_ZVM_Leagues::TargetLeagueIDSCoreTypes(int32_t leagueID) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->slotTypesForLeagueID) {
    if (definition && definition->leaguesID == leagueID) return definition;
  }
  return nullptr;
}

// Returns copies, so changing them leaves the players of the next game untouched.
std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetActiveOpponentParticipants()
    const {
  std::vector<Data_ZVM_Leagues_Participant> opponents;
  for (const Data_ZVM_Leagues_Participant& player : activeLeaguesPlayers) {
    if (!player.isHumanPlayer) opponents.push_back(player);
  }
  return opponents;
}

std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> Manager_ZVM_Leagues::GetBotsForNewGame() {
  if (!leaguesConfiguration || leaguesConfiguration->tierDefinitions.empty()) return {};
  // One place is kept for the human: a game of four players asks for three bots.
  return GetRandomBotParameters(leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() - 1);
}

std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> Manager_ZVM_Leagues::GetRandomBotParameters(
    int32_t num) {
  if (!leaguesConfiguration || leaguesConfiguration->tierDefinitions.empty()) return {};
  const auto tierCount = static_cast<int32_t>(leaguesConfiguration->tierDefinitions.size());
  // The seed serves as a tier index here. A value outside the tiers falls back to the first tier
  // and is stored that way: with five tiers, 7 becomes 0.
  if (platformGameBotSeed_ < 0 || platformGameBotSeed_ >= tierCount) platformGameBotSeed_ = 0;
  return leaguesConfiguration->tierDefinitions[static_cast<std::size_t>(platformGameBotSeed_)]
      .GetRandomBotParameters(num, matchSeed_);
}

// Ranks start at 1, so rank 1 is index 0. The pointer leads into the tier list and is valid only
// until that list is changed or re-sorted.
const Data_ZVM_Leagues_Participant* Manager_ZVM_Leagues::GetActiveParticipant(int32_t rank) const {
  if (rank < 1 || static_cast<std::size_t>(rank) > sortedParticipantsInTier.size()) return nullptr;
  return &sortedParticipantsInTier[static_cast<std::size_t>(rank - 1)];
}

std::string Manager_ZVM_Leagues::GetProgressForNextTierFormattedText() const {
  if (!leaguesConfiguration) return std::string();
  if (IsAtMaxLeagueTier())
    return KVX::Localization::LocStringExtentions::Get(
        leaguesConfiguration->hubNextTierFinalTierText);
  // This is the tier's whole completion threshold, not the points still missing. N0 means no
  // decimals and the culture's digit grouping, so 1500 reads 1,500 in US English.
  const std::string points = rt::ToString(static_cast<int>(GetRequiredProgressForNextTier()), "N0",
                                          rt::Culture::Current());
  return KVX::Localization::LocStringExtentions::Get(
      leaguesConfiguration->hubNextTierRequiredPointsText.locKey(), points);
}

const Definition_ZVM_Leagues_Tier* Manager_ZVM_Leagues::GetLastSeenLeagueTier() const {
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  // While the human's promoting flag is set, the tier last seen is still the one below the current
  // tier.
  if (human != nullptr && human->isPromoting) return GetPreviousLeagueTier();
  return GetCurrentLeagueTier(false);
}

// A negative result puts a ahead of b, as more points come first. On equal points the human goes
// above bots, except at zero points, where he goes below them: at 50 each the human leads, at 0
// each the bot does. Two tied bots keep the order of their previous ranks.
int Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(const Data_ZVM_Leagues_Participant& a,
                                                          const Data_ZVM_Leagues_Participant& b) {
  if (a.currentPoints != b.currentPoints) return a.currentPoints > b.currentPoints ? -1 : 1;
  if (&a == &b) return 0;
  if (a.isHumanPlayer != b.isHumanPlayer) {
    const Data_ZVM_Leagues_Participant& human = a.isHumanPlayer ? a : b;
    const bool humanAbove = human.currentPoints != 0;
    return (a.isHumanPlayer == humanAbove) ? -1 : 1;
  }
  if (a.previousRankInTier != b.previousRankInTier)
    return a.previousRankInTier < b.previousRankInTier ? -1 : 1;
  // Bots that tie in everything compare as equal, and the stable sort in UpdateRanking then leaves
  // them in their current order.
  return 0;
}

bool Manager_ZVM_Leagues::IsLeaguesEnabled() {
  Manager_ZVM_Leagues* manager = instance().Get();
  return manager != nullptr && manager->IsLeaguesAvailable();
}

std::shared_ptr<const Definition_ZVM_Leagues_Participant>
Manager_ZVM_Leagues::FindParticipantDefinitionFromConfig(int32_t uniqueId) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->participantDefinitions) {
    if (definition && definition->uniqueId == uniqueId) return definition;
  }
  // Special bots belong to single tiers and are not among the general participants looked through
  // above, so they need a search of their own.
  for (const Definition_ZVM_Leagues_Tier& tier : leaguesConfiguration->tierDefinitions) {
    for (const auto& definition : tier.specialBotDefinitions) {
      if (definition && definition->uniqueId == uniqueId) return definition;
    }
  }
  return nullptr;
}

const Data_ZVM_Leagues_Participant* Manager_ZVM_Leagues::GetActiveLeaguesPlayer(int32_t i) const {
  if (i < 0 || i >= static_cast<int32_t>(activeLeaguesPlayers.size())) return nullptr;
  return &activeLeaguesPlayers[static_cast<std::size_t>(i)];
}

bool Manager_ZVM_Leagues::IsParticipantDefinitionInCurrentActiveTier(
    const std::shared_ptr<const Definition_ZVM_Leagues_Participant>& definition) const {
  return std::any_of(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                     [&](const Data_ZVM_Leagues_Participant& participant) {
                       return participant.participantDefinition == definition;
                     });
}

const Hooks_ZVM_Leagues_Audio* Manager_ZVM_Leagues::GetAudioHooks() const {
  // The missing hooks are logged at each call and null is returned, so callers test the result
  // before playing anything.
  if (!leaguesAudioHooks) KVX::KVXLogger::LogError("Leagues | Audio hooks are not defined.");
  return leaguesAudioHooks.get();
}

int32_t Manager_ZVM_Leagues::GetPlayerCurrentPoints() const {
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  return human != nullptr ? human->currentPoints : 0;
}

// The pointer leads into the tier list. Adding, erasing or sorting entries makes it stale or lets
// it point at another participant, so callers copy the human before they rebuild the list.
Data_ZVM_Leagues_Participant* Manager_ZVM_Leagues::humanPlayerParticipantData() {
  for (auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) return &participant;
  }
  return nullptr;
}

const Data_ZVM_Leagues_Participant* Manager_ZVM_Leagues::humanPlayerParticipantData() const {
  // The cast lets both overloads share one loop; the other overload changes nothing.
  return const_cast<Manager_ZVM_Leagues*>(this)->humanPlayerParticipantData();
}

void Manager_ZVM_Leagues::SetHumanPlayerName(const std::string& name) {
  // The next game's players are copies of tier entries, so the name has to be set in both lists.
  for (auto* list : {&sortedParticipantsInTier, &activeLeaguesPlayers}) {
    for (auto& participant : *list) {
      if (participant.isHumanPlayer) participant.name = name;
    }
  }
}

int32_t Manager_ZVM_Leagues::TierCount() const {
  return leaguesConfiguration ? static_cast<int32_t>(leaguesConfiguration->tierDefinitions.size())
                              : 0;
}

bool Manager_ZVM_Leagues::IsTierMaxLeague(int32_t tier) const {
  // Tiers count from 0: with five tiers, index 4 is the top one.
  return tier + 1 == TierCount();
}

int32_t Manager_ZVM_Leagues::GetHumanPlayerCurrentLeagueTier(bool considerDynamicDifficulty) const {
  const int32_t count = TierCount();
  // Leaves before the clamp, whose upper bound would be -1 here; std::clamp requires that the
  // lower bound is not above the upper one.
  if (count == 0) return 0;
  int32_t tier = humanPlayerCurrentLeagueTier;
  if (considerDynamicDifficulty &&
      const_cast<Manager_ZVM_Leagues*>(this)->IsDynamicDifficultyEnabled()) {
    tier += dynamicDifficultyController.GetTierAdjustment(humanPlayerCurrentLeagueTier,
                                                          *leaguesConfiguration);
  }
  // Keeps an adjusted tier inside the configuration: with five tiers, tier 4 moved up by one stays
  // 4, and tier 0 moved down by one stays 0.
  return std::clamp(tier, 0, count - 1);
}

int32_t Manager_ZVM_Leagues::GetCurrentLeagueTierId(bool considerDynamicDifficulty) const {
  if (considerDynamicDifficulty &&
      const_cast<Manager_ZVM_Leagues*>(this)->IsDynamicDifficultyEnabled()) {
    return GetHumanPlayerCurrentLeagueTier(true);
  }
  // The stored index is returned as it is, without the clamp that GetHumanPlayerCurrentLeagueTier
  // applies.
  return humanPlayerCurrentLeagueTier;
}

const Definition_ZVM_Leagues_Tier* Manager_ZVM_Leagues::GetCurrentLeagueTier(
    bool considerDynamicDifficulty) const {
  // A count of zero also covers a missing configuration, so the dereference below has an object
  // behind it.
  if (TierCount() == 0) return nullptr;
  return &leaguesConfiguration->tierDefinitions[static_cast<std::size_t>(
      GetHumanPlayerCurrentLeagueTier(considerDynamicDifficulty))];
}

std::string Manager_ZVM_Leagues::GetCurrentLeagueTierName(bool considerDynamicDifficulty) const {
  const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier(considerDynamicDifficulty);
  return tier != nullptr ? KVX::Localization::LocStringExtentions::Get(tier->tierTitle)
                         : std::string();
}

std::string Manager_ZVM_Leagues::GetPlayerHighestEarnedTierName() const {
  for (int32_t i = 0; i < TierCount(); ++i) {
    const Definition_ZVM_Leagues_Tier& tier =
        leaguesConfiguration->tierDefinitions[static_cast<std::size_t>(i)];
    // Takes the first tier that the highest rating has not completed. With thresholds of 100 and
    // 250, a rating of 100 has completed the first tier and gives the second. The top tier matches
    // any rating, so the error below is reached only when there are no tiers.
    if (IsTierMaxLeague(i) || tier.pointsToCompleteTier() > humanPlayerHighestRatingEarned) {
      return KVX::Localization::LocStringExtentions::Get(tier.tierTitle);
    }
  }
  KVX::KVXLogger::LogError("Unable to find tier name for this rating!");
  return std::string();
}

int32_t Manager_ZVM_Leagues::GetPointsRequiredToReachTier(int32_t tier) const {
  // Reaching tier n means completing tier n - 1, so the first tier costs nothing and tier 2 costs
  // the threshold stored at index 1.
  if (tier < 1) return 0;
  if (tier > TierCount()) {
    KVX::KVXLogger::LogErrorFormat("Requesting a tier that does not exist: {0}.", tier);
    tier = TierCount();
  }
  // Tested again because lowering the request to TierCount gives 0 when there are no tiers, and
  // the index below would then be -1.
  if (tier < 1) return 0;
  return leaguesConfiguration->tierDefinitions[static_cast<std::size_t>(tier - 1)]
      .pointsToCompleteTier();
}

// This is also the point total at which the current tier begins; new bots and the point
// distribution start from it.
int32_t Manager_ZVM_Leagues::GetPreviousPointsToCompleteTier() const {
  if (humanPlayerCurrentLeagueTier <= 0) return 0;
  return GetPointsRequiredToReachTier(humanPlayerCurrentLeagueTier);
}

int32_t Manager_ZVM_Leagues::GetRequiredProgressForNextTier() const {
  const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier(false);
  return tier != nullptr ? tier->pointsToCompleteTier() : 0;
}

float Manager_ZVM_Leagues::GetPercentageProgressForNextTier() const {
  const int32_t required = GetRequiredProgressForNextTier();
  // Avoids a division by zero when there is no tier or its threshold is zero.
  if (required < 1) return 0.0f;
  // Progress is measured from zero points, not from the start of the tier: 150 points towards 200
  // give 0.75. Points beyond the threshold stay at 1.
  return static_cast<float>(std::clamp(GetPlayerCurrentPoints(), 0, required)) /
         static_cast<float>(required);
}

void Manager_ZVM_Leagues::UpdateHumanPlayerHighestRatingIfNeeded() {
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  // The highest rating only moves up here, so losing points later does not lower it.
  if (human != nullptr && human->currentPoints > humanPlayerHighestRatingEarned) {
    humanPlayerHighestRatingEarned = human->currentPoints;
  }
}

// Asking has a side effect: after a restore the first call returns false and clears the flag, and
// later calls return true. Call it only when an ad is really about to be decided on.
bool Manager_ZVM_Leagues::ShouldShowAdForDeal() {
  if (!willDisableNextAdDueToRestore) return true;
  willDisableNextAdDueToRestore = false;
  return false;
}

int32_t Manager_ZVM_Leagues::TierSize() const {
  return NUM_PARTICIPANTS_IN_LEAGUE_TIER();
}

void Manager_ZVM_Leagues::PromoteBots() {
  // Removal comes first, because the gaps it leaves are what the second step fills.
  UpdateShouldPromoteBots();
  AddBotsToLeaguesParticipantsUntilFull();
}

bool Manager_ZVM_Leagues::ShouldPromoteParticipant(
    const Data_ZVM_Leagues_Participant& participant) const {
  const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier(false);
  // Nobody is promoted out of the top tier. PromoteLeaguesTier depends on this to end its loop.
  if (tier == nullptr || IsAtMaxLeagueTier()) return false;
  // Reaching the threshold exactly is enough.
  return participant.currentPoints >= tier->pointsToCompleteTier();
}

void Manager_ZVM_Leagues::UpdateRanking() {
  // The sort is stable so that bots which compare as equal do not swap places from one call to the
  // next.
  std::stable_sort(
      sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
      [](const Data_ZVM_Leagues_Participant& a, const Data_ZVM_Leagues_Participant& b) {
        return Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(a, b) < 0;
      });
  for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
    // Ranks are written only here after sorting, as index plus one. Code that changes points has
    // to call this method before ranks or list order are used.
    sortedParticipantsInTier[i].currentRankInTier = static_cast<int32_t>(i) + 1;
  }
}

// Has to run before new points are added, since it saves the state before the game as the previous
// points and ranks.
void Manager_ZVM_Leagues::RefreshPointsAndRanks() {
  for (auto& participant : sortedParticipantsInTier) {
    participant.previousPoints = participant.currentPoints;
    participant.pointsReceivedInLastGame = 0;
    participant.previousRankInTier = participant.currentRankInTier;
  }
}

int32_t Manager_ZVM_Leagues::GetPointsForGameResultPlacement(int32_t placement) const {
  // Placement counts from 0 for the winner. A placement outside the table, including the -1 of a
  // player who was not found, is logged and earns 0 points.
  if (leaguesConfiguration && placement >= 0 &&
      placement < static_cast<int32_t>(leaguesConfiguration->pointsForGamePlacement.size())) {
    return leaguesConfiguration->pointsForGamePlacement[static_cast<std::size_t>(placement)];
  }
  KVX::KVXLogger::LogError(
      "Placement exceeds number of placements set by game points. It is likely that you need to "
      "override the "
      "placement settings.");
  return 0;
}

std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetRankedLeaguesPlayersByTotalScores(
    const std::vector<const ZVMILeaguesPlayer*>& players) const {
  // A player in the game and the league participant at the same index belong together, so both
  // lists must be in the same seat order.
  std::vector<Data_ZVM_Leagues_Participant> ranked;
  if (activeLeaguesPlayers.empty()) return ranked;
  const bool lowestWins = leaguesConfiguration && leaguesConfiguration->doesLowestScoreWin;
  // Without a configuration a game counts two players; the methods below that pick or load players
  // use the same fallback.
  const int32_t picks =
      leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  std::vector<bool> picked(activeLeaguesPlayers.size(), false);
  for (int32_t pick = 0; pick < picks; ++pick) {
    int32_t best =
        lowestWins ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    std::size_t kept = 0;
    bool found = false;
    for (std::size_t j = 0; j < activeLeaguesPlayers.size() && j < players.size(); ++j) {
      if (picked[j] || players[j] == nullptr) continue;
      const int32_t score = players[j]->GetTotalScore();
      const bool better = lowestWins ? score < best : score > best;
      // The human wins ties, and between tied bots the earlier seat wins. If the highest score
      // wins and the seats hold 30, 50 and 50 with the human last, the order is seat 2, seat 1,
      // seat 0.
      if (better || (score == best && players[j]->IsHumanPlayer())) {
        best = score;
        kept = j;
        found = true;
      }
    }
    if (found) picked[kept] = true;
    ranked.push_back(activeLeaguesPlayers[kept]);
  }
  return ranked;
}

void Manager_ZVM_Leagues::UpdateLeaguesPointsForGameResult(
    const std::vector<const ZVMILeaguesPlayer*>& players) {
  // Saves points and ranks as the previous ones before anything is added. Doing it later would
  // hide the change this game makes.
  RefreshPointsAndRanks();
  const std::vector<Data_ZVM_Leagues_Participant> ranked =
      GetRankedLeaguesPlayersByTotalScores(players);
  for (std::size_t placement = 0; placement < ranked.size(); ++placement) {
    const int32_t points = GetPointsForGameResultPlacement(static_cast<int32_t>(placement));
    for (auto& participant : sortedParticipantsInTier) {
      // Id and human flag are compared together, so a bot that has the same id as the human is not
      // mistaken for him.
      if (participant.uniqueId != ranked[placement].uniqueId ||
          participant.isHumanPlayer != ranked[placement].isHumanPlayer) {
        continue;
      }
      // Points never drop below zero: 10 points with a result of -25 become 0. The next line still
      // records the full -25 as received in the last game.
      participant.currentPoints = std::max(0, participant.currentPoints + points);
      participant.pointsReceivedInLastGame = points;
      if (participant.isHumanPlayer) {
        // The total is written straight to the field here, so the highest rating is raised in the
        // same step.
        humanPlayerHighestRatingEarned =
            std::max(humanPlayerHighestRatingEarned, participant.currentPoints);
      }
      break;
    }
  }
  // Ranks must be new before the loop below copies the participants, or the next game's players
  // would carry the old ones.
  UpdateRanking();
  // The next game's players are copies: bring their points and ranks up to date.
  for (auto& player : activeLeaguesPlayers) {
    for (const auto& participant : sortedParticipantsInTier) {
      if (participant.uniqueId == player.uniqueId &&
          participant.isHumanPlayer == player.isHumanPlayer) {
        player = participant;
        break;
      }
    }
  }
}

void Manager_ZVM_Leagues::UpdateShouldPromoteBots() {
  // Runs backwards so that erasing an entry does not shift the ones still to be visited. A bot
  // that leaves is remembered at the back of the promoted pool, which makes the back the most
  // recent one.
  for (std::size_t i = sortedParticipantsInTier.size(); i-- > 0;) {
    const Data_ZVM_Leagues_Participant& participant = sortedParticipantsInTier[i];
    if (participant.isHumanPlayer || !ShouldPromoteParticipant(participant)) continue;
    botsPromotedSeenByPlayer.push_back(participant.participantDefinition);
    sortedParticipantsInTier.erase(sortedParticipantsInTier.begin() +
                                   static_cast<std::ptrdiff_t>(i));
  }
}

// Unseen means in neither pool and not in the tier now. Only the general participants are
// considered, not the special bots of the tiers.
std::vector<Definition> Manager_ZVM_Leagues::GetUnseenBots() const {
  std::vector<Definition> unseen;
  if (!leaguesConfiguration) return unseen;
  auto inTier = [&](const Definition& definition) {
    for (const auto& p : sortedParticipantsInTier) {
      // The id is compared as well as the pointer, so a tier entry counts as present even if it
      // does not hold this very definition object.
      if (!p.isHumanPlayer &&
          (p.participantDefinition == definition || p.uniqueId == definition->uniqueId))
        return true;
    }
    return false;
  };
  for (const auto& definition : leaguesConfiguration->participantDefinitions) {
    if (!definition || HoldsDefinition(botsSeenByPlayer, definition) ||
        HoldsDefinition(botsPromotedSeenByPlayer, definition) || inTier(definition)) {
      continue;
    }
    unseen.push_back(definition);
  }
  return unseen;
}

// Refills the tier from three sources in a fixed order: bots seen before, then unseen ones at
// random, then bots that were promoted earlier. When all three run out the tier stays short.
void Manager_ZVM_Leagues::AddBotsToLeaguesParticipantsUntilFull() {
  const int32_t size = TierSize();
  const int32_t start = GetPreviousPointsToCompleteTier();
  auto add = [&](const Definition& definition) {
    Data_ZVM_Leagues_Participant bot(definition);
    // A previous rank just below the tier puts a newcomer behind the established bots when points
    // are equal: in a tier of 20 it is 21.
    bot.previousRankInTier = size + 1;
    // A newcomer starts with the points at which the tier begins, so it enters near the bottom of
    // the table.
    bot.SetPoints(start);
    sortedParticipantsInTier.push_back(std::move(bot));
  };
  auto missing = [&] { return size - static_cast<int32_t>(sortedParticipantsInTier.size()); };
  for (int32_t m = missing(); m > 0 && !botsSeenByPlayer.empty(); --m) {
    add(botsSeenByPlayer.back());
    botsSeenByPlayer.pop_back();
  }
  if (missing() > 0) {
    // Collected only after the seen bots were added, because the check against the tier then
    // leaves those out.
    std::vector<Definition> unseen = GetUnseenBots();
    KVX::ListExtensions::Shuffle(unseen);
    for (std::size_t i = 0; i < unseen.size() && missing() > 0; ++i) add(unseen[i]);
  }
  // Counts down so that erasing at k leaves the lower indexes in place. It takes the oldest
  // entries: with two places free and five bots in the pool, index 1 goes first and then index 0.
  // Indexes beyond the pool are passed over.
  for (int32_t k = missing() - 1; k >= 0; --k) {
    if (k >= static_cast<int32_t>(botsPromotedSeenByPlayer.size())) continue;
    add(botsPromotedSeenByPlayer[static_cast<std::size_t>(k)]);
    botsPromotedSeenByPlayer.erase(botsPromotedSeenByPlayer.begin() + k);
  }
  UpdateRanking();
}

// Fills the next game in steps until it is full: the human, the prioritized lists in their given
// order, the remaining pool by nearness in rank, and last the players of the previous game. A null
// argument skips its step, or for the pool means the current tier.
void Manager_ZVM_Leagues::AssignLeaguesPlayers(
    const std::vector<Data_ZVM_Leagues_Participant>* newPlayers,
    const std::vector<std::vector<Data_ZVM_Leagues_Participant>>* prioritizedPlayerLists,
    const std::vector<bool>* shuffleFlags,
    std::vector<Data_ZVM_Leagues_Participant>* invalidatedPlayers) {
  const int32_t count =
      leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  const std::vector<Data_ZVM_Leagues_Participant>& pool =
      newPlayers ? *newPlayers : sortedParticipantsInTier;
  const Data_ZVM_Leagues_Participant* human = nullptr;
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) human = &participant;
  }
  // Only bots can be ruled out by this list; a human entry in it is ignored, even if it has the
  // same id.
  auto invalid = [&](const Data_ZVM_Leagues_Participant& p) {
    if (invalidatedPlayers == nullptr) return false;
    for (const auto& other : *invalidatedPlayers) {
      if (other.uniqueId == p.uniqueId && !other.isHumanPlayer) return true;
    }
    return false;
  };
  std::vector<Data_ZVM_Leagues_Participant> chosen;
  // The human comes first, so he holds seat 0 whenever the tier has one.
  if (human != nullptr) chosen.push_back(*human);
  auto taken = [&](const Data_ZVM_Leagues_Participant& p) {
    for (const auto& c : chosen) {
      if (c.uniqueId == p.uniqueId && c.isHumanPlayer == p.isHumanPlayer) return true;
    }
    return false;
  };
  if (prioritizedPlayerLists != nullptr) {
    for (std::size_t l = 0; l < prioritizedPlayerLists->size(); ++l) {
      // A list is shuffled unless its flag says it already was.
      std::vector<Data_ZVM_Leagues_Participant> list = (*prioritizedPlayerLists)[l];
      const bool shuffled =
          shuffleFlags != nullptr && l < shuffleFlags->size() && (*shuffleFlags)[l];
      if (!shuffled) KVX::ListExtensions::Shuffle(list);
      for (const auto& p : list) {
        if (static_cast<int32_t>(chosen.size()) >= count) break;
        if (!p.isHumanPlayer && !invalid(p) && !taken(p)) chosen.push_back(p);
      }
    }
  }
  std::vector<Data_ZVM_Leagues_Participant> rest;
  for (const auto& p : pool) {
    if (!p.isHumanPlayer && !invalid(p) && !taken(p)) rest.push_back(p);
  }
  const int32_t humanRank = human != nullptr ? human->currentRankInTier : 0;
  std::stable_sort(rest.begin(), rest.end(), [humanRank](const auto& a, const auto& b) {
    // Nearest rank first, in both directions. For a human at rank 5, ranks 4 and 6 are equally
    // near, and the stable sort keeps them in pool order.
    return std::abs(a.currentRankInTier - humanRank) < std::abs(b.currentRankInTier - humanRank);
  });
  for (const auto& p : rest) {
    if (static_cast<int32_t>(chosen.size()) >= count) break;
    chosen.push_back(p);
  }
  // A tier too small for a game (or not set up yet) keeps the players of the last game in the
  // places it cannot fill, so a game never starts without its human or its opponents.
  if (static_cast<int32_t>(chosen.size()) < count) {
    KVX::KVXLogger::LogError("Ran out of players while assigning the new leagues game.");
    if (human == nullptr) {
      for (const auto& p : activeLeaguesPlayers) {
        if (p.isHumanPlayer) {
          // Inserted at the front so that the human keeps the first seat in this case as well.
          chosen.insert(chosen.begin(), p);
          break;
        }
      }
    }
    for (const auto& p : activeLeaguesPlayers) {
      if (static_cast<int32_t>(chosen.size()) >= count) break;
      if (!p.isHumanPlayer && !taken(p)) chosen.push_back(p);
    }
  }
  // Replaced only now, because the fallback above still reads the previous game's players.
  activeLeaguesPlayers = std::move(chosen);
}

void Manager_ZVM_Leagues::OnLeaguesGameCompleted() {
  // A default DateTime means that no day has been recorded for bot progress yet.
  if (lastDailyBotProgressDateTime == rt::DateTime()) MarkBotUpdateAsHavingHappenedToday();
  const Data_ZVM_Leagues_Participant* human = nullptr;
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) human = &participant;
  }
  // When the human is due for promotion, bots and opponents stay as they are, because the
  // promotion path replaces both. Changing them here would alter the tier he is about to leave.
  if (human == nullptr || !ShouldPromoteParticipant(*human)) {
    PromoteBots();
    SetActivePlayers(GetNewActiveLeaguesPlayers());
  }
  // This count makes the daily bot progress run and sets how many games it simulates.
  numGamesPlayedSinceLastDailyBotProgression += 1;
}

// ---- Life cycle and storage ----

const std::optional<std::string>& Manager_ZVM_Leagues::restoreMd5Salt() {
  return g_restore_salt;
}
void Manager_ZVM_Leagues::SetRestoreMd5Salt(std::optional<std::string> salt) {
  g_restore_salt = std::move(salt);
}

template <class Call>
bool Manager_ZVM_Leagues::CallUI(Call call) {
  // The local copy keeps the UI alive during the call. Without a UI there is nothing to call, and
  // true lets the caller carry on.
  const std::shared_ptr<Manager_ZVM_Leagues_UI> ui = uiManager;
  if (!ui) return true;
  const eng::ObjPtr<Manager_ZVM_Leagues> self(this);
  call(*ui);
  // False means that the call destroyed this manager. The caller must then return at once without
  // touching a member.
  return static_cast<bool>(self);
}

void Manager_ZVM_Leagues::OnCreate() {
  (void)g_leagues_registered;
  KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Leagues>::OnCreate();
  // A UI that was assigned before creation is kept.
  if (!uiManager) uiManager = std::make_shared<Manager_ZVM_Leagues_UI>();
}

void Manager_ZVM_Leagues::DoFirstUpdate() {
  // While leagues are unavailable hasBeenInitialized stays false, so restore links continue to be
  // put aside instead of being tried.
  if (!IsLeaguesEnabled()) return;
  if (!CallUI([](Manager_ZVM_Leagues_UI& ui) { ui.Initialize(); })) return;
  // A link that arrived before this point was put aside by AttemptRestoreFromUrl. Both halves are
  // taken out before the attempt, so it is tried once, whether it succeeds or not.
  if (!leaguesRestoreCode.empty() && !leaguesRestoreHash.empty()) {
    const std::string code = std::move(leaguesRestoreCode);
    const std::string hash = std::move(leaguesRestoreHash);
    // A moved-from string has an unspecified value, so both are cleared explicitly to count as
    // empty.
    leaguesRestoreCode.clear();
    leaguesRestoreHash.clear();
    const eng::ObjPtr<Manager_ZVM_Leagues> self(this);
    AttemptLeaguesRestore(code, hash);
    if (!self) return;
  }
  // From here on AttemptRestoreFromUrl acts at once.
  hasBeenInitialized = true;
}

Data_ZVM_Leagues_Participant Manager_ZVM_Leagues::GenerateHumanParticipant() {
  return Data_ZVM_Leagues_Participant(
      true, 0,
      KVX::Localization::LocStringExtentions::Get(
          KVX::Localization::LocKeyFromName("ZVM_LEAGUES_PARTICIPANT_NAME_YOU")),
      1, GetUsersCurrAvatar());
}

void Manager_ZVM_Leagues::SaveMyData(KVX::KVXIStorageWriter* writer) {
  writer->SetInt(KEY_TIER_INDEX, humanPlayerCurrentLeagueTier);
  // The number of participants is not stored. ReadSavedLeague reads as many as the configuration
  // gives for the saved tier.
  for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
    writer->SaveMyDataWithPrefix(&sortedParticipantsInTier[i], Numbered(KEY_PARTICIPANT, i));
  }
  for (std::size_t i = 0; i < activeLeaguesPlayers.size(); ++i) {
    // The id is enough, because the rest of the player is copied from the tier when loading.
    writer->SetInt(Numbered(KEY_ACTIVE_PLAYER, i), activeLeaguesPlayers[i].uniqueId);
  }
  auto saveList = [&](const char* countKey, const char* itemKey,
                      const std::vector<Definition>& list) {
    // These pools have no fixed size, so the count is stored ahead of the items. An empty slot is
    // written as id 0.
    writer->SetInt(countKey, static_cast<int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
      writer->SetInt(Numbered(itemKey, i), list[i] ? list[i]->uniqueId : 0);
  };
  saveList(KEY_SEEN_COUNT, KEY_SEEN, botsSeenByPlayer);
  saveList(KEY_PROMOTED_COUNT, KEY_PROMOTED, botsPromotedSeenByPlayer);
  writer->SetDateTime(KEY_DAILY_DATE, lastDailyBotProgressDateTime);
  writer->SetDateTime(KEY_WEEKLY_DATE, scheduledWeeklyGrandMasterBotReplacementDateTime);
  writer->SetInt(KEY_GAMES_SINCE_DAILY, numGamesPlayedSinceLastDailyBotProgression);
  writer->SetInt(KEY_HIGHEST_RATING, humanPlayerHighestRatingEarned);
  writer->SetBool(KEY_AUTO_SHOW_INFO, autoShowLeaguesInfoPopup);
  // Loading applies the same condition, so the controller's values are neither written nor read
  // while the feature is off.
  if (IsDynamicDifficultyEnabled()) dynamicDifficultyController.SaveMyData(writer);
}

void Manager_ZVM_Leagues::ReadSavedLeague(KVX::KVXIStorageReader* reader) {
  const int32_t stored = reader->GetInt(KEY_TIER_INDEX, 0);
  // A tier the configuration does not hold (it has fewer tiers now) would never be the top
  // tier, and a human at its threshold would climb without end: the nearest tier is used.
  humanPlayerCurrentLeagueTier = std::clamp(stored, 0, std::max(0, TierCount() - 1));
  // With five tiers left in the configuration, a stored tier of 7 is played as tier 4, and the
  // change is logged.
  if (humanPlayerCurrentLeagueTier != stored) {
    KVX::KVXLogger::LogErrorFormat(
        "Leagues data was unplayable. Stored tier {0} does not exist; using tier {1}.", stored,
        humanPlayerCurrentLeagueTier);
  }
  const int32_t savedSize = GetNumParticipantsInLeagueTier(humanPlayerCurrentLeagueTier);
  for (int32_t i = 0; i < savedSize; ++i) {
    Data_ZVM_Leagues_Participant participant;
    reader->LoadMyDataWithPrefix(&participant,
                                 Numbered(KEY_PARTICIPANT, static_cast<std::size_t>(i)));
    // A bot without a definition has no identity to show, so it is left out. RepairLoadedLeague
    // fills the gap later.
    if (!participant.isHumanPlayer && !participant.participantDefinition) {
      KVX::KVXLogger::LogError(
          "Participant was unusable. Unable to add to sorted participants in tier.");
      continue;
    }
    // A second human would be a second player: only the first one counts.
    if (participant.isHumanPlayer && humanPlayerParticipantData() != nullptr) continue;
    sortedParticipantsInTier.push_back(std::move(participant));
  }
  const int32_t slots =
      leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  for (int32_t i = 0; i < slots; ++i) {
    // The default of -1 marks a seat that was never saved. The whole list is then dropped, and
    // LoadMyData draws new opponents because the size no longer fits.
    const int32_t id = reader->GetInt(Numbered(KEY_ACTIVE_PLAYER, static_cast<std::size_t>(i)), -1);
    if (id == -1) {
      KVX::KVXLogger::LogError("Loaded Active Player was invalid (-1)");
      activeLeaguesPlayers.clear();
      break;
    }
    bool found = false;
    for (const auto& participant : sortedParticipantsInTier) {
      if (participant.uniqueId == id) {
        activeLeaguesPlayers.push_back(participant);
        found = true;
      }
    }
    if (found) continue;
    KVX::KVXLogger::LogErrorFormat("Loaded Active Player wasn't in current tier data: playerID={0}",
                                   id);
    // A bot that has left the tier is rebuilt from its definition so that the game keeps its
    // line-up. If the definition is gone too, the list comes out short and LoadMyData draws a new
    // one.
    if (Definition definition = FindParticipantDefinitionFromConfig(id))
      activeLeaguesPlayers.emplace_back(definition);
  }
  auto loadList = [&](const char* countKey, const char* itemKey, std::vector<Definition>& list) {
    const int32_t count = reader->GetInt(countKey, 0);
    for (int32_t i = 0; i < count; ++i) {
      // Ids that the configuration no longer holds are dropped, so the pool may come back shorter
      // than it was saved.
      if (Definition definition = FindParticipantDefinitionFromConfig(
              reader->GetInt(Numbered(itemKey, static_cast<std::size_t>(i)), 0))) {
        list.push_back(std::move(definition));
      }
    }
  };
  loadList(KEY_SEEN_COUNT, KEY_SEEN, botsSeenByPlayer);
  loadList(KEY_PROMOTED_COUNT, KEY_PROMOTED, botsPromotedSeenByPlayer);
}

void Manager_ZVM_Leagues::RepairLoadedLeague() {
  // The human is restored before the size is checked, because he takes one of the places and the
  // code below needs to find him.
  if (humanPlayerParticipantData() == nullptr) {
    KVX::KVXLogger::LogError("Leagues data was unplayable. Generating new human player.");
    KVX::KVXLogger::LogError(
        "Leagues data was unplayable. Adding human player to sorted participants in tier.");
    Data_ZVM_Leagues_Participant human = GenerateHumanParticipant();
    sortedParticipantsInTier.insert(sortedParticipantsInTier.begin(), std::move(human));
    // He starts at the entry points of his tier: in tier 2 that is the completion threshold of
    // tier 1.
    sortedParticipantsInTier.front().SetPoints(
        GetPointsRequiredToReachTier(humanPlayerCurrentLeagueTier));
  }
  const auto size = static_cast<std::size_t>(TierSize());
  if (sortedParticipantsInTier.size() != size) {
    KVX::KVXLogger::LogError(
        "Leagues data was unplayable. Generating new participants for tier and next game.");
    const auto human =
        std::find_if(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                     [](const auto& p) { return p.isHumanPlayer; });
    // Moves the human to the front and keeps the others in order, so A, B, human, C becomes human,
    // A, B, C. The resize below then cuts bots from the end and cannot remove him.
    std::rotate(sortedParticipantsInTier.begin(), human, human + 1);
    if (sortedParticipantsInTier.size() > size) sortedParticipantsInTier.resize(size);
    AddBotsToLeaguesParticipantsUntilFull();
  }
}

void Manager_ZVM_Leagues::LoadMyData(KVX::KVXIStorageReader* reader) {
  // Reading appends to these lists, so loading a second time without clearing would double their
  // entries.
  sortedParticipantsInTier.clear();
  activeLeaguesPlayers.clear();
  botsSeenByPlayer.clear();
  botsPromotedSeenByPlayer.clear();
  // The tier key decides between a saved league and a new one. A new one starts in the first tier
  // with a human and a generated set of bots.
  if (reader->HasKey(KEY_TIER_INDEX)) {
    ReadSavedLeague(reader);
  } else {
    humanPlayerCurrentLeagueTier = 0;
    sortedParticipantsInTier.push_back(GenerateHumanParticipant());
    GenerateNewActiveParticipantsForTierPromotion();
    UpdateRanking();
  }
  lastDailyBotProgressDateTime = reader->GetDateTime(KEY_DAILY_DATE, rt::DateTime());
  scheduledWeeklyGrandMasterBotReplacementDateTime =
      reader->GetDateTime(KEY_WEEKLY_DATE, rt::DateTime());
  numGamesPlayedSinceLastDailyBotProgression = reader->GetInt(KEY_GAMES_SINCE_DAILY, 0);
  humanPlayerHighestRatingEarned = reader->GetInt(KEY_HIGHEST_RATING, 0);
  autoShowLeaguesInfoPopup = reader->GetBool(KEY_AUTO_SHOW_INFO, shouldAutoShowLeaguesInfoPopup);
  // Repairs come before the opponents are drawn and the daily progress runs, since both depend on
  // a human being in a complete tier.
  RepairLoadedLeague();
  const int32_t slots =
      leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  if (static_cast<int32_t>(activeLeaguesPlayers.size()) != slots)
    SetActivePlayers(GetNewActiveLeaguesPlayers());
  // Needs the date and the game count read above.
  UpdateDailyBotProgressIfNeeded();
  // These resets follow the daily progress, so what the bots gained there does not appear as the
  // result of a last game.
  UpdatePreviousPoints();
  UpdatePreviousRanks();
  // Building a tier may have set promoting flags. Clearing them makes GetLastSeenLeagueTier return
  // the current tier after a load.
  RefreshIsPromoting();
  if (IsDynamicDifficultyEnabled()) dynamicDifficultyController.LoadMyData(reader);
}

// ---- Restore links ----

void Manager_ZVM_Leagues::AttemptRestoreFromUrl(const std::string& url) {
  const rt::NStr tier = KVX::KVXUtil::GetUrlParamByName(RESTORE_TIER_PARAM, url);
  const rt::NStr hash = KVX::KVXUtil::GetUrlParamByName(RESTORE_HASH_PARAM, url);
  // A link counts only with both parameters present and filled in; other links are ignored without
  // a log entry.
  if (tier.IsNull() || hash.IsNull() || tier.Value().empty() || hash.Value().empty()) return;
  if (hasBeenInitialized) {
    AttemptLeaguesRestore(tier.Value(), hash.Value());
  } else {
    // Before the first update the league is not ready, so the link waits in static fields. A later
    // link overwrites an earlier one.
    leaguesRestoreCode = tier.Value();
    leaguesRestoreHash = hash.Value();
  }
}

void Manager_ZVM_Leagues::AttemptLeaguesRestore(const std::string& tierText,
                                                const std::string& hashText) {
  // Without a configured salt no check value can be right.
  if (!g_restore_salt.has_value() ||
      KVX::KVXUtil::CalcMD5(tierText + *g_restore_salt) != hashText) {
    KVX::KVXLogger::LogErrorFormat(
        "Leagues restore hash code does not match. Leagues restore tier = {0}, restore hash = {1}.",
        tierText, hashText);
    return;
  }
  // Each check below ends the attempt before anything in the league is changed.
  if (!IsLeaguesAvailable()) {
    KVX::KVXLogger::LogError("Leagues is not available.");
    return;
  }
  if (IsAtMaxLeagueTier()) {
    KVX::KVXLogger::LogError("Skipping Leagues Restore: user is already at the max league tier.");
    return;
  }
  int32_t target = -1;
  // The invariant culture makes the number read the same whatever the language of the device.
  if (!rt::TryParse(tierText, rt::NumberStyles::Integer, rt::Culture::Invariant(), target))
    target = -1;
  if (target < 0 || target >= TierCount()) {
    KVX::KVXLogger::LogErrorFormat(
        "Skipping Leagues Restore: Tier restore index invalid. Restore tier = {0}.", tierText);
    return;
  }
  // A restore only moves the player up; the same or a lower tier changes nothing.
  if (target <= humanPlayerCurrentLeagueTier) return;
  // Copied before the lists are cleared, since the pointer leads into one of them.
  Data_ZVM_Leagues_Participant human = humanPlayerParticipantData() != nullptr
                                           ? *humanPlayerParticipantData()
                                           : GenerateHumanParticipant();
  sortedParticipantsInTier.clear();
  botsSeenByPlayer.clear();
  botsPromotedSeenByPlayer.clear();
  activeLeaguesPlayers.clear();
  sortedParticipantsInTier.push_back(std::move(human));
  // The tier is not set directly. The human gets the points that reach the target, and
  // PromoteLeaguesTier climbs from there: for target 3 he gets the threshold of tier 2, which
  // completes tiers 0, 1 and 2 when thresholds rise from tier to tier.
  sortedParticipantsInTier.front().SetPoints(GetPointsRequiredToReachTier(target));
  const eng::ObjPtr<Manager_ZVM_Leagues> self(this);
  PromoteLeaguesTier();
  if (!self) return;
  // Makes the restored tier the settled state, with no pending change of rank or points and no
  // promotion still to be shown.
  UpdateRanking();
  UpdatePreviousPoints();
  UpdatePreviousRanks();
  RefreshIsPromoting();
  autoShowLeaguesInfoPopup = false;
  // Used up by the next call of ShouldShowAdForDeal.
  willDisableNextAdDueToRestore = true;
}

// ---- Promotion ----

void Manager_ZVM_Leagues::PromoteLeaguesTier() {
  // The loop below tests the threshold of each new tier in turn, so one call can climb several:
  // with thresholds of 100, 250 and 500, a human with 260 points goes from tier 0 to tier 2. The
  // pointer is good for that loop only, because building the new tier replaces the list.
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  if (human == nullptr) return;
  while (ShouldPromoteParticipant(*human)) humanPlayerCurrentLeagueTier += 1;
  // The tier index has to be final by now, since the new bots and their points are taken from it.
  GenerateNewActiveParticipantsForTierPromotion();
  if (IsAtMaxLeagueTier()) {
    if (!CallUI([](Manager_ZVM_Leagues_UI& ui) { ui.RefreshHubUI(false, false); })) return;
    // Weekly replacement exists only in the top tier, so its first date is set on arrival there.
    ScheduleWeeklyGrandMasterBotReplacement();
  }
  LogPromoteLeaguesTier();
}

void Manager_ZVM_Leagues::UpdateLeaguesPromotionParticipantLogic() {
  const eng::ObjPtr<Manager_ZVM_Leagues> self(this);
  PromoteLeaguesTier();
  if (!self) return;
  // Bots that climbed along keep their points and may already reach the threshold of the new tier.
  // They are moved out and replaced before the opponents are drawn.
  UpdateShouldPromoteBots();
  AddBotsToLeaguesParticipantsUntilFull();
  SetActivePlayers(GetNewActiveLeaguesPlayers());
}

void Manager_ZVM_Leagues::UpdateLeaguesPromotionDataAndDisplayPopup() {
  const eng::ObjPtr<Manager_ZVM_Leagues> self(this);
  // The data changes before the popup opens, because the popup reads the new tier's badge and
  // title from the manager.
  UpdateLeaguesPromotionParticipantLogic();
  if (!self) return;
  if (!CallUI([](Manager_ZVM_Leagues_UI& ui) { ui.ShowPromotionPopup(); })) return;
  PlayAudio(LeaguesAudioType::NewTierPopupSound);
}

void Manager_ZVM_Leagues::CheckForMissedPromotionFlow() {
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  // Enough points while still in the old tier means that a promotion was earned but not carried
  // out. It is made up for here, though not during a running game.
  if (human == nullptr || !ShouldPromoteParticipant(*human) || IsLeaguesGameActive()) return;
  UpdateLeaguesPromotionDataAndDisplayPopup();
}

// The promoted and seen lists must match botsPromotedSeenByPlayer and botsSeenByPlayer index for
// index, because a bot taken from a list is erased from its pool at the same index. The order of
// the result matters too: the caller hands out rising points by position, so the special bots at
// the end get the highest.
std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetNewOrderedLeaguesParticipants(
    std::vector<Data_ZVM_Leagues_Participant> unseenBotsData,
    std::vector<Data_ZVM_Leagues_Participant> specialBotsData,
    std::vector<Data_ZVM_Leagues_Participant> shouldPromoteBotsData,
    std::vector<Data_ZVM_Leagues_Participant> promotedBotsData,
    std::vector<Data_ZVM_Leagues_Participant> seenBotsData,
    const Data_ZVM_Leagues_Participant& human) {
  const auto size = static_cast<int32_t>(TierSize());
  const int32_t promotedTarget = NUM_PROMOTED_BOTS_ADDED();
  const auto unseenCount = static_cast<int32_t>(unseenBotsData.size());
  const auto specialCount = static_cast<int32_t>(specialBotsData.size());
  std::vector<Data_ZVM_Leagues_Participant> list{human};
  list.insert(list.end(), shouldPromoteBotsData.begin(), shouldPromoteBotsData.end());
  // Normally the wanted number of promoted bots is used, but more are taken when the others cannot
  // fill the tier. In a tier of 20 with 3 wanted and 2 special bots, 14 unseen bots are enough and
  // the target stays 3; with only 10 unseen it rises to 7.
  const int32_t target = unseenCount + specialCount >= size - 1 - promotedTarget
                             ? promotedTarget
                             : size - 1 - specialCount - unseenCount;
  auto count = static_cast<int32_t>(shouldPromoteBotsData.size());
  // Goes from the back, so the most recently promoted bots return first. Bots climbing together
  // with the human already count towards the target.
  for (auto k = static_cast<int32_t>(promotedBotsData.size()) - 1; k >= 0 && count < target;
       --k, ++count) {
    list.push_back(promotedBotsData[static_cast<std::size_t>(k)]);
    botsPromotedSeenByPlayer.erase(botsPromotedSeenByPlayer.begin() + k);
  }
  KVX::ListExtensions::Shuffle(unseenBotsData);
  // Places for the special bots are held back, since they are added last: in a tier of 20 with 4
  // placed and 2 special, up to 14 unseen bots come in.
  const int32_t unseenWanted = size - static_cast<int32_t>(list.size()) - specialCount;
  for (int32_t i = 0; i < unseenWanted && i < unseenCount; ++i)
    list.push_back(unseenBotsData[static_cast<std::size_t>(i)]);
  const int32_t seenWanted = size - static_cast<int32_t>(list.size()) - specialCount;
  // Seen bots fill whatever is left. Counting down keeps the lower indexes valid while entries are
  // erased from the pool.
  for (int32_t k = seenWanted - 1; k >= 0; --k) {
    if (k >= static_cast<int32_t>(seenBotsData.size())) continue;
    list.push_back(seenBotsData[static_cast<std::size_t>(k)]);
    botsSeenByPlayer.erase(botsSeenByPlayer.begin() + k);
  }
  list.insert(list.end(), specialBotsData.begin(), specialBotsData.end());
  while (static_cast<int32_t>(list.size()) > size) {
    KVX::KVXLogger::LogError(
        "Generation of leagues participants resulted in extraneous players. Could be due to "
        "improperly calling the "
        "method.");
    list.pop_back();
  }
  return list;
}

void Manager_ZVM_Leagues::GenerateNewActiveParticipantsForTierPromotion() {
  Data_ZVM_Leagues_Participant* oldHuman = humanPlayerParticipantData();
  // A copy, because the sorting below moves entries and the whole list is replaced at the end.
  Data_ZVM_Leagues_Participant human = oldHuman != nullptr ? *oldHuman : GenerateHumanParticipant();
  // In the first tier the league is only being set up, so nobody counts as promoted.
  human.isPromoting = humanPlayerCurrentLeagueTier != 0;
  auto fromDefinitions = [](const std::vector<Definition>& definitions) {
    std::vector<Data_ZVM_Leagues_Participant> data;
    for (const auto& definition : definitions) data.emplace_back(definition);
    return data;
  };
  // Gathered while the old tier is still in place, so that its bots do not count as unseen.
  std::vector<Data_ZVM_Leagues_Participant> unseen = fromDefinitions(GetUnseenBots());
  std::vector<Data_ZVM_Leagues_Participant> tierBots;
  if (const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier(false))
    tierBots = fromDefinitions(tier->specialBotDefinitions);
  const int32_t newTierStart = GetPreviousPointsToCompleteTier();
  std::vector<Data_ZVM_Leagues_Participant> promoting;
  for (auto& participant : sortedParticipantsInTier) {
    // The new tier begins where the old one ended, so bots with at least that many points go up
    // together with the human.
    if (participant.isHumanPlayer || humanPlayerCurrentLeagueTier == 0 ||
        participant.currentPoints < newTierStart)
      continue;
    participant.isPromoting = true;
    promoting.push_back(participant);
  }
  std::vector<Data_ZVM_Leagues_Participant> promoted = fromDefinitions(botsPromotedSeenByPlayer);
  // Sorting first gives the loop below its order. It runs from the lowest rank up, so the best of
  // the bots left behind ends at the back of the seen pool, where
  // AddBotsToLeaguesParticipantsUntilFull looks first.
  UpdateRanking();
  for (std::size_t i = sortedParticipantsInTier.size(); i-- > 0;) {
    const Data_ZVM_Leagues_Participant& participant = sortedParticipantsInTier[i];
    if (participant.isHumanPlayer || participant.isPromoting ||
        !participant.participantDefinition ||
        HoldsDefinition(botsSeenByPlayer, participant.participantDefinition)) {
      continue;
    }
    botsSeenByPlayer.push_back(participant.participantDefinition);
  }
  // Built only after the pool has its new entries, so that list and pool have the same indexes.
  std::vector<Data_ZVM_Leagues_Participant> seen = fromDefinitions(botsSeenByPlayer);
  std::vector<Data_ZVM_Leagues_Participant> tier =
      GetNewOrderedLeaguesParticipants(std::move(unseen), std::move(tierBots), std::move(promoting),
                                       std::move(promoted), std::move(seen), human);
  const std::vector<int32_t> distribution = GetPointDistributionForCurrentTier();
  for (std::size_t i = 0; i < tier.size() && i < distribution.size(); ++i) {
    // The human and the bots that climbed with him keep the points they earned; only the others
    // are given points by position.
    if (!tier[i].isHumanPlayer && !tier[i].isPromoting) tier[i].SetPoints(distribution[i]);
  }
  sortedParticipantsInTier = std::move(tier);
  UpdateRanking();
  // Previous ranks are set to the new ones, so entering a tier does not look like a change of
  // rank.
  UpdatePreviousRanks();
  SetActivePlayers(GetNewActiveLeaguesPlayers());
}

std::vector<int32_t> Manager_ZVM_Leagues::GetPointDistributionForCurrentTier() const {
  const int32_t size = TierSize();
  const auto start = static_cast<float>(GetPreviousPointsToCompleteTier());
  // Spreads the points evenly over the tier: from 100 to 300 with 20 participants the step is 10,
  // so index 5 lies around 150 before the random shift.
  const float step =
      (static_cast<float>(GetRequiredProgressForNextTier()) - start) / static_cast<float>(size);
  const float spread = std::ceil(step * POINTS_VARIANCE_RATIO);
  std::vector<int32_t> distribution(static_cast<std::size_t>(size), 0);
  // The first place gets the exact start of the tier, without a random shift.
  distribution[0] = static_cast<int32_t>(start);
  for (int32_t i = 1; i < size; ++i) {
    const float jitter = eng::Random::Range(-spread, spread);
    // A negative shift near a start of zero could fall below zero, so the result is held at 0.
    distribution[static_cast<std::size_t>(i)] = std::max(
        0, static_cast<int32_t>(std::floor(step * static_cast<float>(i) + start + jitter)));
  }
  return distribution;
}

void Manager_ZVM_Leagues::RefreshIsPromoting() {
  for (auto& participant : sortedParticipantsInTier) participant.isPromoting = false;
}

void Manager_ZVM_Leagues::UpdatePreviousPoints() {
  for (auto& participant : sortedParticipantsInTier) {
    participant.previousPoints = participant.currentPoints;
    participant.pointsReceivedInLastGame = 0;
  }
}

void Manager_ZVM_Leagues::UpdatePreviousRanks() {
  for (auto& participant : sortedParticipantsInTier)
    participant.previousRankInTier = participant.currentRankInTier;
}

// ---- Opponents ----

bool Manager_ZVM_Leagues::IsIdealPlayerForNextGame(const Data_ZVM_Leagues_Participant& bot,
                                                   int32_t humanRank) const {
  // From the fifth tier on, every bot is an equally good opponent.
  if (humanPlayerCurrentLeagueTier > 3) return true;
  // Negative for a bot placed better than the human: rank 3 against rank 5 gives -2.
  const int32_t d = bot.currentRankInTier - humanRank;
  return (d >= IDEAL_RANK_ABOVE_MIN && d <= IDEAL_RANK_ABOVE_MAX) ||
         (d >= IDEAL_RANK_BELOW_MIN && d <= IDEAL_RANK_BELOW_MAX);
}

// Splits the bots into ideal opponents and all others, then lets AssignLeaguesPlayers draw from
// the first group before the second. That call already replaces activeLeaguesPlayers; the returned
// value is a copy of the result.
std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetNewActiveLeaguesPlayers() {
  const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
  const int32_t humanRank = human != nullptr ? human->currentRankInTier : 0;
  std::vector<std::vector<Data_ZVM_Leagues_Participant>> lists(2);
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) continue;
    lists[IsIdealPlayerForNextGame(participant, humanRank) ? 0 : 1].push_back(participant);
  }
  // False marks both lists as not yet shuffled, so each is shuffled on its own and the ideal group
  // stays in front.
  const std::vector<bool> shuffled(lists.size(), false);
  AssignLeaguesPlayers(nullptr, &lists, &shuffled, nullptr);
  return activeLeaguesPlayers;
}

// ---- Daily and weekly bot progress ----

void Manager_ZVM_Leagues::UpdateDailyBotProgressIfNeeded() {
  const rt::DateTime today = rt::DateTime::Now().Date();
  // Bots progress at most once per calendar day, and only if the player has finished a game since
  // the last time.
  if (today == lastDailyBotProgressDateTime.Date() ||
      numGamesPlayedSinceLastDailyBotProgression < 1)
    return;
  if (const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier(false)) {
    // The modifier counts in whole games per game played: 1.5 counts as 1, 0.5 as 0.
    int32_t games = numGamesPlayedSinceLastDailyBotProgression *
                    static_cast<int32_t>(tier->botDailyProgressionGamesModifier());
    // At least one game is simulated even if the modifier counts as 0, unless the maximum is
    // lower. Five games with a modifier of 2 and a maximum of 6 give 6 rather than 10.
    games = std::min(std::max(games, 1), tier->botDailyProgressionGamesMax());
    const Data_ZVM_Leagues_Participant* human = humanPlayerParticipantData();
    // In the top tier the bots gain points only while the human is among the first three.
    if (IsAtMaxLeagueTier() && (human == nullptr || human->currentRankInTier > 3)) games = 0;
    for (int32_t i = 0; i < games; ++i) SimulateDailyBotProgressGame();
  }
  // The weekly check replaces the last entry of the list, so the list must be sorted by then.
  UpdateRanking();
  CheckForWeeklyGrandMasterTierBotReplacement();
  // The day is used up and the count restarts even when no game was simulated.
  lastDailyBotProgressDateTime = today;
  numGamesPlayedSinceLastDailyBotProgression = 0;
}

void Manager_ZVM_Leagues::SimulateDailyBotProgressGame() {
  // Players of the next game sit out, because that list holds copies with their points and would
  // no longer match the tier.
  auto isActive = [&](int32_t id) {
    return std::any_of(activeLeaguesPlayers.begin(), activeLeaguesPlayers.end(),
                       [id](const auto& p) { return p.uniqueId == id; });
  };
  // Collects indexes instead of copies, so the points below go to the tier entries themselves.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
    const auto& participant = sortedParticipantsInTier[i];
    if (!participant.isHumanPlayer && !isActive(participant.uniqueId)) candidates.push_back(i);
  }
  if (candidates.empty()) return;
  // The shuffled order is the result of the simulated game: the first candidate wins, the second
  // comes next, and so on.
  KVX::ListExtensions::Shuffle(candidates);
  const auto players =
      static_cast<std::size_t>(leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME());
  for (std::size_t placement = 0; placement < candidates.size() && placement < players;
       ++placement) {
    Data_ZVM_Leagues_Participant& bot = sortedParticipantsInTier[candidates[placement]];
    const int32_t points = GetPointsForGameResultPlacement(static_cast<int32_t>(placement));
    bot.currentPoints = std::max(0, bot.currentPoints + points);
    bot.pointsReceivedInLastGame = points;
  }
  // Only after the points are given out, since removing and adding bots would shift the collected
  // indexes.
  UpdateShouldPromoteBots();
  AddBotsToLeaguesParticipantsUntilFull();
}

void Manager_ZVM_Leagues::CheckForWeeklyGrandMasterTierBotReplacement() {
  if (!IsAtMaxLeagueTier() || sortedParticipantsInTier.empty()) return;
  // The tier is sorted by points, so the back is the lowest rank.
  Data_ZVM_Leagues_Participant& last = sortedParticipantsInTier.back();
  if (last.isHumanPlayer) return;
  for (const auto& player : activeLeaguesPlayers) {
    // A bot due to play the next game is not exchanged, as the copy in that game would then show
    // someone who has left.
    if (player.uniqueId == last.uniqueId) return;
  }
  if (rt::DateTime::Now().Date() < scheduledWeeklyGrandMasterBotReplacementDateTime.Date()) return;
  Definition newcomer;
  std::vector<Definition> unseen = GetUnseenBots();
  // The newcomer is a random unseen bot if there is one, otherwise the latest promoted bot,
  // otherwise the last one in the seen pool. With all three empty nothing changes, and the date
  // stays due.
  if (!unseen.empty()) {
    KVX::ListExtensions::Shuffle(unseen);
    newcomer = unseen.front();
  } else if (!botsPromotedSeenByPlayer.empty()) {
    newcomer = botsPromotedSeenByPlayer.back();
    botsPromotedSeenByPlayer.pop_back();
  } else if (!botsSeenByPlayer.empty()) {
    newcomer = botsSeenByPlayer.back();
    botsSeenByPlayer.pop_back();
  }
  if (!newcomer) return;
  // Saved before the entry takes its new identity. At the front of the pool it is the last one
  // that the refill from the back brings in again.
  if (last.participantDefinition)
    botsSeenByPlayer.insert(botsSeenByPlayer.begin(), last.participantDefinition);
  // Only identity, name and avatar change; the newcomer takes over the points and rank of the bot
  // it replaces.
  last.SetParticipantDefinition(newcomer);
  // Cleared first, because the scheduling method leaves a date that is already set alone.
  scheduledWeeklyGrandMasterBotReplacementDateTime = rt::DateTime();
  ScheduleWeeklyGrandMasterBotReplacement();
}

void Manager_ZVM_Leagues::ScheduleWeeklyGrandMasterBotReplacement() {
  if (scheduledWeeklyGrandMasterBotReplacementDateTime != rt::DateTime()) return;
  const rt::DateTime today = rt::DateTime::Now().Date();
  // With Sunday counted as 0 this is the coming Sunday: from Wednesday, day 3, it is four days
  // ahead, and on a Sunday it is a full week.
  scheduledWeeklyGrandMasterBotReplacementDateTime =
      today.AddDays(7 - static_cast<int>(today.DayOfWeek()));
}

// ---- Game results, dynamic difficulty, info popup, audio ----

void Manager_ZVM_Leagues::OnLeaguesGameWon() {
  if (IsDynamicDifficultyEnabled()) dynamicDifficultyController.OnLeaguesGameWon();
}

void Manager_ZVM_Leagues::OnLeaguesGameLost() {
  if (IsDynamicDifficultyEnabled()) dynamicDifficultyController.OnLeaguesGameLost();
}

void Manager_ZVM_Leagues::ShowLeaguesInfoPopupIfNeeded() {
  if (autoShowLeaguesInfoPopup)
    CallUI([](Manager_ZVM_Leagues_UI& ui) { ui.ShowLeaguesInfoPopup(); });
}

void Manager_ZVM_Leagues::OnEndGameFlowFinishedForLeaguesDeal() {
  // If showing the hub destroyed the manager, the sound is skipped, since PlayAudio would read its
  // members.
  if (!CallUI([](Manager_ZVM_Leagues_UI& ui) { ui.ShowHubForEndOfGame(); })) return;
  PlayAudio(LeaguesAudioType::NextButtonPressed);
}

void Manager_ZVM_Leagues::PlayAudio(LeaguesAudioType type) {
  const Hooks_ZVM_Leagues_Audio* hooks = GetAudioHooks();
  if (hooks == nullptr) return;
  const Hooks_ZVM_Leagues_Audio::Hook hook = hooks->GetHook(type);
  if (!hook) {
    KVX::KVXLogger::LogError("Leagues | Audio hook undefined.");
    return;
  }
  // The audio manager may run code that destroys this manager: nothing of it is read after.
  if (auto* audio = KVX::Audio::KVXAudioManager::instance().Get())
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

void Manager_ZVM_Leagues::PlayAudioIndex(LeaguesAudioType type, int32_t index,
                                         bool repeatLastElement) {
  // A negative index means no sound and is not logged.
  if (index < 0) return;
  const Hooks_ZVM_Leagues_Audio* all = GetAudioHooks();
  if (all == nullptr) return;
  const Hooks_ZVM_Leagues_Audio::HookArray* hooks = all->GetHookArray(type);
  if (hooks == nullptr) {
    KVX::KVXLogger::LogError("Leagues | Audio hook array undefined.");
    return;
  }
  if (hooks->empty()) return;
  Hooks_ZVM_Leagues_Audio::Hook hook;
  // Beyond the end the last hook is repeated on request: with three hooks, index 5 plays the
  // third. Otherwise the hook stays empty and nothing plays.
  if (static_cast<std::size_t>(index) < hooks->size()) {
    hook = (*hooks)[static_cast<std::size_t>(index)];
  } else if (repeatLastElement) {
    hook = hooks->back();
  }
  if (!hook) return;
  if (auto* audio = KVX::Audio::KVXAudioManager::instance().Get())
    audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// ---- Results screen
// ------------------------------------------------------------------------------

int32_t Manager_ZVM_Leagues::GetPlayerIndex(const ZVMILeaguesPlayer* player,
                                            const std::vector<const ZVMILeaguesPlayer*>& players) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Compares addresses, so the same player object must be in the list. A null player is never
    // found, even if the list has null entries.
    if (players[i] != nullptr && players[i] == player) return static_cast<int32_t>(i);
  }
  return -1;
}

// Counts from 0 for the winner, as GetPointsForGameResultPlacement expects. The -1 for a missing
// participant becomes 0 points there.
int32_t Manager_ZVM_Leagues::GetPlacementByPlayerFromRankedLeaguesPlayers(
    const Data_ZVM_Leagues_Participant& participant,
    const std::vector<Data_ZVM_Leagues_Participant>& ranked) const {
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (ranked[i].uniqueId == participant.uniqueId &&
        ranked[i].isHumanPlayer == participant.isHumanPlayer) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// Gives the points of the placement as the table has them, without the lower limit of zero that
// applies to the total. It reads activeLeaguesPlayers, so it has to be called before
// OnLeaguesGameCompleted draws the next opponents.
int32_t Manager_ZVM_Leagues::GetPointsForPlayer(
    const ZVMILeaguesPlayer* player, const std::vector<const ZVMILeaguesPlayer*>& players) const {
  // The player's next-game place is its index in the game's players; its placement is where
  // that next-game player finishes.
  const int32_t index = GetPlayerIndex(player, players);
  if (index < 0 || index >= static_cast<int32_t>(activeLeaguesPlayers.size())) return 0;
  const std::vector<Data_ZVM_Leagues_Participant> ranked =
      GetRankedLeaguesPlayersByTotalScores(players);
  const Data_ZVM_Leagues_Participant participant =
      activeLeaguesPlayers[static_cast<std::size_t>(index)];
  return GetPointsForGameResultPlacement(
      GetPlacementByPlayerFromRankedLeaguesPlayers(participant, ranked));
}

const Definition_ZVM_Leagues_Tier* Manager_ZVM_Leagues::GetPreviousLeagueTier() const {
  if (TierCount() == 0) return nullptr;
  // The first tier has none below it and is returned itself.
  const int32_t previous = std::max(0, GetHumanPlayerCurrentLeagueTier(false) - 1);
  return &leaguesConfiguration
              ->tierDefinitions[static_cast<std::size_t>(std::min(previous, TierCount() - 1))];
}

}  // namespace ZVM::Leagues
