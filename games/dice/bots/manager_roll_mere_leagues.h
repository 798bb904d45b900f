// The dice game's league adapter: every dice deal is a league game. It keeps the two league
// players of the current match, reports a finished or forfeited match to the league
// framework, starts the next league game through the match driver (after its advertisement
// check) and answers the framework's game hooks. The league state is saved, loaded and
// restored by the framework's manager; dynamic difficulty is on. The human's name and avatar
// are the avatar manager's, and the hub's edit button opens its selector.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "meta/leagues/leagues/bot_parameters_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace Rollmere {

enum class LeaguesTierEnum : int32_t {
  Novice = 0,
  Bronze3 = 1,
  Bronze2 = 2,
  Bronze1 = 3,
  Silver3 = 4,
  Silver2 = 5,
  Silver1 = 6,
  Gold3 = 7,
  Gold2 = 8,
  Gold1 = 9,
  Platinum3 = 10,
  Platinum2 = 11,
  Platinum1 = 12,
  Diamond3 = 13,
  Diamond2 = 14,
  Diamond1 = 15,
  Master3 = 16,
  Master2 = 17,
  Master1 = 18,
  GrandMaster = 19
};

struct Parameters_Leagues_Tier_Bot {
  LeaguesTierEnum leaguesTier = LeaguesTierEnum::Novice;
  std::shared_ptr<const ZVM::Leagues::Object_ZVM_Leagues_Bot_Parameters_Scriptable> botParameters;
};

// One player of the current match, by the index of its game model in the driver's active
// game state (0 the human, 1 the opponent).
class Player_Roll_Mere_Leagues : public ZVM::Leagues::ZVMILeaguesPlayer {
 public:
  explicit Player_Roll_Mere_Leagues(int32_t index) : playerIndex(index) {}
  // The total score of that model; 0 without a driver, state or model.
  int32_t GetTotalScore() const override;
  bool IsHumanPlayer() const override { return playerIndex == 0; }

  int32_t playerIndex = 0;
};

class Manager_Roll_Mere_Leagues : public ZVM::Leagues::Manager_ZVM_Leagues {
 public:
  // The league manager when it is the dice one, else null.
  static Manager_Roll_Mere_Leagues* gameInstance();

  // The framework's first update, then each layout of the leagues hub tells the dice UI manager
  // when the hub closes, and whether by its close button.
  void DoFirstUpdate() override;
  bool IsDynamicDifficultyEnabled() override { return true; }
  bool CanForfeitLeaguesGame() override { return true; }
  // Closes the league game, then marks it forfeited.
  void ForfeitLeaguesGame() override;
  // Clears the forfeit mark, flags the deal as coming from the leagues and asks the driver
  // for its new-game advertisement, whose outcomes deal the game.
  void DealNextLeaguesGame() override;
  bool IsLeaguesGameActive() override;
  bool IsCurrentDealLeaguesGame() override { return true; }
  // A platform match's game record names the tier whose bot behaviour the opponents play (its
  // BotSeed); a seed past the last tier is put back to 0 in the record. Without a platform
  // match, the seed last set.
  std::vector<std::shared_ptr<ZVM::Leagues::ZVMILeaguesBotParameters>> GetRandomBotParameters(
      int32_t num) override;
  // The dice UI manager's cash bubble (after a rewarded video of the hub); nothing without it.
  void RefreshCashBubble() override;
  // The active opponents are left out of the choice, with any invalidated players given.
  void AssignLeaguesPlayers(
      const std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>* newPlayers,
      const std::vector<std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>>* prioritized,
      const std::vector<bool>* shuffleFlags,
      std::vector<ZVM::Leagues::Data_ZVM_Leagues_Participant>* invalidatedPlayers) override;
  // The avatar manager's selector, with no actions; nothing without that manager.
  void ShowAvatarSelectorView() override;
  // The avatar manager's nickname and chosen avatar picture; empty without that manager.
  std::string GetUsersCurrentName() override;
  std::string GetUsersCurrAvatar() override;
  std::string GetAvatarForUniqueBotId(int32_t uniqueId) override;

  void SetupLeaguesPlayers(int32_t n);
  // The player with that index; logs and gives null when there is none.
  Player_Roll_Mere_Leagues* GetLeaguesPlayer(int32_t index);
  // A completed match: the league points of its players, then the league game is closed.
  void HandleGameComplete();

  std::vector<std::unique_ptr<Player_Roll_Mere_Leagues>> leaguesPlayers;
  std::vector<Parameters_Leagues_Tier_Bot> botParametersPerTier;
  bool forfeitLastGame = false;
};

}  // namespace Rollmere
