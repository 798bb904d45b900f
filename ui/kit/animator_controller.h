// A component beside an engine animator that adds what game code asks of it: states queued
// to play one after another (each starting when its condition holds, or once the current
// state reached a point of its length, or when it has ended), a completion action for each
// queued state, and named events that clips raise by key (clip events named "OnEvent" with
// the key as their text).
//
//   controller->Play("Open", [this] { ShowContents(); });   // starts at the next frame step
//
// A completion action may destroy the component or its object: nothing of the component is
// touched after one returns unless the component still lives.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
}

namespace Corvel {

class AnimatorController : public eng::Cloneable<AnimatorController>,
                           public eng::IAnimationEventReceiver {
 public:
  // One queued or playing state.
  class Queue_Animation {
   public:
    Queue_Animation(std::string state, int layer, float normalizedTransitionDuration,
                    std::function<bool()> condition, std::function<void()> onComplete)
        : _state(std::move(state)),
          _layer(layer),
          _normalizedTransitionDuration(normalizedTransitionDuration),
          _Condition(std::move(condition)),
          OnComplete(std::move(onComplete)) {}
    const std::string& State() const { return _state; }
    int Layer() const { return _layer; }
    float NormalizedTransitionDuration() const { return _normalizedTransitionDuration; }
    const std::function<bool()>& Condition() const { return _Condition; }

   private:
    std::string _state;
    int _layer;
    float _normalizedTransitionDuration;
    std::function<bool()> _Condition;

   public:
    std::function<void()> OnComplete;
  };

  struct EventPair {
    std::string key;
    std::function<void()> onEvent;
  };

  AnimatorController() = default;
  AnimatorController(const AnimatorController& other);

  // Set on the template; copied into the event table when the component is created.
  std::vector<EventPair> eventPairs;

  // Plays the state at once, outside the queue and without completion.
  void Play(std::string_view state);
  // Plays the state through the queue and runs onComplete once it has finished.
  void Play(std::string_view state, std::function<void()> onComplete);
  // Resets the animator to its defaults, then cross-fades to the state over `normalized` of
  // its length when that is above 0, else plays it at once.
  void Play(std::string_view state, int layer, float normalized);
  void PlayQueue(std::string state, int layer, float normalizedTransitionDuration,
                 std::function<bool()> condition, std::function<void()> onComplete);

  // Layer 0: the current state's normalised time is below 1, or it loops.
  bool IsPlaying() const;
  bool IsNextPlayingCondition(const Queue_Animation& entry) const;
  // Seconds of the first clip of that name among the controller's clips; 0 when none.
  float GetAnimationClipDuration(std::string_view clipName) const;
  // Raises the event registered for the key.
  void OnEvent(const std::string& eventKey);
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

  // What is queued and what plays (for the screens that wait on it).
  std::size_t QueuedCount() const { return _playQueue.size(); }
  bool HasPlayingEntry() const { return _currentPlayAnimation != nullptr; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  eng::Animator* GetAnimator() const;
  // Runs the playing entry's action, once; false when that destroyed the component.
  bool CompleteCurrent();

  mutable eng::ObjPtr<eng::Animator> _animator;
  std::map<std::string, std::function<void()>, std::less<>> _events;
  std::deque<std::shared_ptr<Queue_Animation>> _playQueue;
  std::shared_ptr<Queue_Animation> _currentPlayAnimation;
};

}  // namespace Corvel
