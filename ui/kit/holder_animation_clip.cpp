/*
 * Maps a key to a clip name, plays it on the cached animator and, for one-shot clips, starts a
 * routine that switches the animator off later. At most one such routine is kept, and every start
 * or enable change stops the old one first. Play relies on that order: cancel and enable, play,
 * then schedule the new switch-off.
 */
#include "ui/kit/holder_animation_clip.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/frame_waits.h"
#include "foundation/util/extension_components.h"

namespace Corvel {

eng::Animator* Holder_Animation_Clip::CachedAnimator() {
  // A failed look-up is not remembered, so an animator added later is still found.
  if (!_cachedAnimator)
    _cachedAnimator = eng::ObjPtr<eng::Animator>(GetSceneObject()->GetComponent<eng::Animator>());
  return _cachedAnimator.Get();
}

void Holder_Animation_Clip::Play(std::string_view key) {
  // Comes first so that the timer of an earlier clip cannot switch the animator off in the middle
  // of this one.
  SetEnable(true);
  const std::string clip = GetClipName(key);
  if (eng::Animator* animator = CachedAnimator()) animator->Play(clip);
  DelayedDisable(clip);
}

void Holder_Animation_Clip::Ready() {
  SetEnable(true);
}

std::string Holder_Animation_Clip::GetClipName(std::string_view key) const {
  for (const ClipKeyValuePair& pair : ClipPairContainer) {
    if (pair.Key == key) return pair.ClipName;
  }
  return {};
}

float Holder_Animation_Clip::GetLength(std::string_view key) {
  return Util::Extension::GetClipLength(CachedAnimator(), GetClipName(key));
}

void Holder_Animation_Clip::SetEnable(bool enable) {
  // The pending switch-off is cancelled even when the animator already has the wanted state or
  // there is no animator.
  StopDelayedDisable();
  eng::Animator* animator = CachedAnimator();
  if (animator && animator->Enabled() != enable) animator->SetEnabled(enable);
}

bool Holder_Animation_Clip::IsLoop(std::string_view clipName) {
  eng::Animator* animator = CachedAnimator();
  if (!animator || !animator->RuntimeAnimatorController()) return false;
  for (const auto& state : animator->RuntimeAnimatorController()->States()) {
    if (state.clip && state.clip->Name() == clipName) {
      // Either the state's own flag or the clip's wrap mode is enough; the first state with a clip
      // of this name decides, and later ones are not looked at.
      return state.loop || state.clip->GetWrapMode() == eng::WrapMode::Loop;
    }
  }
  return false;
}

void Holder_Animation_Clip::DelayedDisable(std::string_view clipName) {
  if (alwaysEnable || IsLoop(clipName)) return;
  const float delay = Util::Extension::GetClipLength(CachedAnimator(), clipName);
  // With the component inactive or disabled no routine is started, and the animator goes off at
  // once instead of after the clip.
  if (!IsActiveAndEnabled()) {
    SetEnable(false);
    return;
  }
  StopDelayedDisable();
  // Owner-bound: dropped unresumed when this component or its object goes away.
  _coDelayedDisable =
      eng::task::StartRoutine(this, [this, delay] { return CoDelayedDisable(delay); });
}

void Holder_Animation_Clip::StopDelayedDisable() {
  _coDelayedDisable.Stop();
  _coDelayedDisable = {};
}

eng::task::Task<void> Holder_Animation_Clip::CoDelayedDisable(float delay) {
  // For a 1.5 second clip the count starts at the end of the current frame, and the animator goes
  // off at the first frame end after those 1.5 seconds.
  co_await eng::task::WaitForEndOfFrame();
  co_await eng::task::Delay(static_cast<double>(delay));
  co_await eng::task::WaitForEndOfFrame();
  // Not through SetEnable: that would stop this very routine while it runs.
  if (eng::Animator* animator = CachedAnimator(); animator && animator->Enabled())
    animator->SetEnabled(false);
}

}  // namespace Corvel
