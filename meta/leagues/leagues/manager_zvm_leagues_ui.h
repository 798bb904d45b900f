// The leagues UI, owned by the league manager: it makes the hub and the points-tally badge at
// the manager's first update, makes a promotion popup per promotion, and passes the league
// manager's and the game screens' requests on to them. A game's tests may replace any of its
// operations. A call may destroy the league manager (and with it this object's owner): each
// operation keeps this object alive for its length and reads nothing of the league manager
// after a call-out that may have destroyed it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/core/kvx_event.h"
#include "framework/ui/views/kvx_layout.h"

namespace KVX {
class KVXUIManager;
}

namespace ZVM::Leagues {

class Badge_ZVM_Leagues_Points_Tally;
class Controller_ZVM_Leagues_Hub;
class Controller_ZVM_Leagues_Promotion;
class View_ZVM_Leagues_Hub_Next_Game;

class Manager_ZVM_Leagues_UI : public std::enable_shared_from_this<Manager_ZVM_Leagues_UI> {
 public:
  Manager_ZVM_Leagues_UI() = default;
  Manager_ZVM_Leagues_UI(const Manager_ZVM_Leagues_UI&) = delete;
  Manager_ZVM_Leagues_UI& operator=(const Manager_ZVM_Leagues_UI&) = delete;
  virtual ~Manager_ZVM_Leagues_UI();

  // At the manager's first update, when the league is enabled: InitUI.
  virtual void Initialize() { InitUI(); }
  // The hub from its template under the UI root, the tally badge copied under the root
  // canvas, and the layout changes heard; logs and makes nothing without the templates.
  void InitUI();
  // Cancels the tally badge's flight.
  void HandleLayoutChanged(KVX::KVXLayout layout);
  // With the league enabled and the hub made: the hub refreshed and shown (its completion
  // shows the info popup if still needed, unless for the end of a game), its sound, and,
  // outside the end of a game, a promotion that was missed.
  virtual void ShowLeaguesHubUI(bool withEndOfGameAnimations);
  void ShowLeaguesHubUI() { ShowLeaguesHubUI(false); }
  // The hub for the end of a game, then its end-of-game sequence.
  virtual void ShowHubForEndOfGame();
  virtual void RefreshHubUI(bool scrollToPlayer, bool playRankAnimation);
  void SetupLeaguesHubUIAnimation();
  const View_ZVM_Leagues_Hub_Next_Game* GetLeaguesHubNextGameFooter(
      const KVX::KVXLayout& layoutType) const;
  void TriggerHubControllerNextGameAnimation();
  // The help popup through the shell when the league has its template; the analytics hook;
  // the automatic showing is done.
  virtual void ShowLeaguesInfoPopup();
  virtual void ShowPromotionPopup() { ShowLeaguesPromotedPopup(); }
  // A new popup replaces the previous one, shown over the hub.
  void ShowLeaguesPromotedPopup();
  void DismissLeaguesPromotedPopup();
  // The player's row in every layout shows the name.
  virtual void UpdateLeaguesAvatarUINickname(const std::string& name);
  void HubNewRankAnimation();

  eng::ObjPtr<Controller_ZVM_Leagues_Promotion> leaguesPromotedController;
  eng::ObjPtr<Controller_ZVM_Leagues_Hub> leaguesHubController;
  // The badge that carries a game's points from the results screen to the hub.
  eng::ObjPtr<Badge_ZVM_Leagues_Points_Tally> leaguesPointsTallyBadge;

 private:
  std::shared_ptr<Manager_ZVM_Leagues_UI> Keep() { return weak_from_this().lock(); }

  eng::ObjPtr<KVX::KVXUIManager> listeningTo_;
  KVX::KVXEvent<KVX::KVXLayout>::Listener layoutListener_;
};

}  // namespace ZVM::Leagues
