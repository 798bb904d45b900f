// The band above the dice board that shows who plays whom: both avatars with their league
// ranks, both total scores, whose turn it is, the countdown to the next face-wheel spin, the
// settings, die-face preview, wheel and hint buttons, a cash bubble that shows for a few
// seconds, and the animations that open a game. It owns no game state: the dice UI manager,
// the board and the turn animations push values in, and its buttons call the dice UI manager.
//
// Setters of the controller go to every layout's elements view; queries and tween builders
// use the view shown now. The tweens it builds hold the views they animate by handle, so a
// view destroyed while one runs is skipped; the cash bubble's hide timer is bound to its view.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/vector3.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_handedness.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/screens/board/anchors_roll_mere_handed.h"

namespace Corvel::Account {
class UIAvatar;
}

namespace KVX {
class KVXTimerBase;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Leagues {
class View_ZVM_Leagues_Hub_Avatar;
}

namespace Rollmere {

class Parameters_Roll_Mere_Animations;

class Elements_Roll_Mere_Game_Info_Panel
    : public eng::Cloneable<Elements_Roll_Mere_Game_Info_Panel, KVX::KVXMultiLayoutElementBase> {
 public:
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  static constexpr int32_t NUM_TURNS_BETWEEN_SPINS = 4;
  static constexpr float CASH_BUBBLE_SHOW_SECONDS = 8.0f;
  static inline const int IsPlayerTurnHash = eng::Animator::StringToHash("IsPlayerTurn");
  static inline const int IsSinglePlayerHash = eng::Animator::StringToHash("IsSinglePlayer");

  Elements_Roll_Mere_Game_Info_Panel() = default;
  // A copy starts without a hide timer running or pending.
  Elements_Roll_Mere_Game_Info_Panel(const Elements_Roll_Mere_Game_Info_Panel& other);

  // Avatars and texts.
  // The player's league avatar view takes the sprite; the account avatar widget shows the
  // avatar, border and background items of the match's cached avatar information (0 each
  // without it).
  void SetPlayerAvatarSprite(eng::SpritePtr sprite);
  // The opponent's league avatar view takes the sprite.
  void SetOpponentAvatarSprite(eng::SpritePtr sprite);
  // "#" and the rank, on the text and its shadow.
  void SetPlayerRankText(int32_t rank);
  void SetOpponentRankText(int32_t rank);
  void SetPlayerScoreText(int32_t score);
  void SetOpponentScoreText(int32_t score);
  void SetCountdownText(const std::string& text);

  // States.
  void SetIsSinglePlayer(bool isSinglePlayer);
  void SetIsPlayerTurn(bool isPlayerTurn);
  // The preview-faces button (portrait layouts and tablets only) and the wheel-spin countdown
  // follow the flag; nothing without a dice match driver.
  void SetupGameInfoPanelForMode(bool showPlusElements);
  void SetTurnDisplayForWheelSpinCountdown(bool show);
  static float GetWheelSpinAmountForTurnsTill(int32_t turns) {
    return 1.0f - 0.25f * static_cast<float>(turns);
  }
  void SetWheelSpinCountdownFill(int32_t turnsTillWheelSpin);
  void HintButtonSetInteractable(bool interactable);
  void SetBackGroundPanelTopOffset(float offset);
  void SetBackGroundPanelLeftOffset(float offset);
  void ResetAvatarPositions();
  void DisableTemporaryGameStartAnimationElements();
  // The presentation target's anchors for the handedness.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  // The cash bubble: on for CASH_BUBBLE_SHOW_SECONDS of game time from when the view is live.
  void ShowCashBubble();
  void HideCashBubble();
  void OnPressCashBubble();
  bool IsCashBubbleHidePending() const { return cashBubbleHidePending_; }

  // Tweens (not started).
  // Counts the score text from start to end over the count-up duration.
  Tween GetScoreUpdateTween(bool isHuman, int32_t startScore, int32_t endScore);
  // The countdown fill moves to the fill for the turns (a full one for four), while the
  // button pulses out and back. The fade-in flag has no effect.
  Tween GetWheelspinCountdownUpdateTween(int32_t turnsTillNextSpin, bool fadeIn);
  Tween GetGameStartGameInfoPanelTween();
  Tween GetGameStartTutorialBannerTween();
  // The element on the score card's height: in portrait at its own x, elsewhere at the score
  // card's x plus its local x; a tablet landscape avatar also moves its anchors sideways.
  void UpdateGameStartAvatarPositionForLayout(eng::Transform* transform, bool isAvatar,
                                              bool isHuman);

  // Positions (the zero vector for a missing element).
  eng::Vector3 GetPlayerPortraitPosition() const;
  eng::Vector3 GetOpponentPortraitPosition() const;
  eng::Vector3 GetPlayerScorePosition() const;
  eng::Vector3 GetOpponentScorePosition() const;

  // Template button actions.
  void OnClickedCloseGame();
  void Hint();

  // The animation parameters used: the dice UI manager's, else defaults.
  std::shared_ptr<const Parameters_Roll_Mere_Animations> Parameters() const;

  bool layoutTestForPlusMode = false;
  eng::ObjPtr<eng::LayoutRect> backgroundPanel;
  eng::ObjPtr<eng::CanvasGroup> centerPanelCanvasGroup;
  eng::ObjPtr<eng::LayoutRect> playerTurnDisplayRectTransform;
  eng::ObjPtr<eng::LayoutRect> wheelSpinCountdownRectTransform;
  eng::ObjPtr<eng::Image> wheelSpinCountdownFill;
  eng::ObjPtr<eng::LayoutRect> playerAvatarDefaultPosition;
  eng::ObjPtr<eng::LayoutRect> opponentAvatarDefaultPosition;
  eng::ObjPtr<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar> playerAvatarView;
  eng::ObjPtr<ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar> opponentAvatarView;
  eng::ObjPtr<eng::CanvasGroup> playerAvatarCanvasGroup;
  eng::ObjPtr<eng::CanvasGroup> opponentAvatarCanvasGroup;
  eng::ObjPtr<eng::Label> playerRankText;
  eng::ObjPtr<eng::Label> playerRankTextShadow;
  eng::ObjPtr<eng::Label> opponentRankText;
  eng::ObjPtr<eng::Label> opponentRankTextShadow;
  eng::ObjPtr<eng::Label> playerScoreText;
  eng::ObjPtr<eng::Label> opponentScoreText;
  eng::ObjPtr<eng::Label> versusText;
  eng::ObjPtr<eng::Label> tutorialText;
  eng::ObjPtr<eng::CanvasGroup> scoreBackerImage;
  eng::ObjPtr<eng::Image> scoreBackerGlow;
  eng::ObjPtr<eng::Image> tutorialBanner;
  eng::ObjPtr<eng::Button> settingsButton;
  eng::ObjPtr<eng::Button> previewDiceFacesButton;
  eng::ObjPtr<eng::Button> turnsTillSpinButton;
  eng::ObjPtr<KVX::KVXButton> _hintButton;
  eng::ObjPtr<Corvel::Account::UIAvatar> avatar;
  eng::ObjPtr<eng::Animator> animator;
  eng::ObjPtr<eng::SceneObject> cashBubble;
  eng::ObjPtr<eng::Label> cashBubbleText;
  eng::ObjPtr<eng::Label> countdownText;
  Anchors_Roll_Mere_Handed handedAnchors;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void StartCashBubbleHide();
  void StopCashBubbleHide();
  void OnCashBubbleHideTimer(KVX::KVXTimerBase*) { HideCashBubble(); }
  void ApplySinglePlayer(bool isSinglePlayer);

  std::shared_ptr<KVX::KVXTimerBase> cashBubbleHide_;
  bool cashBubbleHidePending_ = false;
  std::shared_ptr<KVX::KVXTweenerBase> singlePlayerWait_;
};

class Controller_Roll_Mere_Game_Info_Panel
    : public eng::Cloneable<Controller_Roll_Mere_Game_Info_Panel,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Game_Info_Panel>> {
 public:
  using Tween = Elements_Roll_Mere_Game_Info_Panel::Tween;

  // Base set-up, then each layout's settings, preview and wheel buttons call the handlers.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // Base, then the background panel goes under the safe area (portrait) or the safe area and
  // the toolbar (landscape), the avatars back to their markers, the countdown fill from the
  // match, and the single-player look again.
  void HandleLayoutChanged(KVX::KVXLayout layout) override;
  // Landscape phone layouts only.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

  void OnSettingsButtonPressed();
  void OnDiceFacePreviewButtonPressed();
  void OnTurnsTillSpinButtonPressed();

  // The user's avatar, and of the next league game's first two players their ranks and the
  // second one's avatar, from the leagues manager. A missing player leaves its side as it was.
  void RefreshAvatars();
  // While a game is in progress, both total scores.
  void RefreshScores();
  void SetPlayerScoreText(int32_t score);
  void SetOpponentScoreText(int32_t score);
  // The current view's count-up; its completion writes the end score on every layout.
  Tween GetScoreUpdateTween(bool isHuman, int32_t startScore, int32_t endScore);
  void SetIsSinglePlayer(bool isSinglePlayer);
  void SetIsPlayerTurn(bool isPlayerTurn);
  void SetPlayerTurnDisplayContainerActive(bool active);
  void SetCenterPanelAlpha(float alpha);
  void SetScoreContainerAlpha(bool isHuman, float alpha);
  void SetNoOpponentVisuals(bool noOpponent);
  void SetupGameInfoPanelForMode(bool isPlusMode);
  // Below 1 turn the countdown hides; otherwise its fill shows the turns left.
  void SetWheelSpinCountdownFill(int32_t turnsTillWheelSpin);
  Tween GetUpdateWheelSpinCountdownTween(int32_t turnsTillNextSpin, bool fadeIn);
  void ResetAvatarPositions();
  void DisableTemporaryAnimationObjects();
  void ShowCashBubble();
  void SetCountdownText(const std::string& text);
  void AttachSettingsButtonBadge(const KVX::KVXBadge* badgeTemplate);
  void RemoveSettingsButtonBadge();
  void HintButtonSetInteractable(bool interactable);
  float GetCurrentHeight() const;
  eng::Vector3 GetPlayerPortraitPosition() const;
  eng::Vector3 GetOpponentPortraitPosition() const;
  eng::Vector3 GetPlayerScorePosition() const;
  eng::Vector3 GetOpponentScorePosition() const;
  Tween GetGameStartInfoPanelTween();
  Tween GetGameStartTutorialBannerTween();

  bool isSinglePlayer = false;
};

}  // namespace Rollmere
