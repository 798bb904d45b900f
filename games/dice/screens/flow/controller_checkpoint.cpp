/*
 * Runs the checkpoint popup from showing to dismissal. Before it appears the boxes are placed by
 * the previous checkpoint's scores while the labels already carry the current totals; once it is
 * visible, a changed lead starts the swap and a timer then dismisses it. The swap and the
 * dismissal timer are owned by the controller and are stopped on dismissal and destruction.
 * Callbacks hold a handle or a life token, since the popup can be gone by the time they run.
 */
#include "games/dice/screens/flow/controller_checkpoint.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/model/scoring_roll_mere.h"
#include "games/dice/screens/flow/box_results_score.h"
#include "games/dice/screens/manager_roll_mere_ui.h"

namespace Rollmere {
namespace {

// Returns a reference, either into the UI manager's parameters or to a static set of defaults that
// lives until the program ends. Code that outlives the call, such as a tween's function, has to
// copy what it needs.
const Parameters_Roll_Mere_Animations& Parameters() {
  if (auto ui = Manager_Roll_Mere_UI::gameInstance(); ui && ui->animationsParameters)
    return *ui->animationsParameters;
  static const Parameters_Roll_Mere_Animations defaults;
  return defaults;
}

// Gives null for an empty handle as well as for a box without a layout rect, so callers need one
// test only.
eng::LayoutRect* RectOf(const eng::ObjPtr<Box_Results_Score>& box) {
  Box_Results_Score* shown = box.Get();
  return shown != nullptr ? shown->GetComponent<eng::LayoutRect>() : nullptr;
}

void Place(eng::LayoutRect* rect, const Elements_Checkpoint::Anchors& anchors) {
  if (rect == nullptr) return;
  rect->SetAnchorMin(anchors.anchorMin);
  rect->SetAnchorMax(anchors.anchorMax);
}

// Both totals of the match now, when a game is in progress.
bool CurrentTotals(int32_t& player, int32_t& opponent) {
  // The outputs are written only when both models exist; on false they keep the caller's values.
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr || logic->humanGameModel() == nullptr ||
      logic->opponentGameModel() == nullptr)
    return false;
  player = Scoring_Roll_Mere::GetTotalScore(logic->humanGameModel());
  opponent = Scoring_Roll_Mere::GetTotalScore(logic->opponentGameModel());
  return true;
}

}  // namespace

// ---- Elements_Checkpoint ------------------------------------------------------------------------

void Elements_Checkpoint::UpdateAvatars() {
  if (eng::Image* image = playerAvatar.Get()) image->SetSprite(UsersAvatarSprite());
  if (eng::Image* image = opponentAvatar.Get()) image->SetSprite(OpponentAvatarSprite());
}

void Elements_Checkpoint::SetPlayerScoreText(const std::string& text) {
  if (eng::Label* label = playerScoreText.Get()) label->SetText(text);
}

void Elements_Checkpoint::SetOpponentScoreText(const std::string& text) {
  if (eng::Label* label = opponentScoreText.Get()) label->SetText(text);
}

// An empty function is refused here because calling one later would throw std::bad_function_call.
// The listener is added to the button's list, so a second call adds a second action.
void Elements_Checkpoint::SetContinueButtonAction(std::function<void()> action) {
  eng::Button* button = continueButton.Get();
  if (button == nullptr || !action) return;
  button->OnClick().AddListener([action = std::move(action)] { action(); });
}

void Elements_Checkpoint::SetScoreBoxPositionForScores(int32_t playerScore, int32_t opponentScore,
                                                       bool isEndOfAnimation) {
  // Only a tie depends on the flag. At 40:40 the test 40 > 40 puts the opponent on top before the
  // swap, and 40 >= 40 puts the player on top after it. HasLeadChangedSinceLastCheckpoint relies
  // on the same rule.
  const bool playerLeads =
      isEndOfAnimation ? playerScore >= opponentScore : playerScore > opponentScore;
  Place(RectOf(playerScoreBox), playerLeads ? upperScoreAnchors : lowerScoreAnchors);
  Place(RectOf(opponentScoreBox), playerLeads ? lowerScoreAnchors : upperScoreAnchors);
}

std::shared_ptr<KVX::KVXTweenerBase> Elements_Checkpoint::AnimateScoreChangeAtCheckpoint() {
  const Parameters_Roll_Mere_Animations& p = Parameters();
  Box_Results_Score* player = playerScoreBox.Get();
  Box_Results_Score* opponent = opponentScoreBox.Get();
  // An empty tween of the swap's duration stands in when a box is missing, so the caller can still
  // attach its completion handler and start it without a null test.
  std::shared_ptr<KVX::KVXTweenerBase> none = std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction([](float, bool) {}),
      p.checkpointScoreSwapDuration, 0.0f, KVX::KVXITweener::TweenEasing::Linear, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
  if (player == nullptr || opponent == nullptr) return none;
  // Which box moves up is read from where the boxes stand now, not from the scores, so they have
  // to be placed before this call.
  const bool playerHigher =
      player->GetTransform()->Position().y > opponent->GetTransform()->Position().y;
  const eng::ObjPtr<Box_Results_Score> higher(playerHigher ? player : opponent);
  const eng::ObjPtr<Box_Results_Score> lower(playerHigher ? opponent : player);
  // Later siblings are drawn over earlier ones, which keeps the rising box in front while the two
  // cross.
  lower->GetTransform()->SetAsLastSibling();
  // The anchors and the curve are copied into the tween's function, which therefore needs neither
  // this element nor the parameters to stay alive. The boxes are held by handle and tested again
  // at each step.
  const Anchors upper = upperScoreAnchors;
  const Anchors below = lowerScoreAnchors;
  const eng::AnimationCurve scale = p.checkpointScoreSwapScaleCurve;
  return std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::PerformTweenFunction(
          [higher, lower, upper, below, scale](float t, bool) {
            // With the default anchors and t = 0.5, the lower box's minimum y goes from 0 to 0.25
            // and the upper box's from 0.5 to 0.25, so they meet halfway. Clamping keeps both
            // within their end positions.
            t = eng::Mathf::Clamp01(t);
            auto lerp = [t](const eng::Vector2& a, const eng::Vector2& b) {
              return eng::Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
            };
            const float s = scale.Evaluate(t);
            if (eng::LayoutRect* rect = RectOf(lower)) {
              rect->SetAnchorMin(lerp(below.anchorMin, upper.anchorMin));
              rect->SetAnchorMax(lerp(below.anchorMax, upper.anchorMax));
              lower->GetTransform()->SetLocalScale(eng::Vector3(s, s, s));
            }
            if (eng::LayoutRect* rect = RectOf(higher)) {
              rect->SetAnchorMin(lerp(upper.anchorMin, below.anchorMin));
              rect->SetAnchorMax(lerp(upper.anchorMax, below.anchorMax));
              higher->GetTransform()->SetLocalScale(eng::Vector3(s, s, s));
            }
          }),
      p.checkpointScoreSwapDuration, 0.0f, KVX::KVXITweener::TweenEasing::IOSEaseInOut, nullptr,
      KVX::KVXITweener::PlayStyle::Once, nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// The base class remaps its own references first; the anchors are plain values and need no
// remapping.
void Elements_Checkpoint::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(playerAvatar);
  remap.Remap(opponentAvatar);
  remap.Remap(playerScoreText);
  remap.Remap(opponentScoreText);
  remap.Remap(continueButton);
  remap.Remap(playerScoreBox);
  remap.Remap(opponentScoreBox);
}

// ---- Controller_Checkpoint ----------------------------------------------------------------------

void Controller_Checkpoint::Init(const KVX::KVXLayout& currentLayout,
                                 const KVX::KVXLayout& supportedLayouts) {
  // The handle becomes empty when the popup is destroyed, which is tested after the base Init and
  // again on every click.
  const eng::ObjPtr<Controller_Checkpoint> self(this);
  KVXMultiLayoutUI<Elements_Checkpoint>::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_Checkpoint* layout) {
    layout->SetContinueButtonAction([self] {
      if (self) self->Dismiss();
    });
  });
  RefreshVisuals();
}

// Every layout is filled, not just the visible one, so a change of layout shows the same numbers.
// Without a game in progress the old texts stay.
void Controller_Checkpoint::RefreshVisuals() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr || !logic->IsGameInProgress()) return;
  int32_t player = 0;
  int32_t opponent = 0;
  if (!CurrentTotals(player, opponent)) return;
  ForEachLayout([&](Elements_Checkpoint* layout) {
    layout->UpdateAvatars();
    layout->SetPlayerScoreText(std::to_string(player));
    layout->SetOpponentScoreText(std::to_string(opponent));
  });
}

// The timers go first, so that a pending countdown cannot dismiss the popup a second time.
void Controller_Checkpoint::Dismiss() {
  StopTimers();
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, false, true, true);
}

// A new call replaces a running countdown instead of adding to it, and a negative time counts as
// 0.
void Controller_Checkpoint::DismissAfterTime(float seconds) {
  if (dismissTimer_) dismissTimer_->Remove(false, false);
  const auto alive = life_.Watch();
  dismissTimer_ =
      std::make_shared<KVX::Animations::KVXGenericTweener>(std::max(seconds, 0.0f), [this, alive] {
        if (alive.expired()) return;
        // Cleared before Dismiss, so that StopTimers does not remove the timer whose callback is
        // running.
        dismissTimer_ = nullptr;
        Dismiss();
      });
  dismissTimer_->Start();
}

// Follows the placement rule for ties. From 30:50 to 80:80 the differences are -20 and 0, so the
// player's box moves up and the result is true. From 50:30 to 60:60 they are 20 and 0, and the
// player is on top already: false. From 40:40 to 50:60 they are 0 and -10, and the opponent was
// placed on top at the start: false.
bool Controller_Checkpoint::HasLeadChangedSinceLastCheckpoint(int32_t pastPlayer,
                                                              int32_t pastOpponent,
                                                              int32_t currentPlayer,
                                                              int32_t currentOpponent) {
  const int32_t past = pastPlayer - pastOpponent;
  const int32_t now = currentPlayer - currentOpponent;
  if (past == 0 && now == 0) return false;
  if (now >= 0) return past <= 0;
  return past > 0;
}

// Sets the boxes as the previous checkpoint's scores order them, which gives the swap its starting
// position.
void Controller_Checkpoint::ViewWillBeShown() {
  RefreshVisuals();
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  if (logic == nullptr) return;
  if (Elements_Checkpoint* shown = currentlyDisplayedElement()) {
    shown->SetScoreBoxPositionForScores(logic->GetPlayerLastCheckpointScore(),
                                        logic->GetOpponentLastCheckpointScore(), false);
  }
}

void Controller_Checkpoint::ViewWasShown() {
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  int32_t player = 0;
  int32_t opponent = 0;
  if (logic == nullptr || !CurrentTotals(player, opponent)) {
    // Waits for the swap's duration as well, so the popup stays as long as it would with a swap.
    DismissAfterTime(Parameters().checkpointDismissPopupDelay +
                     Parameters().checkpointScoreSwapDuration);
    return;
  }
  // Both must be read before SetLastCheckpointScores replaces them, or the comparison below would
  // see the current totals on both sides.
  const int32_t pastPlayer = logic->GetPlayerLastCheckpointScore();
  const int32_t pastOpponent = logic->GetOpponentLastCheckpointScore();
  logic->SetLastCheckpointScores(player, opponent);
  Elements_Checkpoint* shown = currentlyDisplayedElement();
  if (shown == nullptr ||
      !HasLeadChangedSinceLastCheckpoint(pastPlayer, pastOpponent, player, opponent)) {
    DismissAfterTime(Parameters().checkpointDismissPopupDelay +
                     Parameters().checkpointScoreSwapDuration);
    return;
  }
  // The token lets the completion handler notice that the popup is gone before it touches a
  // member.
  const auto alive = life_.Watch();
  swap_ = shown->AnimateScoreChangeAtCheckpoint();
  swap_->AddOnTweenCompleted([this, alive, player, opponent] {
    if (alive.expired()) return;
    swap_ = nullptr;
    // The tween moved the boxes of one layout only; this puts the others in the same order and
    // sets the exact end anchors. The swap's time has passed by now, so just the delay is left to
    // wait.
    ForEachLayout([&](Elements_Checkpoint* layout) {
      layout->SetScoreBoxPositionForScores(player, opponent, true);
    });
    DismissAfterTime(Parameters().checkpointDismissPopupDelay);
  });
  swap_->Start();
}

// The step holds the popup by handle, so a queue that outlives it does no harm to the calls below.
std::shared_ptr<KVX::KVXSequenceableAction> Controller_Checkpoint::MakeShowStep() {
  const eng::ObjPtr<Controller_Checkpoint> self(this);
  return std::make_shared<KVX::KVXSequenceableAction>(
      [self](std::function<void()> done) {
        Controller_Checkpoint* popup = self.Get();
        KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
        if (popup == nullptr || ui == nullptr) {
          // Without a popup or a UI manager no dismissal would ever come, so the step ends at once
          // and the queue can go on.
          done();
          return;
        }
        // Stored before the view is shown, so a dismissal that follows at once still finds it. If
        // the popup is up already, the step just waits for that showing to end.
        popup->onNextDismissal = std::move(done);
        if (!ui->IsViewDisplayed(popup)) ui->ShowView(popup);
      },
      [self](bool interrupted) {
        // An interrupted step must not report its end later, so its callback is dropped.
        if (interrupted && self) self->onNextDismissal = nullptr;
      },
      false, false);
}

// Ends the queue step before the match or the spin button is handled. The step's callback may
// start other work or destroy the popup, hence the life test straight after it.
void Controller_Checkpoint::ViewWasDismissed() {
  StopTimers();
  const auto alive = life_.Watch();
  if (auto done = std::move(onNextDismissal)) {
    // A moved-from std::function has an unspecified content, so it is emptied explicitly; a
    // callback stored during done() is kept for the next dismissal.
    onNextDismissal = nullptr;
    done();
    if (alive.expired()) return;
  }
  // Looked up after done(), which may have changed the match. A missing game or state counts as
  // not plus.
  Logic_Roll_Mere_Game* logic = Logic_Roll_Mere_Game::instance().Get();
  const bool plus = logic != nullptr && logic->activeGameState() != nullptr &&
                    logic->activeGameState()->gameType == GameType::Plus;
  if (plus) {
    if (auto ui = Manager_Roll_Mere_UI::gameInstance()) ui->ShowSpinButton(true);
    return;
  }
  // The match goes on; it may take this popup down with it.
  if (logic != nullptr) logic->OnCheckpointDismissed();
}

const KVX::KVXPresentationParams* Controller_Checkpoint::GetPresentationParams() {
  Elements_Checkpoint* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Checkpoint::GetPresentationTarget() {
  Elements_Checkpoint* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

void Controller_Checkpoint::StopTimers() {
  // Taken first: a stop may call back into this popup.
  auto swap = std::move(swap_);
  auto timer = std::move(dismissTimer_);
  // Neither finishes the movement nor calls the completion handler, which would otherwise start a
  // new dismissal timer.
  if (swap) swap->Remove(false, false);
  if (timer) timer->Remove(false, false);
}

// Covers a popup destroyed without a dismissal; after one, both handles are already empty and the
// stop does nothing.
void Controller_Checkpoint::OnDestroy() {
  StopTimers();
  KVXMultiLayoutUI<Elements_Checkpoint>::OnDestroy();
}

}  // namespace Rollmere
