// What the dice app's statistics and leagues ask of the match driver. The driver implements
// it and installs itself while it lives (SetCurrent(this) when created, SetCurrent(nullptr)
// when destroyed); without a driver the askers use their defaults (no game state, no game in
// progress, nothing dealt).
#pragma once

#include <functional>
#include <string>

namespace Rollmere {

class State_Roll_Mere_Game;

class Port_Roll_Mere_Game_Logic {
 public:
  virtual ~Port_Roll_Mere_Game_Logic() = default;

  // The active match's state; null before the first deal.
  virtual State_Roll_Mere_Game* activeGameState() = 0;
  virtual bool IsGameInProgress() = 0;
  // The human won the match that just ended (a tie counts as a win).
  virtual bool IsPlayerWinner() = 0;
  // The match ended through the debug win or loss, whose score is not recorded.
  virtual bool IsDebugWinOrLoseAndUpdate() { return false; }
  // Shows an advertisement before a deal when one is due; exactly one of the outcomes runs.
  virtual void AttemptToShowAd(bool isNewGame, std::function<void()> onShown,
                               std::function<void()> onFailed) = 0;
  virtual void OnNewDealAdShown() = 0;
  virtual void OnNewDealAdFailed() = 0;
  // The player ticked "never show" on a roll or score warning.
  virtual bool NeverShowAreYouSureWarnings() { return false; }
  // The text about the last finished game's score ("None" before any).
  virtual std::string LastGameScoreInfo() { return "None"; }
  // The match is dealt without an opponent.
  virtual bool IsNoOpponentDeal() { return false; }
  // The opponent may keep the bonus for a further five of a kind: only once the player has
  // been shown how the joker bonus scores, so a new player never faces a +100 unexplained.
  virtual bool AreOpponentBonusQuintzosAllowed() { return true; }
  // The dice UI's flag that the next deal came from the leagues hub.
  virtual void SetLeaguesDealNextGameClicked(bool value) = 0;

  static Port_Roll_Mere_Game_Logic* current();
  static void SetCurrent(Port_Roll_Mere_Game_Logic* driver);
};

}  // namespace Rollmere
