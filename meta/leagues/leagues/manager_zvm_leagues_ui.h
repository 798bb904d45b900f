// What the league manager asks of its screens. The hub, its popups and the nickname label are
// the leagues UI's; until an app installs its own, the manager's UI shows nothing. A call may
// destroy the league manager: the manager keeps the UI object alive for the length of each
// call and touches nothing of itself after one that destroyed it.
#pragma once

#include <string>

namespace ZVM::Leagues {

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
};

}  // namespace ZVM::Leagues
