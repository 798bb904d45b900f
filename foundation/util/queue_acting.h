// Timed actions: Queue_Acting runs named queues of actions one after another, each followed
// by a pause of its own length, one step per owner frame; Ex_Tween_Awaiter awaits the end of
// a tween with cancellation; SetInteractableTokenProvider hands out one cancellation token
// per control, cancelling the one before.
//
//   Queue_Acting queue;
//   queue.Add("Energy", [&] { gauge.Fill(); }, 0.25f);
//   void Board::Update() { queue.Update(); }     // once per frame
//   co_await Ex_Tween_Awaiter::ToAwaiter(tween, token);
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/runtime/life_token.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace eng {
class Selectable;
}

namespace Corvel::Util {

class Queue_Acting {
 public:
  struct ActingInfo {
    std::function<void()> Action;
    bool ActingDone = false;
    float Lenth = 0.0f;
  };
  class Timer {
   public:
    void Reset() { _elapsedTime = 0.0f; }
    bool OnTime() const { return _requireTime <= _elapsedTime; }
    void Update(float seconds) { _elapsedTime += seconds; }
    void SetReqTime(float seconds) { _requireTime = seconds; }

   private:
    float _requireTime = 0.0f;
    float _elapsedTime = 0.0f;
  };

  bool Immediately() const { return immediately_; }
  void SetImmediately(bool isOn) { immediately_ = isOn; }

  // In immediate mode runs action at once; otherwise queues it under key, followed by a
  // wait of lenth seconds.
  void Add(std::string_view key, std::function<void()> action, float lenth);
  // One step of every queue, keys in the order they were first added; the frame time is the
  // engine's last frame duration. An action may destroy this queue.
  void Update();
  bool IsPlaying() const;
  int GetQueueCount(std::string_view key) const;

 private:
  struct Key {
    std::string name;
    std::deque<ActingInfo> queue;
    Timer timer;
  };
  Key* Find(std::string_view key);
  const Key* Find(std::string_view key) const;

  std::deque<Key> keys_;  // stable addresses while keys are added during a step
  bool immediately_ = false;
  rt::LifeToken life_;
};

struct Ex_Tween_Awaiter {
  // Completes when the tween is killed (at once when it is not playing); a kill callback set
  // before runs first. Cancelling the token completes the tween, kills it and fails the task
  // with rt::OperationCanceledException.
  static eng::task::Task<void> ToAwaiter(const eng::TweenPtr& tween,
                                         eng::task::CancellationToken cancellationToken = {});
};

class SetInteractableTokenProvider : public eng::Behaviour {
 public:
  // The provider of control's object (added when there is none), and a fresh token from it.
  static eng::task::CancellationToken GetCancellationToken(eng::Selectable* control);
  // Cancels the token handed out before and hands out a new one.
  eng::task::CancellationToken CancellationToken();
  void Cancel();

 protected:
  void OnDestroy() override;

 private:
  std::optional<eng::task::CancellationTokenSource> _cts;
};

}  // namespace Corvel::Util
