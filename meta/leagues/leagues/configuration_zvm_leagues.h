// The league's authored configuration (a data asset): the score-category sets by league id,
// the players per league game, the placement points, the bot pool and the tiers with their
// titles, groups, thresholds, daily bot progress and bot parameter assets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/services/localization/loc_string.h"

#include "meta/leagues/leagues/bot_parameters_zvm_leagues.h"
#include "meta/leagues/leagues/definition_zvm_leagues_id_score_types.h"
#include "meta/leagues/leagues/participant_zvm_leagues.h"

namespace ZVM::Leagues {

// One league tier: the bot parameter assets its opponents are drawn from.
class Definition_ZVM_Leagues_Tier {
 public:
  float botDailyProgressionGamesModifier() const { return _botDailyProgressionGamesModifier; }
  int32_t botDailyProgressionGamesMax() const { return _botDailyProgressionGamesMax; }

  // The tier's display name.
  KVX::Localization::LocString tierTitle;
  // The tier's group; consecutive tiers with the same name are sub-tiers of one rank.
  std::string gemTier;
  // Simulated games per league game played since the last daily update, and their bound.
  float _botDailyProgressionGamesModifier = 0.0f;
  int32_t _botDailyProgressionGamesMax = 0;
  std::vector<std::shared_ptr<const Object_ZVM_Leagues_Bot_Parameters_Scriptable>> botsParameters;
  // The points at which a participant leaves the tier upwards (cumulative over the ladder).
  int32_t _pointsToCompleteTier = 0;
  int32_t pointsToCompleteTier() const { return _pointsToCompleteTier; }
  // Bots that belong to this tier only.
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> specialBotDefinitions;
  // The badge the results screen shows the tier's points on.
  std::shared_ptr<eng::Sprite> pointsBadgeSprite;
  // The layers of the tier badge; prize and laurel are optional.
  std::shared_ptr<eng::Sprite> baseSprite;
  std::shared_ptr<eng::Sprite> prizeSprite;
  std::shared_ptr<eng::Sprite> laurelSprite;

  // Parameters for num opponents: the tier's list is shuffled in place (seeded from the
  // seed given, else from the clock) and entry i takes list entry i modulo its length, so a
  // short list repeats. An empty list logs and gives num empty entries.
  std::vector<std::shared_ptr<ZVMILeaguesBotParameters>> GetRandomBotParameters(
      int32_t num, std::optional<int32_t> seed = std::nullopt);
  // The badge layers to stack: the base, then the prize and the laurel when set.
  std::vector<std::shared_ptr<eng::Sprite>> GetBadgeSprites() const;
  const std::shared_ptr<eng::Sprite>& GetPointsBadgeSprite() const { return pointsBadgeSprite; }
  const std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>>&
  GetSpecialBotDefinitions() const {
    return specialBotDefinitions;
  }
};

class Configuration_ZVM_Leagues {
 public:
  int32_t NUM_PLAYERS_PER_LEAGUE_GAME() const { return _numPlayersPerLeagueGame; }
  // The tier indexes at which a new group starts: a tier whose group name differs from the
  // last start's (the empty name before the first), so a first tier without a name is none.
  std::vector<int32_t> GetGemTierStartingIndexes() const {
    std::vector<int32_t> starts;
    std::string last;
    for (std::size_t i = 0; i < tierDefinitions.size(); ++i) {
      if (tierDefinitions[i].gemTier != last) {
        starts.push_back(static_cast<int32_t>(i));
        last = tierDefinitions[i].gemTier;
      }
    }
    return starts;
  }

  std::vector<std::shared_ptr<Definition_ZVM_Leagues_ID_ScoreTypes>> slotTypesForLeagueID;
  int32_t _numPlayersPerLeagueGame = 2;
  // The tiers in order; the platform game's bot seed selects one.
  std::vector<Definition_ZVM_Leagues_Tier> tierDefinitions;
  // The shared pool of bot participants.
  std::vector<std::shared_ptr<const Definition_ZVM_Leagues_Participant>> participantDefinitions;
  // League points by finishing place of a game (0 is the winner).
  std::vector<int32_t> pointsForGamePlacement;
  // Whether the lower game score finishes first.
  bool doesLowestScoreWin = false;
  // Pictures of the first-time help popup.
  KVX::KVXStringBackedTextureAsset ftueImageDefault;
  KVX::KVXStringBackedTextureAsset ftueImageLandscape;
  // The hub footer's texts.
  KVX::Localization::LocString nextGameWaitingStatusText;
  KVX::Localization::LocString nextGameReadyStatusText;
  KVX::Localization::LocString nextGameResumeStatusText;
  KVX::Localization::LocString nextGameResumeButtonText;
  // Shown in the top tier instead of a points target.
  KVX::Localization::LocString hubNextTierFinalTierText;
  // "{0}" takes the points that complete the current tier.
  KVX::Localization::LocString hubNextTierRequiredPointsText;
  KVX::Localization::LocString reachedNewTierText;
  KVX::Localization::LocString howToPlayPopupBodyText;
};

}  // namespace ZVM::Leagues
