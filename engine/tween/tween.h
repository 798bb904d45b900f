// Value tweens driven by the frame loop (Animation phase): a tween runs after its delay for
// its duration per loop, easing a fraction 0 … 1 that its kind turns into values
// (Tweener<T> in tweener.h) or into the timeline of its parts (Sequence).
//
// Loops: n > 0 runs n times, −1 forever. Restart starts each loop afresh, Yoyo runs every
// second loop backwards (so an even count ends where it began), Incremental carries each
// loop on from the last one's end. A tween ignoring the time scale advances on unscaled time;
// a speed-based one reads its duration as units per second and turns it into seconds when
// it starts. Callbacks (start, update, complete, kill) are catch-and-log boundaries.
// Killing with complete first jumps to the end (end value, complete callback), then kills.
// A tween is killed when it completes unless auto-kill is off, and when the object it is
// linked to is destroyed: at the next frame, paused or not, or at the next call that would
// show it (complete, kill with complete, goto, restart, its sequence moving). Such a tween
// writes nothing more and does not complete.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tween/ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease, float overshoot = 1.70158f, float period = 0.0f);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops: −1 forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(bool ignore_time_scale);
  Tween& SetSpeedBased(bool speed_based = true);
  Tween& SetAutoKill(bool auto_kill);
  Tween& SetId(std::string id);
  // What Kill / Complete by target find it by (any address: a component, a rectangle).
  Tween& SetTarget(const void* target);
  // Killed when the object is destroyed.
  Tween& SetLink(const Object* object);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  // The kill callback set last (empty when none), so that a new one can chain it.
  const std::function<void()>& OnKillCallback() const { return on_kill_; }

  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (before the delay when include_delay) and playing.
  void Restart(bool include_delay = true);
  // Jumps to the end: end values, complete callback (then killed when auto-kill).
  void Complete();
  void Kill(bool complete = false);
  // Jumps to a position in seconds within the loops (delay excluded).
  void Goto(float seconds, bool and_play = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  bool HasStarted() const { return started_; }
  // Driven by a sequence rather than the manager.
  bool InSequence() const { return in_sequence_; }
  // One loop's length in seconds (after a speed-based tween started: its computed length).
  float Duration() const;
  // All loops (−1 when endless).
  float FullDuration() const;
  float Elapsed() const { return elapsed_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  bool IgnoresTimeScale() const { return ignore_time_scale_; }
  const std::string& Id() const { return id_; }
  const void* Target() const { return target_; }
  bool IsLinkedObjectGone() const;

  // Completes when the tween completes or is killed.
  task::Task<void> AwaitCompletion();
  // Completes when the tween is killed.
  task::Task<void> AwaitKill();

  // Advances by dt seconds (the manager calls this each frame).
  void Update(float dt);

 protected:
  Tween();
  // Takes the start values; called once, when the delay has passed.
  virtual void Startup() {}
  // Shows the eased fraction of the given loop.
  virtual void Apply(float eased, int loop) = 0;
  // Distance covered per loop, for speed-based tweens.
  virtual float Distance() const { return 0.0f; }
  virtual void OnRewound() {}
  LoopType GetLoopType() const { return loop_type_; }
  Ease GetEase() const { return ease_; }

 private:
  friend class Sequence;
  // The position inside a sequence, delay included.
  void GotoInSequence(float position);
  // Kills the tween (not completing it) when its linked object is gone; true when it is dead.
  bool KilledForGoneLink();
  void Render();
  void Begin();
  void Finish();

  Ease ease_ = kDefaultEase;
  float overshoot_ = 1.70158f;
  float period_ = 0.0f;
  bool use_curve_ = false;
  AnimationCurve curve_;
  float delay_ = 0.0f;
  float delay_elapsed_ = 0.0f;
  int loops_ = 1;
  LoopType loop_type_ = LoopType::Restart;
  bool ignore_time_scale_ = false;
  bool speed_based_ = false;
  bool auto_kill_ = true;
  std::string id_;
  const void* target_ = nullptr;
  ObjPtr<const Object> link_;

 protected:
  float duration_ = 0.0f;

 private:
  float elapsed_ = 0.0f;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool in_sequence_ = false;
  std::function<void()> on_start_;
  std::function<void()> on_update_;
  std::function<void()> on_complete_;
  std::function<void()> on_kill_;
  task::TaskCompletionSource<void> completion_;
  task::TaskCompletionSource<void> killed_source_;
};

// A timeline of tweens, intervals and callbacks. Append adds at the end, Join at the start
// of the last appended item, Insert at a given time; the parts are driven by the sequence
// only (their own loops, delays and eases apply inside it). A sequence eases linearly unless
// told otherwise.
class Sequence final : public Tween {
 public:
  static SequencePtr Create();

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float at_seconds, const TweenPtr& tween);
  Sequence& Prepend(const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at_seconds, std::function<void()> fn);

 protected:
  void Apply(float eased, int loop) override;
  void OnRewound() override;

 private:
  struct Item {
    float start;
    TweenPtr tween;
    std::function<void()> callback;
  };
  Sequence();
  void Adopt(const TweenPtr& tween);
  void Grow(float end) {
    if (end > duration_) duration_ = end;
  }
  void Shift(float seconds);

  std::vector<Item> items_;
  float last_append_start_ = 0.0f;
  float last_time_ = -1.0f;
  int last_loop_ = 0;
};

// The live tweens and the frame hook that drives them.
class TweenManager {
 public:
  static void Add(const TweenPtr& tween);
  // Runs one update of every live tween by its delta (scaled or unscaled).
  static void Update();
  static int Kill(const void* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int CompleteById(std::string_view id);
  static bool IsTweening(const void* target);
  static int PlayingCount();
  // Those of them that end by themselves (an endless loop never does): what a screen still
  // settling is animating.
  static int FinitePlayingCount();
  static std::vector<TweenPtr> TweensByTarget(const void* target);
};

}  // namespace eng
