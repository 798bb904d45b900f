// A news-crawl ticker: queued one-line messages roll across the ticker's rectangle one after
// another, each entering at one edge, crossing at a fixed speed and leaving at the opposite
// edge. The next message starts when the previous one is wholly inside (Prev_Contains) or has
// left (Prev_Complete), plus _delaySecond of unpaused time. Each message is shown by a pooled
// Text_UI_Rolling that moves itself and reports four moments of its run (start, wholly
// inside, half-way, complete); the caller's callbacks for them run at most once each, the
// complete one after the item is back in the pool.
//
//   ticker->EnqueueRolling(id, text, nullptr, nullptr, nullptr, [](int64_t id) { ... });
//   ticker->RollingUpdate();     // starts the loop once
//   ticker->StopRolling();       // pauses moves and the delay; StartRolling resumes both
//
// Destroying the ticker ends its loop and gives its items back to the pool with their moves
// killed, so no item reports to it afterwards.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace eng {
class Label;
class LayoutGroup;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI::Component {

class Text_UI_Rolling;

// What a ticker hears from its items (Rolling_UITMP::IRollingListener).
class IRollingTextListener {
 public:
  virtual ~IRollingTextListener() = default;
  virtual void OnStart_Rolling(Text_UI_Rolling* item) = 0;
  virtual void OnRollingContains(Text_UI_Rolling* item) = 0;
  virtual void OnRollingHalf(Text_UI_Rolling* item) = 0;
  virtual void OnRollingComplete(Text_UI_Rolling* item) = 0;
};

class Rolling_UITMP : public eng::Cloneable<Rolling_UITMP>, public IRollingTextListener {
 public:
  enum class eDirection : int32_t {
    Horizontal_LeftToRight = 0,
    Horizontal_RightToLeft = 1,
    Vertical_UpToDown = 2,
    Vertical_DownToUp = 3,
  };
  enum class NextRolling : int32_t { Prev_Complete = 0, Prev_Contains = 1 };

  using Callback = std::function<void(int64_t)>;
  struct Data_Rolling {
    int64_t id = 0;
    std::string text;
    Callback OnStart_Rolling;
    Callback OnRollingContains;
    Callback OnRollingHalf;
    Callback OnRollingComplete;
  };

  using IRollingListener = IRollingTextListener;

  Rolling_UITMP() = default;
  Rolling_UITMP(const Rolling_UITMP& other);

  // The text item's object template: the pool's key.
  std::string RollingText;
  eDirection _direction = eDirection::Horizontal_RightToLeft;
  NextRolling _nextRolling = NextRolling::Prev_Complete;
  float _speed = 100.0f;
  float _delaySecond = 0.0f;

  void EnqueueRolling(int64_t id, std::string text, Callback onStart, Callback onContains,
                      Callback onHalf, Callback onComplete);
  // Starts the loop unless it runs.
  void RollingUpdate();
  void StartRolling();
  void StopRolling();
  bool Pause() const { return _Pause; }
  eng::LayoutRect* RectTransform();
  const std::vector<eng::ObjPtr<Text_UI_Rolling>>& SpawnTexts() const { return spawnTexts; }

  // What the items report.
  void OnStart_Rolling(Text_UI_Rolling* item) override;
  void OnRollingContains(Text_UI_Rolling* item) override;
  void OnRollingHalf(Text_UI_Rolling* item) override;
  void OnRollingComplete(Text_UI_Rolling* item) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static eng::task::Task<void> RollingQueueUpdate(eng::ObjPtr<Rolling_UITMP> self,
                                                  eng::task::CancellationToken token);
  // Calls the data's callback for that moment once and clears it.
  static void Fire(Text_UI_Rolling* item, Callback Data_Rolling::*moment);

  std::deque<std::shared_ptr<Data_Rolling>> _rollingQueue;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  std::unique_ptr<eng::task::CancellationTokenSource> _cancellationToken =
      std::make_unique<eng::task::CancellationTokenSource>();
  bool _Pause = false;
  bool _IsStart = false;
  std::vector<eng::ObjPtr<Text_UI_Rolling>> spawnTexts;
};

class Text_UI_Rolling : public eng::Cloneable<Text_UI_Rolling> {
 public:
  using eDirection = Rolling_UITMP::eDirection;

  eng::ObjPtr<eng::LayoutGroup> group;
  eng::ObjPtr<eng::Label> _RollingText;

  // One run with the message; ends when the next message may start (the move goes on).
  static eng::task::Task<void> StartRolling(eng::ObjPtr<Text_UI_Rolling> self,
                                            eng::ObjPtr<Rolling_UITMP> ticker,
                                            std::shared_ptr<Rolling_UITMP::Data_Rolling> data,
                                            eng::task::CancellationToken token);
  void Pause();
  void Resume();
  // Ends the running move where it is, reporting nothing.
  void KillMove();
  bool IsMoving() const { return _tweener && _tweener->IsActive(); }
  eng::LayoutRect* RectTransform();
  const std::shared_ptr<Rolling_UITMP::Data_Rolling>& Data_Rolling() const { return _rollingData; }
  void SetData_Rolling(std::shared_ptr<Rolling_UITMP::Data_Rolling> data) {
    _rollingData = std::move(data);
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetCalculate();
  void OnStep();
  void OnRectContains();
  void OnHalfComplete();
  float HalfWidth();
  float HalfHeight();
  // The ticker of the run while it lives.
  Rolling_UITMP::IRollingListener* Listener() const { return _rollingListener.Get(); }

  eDirection _eDirection = eDirection::Horizontal_RightToLeft;
  eng::ObjPtr<eng::LayoutRect> _rollingRectTransform;
  eng::ObjPtr<eng::LayoutRect> _rectTransform;
  eng::Vector3 _fromPos;
  eng::Vector3 _toPos;
  std::shared_ptr<Rolling_UITMP::Data_Rolling> _rollingData;
  eng::TweenPtr _tweener;
  eng::ObjPtr<Rolling_UITMP> _rollingListener;
  bool _start = false;
  bool _contains = false;
  bool _halfComplete = false;
  bool _complete = false;
  bool _pause = false;
};

}  // namespace Corvel::UI::Component
