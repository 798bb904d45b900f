// What the league manager asks of its screens. The hub, its popups and the nickname label are
// the leagues UI's; until an app installs its own, the manager's UI shows nothing. A call may
// destroy the league manager: the manager keeps the UI object alive for the length of each
// call and touches nothing of itself after one that destroyed it.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace ZVM::Leagues {

class Badge_ZVM_Leagues_Points_Tally;

class Manager_ZVM_Leagues_UI {
 public:
  virtual ~Manager_ZVM_Leagues_UI() = default;

  // At the manager's first update, when the league is enabled.
  virtual void Initialize() {}
  // Refreshes the hub when it is shown, optionally scrolling to the player and playing the
  // rank animation.
  virtual void RefreshHubUI(bool /*scrollToPlayer*/, bool /*playRankAnimation*/) {}
  // The player's nickname as the hub shows it.
  virtual void UpdateLeaguesAvatarUINickname(const std::string& /*name*/) {}
  virtual void ShowLeaguesInfoPopup() {}
  virtual void ShowPromotionPopup() {}
  // The hub in its end-of-game form, its points animation started.
  virtual void ShowHubForEndOfGame() {}
  // The hub, from which the next game is started; with its end-of-game animations (the
  // end-of-game form above) or without them.
  virtual void ShowLeaguesHubUI(bool withEndOfGameAnimations) {
    if (withEndOfGameAnimations) ShowHubForEndOfGame();
  }
  // The badge that carries a game's points from the results screen to the hub.
  eng::ObjPtr<Badge_ZVM_Leagues_Points_Tally> leaguesPointsTallyBadge;
};

}  // namespace ZVM::Leagues
