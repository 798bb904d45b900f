/*
 * Runs tweens from delay to kill and keeps the list that the frame loop drives. Each frame
 * TweenManager::Update hands every listed tween its delta; the tween uses up its delay, begins
 * once, adds to its elapsed time and renders that as a loop number and an eased fraction. Reaching
 * the end leads through Finish to Kill, unless auto-kill is off or a sequence owns the tween. A
 * Sequence is itself a tween whose fraction becomes a playhead, from which it positions its parts.
 * Parts should be configured before they are added, since their length is measured at that moment.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/static_reset.h"
#include "engine/tween/tweener.h"

namespace eng {

namespace tween_detail {

struct State {
  std::vector<TweenPtr> live;
  // The engine reset generation for which the frame callback was last added; −1 before any Add.
  int64_t hooked_generation = -1;
};

// Built on first use, with the reset handler registered once alongside it. A static reset swaps in
// a fresh State, which drops the live tweens and makes the next Add hook the frame loop again.
State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

// Frame deltas summed in floats fall a hair short of round durations (50 × 0.02 s is
// 0.99999994 s); a tween that close to its end is at its end.
constexpr float kEndSlack = 1e-6f;

// Calls a copy: a callback may replace or clear itself (or its tween's other callbacks)
// while it runs.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  std::function<void()> running = fn;
  CatchAndLog(running);
}

// A tween that only passes time.
class IntervalTween final : public Tween {
 public:
  explicit IntervalTween(float seconds) {
    duration_ = seconds;
    SetEase(Ease::Linear);
  }

 protected:
  // Nothing to show, but Render still tracks loops and completion, so callbacks and awaits work as
  // for other tweens.
  void Apply(float, int) override {}
};

}  // namespace tween_detail

// ---- Tween

Tween::Tween() = default;

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  ease_ = ease == Ease::Unset ? kDefaultEase : ease;
  overshoot_ = overshoot;
  period_ = period;
  // The last SetEase call wins: naming an ease switches off a curve set earlier.
  use_curve_ = false;
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  use_curve_ = true;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Every negative count is stored as −1 and 0 becomes 1, so −5 means endless and a finite tween
  // has at least one loop.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loop_type_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool ignore_time_scale) {
  ignore_time_scale_ = ignore_time_scale;
  return *this;
}

// Takes effect only if set before the tween starts, because Begin converts speed to seconds once.
Tween& Tween::SetSpeedBased(bool speed_based) {
  speed_based_ = speed_based;
  return *this;
}

Tween& Tween::SetAutoKill(bool auto_kill) {
  auto_kill_ = auto_kill;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Tween& Tween::SetLink(const Object* object) {
  link_ = object;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  on_start_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  on_update_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  on_complete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  on_kill_ = std::move(fn);
  return *this;
}

bool Tween::IsLinkedObjectGone() const {
  // A tween that was never linked does not count as having lost its object.
  return link_.WasAssigned() && !link_.IsAlive();
}

bool Tween::KilledForGoneLink() {
  if (killed_) return true;
  if (!IsLinkedObjectGone()) return false;
  // Whatever it animates went with the object: nothing is rendered and nothing completes.
  Kill(false);
  return true;
}

float Tween::Duration() const {
  return duration_;
}

float Tween::FullDuration() const {
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Callers take
  // a negative result as endless.
  return loops_ < 0 ? -1.0f : delay_ + duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const {
  // Answered from the flag, since a tween accepted as finished just short of its end would
  // otherwise round down to one loop fewer.
  if (complete_ && loops_ >= 0) return loops_;
  if (duration_ <= 0.0f) return 0;
  int done = static_cast<int>(std::floor(elapsed_ / duration_));
  return loops_ < 0 ? done : std::min(done, loops_);
}

void Tween::Play() {
  playing_ = true;
}
void Tween::Pause() {
  playing_ = false;
}
void Tween::TogglePause() {
  playing_ = !playing_;
}

// Startup must come before Distance, which depends on the start value, and the start callback
// comes last so it sees the final duration. A distance of 10 at speed 5 gives 2 seconds; a speed
// of 0 gives a zero-length tween.
void Tween::Begin() {
  if (started_) return;
  started_ = true;
  Startup();
  if (speed_based_) {
    // The duration was given as units per second.
    float speed = duration_;
    duration_ = speed > 0.0f ? Distance() / speed : 0.0f;
  }
  tween_detail::Call(on_start_);
}

void Tween::Render() {
  float fraction;
  int loop;
  float length = duration_;
  if (length <= 0.0f) {
    // With no length there is no time to divide: a finite tween shows the end of its last loop and
    // completes at once, an endless one stays in loop 0 and never completes by itself.
    loop = loops_ < 0 ? 0 : loops_ - 1;
    fraction = 1.0f;
    complete_ = loops_ >= 0;
  } else if (loops_ >= 0 &&
             elapsed_ >= length * static_cast<float>(loops_) * (1.0f - tween_detail::kEndSlack)) {
    // The end is shown as fraction 1 of the last loop; the division below would give fraction 0 of
    // a loop that does not exist.
    loop = loops_ - 1;
    fraction = 1.0f;
    complete_ = true;
  } else {
    // With length 2 and elapsed 5 this gives loop 2 and fraction 0.5.
    loop = static_cast<int>(std::floor(elapsed_ / length));
    fraction = (elapsed_ - static_cast<float>(loop) * length) / length;
    complete_ = false;
  }
  // Odd yoyo loops are mirrored before easing: fraction 0.25 of loop 1 becomes 0.75, so the way
  // back retraces the same eased values.
  float t = loop_type_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0f - fraction : fraction;
  float eased = use_curve_ ? curve_.Evaluate(t) : EvaluateEase(ease_, t, overshoot_, period_);
  CatchAndLog([&] { Apply(eased, loop); });
}

// The complete callback runs before awaiting tasks are released, and the kill comes last. Tweens
// in a sequence are not killed here, because the sequence may play them again in its next loop.
void Tween::Finish() {
  tween_detail::Call(on_complete_);
  completion_.TrySetResult();
  if (auto_kill_ && !in_sequence_) Kill(false);
}

// The tween must be owned by a shared_ptr, or shared_from_this throws.
void Tween::Update(float dt) {
  TweenPtr keep = shared_from_this();  // callbacks may drop the last reference
  // Paused tweens and sequence children too: a paused one would otherwise outlive its
  // object and write to it when later completed.
  if (KilledForGoneLink() || !playing_ || in_sequence_) return;
  if (complete_) return;
  if (delay_elapsed_ < delay_) {
    delay_elapsed_ += dt;
    if (delay_elapsed_ < delay_) return;
    // Only the time left over after the delay counts: delay 0.5 with 0.48 passed and a delta of
    // 0.05 starts the tween 0.03 in.
    dt = delay_elapsed_ - delay_;
  }
  Begin();
  elapsed_ += dt;
  Render();
  tween_detail::Call(on_update_);
  if (complete_) Finish();
}

void Tween::Goto(float seconds, bool and_play) {
  TweenPtr keep = shared_from_this();  // callbacks may drop the last reference
  if (KilledForGoneLink()) return;
  Begin();
  // A jump counts the delay as spent, so the next update carries on from the new position.
  delay_elapsed_ = delay_;
  bool was_complete = complete_;
  elapsed_ = std::max(0.0f, seconds);
  Render();
  tween_detail::Call(on_update_);
  // Finishes only on the step into completion, so jumping to the end again does not repeat the
  // complete callback.
  if (complete_ && !was_complete) Finish();
  if (and_play) playing_ = true;
}

void Tween::GotoInSequence(float position) {
  TweenPtr keep = shared_from_this();  // callbacks may drop the last reference
  if (KilledForGoneLink()) return;
  float local = position - delay_;
  // Before its delay is over an unstarted part is left alone, so its start value is not read too
  // early. One that has started was moved back, and is held at its beginning.
  if (local < 0.0f) {
    if (!started_) return;
    local = 0.0f;
  }
  bool was_complete = complete_;
  // A finished part stops writing while the playhead stays past its end, so it does not overwrite
  // later parts that animate the same value.
  if (was_complete && loops_ >= 0 && local >= duration_ * static_cast<float>(loops_)) return;
  Begin();
  elapsed_ = local;
  Render();
  tween_detail::Call(on_update_);
  if (complete_ && !was_complete) Finish();
}

void Tween::Restart(bool include_delay) {
  if (KilledForGoneLink()) return;
  elapsed_ = 0.0f;
  complete_ = false;
  if (include_delay) delay_elapsed_ = 0.0f;
  // A tween that never started has no start values to show. One that did keeps those it read the
  // first time.
  if (started_) Render();
  // Must follow Render, which makes a sequence record time 0 as already shown; clearing that lets
  // callbacks at time 0 fire on the next update.
  OnRewound();
  playing_ = true;
}

void Tween::Complete() {
  TweenPtr keep = shared_from_this();  // callbacks may drop the last reference
  if (KilledForGoneLink() || complete_) return;
  // A tween completed before its first update still needs its start values and its start callback.
  Begin();
  delay_elapsed_ = delay_;
  if (loops_ < 0) {
    // Endless: the end of the loop it is in.
    float length = duration_ > 0.0f ? duration_ : 0.0f;
    float loop = length > 0.0f ? std::floor(elapsed_ / length) : 0.0f;
    elapsed_ = length * loop + length;
    Render();
    // Render never marks an endless tween complete, so it is done by hand here.
    complete_ = true;
  } else {
    elapsed_ = duration_ * static_cast<float>(loops_);
    Render();
  }
  tween_detail::Call(on_update_);
  Finish();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  TweenPtr keep = shared_from_this();  // callbacks may drop the last reference
  if (complete && !IsLinkedObjectGone()) Complete();
  // Complete may already have killed the tween through auto-kill; without this second check the
  // kill callback would run twice.
  if (killed_) return;
  // Set before the callback, so a Kill made from inside it returns at once.
  killed_ = true;
  playing_ = false;
  tween_detail::Call(on_kill_);
  // Releases tasks awaiting completion too, which would otherwise wait forever on a tween killed
  // early.
  completion_.TrySetResult();
  killed_source_.TrySetResult();
}

task::Task<void> Tween::AwaitCompletion() {
  if (killed_ || complete_) return task::Task<void>::CompletedTask();
  return completion_.Task();
}

task::Task<void> Tween::AwaitKill() {
  if (killed_) return task::Task<void>::CompletedTask();
  return killed_source_.Task();
}

// ---- Sequence

Sequence::Sequence() {
  // The eased fraction is the playhead itself, so any other ease would bend the timing of all
  // parts on top of their own eases.
  SetEase(Ease::Linear);
}

SequencePtr Sequence::Create() {
  // The constructor is private, out of reach of make_shared.
  SequencePtr sequence(new Sequence());
  // The sequence is live from here on. Fill it before the manager's next update, since an empty
  // one has zero length and would complete and be killed.
  TweenManager::Add(sequence);
  return sequence;
}

void Sequence::Adopt(const TweenPtr& tween) {
  // From now on Update ignores the tween and the manager drops it from its list, leaving the
  // sequence as its only driver.
  tween->in_sequence_ = true;
  tween->playing_ = true;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  if (!tween) return *this;
  Adopt(tween);
  float start = duration_;
  items_.push_back({start, tween, nullptr});
  last_append_start_ = start;
  float full = tween->FullDuration();
  // An endless part counts as its delay plus one loop. In a sequence of 2 seconds, a tween with
  // delay 0.5 and two loops of 1 second starts at 2 and ends at 4.5.
  Grow(start + (full < 0.0f ? tween->Delay() + tween->Duration() : full));
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  if (!tween) return *this;
  Adopt(tween);
  // The join point stays where it is, so several joins in a row all start together.
  items_.push_back({last_append_start_, tween, nullptr});
  float full = tween->FullDuration();
  Grow(last_append_start_ + (full < 0.0f ? tween->Delay() + tween->Duration() : full));
  return *this;
}

Sequence& Sequence::Insert(float at_seconds, const TweenPtr& tween) {
  if (!tween) return *this;
  Adopt(tween);
  items_.push_back({at_seconds, tween, nullptr});
  float full = tween->FullDuration();
  Grow(at_seconds + (full < 0.0f ? tween->Delay() + tween->Duration() : full));
  return *this;
}

// Makes room at the front. The join point moves along with the items, so a later Join still meets
// the last appended part.
void Sequence::Shift(float seconds) {
  for (Item& item : items_) item.start += seconds;
  duration_ += seconds;
  last_append_start_ += seconds;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
  if (!tween) return *this;
  float full = tween->FullDuration();
  float length = full < 0.0f ? tween->Delay() + tween->Duration() : full;
  Shift(length);
  Adopt(tween);
  items_.insert(items_.begin(), Item{0.0f, tween, nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Taken before the length grows, so a Join after the interval plays during the gap, while an
  // Append starts after it.
  last_append_start_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Shift(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  items_.push_back({duration_, nullptr, std::move(fn)});
  return *this;
}

Sequence& Sequence::InsertCallback(float at_seconds, std::function<void()> fn) {
  items_.push_back({at_seconds, nullptr, std::move(fn)});
  // Without this a callback placed past the end would never be reached by the playhead.
  Grow(at_seconds);
  return *this;
}

void Sequence::OnRewound() {
  // Lies before 0, so that a callback at time 0 passes the strict comparison in Apply.
  last_time_ = -1.0f;
  last_loop_ = 0;
}

void Sequence::Apply(float eased, int loop) {
  float time = eased * duration_;
  if (loop != last_loop_) {
    // A new loop: restarting ones begin again from nothing, so their callbacks fire again.
    if (GetLoopType() != LoopType::Yoyo) last_time_ = -1.0f;
    last_loop_ = loop;
  }
  bool forward = time >= last_time_;
  // Walks a copy, because a callback may add items to this sequence and reallocate the list.
  for (const Item& item : std::vector<Item>(items_)) {
    if (item.tween) {
      if (!forward && item.tween->complete_) item.tween->complete_ = false;
      item.tween->GotoInSequence(time - item.start);
    } else if (forward && item.callback && last_time_ < item.start && time >= item.start) {
      // Fires on the one step that crosses its time: a callback at 1.0 runs when the playhead goes
      // from 0.98 to 1.02, not on the step after, and not on the way back.
      tween_detail::Call(item.callback);
    }
  }
  last_time_ = time;
}

// ---- TweenManager

void TweenManager::Add(const TweenPtr& tween) {
  auto& state = tween_detail::Get();
  // Hooks the frame loop once per reset generation, not once per tween, which would advance
  // everything several times a frame. Tweens left from an earlier generation are dropped.
  if (state.hooked_generation != Engine::ResetGeneration()) {
    state.hooked_generation = Engine::ResetGeneration();
    state.live.clear();
    Engine::AddPhaseCallback(FramePhase::Animation, [] { TweenManager::Update(); });
  }
  state.live.push_back(tween);
}

void TweenManager::Update() {
  auto& state = tween_detail::Get();
  float scaled = Time::DeltaTime();
  float unscaled = Time::UnscaledDeltaTime();
  // Callbacks may add tweens during the loop; those wait for the next frame, and the snapshot
  // keeps the current ones alive.
  std::vector<TweenPtr> snapshot = state.live;
  for (const TweenPtr& tween : snapshot) {
    tween->Update(tween->IgnoresTimeScale() ? unscaled : scaled);
  }
  auto& live = tween_detail::Get().live;
  // Removal waits until the loop is over. Completed tweens with auto-kill off stay listed so they
  // can be restarted; adopted ones leave, and are then no longer found by target or id.
  live.erase(std::remove_if(live.begin(), live.end(),
                            [](const TweenPtr& t) { return !t->IsActive() || t->InSequence(); }),
             live.end());
}

namespace tween_detail {

template <class Match>
int KillWhere(Match match, bool complete) {
  int count = 0;
  for (const TweenPtr& tween : std::vector<TweenPtr>(Get().live)) {
    // Checked per tween at its turn, since the kill callback of an earlier one may have killed it
    // already.
    if (tween->IsActive() && match(*tween)) {
      tween->Kill(complete);
      ++count;
    }
  }
  return count;
}

template <class Match>
int CompleteWhere(Match match) {
  int count = 0;
  for (const TweenPtr& tween : std::vector<TweenPtr>(Get().live)) {
    if (tween->IsActive() && !tween->IsComplete() && match(*tween)) {
      tween->Complete();
      // One whose linked object is gone is killed instead: not a completion.
      if (tween->IsComplete()) ++count;
    }
  }
  return count;
}

}  // namespace tween_detail

int TweenManager::Kill(const void* target, bool complete) {
  // A null target matches nothing; otherwise it would hit every tween that has no target.
  return tween_detail::KillWhere([&](const Tween& t) { return target && t.Target() == target; },
                                 complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
  // Tweens without an id hold an empty string, so an empty argument must not match.
  return tween_detail::KillWhere([&](const Tween& t) { return !id.empty() && t.Id() == id; },
                                 complete);
}

int TweenManager::KillAll(bool complete) {
  return tween_detail::KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::Complete(const void* target) {
  return tween_detail::CompleteWhere(
      [&](const Tween& t) { return target && t.Target() == target; });
}

int TweenManager::CompleteById(std::string_view id) {
  return tween_detail::CompleteWhere([&](const Tween& t) { return !id.empty() && t.Id() == id; });
}

// Paused and delayed tweens count as well; only killed ones do not.
bool TweenManager::IsTweening(const void* target) {
  return !TweensByTarget(target).empty();
}

int TweenManager::PlayingCount() {
  int count = 0;
  for (const TweenPtr& t : tween_detail::Get().live)
    count += t->IsPlaying() && !t->InSequence() ? 1 : 0;
  return count;
}

int TweenManager::FinitePlayingCount() {
  int count = 0;
  for (const TweenPtr& t : tween_detail::Get().live)
    count += t->IsPlaying() && !t->InSequence() && t->Loops() != -1 ? 1 : 0;
  return count;
}

std::vector<TweenPtr> TweenManager::TweensByTarget(const void* target) {
  std::vector<TweenPtr> found;
  for (const TweenPtr& t : tween_detail::Get().live) {
    if (target && t->IsActive() && t->Target() == target) found.push_back(t);
  }
  return found;
}

TweenPtr Tweens::Interval(float seconds) {
  // A length of zero or less completes on its first update after any delay.
  auto tween = std::make_shared<tween_detail::IntervalTween>(seconds);
  TweenManager::Add(tween);
  return tween;
}

}  // namespace eng
