// The leagues hub's footer: the next league game's status, its opponents' pictures and the
// play button, which resumes a league game in progress or deals the next one. One footer
// template serves each screen layout. The one-against-one variant also shows the player's
// own picture in its team slots.
//
// The play button may close the hub and start a game, either of which may destroy this
// footer or the league manager: nothing of either is touched after such a call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace eng {
class Animation;
class AnimationClip;
class Label;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace KVX {
class KVXTMPButton;
class KVXImageFlasher;
}  // namespace KVX

namespace ZVM::Leagues {

class View_ZVM_Leagues_Hub_Avatar;

class View_ZVM_Leagues_Hub_Next_Game
    : public eng::Cloneable<View_ZVM_Leagues_Hub_Next_Game, KVX::KVXMultiLayoutElementBase> {
 public:
  // The status line (resume or ready), the play button's label and action, the opponents.
  void Populate();
  // Closes the hub, lets the previous points and ranks catch up, then resumes the game in
  // progress or deals the next one.
  void HandleAdCompletion();
  // That, then the dice screen's cash display is refreshed.
  void OnAdSuccess();
  void OnAdFailure() { HandleAdCompletion(); }
  // The waiting text and a disabled play button, or the ready text and an enabled one.
  void SetIsWaiting(bool isWaiting);
  void SetNextGameLabel(const std::string& text);
  void OnViewShown();
  void OnViewDismissed();
  void SetAllButtonsInteractable(bool value);
  // Opponent slot i shows the next game's player i + 1; a slot without one keeps its picture.
  virtual void UpdateAvatars();
  // The out-and-hold pose of the footer's content.
  void PlayOutHoldAnimation();
  // The entrance: the content's in clip after argDelay (a plain delay without a clip), with
  // the completion; made, not started.
  void SetupContentInAnimation(float argDelay, std::function<void()> argOnCompletedCallback);
  // Each only while the entrance exists.
  void AddContentInAnimationOnBegan(std::function<void()> callback);
  void StartContentInAnimation();
  // Ends the entrance at its end without its completion.
  void CancelContentInAnimation();
  const std::shared_ptr<KVX::KVXTweenerBase>& contentInAnimationTweener() const {
    return contentInAnimationTweener_;
  }

  eng::ObjPtr<eng::SceneObject> leagueGameStatusContainer;
  eng::ObjPtr<eng::Label> leagueGameStatusLabel;
  eng::ObjPtr<KVX::KVXTMPButton> buttonPlay;
  eng::ObjPtr<KVX::KVXImageFlasher> nextDealFlasher;
  std::vector<eng::ObjPtr<View_ZVM_Leagues_Hub_Avatar>> leagueOpponents;
  eng::ObjPtr<eng::Animation> contentAnimationComponent;
  std::shared_ptr<eng::AnimationClip> contentInAnimation;
  std::shared_ptr<eng::AnimationClip> contentOutHoldAnimation;
  // Closes the hub (set by the hub).
  std::function<void()> dismissRootViewAction;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;
  void UpdateOpponentAvatars();
  std::shared_ptr<KVX::KVXTweenerBase> contentInAnimationTweener_;

 private:
  bool gameInProgressAtPopulate_ = false;
};

class View_ZVM_Leagues_Hub_1_v_1_Next_Game
    : public eng::Cloneable<View_ZVM_Leagues_Hub_1_v_1_Next_Game, View_ZVM_Leagues_Hub_Next_Game> {
 public:
  // Team slot 0 shows the user's current avatar, the other team slots none; then the
  // opponents.
  void UpdateAvatars() override;

  std::vector<eng::ObjPtr<View_ZVM_Leagues_Hub_Avatar>> playerTeamAvatars;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Leagues
