// The economy's tuning values as the inventory manager carries them: each live value starts
// from its authored default and the remote-config loaders copy the defaults in again. The
// season-pass key counts change only through their setters.
#pragma once

#include <string>
#include <string_view>

namespace ZVM::Progression::Inventory {

// Keeps every tuning value twice, as a default and as a live value that starts as its copy.
// Changing a default later does not move the live value by itself: with the continue cost's
// default set to 80, the live cost stays 100 until a loader that copies it runs. The loaders also
// overwrite anything written straight into the live fields they cover.
class Parameters_ZVM_Economy {
 public:
  static constexpr std::string_view CONFIG_SOFT_CURRENCY_EARNED_GAME_WON_KEY =
      "currency_earned_game_won";
  static constexpr std::string_view CONFIG_SOFT_CURRENCY_COST_CONTINUE_GAME_KEY =
      "currency_cost_continue_game";
  static constexpr std::string_view CONFIG_SEASON_PASS_KEYS_EARNED_NORMAL_GAME_WON_KEY =
      "season_pass_keys_earned_normal_game_won";
  static constexpr std::string_view CONFIG_SEASON_PASS_KEYS_EARNED_HARD_GAME_WON_KEY =
      "season_pass_keys_earned_hard_game_won";
  static constexpr std::string_view CONFIG_SEASON_PASS_KEYS_EARNED_CHALLENGE_GAME_WON_KEY =
      "season_pass_keys_earned_challenge_game_won";

  // Virtual so that a derived set of parameters can be destroyed through a pointer to this class.
  virtual ~Parameters_ZVM_Economy() = default;

  // The inventory manager's parameters; null without an inventory manager.
  static Parameters_ZVM_Economy* instance();

  // A virtual method rather than a constant like the keys above, so a derived class can supply
  // another key.
  virtual std::string CONFIG_NUM_MOVES_CONTINUE_GAME_CURRENCY_KEY() const {
    return "number_moves_continue_game_currency";
  }
  virtual std::string CONFIG_NUM_MOVES_CONTINUE_GAME_RV_KEY() const {
    return "number_moves_continue_game_rv";
  }
  virtual int GetMaxMoveCount() const { return 999; }
  virtual void LoadRemoteConfigDataForLevelSelectShown() {
    softCurrencyCostToContinueGame = defaultSoftCurrencyCostToContinueGame;
  }
  // Covers the cost of continuing and both move counts, while the level-select loader refreshes
  // the cost alone.
  virtual void LoadRemoteConfigDataForContinueLevelPopupOrShopShown() {
    softCurrencyCostToContinueGame = defaultSoftCurrencyCostToContinueGame;
    movesEarnedToContinueGameCurrency = defaultMovesEarnedToContinueGameCurrency;
    movesEarnedToContinueGameRV = defaultMovesEarnedToContinueGameRV;
  }
  virtual void LoadRemoteConfigDataForGameWon() {
    softEarned_CurrencyOnGameWon = defaultSoftEarned_CurrencyOnGameWon;
  }

  // Authored defaults.
  int defaultSoftCurrencyCostToContinueGame = 100;
  int defaultMovesEarnedToContinueGameCurrency = 5;
  int defaultMovesEarnedToContinueGameRV = 3;
  int defaultSoftEarned_CurrencyOnGameWon = 5;
  int defaultSeasonPassKeysEarnedOnGameWon = 1;
  int defaultSeasonPassKeysEarnedOnHardGameWon = 1;
  int defaultSeasonPassKeysEarnedOnChallengeGameWon = 2;

  // Live values.
  int softCurrencyCostToContinueGame = defaultSoftCurrencyCostToContinueGame;
  // Members are initialised in declaration order, so the defaults have to stay declared above the
  // live values that copy them.
  int movesEarnedToContinueGameCurrency = defaultMovesEarnedToContinueGameCurrency;
  int movesEarnedToContinueGameRV = defaultMovesEarnedToContinueGameRV;
  int softEarned_CurrencyOnGameWon = defaultSoftEarned_CurrencyOnGameWon;
  // These three take their defaults at construction, and none of the loaders in this class writes
  // them.
  int seasonPassKeysEarnedOnNormalGameWon = defaultSeasonPassKeysEarnedOnGameWon;
  int seasonPassKeysEarnedOnHardGameWon = defaultSeasonPassKeysEarnedOnHardGameWon;
  int seasonPassKeysEarnedOnChallengeGameWon = defaultSeasonPassKeysEarnedOnChallengeGameWon;
};

}  // namespace ZVM::Progression::Inventory
