// The award sequence of the goals screen: for every goal whose reward was granted but not yet
// shown, scroll to it, tick it off and fly its XP into the progression bar; then the daily
// bonus, the bar hidden, a level-up when the XP crossed one, and the reminder prompt.
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "framework/core/kvx_timer.h"
#include "meta/goals/daily_goals/controller_zvm_goals.h"
#include "meta/goals/daily_goals/manager_zvm_goals.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Goals {

namespace controller_zvm_goals_award_detail {

Shell::Manager_ZVM_Standard_UI* StandardUI() {
  return Shell::Manager_ZVM_Standard_UI::zvmInstance();
}
// The shell's facade calls back without a bar only for showing: the steps check for it here.
bool HasBar() {
  Shell::Manager_ZVM_Standard_UI* ui = StandardUI();
  return ui != nullptr && ui->progressionBarController() != nullptr;
}
void CancelBar() {
  if (HasBar()) StandardUI()->CancelProgressionAnimations(false);
}
// Moves the goals queue and the progression queue on together, once for each XP step that ends.
// The front entry is taken to belong to that step, so the deltas must be queued in step order:
// awarded goals by slot, then the bonus. An empty goals queue is not popped, because pop_front on
// an empty container is undefined.
void ConsumeOldestDelta(Manager_ZVM_Goals* goals) {
  if (goals != nullptr && !goals->goalsProgressionDeltas.empty())
    goals->goalsProgressionDeltas.pop_front();
  if (auto* progression = Progression::Manager_ZVM_Progression::instance().Get()) {
    progression->DequeueProgressionDeltaQueue();
  }
}
// Flies the oldest pending delta's XP from `from` into the bar; without a delta or a bar the
// fill is skipped and the step ends at once.
void FlyOldestDelta(eng::Transform* from, const std::function<void()>& done) {
  Manager_ZVM_Goals* goals = Manager_ZVM_Goals::instance().Get();
  if (goals == nullptr || goals->goalsProgressionDeltas.empty() || !HasBar()) {
    done();
    return;
  }
  CancelBar();
  // The delta is only read here and removed by the step's cleanup, so a skipped flight uses up its
  // entry just as a finished one does.
  const uint32_t xp = goals->goalsProgressionDeltas.front().expAdded;
  StandardUI()->StartProgressionAnimation(
      from != nullptr ? from->Position() : eng::Vector3(0, 0, 0), xp, done);
}

}  // namespace controller_zvm_goals_award_detail

namespace gad = controller_zvm_goals_award_detail;

// Apart from disabling the unawarded rows, this only fills the queue. The steps carry a slot index
// and, where needed, a shared pointer to the goal; they look up the screen, layout and manager
// again when they run, since any of these may have changed by then.
void Controller_ZVM_Goals::AddGoalAwardAnimationToSequences(bool isAwardingOldGoals) {
  Manager_ZVM_Goals* goals = Manager_ZVM_Goals::instance().Get();
  if (goals == nullptr || !goals->IsAnyGoalAwarded()) return;
  using State = ZVMGoal::GoalState;
  struct Awarded {
    int32_t index;
    std::shared_ptr<ZVMGoal> goal;
  };
  std::vector<Awarded> awarded;
  auto unawarded = std::make_shared<std::vector<int32_t>>();
  int32_t a = 0;
  int32_t s = 0;
  for (int32_t i = 0; i < goals->numGoalSlots(); ++i) {
    auto goal = isAwardingOldGoals ? goals->GetOldGoalAtIndex(i) : goals->GetActiveGoalAtIndex(i);
    if (goal && goal->currentGoalState() == State::Awarded) {
      awarded.push_back({i, goal});
    } else {
      unawarded->push_back(i);
    }
    // Premium goals get award steps of their own but do not count towards the daily bonus.
    if (goal && !goal->isPremiumGoal) {
      if (goal->currentGoalState() == State::Awarded) ++a;
      if (goal->currentGoalState() == State::AwardedAndSeen) ++s;
    }
  }
  auto disableUnawarded = [this, unawarded] {
    if (Elements_ZVM_Goals* shown = currentlyDisplayedElement()) {
      for (int32_t i : *unawarded) {
        if (View_ZVM_Goal* row = shown->GetGoalViewAtIndex(i)) row->SetViewEnabled(false, false);
      }
    }
  };
  // Done at once and repeated in the first step, which may run later and with another layout on
  // show.
  disableUnawarded();
  // Three ordinary goals must be finished and at least one of them must still be waiting for its
  // award. Two Awarded and one AwardedAndSeen give a = 2 and s = 1, so the bonus is due; three
  // AwardedAndSeen give a = 0, so it is not played again.
  const bool bonusDue = a + s >= 3 && a >= 1;
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);

  // Begin.
  EnqueueStep(
      [self, unawarded](Callback done) {
        if (!self) return;
        self->awardSequenceRunning_ = true;
        if (Elements_ZVM_Goals* shown = self->currentlyDisplayedElement()) {
          for (int32_t i : *unawarded) {
            if (View_ZVM_Goal* row = shown->GetGoalViewAtIndex(i))
              row->SetViewEnabled(false, false);
          }
        }
        if (!gad::HasBar()) {
          done();
          return;
        }
        gad::StandardUI()->ShowProgressionUI(false, done);
      },
      nullptr, false);

  for (const Awarded& entry : awarded) {
    const int32_t i = entry.index;
    const std::shared_ptr<ZVMGoal> goal = entry.goal;
    // Scroll.
    EnqueueStep(
        [self, i](Callback done) {
          Elements_ZVM_Goals* shown = self ? self->currentlyDisplayedElement() : nullptr;
          if (shown == nullptr) {
            if (done) done();
            return;
          }
          shown->ScrollToGoalAtIndex(i, true, done, false);
        },
        [self, i](bool skipped) {
          // Only a skip needs tidying: the scroll ends without its callback, then the layout on
          // show jumps to the row so that the tick happens in view.
          if (!skipped || !self) return;
          self->ForEachLayout(
              [i](Elements_ZVM_Goals* l) { l->CancelScrollToGoalAtIndex(i, false); });
          if (Elements_ZVM_Goals* shown = self->currentlyDisplayedElement())
            shown->ScrollToGoalAtIndex(i, false, nullptr, false);
        },
        true);
    // Tick.
    EnqueueStep(
        [self, i](Callback done) {
          Elements_ZVM_Goals* shown = self ? self->currentlyDisplayedElement() : nullptr;
          if (shown == nullptr) {
            if (done) done();
            return;
          }
          // Without a row, AnimateGoalCompletion calls done straight away, which may destroy the
          // layout; this handle tells whether it can still be used.
          const eng::ObjPtr<Elements_ZVM_Goals> layout(shown);
          shown->AnimateGoalCompletion(i, done);
          if (layout) layout->ScrollToGoalAtIndex(i, false, nullptr, false);
        },
        [self, i](bool skipped) {
          if (!self) return;
          if (skipped)
            self->ForEachLayout(
                [i](Elements_ZVM_Goals* l) { l->CancelAnimateGoalCompletion(i, false); });
          if (!self) return;
          // Written to each layout, skipped or not: only the one on show was animated, and the
          // others must match it if the layout changes.
          self->ForEachLayout([i](Elements_ZVM_Goals* l) {
            if (View_ZVM_Goal* row = l->GetGoalViewAtIndex(i)) row->SetViewChecked(true);
            l->SetGoalChecked(i, true, false);
          });
        },
        true);
    // Experience.
    EnqueueStep(
        [self, i](Callback done) {
          Elements_ZVM_Goals* shown = self ? self->currentlyDisplayedElement() : nullptr;
          if (shown == nullptr) {
            if (done) done();
            return;
          }
          // The row is brought into view first, because the flight reads the coin icon's position
          // as it starts.
          shown->ScrollToGoalAtIndex(i, false, nullptr, false);
          View_ZVM_Goal* row = shown->GetGoalViewAtIndex(i);
          gad::FlyOldestDelta(row != nullptr ? row->coinIconTransform() : nullptr, done);
        },
        [self, i, goal, isAwardingOldGoals](bool skipped) {
          if (skipped) gad::CancelBar();
          Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
          gad::ConsumeOldestDelta(manager);
          // Set in the cleanup so that it also happens on a skip; a goal left in Awarded would be
          // collected again by the next award.
          goal->SetCurrentGoalState(ZVMGoal::GoalState::AwardedAndSeen);
          manager = Manager_ZVM_Goals::instance().Get();
          if (!self || manager == nullptr) return;
          // This goal is already marked as seen, so the question is whether another one is left.
          // With two awarded goals, the first row is disabled after its XP, while the last stays
          // enabled until the bonus step, if there is one.
          const bool more = isAwardingOldGoals ? manager->IsAnyOldGoalAwarded()
                                               : manager->IsAnyCurrentGoalAwarded();
          if (!more) return;
          Elements_ZVM_Goals* shown = self->currentlyDisplayedElement();
          self->ForEachLayout([i, shown](Elements_ZVM_Goals* l) {
            if (View_ZVM_Goal* row = l->GetGoalViewAtIndex(i))
              row->SetViewEnabled(false, l == shown);
          });
        },
        true);
  }

  if (bonusDue) {
    EnqueueStep(
        [self](Callback done) {
          Elements_ZVM_Goals* shown = self ? self->currentlyDisplayedElement() : nullptr;
          if (shown == nullptr) {
            if (done) done();
            return;
          }
          for (const auto& view : shown->goalViews) {
            if (View_ZVM_Goal* row = view.Get()) row->SetViewEnabled(false, true);
          }
          // No callback is passed: the step ends with the XP flight, not with the bar's animation.
          shown->AnimateBonusAchieved(nullptr);
          const eng::ObjPtr<Elements_ZVM_Goals> layout(shown);
          // The flight starts at 1.25 s, while the bonus cell's cross-fade, which begins at 0.66 s
          // and takes 1.083 s, is still running. The timer is kept in a member so that a skip can
          // stop it.
          self->bonusTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
              BONUS_EXPERIENCE_DELAY,
              rt::Delegate<void(KVX::KVXTimerBase*)>([layout, done](KVX::KVXTimerBase*) {
                gad::FlyOldestDelta(layout ? layout->bonusCoinIconTransform() : nullptr, done);
              }));
          self->bonusTimer_->Start();
        },
        [self](bool skipped) {
          if (!self) return;
          if (skipped) {
            self->ForEachLayout(
                [](Elements_ZVM_Goals* l) { l->CancelAnimateBonusAchieved(false); });
            gad::CancelBar();
            // A timer left running would start a flight for a step that is already over.
            if (self && self->bonusTimer_) self->bonusTimer_->Stop();
          }
          if (!self) return;
          self->ForEachLayout(
              [](Elements_ZVM_Goals* l) { l->SetBonusAchieved(true, false, nullptr); });
          gad::ConsumeOldestDelta(Manager_ZVM_Goals::instance().Get());
        },
        true);
  }

  // Hide: without a bar nothing would call back.
  EnqueueStep(
      [](Callback done) {
        if (!gad::HasBar()) {
          done();
          return;
        }
        gad::StandardUI()->HideProgressionUI(done);
      },
      nullptr, false);

  const auto& deltas = goals->goalsProgressionDeltas;
  // All pending deltas are treated as one span, so one animation is queued at most and it names
  // the last level reached. Deltas going 4 to 4, 4 to 5 and 5 to 6 give 4 < 6 and a single
  // level-up for 6.
  if (!deltas.empty() && deltas.front().startingLevel < deltas.back().endingLevel) {
    sequencesQueue.Enqueue(
        {std::make_shared<Progression::Animations::Sequence_ZVM_Level_Up_Animation>(
            deltas.back().endingLevel)});
  }

  if (bonusDue) {
    EnqueueStep(
        [](Callback done) {
          Manager_ZVM_Goals* manager = Manager_ZVM_Goals::instance().Get();
          // When AttemptToShow returns false the step has to end itself; when it returns true,
          // calling done is left to the prompt.
          if (manager == nullptr || !manager->notificationPrompt ||
              !manager->notificationPrompt->AttemptToShow(done)) {
            done();
          }
        },
        nullptr, false);
  }

  EnqueueStep(
      [self](Callback done) {
        if (!self) return;
        self->ForEachLayout([](Elements_ZVM_Goals* l) {
          for (const auto& view : l->goalViews) {
            if (View_ZVM_Goal* row = view.Get()) row->SetViewEnabled(true, true);
          }
        });
        if (!self) return;
        // Cleared before done, because done may destroy the screen.
        self->awardSequenceRunning_ = false;
        done();
      },
      nullptr, false);
}

// Skips the running step and puts a pause in front of the next one. The pause is inserted before
// the skip so that the queue finds it first, and it ends through a zero-length timer, so the
// following step is started by the timer and not from inside this call.
void Controller_ZVM_Goals::HandleAwardAnimationSequenceInterrupted() {
  const eng::ObjPtr<Controller_ZVM_Goals> self(this);
  sequencesQueue.InsertAtFront(std::make_shared<KVX::KVXSequenceableAction>(
      [self](std::function<void()> done) {
        if (!self) return;
        if (self->pauseTimer_) self->pauseTimer_->Stop();
        self->pauseTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
            0.0f, rt::Delegate<void(KVX::KVXTimerBase*)>([done](KVX::KVXTimerBase*) { done(); }));
        self->pauseTimer_->Start();
      },
      nullptr, false, false));
  sequencesQueue.SkipSequence();
}

}  // namespace ZVM::Goals
