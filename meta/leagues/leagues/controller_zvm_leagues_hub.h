// The leagues hub: the player's tier (badge, title, points still needed), the ranked list of
// the tier and the next-game footer, one elements view per screen layout. Opened from the
// toolbar or a new deal it shows the current state; opened at the end of a league game it
// plays the end-of-game sequence on the shown layout: the tally badge flies in, the points
// tick, the player's row climbs past the bots it overtook, the points marks fade, then the
// promotion popup or the footer comes in. A layout change stops every animation and shows the
// final state. Back is consumed and does nothing.
//
// Every tween, delay and listener holds the elements view or the controller by liveness
// handle: closing or destroying the hub from any of them stops the sequence where it is.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/core/kvx_event.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Animation;
class AnimationClip;
class Button;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXTweenerBase;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::Leagues {

class View_ZVM_Leagues_Hub_Leaderboard_List;
class View_ZVM_Leagues_Hub_Next_Game;
class View_ZVM_Leagues_Hub_Player_Tier;

class Elements_ZVM_Leagues_Hub
    : public eng::Cloneable<Elements_ZVM_Leagues_Hub, KVX::KVXMultiLayoutElementBase> {
 public:
  static constexpr float POINTS_NUMBER_LABEL_Y_TRAVEL_DISTANCE = 20.0f;
  static constexpr float POINTS_NUMBER_LABEL_Y_TRAVEL_DURATION = 0.1f;
  static constexpr float NEXT_GAME_OPEN_DELAY_ANIM = 0.8f;
  static constexpr float POINTS_DISAPPEAR_DELAY_ANIM = 1.2f;
  static constexpr float POINTS_DISAPPEAR_DURATION = 0.3f;
  static constexpr float OUTRANK_PARTICIPANT_ANIM_DURATION = 0.4f;
  static constexpr float PROMOTED_FLOW_DELAY = 0.75f;

  Elements_ZVM_Leagues_Hub();
  Elements_ZVM_Leagues_Hub(const Elements_ZVM_Leagues_Hub& other);

  // Wires close and help, and makes this layout's footer from the league's templates.
  void Init();
  // The previous points and ranks catch up, nobody is promoting, then onButtonCloseClicked.
  void HandleCloseButtonClicked(bool userPressedCloseButton);
  void HandleHelpButtonClicked();
  void Refresh(bool shouldScrollToPlayer, bool needsToPlayRankAnimation);
  void ScrollToPlayer();
  // The player's points, no marks, every row at its final place.
  void ForceUpdateLeaguesHub(int32_t currentPoints);
  void CancelAllLeaderboardHubAnimations();
  void SetAllButtonsInteractable(bool value);
  // The end-of-game sequence on this layout.
  void PlayEndGameSequence();
  // The rank climb (or, without one, the rows to their places); the fade follows.
  void AnimateParticipantsNewRankPositions();
  // Starts the footer's entrance when it is prepared.
  void SetupNextGameContentAnimation();
  void UpdatePlayersNickname(const std::string& nickname);

  eng::ObjPtr<eng::Button> buttonClose;
  eng::ObjPtr<eng::Button> buttonHelp;
  // Raised when the hub is to close; the argument says whether the user pressed close.
  std::shared_ptr<KVX::KVXEvent<bool>> onButtonCloseClicked;
  eng::ObjPtr<View_ZVM_Leagues_Hub_Player_Tier> playerTier;
  eng::ObjPtr<eng::SceneObject> nextGameFooterContainer;
  eng::ObjPtr<View_ZVM_Leagues_Hub_Next_Game> nextGame;
  eng::ObjPtr<View_ZVM_Leagues_Hub_Leaderboard_List> leaderboard;
  eng::ObjPtr<eng::Animation> nextGameAnimationComponent;
  std::shared_ptr<eng::AnimationClip> nextGameInAnimation;
  std::shared_ptr<eng::AnimationClip> nextGameOutHoldAnimation;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  void SetupNextGameAnimation();
  void SetupPointsDisappearAnimation();
  void SetupPlayersPointsNumberLabelAnimation(int32_t previousPoints, int32_t currentPoints);
  void SetupPointsBadgeImageAnimation(bool hasMoved);
  void OnPointsDisappearCompleted();
  void PositionAllListsAtFinalPlaces();
  void StartPointsDisappear();
  void StopAll();

  std::shared_ptr<KVX::KVXTweenSequencer> pointsNumberedLabelTweenerSequence;
  std::shared_ptr<KVX::KVXTweenSequencer> playerRankPositionTweenerSequence;
  Tween pointsBadgeAnimationTweener;
  Tween nextGameAnimationTweener;
  Tween pointsDisappearGenericTweener;
  Tween scrollAboveFooter;
  Tween badgeFlightDelay_;
  Tween promotedFlowDelay_;
  bool fadeStarted_ = false;
};

class Controller_ZVM_Leagues_Hub
    : public eng::Cloneable<Controller_ZVM_Leagues_Hub,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Leagues_Hub>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Leagues_Hub() = default;
  Controller_ZVM_Leagues_Hub(const Controller_ZVM_Leagues_Hub& other);

  // The elements views, each initialised and heard for its close; the layout shown; the hub
  // starts hidden.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // While the hub shows: the shown layout's animations stop, every layout shows the final
  // state and the shown one is refreshed.
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  bool onlyDimTablet() const override { return _onlyDimTablet; }
  bool clickingDimmerDismissesView() const override { return _clickingDimmerDismissesView; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void ViewWillBeShown() override;
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Consumed: the hub stays.
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  void RefreshHub(bool shouldScrollToPlayer, bool needsToPlayRankAnimation);
  void HandleEndGameLeaguesHubAnimation();
  void SetupCurrentLayoutNextGameAnimation();
  void UpdatePlayersNicknameInHubs(const std::string& nickname);
  void TriggerAnimateParticipantsNewRankPositions();
  void HandleCloseButtonClicked(bool userPressedCloseButton);
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  bool _onlyDimTablet = false;
  bool _clickingDimmerDismissesView = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Leagues
