/*
 * Drives the dice board as a whole: it forwards requests to the scorecard, the two dice trays, the
 * info panel and the buttons, and composes their tweens into the timed animations of a game start,
 * a roll and a turn. The parts are looked up through the UI manager at each call and may be null,
 * in which case that part of the work is skipped. Turn builders collect steps in a sequencer
 * through AddStep and wrap it as one tween; BeginTracked then registers that tween with the
 * gameplay tracker, starts it and reports its begin and completion. Callbacks that touch the board
 * check a life token first, because a completion may destroy it. The selected slot index is shared
 * state, where -1 means no selection.
 */
#include "games/dice/screens/container_roll_mere_game.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/rollmere_score_quality_definitions.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace {

// Spells the value out for the recorded lines, where std::to_string would turn a bool into 1 or 0.
std::string B(bool value) {
  return value ? "true" : "false";
}
std::string I(int64_t value) {
  return std::to_string(value);
}

// This and the shorthands after it look the part up afresh on each call and can return null, so
// callers check the result. Code that runs later, inside a tween callback, holds an ObjPtr handle
// instead of the raw pointer.
Controller_Roll_Mere_Game_Info_Panel* InfoPanel() {
  return Container_Roll_Mere_Game::gameInfoPanelController();
}

Controller_Roll_Mere_Scorecard* Scorecard() {
  return Container_Roll_Mere_Game::scoreCardController();
}

Controller_Roll_Mere_Player_Tray* PlayerTray() {
  return Container_Roll_Mere_Game::dicePlayerTray();
}

Controller_Roll_Mere_Player_Tray* OpponentTray() {
  return Container_Roll_Mere_Game::diceOpponentTray();
}

Controller_Roll_Mere_Action_Button* ActionButtons() {
  return Container_Roll_Mere_Game::actionButtonController();
}

// The toolbar when it is the dice game's own, with its die-face preview button.
Controller_Roll_Mere_Toolbar* DiceToolbar() {
  return Container_Roll_Mere_Game::toolbarController();
}

// The toolbar's die-face preview button belongs to the plus game's looks.
void SetToolbarPreviewButtonActive(bool active) {
  if (Controller_Roll_Mere_Toolbar* bar = DiceToolbar())
    bar->SetPreviewDiceFacesButtonActive(active);
}

// Plus-game looks apply once the player has seen a wheel spin.
bool HasSeenWheelSpin() {
  // Without a logic instance the answer is false, so DealGame then sets up the plain panel even
  // for a plus game.
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  return logic != nullptr && logic->HasSeenWheelSpin();
}

}  // namespace

// Null in two cases: there is no UI manager instance, or the manager's handle has no object. The
// accessors below follow the same pattern, so one null check by the caller covers both.
Controller_Roll_Mere_Scorecard* Container_Roll_Mere_Game::scoreCardController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->scoreCardController.Get() : nullptr;
}

Controller_Roll_Mere_Player_Tray* Container_Roll_Mere_Game::dicePlayerTray() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->dicePlayerTray.Get() : nullptr;
}

Controller_Roll_Mere_Player_Tray* Container_Roll_Mere_Game::diceOpponentTray() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->diceOpponentTray.Get() : nullptr;
}

Controller_Roll_Mere_Action_Button* Container_Roll_Mere_Game::actionButtonController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->actionButtonController.Get() : nullptr;
}

Controller_Roll_Mere_Game_Info_Panel* Container_Roll_Mere_Game::gameInfoPanelController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->gameInfoPanelController.Get() : nullptr;
}

Controller_Roll_Mere_Quintzo_Celebration* Container_Roll_Mere_Game::quintzoCelebrationController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->quintzoCelebrationController.Get() : nullptr;
}

RollmerePlayerBubblesController* Container_Roll_Mere_Game::playerBubblesController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->playerBubblesController.Get() : nullptr;
}

Controller_Roll_Mere_Toolbar* Container_Roll_Mere_Game::toolbarController() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->toolbarController() : nullptr;
}

// Both trackers exist from construction on, which is why the other methods and the destructor
// dereference them without a null check. Hint pulses and gameplay tweens are kept apart so that
// ending the hints leaves a running turn alone.
Container_Roll_Mere_Game::Container_Roll_Mere_Game()
    : hintTweenTracker_(KVX::KVXTweenTracker::Create()),
      gameplayTweenTracker_(KVX::KVXTweenTracker::Create()) {}

Container_Roll_Mere_Game::~Container_Roll_Mere_Game() {
  // The trackers' tweens hold nothing of the board; they are only stopped.
  hintTweenTracker_->StopAllTweens(false, false, false);
  gameplayTweenTracker_->StopAllTweens(false, false, false);
}

// Asks the gameplay tracker alone. A hint pulse may loop with no runtime limit, so counting it
// here would report activity for as long as the hint is shown.
bool Container_Roll_Mere_Game::HasActiveTweeners() const {
  return gameplayTweenTracker_->HasActiveTweeners();
}

void Container_Roll_Mere_Game::TrackGamePlayTweener(
    const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
  gameplayTweenTracker_->TrackTweener(tween);
}

// Stores the selection and keeps the score button in step with it. The test is against -1 because
// 0 is a real slot: SetSelectedScoreSlot(0) enables the button, SetSelectedScoreSlot(-1) disables
// it.
void Container_Roll_Mere_Game::SetSelectedScoreSlot(int32_t index) {
  currentSelectedSlotIndex = index;
  Record("SetSelectedScoreSlot(" + I(index) + ")");
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    if (Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get()) {
      buttons->SetScoreButtonInteractable(index != -1);
    }
  }
}

// Clears two separate groups: the children of the temporary parent, whose own object stays for
// reuse, and the fading dice, which are listed by handle. A die that is already gone gives null
// from its handle and is skipped.
void Container_Roll_Mere_Game::DestroyAllTempObjects() {
  if (eng::SceneObject* parent = parentTemporaryObjects.Get()) {
    for (eng::SceneObject* child : parent->Children()) eng::Destroy(child);
  }
  for (const auto& die : temporaryFadingDice) {
    if (eng::SceneObject* object = die.Get()) eng::Destroy(object);
  }
  temporaryFadingDice.clear();
}

// Builds a pulse without starting or tracking it. At each step the curve's value scales all four
// channels of the hint colour, alpha included, so a low value both darkens and fades the image.
// With hintColor (1, 0.8, 0, 1) and a curve value of 0.5 the image gets (0.5, 0.4, 0, 0.5).
std::shared_ptr<KVX::KVXTweenerBase> Container_Roll_Mere_Game::GetHintTweenForImage(
    eng::Image* image, float hintTweenDuration, const eng::Color& hintColor,
    const eng::AnimationCurve& hintCurve) {
  // Looping is the default when there are no animation parameters to say otherwise. A looping
  // pulse has no end of its own here and needs something outside to stop it, such as EndHintTween.
  bool loops = true;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters) {
    loops = ui->animationsParameters->hintHighlightLoops;
  }
  // The callbacks keep a handle and ask it again at each use, since the image can be destroyed
  // while the pulse runs.
  const eng::ObjPtr<eng::Image> handle(image);
  auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
      [handle, hintColor, hintCurve](float t, bool) {
        if (eng::Image* pulsed = handle.Get()) {
          // A curve may overshoot between its keys; the clamp keeps the factor within 0 to 1, so a
          // value of 1.2 gives the plain hint colour and not a brighter one.
          const float c = eng::Mathf::Clamp01(hintCurve.Evaluate(t));
          pulsed->SetColor(
              eng::Color(hintColor.r * c, hintColor.g * c, hintColor.b * c, hintColor.a * c));
        }
      },
      hintTweenDuration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      loops ? KVX::KVXITweener::PlayStyle::Loop : KVX::KVXITweener::PlayStyle::Once, nullptr,
      KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  // The image is switched on when the pulse begins, not when it is built, so a tween that is made
  // but not started leaves the board unchanged.
  tween->AddOnTweenBegan([handle] {
    if (eng::Image* pulsed = handle.Get()) pulsed->GetSceneObject()->SetActive(true);
  });
  // Covers a pulse that runs to its own end. The colour is cleared as well as the object hidden,
  // so the image is transparent if something activates it again before the next pulse paints it.
  tween->AddOnTweenCompleted([handle] {
    if (eng::Image* pulsed = handle.Get()) {
      pulsed->GetSceneObject()->SetActive(false);
      pulsed->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
  });
  return tween;
}

void Container_Roll_Mere_Game::StartTrackedHintTweenForImage(eng::Image* image,
                                                             float hintTweenDuration,
                                                             const eng::Color& hintColor,
                                                             const eng::AnimationCurve& hintCurve) {
  auto tween = GetHintTweenForImage(image, hintTweenDuration, hintColor, hintCurve);
  // An early end skips the pulse's own completion: the tracker's hides the image.
  const eng::ObjPtr<eng::Image> handle(image);
  hintTweenTracker_->onAllTweensComplete += [handle] {
    if (eng::Image* pulsed = handle.Get()) {
      pulsed->GetSceneObject()->SetActive(false);
      pulsed->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
  };
  // Tracked before it is started, so EndHintTween can reach the pulse from its first step.
  hintTweenTracker_->TrackTweener(tween);
  tween->Start();
}

// Reaches the pulses registered with the hint tracker. One that a caller took from
// GetHintTweenForImage and started itself is not registered by that call and has to be stopped by
// the caller.
void Container_Roll_Mere_Game::EndHintTween() {
  Record("EndHintTween");
  hintTweenTracker_->StopAllTweens(true, true, false);
}

// Does nothing unless a recorder is set. Callers write their line before they check whether the
// part they act on exists, so a line tells that the step was requested, not that something on
// screen changed.
void Container_Roll_Mere_Game::Record(const std::string& line) const {
  if (recorder_) recorder_(line);
}

// Puts the whole board into the state of a fresh deal, without animation; BeginGameStartTween
// plays the opening. The selection is cleared directly at the top, so the refreshes below run with
// none, and once more through SetSelectedScoreSlot at the end, which also records it and disables
// the score button. The single-player flag is kept as the fallback for IsNoOpponentDeal.
void Container_Roll_Mere_Game::DealGame(bool humanGoesFirst, bool isSinglePlayer,
                                        GameType gameType) {
  currentSelectedSlotIndex = -1;
  isSinglePlayer_ = isSinglePlayer;
  Record("DealGame(" + B(humanGoesFirst) + ", " + B(isSinglePlayer) + ", " +
         I(static_cast<int>(gameType)) + ")");
  // 1. The info panel, and whether the game has a single player.
  RefreshGameInfoPanel();
  Record("SetIsSinglePlayer(" + B(isSinglePlayer) + ")");
  if (auto* panel = InfoPanel()) panel->SetIsSinglePlayer(isSinglePlayer);
  // 2. Whose turn it is.
  SetIsPlayerTurnIndicator(humanGoesFirst);
  // 3. The opponent's tray: its dice refreshed, the tray hidden.
  RefreshOpponentDice();
  Record("SetOpponentTrayVisible(false)");
  if (auto* tray = OpponentTray()) tray->SetTrayVisibleForOpponent(false);
  // 4. The centre panel.
  Record("SetCenterPanelAlpha(1)");
  if (auto* panel = InfoPanel()) panel->SetCenterPanelAlpha(1.0f);
  // 5. Plus-game looks, once the player has seen a wheel spin.
  const bool plusVisuals = gameType == GameType::Plus && HasSeenWheelSpin();
  // The panel and the toolbar button wait for the first wheel spin, but the scorecard's mode below
  // follows gameType alone. A plus deal before that spin therefore has a plus scorecard beside a
  // plain panel; ShowWheelSpinCountdownButton switches the other two over later.
  Record("SetupGameInfoPanelForMode(" + B(plusVisuals) + ")");
  if (auto* panel = InfoPanel()) panel->SetupGameInfoPanelForMode(plusVisuals);
  SetToolbarPreviewButtonActive(plusVisuals);
  // 6. The scorecard's mode, every cell cleared.
  SetScorecardMode(gameType);
  Record("ClearAllCells");
  if (auto* card = Scorecard()) card->ClearAllCells();
  // 7. The buttons.
  RefreshRollCounter();
  SetScoreButtonInteractable(false);
  // 8. Avatars, and no opening leftovers.
  Record("RefreshAvatars");
  Record("DisableTemporaryAnimationObjects");
  if (auto* panel = InfoPanel()) {
    panel->RefreshAvatars();
    panel->DisableTemporaryAnimationObjects();
  }
  // 9. Previews and cells.
  EndUpperBonusScorePreview();
  RefreshPlayerDice();
  RefreshPlayerScoreCardCells();
  RefreshOpponentScoreCardCells();
  // 10. No selection, no upper-bonus progress.
  SetSelectedScoreSlot(-1);
  SetUpperBonusProgress(0, 0);
}

// Restores the board for a game already under way. Unlike DealGame it does not clear the cells or
// zero the upper-bonus progress, but refreshes the cells of both sides, and it gives the turn to
// the player. The score button starts disabled because no slot is selected.
void Container_Roll_Mere_Game::ResumeGame(GameType gameType, bool isSinglePlayer) {
  currentSelectedSlotIndex = -1;
  isSinglePlayer_ = isSinglePlayer;
  Record("ResumeGame(" + I(static_cast<int>(gameType)) + ", " + B(isSinglePlayer) + ")");
  RefreshPlayerDice();
  SetIsPlayerTurnIndicator(true);
  Record("SetIsSinglePlayer(" + B(isSinglePlayer) + ")");
  if (auto* panel = InfoPanel()) panel->SetIsSinglePlayer(isSinglePlayer);
  Record("SetOpponentTrayVisible(false)");
  if (auto* tray = OpponentTray()) tray->SetTrayVisibleForOpponent(false);
  RefreshRollCounter();
  SetScoreButtonInteractable(false);
  // Here the game type alone decides; the check for a seen wheel spin that DealGame makes is not
  // applied.
  const bool plusVisuals = gameType == GameType::Plus;
  // ShowEmptyBoard switches the turn display off, so resuming after it has to switch the display
  // on again.
  if (auto* panel = InfoPanel()) {
    panel->SetPlayerTurnDisplayContainerActive(true);
    panel->DisableTemporaryAnimationObjects();
  }
  Record("SetupGameInfoPanelForMode(" + B(plusVisuals) + ")");
  if (auto* panel = InfoPanel()) panel->SetupGameInfoPanelForMode(plusVisuals);
  SetToolbarPreviewButtonActive(plusVisuals);
  SetScorecardMode(gameType);
  RefreshPlayerScoreCardCells();
  RefreshOpponentScoreCardCells();
}

// The board with no game on it: score cells and turn display are hidden, while the dice and the
// roll counter are refreshed. ResumeGame and BeginGameStartTween turn the display back on.
void Container_Roll_Mere_Game::ShowEmptyBoard() {
  currentSelectedSlotIndex = -1;
  Record("ShowEmptyBoard");
  if (auto* card = Scorecard()) card->HideScoreCells();
  RefreshRollCounter();
  RefreshPlayerDice();
  if (auto* panel = InfoPanel()) panel->SetPlayerTurnDisplayContainerActive(false);
}

void Container_Roll_Mere_Game::RefreshRollCounter() {
  Record("RefreshRollCounter");
  if (auto* buttons = ActionButtons()) buttons->RefreshRollCounter(true);
}

// The scores are refreshed even without a logic instance; the countdown and the no-opponent look
// need one. When there is a logic instance its active game state must exist too, because it is
// dereferenced here. The countdown is filled for plus games alone.
void Container_Roll_Mere_Game::RefreshGameInfoPanel() {
  Record("RefreshGameInfoPanel");
  auto* panel = InfoPanel();
  if (panel == nullptr) return;
  panel->RefreshScores();
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return;
  if (logic->activeGameState()->gameType == GameType::Plus) {
    panel->SetWheelSpinCountdownFill(logic->GetTurnsTillNextWheelspin());
  }
  panel->SetNoOpponentVisuals(logic->IsNoOpponentDeal());
}

// Switches the panel and the toolbar to the plus looks that DealGame holds back until a wheel spin
// has been seen. The toolbar button is handled before the panel check, so it appears even when
// there is no panel.
void Container_Roll_Mere_Game::ShowWheelSpinCountdownButton() {
  Record("ShowWheelSpinCountdownButton");
  SetToolbarPreviewButtonActive(true);
  auto* panel = InfoPanel();
  if (panel == nullptr) return;
  panel->SetupGameInfoPanelForMode(true);
  if (Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get()) {
    panel->SetWheelSpinCountdownFill(logic->GetTurnsTillNextWheelspin());
  }
}

void Container_Roll_Mere_Game::SetIsPlayerTurnIndicator(bool isPlayerTurn) {
  Record("SetIsPlayerTurnIndicator(" + B(isPlayerTurn) + ")");
  if (auto* panel = InfoPanel()) panel->SetIsPlayerTurn(isPlayerTurn);
}

void Container_Roll_Mere_Game::SetScorecardMode(GameType gameType) {
  Record("SetScorecardMode(" + I(static_cast<int>(gameType)) + ")");
  if (auto* card = Scorecard()) card->SetPlusMode(gameType == GameType::Plus);
}

// Index 0 is the player and any other value the opponent. SetUpperBonusProgress(20, 35) arrives
// here as (0, 20) and then (1, 35).
void Container_Roll_Mere_Game::SetUpperBonusProgressForPlayer(int32_t playerIndex, int32_t score) {
  Record("SetUpperBonusProgressForPlayer(" + I(playerIndex) + ", " + I(score) + ")");
  if (auto* card = Scorecard()) {
    playerIndex == 0 ? card->SetPlayerUpperBonusProgress(score)
                     : card->SetOpponentUpperBonusProgress(score);
  }
}

// Without a scorecard the result is the origin, which a caller cannot tell from a scorecard that
// really stands there.
eng::Vector3 Container_Roll_Mere_Game::GetScoreCardPosition() const {
  Controller_Roll_Mere_Scorecard* card = Scorecard();
  return card != nullptr ? card->GetTransform()->Position() : eng::Vector3(0, 0, 0);
}

void Container_Roll_Mere_Game::RefreshPlayerScoreCardCells() {
  Record("RefreshPlayerScoreCardCells");
  if (auto* card = Scorecard()) card->RefreshCell_Player_Scores();
}

void Container_Roll_Mere_Game::RefreshOpponentScoreCardCells() {
  Record("RefreshOpponentScoreCardCells");
  if (auto* card = Scorecard()) card->RefreshOpponentCells();
}

void Container_Roll_Mere_Game::RefreshAllScoreCardCells() {
  Record("RefreshAllScoreCardCells");
  if (auto* card = Scorecard()) {
    card->RefreshCell_Player_Scores();
    card->RefreshOpponentCells();
  }
}

void Container_Roll_Mere_Game::EndUpperBonusScorePreview() {
  Record("EndUpperBonusScorePreview");
  if (auto* card = Scorecard()) card->EndUpperBonusPreview();
}

void Container_Roll_Mere_Game::PulseRollButton() {
  Record("PulseRollButton");
  if (auto* buttons = ActionButtons()) buttons->PulseRollButton();
}

void Container_Roll_Mere_Game::ShowHintOnRollButton() {
  Record("ShowHintOnRollButton");
  if (auto* buttons = ActionButtons()) buttons->ShowRollButtonHint();
}

void Container_Roll_Mere_Game::ShowHintOnScoreButton() {
  Record("ShowHintOnScoreButton");
  if (auto* buttons = ActionButtons()) buttons->ShowScoreButtonHint();
}

// The text is kept even when there is no panel to show it. The panel is given the member, not the
// parameter, because the parameter has just been moved from.
void Container_Roll_Mere_Game::SetCountdownText(std::string text) {
  countdownText_ = std::move(text);
  if (auto* panel = InfoPanel()) panel->SetCountdownText(countdownText_);
}

// The parameters come as left, right, bottom, top, but are paired as (left, bottom) for the
// minimum and (right, top) for the maximum. All four are floats, so swapped arguments would still
// compile. The values are passed on with their sign unchanged.
void Container_Roll_Mere_Game::UpdateGameContainerSize(float leftOffset, float rightOffset,
                                                       float bottomOffset, float topOffset) {
  eng::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return;
  rect->SetOffsetMin(eng::Vector2(leftOffset, bottomOffset));
  rect->SetOffsetMax(eng::Vector2(rightOffset, topOffset));
  // The portraits moved with the board: the emote bubbles follow them.
  if (RollmerePlayerBubblesController* bubbles = emoteBubbles.Get())
    bubbles->RefreshEmotePositions();
}

// Takes the anchored position as the centre of the rectangle and steps back by half the size to
// get its corner. With an anchored position of (10, 20) and a size of 100 by 40 the result starts
// at (-40, 0) and keeps that size. Without a layout rect the result is a default Rect.
eng::Rect Container_Roll_Mere_Game::GetGameContainerRect() const {
  eng::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return eng::Rect();
  const eng::Rect own = rect->GetRect();
  const eng::Vector2 anchored = rect->AnchoredPosition();
  return eng::Rect(anchored.x - own.width / 2.0f, anchored.y - own.height / 2.0f, own.width,
                   own.height);
}

void Container_Roll_Mere_Game::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  if (auto* card = Scorecard()) card->HandleHandednessChanged(handedness);
  if (auto* tray = OpponentTray()) tray->HandleHandednessChanged(handedness);
  if (auto* panel = InfoPanel()) panel->HandleHandednessChanged(handedness);
  if (auto* tray = PlayerTray()) tray->HandleHandednessChanged(handedness);
  if (auto* buttons = ActionButtons()) buttons->HandleHandednessChanged(handedness);
  SetIsPlayerTurnIndicator(true);
}

// ---- Turn animations -------------------------------------------------------------------------

const Parameters_Roll_Mere_Animations& Container_Roll_Mere_Game::Parameters() const {
  // The reference stays valid after the return because it points either into the manager's
  // parameters or to a static default. Builders read their delays from it while composing a
  // sequence and do not carry it into callbacks.
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return *ui->animationsParameters;
  static const Parameters_Roll_Mere_Animations defaults;
  return defaults;
}

// A tween that changes nothing and just takes up time. It serves as the body of steps whose whole
// effect is in their callbacks, such as the reactions, and with zero length as the replacement for
// a tween that a part could not give. Negative times are raised to 0.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::EmptyTween(float duration, float delay) {
  return std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction([](float, bool) {}),
      std::max(duration, 0.0f), std::max(delay, 0.0f), KVX::KVXITweener::TweenEasing::Linear,
      nullptr, KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// Adds one step to a sequence. When the tween begins, the line is recorded first and onBegan runs
// after it; onComplete runs at its end. Neither runs once the board is gone, so callers may
// capture this without a check of their own. An empty line with no onBegan adds no begin handler.
void Container_Roll_Mere_Game::AddStep(KVX::KVXTweenSequencer& sequence, Tween tween, float delay,
                                       const std::string& line, std::function<void()> onBegan,
                                       std::function<void()> onComplete) {
  // A part that is not on screen gives no tween: its step still happens at its time.
  if (!tween) tween = EmptyTween(0.0f, 0.0f);
  // A delay of 0 or more replaces the one the tween came with; a negative one, passed as -1, keeps
  // it. The delays count from the start of the sequence, so steps overlap unless their delays set
  // them apart.
  if (delay >= 0.0f) tween->SetDelay(delay);
  const auto alive = life_.Watch();
  if (!line.empty() || onBegan) {
    tween->AddOnTweenBegan([this, alive, line, onBegan = std::move(onBegan)] {
      if (alive.expired()) return;
      if (!line.empty()) Record(line);
      if (onBegan) onBegan();
    });
  }
  if (onComplete) {
    tween->AddOnTweenCompleted([alive, onComplete = std::move(onComplete)] {
      if (!alive.expired()) onComplete();
    });
  }
  sequence.AddTweener(tween);
}

// Turns a sequence into a single tween, which can then be delayed as a whole, given callbacks and
// tracked. The opponent's turn uses the delay; the other sequences here pass 0.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::Wrap(
    const std::shared_ptr<KVX::KVXTweenSequencer>& sequence, float delay) {
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, std::max(delay, 0.0f));
}

// Registers and starts a tween that must not be null, and records its name with .Began and
// .Complete. The callbacks belong to the caller, so they are called even if the board is gone by
// then; the life token guards the recording alone.
void Container_Roll_Mere_Game::BeginTracked(const std::string& name, Tween tween,
                                            std::function<void()> onBegan,
                                            std::function<void()> onComplete) {
  // Each callback runs once; a sequence stopped before it began still reports its start
  // before its completion.
  struct Once {
    bool began = false;
    bool completed = false;
    std::function<void()> onBegan;
    std::function<void()> onComplete;
  };
  auto once = std::make_shared<Once>();
  once->onBegan = std::move(onBegan);
  once->onComplete = std::move(onComplete);
  const auto alive = life_.Watch();
  // Can be reached from three places: the tween's own begin event, the completion handler and the
  // direct call after the start. The flag lets the first one through and turns the others into
  // no-ops.
  auto began = [this, alive, name, once] {
    if (once->began) return;
    once->began = true;
    if (!alive.expired()) Record(name + ".Began");
    // Moved into a local before the call, so the function being run stays alive even if it leads
    // to the tween and its handlers being destroyed.
    const auto call = std::move(once->onBegan);
    if (call) call();
  };
  tween->AddOnTweenBegan(began);
  tween->AddOnTweenCompleted([this, alive, name, once, began] {
    if (once->completed) return;
    // Set before anything is called: a completion that stops the tweens again and so comes back
    // here finds the flag set and returns.
    once->completed = true;
    began();
    if (!alive.expired()) Record(name + ".Complete");
    // The completion may destroy this board; nothing of it is touched afterwards.
    const auto call = std::move(once->onComplete);
    if (call) call();
  });
  // Tracking comes before the start, so that CancelGameplayAnimations can stop the tween if
  // something during the start asks for it, and HasActiveTweeners can take it into account.
  TrackGamePlayTweener(tween);
  tween->Start();
  // A sequence without a delay begins as it starts.
  if (tween->delay() <= 0.0f) began();
}

// Enters the score in the selected slot, so the index must be set before the call. The selection
// is cleared last: done earlier, the cell would be entered at -1. Clearing it also disables the
// score button.
void Container_Roll_Mere_Game::EnterUserScore(int32_t score) {
  Record("EnterUserScore(" + I(currentSelectedSlotIndex) + ", " + I(score) + ")");
  if (auto* card = Scorecard()) {
    card->SetPlayerCellEntered(currentSelectedSlotIndex, score);
    card->RefreshCell_Player_Scores();
  }
  SetSelectedScoreSlot(-1);
}

// The side that made the move reacts to the end of its turn and the other side to the start of the
// next, which is why the callers pass opposite turnEnd values for the two bubbles. Some moves
// yield no emote, and then nothing is recorded or played. The emote goes out at the lowest
// priority.
void Container_Roll_Mere_Game::PlayTurnEmote(bool onPlayerBubble, const Move_Roll_Mere_Game& move,
                                             bool turnEnd) {
  Emote emote{};
  const bool found = turnEnd ? RollmerePlayerBubblesController::TryGetTurnEndEmote(move, emote)
                             : RollmerePlayerBubblesController::TryGetTurnStartEmote(move, emote);
  if (!found) return;
  Record(std::string(onPlayerBubble ? "PlayerEmote(" : "OpponentEmote(") + EmoteName(emote) + ")");
  if (RollmerePlayerBubblesController* bubbles = emoteBubbles.Get()) {
    bubbles->PlayEmote(onPlayerBubble ? PlayersBubble::LeftPlayer : PlayersBubble::RightPlayer,
                       emote, true, RollmerePlayerBubblesController::LOWEST_PRIORITY);
  }
}

// The logic decides when it exists; the flag stored by DealGame or ResumeGame answers in its
// absence.
bool Container_Roll_Mere_Game::IsNoOpponentDeal() const {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  return logic != nullptr ? logic->IsNoOpponentDeal() : isSinglePlayer_;
}

// Plays the opening and returns its length through totalDurationAndDelay, which is written before
// the tween starts. A plus tutorial deal and a deal without opponent skip the panel's introduction
// and take their final state at once. The other deals animate the panel and take that state when
// the panel's tween completes. The scorecard's own start tween joins in each case if there is one.
void Container_Roll_Mere_Game::BeginGameStartTween(float& totalDurationAndDelay,
                                                   GameType gameType) {
  Record("BeginGameStartTween(" + I(static_cast<int>(gameType)) + ")");
  if (RollmerePlayerBubblesController* bubbles = emoteBubbles.Get())
    bubbles->RefreshEmotePositions();
  auto sequence = KVX::KVXTweenSequencer::Create();
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  const auto alive = life_.Watch();
  auto* panel = InfoPanel();
  const eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> panelHandle(panel);
  if (gameType == GameType::Plus) {
    if (auto* card = Scorecard()) card->ShowScorecard();
    // The tutorial of the plus game gives the turn to the player straight away and does not show
    // the spin button from here, while a normal plus deal shows it after the introduction.
    if (logic != nullptr && logic->IsFTUEPlusDeal()) {
      SetIsPlayerTurnIndicator(true);
      if (panel != nullptr) {
        panel->ResetAvatarPositions();
        panel->SetPlayerTurnDisplayContainerActive(true);
      }
      RefreshRollCounter();
    } else {
      SetIsPlayerTurnIndicator(false);
      AddStep(
          *sequence, panel != nullptr ? panel->GetGameStartInfoPanelTween() : nullptr, -1.0f, "",
          [this, panelHandle] {
            if (auto* shown = panelHandle.Get()) shown->SetPlayerTurnDisplayContainerActive(true);
            SetIsPlayerTurnIndicator(false);
          },
          [this, panelHandle] {
            if (auto* shown = panelHandle.Get()) {
              shown->ResetAvatarPositions();
              shown->SetPlayerTurnDisplayContainerActive(true);
            }
            RefreshRollCounter();
            if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowSpinButton(true);
          });
    }
  } else if (IsNoOpponentDeal()) {
    if (panel != nullptr) {
      panel->ResetAvatarPositions();
      panel->SetPlayerTurnDisplayContainerActive(true);
    }
    RefreshRollCounter();
  } else {
    // True for the basic tutorial alone, in which the indicator moves to the player as the
    // introduction begins. Without a logic instance the deal counts as a normal one.
    const bool tutorial = logic != nullptr && logic->IsFTUEDeal() && !logic->IsFTUEPlusDeal();
    AddStep(
        *sequence, panel != nullptr ? panel->GetGameStartInfoPanelTween() : nullptr, -1.0f, "",
        [this, panelHandle, tutorial] {
          if (auto* shown = panelHandle.Get()) shown->SetPlayerTurnDisplayContainerActive(true);
          if (tutorial) SetIsPlayerTurnIndicator(true);
        },
        [this, panelHandle] {
          if (auto* shown = panelHandle.Get()) {
            shown->ResetAvatarPositions();
            shown->SetPlayerTurnDisplayContainerActive(true);
          }
          RefreshRollCounter();
        });
  }
  // Added directly and not through AddStep, so the null check is needed here. There is no line or
  // callback that would have to happen in place of a missing tween.
  if (auto* card = Scorecard()) {
    if (Tween cardStart = card->GetGameStartTween()) sequence->AddTweener(cardStart);
  }
  Tween tween = Wrap(sequence, 0.0f);
  const eng::ObjPtr<RollmerePlayerBubblesController> bubbles = emoteBubbles;
  tween->AddOnTweenCompleted([bubbles] {
    if (auto* shown = bubbles.Get()) shown->RefreshEmotePositions();
  });
  totalDurationAndDelay = tween->duration() + tween->delay();
  BeginTracked("GameStart", tween, nullptr, nullptr);
}

// Builds the player's roll without starting it: the dice, then a celebration for a five of a kind
// that can still score, then the release of the held dice after the last roll. Later steps take
// their delay from the length of the sequence so far, so the order in which they are added sets
// their timing.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetPlayerRollSequenceTween(
    const Model_Roll_Mere_Game& humanModel, int32_t previousTotal, bool shorten) {
  const Parameters_Roll_Mere_Animations& p = Parameters();
  auto sequence = KVX::KVXTweenSequencer::Create();
  auto* tray = PlayerTray();
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> cardHandle(Scorecard());
  // 1. The roll; the player's cells refresh when the dice have landed.
  AddStep(*sequence,
          tray != nullptr
              ? tray->GetRollTween(humanModel.hand, shorten, true, humanModel.rollIndex == 1)
              : nullptr,
          -1.0f, "RollPlayerDice", nullptr, [cardHandle] {
            if (auto* card = cardHandle.Get()) card->RefreshCell_Player_Scores();
          });
  // 2. A five of a kind that can still score as one celebrates when the dice land.
  if (humanModel.IsHandQuintzo() && (!humanModel.HasScore(Slot_Roll_Mere_ScoreType::Quintzo) ||
                                     humanModel.IsWaitingForPlayerToScoreJokerBonus())) {
    // Measured while the roll is the sole step, which makes it the moment the dice land. A step
    // added above this line would push the celebration back.
    const float landed = sequence->CalculateTotalDuration();
    HandValues values;
    // Called for what it writes into values: the wild values collected there are painted on the
    // dice when the celebration begins.
    Scoring_Roll_Mere::GetScore(&humanModel, Slot_Roll_Mere_ScoreType::Quintzo, values);
    // In this branch a slot that already holds a score means that the player is waiting to score a
    // joker bonus, so this picks the bonus version of the party.
    const bool bonus = humanModel.HasScore(Slot_Roll_Mere_ScoreType::Quintzo);
    Controller_Roll_Mere_Quintzo_Celebration* celebration = nullptr;
    if (auto ui = Manager_Roll_Mere_UI::gameInstance())
      celebration = ui->quintzoCelebrationController.Get();
    Tween party;
    if (celebration != nullptr) {
      party = bonus ? celebration->GetBonusQuintzoCelebrationTweener()
                    : celebration->GetQuintzoCelebrationTweener();
    }
    // Replaced here and not left to AddStep, because the bonus branch reads the party's delay and
    // duration before the party is added.
    if (!party) party = EmptyTween(0.0f, 0.0f);
    if (bonus) {
      Tween cardParty = GetBonusQuintzoScorecardCelebration(humanModel.GetNumBonusQuintzos());
      // Starts after the party has played. The party's own delay must be read before the party is
      // added, since AddStep overwrites it with landed. With landed 1.5, own delay 0.2 and
      // duration 2 the scorecard starts at 3.7; read afterwards, the delay would already be 1.5
      // and the sum 5.
      AddStep(*sequence, cardParty, party->delay() + landed + party->duration(),
              "BonusQuintzoScorecardCelebration", nullptr, nullptr);
    }
    const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> trayHandle(tray);
    // The hand and the wild values are copied into the callback, so painting does not depend on
    // the model still existing, or being unchanged, when the party begins.
    AddStep(
        *sequence, party, landed, bonus ? "BonusQuintzoCelebration" : "QuintzoCelebration",
        [trayHandle, hand = humanModel.hand, wilds = values.collapsedWildValues] {
          if (auto* shown = trayHandle.Get()) shown->PaintCollapsedWildFaces(hand, wilds, true);
        },
        nullptr);
    // The header moves only if the model's total has grown since the roll began. From 150 to 250
    // it counts up during the party; with an equal total the step is left out.
    const int32_t total = Scoring_Roll_Mere::GetTotalScore(&humanModel);
    if (total > previousTotal) {
      auto* panel = InfoPanel();
      AddStep(*sequence,
              panel != nullptr ? panel->GetScoreUpdateTween(true, previousTotal, total) : nullptr,
              landed + p.bonusQuintzoHeaderScoreUpdateDelay,
              "PlayerScoreUpdate(" + I(previousTotal) + ", " + I(total) + ")", nullptr, nullptr);
    }
  }
  // 3. After the last roll with no free roll left, the held dice are let go 1 s before the end
  // (at once for a sequence shorter than that).
  const std::unique_ptr<Rules_Roll_Mere_Game> rules = humanModel.gameRules();
  if (rules && humanModel.rollIndex == rules->maxRolls() &&
      humanModel.freeRollIndex >= rules->maxFreeRolls()) {
    // Taken after the other steps have been added, so with a celebration the release is timed from
    // the celebration's end and not from the landing of the dice.
    const float release = HeldDiceReleaseDelay(sequence->CalculateTotalDuration());
    AddStep(*sequence, tray != nullptr ? tray->GetDiceUnholdAllTween() : nullptr, release,
            "ReleaseHeldDice", nullptr, nullptr);
  }
  return Wrap(sequence, 0.0f);
}

// A sequence of 3.2 s gives 2.2; one of 0.6 s gives 0, because a negative delay would make AddStep
// keep the tween's own one.
float Container_Roll_Mere_Game::HeldDiceReleaseDelay(float sequenceLength) {
  return std::max(0.0f, sequenceLength - 1.0f);
}

// Returns a tween in any case, an empty one if the scorecard has none to give. It is tracked here
// but not started: GetPlayerRollSequenceTween places it in its sequence, which runs it.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetBonusQuintzoScorecardCelebration(
    int32_t numBonusQuintzos) {
  auto* card = Scorecard();
  Tween tween = card != nullptr ? card->GetBonusQuintzoCelebrationTween(numBonusQuintzos) : nullptr;
  if (!tween) tween = EmptyTween(0.0f, 0.0f);
  TrackGamePlayTweener(tween);
  return tween;
}

void Container_Roll_Mere_Game::BeginPlayerRollSequence(const Model_Roll_Mere_Game& humanModel,
                                                       int32_t previousTotal,
                                                       std::function<void()> onBegan,
                                                       std::function<void()> onComplete) {
  Record("BeginPlayerRollSequence(" + I(humanModel.rollIndex) + ", " + I(previousTotal) + ")");
  BeginTracked("PlayerRoll", GetPlayerRollSequenceTween(humanModel, previousTotal, false),
               std::move(onBegan), std::move(onComplete));
}

// Builds the animation from the chosen slot to the updated header, without starting it. The score
// steps are timed from the start of the tumble, so changing the tumble's delay moves them
// together, while the reactions keep their own delays from the start of the sequence.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetPlayerEndTurnTween(
    const Args_Roll_Mere_Turn_Animation& args) {
  const Parameters_Roll_Mere_Animations& p = Parameters();
  auto sequence = KVX::KVXTweenSequencer::Create();
  const Move_Roll_Mere_Game& move = args.move;
  // 1. The reactions.
  if (!args.isLastTurn) {
    // The empty tween only holds the step's time; the emote itself is played by the begin
    // callback. The last turn has no reactions from here.
    AddStep(
        *sequence, EmptyTween(p.reactionTweenDuration, 0.0f), p.playerTurnPlayerReactionDelay,
        "PlayerReaction", [this, move] { PlayTurnEmote(true, move, true); }, nullptr);
    if (!IsNoOpponentDeal()) {
      AddStep(
          *sequence, EmptyTween(p.reactionTweenDuration, 0.0f), p.playerTurnOpponentReactionDelay,
          "OpponentReaction", [this, move] { PlayTurnEmote(false, move, false); }, nullptr);
    }
  }
  // 2. The tumble into the chosen cell.
  auto* card = Scorecard();
  auto* tray = PlayerTray();
  std::string hit;
  if (scoreQualityDefinitions)
    hit = scoreQualityDefinitions->GetPrefabForScoreInSlot(move.scoreToSave, move.slotTypeToScore);
  Tween tumble = tray != nullptr
                     ? tray->GetTumbleTween(move,
                                            card != nullptr ? card->GetTransformOfScoreSlot(
                                                                  move.slotIndexToScore, true)
                                                            : nullptr,
                                            true, hit)
                     : nullptr;
  // The start of the tumble, read from the tween because the step below keeps its own delay. With
  // a tumble delay of 0.3 and a cell delay of 0.5 the cell starts at 0.8. Without a tumble the
  // score steps count from 0.
  const float d = tumble ? tumble->delay() : 0.0f;
  AddStep(*sequence, tumble, -1.0f, "PlayerTumble", nullptr, nullptr);
  // 3. The cell counts up; the score is entered as it begins.
  const int32_t score = move.scoreToSave;
  AddStep(
      *sequence,
      card != nullptr ? card->GetCell_Player_ScoreTween(move.slotTypeToScore, score) : nullptr,
      d + p.diceScoreInCellDelay, "",
      [this, score, slot = move.slotIndexToScore] {
        // The match clears the selection as the turn's animation begins: the move's slot
        // is the one entered.
        if (currentSelectedSlotIndex == -1) currentSelectedSlotIndex = slot;
        EnterUserScore(score);
      },
      nullptr);
  auto* panel = InfoPanel();
  // 4. The upper bonus, while it still moves towards its minimum.
  const int32_t minimum = args.rules ? args.rules->UPPER_SECTION_BONUS_MINIMUM() : 63;
  // Needs both a gain and an old value below the minimum. With a minimum of 63, going from 40 to
  // 52 moves the bar, from 58 to 66 moves it and adds the header update below, and from 66 to 70
  // does neither.
  if (args.oldUpperBonusProgress < args.newUpperBonusProgress &&
      args.oldUpperBonusProgress < minimum) {
    AddStep(*sequence,
            card != nullptr
                ? card->GetUpperBonusProgressTween(true, args.oldUpperBonusProgress,
                                                   args.newUpperBonusProgress, move.slotTypeToScore)
                : nullptr,
            d + p.playerUpperBonusScoringDelay,
            "PlayerUpperBonus(" + I(args.oldUpperBonusProgress) + ", " +
                I(args.newUpperBonusProgress) + ")",
            nullptr, nullptr);
    if (args.newUpperBonusProgress >= minimum) {
      // Runs to the caller's new total on its own delay. The header step after it stops at the old
      // total plus the slot's score, so from 150 with a score of 24 it ends at 174 and leaves
      // further points to this step.
      AddStep(*sequence,
              panel != nullptr
                  ? panel->GetScoreUpdateTween(true, args.oldTotalScore, args.newTotalScore)
                  : nullptr,
              d + p.playerUpperBonusScoreBoardDelay,
              "PlayerScoreUpdate(" + I(args.oldTotalScore) + ", " + I(args.newTotalScore) + ")",
              nullptr, nullptr);
    }
  }
  // 5. The header.
  const int32_t headerEnd = args.oldTotalScore + score;
  AddStep(
      *sequence,
      panel != nullptr ? panel->GetScoreUpdateTween(true, args.oldTotalScore, headerEnd) : nullptr,
      d + p.scoringDelay, "PlayerScoreUpdate(" + I(args.oldTotalScore) + ", " + I(headerEnd) + ")",
      nullptr, nullptr);
  // 6. The countdown to the next spin.
  if (args.rules && args.rules->gameType() == GameType::Plus) {
    AddStep(*sequence,
            panel != nullptr
                ? panel->GetUpdateWheelSpinCountdownTween(args.turnsTillNextWheelspin, false)
                : nullptr,
            d + p.scoringDelay, "WheelSpinCountdown(" + I(args.turnsTillNextWheelspin) + ")",
            nullptr, nullptr);
  }
  return Wrap(sequence, 0.0f);
}

// The sequence is built before the callbacks are moved out of args, so the builder sees complete
// arguments. The completion is wrapped because BeginTracked calls it without parameters while the
// caller expects to hear whether this was the last turn.
void Container_Roll_Mere_Game::BeginPlayerEndTurnTween(Args_Roll_Mere_Turn_Animation args) {
  Record("BeginPlayerEndTurnTween(" + I(args.move.slotIndexToScore) + ", " + I(args.newTotalScore) +
         ", " + B(args.isLastTurn) + ")");
  Tween tween = GetPlayerEndTurnTween(args);
  const bool isLastTurn = args.isLastTurn;
  BeginTracked("PlayerEndTurn", tween, std::move(args.OnBegan),
               [complete = std::move(args.OnComplete), isLastTurn] {
                 if (complete) complete(isLastTurn);
               });
}

// May return null without a scorecard; AddStep then puts an empty tween in its place.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::HidePinOnOpponentSlot(int32_t index) {
  auto* card = Scorecard();
  return card != nullptr ? card->HidePinOnOpponentScore(index) : nullptr;
}

// Shows the opponent's five-of-a-kind cell with its bonuses: the base score plus the points for
// each bonus so far, with 100 points if no rules are given. Two bonuses at 100 make the base score
// plus 200. The tween does not pass through AddStep, so it gets its replacement, delay and life
// check here.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetOpponentBonusQuintzoScoringTween(
    const Args_Roll_Mere_Turn_Animation& args, float delay) {
  const int32_t points = args.rules ? args.rules->bonusQuintzoPoints() : 100;
  const int32_t score = Scoring_Roll_Mere::QUINTZO_SCORE + args.newBonusQuintzos * points;
  auto* card = Scorecard();
  const eng::ObjPtr<Controller_Roll_Mere_Scorecard> cardHandle(card);
  Tween tween = card != nullptr ? card->GetCell_Opponent_ScoreTween(
                                      Slot_Roll_Mere_ScoreType::Quintzo, score, false, 0)
                                : nullptr;
  if (!tween) tween = EmptyTween(0.0f, 0.0f);
  tween->SetDelay(std::max(delay, 0.0f));
  const auto alive = life_.Watch();
  const int32_t count = args.newBonusQuintzos;
  tween->AddOnTweenBegan([this, alive, cardHandle, count, score] {
    if (alive.expired()) return;
    Record("OpponentBonusQuintzo(" + I(score) + ")");
    // The count is set as the tween begins, so the scorecard does not show the new bonus while the
    // dice are still rolling.
    if (auto* shown = cardHandle.Get()) shown->SetOpponentBonusQuintzos(count);
  });
  return tween;
}

// Builds the opponent's turn without starting it. The dice are refreshed and their wild faces
// painted while building, before the turn's delay has run; the rest happens as the steps begin.
// The score steps count from the tumble, as in the player's turn, but its start comes from the
// parameters and not from the tumble tween.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetOpponentTurnTween(
    const Args_Roll_Mere_Turn_Animation& args) {
  const Parameters_Roll_Mere_Animations& p = Parameters();
  auto sequence = KVX::KVXTweenSequencer::Create();
  const Move_Roll_Mere_Game& move = args.move;
  // 1. The opponent's dice.
  RefreshOpponentDice();
  // 2. The reactions.
  if (!args.isLastTurn) {
    AddStep(
        *sequence, EmptyTween(p.reactionTweenDuration, 0.0f), p.opponentTurnOpponentReactionDelay,
        "OpponentReaction", [this, move] { PlayTurnEmote(false, move, true); }, nullptr);
    AddStep(
        *sequence, EmptyTween(p.reactionTweenDuration, 0.0f), p.opponentTurnPlayerReactionDelay,
        "PlayerReaction", [this, move] { PlayTurnEmote(true, move, false); }, nullptr);
  }
  // 3. The previous pin goes.
  if (Logic_Roll_Mere_Game::IsValidSlotIndex(args.lastScoreSlotIndex)) {
    // An invalid last slot means that there is no earlier pin to hide, and the step is left out.
    AddStep(*sequence, HidePinOnOpponentSlot(args.lastScoreSlotIndex), -1.0f,
            "HideOpponentPin(" + I(args.lastScoreSlotIndex) + ")", nullptr, nullptr);
  }
  // 4. The tray comes in.
  auto* tray = OpponentTray();
  const eng::ObjPtr<Controller_Roll_Mere_Player_Tray> trayHandle(tray);
  AddStep(
      *sequence, tray != nullptr ? tray->GetOpponentRevealTween(args.shortened) : nullptr, -1.0f,
      "RevealOpponentTray", [this] { SetIsPlayerTurnIndicator(false); }, nullptr);
  // 5. The roll, its wild faces painted now and again when it begins.
  if (tray != nullptr)
    tray->PaintCollapsedWildFaces(move.scoredHand, move.collapsedWildValues, false);
  AddStep(
      *sequence,
      tray != nullptr ? tray->GetRollTween(move.scoredHand, args.shortened, false, false) : nullptr,
      -1.0f, "RollOpponentDice",
      [trayHandle, hand = move.scoredHand, wilds = move.collapsedWildValues] {
        if (auto* shown = trayHandle.Get()) shown->PaintCollapsedWildFaces(hand, wilds, false);
      },
      nullptr);
  // 6. The tumble.
  auto* card = Scorecard();
  // A shortened turn uses the fast delay, a full one waits the longest time the opponent's roll
  // may take. The tumble's own delay is replaced by this value.
  const float d = args.shortened ? p.opponentFastTumbleDelay : p.opponentDiceRollMaxDuration;
  // The indicator returns to the player when the tumble completes and not at the end of the turn,
  // so the cell, bonus and header steps may still be running by then.
  AddStep(*sequence,
          tray != nullptr ? tray->GetTumbleTween(move,
                                                 card != nullptr ? card->GetTransformOfScoreSlot(
                                                                       move.slotIndexToScore, false)
                                                                 : nullptr,
                                                 false, p.diceTumbleOpponentLandingParticle)
                          : nullptr,
          d, "OpponentTumble", nullptr, [this] { SetIsPlayerTurnIndicator(true); });
  // 7. A bonus five of a kind.
  if (args.newBonusQuintzos > args.oldBonusQuintzos) {
    // Added directly, since the builder has already set the delay and the begin handler. It starts
    // together with the cell and header steps.
    sequence->AddTweener(GetOpponentBonusQuintzoScoringTween(args, d + p.scoringDelay));
  }
  // 8. The cell, with its pin.
  AddStep(*sequence,
          card != nullptr
              ? card->GetCell_Opponent_ScoreTween(move.slotTypeToScore, move.scoreToSave, true, 0)
              : nullptr,
          d + p.scoringDelay,
          "OpponentCellScore(" + I(move.slotIndexToScore) + ", " + I(move.scoreToSave) + ")",
          nullptr, nullptr);
  // 9. The upper bonus, on every turn.
  AddStep(*sequence,
          card != nullptr
              ? card->GetUpperBonusProgressTween(false, args.oldUpperBonusProgress,
                                                 args.newUpperBonusProgress, move.slotTypeToScore)
              : nullptr,
          d + p.opponentUpperBonusScoringDelay,
          "OpponentUpperBonus(" + I(args.oldUpperBonusProgress) + ", " +
              I(args.newUpperBonusProgress) + ")",
          nullptr, nullptr);
  // 10. The header.
  auto* panel = InfoPanel();
  AddStep(*sequence,
          panel != nullptr
              ? panel->GetScoreUpdateTween(false, args.oldTotalScore, args.newTotalScore)
              : nullptr,
          d + p.scoringDelay,
          "OpponentScoreUpdate(" + I(args.oldTotalScore) + ", " + I(args.newTotalScore) + ")",
          nullptr, nullptr);
  // 11. The whole turn waits its delay; the header shows the new total at the end.
  Tween tween = Wrap(sequence, args.turnDelay);
  const eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> panelHandle(panel);
  const int32_t total = args.newTotalScore;
  // Writes the final total when the whole turn completes, so the header is right even if its
  // counting step had no tween to run.
  tween->AddOnTweenCompleted([panelHandle, total] {
    if (auto* shown = panelHandle.Get()) shown->SetOpponentScoreText(total);
  });
  return tween;
}

// As with the player's turn, the sequence is built while args is still whole, and the completion
// passes on whether this was the last turn.
void Container_Roll_Mere_Game::BeginOpponentTurnTween(Args_Roll_Mere_Turn_Animation args) {
  Record("BeginOpponentTurnTween(" + I(args.move.slotIndexToScore) + ", " + I(args.newTotalScore) +
         ", " + B(args.shortened) + ", " + B(args.isLastTurn) + ")");
  Tween tween = GetOpponentTurnTween(args);
  const bool isLastTurn = args.isLastTurn;
  BeginTracked("OpponentTurn", tween, std::move(args.OnBegan),
               [complete = std::move(args.OnComplete), isLastTurn] {
                 if (complete) complete(isLastTurn);
               });
}

// Without a fade tween nothing is tracked or started. The fade does not go through BeginTracked,
// so it records no line and reports no completion.
void Container_Roll_Mere_Game::StartScoreCardFadeTween() {
  auto* card = Scorecard();
  Tween tween = card != nullptr ? card->GetGameEndScoreFadeTween() : nullptr;
  if (!tween) return;
  TrackGamePlayTweener(tween);
  tween->Start();
}

void Container_Roll_Mere_Game::CancelGameplayAnimations() {
  Record("CancelGameplayAnimations");
  const auto alive = life_.Watch();
  // The tweens' completions may reach the match driver, which may destroy the board.
  const auto tracker = gameplayTweenTracker_;
  // The local copy of the shared pointer keeps the tracker alive during this call even if a
  // completion destroys the board that owns it. After it the members may be gone, so the life
  // token is checked before they are used again.
  tracker->StopAllTweens(true, true, true);
  if (alive.expired()) return;
  if (auto* buttons = ActionButtons()) buttons->CancelAnimations();
  // Temporary objects go after the tweens have been stopped, so no running animation is still
  // moving them. The indicator and the cells are then set anew, because an animation that was cut
  // short may have left them part of the way.
  DestroyAllTempObjects();
  SetIsPlayerTurnIndicator(true);
  RefreshPlayerScoreCardCells();
  RefreshOpponentScoreCardCells();
  if (RollmerePlayerBubblesController* bubbles = emoteBubbles.Get())
    bubbles->CancelAllPlayingEmotes();
}

void Container_Roll_Mere_Game::PlayGameEndEmotes(bool argPlayerWon) {
  Record(std::string("PlayGameEndEmotes(") + (argPlayerWon ? "true" : "false") + ")");
  if (RollmerePlayerBubblesController* bubbles = emoteBubbles.Get())
    bubbles->PlayEndGameEmotes(argPlayerWon);
}

void Container_Roll_Mere_Game::ResetSelectedScoreSlot() {
  Record("ResetSelectedScoreSlot");
  SetSelectedScoreSlot(-1);
}

// Stores the index directly and marks the cell, but leaves the score button as it is, unlike
// SetSelectedScoreSlot. The button is changed separately through SetScoreButtonInteractable.
void Container_Roll_Mere_Game::SetPlayerCellSelected(int32_t slotIndex, int32_t score,
                                                     bool waitingToScoreJokerBonus,
                                                     bool waitingToScoreFirstQuintzo,
                                                     bool showScratchWarning) {
  currentSelectedSlotIndex = slotIndex;
  Record("SetPlayerCellSelected(" + I(slotIndex) + ", " + I(score) + ", " +
         B(waitingToScoreJokerBonus) + ", " + B(waitingToScoreFirstQuintzo) + ", " +
         B(showScratchWarning) + ")");
  if (auto* card = Scorecard()) {
    card->SetPlayerCellSelected(slotIndex, score, waitingToScoreJokerBonus,
                                waitingToScoreFirstQuintzo, showScratchWarning);
  }
}

// Records the request and paints nothing; the overload that also takes the hand and the wild
// values does the painting.
void Container_Roll_Mere_Game::CollapseWildVisuals(bool isPlayer, bool animate) {
  Record("CollapseWildVisuals(" + B(isPlayer) + ", " + B(animate) + ")");
}

void Container_Roll_Mere_Game::SetScoreButtonInteractable(bool value) {
  Record("SetScoreButtonInteractable(" + B(value) + ")");
  if (auto* buttons = ActionButtons()) buttons->SetScoreButtonInteractable(value);
}

void Container_Roll_Mere_Game::IsFreeRoll(bool value) {
  Record("IsFreeRoll(" + B(value) + ")");
  if (auto* buttons = ActionButtons()) buttons->IsFreeRoll(value);
}

void Container_Roll_Mere_Game::SetUpperBonusProgress(int32_t player, int32_t opponent) {
  Record("SetUpperBonusProgress(" + I(player) + ", " + I(opponent) + ")");
  SetUpperBonusProgressForPlayer(0, player);
  SetUpperBonusProgressForPlayer(1, opponent);
}

void Container_Roll_Mere_Game::PlayerDieHoldStateChanged(int32_t die, bool held) {
  Record("PlayerDieHoldStateChanged(" + I(die) + ", " + B(held) + ")");
  if (auto* tray = PlayerTray()) tray->HandleDiceHoldStateChanged(die, held);
}

void Container_Roll_Mere_Game::RefreshPlayerDice() {
  Record("RefreshPlayerDice");
  if (auto* tray = PlayerTray()) tray->RefreshDice();
}

void Container_Roll_Mere_Game::RefreshOpponentDice() {
  Record("RefreshOpponentDice");
  if (auto* tray = OpponentTray()) tray->RefreshDice();
}

void Container_Roll_Mere_Game::RefreshPlayerDiceInteractability() {
  Record("RefreshPlayerDiceInteractability");
  if (auto* tray = PlayerTray()) tray->RefreshDiceInteractable();
}

void Container_Roll_Mere_Game::HintPlayerDie(int32_t die, bool hintToHold) {
  Record("HintPlayerDie(" + I(die) + ", " + B(hintToHold) + ")");
  if (auto* tray = PlayerTray()) tray->HintDie(die, hintToHold);
}

void Container_Roll_Mere_Game::HintScoreSlotIndex(int32_t slotIndex) {
  Record("HintScoreSlotIndex(" + I(slotIndex) + ")");
  if (auto* card = Scorecard()) card->HintScoreSlot(slotIndex);
}

}  // namespace Rollmere

namespace Rollmere {

// Records through the shorter overload first, so the line appears even for a hand without wilds,
// for which it then returns unpainted.
void Container_Roll_Mere_Game::CollapseWildVisuals(const Hand_Roll_Mere& hand,
                                                   const std::vector<DieSymbolEnum>& collapsedWilds,
                                                   bool isPlayer, bool animate) {
  CollapseWildVisuals(isPlayer, animate);
  if (collapsedWilds.empty()) return;
  if (auto* tray = isPlayer ? PlayerTray() : OpponentTray())
    tray->PaintCollapsedWildFaces(hand, collapsedWilds, animate);
}

// ---- the tutorial's and the customisation's view of the board ----

Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetDiceRollTween(
    const Hand_Roll_Mere& hand, bool argShorten, bool argIsFirstMove) {
  // The caller gets a tween that is neither tracked nor started and may be null. Unless the caller
  // tracks it, CancelGameplayAnimations does not reach it.
  Controller_Roll_Mere_Player_Tray* tray = PlayerTray();
  return tray != nullptr ? tray->GetRollTween(hand, argShorten, true, argIsFirstMove) : nullptr;
}

void Container_Roll_Mere_Game::SetScorecardRightHalfDimmerActive(bool active) {
  Record("SetScorecardRightHalfDimmerActive(" + B(active) + ")");
  if (auto* card = Scorecard()) card->SetRightHalfDimmerActive(active);
}

void Container_Roll_Mere_Game::SetScorecardLeftHalfDimmerActive(bool active) {
  Record("SetScorecardLeftHalfDimmerActive(" + B(active) + ")");
  if (auto* card = Scorecard()) card->SetLeftHalfDimmerActive(active);
}

void Container_Roll_Mere_Game::SetScorecardFullDimmerActive(bool active) {
  Record("SetScorecardFullDimmerActive(" + B(active) + ")");
  if (auto* card = Scorecard()) card->SetFullDimmerActive(active);
}

void Container_Roll_Mere_Game::DisableScorecardDimmers() {
  Record("DisableScorecardDimmers");
  if (auto* card = Scorecard()) card->DisableAllDimmers();
}

// Null when there are no action buttons. The highlight is handed out untracked, so whoever starts
// it also has to stop it.
Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetHintHighlightForRollButton() {
  auto* buttons = ActionButtons();
  return buttons != nullptr ? buttons->GetRollButtonHighlight() : nullptr;
}

Container_Roll_Mere_Game::Tween Container_Roll_Mere_Game::GetHintHighlightForScoreButton() {
  auto* buttons = ActionButtons();
  return buttons != nullptr ? buttons->GetScoreButtonHighlight() : nullptr;
}

// Answers for the player's cell whatever the second argument is; that parameter is left unnamed
// because it is not read.
eng::Transform* Container_Roll_Mere_Game::GetTransformOfScoreSlot(int32_t argSlotIndex,
                                                                  bool /*argIsHuman*/) const {
  auto* card = Scorecard();
  return card != nullptr ? card->GetTransformOfScoreSlot(argSlotIndex, true) : nullptr;
}

eng::Transform* Container_Roll_Mere_Game::GetTransformOfScoreSlotCategoryButton(
    int32_t argSlotIndex, bool /*argIsHuman*/) const {
  auto* card = Scorecard();
  return card != nullptr ? card->GetTransformOfScoreSlotCategoryButton(argSlotIndex, true)
                         : nullptr;
}

eng::Transform* Container_Roll_Mere_Game::GetTransformOfDiceSuperContainer(int32_t index) const {
  auto* tray = PlayerTray();
  return tray != nullptr ? tray->GetTransformOfDice(index) : nullptr;
}

eng::Button* Container_Roll_Mere_Game::GetButtonOfScoreSlot(int32_t index) const {
  auto* card = Scorecard();
  return card != nullptr ? card->GetButtonOfScoreSlot(index) : nullptr;
}

eng::Button* Container_Roll_Mere_Game::GetButtonOfScoreCategory(int32_t index) const {
  auto* card = Scorecard();
  return card != nullptr ? card->GetButtonOfScoreCategory(index) : nullptr;
}

// Without a scorecard the list is empty, so callers can loop over it without a check.
std::vector<eng::Button*> Container_Roll_Mere_Game::GetScoreCategoryTooltipButtons() const {
  auto* card = Scorecard();
  return card != nullptr ? card->GetScoreCategoryButtons() : std::vector<eng::Button*>{};
}

eng::Button* Container_Roll_Mere_Game::GetActiveScoreButtonForGameState() const {
  auto* buttons = ActionButtons();
  return buttons != nullptr ? buttons->GetActiveScoreButtonForGameState() : nullptr;
}

eng::Button* Container_Roll_Mere_Game::GetActiveRollButtonForGameState() const {
  auto* buttons = ActionButtons();
  return buttons != nullptr ? buttons->GetActiveRollButtonForGameState() : nullptr;
}

eng::Button* Container_Roll_Mere_Game::GetButtonForDieIndex(int32_t index) const {
  auto* tray = PlayerTray();
  return tray != nullptr ? tray->GetButtonForDieIndex(index) : nullptr;
}

// The button belongs to the element the panel displays at the moment of the call, so the pointer
// should be asked for again and not kept. Null if there is no panel, no displayed element or no
// button in it.
eng::Button* Container_Roll_Mere_Game::GetCurrentSettingsButton() const {
  auto* panel = InfoPanel();
  Elements_Roll_Mere_Game_Info_Panel* view =
      panel != nullptr ? panel->currentlyDisplayedElement() : nullptr;
  return view != nullptr ? view->settingsButton.Get() : nullptr;
}

// A destination set on the board itself wins; the action buttons' own one is used when none is set
// or its object is gone.
eng::Transform* Container_Roll_Mere_Game::GetDestinationTransformForCustomizationComplete() const {
  if (eng::Transform* spot = customizationCompleteDestination.Get()) return spot;
  auto* buttons = ActionButtons();
  return buttons != nullptr ? buttons->GetDestinationTransformForCustomizationComplete() : nullptr;
}

eng::Transform* Container_Roll_Mere_Game::GetOpponentDiceTrayTransform() const {
  auto* tray = OpponentTray();
  return tray != nullptr ? tray->GetTransform() : nullptr;
}

}  // namespace Rollmere
