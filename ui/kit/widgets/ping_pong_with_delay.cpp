/*
 * Drives a cover and uncover sequence as a coroutine tied to the object's active time. Enabling
 * starts a run with a new number, and disabling raises the number, so a run left waiting finds
 * itself outdated and stops.
 */
#include "ui/kit/widgets/ping_pong_with_delay.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"

namespace Corvel::UIKit {

float PingPongWithDelay::Length(const std::string& state) const {
  return animator ? animator->ClipLength(state) : 0.0f;
}

void PingPongWithDelay::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(animator);
}

void PingPongWithDelay::OnEnable() {
  Finish = false;
  _playing = true;
  _pastClose = false;
  eng::task::Forget(Run(eng::ObjPtr<PingPongWithDelay>(this), ++_runs));
}

void PingPongWithDelay::OnDisable() {
  ++_runs;
  FirstCloseAction = nullptr;
  _playing = false;
  _pastClose = false;
  Finish = false;
}

eng::task::Task<void> PingPongWithDelay::Run(eng::ObjPtr<PingPongWithDelay> self, uint64_t run) {
  if (self->animator && !self->animationName.empty())
    self->animator->Play(self->animationName, 0, 0.0f);
  co_await eng::task::Delay(self->Length(self->animationName));
  // Checked after each wait, handle first, as the object may be gone. If a run starts as 1, is
  // disabled (2) and enabled again (3), the old coroutine sees 3 and leaves the new run's flags
  // alone.
  if (!(self && self->_runs == run)) co_return;
  // The action may take the cover away; it runs once.
  self->_pastClose = true;
  // Emptied before the call, so an action that sets a new FirstCloseAction doesn't have it wiped
  // afterwards.
  std::function<void()> action = std::exchange(self->FirstCloseAction, nullptr);
  if (action) action();
  // The action itself may have disabled or destroyed the object.
  if (!(self && self->_runs == run)) co_return;
  co_await eng::task::Delay(self->delayBetweenLoops);
  if (!(self && self->_runs == run)) co_return;
  if (self->animator && !self->reverseAnimationName.empty())
    self->animator->Play(self->reverseAnimationName, 0, 0.0f);
  co_await eng::task::Delay(self->Length(self->reverseAnimationName));
  if (!(self && self->_runs == run)) co_return;
  co_await eng::task::Delay(self->delayBetweenLoops);
  if (!(self && self->_runs == run)) co_return;
  self->_playing = false;
  self->Finish = true;
}

}  // namespace Corvel::UIKit
