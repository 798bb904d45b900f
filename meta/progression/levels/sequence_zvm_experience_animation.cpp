/*
 * Drives the two steps through the installed screens port and the progression manager, which are
 * looked up again at nearly every use because a call into the screens may change what is
 * installed. In the experience step a countdown as long as the header clip leads to the normal
 * end. That end and a cancel both set isStopping first, so whichever comes first does the closing
 * work and the other returns at once. The level-up step has no timer and waits for the dialog's
 * callback. Callbacks hold weak handles, so a step must be owned by a shared_ptr before
 * StartSequence is called.
 */
#include "meta/progression/levels/sequence_zvm_experience_animation.h"

#include <algorithm>

#include "engine/graphics/texture2d.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/levels/manager_zvm_progression.h"

namespace ZVM::Progression::Animations {

namespace sequence_zvm_experience_animation {

// Null while no port is installed, so callers test the result before using it.
Port_ZVM_Progression_Screens* Screens() {
  return Port_ZVM_Progression_Screens::installed();
}
Manager_ZVM_Progression* Progression() {
  return Manager_ZVM_Progression::instance().Get();
}

// Runs the callback once, moved out first so that it may drop its owner.
void RunOnce(std::function<void()>& callback) {
  auto run = std::move(callback);
  // A moved-from std::function is left in an unspecified state. Emptying it explicitly makes a
  // second RunOnce on the same member do nothing.
  callback = nullptr;
  if (run) run();
}

}  // namespace sequence_zvm_experience_animation

using sequence_zvm_experience_animation::Progression;
using sequence_zvm_experience_animation::RunOnce;
using sequence_zvm_experience_animation::Screens;
using BonusType = Result_ZVM_Game_Won_Exp::BonusType;

std::string Sequence_ZVM_Experience_Animation::GetHeaderBonusText(BonusType bonusType) {
  return Animation_ZVM_Experience::GetHeaderBonusText(bonusType);
}

std::string Sequence_ZVM_Experience_Animation::GetBonusXPString(
    const Result_ZVM_Game_Won_Exp& argResults) {
  return Animation_ZVM_Experience::GetBonusXPString(argResults);
}

Sequence_ZVM_Experience_Animation::Sequence_ZVM_Experience_Animation(
    uint32_t argXpEarned, ClipType argClipType, bool argShouldHideProgressionUIAtEnd,
    std::optional<Result_ZVM_Game_Won_Exp> argResult)
    : xpEarned(argXpEarned),
      clipType(argClipType),
      shouldHideProgressionUIAtEnd(argShouldHideProgressionUIAtEnd),
      result(std::move(argResult)) {}

// The countdown's callback holds only a weak handle and would find the step gone; stopping the
// timer also ends the countdown itself.
Sequence_ZVM_Experience_Animation::~Sequence_ZVM_Experience_Animation() {
  StopTimer();
}

// Zero without a port, in which case StartSequence sets up a countdown of no length.
float Sequence_ZVM_Experience_Animation::GetDuration() {
  Port_ZVM_Progression_Screens* screens = Screens();
  return screens ? screens->GetExperienceClipLength(clipType) : 0.0f;
}

void Sequence_ZVM_Experience_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  // A missing result is only logged: the step goes on and shows the XP line with no bonus lines.
  if (!result)
    KVX::KVXLogger::LogError("Result_ZVM_Game_Won_Exp is null yet we are trying to access it");
  // With xpEarned at 250 the header reads "+250".
  headerText = "+" + std::to_string(xpEarned);
  const std::weak_ptr<Sequence_ZVM_Experience_Animation> weak = weak_from_this();
  std::string bonusText;
  if (result && result->HasExtraBonus()) bonusText = GetBonusXPString(*result);
  if (Port_ZVM_Progression_Screens* screens = Screens()) {
    screens->ShowExperienceHeader(headerText, bonusText, clipType);
    // The call into the screens may have dropped or cancelled this step. The weak handle is tested
    // first because isStopping must not be read once the step is destroyed.
    if (weak.expired() || isStopping) return;
    screens->ShowProgressionUI(false, [weak] {
      if (auto self = weak.lock()) self->HandleProgresionUIShown();
    });
    // The bar may report itself shown within the call, so the same test is needed again before any
    // member is touched.
    if (weak.expired() || isStopping) return;
  }
  // The header clip; the step ends with it (at once when nothing runs timers).
  if (!KVX::KVXTimerManager::instance()) {
    // Here the completion runs inside StartSequence and may destroy the step, so nothing follows
    // but the return.
    OnAnimationComplete();
    return;
  }
  // A negative clip length is raised to zero. The step owns the timer, so a strong handle in the
  // callback would make the two keep each other alive.
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(std::max(GetDuration(), 0.0f),
                                                        [weak](KVX::KVXTimerBase*) {
                                                          if (auto self = weak.lock())
                                                            self->OnAnimationComplete();
                                                        });
  sequenceTweener = timer;
  timer->Start();
  if (clipType == ClipType::BonusLong) {
    if (Port_ZVM_Progression_Screens* screens = Screens()) screens->PlayBonusXPMessageSound();
  }
}

// The bar may finish sliding in after the step has ended or been cancelled; the fill must not
// start then.
void Sequence_ZVM_Experience_Animation::HandleProgresionUIShown() {
  if (isStopping) return;
  if (Port_ZVM_Progression_Screens* screens = Screens())
    screens->StartProgressionAnimation(xpEarned);
}

void Sequence_ZVM_Experience_Animation::OnAnimationComplete() {
  if (isStopping) return;
  // Set before the call-outs, so that a CancelSequence made from one of them returns early and the
  // grant is not dequeued a second time.
  isStopping = true;
  // Held across the call-outs: the screens may let go of this step.
  const auto self = shared_from_this();
  sequenceTweener.reset();
  if (Manager_ZVM_Progression* progression = Progression())
    progression->DequeueProgressionDeltaQueue();
  if (Port_ZVM_Progression_Screens* screens = Screens()) screens->ReloadProgressionView();
  if (shouldHideProgressionUIAtEnd) {
    if (Port_ZVM_Progression_Screens* screens = Screens()) screens->HideProgressionUI();
  }
  if (Port_ZVM_Progression_Screens* screens = Screens()) screens->HideExperienceHeader();
  RunOnce(onSequenceComplete);
}

// The timer is moved to a local first: a nested call finds the member empty, and the timer object
// lives until Stop has returned.
void Sequence_ZVM_Experience_Animation::StopTimer() {
  if (!sequenceTweener) return;
  const auto timer = std::move(sequenceTweener);
  sequenceTweener.reset();
  timer->Stop();
}

// Neither argument is read, so asking for the callback has no effect. The completion is dropped
// before the first call-out, and a cancel after the normal end does nothing.
void Sequence_ZVM_Experience_Animation::CancelSequence(bool, bool) {
  if (isStopping) return;
  isStopping = true;
  onSequenceComplete = nullptr;
  StopTimer();
  if (Manager_ZVM_Progression* progression = Progression())
    progression->DequeueProgressionDeltaQueue();
  if (Port_ZVM_Progression_Screens* screens = Screens()) {
    screens->CancelProgressionAnimation();
    // The port may be replaced or removed during a call into it, leaving this raw pointer stale.
    // The remaining calls go out only while the same port is installed.
    if (Screens() != screens) return;
    screens->ReloadProgressionView();
    if (shouldHideProgressionUIAtEnd && Screens() == screens) screens->HideProgressionUI();
    if (Screens() == screens) screens->HideExperienceHeader();
  }
}

// Without a manager the picture and the text stay empty and the dialog still opens for newLevel.
void Sequence_ZVM_Level_Up_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  std::shared_ptr<eng::Texture2D> rewardPicture;
  std::optional<std::string> rewardText;
  if (const Manager_ZVM_Progression* progression = Progression()) {
    rewardPicture = progression->GetRewardImageForPlayerLevel(newLevel);
    rewardText = progression->GetRewardTextForPlayerLevel(newLevel);
  }
  const std::weak_ptr<Sequence_ZVM_Level_Up_Animation> weak = weak_from_this();
  Port_ZVM_Progression_Screens* screens = Screens();
  if (screens == nullptr) {
    // Nothing can show the dialog: the step ends rather than waiting for a Done that never comes.
    RunOnce(onSequenceComplete);
    return;
  }
  screens->ShowLevelUpDialog(newLevel, rewardPicture, rewardText, [weak] {
    if (auto self = weak.lock()) self->HandleLevelUpDonePressed();
  });
  if (weak.expired()) return;
  // This lets the bar's title line take touches, through which the player can open the title list.
  if (Port_ZVM_Progression_Screens* still = Screens()) still->SetProgressUIInteractable(true);
  if (weak.expired()) return;
  // The player may open the title list over the dialog, which then stops its celebration.
  if (Port_ZVM_Progression_Screens* still = Screens()) {
    still->SetOnTitleListShown([weak] {
      if (auto self = weak.lock()) self->OnTitleViewShown();
    });
  }
}

void Sequence_ZVM_Level_Up_Animation::OnTitleViewShown() {
  if (Port_ZVM_Progression_Screens* screens = Screens()) screens->LevelUpTitleListShown();
}

void Sequence_ZVM_Level_Up_Animation::HandleLevelUpDonePressed() {
  // Hiding the bar may let go of the step, whose members are still needed below.
  const auto self = shared_from_this();
  if (Port_ZVM_Progression_Screens* screens = Screens()) screens->HideProgressionUI();
  const Manager_ZVM_Progression* progression = Progression();
  // The picker is for a player of unknown gender and a level whose titles are known to differ. An
  // empty optional does not equal optional(false), so a level without an answer skips the picker.
  const bool pickGender =
      progression != nullptr && progression->titleGender == KVX::KVXGender::Unknown &&
      progression->TitlesForLevelAreGenderNeutral(newLevel) == std::optional<bool>(false);
  if (pickGender) {
    if (Port_ZVM_Progression_Screens* screens = Screens()) {
      const std::weak_ptr<Sequence_ZVM_Level_Up_Animation> weak = weak_from_this();
      screens->ShowGenderPicker([weak] {
        if (auto step = weak.lock()) step->OnAnimationComplete();
      });
      return;
    }
  }
  OnAnimationComplete();
}

// A second press of Done finds the callback already emptied and has no further effect.
void Sequence_ZVM_Level_Up_Animation::OnAnimationComplete() {
  RunOnce(onSequenceComplete);
}

}  // namespace ZVM::Progression::Animations
