#include "games/dice/screens/container_roll_mere_game.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "framework/core/kvx_timer.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "engine/ui/layout_rect.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace {

std::string B(bool value) { return value ? "true" : "false"; }
std::string I(int64_t value) { return std::to_string(value); }

Controller_Roll_Mere_Game_Info_Panel* InfoPanel() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->gameInfoPanelController.Get() : nullptr;
}

Controller_Roll_Mere_Scorecard* Scorecard() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->scoreCardController.Get() : nullptr;
}

Controller_Roll_Mere_Player_Tray* PlayerTray() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->dicePlayerTray.Get() : nullptr;
}

Controller_Roll_Mere_Player_Tray* OpponentTray() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->diceOpponentTray.Get() : nullptr;
}

Controller_Roll_Mere_Action_Button* ActionButtons() {
  auto ui = Manager_Roll_Mere_UI::gameInstance();
  return ui ? ui->actionButtonController.Get() : nullptr;
}

// Plus-game looks apply once the player has seen a wheel spin.
bool HasSeenWheelSpin() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  return logic != nullptr && logic->HasSeenWheelSpin();
}

}  // namespace

Container_Roll_Mere_Game::Container_Roll_Mere_Game()
    : hintTweenTracker_(KVX::KVXTweenTracker::Create()), gameplayTweenTracker_(KVX::KVXTweenTracker::Create()) {}

Container_Roll_Mere_Game::~Container_Roll_Mere_Game() {
  for (const auto& timer : running_) timer->Stop();
  // The trackers' tweens hold nothing of the board; they are only stopped.
  hintTweenTracker_->StopAllTweens(false, false, false);
  gameplayTweenTracker_->StopAllTweens(false, false, false);
}

bool Container_Roll_Mere_Game::HasActiveTweeners() const {
  return !running_.empty() || gameplayTweenTracker_->HasActiveTweeners();
}

void Container_Roll_Mere_Game::TrackGamePlayTweener(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
  gameplayTweenTracker_->TrackTweener(tween);
}

void Container_Roll_Mere_Game::SetSelectedScoreSlot(int32_t index) {
  currentSelectedSlotIndex = index;
  Record("SetSelectedScoreSlot(" + I(index) + ")");
  if (auto ui = Manager_Roll_Mere_UI::gameInstance()) {
    if (Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get()) {
      buttons->SetScoreButtonInteractable(index != -1);
    }
  }
}

void Container_Roll_Mere_Game::DestroyAllTempObjects() {
  if (eng::SceneObject* parent = parentTemporaryObjects.Get()) {
    for (eng::SceneObject* child : parent->Children()) eng::Destroy(child);
  }
  for (const auto& die : temporaryFadingDice) {
    if (eng::SceneObject* object = die.Get()) eng::Destroy(object);
  }
  temporaryFadingDice.clear();
}

std::shared_ptr<KVX::KVXTweenerBase> Container_Roll_Mere_Game::GetHintTweenForImage(eng::Image* image,
                                                                                   float hintTweenDuration,
                                                                                   const eng::Color& hintColor,
                                                                                   const eng::AnimationCurve& hintCurve) {
  bool loops = true;
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters) {
    loops = ui->animationsParameters->hintHighlightLoops;
  }
  const eng::ObjPtr<eng::Image> handle(image);
  auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
      [handle, hintColor, hintCurve](float t, bool) {
        if (eng::Image* pulsed = handle.Get()) {
          const float c = eng::Mathf::Clamp01(hintCurve.Evaluate(t));
          pulsed->SetColor(eng::Color(hintColor.r * c, hintColor.g * c, hintColor.b * c, hintColor.a * c));
        }
      },
      hintTweenDuration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      loops ? KVX::KVXITweener::PlayStyle::Loop : KVX::KVXITweener::PlayStyle::Once, nullptr,
      KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  tween->AddOnTweenBegan([handle] {
    if (eng::Image* pulsed = handle.Get()) pulsed->GetSceneObject()->SetActive(true);
  });
  tween->AddOnTweenCompleted([handle] {
    if (eng::Image* pulsed = handle.Get()) {
      pulsed->GetSceneObject()->SetActive(false);
      pulsed->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
  });
  return tween;
}

void Container_Roll_Mere_Game::StartTrackedHintTweenForImage(eng::Image* image, float hintTweenDuration,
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
  hintTweenTracker_->TrackTweener(tween);
  tween->Start();
}

void Container_Roll_Mere_Game::EndHintTween() {
  Record("EndHintTween");
  hintTweenTracker_->StopAllTweens(true, true, false);
}

void Container_Roll_Mere_Game::Record(const std::string& line) const {
  if (recorder_) recorder_(line);
}

void Container_Roll_Mere_Game::DealGame(bool humanGoesFirst, bool isSinglePlayer, GameType gameType) {
  currentSelectedSlotIndex = -1;
  isSinglePlayer_ = isSinglePlayer;
  Record("DealGame(" + B(humanGoesFirst) + ", " + B(isSinglePlayer) + ", " + I(static_cast<int>(gameType)) + ")");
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
  Record("SetupGameInfoPanelForMode(" + B(plusVisuals) + ")");
  if (auto* panel = InfoPanel()) panel->SetupGameInfoPanelForMode(plusVisuals);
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
  const bool plusVisuals = gameType == GameType::Plus;
  if (auto* panel = InfoPanel()) {
    panel->SetPlayerTurnDisplayContainerActive(true);
    panel->DisableTemporaryAnimationObjects();
  }
  Record("SetupGameInfoPanelForMode(" + B(plusVisuals) + ")");
  if (auto* panel = InfoPanel()) panel->SetupGameInfoPanelForMode(plusVisuals);
  SetScorecardMode(gameType);
  RefreshPlayerScoreCardCells();
  RefreshOpponentScoreCardCells();
}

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

void Container_Roll_Mere_Game::ShowWheelSpinCountdownButton() {
  Record("ShowWheelSpinCountdownButton");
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

void Container_Roll_Mere_Game::SetUpperBonusProgressForPlayer(int32_t playerIndex, int32_t score) {
  Record("SetUpperBonusProgressForPlayer(" + I(playerIndex) + ", " + I(score) + ")");
  if (auto* card = Scorecard()) {
    playerIndex == 0 ? card->SetPlayerUpperBonusProgress(score) : card->SetOpponentUpperBonusProgress(score);
  }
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

void Container_Roll_Mere_Game::SetCountdownText(std::string text) {
  countdownText_ = std::move(text);
  if (auto* panel = InfoPanel()) panel->SetCountdownText(countdownText_);
}

void Container_Roll_Mere_Game::UpdateGameContainerSize(float leftOffset, float rightOffset, float bottomOffset,
                                                       float topOffset) {
  eng::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return;
  rect->SetOffsetMin(eng::Vector2(leftOffset, bottomOffset));
  rect->SetOffsetMax(eng::Vector2(rightOffset, topOffset));
}

eng::Rect Container_Roll_Mere_Game::GetGameContainerRect() const {
  eng::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return eng::Rect();
  const eng::Rect own = rect->GetRect();
  const eng::Vector2 anchored = rect->AnchoredPosition();
  return eng::Rect(anchored.x - own.width / 2.0f, anchored.y - own.height / 2.0f, own.width, own.height);
}

void Container_Roll_Mere_Game::HandleHandednessChanged(KVX::KVXHandedness handedness) {
  if (auto* card = Scorecard()) card->HandleHandednessChanged(handedness);
  if (auto* tray = OpponentTray()) tray->HandleHandednessChanged(handedness);
  if (auto* panel = InfoPanel()) panel->HandleHandednessChanged(handedness);
  if (auto* tray = PlayerTray()) tray->HandleHandednessChanged(handedness);
  if (auto* buttons = ActionButtons()) buttons->HandleHandednessChanged(handedness);
  SetIsPlayerTurnIndicator(true);
}

void Container_Roll_Mere_Game::RunSequence(const std::string& name, float length, std::function<void()> onBegan,
                                           std::function<void()> onComplete) {
  const auto alive = life_.Watch();
  Record(name + ".Began");
  if (onBegan) onBegan();
  if (alive.expired()) return;
  // The timer's own closure holds it weakly: a timer that never fires is not kept alive by it.
  auto holder = std::make_shared<std::weak_ptr<KVX::KVXTimerBase>>();
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(
      std::max(length, 0.0f), [this, alive, holder, name, onComplete = std::move(onComplete)](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        std::erase(running_, holder->lock());
        Record(name + ".Complete");
        // The completion may destroy this board; nothing of it is touched afterwards.
        if (onComplete) onComplete();
      });
  *holder = timer;
  running_.push_back(timer);
  timer->Start();
}

float Container_Roll_Mere_Game::PlayerRollSequenceLength(const Model_Roll_Mere_Game& humanModel) const {
  return humanModel.rollIndex == 1 ? timings.diceRollShortDuration : timings.diceRollMaxDuration;
}

float Container_Roll_Mere_Game::PlayerEndTurnLength() const {
  return timings.diceTumbleAnticipationDuration + timings.diceTumbleDuration + timings.diceScoreInCellDelay;
}

float Container_Roll_Mere_Game::OpponentTurnLength(const Args_Roll_Mere_Turn_Animation& args) const {
  const float tumbleStart = args.shortened ? timings.opponentFastTumbleDelay : timings.opponentDiceRollMaxDuration;
  return args.turnDelay + tumbleStart + timings.diceTumbleDuration + timings.scoringDelay;
}

void Container_Roll_Mere_Game::BeginGameStartTween(float& totalDurationAndDelay, GameType gameType) {
  totalDurationAndDelay = isSinglePlayer_ ? timings.noOpponentGameStartTweenDuration : timings.gameStartTweenDuration;
  Record("BeginGameStartTween(" + I(static_cast<int>(gameType)) + ")");
  RunSequence("GameStart", totalDurationAndDelay, nullptr, nullptr);
}

void Container_Roll_Mere_Game::BeginPlayerRollSequence(const Model_Roll_Mere_Game& humanModel, int32_t previousTotal,
                                                       std::function<void()> onBegan,
                                                       std::function<void()> onComplete) {
  Record("BeginPlayerRollSequence(" + I(humanModel.rollIndex) + ", " + I(previousTotal) + ")");
  RunSequence("PlayerRoll", PlayerRollSequenceLength(humanModel), std::move(onBegan), std::move(onComplete));
}

void Container_Roll_Mere_Game::BeginPlayerEndTurnTween(Args_Roll_Mere_Turn_Animation args) {
  Record("BeginPlayerEndTurnTween(" + I(args.move.slotIndexToScore) + ", " + I(args.newTotalScore) + ", " +
         B(args.isLastTurn) + ")");
  const bool isLastTurn = args.isLastTurn;
  RunSequence("PlayerEndTurn", PlayerEndTurnLength(), std::move(args.OnBegan),
              [complete = std::move(args.OnComplete), isLastTurn] {
                if (complete) complete(isLastTurn);
              });
}

void Container_Roll_Mere_Game::BeginOpponentTurnTween(Args_Roll_Mere_Turn_Animation args) {
  Record("BeginOpponentTurnTween(" + I(args.move.slotIndexToScore) + ", " + I(args.newTotalScore) + ", " +
         B(args.shortened) + ", " + B(args.isLastTurn) + ")");
  const bool isLastTurn = args.isLastTurn;
  const float length = OpponentTurnLength(args);
  RunSequence("OpponentTurn", length, std::move(args.OnBegan), [complete = std::move(args.OnComplete), isLastTurn] {
    if (complete) complete(isLastTurn);
  });
}

void Container_Roll_Mere_Game::CancelGameplayAnimations() {
  Record("CancelGameplayAnimations");
  auto timers = std::move(running_);
  running_.clear();
  for (const auto& timer : timers) timer->Stop();
  const auto alive = life_.Watch();
  // The tweens' completions may reach the match driver, which may destroy the board.
  const auto tracker = gameplayTweenTracker_;
  tracker->StopAllTweens(true, true, true);
  if (alive.expired()) return;
  if (auto* buttons = ActionButtons()) buttons->CancelAnimations();
  DestroyAllTempObjects();
  SetIsPlayerTurnIndicator(true);
  RefreshPlayerScoreCardCells();
  RefreshOpponentScoreCardCells();
}

void Container_Roll_Mere_Game::ResetSelectedScoreSlot() {
  Record("ResetSelectedScoreSlot");
  SetSelectedScoreSlot(-1);
}

void Container_Roll_Mere_Game::SetPlayerCellSelected(int32_t slotIndex, int32_t score, bool waitingToScoreJokerBonus,
                                                     bool waitingToScoreFirstQuintzo, bool showScratchWarning) {
  currentSelectedSlotIndex = slotIndex;
  Record("SetPlayerCellSelected(" + I(slotIndex) + ", " + I(score) + ", " + B(waitingToScoreJokerBonus) + ", " +
         B(waitingToScoreFirstQuintzo) + ", " + B(showScratchWarning) + ")");
  if (auto* card = Scorecard()) {
    card->SetPlayerCellSelected(slotIndex, score, waitingToScoreJokerBonus, waitingToScoreFirstQuintzo,
                                showScratchWarning);
  }
}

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

void Container_Roll_Mere_Game::CollapseWildVisuals(const Hand_Roll_Mere& hand,
                                                   const std::vector<DieSymbolEnum>& collapsedWilds, bool isPlayer,
                                                   bool animate) {
  CollapseWildVisuals(isPlayer, animate);
  if (collapsedWilds.empty()) return;
  if (auto* tray = isPlayer ? PlayerTray() : OpponentTray()) tray->PaintCollapsedWildFaces(hand, collapsedWilds, animate);
}

}  // namespace Rollmere
