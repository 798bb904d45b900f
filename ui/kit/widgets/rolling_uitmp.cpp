/*
 * Feeds queued messages in order through pooled text items, each moved across the ticker's
 * rectangle by its own tween. The ticker's loop pops a message, gets an item, lists it in
 * spawnTexts and awaits the item's StartRolling, which returns when the next message may start
 * even if the tween is still running. The tween's updates and completion drive the later reports,
 * which the ticker turns into the message's callbacks. Both coroutines hold object handles and
 * retest them after waits, because either object may be gone by then.
 */
#include "ui/kit/widgets/rolling_uitmp.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_layout.h"

namespace Corvel::UI::Component {

using Util::AnchorPresets;
using Util::Extension::GetRectTransformPos;
using ::Util::ObjectPool::Manager_Game_Object_Pool;

// ---- the ticker ------------------------------------------------------------------------------

Rolling_UITMP::Rolling_UITMP(const Rolling_UITMP& other)
    : eng::Cloneable<Rolling_UITMP>(other),
      RollingText(other.RollingText),
      _direction(other._direction),
      _nextRolling(other._nextRolling),
      _speed(other._speed),
      _delaySecond(other._delaySecond) {}

eng::LayoutRect* Rolling_UITMP::RectTransform() {
  if (!_rectTransform) _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  return _rectTransform.Get();
}

void Rolling_UITMP::OnEnable() {
  Util::Extension::ForceRebuildLayoutImmediate(RectTransform());
}

void Rolling_UITMP::EnqueueRolling(int64_t id, std::string text, Callback onStart,
                                   Callback onContains, Callback onHalf, Callback onComplete) {
  auto data = std::make_shared<Data_Rolling>();
  data->id = id;
  data->text = std::move(text);
  data->OnStart_Rolling = std::move(onStart);
  data->OnRollingContains = std::move(onContains);
  data->OnRollingHalf = std::move(onHalf);
  data->OnRollingComplete = std::move(onComplete);
  _rollingQueue.push_back(std::move(data));
}

// _IsStart stays set until OnDestroy, even while the queue is empty, so repeated calls don't start
// a second loop.
void Rolling_UITMP::RollingUpdate() {
  if (_IsStart) return;
  eng::task::Forget(
      RollingQueueUpdate(eng::ObjPtr<Rolling_UITMP>(this), _cancellationToken->Token()));
}

eng::task::Task<void> Rolling_UITMP::RollingQueueUpdate(eng::ObjPtr<Rolling_UITMP> self,
                                                        eng::task::CancellationToken token) {
  self->_IsStart = true;
  while (true) {
    // A destroyed ticker makes this false as well, which ends the wait so the check after it can
    // leave the loop.
    const std::function<bool()> waiting = [self] { return self && self->_rollingQueue.empty(); };
    co_await eng::task::WaitWhile(waiting, token);
    if (!self) co_return;
    std::shared_ptr<Data_Rolling> data = self->_rollingQueue.front();
    self->_rollingQueue.pop_front();
    Text_UI_Rolling* item =
        Manager_Game_Object_Pool::Instance()->Get<Text_UI_Rolling>(self->RollingText);
    // The message is already off the queue here: without an item it is dropped, none of its
    // callbacks run, and the loop takes the next one without the delay.
    if (!item) continue;
    item->GetSceneObject()->SetParent(self->GetSceneObject(), false);
    item->GetTransform()->SetPosition(eng::Vector3{});
    // Listed before the run begins so that a StopRolling during the item's layout frame reaches
    // it, and its tween then starts paused.
    self->spawnTexts.emplace_back(item);
    co_await Text_UI_Rolling::StartRolling(eng::ObjPtr<Text_UI_Rolling>(item), self, data, token);
    if (!self) co_return;
    float timer = 0.0f;
    // Only unpaused frames count: a delay of 1 second at 0.25 seconds a frame takes four of them,
    // however long a pause falls between. A delay of 0 skips the loop.
    while (timer < self->_delaySecond) {
      co_await eng::task::WaitForEndOfFrame(token);
      if (!self) co_return;
      if (!self->_Pause) timer += eng::Time::DeltaTime();
    }
  }
}

void Rolling_UITMP::StartRolling() {
  _Pause = false;
  for (const auto& item : std::vector(spawnTexts)) {
    if (item) item->Resume();
  }
}

void Rolling_UITMP::StopRolling() {
  _Pause = true;
  for (const auto& item : std::vector(spawnTexts)) {
    if (item) item->Pause();
  }
}

// The slot is emptied before the call, so a second report of the same moment, even one made from
// inside the callback, finds nothing to run. The local shared pointer keeps the record alive
// meanwhile.
void Rolling_UITMP::Fire(Text_UI_Rolling* item, Callback Data_Rolling::*moment) {
  const std::shared_ptr<Data_Rolling> data = item->Data_Rolling();
  if (!data) return;
  Callback callback = std::exchange((*data).*moment, nullptr);
  if (callback) callback(data->id);
}

void Rolling_UITMP::OnStart_Rolling(Text_UI_Rolling* item) {
  Fire(item, &Data_Rolling::OnStart_Rolling);
}
void Rolling_UITMP::OnRollingContains(Text_UI_Rolling* item) {
  Fire(item, &Data_Rolling::OnRollingContains);
}
void Rolling_UITMP::OnRollingHalf(Text_UI_Rolling* item) {
  Fire(item, &Data_Rolling::OnRollingHalf);
}

// The item's record is copied out before Release hands the item back for reuse. The callback comes
// last and no member is touched after it, so it may enqueue messages or destroy the ticker.
void Rolling_UITMP::OnRollingComplete(Text_UI_Rolling* item) {
  std::erase_if(spawnTexts,
                [item](const eng::ObjPtr<Text_UI_Rolling>& shown) { return shown.Get() == item; });
  const std::shared_ptr<Data_Rolling> data = item->Data_Rolling();
  if (Manager_Game_Object_Pool::IsValidInstance())
    Manager_Game_Object_Pool::Instance()->Release(item);
  if (!data) return;
  Callback callback = std::exchange(data->OnRollingComplete, nullptr);
  if (callback) callback(data->id);
}

void Rolling_UITMP::OnDestroy() {
  _cancellationToken->Cancel();
  _cancellationToken = std::make_unique<eng::task::CancellationTokenSource>();
  _IsStart = false;
  std::vector<eng::ObjPtr<Text_UI_Rolling>> shown = std::move(spawnTexts);
  spawnTexts.clear();
  // Their moves end here: a move finishing later would report to this ticker.
  for (const auto& item : shown) {
    if (item) item->KillMove();
  }
  if (!Manager_Game_Object_Pool::IsValidInstance()) return;
  // Released directly rather than through OnRollingComplete, so messages cut short get no complete
  // callback.
  for (const auto& item : shown) {
    if (item) Manager_Game_Object_Pool::Instance()->Release(item.Get());
  }
}

// ---- one item --------------------------------------------------------------------------------

eng::LayoutRect* Text_UI_Rolling::RectTransform() {
  if (!_rectTransform) _rectTransform = eng::LayoutRect::Of(GetSceneObject());
  return _rectTransform.Get();
}

eng::task::Task<void> Text_UI_Rolling::StartRolling(
    eng::ObjPtr<Text_UI_Rolling> self, eng::ObjPtr<Rolling_UITMP> ticker,
    std::shared_ptr<Rolling_UITMP::Data_Rolling> data, eng::task::CancellationToken token) {
  self->_rollingListener = ticker;
  self->_eDirection = ticker->_direction;
  self->_rollingRectTransform = ticker->RectTransform();
  self->_rollingData = data;
  if (self->_RollingText) self->_RollingText->SetText(data->text);
  // A pooled item still carries the flags of its last run; left set, they would suppress the
  // reports of this one and end the wait below at once.
  self->_start = self->_contains = self->_halfComplete = self->_complete = false;
  // Each run takes its ticker's pause state, whatever the item's last ticker left it in.
  self->_pause = ticker->Pause();
  // The new text changes the item's size. SetCalculate needs that size, so the layout is rebuilt
  // and given until the end of the frame.
  Util::Extension::ForceRebuildLayoutImmediate(self->RectTransform());
  co_await eng::task::WaitForEndOfFrame(token);
  if (!self || !ticker) co_return;
  self->SetCalculate();
  if (!self->_start) {
    self->_start = true;
    ticker->OnStart_Rolling(self.Get());
    if (!self || !ticker) co_return;
  }
  eng::LayoutRect* rect = self->RectTransform();
  rect->SetLocalPosition(self->_fromPos);
  // The accessors hold a raw rectangle pointer, so the tween is linked to the scene object that
  // owns it. Being speed based, it reads _speed as units per second: a path of 400 units at 100
  // takes 4 seconds.
  auto tween = eng::Tweens::To<eng::Vector3>(
      [rect] { return rect->LocalPosition(); },
      [rect](eng::Vector3 position) { rect->SetLocalPosition(position); }, self->_toPos,
      ticker->_speed);
  tween->SetSpeedBased(true)
      .SetEase(eng::Ease::Linear)
      .SetTarget(self.Get())
      .SetLink(self->GetSceneObject());
  tween->OnUpdate([self] {
    if (self) self->OnStep();
  });
  // _tweener and _complete are settled before the report because the listener gives the item back
  // to the pool; nothing here may touch the item after that call.
  tween->OnComplete([self] {
    if (!self) return;
    self->_tweener.reset();
    if (self->_complete) return;
    self->_complete = true;
    if (Rolling_UITMP::IRollingListener* listener = self->Listener())
      listener->OnRollingComplete(self.Get());
  });
  self->_tweener = tween;
  // Covers a pause that came before the tween existed, when Pause could only set the flag.
  if (self->_pause) tween->Pause();
  const bool contains = ticker->_nextRolling == Rolling_UITMP::NextRolling::Prev_Contains;
  const std::function<bool()> mayGoOn = [self, contains] {
    return !self || (contains ? self->_contains : self->_complete);
  };
  co_await eng::task::WaitUntil(mayGoOn, token);
}

void Text_UI_Rolling::Pause() {
  _pause = true;
  if (_tweener) _tweener->Pause();
}

void Text_UI_Rolling::Resume() {
  _pause = false;
  if (_tweener) _tweener->Play();
}

void Text_UI_Rolling::KillMove() {
  if (eng::TweenPtr tween = std::exchange(_tweener, nullptr)) tween->Kill(false);
}

float Text_UI_Rolling::HalfWidth() {
  eng::LayoutRect* rect = RectTransform();
  const eng::Vector3 left = GetRectTransformPos(rect, AnchorPresets::MiddleLeft, true);
  const eng::Vector3 centre = GetRectTransformPos(rect, AnchorPresets::MiddleCenter, true);
  return std::hypot(centre.x - left.x, centre.y - left.y);
}

float Text_UI_Rolling::HalfHeight() {
  eng::LayoutRect* rect = RectTransform();
  const eng::Vector3 top = GetRectTransformPos(rect, AnchorPresets::TopCenter, true);
  const eng::Vector3 centre = GetRectTransformPos(rect, AnchorPresets::MiddleCenter, true);
  return std::hypot(centre.x - top.x, centre.y - top.y);
}

void Text_UI_Rolling::SetCalculate() {
  eng::LayoutRect* area = _rollingRectTransform.Get();
  if (!area) return;
  const eng::Vector3 L = GetRectTransformPos(area, AnchorPresets::MiddleLeft, true);
  const eng::Vector3 R = GetRectTransformPos(area, AnchorPresets::MiddleRight, true);
  const eng::Vector3 T = GetRectTransformPos(area, AnchorPresets::TopCenter, true);
  const eng::Vector3 B = GetRectTransformPos(area, AnchorPresets::BottomCenter, true);
  const float hw = HalfWidth(), hh = HalfHeight();
  // Each end lies half an item beyond the edge, so the item starts and finishes just outside. With
  // edges at -150 and 150 and an item 100 wide, right to left runs from 200 to -200.
  switch (_eDirection) {
    case eDirection::Horizontal_LeftToRight:
      _fromPos = {L.x - hw, L.y, L.z};
      _toPos = {R.x + hw, R.y, R.z};
      break;
    case eDirection::Horizontal_RightToLeft:
      _fromPos = {R.x + hw, R.y, R.z};
      _toPos = {L.x - hw, L.y, L.z};
      break;
    case eDirection::Vertical_UpToDown:
      _fromPos = {T.x, T.y + hh, T.z};
      _toPos = {B.x, B.y - hh, B.z};
      break;
    case eDirection::Vertical_DownToUp:
      _fromPos = {B.x, B.y - hh, B.z};
      _toPos = {T.x, T.y + hh, T.z};
      break;
  }
}

// The contains report runs caller code that may destroy this item, hence the handle test before
// the half-way check.
void Text_UI_Rolling::OnStep() {
  const eng::ObjPtr<Text_UI_Rolling> self(this);
  OnRectContains();
  if (self) OnHalfComplete();
}

// Compares only the item's trailing side with the edge it entered by, so a message longer than the
// area counts too. Right to left with that edge at 150, a half width of 50 reports below x = 100;
// a half width of 200 reports below -50, after the half-way report.
void Text_UI_Rolling::OnRectContains() {
  eng::LayoutRect* area = _rollingRectTransform.Get();
  if (_contains || !area) return;
  const eng::Vector3 position = RectTransform()->LocalPosition();
  bool inside = false;
  switch (_eDirection) {
    case eDirection::Horizontal_LeftToRight:
      inside =
          GetRectTransformPos(area, AnchorPresets::MiddleLeft, true).x < position.x - HalfWidth();
      break;
    case eDirection::Horizontal_RightToLeft:
      inside =
          GetRectTransformPos(area, AnchorPresets::MiddleRight, true).x > position.x + HalfWidth();
      break;
    case eDirection::Vertical_UpToDown:
      inside =
          GetRectTransformPos(area, AnchorPresets::TopCenter, true).y > position.y + HalfHeight();
      break;
    case eDirection::Vertical_DownToUp:
      inside = GetRectTransformPos(area, AnchorPresets::BottomCenter, true).y <
               position.y - HalfHeight();
      break;
  }
  if (!inside) return;
  _contains = true;
  if (Rolling_UITMP::IRollingListener* listener = Listener()) listener->OnRollingContains(this);
}

// Half-way means the local position has crossed 0, which is the middle of the run when the area's
// edges lie evenly around its origin.
void Text_UI_Rolling::OnHalfComplete() {
  if (_halfComplete) return;
  const eng::Vector3 position = RectTransform()->LocalPosition();
  bool passed = false;
  switch (_eDirection) {
    case eDirection::Horizontal_LeftToRight:
      passed = position.x > 0;
      break;
    case eDirection::Horizontal_RightToLeft:
      passed = position.x < 0;
      break;
    case eDirection::Vertical_UpToDown:
      passed = position.y < 0;
      break;
    case eDirection::Vertical_DownToUp:
      passed = position.y > 0;
      break;
  }
  if (!passed) return;
  _halfComplete = true;
  if (Rolling_UITMP::IRollingListener* listener = Listener()) listener->OnRollingHalf(this);
}

void Text_UI_Rolling::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(group);
  remap.Remap(_RollingText);
}

}  // namespace Corvel::UI::Component
