#include "ui/kit/windows/ping_pong_with_delay.h"

#include <functional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/tasks/frame_waits.h"

PingPongWithDelay::PingPongWithDelay(const PingPongWithDelay& other)
    : eng::Cloneable<PingPongWithDelay, eng::Behaviour>(other),
      animator(other.animator),
      animationName(other.animationName),
      reverseAnimationName(other.reverseAnimationName),
      delayBetweenLoops(other.delayBetweenLoops) {}

void PingPongWithDelay::Start() {
  if (!animator.IsAlive()) animator = GetComponent<eng::Animator>();
}

void PingPongWithDelay::OnEnable() {
  if (isPlaying) return;
  isPlaying = true;
  Finish = false;
  // The routine belongs to this component: it is dropped at its wait when the component is
  // destroyed or its object deactivated, never resumed on a dead owner.
  _routine = eng::task::StartRoutine(this, [this] { return Cycle(); });
}

void PingPongWithDelay::OnDisable() {
  _routine.Stop();
  _firstCloseAction = nullptr;
  isPlaying = false;
  Finish = false;
}

void PingPongWithDelay::StopLoop() {
  _routine.Stop();
  isPlaying = false;
}

namespace {

// Whether the animator's state on the first layer has reached its end (or it is gone).
std::function<bool()> PingPongStateEnded(eng::Animator* anim) {
  const eng::ObjPtr<eng::Animator> watched(anim);
  return [watched] {
    eng::Animator* a = watched.Get();
    return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
  };
}

}  // namespace

eng::task::Task<void> PingPongWithDelay::PlayToEnd(std::string state) {
  if (!animator.IsAlive()) animator = GetComponent<eng::Animator>();
  eng::Animator* anim = animator.Get();
  if (!anim) co_return;
  anim->Play(state, 0, 0.0f);
  co_await eng::task::WaitUntil(PingPongStateEnded(anim));
}

eng::task::Task<void> PingPongWithDelay::Cycle() {
  co_await PlayToEnd(animationName);
  if (_firstCloseAction) {
    auto action = std::exchange(_firstCloseAction, nullptr);
    const eng::ObjPtr<PingPongWithDelay> self(this);
    action();
    if (!self.IsAlive()) co_return;
  }
  co_await eng::task::Delay(static_cast<double>(delayBetweenLoops));
  co_await PlayToEnd(reverseAnimationName);
  co_await eng::task::Delay(static_cast<double>(delayBetweenLoops));
  isPlaying = false;
  Finish = true;
}

void PingPongWithDelay::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(animator);
}
