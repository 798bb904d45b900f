// The season pass screen's opening animation (declared with the screen).
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/season_pass/controller_zvm_season_pass_screen.h"
#include "meta/progression/season_pass/manager_zvm_season_pass.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"

namespace ZVM::Progression::SeasonPass {

namespace elements_zvm_season_pass_transition {

using Tweener = KVX::Animations::KVXGenericTweener;
using Ease = KVX::KVXITweener::TweenEasing;

// The building block for the tweens of the scroll sequence. A null step is allowed and makes a
// tween that only takes up time or carries callbacks. The step is moved into the tween, so
// whatever it captures has to stay valid until the tween has finished.
std::shared_ptr<Tweener> Timed(float delay, float duration, std::function<void(float)> step,
                               Ease ease = Ease::Linear) {
  return std::make_shared<Tweener>(
      Tweener::PerformTweenFunction([step = std::move(step)](float t, bool) {
        // Clamping keeps the progress within 0 to 1, so steps can interpolate with it without
        // overshooting their end values.
        if (step) step(std::clamp(t, 0.0f, 1.0f));
      }),
      duration, delay, ease, nullptr, KVX::KVXITweener::PlayStyle::Once, nullptr,
      KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
}

// A moment of the sequence: the action runs when the tween begins.
std::shared_ptr<Tweener> At(float delay, std::function<void()> action) {
  auto tween = Timed(delay, 0.0f, nullptr);
  tween->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([action = std::move(action)] {
    if (action) action();
  }));
  return tween;
}

// A mild haptic pulse, when the app has a vibration manager.
void VibrateMildly() {
  if (KVX::KVXVibrationManager* vibration = KVX::KVXVibrationManager::instance().Get())
    vibration->Vibrate(KVX::VibrationStyle::Mild);
}

// A copy of the effect on the badge, at its centre, bursting 40 to 59 particles.
void BurstOnBadge(const eng::ParticleSystem* effect, eng::SceneObject* badge) {
  if (effect == nullptr || badge == nullptr) return;
  eng::ParticleSystem* copy = eng::InstantiateComponent(effect, badge, false);
  if (copy == nullptr) return;
  eng::SceneObject* object = copy->GetSceneObject();
  // Centres the copy first; the anchored position below then overrides this when both objects have
  // a layout rect.
  object->GetTransform()->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
  auto* rect = object->GetComponent<eng::LayoutRect>();
  auto* badgeRect = badge->GetComponent<eng::LayoutRect>();
  if (rect != nullptr && badgeRect != nullptr)
    rect->SetAnchoredPosition(badgeRect->AnchoredPosition());
  object->SetActive(true);
  copy->Emit(eng::Random::Range(40, 60));
}

void SetButtonsInteractable(Elements_ZVM_Season_Pass_Screen& elements, bool interactable) {
  if (elements.infoButton) elements.infoButton->SetInteractable(interactable);
  if (elements.activateButton) elements.activateButton->SetInteractable(interactable);
}

}  // namespace elements_zvm_season_pass_transition

// Checks every argument instead of stopping at the first bad one, so one attempt logs all the
// problems. Zero is valid for both the tier and the key amount.
bool Elements_ZVM_Season_Pass_Screen::Args_ZVM_Season_Pass_Tier_Transition::Validate() const {
  bool valid = true;
  if (previousTier < 0) {
    KVX::KVXLogger::LogError("previousTier is less than 0");
    valid = false;
  }
  if (previousKeyAmount < 0) {
    KVX::KVXLogger::LogError("previousKeyAmount is less than 0");
    valid = false;
  }
  if (currentPassData == nullptr) {
    KVX::KVXLogger::LogError("currentPassData is null");
    valid = false;
  }
  if (animationParameters == nullptr) {
    KVX::KVXLogger::LogError("animationParameters is null");
    valid = false;
  }
  return valid;
}

// The position is zero-based and runs on from the tiers into the bonus bank steps, so the label
// shows position + 1. The labels are set even when there is no manager or season; the mode
// switches need both.
void Elements_ZVM_Season_Pass_Screen::ShowKeyMeterPosition(int32_t position, int32_t count,
                                                           int32_t cost) {
  SetKeyMeterProgressLabels(count, cost, position + 1);
  Manager_ZVM_Season_Pass* manager = Manager_ZVM_Season_Pass::instance().Get();
  const Data_ZVM_Season_Pass* season = manager != nullptr ? manager->GetCurrentPassData() : nullptr;
  if (season == nullptr) return;
  const int32_t tiers = manager->GetNumTiersInDefinition();
  // A finished pass looks complete only at its last position, so that a sweep through earlier ones
  // still shows ordinary progress. With 10 tiers and 3 bonus steps unlocked, position 12 gives 13
  // and qualifies, while position 11 doesn't. Bonus bank mode starts at position 9, where position
  // + 1 reaches the tier count.
  const bool complete = manager->IsPassComplete() &&
                        position + 1 >= tiers + season->highestBonusBankTierIndexUnlocked;
  SetKeyMeterPassComplete(complete);
  SetKeyMeterBonusBankMode(!complete && season->hasReachedBonusBank && position + 1 >= tiers);
}

void Elements_ZVM_Season_Pass_Screen::PerformTierTransitionSequence(
    const Args_ZVM_Season_Pass_Tier_Transition& args) {
  // Stops a running transition first, since both would drive the same meter, rows and tracker.
  CancelCurrentTierTransitionSequence();
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  // The callback below runs long after the caller's arguments may be gone, so it holds its own
  // copy. The pointers inside are copied as pointers: the pass data has to live until both
  // sequences are done.
  const Args_ZVM_Season_Pass_Tier_Transition copy = args;
  std::shared_ptr<KVX::KVXTweenSequencer> sequence =
      GetTierTransitionScrollSequence(&copy, [self, copy] {
        if (!self) return;
        // Built only once the scroll has ended, because it looks up the rows showing at that
        // moment.
        std::shared_ptr<KVX::KVXTweenSequencer> post =
            self->GetTierTransitionPostScrollSequence(copy);
        post->StartSequence();
      });
  sequence->StartSequence();
}

// Builds the first half of the transition without starting it: the key meter fills step by step,
// then the list scrolls to the new tier while the rows fill and unlock. Building already has
// effects, such as rewinding the shown state, disabling the scroller and jumping to the old row,
// so start the result promptly. With bad arguments or no manager it returns a sequence without
// tweens, and onScrollComplete isn't called.
std::shared_ptr<KVX::KVXTweenSequencer>
Elements_ZVM_Season_Pass_Screen::GetTierTransitionScrollSequence(
    const Args_ZVM_Season_Pass_Tier_Transition* args, std::function<void()> onScrollComplete) {
  namespace t = elements_zvm_season_pass_transition;
  auto sequence = KVX::KVXTweenSequencer::Create();
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  // The handler is stored inside the sequence itself, so capturing a strong pointer there would
  // make the sequence keep itself alive.
  std::weak_ptr<KVX::KVXTweenSequencer> weakSequence = sequence;
  sequence->onSequenceStarted += [self, weakSequence] {
    if (!self) return;
    self->activeTierTransitionSequence = weakSequence.lock();
    if (self->scroller) self->scroller->RefreshActiveCells();
  };
  if (args == nullptr || !args->Validate()) {
    KVX::KVXLogger::LogError(args == nullptr ? "TierTransitionArgs is null"
                                             : "Invalid TierTransitionArgs");
    return sequence;
  }
  Manager_ZVM_Season_Pass* manager = Manager_ZVM_Season_Pass::instance().Get();
  if (manager == nullptr) return sequence;
  currentTierTransitionArgs = *args;
  // Rewinds the displayed state to what the player last saw. This happens before the start handler
  // refreshes the cells, and the completion handler resets it.
  highestTierIndexToShowUnlocked = args->previousTier;
  bonusBankProgressToShow = args->lastViewedBonusBankAmount;
  if (!activeSequenceTierViewTweenTracker)
    activeSequenceTierViewTweenTracker = KVX::KVXTweenTracker::Create();
  const bool blockScroller = scrollerBlockDuringTransition && scroller;
  if (blockScroller) scroller->SetEnabled(false);

  const Data_ZVM_Season_Pass& season = *args->currentPassData;
  const Parameters_ZVM_Season_Pass_Animation& params = *args->animationParameters;
  const int32_t P = args->previousTier;
  const int32_t H = season.highestTierIndexUnlocked;
  // The current position on the combined scale: with tier 9 unlocked and 2 bonus steps, it is 11.
  // The meter works on this scale, while the list below compares tiers only.
  const int32_t C = H + season.highestBonusBankTierIndexUnlocked;
  const int32_t K = season.numKeysEarnedToNextTier;
  const float D = params.keyMeterTierFillDuration;
  // The cost of the step after the current position, against which the leftover keys are shown.
  const int32_t finalCost = manager->GetCostForTierIndex(C + 1);
  float length = 0.0f;
  // Keeps the end time of the latest tween. The tweens overlap by their own delays, so the total
  // is a maximum and not a sum.
  auto add = [&sequence, &length](const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
    sequence->AddTweener(tween);
    length = std::max(length, tween->delay() + tween->duration());
  };

  // The meter, one step per position from the old one to the current one.
  for (int32_t s = 0, q = P; q <= C; ++s, ++q) {
    const int32_t cost = manager->GetCostForTierIndex(q + 1);
    const int32_t startAmount = s == 0 ? args->previousKeyAmount : 0;
    const bool last = q == C;
    const int32_t endAmount = last ? K : cost;
    const float endFill =
        last ? (finalCost != 0 ? static_cast<float>(K) / static_cast<float>(finalCost) : 0.0f)
             : 1.0f;
    // A cost of zero shows an empty meter instead of dividing by zero.
    const float startFill =
        cost != 0 ? static_cast<float>(startAmount) / static_cast<float>(cost) : 0.0f;
    // Starts at -1 so that the first update writes the labels even when the count is 0. It sits
    // behind a shared pointer because the step has to remember it between calls.
    auto shown = std::make_shared<int32_t>(-1);
    // The tenth of the tween's progress that last vibrated.
    auto vibratedTenth = std::make_shared<int32_t>(-1);
    auto fill = t::Timed(
        D * static_cast<float>(s), D,
        [self, q, cost, startAmount, endAmount, startFill, endFill, shown, vibratedTenth](float p) {
          if (!self) return;
          self->SetKeyMeterFillPercent(startFill + (endFill - startFill) * p);
          // Truncated to whole keys: going from 3 to 10, half way gives 6.5 and shows 6, and the
          // full 10 appears only at the end.
          const int32_t count = static_cast<int32_t>(
              static_cast<float>(startAmount) + static_cast<float>(endAmount - startAmount) * p);
          if (count == *shown) return;
          *shown = count;
          self->ShowKeyMeterPosition(q, count, cost);
          if (!self) return;
          // Limits the haptics to ten pulses per step. Capping at 9 puts the final value 1.0 in
          // the last tenth, so it adds no eleventh pulse. As the count has to change too, a fill
          // of few keys pulses less often.
          const int32_t tenth = std::min(static_cast<int32_t>(p * 10.0f), 9);
          if (tenth == *vibratedTenth) return;
          *vibratedTenth = tenth;
          t::VibrateMildly();
        });
    // A step that adds no keys, such as a last one ending at 0, gets neither sounds nor the meter
    // state update.
    if (startAmount < endAmount) {
      fill->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([self] {
        if (self) self->PlayKeyLoopSound();
      }));
      // Kept as a pointer and read when the step completes, so the pass data must still exist
      // then.
      const Data_ZVM_Season_Pass* finalData = args->currentPassData;
      fill->AddOnTweenCompleted(
          KVX::KVXTweenerBase::OnTweenCompletedCallback([self, last, finalData, finalCost, C] {
            if (!self) return;
            self->CancelKeyLoopSound();
            if (!self) return;
            if (last) {
              self->PlayKeyCapSound();
            } else {
              self->PlayTierUnlockedSound();
            }
            if (self) self->UpdateKeyMeterState(*finalData, finalCost, C);
          }));
    }
    add(fill);
    if (!last) t::VibrateMildly();
    if (!self) return sequence;
    if (!last && keyMeterBadge) {
      eng::ObjPtr<eng::SceneObject> badge = keyMeterBadge;
      const float amount = params.keyMeterBadgePulseAmount;
      const eng::ObjPtr<eng::ParticleSystem> particles(params.badgeCompleteParticles);
      // Begins at the moment the step's fill ends, (s + 1) times D, so the badge reacts to the
      // full meter. The last step gets no pulse, as its tier isn't completed.
      auto pulse = t::Timed(
          D * static_cast<float>(s + 1), params.keyMeterBadgePulseDuration,
          [badge, amount](float p) {
            if (!badge) return;
            // Goes up to 1 at half time and back down: 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives
            // 0.5 again. With an amount of 1.2 the badge peaks at 1.2 times its size and returns
            // to 1.
            const float up = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
            const float scale = 1.0f + (amount - 1.0f) * KVX::KVXTweenerBase::IOSEaseInOut(up);
            badge->GetTransform()->SetLocalScale(eng::Vector3(scale, scale, scale));
          });
      pulse->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([badge, particles] {
        if (badge && particles) t::BurstOnBadge(particles.Get(), badge.Get());
      }));
      pulse->AddOnTweenCompleted(KVX::KVXTweenerBase::OnTweenCompletedCallback([badge] {
        if (badge) badge->GetTransform()->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
      }));
      add(pulse);
    }
  }

  // The list, from the old tier's row to the new one's.
  const int32_t advanced = H - P;
  // Skipped when only the bonus bank moved, because the unlocked tier is then no higher than the
  // old position.
  if (advanced > 0 && scroller) {
    // By now length covers every fill and badge pulse, so the list starts moving once the meter
    // has finished.
    const float T = length;
    scroller->JumpToDataIndex(DataIndexFromTierIndex(P), params.previousTierScrollerOffset,
                              params.focusTierCellOffset);
    auto wait = t::Timed(0.0f, T, nullptr);
    wait->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([self] {
      if (self) self->PlayTierUnhighlightSound();
    }));
    // The row just above the last unlocked tier is the highlighted one, so P + 1 loses its
    // highlight before the list moves. The sequence that follows highlights H + 1 in its place.
    wait->AddOnTweenCompleted(KVX::KVXTweenerBase::OnTweenCompletedCallback([self, P] {
      if (!self) return;
      if (View_ZVM_Season_Pass_Tier* row = self->GetShowingTierView(P + 1))
        row->PlayTierDeactivateTween(0.0f);
    }));
    add(wait);
    // The scroll lasts at least as long as the rows take to fill, so it keeps pace with them: 3
    // tiers at 0.5 seconds need 1.5, even if the unlock duration is 1.
    const float S =
        std::max(params.tierUnlockTransitionDuration, params.tierViewMeterFillDuration * advanced);
    // Copies the parameters, since the local reference is gone by the time the action runs.
    add(t::At(T, [self, H, S, params] {
      if (!self || !self->scroller || !self->scroller->GetSceneObject()->ActiveInHierarchy())
        return;
      self->scroller->JumpToDataIndex(DataIndexFromTierIndex(H), params.focusTierScrollerOffset,
                                      params.focusTierCellOffset, true,
                                      eng::ScrollerTween::Eased(eng::Ease::InOutSine), S);
    }));
    // Both ends are included. Going from tier 2 to 4, row 2 only fills, row 3 pulses, unlocks and
    // fills, and row 4 pulses and unlocks without filling, as it is where progress now stands.
    for (int32_t i = 0; i <= advanced; ++i) {
      add(t::At(
          T + params.tierViewMeterFillDuration * static_cast<float>(i), [self, P, i, advanced] {
            if (!self) return;
            // Looked up when the moment comes and not while building, because the scroller
            // recycles its rows; a row out of view returns null and is skipped.
            View_ZVM_Season_Pass_Tier* row = self->GetShowingTierView(P + i);
            if (row == nullptr) return;
            if (i < advanced && self->activeSequenceTierViewTweenTracker) {
              self->activeSequenceTierViewTweenTracker->TrackTweener(row->PlayTierFillTween(0.0f));
            }
            if (i > 0) {
              if (auto pulse = row->PlayPulseTierBadgeTween(0.0f);
                  pulse && self->activeSequenceTierViewTweenTracker) {
                self->activeSequenceTierViewTweenTracker->TrackTweener(pulse);
              }
              row->SetTierLocked(false);
            }
          }));
    }
    const float pulseClip = zvmSeasonPassRowTemplate
                                ? zvmSeasonPassRowTemplate->GetPulseTierBadgeTweenDuration()
                                : 0.0f;
    // The row tweens belong to the tracker, so the sequence doesn't know how long they take. This
    // empty tween keeps it running until the scroll and the last badge pulse are over; without it,
    // the completion handler could stop them midway.
    add(t::Timed(0.0f, T + std::max(S, params.tierViewMeterFillDuration * advanced + pulseClip),
                 nullptr));
  }

  sequence->onSequenceStarted += [self] {
    if (self) t::SetButtonsInteractable(*self, false);
  };
  const int32_t finalPosition = C;
  // Writes the exact final meter values instead of relying on the last tween update, and hands
  // back the scroller and the buttons.
  sequence->onSequenceCompleted +=
      [self, blockScroller, K, finalCost, finalPosition, onScrollComplete](bool, bool) {
        if (!self) return;
        if (blockScroller && self->scroller) self->scroller->SetEnabled(true);
        self->SetKeyMeterFillPercent(
            finalCost != 0 ? static_cast<float>(K) / static_cast<float>(finalCost) : 0.0f);
        self->ShowKeyMeterPosition(finalPosition, K, finalCost);
        t::SetButtonsInteractable(*self, true);
        // The local pointer keeps the tracker alive while its tweens stop. The screen is checked
        // again afterwards, since stopping them may run other code.
        if (auto tracker = self->activeSequenceTierViewTweenTracker)
          tracker->StopAllTweens(false, false, false);
        if (!self) return;
        self->ResetTierViewPresentationStateData();
        // Comes last, so the follow-up sequence starts from the reset row state with the old
        // tweens already stopped.
        if (onScrollComplete) onScrollComplete();
      };
  return sequence;
}

// Prepares the second half: the next tier's row is activated, then the claim buttons of the new
// tiers appear, then the bonus bank meter grows. These tweens go to the tracker while this method
// runs; the returned sequence carries only the closing handler.
std::shared_ptr<KVX::KVXTweenSequencer>
Elements_ZVM_Season_Pass_Screen::GetTierTransitionPostScrollSequence(
    const Args_ZVM_Season_Pass_Tier_Transition& args) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  if (args.currentPassData == nullptr) return sequence;
  const Data_ZVM_Season_Pass& season = *args.currentPassData;
  const int32_t H = season.highestTierIndexUnlocked;
  const int32_t P = args.previousTier;
  if (!activeSequenceTierViewTweenTracker)
    activeSequenceTierViewTweenTracker = KVX::KVXTweenTracker::Create();
  const std::shared_ptr<KVX::KVXTweenTracker> tracker = activeSequenceTierViewTweenTracker;
  eng::ObjPtr<Elements_ZVM_Season_Pass_Screen> self(this);
  // The delay adds up stage by stage: with a 0.4 second activation and 0.3 seconds for the
  // buttons, the buttons start at 0.4 and the bank at 0.7. Without a new tier it stays 0 and the
  // bank starts at once.
  float d = 0.0f;
  if (H - P >= 1) {
    if (View_ZVM_Season_Pass_Tier* next = GetShowingTierView(H + 1)) {
      if (auto activate = next->GetTierActivateTween()) {
        activate->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([self] {
          if (self) self->PlayTierHighlightSound();
        }));
        tracker->TrackTweener(next->TrackAndStart(activate, 0.0f));
      }
      d = next->GetActivateClipDuration();
    }
    // Covers just the newly unlocked tiers. Rows scrolled out of view are skipped, and all the
    // others share one delay, so their buttons appear together.
    for (int32_t tier = P + 1; tier <= H; ++tier) {
      if (View_ZVM_Season_Pass_Tier* row = GetShowingTierView(tier)) {
        if (auto show = row->PlayShowButtonsTween(d)) tracker->TrackTweener(show);
      }
    }
    d += zvmSeasonPassRowTemplate ? zvmSeasonPassRowTemplate->GetShowButtonsTweenDuration() : 0.0f;
  }
  Manager_ZVM_Season_Pass* manager = Manager_ZVM_Season_Pass::instance().Get();
  View_ZVM_Season_Pass_Bonus_Bank* bank = GetShowingBonusBankView();
  // Plays only if the bank row is on screen and the amount has grown since the player last saw it.
  if (bank != nullptr && manager != nullptr && season.hasReachedBonusBank &&
      args.lastViewedBonusBankAmount < season.bonusBankAmount) {
    eng::ObjPtr<View_ZVM_Season_Pass_Bonus_Bank> bankRef(bank);
    const int32_t max = manager->GetBonusBankMaxAmount();
    tracker->TrackTweener(bank->PlayBonusBankMeterTween(args.lastViewedBonusBankAmount,
                                                        season.bonusBankAmount, max, d, [bankRef] {
                                                          if (bankRef) bankRef->RefreshCellView();
                                                        }));
  }
  sequence->onSequenceCompleted += [self, H](bool, bool) {
    if (!self) return;
    self->activeTierTransitionSequence.reset();
    // Matches the row activated above, and is the one the next transition deactivates as its P +
    // 1.
    self->highlightedTierIndex = H + 1;
  };
  return sequence;
}

}  // namespace ZVM::Progression::SeasonPass
