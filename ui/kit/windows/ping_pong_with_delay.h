// Plays an animation forward, waits, plays its reverse, waits, and reports Finish: once per
// enabling. FirstCloseAction runs once, after the forward half.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"

namespace eng {
class Animator;
}

class PingPongWithDelay : public eng::Cloneable<PingPongWithDelay, eng::Behaviour> {
 public:
  PingPongWithDelay() = default;
  PingPongWithDelay(const PingPongWithDelay& other);

  eng::ObjPtr<eng::Animator> animator;
  std::string animationName = "LeafTransition_1";
  std::string reverseAnimationName = "LeafTransition_1 0";
  float delayBetweenLoops = 1.0f;
  bool isPlaying = false;
  bool Finish = false;

  const std::function<void()>& FirstCloseAction() const { return _firstCloseAction; }
  void SetFirstCloseAction(std::function<void()> action) { _firstCloseAction = std::move(action); }
  // While the cycle runs with the close action still pending.
  bool IsPlaying() const { return isPlaying && static_cast<bool>(_firstCloseAction); }
  void StopLoop();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::task::Task<void> Cycle();
  eng::task::Task<void> PlayToEnd(std::string state);

  std::function<void()> _firstCloseAction;
  eng::task::Routine _routine;
};
