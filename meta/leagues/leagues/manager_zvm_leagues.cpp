#include "meta/leagues/leagues/manager_zvm_leagues.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "framework/core/base/kvx_logger.h"
#include "framework/core/collections/list_extensions.h"

namespace ZVM::Leagues {

std::shared_ptr<const Definition_ZVM_Leagues_ID_ScoreTypes>
Manager_ZVM_Leagues::TargetLeagueIDSCoreTypes(int32_t leagueID) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->slotTypesForLeagueID) {
    if (definition && definition->leaguesID == leagueID) return definition;
  }
  return nullptr;
}

std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetActiveOpponentParticipants() const {
  std::vector<Data_ZVM_Leagues_Participant> opponents;
  for (const Data_ZVM_Leagues_Participant& player : activeLeaguesPlayers) {
    if (!player.isHumanPlayer) opponents.push_back(player);
  }
  return opponents;
}

std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> Manager_ZVM_Leagues::GetBotsForNewGame() {
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> bots;
  if (!leaguesConfiguration || leaguesConfiguration->tiers.empty()) return bots;
  const auto tierCount = static_cast<int32_t>(leaguesConfiguration->tiers.size());
  if (platformGameBotSeed_ < 0 || platformGameBotSeed_ >= tierCount) platformGameBotSeed_ = 0;
  auto assets = leaguesConfiguration->tiers[static_cast<std::size_t>(platformGameBotSeed_)].botParameters;
  if (assets.empty()) return bots;
  KVX::ListExtensions::Shuffle(assets);
  const int32_t needed = leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() - 1;
  for (int32_t i = 0; i < needed; ++i) {
    const auto& asset = assets[static_cast<std::size_t>(i) % assets.size()];
    bots.push_back(asset ? asset->GetBotParameters() : nullptr);
  }
  return bots;
}

int Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(const Data_ZVM_Leagues_Participant& a,
                                                          const Data_ZVM_Leagues_Participant& b) {
  if (a.currentPoints != b.currentPoints) return a.currentPoints > b.currentPoints ? -1 : 1;
  if (&a == &b) return 0;
  if (a.isHumanPlayer != b.isHumanPlayer) {
    const Data_ZVM_Leagues_Participant& human = a.isHumanPlayer ? a : b;
    const bool humanAbove = human.currentPoints != 0;
    return (a.isHumanPlayer == humanAbove) ? -1 : 1;
  }
  if (a.previousRankInTier != b.previousRankInTier) return a.previousRankInTier < b.previousRankInTier ? -1 : 1;
  return 0;
}

bool Manager_ZVM_Leagues::IsLeaguesEnabled() {
  Manager_ZVM_Leagues* manager = instance().Get();
  return manager != nullptr && manager->IsLeaguesAvailable();
}

std::shared_ptr<const Definition_ZVM_Leagues_Participant> Manager_ZVM_Leagues::FindParticipantDefinitionFromConfig(
    int32_t uniqueId) const {
  if (!leaguesConfiguration) return nullptr;
  for (const auto& definition : leaguesConfiguration->participantDefinitions) {
    if (definition && definition->uniqueId == uniqueId) return definition;
  }
  for (const Definition_ZVM_Leagues_Tier& tier : leaguesConfiguration->tiers) {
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

int32_t Manager_ZVM_Leagues::GetPlayerCurrentPoints() const {
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) return participant.currentPoints;
  }
  return 0;
}

const Definition_ZVM_Leagues_Tier* Manager_ZVM_Leagues::GetCurrentLeagueTier() const {
  if (!leaguesConfiguration || leaguesConfiguration->tiers.empty()) return nullptr;
  const auto last = static_cast<int32_t>(leaguesConfiguration->tiers.size()) - 1;
  return &leaguesConfiguration->tiers[static_cast<std::size_t>(std::clamp(humanPlayerCurrentLeagueTier, 0, last))];
}

int32_t Manager_ZVM_Leagues::TierSize() const {
  const bool top = leaguesConfiguration &&
                   humanPlayerCurrentLeagueTier + 1 == static_cast<int32_t>(leaguesConfiguration->tiers.size());
  return top ? 20 : 10;
}

bool Manager_ZVM_Leagues::ShouldPromoteParticipant(const Data_ZVM_Leagues_Participant& participant) const {
  const Definition_ZVM_Leagues_Tier* tier = GetCurrentLeagueTier();
  if (tier == nullptr) return false;
  if (humanPlayerCurrentLeagueTier + 1 >= static_cast<int32_t>(leaguesConfiguration->tiers.size())) return false;
  return participant.currentPoints >= tier->pointsToCompleteTier;
}

void Manager_ZVM_Leagues::UpdateRanking() {
  std::stable_sort(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                   [](const Data_ZVM_Leagues_Participant& a, const Data_ZVM_Leagues_Participant& b) {
                     return Data_ZVM_Leagues_Participant::ComparisonCurrentPoints(a, b) < 0;
                   });
  for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
    sortedParticipantsInTier[i].currentRankInTier = static_cast<int32_t>(i) + 1;
  }
}

void Manager_ZVM_Leagues::RefreshPointsAndRanks() {
  for (auto& participant : sortedParticipantsInTier) {
    participant.previousPoints = participant.currentPoints;
    participant.pointsReceivedInLastGame = 0;
    participant.previousRankInTier = participant.currentRankInTier;
  }
}

int32_t Manager_ZVM_Leagues::GetPointsForGameResultPlacement(int32_t placement) const {
  if (leaguesConfiguration && placement >= 0 &&
      placement < static_cast<int32_t>(leaguesConfiguration->pointsForGamePlacement.size())) {
    return leaguesConfiguration->pointsForGamePlacement[static_cast<std::size_t>(placement)];
  }
  KVX::KVXLogger::LogError(
      "Placement exceeds number of placements set by game points. It is likely that you need to override the "
      "placement settings.");
  return 0;
}

std::vector<Data_ZVM_Leagues_Participant> Manager_ZVM_Leagues::GetRankedLeaguesPlayersByTotalScores(
    const std::vector<const ZVMILeaguesPlayer*>& players) const {
  std::vector<Data_ZVM_Leagues_Participant> ranked;
  if (activeLeaguesPlayers.empty()) return ranked;
  const bool lowestWins = leaguesConfiguration && leaguesConfiguration->doesLowestScoreWin;
  const int32_t picks = leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  std::vector<bool> picked(activeLeaguesPlayers.size(), false);
  for (int32_t pick = 0; pick < picks; ++pick) {
    int32_t best = lowestWins ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    std::size_t kept = 0;
    bool found = false;
    for (std::size_t j = 0; j < activeLeaguesPlayers.size() && j < players.size(); ++j) {
      if (picked[j] || players[j] == nullptr) continue;
      const int32_t score = players[j]->GetTotalScore();
      const bool better = lowestWins ? score < best : score > best;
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

void Manager_ZVM_Leagues::UpdateLeaguesPointsForGameResult(const std::vector<const ZVMILeaguesPlayer*>& players) {
  RefreshPointsAndRanks();
  const std::vector<Data_ZVM_Leagues_Participant> ranked = GetRankedLeaguesPlayersByTotalScores(players);
  for (std::size_t placement = 0; placement < ranked.size(); ++placement) {
    const int32_t points = GetPointsForGameResultPlacement(static_cast<int32_t>(placement));
    for (auto& participant : sortedParticipantsInTier) {
      if (participant.uniqueId != ranked[placement].uniqueId ||
          participant.isHumanPlayer != ranked[placement].isHumanPlayer) {
        continue;
      }
      participant.currentPoints = std::max(0, participant.currentPoints + points);
      participant.pointsReceivedInLastGame = points;
      if (participant.isHumanPlayer) {
        humanPlayerHighestRatingEarned = std::max(humanPlayerHighestRatingEarned, participant.currentPoints);
      }
      break;
    }
  }
  UpdateRanking();
  // The next game's players are copies: bring their points and ranks up to date.
  for (auto& player : activeLeaguesPlayers) {
    for (const auto& participant : sortedParticipantsInTier) {
      if (participant.uniqueId == player.uniqueId && participant.isHumanPlayer == player.isHumanPlayer) {
        player = participant;
        break;
      }
    }
  }
}

void Manager_ZVM_Leagues::UpdateShouldPromoteBots() {
  for (std::size_t i = sortedParticipantsInTier.size(); i-- > 0;) {
    const Data_ZVM_Leagues_Participant& participant = sortedParticipantsInTier[i];
    if (participant.isHumanPlayer || !ShouldPromoteParticipant(participant)) continue;
    botsPromotedSeenByPlayer.push_back(participant.participantDefinition);
    sortedParticipantsInTier.erase(sortedParticipantsInTier.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void Manager_ZVM_Leagues::AddBotsToLeaguesParticipantsUntilFull() {
  const int32_t size = TierSize();
  int32_t start = 0;
  if (humanPlayerCurrentLeagueTier > 0 && leaguesConfiguration &&
      humanPlayerCurrentLeagueTier - 1 < static_cast<int32_t>(leaguesConfiguration->tiers.size())) {
    start = leaguesConfiguration->tiers[static_cast<std::size_t>(humanPlayerCurrentLeagueTier - 1)].pointsToCompleteTier;
  }
  auto add = [&](const std::shared_ptr<const Definition_ZVM_Leagues_Participant>& definition) {
    Data_ZVM_Leagues_Participant bot;
    bot.uniqueId = definition ? definition->uniqueId : 0;
    bot.name = definition ? definition->name : std::string();
    bot.participantDefinition = definition;
    bot.previousRankInTier = size + 1;
    bot.SetPoints(start);
    sortedParticipantsInTier.push_back(std::move(bot));
  };
  auto missing = [&] { return size - static_cast<int32_t>(sortedParticipantsInTier.size()); };
  for (int32_t m = missing(); m > 0 && !botsSeenByPlayer.empty(); --m) {
    add(botsSeenByPlayer.back());
    botsSeenByPlayer.pop_back();
  }
  if (missing() > 0 && leaguesConfiguration) {
    auto inUse = [&](int32_t id) {
      for (const auto& p : sortedParticipantsInTier) {
        if (!p.isHumanPlayer && p.uniqueId == id) return true;
      }
      for (const auto* list : {&botsSeenByPlayer, &botsPromotedSeenByPlayer}) {
        for (const auto& d : *list) {
          if (d && d->uniqueId == id) return true;
        }
      }
      return false;
    };
    std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> unseen;
    for (const auto& definition : leaguesConfiguration->participantDefinitions) {
      if (definition && !inUse(definition->uniqueId)) unseen.push_back(definition);
    }
    KVX::ListExtensions::Shuffle(unseen);
    for (std::size_t i = 0; i < unseen.size() && missing() > 0; ++i) add(unseen[i]);
  }
  for (int32_t k = missing() - 1; k >= 0; --k) {
    if (k >= static_cast<int32_t>(botsPromotedSeenByPlayer.size())) continue;
    add(botsPromotedSeenByPlayer[static_cast<std::size_t>(k)]);
    botsPromotedSeenByPlayer.erase(botsPromotedSeenByPlayer.begin() + k);
  }
  UpdateRanking();
}

void Manager_ZVM_Leagues::AssignLeaguesPlayers(
    const std::vector<Data_ZVM_Leagues_Participant>* newPlayers,
    const std::vector<std::vector<Data_ZVM_Leagues_Participant>>* prioritizedPlayerLists,
    const std::vector<bool>* /*shuffleFlags*/, std::vector<Data_ZVM_Leagues_Participant>* invalidatedPlayers) {
  const int32_t count = leaguesConfiguration ? leaguesConfiguration->NUM_PLAYERS_PER_LEAGUE_GAME() : 2;
  const std::vector<Data_ZVM_Leagues_Participant>& pool = newPlayers ? *newPlayers : sortedParticipantsInTier;
  const Data_ZVM_Leagues_Participant* human = nullptr;
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) human = &participant;
  }
  auto invalid = [&](const Data_ZVM_Leagues_Participant& p) {
    if (invalidatedPlayers == nullptr) return false;
    for (const auto& other : *invalidatedPlayers) {
      if (other.uniqueId == p.uniqueId && !other.isHumanPlayer) return true;
    }
    return false;
  };
  std::vector<Data_ZVM_Leagues_Participant> chosen;
  if (human != nullptr) chosen.push_back(*human);
  auto taken = [&](const Data_ZVM_Leagues_Participant& p) {
    for (const auto& c : chosen) {
      if (c.uniqueId == p.uniqueId && c.isHumanPlayer == p.isHumanPlayer) return true;
    }
    return false;
  };
  if (prioritizedPlayerLists != nullptr) {
    for (const auto& list : *prioritizedPlayerLists) {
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
  activeLeaguesPlayers = std::move(chosen);
}

void Manager_ZVM_Leagues::OnLeaguesGameCompleted() {
  if (lastDailyBotProgressDateTime == rt::DateTime()) lastDailyBotProgressDateTime = rt::DateTime::Today();
  const Data_ZVM_Leagues_Participant* human = nullptr;
  for (const auto& participant : sortedParticipantsInTier) {
    if (participant.isHumanPlayer) human = &participant;
  }
  if (human == nullptr || !ShouldPromoteParticipant(*human)) {
    UpdateShouldPromoteBots();
    AddBotsToLeaguesParticipantsUntilFull();
    AssignLeaguesPlayers(nullptr, nullptr, nullptr, nullptr);
  }
  numGamesPlayedSinceLastDailyBotProgression += 1;
}

}  // namespace ZVM::Leagues
