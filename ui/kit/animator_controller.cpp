/*
 * Drives an engine animator from a queue that Update works through, starting at most one queued
 * state per step. _currentPlayAnimation is the entry last started; its completion action runs once
 * layer 0 is no longer playing, or earlier when Play with an action interrupts it. Actions may
 * call back into the controller or destroy it, so they are moved out of the entry before they run.
 * Clip events take a separate path through OnAnimationEvent to the handler table.
 */
#include "ui/kit/animator_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Corvel {

// Copies the template's event pairs but not the queue, the playing entry or the cached animator,
// so a copy starts idle and does not run actions that belong to the source.
AnimatorController::AnimatorController(const AnimatorController& other)
    : eng::Cloneable<AnimatorController>(other), eventPairs(other.eventPairs) {}

void AnimatorController::OnCreate() {
  _animator = GetComponent<eng::Animator>();
  // With a repeated key the later pair replaces the earlier one.
  for (const EventPair& pair : eventPairs) _events[pair.key] = pair.onEvent;
}

// Looks the animator up again when the cached one is no longer alive; the cache is mutable so that
// const queries can refresh it.
eng::Animator* AnimatorController::GetAnimator() const {
  if (!_animator.IsAlive()) _animator = GetComponent<eng::Animator>();
  return _animator.Get();
}

void AnimatorController::Play(std::string_view state) {
  if (auto* animator = GetAnimator()) animator->Play(state);
}

// An action still pending from the current entry is run first, ahead of its state's end. With an
// empty queue the new state is queued and starts at the next Update; otherwise it starts at once
// and becomes the current entry, while the waiting entries stay queued.
void AnimatorController::Play(std::string_view state, std::function<void()> onComplete) {
  if (_currentPlayAnimation && _currentPlayAnimation->OnComplete) {
    if (!CompleteCurrent()) return;
  }
  if (_playQueue.empty()) {
    // The condition that is always true lets Update start this state without waiting for the
    // current one to end.
    _playQueue.push_back(std::make_shared<Queue_Animation>(
        std::string(state), 0, 0.0f, [] { return true; }, std::move(onComplete)));
    return;
  }
  auto entry = std::make_shared<Queue_Animation>(std::string(state), 0, 0.0f, nullptr,
                                                 std::move(onComplete));
  Play(state);
  _currentPlayAnimation = std::move(entry);
}

void AnimatorController::Play(std::string_view state, int layer, float normalized) {
  eng::Animator* animator = GetAnimator();
  if (!animator) return;
  // Back to the defaults: the controller's default state from its start.
  animator->Rebind();
  if (normalized > 0) {
    animator->CrossFadeNormalized(state, normalized, layer);
  } else {
    animator->Play(state, layer);
  }
}

void AnimatorController::PlayQueue(std::string state, int layer, float normalizedTransitionDuration,
                                   std::function<bool()> condition,
                                   std::function<void()> onComplete) {
  _playQueue.push_back(
      std::make_shared<Queue_Animation>(std::move(state), layer, normalizedTransitionDuration,
                                        std::move(condition), std::move(onComplete)));
}

// Without an animator nothing counts as playing, so a pending completion action still runs at the
// next Update instead of waiting for ever.
bool AnimatorController::IsPlaying() const {
  const eng::Animator* animator = GetAnimator();
  if (!animator) return false;
  const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  return info.loop || info.normalizedTime < 1.0f;
}

bool AnimatorController::IsNextPlayingCondition(const Queue_Animation& entry) const {
  if (entry.Condition()) return entry.Condition()();
  if (entry.NormalizedTransitionDuration() > 0) {
    const eng::Animator* animator = GetAnimator();
    return animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >=
                           entry.NormalizedTransitionDuration();
  }
  return !IsPlaying();
}

float AnimatorController::GetAnimationClipDuration(std::string_view clipName) const {
  const eng::Animator* animator = GetAnimator();
  if (!animator || !animator->RuntimeAnimatorController()) return 0.0f;
  for (const auto& clip : animator->RuntimeAnimatorController()->AnimationClips()) {
    if (clip && clip->Name() == clipName) return clip->Length();
  }
  return 0.0f;
}

void AnimatorController::OnEvent(const std::string& eventKey) {
  // The clip is looked up for the log line alone; the handler is found by key, and an unknown key
  // or an empty handler is ignored.
  if (const eng::Animator* animator = GetAnimator()) {
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (!clips.empty() && clips.front().clip) {
      eng::Log::Warning("[AnimatorController] OnEvent : ClipName - " + clips.front().clip->Name() +
                        " / Key - " + eventKey);
    }
  }
  auto found = _events.find(eventKey);
  if (found == _events.end() || !found->second) return;
  std::function<void()> raise = found->second;  // the handler may change the table
  raise();
}

void AnimatorController::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == "OnEvent") OnEvent(event.stringParameter);
}

bool AnimatorController::CompleteCurrent() {
  std::function<void()> action = std::move(_currentPlayAnimation->OnComplete);
  // Cleared before the action runs, so that a Play called from inside it finds nothing pending and
  // cannot run the same action twice.
  _currentPlayAnimation->OnComplete = nullptr;
  if (!action) return true;
  eng::ObjPtr<AnimatorController> self(this);
  action();
  // The local handle tells whether the action destroyed the component; on false the callers return
  // without touching a member.
  return self.IsAlive();
}

void AnimatorController::Update() {
  if (_playQueue.empty()) {
    if (_currentPlayAnimation && !IsPlaying()) {
      // Forget the entry first: its action may play the next state with an action of its own.
      std::shared_ptr<Queue_Animation> done = std::move(_currentPlayAnimation);
      std::function<void()> action = std::move(done->OnComplete);
      if (action) action();
    }
    return;
  }
  // The finished entry's action runs before the next entry is considered, because starting that
  // one replaces _currentPlayAnimation.
  if (_currentPlayAnimation && _currentPlayAnimation->OnComplete && !IsPlaying()) {
    if (!CompleteCurrent()) return;
    if (_playQueue.empty()) return;
  }
  std::shared_ptr<Queue_Animation> next = _playQueue.front();
  if (!IsNextPlayingCondition(*next)) return;
  _playQueue.pop_front();
  _currentPlayAnimation = next;
  Play(next->State(), next->Layer(), next->NormalizedTransitionDuration());
}

}  // namespace Corvel
