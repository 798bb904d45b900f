// The game board of a dice match as the match driver sees it: the layouts of a new, resumed
// or empty game, the selected score slot, the display refreshes and the timed animations
// (game start, the player's roll, the end of the player's turn, the opponent's turn). The
// animations are tween sequences of the scorecard, the trays, the info panel, the
// celebration and the emote bubbles, paced by the dice animation parameters. Every operation
// is reported to the board's recorder, if any, as one line ("Name(arg, arg)"), which is how
// the board is watched without a screen.
//
// A completion may destroy the board's owner: the board touches nothing of itself after it
// calls out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/runtime/life_token.h"
#include "engine/tween/ease.h"
#include "framework/core/kvx_handedness.h"
#include "games/dice/match/args_roll_mere_turn_animation.h"
#include "games/dice/model/model_roll_mere_game.h"

namespace KVX {
class KVXTweenSequencer;
class KVXTweenTracker;
class KVXTweenerBase;
}  // namespace KVX

namespace eng {
class Button;
class Image;
class LayoutRect;
class SceneObject;
class Transform;
}  // namespace eng

namespace Rollmere {

class Controller_Roll_Mere_Action_Button;
class Controller_Roll_Mere_Game_Info_Panel;
class Controller_Roll_Mere_Player_Tray;
class Controller_Roll_Mere_Quintzo_Celebration;
class Controller_Roll_Mere_Scorecard;
class Controller_Roll_Mere_Toolbar;
class Parameters_Roll_Mere_Animations;
class RollmerePlayerBubblesController;
class RollmereScoreQualityDefinitions;

class Container_Roll_Mere_Game {
 public:
  using Recorder = std::function<void(const std::string&)>;
  using Tween = std::shared_ptr<KVX::KVXTweenerBase>;

  Container_Roll_Mere_Game();
  ~Container_Roll_Mere_Game();
  Container_Roll_Mere_Game(const Container_Roll_Mere_Game&) = delete;
  Container_Roll_Mere_Game& operator=(const Container_Roll_Mere_Game&) = delete;

  void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  // The board's controllers, as the dice UI manager made them at its first update (null
  // before it, or when a template is missing); the toolbar only when it is the dice game's.
  static Controller_Roll_Mere_Scorecard* scoreCardController();
  static Controller_Roll_Mere_Player_Tray* dicePlayerTray();
  static Controller_Roll_Mere_Player_Tray* diceOpponentTray();
  static Controller_Roll_Mere_Action_Button* actionButtonController();
  static Controller_Roll_Mere_Game_Info_Panel* gameInfoPanelController();
  static Controller_Roll_Mere_Quintzo_Celebration* quintzoCelebrationController();
  static RollmerePlayerBubblesController* playerBubblesController();
  static Controller_Roll_Mere_Toolbar* toolbarController();

  // Layouts.
  void DealGame(bool humanGoesFirst, bool isSinglePlayer, GameType gameType);
  void ResumeGame(GameType gameType, bool isSinglePlayer);
  void ShowEmptyBoard();

  // Animations: tween sequences of the board's parts (a part not on screen leaves its step
  // empty, at its time). The begin operations build, hook, start and track a sequence; its
  // start and completion run once each, also when it is cancelled. The get operations only
  // build. Every step is reported to the recorder as it begins.
  // The game start reports its length (duration plus delay) and runs on its own.
  void BeginGameStartTween(float& totalDurationAndDelay, GameType gameType);
  void BeginPlayerRollSequence(const Model_Roll_Mere_Game& humanModel, int32_t previousTotal,
                               std::function<void()> onBegan, std::function<void()> onComplete);
  Tween GetPlayerRollSequenceTween(const Model_Roll_Mere_Game& humanModel, int32_t previousTotal,
                                   bool shorten);
  // After the last roll the held dice are let go 1 s before the roll sequence ends, never
  // before it starts.
  static float HeldDiceReleaseDelay(float sequenceLength);
  // The scorecard's bonus celebration, tracked.
  Tween GetBonusQuintzoScorecardCelebration(int32_t numBonusQuintzos);
  void BeginPlayerEndTurnTween(Args_Roll_Mere_Turn_Animation args);
  Tween GetPlayerEndTurnTween(const Args_Roll_Mere_Turn_Animation& args);
  void BeginOpponentTurnTween(Args_Roll_Mere_Turn_Animation args);
  Tween GetOpponentTurnTween(const Args_Roll_Mere_Turn_Animation& args);
  // The opponent's five-of-a-kind cell to 50 plus the bonus points of every bonus.
  Tween GetOpponentBonusQuintzoScoringTween(const Args_Roll_Mere_Turn_Animation& args, float delay);
  Tween HidePinOnOpponentSlot(int32_t index);
  // The scorecard's end-of-game fade, started and tracked.
  void StartScoreCardFadeTween();
  // Stops every tracked gameplay tween at its values' end with its callbacks (so the match
  // driver still hears each sequence's completion); the action buttons' moves end; every
  // temporary object goes; the turn indicator returns to the player, both score columns
  // refresh and the emotes on show are taken down.
  void CancelGameplayAnimations();
  // The match is over: after a win the player's bubble is happy and the opponent's sad;
  // after a loss nothing shows.
  void PlayGameEndEmotes(bool argPlayerWon);
  bool HasActiveTweeners() const;

  // The emote bubbles the turn reactions play on, and the hit effects of the scores.
  eng::ObjPtr<RollmerePlayerBubblesController> emoteBubbles;
  std::shared_ptr<const RollmereScoreQualityDefinitions> scoreQualityDefinitions;

  // Selection.
  int32_t currentSelectedSlotIndex = -1;
  bool IsAScoreButtonSlotSelected() const { return currentSelectedSlotIndex != -1; }
  void ResetSelectedScoreSlot();
  // The selected slot's player cell entered with the score, the player's cells refreshed,
  // then no selection. Reported as "EnterUserScore(slot, score)".
  void EnterUserScore(int32_t score);
  void SetPlayerCellSelected(int32_t slotIndex, int32_t score, bool waitingToScoreJokerBonus,
                             bool waitingToScoreFirstQuintzo, bool showScratchWarning);
  void CollapseWildVisuals(bool isPlayer, bool animate);
  // Reported as above; with values for the wild dice, the player's or the opponent's tray
  // repaints its collapsed wild faces (nothing without values).
  void CollapseWildVisuals(const Hand_Roll_Mere& hand,
                           const std::vector<DieSymbolEnum>& collapsedWilds, bool isPlayer,
                           bool animate);

  // Refreshes and small states. Each is reported, then forwarded to the board's controllers
  // that exist (the dice UI manager makes them at its first update).
  // The action buttons for the match's state, animated.
  void RefreshRollCounter();
  void RefreshPlayerDice();
  void RefreshOpponentDice();
  void RefreshPlayerDiceInteractability();
  void RefreshPlayerScoreCardCells();
  void RefreshOpponentScoreCardCells();
  void RefreshAllScoreCardCells();
  // The info panel's scores, its countdown in a plus game, and the no-opponent look.
  void RefreshGameInfoPanel();
  void EndUpperBonusScorePreview();
  // The info panel in plus mode with the turns till the next spin.
  void ShowWheelSpinCountdownButton();
  void SetIsPlayerTurnIndicator(bool isPlayerTurn);
  void SetScorecardMode(GameType gameType);
  void SetUpperBonusProgressForPlayer(int32_t playerIndex, int32_t score);
  void PulseRollButton();
  void SetScoreButtonInteractable(bool value);
  void IsFreeRoll(bool value);
  void SetUpperBonusProgress(int32_t player, int32_t opponent);
  void PlayerDieHoldStateChanged(int32_t die, bool held);

  // The player's tray rolling the hand's dice (not started, not tracked).
  Tween GetDiceRollTween(const Hand_Roll_Mere& hand, bool argShorten, bool argIsFirstMove);

  // The scorecard's dimmers, which the hand-held tutorial lays over the halves of the card.
  void SetScorecardRightHalfDimmerActive(bool active);
  void SetScorecardLeftHalfDimmerActive(bool active);
  void SetScorecardFullDimmerActive(bool active);
  void DisableScorecardDimmers();

  // Hints.
  void HintPlayerDie(int32_t die, bool hintToHold);
  void HintScoreSlotIndex(int32_t slotIndex);
  void ShowHintOnRollButton();
  void ShowHintOnScoreButton();
  // The action buttons' highlight pulses (not started); none without the buttons.
  Tween GetHintHighlightForRollButton();
  Tween GetHintHighlightForScoreButton();
  // Stops every hint pulse at its end without the pulses' own completions; the pulsed images
  // are hidden all the same (through the hint tracker's completion).
  void EndHintTween();
  // A pulse of the image (not started): on when it begins, its colour the colour times the
  // curve at the progress, hidden and fully transparent at its end; looping when the
  // animation parameters say so.
  std::shared_ptr<KVX::KVXTweenerBase> GetHintTweenForImage(eng::Image* image,
                                                            float hintTweenDuration,
                                                            const eng::Color& hintColor,
                                                            const eng::AnimationCurve& hintCurve);
  // The same pulse, tracked by the hint tracker and started.
  void StartTrackedHintTweenForImage(eng::Image* image, float hintTweenDuration,
                                     const eng::Color& hintColor,
                                     const eng::AnimationCurve& hintCurve);
  const std::shared_ptr<KVX::KVXTweenTracker>& hintTweenTracker() const {
    return hintTweenTracker_;
  }

  // Selection as the score button shows it: interactable exactly when a slot is selected.
  void SetSelectedScoreSlot(int32_t index);

  // Temporary animation objects (dummy dice): the children of the parent and the fading dice
  // listed here are destroyed with the gameplay animations.
  eng::ObjPtr<eng::SceneObject> parentTemporaryObjects;
  std::vector<eng::ObjPtr<eng::SceneObject>> temporaryFadingDice;
  void DestroyAllTempObjects();
  // Where the customisation screen's dummy die lands: the spot set here when there is one,
  // else the action buttons' (the large roll button); none leaves the die where it starts.
  eng::ObjPtr<eng::Transform> customizationCompleteDestination;
  eng::Transform* GetDestinationTransformForCustomizationComplete() const;
  // Gameplay tweens (deal, rolls, turns, fades) now running.
  void TrackGamePlayTweener(const std::shared_ptr<KVX::KVXTweenerBase>& tween);
  const std::shared_ptr<KVX::KVXTweenTracker>& gameplayTweenTracker() const {
    return gameplayTweenTracker_;
  }

  // The remaining game time as the screen shows it (on the info panel when there is one).
  void SetCountdownText(std::string text);
  const std::string& countdownText() const { return countdownText_; }

  // The world position of the score card's view (the origin while the board shows none).
  eng::Vector3 GetScoreCardPosition() const;

  // What the tutorial and the face customisation point at, on the views shown now (null when
  // the part is not on the board). The score slots are always the player's column: the second
  // argument is not consulted.
  eng::Transform* GetTransformOfScoreSlot(int32_t argSlotIndex, bool argIsHuman) const;
  eng::Transform* GetTransformOfScoreSlotCategoryButton(int32_t argSlotIndex,
                                                        bool argIsHuman) const;
  // The player's tray's holder of that die.
  eng::Transform* GetTransformOfDiceSuperContainer(int32_t index) const;
  eng::Button* GetButtonOfScoreSlot(int32_t index) const;
  eng::Button* GetButtonOfScoreCategory(int32_t index) const;
  // The scorecard's category buttons in row order, then its upper-bonus info button.
  std::vector<eng::Button*> GetScoreCategoryTooltipButtons() const;
  eng::Button* GetActiveScoreButtonForGameState() const;
  eng::Button* GetActiveRollButtonForGameState() const;
  // The player's tray's button of that die.
  eng::Button* GetButtonForDieIndex(int32_t index) const;
  // The info panel's settings button.
  eng::Button* GetCurrentSettingsButton() const;
  // The opponent tray's view.
  eng::Transform* GetOpponentDiceTrayTransform() const;

  // The board's own rectangle (set with the scene); the board controllers are made under it.
  eng::ObjPtr<eng::LayoutRect> rectTransform;
  // Offsets of the board's rectangle: minimum (left, bottom), maximum (right, top).
  void UpdateGameContainerSize(float leftOffset, float rightOffset, float bottomOffset,
                               float topOffset);
  // The rectangle around its anchored position: (x - width / 2, y - height / 2, width, height).
  eng::Rect GetGameContainerRect() const;
  // To the info panel and the action buttons, then the turn indicator on the player.
  void HandleHandednessChanged(KVX::KVXHandedness handedness);

 private:
  void Record(const std::string& line) const;
  const Parameters_Roll_Mere_Animations& Parameters() const;
  static Tween EmptyTween(float duration, float delay);
  static Tween Wrap(const std::shared_ptr<KVX::KVXTweenSequencer>& sequence, float delay);
  // Adds the part's tween (an empty one without it) with the delay (kept when negative); the
  // line is recorded and onBegan runs when it begins, onComplete when it completes.
  void AddStep(KVX::KVXTweenSequencer& sequence, Tween tween, float delay, const std::string& line,
               std::function<void()> onBegan, std::function<void()> onComplete);
  void BeginTracked(const std::string& name, Tween tween, std::function<void()> onBegan,
                    std::function<void()> onComplete);
  void PlayTurnEmote(bool onPlayerBubble, const Move_Roll_Mere_Game& move, bool turnEnd);
  bool IsNoOpponentDeal() const;

  Recorder recorder_;
  std::string countdownText_;
  bool isSinglePlayer_ = false;
  std::shared_ptr<KVX::KVXTweenTracker> hintTweenTracker_;
  std::shared_ptr<KVX::KVXTweenTracker> gameplayTweenTracker_;
  rt::LifeToken life_;
};

}  // namespace Rollmere
