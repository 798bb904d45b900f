/*
 * Plays the victory overlay's celebrations as chains of clips and tweens in which the end of one
 * step starts the next. StartSequence stores the caller's completion, prepares the overlay and
 * plays a clip; the clip's end reaches the virtual OnAnimationComplete, where the base finishes
 * and the crown goes on through its calendar and trophy meter steps. Running tweens are gathered
 * in sequenceTweeners, so that a cancel or the destructor can end them together. Scene calls and
 * completions may destroy the overlay or the sequence, so the steps take a Watch token first and
 * test it, and victoryUI, before they touch members again.
 */
#include "meta/goals/daily_challenge/sequence_zvm_daily_challenge_victory.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_state.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/animation/kvx_color_tweeners.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_tessel_animation_tweener.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "meta/goals/daily_challenge/controller_zvm_daily_challenges_end_game_calendar.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/goals/daily_challenge/view_zvm_trophy.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::DailyChallenge::UI {

namespace daily_challenge_victory {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using Completion = KVX::KVXTweenerBase::OnTweenCompletedCallback;

// Null while there is no manager instance, so callers test the result before use.
Manager_ZVM_Daily_Challenge* Manager() {
  return Manager_ZVM_Daily_Challenge::instance().Get();
}

// The hook is named by a pointer to member, so a caller can ask for a sound without having the
// manager at hand. A missing manager, audio manager or hook means silence, not an error, and the
// celebration goes on.
void Play(Shell::Hook_ZVM_Audio_Ptr Hooks_ZVM_Daily_Challenge_Audio::*entry) {
  Manager_ZVM_Daily_Challenge* manager = Manager();
  KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get();
  if (manager == nullptr || audio == nullptr) return;
  if (const auto& hook = manager->audioHooks.*entry) audio->PlayAudioHook(hook, nullptr, 0.0f, 1);
}

// Takes null, so the result of an ObjPtr's Get can be passed straight in.
void SetActive(eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

std::string Text(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// The standard UI manager's victory font sizes: the largest first.
KVX::KVXIntTuple FontSizes() {
  if (Shell::Manager_ZVM_Standard_UI* ui = Shell::Manager_ZVM_Standard_UI::zvmInstance())
    return ui->youWinStandardFontSize;
  // Without the standard UI manager the pair keeps the same order, the larger size first, as
  // callers hand item1 and item2 on in that order.
  return KVX::KVXIntTuple(200, 100);
}

// Zero in both directions without a component or layout rect. As the upper number in Ratio that
// zero gives a scale of 0; as the divisor it would give 1.
eng::Vector2 RectSize(const eng::Component* component) {
  const eng::LayoutRect* rect =
      component != nullptr ? component->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  if (rect == nullptr) return eng::Vector2(0.0f, 0.0f);
  const eng::Rect area = rect->GetRect();
  return eng::Vector2(area.width, area.height);
}

// Turns two sizes into a scale factor: a 60 high target and a 240 high image give 60 / 240 = 0.25.
// A zero divisor, as for an image that is missing, gives 1 and so leaves the size unchanged
// instead of dividing by zero.
float Ratio(float a, float b) {
  return b != 0.0f ? a / b : 1.0f;
}

}  // namespace daily_challenge_victory

namespace dcv = daily_challenge_victory;

// ---- overlay ----

void Animation_ZVM_Daily_Challenge_Victory::Init(const KVX::KVXLayout& currentLayout,
                                                 const KVX::KVXLayout& supportedLayouts) {
  // Taken before the calls below, because either Init may run code that destroys this overlay. The
  // pointer is tested before calendarController is read again.
  const eng::ObjPtr<Animation_ZVM_Daily_Challenge_Victory> self(this);
  Shell::Animation_ZVM_Victory::Init(currentLayout, supportedLayouts);
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar = calendarController.Get();
  if (calendar == nullptr) return;
  calendar->Init(currentLayout, supportedLayouts);
  if (!self) return;
  // Read anew instead of using the pointer from above, since the calendar may have gone during its
  // own Init.
  if (Controller_ZVM_Daily_Challenges_End_Game_Calendar* still = calendarController.Get()) {
    still->GetSceneObject()->SetActive(false);
  }
}

void Animation_ZVM_Daily_Challenge_Victory::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  if (Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar = calendarController.Get()) {
    calendar->HandleLayoutChanged(currentLayout);
  }
}

void Animation_ZVM_Daily_Challenge_Victory::ResetScaler() {
  if (eng::Transform* root = iconRoot.Get()) {
    // Only x and y go to zero; z stays 1. SetCrownView and SetTrophyView both come through here,
    // so a caller that wants the icon at full size must set the scale after them, as the crown's
    // StartSequence does.
    root->SetLocalScale(eng::Vector3(0.0f, 0.0f, 1.0f));
    root->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
  }
}

// Crown and trophy share the icon root, so showing one hides the other. The trophy parts are
// hidden before the icon view is tested, so they disappear even when there is no icon to show.
void Animation_ZVM_Daily_Challenge_Victory::SetCrownView(CrownImages image) {
  ResetScaler();
  dcv::SetActive(trophyView.Get(), false);
  dcv::SetActive(trophyImage.Get(), false);
  KVX::KVXHotSwapImage* icon = iconView.Get();
  if (icon == nullptr) return;
  icon->GetSceneObject()->SetActive(true);
  icon->SetBank(crownImageBank);
  // The enum's number picks the image, so the values of CrownImages and the entries of
  // crownImageBank have to agree. The bank is set first because the number is meant for that bank.
  icon->SwapTo(static_cast<int32_t>(image));
}

void Animation_ZVM_Daily_Challenge_Victory::SetTrophyView(int32_t monthNumber,
                                                          ZVMDailyChallengeTrophyType type) {
  ResetScaler();
  dcv::SetActive(iconView.Get(), false);
  if (Proxy_ZVM_Trophy_View* view = trophyView.Get()) {
    view->GetSceneObject()->SetActive(true);
    // The month number is cast and not converted, so KVXMonth must count the months as the
    // caller's date does.
    view->LoadTrophy(static_cast<KVX::KVXMonth>(monthNumber), type, true);
  }
  if (eng::Image* image = trophyImage.Get()) {
    image->GetSceneObject()->SetActive(true);
    Manager_ZVM_Daily_Challenge* manager = dcv::Manager();
    // Without a manager or its trophy set the material is cleared, so the image does not keep the
    // colours of a trophy type shown before.
    image->SetMaterial(manager != nullptr && manager->trophies
                           ? manager->trophies->GetMaterialForTrophyType(type)
                           : nullptr);
  }
}

// A new ObjPtr member must be added here too, or it keeps pointing at the object it had before the
// remap. The image bank is held by shared_ptr and is left out, so it stays shared.
void Animation_ZVM_Daily_Challenge_Victory::RemapReferences(const eng::ObjectRemap& remap) {
  Shell::Animation_ZVM_Victory::RemapReferences(remap);
  remap.Remap(iconRoot);
  remap.Remap(iconView);
  remap.Remap(iconParticles);
  remap.Remap(trophyView);
  remap.Remap(trophyImage);
  remap.Remap(ghostCrownCanvasGroup);
  remap.Remap(ghostCrown);
  remap.Remap(calendarController);
}

// ---- base sequence ----

Sequence_ZVM_Daily_Challenge_Victory_Animation::Sequence_ZVM_Daily_Challenge_Victory_Animation(
    Animation_ZVM_Daily_Challenge_Victory* argVictoryUI, const rt::DateTime& argCompletedDate)
    : victoryUI(argVictoryUI), completedDate(argCompletedDate) {}

// life_ is still alive while this body runs, so Watch tokens have not expired yet and would not
// hold back a deferred step. The tweens are therefore removed without their completions, which
// would otherwise call into a half-destroyed sequence.
Sequence_ZVM_Daily_Challenge_Victory_Animation::~Sequence_ZVM_Daily_Challenge_Victory_Animation() {
  for (const TweenPtr& tween : std::exchange(sequenceTweeners, {})) {
    if (tween) tween->Remove(true, false);
  }
}

// Any missing link, from the overlay to the animation state, gives null. PlayClip takes null as a
// clip that has already ended, so a missing clip shortens the celebration instead of stalling it.
std::shared_ptr<eng::AnimationClip> Sequence_ZVM_Daily_Challenge_Victory_Animation::OverlayClip(
    const char* name) const {
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  eng::Animation* animation = view != nullptr ? view->victoryAnimation() : nullptr;
  eng::AnimationState* state = animation != nullptr ? animation->GetState(name) : nullptr;
  return state != nullptr ? state->Clip() : nullptr;
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::Add(const TweenPtr& tween) {
  if (!tween) return;
  // Joins the list before it starts, so that anything run from inside Start, such as a cancel,
  // already finds it there. No member is touched after Start, as that code may also destroy the
  // sequence.
  sequenceTweeners.push_back(tween);
  tween->Start();
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::PlayClip(
    eng::Animation* animation, const std::shared_ptr<eng::AnimationClip>& clip, float delay,
    std::function<void()> onComplete) {
  const auto alive = Watch();
  TweenPtr tween;
  if (animation != nullptr && clip) {
    dcv::Completion completion;
    if (onComplete) {
      // The callers' completions capture a bare this, so the token is tested before they run. It
      // is held weakly and does not keep the sequence alive.
      completion = dcv::Completion([alive, onComplete] {
        if (!alive.expired()) onComplete();
      });
    }
    tween = KVX::Animations::KVXTesselAnimationTweener::GetPooledTween(
        animation, clip, delay, dcv::Easing::Linear, std::move(completion));
  }
  // Covers a missing component, a missing clip and a pool that returns nothing. The completion
  // then runs inside this call and may carry the whole chain on or destroy the sequence, which is
  // why callers test their token after PlayClip before using members.
  if (!tween) {
    if (onComplete) onComplete();
    return;
  }
  Add(tween);
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::ClearTweeners() {
  // The list is emptied before the first Remove, so code triggered by a removal sees an empty list
  // and cannot change the one being walked.
  for (const TweenPtr& tween : std::exchange(sequenceTweeners, {})) {
    if (tween) tween->Remove(true, false);
  }
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::HideOverlay() {
  dcv::SetActive(victoryUI.Get(), false);
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::Complete() {
  // Moved to a local first. A second Complete then finds nothing to run, and the function object
  // outlives the call even if it destroys the sequence that held it. Nothing may follow the call
  // here or in the callers.
  const std::function<void()> done = std::exchange(onSequenceComplete, nullptr);
  if (done) done();
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::StartSequence(
    std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  // Without an overlay there is nothing to show, so the completion runs at once and whoever waits
  // for it is not held up.
  if (view == nullptr) {
    Complete();
    return;
  }
  if (eng::Transform* root = view->iconRoot.Get()) root->GetSceneObject()->SetActive(true);
  const auto alive = Watch();
  ClearTweeners();
  PlayClip(view->victoryAnimation(), OverlayClip(CLIP_FULL_ANIM), 0.0f,
           [this] { OnAnimationComplete(); });
  if (alive.expired()) return;
  if (Animation_ZVM_Daily_Challenge_Victory* still = victoryUI.Get())
    still->GetSceneObject()->SetActive(true);
}

void Sequence_ZVM_Daily_Challenge_Victory_Animation::OnAnimationComplete() {
  // The clip has reached its end, so the list is just dropped; ClearTweeners is for tweens that
  // still have to be stopped. Complete must come last, as it may destroy the sequence.
  sequenceTweeners.clear();
  HideOverlay();
  Complete();
}

// Both flags are ignored. The tweens are brought to their ends before the overlay is hidden, and
// the completion is dropped without being run, whatever the caller passes.
void Sequence_ZVM_Daily_Challenge_Victory_Animation::CancelSequence(bool, bool) {
  ClearTweeners();
  HideOverlay();
  onSequenceComplete = nullptr;
}

// Zero when the overlay, its animation component or the default clip is missing.
float Sequence_ZVM_Daily_Challenge_Victory_Animation::GetDuration() {
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  eng::Animation* animation = view != nullptr ? view->victoryAnimation() : nullptr;
  return animation != nullptr && animation->Clip() ? animation->Clip()->Length() : 0.0f;
}

// ---- trophy ----

void Sequence_ZVM_Trophy_Victory_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  if (view == nullptr) {
    Complete();
    return;
  }
  const auto alive = Watch();
  if (eng::Transform* root = view->iconRoot.Get()) root->GetSceneObject()->SetActive(true);
  view->GetSceneObject()->SetActive(true);
  // Activating the overlay may run other code, so both the sequence and the overlay are tested
  // before the view pointer is used again.
  if (alive.expired() || !victoryUI) return;
  const KVX::KVXIntTuple sizes = dcv::FontSizes();
  view->SetHeaderText(dcv::Text("ZVM_TROPHY_EARNED_TOP"),
                      Shell::Animation_ZVM_Victory::VictoryColor::Golden, sizes.item1, sizes.item2);
  Manager_ZVM_Daily_Challenge* manager = dcv::Manager();
  const ZVMDailyChallengeTrophyType earned =
      manager != nullptr ? manager->GetTrophyTypeEarnedInMonth(completedDate)
                         : ZVMDailyChallengeTrophyType::None;
  // Bronze is the starting value, and just silver and gold replace it. A result of None, which
  // also stands for a missing manager, therefore shows the bronze trophy with the bronze text.
  const char* subheader = "ZVM_TROPHY_EARNED_BOTTOM_BRONZE";
  ZVMDailyChallengeTrophyType shown = ZVMDailyChallengeTrophyType::Bronze;
  if (earned == ZVMDailyChallengeTrophyType::Silver) {
    subheader = "ZVM_TROPHY_EARNED_BOTTOM_SILVER";
    shown = ZVMDailyChallengeTrophyType::Silver;
  } else if (earned == ZVMDailyChallengeTrophyType::Gold) {
    subheader = "ZVM_TROPHY_EARNED_BOTTOM_GOLD";
    shown = ZVMDailyChallengeTrophyType::Gold;
  }
  // Comes before the clip, because it also resets the icon's scale and position; run later it
  // would overwrite what the clip has already set.
  view->SetTrophyView(completedDate.Month(), shown);
  ClearTweeners();
  PlayClip(view->victoryAnimation(),
           OverlayClip(shown == ZVMDailyChallengeTrophyType::Gold ? CLIP_FULL_GOLD_TROPHY_ANIM
                                                                  : CLIP_FULL_ANIM),
           0.0f, [this] { OnAnimationComplete(); });
  if (alive.expired()) return;
  if (Animation_ZVM_Daily_Challenge_Victory* still = victoryUI.Get()) {
    still->SetSubheaderText(dcv::Text(subheader),
                            Shell::Animation_ZVM_Victory::VictoryColor::Golden, sizes.item1,
                            sizes.item2);
  }
  dcv::Play(&Hooks_ZVM_Daily_Challenge_Audio::trophyEarned);
}

// ---- crown ----

Sequence_ZVM_Crown_Victory_Animation::~Sequence_ZVM_Crown_Victory_Animation() {
  // The timer's callback captures this, so the countdown is stopped before the members go. The
  // base destructor then removes the tweens.
  StopTimer();
}

void Sequence_ZVM_Crown_Victory_Animation::StopTimer() {
  // The member is emptied before Stop. If stopping were to raise the timer's completion, the
  // callback would find that it is no longer the current timer and return.
  if (const auto timer = std::exchange(sparkleTimer_, nullptr)) timer->Stop();
}

// A day completed on time gets the jeweled crown; every other status gets the plain one.
void Sequence_ZVM_Crown_Victory_Animation::SetVictoryCrownIcon(
    const ZVMDailyChallengeDayRecord& record) {
  if (Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get()) {
    view->SetCrownView(record.status == ZVMDailyChallengeDayStatus::CompletedOnTime
                           ? CrownImages::JeweledCrown
                           : CrownImages::Crown);
  }
}

void Sequence_ZVM_Crown_Victory_Animation::StartSequence(std::function<void()> argOnComplete) {
  onSequenceComplete = std::move(argOnComplete);
  const auto alive = Watch();
  dcv::Play(&Hooks_ZVM_Daily_Challenge_Audio::crownAppear);
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  Manager_ZVM_Daily_Challenge* manager = dcv::Manager();
  // The manager is needed for the archives that fill the calendar and choose the crown. Without it
  // or the overlay the celebration ends at once, after the appearing sound has been asked for.
  if (view == nullptr || manager == nullptr) {
    Complete();
    return;
  }
  const std::shared_ptr<Archives_ZVM_Daily_Challenge> archives = manager->sharedArchives();
  if (Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
          view->calendarController.Get()) {
    // The calendar is filled while hidden, so that the wrong month or count is not seen. It is
    // shown once the first half of the clip has ended.
    calendar->GetSceneObject()->SetActive(false);
    if (alive.expired()) return;
    if (Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown =
            calendar->currentlyDisplayedElement()) {
      shown->Init(KVX::KVXServerTimeManager::instance().Get(), archives);
      shown->SelectDay(completedDate);
      if (View_ZVM_Trophy_Meter* meter = shown->trophyMeter()) {
        // The archives already count the new crown, so the offset of -1 takes it off again. With
        // 12 crowns stored the meter starts at 11; the later calls with offset 0 bring the label
        // and then the bar to 12.
        meter->Init(archives);
        // The month without the new crown.
        meter->SetStateImmediate(completedDate, -1);
      }
    }
  }
  if (alive.expired() || !victoryUI) return;
  // Both texts are emptied, so words left by a trophy celebration on the same overlay do not show
  // beside the crown.
  view->SetHeaderText("", Shell::Animation_ZVM_Victory::VictoryColor::Golden, 1, 1);
  view->SetSubheaderText("", Shell::Animation_ZVM_Victory::VictoryColor::Golden, 1, 1);
  SetVictoryCrownIcon(archives->GetRecordForDay(completedDate));
  // SetCrownView has just set the scale to zero, so this must follow it. The steps down to the
  // ghost crown undo the end state of an earlier run: the icon shrunk and moved, the particles
  // carried to the meter, the crown faded out and the ghost shown.
  if (eng::Transform* root = view->iconRoot.Get()) {
    root->GetSceneObject()->SetActive(true);
    root->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
    root->SetLocalPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
  }
  if (eng::ParticleSystem* particles = view->iconParticles.Get()) {
    eng::Transform* t = particles->GetTransform();
    t->SetLocalPosition(eng::Vector3(0.0f, 0.0f, t->LocalPosition().z));
  }
  if (KVX::KVXHotSwapImage* icon = view->iconView.Get()) {
    if (eng::Image* image = icon->targetImage.Get()) image->SetColor(eng::Color(1, 1, 1, 1));
  }
  dcv::SetActive(view->ghostCrown.Get(), false);
  ClearTweeners();
  PlayClip(view->victoryAnimation(), OverlayClip(CLIP_HALF_A_ANIM), 0.0f,
           [this] { OnAnimationComplete(); });
  if (alive.expired()) return;
  dcv::SetActive(victoryUI.Get(), true);
}

// Replaces the base's ending: the overlay stays and the completion waits, while the calendar comes
// in. From here on a missing part makes its step fall through to the next one; without a calendar,
// for instance, the flight to the day is passed over.
void Sequence_ZVM_Crown_Victory_Animation::OnAnimationComplete() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
      view != nullptr ? view->calendarController.Get() : nullptr;
  if (calendar == nullptr) {
    OnCalendarViewDisplayed();
    return;
  }
  TweenPtr present;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const KVX::KVXPresentationParams* params = calendar->GetPresentationParams();
  if (ui != nullptr && params != nullptr) {
    // Made here but not started until Add below, so the day icon can be prepared before the
    // calendar moves.
    present = ui->CreateTweener(calendar, params->presentParameters(), false,
                                dcv::Completion([this, alive] {
                                  if (!alive.expired()) OnCalendarViewDisplayed();
                                }));
  }
  calendar->GetSceneObject()->SetActive(true);
  if (alive.expired()) return;
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown = calendar->currentlyDisplayedElement();
  // Kept as the goal of the crown's flight. The day is stored as completed, so its icon is set
  // back to Viewed for now; Refresh is called once the crown has landed.
  dayIcon = shown != nullptr ? shown->GetDayIconForDate(completedDate) : nullptr;
  // The day still without its crown.
  if (Icon_ZVM_Daily_Challenge_Day* day = dayIcon.Get())
    day->SetData({completedDate, ZVMDailyChallengeDayStatus::Viewed});
  if (!present) {
    OnCalendarViewDisplayed();
    return;
  }
  Add(present);
}

void Sequence_ZVM_Crown_Victory_Animation::OnCalendarViewDisplayed() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  dcv::Play(&Hooks_ZVM_Daily_Challenge_Audio::crownDrop);
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  eng::Transform* root = view != nullptr ? view->iconRoot.Get() : nullptr;
  Icon_ZVM_Daily_Challenge_Day* day = dayIcon.Get();
  if (root == nullptr || day == nullptr) {
    OnCrownMovedToCalendar();
    return;
  }
  const eng::Image* crown = view->iconView ? view->iconView->targetImage.Get() : nullptr;
  const float shownHeight = crown != nullptr ? KVX::KVXUtil::GetDisplayedSize(*crown).y : 0.0f;
  // Compares heights alone and uses the result for both x and y, which keeps the crown's
  // proportions. A 60 high day icon and a crown displayed 240 high give a scale of 0.25.
  const float s = dcv::Ratio(day->GetImageDimensions().y, shownHeight);
  Add(KVX::Animations::KVXPositionTweener::GetPooledTween(
      root->Position(), day->GetTransform()->Position(), root, true,
      CROWN_TO_CALENDAR_ANIMATION_DURATION, 0.0f, dcv::Easing::Linear));
  // Flight and shrinking both take 0.5 s with no delay. The completion hangs on this second tween
  // alone, so the next step runs once and not twice.
  Add(KVX::Animations::KVXScaleTweener::GetPooledTween(
      eng::Vector3(1.0f, 1.0f, 1.0f), eng::Vector3(s, s, 1.0f), root, false,
      CROWN_TO_CALENDAR_ANIMATION_DURATION, 0.0f, dcv::Easing::Linear,
      dcv::Completion([this, alive] {
        if (!alive.expired()) OnCrownMovedToCalendar();
      })));
}

void Sequence_ZVM_Crown_Victory_Animation::OnCrownMovedToCalendar() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  if (view == nullptr) return;
  if (Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
          view->calendarController.Get()) {
    if (Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown =
            calendar->currentlyDisplayedElement())
      shown->Refresh();
  }
  if (alive.expired() || !victoryUI) return;
  // The pulse belongs to the icon's own animation component, not to the overlay's, so OverlayClip
  // cannot find it. A missing state yields a null clip, and PlayClip then goes straight on to the
  // flight to the meter.
  PlayClip(
      view->iconAnimation(),
      [view]() -> std::shared_ptr<eng::AnimationClip> {
        eng::Animation* icon = view->iconAnimation();
        eng::AnimationState* state = icon != nullptr ? icon->GetState(CROWN_PULSE_ANIM) : nullptr;
        return state != nullptr ? state->Clip() : nullptr;
      }(),
      0.0f, [this] { OnCrownPulseAnimationComplete(); });
  // Without a pulse clip the next step has already run inside PlayClip, so the sequence and
  // overlay are tested before the particles start.
  if (alive.expired() || !victoryUI) return;
  if (eng::ParticleSystem* particles = view->iconParticles.Get()) particles->Play();
}

void Sequence_ZVM_Crown_Victory_Animation::OnCrownPulseAnimationComplete() {
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  eng::Transform* root = view != nullptr ? view->iconRoot.Get() : nullptr;
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
      view != nullptr ? view->calendarController.Get() : nullptr;
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown =
      calendar != nullptr ? calendar->currentlyDisplayedElement() : nullptr;
  View_ZVM_Trophy_Meter* meter = shown != nullptr ? shown->trophyMeter() : nullptr;
  eng::Image* target = meter != nullptr ? meter->crownIcon.Get() : nullptr;
  if (root == nullptr || target == nullptr) {
    OnCrownMovedToTrophyMeter();
    return;
  }
  const eng::Image* crown = view->iconView ? view->iconView->targetImage.Get() : nullptr;
  const eng::Vector2 displayed =
      crown != nullptr ? KVX::KVXUtil::GetDisplayedSize(*crown) : eng::Vector2(0.0f, 0.0f);
  const eng::Vector2 targetSize = dcv::RectSize(target);
  Add(KVX::Animations::KVXPositionTweener::GetPooledTween(
      root->Position(), target->GetTransform()->Position(), root, true,
      CROWN_TO_TROPHY_METER_ANIMATION_DURATION, CROWN_TO_TROPHY_METER_ANIMATION_DELAY,
      dcv::Easing::SineIn));
  // Here x and y get their own ratio, so the crown takes the exact shape of the meter's icon: a 60
  // by 50 target and a crown displayed 240 by 250 give 0.25 and 0.2. With the 0.6 s delay the
  // flight ends 1.1 s after it is set up, and this tween alone carries the completion.
  Add(KVX::Animations::KVXScaleTweener::GetPooledTween(
      root->LocalScale(),
      eng::Vector3(dcv::Ratio(targetSize.x, displayed.x), dcv::Ratio(targetSize.y, displayed.y),
                   1.0f),
      root, false, CROWN_TO_TROPHY_METER_ANIMATION_DURATION, CROWN_TO_TROPHY_METER_ANIMATION_DELAY,
      dcv::Easing::SineIn, dcv::Completion([this, alive] {
        if (!alive.expired()) OnCrownMovedToTrophyMeter();
      })));
}

void Sequence_ZVM_Crown_Victory_Animation::OnCrownMovedToTrophyMeter() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  if (view == nullptr) return;
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar = view->calendarController.Get();
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown =
      calendar != nullptr ? calendar->currentlyDisplayedElement() : nullptr;
  View_ZVM_Trophy_Meter* meter = shown != nullptr ? shown->trophyMeter() : nullptr;
  // Offset 0 counts the new crown, so the number rises as the crown lands; the bar follows in
  // OnCrownAnimationComplete.
  if (meter != nullptr) meter->UpdateCounterLabel(completedDate, 0);
  dcv::Play(&Hooks_ZVM_Daily_Challenge_Audio::dcNumberIncrease);
  if (alive.expired() || !victoryUI) return;
  eng::Animation* iconAnimation = view->iconAnimation();
  eng::AnimationState* barState =
      iconAnimation != nullptr ? iconAnimation->GetState(CROWN_TROPHY_BAR_ANIM) : nullptr;
  if (barState != nullptr) PlayClip(iconAnimation, barState->Clip(), 0.0f, nullptr);
  // The flown crown fades out within 0.2 s, well before the ghost crown appears after its 0.6 s
  // delay.
  if (KVX::KVXHotSwapImage* icon = view->iconView.Get(); icon != nullptr && icon->targetImage) {
    Add(KVX::Animations::KVXUIGraphicColorTweener::GetPooledTween(
        eng::Color(1, 1, 1, 1), eng::Color(1, 1, 1, 0),
        eng::ObjPtr<eng::Graphic>(icon->targetImage.Get()), CROWN_FADE_OUT_ANIMATION_DURATION));
  }
  eng::Transform* root = view->iconRoot.Get();
  // Without a meter the goal is the icon's own position, so the ghost crown and the sparkles stay
  // where they are.
  const eng::Vector3 p = meter != nullptr ? meter->GetParticleEffectTargetPosition()
                                          : (root != nullptr ? root->Position() : eng::Vector3());
  eng::Image* ghost = view->ghostCrown.Get();
  if (ghost != nullptr && root != nullptr) {
    auto move = KVX::Animations::KVXPositionTweener::GetPooledTween(
        root->Position(), p, ghost->GetTransform(), true, GHOST_CROWN_POSITION_ANIMATION_DURATION,
        GHOST_CROWN_POSITION_ANIMATION_DELAY, dcv::Easing::QuadIn);
    if (move) {
      // Runs when the delay is over, not now, so every object is looked up again. The ghost is
      // shown at this point, placed on the icon, given the size of the meter's crown and made
      // opaque, since the sparkle timer of an earlier run may have faded its group to 0.
      move->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([this, alive] {
        if (alive.expired()) return;
        Animation_ZVM_Daily_Challenge_Victory* overlay = victoryUI.Get();
        eng::Image* image = overlay != nullptr ? overlay->ghostCrown.Get() : nullptr;
        if (image == nullptr) return;
        image->GetSceneObject()->SetActive(true);
        if (eng::Transform* carrier = overlay->iconRoot.Get())
          image->GetTransform()->SetPosition(carrier->Position());
        Controller_ZVM_Daily_Challenges_End_Game_Calendar* cal = overlay->calendarController.Get();
        Elements_ZVM_Daily_Challenges_End_Game_Calendar* els =
            cal != nullptr ? cal->currentlyDisplayedElement() : nullptr;
        View_ZVM_Trophy_Meter* m = els != nullptr ? els->trophyMeter() : nullptr;
        const eng::Image* meterCrown = m != nullptr ? m->crownIcon.Get() : nullptr;
        auto* rect = image->GetSceneObject()->GetComponent<eng::LayoutRect>();
        const auto* meterRect = meterCrown != nullptr
                                    ? meterCrown->GetSceneObject()->GetComponent<eng::LayoutRect>()
                                    : nullptr;
        if (rect != nullptr && meterRect != nullptr) rect->SetSizeDelta(meterRect->SizeDelta());
        if (eng::CanvasGroup* group = overlay->ghostCrownCanvasGroup.Get()) group->SetAlpha(1.0f);
        dcv::Play(&Hooks_ZVM_Daily_Challenge_Audio::crownMoveOnMeter);
      }));
    }
    Add(move);
  }
  if (eng::ParticleSystem* particles = view->iconParticles.Get()) {
    eng::Transform* t = particles->GetTransform();
    // Same goal, delay, duration and easing as the ghost crown, so the sparkles travel with it.
    // They keep their own z and with it their depth.
    Add(KVX::Animations::KVXPositionTweener::GetPooledTween(
        t->Position(), eng::Vector3(p.x, p.y, t->Position().z), t, true,
        GHOST_CROWN_POSITION_ANIMATION_DURATION, GHOST_CROWN_POSITION_ANIMATION_DELAY,
        dcv::Easing::QuadIn));
  }
  StopTimer();
  // Fires after 0.6 + 0.7 + 0.3 = 1.6 s, which is 0.3 s after the ghost crown has arrived.
  sparkleTimer_ = std::make_shared<KVX::KVXCountdownTimer>(
      GHOST_CROWN_POSITION_ANIMATION_DELAY + GHOST_CROWN_POSITION_ANIMATION_DURATION +
          SPARKLE_END_DELAY,
      KVX::KVXTimerBase::OnTimerCompleteCallback([this, alive](KVX::KVXTimerBase* timer) {
        // A timer that was stopped or replaced no longer matches the member, so a late call from
        // it does nothing.
        if (alive.expired() || timer != sparkleTimer_.get()) return;
        sparkleTimer_.reset();
        Animation_ZVM_Daily_Challenge_Victory* overlay = victoryUI.Get();
        if (overlay == nullptr) return;
        if (eng::ParticleSystem* particles = overlay->iconParticles.Get()) particles->Stop();
        if (eng::CanvasGroup* group = overlay->ghostCrownCanvasGroup.Get()) {
          // Joins the list after the longest tween has been chosen, so this fade does not decide
          // when the stage ends.
          Add(KVX::Animations::KVXCanvasGroupAlphaTweener::GetPooledTween(
              1.0f, 0.0f, group, GHOST_CROWN_FADE_OUT_ANIMATION_DURATION));
        }
      }));
  // Countdowns run on the timer manager; without one the sparkles simply stay.
  if (KVX::KVXTimerManager::instance().Get() != nullptr) {
    sparkleTimer_->Start();
  } else {
    sparkleTimer_.reset();
  }
  // The longest step of this stage carries the stage on.
  TweenPtr longest;
  // Compares duration plus delay: the crown's fade takes 0.2 s and the ghost's move 0.7 + 0.6 =
  // 1.3 s, so the move wins unless the bar clip is longer. On a tie the earlier tween stays, so
  // ghost and sparkles do not both continue the chain.
  for (const TweenPtr& tween : sequenceTweeners) {
    if (tween &&
        (!longest || tween->duration() + tween->delay() > longest->duration() + longest->delay()))
      longest = tween;
  }
  if (!longest) {
    OnCrownAnimationComplete();
    return;
  }
  longest->AddOnTweenCompleted(dcv::Completion([this, alive] {
    if (!alive.expired()) OnCrownAnimationComplete();
  }));
}

// The list is not emptied here, because the timer's fade of the ghost crown may still be in it and
// a cancel during the bar's fill has to find it. The next step drops the list.
void Sequence_ZVM_Crown_Victory_Animation::OnCrownAnimationComplete() {
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
      view != nullptr ? view->calendarController.Get() : nullptr;
  Elements_ZVM_Daily_Challenges_End_Game_Calendar* shown =
      calendar != nullptr ? calendar->currentlyDisplayedElement() : nullptr;
  View_ZVM_Trophy_Meter* meter = shown != nullptr ? shown->trophyMeter() : nullptr;
  if (meter == nullptr) {
    OnProgressBarAnimationComplete();
    return;
  }
  meter->AnimateState(completedDate, 0, [this, alive] {
    if (!alive.expired()) OnProgressBarAnimationComplete();
  });
}

void Sequence_ZVM_Crown_Victory_Animation::OnProgressBarAnimationComplete() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  if (view == nullptr) return;
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar = view->calendarController.Get();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  const KVX::KVXPresentationParams* params =
      calendar != nullptr ? calendar->GetPresentationParams() : nullptr;
  if (ui != nullptr && params != nullptr) {
    TweenPtr dismiss = ui->CreateTweener(calendar, params->dismissParameters(), true, nullptr);
    if (dismiss) {
      // Holds the finished calendar on screen for 1.5 s. The delay has to be set before Add starts
      // the tween.
      dismiss->SetDelay(DISMISS_PAUSE_DURATION);
      // The icon is hidden when the dismissal really begins, after the pause, and not when the
      // tween is made.
      dismiss->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([this, alive] {
        if (alive.expired()) return;
        if (Animation_ZVM_Daily_Challenge_Victory* overlay = victoryUI.Get()) {
          if (eng::Transform* root = overlay->iconRoot.Get())
            root->GetSceneObject()->SetActive(false);
        }
      }));
      Add(dismiss);
    }
  }
  if (alive.expired() || !victoryUI) return;
  // Has the same 1.5 s delay as the dismissal, so overlay and calendar begin to leave together. It
  // has no completion of its own; the longest tween below ends the stage.
  PlayClip(view->victoryAnimation(), OverlayClip(CLIP_HALF_B_ANIM), DISMISS_PAUSE_DURATION,
           nullptr);
  if (alive.expired()) return;
  TweenPtr longest;
  // With a dismissal of 0.5 s and a second half of 0.8 s the sums are 2.0 and 2.3, so the clip
  // ends the stage and neither animation is cut off.
  for (const TweenPtr& tween : sequenceTweeners) {
    if (tween &&
        (!longest || tween->duration() + tween->delay() > longest->duration() + longest->delay()))
      longest = tween;
  }
  if (!longest) {
    OnCalendarViewDismissed();
    return;
  }
  longest->AddOnTweenCompleted(dcv::Completion([this, alive] {
    if (!alive.expired()) OnCalendarViewDismissed();
  }));
}

void Sequence_ZVM_Crown_Victory_Animation::OnCalendarViewDismissed() {
  sequenceTweeners.clear();
  const auto alive = Watch();
  HideOverlay();
  if (alive.expired()) return;
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  if (Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
          view != nullptr ? view->calendarController.Get() : nullptr) {
    // Hiding the calendar may run code that destroys it or the sequence. The two are tested
    // separately: the token guards the members, this pointer the controller that is told of its
    // dismissal.
    const eng::ObjPtr<Controller_ZVM_Daily_Challenges_End_Game_Calendar> held(calendar);
    calendar->GetSceneObject()->SetActive(false);
    if (alive.expired()) return;
    if (held) held->ViewWasDismissed();
    if (alive.expired()) return;
  }
  // Also reached when the overlay or calendar has gone, so the caller still gets its completion.
  // It comes last, as the sequence may not survive it.
  Complete();
}

void Sequence_ZVM_Crown_Victory_Animation::CancelSequence(bool argPerformCallback,
                                                          bool argImmediate) {
  const auto alive = Watch();
  // Stopped first, or the countdown could fire after the cancel and add a new fade to a list that
  // has just been cleared.
  StopTimer();
  if (Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get()) {
    // The base hides just the overlay, so the calendar is hidden here. That may destroy the
    // sequence, hence the test before the base is called.
    dcv::SetActive(view->calendarController.Get(), false);
  }
  if (alive.expired()) return;
  Sequence_ZVM_Daily_Challenge_Victory_Animation::CancelSequence(argPerformCallback, argImmediate);
}

float Sequence_ZVM_Crown_Victory_Animation::GetDuration() {
  const auto half = [this](const char* name) {
    const auto clip = OverlayClip(name);
    return clip ? clip->Length() : 0.0f;
  };
  float dismiss = 0.0f;
  Animation_ZVM_Daily_Challenge_Victory* view = victoryUI.Get();
  Controller_ZVM_Daily_Challenges_End_Game_Calendar* calendar =
      view != nullptr ? view->calendarController.Get() : nullptr;
  if (const KVX::KVXPresentationParams* params =
          calendar != nullptr ? calendar->GetPresentationParams() : nullptr) {
    dismiss = params->dismissParameters().GetDuration();
  }
  // An estimate: the two leaving animations overlap, so the longer one counts. Halves of 1 s and
  // 0.8 s with a dismissal of 0.4 s give 1 + 2 + 0.8 = 3.8 s. A missing clip or calendar counts as
  // zero, which leaves at least the 2 s of the middle part.
  return half(CLIP_HALF_A_ANIM) + MIDDLE_PART_DURATION + std::max(dismiss, half(CLIP_HALF_B_ANIM));
}

}  // namespace ZVM::DailyChallenge::UI
